// Runs the kestrin program of the build as a child process with no display,
// its settings in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace quillmark::testing {

using Outcome = ProcessOutcome;

inline std::filesystem::path KestrinProgram() { return std::string(QUILLMARK_BINARY_DIR) + "/bin/kestrin"; }

// Runs kestrin with the arguments, no display, the "C" locale and the
// settings in pthConfig; QT_QPA_PLATFORM is set only when strPlatform is given.
inline Outcome RunKestrin(const std::vector<std::string>& colArguments, const std::filesystem::path& pthConfig,
                          const std::string& strPlatform = {})
{
    std::vector<std::string> colPlatform;
    if (!strPlatform.empty())
        colPlatform.push_back("QT_QPA_PLATFORM=" + strPlatform);
    return RunProcess(KestrinProgram(), colArguments, EnvironmentWithoutDisplay(pthConfig, colPlatform));
}

class KestrinProgramTest : public ::testing::Test {
protected:
    TempDir dirTemp;

    void SetUp() override
    {
        if (!std::filesystem::exists(KestrinProgram()))
            GTEST_SKIP() << "kestrin is not built";
    }
};

}  // namespace quillmark::testing
