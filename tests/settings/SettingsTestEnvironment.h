// A test's own registry and data folder: QUILLMARK_CONFIG_DIR and XDG_DATA_HOME
// point into a temporary folder while the fixture lives.
#pragma once

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace quillmark::testing {

class SettingsTestEnvironment : public ::testing::Test {
protected:
    TempDir dirTemp;
    ScopedEnv envConfig{"QUILLMARK_CONFIG_DIR", (dirTemp / "config").string()};
    ScopedEnv envData{"XDG_DATA_HOME", (dirTemp / "data").string()};

    static std::string ReadText(const std::filesystem::path& pthFile)
    {
        std::ifstream in(pthFile, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void WriteText(const std::filesystem::path& pthFile, const std::string& strText)
    {
        std::ofstream(pthFile, std::ios::binary) << strText;
    }
};

}  // namespace quillmark::testing
