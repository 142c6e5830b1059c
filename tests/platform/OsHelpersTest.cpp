#include "platform/os/AtomicFile.h"
#include "platform/os/AtomicFileWriter.h"
#include "platform/os/TextLines.h"
#include "platform/os/UserFolders.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quillmark {
namespace {

TEST(UserFoldersTest, FollowTheXdgVariablesAndTheOverride)
{
    testing::ScopedEnv envHome("HOME", "/home/someone");
    {
        testing::ScopedEnv envConfig("XDG_CONFIG_HOME", "");
        testing::ScopedEnv envData("XDG_DATA_HOME", "relative/is/ignored");
        testing::ScopedEnv envOverride("QUILLMARK_CONFIG_DIR", "");
        EXPECT_EQ(ConfigHomeFolder(), "/home/someone/.config");
        EXPECT_EQ(DataHomeFolder(), "/home/someone/.local/share");
        EXPECT_EQ(QuillmarkConfigFolder(), "/home/someone/.config/quillmark");
    }
    testing::ScopedEnv envConfig("XDG_CONFIG_HOME", "/xdg/config");
    testing::ScopedEnv envData("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(ConfigHomeFolder(), "/xdg/config");
    EXPECT_EQ(DataHomeFolder(), "/xdg/data");
    {
        testing::ScopedEnv envOverride("QUILLMARK_CONFIG_DIR", "");
        EXPECT_EQ(QuillmarkConfigFolder(), "/xdg/config/quillmark");
    }
    testing::ScopedEnv envOverride("QUILLMARK_CONFIG_DIR", "/tests/config");
    EXPECT_EQ(QuillmarkConfigFolder(), "/tests/config");
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() / "test_platform"));
}

TEST(TextLinesTest, EveryKindOfLineEndEndsALine)
{
    struct Case {
        std::string strText;
        std::vector<std::string_view> colLines;
        std::string strLineEnd;
    };
    const std::vector<Case> colCases{
        {"", {}, ""},
        {"one", {"one"}, ""},
        {"one\r\ntwo\r\n", {"one", "two"}, "\r\n"},
        {"one\ntwo", {"one", "two"}, "\n"},
        {"one\rtwo\n\nfour", {"one", "two", "", "four"}, "\r"},
        {"\r\n\r\n", {"", ""}, "\r\n"},
    };
    for (const Case& testCase : colCases) {
        TextLines lines = SplitTextLines(testCase.strText);
        EXPECT_EQ(lines.colLines, testCase.colLines) << testCase.strText;
        EXPECT_EQ(lines.strLineEnd, testCase.strLineEnd) << testCase.strText;
    }
}

TEST(AtomicFileTest, ReplacesTheFileKeepsItsModeAndRefusesLargeFiles)
{
    testing::TempDir dirTemp;
    std::filesystem::path pthFile = dirTemp / "file.txt";
    ASSERT_FALSE(WriteFileAtomically(pthFile, "first", 0640));
    struct stat stsFile {};
    ASSERT_EQ(::stat(pthFile.c_str(), &stsFile), 0);
    EXPECT_EQ(stsFile.st_mode & 07777, 0640u);
    ::chmod(pthFile.c_str(), 0604);
    ASSERT_FALSE(WriteFileAtomically(pthFile, "second", 0600));
    ASSERT_EQ(::stat(pthFile.c_str(), &stsFile), 0);
    EXPECT_EQ(stsFile.st_mode & 07777, 0604u);

    std::string strContent;
    EXPECT_FALSE(ReadWholeFile(pthFile, strContent, 6));
    EXPECT_EQ(strContent, "second");
    EXPECT_EQ(ReadWholeFile(pthFile, strContent, 5), std::errc::file_too_large);
    EXPECT_EQ(ReadWholeFile(dirTemp / "missing", strContent, 5), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadWholeFile(dirTemp.path(), strContent, 5), std::errc::invalid_argument);

    // A target in a missing folder fails and leaves nothing behind.
    EXPECT_TRUE(WriteFileAtomically(dirTemp / "missing" / "file.txt", "x", 0600));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dirTemp.path()), {}), 1);
}

TEST(AtomicFileWriterTest, TheTargetChangesOnlyWhenTheWholeFileIsCommitted)
{
    testing::TempDir dirTemp;
    const std::filesystem::path pthFile = dirTemp / "dump.txt";
    auto files = [&dirTemp] { return std::distance(std::filesystem::directory_iterator(dirTemp.path()), {}); };
    ASSERT_FALSE(WriteFileAtomically(pthFile, "old", 0640));

    // Discarded, or dropped before Commit: the old file stays and no temporary file is left.
    {
        AtomicFileWriter file;
        ASSERT_FALSE(file.Open(pthFile));
        EXPECT_TRUE(file.TemporaryPath().string().starts_with(pthFile.string() + ".tmp"));
        EXPECT_FALSE(file.Write(std::string(3'000'000, 'x')));
        EXPECT_EQ(files(), 2);
        file.Discard();
        EXPECT_EQ(files(), 1);
        ASSERT_FALSE(file.Open(pthFile));
        EXPECT_FALSE(file.Write("half"));
    }
    std::string strContent;
    ASSERT_FALSE(ReadWholeFile(pthFile, strContent, 100));
    EXPECT_EQ(strContent, "old");
    EXPECT_EQ(files(), 1);

    // Written in pieces larger than the buffer: all of it, with the old file's mode.
    AtomicFileWriter file;
    ASSERT_FALSE(file.Open(pthFile));
    const std::string strPiece(700'000, 'a');
    for (int k = 0; k < 5; ++k)
        ASSERT_FALSE(file.Write(strPiece));
    ASSERT_FALSE(file.Write("end"));
    ASSERT_FALSE(file.Commit());
    ASSERT_FALSE(ReadWholeFile(pthFile, strContent, 10'000'000));
    EXPECT_EQ(strContent.size(), 5 * strPiece.size() + 3);
    EXPECT_TRUE(strContent.ends_with("aend"));
    struct stat stsFile {};
    ASSERT_EQ(::stat(pthFile.c_str(), &stsFile), 0);
    EXPECT_EQ(stsFile.st_mode & 07777, 0640u);
    EXPECT_EQ(files(), 1);

    // A new file gets the mode of any file the program creates.
    const mode_t modMask = ::umask(022);
    ASSERT_FALSE(file.Open(dirTemp / "new.txt"));
    ASSERT_FALSE(file.Commit());
    ::umask(modMask);
    ASSERT_EQ(::stat((dirTemp / "new.txt").c_str(), &stsFile), 0);
    EXPECT_EQ(stsFile.st_mode & 07777, 0644u);
}

}  // namespace
}  // namespace quillmark
