// The command line of kestrin on argv: switches matched as whole arguments in
// the "/" and "--" forms, file names with blanks as one argument, the last
// file name counting, made absolute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CommandLine.h"
#include "shell/TextCase.h"

namespace quillmark {
namespace {

// Passes argument lists to ParseCommandLine and compares the resulting fields, with one fixed
// folder as the base for relative names, so the expected paths don't depend on where the test is
// run. The last test covers UpperCaseText on UTF-8 text of several scripts; search texts come back
// from the parser in upper case as well.
const std::filesystem::path pthWork = "/work/here";

CommandLine Parse(std::vector<std::string> colArguments)
{
    return ParseCommandLine(colArguments, pthWork);
}

TEST(CommandLine, NoArgumentsNameNoFile)
{
    const CommandLine line = Parse({});
    EXPECT_EQ(line.strFilename, "");
    EXPECT_EQ(line.strSearchText, "");
    EXPECT_FALSE(line.bolExtract);
    EXPECT_FALSE(line.bolStartedByInstance);
    EXPECT_EQ(Parse({"", ""}).strFilename, "");
}

TEST(CommandLine, FileWithBlanksAndSearchText)
{
    const CommandLine line = Parse({"/data/my files/print run.afp", "/search=abc"});
    EXPECT_EQ(line.strFilename, "/data/my files/print run.afp");
    EXPECT_EQ(line.strSearchText, "ABC");
}

TEST(CommandLine, SwitchesInEitherFormAndAnyCase)
{
    // Switch names match in any case, and the reload value is what follows the equals sign. ß
    // stays as it is, so größe becomes GRÖßE.
    const CommandLine line = Parse({"--FromKestrin", "/RELOAD=0^3^1", "--Search=größe", "/EXTRACT", "a.afp"});
    EXPECT_TRUE(line.bolStartedByInstance);
    EXPECT_TRUE(line.bolExtract);
    EXPECT_EQ(line.strReloadPath, "0^3^1");
    EXPECT_EQ(line.strSearchText, "GRÖßE");
    EXPECT_EQ(line.strFilename, "/work/here/a.afp");

    EXPECT_TRUE(Parse({"--extract", "a.afp"}).bolExtract);
    EXPECT_TRUE(Parse({"a.afp", "/extract"}).bolExtract);
}

TEST(CommandLine, SwitchesMatchOnlyWholeArguments)
{
    struct Case {
        std::string strArgument;
        std::string strFilename;
    };
    // Linux paths begin with "/": only an exact switch is a switch.
    const std::vector<Case> colCases{
        {"/extract.afp", "/extract.afp"},
        {"/extracts", "/extracts"},
        {"/fromkestrin/x.afp", "/fromkestrin/x.afp"},
        {"/unknown", "/unknown"},
        {"-extract", "/work/here/-extract"},
        {"\"/extract\"", "/extract"},  // quoted: a file name, not the switch
    };
    for (const Case& c : colCases) {
        // A leading slash makes an unmatched argument an absolute path, kept unchanged; -extract
        // has one dash, so it is a relative name and lands under /work/here.
        const CommandLine line = Parse({c.strArgument});
        EXPECT_EQ(line.strFilename, c.strFilename) << c.strArgument;
        EXPECT_FALSE(line.bolExtract) << c.strArgument;
        EXPECT_FALSE(line.bolStartedByInstance) << c.strArgument;
    }
}

TEST(CommandLine, QuotedNamesAndTheLastNameCounts)
{
    EXPECT_EQ(Parse({"\"/a b/c.afp\""}).strFilename, "/a b/c.afp");
    EXPECT_EQ(Parse({"\"/a b/c.afp"}).strFilename, "/a b/c.afp");  // no closing quote: the rest
    EXPECT_EQ(Parse({"first.afp", "second.afp"}).strFilename, "/work/here/second.afp");
    // A quoted empty name doesn't displace the earlier one, although the last name otherwise
    // counts.
    EXPECT_EQ(Parse({"first.afp", "\"\""}).strFilename, "/work/here/first.afp");
}

TEST(CommandLine, SearchAndReloadValues)
{
    EXPECT_EQ(Parse({"/search="}).strSearchText, "");
    EXPECT_EQ(Parse({"/search=two words"}).strSearchText, "TWO WORDS");
    // The value starts after the first equals sign and may contain more of them.
    EXPECT_EQ(Parse({"/search=a=b"}).strSearchText, "A=B");
    EXPECT_EQ(Parse({"/reload=0^1"}).strReloadPath, "0^1");
    EXPECT_EQ(Parse({"/search=x"}).strFilename, "");
}

TEST(CommandLine, ALoneDoubleDashEndsTheSwitches)
{
    // The switch before the double dash still takes effect; what follows is a file name even when
    // it looks like a switch.
    const CommandLine line = Parse({"--extract", "--", "--search=x.afp"});
    EXPECT_TRUE(line.bolExtract);
    EXPECT_EQ(line.strSearchText, "");
    EXPECT_EQ(line.strFilename, "/work/here/--search=x.afp");
    EXPECT_EQ(Parse({"--", "/extract"}).strFilename, "/extract");
    EXPECT_FALSE(Parse({"--", "/extract"}).bolExtract);
    EXPECT_EQ(Parse({"--", "--"}).strFilename, "/work/here/--");  // only the first one ends the switches
}

TEST(CommandLine, FileNamesBecomeAbsolute)
{
    EXPECT_EQ(Parse({"./sub//f.afp"}).strFilename, "/work/here/sub/f.afp");
    EXPECT_EQ(Parse({"../f.afp"}).strFilename, "/work/here/../f.afp");  // ".." may follow a link
    EXPECT_EQ(Parse({"/abs/f.afp"}).strFilename, "/abs/f.afp");
}

TEST(CommandLine, FromMainArguments)
{
    const char* argv[] = {"kestrin", "--extract", "my file.afp", nullptr};
    // The count of 3 covers the program name and two arguments, but not the null pointer that ends
    // argv.
    const CommandLine line = ParseCommandLine(3, argv, pthWork);
    EXPECT_TRUE(line.bolExtract);
    EXPECT_EQ(line.strFilename, "/work/here/my file.afp");
}

TEST(TextCase, UpperCaseOfLatinGreekAndCyrillic)
{
    EXPECT_EQ(UpperCaseText("abc xyz 09"), "ABC XYZ 09");
    // ÿ goes to Ÿ, which lies outside Latin-1, and ÷ is no letter although it sits among the
    // lower-case ones there.
    EXPECT_EQ(UpperCaseText("àéîõüýÿ ß ÷"), "ÀÉÎÕÜÝŸ ß ÷");
    EXPECT_EQ(UpperCaseText("łódź žluťoučký ĺ ı"), "ŁÓDŹ ŽLUŤOUČKÝ Ĺ I");
    EXPECT_EQ(UpperCaseText("αβγς"), "ΑΒΓΣ");
    EXPECT_EQ(UpperCaseText("привет ёж"), "ПРИВЕТ ЁЖ");
    EXPECT_EQ(UpperCaseText("A€b"), "A€B");
    // Bytes that aren't valid UTF-8 pass through unchanged while the letters around them are still
    // converted. The literal is split after \xC3 because b is a hex digit and would join the
    // escape.
    EXPECT_EQ(UpperCaseText(std::string("a\xC3" "b\xFF", 4)), std::string("A\xC3" "B\xFF", 4));
}

}  // namespace
}  // namespace quillmark
