// The launcher starts the kestrin that lies in its own folder, whatever the
// working folder, with its arguments unchanged, and does not wait for it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/AfpBuilder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace quillmark::testing {
namespace {

namespace fs = std::filesystem;

// How long a started program may take to write its file.
constexpr std::chrono::seconds kWait{30};

fs::path BuiltProgram(const char* strName) { return fs::path(QUILLMARK_BINARY_DIR) / "bin" / strName; }

// A stand-in for kestrin: writes its working folder and then its arguments,
// one per line, to the file "argv.txt" beside it (complete once it exists).
void WriteRecordingKestrin(const fs::path& pthProgram)
{
    std::ofstream(pthProgram) << "#!/bin/sh\n"
                                 "out=\"$(dirname \"$0\")/argv.txt\"\n"
                                 "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.part\"\n"
                                 "mv \"$out.part\" \"$out\"\n";
    fs::permissions(pthProgram, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

class LauncherTest : public ::testing::Test {
protected:
    TempDir dirTemp;

    void SetUp() override
    {
        if (!fs::exists(BuiltProgram("quillmark")) || !fs::exists(BuiltProgram("kestrin")))
            GTEST_SKIP() << "the programs are not built";
    }
};

TEST_F(LauncherTest, StartsTheKestrinInItsOwnFolderWithItsArgumentsUnchanged)
{
    const fs::path pthFolder = dirTemp / "program folder";
    const fs::path pthWorking = dirTemp / "working folder";
    fs::create_directories(pthFolder);
    fs::create_directories(pthWorking);
    fs::copy_file(BuiltProgram("quillmark"), pthFolder / "quillmark");
    WriteRecordingKestrin(pthFolder / "kestrin");
    // A kestrin in the working folder is not the one that starts.
    WriteRecordingKestrin(pthWorking / "kestrin");

    const std::vector<std::string> colArguments{"/extract", "my file.afp", "\"quoted name\" rest", "",
                                                "  blanks  ", "/search=abc"};
    const ProcessOutcome outcome =
        RunProcess(pthFolder / "quillmark", colArguments, EnvironmentWith({}, {}), pthWorking);
    EXPECT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
    EXPECT_EQ(outcome.strStderr, "");
    ASSERT_TRUE(WaitForFile(pthFolder / "argv.txt", kWait));
    std::string strExpected = pthWorking.string() + "\n";
    for (const std::string& strArgument : colArguments)
        strExpected += strArgument + "\n";
    EXPECT_EQ(ReadFileText(pthFolder / "argv.txt"), strExpected);
    EXPECT_FALSE(fs::exists(pthWorking / "argv.txt"));

    // Without arguments, kestrin gets none.
    fs::remove(pthFolder / "argv.txt");
    EXPECT_EQ(RunProcess(pthFolder / "quillmark", {}, EnvironmentWith({}, {}), pthWorking).intExitCode, 0);
    ASSERT_TRUE(WaitForFile(pthFolder / "argv.txt", kWait));
    EXPECT_EQ(ReadFileText(pthFolder / "argv.txt"), pthWorking.string() + "\n");
}

TEST_F(LauncherTest, ABatchRunFromAnotherWorkingFolderWritesTheDumpOfAFileWithBlanksInItsName)
{
    const fs::path pthWorking = dirTemp / "work folder";
    fs::create_directories(pthWorking);
    AfpBuilder afp;
    afp.textPage("PAGE0001", {"Launched"});
    afp.writeTo(pthWorking / "my file.afp");

    const ProcessOutcome outcome = RunProcess(BuiltProgram("quillmark"), {"/extract", "my file.afp"},
                                              EnvironmentWithoutDisplay(dirTemp / "config"), pthWorking);
    EXPECT_EQ(outcome.intExitCode, 0) << outcome.strStderr;
    ASSERT_TRUE(WaitForFile(pthWorking / "my file.afp.txt", kWait));
    EXPECT_TRUE(ReadFileText(pthWorking / "my file.afp.txt").starts_with("my file.afp:\n"));
}

TEST_F(LauncherTest, WithoutKestrinBesideItItSaysSoAndFails)
{
    const fs::path pthFolder = dirTemp / "lonely";
    fs::create_directories(pthFolder);
    fs::copy_file(BuiltProgram("quillmark"), pthFolder / "quillmark");
    // A kestrin in the working folder is not taken instead.
    WriteRecordingKestrin(dirTemp / "kestrin");

    const ProcessOutcome outcome = RunProcess(pthFolder / "quillmark", {"file.afp"}, EnvironmentWith({}, {}), dirTemp.path());
    EXPECT_EQ(outcome.intSignal, 0);
    EXPECT_EQ(outcome.intExitCode, 1);
    EXPECT_EQ(outcome.strStderr,
              "quillmark: cannot start " + (pthFolder / "kestrin").string() + ": No such file or directory\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(dirTemp / "argv.txt"));
}

}  // namespace
}  // namespace quillmark::testing
