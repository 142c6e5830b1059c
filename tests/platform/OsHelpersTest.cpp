/*
 * Checks folder lookup from environment variables, the splitting of text into lines, and
 * whole-file reads and atomic writes on a real file system. The writer tests open a target, write
 * pieces, and then either commit, which puts the new content in the target's place, or abandon the
 * writer, which leaves the old file. They run once with a named and once with an unnamed temporary
 * file, and count or list the folder's entries to see what is left behind. The file calls return
 * an error that is false on success, hence ASSERT_FALSE around calls that must work. Forked
 * children play the writers that were killed or have ended.
 */
#include "platform/os/AtomicFile.h"
#include "platform/os/AtomicFileWriter.h"
#include "platform/os/TextLines.h"
#include "platform/os/UserFolders.h"

#include "tests/support/FileText.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace quillmark {
namespace {

TEST(UserFoldersTest, FollowTheXdgVariablesAndTheOverride)
{
    // Stays set for the whole test, as the fallback folders below are built from it.
    testing::ScopedEnv envHome("HOME", "/home/someone");
    {
        // An empty variable counts as one that is not set: the folder falls back to .config under
        // HOME.
        testing::ScopedEnv envConfig("XDG_CONFIG_HOME", "");
        // Only an absolute path is taken from an XDG variable, so this one gives way to
        // .local/share under HOME.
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
        // Emptied here because an override in the environment of the test run would win over
        // /xdg/config.
        testing::ScopedEnv envOverride("QUILLMARK_CONFIG_DIR", "");
        EXPECT_EQ(QuillmarkConfigFolder(), "/xdg/config/quillmark");
    }
    // The override names the settings folder itself: it wins over XDG_CONFIG_HOME, still set here,
    // and no "quillmark" is appended.
    testing::ScopedEnv envOverride("QUILLMARK_CONFIG_DIR", "/tests/config");
    EXPECT_EQ(QuillmarkConfigFolder(), "/tests/config");
    // The program's folder does not depend on the variables above; the check needs the test binary
    // to be called test_platform.
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() / "test_platform"));
}

TEST(TextLinesTest, EveryKindOfLineEndEndsALine)
{
    struct Case {
        std::string strText;
        std::vector<std::string_view> colLines;
        // The end of the first line, empty if the text has none: "one\rtwo\n\nfour" gives "\r",
        // although "\n" occurs more often.
        std::string strLineEnd;
    };
    // A line end closes a line and opens none, so "one\r\ntwo\r\n" has two lines, not three, and
    // an empty text has no line at all. "\r\n" counts as one end, while "\n\n" leaves an empty
    // line between.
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
    // The mode passed in counts only for a file that does not exist yet: the 0604 set above
    // outlives the 0600 given here.
    ASSERT_FALSE(WriteFileAtomically(pthFile, "second", 0600));
    ASSERT_EQ(::stat(pthFile.c_str(), &stsFile), 0);
    EXPECT_EQ(stsFile.st_mode & 07777, 0604u);

    std::string strContent;
    // The limit is inclusive: "second" has 6 bytes, so 6 lets it through and 5 is too small.
    EXPECT_FALSE(ReadWholeFile(pthFile, strContent, 6));
    EXPECT_EQ(strContent, "second");
    EXPECT_EQ(ReadWholeFile(pthFile, strContent, 5), std::errc::file_too_large);
    EXPECT_EQ(ReadWholeFile(dirTemp / "missing", strContent, 5), std::errc::no_such_file_or_directory);
    EXPECT_EQ(ReadWholeFile(dirTemp.path(), strContent, 5), std::errc::invalid_argument);
    // A FIFO without a writer is refused at once, not waited for.
    ASSERT_EQ(::mkfifo((dirTemp / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(dirTemp / "fifo", strContent, 5), std::errc::invalid_argument);
    // Removed so that the count below finds file.txt alone.
    std::filesystem::remove(dirTemp / "fifo");

    // A target in a missing folder fails and leaves nothing behind.
    EXPECT_TRUE(WriteFileAtomically(dirTemp / "missing" / "file.txt", "x", 0600));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dirTemp.path()), {}), 1);
}

