// The hex editor without widgets: what the entry field accepts, characters
// typed through the code page, and the write of the entered bytes into a
// temporary copy of a file, refused when the file changed or cannot be written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "parserwindow/HexEditor.h"
#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

using testing::TempDir;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(HexEditorTest, TheEntryFieldTakesTwoHexadecimalDigits)
{
    EXPECT_EQ(HexEntry::FilterKey(U'a'), 'A');
    EXPECT_EQ(HexEntry::FilterKey(U'F'), 'F');
    EXPECT_EQ(HexEntry::FilterKey(U'7'), '7');
    for (char32_t ch : {U'g', U'G', U'.', U' ', U'\u00E4', U'Z'})
        EXPECT_FALSE(HexEntry::FilterKey(ch)) << static_cast<int>(ch);

    EXPECT_EQ(HexEntry::AcceptedDigits("41"), "41");
    EXPECT_EQ(HexEntry::AcceptedDigits("A"), "0A");
    EXPECT_EQ(HexEntry::AcceptedDigits(""), "00");
    EXPECT_EQ(HexEntry::ByteOfDigits("41"), 0x41);
    EXPECT_EQ(HexEntry::ByteOfDigits("fF"), 0xFF);
    EXPECT_FALSE(HexEntry::ByteOfDigits("4"));
    EXPECT_FALSE(HexEntry::ByteOfDigits("4G"));

    // The auto-accept runs only while the entry holds two characters.
    EXPECT_TRUE(HexEntry::AutoAcceptRuns("41"));
    EXPECT_FALSE(HexEntry::AutoAcceptRuns("4"));
    EXPECT_FALSE(HexEntry::AutoAcceptRuns(""));
}

TEST(HexEditorTest, TypedCharactersBecomeBytesOfTheCodePage)
{
    EXPECT_EQ(TypedCharacterByte(U'A', 37), 0xC1);
    EXPECT_EQ(TypedCharacterByte(U'A', 437), 0x41);
    EXPECT_EQ(TypedCharacterByte(U'A', 1252), 0x41);
    EXPECT_EQ(TypedCharacterByte(U'\u00E4', 37), 0x43);
    EXPECT_EQ(TypedCharacterByte(U'\u20AC', 1252), 0x80);
    // A character that the code page lacks becomes its full stop.
    EXPECT_EQ(TypedCharacterByte(U'\u20AC', 37), 0x4B);
    EXPECT_EQ(TypedCharacterByte(U'\u0416', 1252), 0x2E);
    // A code page without a table takes nothing.
    EXPECT_FALSE(TypedCharacterByte(U'A', 1200));
    EXPECT_FALSE(TypedCharacterByte(U'A', 4711));
}

class HexSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        original.resize(200);
        std::iota(original.begin(), original.end(), std::uint8_t{0});
        WriteFile(path, original);
        stamp = FileStamp::Of(path);
        // The field at offset 10, 50 bytes long; the node's part from 20 for 8.
        model.Load(path.string(), HexField{10, 50, 20, 8}, 200);
        texts.ApplyLanguage(LanguageGerman, LanguageGerman);
    }

    TempDir dir;
    std::filesystem::path path = dir / "copy.afp";
    Bytes original;
    std::optional<FileStamp> stamp;
    HexModel model;
    TextVariables texts;
};

