/*
 * Checks which language each text ends up in once a TextVariables object has been filled.
 * ApplyLanguage fills the interface texts from a requested and a stored language, while
 * AnalysingTexts fills the analysis labels from an analysis language and a program language. Every
 * test builds its own objects, calls one or both fill methods and compares the entries read by
 * enumerator with literal wording or with the vocabulary itself. Captions of menus and controls
 * are not held in such an object, so they are looked up by key through a helper that takes the
 * same pair of languages.
 */
#include "settings/vocabulary/TextVariables.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using enum TextVariable;

// Walks the caption list and resolves the first entry whose key matches. An unknown key is
// reported with ADD_FAILURE, which, unlike the ASSERT macros, may be used in a function that
// returns a value. The empty view returned afterwards then also fails the caller's comparison,
// since the callers expect non-empty text.
std::string_view CaptionText(std::string_view strKey, std::int16_t intRequested, std::int16_t intStored) {
    for (const InterfaceCaption& caption : InterfaceCaptions()) {
        if (caption.strKey == strKey) {
            return InterfaceCaptionText(caption, intRequested, intStored);
        }
    }
    ADD_FAILURE() << "no caption " << strKey;
    return {};
}

TEST(TextVariables, EmptyUntilFilled) {
    TextVariables texts;
    // The cast from the index relies on the enumerators running without gaps from 0 to
    // TextVariableCount - 1.
    for (std::size_t i = 0; i < TextVariableCount; ++i) {
        EXPECT_TRUE(texts[static_cast<TextVariable>(i)].empty()) << i;
    }
    // Each copy fills its own group only.
    texts.ApplyLanguage(LanguageGerman, LanguageGerman);
    EXPECT_EQ(texts[txtCancel], "Abbrechen");
    EXPECT_TRUE(texts[txtLength].empty());
    EXPECT_TRUE(texts[txtFontName].empty());

    // A second, untouched object is needed here: in the first one txtCancel is already filled, so
    // it could not show that AnalysingTexts leaves interface texts alone.
    TextVariables analysis;
    analysis.AnalysingTexts(LanguageGerman, LanguageGerman);
    EXPECT_EQ(analysis[txtRecord], "Datensatz");
    EXPECT_TRUE(analysis[txtCancel].empty());
    EXPECT_TRUE(analysis[txtFileCouldNotBeOpened].empty());
}

TEST(TextVariables, InterfaceTextsFollowTheRequestedLanguage) {
    // The placeholders %1 to %3 and the word NEWLINE are expected unreplaced, because filling the
    // texts does not substitute them. txtExtract has the English wording in its French column, so
    // the French pass must yield "&Extract %1 ...".
    const struct {
        TextVariable variable;
        std::string_view strEnglish, strGerman, strFrench;
    } cases[] = {
        {txtExtract, "&Extract %1 ...", "&Extrahieren von %1 ...", "&Extract %1 ..."},
        {txtLastChange, "Last change", "Letzte Änderung", "Dernière mise à jour"},
        {txtFileCouldNotBeOpened, "File %1 could not be opened! Following error occured: NEWLINE %2, %3",
         "Die Datei %1 konnte wegen folgendem Fehler nicht geöffnet werden: NEWLINE %2, %3",
         "Le fichier %1 ne peut pas s'ouvrir en raison de l'erreur : NEWLINE %2, %3"},
        {txtSymbol3, "No internet browser has been found for showing the following URL:\r\n%1",
         "Es konnte kein Internet Browser zur Anzeige der folgenden URL gestartet werden:\r\n%1",
         "Navigateur Internet inconnu pour afficher l'adresse suivante:\r\n%1"},
    };
    // One object serves all three passes, so every call must overwrite the previous language. A
    // German txtExtract left over from the second pass would fail in the French one.
    TextVariables texts;
    for (std::int16_t intLanguage : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
        texts.ApplyLanguage(intLanguage, intLanguage);
        for (const auto& c : cases) {
            const std::string_view strExpected =
                intLanguage == LanguageEnglish ? c.strEnglish : intLanguage == LanguageGerman ? c.strGerman : c.strFrench;
            EXPECT_EQ(texts[c.variable], strExpected) << TextVariableName(c.variable) << " " << intLanguage;
        }
    }
    // Menus and tool tips change with the language chosen in the list.
    EXPECT_EQ(CaptionText("mnuFile", LanguageGerman, LanguageEnglish), "&Datei");
    EXPECT_EQ(CaptionText("tlbOpen", LanguageGerman, LanguageEnglish), "Ö&ffnen ...");
    // Swapping the two languages of the line above flips the result, which shows that the
    // requested language decides for this caption and the stored one does not.
    EXPECT_EQ(CaptionText("tlbOpen", LanguageEnglish, LanguageGerman), "&Open ...");
    EXPECT_EQ(CaptionText("lblCodepageTLE", LanguageGerman, LanguageGerman), "Codepage für TLE-SF's");
    // French is requested, yet the English wording is expected for this caption.
    EXPECT_EQ(CaptionText("chkHexViewer", LanguageFrench, LanguageFrench), "Show &hex viewer");
    EXPECT_EQ(CaptionText("Resources", LanguageFrench, LanguageFrench), "Ressources");
}

