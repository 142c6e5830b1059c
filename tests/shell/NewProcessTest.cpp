// The command line of a further kestrin process, and that it reads back as
// the same file, search word and reload path.
#include <gtest/gtest.h>

#include "shell/CommandLine.h"
#include "shell/NewProcess.h"

namespace quillmark {
namespace {

using Strings = std::vector<std::string>;

TEST(NewProcessTest, ArgumentsOfTheNewProcess)
{
    struct Case {
        std::string strFile;
        std::string strSearch;
        std::string strReload;
        Strings expected;
    };
    const Case cases[] = {
        {"/data/b.afp", "", "", {"/fromkestrin", "/data/b.afp"}},
        // Only the first word of a pending search text goes on.
        {"/data/b.afp", "TWO WORDS", "", {"/fromkestrin", "/search=TWO", "/data/b.afp"}},
        {"/data/my file.afp", "ABC", "0^3^1", {"/fromkestrin", "/search=ABC", "/reload=0^3^1", "/data/my file.afp"}},
        // A relative name is made absolute against the working folder.
        {"print/b.afp", "", "0", {"/fromkestrin", "/reload=0", "/work/print/b.afp"}},
        // Names that the new process would read as switches stay names of files.
        {"/extract", "", "", {"/fromkestrin", "/./extract"}},
        {"/FromKestrin", "", "", {"/fromkestrin", "/./FromKestrin"}},
        {"/search=x/a.afp", "", "", {"/fromkestrin", "/./search=x/a.afp"}},
    };
    for (const Case& c : cases) {
        RunState run;
        run.strSearchText = c.strSearch;
        run.strReloadPath = c.strReload;
        const ProcessCommand command = NewKestrinProcess(c.strFile, run, "/opt/quillmark/bin", "/work");
        EXPECT_EQ(command.strProgram, "/opt/quillmark/bin/kestrin");
        EXPECT_EQ(command.colArguments, c.expected) << c.strFile;

        // The new process reads them back.
        const CommandLine line = ParseCommandLine(command.colArguments, "/elsewhere");
        EXPECT_TRUE(line.bolStartedByInstance);
        EXPECT_FALSE(line.bolExtract) << c.strFile;
        EXPECT_EQ(line.strReloadPath, c.strReload);
        EXPECT_EQ(line.strSearchText, c.strSearch.substr(0, c.strSearch.find(' ')));
        EXPECT_EQ(line.strFilename, c.strFile.starts_with("/") ? c.strFile : "/work/" + c.strFile);
    }
}

TEST(NewProcessTest, TheNewProcessLearnsWhereTheStartingWindowIs)
{
    const StarterWindow starter{100, 80, 900, 600, 30};
    RunState run;
    const ProcessCommand opened = NewKestrinProcess("/data/b.afp", run, "/opt/quillmark/bin", "/work", starter);
    using Variables = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(opened.colEnvironment, (Variables{{"QUILLMARK_STARTER_WINDOW", "100,80,900,600,30"}}));
    EXPECT_EQ(StarterWindowOf(opened.colEnvironment.at(0).second), starter);
    // The command line stays as it was.
    EXPECT_EQ(opened.colArguments, (Strings{"/fromkestrin", "/data/b.afp"}));
    // A reload's window takes the place of this one: no cascade.
    run.strReloadPath = "0^1";
    EXPECT_TRUE(NewKestrinProcess("/data/b.afp", run, "/opt/quillmark/bin", "/work", starter).colEnvironment.empty());
    run.strReloadPath.clear();
    EXPECT_TRUE(NewKestrinProcess("/data/b.afp", run, "/opt/quillmark/bin", "/work").colEnvironment.empty());
}

}  // namespace
}  // namespace quillmark
