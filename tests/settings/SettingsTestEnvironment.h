// A test's own registry and data folder: QUILLMARK_CONFIG_DIR and XDG_DATA_HOME
// point into a temporary folder while the fixture lives.
#pragma once

#include "tests/support/FileText.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {

class SettingsTestEnvironment : public ::testing::Test {
protected:
    TempDir dirTemp;
    ScopedEnv envConfig{"QUILLMARK_CONFIG_DIR", (dirTemp / "config").string()};
    ScopedEnv envData{"XDG_DATA_HOME", (dirTemp / "data").string()};

    static std::string ReadText(const std::filesystem::path& pthFile) { return ReadFileText(pthFile); }
    static void WriteText(const std::filesystem::path& pthFile, const std::string& strText)
    {
        WriteFileText(pthFile, strText);
    }
};

}  // namespace quillmark::testing
