// The kestrin program without a display: batch mode never creates an
// application window, and the interactive program ends with a message instead
// of aborting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

extern char** environ;

namespace quillmark {
namespace {

struct Outcome {
    int intExitCode = -1;  // -1 when the program did not end normally
    int intSignal = 0;
    std::string strStderr;
};

// Runs kestrin with the arguments and an environment without any display.
Outcome RunKestrin(const std::vector<std::string>& colArguments, const std::filesystem::path& pthConfig,
                   const std::string& strPlatform = {})
{
    const std::string strProgram = std::string(QUILLMARK_BINARY_DIR) + "/bin/kestrin";
    std::vector<std::string> colEnvironment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string strEntry = *entry;
        if (strEntry.starts_with("DISPLAY=") || strEntry.starts_with("WAYLAND_DISPLAY=") ||
            strEntry.starts_with("QT_QPA_PLATFORM=") || strEntry.starts_with("QUILLMARK_CONFIG_DIR="))
            continue;
        colEnvironment.push_back(strEntry);
    }
    colEnvironment.push_back("QUILLMARK_CONFIG_DIR=" + pthConfig.string());
    if (!strPlatform.empty())
        colEnvironment.push_back("QT_QPA_PLATFORM=" + strPlatform);

    std::vector<char*> argv{const_cast<char*>(strProgram.c_str())};
    for (const std::string& strArgument : colArguments)
        argv.push_back(const_cast<char*>(strArgument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& strEntry : colEnvironment)
        envp.push_back(strEntry.data());
    envp.push_back(nullptr);

    int fdPipe[2];
    if (pipe(fdPipe) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fdPipe[1], STDERR_FILENO);
        close(fdPipe[0]);
        close(fdPipe[1]);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(fdPipe[1]);
    Outcome outcome;
    char bytBuffer[4096];
    ssize_t lngRead = 0;
    while ((lngRead = read(fdPipe[0], bytBuffer, sizeof bytBuffer)) > 0)
        outcome.strStderr.append(bytBuffer, static_cast<std::size_t>(lngRead));
    close(fdPipe[0]);
    int intStatus = 0;
    waitpid(pid, &intStatus, 0);
    if (WIFEXITED(intStatus))
        outcome.intExitCode = WEXITSTATUS(intStatus);
    if (WIFSIGNALED(intStatus))
        outcome.intSignal = WTERMSIG(intStatus);
    return outcome;
}

class KestrinProgram : public ::testing::Test {
protected:
    testing::TempDir dirTemp;

    void SetUp() override
    {
        if (!std::filesystem::exists(std::string(QUILLMARK_BINARY_DIR) + "/bin/kestrin"))
            GTEST_SKIP() << "kestrin is not built";
    }
};

TEST_F(KestrinProgram, WithoutADisplayTheWindowsEndWithAMessage)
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

TEST_F(KestrinProgram, BatchModeNeedsNoDisplay)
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
}  // namespace quillmark
