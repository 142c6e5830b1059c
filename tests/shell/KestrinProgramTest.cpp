// The kestrin program without a display: batch mode never creates an
// application window, and the interactive program ends with a message instead
// of aborting.
#include "tests/shell/KestrinProgramSupport.h"

namespace quillmark::testing {
namespace {

TEST_F(KestrinProgramTest, WithoutADisplayTheWindowsEndWithAMessage)
{
    for (const std::vector<std::string>& colArguments : {std::vector<std::string>{}, {"/data/file.afp"}}) {
        const Outcome outcome = RunKestrin(colArguments, dirTemp / "config");
        EXPECT_EQ(outcome.intSignal, 0);
        EXPECT_EQ(outcome.intExitCode, 1);
        EXPECT_NE(outcome.strStderr.find("no display"), std::string::npos) << outcome.strStderr;
    }
    // A platform that needs the missing display.
    for (const std::string strPlatform : {"xcb", "wayland;xcb"}) {
        const Outcome outcome = RunKestrin({}, dirTemp / "config", strPlatform);
        EXPECT_EQ(outcome.intSignal, 0) << strPlatform;
        EXPECT_EQ(outcome.intExitCode, 1) << strPlatform;
    }
    EXPECT_FALSE(std::filesystem::exists(dirTemp / "config" / "quillmark.reg"));  // settings untouched
}

TEST_F(KestrinProgramTest, BatchModeNeedsNoDisplay)
{
    const Outcome noFile = RunKestrin({"/extract"}, dirTemp / "config");
    EXPECT_EQ(noFile.intSignal, 0);
    EXPECT_EQ(noFile.intExitCode, 2);
    EXPECT_NE(noFile.strStderr.find("/extract needs"), std::string::npos) << noFile.strStderr;

    const Outcome withFile = RunKestrin({"--extract", "my file.afp"}, dirTemp / "config");
    EXPECT_EQ(withFile.intSignal, 0);
    EXPECT_NE(withFile.intExitCode, 0);
    EXPECT_NE(withFile.intExitCode, -1);
    EXPECT_FALSE(withFile.strStderr.empty());
    EXPECT_FALSE(std::filesystem::exists(dirTemp / "config" / "quillmark.reg"));
}

}  // namespace
}  // namespace quillmark::testing