TEST_F(HexSaveTest, WritesExactlyTheEnteredBytes)
{
    ASSERT_EQ(model.lngHexWindowStart(), 0);
    ASSERT_TRUE(model.SetByte(20, 0xC1));
    ASSERT_TRUE(model.SetByte(21, 0x00));
    ASSERT_TRUE(model.SetByte(27, 0xFF));
    const HexSaveResult result = WriteHexEdits(model, path.string(), stamp, texts);
    EXPECT_EQ(result.status, HexSaveStatus::Written);
    EXPECT_TRUE(result.bolFileWritten);
    EXPECT_FALSE(model.bolHexChanged());

    Bytes expected = original;
    expected[20] = 0xC1;
    expected[21] = 0x00;
    expected[27] = 0xFF;
    EXPECT_EQ(ReadFile(path), expected);

    // Nothing pending: nothing done, the file untouched.
    EXPECT_EQ(WriteHexEdits(model, path.string(), FileStamp::Of(path), texts).status, HexSaveStatus::NothingPending);
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(HexSaveTest, AShortReadWritesNoZerosBack)
{
    // The window ran beyond the end of a file that shrank after the parse:
    // only the entered byte goes back, the file keeps its new length.
    const Bytes shorter(original.begin(), original.begin() + 40);
    WriteFile(path, shorter);
    model.Load(path.string(), HexField{10, 50, 20, 8}, 200);
    ASSERT_TRUE(model.SetByte(22, 0x99));
    EXPECT_EQ(WriteHexEdits(model, path.string(), FileStamp::Of(path), texts).status, HexSaveStatus::Written);
    Bytes expected = shorter;
    expected[22] = 0x99;
    EXPECT_EQ(ReadFile(path), expected);
}

// A refused or failed save ends the pending state as a written one does: the
// entered bytes that did not reach the file go back to the bytes as read, so
// that nothing asks again and no later save writes them.
TEST_F(HexSaveTest, AChangedFileIsRefusedNothingWrittenAndThePendingStateEnds)
{
    ASSERT_TRUE(model.SetByte(20, 0xC1));

    // Changed since the parse (its stamp differs): refused.
    Bytes grown = original;
    grown.push_back(0x5A);
    WriteFile(path, grown);
    HexSaveResult result = WriteHexEdits(model, path.string(), stamp, texts);
    EXPECT_EQ(result.status, HexSaveStatus::FileChanged);
    // Said in the program language.
    EXPECT_EQ(result.strError, "Datei wurde geändert");
    EXPECT_EQ(result.strDescription, texts[TextVariable::txtNothingWrittenReloadTheFile]);
    EXPECT_NE(result.strDescription.find("nichts geschrieben"), std::string::npos) << result.strDescription;
    EXPECT_FALSE(result.bolFileWritten);
    EXPECT_EQ(ReadFile(path), grown);
    EXPECT_FALSE(model.bolHexChanged());
    EXPECT_EQ(model.bytHexWindow()[20], 20);
    EXPECT_EQ(WriteHexEdits(model, path.string(), FileStamp::Of(path), texts).status, HexSaveStatus::NothingPending);
    EXPECT_EQ(ReadFile(path), grown);

    struct Case {
        const char* strWhat;
        Bytes bytFile;
        bool bolStampKnown;
    };
    Bytes changed = original;
    changed[20] = 0x77;
    const Case cases[] = {
        {"the stamp matches but the byte under the edit is no longer the one read", changed, true},
        {"shrank below the edit", Bytes(original.begin(), original.begin() + 15), true},
        {"no stamp known: counts as changed", original, false},
    };
    for (const Case& c : cases) {
        WriteFile(path, original);
        model.Load(path.string(), HexField{10, 50, 20, 8}, 200);
        ASSERT_TRUE(model.SetByte(20, 0xC1)) << c.strWhat;
        WriteFile(path, c.bytFile);
        const std::optional<FileStamp> expected = c.bolStampKnown ? FileStamp::Of(path) : std::nullopt;
        EXPECT_EQ(WriteHexEdits(model, path.string(), expected, texts).status, HexSaveStatus::FileChanged)
            << c.strWhat;
        EXPECT_EQ(ReadFile(path), c.bytFile) << c.strWhat;
        EXPECT_FALSE(model.bolHexChanged()) << c.strWhat;
    }
}

TEST_F(HexSaveTest, AFailedWriteIsReportedAndThePendingStateEnds)
{
    ASSERT_TRUE(model.SetByte(24, 0x42));

    std::filesystem::remove(path);
    HexSaveResult result = WriteHexEdits(model, path.string(), stamp, texts);
    EXPECT_EQ(result.status, HexSaveStatus::Failed);
    EXPECT_EQ(result.strError, std::to_string(ENOENT));
    EXPECT_FALSE(model.bolHexChanged());
    EXPECT_EQ(model.bytHexWindow()[24], 24);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Read-only since the parse, the file is refused; made writable again, a
// change of its details and not of its bytes, the next save writes.
TEST_F(HexSaveTest, AReadOnlyFileIsRefusedAndWrittenOnceWritableAgain)
{
    ASSERT_TRUE(model.SetByte(24, 0x42));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    if (const int intProbe = ::open(path.c_str(), O_RDWR); intProbe >= 0) {
        ::close(intProbe);  // read-only files are writable for this account
    } else {
        const HexSaveResult result = WriteHexEdits(model, path.string(), stamp, texts);
        EXPECT_EQ(result.status, HexSaveStatus::Failed);
        EXPECT_EQ(result.strError, std::to_string(EACCES));
        EXPECT_FALSE(model.bolHexChanged());
        EXPECT_EQ(ReadFile(path), original);
        ASSERT_TRUE(model.SetByte(24, 0x42));
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(WriteHexEdits(model, path.string(), stamp, texts).status, HexSaveStatus::Written);
    Bytes expected = original;
    expected[24] = 0x42;
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(HexSaveTest, DeclinedEditsAreNeverWrittenLater)
{
    ASSERT_TRUE(model.SetByte(20, 0xAA));
    model.DiscardEdits();
    EXPECT_EQ(model.bytHexWindow()[20], 20);
    ASSERT_TRUE(model.SetByte(21, 0xBB));
    EXPECT_EQ(WriteHexEdits(model, path.string(), stamp, texts).status, HexSaveStatus::Written);
    Bytes expected = original;
    expected[21] = 0xBB;
    EXPECT_EQ(ReadFile(path), expected);
}

}  // namespace
}  // namespace quillmark
