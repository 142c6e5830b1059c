// The user guide's file name beside the program.
#include <gtest/gtest.h>

#include "shell/HelpFile.h"

namespace quillmark {
namespace {

TEST(HelpFileTest, TheHelpFileNameGetsTheHtmlEndingInTheProgramFolder)
{
    EXPECT_EQ(HelpFilePath("/opt/q", "Quillmark Help.hlp"), std::filesystem::path("/opt/q/Quillmark Help.html"));
    EXPECT_EQ(HelpFilePath("/opt/q", "Quillmark Hilfe.hlp"), std::filesystem::path("/opt/q/Quillmark Hilfe.html"));
    // A name with folders in it stays in the program's folder.
    EXPECT_EQ(HelpFilePath("/opt/q", "../../etc/x.hlp"), std::filesystem::path("/opt/q/x.html"));
}

}  // namespace
}  // namespace quillmark
