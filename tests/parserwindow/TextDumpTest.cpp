// The text of the dump: mark-up removed, node names, header lines and the
// block of one node.

#include "parserwindow/TextDump.h"

#include <gtest/gtest.h>

#include "decoder/ConcatText.h"
#include "descriptions/PropertyMarker.h"

namespace quillmark {
namespace {

using namespace PropertyMarker;

// The two are counted as characters, not bytes: "äö" is four bytes in UTF-8, and all four go with
// the mark. If the text ends sooner, as with the single "B" after "end", what is left is dropped.
TEST(TextDumpTest, StripMarkupDropsEachMarkAndTheTwoCharactersAfterIt)
{
    const struct {
        std::string strText;
        std::string strExpected;
    } kCases[] = {
        {ConcatText({BoldOn, "x", BoldOff}), "x"},
        {"x", "x"},
        {"no codes at all", "no codes at all"},
        {ConcatText({"Name: ", Red, "Unknown", Standard, " (243)"}), "Name: Unknown (243)"},
        // Whatever the code, also one of two-byte characters; a mark at the end.
        {ConcatText({Mark, "äöRest"}), "Rest"},
        {ConcatText({"end", Mark, "B"}), "end"},
        {ConcatText({LinkStart, "https://x", LinkEnd}), "https://x"},
        {"", ""},
    };
    for (const auto& testCase : kCases)
        EXPECT_EQ(StripMarkup(testCase.strText), testCase.strExpected) << testCase.strText;
}

TEST(TextDumpTest, TheNameIsTheCaptionUpToItsFirstColon)
{
    EXPECT_EQ(DumpNodeName("BDT: Begin Document: more"), "BDT");
    // Without a colon the whole caption is the name, mark-up included; a colon in front gives an
    // empty name.
    EXPECT_EQ(DumpNodeName("<color=#8080FF><b>Page 1"), "<color=#8080FF><b>Page 1");
    EXPECT_EQ(DumpNodeName(":x"), "");
    EXPECT_EQ(DumpNodeName(""), "");
}

TEST(TextDumpTest, HeaderLines)
{
    // The lines end in a bare line feed, as those of the node blocks do, and an empty line closes
    // the header.
    EXPECT_EQ(DumpHeader("file.afp", "https://example.org/"),
              "file.afp:\n"
              "\n"
              "\tDump created by Quillmark Version 1.0.0\n"
              "\tCopyright (c) Torvane 2026\n"
              "\thttps://example.org/\n"
              "\n");
}

// A block is a line of dashes, then one > for each level below the first, a tab, the name, a tab
// and the first line of the text. Further lines repeat the > signs and take two tabs. Everything
// up to the first empty line of the text is left out, so "BPG", an empty line and "Name: P1" at
// level 3 give ">>", tab, "BPG", tab, "Name: P1".
TEST(TextDumpTest, NodeBlocks)
{
    const struct {
        const char* strWhat;
        std::int32_t lngLevel;
        std::string strCaption;
        // This is a std::string because one case has a zero byte in its text. That case passes the
        // length 23, as a string made from the bare literal would end at the zero.
        std::string strContent;
        std::string strExpected;
    } kCases[] = {
        {"an empty text writes nothing", 1, "NOP", "", ""},
        {"no line after the first block", 1, "TLE: Tag", "TLE Tag Logical Element\r\n\r\n",
         "     ---------\n\tTLE\n"},
        {"lines of a child of the root", 1, "NOP: No Operation", "NOP\r\nstart\r\n\r\nContent: a\r\nsecond\r\n",
         "     ---------\n\tNOP\tContent: a\n\t\tsecond\n"},
        {"two levels down, one line end after the empty line skipped", 3, "BPG", "BPG\r\n\r\n\r\nName: P1\r\n",
         "     ---------\n>>\tBPG\tName: P1\n"},
        {"a last line without its line end is kept", 2, "PTX", "PTX\r\n\r\nText: abc...",
         "     ---------\n>\tPTX\tText: abc...\n"},
        {"an empty line inside the lines stays", 2, "IPD", "IPD\r\n\r\none\r\n\r\ntwo\r\n",
         "     ---------\n>\tIPD\tone\n>\t\t\n>\t\ttwo\n"},
        {"a text without an empty line has no first block", 1, "X", "one\r\ntwo",
         "     ---------\n\tX\tone\n\t\ttwo\n"},
        {"mark-up is removed from the lines, not from the name", 1, "<b>BRS: x",
         ConcatText({"h\r\n\r\n", BoldOn, "Name", BoldOff, ": R1\r\n"}), "     ---------\n\t<b>BRS\tName: R1\n"},
        {"control characters from the file become escapes; tab and line feed stay", 1, "NOP",
         std::string("h\r\n\r\nText: a\0b\x1A\x01\tc\nd\re\x7F", 23),
         "     ---------\n\tNOP\tText: a\\x00b\\x1A\\x01\tc\nd\\re\\x7F\n"},
    };
    for (const auto& testCase : kCases) {
        // The text already there shows that a block is appended and that an empty content leaves
        // the dump unchanged.
        std::string strDump = "before\n";
        AppendDumpNodeBlock(strDump, testCase.lngLevel, testCase.strCaption, testCase.strContent);
        EXPECT_EQ(strDump, "before\n" + testCase.strExpected) << testCase.strWhat;
    }
}

TEST(TextDumpTest, FailureTextKeepsThePlaceholdersOfTheValues)
{
    TextVariables texts;
    texts.ApplyLanguage(1, 1);
    // The path itself holds %1 and %2, which must come out as they are: a replacement run over
    // values already filled in would change the path.
    EXPECT_EQ(DumpFailureText(texts, "2, No such file or directory", "/tmp/%1 %2.txt"),
              "An error occured while creating the export file:\r\nError: 2, No such file or directory\r\n"
              "File: /tmp/%1 %2.txt");
}

}  // namespace
}  // namespace quillmark
