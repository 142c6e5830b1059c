/*
 * Holds the built-in vocabulary to fixed counts and to rules that can be checked by machine. A
 * text variable or a window caption leads to an entry number, and the entry holds the English,
 * German and French text; several names may lead to one entry. The first tests check these links
 * and the lookup by name, the next ones compare the three languages of each entry, and a last
 * group covers the program's own wording, the use of variables in the sources and invalid language
 * numbers. A new text therefore usually means changing the counts here as well.
 */
#include "settings/vocabulary/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramOwnTexts.h"

namespace quillmark {
namespace {

using enum TextVariable;

// Collects the entry numbers that belong to one part. As a set it counts an entry once, however
// many variables share it.
std::set<std::uint16_t> EntriesOf(VocabularyPart part) {
    std::set<std::uint16_t> entries;
    for (const TextVariableInfo& info : TextVariableInfos()) {
        if (info.part == part) {
            entries.insert(info.intEntry);
        }
    }
    // Some interface entries are reached only through a window caption: the part has 184 entries
    // but 114 variables. Without this step they would seem to belong to no part.
    if (part == VocabularyPart::Interface) {
        for (const InterfaceCaption& caption : InterfaceCaptions()) {
            // NoTextEntry marks a caption that has no entry in the table and must not be counted
            // as one.
            if (caption.intEntry != NoTextEntry) {
                entries.insert(caption.intEntry);
            }
        }
    }
    return entries;
}

TEST(TextTable, CountsPerPartMatchTheTables) {
    struct Expected {
        VocabularyPart part;
        std::size_t intVariables;
        std::size_t intEntries;
    };
    // Four labels of the structured-field group share one entry with their twin
    // (txtUnitsPerUnitBaseX2 ...); interface entries also serve captions and tool tips.
    const Expected expected[] = {
        {VocabularyPart::Interface, 114, 184},
        {VocabularyPart::StructuredFieldLabels, 163, 159},
        {VocabularyPart::ContentLabels, 123, 123},
        {VocabularyPart::LineDataLabels, 194, 194},
        {VocabularyPart::ImageAndColorLabels, 209, 209},
        {VocabularyPart::ValueAndUnitNames, 377, 377},
        {VocabularyPart::FurtherLabels, 3, 3},
    };
    std::size_t intAllEntries = 0;
    for (const Expected& row : expected) {
        // Variables are counted one by one here, shared entry or not, which is why the
        // structured-field group has 163 variables for 159 entries.
        const auto intVariables = std::count_if(TextVariableInfos().begin(), TextVariableInfos().end(),
                                                [&](const TextVariableInfo& info) { return info.part == row.part; });
        EXPECT_EQ(static_cast<std::size_t>(intVariables), row.intVariables) << static_cast<int>(row.part);
        EXPECT_EQ(EntriesOf(row.part).size(), row.intEntries) << static_cast<int>(row.part);
        intAllEntries += row.intEntries;
    }
    // 1,165 entries of the tables plus three labels the descriptions add, the
    // confirmation of an extraction, the message for a file that is not AFP,
    // the message for a file that changed while it was read, the message
    // for groups nested deeper than the tree shows and the 77 texts that the
    // program writes itself (reasons of failures, lines of a run without a
    // window, the settings file's problems and failed writes, the about box's
    // lines on the maker and the joins of these texts).
    EXPECT_EQ(TextTable().size(), 1249u);
    // 184 + 159 + 123 + 194 + 209 + 377 + 3 = 1249. An entry that no variable or caption reaches
    // makes the table larger than the sum; one reached from two parts makes the sum larger.
    EXPECT_EQ(intAllEntries, TextTable().size()) << "an entry belongs to no part or to two";
    EXPECT_EQ(TextVariableInfos().size(), TextVariableCount);
    // 114 interface variables, 1066 in the five analysis groups (163 + 123 + 194 + 209 + 377) and
    // the 3 further labels.
    EXPECT_EQ(TextVariableCount, 114u + 1066u + 3u);

    std::size_t intAnalysisProgramLanguage = 0;
    for (const TextVariableInfo& info : TextVariableInfos()) {
        // Counts only variables outside the interface part, for which the flag marks an exception
        // to the analysis language.
        intAnalysisProgramLanguage += (!info.IsInterfaceText() && info.bolAlwaysProgramLanguage) ? 1 : 0;
    }
    EXPECT_EQ(intAnalysisProgramLanguage, 63u);
    EXPECT_TRUE(VariableInfo(txtAlreadyPagesProcessedAbortingWith).bolAlwaysProgramLanguage);
    EXPECT_TRUE(VariableInfo(txtCFoldIn).bolAlwaysProgramLanguage);
    EXPECT_TRUE(VariableInfo(txtIntensityOfColorant12).bolAlwaysProgramLanguage);
    EXPECT_FALSE(VariableInfo(txtIntensityOfColorRed).bolAlwaysProgramLanguage);
}

TEST(TextTable, CaptionsCoverMenusToolbarOptionsAndMessages) {
    std::map<std::pair<std::string_view, CaptionKind>, int> counts;
    for (const InterfaceCaption& caption : InterfaceCaptions()) {
        // A pair of window and kind that is seen for the first time starts at zero.
        ++counts[{caption.strWindow, caption.kind}];
        // The flag has to be set for every caption of the messages window and for no caption of
        // another window.
        EXPECT_EQ(caption.bolAlwaysProgramLanguage, caption.strWindow == "frmMessages") << caption.strKey;
    }
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((counts[{"frmMainWindow", CaptionKind::MenuCaption}]), 25);
    EXPECT_EQ((counts[{"frmMainWindow", CaptionKind::ToolTip}]), 25);
    EXPECT_EQ((counts[{"frmOptions", CaptionKind::WindowCaption}]), 1);
    EXPECT_EQ((counts[{"frmOptions", CaptionKind::TabCaption}]), 5);
    EXPECT_EQ((counts[{"frmOptions", CaptionKind::ControlCaption}]), 29);
    EXPECT_EQ((counts[{"frmMessages", CaptionKind::WindowCaption}]), 1);
    EXPECT_EQ((counts[{"frmMessages", CaptionKind::ColumnHeader}]), 3);
    // 25 + 25 + 1 + 5 + 29 + 1 + 3 = 89, so a caption of a further window or kind cannot be added
    // without being noticed.
    EXPECT_EQ(InterfaceCaptions().size(), 89u);
}

// Finds a caption by its key and its kind together. When there is none, the failure is recorded
// but the test runs on, so the first caption is returned to give the reference something to refer
// to.
const InterfaceCaption& Caption(std::string_view strKey, CaptionKind kind) {
    for (const InterfaceCaption& caption : InterfaceCaptions()) {
        if (caption.strKey == strKey && caption.kind == kind) {
            return caption;
        }
    }
    ADD_FAILURE() << "no caption " << strKey;
    return InterfaceCaptions().front();
}

TEST(TextTable, SharedEntries) {
    // Tool tips that repeat a menu caption use the menu's entry, ampersand and all.
    EXPECT_EQ(Caption("tlbOpen", CaptionKind::ToolTip).intEntry, Caption("mnuFileOpen", CaptionKind::MenuCaption).intEntry);
    EXPECT_EQ(Caption("tlbPreview", CaptionKind::ToolTip).intEntry, Caption("fraPreview", CaptionKind::ControlCaption).intEntry);
    // One "Cancel" entry for the options button, the toolbar button and txtCancel.
    const std::uint16_t intCancel = Caption("btnCancel", CaptionKind::ControlCaption).intEntry;
    // Shared entries mean that changing one wording changes it in each of these places.
    EXPECT_EQ(Caption("tlbCancel", CaptionKind::ToolTip).intEntry, intCancel);
    EXPECT_EQ(VariableInfo(txtCancel).intEntry, intCancel);
    EXPECT_EQ(VariableInfo(txtUnitsPerUnitBaseX2).intEntry, VariableInfo(txtUnitsPerUnitBaseX).intEntry);
    EXPECT_EQ(VariableInfo(txtSizeInYDirection2).intEntry, VariableInfo(txtSizeInYDirection).intEntry);
    // A "2" at the end of a name does not by itself mean a shared entry: these two variables have
    // one each.
    EXPECT_NE(VariableInfo(txtRound2).intEntry, VariableInfo(txtRound).intEntry);

    EXPECT_EQ(Caption("mnuFileExtractResource", CaptionKind::MenuCaption).intEntry, NoTextEntry);
    for (std::int16_t intLanguage : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
        // The text must come out the same for all three language numbers.
        EXPECT_EQ(InterfaceCaptionText(Caption("tlbExtractResource", CaptionKind::ToolTip), intLanguage, intLanguage),
                  "&Extract resource ...");
    }
}

TEST(TextTable, NamesAreUniqueAndFoundByName) {
    std::set<std::string_view> names;
    // Goes by index because the position in the list has to equal the enumerator's value, which is
    // checked at the end of the loop. A row inserted at a different place than its enumerator
    // would shift every name after it.
    for (std::size_t i = 0; i < TextVariableInfos().size(); ++i) {
        const TextVariableInfo& info = TextVariableInfos()[i];
        // The second member of the result is false when the name was already in the set, which is
        // how a duplicate shows.
        EXPECT_TRUE(names.insert(info.strName).second) << info.strName;
        EXPECT_LT(info.intEntry, TextTable().size()) << info.strName;
        const auto found = FindTextVariable(info.strName);
        // Has to stop the test on failure, since the next check reads the value of the optional.
        ASSERT_TRUE(found.has_value()) << info.strName;
        EXPECT_EQ(static_cast<std::size_t>(*found), i) << info.strName;
    }
    // Names are compared character by character, so capitals sort before small letters; a new name
    // has to go in at that position.
    EXPECT_TRUE(std::is_sorted(TextVariableNameIndex().begin(), TextVariableNameIndex().end(),
                               [](const TextAlias& a, const TextAlias& b) { return a.strName < b.strName; }));
    // The index lists each variable once under its own name and once more for every alias.
    EXPECT_EQ(TextVariableNameIndex().size(), TextVariableCount + TextVariableAliases().size());

    // Enumerators carry the names of the variables.
    EXPECT_EQ(TextVariableName(txtFileCouldNotBeOpened), "txtFileCouldNotBeOpened");
    EXPECT_EQ(TextVariableName(txtValue2), "txtValue2");
    EXPECT_EQ(TextVariableName(txtVirtualOperationAxisOffsetIn), "txtVirtualOperationAxisOffsetIn");

    // The name is put together from two pieces because the source scan further down reads this
    // file too and would report it as a variable without an entry. Comments are scanned as well,
    // so an invented name must not be written out in one.
    EXPECT_FALSE(FindTextVariable(std::string("txt") + "NoSuchText").has_value());
    EXPECT_FALSE(FindTextVariable("").has_value());
    // The lookup distinguishes capitals from small letters. The scan passes over this spelling, as
    // no capital or digit follows the "txt".
    EXPECT_FALSE(FindTextVariable("txtfilecouldnotbeopened").has_value());
}

TEST(TextTable, OtherNamesMapToOneVariable) {
    const std::pair<TextVariable, TextVariable> cases[] = {
        {txtAlreadyExistsDoYouWant, txtSymbol},
        {txtAnErrorOccuredWhileCreating, txtSymbol2},
        {txtNoInternetBrowserHasBeen, txtSymbol3},
        {txtSorryThisFileCantBe, txtSymbol4},
        {txtControlPoint1X, txtKontrollpunkt1X},
        {txtMinimumRecommendedFontWidth, txtMinimalEmpfohleneZeichenbreite},
    };
    // An alias added to the vocabulary needs a row here as well, otherwise the counts differ and
    // the test stops.
    ASSERT_EQ(TextVariableAliases().size(), std::size(cases));
    for (const auto& [alias, variable] : cases) {
        // An alias is an enumerator with the same value as its variable, so the two cannot be told
        // apart at run time.
        EXPECT_EQ(alias, variable);
    }
    for (const TextAlias& alias : TextVariableAliases()) {
        // The way is open in one direction only: the alias name leads to the variable, but the
        // variable gives back its main name.
        EXPECT_EQ(FindTextVariable(alias.strName), alias.variable) << alias.strName;
        EXPECT_NE(TextVariableName(alias.variable), alias.strName);
    }
    EXPECT_EQ(VocabularyText(txtControlPoint1X, LanguageEnglish), "Control point 1 X=");
    EXPECT_EQ(VocabularyText(txtMinimumRecommendedFontWidth, LanguageEnglish), "Minimum recommended font width");
}

// Takes the length of each sequence from its first byte and then checks that the bytes after it
// are continuation bytes. For C3 A9, C3 >> 5 is 6 and means two bytes, and A9 & C0 is 80, so the
// pair passes. An empty text is valid.
bool IsValidUtf8(std::string_view strText) {
    std::size_t i = 0;
    while (i < strText.size()) {
        const auto c = static_cast<unsigned char>(strText[i]);
        const std::size_t intLength = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // Rejects a first byte that fits no pattern, such as a stray continuation byte, and a
        // sequence cut off by the end of the text. It must come before the loop, which reads the
        // following bytes without checking the length again.
        if (intLength == 0 || i + intLength > strText.size()) {
            return false;
        }
        for (std::size_t k = 1; k < intLength; ++k) {
            if ((static_cast<unsigned char>(strText[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += intLength;
    }
    return true;
}

// Collects what a translation must not lose: placeholders and line breaks. The multiset counts
// repeats but ignores order, since a language may put "%2" before "%1". "Erreur: %1\r\n Fichier:
// %2" gives "%1", "%2" and one line break.
std::multiset<std::string> Markers(std::string_view strText) {
    std::multiset<std::string> markers;
    // NEWLINE counts only with a blank on both sides, so a translation that drops one of the
    // blanks fails the comparison.
    for (std::string_view strMarker : {"%1", "%2", "%3", " NEWLINE ", "\r\n"}) {
        for (auto pos = strText.find(strMarker); pos != std::string_view::npos;
             pos = strText.find(strMarker, pos + 1)) {
            markers.emplace(strMarker);
        }
    }
    return markers;
}

TEST(TextTable, PlaceholdersMatchAcrossLanguages) {
    for (std::size_t i = 0; i < TextTable().size(); ++i) {
        const TextEntry& entry = TextTable()[i];
        // Text falls back to the English text when a translation is missing, so an entry without
        // English would have nothing to fall back to.
        ASSERT_NE(entry.strEnglish, nullptr) << i;
        const std::string_view strEnglish = entry.Text(LanguageEnglish);
        const auto markers = Markers(strEnglish);
        // English is compared with itself here, but the checks for valid UTF-8 and for repeated
        // placeholders apply to it too.
        for (std::int16_t intLanguage : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
            const std::string_view strText = entry.Text(intLanguage);
            EXPECT_EQ(Markers(strText), markers) << "entry " << i << ": " << strText;
            EXPECT_TRUE(IsValidUtf8(strText)) << "entry " << i;
            for (std::string_view strPlaceholder : {"%1", "%2", "%3"}) {
                // A placeholder may stand in a text at most once, in any language.
                EXPECT_LE(Markers(strText).count(std::string(strPlaceholder)), 1u) << strText;
            }
        }
    }
    EXPECT_EQ(VocabularyText(txtFileCouldNotBeOpened, LanguageGerman),
              "Die Datei %1 konnte wegen folgendem Fehler nicht geöffnet werden: NEWLINE %2, %3");
    EXPECT_EQ(VocabularyText(txtSymbol2, LanguageFrench),
              "Il s'agit d'un problème qui s'est produit lors de la création du fichier d'exportation:\r\n"
              "Erreur: %1\r\n Fichier: %2");
    EXPECT_EQ(VocabularyText(txtTheResourceIsUsedOn, LanguageEnglish), "The resource \"%1\" is used on these pages:");
}

TEST(TextTable, TextsKeepSpacesAndPunctuation) {
    const struct {
        TextVariable variable;
        std::int16_t intLanguage;
        std::string_view strText;
    } cases[] = {
        {txtAndMove, LanguageEnglish, " and Move="},
        {txtAndMove, LanguageGerman, " und Pause="},
        {txtUseMMCWithID, LanguageFrench, "Utilise  MMC avec ID"},
        {txtNoMoreItemsFound, LanguageFrench, "Aucun élément  dans le fichier!"},
        {txtSymbol, LanguageEnglish, "%1 already exists! \r\nDo you want to replace it?"},
        {txtToBeContinued, LanguageEnglish, "... to be continued ..."},
        {txtThisRecordContainsExtendedInformation, LanguageEnglish,
         "This record contains extended information with a length of %1 bytes with"},
        {txtAllFiles, LanguageFrench, "Tous les fichiers (*.*)|*.*"},
        {txtQuillmarkHelpHlp, LanguageGerman, "Quillmark Hilfe.hlp"},
        {txtQuillmarkHelpHlp, LanguageFrench, "Quillmark Help.hlp"},
        {txtTrapping, LanguageGerman, "Trapping"},
        {txtICCDeviceLink, LanguageFrench, "ICC DeviceLink"},
        {txtY2, LanguageGerman, "Y="},
        {txtSymbol6, LanguageEnglish, ""},
        {txtSymbol6, LanguageGerman, ""},
        {txtSymbol6, LanguageFrench, ""},
    };
    // The comparison is exact. Double blanks, as in "Utilise  MMC avec ID", and blanks at the
    // start are part of the text, and an empty text such as that of txtSymbol6 is a valid value.
    for (const auto& c : cases) {
        EXPECT_EQ(VocabularyText(c.variable, c.intLanguage), c.strText) << TextVariableName(c.variable);
    }
    // The web addresses are the same in every language.
    EXPECT_FALSE(VocabularyText(txtWebsiteAddress, LanguageEnglish).empty());
    EXPECT_EQ(VocabularyText(txtWebsiteAddress, LanguageGerman), VocabularyText(txtWebsiteAddress, LanguageEnglish));
    EXPECT_EQ(VocabularyText(txtSuccessorHint, LanguageFrench), VocabularyText(txtSuccessorHint, LanguageEnglish));
    EXPECT_EQ(VocabularyText(txtSymbol4, LanguageFrench), VocabularyText(txtSymbol4, LanguageEnglish));
}

TEST(TextTable, EveryEntryIsTranslatedOrDeliberatelyTheSame) {
    // The entries are gathered into one text so that a failure prints all of them at once instead
    // of stopping at the first.
    std::ostringstream untranslated;
    for (const UntranslatedEntry& entry : UntranslatedEntries()) {
        untranslated << entry.intEntry << " " << entry.strName << (entry.bolGermanMissing ? " German" : "")
                     << (entry.bolFrenchMissing ? " French" : "") << "\n";
        EXPECT_TRUE(TextTable()[entry.intEntry].bolSameInAllLanguages) << entry.strName;
    }
    EXPECT_EQ(untranslated.str(), "") << "entries without their German or French text";

    // Three identical texts are either marked as intended or an English text
    // copied into a translation slot.
    for (std::size_t i = 0; i < TextTable().size(); ++i) {
        const TextEntry& entry = TextTable()[i];
        // Because a missing translation reads as English, an entry lacking both would look
        // identical as well; the IsTranslated check below tells the two cases apart.
        const bool bolIdentical = entry.Text(LanguageGerman) == entry.Text(LanguageEnglish) &&
                                  entry.Text(LanguageFrench) == entry.Text(LanguageEnglish);
        // The flag has to be right in both directions: set where the three texts are equal, and
        // not set as soon as one of them differs.
        EXPECT_EQ(entry.bolSameInAllLanguages, bolIdentical) << "entry " << i << ": " << entry.strEnglish;
        if (entry.bolSameInAllLanguages) {
            EXPECT_TRUE(entry.IsTranslated(LanguageGerman) && entry.IsTranslated(LanguageFrench)) << i;
        }
    }
    for (TextVariable variable : {txtTriplet, txtY2, txtPel, txtTrapping, txtICCDeviceLink, txtRMARK, txtSymbol6}) {
        EXPECT_TRUE(TextTable()[VariableInfo(variable).intEntry].bolSameInAllLanguages) << TextVariableName(variable);
    }
    // Counterexamples: each of these has a German or a French text that differs from the English
    // one.
    for (TextVariable variable : {txtHexCodes, txtFontName, txtLuminanceL, txtStartByte}) {
        EXPECT_FALSE(TextTable()[VariableInfo(variable).intEntry].bolSameInAllLanguages) << TextVariableName(variable);
    }

    // A missing translation reads the English text.
    const TextEntry missing{"Start byte", nullptr, "Octet de début"};
    // The texts stand in the order English, German, French, so the null pointer is the German one.
    EXPECT_FALSE(missing.IsTranslated(LanguageGerman));
    EXPECT_TRUE(missing.IsTranslated(LanguageFrench));
    EXPECT_EQ(missing.Text(LanguageGerman), "Start byte");
    EXPECT_EQ(missing.Text(LanguageFrench), "Octet de début");
}

// The texts that the program writes itself are interface texts (they follow
// the program language) and are written out in all three languages: none is
// empty, none lacks its translation, none is the English text copied.
TEST(TextTable, TheProgramsOwnTextsExistInEveryLanguage) {
    std::set<std::uint16_t> entries;
    for (const TextVariable variable : testing::kProgramOwnTexts) {
        const TextVariableInfo& info = VariableInfo(variable);
        SCOPED_TRACE(info.strName);
        EXPECT_TRUE(info.IsInterfaceText());
        // Being interface texts, they follow the program language anyway and must not carry the
        // flag as well.
        EXPECT_FALSE(info.bolAlwaysProgramLanguage);
        // Unlike the labels that share an entry with a twin, each of these texts must have an
        // entry to itself.
        EXPECT_TRUE(entries.insert(info.intEntry).second) << "two names for one entry";
        const TextEntry& entry = TextTable()[info.intEntry];
        for (const std::int16_t intLanguage : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
            // Checked before the content, because Text would hide a missing translation behind the
            // English one and it would then look like a copy.
            EXPECT_TRUE(entry.IsTranslated(intLanguage)) << intLanguage;
            EXPECT_FALSE(entry.Text(intLanguage).empty()) << intLanguage;
        }
        EXPECT_NE(entry.Text(LanguageGerman), entry.Text(LanguageEnglish));
        EXPECT_NE(entry.Text(LanguageFrench), entry.Text(LanguageEnglish));
        EXPECT_FALSE(entry.bolSameInAllLanguages);
    }
    EXPECT_EQ(entries.size(), std::size(testing::kProgramOwnTexts));

    // The English texts are those the program wrote before; a few in all three languages.
    const struct {
        TextVariable variable;
        std::string_view strEnglish;
        std::string_view strGerman;
        std::string_view strFrench;
    } cases[] = {
        {txtFileDoesNotExist, "File does not exist", "Datei existiert nicht", "Le fichier n'existe pas"},
        {txtOnlyRegularFilesAreRead, "a folder, a pipe, a device or a socket is not read as an AFP file.",
         "Ein Ordner, eine Pipe, ein Gerät oder ein Socket wird nicht als AFP-Datei gelesen.",
         "un dossier, un tube, un périphérique ou un socket n'est pas lu comme fichier AFP."},
        {txtNothingToExtractIsSelected, "Nothing to extract is selected", "Es ist nichts zum Extrahieren ausgewählt",
         "Aucun élément à extraire n'est sélectionné"},
        {txtHexValueWithoutColon, "a hex value lacks its colon", "ein Hex-Wert hat keinen Doppelpunkt",
         "une valeur hex n'a pas de deux-points"},
        {txtDwordValueDigits, "a dword value needs 1 to 8 hexadecimal digits",
         "ein DWORD-Wert braucht 1 bis 8 Hexadezimalziffern",
         "une valeur dword nécessite 1 à 8 chiffres hexadécimaux"},
        {txtCancelled, "cancelled", "Abgebrochen", "annulé"},
        {txtNotEnoughMemory, "not enough memory", "nicht genügend Arbeitsspeicher", "mémoire insuffisante"},
        {txtFileCouldNotBeWritten, "File %1 could not be written! Following error occurred: NEWLINE %2, %3",
         "Die Datei %1 konnte nicht geschrieben werden! Folgender Fehler trat auf: NEWLINE %2, %3",
         "Le fichier %1 n'a pas pu être écrit ! Erreur : NEWLINE %2, %3"},
        {txtSettingsFileNoHeader, "line %1: the file does not begin with \"Windows Registry Editor Version 5.00\"",
         "Zeile %1: Die Datei beginnt nicht mit \"Windows Registry Editor Version 5.00\"",
         "ligne %1 : le fichier ne commence pas par \"Windows Registry Editor Version 5.00\""},
        {txtAndMoreLines, "and %1 more", "und %1 weitere", "et %1 autres"},
        {txtAndOneMoreLine, "and one more", "und eine weitere", "et une autre"},
        {txtSeverityAndText, "%1: %2", "%1: %2", "%1 : %2"},
        {txtReasonAndExplanation, "%1: %2", "%1: %2", "%1 : %2"},
        {txtSeverityWarning, "warning", "Warnung", "avertissement"},
        {txtNoDumpWasWrittenFor, "no dump was written for %1", "Für %1 wurde kein Textdump geschrieben",
         "aucun dump n'a été écrit pour %1"},
    };
    // Texts such as txtSeverityAndText read "%1: %2" in both English and German and could not pass
    // the loop above, which demands a difference. They are compared by their exact wording only.
    for (const auto& c : cases) {
        EXPECT_EQ(VocabularyText(c.variable, LanguageEnglish), c.strEnglish);
        EXPECT_EQ(VocabularyText(c.variable, LanguageGerman), c.strGerman);
        EXPECT_EQ(VocabularyText(c.variable, LanguageFrench), c.strFrench);
    }
}

// French writes a space before a colon, a semicolon, an exclamation mark and
// a question mark; the program's own French texts do so everywhere but in the
// settings file's own words ("dword:", "hex:").
TEST(TextTable, TheProgramsOwnFrenchTextsSpaceTheirPunctuation) {
    std::vector<TextVariable> colTexts(std::begin(testing::kProgramOwnTexts), std::end(testing::kProgramOwnTexts));
    // The joins belong in this check because their French form differs from the others by just the
    // blank: "%1 : %2".
    colTexts.insert(colTexts.end(), std::begin(testing::kProgramOwnJoins), std::end(testing::kProgramOwnJoins));
    for (const TextVariable variable : colTexts) {
        const std::string_view strText = VocabularyText(variable, LanguageFrench);
        for (std::size_t i = strText.find_first_of(":;!?"); i != std::string_view::npos;
             i = strText.find_first_of(":;!?", i + 1)) {
            // Everything before the mark. It is empty for a mark at the very beginning, which then
            // fails the check for a blank.
            const std::string_view strBefore = strText.substr(0, i);
            // Looks at the end of what stands before the mark, so "dword:" and "hex:" are let
            // through wherever they occur in a text.
            if (strBefore.ends_with("dword") || strBefore.ends_with("hex")) {
                continue;
            }
            // An ordinary blank is required. A no-break space ends in the byte A0 in UTF-8 and
            // would not be accepted.
            EXPECT_TRUE(strBefore.ends_with(' ')) << TextVariableName(variable) << ": " << strText;
        }
    }
}

// German writes the first part of a hyphenated compound with a capital
// ("Hex-Wert", "DWORD-Wert", "AFP-Datei"); the program's own German texts do
// so everywhere.
TEST(TextTable, TheProgramsOwnGermanCompoundsBeginWithACapital) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (const TextVariable variable : testing::kProgramOwnTexts) {
        const std::string_view strText = VocabularyText(variable, LanguageGerman);
        for (std::size_t i = strText.find('-'); i != std::string_view::npos; i = strText.find('-', i + 1)) {
            // Walks back from the hyphen to the first letter of the word before it: in "Hex-Wert"
            // from position 3 to 0, where the "H" stands.
            std::size_t lngFirst = i;
            while (lngFirst > 0 && isLetter(strText[lngFirst - 1])) {
                --lngFirst;
            }
            // Counts as a compound only with at least one letter directly before the hyphen and a
            // capital directly after it. A dash between blanks and a hyphen before a digit or a
            // small letter are passed over.
            const bool bolCompound =
                lngFirst < i && i + 1 < strText.size() && strText[i + 1] >= 'A' && strText[i + 1] <= 'Z';
            if (bolCompound) {
                EXPECT_FALSE(strText[lngFirst] >= 'a' && strText[lngFirst] <= 'z')
                    << TextVariableName(variable) << ": " << strText;
            }
        }
    }
}

// The acronyms of a text: runs of two or more capitals and digits ("PMC", "FNG",
// "MO" and "DCA" of "MO:DCA"). A run that goes on in lower case ("UP3i",
// "CIELab") is a word.
std::set<std::string> Acronyms(std::string_view strText) {
    std::set<std::string> acronyms;
    auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto isWordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    std::size_t i = 0;
    while (i < strText.size()) {
        // A run can begin only at the start of a word, so capitals in the middle of one, like the
        // "L" of "DeviceLink", are not looked at.
        if (!isUpper(strText[i]) || (i > 0 && isWordChar(strText[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t intEnd = i;
        while (intEnd < strText.size() && (isUpper(strText[intEnd]) || (strText[intEnd] >= '0' && strText[intEnd] <= '9'))) {
            ++intEnd;
        }
        // A small letter right after the run makes it part of a word: "UP3" is followed by "i" and
        // "P" in "Page" by "a", so neither is kept.
        const bool bolWord = intEnd < strText.size() && strText[intEnd] >= 'a' && strText[intEnd] <= 'z';
        const std::string strToken(strText.substr(i, intEnd - i));
        // Digits may belong to an acronym but do not count towards the two capitals it needs: "X2"
        // is left out, "MO" is kept.
        if (!bolWord && std::count_if(strToken.begin(), strToken.end(), isUpper) >= 2) {
            acronyms.insert(strToken);
        }
        // Goes on behind the run, whether it was kept or not. The colon in "MO:DCA" ends the first
        // run, and "DCA" is then found as a second acronym.
        i = intEnd;
    }
    return acronyms;
}

TEST(TextTable, AnalysisTextsKeepAcronymsAndLabelForms) {
    // "ID" may be written out; these German texts of the tables spell out an acronym.
    const std::set<std::string_view> spelledOut = {"txtPositionOfHRILine", "txtStartStopSymbolsShownAs",
                                                   "txtFontIsUsedForMagnetic"};
    for (const TextVariableInfo& info : TextVariableInfos()) {
        // The rules below concern labels that are printed beside values of the analysed file; the
        // wording of menus and messages is free.
        if (info.IsInterfaceText()) {
            continue;
        }
        const TextEntry& entry = TextTable()[info.intEntry];
        const std::string_view strEnglish = entry.Text(LanguageEnglish);
        for (std::int16_t intLanguage : {LanguageGerman, LanguageFrench}) {
            const std::string_view strText = entry.Text(intLanguage);
            for (const std::string& strAcronym : Acronyms(strEnglish)) {
                // The list of exceptions holds for German only, so the French texts of these three
                // variables must still contain the acronym.
                if (strAcronym == "ID" || (intLanguage == LanguageGerman && spelledOut.contains(info.strName))) {
                    continue;
                }
                // A plain search, so the acronym may also be part of a longer word in the
                // translation, such as a compound with a hyphen.
                EXPECT_NE(strText.find(strAcronym), std::string_view::npos)
                    << info.strName << " " << intLanguage << ": " << strAcronym << " missing in " << strText;
            }
            // A label that the value follows directly keeps its "=", leading blank and dots.
            EXPECT_EQ(strText.ends_with('='), strEnglish.ends_with('=')) << info.strName << ": " << strText;
            // Compares two yes-or-no answers: a translation may neither lose the leading blank nor
            // gain one that the English text does not have.
            EXPECT_EQ(strText.starts_with(' '), strEnglish.starts_with(' ')) << info.strName << ": " << strText;
            EXPECT_EQ(strText.starts_with("..."), strEnglish.starts_with("...")) << info.strName << ": " << strText;
            EXPECT_EQ(strText.ends_with("..."), strEnglish.ends_with("...")) << info.strName << ": " << strText;
            // An empty translation of a plain word without an acronym would pass all the checks
            // above, so emptiness is compared as well.
            EXPECT_EQ(strText.empty(), strEnglish.empty()) << info.strName;
        }
    }
}

// Every txt identifier in the sources must name a text variable, except the
// window controls whose names begin with txt.
TEST(TextTable, EveryTextVariableUsedInTheCodeHasAnEntry) {
    // Window controls whose names look like text variables. A new control of this kind has to be
    // added here, or each use of it is reported.
    const std::set<std::string> controls = {"txtProperties", "txtHexValue"};
    // The project folder is taken to lie three levels above the test data folder.
    const std::filesystem::path root =
        std::filesystem::path(QUILLMARK_TEST_DATA_DIR).parent_path().parent_path().parent_path();
    // If the data folder moves, the test stops here instead of scanning some other folder tree.
    ASSERT_TRUE(std::filesystem::exists(root / "CMakeLists.txt")) << root;
    const std::filesystem::path own = root / "settings" / "vocabulary";

    std::size_t intFiles = 0;
    std::size_t intUses = 0;
    std::ostringstream unknown;
    auto isIdentifierChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string strName = it->path().filename().string();
        if (it->is_directory()) {
            // Hidden folders, folders whose names begin with "build" and the vocabulary's own
            // folder are left out, the last because it defines the names.
            if (strName.starts_with(".") || strName.starts_with("build") || it->path() == own) {
                // Has to be called before the iterator advances, since the next step is what would
                // enter the folder.
                it.disable_recursion_pending();
            }
            continue;
        }
        const std::string strExtension = it->path().extension().string();
        if (strExtension != ".cpp" && strExtension != ".h" && strExtension != ".hpp" && strExtension != ".cc") {
            continue;
        }
        ++intFiles;
        std::ifstream file(it->path(), std::ios::binary);
        // The inner parentheses keep this from being read as the declaration of a function. The
        // whole file is taken as plain text, so names in comments and string literals are found
        // too.
        const std::string strText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (auto pos = strText.find("txt"); pos != std::string::npos; pos = strText.find("txt", pos + 3)) {
            const std::size_t intStart = pos + 3;
            // Skips a "txt" inside a longer identifier and one not followed by a capital or a
            // digit, such as the ending of "CMakeLists.txt".
            if ((pos > 0 && isIdentifierChar(strText[pos - 1])) || intStart >= strText.size() ||
                !((strText[intStart] >= 'A' && strText[intStart] <= 'Z') ||
                  (strText[intStart] >= '0' && strText[intStart] <= '9'))) {
                continue;
            }
            std::size_t intEnd = intStart;
            while (intEnd < strText.size() && isIdentifierChar(strText[intEnd])) {
                ++intEnd;
            }
            const std::string strIdentifier = strText.substr(pos, intEnd - pos);
            ++intUses;
            // A control's members and event handlers: "txtProperties_", "txtProperties_Click".
            const std::string strControl = strIdentifier.substr(0, strIdentifier.find('_'));
            // A control is recognised by the part before the first underscore, or by the whole
            // name if there is none, while a text variable has to match in full.
            if (!controls.contains(strControl) && !FindTextVariable(strIdentifier)) {
                unknown << it->path().lexically_relative(root).string() << ": " << strIdentifier << "\n";
            }
        }
    }
    // A scan that found no files or no names would leave the list of unknown names empty and seem
    // to succeed; these two checks prevent that.
    EXPECT_GT(intFiles, 0u);
    EXPECT_GT(intUses, 0u);
    EXPECT_EQ(unknown.str(), "") << "text variables without an entry";
}

TEST(TextTable, LanguageNumbers) {
    // The second argument is the option for technical English: when it is 1, the analysis is in
    // English whatever the program language is.
    EXPECT_EQ(AnalysisLanguage(LanguageGerman, 1), LanguageEnglish);
    EXPECT_EQ(AnalysisLanguage(LanguageGerman, 0), LanguageGerman);
    EXPECT_EQ(AnalysisLanguage(LanguageFrench, 0), LanguageFrench);
    // A number outside 1 to 3 gives English here as well, so a caller need not check it
    // beforehand.
    EXPECT_EQ(AnalysisLanguage(0, 0), LanguageEnglish);
    EXPECT_EQ(AnalysisLanguage(7, 0), LanguageEnglish);
    EXPECT_FALSE(IsValidLanguage(0));
    EXPECT_FALSE(IsValidLanguage(4));
    EXPECT_EQ(ValidLanguage(-1), LanguageEnglish);
    // An invalid language number reads the English text.
    EXPECT_EQ(VocabularyText(txtQuestion, 4), "Question");
    EXPECT_EQ(VocabularyText(txtCancel, 0), "Cancel");
}

}  // namespace
}  // namespace quillmark
