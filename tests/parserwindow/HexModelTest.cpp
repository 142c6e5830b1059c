// The hex panel's model: the window around a field, the three column texts,
// the marks, the caret mapping in line and column terms, the keys and the
// character column in 037 and 1252.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "codepages/clsCPConversions.h"
#include "parserwindow/HexModel.h"
#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

using testing::TempDir;

std::vector<std::uint8_t> Counting(std::size_t lngLength)
{
    std::vector<std::uint8_t> bytes(lngLength);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

// A model over a window of L counting bytes at offset 0, n a line, with the
// field from r for m bytes and the part from pr for pm bytes.
HexModel Window(std::size_t L, std::int16_t n, std::int64_t r = 0, std::int64_t m = 0, std::int64_t pr = 0,
                std::int64_t pm = 0)
{
    HexModel model;
    model.SetWindow(HexField{r, m, pr, pm}, 0, Counting(L));
    model.SetBytesPerLine(n);
    return model;
}

TEST(HexModelTest, WindowAroundTheField)
{
    struct Case {
        std::int64_t lngSFStart, lngSFLength, lngFileSize;
        std::int64_t lngStart, lngLength;
    };
    const Case cases[] = {
        {10, 50, 100'000, 0, 80},       // 10 before, the 50, 20 after
        {1'000, 100, 100'000, 976, 144}, // 24 before, 100, 20 after
        {0, 8, 100'000, 0, 32},          // the window shows 17 to 24 bytes after the field
        {0, 9, 100'000, 0, 32},
        {0, 15, 100'000, 0, 32},
        {0, 16, 100'000, 0, 40},
        {1'000, 100, 1'100, 976, 124},   // the last field: the window ends with the file
        {1'000, 100, 990, 976, 14},      // the file shrank: what is left of it
        {1'000, 100, 900, 976, 0},       // nothing of the window is left
        {0, 32'767, 100'000, 0, 32'784}, // the longest field whole
        {0, 200'000, 1'000'000, 0, HexModel::kLongestWindow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexModel::WindowStartOf(c.lngSFStart), c.lngStart) << c.lngSFStart;
        EXPECT_EQ(HexModel::WindowLengthOf(c.lngSFStart, c.lngSFLength, c.lngFileSize), c.lngLength)
            << c.lngSFStart << " " << c.lngSFLength << " " << c.lngFileSize;
    }
}

TEST(HexModelTest, BytesPerLineAndWidthsFollowTheWindowWidth)
{
    EXPECT_EQ(HexModel::BytesPerLineForWidth(9'000), 16);
    EXPECT_EQ(HexModel::BytesPerLineForWidth(12'099), 16);
    EXPECT_EQ(HexModel::BytesPerLineForWidth(12'100), 24);
    EXPECT_EQ(HexModel::BytesPerLineForWidth(15'599), 24);
    EXPECT_EQ(HexModel::BytesPerLineForWidth(15'600), 32);
    EXPECT_EQ(HexModel::HexColumnWidth(16), 5'120);
    EXPECT_EQ(HexModel::HexColumnWidth(24), 7'700);
    EXPECT_EQ(HexModel::HexColumnWidth(32), 10'300);
    EXPECT_EQ(HexModel::CharacterColumnWidth(16), 1'800);
    EXPECT_EQ(HexModel::CharacterColumnWidth(24), 2'640);
    EXPECT_EQ(HexModel::CharacterColumnWidth(32), 3'500);
}

TEST(HexModelTest, ColumnTexts)
{
    // 32 bytes at 16 a line: two offset lines each with its line end; the
    // second byte line begins with the line end and a blank.
    HexModel model;
    model.SetWindow(HexField{1'000, 8, 1'000, 8}, 0x3D0, Counting(32));
    model.SetBytesPerLine(16);
    EXPECT_EQ(model.LineCount(), 2);
    EXPECT_EQ(model.OffsetText("\r\n"), "000003D0\r\n000003E0\r\n");
    EXPECT_EQ(model.HexText("\r\n"),
              "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\r\n"
              " 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F");
    // Each byte's digits stand at 3i + 2k of the flat text.
    const std::string strHex = model.HexText("\r\n");
    for (std::int64_t i : {0, 5, 15, 16, 31}) {
        const auto lngFlat = static_cast<std::size_t>(3 * i + 2 * (i / 16));
        EXPECT_EQ(strHex.substr(lngFlat, 2), HexModel::HexDigits(static_cast<std::uint8_t>(i))) << i;
    }

    // A short last line, and offsets beyond 16 MiB keep eight digits.
    model.SetWindow(HexField{}, 0x0ABCDEF0, Counting(20));
    model.SetBytesPerLine(16);
    EXPECT_EQ(model.OffsetText("\n"), "0ABCDEF0\n0ABCDF00\n");
    EXPECT_EQ(model.HexText("\n").substr(47), "\n 10 11 12 13");

    // An empty window has no lines.
    model.SetWindow(HexField{}, 0, {});
    EXPECT_EQ(model.LineCount(), 0);
    EXPECT_EQ(model.OffsetText("\n"), "");
    EXPECT_EQ(model.HexText("\n"), "");
}

TEST(HexModelTest, ByteAndCaretPlacesInLineAndColumnTerms)
{
    const HexModel model = Window(40, 16);
    using P = HexTextPosition;
    EXPECT_EQ(model.HexPositionOfByte(0), (P{0, 0}));
    EXPECT_EQ(model.HexPositionOfByte(15), (P{0, 45}));
    EXPECT_EQ(model.HexPositionOfByte(16), (P{1, 1}));
    EXPECT_EQ(model.HexPositionOfByte(17), (P{1, 4}));
    EXPECT_EQ(model.HexPositionOfByte(99), (P{2, 3 * 7 + 1}));  // limited to the last byte
    EXPECT_EQ(model.AsciiPositionOfByte(17), (P{1, 1}));
    EXPECT_EQ(model.AsciiPositionOfByte(-5), (P{0, 0}));
    EXPECT_EQ(model.PosPositionOfByte(39), (P{2, 0}));

    // The caret in the byte column: the digits and the blank after a byte
    // are the byte's; the blank that begins a line is the last byte's above.
    EXPECT_EQ(model.ByteIndexOfHexCaret({0, 0}), 0);
    EXPECT_EQ(model.ByteIndexOfHexCaret({0, 2}), 0);
    EXPECT_EQ(model.ByteIndexOfHexCaret({0, 3}), 1);
    EXPECT_EQ(model.ByteIndexOfHexCaret({0, 47}), 15);
    EXPECT_EQ(model.ByteIndexOfHexCaret({1, 0}), 15);
    EXPECT_EQ(model.ByteIndexOfHexCaret({1, 1}), 16);
    EXPECT_EQ(model.ByteIndexOfHexCaret({1, 4}), 17);
    EXPECT_EQ(model.ByteIndexOfHexCaret({2, 99}), 39);
    // The character column: after the last character of a line is the next
    // line's first byte; after the last character of all, the last byte.
    EXPECT_EQ(model.ByteIndexOfAsciiCaret({0, 16}), 16);
    EXPECT_EQ(model.ByteIndexOfAsciiCaret({2, 8}), 39);
    EXPECT_EQ(model.ByteIndexOfPosCaret({1, 5}), 16);
    EXPECT_EQ(model.ByteIndexOfPosCaret({7, 0}), 39);
    // Every byte maps back to itself.
    for (std::int64_t i = 0; i < 40; ++i) {
        EXPECT_EQ(model.ByteIndexOfHexCaret(model.HexPositionOfByte(i)), i);
        EXPECT_EQ(model.ByteIndexOfAsciiCaret(model.AsciiPositionOfByte(i)), i);
        EXPECT_EQ(model.ByteIndexOfPosCaret(model.PosPositionOfByte(i)), i / 16 * 16);
    }
}

TEST(HexModelTest, MarksSpanFromTheFirstByteToTheByteAfterTheLast)
{
    // Field from window index 10 for 50 bytes, part 10 for 8, 80 bytes at 16 a line.
    const HexModel model = Window(80, 16, 10, 50, 10, 8);
    using S = HexTextSpan;
    EXPECT_EQ(model.HexSpan(model.FieldIndex(), model.FieldLength()), (S{{0, 30}, {3, 37}}));
    EXPECT_EQ(model.AsciiSpan(model.FieldIndex(), model.FieldLength()), (S{{0, 10}, {3, 12}}));
    EXPECT_EQ(model.HexSpan(model.PartIndex(), model.PartLength()), (S{{0, 30}, {1, 7}}));
    // A span to the window's end ends with the text; one outside it is empty.
    EXPECT_EQ(model.HexSpan(70, 50), (S{{4, 19}, {4, 48}}));
    EXPECT_EQ(model.AsciiSpan(70, 50), (S{{4, 6}, {4, 16}}));
    EXPECT_EQ(model.HexSpan(80, 4), S{});
    EXPECT_EQ(model.HexSpan(3, 0), S{});
    EXPECT_TRUE(model.InField(10) && model.InField(59) && !model.InField(60) && !model.InField(9));
    EXPECT_TRUE(model.InPart(17) && !model.InPart(18));
}

TEST(HexModelTest, KeysMoveTheCurrentByteAndTheScrollLine)
{
    HexModel model = Window(100, 16);  // lines 0 to 6
    const auto key = [&model](HexColumn column, HexKey k) { return model.KeyDown(column, k, 3); };
    using O = HexKeyOutcome;

    // Up on the first line goes to byte 0; Left at byte 0 stays.
    model.SelectHexByte(5);
    EXPECT_EQ(key(HexColumn::Bytes, HexKey::Up), (O{true, true}));
    EXPECT_EQ(model.lngHexCurrent(), 0);
    key(HexColumn::Bytes, HexKey::Left);
    EXPECT_EQ(model.lngHexCurrent(), 0);
    key(HexColumn::Characters, HexKey::Down);
    EXPECT_EQ(model.lngHexCurrent(), 16);
    EXPECT_EQ(model.lngScrollLine(), 1);
    // Left and Right do nothing in the offset column.
    EXPECT_EQ(key(HexColumn::Offset, HexKey::Right), (O{true, false}));
    EXPECT_EQ(model.lngHexCurrent(), 16);
    // Down on the last line makes the last byte current; Right there stays.
    model.SelectHexByte(90);
    key(HexColumn::Bytes, HexKey::Down);
    EXPECT_EQ(model.lngHexCurrent(), 99);
    key(HexColumn::Characters, HexKey::Right);
    EXPECT_EQ(model.lngHexCurrent(), 99);

    // The page keys move the scroll line; its first byte becomes current.
    model.SelectHexByte(20);
    EXPECT_EQ(key(HexColumn::Offset, HexKey::PageUp), (O{true, true}));
    EXPECT_EQ(model.lngScrollLine(), 0);
    EXPECT_EQ(model.lngHexCurrent(), 0);
    key(HexColumn::Bytes, HexKey::PageDown);
    EXPECT_EQ(model.lngHexCurrent(), 48);
    key(HexColumn::Bytes, HexKey::PageDown);
    key(HexColumn::Bytes, HexKey::PageDown);
    EXPECT_EQ(model.lngScrollLine(), 6);
    EXPECT_EQ(model.lngHexCurrent(), 96);
    key(HexColumn::Bytes, HexKey::Home);
    EXPECT_EQ(model.lngHexCurrent(), 0);
    // Home on the first line changes nothing.
    model.SelectHexByte(7);
    EXPECT_EQ(key(HexColumn::Bytes, HexKey::Home), (O{true, false}));
    EXPECT_EQ(model.lngHexCurrent(), 7);
    key(HexColumn::Characters, HexKey::End);
    EXPECT_EQ(model.lngHexCurrent(), 96);

    // Which keys reach the typing.
    struct Pass {
        HexKey key;
        bool bolOffset, bolBytes, bolCharacters;  // consumed in each column
    };
    const Pass passes[] = {
        {HexKey::HexDigit, true, false, false},
        {HexKey::KeypadDigit, true, false, false},
        {HexKey::Command, true, true, true},
        {HexKey::Other, true, true, false},
    };
    for (const Pass& p : passes) {
        EXPECT_EQ(model.KeyDown(HexColumn::Offset, p.key, 3).bolConsumed, p.bolOffset);
        EXPECT_EQ(model.KeyDown(HexColumn::Bytes, p.key, 3).bolConsumed, p.bolBytes);
        EXPECT_EQ(model.KeyDown(HexColumn::Characters, p.key, 3).bolConsumed, p.bolCharacters);
    }

    // A new line width keeps the current byte.
    model.SelectHexByte(50);
    model.SetBytesPerLine(32);
    EXPECT_EQ(model.lngHexCurrent(), 50);
    EXPECT_EQ(model.LineOfByte(50), 1);
}

TEST(HexModelTest, CharacterColumnThroughTheCodePage)
{
    clsCPConversions converter;
    HexModel model;
    // "Hello" in EBCDIC 037, a control byte, X'7F' and X'FF' of 037.
    model.SetWindow(HexField{}, 0, {0xC8, 0x85, 0x93, 0x93, 0x96, 0x05, 0x4B, 0x9F});
    model.SetBytesPerLine(16);
    EXPECT_EQ(model.Characters(converter, 37, 1252), U"Hello..\u00A4");
    // The same bytes read as 1252.
    EXPECT_EQ(model.Characters(converter, 1252, 1252), U"\u00C8.\u201C\u201C\u2013.K\u0178");

    // The bytes that 1252 shows as a full stop, and those it shows itself.
    model.SetWindow(HexField{}, 0, {0x1F, 0x80, 0x90, 0xAD, 0xB3, 0x7F, 0x91, 0xAC, 0xB4, 0x41});
    EXPECT_EQ(model.Characters(converter, 1252, 1252), U".....\u007F\u2018\u00AC\u00B4A");

    // A code page that cannot be converted shows full stops.
    EXPECT_EQ(model.Characters(converter, 4711, 1252), U"..........");
    EXPECT_EQ(model.Characters(converter, 1200, 1252), U"..........");

    // Unicode output: every character of the code page shows, the controls,
    // the soft hyphen, the Arabic vowel marks and the direction marks do not.
    model.SetWindow(HexField{}, 0, {0x41, 0x42, 0x43, 0x05, 0x20, 0xC1});
    EXPECT_EQ(model.Characters(converter, 875, 1200), U"\u0391\u0392\u0393..A");
    model.SetWindow(HexField{}, 0, {0xAD, 0xAE, 0xF3, 0xFD, 0xA8, 0x81});
    EXPECT_EQ(model.Characters(converter, 1256, 1200), U".\u00AE..\u0627\u0660");
    model.SetWindow(HexField{}, 0, {0x80, 0xAD, 0xAE, 0xB0, 0x81, 0x7F});
    EXPECT_EQ(model.Characters(converter, 1252, 1200), U"\u20AC.\u00AE\u00B0..");
    EXPECT_EQ(model.Characters(converter, 4711, 1200), U"......");
    EXPECT_EQ(model.Characters(converter, 1200, 1200), U"......");

    // The text: n characters a line.
    model.SetWindow(HexField{}, 0, std::vector<std::uint8_t>(20, 0xC1));
    model.SetBytesPerLine(16);
    EXPECT_EQ(model.CharacterText(model.Characters(converter, 37, 1252), "\r\n"),
              std::string(16, 'A') + "\r\n" + "AAAA");
}

TEST(HexModelTest, LoadReadsTheWindowAndLeavesMissingBytesZero)
{
    TempDir dir;
    const std::string strFile = (dir / "file.afp").string();
    {
        std::ofstream out(strFile, std::ios::binary);
        for (int i = 0; i < 100; ++i)
            out.put(static_cast<char>(i));
    }
    HexModel model;
    EXPECT_EQ(model.Load(strFile, HexField{30, 10, 30, 4}, 100), 56);
    EXPECT_EQ(model.lngHexWindowStart(), 6);
    ASSERT_EQ(model.lngHexWindowLength(), 56);
    EXPECT_EQ(model.bytHexWindow()[0], 6);
    EXPECT_EQ(model.bytHexWindow()[55], 61);
    EXPECT_EQ(model.FieldIndex(), 24);

    // The file shrank since the parse: the bytes beyond its end are 0 and
    // cannot be edited.
    std::filesystem::resize_file(strFile, 40);
    EXPECT_EQ(model.Load(strFile, HexField{30, 20, 30, 20}, 100), 34);
    EXPECT_EQ(model.lngHexWindowLength(), 64);
    EXPECT_EQ(model.bytHexWindow()[40], 0);
    EXPECT_TRUE(model.IsEditable(24 + 9));
    EXPECT_FALSE(model.IsEditable(24 + 10));

    // A file that is gone: all zero, nothing editable.
    std::filesystem::remove(strFile);
    EXPECT_EQ(model.Load(strFile, HexField{30, 10, 30, 10}, 100), 0);
    EXPECT_EQ(model.lngHexWindowLength(), 56);
    EXPECT_FALSE(model.IsEditable(24));
}

TEST(HexModelTest, EditsStayInThePartAndAreDeclinedToTheBytesAsRead)
{
    // Field at 10 for 50; the node's part at 20 for 4.
    HexModel model = Window(80, 16, 10, 50, 20, 4);
    EXPECT_FALSE(model.SetByte(19, 0xAA));  // in the field, outside the part
    EXPECT_FALSE(model.SetByte(5, 0xAA));   // in front of the field
    EXPECT_FALSE(model.bolHexChanged());
    model.SelectHexByte(22);
    ASSERT_TRUE(model.SetByte(22, 0xAA));
    model.AdvanceAfterEntry();
    EXPECT_EQ(model.lngHexCurrent(), 23);
    ASSERT_TRUE(model.SetByte(23, 0xBB));
    model.AdvanceAfterEntry();
    EXPECT_EQ(model.lngHexCurrent(), 23);  // the part's last byte stays current
    ASSERT_TRUE(model.SetByte(20, 0xCC));
    EXPECT_TRUE(model.bolHexChanged());

    const std::vector<HexEditRange> colEdits = model.PendingEdits();
    ASSERT_EQ(colEdits.size(), 2u);
    EXPECT_EQ(colEdits[0], (HexEditRange{20, {0xCC}, {20}}));
    EXPECT_EQ(colEdits[1], (HexEditRange{22, {0xAA, 0xBB}, {22, 23}}));

    model.DiscardEdits();
    EXPECT_FALSE(model.bolHexChanged());
    EXPECT_TRUE(model.PendingEdits().empty());
    EXPECT_EQ(model.bytHexWindow()[20], 20);
    EXPECT_EQ(model.bytHexWindow()[22], 22);
    EXPECT_EQ(model.bytHexWindow()[23], 23);
}

}  // namespace
}  // namespace quillmark
