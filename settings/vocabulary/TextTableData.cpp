// The trilingual text table, the text variables it fills, the interface captions
// and the index by name. Each table line notes its entry number and the first
// variable or control it serves. nullptr marks a German or French text that is
// not translated yet; the English text stands in for it. An entry whose text is
// deliberately the same in every language (an acronym, a name, a symbol) says so
// with SameInAllLanguages.
#include "settings/vocabulary/TextTable.h"

#include <array>

// Addresses shown to the user; each is the same in every language.
#define QUILLMARK_WEBSITE_ADDRESS "https://www.torvane.example/quillmark/"
#define QUILLMARK_SUCCESSOR_ADDRESS "https://www.torvane.example/successor/"
#define QUILLMARK_SUPPORT_ADDRESS "support@torvane.example"

namespace quillmark {
namespace {

using enum VocabularyPart;
using enum CaptionKind;

constexpr bool SameInAllLanguages = true;

constexpr std::array<TextEntry, 1249> kTextTable{{
    // Interface texts: menus, tool tips, window captions, dialog titles and messages
    {"&File", "&Datei", "&Fichier"},  // 0 mnuFile
    {"&Open ...", "Ö&ffnen ...", "&Ouvrir ..."},  // 1 mnuFileOpen
    {"&Close", "&Schließen", "&Fermer"},  // 2 mnuFileClose
    {"&Reload", "&Neu laden", "&Recharger"},  // 3 mnuFileReload
    {"&Save text dump", "&Textdump speichern", "E&xtraire enregistrer"},  // 4 mnuFileSaveDump
    {"&Save text dump as ...", "Textdump speichern &als ...", "Extraire enregister comme ..."},  // 5 mnuFileSaveDumpAs
    {"E&xit", "&Beenden", "&Quitter"},  // 6 mnuFileExit
    {"&Edit", "&Bearbeiten", "&Modifier"},  // 7 mnuEdit
    {"&Find ...", "&Suchen ...", "&Rechercher"},  // 8 mnuEditFind
    {"Find &next", "&Weitersuchen", "&Continuer à chercher"},  // 9 mnuEditFindNext
    {"&Expand Tree", "Baum &aufklappen", "&Ouvrir arborescence"},  // 10 mnuEditTreeExpand
    {"&Collapse Tree", "Baum &zuklappen", "&Fermer arborescence"},  // 11 mnuEditTreeCollapse
    {"E&xtras", "E&xtras", "E&xtras", SameInAllLanguages},  // 12 mnuExtras
    {"&Options ...", "&Optionen ...", "&Options ..."},  // 13 mnuExtrasOptions
    {"&Windows", "&Fenster", "&Fenêtre"},  // 14 mnuWindows
    {"&Messages ...", "&Nachrichten ...", "&Messages ..."},  // 15 mnuWindowsMessages
    {"&Cascade", "Über&lappend", "&En cascade"},  // 16 mnuWindowsCascade
    {"Tile &vertical", "&Untereinander", "&En dessous"},  // 17 mnuWindowsTileVertical
    {"Tile &horizontal", "&Nebeneinander", "&Côte à côte"},  // 18 mnuWindowsTileHorizontal
    {"&Close all", "&Alle schließen", "&Fermer toutes les fenêtres"},  // 19 mnuWindowsCloseAll
    {"&Help", "&Hilfe", "&Aide"},  // 20 mnuHelp
    {"&Help ...", "&Hilfe ...", "&Aide ..."},  // 21 mnuHelpHelp
    {"&Website ...", "&Website ...", "&Site web ..."},  // 22 mnuHelpWebsite
    {"&About ...", "&Über ...", "& A propos de ..."},  // 23 mnuHelpAbout
    {"Rotate left", "Nach links drehen", "Tourner à gauche"},  // 24 tlbTurnLeft
    {"Rotate right", "Nach rechts drehen", "Tourner à droite"},  // 25 tlbTurnRight
    {"Zoom to page width", "Auf Seitenbreite zoomen", "Zoom sur la largeur de la page"},  // 26 tlbFitToWidth
    {"Zoom to whole page", "Auf ganze Seite zoomen", "Zoom sur toute la page"},  // 27 tlbFitToSize
    {"Zoom out", "Heraus zoomen", "Zoom out"},  // 28 tlbZoomOut
    {"Zoom 100%", "Originalgröße", "Zoom 100%"},  // 29 tlbZoom100
    {"Zoom in", "Hinein zoomen", "Zoom in"},  // 30 tlbZoomIn
    {"Print this page", "Diese Seite drucken", "Imprimer cette page"},  // 31 tlbPrint
    {"Options", "Optionen", "Options"},  // 32 frmOptions
    {"Auto-detect code page from triplet", "Autom. Codepage-Erkennung aus Triplet", "Détection automatique de codepages de triplet"},  // 33 chkCPAutoDetect
    {"Note: Some AFP files don't contain code page information or provide false ones. Therefore you should choose the target system's code page here!", "Hinweis: Einige AFP-Dateien enthalten keine oder falsche Codepage-Informationen. Deshalb sollten Sie hier die Codepage der Zielplattform wählen!", "Remarque: Certains fichiers AFP ne contiennent aucune ou bien de fausses informations de codepage. C'est pourquoi, nous vous demandons de choisir le codepage de la plateforme cible !"},  // 34 lblCodepage
    {"Program Language", "Programmsprache", "Language de programmation"},  // 35 fraLanguage
    {"Language options", "Sprachoptionen", "Options linguistiques"},  // 36 fraLangOptions
    {"OK", "OK", "OK", SameInAllLanguages},  // 37 btnOK
    {"Cancel", "Abbrechen", "Annuler"},  // 38 btnCancel
    {"Language", "Sprache", "Langue"},  // 39 Language
    {"Code page", "Codepage", "Codepage"},  // 40 Codepage
    {"Tree", "Baum", "Arborescence"},  // 41 Tree
    {"Advanced", "Erweitert", "Avancé"},  // 42 Advanced
    {"Analysis in english", "Analyse in Englisch", "Analyser en anglais"},  // 43 chkTechnicalEnglish
    {"Node options", "Blattoptionen", "Options nœud arborescence"},  // 44 fraTreeOptions
    {"Folders", "Ordneroptionen", "Dossiers"},  // 45 fraTreeFolders
    {"Show NOP and TLE contents", "NOP- and TLE-Inhalte anzeigen", "Afficher le contenu des NOP-et- des TLE"},  // 46 chkShowNOP
    {"Show names in Begin-/End-SF's", "Namen in Begin-/End-SF's anzeigen", "Afficher les noms dans Begin-/End- SF's"},  // 47 chkShowBESF
    {"Show names in Invoke-/Include-SF's", "Namen in Invoke-/Include-SF's anzeigen", "Afficher les noms dans Invoke-/Include-SF's"},  // 48 chkShowIISF
    {"bold", "fett", "Gras"},  // 49 chkFolderBold
    {"colored", "farbig", "Coloré"},  // 50 chkFolderColored
    {"Folder color ...", "Ordnerfarbe ...", "Couleur du dossier"},  // 51 btnFolderColor
    {"&Measurement Options", "&Maßeinheiten", "&Unités de mesure"},  // 52 fraAdvanced
    {"&Default Measurement", "&Standard-Maßeinheit", "Unité de mesure standard"},  // 53 lblDefMeasure
    {"Normal line &width", "&Standard-Linienbreite", "Normal line &width"},  // 54 lblDefNormalLineWidth
    {"&Preview", "&Vorschau", "&Aperçu"},  // 55 fraPreview
    {"&Show documents in preview window", "&Zeige Dokumente in Vorschaufenster", "&Affiche les documents dans la fenêtre de prévisualisation"},  // 56 chkUsePreview
    {"Use auto &rotation on page basis", "Auto-&Rotation auf Seitenbasis verwenden", "Auto-&rotation basé sur la page"},  // 57 chkUseAutoRotation
    {"Show messages on analysis", "Nachrichten während Analyse anzeigen", "Show messages on analysis"},  // 58 chkMessageWindow
    {"Show &hex viewer", "&Hex-Viewer anzeigen", "Show &hex viewer"},  // 59 chkHexViewer
    {"&Default code page", "&Standard-Codepage", "&Default code page"},  // 60 lblCodepageText
    {"Code page for &NOP-SF's", "Codepage für &NOP-SF's", "Code page for &NOP-SF's"},  // 61 lblCodepageNOP
    {"Code page for &TLE-SF's", "Codepage für TLE-SF's", "Code page for &TLE-SF's"},  // 62 lblCodepageTLE
    {"Resource libraries (all types)", "Resource libraries (alle Typen)", "Recherche de ressources (tous types)"},  // 63 fraResources
    {"Add", "Hinzufügen", "Ajouter"},  // 64 cmdResourcesAdd
    {"Remove", "Entfernen", "Supprimer"},  // 65 cmdResourcesRemove
    {"Resources", "Ressourcen", "Ressources"},  // 66 Resources
    {"Messages", "Nachrichten", "Messages"},  // 67 frmMessages
    {"Source", "Quelle", "Source"},  // 68 Source
    {"Severity", "Schwere", "Severity"},  // 69 Severity
    {"Description", "Beschreibung", "Description"},  // 70 Description
    {"&Extract %1 ...", "&Extrahieren von %1 ...", "&Extract %1 ..."},  // 71 txtExtract
    {"Last change", "Letzte Änderung", "Dernière mise à jour"},  // 72 txtLastChange
    {"Select AFP File ...", "Wählen Sie eine AFP-Datei ...", "Sélectionnez un fichier de type AFP ..."},  // 73 txtSelectAFPFile
    {"No (more) items found!", "Keine (weiteren) Fundstellen in der Datei!", "Aucun élément  dans le fichier!"},  // 74 txtNoMoreItemsFound
    {"File %1 could not be opened! Following error occured: NEWLINE %2, %3", "Die Datei %1 konnte wegen folgendem Fehler nicht geöffnet werden: NEWLINE %2, %3", "Le fichier %1 ne peut pas s'ouvrir en raison de l'erreur : NEWLINE %2, %3"},  // 75 txtFileCouldNotBeOpened
    {"Please enter your search criteria. The search starts at the beginning and is case insensitive.", "Bitte geben Sie einen Suchbegriff ein. Dieser wird ab Beginn gesucht, die Schreibweise ist unerheblich.", "Veuillez entrer un mot-clé. Celui-ci est recherché à partir du début, le cas (majuscule:minuscule) est négligeable."},  // 76 txtPleaseEnterYourSearchCriteria
    {"Find String", "Suchen nach Text", "Recherche de texte"},  // 77 txtFindString
    {"This module can not be started separately!", "Dieses Modul kann nicht separat gestartet werden!", "Ce module ne peut pas être démarré séparément!"},  // 78 txtThisModuleCanNotBe
    {"Question", "Frage", "Question"},  // 79 txtQuestion
    {"Really delete this entry?", "Soll dieser Eintrag wirklich gelöscht werden?", "Voulez-vous vraiment supprimer cette entrée?"},  // 80 txtReallyDeleteThisEntry
    {"Structured Field %1 does not match to a corresponding Begin Structured Field!", "Dem %1-Structured-Field fehlt das passende Begin-Structured-Field!", "Structured Field  %1 ne correspond à aucun Begin Structured Field!"},  // 81 txtStructuredFieldDoesNotMatch
    {"This file seems to be truncated! Processing was canceled!", "Diese Datei scheint abgeschnitten zu sein! Die Verarbeitung wurde abgebrochen!", "Ce fichier semble être tronqué! Le travail est arrêté!"},  // 82 txtThisFileSeemsToBe
    {"Dump has been saved as %1!", "Auszug wurde gespeichert als %1!", "Dump a été mémorisé sous %1!"},  // 83 txtDumpHasBeenSavedAs
    {"This file does NOT contain Record Descriptor Words (RDW).", "Diese Datei enthält KEINE Record Descriptor Words (RDW).", "Ce fichier ne contient aucun Record Descriptor Words (RDW)."},  // 84 txtThisFileDoesNOTContain
    {"This file contains Record Descriptor Words (RDW).", "Diese Datei enthält Record Descriptor Words (RDW).", "Ce fichier contient Record Descriptor Words (RDW)."},  // 85 txtThisFileContainsRecordDescriptor
    {"This file does NOT contain 5A bytes.", "Diese Datei enthält KEINE 5A-Bytes.", "Ce fichier ne contient aucun 5A-octet."},  // 86 txtThisFileDoesNOTContain2
    {"This file contains 5A bytes.", "Diese Datei enthält 5A-Bytes.", "Ce fichier contient 5A-octets."},  // 87 txtThisFileContains5ABytes
    {"This file does NOT contain any record delimiters.", "Diese Datei enthält KEINE Satztrennzeichen.", "Ce fichier ne contient aucun record delimiters."},  // 88 txtThisFileDoesNOTContain3
    {"Record delimiter contained:", "Enthaltene Satztrennzeichen:", "Le record delimiter contient:"},  // 89 txtRecordDelimiterContained
    {"Save changes", "Änderungen speichern", "Enregistrer modifications"},  // 90 txtSaveChanges
    {"Search NOPs only", "Nur NOPs durchsuchen", "Rechercher seulement NOPs"},  // 91 txtSearchNOPsOnly
    {"Search TLEs only", "Nur TLEs durchsuchen", "Rechercher seulement TLEs"},  // 92 txtSearchTLEsOnly
    {"The hex data of this record where changed. Save changes?", "Die Hex-Daten dieses Records wurden geändert. Änderungen speichern?", "Les données hexadécimales de ce record ont été modifiés. Enregistrer les modifications?"},  // 93 txtTheHexDataOfThis
    {"Already %1 pages processed! Aborting with ESC key or STOP button is possible at every time.", "Bereits %1 Seiten analysiert! Unterbrechen ist jederzeit mit ESC-Taste oder STOP-Button möglich.", "Already %1 pages processed! Aborting with ESC key or STOP button is possible at every time."},  // 94 txtAlreadyPagesProcessedAbortingWith
    {"All Files (*.*)|*.*", "Alle Dateien (*.*)|*.*", "Tous les fichiers (*.*)|*.*"},  // 95 txtAllFiles
    {"Heads up: This function is just a small preview of the power of the upcoming Quillmark successor! More information soon on " QUILLMARK_SUCCESSOR_ADDRESS, "Aufgepasst: Diese Funktion ist nur ein kleiner Ausblick auf die Kraft des kommenden Quillmark Nachfolgers! Weitere Informationen in Kürze auf " QUILLMARK_SUCCESSOR_ADDRESS, "Heads up: This function is just a small preview of the power of the upcoming Quillmark successor! More information soon on " QUILLMARK_SUCCESSOR_ADDRESS},  // 96 txtSuccessorHint
    {"Quillmark Help.hlp", "Quillmark Hilfe.hlp", "Quillmark Help.hlp"},  // 97 txtQuillmarkHelpHlp
    {"%1 already exists! \r\nDo you want to replace it?", "%1 besteht bereits! \r\nMöchten Sie sie ersetzen?", "%1 existe déjà! \r\nVoulez-vous le remplacer?"},  // 98 txtSymbol
    {"An error occured while creating the export file:\r\nError: %1\r\nFile: %2", "Es ist ein Problem beim Erstellen der Exportdatei aufgetreten:\r\nFehler: %1\r\nDatei: %2", "Il s'agit d'un problème qui s'est produit lors de la création du fichier d'exportation:\r\nErreur: %1\r\n Fichier: %2"},  // 99 txtSymbol2
    {"No internet browser has been found for showing the following URL:\r\n%1", "Es konnte kein Internet Browser zur Anzeige der folgenden URL gestartet werden:\r\n%1", "Navigateur Internet inconnu pour afficher l'adresse suivante:\r\n%1"},  // 100 txtSymbol3
    {"Sorry, this file can't be displayed currently due to a problem in the viewer!\r\nIf you want this bug to be fixed, we kindly ask you to send us the file to > " QUILLMARK_SUPPORT_ADDRESS " < for further analysis.", "Es tut uns leid, die Datei kann wegen eines Problems im Anzeigemodul aktuell nicht angezeigt werden!\r\nWenn Sie möchten, dass dieser Fehler behoben wird, bitten wir Sie, uns die Datei zur weiteren Analyse an > " QUILLMARK_SUPPORT_ADDRESS " < zu senden.", "Sorry, this file can't be displayed currently due to a problem in the viewer!\r\nIf you want this bug to be fixed, we kindly ask you to send us the file to > " QUILLMARK_SUPPORT_ADDRESS " < for further analysis."},  // 101 txtSymbol4
    {QUILLMARK_WEBSITE_ADDRESS, QUILLMARK_WEBSITE_ADDRESS, QUILLMARK_WEBSITE_ADDRESS, SameInAllLanguages},  // 102 txtWebsiteAddress
    // Analysis texts: structured-field and triplet labels
    {"Start byte", "Startbyte", "Octet de début"},  // 103 txtStartByte
    {"Filename & -path", "Dateiname & -pfad", "Nom & chemin du fichier"},  // 104 txtFilenamePath
    {"Filesize", "Dateigröße", "Taille du fichier"},  // 105 txtFilesize
    {"This record contains extended information with a length of %1 bytes with", "Dieser Datensatz enthält %1 Zeichen an erweiterten Informationen mit dem", "Cet enregistrement contient %1 de caractères supplémentaires avec"},  // 106 txtThisRecordContainsExtendedInformation
    {"This record contains %1 padding bytes up to the end of the record.", "Dieser Datensatz enthält %1 Füllzeichen bis zum physischen Datensatzende.", "Cet enregistrement contient %1 de remplissage jusqu'à la fin de l'enregistrement."},  // 107 txtThisRecordContainsPaddingBytes
    {"Structured Field", "Structured Field", "Structured Field", SameInAllLanguages},  // 108 txtStructuredField
    {"Length", "Länge", "Longueur"},  // 109 txtLength
    {"Unknown Control Sequence", "Unbekannte Control Sequence", "Control Sequence inconnue"},  // 110 txtUnknownControlSequence
    {"Content", "Inhalt", "Contenu"},  // 111 txtContent
    {"Hex-Codes", "Hex-Codes", "Code hexadécimal"},  // 112 txtHexCodes
    {"Name", "Name", "Nom"},  // 113 txtName
    {"Triplet", "Triplet", "Triplet", SameInAllLanguages},  // 114 txtTriplet
    {"Base unit X axis", "Basiseinheit X-Achse", "Unité de base axe X"},  // 115 txtBaseUnitXAxis
    {"Base unit Y axis", "Basiseinheit Y-Achse", "Unité de base axe Y"},  // 116 txtBaseUnitYAxis
    {"Units per unit base X axis", "Einheiten pro Basiseinheit X-Achse", "Unités par unité de base axe X"},  // 117 txtUnitsPerUnitBaseX
    {"Units per unit base Y axis", "Einheiten pro Basiseinheit Y-Achse", "Unités par unité de base axe Y"},  // 118 txtUnitsPerUnitBaseY
    {"Size in X direction", "Größe in X-Richtung", "Taille en direction X"},  // 119 txtSizeInXDirection
    {"Size in Y direction", "Größe in Y-Richtung", "Taille en direction Y"},  // 120 txtSizeInYDirection
    {"Object Type", "Objekttyp", "Type d'objet"},  // 121 txtObjectType
    {"Origin X axis", "Ursprung X-Achse", "Origine axe X"},  // 122 txtOriginXAxis
    {"Origin Y axis", "Ursprung Y-Achse", "Origine axe Y"},  // 123 txtOriginYAxis
    {"Rotation X axis (clockwise)", "Drehung X-Achse (im Uhrzeigersinn)", "Rotation axe X (sens horaire)"},  // 124 txtRotationXAxisClockwise
    {"Rotation Y axis (clockwise)", "Drehung Y-Achse (im Uhrzeigersinn)", "Rotation axe Y (sens horaire)"},  // 125 txtRotationYAxisClockwise
    {"Origin of contents X axis", "Ursprung des Inhalts X-Achse", "Origine du contenu axe X"},  // 126 txtOriginOfContentsXAxis
    {"Origin of contents Y axis", "Ursprung des Inhalts Y-Achse", "Origine du contenu axe Y"},  // 127 txtOriginOfContentsYAxis
    {"This structured field has to be ignored!", "Dieses Structured Field ist zu ignorieren!", "Ce Structured Field doit être ignoré!"},  // 128 txtThisStructuredFieldHasTo
    {"Collection", "Sammlung", "Collection"},  // 129 txtCollection
    {"Scope", "Gültigkeitsbereich", "Portée"},  // 130 txtScope
    {"Number of the first copy", "Nummer der ersten Kopie", "Numéro de la première copie"},  // 131 txtNumberOfTheFirstCopy
    {"Number of the last copy", "Nummer der letzten Kopie", "Numéro de la dernière copie"},  // 132 txtNumberOfTheLastCopy
    {"Use MMC with ID", "Benutze das MMC mit der ID", "Utilise  MMC avec ID"},  // 133 txtUseMMCWithID
    {"Element", "Element", "Donnée"},  // 134 txtElement
    {"Constant data", "Konstante Daten", "Données constantes"},  // 135 txtConstantData
    {"Mapping in X direction", "Zuordnung in X-Richtung", "Mappage en direction X"},  // 136 txtMappingInXDirection
    {"Mapping in Y direction", "Zuordnung in Y-Richtung", "Mappage en direction Y"},  // 137 txtMappingInYDirection
    {"Identifier", "Kennung", "Identificateur"},  // 138 txtIdentifier
    {"Rotation X axis (contents)", "Drehung X-Achse (Inhalt)", "Rotation axe X (contenu)"},  // 139 txtRotationXAxisContents
    {"Rotation Y axis (contents)", "Drehung Y-Achse (Inhalt)", "Rotation axe Y (contenu)"},  // 140 txtRotationYAxisContents
    {"Used coordinate system", "Verwendetes Koordinatensystem", "Système de coordonnées utilisé"},  // 141 txtUsedCoordinateSystem
    {"Size of fill rectangle in X direction", "Größe des Füllrechtecks in X-Richtung", "Taille du rectangle de remplissage en direction X"},  // 142 txtSizeOfFillRectangleIn
    {"Size of fill rectangle in Y direction", "Größe des Füllrechtecks in Y-Richtung", "Taille du rectangle de remplissage en direction Y"},  // 143 txtSizeOfFillRectangleIn2
    {"Offset in X direction", "Versatz in X-Richtung", "Décalage direction  X"},  // 144 txtOffsetInXDirection
    {"Offset in Y direction", "Versatz in Y-Richtung", "Décalage direction Y"},  // 145 txtOffsetInYDirection
    {"Doublebyte Section ID", "Doppelbyte-Section-ID", "ID de section double octet"},  // 146 txtDoublebyteSectionID
    {"External font name", "Externer Schriftartname", "Nom externe de la police"},  // 147 txtExternalFontName
    {"External code page name", "Externer Codepage-Name", "Nom externe de la page de codes"},  // 148 txtExternalCodePageName
    {"External character set name", "Externer Zeichensatzname", "Nom externe du jeu de caractères"},  // 149 txtExternalCharacterSetName
    {"Character Rotation", "Zeichendrehung", "Rotation des caractères"},  // 150 txtCharacterRotation
    {"Page position", "Seitenposition", "Position de la page"},  // 151 txtPagePosition
    {"Print variable page data to partition", "Variable Seitendaten drucken in Partition", "Imprimer les données de page variables dans la partition"},  // 152 txtPrintVariablePageDataTo
    {"Print overlays specified in the PMC structured field", "Drucke die Overlays des PMC Structured Field", "Imprime  Overlays spécifiés dans PMC Structured Field"},  // 153 txtPrintOverlaysSpecifiedInThe
    {"Use PMC with ID", "Benutze das PMC mit der ID", "Utilise PMC avec ID"},  // 154 txtUsePMCWithID
    {"Overlay type", "Overlay-Typ", "Type d'overlay"},  // 155 txtOverlayType
    {"Replace/Add following settings", "Folgende Einstellungen ersetzen/hinzufügen", "Remplacer/ajouter les paramètres suivants"},  // 156 txtReplaceAddFollowingSettings
    {"Link Type", "Verknüpfungstyp", "Type de lien"},  // 157 txtLinkType
    {"Group Type", "Typ dieser Gruppe", "Group Type"},  // 158 txtGroupType
    {"Graphic character set ID", "Grafikzeichensatz-ID", "ID du jeu de caractères graphiques"},  // 159 txtGraphicCharacterSetID
    {"Graphic code page ID", "Grafik-Codepage-ID", "ID de la page de codes graphiques"},  // 160 txtGraphicCodePageID
    {"Name subtype", "Namensuntertyp", "Sous-type de nom"},  // 161 txtNameSubtype
    {"Record", "Datensatz", "Record"},  // 162 txtRecord
    {"Place overlays using the origin of the", "Overlays platzieren am Ursprung der", "Placer les overlays à l'origine de la"},  // 163 txtPlaceOverlaysUsingTheOrigin
    {"Outline Character Set ID", "Outline-Zeichensatz-ID", "ID du jeu de caractères outline"},  // 164 txtOutlineCharacterSetID
    {"Position in target object", "Position im Zielobjekt", "Position dans l'objet cible"},  // 165 txtPositionInTargetObject
    {"Object Class", "Objektklasse", "Classe d'objet"},  // 166 txtObjectClass
    {"ASN.1 Object Identifier (OID)", "ASN.1 Object Identifier (OID)", "ASN.1 Object Identifier (OID)", SameInAllLanguages},  // 167 txtASN1ObjectIdentifierOID
    {"Hyperlink", "Hyperlink", "Hyperlink", SameInAllLanguages},  // 168 txtHyperlink
    {"Object Version", "Objektversion", "Version de l'objet"},  // 169 txtObjectVersion
    {"Company", "Firma", "Société"},  // 170 txtCompany
    {"Object data is carried in a MO:DCA object container", "Die Objektdaten werden in einem MO:DCA-Container geliefert", "Données de l'objet sont placés dans un  MO:DCA Object Container"},  // 171 txtObjectDataIsCarriedIn
    {"Object container contains OEG Structured Fields", "Objektcontainer enthält OEG-Structured-Fields", "Le conteneur d'objet contient des OEG Structured Fields"},  // 172 txtObjectContainerContainsOEGStructured
    {"Object data is carried in OCD Structured Fields", "Die Objektdaten werden in OCD-Structured-Fields geliefert", "Les données de l'objet sont placées dans des OCD Structured Fields"},  // 173 txtObjectDataIsCarriedIn2
    {"Interchange Set Data Type", "Interchange Set Datentyp", "Interchange Set Data Type"},  // 174 txtInterchangeSetDataType
    {"Interchange Set Sub Type", "Interchange Set Untertyp", "Interchange Set Sub Type"},  // 175 txtInterchangeSetSubType
    {"Rotation of the cursor to the document", "Drehung des Cursors zum Dokument", "Rotation du curseur par rapport au document"},  // 176 txtRotationOfTheCursorTo
    {"Rotation of the baseline to the document", "Drehung der Grundlinie zum Dokument", "Rotation de la ligne de base par rapport au document"},  // 177 txtRotationOfTheBaselineTo
    {"Font Weight Class", "Schriftstärkeklasse", "Classe de graisse de la police"},  // 178 txtFontWeightClass
    {"Font Width Class", "Schriftbreitenklasse", "Classe de largeur de la police"},  // 179 txtFontWidthClass
    {"Font height", "Schrifthöhe", "Hauteur de police"},  // 180 txtFontHeight
    {"Font width", "Schriftbreite", "Largeur de police"},  // 181 txtFontWidth
    {"Font is an italic font", "Schriftart ist kursiv", "La police est italique"},  // 182 txtFontIsAnItalicFont
    {"Font contains underscored characters", "Schriftart enthält unterstrichene Zeichen", "La police contient des caractères soulignés"},  // 183 txtFontContainsUnderscoredCharacters
    {"Font contains hollow characters", "Schriftart enthält hohle Zeichen", "La police contient des caractères évidés"},  // 184 txtFontContainsHollowCharacters
    {"Font contains overstrucked characters", "Schriftart enthält durchgestrichene Zeichen", "La police contient des caractères barrés"},  // 185 txtFontContainsOverstruckedCharacters
    {"Font is proportional font", "Schriftart ist eine Proportionalschrift", "La police est proportionnelle"},  // 186 txtFontIsProportionalFont
    {"Characters are pairwise kerned", "Zeichen sind paarweise unterschnitten", "Les caractères sont crénés par paires"},  // 187 txtCharactersArePairwiseKerned
    {"Font Type Flags", "Schriftart-Typ-Flags", "Indicateurs de type de police"},  // 188 txtFontTypeFlags
    {"Font architecture", "Schriftart-Architektur", "Architecture de la police"},  // 189 txtFontArchitecture
    {"Font may be transformed", "Schriftart darf transformiert werden", "La police peut être transformée"},  // 190 txtFontMayBeTransformed
    {"Object Container Type", "Objektcontainer-Typ", "Type de conteneur d'objet"},  // 191 txtObjectContainerType
    {"OCA Function Set", "OCA Function Set", "OCA Function Set", SameInAllLanguages},  // 192 txtOCAFunctionSet
    {"Architecture Level", "Architekturstufe", "Niveau d'architecture"},  // 193 txtArchitectureLevel
    {"MO:DCA Function Set", "MO:DCA Function Set", "MO:DCA Function Set", SameInAllLanguages},  // 194 txtMODCAFunctionSet
    {"Local Identifier", "Lokale Kennung", "Identificateur local"},  // 195 txtLocalIdentifier
    {"Resource Type", "Ressourcentyp", "Type de ressource"},  // 196 txtResourceType
    {"Use OBP with ID", "Benutze das OBP mit der ID", "Utilise OBP avec ID"},  // 197 txtUseOBPWithID
    {"Byte offset to the indexed object counted from BDT", "Byte-Versatz des indizierten Objekts ab BDT", "Décalage en octets de l'objet indexé à partir de BDT"},  // 198 txtByteOffsetToTheIndexed
    {"Object origin and rotation", "Objektursprung und -drehung", "Origine et rotation de l'objet"},  // 199 txtObjectOriginAndRotation
    {"Values are valid for", "Werte gelten für", "Valeurs valables pour"},  // 200 txtValuesAreValidFor
    {"Frequency", "Häufigkeit", "Fréquence"},  // 201 txtFrequency
    {"Level", "Stufe", "Niveau"},  // 202 txtLevel
    {"Overlay Type", "Overlay-Typ", "Type d'overlay"},  // 203 txtOverlayType2
    {"Print this partition on", "Diese Partition drucken auf", "Imprimer cette partition sur"},  // 204 txtPrintThisPartitionOn
    {"Color Space", "Farbraum", "Espace couleur"},  // 205 txtColorSpace
    {"No. of bits which represent the color Red", "Anzahl Bits für die Farbe Rot", "Nb de bits représentant la couleur rouge"},  // 206 txtNoOfBitsWhichRepresent
    {"No. of bits which represent the color Green", "Anzahl Bits für die Farbe Grün", "Nb de bits représentant la couleur verte"},  // 207 txtNoOfBitsWhichRepresent2
    {"No. of bits which represent the color Blue", "Anzahl Bits für die Farbe Blau", "Nb de bits représentant la couleur bleue"},  // 208 txtNoOfBitsWhichRepresent3
    {"No. of bits which represent the color Cyan", "Anzahl Bits für die Farbe Cyan", "Nb de bits représentant la couleur cyan"},  // 209 txtNoOfBitsWhichRepresent4
    {"No. of bits which represent the color Magenta", "Anzahl Bits für die Farbe Magenta", "Nb de bits représentant la couleur magenta"},  // 210 txtNoOfBitsWhichRepresent5
    {"No. of bits which represent the color Yellow", "Anzahl Bits für die Farbe Gelb", "Nb de bits représentant la couleur jaune"},  // 211 txtNoOfBitsWhichRepresent6
    {"No. of bits which represent the color Black", "Anzahl Bits für die Farbe Schwarz", "Nb de bits représentant la couleur noire"},  // 212 txtNoOfBitsWhichRepresent7
    {"Highlight color index", "Highlight color index", "Highlight color index", SameInAllLanguages},  // 213 txtHighlightColorIndex
    {"Steps", "Stufen", "Niveaux"},  // 214 txtSteps
    {"Saturation", "Sättigung", "Saturation"},  // 215 txtSaturation
    {"Intensity of color Red", "Intensität der Farbe Rot", "Intensité de la couleur rouge"},  // 216 txtIntensityOfColorRed
    {"Intensity of color Green", "Intensität der Farbe Grün", "Intensité de la couleur verte"},  // 217 txtIntensityOfColorGreen
    {"Intensity of color Blue", "Intensität der Farbe Blau", "Intensité de la couleur bleue"},  // 218 txtIntensityOfColorBlue
    {"Intensity of color Cyan", "Intensität der Farbe Cyan", "Intensité de la couleur cyan"},  // 219 txtIntensityOfColorCyan
    {"Intensity of color Magenta", "Intensität der Farbe Magenta", "Intensité de la couleur magenta"},  // 220 txtIntensityOfColorMagenta
    {"Intensity of color Yellow", "Intensität der Farbe Gelb", "Intensité de la couleur jaune"},  // 221 txtIntensityOfColorYellow
    {"Intensity of color Black", "Intensität der Farbe Schwarz", "Intensité de la couleur noire"},  // 222 txtIntensityOfColorBlack
    {"Shading", "Schattierung", "Ombrage"},  // 223 txtShading
    {"Luminance L*", "Luminanz L*", "Luminance L*"},  // 224 txtLuminanceL
    {"Chrominance a*", "Chrominanz a*", "Chrominance a*"},  // 225 txtChrominanceA
    {"Chrominance b*", "Chrominanz b*", "Chrominance b*"},  // 226 txtChrominanceB
    {"equals value in", "entspricht Wert in", "correspond à la valeur dans"},  // 227 txtEqualsValueIn
    {"No. of bits which represent the Luminance L*", "Anzahl Bits für die Luminanz L*", "Nb de bits représentant la luminance L*"},  // 228 txtNoOfBitsWhichRepresent8
    {"No. of bits which represent the Chrominance a*", "Anzahl Bits für die Chrominanz a*", "Nb de bits représentant la chrominance a*"},  // 229 txtNoOfBitsWhichRepresent9
    {"No. of bits which represent the Chrominance b*", "Anzahl Bits für die Chrominanz b*", "Nb de bits représentant la chrominance b*"},  // 230 txtNoOfBitsWhichRepresent10
    {"No. of bits which represent the Intensity Y", "Anzahl Bits für die Intensität Y", "Nb de bits représentant l'intensité Y"},  // 231 txtNoOfBitsWhichRepresent11
    {"No. of bits which represent the Chrominance Cb", "Anzahl Bits für die Chrominanz Cb", "Nb de bits représentant la chrominance Cb"},  // 232 txtNoOfBitsWhichRepresent12
    {"No. of bits which represent the Chrominance Cr", "Anzahl Bits für die Chrominanz Cr", "Nb de bits représentant la chrominance Cr"},  // 233 txtNoOfBitsWhichRepresent13
    {"Encoding Structure", "Kodierungsstruktur", "Structure de codage"},  // 234 txtEncodingStructure
    {"Character Set Type", "Zeichensatztyp", "Type de jeu de caractères"},  // 235 txtCharacterSetType
    {"Encoding Structure for User Data", "Kodierungsstruktur für Benutzerdaten", "Structure de codage des données utilisateur"},  // 236 txtEncodingStructureForUserData
    {"Code Extension", "Code-Erweiterung", "Extension de code"},  // 237 txtCodeExtension
    {"Page No. in Sequence", "Seiten-Nr. in der Folge", "N° de page dans la séquence"},  // 238 txtPageNoInSequence
    {"Object size in bytes", "Objektgröße in Bytes", "Taille de l'Object  en octets"},  // 239 txtObjectSizeInBytes
    {"Structured field offset to the indexed object counted from BDT", "Structured-Field-Versatz des indizierten Objekts ab BDT", "Décalage en Structured Fields de l'objet indexé à partir de BDT"},  // 240 txtStructuredFieldOffsetToThe
    {"Object size in structured fields", "Objektgröße in Structured Fields", "Taille de l'objet en Structured Fields"},  // 241 txtObjectSizeInStructuredFields
    {"Object Offset", "Objektversatz", "Décalage de l'objet"},  // 242 txtObjectOffset
    {"No. of subordinate objekts", "Anzahl untergeordneter Objekte", "Nb d'objets subordonnés"},  // 243 txtNoOfSubordinateObjekts
    {"Time Stamp Type", "Zeitstempeltyp", "Type d'horodatage"},  // 244 txtTimeStampType
    {"Format", "Format", "Format", SameInAllLanguages},  // 245 txtFormat
    {"Checksum", "Prüfsumme", "Somme de contrôle"},  // 246 txtChecksum
    {"Save Resource", "Ressource speichern", "Sauvegarder la ressource"},  // 247 txtSaveResource
    {"Processor ID", "Prozessor-ID", "ID du processeur"},  // 248 txtProcessorID
    {"Storage Media ID", "Speichermedium-ID", "ID du support de stockage"},  // 249 txtStorageMediaID
    {"Data Set ID", "Data-Set-ID", "ID de l'ensemble de données"},  // 250 txtDataSetID
    {"System", "System", "Système"},  // 251 txtSystem
    {"Medium orientation", "Medienausrichtung", "Orientation du support"},  // 252 txtMediumOrientation
    {"Overprint actual page with following data", "Aktuelle Seite mit folgenden Daten überdrucken", "Surimprimer la page courante avec les données suivantes"},  // 253 txtOverprintActualPageWithFollowing
    {"Background (new) on Background (existing)", "Hintergrund (neu) auf Hintergrund (alt)", "Arrière-plan (nouveau) sur arrière-plan (existant)"},  // 254 txtBackgroundNewOnBackgroundExisting
    {"Background (new) on Foreground (existing)", "Hintergrund (neu) auf Vordergrund (alt)", "Arrière-plan (nouveau) sur  premier plan (existant)"},  // 255 txtBackgroundNewOnForegroundExisting
    {"Foreground (new) on Background (existing)", "Vordergrund (neu) auf Hintergrund (alt)", "Premier plan (nouveau) sur arrière-plan (existant)"},  // 256 txtForegroundNewOnBackgroundExisting
    {"Foreground (new) on Foreground (existing)", "Vordergrund (neu) auf Vordergrund (alt)", "Premier plan (nouveau) sur  premier plan (existant)"},  // 257 txtForegroundNewOnForegroundExisting
    {"The IMM structured field was included at a later date by a filtering application.", "Das IMM-Structured-Field wurde nachträglich von einer Filteranwendung eingefügt.", "L'IMM Structured Field a été inséré ultérieurement par une application de filtrage."},  // 258 txtTheIMMStructuredFieldWas
    {"If font is not available", "Wenn die Schriftart nicht verfügbar ist", "Si la police n'est pas disponible"},  // 259 txtIfFontIsNotAvailable
    {"Instance", "Instanz", "Instance"},  // 260 txtInstance
    {"Parameter type", "Parametertyp", "Type de paramètre"},  // 261 txtParameterType
    // Analysis texts: text, graphics and image labels
    {"New Line", "Neue Zeile", "Nouvelle ligne"},  // 262 txtNewLine
    {"Begin of Text Suppression", "Beginn der Textunterdrückung", "Début de la suppression de texte"},  // 263 txtBeginOfTextSuppression
    {"End of Text Suppression", "Ende der Textunterdrückung", "Fin de la suppression de texte"},  // 264 txtEndOfTextSuppression
    {"Length", "Länge", "Longueur"},  // 265 txtLength2
    {"Width", "Breite", "Largeur"},  // 266 txtWidth
    {"Direction", "Richtung", "Direction"},  // 267 txtDirection
    {"Comment", "Kommentar", "Commentaire"},  // 268 txtComment
    {"with Character", "mit Zeichen", "avec caractère"},  // 269 txtWithCharacter
    {"Overstrike", "Überdrucken", "Surimpression"},  // 270 txtOverstrike
    {"No. of repetitions", "Anzahl Wiederholungen", "Nb de répétitions"},  // 271 txtNoOfRepetitions
    {"Text", "Text", "Texte"},  // 272 txtText3
    {"Baseline increment", "Zeilenabstand", "Incrément de ligne de base"},  // 273 txtBaselineIncrement
    {"Font", "Schriftart", "Police"},  // 274 txtFont
    {"Intercharacter adjustment", "Zeichenabstandsanpassung", "Ajustement intercaractère"},  // 275 txtIntercharacterAdjustment
    {"Left margin", "Linker Rand", "Marge gauche"},  // 276 txtLeftMargin
    {"Baseline orientation", "Grundlinienausrichtung", "Orientation de la ligne de base"},  // 277 txtBaselineOrientation
    {"Character orientation", "Zeichenorientierung", "Orientation des caractères"},  // 278 txtCharacterOrientation
    {"Variable space dimension", "Variable Leerzeichenbreite", "Dimension de l'espace variable"},  // 279 txtVariableSpaceDimension
    {"Temporary Baseline", "Temporäre Grundlinie", "Ligne de base temporaire"},  // 280 txtTemporaryBaseline
    {"Underscore", "Unterstreichung", "Soulignement"},  // 281 txtUnderscore
    {"Replace existing color table", "Vorhandene Farbtabelle ersetzen", "Remplacer la table de couleurs existante"},  // 282 txtReplaceExistingColorTable
    {"color table local ID", "lokale ID der Farbtabelle", "ID locale de la table de couleurs"},  // 283 txtColorTableLocalID
    {"Type", "Typ", "Type"},  // 284 txtType
    {"Entry", "Eintrag", "Entrée"},  // 285 txtEntry
    {"Color index", "Farbindex", "Index de couleur"},  // 286 txtColorIndex
    {"Color mixing", "Farbmischung", "Mélange de couleurs"},  // 287 txtColorMixing
    {"AS-Flag", "AS-Flag", "AS-Flag", SameInAllLanguages},  // 288 txtASFlag
    {"Color values to generate", "Zu erzeugende Farbwerte", "Valeurs de couleur à générer"},  // 289 txtColorValuesToGenerate
    {"Start index", "Startindex", "Index de départ"},  // 290 txtStartIndex
    {"Image points per unit base X axis", "Bildpunkte pro Basiseinheit X-Achse", "Points d'image par unité de base axe X"},  // 291 txtImagePointsPerUnitBase
    {"Image points per unit base Y axis", "Bildpunkte pro Basiseinheit Y-Achse", "Points d'image par unité de base axe Y"},  // 292 txtImagePointsPerUnitBase2
    {"Image cell size in X direction", "Bildzellengröße in X-Richtung", "Taille de la cellule d'image en direction X"},  // 293 txtImageCellSizeInX
    {"Image cell size in Y direction", "Bildzellengröße in Y-Richtung", "Taille de la cellule d'image en direction Y"},  // 294 txtImageCellSizeInY
    {"Default image cell size in X direction", "Standard-Bildzellengröße in X-Richtung", "Taille par défaut de la cellule d'image en direction X"},  // 295 txtDefaultImageCellSizeIn
    {"Default image cell size in Y direction", "Standard-Bildzellengröße in Y-Richtung", "Taille par défaut de la cellule d'image en direction Y"},  // 296 txtDefaultImageCellSizeIn2
    {"No. of bytes with image data", "Anzahl Bytes mit Bilddaten", "Nb d'octets de données d'image"},  // 297 txtNoOfBytesWithImage
    {"Drawing order subset", "Zeichenbefehlssatz", "Drawing order subset"},  // 298 txtDrawingOrderSubset
    {"Used coordinate format", "Verwendetes Koordinatenformat", "Format de coordonnées utilisé"},  // 299 txtUsedCoordinateFormat
    {"Picture presentation space", "Bild-Präsentationsbereich", "Espace de présentation de l'image"},  // 300 txtPicturePresentationSpace
    {"Picture dimension", "Bildabmessung", "Dimension de l'image"},  // 301 txtPictureDimension
    {"Left margin", "Linker Rand", "Marge gauche"},  // 302 txtLeftMargin2
    {"Right margin", "Rechter Rand", "Marge droite"},  // 303 txtRightMargin
    {"Bottom margin", "Unterer Rand", "Marge inférieure"},  // 304 txtBottomMargin
    {"Top margin", "Oberer Rand", "Marge supérieure"},  // 305 txtTopMargin
    {"Subtype", "Untertyp", "Sous-type"},  // 306 txtSubtype
    {"Set all attributes to default values", "Alle Attribute auf Standardwerte setzen", "Mettre tous les attributs aux valeurs par défaut"},  // 307 txtSetAllAttributesToDefault
    {"Color", "Farbe", "Couleur"},  // 308 txtColor
    {"Mixing of foreground colors", "Mischung der Vordergrundfarben", "Mélange des couleurs de premier plan"},  // 309 txtMixingOfForegroundColors
    {"Mixing of background colors", "Mischung der Hintergrundfarben", "Mélange des couleurs d'arrière-plan"},  // 310 txtMixingOfBackgroundColors
    {"Line type", "Linientyp", "Type de ligne"},  // 311 txtLineType
    {"Line width", "Linienbreite", "Largeur de ligne"},  // 312 txtLineWidth
    {"Normal line width", "Normale Linienbreite", "Largeur de ligne normale"},  // 313 txtNormalLineWidth
    {"Cell Width", "Zellenbreite", "Largeur de cellule"},  // 314 txtCellWidth
    {"Cell Height", "Zellenhöhe", "Hauteur de cellule"},  // 315 txtCellHeight
    {"Character direction", "Zeichenausrichtung", "Direction des  caractères"},  // 316 txtCharacterDirection
    {"Precision", "Genauigkeit", "Précision"},  // 317 txtPrecision
    {"Bullet character set", "Markierungssymbolsatz", "Jeu de symboles de marqueur"},  // 318 txtBulletCharacterSet
    {"Bullet", "Markierungssymbol", "Symbole de marqueur"},  // 319 txtBullet
    {"Pattern set", "Pattern set", "Pattern set", SameInAllLanguages},  // 320 txtPatternSet
    {"Pattern symbol", "Pattern symbol", "Pattern symbol", SameInAllLanguages},  // 321 txtPatternSymbol
    {"Pattern reference point X", "Muster-Referenzpunkt X", "Pattern reference point X"},  // 322 txtPatternReferencePointX
    {"Y", "Y", "Y", SameInAllLanguages},  // 323 txtY
    {"P", "P", "P", SameInAllLanguages},  // 324 txtP
    {"S", "S", "S", SameInAllLanguages},  // 325 txtS
    {"R", "R", "R", SameInAllLanguages},  // 326 txtR
    {"Q", "Q", "Q", SameInAllLanguages},  // 327 txtQ
    {"Order/Segment unknown", "Order/Segment unbekannt", "Order/Segment unknown"},  // 328 txtOrderSegmentUnknown
    {"... to be continued ...", "... wird fortgesetzt ...", "... à suivre ..."},  // 329 txtToBeContinued
    {"... preceding element exists ...", "... vorheriges Element vorhanden ...", "... élément précédent existant ..."},  // 330 txtPrecedingElementExists
    {"Unfinished chaining flag on last control sequence!", "Unvollendete Elementverkettung an letzter Control Sequence!", "Unfinished chaining flag on last control sequence!"},  // 331 txtUnfinishedChainingFlagOnLast
    {"No Operation", "Keine Operation", "Aucune opération"},  // 332 txtNoOperation
    {"Comment", "Kommentar", "Commentaire"},  // 333 txtComment2
    {"Cursor position X=", "Cursorposition X=", "Position du curseur X="},  // 334 txtCursorPositionX
    {"Y=", "Y=", "Y=", SameInAllLanguages},  // 335 txtY2
    {"Marker cell width", "Markierungszellenbreite", "Largeur de cellule de marqueur"},  // 336 txtMarkerCellWidth
    {"Marker cell height", "Markierungszellenhöhe", "Hauteur de cellule de marqueur"},  // 337 txtMarkerCellHeight
    {"End prolog", "Beende Prolog", "Fin du prologue"},  // 338 txtEndProlog
    {"Delete custom pattern", "Lösche custom pattern", "Delete custom pattern"},  // 339 txtDeleteCustomPattern
    {"End custom pattern", "Beende custom pattern", "End custom pattern"},  // 340 txtEndCustomPattern
    {"End filled area", "Beende Füllbereich", "Fin de zone remplie"},  // 341 txtEndFilledArea
    {"Begin filled area", "Beginne Füllbereich", "Début de zone remplie"},  // 342 txtBeginFilledArea
    {"Draw boundaries", "Umrandung zeichnen", "Tracer les contours"},  // 343 txtDrawBoundaries
    {"Fill mode", "Füllmodus", "Mode de remplissage"},  // 344 txtFillMode
    {"Begin segment", "Beginne Segment", "Begin segment"},  // 345 txtBeginSegment
    {"End segment", "Beende Segment", "End segment"},  // 346 txtEndSegment
    {"Chained", "Verkettet", "Chained"},  // 347 txtChained
    {"Prolog", "Prolog", "Prolog", SameInAllLanguages},  // 348 txtProlog
    {"Segment order", "Segmentfolge", "Segment order"},  // 349 txtSegmentOrder
    {"Size", "Größe", "Taille"},  // 350 txtSize
    {"Line", "Linie", "Ligne"},  // 351 txtLine
    {"Endpoint X=", "Endpunkt X=", "Point final X="},  // 352 txtEndpointX
    {"Control point 1 X=", "Kontrollpunkt 1 X=", "Point de contrôle 1 X="},  // 353 txtKontrollpunkt1X
    {"Control point 2 X=", "Kontrollpunkt 2 X=", "Point de contrôle 2 X="},  // 354 txtControlPoint2X
    {"Text", "Text", "Texte"},  // 355 txtText4
    {"Curve", "Kurve", "Courbe"},  // 356 txtCurve
    {"Bezier curve", "Bezierkurve", "Bezier curve"},  // 357 txtBezierCurve
    {"Ellipse", "Ellipse", "Ellipse", SameInAllLanguages},  // 358 txtEllipse
    {"Multiplier", "Multiplikator", "Multiplicateur"},  // 359 txtMultiplier
    {"Begin image", "Beginne Bild", "Début d'image"},  // 360 txtBeginImage
    {"Image width", "Bildbreite", "Largeur de l'image"},  // 361 txtImageWidth
    {"Image height", "Bildhöhe", "Hauteur de l'image"},  // 362 txtImageHeight
    {"Endpoint X=", "Endpunkt X=", "Point final X="},  // 363 txtEndpointX2
    {"Unknown Self Defining Field", "Unbekanntes Self Defining Field", "Unknown Self Defining Field"},  // 364 txtUnknownSelfDefiningField
    {"Function set", "Function set", "Function set", SameInAllLanguages},  // 365 txtFunctionSet
    {"Foreground Color", "Vordergrundfarbe", "Couleur de premier plan"},  // 366 txtForegroundColor
    {"Begin image content", "Beginne Bildinhalt", "Début du contenu d'image"},  // 367 txtBeginImageContent
    {"End image content", "Beende Bildinhalt", "Fin du contenu d'image"},  // 368 txtEndImageContent
    {"Unit Base", "Basiseinheit", "Unité de base"},  // 369 txtUnitBase
    {"Compression algorithm", "Komprimierungsalgorithmus", "Algorithme de compression"},  // 370 txtCompressionAlgorithm
    {"Recording algorithm", "Aufzeichnungsalgorithmus", "Algorithme d'enregistrement"},  // 371 txtRecordingAlgorithm
    {"Bit order", "Bitreihenfolge", "Ordre des bits"},  // 372 txtBitOrder
    {"No. of data bits per image point", "Anzahl Datenbits pro Bildpunkt", "Nb de bits de données par point d'image"},  // 373 txtNoOfDataBitsPer
    {"Color look-up table", "Farb-Lookup-Tabelle", "Table de correspondance des couleurs"},  // 374 txtColorLookUpTable
    {"Bit count", "Bitanzahl", "Nombre de bits"},  // 375 txtBitCount
    {"Band", "Band", "Bande"},  // 376 txtBand
    {"Gray coding", "Gray-Kodierung", "Codage Gray"},  // 377 txtGrayCoding
    {"No. of Tiles in X direction", "Anzahl Kacheln in X-Richtung", "Nb de tuiles en direction X"},  // 378 txtNoOfTilesInX
    {"No. of Tiles in Y direction", "Anzahl Kacheln in Y-Richtung", "Nb de tuiles en direction Y"},  // 379 txtNoOfTilesInY
    {"Tile order", "Kachelreihenfolge", "Ordre des tuiles"},  // 380 txtTileOrder
    {"Algorithm type", "Algorithmustyp", "Type d'algorithme"},  // 381 txtAlgorithmType
    {"Image point order", "Bildpunktreihenfolge", "Ordre des points d'image"},  // 382 txtImagePointOrder
    {"No. of bytes with image data", "Anzahl Bytes mit Bilddaten", "Nb d'octets de données d'image"},  // 383 txtNoOfBytesWithImage2
    {"Tile", "Kachel", "Tuile"},  // 384 txtTile
    // Analysis texts: line-data, bar-code and font labels
    {"Condition no.", "Bedingung Nr.", "Condition n°"},  // 385 txtConditionNo
    {"Next condition no.", "Nächste Bedingung Nr.", "Condition suivante n°"},  // 386 txtNextConditionNo
    {"Take action before subpage boundary", "Aktion vor Subpage-Grenze ausführen", "Exécuter l'action avant la limite de sous-page"},  // 387 txtTakeActionBeforeSubpageBoundary
    {"Take action after subpage boundary", "Aktion nach Subpage-Grenze ausführen", "Exécuter l'action après la limite de sous-page"},  // 388 txtTakeActionAfterSubpageBoundary
    {"Apply spacing", "Zeilenvorschub anwenden", "Appliquer l'espacement"},  // 389 txtApplySpacing
    {"Length of each repeating group", "Länge jeder Wiederholungsgruppe", "Longueur de chaque groupe répétitif"},  // 390 txtLengthOfEachRepeatingGroup
    {"Length of comparison string", "Länge des Vergleichstextes", "Longueur de la chaîne de comparaison"},  // 391 txtLNgeDesVergleichstextes
    {"Timing of action", "Zeitpunkt der Aktion", "Moment de l'action"},  // 392 txtTimingOfAction
    {"Medium Map Action", "Medium-Map-Aktion", "Medium Map Action"},  // 393 txtMediumMapAction
    {"Medium Map Name", "Medium-Map-Name", "Medium Map Name"},  // 394 txtMediumMapName
    {"Data Map Action", "Data-Map-Aktion", "Data Map Action"},  // 395 txtDataMapAction
    {"Data Map Name", "Data-Map-Name", "Data Map Name"},  // 396 txtDataMapName
    {"Comparison operation", "Vergleichsoperation", "Opération de comparaison"},  // 397 txtComparisonOperation
    {"Comparison string", "Vergleichstext", "Chaîne de comparaison"},  // 398 txtComparisonString
    {"No. of bytes in following FDX structured fields", "Anzahl Bytes in folgenden FDX-Structured Fields", "Nb d'octets  dans les FDX Structured Fields suivants"},  // 399 txtNoOfBytesInFollowing
    {"Text", "Text", "Texte"},  // 400 txtText5
    {"No. of following LND structured fields", "Anzahl folgender LND-Structured-Fields", "Nb de LND Structured Fields suivants"},  // 401 txtNoOfFollowingLNDStructured
    {"New page at unexpected skipping channel code", "Neue Seite bei unerwartetem Skipping-Channel-Code", "Nouvelle page sur code canal de saut inattendu"},  // 402 txtNewPageAtUnexpectedSkipping
    {"New page at unexpected spacing channel code", "Neue Seite bei unerwartetem Spacing-Channel-Code", "Nouvelle page sur code canal d'espacement inattendu"},  // 403 txtNewPageAtUnexpectedSpacing
    {"New writing position X axis", "Neue Schreibposition X-Achse", "Nouvelle position d'écriture axe X"},  // 404 txtNewWritingPositionXAxis2
    {"Movement of writing position X axis", "Verschiebung der Schreibposition X-Achse", "Déplacement de la position d'écriture axe X"},  // 405 txtMovementOfWritingPositionX2
    {"New writing position Y axis", "Neue Schreibposition Y-Achse", "Nouvelle position d'écriture axe Y"},  // 406 txtNewWritingPositionYAxis2
    {"Movement of writing position Y axis", "Verschiebung der Schreibposition Y-Achse", "Déplacement de la position d'écriture axe Y"},  // 407 txtMovementOfWritingPositionY2
    {"Set new writing position X axis", "Neue Schreibposition X-Achse setzen", "Définir une nouvelle position d'écriture axe X"},  // 408 txtSetNewWritingPositionX
    {"Set new writing position Y axis", "Neue Schreibposition Y-Achse setzen", "Définir une nouvelle position d'écriture axe Y"},  // 409 txtSetNewWritingPositionY
    {"Move writing position Y axis", "Schreibposition Y-Achse verschieben", "Déplacer la position d'écriture axe Y"},  // 410 txtMoveWritingPositionYAxis
    {"Use new font", "Benutze neue Schriftart", "Utilise une nouvelle police"},  // 411 txtUseNewFont
    {"Suppress data", "Daten unterdrücken", "Supprimer les données"},  // 412 txtSuppressData
    {"Use same data with other LND", "Benutze dieselben Daten mit anderem LND", "Utilise les mêmes données avec un autre LND"},  // 413 txtUseSameDataWithOther
    {"Use fixed data information", "Benutze feste Dateninformationen", "Utilise les informations de données fixes"},  // 414 txtUseFixedDataInformation
    {"Use small Font table", "Benutze kleine Schriftarttabelle", "Utilisez petite  police"},  // 415 txtUseSmallFontTable
    {"Set text color", "Textfarbe setzen", "Définir la couleur du texte"},  // 416 txtSetTextColor
    {"Use conditional processing", "Benutze Bedingungen", "Use conditional processing"},  // 417 txtUseConditionalProcessing
    {"Include resource object", "Einfügen benannter Objekte", "Include resource object"},  // 418 txtIncludeResourceObject
    {"Active on channel code", "Aktiv bei Channel Code", "Active on channel code"},  // 419 txtActiveOnChannelCode
    {"Next LND if skipping channel code detected", "Nächster LND bei erkanntem Skipping-Channel-Code", "LND suivant si un code canal de saut est détecté"},  // 420 txtNextLNDIfSkippingChannel
    {"Next LND if spacing channel code detected", "Nächster LND bei erkanntem Spacing-Channel-Code", "LND suivant si un code canal d'espacement est détecté"},  // 421 txtNextLNDIfSpacingChannel
    {"Next LND when reusing the same data", "Nächster LND bei Wiederverwendung derselben Daten", "LND suivant en cas de réutilisation des mêmes données"},  // 422 txtNextLNDWhenReusingThe
    {"Suppression token name", "Name des Unterdrückungs-Tokens", "Nom du jeton de suppression"},  // 423 txtSuppressionTokenName
    {"Use variable data beginning with offset", "Benutze variable Daten ab Offset", "Utilise les données variables à partir du décalage"},  // 424 txtUseVariableDataBeginningWith
    {"No. of variable data bytes to use", "Anzahl zu verwendender variabler Datenbytes", "Nb d'octets de données variables à utiliser"},  // 425 txtNoOfVariableDataBytes
    {"Use fixed text (FDX) beginning with offset", "Benutze festen Text (FDX) ab Offset", "Utilise le texte fixe (FDX) à partir du décalage"},  // 426 txtUseFixedTextFDXBeginning
    {"No. of fixed text bytes to use", "Anzahl zu verwendender fester Textbytes", "Nb d'octets de texte fixe à utiliser"},  // 427 txtNoOfFixedTextBytes
    {"Next LND when using conditional processing", "Nächster LND bei bedingter Verarbeitung", "LND suivant en cas de traitement conditionnel"},  // 428 txtNextLNDWhenUsingConditional
    {"Subpage ID", "Subpage-ID", "Subpage ID"},  // 429 txtSubpageID
    {"Use Conditional Processing (CCP) with ID", "Benutze Bedingung (CCP) mit ID", "Use Conditional Processing (CCP) with ID"},  // 430 txtUseConditionalProcessingCCPWith
    {"Use previous Bar Code Symbol Descriptor with ID", "Benutze vorherigen Bar Code Symbol Descriptor mit ID", "Use previous Bar Code Symbol Descriptor with ID"},  // 431 txtUsePreviousBarCodeSymbol
    {"Bar code segment order", "Barcode-Segment-Reihenfolge", "Bar code segment order"},  // 432 txtBarCodeSegmentOrder
    {"Human Readable Interpretation is present", "Interpretation in Klarschrift ist vorhanden", "Human Readable Interpretation is present"},  // 433 txtHumanReadableInterpretationIsPresent
    {"Position of HRI line", "Position der Klarschriftzeile", "Position of HRI line"},  // 434 txtPositionOfHRILine
    {"Start/Stop symbols shown as asterisk in HRI", "Start/Stop-Kennzeichen als Sternchen in der Klarschriftzeile", "Start/Stop symbols shown as asterisk in HRI"},  // 435 txtStartStopSymbolsShownAs
    {"Bar code type", "Barcode-Typ", "Bar code type"},  // 436 txtBarCodeType
    {"Supplemental information", "Zusatzinformation", "Informations supplémentaires"},  // 437 txtSupplementalInformation
    {"Module (bar/space) width", "Modulbreite (Strich/Lücke)", "Largeur de module (barre/espace)"},  // 438 txtModuleBarSpaceWidth
    {"Single bar code height", "Einfache Barcode-Höhe", "Hauteur simple du code à barres"},  // 439 txtSingleBarCodeHeight
    {"Bar code height multiplier", "Barcode-Höhenmultiplikator", "Multiplicateur de hauteur du code à barres"},  // 440 txtBarCodeHeightMultiplier
    {"Wide to narrow ratio", "Verhältnis breit zu schmal", "Rapport large/étroit"},  // 441 txtWideToNarrowRatio
    {"Suppress blanks and adjust bar code data", "Leerzeichen unterdrücken und Barcode-Daten anpassen", "Supprimer les blancs et ajuster les données du code à barres"},  // 442 txtSuppressBlanksAndAdjustBar
    {"No. of elements in the CFI structured field", "Anzahl der Elemente im CFI-Structured-Field", "No. of elements in the CFI structured field"},  // 443 txtNoOfElementsInThe
    {"Default character ID", "Standard-Buchstabe", "Default character ID"},  // 444 txtDefaultCharacterID
    {"Code page type", "Codepage-Typ", "Code page type"},  // 445 txtCodePageType
    {"Space character section ID", "Leerzeichen in Section mit der ID", "Space character section ID"},  // 446 txtSpaceCharacterSectionID
    {"Space character code point", "Leerzeichen steht an Position", "Space character code point"},  // 447 txtSpaceCharacterCodePoint
    {"Character is an invalid character", "Zeichen ist ein ungültiges Zeichen", "Le caractère est un caractère non valide"},  // 448 txtCharacterIsAnInvalidCharacter
    {"Character is not for presentation", "Zeichen ist nicht zur Darstellung bestimmt", "Le caractère n'est pas destiné à la présentation"},  // 449 txtCharacterIsNotForPresentation
    {"Character has length 0", "Zeichen hat die Länge 0", "Le caractère a une longueur de 0"},  // 450 txtCharacterHasLength0
    {"Sort order of the following CPI elements", "Sortierfolge der folgenden CPI-Elemente", "Ordre de tri des éléments CPI suivants"},  // 451 txtSortOrderOfTheFollowing
    {"Description", "Beschreibung", "Description"},  // 452 txtDescription
    {"Character ID length", "Länge von Buchstabenbezeichnungen", "Character ID length"},  // 453 txtCharacterIDLength
    {"No. Of elements in the CPI structured field", "Anzahl Elemente im CPI-Structured-Field", "No. Of elements in the CPI structured field"},  // 454 txtNoOfElementsInThe2
    {"Graphic character set ID", "Grafikzeichensatz-ID", "ID du jeu de caractères graphiques"},  // 455 txtGraphicCharacterSetID2
    {"Graphic code page ID", "Grafik-Codepage-ID", "ID de la page de codes graphiques"},  // 456 txtGraphicCodePageID2
    {"Font Encoding Scheme", "Zeichensatzkodierung", "Font Encoding Scheme"},  // 457 txtFontEncodingScheme
    {"Character ID", "Buchstabenbezeichnung", "Character ID"},  // 458 txtCharacterID
    {"AFP Character code", "AFP-Zeichencode", "AFP Character code"},  // 459 txtAFPCharacterCode
    {"Unicode Character Code", "Unicode-Zeichencode", "Unicode Character Code"},  // 460 txtUnicodeCharacterCode
    {"Font pattern technology", "Schriftart-Technologie", "Font pattern technology"},  // 461 txtFontPatternTechnology
    {"Font is used for Magnetic Ink Character Recognition (MICR)", "Schriftart wird für magnetische Tinte benutzt", "Font is used for Magnetic Ink Character Recognition (MICR)"},  // 462 txtFontIsUsedForMagnetic
    {"Font must be embedded in resource group", "Schriftart muss in die Ressourcengruppe eingebettet werden", "La police doit être incorporée dans le groupe de ressources"},  // 463 txtFontMustBeEmbeddedIn
    {"This font extends an already existing font", "Diese Schriftart erweitert eine bereits vorhandene Schriftart", "Cette police étend une police déjà existante"},  // 464 txtThisFontExtendsAnAlready
    {"All characters have a fixed length", "Alle Zeichen haben eine feste Länge", "Tous les caractères ont une longueur fixe"},  // 465 txtAllCharactersHaveAFixed
    {"Maximum character box width", "Maximale Zeichenboxbreite", "Largeur maximale du cadre de caractère"},  // 466 txtMaximumCharacterBoxWidth
    {"Maximum character box height", "Maximale Zeichenboxhöhe", "Hauteur maximale du cadre de caractère"},  // 467 txtMaximumCharacterBoxHeight
    {"No. of bytes in each FNO element", "Anzahl Bytes in jedem FNO-Element", "Nb d'octets dans chaque élément FNO"},  // 468 txtNoOfBytesInEach
    {"No. of bytes in each FNI element", "Anzahl Bytes in jedem FNI-Element", "Nb d'octets dans chaque élément FNI"},  // 469 txtNoOfBytesInEach2
    {"No. of bytes in each FNP element", "Anzahl Bytes in jedem FNP-Element", "Nb d'octets dans chaque élément FNP"},  // 470 txtNoOfBytesInEach3
    {"No. of bytes in each FNM element", "Anzahl Bytes in jedem FNM-Element", "Nb d'octets dans chaque élément FNM"},  // 471 txtNoOfBytesInEach4
    {"Data boundaries for raster patterns, all", "Datenfeldgrenzen für Rasterdaten, alle", "Data boundaries for raster patterns, all"},  // 472 txtDataBoundariesForRasterPatterns
    {"No. of bytes of raster pattern in FNG-SF's", "Anzahl Bytes an Rasterdaten in FNG-SF's", "No. of bytes of raster pattern in FNG-SF's"},  // 473 txtNoOfBytesOfRaster
    {"Outline base unit X axis", "Outline-Basiseinheit X-Achse", "Outline base unit X axis"},  // 474 txtOutlineBaseUnitXAxis
    {"Outline base unit Y axis", "Outline-Basiseinheit Y-Achse", "Outline base unit Y axis"},  // 475 txtOutlineBaseUnitYAxis
    {"Units per outline unit base X axis", "Einheiten pro Outline-Basiseinheit X-Achse", "Units per outline unit base X axis"},  // 476 txtUnitsPerOutlineUnitBase
    {"Units per outline unit base Y axis", "Einheiten pro Outline-Basiseinheit Y-Achse", "Units per outline unit base Y axis"},  // 477 txtUnitsPerOutlineUnitBase2
    {"No. of bytes of outline data in FNG-SF's", "Anzahl Bytes an Outline-Daten in FNG-SF's", "Nb d'octets de données outline dans les FNG-SF's"},  // 478 txtNoOfBytesOfOutline
    {"No. of bytes in each FNN element", "Anzahl Bytes in jedem FNN-Element", "Nb d'octets dans chaque élément FNN"},  // 479 txtNoOfBytesInEach5
    {"No. of bytes in the following FNN structured fields", "Anzahl Bytes in folgenden FNN-Structured-Fields", "Nb d'octets dans les FNN Structured Fields suivants"},  // 480 txtNoOfBytesInThe
    {"No. of IBM character names mapped to outline fonts", "Anzahl aller den Outline-Schriftarten zugewiesenen IBM-Buchstabenbezeichnungen", "No. of IBM character names mapped to outline fonts"},  // 481 txtNoOfIBMCharacterNames
    {"Maximum recommended font height", "Maximal empfohlene Schrifthöhe", "Hauteur maximale recommandée pour police "},  // 482 txtMaximumRecommendedFontHeight
    {"Nominal font height", "Nominelle Schrifthöhe", "Hauteur  nominale de police"},  // 483 txtNominalFontHeight
    {"Minimum recommended font height", "Minimal empfohlene Schrifthöhe", "Hauteur minimale recommandée pour police "},  // 484 txtMinimumRecommendedFontHeight
    {"Maximum recommended font width", "Maximal empfohlene Schriftbreite", "Largeur maximale recommandée pour police"},  // 485 txtMaximumRecommendedFontWidth
    {"Nominal font width", "Nominelle Schriftbreite", "Largeur nominale de police"},  // 486 txtNominalFontWidth
    {"Minimum recommended font width", "Minimal empfohlene Schriftbreite", "Largeur minimale recommandée pour police"},  // 487 txtMinimalEmpfohleneZeichenbreite
    {"ISO design specification class", "ISO-Design-Spezifikation", "ISO design specification class"},  // 488 txtISODesignSpecificationClass
    {"Font Typeface ID", "Font-Typeface-ID", "Font Typeface ID"},  // 489 txtFontTypefaceID
    {"Raster pattern data index", "Beginn der Rasterdaten-Index", "Raster pattern data index"},  // 490 txtRasterPatternDataIndex
    {"Maximum distance between baseline and character box top edges", "Maximaler Abstand zwischen Grundlinie und Buchstabenoberkanten", "Maximum distance between baseline and character box top edges"},  // 491 txtMaximumDistanceBetweenBaselineAnd
    {"Uniform distance betwenn baseline und character box top edges", "Einheitlicher Abstand zwischen Grundlinie und Buchstabenoberkanten", "Uniform distance betwenn baseline und character box top edges"},  // 492 txtUniformDistanceBetwennBaselineUnd
    {"Maximum character width", "Maximale Zeichenbreite", "Largeur maximale des caractères"},  // 493 txtMaximumCharacterWidth
    {"Uniform character width", "Einheitliche Zeichenbreite", "Largeur uniforme des caractères"},  // 494 txtUniformCharacterWidth
    {"Space character increment", "Leerzeichenbreite", "Largeur des espaces "},  // 495 txtSpaceCharacterIncrement
    {"Max. baseline extent", "Maximale Zeilenhöhe", "Max. baseline extent"},  // 496 txtMaxBaselineExtent
    {"FNI structured field containing accompanying data", "FNI-Structured-Field mit den zugehörigen Daten", "FNI structured field containing accompanying data"},  // 497 txtFNIStructuredFieldMitDen
    {"Minimum A-Space for all characters", "Minimaler A-Space für alle Zeichen", "Minimum A-Space for all characters"},  // 498 txtMinimumASpaceForAll
    {"Uniform A-Space for all characters", "Einheitlicher A-Space für alle Zeichen", "Uniform A-Space for all characters"},  // 499 txtUniformASpaceForAll
    {"Em-space increment", "Em-Space-Breite", "Em-space increment"},  // 500 txtEmSpaceIncrement
    {"Figure and numerals space width", "Breite von Sonderzeichen und Zahlen", "Figure and numerals space width"},  // 501 txtFigureAndNumeralsSpaceWidth
    {"Default baseline increment (PELS)", "Standard-Zeilenabstand (PELS)", "Default baseline increment (PELS)"},  // 502 txtDefaultBaselineIncrementPELS
    {"Nominal character increment used with outline fonts", "Normale Buchstabenbreite bei Outline-Schriftarten", "Nominal character increment used with outline fonts"},  // 503 txtNominalCharacterIncrementUsedWith
    {"Nominal height of lowercase characters", "Nominelle Höhe der Kleinbuchstaben", "Hauteur nominale des minuscules"},  // 504 txtNominalHeightOfLowercaseCharacters
    {"Nominal height of uppercase characters", "Nominelle Höhe der Großbuchstaben", "Hauteur nominale des majuscules"},  // 505 txtNominalHeightOfUppercaseCharacters
    {"Maximum height baseline to character upper edges", "Maximale Höhe von Grundlinie bis Zeichenoberkanten", "Hauteur maximale de la ligne de base aux bords supérieurs des caractères"},  // 506 txtMaximumHeightBaselineToCharacter
    {"Maximum height baseline to character lower edges", "Maximale Höhe von Grundlinie bis Zeichenunterkanten", "Hauteur maximale de la ligne de base aux bords inférieurs des caractères"},  // 507 txtMaximumHeightBaselineToCharacter2
    {"Underscore width", "Unterstreichungsbreite", "Épaisseur du soulignement"},  // 508 txtUnderscoreWidth
    {"Extent of the underscore to the baseline", "Abstand der Unterstreichung zur Grundlinie", "Distance du soulignement à la ligne de base"},  // 509 txtExtentOfTheUnderscoreTo
    {"Time stamp", "Zeitstempel", "Horodatage"},  // 510 txtTimeStamp
    {"APSRMARK Engineering change information", "APSRMARK Engineering change information", "APSRMARK Ingenieur d'èchange d' information"},  // 511 txtAPSRMARKEngineeringChangeInformation
    {"Uniform character increment for horizontal writing", "Einheitlicher Zeichenvorschub bei horizontaler Schreibrichtung", "Incrément de caractère uniforme pour l'écriture horizontale"},  // 512 txtUniformCharacterIncrementForHorizontal
    {"Uniform character increment for vertical writing", "Einheitlicher Zeichenvorschub bei vertikaler Schreibrichtung", "Incrément de caractère uniforme pour l'écriture verticale"},  // 513 txtUniformCharacterIncrementForVertical
    {"Baseline offset adjustment for horizontal writing", "Anpassung des Grundlinienversatzes bei horizontaler Schreibrichtung", "Ajustement du décalage de la ligne de base pour l'écriture horizontale"},  // 514 txtBaselineOffsetAdjustmentForHorizontal
    {"Baseline offset adjustment for vertical writing", "Anpassung des Grundlinienversatzes bei vertikaler Schreibrichtung", "Ajustement du décalage de la ligne de base pour l'écriture verticale"},  // 515 txtBaselineOffsetAdjustmentForVertical
    {"Character increment", "Zeichenvorschub", "Incrément de caractère"},  // 516 txtCharacterIncrement
    {"Height from the baseline to character upper edge", "Höhe von der Grundlinie bis zur Zeichenoberkante", "Hauteur de la ligne de base au bord supérieur du caractère"},  // 517 txtHeightFromTheBaselineTo
    {"Depth from the baseline to character lower edge", "Tiefe von der Grundlinie bis zur Zeichenunterkante", "Profondeur de la ligne de base au bord inférieur du caractère"},  // 518 txtDepthFromTheBaselineTo
    {"Accompanying FNM element", "Zugehöriges FNM-Element", "Élément FNM associé"},  // 519 txtAccompanyingFNMElement
    {"A-Space (Space before character)", "A-Space (Abstand vor dem Zeichen)", "A-Space (espace avant le caractère)"},  // 520 txtASpaceSpaceBeforeCharacter
    {"B-Space (Width of character itself)", "B-Space (Breite des Zeichens selbst)", "B-Space (largeur du caractère lui-même)"},  // 521 txtBSpaceWidthOfCharacter
    {"C-Space (Space after character)", "C-Space (Abstand nach dem Zeichen)", "C-Space (espace après le caractère)"},  // 522 txtCSpaceSpaceAfterCharacter
    {"Distance from the baseline to the character box top edge", "Abstand von der Grundlinie zur Oberkante der Zeichenbox", "Distance de la ligne de base au bord supérieur du cadre de caractère"},  // 523 txtDistanceFromTheBaselineTo
    {"No. of bytes with font pattern data", "Anzahl Bytes mit Zeichenmusterdaten", "Nb d'octets de données de motifs de police"},  // 524 txtNoOfBytesWithFont
    {"Encoding for IBM character IDs", "Kodierung der IBM-Buchstabenbezeichnungen", "Codage des ID de caractères IBM"},  // 525 txtEncodingForIBMCharacterIDs
    {"Encoding for outline character IDs", "Kodierung der Outline-Buchstabenbezeichnungen", "Codage des ID de caractères outline"},  // 526 txtEncodingForOutlineCharacterIDs
    {"IBM character ID", "IBM-Buchstabenbezeichnung", "ID de caractère IBM"},  // 527 txtIBMCharacterID
    {"Outline character ID is stored at position", "Outline-Buchstabenbezeichnung steht an Position", "L'ID de caractère outline est stocké à la position"},  // 528 txtOutlineCharacterIDIsStored
    {"Outline character ID", "Outline-Buchstabenbezeichnung", "ID de caractère outline"},  // 529 txtOutlineCharacterID
    {"Outline character ID in CMAP file at position", "Outline-Buchstabenbezeichnung in CMAP-Datei an Position", "ID de caractère outline dans le fichier CMAP à la position"},  // 530 txtOutlineCharacterIDInCMAP
    {"Line Data will be formatted with", "Zeilendaten werden formatiert mit", "Les données ligne seront formatées avec"},  // 531 txtLineDataWillBeFormatted
    {"Initial page number", "Anfangsseitennummer", "Numéro de page initial"},  // 532 txtInitialPageNumber
    {"Page count control", "Seitenzählungssteuerung", "Contrôle du comptage des pages"},  // 533 txtPageCountControl
    {"Count constant pages", "Konstante Seiten zählen", "Compter les pages constantes"},  // 534 txtCountConstantPages
    {"Count MO:DCA pages", "MO:DCA-Seiten zählen", "Compter les pages MO:DCA"},  // 535 txtCountMODCAPages
    {"Reference coordinate system", "Bezugskoordinatensystem", "Système de coordonnées de référence"},  // 536 txtReferenceCoordinateSystem
    {"Additional baseline increment", "Zusätzlicher Zeilenabstand", "Incrément de ligne de base supplémentaire"},  // 537 txtAdditionalBaselineIncrement
    {"Field number", "Feldnummer", "Numéro de zone"},  // 538 txtFieldNumber
    {"Field alignment", "Feldausrichtung", "Alignement de zone"},  // 539 txtFieldAlignment
    {"Check for enough space at bottom", "Auf ausreichend Platz am unteren Rand prüfen", "Vérifier l'espace disponible en bas"},  // 540 txtCheckForEnoughSpaceAt
    {"Concatenated with Field-RCD", "Verkettet mit Feld-RCD", "Concaténé avec RCD de zone"},  // 541 txtConcatenatedWithFieldRCD
    {"Use record ID as data field", "Benutze Datensatz-ID als Datenfeld", "Utilise l'ID d'enregistrement comme zone de données"},  // 542 txtUseRecordIDAsData
    {"Field Delimiter", "Feldbegrenzer", "Délimiteur de zone"},  // 543 txtFieldDelimiter
    {"Field delimiter size", "Größe des Feldbegrenzers", "Taille du délimiteur de zone"},  // 544 txtFieldDelimiterSize
    {"Record is part of a group", "Datensatz gehört zu einer Gruppe", "L'enregistrement fait partie d'un groupe"},  // 545 txtRecordIsPartOfA
    {"New page number", "Neue Seitennummer", "Nouveau numéro de page"},  // 546 txtNewPageNumber
    {"Reset page number", "Seitennummer zurücksetzen", "Réinitialiser le numéro de page"},  // 547 txtResetPageNumber
    {"Print page number", "Seitennummer drucken", "Imprimer le numéro de page"},  // 548 txtPrintPageNumber
    {"Logical page eject first", "Zuerst logischer Seitenvorschub", "Éjection de page logique d'abord"},  // 549 txtLogicalPageEjectFirst
    {"Concatenated with Conditional-RCD", "Verkettet mit Bedingungs-RCD", "Concaténé avec RCD conditionnel"},  // 550 txtConcatenatedWithConditionalRCD
    {"Record sub type", "Datensatz-Untertyp", "Sous-type d'enregistrement"},  // 551 txtRecordSubType
    {"Record type", "Datensatztyp", "Type d'enregistrement"},  // 552 txtRecordType
    {"Graphics descriptor ID", "Grafikdeskriptor-ID", "ID du descripteur graphique"},  // 553 txtGraphicsDescriptorID
    {"Radius full arc", "Radius Vollkreis", "Rayon de l'arc complet"},  // 554 txtRadiusFullArc
    {"Rounded corner ellipse length Y axis", "Ellipsenlänge der abgerundeten Ecke Y-Achse", "Longueur d'ellipse du coin arrondi axe Y"},  // 555 txtRoundedCornerEllipseLengthY
    {"Rounded corner ellipse length X axis", "Ellipsenlänge der abgerundeten Ecke X-Achse", "Longueur d'ellipse du coin arrondi axe X"},  // 556 txtRoundedCornerEllipseLengthX
    {"Graphics end point B axis", "Grafik-Endpunkt B-Achse", "Point final graphique axe B"},  // 557 txtGraphicsEndPointBAxis
    {"Graphics end point I axis", "Grafik-Endpunkt I-Achse", "Point final graphique axe I"},  // 558 txtGraphicsEndPointIAxis
    {"Graphics type", "Grafiktyp", "Type de graphique"},  // 559 txtGraphicsType
    {"Triplet match ID", "Triplet-Zuordnungs-ID", "ID de correspondance du triplet"},  // 560 txtTripletMatchID
    {"Triplet specifies parameter", "Triplet gibt Parameter an", "Le triplet spécifie le paramètre"},  // 561 txtTripletSpecifiesParameter
    {"Pass medium orientation to cut-sheet printers", "Medienausrichtung an Einzelblattdrucker weitergeben", "Transmettre l'orientation du support aux imprimantes feuille à feuille"},  // 562 txtPassMediumOrientationToCut
    {"Content", "Inhalt", "Contenu"},  // 563 txtContent2
    {"Intended for viewing", "Zur Anzeige bestimmt", "Destiné à l'affichage"},  // 564 txtIntendedForViewing
    {"Intended for indexing", "Zur Indexierung bestimmt", "Destiné à l'indexation"},  // 565 txtIntendedForIndexing
    {"GID format", "GID-Format", "Format GID"},  // 566 txtGIDFormat
    {"Registered object type", "Registrierter Objekttyp", "Type d'objet enregistré"},  // 567 txtRegisteredObjectType
    {"Use PGP repeating group with ID", "Benutze die PGP-Wiederholungsgruppe mit der ID", "Utilise le groupe répétitif PGP avec ID"},  // 568 txtUsePGPRepeatingGroupWith
    {"Substitute missing color with", "Fehlende Farbe ersetzen durch", "Remplacer la couleur manquante par"},  // 569 txtSubstituteMissingColorWith
    {"Report error", "Fehler melden", "Signaler l'erreur"},  // 570 txtReportError
    {"Color exception rule", "Farbausnahmeregel", "Règle d'exception de couleur"},  // 571 txtColorExceptionRule
    {"Toner saver mode", "Tonersparmodus", "Mode d'économie de toner"},  // 572 txtTonerSaverMode
    {"Operation position on axis (in mm)", "Bearbeitungsposition auf der Achse (in mm)", "Position de l'opération sur l'axe (en mm)"},  // 573 txtOperationPositionOnAxisIn
    {"Finishing operation count", "Anzahl der Endverarbeitungsoperationen", "Nombre d'opérations de finition"},  // 574 txtFinishingOperationCount
    {"Operation corner or edge", "Ecke oder Kante der Bearbeitung", "Coin ou bord de l'opération"},  // 575 txtOperationCornerOrEdge
    {"Finishing operation type", "Art der Endverarbeitung", "Type d'opération de finition"},  // 576 txtFinishingOperationType
    {"Suppress symbol, present only HRI", "Symbol unterdrücken, nur Klarschrift (HRI) darstellen", "Supprimer le symbole, présenter seulement le HRI"},  // 577 txtSuppressSymbolPresentOnlyHRI
    {"Media exception process", "Verarbeitung von Medienausnahmen", "Traitement des exceptions de support"},  // 578 txtMediaExceptionProcess
    // Analysis texts: image, colour-management and glyph labels
    {"Sweep angle", "Bogenwinkel", "Angle de balayage"},  // 579 txtSweepAngle
    {"Start angle", "Startwinkel", "Angle de départ"},  // 580 txtStartAngle
    {"Y=", "Y=", "Y=", SameInAllLanguages},  // 581 txtY7
    {"Center of the arc X=", "Mittelpunkt des Bogens X=", "Centre de l'arc X="},  // 582 txtCenterOfTheArcX
    {"Second corner Y axis", "Zweite Ecke Y-Achse", "Deuxième coin axe Y"},  // 583 txtSecondCornerYAxis
    {"Second corner X axis", "Zweite Ecke X-Achse", "Deuxième coin axe X"},  // 584 txtSecondCornerXAxis
    {"First corner Y axis", "Erste Ecke Y-Achse", "Premier coin axe Y"},  // 585 txtFirstCornerYAxis
    {"First corner X axis", "Erste Ecke X-Achse", "Premier coin axe X"},  // 586 txtFirstCornerXAxis
    {"Image symmetric", "Bild symmetrisch", "Image symétrique"},  // 587 txtBildsymmetrie
    {"Resolution X/Y", "Auflösung X/Y", "Résolution X/Y"},  // 588 txtResolutionXY
    {"Tile resolution", "Kachelauflösung", "Résolution des tuiles"},  // 589 txtTileResolution
    {"Begin Tile", "Beginne Kachel", "Début de tuile"},  // 590 txtBeginTile
    {"End Tile", "Beende Kachel", "Fin de tuile"},  // 591 txtEndTile
    {"Begin transparency mask", "Beginne Transparenzmaske", "Début du masque de transparence"},  // 592 txtBeginTransparencyMask
    {"End transparency mask", "Beende Transparenzmaske", "Fin du masque de transparence"},  // 593 txtEndTransparencyMask
    {"Offset of image data", "Versatz der Bilddaten", "Décalage des données d'image"},  // 594 txtOffsetOfImageData
    {"Tile Resource local ID", "Lokale ID der Kachelressource", "ID locale de la ressource de tuile"},  // 595 txtTileResourceLocalID
    {"This structured field contains padding bytes. Currently padding is not allowed in any of the interchange sets, but shouldn't cause errors!", "Dieses Structured Field enthält Füllbytes. Derzeit sind Füllbytes in keinem der Interchange Sets erlaubt, sollten aber keine Fehler verursachen!", "Ce Structured Field contient des octets de remplissage. Le remplissage n'est actuellement autorisé dans aucun des interchange sets, mais ne devrait pas provoquer d'erreurs!"},  // 596 txtThisStructuredFieldContainsPadding
    {"Element type", "Elementtyp", "Type d'élément"},  // 597 txtElementType
    {"Generate inline position", "Generate inline position", "Generate position en ligne"},  // 598 txtGenerateInlinePosition
    {"Generate baseline position", "Grundlinienposition erzeugen", "Générer la position de ligne de base"},  // 599 txtGenerateBaselinePosition
    {"Generate font change", "Schriftartwechsel erzeugen", "Générer un changement de police"},  // 600 txtGenerateFontChange
    {"Generate suppression", "Unterdrückung erzeugen", "Générer une suppression"},  // 601 txtGenerateSuppression
    {"Field XMD", "Field XMD", "Zone XMD"},  // 602 txtFieldXMD
    {"Use fixed data", "Benutze feste Daten", "Utilise les données fixes"},  // 603 txtUseFixedData
    {"Attribute XMD", "Attribute XMD", "Attributs XMD"},  // 604 txtAttributeXMD
    {"Conditional Processing XMD", "Conditional Processing XMD", "Traitement conditionnel XMD"},  // 605 txtConditionalProcessingXMD
    {"Relative inline position", "Relative Inline-Position", "Position en ligne relative"},  // 606 txtRelativeInlinePosition
    {"Relative baseline position", "Relative Grundlinienposition", "Position de ligne de base relative"},  // 607 txtRelativeBaselinePosition
    {"New page", "Neue Seite", "Nouvelle page"},  // 608 txtNewPage
    {"Print page number", "Seitennummer drucken", "Imprimer le numéro de page"},  // 609 txtPrintPageNumber2
    {"Reset page number", "Seitennummer zurücksetzen", "Réinitialiser le numéro de page"},  // 610 txtResetPageNumber2
    {"Group indicator", "Gruppenkennzeichen", "Indicateur de groupe"},  // 611 txtGroupIndicator
    {"Field delimiter size", "Größe des Feldbegrenzers", "Taille du délimiteur de zone"},  // 612 txtFieldDelimiterSize2
    {"Use start tag", "Benutze Start-Tag", "Utilise la balise de début"},  // 613 txtUseStartTag
    {"Header/Trailer continued", "Kopf/Fuß fortgesetzt", "En-tête/pied de page poursuivi"},  // 614 txtHeaderTrailerContinued
    {"Concatenated with conditional XMD", "Verkettet mit bedingtem XMD", "Concaténé avec XMD conditionnel"},  // 615 txtConcatenatedWithConditionalXMD
    {"XMD Field Pointer", "XMD-Feldzeiger", "Pointeur de zone XMD"},  // 616 txtXMDFieldPointer
    {"XML tag", "XML-Tag", "Balise XML"},  // 617 txtXMLTag
    {"Preprocess and cache at 0°", "Vorverarbeiten und zwischenspeichern bei 0°", "Prétraiter et mettre en cache à 0°"},  // 618 txtPreprocessAndCacheAt0
    {"Preprocess and cache at 90°", "Vorverarbeiten und zwischenspeichern bei 90°", "Prétraiter et mettre en cache à 90°"},  // 619 txtPreprocessAndCacheAt90
    {"Preprocess and cache at 180°", "Vorverarbeiten und zwischenspeichern bei 180°", "Prétraiter et mettre en cache à 180°"},  // 620 txtPreprocessAndCacheAt180
    {"Preprocess and cache at 270°", "Vorverarbeiten und zwischenspeichern bei 270°", "Prétraiter et mettre en cache à 270°"},  // 621 txtPreprocessAndCacheAt270
    {"All pages instead of only one page", "Alle Seiten statt nur einer Seite", "Toutes les pages au lieu d'une seule"},  // 622 txtAllPagesInsteadOfOnly
    {"Encoding ID", "Kodierungs-ID", "ID de codage"},  // 623 txtEncodingID
    {"Use data to override object name", "Benutze Daten zum Überschreiben des Objektnamens", "Utilise les données pour remplacer le nom de l'objet"},  // 624 txtUseDataToOverrideObject
    {"Encoding environment", "Kodierungsumgebung", "Environnement de codage"},  // 625 txtEncodingEnvironment
    {"Stop presentation at first text exception", "Darstellung bei erster Textausnahme anhalten", "Arrêter la présentation à la première exception de texte"},  // 626 txtStopPresentationAtFirstText
    {"Report finishing exception", "Endverarbeitungsausnahme melden", "Signaler l'exception de finition"},  // 627 txtReportFinishingException
    {"Stop presentation at first text exception", "Darstellung bei erster Textausnahme anhalten", "Arrêter la présentation à la première exception de texte"},  // 628 txtStopPresentationAtFirstText2
    {"Report text exception", "Textausnahme melden", "Signaler l'exception de texte"},  // 629 txtReportTextException
    {"Finishing options regarding UP3i-specification", "Endverarbeitungsoptionen gemäß UP3i-Spezifikation", "Options de finition selon la spécification UP3i"},  // 630 txtFinishingOptionsRegardingUP3iSpecification
    {"Processing mode for the CMR", "Verarbeitungsmodus für das CMR", "Mode de traitement du CMR"},  // 631 txtProcessingModeForTheCMR
    {"Scope of the CMR", "Gültigkeitsbereich des CMR", "Portée du CMR"},  // 632 txtScopeOfTheCMR
    {"... for IOCA objects", "... für IOCA-Objekte", "... pour les objets IOCA"},  // 633 txtForIOCAObjects
    {"... for object containers", "... für Objektcontainer", "... pour les conteneurs d'objets"},  // 634 txtForObjectContainers
    {"... for PTOCA objects", "... für PTOCA-Objekte", "... pour les objets PTOCA"},  // 635 txtForPTOCAObjects
    {"... for GOCA objects", "... für GOCA-Objekte", "... pour les objets GOCA"},  // 636 txtForGOCAObjects
    {"ISO-639 Language code flag", "ISO-639 Sprachcode-Flag", "Indicateur de code de langue ISO-639"},  // 637 txtISO639LanguageCodeFlag
    {"ISO-15924 Script code flag", "ISO-15924 Schriftcode-Flag", "Indicateur de code d'écriture ISO-15924"},  // 638 txtISO15924ScriptCodeFlag
    {"ISO-3166 Region code flag", "ISO-3166 Regionscode-Flag", "Indicateur de code de région ISO-3166"},  // 639 txtISO3166RegionCodeFlag
    {"ISO-639 Language code", "ISO-639 Sprachcode", "Code de langue ISO-639"},  // 640 txtISO639LanguageCode
    {"ISO-15924 Script code", "ISO-15924 Schriftcode", "Code d'écriture ISO-15924"},  // 641 txtISO15924ScriptCode
    {"ISO-3166 Region code", "ISO-3166 Regionscode", "Code de région ISO-3166"},  // 642 txtISO3166RegionCode
    {"Language or region code extension", "Erweiterung des Sprach- oder Regionscodes", "Extension du code de langue ou de région"},  // 643 txtLanguageOrRegionCodeExtension
    {"CMR tag Exception continuation rule", "Fortsetzungsregel bei CMR-Tag-Ausnahmen", "Règle de poursuite sur exception de balise CMR"},  // 644 txtCMRTagExceptionContinuationRule
    {"Report CMR tag Exceptions", "CMR-Tag-Ausnahmen melden", "Signaler les exceptions de balise CMR"},  // 645 txtReportCMRTagExceptions
    {"Device appearance", "Geräteerscheinungsbild", "Apparence du périphérique"},  // 646 txtDeviceAppearance
    {"CMR size", "CMR-Größe", "Taille du CMR"},  // 647 txtCMRSize
    {"CMR alias name", "CMR-Aliasname", "Nom d'alias du CMR"},  // 648 txtCMRAliasName
    {"CMR type", "CMR-Typ", "Type de CMR"},  // 649 txtCMRType
    {"CMR version", "CMR-Version", "Version du CMR"},  // 650 txtCMRVersion
    {"Printer manufacturer", "Druckerhersteller", "Fabricant de l'imprimante"},  // 651 txtPrinterManufacturer
    {"Printer device type", "Druckergerätetyp", "Type d'imprimante"},  // 652 txtPrinterDeviceType
    {"Printer model", "Druckermodell", "Modèle d'imprimante"},  // 653 txtPrinterModel
    {"Medium Brightness", "Medienhelligkeit", "Luminosité du support"},  // 654 txtMediumBrightness
    {"Medium color", "Medienfarbe", "Couleur du support"},  // 655 txtMediumColor
    {"Medium finish", "Medienoberfläche", "Finition du support"},  // 656 txtMediumFinish
    {"Medium paper weight (g/m²)", "Papiergewicht des Mediums (g/m²)", "Grammage du support (g/m²)"},  // 657 txtMediumPaperWeightGM
    {"Property specific field 1", "Eigenschaftsspezifisches Feld 1", "Zone spécifique à la propriété 1"},  // 658 txtPropertySpecificField1
    {"Property specific field 2", "Eigenschaftsspezifisches Feld 2", "Zone spécifique à la propriété 2"},  // 659 txtPropertySpecificField2
    {"Property specific field 3", "Eigenschaftsspezifisches Feld 3", "Zone spécifique à la propriété 3"},  // 660 txtPropertySpecificField3
    {"Property specific field 4", "Eigenschaftsspezifisches Feld 4", "Zone spécifique à la propriété 4"},  // 661 txtPropertySpecificField4
    {"Property specific field 5", "Eigenschaftsspezifisches Feld 5", "Zone spécifique à la propriété 5"},  // 662 txtPropertySpecificField5
    {"Sequence number", "Folgenummer", "Numéro de séquence"},  // 663 txtSequenceNumber
    {"Move cursor in X direction", "Cursor in X-Richtung bewegen", "Déplacer le curseur en direction X"},  // 664 txtMoveCursorInXDirection
    {"Move cursor in Y direction", "Cursor in Y-Richtung bewegen", "Déplacer le curseur en direction Y"},  // 665 txtMoveCursorInYDirection
    {"Set cursor to X position", "Cursor auf X-Position setzen", "Placer le curseur en position X"},  // 666 txtSetCursorToXPosition
    {"Set cursor to Y position", "Cursor auf Y-Position setzen", "Placer le curseur en position Y"},  // 667 txtSetCursorToYPosition
    {"CMR tag", "CMR-Tag", "Balise CMR"},  // 668 txtCMRTag
    {"Value", "Wert", "Valeur"},  // 669 txtValue2
    {"Value", "Wert", "Valeur"},  // 670 txtValue3
    {"Value", "Wert", "Valeur"},  // 671 txtValue4
    {"Count", "Anzahl", "Nombre"},  // 672 txtCount
    {"Field type", "Feldtyp", "Type de zone"},  // 673 txtFieldType
    {"Rendering Intent", "Rendering Intent", "Rendu"},  // 674 txtRenderingIntent
    {"Subset type", "Subset-Typ", "Type de sous-ensemble"},  // 675 txtSubsetType
    {"Subset type", "Subset-Typ", "Type de sous-ensemble"},  // 676 txtSubsetType2
    {"Subset type", "Subset-Typ", "Type de sous-ensemble"},  // 677 txtSubsetType3
    {"Subset type", "Subset-Typ", "Type de sous-ensemble"},  // 678 txtSubsetType4
    {"Subset type", "Subset-Typ", "Type de sous-ensemble"},  // 679 txtSubsetType5
    {"Number of LUT data", "Anzahl LUT-Daten", "Nombre de données LUT"},  // 680 txtNumberOfLUTData
    {"Saturation", "Sättigung", "Saturation"},  // 681 txtSaturation2
    {"ICC-absolute colorimetric", "ICC-absolut farbmetrisch", "Colorimétrie absolue ICC"},  // 682 txtICCAbsoluteColorimetric
    {"Media-relative colorimetric", "Medienrelativ farbmetrisch", "Colorimétrie relative au support"},  // 683 txtMediaRelativeColorimetric
    {"Precision of data elements", "Genauigkeit der Datenelemente", "Précision des éléments de données"},  // 684 txtPrecisionOfDataElements
    {"Number of grid points per component of input color space", "Anzahl Gitterpunkte pro Komponente des Eingangsfarbraums", "Nombre de points de grille par composante de l'espace couleur d'entrée"},  // 685 txtNumberOfGridPointsPer
    {"Number of components of output color space", "Anzahl Komponenten des Ausgangsfarbraums", "Nombre de composantes de l'espace couleur de sortie"},  // 686 txtNumberOfComponentsOfOutput
    {"Number of components of input color space", "Anzahl Komponenten des Eingangsfarbraums", "Nombre de composantes de l'espace couleur d'entrée"},  // 687 txtNumberOfComponentsOfInput
    {"Creator", "Ersteller", "Créateur"},  // 688 txtCreator
    {"PCS illuminant", "PCS-Lichtart", "Illuminant PCS"},  // 689 txtPCSIlluminant
    {"Rendering Intent", "Rendering Intent", "Intention de rendu"},  // 690 txtRenderingIntent2
    {"Device media attributes", "Gerätemedienattribute", "Attributs du support du périphérique"},  // 691 txtDeviceMediaAttributes
    {"Device model", "Gerätemodell", "Modèle du périphérique"},  // 692 txtDeviceModel
    {"Device manufacturer", "Gerätehersteller", "Fabricant du périphérique"},  // 693 txtDeviceManufacturer
    {"Profile cannot be used independently", "Profil kann nicht unabhängig verwendet werden", "Le profil ne peut pas être utilisé indépendamment"},  // 694 txtProfileCannotBeUsedIndependently
    {"Embedded Profile", "Eingebettetes Profil", "Profil incorporé"},  // 695 txtEmbeddedProfile
    {"Primary platform", "Primäre Plattform", "Plate-forme principale"},  // 696 txtPrimaryPlatform
    {"File signature", "Dateisignatur", "Signature du fichier"},  // 697 txtFileSignature
    {"Creation date and time this profile was created", "Datum und Uhrzeit der Erstellung dieses Profils", "Date et heure de création de ce profil"},  // 698 txtCreationDateAndTimeThis
    {"Profile connection space (PCS)", "Profilverbindungsraum (PCS)", "Espace de connexion des profils (PCS)"},  // 699 txtProfileConnectionSpacePCS
    {"Color space of data", "Farbraum der Daten", "Espace couleur des données"},  // 700 txtColorSpaceOfData
    {"Profile/Device class", "Profil-/Geräteklasse", "Classe de profil/périphérique"},  // 701 txtProfileDeviceClass
    {"Profile version number", "Profilversionsnummer", "Numéro de version du profil"},  // 702 txtProfileVersionNumber
    {"Preferred CMM Type", "Bevorzugter CMM-Typ", "Type de CMM préféré"},  // 703 txtPreferredCMMType
    {"ICC profile size", "ICC-Profilgröße", "Taille du profil ICC"},  // 704 txtICCProfileSize
    {"Profile-ID (MD5)", "Profil-ID (MD5)", "ID du profil (MD5)"},  // 705 txtProfileIDMD5
    {"Data size", "Datengröße", "Taille des données"},  // 706 txtDataSize
    {"Tag signature", "Tag-Signatur", "Signature de balise"},  // 707 txtTagSignature
    {"Tag type", "Tag-Typ", "Tag type"},  // 708 txtTagType
    {"Resource list", "Ressourcenliste", "Liste des ressources"},  // 709 txtResourceList
    {"Embedded objects", "Eingebettete Objekte", "Objets incorporés"},  // 710 txtEmbeddedObjects
    {"External objects", "Externe Objekte", "Objets externes"},  // 711 txtExternalObjects
    {"The resource \"%1\" is used on these pages:", "Die Ressource \"%1\" wird auf folgenden Seiten benutzt:", "La ressource \"%1\" est utilisé sur les pages suivantes:"},  // 712 txtTheResourceIsUsedOn
    {"Bar code symbol width", "Barcode-Symbolbreite", "Largeur du symbole de code à barres"},  // 713 txtBarCodeSymbolWidth
    {"Line join type", "Linienverbindungstyp", "Type de jonction de lignes"},  // 714 txtLineJoinType
    {"Line end type", "Linienendtyp", "Type d'extrémité de ligne"},  // 715 txtLineEndType
    {"Encrypted", "Verschlüsselt", "Chiffré"},  // 716 txtEncrypted
    {"Encryption algorithm", "Verschlüsselungsalgorithmus", "Algorithme de chiffrement"},  // 717 txtEncryptionAlgorithm
    {"Encryption algorithm modifiers", "Modifikatoren des Verschlüsselungsalgorithmus", "Modificateurs de l'algorithme de chiffrement"},  // 718 txtEncryptionAlgorithmModifiers
    {"Encryption record format", "Format des Verschlüsselungsdatensatzes", "Format de l'enregistrement de chiffrement"},  // 719 txtEncryptionRecordFormat
    {"Encryption record", "Verschlüsselungsdatensatz", "Enregistrement de chiffrement"},  // 720 txtEncryptionRecord
    {"Alternate current inline position", "Alternative aktuelle Inline-Position", "Position en ligne courante alternative"},  // 721 txtAlternateCurrentInlinePosition
    {"Apply glyph processing", "Glyphenverarbeitung anwenden", "Appliquer le traitement des glyphes"},  // 722 txtApplyGlyphProcessing
    {"Bidirectional layout processing control", "Steuerung der bidirektionalen Layoutverarbeitung", "Contrôle du traitement de mise en page bidirectionnelle"},  // 723 txtBidirectionalLayoutProcessingControl
    {"UCT version level", "UCT-Versionsstufe", "Niveau de version UCT"},  // 724 txtUCTVersionLevel
    {"Already normalized by generator", "Bereits vom Generator normalisiert", "Déjà normalisé par le générateur"},  // 725 txtAlreadyNormalizedByGenerator
    {"Alternate inline position is valid", "Alternative Inline-Position ist gültig", "La position en ligne alternative est valide"},  // 726 txtAlternateInlinePositionIsValid
    {"Use relative instead absolute coordinates", "Relative statt absolute Koordinaten verwenden", "Utiliser des coordonnées relatives au lieu d'absolues"},  // 727 txtUseRelativeInsteadAbsoluteCoordinates
    {"Maintain current inline position", "Aktuelle Inline-Position beibehalten", "Conserver la position en ligne courante"},  // 728 txtMaintainCurrentInlinePosition
    {"Reset paragraph direction", "Absatzrichtung zurücksetzen", "Réinitialiser le sens du paragraphe"},  // 729 txtResetParagraphDirection
    {"Number of offsets", "Anzahl Versätze", "Nombre de décalages"},  // 730 txtNumberOfOffsets
    {"Number of advances", "Anzahl Vorschübe", "Nombre d'avances"},  // 731 txtNumberOfAdvances
    {"Number of glyphs", "Anzahl Glyphen", "Nombre de glyphes"},  // 732 txtNumberOfGlyphs
    {"Length of a glyph ID in byte", "Länge einer Glyphen-ID in Byte", "Longueur d'un ID de glyphe en octets"},  // 733 txtLengthOfAGlyphID
    {"Length of all following UGI, UGA, UGO sequences", "Länge aller folgenden UGI-, UGA-, UGO-Sequenzen", "Longueur de toutes les séquences UGI, UGA, UGO suivantes"},  // 734 txtLengthOfAllFollowingUGI
    {"Index into TTF font collection", "Index in TTF-Schriftartsammlung", "Index dans la collection de polices TTF"},  // 735 txtIndexIntoTTFFontCollection
    {"Baseline offset", "Grundlinienversatz", "Décalage de ligne de base"},  // 736 txtBaselineOffset
    {"Inline advance", "Inline-Vorschub", "Avance en ligne"},  // 737 txtInlineAdvance
    {"Glyph-ID", "Glyphen-ID", "ID de glyphe"},  // 738 txtGlyphID
    {"Font name", "Schriftartname", "Font name"},  // 739 txtFontName
    {"Font Object ID", "Objekt-ID der Schriftart", "Font Object ID"},  // 740 txtFontObjectID
    {"Advance on current baseline", "Vorschub auf aktueller Grundlinie", "Advance on current baseline"},  // 741 txtAdvanceOnCurrentBaseline
    {"PDF presentation space size", "Präsentationsformat für PDF", "PDF presentation space size"},  // 742 txtPDFPresentationSpaceSize
    {"Intensity of red", "Rot-Intensität", "Intensity of red"},  // 743 txtIntensityOfRed
    {"Intensity of green", "Grün-Intensität", "Intensity of green"},  // 744 txtIntensityOfGreen
    {"Intensity of blue", "Blau-Intensität", "Intensity of blue"},  // 745 txtIntensityOfBlue
    {"Intensity of cyan", "Cyan-Intensität", "Intensity of cyan"},  // 746 txtIntensityOfCyan
    {"Intensity of magenta", "Magenta-Intensität", "Intensity of magenta"},  // 747 txtIntensityOfMagenta
    {"Intensity of yellow", "Gelb-Intensität", "Intensity of yellow"},  // 748 txtIntensityOfYellow
    {"Intensity of black", "Schwarz-Intensität", "Intensity of black"},  // 749 txtIntensityOfBlack
    {"Intensity of gray", "Grau-Intensität", "Intensity of gray"},  // 750 txtIntensityOfGray
    {"Intensity of colorant 1", "Intensität von Farbmittel 1", "Intensity of colorant 1"},  // 751 txtIntensityOfColorant1
    {"Intensity of colorant 2", "Intensität von Farbmittel 2", "Intensity of colorant 2"},  // 752 txtIntensityOfColorant2
    {"Intensity of colorant 3", "Intensität von Farbmittel 3", "Intensity of colorant 3"},  // 753 txtIntensityOfColorant3
    {"Intensity of colorant 4", "Intensität von Farbmittel 4", "Intensity of colorant 4"},  // 754 txtIntensityOfColorant4
    {"Intensity of colorant 5", "Intensität von Farbmittel 5", "Intensity of colorant 5"},  // 755 txtIntensityOfColorant5
    {"Intensity of colorant 6", "Intensität von Farbmittel 6", "Intensity of colorant 6"},  // 756 txtIntensityOfColorant6
    {"Intensity of colorant 7", "Intensität von Farbmittel 7", "Intensity of colorant 7"},  // 757 txtIntensityOfColorant7
    {"Intensity of colorant 8", "Intensität von Farbmittel 8", "Intensity of colorant 8"},  // 758 txtIntensityOfColorant8
    {"Intensity of colorant 9", "Intensität von Farbmittel 9", "Intensity of colorant 9"},  // 759 txtIntensityOfColorant9
    {"Intensity of colorant 10", "Intensität von Farbmittel 10", "Intensity of colorant 10"},  // 760 txtIntensityOfColorant10
    {"Intensity of colorant 11", "Intensität von Farbmittel 11", "Intensity of colorant 11"},  // 761 txtIntensityOfColorant11
    {"Intensity of colorant 12", "Intensität von Farbmittel 12", "Intensity of colorant 12"},  // 762 txtIntensityOfColorant12
    {"CIELab L* component", "CIELab L* Komponente", "CIELab L* component"},  // 763 txtCIELabLComponent
    {"CIELab a* component", "CIELab a* Komponente", "CIELab a* component"},  // 764 txtCIELabAComponent
    {"CIELab b* component", "CIELab b* Komponente", "CIELab b* component"},  // 765 txtCIELabBComponent
    {"Indexed Color Value", "Indizierter Farbwert", "Indexed Color Value"},  // 766 txtIndexedColorValue
    {"Entries in tone transfer curve", "Einträge in Tone-Transfer-Kurve", "Entries in tone transfer curve"},  // 767 txtEntriesInToneTransferCurve
    {"Boundary Condition", "Boundary Condition", "Boundary Condition", SameInAllLanguages},  // 768 txtBoundaryCondition
    {"Raster Direction", "Rasterrichtung", "Raster Direction"},  // 769 txtRasterDirection
    {"Keep group together", "Gruppe zusammenhalten", "Keep group together"},  // 770 txtKeepGroupTogether
    {"Individual dash length=", "Individuelle Linienlänge=", "Individual dash length="},  // 771 txtIndividualDashLength
    {" and Move=", " und Pause=", " and Move="},  // 772 txtAndMove
    {"Custom pattern set", "Custom pattern set", "Custom pattern set", SameInAllLanguages},  // 773 txtCustomPatternSet
    {"Symbol", "Symbol", "Symbol", SameInAllLanguages},  // 774 txtSymbol5
    {"Left edge", "Linke Kante", "Left edge"},  // 775 txtLeftEdge
    {"Right edge", "Rechte Kante", "Right edge"},  // 776 txtRightEdge
    {"Bottom edge", "Untere Kante", "Bottom edge"},  // 777 txtBottomEdge
    {"Top edge", "Obere Kante", "Top edge"},  // 778 txtTopEdge
    {"Length", "Länge", "Length"},  // 779 txtLength3
    {"Header length", "Header-Länge", "Header length"},  // 780 txtHeaderLength
    {"Type", "Typ", "Type"},  // 781 txtType2
    {"Format", "Format", "Format", SameInAllLanguages},  // 782 txtFormat2
    {"Compression", "Kompression", "Compression"},  // 783 txtCompression
    {"Name", "Name", "Name", SameInAllLanguages},  // 784 txtName2
    {"Trim after center fold or saddle stitch", "Kürzen nach Mittelfalzung oder Sattelstich", "Trim after center fold or saddle stitch"},  // 785 txtTrimAfterCenterFoldOr
    {"Perfect bind", "Klebebindung (Buch)", "Perfect bind"},  // 786 txtPerfectBind
    {"Ring bind", "Ringbindung", "Ring bind"},  // 787 txtRingBind
    // Analysis texts: value names and unit names
    {"Enabled, default paragraph direction is L -> R", "Aktiviert, Standard-Absatzrichtung ist L -> R", "Activé, le sens de paragraphe par défaut est L -> R"},  // 788 txtEnabledDefaultParagraphDirectionIs
    {"Enabled, set paragraph direction is L -> R", "Aktiviert, gesetzte Absatzrichtung ist L -> R", "Activé, le sens de paragraphe défini est L -> R"},  // 789 txtEnabledSetParagraphDirectionIs
    {"Enabled, set paragraph direction is R -> L", "Aktiviert, gesetzte Absatzrichtung ist R -> L", "Activé, le sens de paragraphe défini est R -> L"},  // 790 txtEnabledSetParagraphDirectionIs2
    {"Enabled, set paragraph direction from previous UCT", "Aktiviert, Absatzrichtung aus vorherigem UCT übernehmen", "Activé, sens de paragraphe repris de l'UCT précédent"},  // 791 txtEnabledSetParagraphDirectionFrom
    {"Disabled", "Deaktiviert", "Désactivé"},  // 792 txtDisabled
    {"Disabled, text direction L -> R", "Deaktiviert, Textrichtung L -> R", "Désactivé, sens du texte L -> R"},  // 793 txtDisabledTextDirectionLR
    {"No encryption", "Keine Verschlüsselung", "Aucun chiffrement"},  // 794 txtNoEncryption
    {"PDF Standard Security Handler", "PDF Standard Security Handler", "PDF standard gestionnaire de sécurité"},  // 795 txtPDFStandardSecurityHandler
    {"Flat", "Flach", "Plat"},  // 796 txtFlat
    {"Square", "Quadratisch", "Carré"},  // 797 txtSquare
    {"Round", "Rund", "Rond"},  // 798 txtRound
    {"Bevel", "Abgeschrägt", "Biseau"},  // 799 txtBevel
    {"Round", "Rund", "Rond"},  // 800 txtRound2
    {"Miter", "Gehrung", "Onglet"},  // 801 txtMiter
    {"Transparency", "Transparenz", "Transparence"},  // 802 txtTransparency
    {"Glossy", "Glänzend", "Brillant"},  // 803 txtGlossy
    {"Matte", "Matt", "Mat"},  // 804 txtMatte
    {"Media polarity positive", "Medienpolarität positiv", "Polarité du support positive"},  // 805 txtMediaPolarityPositive
    {"Media polarity negative", "Medienpolarität negativ", "Polarité du support négative"},  // 806 txtMediaPolarityNegative
    {"Color media", "Farbmedien", "Support couleur"},  // 807 txtColorMedia
    {"Black & White", "Schwarzweiß", "Noir & blanc"},  // 808 txtBlackWhite
    {"Reflective", "Reflektierend", "Réfléchissant"},  // 809 txtReflective
    {"1-byte unsigned binary", "1-byte unsigned binary", "1-binaire octet non signé"},  // 810 txt1ByteUnsignedBinary
    {"2-byte unsigned binary", "2-byte unsigned binary", "2-binaire octet non signé"},  // 811 txt2ByteUnsignedBinary
    {"true", "wahr", "vrai"},  // 812 txtTrue
    {"false", "falsch", "faux"},  // 813 txtFalse
    {"Media destination resource", "Medienziel-Ressource", "Ressource de destination du support"},  // 814 txtMediaDestinationResource
    {"Halftone", "Halftone", "Demi-teintes"},  // 815 txtHalftone
    {"Tone Transfer Curve", "Tone Transfer Curve", "Courbe de transport des ondes"},  // 816 txtToneTransferCurve
    {"Color Conversion", "Color Conversion", "Couleur de transformation"},  // 817 txtColorConversion
    {"Link Color Conversion", "Link Color Conversion", "Couleur gauche de transformation"},  // 818 txtLinkColorConversion
    {"Indexed", "Indexed", "Indexé"},  // 819 txtIndexed
    {"Trapping", "Trapping", "Trapping", SameInAllLanguages},  // 820 txtTrapping
    {"ICC DeviceLink", "ICC DeviceLink", "ICC DeviceLink", SameInAllLanguages},  // 821 txtICCDeviceLink
    {"transparent (no color)", "transparent (keine Farbe)", "transparent (pas de couleur)"},  // 822 txtTransparentNoColor
    {"white", "weiß", "blanc"},  // 823 txtWhite
    {"pink", "pink", "rose"},  // 824 txtPink
    {"yellow", "gelb", "jaune"},  // 825 txtYellow
    {"blue", "blau", "bleu"},  // 826 txtBlue
    {"green", "grün", "vert"},  // 827 txtGreen
    {"buff", "chamois", "chamois"},  // 828 txtBuff
    {"goldenrod", "goldgelb", "jaune d'or"},  // 829 txtGoldenrod
    {"red", "rot", "rouge"},  // 830 txtRed
    {"gray", "grau", "gris"},  // 831 txtGray
    {"ivory", "elfenbein", "ivoire"},  // 832 txtIvory
    {"orange", "orange", "orange", SameInAllLanguages},  // 833 txtOrange
    {"custom", "benutzerdefiniert", "personnalisé"},  // 834 txtCustom
    {"none", "none", "aucun"},  // 835 txtNone
    {"glossy", "glossy", "brillant"},  // 836 txtGlossy2
    {"high-gloss", "high-gloss", "ultrat-brillant"},  // 837 txtHighGloss
    {"semi-gloss", "semi-gloss", "semi-brillant"},  // 838 txtSemiGloss
    {"satin", "satin", "satiné"},  // 839 txtSatin
    {"matte", "matte", "mat"},  // 840 txtMatte2
    {"coated", "coated", "Couché"},  // 841 txtCoated
    {"treated", "treated", "traités"},  // 842 txtTreated
    {"commodity", "commodity", "commodity", SameInAllLanguages},  // 843 txtCommodity
    {"newsprint", "newsprint", "Papier journal"},  // 844 txtNewsprint
    {"custom", "benutzerdefiniert", "personnalisé"},  // 845 txtCustom2
    {"Device default", "Gerätestandard", "Valeur par défaut du périphérique"},  // 846 txtDeviceDefault
    {"Monochrome", "Monochrom", "Monochrome"},  // 847 txtMonochrome
    {"Not used", "Nicht verwendet", "Non utilisé"},  // 848 txtNotUsed
    {"2-Char code", "2-Zeichen-Code", "Code à 2 caractères"},  // 849 txt2CharCode
    {"3-Char code", "3-Zeichen-Code", "Code à 3 caractères"},  // 850 txt3CharCode
    {"Not used", "Nicht verwendet", "Non utilisé"},  // 851 txtNotUsed2
    {"2-Char code", "2-Zeichen-Code", "Code à 2 caractères"},  // 852 txt2CharCode2
    {"3-Char code", "3-Zeichen-Code", "Code à 3 caractères"},  // 853 txt3CharCode2
    {"UP3i Print Data mapping", "UP3i-Print-Data-Zuordnung", "Mappage UP3i Print Data"},  // 854 txtUP3iPrintDataMapping
    {"perceptual", "wahrnehmungsorientiert", "perceptuel"},  // 855 txtPerceptual
    {"media-relative colorimetric", "medienrelativ farbmetrisch", "colorimétrie relative au support"},  // 856 txtMediaRelativeColorimetric2
    {"saturation", "Sättigung", "saturation"},  // 857 txtSaturation3
    {"ICC-absolute colorimetric", "ICC-absolut farbmetrisch", "colorimétrie absolue ICC"},  // 858 txtICCAbsoluteColorimetric2
    {"not specified", "nicht angegeben", "non spécifié"},  // 859 txtNotSpecified
    {"Process as audit CMR", "Als Audit-CMR verarbeiten", "Traiter comme CMR d'audit"},  // 860 txtProcessAsAuditCMR
    {"Process as instruction CMR", "Als Instruction-CMR verarbeiten", "Traiter comme CMR d'instruction"},  // 861 txtProcessAsInstructionCMR
    {"Process as Devicelink CMR", "Als Devicelink-CMR verarbeiten", "Traiter comme CMR Devicelink"},  // 862 txtProcessAsDevicelinkCMR
    {"This data object", "Dieses Datenobjekt", "Cet objet de données"},  // 863 txtThisDataObject
    {"This page or overlay", "Diese Seite oder dieses Overlay", "Cette page ou cet overlay"},  // 864 txtThisPageOrOverlay
    {"This document", "Dieses Dokument", "Ce document"},  // 865 txtThisDocument
    {"This file", "Diese Datei", "Ce fichier"},  // 866 txtThisFile
    {"This page group", "Diese Seitengruppe", "Ce groupe de pages"},  // 867 txtThisPageGroup
    {"Do not process", "Nicht verarbeiten", "Ne pas traiter"},  // 868 txtDoNotProcess
    {"process", "verarbeiten", "traiter"},  // 869 txtProcess
    {"terminate", "abbrechen", "arrêter"},  // 870 txtTerminate
    {"Equals image resolution", "Gleich der Bildauflösung", "Égale à la résolution de l'image"},  // 871 txtEqualsImageResolution
    {"Half of image resolution", "Hälfte der Bildauflösung", "Moitié de la résolution de l'image"},  // 872 txtHalfOfImageResolution
    {"Symmetric", "Symmetrisch", "Symétrique"},  // 873 txtSymmetric
    {"Non-symmetric, 120 x 144 ppi", "Asymmetrisch, 120 x 144 ppi", "Asymétrique, 120 x 144 ppi"},  // 874 txtNonSymmetric120X144
    {"full", "vollständig", "complet"},  // 875 txtFull
    {"truncated", "abgeschnitten", "tronqué"},  // 876 txtTruncated
    {"Corner staple", "Eckheftung", "Agrafage en coin"},  // 877 txtCornerStaple
    {"Saddle-stitch out", "Sattelheftung außen", "Piqûre à cheval extérieure"},  // 878 txtSaddleStitchOut
    {"Edge Stitch", "Kantenheftung", "Agrafage sur le bord"},  // 879 txtEdgeStitch
    {"Separation cut", "Trennschnitt", "Coupe de séparation"},  // 880 txtSeparationCut
    {"Perforation cut", "Perforationsschnitt", "Coupe de perforation"},  // 881 txtPerforationCut
    {"Z-folding", "Z-Falz", "Pli en Z"},  // 882 txtZFolding
    {"Fold in", "Falz innen", "Pli intérieur"},  // 883 txtFoldIn
    {"Center fold in", "Mittelfalz innen", "Pli central intérieur"},  // 884 txtCenterFoldIn
    {"C-fold in", "C-Falz innen", "C-fold in"},  // 885 txtCFoldIn
    {"Accordion fold in", "Akkordeonfalz innen", "Accordion fold in"},  // 886 txtAccordionFoldIn
    {"Center fold out", "Mittelfalz außen", "Center fold out"},  // 887 txtCenterFoldOut
    {"C-fold out", "C-Falz außen", "C-fold out"},  // 888 txtCFoldOut
    {"Accordion fold out", "Akkordeonfalz außen", "Accordion fold out"},  // 889 txtAccordionFoldOut
    {"Double parallel fold in", "Doppelparallelfalz innen", "Double parallel fold in"},  // 890 txtDoubleParallelFoldIn
    {"Double gate fold in", "Doppelfensterfalz innen", "Double gate fold in"},  // 891 txtDoubleGateFoldIn
    {"Single gate fold in", "Fensterfalz innen", "Single gate fold in"},  // 892 txtSingleGateFoldIn
    {"Double parallel fold out", "Doppelparallelfalz außen", "Double parallel fold out"},  // 893 txtDoubleParallelFoldOut
    {"Double gate fold out", "Doppelfensterfalz außen", "Double gate fold out"},  // 894 txtDoubleGateFoldOut
    {"Single gate fold out", "Fensterfalz außen", "Single gate fold out"},  // 895 txtSingleGateFoldOut
    {"Punch", "Lochen", "Poinçonnage"},  // 896 txtPunch
    {"Saddle-stitch in", "Sattelheftung innen", "Piqûre à cheval intérieure"},  // 897 txtSaddleStitchIn
    {"Bottom-right corner or bottom edge", "Ecke unten rechts oder untere Kante", "Coin inférieur droit ou bord inférieur"},  // 898 txtBottomRightCornerOrBottom
    {"Top-right corner or right edge", "Ecke oben rechts oder rechte Kante", "Coin supérieur droit ou bord droit"},  // 899 txtTopRightCornerOrRight
    {"Top-left corner or top edge", "Ecke oben links oder obere Kante", "Coin supérieur gauche ou bord supérieur"},  // 900 txtTopLeftCornerOrTop
    {"Bottom-left corner or left edge", "Ecke unten links oder linke Kante", "Coin inférieur gauche ou bord gauche"},  // 901 txtBottomLeftCornerOrLeft
    {"Activated", "Aktiviert", "Activé"},  // 902 txtActivated
    {"Any color", "Beliebige Farbe", "N'importe quelle couleur"},  // 903 txtAnyColor
    {"IOB Reference", "IOB-Referenz", "Référence IOB"},  // 904 txtIOBReference
    {"Media Type Resource", "Medientyp-Ressource", "Ressource de type de support"},  // 905 txtMediaTypeResource
    {"Secondary Resource", "Sekundäre Ressource", "Ressource secondaire"},  // 906 txtSecondaryResource
    {"Data-object font", "Datenobjekt-Schriftart", "Police d'objet de données"},  // 907 txtDataObjectFont
    {"Medium map", "Medium-Map", "Medium map"},  // 908 txtMediumMap
    {"Medium map sheet collection", "Medium-Map-Blattsammlung", "Collection de feuilles de medium map"},  // 909 txtMediumMapSheetCollection
    {"Horizontal line", "Horizontale Linie", "Ligne horizontale"},  // 910 txtHorizontalLine
    {"Vertical line", "Vertikale Linie", "Ligne verticale"},  // 911 txtVerticalLine
    {"Diagonal line", "Diagonale Linie", "Ligne diagonale"},  // 912 txtDiagonalLine
    {"Full Arc", "Vollkreis", "Arc complet"},  // 913 txtFullArc
    {"Box", "Rechteck", "Rectangle"},  // 914 txtBox
    {"Body", "Hauptteil", "Corps"},  // 915 txtBody2
    {"Page Header", "Seitenkopf", "En-tête de page"},  // 916 txtPageHeader2
    {"Page Trailer", "Seitenfuß", "Pied de page"},  // 917 txtPageTrailer2
    {"Group Header", "Gruppenkopf", "En-tête de groupe"},  // 918 txtGroupHeader2
    {"Record RCD", "Datensatz-RCD", "RCD d'enregistrement"},  // 919 txtRecordRCD
    {"Field RCD", "Feld-RCD", "RCD de zone"},  // 920 txtFieldRCD
    {"Condition RCD", "Bedingungs-RCD", "RCD de condition"},  // 921 txtConditionRCD
    {"Left", "Links", "Gauche"},  // 922 txtLeft
    {"Right", "Rechts", "Droite"},  // 923 txtRight
    {"Text (from LND/RCD)", "Text (aus LND/RCD)", "Texte (de LND/RCD)"},  // 924 txtTextFromLNDRCD
    {"Page/Overlay", "Seite/Overlay", "Page/Overlay"},  // 925 txtPageOverlay
    {"White", "Weiß", "Blanc"},  // 926 txtWhite2
    {"Stop", "Stop", "Stop", SameInAllLanguages},  // 927 txtStop
    {"Resume", "Fortsetzen", "Reprendre"},  // 928 txtResume
    {"Increment (continue)", "Erhöhen (fortsetzen)", "Incrémenter (continuer)"},  // 929 txtIncrementContinue
    {"Reset", "Zurücksetzen", "Réinitialiser"},  // 930 txtReset
    {"Relative", "Relativ", "Relatif"},  // 931 txtRelative
    {"Ascending character ID", "Aufsteigende Buchstabenbezeichnung", "ID de caractère croissant"},  // 932 txtAscendingCharacterID
    {"Ascending code points", "Aufsteigende Codepunkte", "Points de code croissants"},  // 933 txtAscendingCodePoints
    {"Above", "Oberhalb", "Au-dessus"},  // 934 txtAbove
    {"Below", "Unterhalb", "Au-dessous"},  // 935 txtBelow
    {"Without check digit", "Ohne Prüfziffer", "Sans chiffre de contrôle"},  // 936 txtWithoutCheckDigit
    {"With check digit", "Mit Prüfziffer", "Avec chiffre de contrôle"},  // 937 txtWithCheckDigit
    {"With two check digits", "Mit zwei Prüfziffern", "Avec deux chiffres de contrôle"},  // 938 txtWithTwoCheckDigits
    {"With five check digits", "Mit fünf Prüfziffern", "Avec cinq chiffres de contrôle"},  // 939 txtWithFiveCheckDigits
    {"modifier code x'", "Modifikatorcode x'", "code modificateur x'"},  // 940 txtModifierCodeX
    {"With start bar, checksum, stop bar", "Mit Startzeichen, Prüfsumme, Stoppzeichen", "Avec barre de départ, somme de contrôle, barre d'arrêt"},  // 941 txtWithStartBarChecksumStop
    {"Without start bar, checksum, stop bar", "Ohne Startzeichen, Prüfsumme, Stoppzeichen", "Sans barre de départ, somme de contrôle, barre d'arrêt"},  // 942 txtWithoutStartBarChecksumStop
    {"Place all remaining bytes", "Alle restlichen Bytes platzieren", "Placer tous les octets restants"},  // 943 txtPlaceAllRemainingBytes
    {"before line", "vor der Zeile", "avant la ligne"},  // 944 txtBeforeLine
    {"before subpage", "vor der Subpage", "avant la sous-page"},  // 945 txtBeforeSubpage
    {"after line", "nach der Zeile", "après la ligne"},  // 946 txtAfterLine
    {"after subpage", "nach der Subpage", "après la sous-page"},  // 947 txtAfterSubpage
    {"No action", "Keine Aktion", "Aucune action"},  // 948 txtNoAction
    {"Keep actual map", "Aktuelle Map beibehalten", "Conserver la map actuelle"},  // 949 txtKeepActualMap
    {"Invoke named map", "Benannte Map aufrufen", "Appeler la map nommée"},  // 950 txtInvokeNamedMap
    {"Invoke first map", "Erste Map aufrufen", "Appeler la première map"},  // 951 txtInvokeFirstMap
    {"Invoke next map", "Nächste Map aufrufen", "Appeler la map suivante"},  // 952 txtInvokeNextMap
    {"At any change", "Bei jeder Änderung", "À chaque modification"},  // 953 txtAtAnyChange
    {"If equal to", "Wenn gleich", "Si égal à"},  // 954 txtIfEqualTo
    {"If less than", "Wenn kleiner als", "Si inférieur à"},  // 955 txtIfLessThan
    {"If equal to or less than", "Wenn kleiner oder gleich", "Si inférieur ou égal à"},  // 956 txtIfEqualToOrLess
    {"If greater than", "Wenn größer als", "Si supérieur à"},  // 957 txtIfGreaterThan
    {"If equal to or greater than", "Wenn größer oder gleich", "Si supérieur ou égal à"},  // 958 txtIfEqualToOrGreater
    {"If not equal", "Wenn ungleich", "Si différent"},  // 959 txtIfNotEqual
    {"execute always", "immer ausführen", "toujours exécuter"},  // 960 txtExecuteAlways
    {"Left-to-Right, Up-to-Down", "Links-nach-Rechts, Oben-nach-Unten", "Gauche-à-droite, haut-en-bas"},  // 961 txtLeftToRightUpTo
    {"Down-to-Up, Left-to-Right", "Unten-nach-Oben, Links-nach-Rechts", "Bas-en-haut, gauche-à-droite"},  // 962 txtDownToUpLeftTo
    {"From image data", "Aus den Bilddaten", "À partir des données d'image"},  // 963 txtFromImageData
    {"Alternate", "Alternierend", "Alterné"},  // 964 txtAlternate
    {"Nonzero Winding", "Nonzero Winding", "Nonzero Winding", SameInAllLanguages},  // 965 txtNonzeroWinding
    {"New segment", "Neues Segment", "Nouveau segment"},  // 966 txtNewSegment
    {"Append to last segment", "An letztes Segment anhängen", "Ajouter au dernier segment"},  // 967 txtAppendToLastSegment
    {"Dotted line", "Gepunktete Linie", "Ligne pointillée"},  // 968 txtDottedLine
    {"Short dashed line", "Kurz gestrichelte Linie", "Ligne en tirets courts"},  // 969 txtShortDashedLine
    {"Dash-dot line", "Strichpunktlinie", "Ligne tiret-point"},  // 970 txtDashDotLine
    {"Double dotted line", "Doppelt gepunktete Linie", "Ligne double pointillée"},  // 971 txtDoubleDottedLine
    {"Long dashed line", "Lang gestrichelte Linie", "Ligne en tirets longs"},  // 972 txtLongDashedLine
    {"Dash double-dot line", "Strich-Zweipunkt-Linie", "Ligne tiret-deux points"},  // 973 txtDashDoubleDotLine
    {"Solid line", "Durchgezogene Linie", "Ligne continue"},  // 974 txtSolidLine
    {"Invisible line", "Unsichtbare Linie", "Ligne invisible"},  // 975 txtInvisibleLine
    {"Left to right", "Von links nach rechts", "De gauche à droite"},  // 976 txtLeftToRight
    {"Top to bottom", "Von oben nach unten", "De haut en bas"},  // 977 txtTopToBottom
    {"Right to left", "Von rechts nach links", "De droite à gauche"},  // 978 txtRightToLeft
    {"Bottom to top", "Von unten nach oben", "De bas en haut"},  // 979 txtBottomToTop
    {"Inaccurate (String)", "Ungenau (String)", "Imprécis (chaîne)"},  // 980 txtInaccurateString
    {"Accurate (Character)", "Genau (Zeichen)", "Précis (caractère)"},  // 981 txtAccurateCharacter
    {"Very accurate", "Sehr genau", "Très précis"},  // 982 txtVeryAccurate
    {"Cross", "Kreuz", "Croix"},  // 983 txtCross
    {"Plus sign", "Pluszeichen", "Signe plus"},  // 984 txtPlusSign
    {"Empty diamond", "Leere Raute", "Losange vide"},  // 985 txtEmptyDiamond
    {"Empty square", "Leeres Quadrat", "Carré vide"},  // 986 txtEmptySquare
    {"6-point star", "6-zackiger Stern", "Étoile à 6 branches"},  // 987 txt6PointStar
    {"8-point star", "8-zackiger Stern", "Étoile à 8 branches"},  // 988 txt8PointStar
    {"Filled diamond", "Gefüllte Raute", "Losange plein"},  // 989 txtFilledDiamond
    {"Filled square", "Gefülltes Quadrat", "Carré plein"},  // 990 txtFilledSquare
    {"Filled Circle", "Gefüllter Kreis", "Cercle plein"},  // 991 txtFilledCircle
    {"Empty circle", "Leerer Kreis", "Cercle vide"},  // 992 txtEmptyCircle
    {"Blank", "Leer", "Vide"},  // 993 txtBlank
    {"Dotted pattern", "Punktmuster", "Motif pointillé"},  // 994 txtDottedPattern
    {"Vertical lines", "Vertikale Linien", "Lignes verticales"},  // 995 txtVerticalLines
    {"Horizontal lines", "Horizontale Linien", "Lignes horizontales"},  // 996 txtHorizontalLines
    {"Diagonal lines (bottom-left to top-right)", "Diagonale Linien (unten links nach oben rechts)", "Lignes diagonales (du bas à gauche vers le haut à droite)"},  // 997 txtDiagonalLinesBottomLeftTo
    {"Diagonal lines (top-left to bottom-right)", "Diagonale Linien (oben links nach unten rechts)", "Lignes diagonales (du haut à gauche vers le bas à droite)"},  // 998 txtDiagonalLinesTopLeftTo
    {"No fill", "Keine Füllung", "Aucun remplissage"},  // 999 txtNoFill
    {"Solid fill", "Volle Füllung", "Remplissage plein"},  // 1000 txtSolidFill
    {"Blank", "Leer", "Vide"},  // 1001 txtBlank2
    {"16 Bit, High-Byte first, Signed integer", "16 Bit, High-Byte zuerst, Ganzzahl mit Vorzeichen", "16 bits, octet de poids fort en premier, entier signé"},  // 1002 txt16BitHighByteFirst
    {"Drawing order subset", "Zeichenbefehlssatz", "Sous-ensemble d'ordres de dessin"},  // 1003 txtDrawingOrderSubset2
    {"Drawing space specification", "Angabe des Zeichenbereichs", "Spécification de l'espace de dessin"},  // 1004 txtDrawingSpaceSpecification
    {"Current defaults specification", "Angabe der aktuellen Standardwerte", "Spécification des valeurs par défaut courantes"},  // 1005 txtCurrentDefaultsSpecification
    {"Absolute (defined)", "Absolut (definiert)", "Absolu (défini)"},  // 1006 txtAbsoluteDefined
    {"Not absolute (not defined)", "Nicht absolut (nicht definiert)", "Non absolu (non défini)"},  // 1007 txtNotAbsoluteNotDefined
    {"Dark blue", "Dunkelblau", "Bleu foncé"},  // 1008 txtDarkBlue
    {"Orange", "Orange", "Orange", SameInAllLanguages},  // 1009 txtOrange2
    {"Purple", "Violett", "Violet"},  // 1010 txtPurple
    {"Dark green", "Dunkelgrün", "Vert foncé"},  // 1011 txtDarkGreen
    {"Dark turquoise", "Dunkeltürkis", "Turquoise foncé"},  // 1012 txtDarkTurquoise
    {"Mustard", "Senfgelb", "Moutarde"},  // 1013 txtMustard
    {"Gray", "Grau", "Gris"},  // 1014 txtGray2
    {"Overpaint (opaque)", "Übermalen (deckend)", "Recouvrir (opaque)"},  // 1015 txtOverpaintOpaque
    {"Leave alone (transparent)", "Unverändert lassen (transparent)", "Laisser tel quel (transparent)"},  // 1016 txtLeaveAloneTransparent
    {"Drawing attributes", "Zeichnungsattribute", "Attributs de dessin"},  // 1017 txtDrawingAttributes
    {"Line attributes", "Linienattribute", "Attributs de ligne"},  // 1018 txtLineAttributes
    {"Character attributes", "Zeichenattribute", "Attributs de caractère"},  // 1019 txtCharacterAttributes
    {"Marker attributes", "Markierungsattribute", "Attributs de marqueur"},  // 1020 txtMarkerAttributes
    {"Pattern attributes", "Musterattribute", "Attributs de motif"},  // 1021 txtPatternAttributes
    {"Arc parameters", "Bogenparameter", "Paramètres d'arc"},  // 1022 txtArcParameters
    {"Process Color", "Prozessfarbe", "Couleur process"},  // 1023 txtProcessColor
    {"Normal line width", "Normale Linienbreite", "Largeur de ligne normale"},  // 1024 txtNormalLineWidth2
    {"No image cell", "Keine Bildzelle", "Aucune cellule d'image"},  // 1025 txtNoImageCell
    {"Additive", "Additiv", "Additif"},  // 1026 txtAdditive
    {"Subtractive", "Subtraktiv", "Soustractif"},  // 1027 txtSubtractive
    {"Element list", "Elementliste", "Liste d'éléments"},  // 1028 txtElementList
    {"Generator", "Generator", "Générateur"},  // 1029 txtGenerator
    {"Subscription in PELS", "Tiefstellung in PELS", "Indice en PELS"},  // 1030 txtSubscriptionInPELS
    {"Superscription in PELS", "Hochstellung in PELS", "Exposant en PELS"},  // 1031 txtSuperscriptionInPELS
    {"Back zu Baseline", "Zurück zur Grundlinie", "Retour à la ligne de base"},  // 1032 txtBackZuBaseline
    {"No Change", "Keine Änderung", "Aucun changement"},  // 1033 txtNoChange
    {"Text and spaces", "Text und Leerzeichen", "Texte et espaces"},  // 1034 txtTextAndSpaces
    {"Only texts", "Nur Text", "Texte seulement"},  // 1035 txtOnlyTexts
    {"Deactivated", "Deaktiviert", "Désactivé"},  // 1036 txtDeactivated
    {"Up", "Oben", "Haut"},  // 1037 txtUp
    {"Down", "Unten", "Bas"},  // 1038 txtDown
    {"Left", "Links", "Gauche"},  // 1039 txtLeft2
    {"Right", "Rechts", "Droite"},  // 1040 txtRight2
    {"Rule", "Linie", "Filet"},  // 1041 txtRule
    {"Undefined data", "Undefinierte Daten", "Données non définies"},  // 1042 txtUndefinedData
    {"unsigned binary number", "vorzeichenlose Binärzahl", "nombre binaire non signé"},  // 1043 txtUnsignedBinaryNumber
    {"signed binary number", "vorzeichenbehaftete Binärzahl", "nombre binaire signé"},  // 1044 txtSignedBinaryNumber
    {"BIT string", "BIT-String", "Chaîne de BIT"},  // 1045 txtBITString
    {"Constant data", "Konstante Daten", "Données constantes"},  // 1046 txtConstantData2
    {"Character string", "Zeichenkette", "Chaîne de caractères"},  // 1047 txtCharacterString
    {"Name", "Name", "Nom"},  // 1048 txtName3
    {"Portrait", "Hochformat", "Portrait"},  // 1049 txtPortrait
    {"Landscape", "Querformat", "Paysage"},  // 1050 txtLandscape
    {"Reverse Portrait", "Umgekehrtes Hochformat", "Portrait inversé"},  // 1051 txtReversePortrait
    {"Reverse Landscape", "Umgekehrtes Querformat", "Paysage inversé"},  // 1052 txtReverseLandscape
    {"Portrait, 90°", "Hochformat, 90°", "Portrait, 90°"},  // 1053 txtPortrait90
    {"Landscape, 90°", "Querformat, 90°", "Paysage, 90°"},  // 1054 txtLandscape90
    {"Replace", "Ersetzen", "Remplacer"},  // 1055 txtReplace
    {"Keep", "Beibehalten", "Conserver"},  // 1056 txtKeep
    {"Mix", "Mischen", "Mélanger"},  // 1057 txtMix
    {"Stop", "Anhalten", "Arrêter"},  // 1058 txtStop2
    {"Continue", "Fortfahren", "Continuer"},  // 1059 txtContinue
    {"Public, unlimited", "Öffentlich, unbeschränkt", "Public, illimité"},  // 1060 txtPublicUnlimited
    {"Private, limited", "Privat, beschränkt", "Privé, limité"},  // 1061 txtPrivateLimited
    {"Creation", "Erstellung", "Création"},  // 1062 txtCreation
    {"Revision", "Revision", "Vérifier"},  // 1063 txtRevision
    {"RMARK", "RMARK", "RMARK", SameInAllLanguages},  // 1064 txtRMARK
    {"Blue", "Blau", "Bleu"},  // 1065 txtBlue2
    {"Red", "Rot", "Rouge"},  // 1066 txtRed2
    {"Pink/Magenta", "Pink/Magenta", "Pink / Magenta"},  // 1067 txtPinkMagenta
    {"Green", "Grün", "Vert"},  // 1068 txtGreen2
    {"Turquoise/Cyan", "Türkis/Cyan", "Turquoise/Cyan"},  // 1069 txtTurquoiseCyan
    {"Yellow", "Gelb", "Jaune"},  // 1070 txtYellow2
    {"Black", "Schwarz", "Noir"},  // 1071 txtBlack
    {"Brown", "Braun", "Marron"},  // 1072 txtBrown
    {"Color of paper", "Papierfarbe", "Couleur du papier"},  // 1073 txtColorOfPaper
    {"New sheet (Single Partition on sheet)", "Neues Blatt (einzelne Partition auf dem Blatt)", "Nouvelle feuille (partition unique sur la feuille)"},  // 1074 txtNewSheetSinglePartitionOn
    {"Next partition in order (N-up)", "Nächste Partition in der Reihenfolge (N-up)", "Partition suivante dans l'ordre (N-up)"},  // 1075 txtNextPartitionInOrderN
    {"Next front partition (N-up)", "Nächste Vorderseiten-Partition (N-up)", "Partition recto suivante (N-up)"},  // 1076 txtNextFrontPartitionNUp
    {"Next back partition (N-up)", "Nächste Rückseiten-Partition (N-up)", "Partition verso suivante (N-up)"},  // 1077 txtNextBackPartitionNUp
    {"Normal", "Normal", "Normal", SameInAllLanguages},  // 1078 txtNormal
    {"Annotation", "Anmerkung", "Annotation"},  // 1079 txtAnnotation
    {"Redactional", "Redactional", "Redactional", SameInAllLanguages},  // 1080 txtRedactional
    {"Highlight", "Hervorhebung", "Surbrillance"},  // 1081 txtHighlight
    {"Low", "Niedrig", "Faible"},  // 1082 txtLow
    {"High", "Hoch", "Élevé"},  // 1083 txtHigh
    {"Object Area", "Objektbereich", "Zone d'objet"},  // 1084 txtObjectArea
    {"Color Table", "Farbtabelle", "Table de couleurs"},  // 1085 txtColorTable
    {"Upper left edge, 0°", "Ecke oben links, 0°", "Coin supérieur gauche, 0°"},  // 1086 txtUpperLeftEdge0
    {"Upper right edge, 90°", "Ecke oben rechts, 90°", "Coin supérieur droit, 90°"},  // 1087 txtUpperRightEdge90
    {"Lower right edge, 180°", "Ecke unten rechts, 180°", "Coin inférieur droit, 180°"},  // 1088 txtLowerRightEdge180
    {"Lower left edge, 270°", "Ecke unten links, 270°", "Coin inférieur gauche, 270°"},  // 1089 txtLowerLeftEdge270
    {"Indexed object is outside of the document", "Indiziertes Objekt liegt außerhalb des Dokuments", "L'objet indexé est en dehors du document"},  // 1090 txtIndexedObjectIsOutsideOf
    {"Upper left corner, no trim", "Ecke oben links, ohne Beschnitt", "Coin supérieur gauche, sans rognage"},  // 1091 txtUpperLeftCornerNoTrim
    {"Upper left corner, trim to fit", "Ecke oben links, passend beschneiden", "Coin supérieur gauche, rogner pour ajuster"},  // 1092 txtUpperLeftCornerTrimTo
    {"Centered, trim to fit", "Zentriert, passend beschneiden", "Centré, rogner pour ajuster"},  // 1093 txtCenteredTrimToFit
    {"Upper left corner, replicate object to fill target", "Ecke oben links, Objekt bis zum Füllen des Ziels wiederholen", "Coin supérieur gauche, répéter l'objet pour remplir la cible"},  // 1094 txtUpperLeftCornerReplicateObject
    {"Centered, scale symmetrically to fit target", "Zentriert, symmetrisch auf Zielgröße skalieren", "Centré, mise à l'échelle symétrique pour ajuster à la cible"},  // 1095 txtCenteredScaleSymmetricallyToFit
    {"Centered, scale asymmetrically to fill target", "Zentriert, asymmetrisch skalieren, um das Ziel zu füllen", "Centré, mise à l'échelle asymétrique pour remplir la cible"},  // 1096 txtCenteredScaleAsymmetricallyToFill
    {"Fix data at run time", "Feste Daten zur Laufzeit", "Données fixes à l'exécution"},  // 1097 txtFixDataAtRunTime
    {"Variable data at run time", "Variable Daten zur Laufzeit", "Données variables à l'exécution"},  // 1098 txtVariableDataAtRunTime
    {"Executable Code", "Ausführbarer Code", "Code exécutable"},  // 1099 txtExecutableCode
    {"Set-up information", "Einrichtungsinformationen", "Informations de configuration"},  // 1100 txtSetUpInformation
    {"Front", "Vorderseite", "Recto"},  // 1101 txtFront
    {"Back", "Rückseite", "Verso"},  // 1102 txtBack
    {"Unchanged", "Unverändert", "Inchangé"},  // 1103 txtUnchanged
    {"Paper Tray", "Papierfach", "Bac à papier"},  // 1104 txtPaperTray
    {"Envelope Tray", "Umschlagfach", "Bac à enveloppes"},  // 1105 txtEnvelopeTray
    {"Manual Feed Tray", "Fach für manuelle Zufuhr", "Bac d'alimentation manuelle"},  // 1106 txtManualFeedTray
    {"Active", "Aktiv", "Actif"},  // 1107 txtActive
    {"Not active", "Nicht aktiv", "Inactif"},  // 1108 txtNotActive
    {"Printer Default", "Druckerstandard", "Valeur par défaut de l'imprimante"},  // 1109 txtPrinterDefault
    {"Single Page", "Einzelseite", "Page unique"},  // 1110 txtSinglePage
    {"Unknown", "Unbekannt", "Inconnu"},  // 1111 txtUnknown
    {"Invalid", "Ungültig", "Non valide"},  // 1112 txtInvalid
    {"Default", "Default", "Défaut"},  // 1113 txtDefault
    {"Drawing default", "Zeichnungsstandard", "Valeur par défaut du dessin"},  // 1114 txtDrawingDefault
    {"Device default (normally black)", "Gerätestandard (normalerweise schwarz)", "Valeur par défaut du périphérique (normalement noir)"},  // 1115 txtDeviceDefaultNormallyBlack
    {"Yes", "Ja", "Oui"},  // 1116 txtYes
    {"No", "Nein", "Non"},  // 1117 txtNo
    {"", "", "", SameInAllLanguages},  // 1118 txtSymbol6
    {"No sheet collection at medium map level", "Keine Blattsammlung auf Medium-Map-Ebene", "Aucune collection de feuilles au niveau medium map"},  // 1119 txtNoSheetCollectionAtMedium
    {"Begin medium map level sheet collection", "Beginne Blattsammlung auf Medium-Map-Ebene", "Début de collection de feuilles au niveau medium map"},  // 1120 txtBeginMediumMapLevelSheet
    {"Continue medium map level sheet collection", "Setze Blattsammlung auf Medium-Map-Ebene fort", "Poursuite de la collection de feuilles au niveau medium map"},  // 1121 txtContinueMediumMapLevelSheet
    {"Whole File", "Gesamte Datei", "Fichier entier"},  // 1122 txtWholeFile
    {"All Documents", "Alle Dokumente", "Tous les documents"},  // 1123 txtAllDocuments
    {"Single Document", "Einzelnes Dokument", "Document unique"},  // 1124 txtSingleDocument
    {"Inch", "Zoll", "Pouce"},  // 1125 txtInch
    {"Centimeter", "Zentimeter", "Centimeter"},  // 1126 txtCentimeter
    {"Not specified", "Nicht angegeben", "Non spécifié"},  // 1127 txtNotSpecified2
    {"Point", "Punkt", "Point"},  // 1128 txtPoint
    {"Pel", "Pel", "Pel", SameInAllLanguages},  // 1129 txtPel
    {"page", "Seite", "page"},  // 1130 txtPage
    {"partition", "Partition", "partition"},  // 1131 txtPartition
    {"All", "Alle", "Tous"},  // 1132 txtAll
    {"Page", "Seite", "Page"},  // 1133 txtPage2
    {"Page Segment", "Page Segment", "Segment de page"},  // 1134 txtPageSegment
    {"Other Object Data", "Andere Objektdaten", "Autres données d'objet"},  // 1135 txtOtherObjectData
    {"Presentation Text with OEG", "Presentation Text mit OEG", "Presentation Text with OEG"},  // 1136 txtPresentationTextWithOEG
    {"Graphics (GOCA)", "Grafik (GOCA)", "Graphiques (GOCA)"},  // 1137 txtGraphicsGOCA
    {"Bar Code (BCOCA)", "Barcode (BCOCA)", "Code à barres (BCOCA)"},  // 1138 txtBarCodeBCOCA
    {"Image (IOCA)", "Bild (IOCA)", "Image (IOCA)"},  // 1139 txtImageIOCA
    {"Character Set", "Zeichensatz", "Jeu de caractères"},  // 1140 txtCharacterSet
    {"Code page", "Codepage", "Page de codes"},  // 1141 txtCodePage
    {"Font", "Schriftart", "Police"},  // 1142 txtFont2
    {"Object Container", "Objektcontainer", "Conteneur d'objet"},  // 1143 txtObjectContainer
    {"Document", "Dokument", "Document"},  // 1144 txtDocument
    {"Overlay", "Overlay", "Overlay", SameInAllLanguages},  // 1145 txtOverlay
    {"Form Definition", "Form Definition", "Définition de la forme"},  // 1146 txtFormDefinition
    {"Page Definition", "Page Definition", "Définition de la Page"},  // 1147 txtPageDefinition
    {"Text", "Text", "Texte"},  // 1148 txtText6
    {"Coded", "Codiert", "Codé"},  // 1149 txtCoded
    {"Rastered", "Gerastert", "Rastérisé"},  // 1150 txtRastered
    {"Replace", "Ersetzen", "Remplacer"},  // 1151 txtReplace2
    {"Add", "Hinzufügen", "Ajouter"},  // 1152 txtAdd
    {"Navigation", "Navigation", "Navigation", SameInAllLanguages},  // 1153 txtNavigation
    {"Annotation", "Anmerkung", "Annotation"},  // 1154 txtAnnotation2
    {"Appendix", "Anhang", "Annexe"},  // 1155 txtAppendix
    {"Additional Attributes", "Zusätzliche Attribute", "Attributs supplémentaires"},  // 1156 txtAdditionalAttributes
    {"Source", "Quelle", "Source"},  // 1157 txtSource
    {"Target", "Ziel", "Cible"},  // 1158 txtTarget
    {"Body", "Hauptteil", "Corps"},  // 1159 txtBody
    {"Page Header", "Seitenkopf", "En-tête de page"},  // 1160 txtPageHeader
    {"Page Trailer", "Seitenfuß", "Pied de page"},  // 1161 txtPageTrailer
    {"Group Header", "Gruppenkopf", "En-tête de groupe"},  // 1162 txtGroupHeader
    {"With surrounding Bearer Bars", "Mit umgebenden Bearer Bars", "With surrounding Bearer Bars"},  // 1163 txtWithSurroundingBearerBars
    {"With Bearer Bars at top/bottom", "Mit Bearer Bars oben und unten", "With Bearer Bars at top/bottom"},  // 1164 txtWithBearerBarsAtTop
    // Analysis texts: further labels of the object-content descriptions
    {"Disabled, text direction R -> L", "Deaktiviert, Textrichtung R -> L", "Désactivé, sens du texte R -> L"},  // 1165 txtDisabledTextDirectionRL
    {"Virtual operation axis offset (in mm)", "Versatz der virtuellen Bearbeitungsachse (in mm)", "Décalage de l'axe virtuel d'opération (en mm)"},  // 1166 txtVirtualOperationAxisOffsetIn
    {"Stop presentation at first finishing exception", "Darstellung bei erster Endverarbeitungsausnahme anhalten", "Arrêter la présentation à la première exception de finition"},  // 1167 txtStopPresentationAtFirstFinishing
    // Interface texts: the confirmation of an extraction
    {"%1 has been extracted as %2", "%1 wurde extrahiert als %2", "%1 a été extrait sous %2"},  // 1168 txtHasBeenExtractedAs
    {"No structured field was found: the file is not an AFP file.", "Es wurde kein strukturiertes Feld gefunden: Die Datei ist keine AFP-Datei.", "Aucun champ structuré n'a été trouvé : le fichier n'est pas un fichier AFP."},  // 1169 txtNoStructuredFieldFound
    // Interface texts: a file that changed while it was read
    {"File %1 changed while it was read! Following error occured: NEWLINE %2, %3", "Die Datei %1 wurde während des Lesens geändert! Folgender Fehler trat auf: NEWLINE %2, %3", "Le fichier %1 a été modifié pendant sa lecture ! Erreur : NEWLINE %2, %3"},  // 1170 txtFileChangedWhileRead
    // Interface texts: groups nested deeper than the tree shows
    {"Nesting deeper than %1 levels is shown flattened: deeper groups are placed at level %2 and marked red.", "Verschachtelungen tiefer als %1 Ebenen werden abgeflacht gezeigt: tiefere Gruppen stehen auf Ebene %2 und sind rot markiert.", "Les imbrications de plus de %1 niveaux sont affichées aplaties : les groupes plus profonds sont placés au niveau %2 et marqués en rouge."},  // 1171 txtNestingShownFlattened
    // Interface texts of the program's own: why a file could not be opened or read
    {"File does not exist", "Datei existiert nicht", "Le fichier n'existe pas"},  // 1172 txtFileDoesNotExist
    {"Not a regular file", "Keine reguläre Datei", "Pas un fichier ordinaire"},  // 1173 txtNotARegularFile
    {"a folder, a pipe, a device or a socket is not read as an AFP file.", "Ein Ordner, eine Pipe, ein Gerät oder ein Socket wird nicht als AFP-Datei gelesen.", "un dossier, un tube, un périphérique ou un socket n'est pas lu comme fichier AFP."},  // 1174 txtOnlyRegularFilesAreRead
    {"File ended early", "Datei endete vorzeitig", "Le fichier s'est terminé trop tôt"},  // 1175 txtFileEndedEarly
    {"it became shorter while it was read. Reload it to see its present content.", "Sie wurde während des Lesens kürzer. Laden Sie sie neu, um ihren aktuellen Inhalt zu sehen.", "il est devenu plus court pendant sa lecture. Rechargez-le pour voir son contenu actuel."},  // 1176 txtFileBecameShorterReload
    {"this happened while it was read. Reload the file to see its present content.", "Das geschah während des Lesens. Laden Sie die Datei neu, um ihren aktuellen Inhalt zu sehen.", "cela s'est produit pendant sa lecture. Rechargez le fichier pour voir son contenu actuel."},  // 1177 txtFileChangedWhileReadReload
    {"File too big", "Datei zu groß", "Fichier trop volumineux"},  // 1178 txtFileTooBig
    {"files over 2 GB are not supported.", "Dateien über 2 GB werden nicht unterstützt.", "les fichiers de plus de 2 Go ne sont pas pris en charge."},  // 1179 txtFilesOver2GBAreNotSupported
    {"File has changed", "Datei wurde geändert", "Le fichier a été modifié"},  // 1180 txtFileHasChanged
    {"this happened after it was read. Reload the file to see its present content.", "Das geschah nach dem Lesen. Laden Sie die Datei neu, um ihren aktuellen Inhalt zu sehen.", "cela s'est produit après sa lecture. Rechargez le fichier pour voir son contenu actuel."},  // 1181 txtFileChangedAfterReadReload
    {"Processing stopped at byte %1: %2", "Die Verarbeitung wurde bei Byte %1 abgebrochen: %2", "Le traitement s'est arrêté à l'octet %1 : %2"},  // 1182 txtProcessingStoppedAtByte
    {"Error", "Fehler", "Erreur"},  // 1183 txtError
    {"it is no longer as it was when its bytes were read. Nothing was written; reload the file to see its present content.", "Sie ist nicht mehr so, wie sie beim Lesen ihrer Bytes war. Es wurde nichts geschrieben; laden Sie die Datei neu, um ihren aktuellen Inhalt zu sehen.", "il n'est plus tel qu'il était lors de la lecture de ses octets. Rien n'a été écrit ; rechargez le fichier pour voir son contenu actuel."},  // 1184 txtNothingWrittenReloadTheFile
    // Interface texts of the program's own: why an extraction or a dump was not written
    {"Nothing to extract is selected", "Es ist nichts zum Extrahieren ausgewählt", "Aucun élément à extraire n'est sélectionné"},  // 1185 txtNothingToExtractIsSelected
    {"The extraction would replace the AFP file that is open", "Die Extraktion würde die geöffnete AFP-Datei ersetzen", "L'extraction remplacerait le fichier AFP ouvert"},  // 1186 txtExtractionWouldReplaceTheAFPFile
    {"The AFP file does not exist any more", "Die AFP-Datei existiert nicht mehr", "Le fichier AFP n'existe plus"},  // 1187 txtAFPFileDoesNotExistAnyMore
    {"The AFP file was changed after it was read. Reload it to extract from its present content", "Die AFP-Datei wurde nach dem Lesen geändert. Laden Sie sie neu, um aus ihrem aktuellen Inhalt zu extrahieren", "Le fichier AFP a été modifié après sa lecture. Rechargez-le pour extraire de son contenu actuel"},  // 1188 txtAFPFileChangedReloadToExtract
    {"The file ends before the End field of the piece", "Die Datei endet vor dem End-Feld des zu extrahierenden Teils", "Le fichier se termine avant le champ End de la partie à extraire"},  // 1189 txtFileEndsBeforeTheEndField
    {"A field of the piece has no known position in the file", "Ein Feld des zu extrahierenden Teils hat keine bekannte Position in der Datei", "Un champ de la partie à extraire n'a pas de position connue dans le fichier"},  // 1190 txtFieldHasNoKnownPosition
    {"The file ends inside the field at byte %1", "Die Datei endet innerhalb des Feldes bei Byte %1", "Le fichier se termine à l'intérieur du champ à l'octet %1"},  // 1191 txtFileEndsInsideTheFieldAtByte
    {"The dump would replace the AFP file that is open", "Der Textdump würde die geöffnete AFP-Datei ersetzen", "Le dump remplacerait le fichier AFP ouvert"},  // 1192 txtDumpWouldReplaceTheAFPFile
    // Interface texts of the program's own: problems of the windows
    {"The link %1 could not be opened in a web browser.", "Der Link %1 konnte nicht in einem Webbrowser geöffnet werden.", "Le lien %1 n'a pas pu être ouvert dans un navigateur web."},  // 1193 txtLinkCouldNotBeOpened
    {"The preview and printing are not available: %1", "Vorschau und Drucken sind nicht verfügbar: %1", "L'aperçu et l'impression ne sont pas disponibles : %1"},  // 1194 txtPreviewAndPrintingNotAvailable
    {"A new Kestrin process could not be started for the file %1.", "Für die Datei %1 konnte kein neuer Kestrin-Prozess gestartet werden.", "Aucun nouveau processus Kestrin n'a pu être démarré pour le fichier %1."},  // 1195 txtNewProcessCouldNotBeStarted
    {"The window for the file %1 could not be created.", "Das Fenster für die Datei %1 konnte nicht erstellt werden.", "La fenêtre du fichier %1 n'a pas pu être créée."},  // 1196 txtWindowCouldNotBeCreated
    // Interface texts of the program's own: the lines of a run without a window
    {"note", "Hinweis", "remarque"},  // 1197 txtSeverityNote
    {"warning", "Warnung", "avertissement"},  // 1198 txtSeverityWarning
    {"error", "Fehler", "erreur"},  // 1199 txtSeverityError
    {"fatal error", "schwerer Fehler", "erreur fatale"},  // 1200 txtSeverityFatalError
    {"/extract needs the name of an AFP file", "/extract braucht den Namen einer AFP-Datei", "/extract nécessite le nom d'un fichier AFP"},  // 1201 txtExtractNeedsAFPFileName
    {"no dump was written for %1", "Für %1 wurde kein Textdump geschrieben", "aucun dump n'a été écrit pour %1"},  // 1202 txtNoDumpWasWrittenFor
    {"cancelled", "Abgebrochen", "annulé"},  // 1203 txtCancelled
    // Interface texts of the program's own: what a lack of memory says
    {"not enough memory", "nicht genügend Arbeitsspeicher", "mémoire insuffisante"},  // 1204 txtNotEnoughMemory
    // Interface texts of the program's own: the lines of a run without a window
    {"no display is available (DISPLAY and WAYLAND_DISPLAY are not set).", "Es ist keine Anzeige verfügbar (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).", "aucun affichage n'est disponible (DISPLAY et WAYLAND_DISPLAY ne sont pas définis)."},  // 1205 txtNoDisplayIsAvailable
    {"start it on a desktop, or write a text dump with: kestrin /extract FILE", "Starten Sie es auf einem Desktop oder schreiben Sie einen Textdump mit: kestrin /extract DATEI", "démarrez-le sur un bureau ou écrivez un dump avec : kestrin /extract FICHIER"},  // 1206 txtStartItOnADesktop
    // Interface texts of the program's own: the settings file's problems
    {"The settings file %1 could not be read (%2). It was kept as %3; the program starts with default settings.", "Die Einstellungsdatei %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt; das Programm startet mit den Standardeinstellungen.", "Le fichier de paramètres %1 n'a pas pu être lu (%2). Il a été conservé sous le nom %3 ; le programme démarre avec les paramètres par défaut."},  // 1207 txtSettingsFileKeptAs
    {"The settings file %1 could not be read (%2); default settings are used.", "Die Einstellungsdatei %1 konnte nicht gelesen werden (%2); es gelten die Standardeinstellungen.", "Le fichier de paramètres %1 n'a pas pu être lu (%2) ; les paramètres par défaut sont utilisés."},  // 1208 txtSettingsFileNotRead
    {"It could not be set aside (error %1): the settings cannot be saved.", "Sie konnte nicht beiseitegelegt werden (Fehler %1): Die Einstellungen können nicht gespeichert werden.", "Il n'a pas pu être mis de côté (erreur %1) : les paramètres ne peuvent pas être enregistrés."},  // 1209 txtSettingsFileNotSetAside
    {"Lines of the settings file %1 could not be read and are not used: %2. The other settings are used; the lines stay in the file as they are.", "Zeilen der Einstellungsdatei %1 konnten nicht gelesen werden und werden nicht verwendet: %2. Die übrigen Einstellungen werden verwendet; die Zeilen bleiben unverändert in der Datei.", "Des lignes du fichier de paramètres %1 n'ont pas pu être lues et ne sont pas utilisées : %2. Les autres paramètres sont utilisés ; les lignes restent telles quelles dans le fichier."},  // 1210 txtSettingsLinesNotRead
    {"line %1 (%2)", "Zeile %1 (%2)", "ligne %1 (%2)"},  // 1211 txtSettingsLine
    {"and %1 more", "und %1 weitere", "et %1 autres"},  // 1212 txtAndMoreLines
    {"The settings folder %1 is read-only: the settings cannot be saved.", "Der Einstellungsordner %1 ist schreibgeschützt: Die Einstellungen können nicht gespeichert werden.", "Le dossier des paramètres %1 est en lecture seule : les paramètres ne peuvent pas être enregistrés."},  // 1213 txtSettingsFolderReadOnly
    // Interface texts of the program's own: why a settings file cannot be read
    {"it is a folder, a pipe or a device, not a file", "es ist ein Ordner, eine Pipe oder ein Gerät, keine Datei", "c'est un dossier, un tube ou un périphérique, pas un fichier"},  // 1214 txtSettingsFileNotAFile
    {"the file is larger than %1 MiB", "die Datei ist größer als %1 MiB", "le fichier dépasse %1 Mio"},  // 1215 txtSettingsFileTooLarge
    {"the file holds binary data, not text", "die Datei enthält binäre Daten, keinen Text", "le fichier contient des données binaires, pas du texte"},  // 1216 txtSettingsFileBinary
    {"line %1: the file does not begin with \"Windows Registry Editor Version 5.00\"", "Zeile %1: Die Datei beginnt nicht mit \"Windows Registry Editor Version 5.00\"", "ligne %1 : le fichier ne commence pas par \"Windows Registry Editor Version 5.00\""},  // 1217 txtSettingsFileNoHeader
    {"the file holds only comments", "die Datei enthält nur Kommentare", "le fichier ne contient que des commentaires"},  // 1218 txtSettingsFileOnlyComments
    // Interface texts of the program's own: why a line of the settings file cannot be read
    {"a key line is not of the form [key path]", "eine Schlüsselzeile hat nicht die Form [Schlüsselpfad]", "une ligne de clé n'a pas la forme [chemin de clé]"},  // 1219 txtKeyLineNotOfForm
    {"a key path does not begin with a root key name or is malformed", "ein Schlüsselpfad beginnt nicht mit dem Namen eines Stammschlüssels oder ist fehlerhaft", "un chemin de clé ne commence pas par le nom d'une clé racine ou est mal formé"},  // 1220 txtKeyPathMalformed
    {"a key path has more than %1 levels", "ein Schlüsselpfad hat mehr als %1 Ebenen", "un chemin de clé a plus de %1 niveaux"},  // 1221 txtKeyPathTooDeep
    {"a value comes before the first key", "ein Wert steht vor dem ersten Schlüssel", "une valeur précède la première clé"},  // 1222 txtValueBeforeFirstKey
    {"a value of a key line that could not be read", "ein Wert einer Schlüsselzeile, die nicht gelesen werden konnte", "une valeur d'une ligne de clé qui n'a pas pu être lue"},  // 1223 txtValueOfUnreadableKeyLine
    {"a value name is not a quoted text or @", "ein Wertname ist weder ein Text in Anführungszeichen noch @", "un nom de valeur n'est ni un texte entre guillemets ni @"},  // 1224 txtValueNameNotQuoted
    {"a value name is not followed by =", "auf einen Wertnamen folgt kein =", "un nom de valeur n'est pas suivi de ="},  // 1225 txtValueNameWithoutEquals
    {"a text value is not closed by a double quote", "ein Textwert ist nicht mit einem doppelten Anführungszeichen abgeschlossen", "une valeur texte n'est pas fermée par un guillemet double"},  // 1226 txtTextValueNotClosed
    {"a dword value needs 1 to 8 hexadecimal digits", "ein DWORD-Wert braucht 1 bis 8 Hexadezimalziffern", "une valeur dword nécessite 1 à 8 chiffres hexadécimaux"},  // 1227 txtDwordValueDigits
    {"a hex value has a bad type number", "ein Hex-Wert hat eine ungültige Typnummer", "une valeur hex a un numéro de type incorrect"},  // 1228 txtHexValueTypeNumber
    {"a hex value lacks its colon", "ein Hex-Wert hat keinen Doppelpunkt", "une valeur hex n'a pas de deux-points"},  // 1229 txtHexValueWithoutColon
    {"a hex value continues past the end of the file", "ein Hex-Wert geht über das Ende der Datei hinaus", "une valeur hex se poursuit au-delà de la fin du fichier"},  // 1230 txtHexValuePastTheEnd
    {"a hex value holds something that is not a byte", "ein Hex-Wert enthält etwas, das kein Byte ist", "une valeur hex contient quelque chose qui n'est pas un octet"},  // 1231 txtHexValueNotAByte
    {"a value of unknown form (only \"text\", dword: and hex: are known)", "ein Wert unbekannter Form (nur \"Text\", dword: und hex: sind bekannt)", "une valeur de forme inconnue (seuls \"texte\", dword: et hex: sont connus)"},  // 1232 txtValueOfUnknownForm
    // Interface texts of the program's own: why a run without a window wrote no dump
    {"%1; no dump was written for %2", "%1; für %2 wurde kein Textdump geschrieben", "%1 ; aucun dump n'a été écrit pour %2"},  // 1233 txtReasonNoDumpWasWrittenFor
    // Interface texts of the program's own: the about box's lines on the maker
    {"Tools for print streams", "Werkzeuge für Druckdatenströme", "Outils pour les flux d'impression"},  // 1234 txtToolsForPrintStreams
    {"Made to look inside AFP files", "Für den Blick in AFP-Dateien gemacht", "Conçu pour voir à l'intérieur des fichiers AFP"},  // 1235 txtMadeToLookInsideAFPFiles
    {"Germany", "Deutschland", "Allemagne"},  // 1236 txtMakerCountry
    // Interface texts of the program's own: a reason and its explanation as one sentence
    {"%1: %2", "%1: %2", "%1 : %2"},  // 1237 txtReasonAndExplanation
    // Interface texts of the program's own: the lines of a run without a window, as each language writes them
    {"%1: %2", "%1: %2", "%1 : %2"},  // 1238 txtSeverityAndText
    {"and one more", "und eine weitere", "et une autre"},  // 1239 txtAndOneMoreLine
    // Interface texts of the program's own: the settings file's problems after the word of their severity
    {"the settings file %1 could not be read (%2). It was kept as %3; the program starts with default settings.", "Die Einstellungsdatei %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt; das Programm startet mit den Standardeinstellungen.", "le fichier de paramètres %1 n'a pas pu être lu (%2). Il a été conservé sous le nom %3 ; le programme démarre avec les paramètres par défaut."},  // 1240 txtSettingsFileKeptAsAfterSeverity
    {"the settings file %1 could not be read (%2); default settings are used.", "Die Einstellungsdatei %1 konnte nicht gelesen werden (%2); es gelten die Standardeinstellungen.", "le fichier de paramètres %1 n'a pas pu être lu (%2) ; les paramètres par défaut sont utilisés."},  // 1241 txtSettingsFileNotReadAfterSeverity
    {"lines of the settings file %1 could not be read and are not used: %2. The other settings are used; the lines stay in the file as they are.", "Zeilen der Einstellungsdatei %1 konnten nicht gelesen werden und werden nicht verwendet: %2. Die übrigen Einstellungen werden verwendet; die Zeilen bleiben unverändert in der Datei.", "des lignes du fichier de paramètres %1 n'ont pas pu être lues et ne sont pas utilisées : %2. Les autres paramètres sont utilisés ; les lignes restent telles quelles dans le fichier."},  // 1242 txtSettingsLinesNotReadAfterSeverity
    {"the settings folder %1 is read-only: the settings cannot be saved.", "Der Einstellungsordner %1 ist schreibgeschützt: Die Einstellungen können nicht gespeichert werden.", "le dossier des paramètres %1 est en lecture seule : les paramètres ne peuvent pas être enregistrés."},  // 1243 txtSettingsFolderReadOnlyAfterSeverity
    // Interface texts of the program's own: a hex save that was refused or failed
    {"File %1 could not be written! Following error occurred: NEWLINE %2, %3", "Die Datei %1 konnte nicht geschrieben werden! Folgender Fehler trat auf: NEWLINE %2, %3", "Le fichier %1 n'a pas pu être écrit ! Erreur : NEWLINE %2, %3"},  // 1244 txtFileCouldNotBeWritten
    // Interface texts of the program's own: a write of the settings file that failed, and why
    {"The settings file %1 could not be written (%2): the changes stay in use until the program ends, but are not saved.", "Die Einstellungsdatei %1 konnte nicht geschrieben werden (%2): Die Änderungen gelten bis zum Ende des Programms, werden aber nicht gespeichert.", "Le fichier de paramètres %1 n'a pas pu être écrit (%2) : les modifications restent en vigueur jusqu'à la fin du programme, mais ne sont pas enregistrées."},  // 1245 txtSettingsFileNotWritten
    {"the file would become larger than %1 MiB", "die Datei würde größer als %1 MiB", "le fichier dépasserait %1 Mio"},  // 1246 txtSettingsFileWouldBeTooLarge
    {"the key %1 is not in it", "der Schlüssel %1 fehlt darin", "la clé %1 n'y figure pas"},  // 1247 txtSettingsKeyNotInFile
    {"error %1", "Fehler %1", "erreur %1"},  // 1248 txtSettingsStoreError
}};

constexpr std::array<TextVariableInfo, TextVariableCount> kTextVariables{{
    {"txtExtract", 71, Interface, false},
    {"txtCancel", 38, Interface, false},
    {"txtLastChange", 72, Interface, false},
    {"txtSelectAFPFile", 73, Interface, false},
    {"txtNoMoreItemsFound", 74, Interface, false},
    {"txtFileCouldNotBeOpened", 75, Interface, false},
    {"txtPleaseEnterYourSearchCriteria", 76, Interface, false},
    {"txtFindString", 77, Interface, false},
    {"txtThisModuleCanNotBe", 78, Interface, false},
    {"txtQuestion", 79, Interface, false},
    {"txtReallyDeleteThisEntry", 80, Interface, false},
    {"txtStructuredFieldDoesNotMatch", 81, Interface, false},
    {"txtThisFileSeemsToBe", 82, Interface, false},
    {"txtDumpHasBeenSavedAs", 83, Interface, false},
    {"txtThisFileDoesNOTContain", 84, Interface, false},
    {"txtThisFileContainsRecordDescriptor", 85, Interface, false},
    {"txtThisFileDoesNOTContain2", 86, Interface, false},
    {"txtThisFileContains5ABytes", 87, Interface, false},
    {"txtThisFileDoesNOTContain3", 88, Interface, false},
    {"txtRecordDelimiterContained", 89, Interface, false},
    {"txtSaveChanges", 90, Interface, false},
    {"txtSearchNOPsOnly", 91, Interface, false},
    {"txtSearchTLEsOnly", 92, Interface, false},
    {"txtTheHexDataOfThis", 93, Interface, false},
    {"txtAlreadyPagesProcessedAbortingWith", 94, Interface, true},
    {"txtAllFiles", 95, Interface, false},
    {"txtSuccessorHint", 96, Interface, false},
    {"txtQuillmarkHelpHlp", 97, Interface, false},
    {"txtSymbol", 98, Interface, false},
    {"txtSymbol2", 99, Interface, false},
    {"txtSymbol3", 100, Interface, false},
    {"txtSymbol4", 101, Interface, false},
    {"txtWebsiteAddress", 102, Interface, false},
    {"txtStartByte", 103, StructuredFieldLabels, false},
    {"txtFilenamePath", 104, StructuredFieldLabels, false},
    {"txtFilesize", 105, StructuredFieldLabels, false},
    {"txtThisRecordContainsExtendedInformation", 106, StructuredFieldLabels, false},
    {"txtThisRecordContainsPaddingBytes", 107, StructuredFieldLabels, false},
    {"txtStructuredField", 108, StructuredFieldLabels, false},
    {"txtLength", 109, StructuredFieldLabels, false},
    {"txtUnknownControlSequence", 110, StructuredFieldLabels, false},
    {"txtContent", 111, StructuredFieldLabels, false},
    {"txtHexCodes", 112, StructuredFieldLabels, false},
    {"txtName", 113, StructuredFieldLabels, false},
    {"txtTriplet", 114, StructuredFieldLabels, false},
    {"txtBaseUnitXAxis", 115, StructuredFieldLabels, false},
    {"txtBaseUnitYAxis", 116, StructuredFieldLabels, false},
    {"txtUnitsPerUnitBaseX", 117, StructuredFieldLabels, false},
    {"txtUnitsPerUnitBaseX2", 117, StructuredFieldLabels, false},
    {"txtUnitsPerUnitBaseY", 118, StructuredFieldLabels, false},
    {"txtUnitsPerUnitBaseY2", 118, StructuredFieldLabels, false},
    {"txtSizeInXDirection", 119, StructuredFieldLabels, false},
    {"txtSizeInXDirection2", 119, StructuredFieldLabels, false},
    {"txtSizeInYDirection", 120, StructuredFieldLabels, false},
    {"txtSizeInYDirection2", 120, StructuredFieldLabels, false},
    {"txtObjectType", 121, StructuredFieldLabels, false},
    {"txtOriginXAxis", 122, StructuredFieldLabels, false},
    {"txtOriginYAxis", 123, StructuredFieldLabels, false},
    {"txtRotationXAxisClockwise", 124, StructuredFieldLabels, false},
    {"txtRotationYAxisClockwise", 125, StructuredFieldLabels, false},
    {"txtOriginOfContentsXAxis", 126, StructuredFieldLabels, false},
    {"txtOriginOfContentsYAxis", 127, StructuredFieldLabels, false},
    {"txtThisStructuredFieldHasTo", 128, StructuredFieldLabels, false},
    {"txtCollection", 129, StructuredFieldLabels, false},
    {"txtScope", 130, StructuredFieldLabels, false},
    {"txtNumberOfTheFirstCopy", 131, StructuredFieldLabels, false},
    {"txtNumberOfTheLastCopy", 132, StructuredFieldLabels, false},
    {"txtUseMMCWithID", 133, StructuredFieldLabels, false},
    {"txtElement", 134, StructuredFieldLabels, false},
    {"txtConstantData", 135, StructuredFieldLabels, false},
    {"txtMappingInXDirection", 136, StructuredFieldLabels, false},
    {"txtMappingInYDirection", 137, StructuredFieldLabels, false},
    {"txtIdentifier", 138, StructuredFieldLabels, false},
    {"txtRotationXAxisContents", 139, StructuredFieldLabels, false},
    {"txtRotationYAxisContents", 140, StructuredFieldLabels, false},
    {"txtUsedCoordinateSystem", 141, StructuredFieldLabels, false},
    {"txtSizeOfFillRectangleIn", 142, StructuredFieldLabels, false},
    {"txtSizeOfFillRectangleIn2", 143, StructuredFieldLabels, false},
    {"txtOffsetInXDirection", 144, StructuredFieldLabels, false},
    {"txtOffsetInYDirection", 145, StructuredFieldLabels, false},
    {"txtDoublebyteSectionID", 146, StructuredFieldLabels, false},
    {"txtExternalFontName", 147, StructuredFieldLabels, false},
    {"txtExternalCodePageName", 148, StructuredFieldLabels, false},
    {"txtExternalCharacterSetName", 149, StructuredFieldLabels, false},
    {"txtCharacterRotation", 150, StructuredFieldLabels, false},
    {"txtPagePosition", 151, StructuredFieldLabels, false},
    {"txtPrintVariablePageDataTo", 152, StructuredFieldLabels, false},
    {"txtPrintOverlaysSpecifiedInThe", 153, StructuredFieldLabels, false},
    {"txtUsePMCWithID", 154, StructuredFieldLabels, false},
    {"txtOverlayType", 155, StructuredFieldLabels, false},
    {"txtReplaceAddFollowingSettings", 156, StructuredFieldLabels, false},
    {"txtLinkType", 157, StructuredFieldLabels, false},
    {"txtGroupType", 158, StructuredFieldLabels, false},
    {"txtGraphicCharacterSetID", 159, StructuredFieldLabels, false},
    {"txtGraphicCodePageID", 160, StructuredFieldLabels, false},
    {"txtNameSubtype", 161, StructuredFieldLabels, false},
    {"txtRecord", 162, StructuredFieldLabels, false},
    {"txtPlaceOverlaysUsingTheOrigin", 163, StructuredFieldLabels, false},
    {"txtOutlineCharacterSetID", 164, StructuredFieldLabels, false},
    {"txtPositionInTargetObject", 165, StructuredFieldLabels, false},
    {"txtObjectClass", 166, StructuredFieldLabels, false},
    {"txtASN1ObjectIdentifierOID", 167, StructuredFieldLabels, false},
    {"txtHyperlink", 168, StructuredFieldLabels, false},
    {"txtObjectVersion", 169, StructuredFieldLabels, false},
    {"txtCompany", 170, StructuredFieldLabels, false},
    {"txtObjectDataIsCarriedIn", 171, StructuredFieldLabels, false},
    {"txtObjectContainerContainsOEGStructured", 172, StructuredFieldLabels, false},
    {"txtObjectDataIsCarriedIn2", 173, StructuredFieldLabels, false},
    {"txtInterchangeSetDataType", 174, StructuredFieldLabels, false},
    {"txtInterchangeSetSubType", 175, StructuredFieldLabels, false},
    {"txtRotationOfTheCursorTo", 176, StructuredFieldLabels, false},
    {"txtRotationOfTheBaselineTo", 177, StructuredFieldLabels, false},
    {"txtFontWeightClass", 178, StructuredFieldLabels, false},
    {"txtFontWidthClass", 179, StructuredFieldLabels, false},
    {"txtFontHeight", 180, StructuredFieldLabels, false},
    {"txtFontWidth", 181, StructuredFieldLabels, false},
    {"txtFontIsAnItalicFont", 182, StructuredFieldLabels, false},
    {"txtFontContainsUnderscoredCharacters", 183, StructuredFieldLabels, false},
    {"txtFontContainsHollowCharacters", 184, StructuredFieldLabels, false},
    {"txtFontContainsOverstruckedCharacters", 185, StructuredFieldLabels, false},
    {"txtFontIsProportionalFont", 186, StructuredFieldLabels, false},
    {"txtCharactersArePairwiseKerned", 187, StructuredFieldLabels, false},
    {"txtFontTypeFlags", 188, StructuredFieldLabels, false},
    {"txtFontArchitecture", 189, StructuredFieldLabels, false},
    {"txtFontMayBeTransformed", 190, StructuredFieldLabels, false},
    {"txtObjectContainerType", 191, StructuredFieldLabels, false},
    {"txtOCAFunctionSet", 192, StructuredFieldLabels, false},
    {"txtArchitectureLevel", 193, StructuredFieldLabels, false},
    {"txtMODCAFunctionSet", 194, StructuredFieldLabels, false},
    {"txtLocalIdentifier", 195, StructuredFieldLabels, false},
    {"txtResourceType", 196, StructuredFieldLabels, false},
    {"txtUseOBPWithID", 197, StructuredFieldLabels, false},
    {"txtByteOffsetToTheIndexed", 198, StructuredFieldLabels, false},
    {"txtObjectOriginAndRotation", 199, StructuredFieldLabels, false},
    {"txtValuesAreValidFor", 200, StructuredFieldLabels, false},
    {"txtFrequency", 201, StructuredFieldLabels, false},
    {"txtLevel", 202, StructuredFieldLabels, false},
    {"txtOverlayType2", 203, StructuredFieldLabels, false},
    {"txtPrintThisPartitionOn", 204, StructuredFieldLabels, false},
    {"txtColorSpace", 205, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent", 206, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent2", 207, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent3", 208, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent4", 209, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent5", 210, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent6", 211, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent7", 212, StructuredFieldLabels, false},
    {"txtHighlightColorIndex", 213, StructuredFieldLabels, false},
    {"txtSteps", 214, StructuredFieldLabels, false},
    {"txtSaturation", 215, StructuredFieldLabels, false},
    {"txtIntensityOfColorRed", 216, StructuredFieldLabels, false},
    {"txtIntensityOfColorGreen", 217, StructuredFieldLabels, false},
    {"txtIntensityOfColorBlue", 218, StructuredFieldLabels, false},
    {"txtIntensityOfColorCyan", 219, StructuredFieldLabels, false},
    {"txtIntensityOfColorMagenta", 220, StructuredFieldLabels, false},
    {"txtIntensityOfColorYellow", 221, StructuredFieldLabels, false},
    {"txtIntensityOfColorBlack", 222, StructuredFieldLabels, false},
    {"txtShading", 223, StructuredFieldLabels, false},
    {"txtLuminanceL", 224, StructuredFieldLabels, false},
    {"txtChrominanceA", 225, StructuredFieldLabels, false},
    {"txtChrominanceB", 226, StructuredFieldLabels, false},
    {"txtEqualsValueIn", 227, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent8", 228, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent9", 229, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent10", 230, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent11", 231, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent12", 232, StructuredFieldLabels, false},
    {"txtNoOfBitsWhichRepresent13", 233, StructuredFieldLabels, false},
    {"txtEncodingStructure", 234, StructuredFieldLabels, false},
    {"txtCharacterSetType", 235, StructuredFieldLabels, false},
    {"txtEncodingStructureForUserData", 236, StructuredFieldLabels, false},
    {"txtCodeExtension", 237, StructuredFieldLabels, false},
    {"txtPageNoInSequence", 238, StructuredFieldLabels, false},
    {"txtObjectSizeInBytes", 239, StructuredFieldLabels, false},
    {"txtStructuredFieldOffsetToThe", 240, StructuredFieldLabels, false},
    {"txtObjectSizeInStructuredFields", 241, StructuredFieldLabels, false},
    {"txtObjectOffset", 242, StructuredFieldLabels, false},
    {"txtNoOfSubordinateObjekts", 243, StructuredFieldLabels, false},
    {"txtTimeStampType", 244, StructuredFieldLabels, false},
    {"txtFormat", 245, StructuredFieldLabels, false},
    {"txtChecksum", 246, StructuredFieldLabels, false},
    {"txtSaveResource", 247, StructuredFieldLabels, false},
    {"txtProcessorID", 248, StructuredFieldLabels, false},
    {"txtStorageMediaID", 249, StructuredFieldLabels, false},
    {"txtDataSetID", 250, StructuredFieldLabels, false},
    {"txtSystem", 251, StructuredFieldLabels, false},
    {"txtMediumOrientation", 252, StructuredFieldLabels, false},
    {"txtOverprintActualPageWithFollowing", 253, StructuredFieldLabels, false},
    {"txtBackgroundNewOnBackgroundExisting", 254, StructuredFieldLabels, false},
    {"txtBackgroundNewOnForegroundExisting", 255, StructuredFieldLabels, false},
    {"txtForegroundNewOnBackgroundExisting", 256, StructuredFieldLabels, false},
    {"txtForegroundNewOnForegroundExisting", 257, StructuredFieldLabels, false},
    {"txtTheIMMStructuredFieldWas", 258, StructuredFieldLabels, false},
    {"txtIfFontIsNotAvailable", 259, StructuredFieldLabels, false},
    {"txtInstance", 260, StructuredFieldLabels, false},
    {"txtParameterType", 261, StructuredFieldLabels, false},
    {"txtNewLine", 262, ContentLabels, false},
    {"txtBeginOfTextSuppression", 263, ContentLabels, false},
    {"txtEndOfTextSuppression", 264, ContentLabels, false},
    {"txtLength2", 265, ContentLabels, false},
    {"txtWidth", 266, ContentLabels, false},
    {"txtDirection", 267, ContentLabels, false},
    {"txtComment", 268, ContentLabels, false},
    {"txtWithCharacter", 269, ContentLabels, false},
    {"txtOverstrike", 270, ContentLabels, false},
    {"txtNoOfRepetitions", 271, ContentLabels, false},
    {"txtText3", 272, ContentLabels, false},
    {"txtBaselineIncrement", 273, ContentLabels, false},
    {"txtFont", 274, ContentLabels, false},
    {"txtIntercharacterAdjustment", 275, ContentLabels, false},
    {"txtLeftMargin", 276, ContentLabels, false},
    {"txtBaselineOrientation", 277, ContentLabels, false},
    {"txtCharacterOrientation", 278, ContentLabels, false},
    {"txtVariableSpaceDimension", 279, ContentLabels, false},
    {"txtTemporaryBaseline", 280, ContentLabels, false},
    {"txtUnderscore", 281, ContentLabels, false},
    {"txtReplaceExistingColorTable", 282, ContentLabels, false},
    {"txtColorTableLocalID", 283, ContentLabels, false},
    {"txtType", 284, ContentLabels, false},
    {"txtEntry", 285, ContentLabels, false},
    {"txtColorIndex", 286, ContentLabels, false},
    {"txtColorMixing", 287, ContentLabels, false},
    {"txtASFlag", 288, ContentLabels, false},
    {"txtColorValuesToGenerate", 289, ContentLabels, false},
    {"txtStartIndex", 290, ContentLabels, false},
    {"txtImagePointsPerUnitBase", 291, ContentLabels, false},
    {"txtImagePointsPerUnitBase2", 292, ContentLabels, false},
    {"txtImageCellSizeInX", 293, ContentLabels, false},
    {"txtImageCellSizeInY", 294, ContentLabels, false},
    {"txtDefaultImageCellSizeIn", 295, ContentLabels, false},
    {"txtDefaultImageCellSizeIn2", 296, ContentLabels, false},
    {"txtNoOfBytesWithImage", 297, ContentLabels, false},
    {"txtDrawingOrderSubset", 298, ContentLabels, false},
    {"txtUsedCoordinateFormat", 299, ContentLabels, false},
    {"txtPicturePresentationSpace", 300, ContentLabels, false},
    {"txtPictureDimension", 301, ContentLabels, false},
    {"txtLeftMargin2", 302, ContentLabels, false},
    {"txtRightMargin", 303, ContentLabels, false},
    {"txtBottomMargin", 304, ContentLabels, false},
    {"txtTopMargin", 305, ContentLabels, false},
    {"txtSubtype", 306, ContentLabels, false},
    {"txtSetAllAttributesToDefault", 307, ContentLabels, false},
    {"txtColor", 308, ContentLabels, false},
    {"txtMixingOfForegroundColors", 309, ContentLabels, false},
    {"txtMixingOfBackgroundColors", 310, ContentLabels, false},
    {"txtLineType", 311, ContentLabels, false},
    {"txtLineWidth", 312, ContentLabels, false},
    {"txtNormalLineWidth", 313, ContentLabels, false},
    {"txtCellWidth", 314, ContentLabels, false},
    {"txtCellHeight", 315, ContentLabels, false},
    {"txtCharacterDirection", 316, ContentLabels, false},
    {"txtPrecision", 317, ContentLabels, false},
    {"txtBulletCharacterSet", 318, ContentLabels, false},
    {"txtBullet", 319, ContentLabels, false},
    {"txtPatternSet", 320, ContentLabels, false},
    {"txtPatternSymbol", 321, ContentLabels, false},
    {"txtPatternReferencePointX", 322, ContentLabels, false},
    {"txtY", 323, ContentLabels, false},
    {"txtP", 324, ContentLabels, false},
    {"txtS", 325, ContentLabels, false},
    {"txtR", 326, ContentLabels, false},
    {"txtQ", 327, ContentLabels, false},
    {"txtOrderSegmentUnknown", 328, ContentLabels, false},
    {"txtToBeContinued", 329, ContentLabels, false},
    {"txtPrecedingElementExists", 330, ContentLabels, false},
    {"txtUnfinishedChainingFlagOnLast", 331, ContentLabels, false},
    {"txtNoOperation", 332, ContentLabels, false},
    {"txtComment2", 333, ContentLabels, false},
    {"txtCursorPositionX", 334, ContentLabels, false},
    {"txtY2", 335, ContentLabels, false},
    {"txtMarkerCellWidth", 336, ContentLabels, false},
    {"txtMarkerCellHeight", 337, ContentLabels, false},
    {"txtEndProlog", 338, ContentLabels, false},
    {"txtDeleteCustomPattern", 339, ContentLabels, false},
    {"txtEndCustomPattern", 340, ContentLabels, false},
    {"txtEndFilledArea", 341, ContentLabels, false},
    {"txtBeginFilledArea", 342, ContentLabels, false},
    {"txtDrawBoundaries", 343, ContentLabels, false},
    {"txtFillMode", 344, ContentLabels, false},
    {"txtBeginSegment", 345, ContentLabels, false},
    {"txtEndSegment", 346, ContentLabels, false},
    {"txtChained", 347, ContentLabels, false},
    {"txtProlog", 348, ContentLabels, false},
    {"txtSegmentOrder", 349, ContentLabels, false},
    {"txtSize", 350, ContentLabels, false},
    {"txtLine", 351, ContentLabels, false},
    {"txtEndpointX", 352, ContentLabels, false},
    {"txtKontrollpunkt1X", 353, ContentLabels, false},
    {"txtControlPoint2X", 354, ContentLabels, false},
    {"txtText4", 355, ContentLabels, false},
    {"txtCurve", 356, ContentLabels, false},
    {"txtBezierCurve", 357, ContentLabels, false},
    {"txtEllipse", 358, ContentLabels, false},
    {"txtMultiplier", 359, ContentLabels, false},
    {"txtBeginImage", 360, ContentLabels, false},
    {"txtImageWidth", 361, ContentLabels, false},
    {"txtImageHeight", 362, ContentLabels, false},
    {"txtEndpointX2", 363, ContentLabels, false},
    {"txtUnknownSelfDefiningField", 364, ContentLabels, false},
    {"txtFunctionSet", 365, ContentLabels, false},
    {"txtForegroundColor", 366, ContentLabels, false},
    {"txtBeginImageContent", 367, ContentLabels, false},
    {"txtEndImageContent", 368, ContentLabels, false},
    {"txtUnitBase", 369, ContentLabels, false},
    {"txtCompressionAlgorithm", 370, ContentLabels, false},
    {"txtRecordingAlgorithm", 371, ContentLabels, false},
    {"txtBitOrder", 372, ContentLabels, false},
    {"txtNoOfDataBitsPer", 373, ContentLabels, false},
    {"txtColorLookUpTable", 374, ContentLabels, false},
    {"txtBitCount", 375, ContentLabels, false},
    {"txtBand", 376, ContentLabels, false},
    {"txtGrayCoding", 377, ContentLabels, false},
    {"txtNoOfTilesInX", 378, ContentLabels, false},
    {"txtNoOfTilesInY", 379, ContentLabels, false},
    {"txtTileOrder", 380, ContentLabels, false},
    {"txtAlgorithmType", 381, ContentLabels, false},
    {"txtImagePointOrder", 382, ContentLabels, false},
    {"txtNoOfBytesWithImage2", 383, ContentLabels, false},
    {"txtTile", 384, ContentLabels, false},
    {"txtConditionNo", 385, LineDataLabels, false},
    {"txtNextConditionNo", 386, LineDataLabels, false},
    {"txtTakeActionBeforeSubpageBoundary", 387, LineDataLabels, false},
    {"txtTakeActionAfterSubpageBoundary", 388, LineDataLabels, false},
    {"txtApplySpacing", 389, LineDataLabels, false},
    {"txtLengthOfEachRepeatingGroup", 390, LineDataLabels, false},
    {"txtLNgeDesVergleichstextes", 391, LineDataLabels, false},
    {"txtTimingOfAction", 392, LineDataLabels, false},
    {"txtMediumMapAction", 393, LineDataLabels, false},
    {"txtMediumMapName", 394, LineDataLabels, false},
    {"txtDataMapAction", 395, LineDataLabels, false},
    {"txtDataMapName", 396, LineDataLabels, false},
    {"txtComparisonOperation", 397, LineDataLabels, false},
    {"txtComparisonString", 398, LineDataLabels, false},
    {"txtNoOfBytesInFollowing", 399, LineDataLabels, false},
    {"txtText5", 400, LineDataLabels, false},
    {"txtNoOfFollowingLNDStructured", 401, LineDataLabels, false},
    {"txtNewPageAtUnexpectedSkipping", 402, LineDataLabels, false},
    {"txtNewPageAtUnexpectedSpacing", 403, LineDataLabels, false},
    {"txtNewWritingPositionXAxis2", 404, LineDataLabels, false},
    {"txtMovementOfWritingPositionX2", 405, LineDataLabels, false},
    {"txtNewWritingPositionYAxis2", 406, LineDataLabels, false},
    {"txtMovementOfWritingPositionY2", 407, LineDataLabels, false},
    {"txtSetNewWritingPositionX", 408, LineDataLabels, false},
    {"txtSetNewWritingPositionY", 409, LineDataLabels, false},
    {"txtMoveWritingPositionYAxis", 410, LineDataLabels, false},
    {"txtUseNewFont", 411, LineDataLabels, false},
    {"txtSuppressData", 412, LineDataLabels, false},
    {"txtUseSameDataWithOther", 413, LineDataLabels, false},
    {"txtUseFixedDataInformation", 414, LineDataLabels, false},
    {"txtUseSmallFontTable", 415, LineDataLabels, false},
    {"txtSetTextColor", 416, LineDataLabels, false},
    {"txtUseConditionalProcessing", 417, LineDataLabels, false},
    {"txtIncludeResourceObject", 418, LineDataLabels, false},
    {"txtActiveOnChannelCode", 419, LineDataLabels, false},
    {"txtNextLNDIfSkippingChannel", 420, LineDataLabels, false},
    {"txtNextLNDIfSpacingChannel", 421, LineDataLabels, false},
    {"txtNextLNDWhenReusingThe", 422, LineDataLabels, false},
    {"txtSuppressionTokenName", 423, LineDataLabels, false},
    {"txtUseVariableDataBeginningWith", 424, LineDataLabels, false},
    {"txtNoOfVariableDataBytes", 425, LineDataLabels, false},
    {"txtUseFixedTextFDXBeginning", 426, LineDataLabels, false},
    {"txtNoOfFixedTextBytes", 427, LineDataLabels, false},
    {"txtNextLNDWhenUsingConditional", 428, LineDataLabels, false},
    {"txtSubpageID", 429, LineDataLabels, false},
    {"txtUseConditionalProcessingCCPWith", 430, LineDataLabels, false},
    {"txtUsePreviousBarCodeSymbol", 431, LineDataLabels, false},
    {"txtBarCodeSegmentOrder", 432, LineDataLabels, false},
    {"txtHumanReadableInterpretationIsPresent", 433, LineDataLabels, false},
    {"txtPositionOfHRILine", 434, LineDataLabels, false},
    {"txtStartStopSymbolsShownAs", 435, LineDataLabels, false},
    {"txtBarCodeType", 436, LineDataLabels, false},
    {"txtSupplementalInformation", 437, LineDataLabels, false},
    {"txtModuleBarSpaceWidth", 438, LineDataLabels, false},
    {"txtSingleBarCodeHeight", 439, LineDataLabels, false},
    {"txtBarCodeHeightMultiplier", 440, LineDataLabels, false},
    {"txtWideToNarrowRatio", 441, LineDataLabels, false},
    {"txtSuppressBlanksAndAdjustBar", 442, LineDataLabels, false},
    {"txtNoOfElementsInThe", 443, LineDataLabels, false},
    {"txtDefaultCharacterID", 444, LineDataLabels, false},
    {"txtCodePageType", 445, LineDataLabels, false},
    {"txtSpaceCharacterSectionID", 446, LineDataLabels, false},
    {"txtSpaceCharacterCodePoint", 447, LineDataLabels, false},
    {"txtCharacterIsAnInvalidCharacter", 448, LineDataLabels, false},
    {"txtCharacterIsNotForPresentation", 449, LineDataLabels, false},
    {"txtCharacterHasLength0", 450, LineDataLabels, false},
    {"txtSortOrderOfTheFollowing", 451, LineDataLabels, false},
    {"txtDescription", 452, LineDataLabels, false},
    {"txtCharacterIDLength", 453, LineDataLabels, false},
    {"txtNoOfElementsInThe2", 454, LineDataLabels, false},
    {"txtGraphicCharacterSetID2", 455, LineDataLabels, false},
    {"txtGraphicCodePageID2", 456, LineDataLabels, false},
    {"txtFontEncodingScheme", 457, LineDataLabels, false},
    {"txtCharacterID", 458, LineDataLabels, false},
    {"txtAFPCharacterCode", 459, LineDataLabels, false},
    {"txtUnicodeCharacterCode", 460, LineDataLabels, true},
    {"txtFontPatternTechnology", 461, LineDataLabels, false},
    {"txtFontIsUsedForMagnetic", 462, LineDataLabels, false},
    {"txtFontMustBeEmbeddedIn", 463, LineDataLabels, false},
    {"txtThisFontExtendsAnAlready", 464, LineDataLabels, false},
    {"txtAllCharactersHaveAFixed", 465, LineDataLabels, false},
    {"txtMaximumCharacterBoxWidth", 466, LineDataLabels, false},
    {"txtMaximumCharacterBoxHeight", 467, LineDataLabels, false},
    {"txtNoOfBytesInEach", 468, LineDataLabels, false},
    {"txtNoOfBytesInEach2", 469, LineDataLabels, false},
    {"txtNoOfBytesInEach3", 470, LineDataLabels, false},
    {"txtNoOfBytesInEach4", 471, LineDataLabels, false},
    {"txtDataBoundariesForRasterPatterns", 472, LineDataLabels, false},
    {"txtNoOfBytesOfRaster", 473, LineDataLabels, false},
    {"txtOutlineBaseUnitXAxis", 474, LineDataLabels, false},
    {"txtOutlineBaseUnitYAxis", 475, LineDataLabels, false},
    {"txtUnitsPerOutlineUnitBase", 476, LineDataLabels, false},
    {"txtUnitsPerOutlineUnitBase2", 477, LineDataLabels, false},
    {"txtNoOfBytesOfOutline", 478, LineDataLabels, false},
    {"txtNoOfBytesInEach5", 479, LineDataLabels, false},
    {"txtNoOfBytesInThe", 480, LineDataLabels, false},
    {"txtNoOfIBMCharacterNames", 481, LineDataLabels, false},
    {"txtMaximumRecommendedFontHeight", 482, LineDataLabels, false},
    {"txtNominalFontHeight", 483, LineDataLabels, false},
    {"txtMinimumRecommendedFontHeight", 484, LineDataLabels, false},
    {"txtMaximumRecommendedFontWidth", 485, LineDataLabels, false},
    {"txtNominalFontWidth", 486, LineDataLabels, false},
    {"txtMinimalEmpfohleneZeichenbreite", 487, LineDataLabels, false},
    {"txtISODesignSpecificationClass", 488, LineDataLabels, false},
    {"txtFontTypefaceID", 489, LineDataLabels, false},
    {"txtRasterPatternDataIndex", 490, LineDataLabels, false},
    {"txtMaximumDistanceBetweenBaselineAnd", 491, LineDataLabels, false},
    {"txtUniformDistanceBetwennBaselineUnd", 492, LineDataLabels, false},
    {"txtMaximumCharacterWidth", 493, LineDataLabels, false},
    {"txtUniformCharacterWidth", 494, LineDataLabels, false},
    {"txtSpaceCharacterIncrement", 495, LineDataLabels, false},
    {"txtMaxBaselineExtent", 496, LineDataLabels, false},
    {"txtFNIStructuredFieldMitDen", 497, LineDataLabels, false},
    {"txtMinimumASpaceForAll", 498, LineDataLabels, false},
    {"txtUniformASpaceForAll", 499, LineDataLabels, false},
    {"txtEmSpaceIncrement", 500, LineDataLabels, false},
    {"txtFigureAndNumeralsSpaceWidth", 501, LineDataLabels, false},
    {"txtDefaultBaselineIncrementPELS", 502, LineDataLabels, false},
    {"txtNominalCharacterIncrementUsedWith", 503, LineDataLabels, false},
    {"txtNominalHeightOfLowercaseCharacters", 504, LineDataLabels, false},
    {"txtNominalHeightOfUppercaseCharacters", 505, LineDataLabels, false},
    {"txtMaximumHeightBaselineToCharacter", 506, LineDataLabels, false},
    {"txtMaximumHeightBaselineToCharacter2", 507, LineDataLabels, false},
    {"txtUnderscoreWidth", 508, LineDataLabels, false},
    {"txtExtentOfTheUnderscoreTo", 509, LineDataLabels, false},
    {"txtTimeStamp", 510, LineDataLabels, false},
    {"txtAPSRMARKEngineeringChangeInformation", 511, LineDataLabels, false},
    {"txtUniformCharacterIncrementForHorizontal", 512, LineDataLabels, false},
    {"txtUniformCharacterIncrementForVertical", 513, LineDataLabels, false},
    {"txtBaselineOffsetAdjustmentForHorizontal", 514, LineDataLabels, false},
    {"txtBaselineOffsetAdjustmentForVertical", 515, LineDataLabels, false},
    {"txtCharacterIncrement", 516, LineDataLabels, false},
    {"txtHeightFromTheBaselineTo", 517, LineDataLabels, false},
    {"txtDepthFromTheBaselineTo", 518, LineDataLabels, false},
    {"txtAccompanyingFNMElement", 519, LineDataLabels, false},
    {"txtASpaceSpaceBeforeCharacter", 520, LineDataLabels, false},
    {"txtBSpaceWidthOfCharacter", 521, LineDataLabels, false},
    {"txtCSpaceSpaceAfterCharacter", 522, LineDataLabels, false},
    {"txtDistanceFromTheBaselineTo", 523, LineDataLabels, false},
    {"txtNoOfBytesWithFont", 524, LineDataLabels, false},
    {"txtEncodingForIBMCharacterIDs", 525, LineDataLabels, false},
    {"txtEncodingForOutlineCharacterIDs", 526, LineDataLabels, false},
    {"txtIBMCharacterID", 527, LineDataLabels, false},
    {"txtOutlineCharacterIDIsStored", 528, LineDataLabels, false},
    {"txtOutlineCharacterID", 529, LineDataLabels, false},
    {"txtOutlineCharacterIDInCMAP", 530, LineDataLabels, false},
    {"txtLineDataWillBeFormatted", 531, LineDataLabels, false},
    {"txtInitialPageNumber", 532, LineDataLabels, false},
    {"txtPageCountControl", 533, LineDataLabels, false},
    {"txtCountConstantPages", 534, LineDataLabels, false},
    {"txtCountMODCAPages", 535, LineDataLabels, false},
    {"txtReferenceCoordinateSystem", 536, LineDataLabels, false},
    {"txtAdditionalBaselineIncrement", 537, LineDataLabels, false},
    {"txtFieldNumber", 538, LineDataLabels, false},
    {"txtFieldAlignment", 539, LineDataLabels, false},
    {"txtCheckForEnoughSpaceAt", 540, LineDataLabels, false},
    {"txtConcatenatedWithFieldRCD", 541, LineDataLabels, false},
    {"txtUseRecordIDAsData", 542, LineDataLabels, false},
    {"txtFieldDelimiter", 543, LineDataLabels, false},
    {"txtFieldDelimiterSize", 544, LineDataLabels, false},
    {"txtRecordIsPartOfA", 545, LineDataLabels, false},
    {"txtNewPageNumber", 546, LineDataLabels, false},
    {"txtResetPageNumber", 547, LineDataLabels, false},
    {"txtPrintPageNumber", 548, LineDataLabels, false},
    {"txtLogicalPageEjectFirst", 549, LineDataLabels, false},
    {"txtConcatenatedWithConditionalRCD", 550, LineDataLabels, false},
    {"txtRecordSubType", 551, LineDataLabels, false},
    {"txtRecordType", 552, LineDataLabels, false},
    {"txtGraphicsDescriptorID", 553, LineDataLabels, false},
    {"txtRadiusFullArc", 554, LineDataLabels, false},
    {"txtRoundedCornerEllipseLengthY", 555, LineDataLabels, false},
    {"txtRoundedCornerEllipseLengthX", 556, LineDataLabels, false},
    {"txtGraphicsEndPointBAxis", 557, LineDataLabels, false},
    {"txtGraphicsEndPointIAxis", 558, LineDataLabels, false},
    {"txtGraphicsType", 559, LineDataLabels, false},
    {"txtTripletMatchID", 560, LineDataLabels, false},
    {"txtTripletSpecifiesParameter", 561, LineDataLabels, false},
    {"txtPassMediumOrientationToCut", 562, LineDataLabels, false},
    {"txtContent2", 563, LineDataLabels, false},
    {"txtIntendedForViewing", 564, LineDataLabels, false},
    {"txtIntendedForIndexing", 565, LineDataLabels, false},
    {"txtGIDFormat", 566, LineDataLabels, false},
    {"txtRegisteredObjectType", 567, LineDataLabels, false},
    {"txtUsePGPRepeatingGroupWith", 568, LineDataLabels, false},
    {"txtSubstituteMissingColorWith", 569, LineDataLabels, false},
    {"txtReportError", 570, LineDataLabels, false},
    {"txtColorExceptionRule", 571, LineDataLabels, false},
    {"txtTonerSaverMode", 572, LineDataLabels, false},
    {"txtOperationPositionOnAxisIn", 573, LineDataLabels, false},
    {"txtFinishingOperationCount", 574, LineDataLabels, false},
    {"txtOperationCornerOrEdge", 575, LineDataLabels, false},
    {"txtFinishingOperationType", 576, LineDataLabels, false},
    {"txtSuppressSymbolPresentOnlyHRI", 577, LineDataLabels, false},
    {"txtMediaExceptionProcess", 578, LineDataLabels, false},
    {"txtSweepAngle", 579, ImageAndColorLabels, false},
    {"txtStartAngle", 580, ImageAndColorLabels, false},
    {"txtY7", 581, ImageAndColorLabels, false},
    {"txtCenterOfTheArcX", 582, ImageAndColorLabels, false},
    {"txtSecondCornerYAxis", 583, ImageAndColorLabels, false},
    {"txtSecondCornerXAxis", 584, ImageAndColorLabels, false},
    {"txtFirstCornerYAxis", 585, ImageAndColorLabels, false},
    {"txtFirstCornerXAxis", 586, ImageAndColorLabels, false},
    {"txtBildsymmetrie", 587, ImageAndColorLabels, false},
    {"txtResolutionXY", 588, ImageAndColorLabels, false},
    {"txtTileResolution", 589, ImageAndColorLabels, false},
    {"txtBeginTile", 590, ImageAndColorLabels, false},
    {"txtEndTile", 591, ImageAndColorLabels, false},
    {"txtBeginTransparencyMask", 592, ImageAndColorLabels, false},
    {"txtEndTransparencyMask", 593, ImageAndColorLabels, false},
    {"txtOffsetOfImageData", 594, ImageAndColorLabels, false},
    {"txtTileResourceLocalID", 595, ImageAndColorLabels, false},
    {"txtThisStructuredFieldContainsPadding", 596, ImageAndColorLabels, false},
    {"txtElementType", 597, ImageAndColorLabels, false},
    {"txtGenerateInlinePosition", 598, ImageAndColorLabels, false},
    {"txtGenerateBaselinePosition", 599, ImageAndColorLabels, false},
    {"txtGenerateFontChange", 600, ImageAndColorLabels, false},
    {"txtGenerateSuppression", 601, ImageAndColorLabels, false},
    {"txtFieldXMD", 602, ImageAndColorLabels, false},
    {"txtUseFixedData", 603, ImageAndColorLabels, false},
    {"txtAttributeXMD", 604, ImageAndColorLabels, false},
    {"txtConditionalProcessingXMD", 605, ImageAndColorLabels, false},
    {"txtRelativeInlinePosition", 606, ImageAndColorLabels, false},
    {"txtRelativeBaselinePosition", 607, ImageAndColorLabels, false},
    {"txtNewPage", 608, ImageAndColorLabels, false},
    {"txtPrintPageNumber2", 609, ImageAndColorLabels, false},
    {"txtResetPageNumber2", 610, ImageAndColorLabels, false},
    {"txtGroupIndicator", 611, ImageAndColorLabels, false},
    {"txtFieldDelimiterSize2", 612, ImageAndColorLabels, false},
    {"txtUseStartTag", 613, ImageAndColorLabels, false},
    {"txtHeaderTrailerContinued", 614, ImageAndColorLabels, false},
    {"txtConcatenatedWithConditionalXMD", 615, ImageAndColorLabels, false},
    {"txtXMDFieldPointer", 616, ImageAndColorLabels, false},
    {"txtXMLTag", 617, ImageAndColorLabels, false},
    {"txtPreprocessAndCacheAt0", 618, ImageAndColorLabels, false},
    {"txtPreprocessAndCacheAt90", 619, ImageAndColorLabels, false},
    {"txtPreprocessAndCacheAt180", 620, ImageAndColorLabels, false},
    {"txtPreprocessAndCacheAt270", 621, ImageAndColorLabels, false},
    {"txtAllPagesInsteadOfOnly", 622, ImageAndColorLabels, false},
    {"txtEncodingID", 623, ImageAndColorLabels, false},
    {"txtUseDataToOverrideObject", 624, ImageAndColorLabels, false},
    {"txtEncodingEnvironment", 625, ImageAndColorLabels, false},
    {"txtStopPresentationAtFirstText", 626, ImageAndColorLabels, false},
    {"txtReportFinishingException", 627, ImageAndColorLabels, false},
    {"txtStopPresentationAtFirstText2", 628, ImageAndColorLabels, false},
    {"txtReportTextException", 629, ImageAndColorLabels, false},
    {"txtFinishingOptionsRegardingUP3iSpecification", 630, ImageAndColorLabels, false},
    {"txtProcessingModeForTheCMR", 631, ImageAndColorLabels, false},
    {"txtScopeOfTheCMR", 632, ImageAndColorLabels, false},
    {"txtForIOCAObjects", 633, ImageAndColorLabels, false},
    {"txtForObjectContainers", 634, ImageAndColorLabels, false},
    {"txtForPTOCAObjects", 635, ImageAndColorLabels, false},
    {"txtForGOCAObjects", 636, ImageAndColorLabels, false},
    {"txtISO639LanguageCodeFlag", 637, ImageAndColorLabels, false},
    {"txtISO15924ScriptCodeFlag", 638, ImageAndColorLabels, false},
    {"txtISO3166RegionCodeFlag", 639, ImageAndColorLabels, false},
    {"txtISO639LanguageCode", 640, ImageAndColorLabels, false},
    {"txtISO15924ScriptCode", 641, ImageAndColorLabels, false},
    {"txtISO3166RegionCode", 642, ImageAndColorLabels, false},
    {"txtLanguageOrRegionCodeExtension", 643, ImageAndColorLabels, false},
    {"txtCMRTagExceptionContinuationRule", 644, ImageAndColorLabels, false},
    {"txtReportCMRTagExceptions", 645, ImageAndColorLabels, false},
    {"txtDeviceAppearance", 646, ImageAndColorLabels, false},
    {"txtCMRSize", 647, ImageAndColorLabels, false},
    {"txtCMRAliasName", 648, ImageAndColorLabels, false},
    {"txtCMRType", 649, ImageAndColorLabels, false},
    {"txtCMRVersion", 650, ImageAndColorLabels, false},
    {"txtPrinterManufacturer", 651, ImageAndColorLabels, false},
    {"txtPrinterDeviceType", 652, ImageAndColorLabels, false},
    {"txtPrinterModel", 653, ImageAndColorLabels, false},
    {"txtMediumBrightness", 654, ImageAndColorLabels, false},
    {"txtMediumColor", 655, ImageAndColorLabels, false},
    {"txtMediumFinish", 656, ImageAndColorLabels, false},
    {"txtMediumPaperWeightGM", 657, ImageAndColorLabels, false},
    {"txtPropertySpecificField1", 658, ImageAndColorLabels, false},
    {"txtPropertySpecificField2", 659, ImageAndColorLabels, false},
    {"txtPropertySpecificField3", 660, ImageAndColorLabels, false},
    {"txtPropertySpecificField4", 661, ImageAndColorLabels, false},
    {"txtPropertySpecificField5", 662, ImageAndColorLabels, false},
    {"txtSequenceNumber", 663, ImageAndColorLabels, false},
    {"txtMoveCursorInXDirection", 664, ImageAndColorLabels, false},
    {"txtMoveCursorInYDirection", 665, ImageAndColorLabels, false},
    {"txtSetCursorToXPosition", 666, ImageAndColorLabels, false},
    {"txtSetCursorToYPosition", 667, ImageAndColorLabels, false},
    {"txtCMRTag", 668, ImageAndColorLabels, false},
    {"txtValue2", 669, ImageAndColorLabels, false},
    {"txtValue3", 670, ImageAndColorLabels, false},
    {"txtValue4", 671, ImageAndColorLabels, false},
    {"txtCount", 672, ImageAndColorLabels, false},
    {"txtFieldType", 673, ImageAndColorLabels, false},
    {"txtRenderingIntent", 674, ImageAndColorLabels, false},
    {"txtSubsetType", 675, ImageAndColorLabels, false},
    {"txtSubsetType2", 676, ImageAndColorLabels, false},
    {"txtSubsetType3", 677, ImageAndColorLabels, false},
    {"txtSubsetType4", 678, ImageAndColorLabels, false},
    {"txtSubsetType5", 679, ImageAndColorLabels, false},
    {"txtNumberOfLUTData", 680, ImageAndColorLabels, false},
    {"txtSaturation2", 681, ImageAndColorLabels, false},
    {"txtICCAbsoluteColorimetric", 682, ImageAndColorLabels, false},
    {"txtMediaRelativeColorimetric", 683, ImageAndColorLabels, false},
    {"txtPrecisionOfDataElements", 684, ImageAndColorLabels, false},
    {"txtNumberOfGridPointsPer", 685, ImageAndColorLabels, false},
    {"txtNumberOfComponentsOfOutput", 686, ImageAndColorLabels, false},
    {"txtNumberOfComponentsOfInput", 687, ImageAndColorLabels, false},
    {"txtCreator", 688, ImageAndColorLabels, false},
    {"txtPCSIlluminant", 689, ImageAndColorLabels, false},
    {"txtRenderingIntent2", 690, ImageAndColorLabels, false},
    {"txtDeviceMediaAttributes", 691, ImageAndColorLabels, false},
    {"txtDeviceModel", 692, ImageAndColorLabels, false},
    {"txtDeviceManufacturer", 693, ImageAndColorLabels, false},
    {"txtProfileCannotBeUsedIndependently", 694, ImageAndColorLabels, false},
    {"txtEmbeddedProfile", 695, ImageAndColorLabels, false},
    {"txtPrimaryPlatform", 696, ImageAndColorLabels, false},
    {"txtFileSignature", 697, ImageAndColorLabels, false},
    {"txtCreationDateAndTimeThis", 698, ImageAndColorLabels, false},
    {"txtProfileConnectionSpacePCS", 699, ImageAndColorLabels, false},
    {"txtColorSpaceOfData", 700, ImageAndColorLabels, false},
    {"txtProfileDeviceClass", 701, ImageAndColorLabels, false},
    {"txtProfileVersionNumber", 702, ImageAndColorLabels, false},
    {"txtPreferredCMMType", 703, ImageAndColorLabels, false},
    {"txtICCProfileSize", 704, ImageAndColorLabels, false},
    {"txtProfileIDMD5", 705, ImageAndColorLabels, false},
    {"txtDataSize", 706, ImageAndColorLabels, false},
    {"txtTagSignature", 707, ImageAndColorLabels, false},
    {"txtTagType", 708, ImageAndColorLabels, false},
    {"txtResourceList", 709, ImageAndColorLabels, false},
    {"txtEmbeddedObjects", 710, ImageAndColorLabels, false},
    {"txtExternalObjects", 711, ImageAndColorLabels, false},
    {"txtTheResourceIsUsedOn", 712, ImageAndColorLabels, false},
    {"txtBarCodeSymbolWidth", 713, ImageAndColorLabels, false},
    {"txtLineJoinType", 714, ImageAndColorLabels, false},
    {"txtLineEndType", 715, ImageAndColorLabels, false},
    {"txtEncrypted", 716, ImageAndColorLabels, false},
    {"txtEncryptionAlgorithm", 717, ImageAndColorLabels, false},
    {"txtEncryptionAlgorithmModifiers", 718, ImageAndColorLabels, false},
    {"txtEncryptionRecordFormat", 719, ImageAndColorLabels, false},
    {"txtEncryptionRecord", 720, ImageAndColorLabels, false},
    {"txtAlternateCurrentInlinePosition", 721, ImageAndColorLabels, false},
    {"txtApplyGlyphProcessing", 722, ImageAndColorLabels, false},
    {"txtBidirectionalLayoutProcessingControl", 723, ImageAndColorLabels, false},
    {"txtUCTVersionLevel", 724, ImageAndColorLabels, false},
    {"txtAlreadyNormalizedByGenerator", 725, ImageAndColorLabels, false},
    {"txtAlternateInlinePositionIsValid", 726, ImageAndColorLabels, false},
    {"txtUseRelativeInsteadAbsoluteCoordinates", 727, ImageAndColorLabels, false},
    {"txtMaintainCurrentInlinePosition", 728, ImageAndColorLabels, false},
    {"txtResetParagraphDirection", 729, ImageAndColorLabels, false},
    {"txtNumberOfOffsets", 730, ImageAndColorLabels, false},
    {"txtNumberOfAdvances", 731, ImageAndColorLabels, false},
    {"txtNumberOfGlyphs", 732, ImageAndColorLabels, false},
    {"txtLengthOfAGlyphID", 733, ImageAndColorLabels, false},
    {"txtLengthOfAllFollowingUGI", 734, ImageAndColorLabels, false},
    {"txtIndexIntoTTFFontCollection", 735, ImageAndColorLabels, false},
    {"txtBaselineOffset", 736, ImageAndColorLabels, false},
    {"txtInlineAdvance", 737, ImageAndColorLabels, false},
    {"txtGlyphID", 738, ImageAndColorLabels, false},
    {"txtFontName", 739, ImageAndColorLabels, true},
    {"txtFontObjectID", 740, ImageAndColorLabels, true},
    {"txtAdvanceOnCurrentBaseline", 741, ImageAndColorLabels, true},
    {"txtPDFPresentationSpaceSize", 742, ImageAndColorLabels, true},
    {"txtIntensityOfRed", 743, ImageAndColorLabels, true},
    {"txtIntensityOfGreen", 744, ImageAndColorLabels, true},
    {"txtIntensityOfBlue", 745, ImageAndColorLabels, true},
    {"txtIntensityOfCyan", 746, ImageAndColorLabels, true},
    {"txtIntensityOfMagenta", 747, ImageAndColorLabels, true},
    {"txtIntensityOfYellow", 748, ImageAndColorLabels, true},
    {"txtIntensityOfBlack", 749, ImageAndColorLabels, true},
    {"txtIntensityOfGray", 750, ImageAndColorLabels, true},
    {"txtIntensityOfColorant1", 751, ImageAndColorLabels, true},
    {"txtIntensityOfColorant2", 752, ImageAndColorLabels, true},
    {"txtIntensityOfColorant3", 753, ImageAndColorLabels, true},
    {"txtIntensityOfColorant4", 754, ImageAndColorLabels, true},
    {"txtIntensityOfColorant5", 755, ImageAndColorLabels, true},
    {"txtIntensityOfColorant6", 756, ImageAndColorLabels, true},
    {"txtIntensityOfColorant7", 757, ImageAndColorLabels, true},
    {"txtIntensityOfColorant8", 758, ImageAndColorLabels, true},
    {"txtIntensityOfColorant9", 759, ImageAndColorLabels, true},
    {"txtIntensityOfColorant10", 760, ImageAndColorLabels, true},
    {"txtIntensityOfColorant11", 761, ImageAndColorLabels, true},
    {"txtIntensityOfColorant12", 762, ImageAndColorLabels, true},
    {"txtCIELabLComponent", 763, ImageAndColorLabels, true},
    {"txtCIELabAComponent", 764, ImageAndColorLabels, true},
    {"txtCIELabBComponent", 765, ImageAndColorLabels, true},
    {"txtIndexedColorValue", 766, ImageAndColorLabels, true},
    {"txtEntriesInToneTransferCurve", 767, ImageAndColorLabels, true},
    {"txtBoundaryCondition", 768, ImageAndColorLabels, true},
    {"txtRasterDirection", 769, ImageAndColorLabels, true},
    {"txtKeepGroupTogether", 770, ImageAndColorLabels, true},
    {"txtIndividualDashLength", 771, ImageAndColorLabels, true},
    {"txtAndMove", 772, ImageAndColorLabels, true},
    {"txtCustomPatternSet", 773, ImageAndColorLabels, true},
    {"txtSymbol5", 774, ImageAndColorLabels, true},
    {"txtLeftEdge", 775, ImageAndColorLabels, true},
    {"txtRightEdge", 776, ImageAndColorLabels, true},
    {"txtBottomEdge", 777, ImageAndColorLabels, true},
    {"txtTopEdge", 778, ImageAndColorLabels, true},
    {"txtLength3", 779, ImageAndColorLabels, true},
    {"txtHeaderLength", 780, ImageAndColorLabels, true},
    {"txtType2", 781, ImageAndColorLabels, true},
    {"txtFormat2", 782, ImageAndColorLabels, true},
    {"txtCompression", 783, ImageAndColorLabels, true},
    {"txtName2", 784, ImageAndColorLabels, true},
    {"txtTrimAfterCenterFoldOr", 785, ImageAndColorLabels, true},
    {"txtPerfectBind", 786, ImageAndColorLabels, true},
    {"txtRingBind", 787, ImageAndColorLabels, true},
    {"txtEnabledDefaultParagraphDirectionIs", 788, ValueAndUnitNames, false},
    {"txtEnabledSetParagraphDirectionIs", 789, ValueAndUnitNames, false},
    {"txtEnabledSetParagraphDirectionIs2", 790, ValueAndUnitNames, false},
    {"txtEnabledSetParagraphDirectionFrom", 791, ValueAndUnitNames, false},
    {"txtDisabled", 792, ValueAndUnitNames, false},
    {"txtDisabledTextDirectionLR", 793, ValueAndUnitNames, false},
    {"txtNoEncryption", 794, ValueAndUnitNames, false},
    {"txtPDFStandardSecurityHandler", 795, ValueAndUnitNames, false},
    {"txtFlat", 796, ValueAndUnitNames, false},
    {"txtSquare", 797, ValueAndUnitNames, false},
    {"txtRound", 798, ValueAndUnitNames, false},
    {"txtBevel", 799, ValueAndUnitNames, false},
    {"txtRound2", 800, ValueAndUnitNames, false},
    {"txtMiter", 801, ValueAndUnitNames, false},
    {"txtTransparency", 802, ValueAndUnitNames, false},
    {"txtGlossy", 803, ValueAndUnitNames, false},
    {"txtMatte", 804, ValueAndUnitNames, false},
    {"txtMediaPolarityPositive", 805, ValueAndUnitNames, false},
    {"txtMediaPolarityNegative", 806, ValueAndUnitNames, false},
    {"txtColorMedia", 807, ValueAndUnitNames, false},
    {"txtBlackWhite", 808, ValueAndUnitNames, false},
    {"txtReflective", 809, ValueAndUnitNames, false},
    {"txt1ByteUnsignedBinary", 810, ValueAndUnitNames, false},
    {"txt2ByteUnsignedBinary", 811, ValueAndUnitNames, false},
    {"txtTrue", 812, ValueAndUnitNames, false},
    {"txtFalse", 813, ValueAndUnitNames, false},
    {"txtMediaDestinationResource", 814, ValueAndUnitNames, false},
    {"txtHalftone", 815, ValueAndUnitNames, false},
    {"txtToneTransferCurve", 816, ValueAndUnitNames, false},
    {"txtColorConversion", 817, ValueAndUnitNames, false},
    {"txtLinkColorConversion", 818, ValueAndUnitNames, false},
    {"txtIndexed", 819, ValueAndUnitNames, false},
    {"txtTrapping", 820, ValueAndUnitNames, false},
    {"txtICCDeviceLink", 821, ValueAndUnitNames, false},
    {"txtTransparentNoColor", 822, ValueAndUnitNames, false},
    {"txtWhite", 823, ValueAndUnitNames, false},
    {"txtPink", 824, ValueAndUnitNames, false},
    {"txtYellow", 825, ValueAndUnitNames, false},
    {"txtBlue", 826, ValueAndUnitNames, false},
    {"txtGreen", 827, ValueAndUnitNames, false},
    {"txtBuff", 828, ValueAndUnitNames, false},
    {"txtGoldenrod", 829, ValueAndUnitNames, false},
    {"txtRed", 830, ValueAndUnitNames, false},
    {"txtGray", 831, ValueAndUnitNames, false},
    {"txtIvory", 832, ValueAndUnitNames, false},
    {"txtOrange", 833, ValueAndUnitNames, false},
    {"txtCustom", 834, ValueAndUnitNames, false},
    {"txtNone", 835, ValueAndUnitNames, false},
    {"txtGlossy2", 836, ValueAndUnitNames, false},
    {"txtHighGloss", 837, ValueAndUnitNames, false},
    {"txtSemiGloss", 838, ValueAndUnitNames, false},
    {"txtSatin", 839, ValueAndUnitNames, false},
    {"txtMatte2", 840, ValueAndUnitNames, false},
    {"txtCoated", 841, ValueAndUnitNames, false},
    {"txtTreated", 842, ValueAndUnitNames, false},
    {"txtCommodity", 843, ValueAndUnitNames, false},
    {"txtNewsprint", 844, ValueAndUnitNames, false},
    {"txtCustom2", 845, ValueAndUnitNames, false},
    {"txtDeviceDefault", 846, ValueAndUnitNames, false},
    {"txtMonochrome", 847, ValueAndUnitNames, false},
    {"txtNotUsed", 848, ValueAndUnitNames, false},
    {"txt2CharCode", 849, ValueAndUnitNames, false},
    {"txt3CharCode", 850, ValueAndUnitNames, false},
    {"txtNotUsed2", 851, ValueAndUnitNames, false},
    {"txt2CharCode2", 852, ValueAndUnitNames, false},
    {"txt3CharCode2", 853, ValueAndUnitNames, false},
    {"txtUP3iPrintDataMapping", 854, ValueAndUnitNames, false},
    {"txtPerceptual", 855, ValueAndUnitNames, false},
    {"txtMediaRelativeColorimetric2", 856, ValueAndUnitNames, false},
    {"txtSaturation3", 857, ValueAndUnitNames, false},
    {"txtICCAbsoluteColorimetric2", 858, ValueAndUnitNames, false},
    {"txtNotSpecified", 859, ValueAndUnitNames, false},
    {"txtProcessAsAuditCMR", 860, ValueAndUnitNames, false},
    {"txtProcessAsInstructionCMR", 861, ValueAndUnitNames, false},
    {"txtProcessAsDevicelinkCMR", 862, ValueAndUnitNames, false},
    {"txtThisDataObject", 863, ValueAndUnitNames, false},
    {"txtThisPageOrOverlay", 864, ValueAndUnitNames, false},
    {"txtThisDocument", 865, ValueAndUnitNames, false},
    {"txtThisFile", 866, ValueAndUnitNames, false},
    {"txtThisPageGroup", 867, ValueAndUnitNames, false},
    {"txtDoNotProcess", 868, ValueAndUnitNames, false},
    {"txtProcess", 869, ValueAndUnitNames, false},
    {"txtTerminate", 870, ValueAndUnitNames, false},
    {"txtEqualsImageResolution", 871, ValueAndUnitNames, false},
    {"txtHalfOfImageResolution", 872, ValueAndUnitNames, false},
    {"txtSymmetric", 873, ValueAndUnitNames, false},
    {"txtNonSymmetric120X144", 874, ValueAndUnitNames, false},
    {"txtFull", 875, ValueAndUnitNames, false},
    {"txtTruncated", 876, ValueAndUnitNames, false},
    {"txtCornerStaple", 877, ValueAndUnitNames, false},
    {"txtSaddleStitchOut", 878, ValueAndUnitNames, false},
    {"txtEdgeStitch", 879, ValueAndUnitNames, false},
    {"txtSeparationCut", 880, ValueAndUnitNames, false},
    {"txtPerforationCut", 881, ValueAndUnitNames, false},
    {"txtZFolding", 882, ValueAndUnitNames, false},
    {"txtFoldIn", 883, ValueAndUnitNames, false},
    {"txtCenterFoldIn", 884, ValueAndUnitNames, false},
    {"txtCFoldIn", 885, ValueAndUnitNames, true},
    {"txtAccordionFoldIn", 886, ValueAndUnitNames, true},
    {"txtCenterFoldOut", 887, ValueAndUnitNames, true},
    {"txtCFoldOut", 888, ValueAndUnitNames, true},
    {"txtAccordionFoldOut", 889, ValueAndUnitNames, true},
    {"txtDoubleParallelFoldIn", 890, ValueAndUnitNames, true},
    {"txtDoubleGateFoldIn", 891, ValueAndUnitNames, true},
    {"txtSingleGateFoldIn", 892, ValueAndUnitNames, true},
    {"txtDoubleParallelFoldOut", 893, ValueAndUnitNames, true},
    {"txtDoubleGateFoldOut", 894, ValueAndUnitNames, true},
    {"txtSingleGateFoldOut", 895, ValueAndUnitNames, true},
    {"txtPunch", 896, ValueAndUnitNames, false},
    {"txtSaddleStitchIn", 897, ValueAndUnitNames, false},
    {"txtBottomRightCornerOrBottom", 898, ValueAndUnitNames, false},
    {"txtTopRightCornerOrRight", 899, ValueAndUnitNames, false},
    {"txtTopLeftCornerOrTop", 900, ValueAndUnitNames, false},
    {"txtBottomLeftCornerOrLeft", 901, ValueAndUnitNames, false},
    {"txtActivated", 902, ValueAndUnitNames, false},
    {"txtAnyColor", 903, ValueAndUnitNames, false},
    {"txtIOBReference", 904, ValueAndUnitNames, false},
    {"txtMediaTypeResource", 905, ValueAndUnitNames, false},
    {"txtSecondaryResource", 906, ValueAndUnitNames, false},
    {"txtDataObjectFont", 907, ValueAndUnitNames, false},
    {"txtMediumMap", 908, ValueAndUnitNames, false},
    {"txtMediumMapSheetCollection", 909, ValueAndUnitNames, false},
    {"txtHorizontalLine", 910, ValueAndUnitNames, false},
    {"txtVerticalLine", 911, ValueAndUnitNames, false},
    {"txtDiagonalLine", 912, ValueAndUnitNames, false},
    {"txtFullArc", 913, ValueAndUnitNames, false},
    {"txtBox", 914, ValueAndUnitNames, false},
    {"txtBody2", 915, ValueAndUnitNames, false},
    {"txtPageHeader2", 916, ValueAndUnitNames, false},
    {"txtPageTrailer2", 917, ValueAndUnitNames, false},
    {"txtGroupHeader2", 918, ValueAndUnitNames, false},
    {"txtRecordRCD", 919, ValueAndUnitNames, false},
    {"txtFieldRCD", 920, ValueAndUnitNames, false},
    {"txtConditionRCD", 921, ValueAndUnitNames, false},
    {"txtLeft", 922, ValueAndUnitNames, false},
    {"txtRight", 923, ValueAndUnitNames, false},
    {"txtTextFromLNDRCD", 924, ValueAndUnitNames, false},
    {"txtPageOverlay", 925, ValueAndUnitNames, false},
    {"txtWhite2", 926, ValueAndUnitNames, false},
    {"txtStop", 927, ValueAndUnitNames, false},
    {"txtResume", 928, ValueAndUnitNames, false},
    {"txtIncrementContinue", 929, ValueAndUnitNames, false},
    {"txtReset", 930, ValueAndUnitNames, false},
    {"txtRelative", 931, ValueAndUnitNames, false},
    {"txtAscendingCharacterID", 932, ValueAndUnitNames, false},
    {"txtAscendingCodePoints", 933, ValueAndUnitNames, false},
    {"txtAbove", 934, ValueAndUnitNames, false},
    {"txtBelow", 935, ValueAndUnitNames, false},
    {"txtWithoutCheckDigit", 936, ValueAndUnitNames, false},
    {"txtWithCheckDigit", 937, ValueAndUnitNames, false},
    {"txtWithTwoCheckDigits", 938, ValueAndUnitNames, false},
    {"txtWithFiveCheckDigits", 939, ValueAndUnitNames, false},
    {"txtModifierCodeX", 940, ValueAndUnitNames, false},
    {"txtWithStartBarChecksumStop", 941, ValueAndUnitNames, false},
    {"txtWithoutStartBarChecksumStop", 942, ValueAndUnitNames, false},
    {"txtPlaceAllRemainingBytes", 943, ValueAndUnitNames, false},
    {"txtBeforeLine", 944, ValueAndUnitNames, false},
    {"txtBeforeSubpage", 945, ValueAndUnitNames, false},
    {"txtAfterLine", 946, ValueAndUnitNames, false},
    {"txtAfterSubpage", 947, ValueAndUnitNames, false},
    {"txtNoAction", 948, ValueAndUnitNames, false},
    {"txtKeepActualMap", 949, ValueAndUnitNames, false},
    {"txtInvokeNamedMap", 950, ValueAndUnitNames, false},
    {"txtInvokeFirstMap", 951, ValueAndUnitNames, false},
    {"txtInvokeNextMap", 952, ValueAndUnitNames, false},
    {"txtAtAnyChange", 953, ValueAndUnitNames, false},
    {"txtIfEqualTo", 954, ValueAndUnitNames, false},
    {"txtIfLessThan", 955, ValueAndUnitNames, false},
    {"txtIfEqualToOrLess", 956, ValueAndUnitNames, false},
    {"txtIfGreaterThan", 957, ValueAndUnitNames, false},
    {"txtIfEqualToOrGreater", 958, ValueAndUnitNames, false},
    {"txtIfNotEqual", 959, ValueAndUnitNames, false},
    {"txtExecuteAlways", 960, ValueAndUnitNames, false},
    {"txtLeftToRightUpTo", 961, ValueAndUnitNames, false},
    {"txtDownToUpLeftTo", 962, ValueAndUnitNames, false},
    {"txtFromImageData", 963, ValueAndUnitNames, false},
    {"txtAlternate", 964, ValueAndUnitNames, false},
    {"txtNonzeroWinding", 965, ValueAndUnitNames, false},
    {"txtNewSegment", 966, ValueAndUnitNames, false},
    {"txtAppendToLastSegment", 967, ValueAndUnitNames, false},
    {"txtDottedLine", 968, ValueAndUnitNames, false},
    {"txtShortDashedLine", 969, ValueAndUnitNames, false},
    {"txtDashDotLine", 970, ValueAndUnitNames, false},
    {"txtDoubleDottedLine", 971, ValueAndUnitNames, false},
    {"txtLongDashedLine", 972, ValueAndUnitNames, false},
    {"txtDashDoubleDotLine", 973, ValueAndUnitNames, false},
    {"txtSolidLine", 974, ValueAndUnitNames, false},
    {"txtInvisibleLine", 975, ValueAndUnitNames, false},
    {"txtLeftToRight", 976, ValueAndUnitNames, false},
    {"txtTopToBottom", 977, ValueAndUnitNames, false},
    {"txtRightToLeft", 978, ValueAndUnitNames, false},
    {"txtBottomToTop", 979, ValueAndUnitNames, false},
    {"txtInaccurateString", 980, ValueAndUnitNames, false},
    {"txtAccurateCharacter", 981, ValueAndUnitNames, false},
    {"txtVeryAccurate", 982, ValueAndUnitNames, false},
    {"txtCross", 983, ValueAndUnitNames, false},
    {"txtPlusSign", 984, ValueAndUnitNames, false},
    {"txtEmptyDiamond", 985, ValueAndUnitNames, false},
    {"txtEmptySquare", 986, ValueAndUnitNames, false},
    {"txt6PointStar", 987, ValueAndUnitNames, false},
    {"txt8PointStar", 988, ValueAndUnitNames, false},
    {"txtFilledDiamond", 989, ValueAndUnitNames, false},
    {"txtFilledSquare", 990, ValueAndUnitNames, false},
    {"txtFilledCircle", 991, ValueAndUnitNames, false},
    {"txtEmptyCircle", 992, ValueAndUnitNames, false},
    {"txtBlank", 993, ValueAndUnitNames, false},
    {"txtDottedPattern", 994, ValueAndUnitNames, false},
    {"txtVerticalLines", 995, ValueAndUnitNames, false},
    {"txtHorizontalLines", 996, ValueAndUnitNames, false},
    {"txtDiagonalLinesBottomLeftTo", 997, ValueAndUnitNames, false},
    {"txtDiagonalLinesTopLeftTo", 998, ValueAndUnitNames, false},
    {"txtNoFill", 999, ValueAndUnitNames, false},
    {"txtSolidFill", 1000, ValueAndUnitNames, false},
    {"txtBlank2", 1001, ValueAndUnitNames, false},
    {"txt16BitHighByteFirst", 1002, ValueAndUnitNames, false},
    {"txtDrawingOrderSubset2", 1003, ValueAndUnitNames, false},
    {"txtDrawingSpaceSpecification", 1004, ValueAndUnitNames, false},
    {"txtCurrentDefaultsSpecification", 1005, ValueAndUnitNames, false},
    {"txtAbsoluteDefined", 1006, ValueAndUnitNames, false},
    {"txtNotAbsoluteNotDefined", 1007, ValueAndUnitNames, false},
    {"txtDarkBlue", 1008, ValueAndUnitNames, false},
    {"txtOrange2", 1009, ValueAndUnitNames, false},
    {"txtPurple", 1010, ValueAndUnitNames, false},
    {"txtDarkGreen", 1011, ValueAndUnitNames, false},
    {"txtDarkTurquoise", 1012, ValueAndUnitNames, false},
    {"txtMustard", 1013, ValueAndUnitNames, false},
    {"txtGray2", 1014, ValueAndUnitNames, false},
    {"txtOverpaintOpaque", 1015, ValueAndUnitNames, false},
    {"txtLeaveAloneTransparent", 1016, ValueAndUnitNames, false},
    {"txtDrawingAttributes", 1017, ValueAndUnitNames, false},
    {"txtLineAttributes", 1018, ValueAndUnitNames, false},
    {"txtCharacterAttributes", 1019, ValueAndUnitNames, false},
    {"txtMarkerAttributes", 1020, ValueAndUnitNames, false},
    {"txtPatternAttributes", 1021, ValueAndUnitNames, false},
    {"txtArcParameters", 1022, ValueAndUnitNames, false},
    {"txtProcessColor", 1023, ValueAndUnitNames, false},
    {"txtNormalLineWidth2", 1024, ValueAndUnitNames, false},
    {"txtNoImageCell", 1025, ValueAndUnitNames, false},
    {"txtAdditive", 1026, ValueAndUnitNames, false},
    {"txtSubtractive", 1027, ValueAndUnitNames, false},
    {"txtElementList", 1028, ValueAndUnitNames, false},
    {"txtGenerator", 1029, ValueAndUnitNames, false},
    {"txtSubscriptionInPELS", 1030, ValueAndUnitNames, false},
    {"txtSuperscriptionInPELS", 1031, ValueAndUnitNames, false},
    {"txtBackZuBaseline", 1032, ValueAndUnitNames, false},
    {"txtNoChange", 1033, ValueAndUnitNames, false},
    {"txtTextAndSpaces", 1034, ValueAndUnitNames, false},
    {"txtOnlyTexts", 1035, ValueAndUnitNames, false},
    {"txtDeactivated", 1036, ValueAndUnitNames, false},
    {"txtUp", 1037, ValueAndUnitNames, false},
    {"txtDown", 1038, ValueAndUnitNames, false},
    {"txtLeft2", 1039, ValueAndUnitNames, false},
    {"txtRight2", 1040, ValueAndUnitNames, false},
    {"txtRule", 1041, ValueAndUnitNames, false},
    {"txtUndefinedData", 1042, ValueAndUnitNames, false},
    {"txtUnsignedBinaryNumber", 1043, ValueAndUnitNames, false},
    {"txtSignedBinaryNumber", 1044, ValueAndUnitNames, false},
    {"txtBITString", 1045, ValueAndUnitNames, false},
    {"txtConstantData2", 1046, ValueAndUnitNames, false},
    {"txtCharacterString", 1047, ValueAndUnitNames, false},
    {"txtName3", 1048, ValueAndUnitNames, false},
    {"txtPortrait", 1049, ValueAndUnitNames, false},
    {"txtLandscape", 1050, ValueAndUnitNames, false},
    {"txtReversePortrait", 1051, ValueAndUnitNames, false},
    {"txtReverseLandscape", 1052, ValueAndUnitNames, false},
    {"txtPortrait90", 1053, ValueAndUnitNames, false},
    {"txtLandscape90", 1054, ValueAndUnitNames, false},
    {"txtReplace", 1055, ValueAndUnitNames, false},
    {"txtKeep", 1056, ValueAndUnitNames, false},
    {"txtMix", 1057, ValueAndUnitNames, false},
    {"txtStop2", 1058, ValueAndUnitNames, false},
    {"txtContinue", 1059, ValueAndUnitNames, false},
    {"txtPublicUnlimited", 1060, ValueAndUnitNames, false},
    {"txtPrivateLimited", 1061, ValueAndUnitNames, false},
    {"txtCreation", 1062, ValueAndUnitNames, false},
    {"txtRevision", 1063, ValueAndUnitNames, false},
    {"txtRMARK", 1064, ValueAndUnitNames, false},
    {"txtBlue2", 1065, ValueAndUnitNames, false},
    {"txtRed2", 1066, ValueAndUnitNames, false},
    {"txtPinkMagenta", 1067, ValueAndUnitNames, false},
    {"txtGreen2", 1068, ValueAndUnitNames, false},
    {"txtTurquoiseCyan", 1069, ValueAndUnitNames, false},
    {"txtYellow2", 1070, ValueAndUnitNames, false},
    {"txtBlack", 1071, ValueAndUnitNames, false},
    {"txtBrown", 1072, ValueAndUnitNames, false},
    {"txtColorOfPaper", 1073, ValueAndUnitNames, false},
    {"txtNewSheetSinglePartitionOn", 1074, ValueAndUnitNames, false},
    {"txtNextPartitionInOrderN", 1075, ValueAndUnitNames, false},
    {"txtNextFrontPartitionNUp", 1076, ValueAndUnitNames, false},
    {"txtNextBackPartitionNUp", 1077, ValueAndUnitNames, false},
    {"txtNormal", 1078, ValueAndUnitNames, false},
    {"txtAnnotation", 1079, ValueAndUnitNames, false},
    {"txtRedactional", 1080, ValueAndUnitNames, false},
    {"txtHighlight", 1081, ValueAndUnitNames, false},
    {"txtLow", 1082, ValueAndUnitNames, false},
    {"txtHigh", 1083, ValueAndUnitNames, false},
    {"txtObjectArea", 1084, ValueAndUnitNames, false},
    {"txtColorTable", 1085, ValueAndUnitNames, false},
    {"txtUpperLeftEdge0", 1086, ValueAndUnitNames, false},
    {"txtUpperRightEdge90", 1087, ValueAndUnitNames, false},
    {"txtLowerRightEdge180", 1088, ValueAndUnitNames, false},
    {"txtLowerLeftEdge270", 1089, ValueAndUnitNames, false},
    {"txtIndexedObjectIsOutsideOf", 1090, ValueAndUnitNames, false},
    {"txtUpperLeftCornerNoTrim", 1091, ValueAndUnitNames, false},
    {"txtUpperLeftCornerTrimTo", 1092, ValueAndUnitNames, false},
    {"txtCenteredTrimToFit", 1093, ValueAndUnitNames, false},
    {"txtUpperLeftCornerReplicateObject", 1094, ValueAndUnitNames, false},
    {"txtCenteredScaleSymmetricallyToFit", 1095, ValueAndUnitNames, false},
    {"txtCenteredScaleAsymmetricallyToFill", 1096, ValueAndUnitNames, false},
    {"txtFixDataAtRunTime", 1097, ValueAndUnitNames, false},
    {"txtVariableDataAtRunTime", 1098, ValueAndUnitNames, false},
    {"txtExecutableCode", 1099, ValueAndUnitNames, false},
    {"txtSetUpInformation", 1100, ValueAndUnitNames, false},
    {"txtFront", 1101, ValueAndUnitNames, false},
    {"txtBack", 1102, ValueAndUnitNames, false},
    {"txtUnchanged", 1103, ValueAndUnitNames, false},
    {"txtPaperTray", 1104, ValueAndUnitNames, false},
    {"txtEnvelopeTray", 1105, ValueAndUnitNames, false},
    {"txtManualFeedTray", 1106, ValueAndUnitNames, false},
    {"txtActive", 1107, ValueAndUnitNames, false},
    {"txtNotActive", 1108, ValueAndUnitNames, false},
    {"txtPrinterDefault", 1109, ValueAndUnitNames, false},
    {"txtSinglePage", 1110, ValueAndUnitNames, false},
    {"txtUnknown", 1111, ValueAndUnitNames, false},
    {"txtInvalid", 1112, ValueAndUnitNames, false},
    {"txtDefault", 1113, ValueAndUnitNames, false},
    {"txtDrawingDefault", 1114, ValueAndUnitNames, false},
    {"txtDeviceDefaultNormallyBlack", 1115, ValueAndUnitNames, false},
    {"txtYes", 1116, ValueAndUnitNames, false},
    {"txtNo", 1117, ValueAndUnitNames, false},
    {"txtSymbol6", 1118, ValueAndUnitNames, false},
    {"txtNoSheetCollectionAtMedium", 1119, ValueAndUnitNames, false},
    {"txtBeginMediumMapLevelSheet", 1120, ValueAndUnitNames, false},
    {"txtContinueMediumMapLevelSheet", 1121, ValueAndUnitNames, false},
    {"txtWholeFile", 1122, ValueAndUnitNames, false},
    {"txtAllDocuments", 1123, ValueAndUnitNames, false},
    {"txtSingleDocument", 1124, ValueAndUnitNames, false},
    {"txtInch", 1125, ValueAndUnitNames, false},
    {"txtCentimeter", 1126, ValueAndUnitNames, false},
    {"txtNotSpecified2", 1127, ValueAndUnitNames, false},
    {"txtPoint", 1128, ValueAndUnitNames, false},
    {"txtPel", 1129, ValueAndUnitNames, false},
    {"txtPage", 1130, ValueAndUnitNames, false},
    {"txtPartition", 1131, ValueAndUnitNames, false},
    {"txtAll", 1132, ValueAndUnitNames, false},
    {"txtPage2", 1133, ValueAndUnitNames, false},
    {"txtPageSegment", 1134, ValueAndUnitNames, false},
    {"txtOtherObjectData", 1135, ValueAndUnitNames, false},
    {"txtPresentationTextWithOEG", 1136, ValueAndUnitNames, false},
    {"txtGraphicsGOCA", 1137, ValueAndUnitNames, false},
    {"txtBarCodeBCOCA", 1138, ValueAndUnitNames, false},
    {"txtImageIOCA", 1139, ValueAndUnitNames, false},
    {"txtCharacterSet", 1140, ValueAndUnitNames, false},
    {"txtCodePage", 1141, ValueAndUnitNames, false},
    {"txtFont2", 1142, ValueAndUnitNames, false},
    {"txtObjectContainer", 1143, ValueAndUnitNames, false},
    {"txtDocument", 1144, ValueAndUnitNames, false},
    {"txtOverlay", 1145, ValueAndUnitNames, false},
    {"txtFormDefinition", 1146, ValueAndUnitNames, false},
    {"txtPageDefinition", 1147, ValueAndUnitNames, false},
    {"txtText6", 1148, ValueAndUnitNames, false},
    {"txtCoded", 1149, ValueAndUnitNames, false},
    {"txtRastered", 1150, ValueAndUnitNames, false},
    {"txtReplace2", 1151, ValueAndUnitNames, false},
    {"txtAdd", 1152, ValueAndUnitNames, false},
    {"txtNavigation", 1153, ValueAndUnitNames, false},
    {"txtAnnotation2", 1154, ValueAndUnitNames, false},
    {"txtAppendix", 1155, ValueAndUnitNames, false},
    {"txtAdditionalAttributes", 1156, ValueAndUnitNames, false},
    {"txtSource", 1157, ValueAndUnitNames, false},
    {"txtTarget", 1158, ValueAndUnitNames, false},
    {"txtBody", 1159, ValueAndUnitNames, false},
    {"txtPageHeader", 1160, ValueAndUnitNames, false},
    {"txtPageTrailer", 1161, ValueAndUnitNames, false},
    {"txtGroupHeader", 1162, ValueAndUnitNames, false},
    {"txtWithSurroundingBearerBars", 1163, ValueAndUnitNames, true},
    {"txtWithBearerBarsAtTop", 1164, ValueAndUnitNames, true},
    {"txtDisabledTextDirectionRL", 1165, FurtherLabels, false},
    {"txtVirtualOperationAxisOffsetIn", 1166, FurtherLabels, false},
    {"txtStopPresentationAtFirstFinishing", 1167, FurtherLabels, false},
    {"txtHasBeenExtractedAs", 1168, Interface, false},
    {"txtNoStructuredFieldFound", 1169, Interface, false},
    {"txtFileChangedWhileRead", 1170, Interface, false},
    {"txtNestingShownFlattened", 1171, Interface, false},
    {"txtFileDoesNotExist", 1172, Interface, false},
    {"txtNotARegularFile", 1173, Interface, false},
    {"txtOnlyRegularFilesAreRead", 1174, Interface, false},
    {"txtFileEndedEarly", 1175, Interface, false},
    {"txtFileBecameShorterReload", 1176, Interface, false},
    {"txtFileChangedWhileReadReload", 1177, Interface, false},
    {"txtFileTooBig", 1178, Interface, false},
    {"txtFilesOver2GBAreNotSupported", 1179, Interface, false},
    {"txtFileHasChanged", 1180, Interface, false},
    {"txtFileChangedAfterReadReload", 1181, Interface, false},
    {"txtProcessingStoppedAtByte", 1182, Interface, false},
    {"txtError", 1183, Interface, false},
    {"txtNothingWrittenReloadTheFile", 1184, Interface, false},
    {"txtNothingToExtractIsSelected", 1185, Interface, false},
    {"txtExtractionWouldReplaceTheAFPFile", 1186, Interface, false},
    {"txtAFPFileDoesNotExistAnyMore", 1187, Interface, false},
    {"txtAFPFileChangedReloadToExtract", 1188, Interface, false},
    {"txtFileEndsBeforeTheEndField", 1189, Interface, false},
    {"txtFieldHasNoKnownPosition", 1190, Interface, false},
    {"txtFileEndsInsideTheFieldAtByte", 1191, Interface, false},
    {"txtDumpWouldReplaceTheAFPFile", 1192, Interface, false},
    {"txtLinkCouldNotBeOpened", 1193, Interface, false},
    {"txtPreviewAndPrintingNotAvailable", 1194, Interface, false},
    {"txtNewProcessCouldNotBeStarted", 1195, Interface, false},
    {"txtWindowCouldNotBeCreated", 1196, Interface, false},
    {"txtSeverityNote", 1197, Interface, false},
    {"txtSeverityWarning", 1198, Interface, false},
    {"txtSeverityError", 1199, Interface, false},
    {"txtSeverityFatalError", 1200, Interface, false},
    {"txtExtractNeedsAFPFileName", 1201, Interface, false},
    {"txtNoDumpWasWrittenFor", 1202, Interface, false},
    {"txtCancelled", 1203, Interface, false},
    {"txtNoDisplayIsAvailable", 1205, Interface, false},
    {"txtStartItOnADesktop", 1206, Interface, false},
    {"txtSettingsFileKeptAs", 1207, Interface, false},
    {"txtSettingsFileNotRead", 1208, Interface, false},
    {"txtSettingsFileNotSetAside", 1209, Interface, false},
    {"txtSettingsLinesNotRead", 1210, Interface, false},
    {"txtSettingsLine", 1211, Interface, false},
    {"txtAndMoreLines", 1212, Interface, false},
    {"txtSettingsFolderReadOnly", 1213, Interface, false},
    {"txtSettingsFileNotAFile", 1214, Interface, false},
    {"txtSettingsFileTooLarge", 1215, Interface, false},
    {"txtSettingsFileBinary", 1216, Interface, false},
    {"txtSettingsFileNoHeader", 1217, Interface, false},
    {"txtSettingsFileOnlyComments", 1218, Interface, false},
    {"txtKeyLineNotOfForm", 1219, Interface, false},
    {"txtKeyPathMalformed", 1220, Interface, false},
    {"txtKeyPathTooDeep", 1221, Interface, false},
    {"txtValueBeforeFirstKey", 1222, Interface, false},
    {"txtValueOfUnreadableKeyLine", 1223, Interface, false},
    {"txtValueNameNotQuoted", 1224, Interface, false},
    {"txtValueNameWithoutEquals", 1225, Interface, false},
    {"txtTextValueNotClosed", 1226, Interface, false},
    {"txtDwordValueDigits", 1227, Interface, false},
    {"txtHexValueTypeNumber", 1228, Interface, false},
    {"txtHexValueWithoutColon", 1229, Interface, false},
    {"txtHexValuePastTheEnd", 1230, Interface, false},
    {"txtHexValueNotAByte", 1231, Interface, false},
    {"txtValueOfUnknownForm", 1232, Interface, false},
    {"txtReasonNoDumpWasWrittenFor", 1233, Interface, false},
    {"txtToolsForPrintStreams", 1234, Interface, false},
    {"txtMadeToLookInsideAFPFiles", 1235, Interface, false},
    {"txtMakerCountry", 1236, Interface, false},
    {"txtReasonAndExplanation", 1237, Interface, false},
    {"txtSeverityAndText", 1238, Interface, false},
    {"txtAndOneMoreLine", 1239, Interface, false},
    {"txtSettingsFileKeptAsAfterSeverity", 1240, Interface, false},
    {"txtSettingsFileNotReadAfterSeverity", 1241, Interface, false},
    {"txtSettingsLinesNotReadAfterSeverity", 1242, Interface, false},
    {"txtSettingsFolderReadOnlyAfterSeverity", 1243, Interface, false},
    {"txtNotEnoughMemory", 1204, Interface, false},
    {"txtFileCouldNotBeWritten", 1244, Interface, false},
    {"txtSettingsFileNotWritten", 1245, Interface, false},
    {"txtSettingsFileWouldBeTooLarge", 1246, Interface, false},
    {"txtSettingsKeyNotInFile", 1247, Interface, false},
    {"txtSettingsStoreError", 1248, Interface, false},
}};

constexpr std::array<InterfaceCaption, 89> kInterfaceCaptions{{
    {"frmMainWindow", MenuCaption, "mnuFile", 0, false},
    {"frmMainWindow", MenuCaption, "mnuFileOpen", 1, false},
    {"frmMainWindow", MenuCaption, "mnuFileClose", 2, false},
    {"frmMainWindow", MenuCaption, "mnuFileReload", 3, false},
    {"frmMainWindow", MenuCaption, "mnuFileSaveDump", 4, false},
    {"frmMainWindow", MenuCaption, "mnuFileSaveDumpAs", 5, false},
    {"frmMainWindow", MenuCaption, "mnuFileExtractResource", NoTextEntry, false},
    {"frmMainWindow", MenuCaption, "mnuFileExit", 6, false},
    {"frmMainWindow", MenuCaption, "mnuEdit", 7, false},
    {"frmMainWindow", MenuCaption, "mnuEditFind", 8, false},
    {"frmMainWindow", MenuCaption, "mnuEditFindNext", 9, false},
    {"frmMainWindow", MenuCaption, "mnuEditTreeExpand", 10, false},
    {"frmMainWindow", MenuCaption, "mnuEditTreeCollapse", 11, false},
    {"frmMainWindow", MenuCaption, "mnuExtras", 12, false},
    {"frmMainWindow", MenuCaption, "mnuExtrasOptions", 13, false},
    {"frmMainWindow", MenuCaption, "mnuWindows", 14, false},
    {"frmMainWindow", MenuCaption, "mnuWindowsMessages", 15, false},
    {"frmMainWindow", MenuCaption, "mnuWindowsCascade", 16, false},
    {"frmMainWindow", MenuCaption, "mnuWindowsTileVertical", 17, false},
    {"frmMainWindow", MenuCaption, "mnuWindowsTileHorizontal", 18, false},
    {"frmMainWindow", MenuCaption, "mnuWindowsCloseAll", 19, false},
    {"frmMainWindow", MenuCaption, "mnuHelp", 20, false},
    {"frmMainWindow", MenuCaption, "mnuHelpHelp", 21, false},
    {"frmMainWindow", MenuCaption, "mnuHelpWebsite", 22, false},
    {"frmMainWindow", MenuCaption, "mnuHelpAbout", 23, false},
    {"frmMainWindow", ToolTip, "tlbOpen", 1, false},
    {"frmMainWindow", ToolTip, "tlbClose", 2, false},
    {"frmMainWindow", ToolTip, "tlbReload", 3, false},
    {"frmMainWindow", ToolTip, "tlbTextdump", 4, false},
    {"frmMainWindow", ToolTip, "tlbExtractResource", NoTextEntry, false},
    {"frmMainWindow", ToolTip, "tlbFind", 8, false},
    {"frmMainWindow", ToolTip, "tlbFindNext", 9, false},
    {"frmMainWindow", ToolTip, "tlbOptions", 13, false},
    {"frmMainWindow", ToolTip, "tlbExpand", 10, false},
    {"frmMainWindow", ToolTip, "tlbCollapse", 11, false},
    {"frmMainWindow", ToolTip, "tlbPreview", 55, false},
    {"frmMainWindow", ToolTip, "tlbMessages", 15, false},
    {"frmMainWindow", ToolTip, "tlbCascade", 16, false},
    {"frmMainWindow", ToolTip, "tlbVertical", 17, false},
    {"frmMainWindow", ToolTip, "tlbHorizontal", 18, false},
    {"frmMainWindow", ToolTip, "tlbHelp", 21, false},
    {"frmMainWindow", ToolTip, "tlbCancel", 38, false},
    {"frmMainWindow", ToolTip, "tlbTurnLeft", 24, false},
    {"frmMainWindow", ToolTip, "tlbTurnRight", 25, false},
    {"frmMainWindow", ToolTip, "tlbFitToWidth", 26, false},
    {"frmMainWindow", ToolTip, "tlbFitToSize", 27, false},
    {"frmMainWindow", ToolTip, "tlbZoomOut", 28, false},
    {"frmMainWindow", ToolTip, "tlbZoom100", 29, false},
    {"frmMainWindow", ToolTip, "tlbZoomIn", 30, false},
    {"frmMainWindow", ToolTip, "tlbPrint", 31, false},
    {"frmOptions", WindowCaption, "frmOptions", 32, false},
    {"frmOptions", ControlCaption, "chkCPAutoDetect", 33, false},
    {"frmOptions", ControlCaption, "lblCodepage", 34, false},
    {"frmOptions", ControlCaption, "fraLanguage", 35, false},
    {"frmOptions", ControlCaption, "fraLangOptions", 36, false},
    {"frmOptions", ControlCaption, "btnOK", 37, false},
    {"frmOptions", ControlCaption, "btnCancel", 38, false},
    {"frmOptions", TabCaption, "Language", 39, false},
    {"frmOptions", TabCaption, "Codepage", 40, false},
    {"frmOptions", TabCaption, "Tree", 41, false},
    {"frmOptions", TabCaption, "Advanced", 42, false},
    {"frmOptions", ControlCaption, "chkTechnicalEnglish", 43, false},
    {"frmOptions", ControlCaption, "fraTreeOptions", 44, false},
    {"frmOptions", ControlCaption, "fraTreeFolders", 45, false},
    {"frmOptions", ControlCaption, "chkShowNOP", 46, false},
    {"frmOptions", ControlCaption, "chkShowBESF", 47, false},
    {"frmOptions", ControlCaption, "chkShowIISF", 48, false},
    {"frmOptions", ControlCaption, "chkFolderBold", 49, false},
    {"frmOptions", ControlCaption, "chkFolderColored", 50, false},
    {"frmOptions", ControlCaption, "btnFolderColor", 51, false},
    {"frmOptions", ControlCaption, "fraAdvanced", 52, false},
    {"frmOptions", ControlCaption, "lblDefMeasure", 53, false},
    {"frmOptions", ControlCaption, "lblDefNormalLineWidth", 54, false},
    {"frmOptions", ControlCaption, "fraPreview", 55, false},
    {"frmOptions", ControlCaption, "chkUsePreview", 56, false},
    {"frmOptions", ControlCaption, "chkUseAutoRotation", 57, false},
    {"frmOptions", ControlCaption, "chkMessageWindow", 58, false},
    {"frmOptions", ControlCaption, "chkHexViewer", 59, false},
    {"frmOptions", ControlCaption, "lblCodepageText", 60, false},
    {"frmOptions", ControlCaption, "lblCodepageNOP", 61, false},
    {"frmOptions", ControlCaption, "lblCodepageTLE", 62, false},
    {"frmOptions", ControlCaption, "fraResources", 63, false},
    {"frmOptions", ControlCaption, "cmdResourcesAdd", 64, false},
    {"frmOptions", ControlCaption, "cmdResourcesRemove", 65, false},
    {"frmOptions", TabCaption, "Resources", 66, false},
    {"frmMessages", WindowCaption, "frmMessages", 67, true},
    {"frmMessages", ColumnHeader, "Source", 68, true},
    {"frmMessages", ColumnHeader, "Severity", 69, true},
    {"frmMessages", ColumnHeader, "Description", 70, true},
}};

constexpr std::array<TextAlias, 6> kTextAliases{{
    {"txtAlreadyExistsDoYouWant", TextVariable::txtSymbol},
    {"txtAnErrorOccuredWhileCreating", TextVariable::txtSymbol2},
    {"txtNoInternetBrowserHasBeen", TextVariable::txtSymbol3},
    {"txtSorryThisFileCantBe", TextVariable::txtSymbol4},
    {"txtControlPoint1X", TextVariable::txtKontrollpunkt1X},
    {"txtMinimumRecommendedFontWidth", TextVariable::txtMinimalEmpfohleneZeichenbreite},
}};

// Every name, other names included, in ascending byte order for binary search.
constexpr std::array<TextAlias, 1189> kNameIndex{{
    {"txt16BitHighByteFirst", TextVariable::txt16BitHighByteFirst},
    {"txt1ByteUnsignedBinary", TextVariable::txt1ByteUnsignedBinary},
    {"txt2ByteUnsignedBinary", TextVariable::txt2ByteUnsignedBinary},
    {"txt2CharCode", TextVariable::txt2CharCode},
    {"txt2CharCode2", TextVariable::txt2CharCode2},
    {"txt3CharCode", TextVariable::txt3CharCode},
    {"txt3CharCode2", TextVariable::txt3CharCode2},
    {"txt6PointStar", TextVariable::txt6PointStar},
    {"txt8PointStar", TextVariable::txt8PointStar},
    {"txtAFPCharacterCode", TextVariable::txtAFPCharacterCode},
    {"txtAFPFileChangedReloadToExtract", TextVariable::txtAFPFileChangedReloadToExtract},
    {"txtAFPFileDoesNotExistAnyMore", TextVariable::txtAFPFileDoesNotExistAnyMore},
    {"txtAPSRMARKEngineeringChangeInformation", TextVariable::txtAPSRMARKEngineeringChangeInformation},
    {"txtASFlag", TextVariable::txtASFlag},
    {"txtASN1ObjectIdentifierOID", TextVariable::txtASN1ObjectIdentifierOID},
    {"txtASpaceSpaceBeforeCharacter", TextVariable::txtASpaceSpaceBeforeCharacter},
    {"txtAbove", TextVariable::txtAbove},
    {"txtAbsoluteDefined", TextVariable::txtAbsoluteDefined},
    {"txtAccompanyingFNMElement", TextVariable::txtAccompanyingFNMElement},
    {"txtAccordionFoldIn", TextVariable::txtAccordionFoldIn},
    {"txtAccordionFoldOut", TextVariable::txtAccordionFoldOut},
    {"txtAccurateCharacter", TextVariable::txtAccurateCharacter},
    {"txtActivated", TextVariable::txtActivated},
    {"txtActive", TextVariable::txtActive},
    {"txtActiveOnChannelCode", TextVariable::txtActiveOnChannelCode},
    {"txtAdd", TextVariable::txtAdd},
    {"txtAdditionalAttributes", TextVariable::txtAdditionalAttributes},
    {"txtAdditionalBaselineIncrement", TextVariable::txtAdditionalBaselineIncrement},
    {"txtAdditive", TextVariable::txtAdditive},
    {"txtAdvanceOnCurrentBaseline", TextVariable::txtAdvanceOnCurrentBaseline},
    {"txtAfterLine", TextVariable::txtAfterLine},
    {"txtAfterSubpage", TextVariable::txtAfterSubpage},
    {"txtAlgorithmType", TextVariable::txtAlgorithmType},
    {"txtAll", TextVariable::txtAll},
    {"txtAllCharactersHaveAFixed", TextVariable::txtAllCharactersHaveAFixed},
    {"txtAllDocuments", TextVariable::txtAllDocuments},
    {"txtAllFiles", TextVariable::txtAllFiles},
    {"txtAllPagesInsteadOfOnly", TextVariable::txtAllPagesInsteadOfOnly},
    {"txtAlreadyExistsDoYouWant", TextVariable::txtSymbol},
    {"txtAlreadyNormalizedByGenerator", TextVariable::txtAlreadyNormalizedByGenerator},
    {"txtAlreadyPagesProcessedAbortingWith", TextVariable::txtAlreadyPagesProcessedAbortingWith},
    {"txtAlternate", TextVariable::txtAlternate},
    {"txtAlternateCurrentInlinePosition", TextVariable::txtAlternateCurrentInlinePosition},
    {"txtAlternateInlinePositionIsValid", TextVariable::txtAlternateInlinePositionIsValid},
    {"txtAnErrorOccuredWhileCreating", TextVariable::txtSymbol2},
    {"txtAndMoreLines", TextVariable::txtAndMoreLines},
    {"txtAndMove", TextVariable::txtAndMove},
    {"txtAndOneMoreLine", TextVariable::txtAndOneMoreLine},
    {"txtAnnotation", TextVariable::txtAnnotation},
    {"txtAnnotation2", TextVariable::txtAnnotation2},
    {"txtAnyColor", TextVariable::txtAnyColor},
    {"txtAppendToLastSegment", TextVariable::txtAppendToLastSegment},
    {"txtAppendix", TextVariable::txtAppendix},
    {"txtApplyGlyphProcessing", TextVariable::txtApplyGlyphProcessing},
    {"txtApplySpacing", TextVariable::txtApplySpacing},
    {"txtArcParameters", TextVariable::txtArcParameters},
    {"txtArchitectureLevel", TextVariable::txtArchitectureLevel},
    {"txtAscendingCharacterID", TextVariable::txtAscendingCharacterID},
    {"txtAscendingCodePoints", TextVariable::txtAscendingCodePoints},
    {"txtAtAnyChange", TextVariable::txtAtAnyChange},
    {"txtAttributeXMD", TextVariable::txtAttributeXMD},
    {"txtBITString", TextVariable::txtBITString},
    {"txtBSpaceWidthOfCharacter", TextVariable::txtBSpaceWidthOfCharacter},
    {"txtBack", TextVariable::txtBack},
    {"txtBackZuBaseline", TextVariable::txtBackZuBaseline},
    {"txtBackgroundNewOnBackgroundExisting", TextVariable::txtBackgroundNewOnBackgroundExisting},
    {"txtBackgroundNewOnForegroundExisting", TextVariable::txtBackgroundNewOnForegroundExisting},
    {"txtBand", TextVariable::txtBand},
    {"txtBarCodeBCOCA", TextVariable::txtBarCodeBCOCA},
    {"txtBarCodeHeightMultiplier", TextVariable::txtBarCodeHeightMultiplier},
    {"txtBarCodeSegmentOrder", TextVariable::txtBarCodeSegmentOrder},
    {"txtBarCodeSymbolWidth", TextVariable::txtBarCodeSymbolWidth},
    {"txtBarCodeType", TextVariable::txtBarCodeType},
    {"txtBaseUnitXAxis", TextVariable::txtBaseUnitXAxis},
    {"txtBaseUnitYAxis", TextVariable::txtBaseUnitYAxis},
    {"txtBaselineIncrement", TextVariable::txtBaselineIncrement},
    {"txtBaselineOffset", TextVariable::txtBaselineOffset},
    {"txtBaselineOffsetAdjustmentForHorizontal", TextVariable::txtBaselineOffsetAdjustmentForHorizontal},
    {"txtBaselineOffsetAdjustmentForVertical", TextVariable::txtBaselineOffsetAdjustmentForVertical},
    {"txtBaselineOrientation", TextVariable::txtBaselineOrientation},
    {"txtBeforeLine", TextVariable::txtBeforeLine},
    {"txtBeforeSubpage", TextVariable::txtBeforeSubpage},
    {"txtBeginFilledArea", TextVariable::txtBeginFilledArea},
    {"txtBeginImage", TextVariable::txtBeginImage},
    {"txtBeginImageContent", TextVariable::txtBeginImageContent},
    {"txtBeginMediumMapLevelSheet", TextVariable::txtBeginMediumMapLevelSheet},
    {"txtBeginOfTextSuppression", TextVariable::txtBeginOfTextSuppression},
    {"txtBeginSegment", TextVariable::txtBeginSegment},
    {"txtBeginTile", TextVariable::txtBeginTile},
    {"txtBeginTransparencyMask", TextVariable::txtBeginTransparencyMask},
    {"txtBelow", TextVariable::txtBelow},
    {"txtBevel", TextVariable::txtBevel},
    {"txtBezierCurve", TextVariable::txtBezierCurve},
    {"txtBidirectionalLayoutProcessingControl", TextVariable::txtBidirectionalLayoutProcessingControl},
    {"txtBildsymmetrie", TextVariable::txtBildsymmetrie},
    {"txtBitCount", TextVariable::txtBitCount},
    {"txtBitOrder", TextVariable::txtBitOrder},
    {"txtBlack", TextVariable::txtBlack},
    {"txtBlackWhite", TextVariable::txtBlackWhite},
    {"txtBlank", TextVariable::txtBlank},
    {"txtBlank2", TextVariable::txtBlank2},
    {"txtBlue", TextVariable::txtBlue},
    {"txtBlue2", TextVariable::txtBlue2},
    {"txtBody", TextVariable::txtBody},
    {"txtBody2", TextVariable::txtBody2},
    {"txtBottomEdge", TextVariable::txtBottomEdge},
    {"txtBottomLeftCornerOrLeft", TextVariable::txtBottomLeftCornerOrLeft},
    {"txtBottomMargin", TextVariable::txtBottomMargin},
    {"txtBottomRightCornerOrBottom", TextVariable::txtBottomRightCornerOrBottom},
    {"txtBottomToTop", TextVariable::txtBottomToTop},
    {"txtBoundaryCondition", TextVariable::txtBoundaryCondition},
    {"txtBox", TextVariable::txtBox},
    {"txtBrown", TextVariable::txtBrown},
    {"txtBuff", TextVariable::txtBuff},
    {"txtBullet", TextVariable::txtBullet},
    {"txtBulletCharacterSet", TextVariable::txtBulletCharacterSet},
    {"txtByteOffsetToTheIndexed", TextVariable::txtByteOffsetToTheIndexed},
    {"txtCFoldIn", TextVariable::txtCFoldIn},
    {"txtCFoldOut", TextVariable::txtCFoldOut},
    {"txtCIELabAComponent", TextVariable::txtCIELabAComponent},
    {"txtCIELabBComponent", TextVariable::txtCIELabBComponent},
    {"txtCIELabLComponent", TextVariable::txtCIELabLComponent},
    {"txtCMRAliasName", TextVariable::txtCMRAliasName},
    {"txtCMRSize", TextVariable::txtCMRSize},
    {"txtCMRTag", TextVariable::txtCMRTag},
    {"txtCMRTagExceptionContinuationRule", TextVariable::txtCMRTagExceptionContinuationRule},
    {"txtCMRType", TextVariable::txtCMRType},
    {"txtCMRVersion", TextVariable::txtCMRVersion},
    {"txtCSpaceSpaceAfterCharacter", TextVariable::txtCSpaceSpaceAfterCharacter},
    {"txtCancel", TextVariable::txtCancel},
    {"txtCancelled", TextVariable::txtCancelled},
    {"txtCellHeight", TextVariable::txtCellHeight},
    {"txtCellWidth", TextVariable::txtCellWidth},
    {"txtCenterFoldIn", TextVariable::txtCenterFoldIn},
    {"txtCenterFoldOut", TextVariable::txtCenterFoldOut},
    {"txtCenterOfTheArcX", TextVariable::txtCenterOfTheArcX},
    {"txtCenteredScaleAsymmetricallyToFill", TextVariable::txtCenteredScaleAsymmetricallyToFill},
    {"txtCenteredScaleSymmetricallyToFit", TextVariable::txtCenteredScaleSymmetricallyToFit},
    {"txtCenteredTrimToFit", TextVariable::txtCenteredTrimToFit},
    {"txtCentimeter", TextVariable::txtCentimeter},
    {"txtChained", TextVariable::txtChained},
    {"txtCharacterAttributes", TextVariable::txtCharacterAttributes},
    {"txtCharacterDirection", TextVariable::txtCharacterDirection},
    {"txtCharacterHasLength0", TextVariable::txtCharacterHasLength0},
    {"txtCharacterID", TextVariable::txtCharacterID},
    {"txtCharacterIDLength", TextVariable::txtCharacterIDLength},
    {"txtCharacterIncrement", TextVariable::txtCharacterIncrement},
    {"txtCharacterIsAnInvalidCharacter", TextVariable::txtCharacterIsAnInvalidCharacter},
    {"txtCharacterIsNotForPresentation", TextVariable::txtCharacterIsNotForPresentation},
    {"txtCharacterOrientation", TextVariable::txtCharacterOrientation},
    {"txtCharacterRotation", TextVariable::txtCharacterRotation},
    {"txtCharacterSet", TextVariable::txtCharacterSet},
    {"txtCharacterSetType", TextVariable::txtCharacterSetType},
    {"txtCharacterString", TextVariable::txtCharacterString},
    {"txtCharactersArePairwiseKerned", TextVariable::txtCharactersArePairwiseKerned},
    {"txtCheckForEnoughSpaceAt", TextVariable::txtCheckForEnoughSpaceAt},
    {"txtChecksum", TextVariable::txtChecksum},
    {"txtChrominanceA", TextVariable::txtChrominanceA},
    {"txtChrominanceB", TextVariable::txtChrominanceB},
    {"txtCoated", TextVariable::txtCoated},
    {"txtCodeExtension", TextVariable::txtCodeExtension},
    {"txtCodePage", TextVariable::txtCodePage},
    {"txtCodePageType", TextVariable::txtCodePageType},
    {"txtCoded", TextVariable::txtCoded},
    {"txtCollection", TextVariable::txtCollection},
    {"txtColor", TextVariable::txtColor},
    {"txtColorConversion", TextVariable::txtColorConversion},
    {"txtColorExceptionRule", TextVariable::txtColorExceptionRule},
    {"txtColorIndex", TextVariable::txtColorIndex},
    {"txtColorLookUpTable", TextVariable::txtColorLookUpTable},
    {"txtColorMedia", TextVariable::txtColorMedia},
    {"txtColorMixing", TextVariable::txtColorMixing},
    {"txtColorOfPaper", TextVariable::txtColorOfPaper},
    {"txtColorSpace", TextVariable::txtColorSpace},
    {"txtColorSpaceOfData", TextVariable::txtColorSpaceOfData},
    {"txtColorTable", TextVariable::txtColorTable},
    {"txtColorTableLocalID", TextVariable::txtColorTableLocalID},
    {"txtColorValuesToGenerate", TextVariable::txtColorValuesToGenerate},
    {"txtComment", TextVariable::txtComment},
    {"txtComment2", TextVariable::txtComment2},
    {"txtCommodity", TextVariable::txtCommodity},
    {"txtCompany", TextVariable::txtCompany},
    {"txtComparisonOperation", TextVariable::txtComparisonOperation},
    {"txtComparisonString", TextVariable::txtComparisonString},
    {"txtCompression", TextVariable::txtCompression},
    {"txtCompressionAlgorithm", TextVariable::txtCompressionAlgorithm},
    {"txtConcatenatedWithConditionalRCD", TextVariable::txtConcatenatedWithConditionalRCD},
    {"txtConcatenatedWithConditionalXMD", TextVariable::txtConcatenatedWithConditionalXMD},
    {"txtConcatenatedWithFieldRCD", TextVariable::txtConcatenatedWithFieldRCD},
    {"txtConditionNo", TextVariable::txtConditionNo},
    {"txtConditionRCD", TextVariable::txtConditionRCD},
    {"txtConditionalProcessingXMD", TextVariable::txtConditionalProcessingXMD},
    {"txtConstantData", TextVariable::txtConstantData},
    {"txtConstantData2", TextVariable::txtConstantData2},
    {"txtContent", TextVariable::txtContent},
    {"txtContent2", TextVariable::txtContent2},
    {"txtContinue", TextVariable::txtContinue},
    {"txtContinueMediumMapLevelSheet", TextVariable::txtContinueMediumMapLevelSheet},
    {"txtControlPoint1X", TextVariable::txtKontrollpunkt1X},
    {"txtControlPoint2X", TextVariable::txtControlPoint2X},
    {"txtCornerStaple", TextVariable::txtCornerStaple},
    {"txtCount", TextVariable::txtCount},
    {"txtCountConstantPages", TextVariable::txtCountConstantPages},
    {"txtCountMODCAPages", TextVariable::txtCountMODCAPages},
    {"txtCreation", TextVariable::txtCreation},
    {"txtCreationDateAndTimeThis", TextVariable::txtCreationDateAndTimeThis},
    {"txtCreator", TextVariable::txtCreator},
    {"txtCross", TextVariable::txtCross},
    {"txtCurrentDefaultsSpecification", TextVariable::txtCurrentDefaultsSpecification},
    {"txtCursorPositionX", TextVariable::txtCursorPositionX},
    {"txtCurve", TextVariable::txtCurve},
    {"txtCustom", TextVariable::txtCustom},
    {"txtCustom2", TextVariable::txtCustom2},
    {"txtCustomPatternSet", TextVariable::txtCustomPatternSet},
    {"txtDarkBlue", TextVariable::txtDarkBlue},
    {"txtDarkGreen", TextVariable::txtDarkGreen},
    {"txtDarkTurquoise", TextVariable::txtDarkTurquoise},
    {"txtDashDotLine", TextVariable::txtDashDotLine},
    {"txtDashDoubleDotLine", TextVariable::txtDashDoubleDotLine},
    {"txtDataBoundariesForRasterPatterns", TextVariable::txtDataBoundariesForRasterPatterns},
    {"txtDataMapAction", TextVariable::txtDataMapAction},
    {"txtDataMapName", TextVariable::txtDataMapName},
    {"txtDataObjectFont", TextVariable::txtDataObjectFont},
    {"txtDataSetID", TextVariable::txtDataSetID},
    {"txtDataSize", TextVariable::txtDataSize},
    {"txtDeactivated", TextVariable::txtDeactivated},
    {"txtDefault", TextVariable::txtDefault},
    {"txtDefaultBaselineIncrementPELS", TextVariable::txtDefaultBaselineIncrementPELS},
    {"txtDefaultCharacterID", TextVariable::txtDefaultCharacterID},
    {"txtDefaultImageCellSizeIn", TextVariable::txtDefaultImageCellSizeIn},
    {"txtDefaultImageCellSizeIn2", TextVariable::txtDefaultImageCellSizeIn2},
    {"txtDeleteCustomPattern", TextVariable::txtDeleteCustomPattern},
    {"txtDepthFromTheBaselineTo", TextVariable::txtDepthFromTheBaselineTo},
    {"txtDescription", TextVariable::txtDescription},
    {"txtDeviceAppearance", TextVariable::txtDeviceAppearance},
    {"txtDeviceDefault", TextVariable::txtDeviceDefault},
    {"txtDeviceDefaultNormallyBlack", TextVariable::txtDeviceDefaultNormallyBlack},
    {"txtDeviceManufacturer", TextVariable::txtDeviceManufacturer},
    {"txtDeviceMediaAttributes", TextVariable::txtDeviceMediaAttributes},
    {"txtDeviceModel", TextVariable::txtDeviceModel},
    {"txtDiagonalLine", TextVariable::txtDiagonalLine},
    {"txtDiagonalLinesBottomLeftTo", TextVariable::txtDiagonalLinesBottomLeftTo},
    {"txtDiagonalLinesTopLeftTo", TextVariable::txtDiagonalLinesTopLeftTo},
    {"txtDirection", TextVariable::txtDirection},
    {"txtDisabled", TextVariable::txtDisabled},
    {"txtDisabledTextDirectionLR", TextVariable::txtDisabledTextDirectionLR},
    {"txtDisabledTextDirectionRL", TextVariable::txtDisabledTextDirectionRL},
    {"txtDistanceFromTheBaselineTo", TextVariable::txtDistanceFromTheBaselineTo},
    {"txtDoNotProcess", TextVariable::txtDoNotProcess},
    {"txtDocument", TextVariable::txtDocument},
    {"txtDottedLine", TextVariable::txtDottedLine},
    {"txtDottedPattern", TextVariable::txtDottedPattern},
    {"txtDoubleDottedLine", TextVariable::txtDoubleDottedLine},
    {"txtDoubleGateFoldIn", TextVariable::txtDoubleGateFoldIn},
    {"txtDoubleGateFoldOut", TextVariable::txtDoubleGateFoldOut},
    {"txtDoubleParallelFoldIn", TextVariable::txtDoubleParallelFoldIn},
    {"txtDoubleParallelFoldOut", TextVariable::txtDoubleParallelFoldOut},
    {"txtDoublebyteSectionID", TextVariable::txtDoublebyteSectionID},
    {"txtDown", TextVariable::txtDown},
    {"txtDownToUpLeftTo", TextVariable::txtDownToUpLeftTo},
    {"txtDrawBoundaries", TextVariable::txtDrawBoundaries},
    {"txtDrawingAttributes", TextVariable::txtDrawingAttributes},
    {"txtDrawingDefault", TextVariable::txtDrawingDefault},
    {"txtDrawingOrderSubset", TextVariable::txtDrawingOrderSubset},
    {"txtDrawingOrderSubset2", TextVariable::txtDrawingOrderSubset2},
    {"txtDrawingSpaceSpecification", TextVariable::txtDrawingSpaceSpecification},
    {"txtDumpHasBeenSavedAs", TextVariable::txtDumpHasBeenSavedAs},
    {"txtDumpWouldReplaceTheAFPFile", TextVariable::txtDumpWouldReplaceTheAFPFile},
    {"txtDwordValueDigits", TextVariable::txtDwordValueDigits},
    {"txtEdgeStitch", TextVariable::txtEdgeStitch},
    {"txtElement", TextVariable::txtElement},
    {"txtElementList", TextVariable::txtElementList},
    {"txtElementType", TextVariable::txtElementType},
    {"txtEllipse", TextVariable::txtEllipse},
    {"txtEmSpaceIncrement", TextVariable::txtEmSpaceIncrement},
    {"txtEmbeddedObjects", TextVariable::txtEmbeddedObjects},
    {"txtEmbeddedProfile", TextVariable::txtEmbeddedProfile},
    {"txtEmptyCircle", TextVariable::txtEmptyCircle},
    {"txtEmptyDiamond", TextVariable::txtEmptyDiamond},
    {"txtEmptySquare", TextVariable::txtEmptySquare},
    {"txtEnabledDefaultParagraphDirectionIs", TextVariable::txtEnabledDefaultParagraphDirectionIs},
    {"txtEnabledSetParagraphDirectionFrom", TextVariable::txtEnabledSetParagraphDirectionFrom},
    {"txtEnabledSetParagraphDirectionIs", TextVariable::txtEnabledSetParagraphDirectionIs},
    {"txtEnabledSetParagraphDirectionIs2", TextVariable::txtEnabledSetParagraphDirectionIs2},
    {"txtEncodingEnvironment", TextVariable::txtEncodingEnvironment},
    {"txtEncodingForIBMCharacterIDs", TextVariable::txtEncodingForIBMCharacterIDs},
    {"txtEncodingForOutlineCharacterIDs", TextVariable::txtEncodingForOutlineCharacterIDs},
    {"txtEncodingID", TextVariable::txtEncodingID},
    {"txtEncodingStructure", TextVariable::txtEncodingStructure},
    {"txtEncodingStructureForUserData", TextVariable::txtEncodingStructureForUserData},
    {"txtEncrypted", TextVariable::txtEncrypted},
    {"txtEncryptionAlgorithm", TextVariable::txtEncryptionAlgorithm},
    {"txtEncryptionAlgorithmModifiers", TextVariable::txtEncryptionAlgorithmModifiers},
    {"txtEncryptionRecord", TextVariable::txtEncryptionRecord},
    {"txtEncryptionRecordFormat", TextVariable::txtEncryptionRecordFormat},
    {"txtEndCustomPattern", TextVariable::txtEndCustomPattern},
    {"txtEndFilledArea", TextVariable::txtEndFilledArea},
    {"txtEndImageContent", TextVariable::txtEndImageContent},
    {"txtEndOfTextSuppression", TextVariable::txtEndOfTextSuppression},
    {"txtEndProlog", TextVariable::txtEndProlog},
    {"txtEndSegment", TextVariable::txtEndSegment},
    {"txtEndTile", TextVariable::txtEndTile},
    {"txtEndTransparencyMask", TextVariable::txtEndTransparencyMask},
    {"txtEndpointX", TextVariable::txtEndpointX},
    {"txtEndpointX2", TextVariable::txtEndpointX2},
    {"txtEntriesInToneTransferCurve", TextVariable::txtEntriesInToneTransferCurve},
    {"txtEntry", TextVariable::txtEntry},
    {"txtEnvelopeTray", TextVariable::txtEnvelopeTray},
    {"txtEqualsImageResolution", TextVariable::txtEqualsImageResolution},
    {"txtEqualsValueIn", TextVariable::txtEqualsValueIn},
    {"txtError", TextVariable::txtError},
    {"txtExecutableCode", TextVariable::txtExecutableCode},
    {"txtExecuteAlways", TextVariable::txtExecuteAlways},
    {"txtExtentOfTheUnderscoreTo", TextVariable::txtExtentOfTheUnderscoreTo},
    {"txtExternalCharacterSetName", TextVariable::txtExternalCharacterSetName},
    {"txtExternalCodePageName", TextVariable::txtExternalCodePageName},
    {"txtExternalFontName", TextVariable::txtExternalFontName},
    {"txtExternalObjects", TextVariable::txtExternalObjects},
    {"txtExtract", TextVariable::txtExtract},
    {"txtExtractNeedsAFPFileName", TextVariable::txtExtractNeedsAFPFileName},
    {"txtExtractionWouldReplaceTheAFPFile", TextVariable::txtExtractionWouldReplaceTheAFPFile},
    {"txtFNIStructuredFieldMitDen", TextVariable::txtFNIStructuredFieldMitDen},
    {"txtFalse", TextVariable::txtFalse},
    {"txtFieldAlignment", TextVariable::txtFieldAlignment},
    {"txtFieldDelimiter", TextVariable::txtFieldDelimiter},
    {"txtFieldDelimiterSize", TextVariable::txtFieldDelimiterSize},
    {"txtFieldDelimiterSize2", TextVariable::txtFieldDelimiterSize2},
    {"txtFieldHasNoKnownPosition", TextVariable::txtFieldHasNoKnownPosition},
    {"txtFieldNumber", TextVariable::txtFieldNumber},
    {"txtFieldRCD", TextVariable::txtFieldRCD},
    {"txtFieldType", TextVariable::txtFieldType},
    {"txtFieldXMD", TextVariable::txtFieldXMD},
    {"txtFigureAndNumeralsSpaceWidth", TextVariable::txtFigureAndNumeralsSpaceWidth},
    {"txtFileBecameShorterReload", TextVariable::txtFileBecameShorterReload},
    {"txtFileChangedAfterReadReload", TextVariable::txtFileChangedAfterReadReload},
    {"txtFileChangedWhileRead", TextVariable::txtFileChangedWhileRead},
    {"txtFileChangedWhileReadReload", TextVariable::txtFileChangedWhileReadReload},
    {"txtFileCouldNotBeOpened", TextVariable::txtFileCouldNotBeOpened},
    {"txtFileCouldNotBeWritten", TextVariable::txtFileCouldNotBeWritten},
    {"txtFileDoesNotExist", TextVariable::txtFileDoesNotExist},
    {"txtFileEndedEarly", TextVariable::txtFileEndedEarly},
    {"txtFileEndsBeforeTheEndField", TextVariable::txtFileEndsBeforeTheEndField},
    {"txtFileEndsInsideTheFieldAtByte", TextVariable::txtFileEndsInsideTheFieldAtByte},
    {"txtFileHasChanged", TextVariable::txtFileHasChanged},
    {"txtFileSignature", TextVariable::txtFileSignature},
    {"txtFileTooBig", TextVariable::txtFileTooBig},
    {"txtFilenamePath", TextVariable::txtFilenamePath},
    {"txtFilesOver2GBAreNotSupported", TextVariable::txtFilesOver2GBAreNotSupported},
    {"txtFilesize", TextVariable::txtFilesize},
    {"txtFillMode", TextVariable::txtFillMode},
    {"txtFilledCircle", TextVariable::txtFilledCircle},
    {"txtFilledDiamond", TextVariable::txtFilledDiamond},
    {"txtFilledSquare", TextVariable::txtFilledSquare},
    {"txtFindString", TextVariable::txtFindString},
    {"txtFinishingOperationCount", TextVariable::txtFinishingOperationCount},
    {"txtFinishingOperationType", TextVariable::txtFinishingOperationType},
    {"txtFinishingOptionsRegardingUP3iSpecification", TextVariable::txtFinishingOptionsRegardingUP3iSpecification},
    {"txtFirstCornerXAxis", TextVariable::txtFirstCornerXAxis},
    {"txtFirstCornerYAxis", TextVariable::txtFirstCornerYAxis},
    {"txtFixDataAtRunTime", TextVariable::txtFixDataAtRunTime},
    {"txtFlat", TextVariable::txtFlat},
    {"txtFoldIn", TextVariable::txtFoldIn},
    {"txtFont", TextVariable::txtFont},
    {"txtFont2", TextVariable::txtFont2},
    {"txtFontArchitecture", TextVariable::txtFontArchitecture},
    {"txtFontContainsHollowCharacters", TextVariable::txtFontContainsHollowCharacters},
    {"txtFontContainsOverstruckedCharacters", TextVariable::txtFontContainsOverstruckedCharacters},
    {"txtFontContainsUnderscoredCharacters", TextVariable::txtFontContainsUnderscoredCharacters},
    {"txtFontEncodingScheme", TextVariable::txtFontEncodingScheme},
    {"txtFontHeight", TextVariable::txtFontHeight},
    {"txtFontIsAnItalicFont", TextVariable::txtFontIsAnItalicFont},
    {"txtFontIsProportionalFont", TextVariable::txtFontIsProportionalFont},
    {"txtFontIsUsedForMagnetic", TextVariable::txtFontIsUsedForMagnetic},
    {"txtFontMayBeTransformed", TextVariable::txtFontMayBeTransformed},
    {"txtFontMustBeEmbeddedIn", TextVariable::txtFontMustBeEmbeddedIn},
    {"txtFontName", TextVariable::txtFontName},
    {"txtFontObjectID", TextVariable::txtFontObjectID},
    {"txtFontPatternTechnology", TextVariable::txtFontPatternTechnology},
    {"txtFontTypeFlags", TextVariable::txtFontTypeFlags},
    {"txtFontTypefaceID", TextVariable::txtFontTypefaceID},
    {"txtFontWeightClass", TextVariable::txtFontWeightClass},
    {"txtFontWidth", TextVariable::txtFontWidth},
    {"txtFontWidthClass", TextVariable::txtFontWidthClass},
    {"txtForGOCAObjects", TextVariable::txtForGOCAObjects},
    {"txtForIOCAObjects", TextVariable::txtForIOCAObjects},
    {"txtForObjectContainers", TextVariable::txtForObjectContainers},
    {"txtForPTOCAObjects", TextVariable::txtForPTOCAObjects},
    {"txtForegroundColor", TextVariable::txtForegroundColor},
    {"txtForegroundNewOnBackgroundExisting", TextVariable::txtForegroundNewOnBackgroundExisting},
    {"txtForegroundNewOnForegroundExisting", TextVariable::txtForegroundNewOnForegroundExisting},
    {"txtFormDefinition", TextVariable::txtFormDefinition},
    {"txtFormat", TextVariable::txtFormat},
    {"txtFormat2", TextVariable::txtFormat2},
    {"txtFrequency", TextVariable::txtFrequency},
    {"txtFromImageData", TextVariable::txtFromImageData},
    {"txtFront", TextVariable::txtFront},
    {"txtFull", TextVariable::txtFull},
    {"txtFullArc", TextVariable::txtFullArc},
    {"txtFunctionSet", TextVariable::txtFunctionSet},
    {"txtGIDFormat", TextVariable::txtGIDFormat},
    {"txtGenerateBaselinePosition", TextVariable::txtGenerateBaselinePosition},
    {"txtGenerateFontChange", TextVariable::txtGenerateFontChange},
    {"txtGenerateInlinePosition", TextVariable::txtGenerateInlinePosition},
    {"txtGenerateSuppression", TextVariable::txtGenerateSuppression},
    {"txtGenerator", TextVariable::txtGenerator},
    {"txtGlossy", TextVariable::txtGlossy},
    {"txtGlossy2", TextVariable::txtGlossy2},
    {"txtGlyphID", TextVariable::txtGlyphID},
    {"txtGoldenrod", TextVariable::txtGoldenrod},
    {"txtGraphicCharacterSetID", TextVariable::txtGraphicCharacterSetID},
    {"txtGraphicCharacterSetID2", TextVariable::txtGraphicCharacterSetID2},
    {"txtGraphicCodePageID", TextVariable::txtGraphicCodePageID},
    {"txtGraphicCodePageID2", TextVariable::txtGraphicCodePageID2},
    {"txtGraphicsDescriptorID", TextVariable::txtGraphicsDescriptorID},
    {"txtGraphicsEndPointBAxis", TextVariable::txtGraphicsEndPointBAxis},
    {"txtGraphicsEndPointIAxis", TextVariable::txtGraphicsEndPointIAxis},
    {"txtGraphicsGOCA", TextVariable::txtGraphicsGOCA},
    {"txtGraphicsType", TextVariable::txtGraphicsType},
    {"txtGray", TextVariable::txtGray},
    {"txtGray2", TextVariable::txtGray2},
    {"txtGrayCoding", TextVariable::txtGrayCoding},
    {"txtGreen", TextVariable::txtGreen},
    {"txtGreen2", TextVariable::txtGreen2},
    {"txtGroupHeader", TextVariable::txtGroupHeader},
    {"txtGroupHeader2", TextVariable::txtGroupHeader2},
    {"txtGroupIndicator", TextVariable::txtGroupIndicator},
    {"txtGroupType", TextVariable::txtGroupType},
    {"txtHalfOfImageResolution", TextVariable::txtHalfOfImageResolution},
    {"txtHalftone", TextVariable::txtHalftone},
    {"txtHasBeenExtractedAs", TextVariable::txtHasBeenExtractedAs},
    {"txtHeaderLength", TextVariable::txtHeaderLength},
    {"txtHeaderTrailerContinued", TextVariable::txtHeaderTrailerContinued},
    {"txtHeightFromTheBaselineTo", TextVariable::txtHeightFromTheBaselineTo},
    {"txtHexCodes", TextVariable::txtHexCodes},
    {"txtHexValueNotAByte", TextVariable::txtHexValueNotAByte},
    {"txtHexValuePastTheEnd", TextVariable::txtHexValuePastTheEnd},
    {"txtHexValueTypeNumber", TextVariable::txtHexValueTypeNumber},
    {"txtHexValueWithoutColon", TextVariable::txtHexValueWithoutColon},
    {"txtHigh", TextVariable::txtHigh},
    {"txtHighGloss", TextVariable::txtHighGloss},
    {"txtHighlight", TextVariable::txtHighlight},
    {"txtHighlightColorIndex", TextVariable::txtHighlightColorIndex},
    {"txtHorizontalLine", TextVariable::txtHorizontalLine},
    {"txtHorizontalLines", TextVariable::txtHorizontalLines},
    {"txtHumanReadableInterpretationIsPresent", TextVariable::txtHumanReadableInterpretationIsPresent},
    {"txtHyperlink", TextVariable::txtHyperlink},
    {"txtIBMCharacterID", TextVariable::txtIBMCharacterID},
    {"txtICCAbsoluteColorimetric", TextVariable::txtICCAbsoluteColorimetric},
    {"txtICCAbsoluteColorimetric2", TextVariable::txtICCAbsoluteColorimetric2},
    {"txtICCDeviceLink", TextVariable::txtICCDeviceLink},
    {"txtICCProfileSize", TextVariable::txtICCProfileSize},
    {"txtIOBReference", TextVariable::txtIOBReference},
    {"txtISO15924ScriptCode", TextVariable::txtISO15924ScriptCode},
    {"txtISO15924ScriptCodeFlag", TextVariable::txtISO15924ScriptCodeFlag},
    {"txtISO3166RegionCode", TextVariable::txtISO3166RegionCode},
    {"txtISO3166RegionCodeFlag", TextVariable::txtISO3166RegionCodeFlag},
    {"txtISO639LanguageCode", TextVariable::txtISO639LanguageCode},
    {"txtISO639LanguageCodeFlag", TextVariable::txtISO639LanguageCodeFlag},
    {"txtISODesignSpecificationClass", TextVariable::txtISODesignSpecificationClass},
    {"txtIdentifier", TextVariable::txtIdentifier},
    {"txtIfEqualTo", TextVariable::txtIfEqualTo},
    {"txtIfEqualToOrGreater", TextVariable::txtIfEqualToOrGreater},
    {"txtIfEqualToOrLess", TextVariable::txtIfEqualToOrLess},
    {"txtIfFontIsNotAvailable", TextVariable::txtIfFontIsNotAvailable},
    {"txtIfGreaterThan", TextVariable::txtIfGreaterThan},
    {"txtIfLessThan", TextVariable::txtIfLessThan},
    {"txtIfNotEqual", TextVariable::txtIfNotEqual},
    {"txtImageCellSizeInX", TextVariable::txtImageCellSizeInX},
    {"txtImageCellSizeInY", TextVariable::txtImageCellSizeInY},
    {"txtImageHeight", TextVariable::txtImageHeight},
    {"txtImageIOCA", TextVariable::txtImageIOCA},
    {"txtImagePointOrder", TextVariable::txtImagePointOrder},
    {"txtImagePointsPerUnitBase", TextVariable::txtImagePointsPerUnitBase},
    {"txtImagePointsPerUnitBase2", TextVariable::txtImagePointsPerUnitBase2},
    {"txtImageWidth", TextVariable::txtImageWidth},
    {"txtInaccurateString", TextVariable::txtInaccurateString},
    {"txtInch", TextVariable::txtInch},
    {"txtIncludeResourceObject", TextVariable::txtIncludeResourceObject},
    {"txtIncrementContinue", TextVariable::txtIncrementContinue},
    {"txtIndexIntoTTFFontCollection", TextVariable::txtIndexIntoTTFFontCollection},
    {"txtIndexed", TextVariable::txtIndexed},
    {"txtIndexedColorValue", TextVariable::txtIndexedColorValue},
    {"txtIndexedObjectIsOutsideOf", TextVariable::txtIndexedObjectIsOutsideOf},
    {"txtIndividualDashLength", TextVariable::txtIndividualDashLength},
    {"txtInitialPageNumber", TextVariable::txtInitialPageNumber},
    {"txtInlineAdvance", TextVariable::txtInlineAdvance},
    {"txtInstance", TextVariable::txtInstance},
    {"txtIntendedForIndexing", TextVariable::txtIntendedForIndexing},
    {"txtIntendedForViewing", TextVariable::txtIntendedForViewing},
    {"txtIntensityOfBlack", TextVariable::txtIntensityOfBlack},
    {"txtIntensityOfBlue", TextVariable::txtIntensityOfBlue},
    {"txtIntensityOfColorBlack", TextVariable::txtIntensityOfColorBlack},
    {"txtIntensityOfColorBlue", TextVariable::txtIntensityOfColorBlue},
    {"txtIntensityOfColorCyan", TextVariable::txtIntensityOfColorCyan},
    {"txtIntensityOfColorGreen", TextVariable::txtIntensityOfColorGreen},
    {"txtIntensityOfColorMagenta", TextVariable::txtIntensityOfColorMagenta},
    {"txtIntensityOfColorRed", TextVariable::txtIntensityOfColorRed},
    {"txtIntensityOfColorYellow", TextVariable::txtIntensityOfColorYellow},
    {"txtIntensityOfColorant1", TextVariable::txtIntensityOfColorant1},
    {"txtIntensityOfColorant10", TextVariable::txtIntensityOfColorant10},
    {"txtIntensityOfColorant11", TextVariable::txtIntensityOfColorant11},
    {"txtIntensityOfColorant12", TextVariable::txtIntensityOfColorant12},
    {"txtIntensityOfColorant2", TextVariable::txtIntensityOfColorant2},
    {"txtIntensityOfColorant3", TextVariable::txtIntensityOfColorant3},
    {"txtIntensityOfColorant4", TextVariable::txtIntensityOfColorant4},
    {"txtIntensityOfColorant5", TextVariable::txtIntensityOfColorant5},
    {"txtIntensityOfColorant6", TextVariable::txtIntensityOfColorant6},
    {"txtIntensityOfColorant7", TextVariable::txtIntensityOfColorant7},
    {"txtIntensityOfColorant8", TextVariable::txtIntensityOfColorant8},
    {"txtIntensityOfColorant9", TextVariable::txtIntensityOfColorant9},
    {"txtIntensityOfCyan", TextVariable::txtIntensityOfCyan},
    {"txtIntensityOfGray", TextVariable::txtIntensityOfGray},
    {"txtIntensityOfGreen", TextVariable::txtIntensityOfGreen},
    {"txtIntensityOfMagenta", TextVariable::txtIntensityOfMagenta},
    {"txtIntensityOfRed", TextVariable::txtIntensityOfRed},
    {"txtIntensityOfYellow", TextVariable::txtIntensityOfYellow},
    {"txtInterchangeSetDataType", TextVariable::txtInterchangeSetDataType},
    {"txtInterchangeSetSubType", TextVariable::txtInterchangeSetSubType},
    {"txtIntercharacterAdjustment", TextVariable::txtIntercharacterAdjustment},
    {"txtInvalid", TextVariable::txtInvalid},
    {"txtInvisibleLine", TextVariable::txtInvisibleLine},
    {"txtInvokeFirstMap", TextVariable::txtInvokeFirstMap},
    {"txtInvokeNamedMap", TextVariable::txtInvokeNamedMap},
    {"txtInvokeNextMap", TextVariable::txtInvokeNextMap},
    {"txtIvory", TextVariable::txtIvory},
    {"txtKeep", TextVariable::txtKeep},
    {"txtKeepActualMap", TextVariable::txtKeepActualMap},
    {"txtKeepGroupTogether", TextVariable::txtKeepGroupTogether},
    {"txtKeyLineNotOfForm", TextVariable::txtKeyLineNotOfForm},
    {"txtKeyPathMalformed", TextVariable::txtKeyPathMalformed},
    {"txtKeyPathTooDeep", TextVariable::txtKeyPathTooDeep},
    {"txtKontrollpunkt1X", TextVariable::txtKontrollpunkt1X},
    {"txtLNgeDesVergleichstextes", TextVariable::txtLNgeDesVergleichstextes},
    {"txtLandscape", TextVariable::txtLandscape},
    {"txtLandscape90", TextVariable::txtLandscape90},
    {"txtLanguageOrRegionCodeExtension", TextVariable::txtLanguageOrRegionCodeExtension},
    {"txtLastChange", TextVariable::txtLastChange},
    {"txtLeaveAloneTransparent", TextVariable::txtLeaveAloneTransparent},
    {"txtLeft", TextVariable::txtLeft},
    {"txtLeft2", TextVariable::txtLeft2},
    {"txtLeftEdge", TextVariable::txtLeftEdge},
    {"txtLeftMargin", TextVariable::txtLeftMargin},
    {"txtLeftMargin2", TextVariable::txtLeftMargin2},
    {"txtLeftToRight", TextVariable::txtLeftToRight},
    {"txtLeftToRightUpTo", TextVariable::txtLeftToRightUpTo},
    {"txtLength", TextVariable::txtLength},
    {"txtLength2", TextVariable::txtLength2},
    {"txtLength3", TextVariable::txtLength3},
    {"txtLengthOfAGlyphID", TextVariable::txtLengthOfAGlyphID},
    {"txtLengthOfAllFollowingUGI", TextVariable::txtLengthOfAllFollowingUGI},
    {"txtLengthOfEachRepeatingGroup", TextVariable::txtLengthOfEachRepeatingGroup},
    {"txtLevel", TextVariable::txtLevel},
    {"txtLine", TextVariable::txtLine},
    {"txtLineAttributes", TextVariable::txtLineAttributes},
    {"txtLineDataWillBeFormatted", TextVariable::txtLineDataWillBeFormatted},
    {"txtLineEndType", TextVariable::txtLineEndType},
    {"txtLineJoinType", TextVariable::txtLineJoinType},
    {"txtLineType", TextVariable::txtLineType},
    {"txtLineWidth", TextVariable::txtLineWidth},
    {"txtLinkColorConversion", TextVariable::txtLinkColorConversion},
    {"txtLinkCouldNotBeOpened", TextVariable::txtLinkCouldNotBeOpened},
    {"txtLinkType", TextVariable::txtLinkType},
    {"txtLocalIdentifier", TextVariable::txtLocalIdentifier},
    {"txtLogicalPageEjectFirst", TextVariable::txtLogicalPageEjectFirst},
    {"txtLongDashedLine", TextVariable::txtLongDashedLine},
    {"txtLow", TextVariable::txtLow},
    {"txtLowerLeftEdge270", TextVariable::txtLowerLeftEdge270},
    {"txtLowerRightEdge180", TextVariable::txtLowerRightEdge180},
    {"txtLuminanceL", TextVariable::txtLuminanceL},
    {"txtMODCAFunctionSet", TextVariable::txtMODCAFunctionSet},
    {"txtMadeToLookInsideAFPFiles", TextVariable::txtMadeToLookInsideAFPFiles},
    {"txtMaintainCurrentInlinePosition", TextVariable::txtMaintainCurrentInlinePosition},
    {"txtMakerCountry", TextVariable::txtMakerCountry},
    {"txtManualFeedTray", TextVariable::txtManualFeedTray},
    {"txtMappingInXDirection", TextVariable::txtMappingInXDirection},
    {"txtMappingInYDirection", TextVariable::txtMappingInYDirection},
    {"txtMarkerAttributes", TextVariable::txtMarkerAttributes},
    {"txtMarkerCellHeight", TextVariable::txtMarkerCellHeight},
    {"txtMarkerCellWidth", TextVariable::txtMarkerCellWidth},
    {"txtMatte", TextVariable::txtMatte},
    {"txtMatte2", TextVariable::txtMatte2},
    {"txtMaxBaselineExtent", TextVariable::txtMaxBaselineExtent},
    {"txtMaximumCharacterBoxHeight", TextVariable::txtMaximumCharacterBoxHeight},
    {"txtMaximumCharacterBoxWidth", TextVariable::txtMaximumCharacterBoxWidth},
    {"txtMaximumCharacterWidth", TextVariable::txtMaximumCharacterWidth},
    {"txtMaximumDistanceBetweenBaselineAnd", TextVariable::txtMaximumDistanceBetweenBaselineAnd},
    {"txtMaximumHeightBaselineToCharacter", TextVariable::txtMaximumHeightBaselineToCharacter},
    {"txtMaximumHeightBaselineToCharacter2", TextVariable::txtMaximumHeightBaselineToCharacter2},
    {"txtMaximumRecommendedFontHeight", TextVariable::txtMaximumRecommendedFontHeight},
    {"txtMaximumRecommendedFontWidth", TextVariable::txtMaximumRecommendedFontWidth},
    {"txtMediaDestinationResource", TextVariable::txtMediaDestinationResource},
    {"txtMediaExceptionProcess", TextVariable::txtMediaExceptionProcess},
    {"txtMediaPolarityNegative", TextVariable::txtMediaPolarityNegative},
    {"txtMediaPolarityPositive", TextVariable::txtMediaPolarityPositive},
    {"txtMediaRelativeColorimetric", TextVariable::txtMediaRelativeColorimetric},
    {"txtMediaRelativeColorimetric2", TextVariable::txtMediaRelativeColorimetric2},
    {"txtMediaTypeResource", TextVariable::txtMediaTypeResource},
    {"txtMediumBrightness", TextVariable::txtMediumBrightness},
    {"txtMediumColor", TextVariable::txtMediumColor},
    {"txtMediumFinish", TextVariable::txtMediumFinish},
    {"txtMediumMap", TextVariable::txtMediumMap},
    {"txtMediumMapAction", TextVariable::txtMediumMapAction},
    {"txtMediumMapName", TextVariable::txtMediumMapName},
    {"txtMediumMapSheetCollection", TextVariable::txtMediumMapSheetCollection},
    {"txtMediumOrientation", TextVariable::txtMediumOrientation},
    {"txtMediumPaperWeightGM", TextVariable::txtMediumPaperWeightGM},
    {"txtMinimalEmpfohleneZeichenbreite", TextVariable::txtMinimalEmpfohleneZeichenbreite},
    {"txtMinimumASpaceForAll", TextVariable::txtMinimumASpaceForAll},
    {"txtMinimumRecommendedFontHeight", TextVariable::txtMinimumRecommendedFontHeight},
    {"txtMinimumRecommendedFontWidth", TextVariable::txtMinimalEmpfohleneZeichenbreite},
    {"txtMiter", TextVariable::txtMiter},
    {"txtMix", TextVariable::txtMix},
    {"txtMixingOfBackgroundColors", TextVariable::txtMixingOfBackgroundColors},
    {"txtMixingOfForegroundColors", TextVariable::txtMixingOfForegroundColors},
    {"txtModifierCodeX", TextVariable::txtModifierCodeX},
    {"txtModuleBarSpaceWidth", TextVariable::txtModuleBarSpaceWidth},
    {"txtMonochrome", TextVariable::txtMonochrome},
    {"txtMoveCursorInXDirection", TextVariable::txtMoveCursorInXDirection},
    {"txtMoveCursorInYDirection", TextVariable::txtMoveCursorInYDirection},
    {"txtMoveWritingPositionYAxis", TextVariable::txtMoveWritingPositionYAxis},
    {"txtMovementOfWritingPositionX2", TextVariable::txtMovementOfWritingPositionX2},
    {"txtMovementOfWritingPositionY2", TextVariable::txtMovementOfWritingPositionY2},
    {"txtMultiplier", TextVariable::txtMultiplier},
    {"txtMustard", TextVariable::txtMustard},
    {"txtName", TextVariable::txtName},
    {"txtName2", TextVariable::txtName2},
    {"txtName3", TextVariable::txtName3},
    {"txtNameSubtype", TextVariable::txtNameSubtype},
    {"txtNavigation", TextVariable::txtNavigation},
    {"txtNestingShownFlattened", TextVariable::txtNestingShownFlattened},
    {"txtNewLine", TextVariable::txtNewLine},
    {"txtNewPage", TextVariable::txtNewPage},
    {"txtNewPageAtUnexpectedSkipping", TextVariable::txtNewPageAtUnexpectedSkipping},
    {"txtNewPageAtUnexpectedSpacing", TextVariable::txtNewPageAtUnexpectedSpacing},
    {"txtNewPageNumber", TextVariable::txtNewPageNumber},
    {"txtNewProcessCouldNotBeStarted", TextVariable::txtNewProcessCouldNotBeStarted},
    {"txtNewSegment", TextVariable::txtNewSegment},
    {"txtNewSheetSinglePartitionOn", TextVariable::txtNewSheetSinglePartitionOn},
    {"txtNewWritingPositionXAxis2", TextVariable::txtNewWritingPositionXAxis2},
    {"txtNewWritingPositionYAxis2", TextVariable::txtNewWritingPositionYAxis2},
    {"txtNewsprint", TextVariable::txtNewsprint},
    {"txtNextBackPartitionNUp", TextVariable::txtNextBackPartitionNUp},
    {"txtNextConditionNo", TextVariable::txtNextConditionNo},
    {"txtNextFrontPartitionNUp", TextVariable::txtNextFrontPartitionNUp},
    {"txtNextLNDIfSkippingChannel", TextVariable::txtNextLNDIfSkippingChannel},
    {"txtNextLNDIfSpacingChannel", TextVariable::txtNextLNDIfSpacingChannel},
    {"txtNextLNDWhenReusingThe", TextVariable::txtNextLNDWhenReusingThe},
    {"txtNextLNDWhenUsingConditional", TextVariable::txtNextLNDWhenUsingConditional},
    {"txtNextPartitionInOrderN", TextVariable::txtNextPartitionInOrderN},
    {"txtNo", TextVariable::txtNo},
    {"txtNoAction", TextVariable::txtNoAction},
    {"txtNoChange", TextVariable::txtNoChange},
    {"txtNoDisplayIsAvailable", TextVariable::txtNoDisplayIsAvailable},
    {"txtNoDumpWasWrittenFor", TextVariable::txtNoDumpWasWrittenFor},
    {"txtNoEncryption", TextVariable::txtNoEncryption},
    {"txtNoFill", TextVariable::txtNoFill},
    {"txtNoImageCell", TextVariable::txtNoImageCell},
    {"txtNoInternetBrowserHasBeen", TextVariable::txtSymbol3},
    {"txtNoMoreItemsFound", TextVariable::txtNoMoreItemsFound},
    {"txtNoOfBitsWhichRepresent", TextVariable::txtNoOfBitsWhichRepresent},
    {"txtNoOfBitsWhichRepresent10", TextVariable::txtNoOfBitsWhichRepresent10},
    {"txtNoOfBitsWhichRepresent11", TextVariable::txtNoOfBitsWhichRepresent11},
    {"txtNoOfBitsWhichRepresent12", TextVariable::txtNoOfBitsWhichRepresent12},
    {"txtNoOfBitsWhichRepresent13", TextVariable::txtNoOfBitsWhichRepresent13},
    {"txtNoOfBitsWhichRepresent2", TextVariable::txtNoOfBitsWhichRepresent2},
    {"txtNoOfBitsWhichRepresent3", TextVariable::txtNoOfBitsWhichRepresent3},
    {"txtNoOfBitsWhichRepresent4", TextVariable::txtNoOfBitsWhichRepresent4},
    {"txtNoOfBitsWhichRepresent5", TextVariable::txtNoOfBitsWhichRepresent5},
    {"txtNoOfBitsWhichRepresent6", TextVariable::txtNoOfBitsWhichRepresent6},
    {"txtNoOfBitsWhichRepresent7", TextVariable::txtNoOfBitsWhichRepresent7},
    {"txtNoOfBitsWhichRepresent8", TextVariable::txtNoOfBitsWhichRepresent8},
    {"txtNoOfBitsWhichRepresent9", TextVariable::txtNoOfBitsWhichRepresent9},
    {"txtNoOfBytesInEach", TextVariable::txtNoOfBytesInEach},
    {"txtNoOfBytesInEach2", TextVariable::txtNoOfBytesInEach2},
    {"txtNoOfBytesInEach3", TextVariable::txtNoOfBytesInEach3},
    {"txtNoOfBytesInEach4", TextVariable::txtNoOfBytesInEach4},
    {"txtNoOfBytesInEach5", TextVariable::txtNoOfBytesInEach5},
    {"txtNoOfBytesInFollowing", TextVariable::txtNoOfBytesInFollowing},
    {"txtNoOfBytesInThe", TextVariable::txtNoOfBytesInThe},
    {"txtNoOfBytesOfOutline", TextVariable::txtNoOfBytesOfOutline},
    {"txtNoOfBytesOfRaster", TextVariable::txtNoOfBytesOfRaster},
    {"txtNoOfBytesWithFont", TextVariable::txtNoOfBytesWithFont},
    {"txtNoOfBytesWithImage", TextVariable::txtNoOfBytesWithImage},
    {"txtNoOfBytesWithImage2", TextVariable::txtNoOfBytesWithImage2},
    {"txtNoOfDataBitsPer", TextVariable::txtNoOfDataBitsPer},
    {"txtNoOfElementsInThe", TextVariable::txtNoOfElementsInThe},
    {"txtNoOfElementsInThe2", TextVariable::txtNoOfElementsInThe2},
    {"txtNoOfFixedTextBytes", TextVariable::txtNoOfFixedTextBytes},
    {"txtNoOfFollowingLNDStructured", TextVariable::txtNoOfFollowingLNDStructured},
    {"txtNoOfIBMCharacterNames", TextVariable::txtNoOfIBMCharacterNames},
    {"txtNoOfRepetitions", TextVariable::txtNoOfRepetitions},
    {"txtNoOfSubordinateObjekts", TextVariable::txtNoOfSubordinateObjekts},
    {"txtNoOfTilesInX", TextVariable::txtNoOfTilesInX},
    {"txtNoOfTilesInY", TextVariable::txtNoOfTilesInY},
    {"txtNoOfVariableDataBytes", TextVariable::txtNoOfVariableDataBytes},
    {"txtNoOperation", TextVariable::txtNoOperation},
    {"txtNoSheetCollectionAtMedium", TextVariable::txtNoSheetCollectionAtMedium},
    {"txtNoStructuredFieldFound", TextVariable::txtNoStructuredFieldFound},
    {"txtNominalCharacterIncrementUsedWith", TextVariable::txtNominalCharacterIncrementUsedWith},
    {"txtNominalFontHeight", TextVariable::txtNominalFontHeight},
    {"txtNominalFontWidth", TextVariable::txtNominalFontWidth},
    {"txtNominalHeightOfLowercaseCharacters", TextVariable::txtNominalHeightOfLowercaseCharacters},
    {"txtNominalHeightOfUppercaseCharacters", TextVariable::txtNominalHeightOfUppercaseCharacters},
    {"txtNonSymmetric120X144", TextVariable::txtNonSymmetric120X144},
    {"txtNone", TextVariable::txtNone},
    {"txtNonzeroWinding", TextVariable::txtNonzeroWinding},
    {"txtNormal", TextVariable::txtNormal},
    {"txtNormalLineWidth", TextVariable::txtNormalLineWidth},
    {"txtNormalLineWidth2", TextVariable::txtNormalLineWidth2},
    {"txtNotARegularFile", TextVariable::txtNotARegularFile},
    {"txtNotAbsoluteNotDefined", TextVariable::txtNotAbsoluteNotDefined},
    {"txtNotActive", TextVariable::txtNotActive},
    {"txtNotEnoughMemory", TextVariable::txtNotEnoughMemory},
    {"txtNotSpecified", TextVariable::txtNotSpecified},
    {"txtNotSpecified2", TextVariable::txtNotSpecified2},
    {"txtNotUsed", TextVariable::txtNotUsed},
    {"txtNotUsed2", TextVariable::txtNotUsed2},
    {"txtNothingToExtractIsSelected", TextVariable::txtNothingToExtractIsSelected},
    {"txtNothingWrittenReloadTheFile", TextVariable::txtNothingWrittenReloadTheFile},
    {"txtNumberOfAdvances", TextVariable::txtNumberOfAdvances},
    {"txtNumberOfComponentsOfInput", TextVariable::txtNumberOfComponentsOfInput},
    {"txtNumberOfComponentsOfOutput", TextVariable::txtNumberOfComponentsOfOutput},
    {"txtNumberOfGlyphs", TextVariable::txtNumberOfGlyphs},
    {"txtNumberOfGridPointsPer", TextVariable::txtNumberOfGridPointsPer},
    {"txtNumberOfLUTData", TextVariable::txtNumberOfLUTData},
    {"txtNumberOfOffsets", TextVariable::txtNumberOfOffsets},
    {"txtNumberOfTheFirstCopy", TextVariable::txtNumberOfTheFirstCopy},
    {"txtNumberOfTheLastCopy", TextVariable::txtNumberOfTheLastCopy},
    {"txtOCAFunctionSet", TextVariable::txtOCAFunctionSet},
    {"txtObjectArea", TextVariable::txtObjectArea},
    {"txtObjectClass", TextVariable::txtObjectClass},
    {"txtObjectContainer", TextVariable::txtObjectContainer},
    {"txtObjectContainerContainsOEGStructured", TextVariable::txtObjectContainerContainsOEGStructured},
    {"txtObjectContainerType", TextVariable::txtObjectContainerType},
    {"txtObjectDataIsCarriedIn", TextVariable::txtObjectDataIsCarriedIn},
    {"txtObjectDataIsCarriedIn2", TextVariable::txtObjectDataIsCarriedIn2},
    {"txtObjectOffset", TextVariable::txtObjectOffset},
    {"txtObjectOriginAndRotation", TextVariable::txtObjectOriginAndRotation},
    {"txtObjectSizeInBytes", TextVariable::txtObjectSizeInBytes},
    {"txtObjectSizeInStructuredFields", TextVariable::txtObjectSizeInStructuredFields},
    {"txtObjectType", TextVariable::txtObjectType},
    {"txtObjectVersion", TextVariable::txtObjectVersion},
    {"txtOffsetInXDirection", TextVariable::txtOffsetInXDirection},
    {"txtOffsetInYDirection", TextVariable::txtOffsetInYDirection},
    {"txtOffsetOfImageData", TextVariable::txtOffsetOfImageData},
    {"txtOnlyRegularFilesAreRead", TextVariable::txtOnlyRegularFilesAreRead},
    {"txtOnlyTexts", TextVariable::txtOnlyTexts},
    {"txtOperationCornerOrEdge", TextVariable::txtOperationCornerOrEdge},
    {"txtOperationPositionOnAxisIn", TextVariable::txtOperationPositionOnAxisIn},
    {"txtOrange", TextVariable::txtOrange},
    {"txtOrange2", TextVariable::txtOrange2},
    {"txtOrderSegmentUnknown", TextVariable::txtOrderSegmentUnknown},
    {"txtOriginOfContentsXAxis", TextVariable::txtOriginOfContentsXAxis},
    {"txtOriginOfContentsYAxis", TextVariable::txtOriginOfContentsYAxis},
    {"txtOriginXAxis", TextVariable::txtOriginXAxis},
    {"txtOriginYAxis", TextVariable::txtOriginYAxis},
    {"txtOtherObjectData", TextVariable::txtOtherObjectData},
    {"txtOutlineBaseUnitXAxis", TextVariable::txtOutlineBaseUnitXAxis},
    {"txtOutlineBaseUnitYAxis", TextVariable::txtOutlineBaseUnitYAxis},
    {"txtOutlineCharacterID", TextVariable::txtOutlineCharacterID},
    {"txtOutlineCharacterIDInCMAP", TextVariable::txtOutlineCharacterIDInCMAP},
    {"txtOutlineCharacterIDIsStored", TextVariable::txtOutlineCharacterIDIsStored},
    {"txtOutlineCharacterSetID", TextVariable::txtOutlineCharacterSetID},
    {"txtOverlay", TextVariable::txtOverlay},
    {"txtOverlayType", TextVariable::txtOverlayType},
    {"txtOverlayType2", TextVariable::txtOverlayType2},
    {"txtOverpaintOpaque", TextVariable::txtOverpaintOpaque},
    {"txtOverprintActualPageWithFollowing", TextVariable::txtOverprintActualPageWithFollowing},
    {"txtOverstrike", TextVariable::txtOverstrike},
    {"txtP", TextVariable::txtP},
    {"txtPCSIlluminant", TextVariable::txtPCSIlluminant},
    {"txtPDFPresentationSpaceSize", TextVariable::txtPDFPresentationSpaceSize},
    {"txtPDFStandardSecurityHandler", TextVariable::txtPDFStandardSecurityHandler},
    {"txtPage", TextVariable::txtPage},
    {"txtPage2", TextVariable::txtPage2},
    {"txtPageCountControl", TextVariable::txtPageCountControl},
    {"txtPageDefinition", TextVariable::txtPageDefinition},
    {"txtPageHeader", TextVariable::txtPageHeader},
    {"txtPageHeader2", TextVariable::txtPageHeader2},
    {"txtPageNoInSequence", TextVariable::txtPageNoInSequence},
    {"txtPageOverlay", TextVariable::txtPageOverlay},
    {"txtPagePosition", TextVariable::txtPagePosition},
    {"txtPageSegment", TextVariable::txtPageSegment},
    {"txtPageTrailer", TextVariable::txtPageTrailer},
    {"txtPageTrailer2", TextVariable::txtPageTrailer2},
    {"txtPaperTray", TextVariable::txtPaperTray},
    {"txtParameterType", TextVariable::txtParameterType},
    {"txtPartition", TextVariable::txtPartition},
    {"txtPassMediumOrientationToCut", TextVariable::txtPassMediumOrientationToCut},
    {"txtPatternAttributes", TextVariable::txtPatternAttributes},
    {"txtPatternReferencePointX", TextVariable::txtPatternReferencePointX},
    {"txtPatternSet", TextVariable::txtPatternSet},
    {"txtPatternSymbol", TextVariable::txtPatternSymbol},
    {"txtPel", TextVariable::txtPel},
    {"txtPerceptual", TextVariable::txtPerceptual},
    {"txtPerfectBind", TextVariable::txtPerfectBind},
    {"txtPerforationCut", TextVariable::txtPerforationCut},
    {"txtPictureDimension", TextVariable::txtPictureDimension},
    {"txtPicturePresentationSpace", TextVariable::txtPicturePresentationSpace},
    {"txtPink", TextVariable::txtPink},
    {"txtPinkMagenta", TextVariable::txtPinkMagenta},
    {"txtPlaceAllRemainingBytes", TextVariable::txtPlaceAllRemainingBytes},
    {"txtPlaceOverlaysUsingTheOrigin", TextVariable::txtPlaceOverlaysUsingTheOrigin},
    {"txtPleaseEnterYourSearchCriteria", TextVariable::txtPleaseEnterYourSearchCriteria},
    {"txtPlusSign", TextVariable::txtPlusSign},
    {"txtPoint", TextVariable::txtPoint},
    {"txtPortrait", TextVariable::txtPortrait},
    {"txtPortrait90", TextVariable::txtPortrait90},
    {"txtPositionInTargetObject", TextVariable::txtPositionInTargetObject},
    {"txtPositionOfHRILine", TextVariable::txtPositionOfHRILine},
    {"txtPrecedingElementExists", TextVariable::txtPrecedingElementExists},
    {"txtPrecision", TextVariable::txtPrecision},
    {"txtPrecisionOfDataElements", TextVariable::txtPrecisionOfDataElements},
    {"txtPreferredCMMType", TextVariable::txtPreferredCMMType},
    {"txtPreprocessAndCacheAt0", TextVariable::txtPreprocessAndCacheAt0},
    {"txtPreprocessAndCacheAt180", TextVariable::txtPreprocessAndCacheAt180},
    {"txtPreprocessAndCacheAt270", TextVariable::txtPreprocessAndCacheAt270},
    {"txtPreprocessAndCacheAt90", TextVariable::txtPreprocessAndCacheAt90},
    {"txtPresentationTextWithOEG", TextVariable::txtPresentationTextWithOEG},
    {"txtPreviewAndPrintingNotAvailable", TextVariable::txtPreviewAndPrintingNotAvailable},
    {"txtPrimaryPlatform", TextVariable::txtPrimaryPlatform},
    {"txtPrintOverlaysSpecifiedInThe", TextVariable::txtPrintOverlaysSpecifiedInThe},
    {"txtPrintPageNumber", TextVariable::txtPrintPageNumber},
    {"txtPrintPageNumber2", TextVariable::txtPrintPageNumber2},
    {"txtPrintThisPartitionOn", TextVariable::txtPrintThisPartitionOn},
    {"txtPrintVariablePageDataTo", TextVariable::txtPrintVariablePageDataTo},
    {"txtPrinterDefault", TextVariable::txtPrinterDefault},
    {"txtPrinterDeviceType", TextVariable::txtPrinterDeviceType},
    {"txtPrinterManufacturer", TextVariable::txtPrinterManufacturer},
    {"txtPrinterModel", TextVariable::txtPrinterModel},
    {"txtPrivateLimited", TextVariable::txtPrivateLimited},
    {"txtProcess", TextVariable::txtProcess},
    {"txtProcessAsAuditCMR", TextVariable::txtProcessAsAuditCMR},
    {"txtProcessAsDevicelinkCMR", TextVariable::txtProcessAsDevicelinkCMR},
    {"txtProcessAsInstructionCMR", TextVariable::txtProcessAsInstructionCMR},
    {"txtProcessColor", TextVariable::txtProcessColor},
    {"txtProcessingModeForTheCMR", TextVariable::txtProcessingModeForTheCMR},
    {"txtProcessingStoppedAtByte", TextVariable::txtProcessingStoppedAtByte},
    {"txtProcessorID", TextVariable::txtProcessorID},
    {"txtProfileCannotBeUsedIndependently", TextVariable::txtProfileCannotBeUsedIndependently},
    {"txtProfileConnectionSpacePCS", TextVariable::txtProfileConnectionSpacePCS},
    {"txtProfileDeviceClass", TextVariable::txtProfileDeviceClass},
    {"txtProfileIDMD5", TextVariable::txtProfileIDMD5},
    {"txtProfileVersionNumber", TextVariable::txtProfileVersionNumber},
    {"txtProlog", TextVariable::txtProlog},
    {"txtPropertySpecificField1", TextVariable::txtPropertySpecificField1},
    {"txtPropertySpecificField2", TextVariable::txtPropertySpecificField2},
    {"txtPropertySpecificField3", TextVariable::txtPropertySpecificField3},
    {"txtPropertySpecificField4", TextVariable::txtPropertySpecificField4},
    {"txtPropertySpecificField5", TextVariable::txtPropertySpecificField5},
    {"txtPublicUnlimited", TextVariable::txtPublicUnlimited},
    {"txtPunch", TextVariable::txtPunch},
    {"txtPurple", TextVariable::txtPurple},
    {"txtQ", TextVariable::txtQ},
    {"txtQuestion", TextVariable::txtQuestion},
    {"txtQuillmarkHelpHlp", TextVariable::txtQuillmarkHelpHlp},
    {"txtR", TextVariable::txtR},
    {"txtRMARK", TextVariable::txtRMARK},
    {"txtRadiusFullArc", TextVariable::txtRadiusFullArc},
    {"txtRasterDirection", TextVariable::txtRasterDirection},
    {"txtRasterPatternDataIndex", TextVariable::txtRasterPatternDataIndex},
    {"txtRastered", TextVariable::txtRastered},
    {"txtReallyDeleteThisEntry", TextVariable::txtReallyDeleteThisEntry},
    {"txtReasonAndExplanation", TextVariable::txtReasonAndExplanation},
    {"txtReasonNoDumpWasWrittenFor", TextVariable::txtReasonNoDumpWasWrittenFor},
    {"txtRecord", TextVariable::txtRecord},
    {"txtRecordDelimiterContained", TextVariable::txtRecordDelimiterContained},
    {"txtRecordIsPartOfA", TextVariable::txtRecordIsPartOfA},
    {"txtRecordRCD", TextVariable::txtRecordRCD},
    {"txtRecordSubType", TextVariable::txtRecordSubType},
    {"txtRecordType", TextVariable::txtRecordType},
    {"txtRecordingAlgorithm", TextVariable::txtRecordingAlgorithm},
    {"txtRed", TextVariable::txtRed},
    {"txtRed2", TextVariable::txtRed2},
    {"txtRedactional", TextVariable::txtRedactional},
    {"txtReferenceCoordinateSystem", TextVariable::txtReferenceCoordinateSystem},
    {"txtReflective", TextVariable::txtReflective},
    {"txtRegisteredObjectType", TextVariable::txtRegisteredObjectType},
    {"txtRelative", TextVariable::txtRelative},
    {"txtRelativeBaselinePosition", TextVariable::txtRelativeBaselinePosition},
    {"txtRelativeInlinePosition", TextVariable::txtRelativeInlinePosition},
    {"txtRenderingIntent", TextVariable::txtRenderingIntent},
    {"txtRenderingIntent2", TextVariable::txtRenderingIntent2},
    {"txtReplace", TextVariable::txtReplace},
    {"txtReplace2", TextVariable::txtReplace2},
    {"txtReplaceAddFollowingSettings", TextVariable::txtReplaceAddFollowingSettings},
    {"txtReplaceExistingColorTable", TextVariable::txtReplaceExistingColorTable},
    {"txtReportCMRTagExceptions", TextVariable::txtReportCMRTagExceptions},
    {"txtReportError", TextVariable::txtReportError},
    {"txtReportFinishingException", TextVariable::txtReportFinishingException},
    {"txtReportTextException", TextVariable::txtReportTextException},
    {"txtReset", TextVariable::txtReset},
    {"txtResetPageNumber", TextVariable::txtResetPageNumber},
    {"txtResetPageNumber2", TextVariable::txtResetPageNumber2},
    {"txtResetParagraphDirection", TextVariable::txtResetParagraphDirection},
    {"txtResolutionXY", TextVariable::txtResolutionXY},
    {"txtResourceList", TextVariable::txtResourceList},
    {"txtResourceType", TextVariable::txtResourceType},
    {"txtResume", TextVariable::txtResume},
    {"txtReverseLandscape", TextVariable::txtReverseLandscape},
    {"txtReversePortrait", TextVariable::txtReversePortrait},
    {"txtRevision", TextVariable::txtRevision},
    {"txtRight", TextVariable::txtRight},
    {"txtRight2", TextVariable::txtRight2},
    {"txtRightEdge", TextVariable::txtRightEdge},
    {"txtRightMargin", TextVariable::txtRightMargin},
    {"txtRightToLeft", TextVariable::txtRightToLeft},
    {"txtRingBind", TextVariable::txtRingBind},
    {"txtRotationOfTheBaselineTo", TextVariable::txtRotationOfTheBaselineTo},
    {"txtRotationOfTheCursorTo", TextVariable::txtRotationOfTheCursorTo},
    {"txtRotationXAxisClockwise", TextVariable::txtRotationXAxisClockwise},
    {"txtRotationXAxisContents", TextVariable::txtRotationXAxisContents},
    {"txtRotationYAxisClockwise", TextVariable::txtRotationYAxisClockwise},
    {"txtRotationYAxisContents", TextVariable::txtRotationYAxisContents},
    {"txtRound", TextVariable::txtRound},
    {"txtRound2", TextVariable::txtRound2},
    {"txtRoundedCornerEllipseLengthX", TextVariable::txtRoundedCornerEllipseLengthX},
    {"txtRoundedCornerEllipseLengthY", TextVariable::txtRoundedCornerEllipseLengthY},
    {"txtRule", TextVariable::txtRule},
    {"txtS", TextVariable::txtS},
    {"txtSaddleStitchIn", TextVariable::txtSaddleStitchIn},
    {"txtSaddleStitchOut", TextVariable::txtSaddleStitchOut},
    {"txtSatin", TextVariable::txtSatin},
    {"txtSaturation", TextVariable::txtSaturation},
    {"txtSaturation2", TextVariable::txtSaturation2},
    {"txtSaturation3", TextVariable::txtSaturation3},
    {"txtSaveChanges", TextVariable::txtSaveChanges},
    {"txtSaveResource", TextVariable::txtSaveResource},
    {"txtScope", TextVariable::txtScope},
    {"txtScopeOfTheCMR", TextVariable::txtScopeOfTheCMR},
    {"txtSearchNOPsOnly", TextVariable::txtSearchNOPsOnly},
    {"txtSearchTLEsOnly", TextVariable::txtSearchTLEsOnly},
    {"txtSecondCornerXAxis", TextVariable::txtSecondCornerXAxis},
    {"txtSecondCornerYAxis", TextVariable::txtSecondCornerYAxis},
    {"txtSecondaryResource", TextVariable::txtSecondaryResource},
    {"txtSegmentOrder", TextVariable::txtSegmentOrder},
    {"txtSelectAFPFile", TextVariable::txtSelectAFPFile},
    {"txtSemiGloss", TextVariable::txtSemiGloss},
    {"txtSeparationCut", TextVariable::txtSeparationCut},
    {"txtSequenceNumber", TextVariable::txtSequenceNumber},
    {"txtSetAllAttributesToDefault", TextVariable::txtSetAllAttributesToDefault},
    {"txtSetCursorToXPosition", TextVariable::txtSetCursorToXPosition},
    {"txtSetCursorToYPosition", TextVariable::txtSetCursorToYPosition},
    {"txtSetNewWritingPositionX", TextVariable::txtSetNewWritingPositionX},
    {"txtSetNewWritingPositionY", TextVariable::txtSetNewWritingPositionY},
    {"txtSetTextColor", TextVariable::txtSetTextColor},
    {"txtSetUpInformation", TextVariable::txtSetUpInformation},
    {"txtSettingsFileBinary", TextVariable::txtSettingsFileBinary},
    {"txtSettingsFileKeptAs", TextVariable::txtSettingsFileKeptAs},
    {"txtSettingsFileKeptAsAfterSeverity", TextVariable::txtSettingsFileKeptAsAfterSeverity},
    {"txtSettingsFileNoHeader", TextVariable::txtSettingsFileNoHeader},
    {"txtSettingsFileNotAFile", TextVariable::txtSettingsFileNotAFile},
    {"txtSettingsFileNotRead", TextVariable::txtSettingsFileNotRead},
    {"txtSettingsFileNotReadAfterSeverity", TextVariable::txtSettingsFileNotReadAfterSeverity},
    {"txtSettingsFileNotSetAside", TextVariable::txtSettingsFileNotSetAside},
    {"txtSettingsFileNotWritten", TextVariable::txtSettingsFileNotWritten},
    {"txtSettingsFileOnlyComments", TextVariable::txtSettingsFileOnlyComments},
    {"txtSettingsFileTooLarge", TextVariable::txtSettingsFileTooLarge},
    {"txtSettingsFileWouldBeTooLarge", TextVariable::txtSettingsFileWouldBeTooLarge},
    {"txtSettingsFolderReadOnly", TextVariable::txtSettingsFolderReadOnly},
    {"txtSettingsFolderReadOnlyAfterSeverity", TextVariable::txtSettingsFolderReadOnlyAfterSeverity},
    {"txtSettingsKeyNotInFile", TextVariable::txtSettingsKeyNotInFile},
    {"txtSettingsLine", TextVariable::txtSettingsLine},
    {"txtSettingsLinesNotRead", TextVariable::txtSettingsLinesNotRead},
    {"txtSettingsLinesNotReadAfterSeverity", TextVariable::txtSettingsLinesNotReadAfterSeverity},
    {"txtSettingsStoreError", TextVariable::txtSettingsStoreError},
    {"txtSeverityAndText", TextVariable::txtSeverityAndText},
    {"txtSeverityError", TextVariable::txtSeverityError},
    {"txtSeverityFatalError", TextVariable::txtSeverityFatalError},
    {"txtSeverityNote", TextVariable::txtSeverityNote},
    {"txtSeverityWarning", TextVariable::txtSeverityWarning},
    {"txtShading", TextVariable::txtShading},
    {"txtShortDashedLine", TextVariable::txtShortDashedLine},
    {"txtSignedBinaryNumber", TextVariable::txtSignedBinaryNumber},
    {"txtSingleBarCodeHeight", TextVariable::txtSingleBarCodeHeight},
    {"txtSingleDocument", TextVariable::txtSingleDocument},
    {"txtSingleGateFoldIn", TextVariable::txtSingleGateFoldIn},
    {"txtSingleGateFoldOut", TextVariable::txtSingleGateFoldOut},
    {"txtSinglePage", TextVariable::txtSinglePage},
    {"txtSize", TextVariable::txtSize},
    {"txtSizeInXDirection", TextVariable::txtSizeInXDirection},
    {"txtSizeInXDirection2", TextVariable::txtSizeInXDirection2},
    {"txtSizeInYDirection", TextVariable::txtSizeInYDirection},
    {"txtSizeInYDirection2", TextVariable::txtSizeInYDirection2},
    {"txtSizeOfFillRectangleIn", TextVariable::txtSizeOfFillRectangleIn},
    {"txtSizeOfFillRectangleIn2", TextVariable::txtSizeOfFillRectangleIn2},
    {"txtSolidFill", TextVariable::txtSolidFill},
    {"txtSolidLine", TextVariable::txtSolidLine},
    {"txtSorryThisFileCantBe", TextVariable::txtSymbol4},
    {"txtSortOrderOfTheFollowing", TextVariable::txtSortOrderOfTheFollowing},
    {"txtSource", TextVariable::txtSource},
    {"txtSpaceCharacterCodePoint", TextVariable::txtSpaceCharacterCodePoint},
    {"txtSpaceCharacterIncrement", TextVariable::txtSpaceCharacterIncrement},
    {"txtSpaceCharacterSectionID", TextVariable::txtSpaceCharacterSectionID},
    {"txtSquare", TextVariable::txtSquare},
    {"txtStartAngle", TextVariable::txtStartAngle},
    {"txtStartByte", TextVariable::txtStartByte},
    {"txtStartIndex", TextVariable::txtStartIndex},
    {"txtStartItOnADesktop", TextVariable::txtStartItOnADesktop},
    {"txtStartStopSymbolsShownAs", TextVariable::txtStartStopSymbolsShownAs},
    {"txtSteps", TextVariable::txtSteps},
    {"txtStop", TextVariable::txtStop},
    {"txtStop2", TextVariable::txtStop2},
    {"txtStopPresentationAtFirstFinishing", TextVariable::txtStopPresentationAtFirstFinishing},
    {"txtStopPresentationAtFirstText", TextVariable::txtStopPresentationAtFirstText},
    {"txtStopPresentationAtFirstText2", TextVariable::txtStopPresentationAtFirstText2},
    {"txtStorageMediaID", TextVariable::txtStorageMediaID},
    {"txtStructuredField", TextVariable::txtStructuredField},
    {"txtStructuredFieldDoesNotMatch", TextVariable::txtStructuredFieldDoesNotMatch},
    {"txtStructuredFieldOffsetToThe", TextVariable::txtStructuredFieldOffsetToThe},
    {"txtSubpageID", TextVariable::txtSubpageID},
    {"txtSubscriptionInPELS", TextVariable::txtSubscriptionInPELS},
    {"txtSubsetType", TextVariable::txtSubsetType},
    {"txtSubsetType2", TextVariable::txtSubsetType2},
    {"txtSubsetType3", TextVariable::txtSubsetType3},
    {"txtSubsetType4", TextVariable::txtSubsetType4},
    {"txtSubsetType5", TextVariable::txtSubsetType5},
    {"txtSubstituteMissingColorWith", TextVariable::txtSubstituteMissingColorWith},
    {"txtSubtractive", TextVariable::txtSubtractive},
    {"txtSubtype", TextVariable::txtSubtype},
    {"txtSuccessorHint", TextVariable::txtSuccessorHint},
    {"txtSuperscriptionInPELS", TextVariable::txtSuperscriptionInPELS},
    {"txtSupplementalInformation", TextVariable::txtSupplementalInformation},
    {"txtSuppressBlanksAndAdjustBar", TextVariable::txtSuppressBlanksAndAdjustBar},
    {"txtSuppressData", TextVariable::txtSuppressData},
    {"txtSuppressSymbolPresentOnlyHRI", TextVariable::txtSuppressSymbolPresentOnlyHRI},
    {"txtSuppressionTokenName", TextVariable::txtSuppressionTokenName},
    {"txtSweepAngle", TextVariable::txtSweepAngle},
    {"txtSymbol", TextVariable::txtSymbol},
    {"txtSymbol2", TextVariable::txtSymbol2},
    {"txtSymbol3", TextVariable::txtSymbol3},
    {"txtSymbol4", TextVariable::txtSymbol4},
    {"txtSymbol5", TextVariable::txtSymbol5},
    {"txtSymbol6", TextVariable::txtSymbol6},
    {"txtSymmetric", TextVariable::txtSymmetric},
    {"txtSystem", TextVariable::txtSystem},
    {"txtTagSignature", TextVariable::txtTagSignature},
    {"txtTagType", TextVariable::txtTagType},
    {"txtTakeActionAfterSubpageBoundary", TextVariable::txtTakeActionAfterSubpageBoundary},
    {"txtTakeActionBeforeSubpageBoundary", TextVariable::txtTakeActionBeforeSubpageBoundary},
    {"txtTarget", TextVariable::txtTarget},
    {"txtTemporaryBaseline", TextVariable::txtTemporaryBaseline},
    {"txtTerminate", TextVariable::txtTerminate},
    {"txtText3", TextVariable::txtText3},
    {"txtText4", TextVariable::txtText4},
    {"txtText5", TextVariable::txtText5},
    {"txtText6", TextVariable::txtText6},
    {"txtTextAndSpaces", TextVariable::txtTextAndSpaces},
    {"txtTextFromLNDRCD", TextVariable::txtTextFromLNDRCD},
    {"txtTextValueNotClosed", TextVariable::txtTextValueNotClosed},
    {"txtTheHexDataOfThis", TextVariable::txtTheHexDataOfThis},
    {"txtTheIMMStructuredFieldWas", TextVariable::txtTheIMMStructuredFieldWas},
    {"txtTheResourceIsUsedOn", TextVariable::txtTheResourceIsUsedOn},
    {"txtThisDataObject", TextVariable::txtThisDataObject},
    {"txtThisDocument", TextVariable::txtThisDocument},
    {"txtThisFile", TextVariable::txtThisFile},
    {"txtThisFileContains5ABytes", TextVariable::txtThisFileContains5ABytes},
    {"txtThisFileContainsRecordDescriptor", TextVariable::txtThisFileContainsRecordDescriptor},
    {"txtThisFileDoesNOTContain", TextVariable::txtThisFileDoesNOTContain},
    {"txtThisFileDoesNOTContain2", TextVariable::txtThisFileDoesNOTContain2},
    {"txtThisFileDoesNOTContain3", TextVariable::txtThisFileDoesNOTContain3},
    {"txtThisFileSeemsToBe", TextVariable::txtThisFileSeemsToBe},
    {"txtThisFontExtendsAnAlready", TextVariable::txtThisFontExtendsAnAlready},
    {"txtThisModuleCanNotBe", TextVariable::txtThisModuleCanNotBe},
    {"txtThisPageGroup", TextVariable::txtThisPageGroup},
    {"txtThisPageOrOverlay", TextVariable::txtThisPageOrOverlay},
    {"txtThisRecordContainsExtendedInformation", TextVariable::txtThisRecordContainsExtendedInformation},
    {"txtThisRecordContainsPaddingBytes", TextVariable::txtThisRecordContainsPaddingBytes},
    {"txtThisStructuredFieldContainsPadding", TextVariable::txtThisStructuredFieldContainsPadding},
    {"txtThisStructuredFieldHasTo", TextVariable::txtThisStructuredFieldHasTo},
    {"txtTile", TextVariable::txtTile},
    {"txtTileOrder", TextVariable::txtTileOrder},
    {"txtTileResolution", TextVariable::txtTileResolution},
    {"txtTileResourceLocalID", TextVariable::txtTileResourceLocalID},
    {"txtTimeStamp", TextVariable::txtTimeStamp},
    {"txtTimeStampType", TextVariable::txtTimeStampType},
    {"txtTimingOfAction", TextVariable::txtTimingOfAction},
    {"txtToBeContinued", TextVariable::txtToBeContinued},
    {"txtToneTransferCurve", TextVariable::txtToneTransferCurve},
    {"txtTonerSaverMode", TextVariable::txtTonerSaverMode},
    {"txtToolsForPrintStreams", TextVariable::txtToolsForPrintStreams},
    {"txtTopEdge", TextVariable::txtTopEdge},
    {"txtTopLeftCornerOrTop", TextVariable::txtTopLeftCornerOrTop},
    {"txtTopMargin", TextVariable::txtTopMargin},
    {"txtTopRightCornerOrRight", TextVariable::txtTopRightCornerOrRight},
    {"txtTopToBottom", TextVariable::txtTopToBottom},
    {"txtTransparency", TextVariable::txtTransparency},
    {"txtTransparentNoColor", TextVariable::txtTransparentNoColor},
    {"txtTrapping", TextVariable::txtTrapping},
    {"txtTreated", TextVariable::txtTreated},
    {"txtTrimAfterCenterFoldOr", TextVariable::txtTrimAfterCenterFoldOr},
    {"txtTriplet", TextVariable::txtTriplet},
    {"txtTripletMatchID", TextVariable::txtTripletMatchID},
    {"txtTripletSpecifiesParameter", TextVariable::txtTripletSpecifiesParameter},
    {"txtTrue", TextVariable::txtTrue},
    {"txtTruncated", TextVariable::txtTruncated},
    {"txtTurquoiseCyan", TextVariable::txtTurquoiseCyan},
    {"txtType", TextVariable::txtType},
    {"txtType2", TextVariable::txtType2},
    {"txtUCTVersionLevel", TextVariable::txtUCTVersionLevel},
    {"txtUP3iPrintDataMapping", TextVariable::txtUP3iPrintDataMapping},
    {"txtUnchanged", TextVariable::txtUnchanged},
    {"txtUndefinedData", TextVariable::txtUndefinedData},
    {"txtUnderscore", TextVariable::txtUnderscore},
    {"txtUnderscoreWidth", TextVariable::txtUnderscoreWidth},
    {"txtUnfinishedChainingFlagOnLast", TextVariable::txtUnfinishedChainingFlagOnLast},
    {"txtUnicodeCharacterCode", TextVariable::txtUnicodeCharacterCode},
    {"txtUniformASpaceForAll", TextVariable::txtUniformASpaceForAll},
    {"txtUniformCharacterIncrementForHorizontal", TextVariable::txtUniformCharacterIncrementForHorizontal},
    {"txtUniformCharacterIncrementForVertical", TextVariable::txtUniformCharacterIncrementForVertical},
    {"txtUniformCharacterWidth", TextVariable::txtUniformCharacterWidth},
    {"txtUniformDistanceBetwennBaselineUnd", TextVariable::txtUniformDistanceBetwennBaselineUnd},
    {"txtUnitBase", TextVariable::txtUnitBase},
    {"txtUnitsPerOutlineUnitBase", TextVariable::txtUnitsPerOutlineUnitBase},
    {"txtUnitsPerOutlineUnitBase2", TextVariable::txtUnitsPerOutlineUnitBase2},
    {"txtUnitsPerUnitBaseX", TextVariable::txtUnitsPerUnitBaseX},
    {"txtUnitsPerUnitBaseX2", TextVariable::txtUnitsPerUnitBaseX2},
    {"txtUnitsPerUnitBaseY", TextVariable::txtUnitsPerUnitBaseY},
    {"txtUnitsPerUnitBaseY2", TextVariable::txtUnitsPerUnitBaseY2},
    {"txtUnknown", TextVariable::txtUnknown},
    {"txtUnknownControlSequence", TextVariable::txtUnknownControlSequence},
    {"txtUnknownSelfDefiningField", TextVariable::txtUnknownSelfDefiningField},
    {"txtUnsignedBinaryNumber", TextVariable::txtUnsignedBinaryNumber},
    {"txtUp", TextVariable::txtUp},
    {"txtUpperLeftCornerNoTrim", TextVariable::txtUpperLeftCornerNoTrim},
    {"txtUpperLeftCornerReplicateObject", TextVariable::txtUpperLeftCornerReplicateObject},
    {"txtUpperLeftCornerTrimTo", TextVariable::txtUpperLeftCornerTrimTo},
    {"txtUpperLeftEdge0", TextVariable::txtUpperLeftEdge0},
    {"txtUpperRightEdge90", TextVariable::txtUpperRightEdge90},
    {"txtUseConditionalProcessing", TextVariable::txtUseConditionalProcessing},
    {"txtUseConditionalProcessingCCPWith", TextVariable::txtUseConditionalProcessingCCPWith},
    {"txtUseDataToOverrideObject", TextVariable::txtUseDataToOverrideObject},
    {"txtUseFixedData", TextVariable::txtUseFixedData},
    {"txtUseFixedDataInformation", TextVariable::txtUseFixedDataInformation},
    {"txtUseFixedTextFDXBeginning", TextVariable::txtUseFixedTextFDXBeginning},
    {"txtUseMMCWithID", TextVariable::txtUseMMCWithID},
    {"txtUseNewFont", TextVariable::txtUseNewFont},
    {"txtUseOBPWithID", TextVariable::txtUseOBPWithID},
    {"txtUsePGPRepeatingGroupWith", TextVariable::txtUsePGPRepeatingGroupWith},
    {"txtUsePMCWithID", TextVariable::txtUsePMCWithID},
    {"txtUsePreviousBarCodeSymbol", TextVariable::txtUsePreviousBarCodeSymbol},
    {"txtUseRecordIDAsData", TextVariable::txtUseRecordIDAsData},
    {"txtUseRelativeInsteadAbsoluteCoordinates", TextVariable::txtUseRelativeInsteadAbsoluteCoordinates},
    {"txtUseSameDataWithOther", TextVariable::txtUseSameDataWithOther},
    {"txtUseSmallFontTable", TextVariable::txtUseSmallFontTable},
    {"txtUseStartTag", TextVariable::txtUseStartTag},
    {"txtUseVariableDataBeginningWith", TextVariable::txtUseVariableDataBeginningWith},
    {"txtUsedCoordinateFormat", TextVariable::txtUsedCoordinateFormat},
    {"txtUsedCoordinateSystem", TextVariable::txtUsedCoordinateSystem},
    {"txtValue2", TextVariable::txtValue2},
    {"txtValue3", TextVariable::txtValue3},
    {"txtValue4", TextVariable::txtValue4},
    {"txtValueBeforeFirstKey", TextVariable::txtValueBeforeFirstKey},
    {"txtValueNameNotQuoted", TextVariable::txtValueNameNotQuoted},
    {"txtValueNameWithoutEquals", TextVariable::txtValueNameWithoutEquals},
    {"txtValueOfUnknownForm", TextVariable::txtValueOfUnknownForm},
    {"txtValueOfUnreadableKeyLine", TextVariable::txtValueOfUnreadableKeyLine},
    {"txtValuesAreValidFor", TextVariable::txtValuesAreValidFor},
    {"txtVariableDataAtRunTime", TextVariable::txtVariableDataAtRunTime},
    {"txtVariableSpaceDimension", TextVariable::txtVariableSpaceDimension},
    {"txtVerticalLine", TextVariable::txtVerticalLine},
    {"txtVerticalLines", TextVariable::txtVerticalLines},
    {"txtVeryAccurate", TextVariable::txtVeryAccurate},
    {"txtVirtualOperationAxisOffsetIn", TextVariable::txtVirtualOperationAxisOffsetIn},
    {"txtWebsiteAddress", TextVariable::txtWebsiteAddress},
    {"txtWhite", TextVariable::txtWhite},
    {"txtWhite2", TextVariable::txtWhite2},
    {"txtWholeFile", TextVariable::txtWholeFile},
    {"txtWideToNarrowRatio", TextVariable::txtWideToNarrowRatio},
    {"txtWidth", TextVariable::txtWidth},
    {"txtWindowCouldNotBeCreated", TextVariable::txtWindowCouldNotBeCreated},
    {"txtWithBearerBarsAtTop", TextVariable::txtWithBearerBarsAtTop},
    {"txtWithCharacter", TextVariable::txtWithCharacter},
    {"txtWithCheckDigit", TextVariable::txtWithCheckDigit},
    {"txtWithFiveCheckDigits", TextVariable::txtWithFiveCheckDigits},
    {"txtWithStartBarChecksumStop", TextVariable::txtWithStartBarChecksumStop},
    {"txtWithSurroundingBearerBars", TextVariable::txtWithSurroundingBearerBars},
    {"txtWithTwoCheckDigits", TextVariable::txtWithTwoCheckDigits},
    {"txtWithoutCheckDigit", TextVariable::txtWithoutCheckDigit},
    {"txtWithoutStartBarChecksumStop", TextVariable::txtWithoutStartBarChecksumStop},
    {"txtXMDFieldPointer", TextVariable::txtXMDFieldPointer},
    {"txtXMLTag", TextVariable::txtXMLTag},
    {"txtY", TextVariable::txtY},
    {"txtY2", TextVariable::txtY2},
    {"txtY7", TextVariable::txtY7},
    {"txtYellow", TextVariable::txtYellow},
    {"txtYellow2", TextVariable::txtYellow2},
    {"txtYes", TextVariable::txtYes},
    {"txtZFolding", TextVariable::txtZFolding},
}};

}  // namespace

std::span<const TextEntry> TextTable() noexcept { return kTextTable; }
std::span<const TextVariableInfo> TextVariableInfos() noexcept { return kTextVariables; }
std::span<const InterfaceCaption> InterfaceCaptions() noexcept { return kInterfaceCaptions; }
std::span<const TextAlias> TextVariableAliases() noexcept { return kTextAliases; }
std::span<const TextAlias> TextVariableNameIndex() noexcept { return kNameIndex; }

}  // namespace quillmark

#undef QUILLMARK_WEBSITE_ADDRESS
#undef QUILLMARK_SUCCESSOR_ADDRESS
#undef QUILLMARK_SUPPORT_ADDRESS