TEST(TextVariables, MessagesWindowTextsKeepTheStoredLanguage) {
    TextVariables texts;
    // French chosen in the list while German is still the stored program language.
    texts.ApplyLanguage(LanguageFrench, LanguageGerman);
    // This text follows the second argument and stays German, while the two below follow the first
    // and turn French.
    EXPECT_EQ(texts[txtAlreadyPagesProcessedAbortingWith],
              "Bereits %1 Seiten analysiert! Unterbrechen ist jederzeit mit ESC-Taste oder STOP-Button möglich.");
    EXPECT_EQ(texts[txtQuestion], "Question");
    EXPECT_EQ(texts[txtSaveChanges], "Enregistrer modifications");
    EXPECT_EQ(CaptionText("frmMessages", LanguageFrench, LanguageGerman), "Nachrichten");
    EXPECT_EQ(CaptionText("Severity", LanguageFrench, LanguageGerman), "Schwere");
    EXPECT_EQ(CaptionText("mnuFile", LanguageFrench, LanguageGerman), "&Fichier");
}

TEST(TextVariables, AnalysisTextsFollowTheAnalysisLanguage) {
    TextVariables texts;
    texts.AnalysingTexts(LanguageGerman, LanguageGerman);
    EXPECT_EQ(texts[txtCollection], "Sammlung");
    EXPECT_EQ(texts[txtOffsetInXDirection], "Versatz in X-Richtung");
    EXPECT_EQ(texts[txtFontName], "Schriftartname");
    EXPECT_EQ(texts[txtPage2], "Seite");
    EXPECT_EQ(texts[txtStartByte], "Startbyte");

    // Refilling the same object must replace the German labels. "Font name" and "C-fold in" are
    // expected in English wording even though both arguments are French.
    texts.AnalysingTexts(LanguageFrench, LanguageFrench);
    EXPECT_EQ(texts[txtHexCodes], "Code hexadécimal");
    EXPECT_EQ(texts[txtElement], "Donnée");
    EXPECT_EQ(texts[txtFontName], "Font name");
    EXPECT_EQ(texts[txtCFoldIn], "C-fold in");
    EXPECT_EQ(texts[txtDisabledTextDirectionRL], "Désactivé, sens du texte R -> L");
}

