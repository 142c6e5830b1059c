// The failure text of a file that cannot be read.

#include "parserwindow/ParseTexts.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

TEST(ParseTextsTest, PlaceholdersAndLineBreaksComeFromTheVocabularyTextOnly)
{
    TextVariables texts;
    texts.ApplyLanguage(1, 1);
    EXPECT_EQ(FileCouldNotBeOpenedText(texts, "/tmp/a%2 NEWLINE %3.afp", "53", "File not found", "\n"),
              "File /tmp/a%2 NEWLINE %3.afp could not be opened! Following error occured:\n53, File not found");
    texts.ApplyLanguage(2, 2);
    EXPECT_EQ(FileCouldNotBeOpenedText(texts, "x.afp", "File too big", "Files over 2 GB are not supported.", "\r\n"),
              "Die Datei x.afp konnte wegen folgendem Fehler nicht geöffnet werden:\r\n"
              "File too big, Files over 2 GB are not supported.");
    // No description: the text ends with the error, without a stray comma.
    for (std::int16_t intLanguage = 1; intLanguage <= 3; ++intLanguage) {
        texts.ApplyLanguage(intLanguage, intLanguage);
        const std::string strText = FileCouldNotBeOpenedText(texts, "x.afp", "File does not exist", "", "\n");
        EXPECT_TRUE(strText.ends_with("\nFile does not exist")) << strText;
    }
}

TEST(ParseTextsTest, CountLabels)
{
    TextVariables texts;
    texts.AnalysingTexts(2, 2);
    const NumberSeparators german{",", "."};
    EXPECT_EQ(SFCountLabel(1234567, german), "1.234.567 SF");
    EXPECT_EQ(PageCountLabel(1500, texts, german), "1.500 S.");
}

}  // namespace
}  // namespace quillmark