using Temporary = AtomicFileWriter::Temporary;

// GetParam() chooses how a writer keeps its unfinished content; each test of this fixture runs for
// both kinds.
class AtomicFileWriterTest : public ::testing::TestWithParam<Temporary> {};

TEST_P(AtomicFileWriterTest, TheTargetChangesOnlyWhenTheWholeFileIsCommitted)
{
    testing::TempDir dirTemp;
    const std::filesystem::path pthFile = dirTemp / "dump.txt";
    const bool bolNamed = GetParam() == Temporary::Named;
    // Counts directory entries, so an unnamed temporary file does not show up in it.
    auto files = [&dirTemp] { return std::distance(std::filesystem::directory_iterator(dirTemp.path()), {}); };
    ASSERT_FALSE(WriteFileAtomically(pthFile, "old", 0640));

    // Discarded, or dropped before Commit: the old file stays and no temporary file is left.
    {
        AtomicFileWriter file(GetParam());
        ASSERT_FALSE(file.Open(pthFile));
        // For the unnamed kind this relies on the temporary folder's file system supporting such
        // files.
        EXPECT_EQ(file.IsUnnamed(), !bolNamed);
        if (bolNamed) {
            // The temporary file has to lie beside its target, as a rename cannot cross from one
            // file system to another.
            EXPECT_EQ(file.TemporaryPath().parent_path(), dirTemp.path());
            EXPECT_TRUE(AtomicFileWriter::IsTemporaryName(file.TemporaryPath().filename().string()));
        }
        EXPECT_FALSE(file.Write(std::string(3'000'000, 'x')));
        EXPECT_EQ(files(), bolNamed ? 2 : 1);
        file.Discard();
        EXPECT_EQ(files(), 1);
        // A writer can be opened again after Discard. This time the end of the block drops it with
        // "half" uncommitted.
        ASSERT_FALSE(file.Open(pthFile));
        EXPECT_FALSE(file.Write("half"));
    }
    std::string strContent;
    ASSERT_FALSE(ReadWholeFile(pthFile, strContent, 100));
    EXPECT_EQ(strContent, "old");
    EXPECT_EQ(files(), 1);

    // Written in pieces larger than the buffer: all of it, with the old file's mode.
    AtomicFileWriter file(GetParam());
    ASSERT_FALSE(file.Open(pthFile));
    const std::string strPiece(700'000, 'a');
    for (int k = 0; k < 5; ++k)
        ASSERT_FALSE(file.Write(strPiece));
    ASSERT_FALSE(file.Write("end"));
    ASSERT_FALSE(file.Commit());
    ASSERT_FALSE(ReadWholeFile(pthFile, strContent, 10'000'000));
    // 5 * 700,000 + 3 = 3,500,003 bytes; the "aend" below shows that the last two pieces join
    // without a gap.
    EXPECT_EQ(strContent.size(), 5 * strPiece.size() + 3);
    EXPECT_TRUE(strContent.ends_with("aend"));
    struct stat stsFile {};
    ASSERT_EQ(::stat(pthFile.c_str(), &stsFile), 0);
    // Open is given no mode, so 0640 can only come from the file that was replaced.
    EXPECT_EQ(stsFile.st_mode & 07777, 0640u);
    EXPECT_EQ(files(), 1);

    // A new file gets the mode of any file the program creates.
    const mode_t modMask = ::umask(022);
    ASSERT_FALSE(file.Open(dirTemp / "new.txt"));
    ASSERT_FALSE(file.Commit());
    ::umask(modMask);
    ASSERT_EQ(::stat((dirTemp / "new.txt").c_str(), &stsFile), 0);
    // 0666 less the mask 022 gives 0644.
    EXPECT_EQ(stsFile.st_mode & 07777, 0644u);

    // A target in a missing folder fails and leaves nothing behind.
    EXPECT_TRUE(file.Open(dirTemp / "missing" / "file.txt"));
    EXPECT_EQ(testing::FolderNames(dirTemp.path()), (std::vector<std::string>{"dump.txt", "new.txt"}));
}

// A process killed while it writes: an unnamed file vanishes with it; a named
// one stays until the next writer in that folder removes it.
TEST_P(AtomicFileWriterTest, AWriteKilledMidwayLeavesNoFileForLong)
{
    testing::TempDir dirTemp;
    const std::filesystem::path pthFile = dirTemp / "dump.txt";
    ASSERT_FALSE(WriteFileAtomically(pthFile, "old", 0644));
    int intPipe[2];
    // The pipe tells the parent when the child has written, so that the kill comes neither before
    // the file is open nor after an end of its own.
    ASSERT_EQ(::pipe(intPipe), 0);
    const pid_t lngChild = ::fork();
    ASSERT_GE(lngChild, 0);
    if (lngChild == 0) {
        AtomicFileWriter file(GetParam());
        if (file.Open(pthFile) || file.Write(std::string(3'000'000, 'x')))
            ::_exit(1);
        const char chrDone = 'w';
        (void)!::write(intPipe[1], &chrDone, 1);
        // The child waits with the file uncommitted; SIGKILL then ends it without running the
        // writer's destructor.
        for (;;)
            ::pause();
    }
    ::close(intPipe[1]);
    char chrDone = 0;
    // With the parent's own write end closed, a child that failed gives 0 bytes here instead of an
    // endless wait.
    ASSERT_EQ(::read(intPipe[0], &chrDone, 1), 1);
    ::close(intPipe[0]);
    ::kill(lngChild, SIGKILL);
    int intStatus = 0;
    // A killed child keeps its process id until it is waited for, and the cleanup below goes by
    // whether that process has ended.
    ASSERT_EQ(::waitpid(lngChild, &intStatus, 0), lngChild);
    ASSERT_TRUE(WIFSIGNALED(intStatus));

    std::vector<std::string> colLeft = testing::FolderNames(dirTemp.path());
    if (GetParam() == Temporary::Named) {
        ASSERT_EQ(colLeft.size(), 2u);
        // The leftover comes first in the sorted names because it starts with a dot.
        EXPECT_TRUE(AtomicFileWriter::IsTemporaryName(colLeft[0])) << colLeft[0];
        // The next writer in the folder clears the leftover, whatever its target.
        AtomicFileWriter next(GetParam());
        ASSERT_FALSE(next.Open(dirTemp / "other.txt"));
        ASSERT_FALSE(next.Commit());
        colLeft = testing::FolderNames(dirTemp.path());
    } else {
        // No second writer runs for the unnamed kind; the name is added by hand so that both kinds
        // compare with one list.
        colLeft.push_back("other.txt");
    }
    EXPECT_EQ(colLeft, (std::vector<std::string>{"dump.txt", "other.txt"}));
    std::string strContent;
    ASSERT_FALSE(ReadWholeFile(pthFile, strContent, 100));
    EXPECT_EQ(strContent, "old");
}

// A target's name may take all 255 bytes of a file name, in one-byte or in
// multi-byte characters: the temporary name is as short for it as for any.
TEST_P(AtomicFileWriterTest, ATargetNameOf255BytesIsWritten)
{
    testing::TempDir dirTemp;
    std::string strWide;
    for (int k = 0; k < 125; ++k)
        strWide += "\xC3\xBC";  // ü
    std::size_t lngTemporary = 0;
    // The long names have 251 + 4 and 125 * 2 + 5 bytes, 255 each.
    for (const std::string& strName : {std::string("a.txt"), std::string(251, 'n') + ".txt", strWide + "x.txt"}) {
        AtomicFileWriter file(GetParam());
        ASSERT_FALSE(file.Open(dirTemp / strName)) << strName.size();
        if (GetParam() == Temporary::Named) {
            const std::size_t lngName = file.TemporaryPath().filename().string().size();
            // The first round compares the length with itself; the later ones compare it with the
            // round before.
            EXPECT_EQ(lngName, lngTemporary == 0 ? lngName : lngTemporary);
            lngTemporary = lngName;
        }
        ASSERT_FALSE(file.Write("content of " + strName));
        ASSERT_FALSE(file.Commit()) << strName.size();
        std::string strContent;
        ASSERT_FALSE(ReadWholeFile(dirTemp / strName, strContent, 1000));
        EXPECT_EQ(strContent, "content of " + strName);
    }
    // The three targets and no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dirTemp.path()), {}), 3);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicFileWriterTest,
                         ::testing::Values(Temporary::UnnamedWherePossible, Temporary::Named),
                         [](const auto& info) { return info.param == Temporary::Named ? "Named" : "Unnamed"; });

// Only temporary files of ended processes of this host are removed; files
// that merely look alike stay.
TEST(AtomicFileWriterCleanupTest, RemovesOnlyTheFilesOfEndedProcesses)
{
    testing::TempDir dirTemp;
    // The process of a file of this process's own, written and then dropped.
    AtomicFileWriter own(Temporary::Named);
    // Left open to the end of the test: its process is this one, still running, so the cleanup
    // must spare its file.
    ASSERT_FALSE(own.Open(dirTemp / "own.txt"));
    const std::string strOwn = own.TemporaryPath().filename().string();
    const std::string strStem = strOwn.substr(0, strOwn.size() - std::string_view(".quillmark-tmp").size());
    // The host's mark is the eight characters after the last dot of the stem:
    // ".hhhhhhhh-0000004711-Ab3dE9" gives "hhhhhhhh".
    const std::string strHost = strStem.substr(strStem.rfind('.') + 1, 8);
    // The child exits at once and is waited for, which leaves the id of a process that has ended.
    const pid_t lngEnded = [] {
        const pid_t lngChild = ::fork();
        if (lngChild == 0)
            ::_exit(0);
        ::waitpid(lngChild, nullptr, 0);
        return lngChild;
    }();
    char chrEnded[16];
    // Pads the id to ten digits, 4711 to 0000004711; the largest int has ten digits too, so the
    // buffer is long enough.
    std::snprintf(chrEnded, sizeof chrEnded, "%010d", static_cast<int>(lngEnded));
    // The order matters: the two names to be removed come first, and the expected list below
    // starts after them.
    const std::vector<std::string> colNames{
        "." + strHost + "-" + chrEnded + "-Ab3dE9.quillmark-tmp",                        // ended: removed
        ".a.txt." + strHost + "-" + std::to_string(lngEnded) + "-Ab3dE9.quillmark-tmp",  // ended, named as before: removed
        ".a.txt." + strHost + "-1-Ab3dE9.quillmark-tmp",                                 // running
        ".a.txt.0badc0de-" + std::to_string(lngEnded) + "-Ab3dE9.quillmark-tmp",         // another host
        "a.txt." + strHost + "-" + std::to_string(lngEnded) + "-Ab3dE9.quillmark-tmp",   // no leading dot
        ".a.txt." + strHost + "-" + std::to_string(lngEnded) + "-Ab3dE.quillmark-tmp",   // short suffix
        ".a.txt." + strHost + "-x1-Ab3dE9.quillmark-tmp",                                // no process id
    };
    // (Written directly: a writer would clear the folder.)
    for (const std::string& strName : colNames)
        std::ofstream(dirTemp / strName) << "left";
    EXPECT_EQ(AtomicFileWriter::RemoveAbandonedTemporaries(dirTemp.path()), 2);
    std::vector<std::string> colExpected(colNames.begin() + 2, colNames.end());
    colExpected.push_back(strOwn);
    // The folder's names come back sorted, so the expected ones have to be sorted as well.
    std::sort(colExpected.begin(), colExpected.end());
    EXPECT_EQ(testing::FolderNames(dirTemp.path()), colExpected);
}

}  // namespace
}  // namespace quillmark
