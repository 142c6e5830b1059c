// The failure text of a file that cannot be read.

#include "parserwindow/ParseTexts.h"

#include <gtest/gtest.h>

#include "settings/vocabulary/TextTable.h"

namespace quillmark {
namespace {

// Checks the texts a user sees when a file cannot be opened or has changed while it was read, and
// the short labels for counts. A TextVariables table is filled for one language first, and the
// text functions then take their wording from it, so loading the language has to come before each
// call. The caller passes the file name, a reason, an explanation and the line break to use.
// Expected strings are written out in full, so a changed word or punctuation mark in the
// vocabulary fails here.
TEST(ParseTextsTest, PlaceholdersAndLineBreaksComeFromTheVocabularyTextOnly)
{
    TextVariables texts;
    texts.ApplyLanguage(1, 1);
    // The file name itself holds "%2", "NEWLINE" and "%3", and all three must come out untouched.
    // Filling the placeholders one after another over the growing text would put "53" or a line
    // break inside the path.
    EXPECT_EQ(FileCouldNotBeOpenedText(texts, "/tmp/a%2 NEWLINE %3.afp", "53", "File not found", "\n"),
              "File /tmp/a%2 NEWLINE %3.afp could not be opened! Following error occured:\n53, File not found");
    texts.ApplyLanguage(2, 2);
    // The line break passed in appears as given, here "\r\n" instead of "\n".
    EXPECT_EQ(FileCouldNotBeOpenedText(texts, "x.afp", "70", "Permission denied", "\r\n"),
              "Die Datei x.afp konnte wegen folgendem Fehler nicht geöffnet werden:\r\n70, Permission denied");
    // No description: the text ends with the error, without a stray comma.
    for (std::int16_t intLanguage = 1; intLanguage <= 3; ++intLanguage) {
        texts.ApplyLanguage(intLanguage, intLanguage);
        const std::string strText = FileCouldNotBeOpenedText(texts, "x.afp", "File does not exist", "", "\n");
        // The leading "\n" in the expected ending makes the reason the whole last line, so both a
        // trailing ", " and anything put before the reason would fail.
        EXPECT_TRUE(strText.ends_with("\nFile does not exist")) << strText;
    }
}

// A reason of the program's own and what it means read as one sentence in
// each language (an error number and the system's text stay "70, Permission
// denied", above). These are the pairs that the failure boxes show.
TEST(ParseTextsTest, AReasonAndItsExplanationReadAsOneSentence)
{
    using enum TextVariable;
    // Rows hold the keys of the texts, not the texts, because the wording behind a key depends on
    // the language loaded for that row. txtFileHasChanged is paired with three different
    // explanations, so its wording must lead into each of them.
    const struct {
        TextVariable reason;
        TextVariable explanation;
        std::int16_t intLanguage;
        std::string_view strShown;
    } kCases[] = {
        {txtNotARegularFile, txtOnlyRegularFilesAreRead, LanguageEnglish,
         "Not a regular file: a folder, a pipe, a device or a socket is not read as an AFP file."},
        {txtNotARegularFile, txtOnlyRegularFilesAreRead, LanguageGerman,
         "Keine reguläre Datei: Ein Ordner, eine Pipe, ein Gerät oder ein Socket wird nicht als AFP-Datei gelesen."},
        {txtNotARegularFile, txtOnlyRegularFilesAreRead, LanguageFrench,
         "Pas un fichier ordinaire : un dossier, un tube, un périphérique ou un socket n'est pas lu comme fichier "
         "AFP."},
        {txtFileTooBig, txtFilesOver2GBAreNotSupported, LanguageEnglish,
         "File too big: files over 2 GB are not supported."},
        {txtFileTooBig, txtFilesOver2GBAreNotSupported, LanguageGerman,
         "Datei zu groß: Dateien über 2 GB werden nicht unterstützt."},
        {txtFileTooBig, txtFilesOver2GBAreNotSupported, LanguageFrench,
         "Fichier trop volumineux : les fichiers de plus de 2 Go ne sont pas pris en charge."},
        {txtFileEndedEarly, txtFileBecameShorterReload, LanguageEnglish,
         "File ended early: it became shorter while it was read. Reload it to see its present content."},
        {txtFileEndedEarly, txtFileBecameShorterReload, LanguageGerman,
         "Datei endete vorzeitig: Sie wurde während des Lesens kürzer. Laden Sie sie neu, um ihren aktuellen Inhalt "
         "zu sehen."},
        {txtFileEndedEarly, txtFileBecameShorterReload, LanguageFrench,
         "Le fichier s'est terminé trop tôt : il est devenu plus court pendant sa lecture. Rechargez-le pour voir "
         "son contenu actuel."},
        {txtFileHasChanged, txtFileChangedWhileReadReload, LanguageEnglish,
         "File has changed: this happened while it was read. Reload the file to see its present content."},
        {txtFileHasChanged, txtFileChangedWhileReadReload, LanguageGerman,
         "Datei wurde geändert: Das geschah während des Lesens. Laden Sie die Datei neu, um ihren aktuellen Inhalt "
         "zu sehen."},
        {txtFileHasChanged, txtFileChangedWhileReadReload, LanguageFrench,
         "Le fichier a été modifié : cela s'est produit pendant sa lecture. Rechargez le fichier pour voir son "
         "contenu actuel."},
        {txtFileHasChanged, txtFileChangedAfterReadReload, LanguageEnglish,
         "File has changed: this happened after it was read. Reload the file to see its present content."},
        {txtFileHasChanged, txtFileChangedAfterReadReload, LanguageGerman,
         "Datei wurde geändert: Das geschah nach dem Lesen. Laden Sie die Datei neu, um ihren aktuellen Inhalt zu "
         "sehen."},
        {txtFileHasChanged, txtFileChangedAfterReadReload, LanguageFrench,
         "Le fichier a été modifié : cela s'est produit après sa lecture. Rechargez le fichier pour voir son "
         "contenu actuel."},
        {txtFileHasChanged, txtNothingWrittenReloadTheFile, LanguageEnglish,
         "File has changed: it is no longer as it was when its bytes were read. Nothing was written; reload the "
         "file to see its present content."},
        {txtFileHasChanged, txtNothingWrittenReloadTheFile, LanguageGerman,
         "Datei wurde geändert: Sie ist nicht mehr so, wie sie beim Lesen ihrer Bytes war. Es wurde nichts "
         "geschrieben; laden Sie die Datei neu, um ihren aktuellen Inhalt zu sehen."},
        {txtFileHasChanged, txtNothingWrittenReloadTheFile, LanguageFrench,
         "Le fichier a été modifié : il n'est plus tel qu'il était lors de la lecture de ses octets. Rien n'a été "
         "écrit ; rechargez le fichier pour voir son contenu actuel."},
    };
    TextVariables texts;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.strShown);
        // Must run before the lookups below: the table is shared by all rows, and texts[c.reason]
        // would otherwise still give the language of the row before.
        texts.ApplyLanguage(c.intLanguage, c.intLanguage);
        const std::string strOpened =
            FileCouldNotBeOpenedText(texts, "x.afp", texts[c.reason], texts[c.explanation], "\n");
        // Drops the first line, which names the file, and compares the rest. Without a line break
        // find gives npos, and adding 1 wraps to 0, so the whole text is compared and the check
        // fails without an exception.
        EXPECT_EQ(strOpened.substr(strOpened.find('\n') + 1), c.strShown);
        // The same pair goes through the second function, whose text must have the same sentence
        // after its first line.
        const std::string strChanged =
            FileChangedWhileReadText(texts, "x.afp", texts[c.reason], texts[c.explanation], "\n");
        EXPECT_EQ(strChanged.substr(strChanged.find('\n') + 1), c.strShown);
    }
}

TEST(ParseTextsTest, CountLabels)
{
    TextVariables texts;
    texts.AnalysingTexts(2, 2);
    // The order matters: the second separator groups the thousands, so 1234567 becomes
    // "1.234.567". Swapped, it would read "1,234,567".
    const NumberSeparators german{",", "."};
    EXPECT_EQ(SFCountLabel(1234567, german), "1.234.567 SF");
    // Unlike the SF label, this one takes its unit from the loaded texts, hence the German "S."
    // after 1.500.
    EXPECT_EQ(PageCountLabel(1500, texts, german), "1.500 S.");
}

}  // namespace
}  // namespace quillmark