TEST(TextVariables, GermanAndFrenchAnalysisShowTheirOwnLabels) {
    // Labels and value names of a typical property text: file node, structured
    // field frame, measurement and placement fields, fonts, common value names.
    const TextVariable sample[] = {
        txtStartByte, txtFilenamePath, txtFilesize, txtLength, txtContent, txtObjectType,
        txtBaseUnitXAxis, txtUnitsPerUnitBaseX, txtUnitsPerUnitBaseY2, txtSizeInXDirection, txtOriginXAxis,
        txtRotationXAxisClockwise, txtExternalFontName, txtResourceType, txtColorSpace, txtNewLine,
        txtBaselineIncrement, txtFont, txtColor, txtLineWidth, txtConditionNo, txtTimeStamp, txtCMRType,
        txtSubsetType, txtYes, txtNo, txtUnknown, txtInvalid, txtInch, txtCodePage, txtCharacterSet,
        txtLandscape, txtFront, txtSolidLine, txtWhite,
    };
    TextVariables english;
    english.AnalysingTexts(LanguageEnglish, LanguageEnglish);
    for (std::int16_t intLanguage : {LanguageGerman, LanguageFrench}) {
        TextVariables texts;
        texts.AnalysingTexts(intLanguage, intLanguage);
        for (TextVariable variable : sample) {
            // An empty text would also differ from the English one, so the inequality below proves
            // a translation only together with this check.
            EXPECT_FALSE(texts[variable].empty()) << TextVariableName(variable);
            // A label can be in the sample only if its wording differs from English in both
            // languages. txtFontName would fail, as it reads "Font name" in French as well as in
            // English.
            EXPECT_NE(texts[variable], english[variable]) << TextVariableName(variable) << " " << intLanguage;
        }
    }

    TextVariables german;
    german.AnalysingTexts(LanguageGerman, LanguageGerman);
    EXPECT_EQ(german[txtFilesize], "Dateigröße");
    EXPECT_EQ(german[txtUnitsPerUnitBaseX], "Einheiten pro Basiseinheit X-Achse");
    // Numbered variants are separate enumerators with their own entries, so equal wording has to
    // be checked rather than assumed.
    EXPECT_EQ(german[txtUnitsPerUnitBaseX2], german[txtUnitsPerUnitBaseX]);
    EXPECT_EQ(german[txtKontrollpunkt1X], "Kontrollpunkt 1 X=");
    EXPECT_EQ(german[txtToBeContinued], "... wird fortgesetzt ...");
    EXPECT_EQ(german[txtNoOfBytesInEach3], "Anzahl Bytes in jedem FNP-Element");
    EXPECT_EQ(german[txtYes], "Ja");
    EXPECT_EQ(german[txtRMARK], "RMARK");
    EXPECT_EQ(german[txtY2], "Y=");

    TextVariables french;
    french.AnalysingTexts(LanguageFrench, LanguageFrench);
    EXPECT_EQ(french[txtStartByte], "Octet de début");
    EXPECT_EQ(french[txtPlaceOverlaysUsingTheOrigin], "Placer les overlays à l'origine de la");
    EXPECT_EQ(french[txtPreprocessAndCacheAt90], "Prétraiter et mettre en cache à 90°");
    EXPECT_EQ(french[txtNo], "Non");
}

TEST(TextVariables, TechnicalEnglishKeepsProgramLanguageLabels) {
    // Program language German, "Analysis in english" ticked.
    const std::int16_t intLanguage = LanguageGerman;
    TextVariables texts;
    // With the option set to 1, the first argument resolves to English while the second stays
    // German. Ordinary labels therefore read "Length", and those bound to the program language
    // read "Schriftartname".
    texts.AnalysingTexts(AnalysisLanguage(intLanguage, 1), intLanguage);
    EXPECT_EQ(texts[txtLength], "Length");
    EXPECT_EQ(texts[txtName], "Name");
    EXPECT_EQ(texts[txtCollection], "Collection");
    EXPECT_EQ(texts[txtIntensityOfColorRed], "Intensity of color Red");
    EXPECT_EQ(texts[txtFontName], "Schriftartname");
    EXPECT_EQ(texts[txtIntensityOfRed], "Rot-Intensität");
    EXPECT_EQ(texts[txtAndMove], " und Pause=");
    EXPECT_EQ(texts[txtCFoldIn], "C-Falz innen");

    // Every program-language label reads the German text, every other the English one.
    for (std::size_t i = 0; i < TextVariableCount; ++i) {
        const auto variable = static_cast<TextVariable>(i);
        const TextVariableInfo& info = VariableInfo(variable);
        // Interface texts are still empty here because ApplyLanguage was never called, so
        // comparing them with the vocabulary would fail.
        if (info.IsInterfaceText()) {
            continue;
        }
        const std::int16_t intExpected = info.bolAlwaysProgramLanguage ? LanguageGerman : LanguageEnglish;
        // The expected value comes from the vocabulary, so this loop checks the choice of language
        // for every label, while the literals above pin the wording.
        EXPECT_EQ(texts[variable], VocabularyText(variable, intExpected)) << info.strName;
    }
}

TEST(TextVariables, InvalidLanguageReadsEnglish) {
    TextVariables texts;
    // None of the four numbers passed here selects German or French. The checks cover both
    // arguments of both calls: txtCancel depends on 9, the page message on 0, txtCollection on -1
    // and txtFontName on 4.
    texts.ApplyLanguage(9, 0);
    texts.AnalysingTexts(-1, 4);
    EXPECT_EQ(texts[txtCancel], "Cancel");
    EXPECT_EQ(texts[txtAlreadyPagesProcessedAbortingWith],
              "Already %1 pages processed! Aborting with ESC key or STOP button is possible at every time.");
    EXPECT_EQ(texts[txtCollection], "Collection");
    EXPECT_EQ(texts[txtFontName], "Font name");
}

}  // namespace
}  // namespace quillmark
