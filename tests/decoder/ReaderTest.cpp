#include "codepages/clsCPConversions.h"
#include "decoder/ByteReader.h"
#include "decoder/CodepageByteTexts.h"
#include "decoder/DecoderCore.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace quillmark::testing {
namespace {

// A reader over `bytes` as window positions 1 to n, all readable.
ByteReader Over(const Bytes& bytes, ByteReader::Flavour flavour = ByteReader::Flavour::Window)
{
    return ByteReader(bytes, 1, 1, static_cast<std::int64_t>(bytes.size()), flavour);
}

TEST(Readers, UnsignedAndSignedIntegers)
{
    const struct Case {
        Bytes bytes;
        std::int32_t length;
        std::int32_t unsignedValue;
        std::int32_t signedValue;
    } cases[] = {
        {{0x7F}, 1, 127, 127},
        {{0xFF}, 1, 255, -1},
        {{0xFF, 0xFE}, 2, 65534, -2},
        {{0x01, 0x00}, 2, 256, 256},
        {{0x80, 0x00, 0x00}, 3, 8'388'608, -8'388'608},
        {{0x12, 0x34, 0x56}, 3, 0x123456, 0x123456},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 4, 2'147'483'647, -1},  // 4 bytes: the top bit is dropped, then restored
        {{0x80, 0x00, 0x00, 0x00}, 4, 0, INT_MIN},
        {{0x7F, 0xFF, 0xFF, 0xFF}, 4, INT_MAX, INT_MAX},
        {{0x12, 0x34}, 0, 0, 0},
        {{0x12, 0x34, 0x56, 0x78, 0x9A}, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const ByteReader reader = Over(c.bytes);
        EXPECT_EQ(reader.ReadUnsigned(1, c.length), c.unsignedValue);
        EXPECT_EQ(reader.ReadSigned(1, c.length), c.signedValue);
    }
}

TEST(Readers, BitsCountFromTheMostSignificantBit)
{
    const Bytes bytes = {0x80, 0x01, 0x40, 0x03};
    const ByteReader reader = Over(bytes);
    const struct Case {
        std::int32_t bit;
        bool set;
    } cases[] = {{0, true}, {1, false}, {7, false}, {15, true}, {8, false}, {17, true},
                 {30, true}, {31, true}, {29, false}, {-1, false}, {32, false}};
    for (const auto& c : cases)
        EXPECT_EQ(reader.ReadBit(1, c.bit), c.set) << "bit " << c.bit;
    const Bytes one = {0x01};
    EXPECT_TRUE(Over(one).ReadBit(1, 7));
}

TEST(Readers, TextInCodePages)
{
    clsCPConversions conversions;
    const struct Case {
        const char* name;
        Bytes bytes;
        std::int32_t codepage;
        std::int32_t length;
        std::string text;
    } cases[] = {
        {"037", {0xC1, 0x5A, 0x81}, 37, 3, "A!a"},
        {"500", {0xC1, 0x5A, 0x81}, 500, 3, "A]a"},
        {"X'00' is a blank", {0x41, 0x00, 0x42}, 1252, 3, "A B"},
        {"1200", {0x00, 0x41, 0x00, 0xE9, 0x20, 0xAC}, 1200, 6, "A\xC3\xA9\xE2\x82\xAC"},
        {"1200 odd length", {0x00, 0x41, 0x00, 0x42, 0x00}, 1200, 5, "AB"},
        {"1200 one byte", {0x41, 0x42}, 1200, 1, ""},
        {"nulls only: not set", {0x00, 0x00, 0x00, 0x00}, 500, 4, std::string(1, '\0')},
        {"X'0000' with length 0", {0x00, 0x00}, 500, 0, std::string(1, '\0')},
        {"X'0000' with length 1 looks at the byte after", {0x00, 0x00}, 500, 1, std::string(1, '\0')},
        {"X'FF' only: not set", {0xFF, 0xFF, 0xFF}, 500, 3, "\xC3\xBF"},
        {"beginning with X'0000' is text", {0x00, 0x00, 0xC1}, 1252, 3, "  \xC3\x81"},
        {"beginning with X'FFFF' is text", {0xFF, 0xFF, 0x41}, 1252, 3, "\xC3\xBF\xC3\xBF" "A"},
        {"bytes after the text do not count", {0x00, 0x00, 0x00, 0xC1}, 500, 3, std::string(1, '\0')},
        {"a lone X'00' at the end of the range is text", {0x00}, 1252, 2, " "},
        {"length 0", {0xC1, 0xC2}, 500, 0, ""},
        {"unregistered: bytes in pairs, low byte first", {0x41, 0x20, 0x42}, 999, 3, "\xE2\x81\x81" "B"},
    };
    CodepageByteTexts byteTexts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Over(c.bytes).ReadTextInCodepage(conversions, 1252, c.codepage, 1, c.length), c.text);
        // Put together from the byte texts: the same.
        EXPECT_EQ(Over(c.bytes).ReadTextInCodepage(conversions, 1252, c.codepage, 1, c.length,
                                                   byteTexts.Find(conversions, c.codepage, 1252)),
                  c.text);
    }
    // Into Unicode output every character of the code page shows, and a text
    // that is not set keeps its one character.
    const struct UnicodeCase {
        Bytes bytes;
        std::int32_t codepage;
        std::string text;
    } unicodeCases[] = {
        // X'00' reads as X'20', a control that shows as the full stop in EBCDIC.
        {{0x41, 0x42, 0x43, 0x00, 0xC1}, 875, "\u0391\u0392\u0393.A"},
        {{0xC1, 0x5A, 0x81}, 500, "A]a"},
        {{0x00, 0x41, 0x03, 0x94}, 1200, "A\u0394"},
        {{0xFF, 0xFF}, 500, "\u00FF"},
        {{0x00, 0x00}, 500, std::string(1, '\0')},
    };
    for (const UnicodeCase& c : unicodeCases) {
        SCOPED_TRACE(c.codepage);
        const auto length = static_cast<std::int64_t>(c.bytes.size());
        EXPECT_EQ(Over(c.bytes).ReadTextInCodepage(conversions, 1200, c.codepage, 1, length), c.text);
        EXPECT_EQ(Over(c.bytes).ReadTextInCodepage(conversions, 1200, c.codepage, 1, length,
                                                   byteTexts.Find(conversions, c.codepage, 1200)),
                  c.text);
    }
    // The buffer twin has no two-byte rule.
    EXPECT_EQ(Over({0x00, 0x00}, ByteReader::Flavour::Container).ReadTextInCodepage(conversions, 1252, 1252, 1, 2),
              "  ");
}

TEST(Readers, TextFromByteTextsMatchesTheConversionInEveryCodePage)
{
    clsCPConversions conversions;
    CodepageByteTexts byteTexts;
    // Every byte value once, after a first byte that keeps the text from
    // reading as not set.
    Bytes bytes = {0x41};
    for (int byte = 0; byte < 256; ++byte)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    const ByteReader reader = Over(bytes);
    const auto length = static_cast<std::int64_t>(bytes.size());
    for (const std::int32_t output : {1252, 500, 850, 1200}) {
        for (const std::int32_t codepage : conversions.AvailableCodepages()) {
            SCOPED_TRACE(std::to_string(codepage) + " into " + std::to_string(output));
            const ByteTexts* texts = byteTexts.Find(conversions, codepage, output);
            // Only UTF-16BE text has no byte texts: into Unicode output every
            // byte of a code page with a table is its own character.
            EXPECT_EQ(texts == nullptr, codepage == 1200);
            EXPECT_EQ(reader.ReadTextInCodepage(conversions, output, codepage, 1, length, texts),
                      reader.ReadTextInCodepage(conversions, output, codepage, 1, length));
            EXPECT_EQ(byteTexts.Find(conversions, codepage, output), texts);  // found again, not built again
        }
    }
    EXPECT_EQ(byteTexts.Find(conversions, 999, 1252), nullptr);
}

TEST(Readers, HexText)
{
    EXPECT_EQ(Over({0xD3, 0xA8, 0xAF}).ReadHex(1, 3), "D3 A8 AF");
    EXPECT_EQ(Over({0x01}).ReadHex(1, 0), "");

    const Bytes many(3000, 0x0A);
    std::string expected;
    for (int i = 0; i < 2048; ++i)
        expected += "0A ";
    EXPECT_EQ(Over(many).ReadHex(1, 2048), expected.substr(0, expected.size() - 1));
    EXPECT_EQ(Over(many).ReadHex(1, 2049), expected + "...");
    EXPECT_EQ(Over(many).ReadHex(1, 3000), expected + "...");

    // The buffer twin lays the text out in lines of 32 bytes.
    const std::string lines = Over(Bytes(32, 0x01), ByteReader::Flavour::Container).ReadHex(1, 32);
    EXPECT_EQ(lines.substr(0, 26), "01 01 01 01 01 01 01 01 \t\t");
    EXPECT_EQ(lines.substr(lines.size() - 11), "01 01 \t\t\r\n\t");
}

TEST(Readers, NothingOutsideTheReadableRange)
{
    clsCPConversions conversions;
    // Positions 1 to 8 in the span, only 3 to 5 readable.
    const Bytes bytes = {0xFF, 0xFF, 0xC1, 0xC2, 0xC3, 0xFF, 0xFF, 0xFF};
    const ByteReader reader(bytes, 1, 3, 5);
    EXPECT_EQ(reader.Byte(2), 0);
    EXPECT_EQ(reader.Byte(6), 0);
    EXPECT_EQ(reader.ReadUnsigned(4, 4), 0x42C30000);
    EXPECT_EQ(reader.ReadSigned(5, 2), static_cast<std::int16_t>(0xC300));
    EXPECT_FALSE(reader.ReadBit(6, 0));
    EXPECT_EQ(reader.ReadBytes(1, 100), (Bytes{0xC1, 0xC2, 0xC3}));
    EXPECT_EQ(reader.ReadHex(4, 10), "C2 C3");
    CodepageByteTexts byteTexts;
    for (const ByteTexts* texts : {static_cast<const ByteTexts*>(nullptr), byteTexts.Find(conversions, 500, 1252)}) {
        EXPECT_EQ(reader.ReadTextInCodepage(conversions, 1252, 500, 4, 10, texts), "BC");
        EXPECT_EQ(reader.ReadTextInCodepage(conversions, 1252, 500, 6, 2, texts), "");
        EXPECT_EQ(reader.ReadTextInCodepage(conversions, 1252, 500, 5, 1, texts), "C");  // the byte after reads as 0
    }
    EXPECT_TRUE(reader.ReadBytes(7, 3).empty());
    EXPECT_TRUE(reader.ReadBytes(3, -1).empty());
    // A search sees only the readable bytes: the X'FF' bytes around them are not found.
    EXPECT_EQ(reader.Find(0xC2, 1, 8), 4);
    EXPECT_EQ(reader.Find(0xC2, 5, 8), 9);
    EXPECT_EQ(reader.Find(0xFF, 1, 8), 9);
    EXPECT_EQ(reader.Find(0xC1, 4, 2), 3);  // an empty stretch

    // A range beyond the span itself is cut to the span.
    const ByteReader wide(bytes, 1, -10, 1000);
    EXPECT_EQ(wide.ReadBytes(-5, 100).size(), bytes.size());
}

TEST(Readers, WindowReadersStopAtTheFieldsLastDataByte)
{
    DecoderCore core;
    // A field of 12 bytes followed by another field's bytes in the window.
    Bytes window = FieldBytes(0xD3EEEE, {0xC1, 0xC2, 0xC3, 0xC4});
    window.insert(window.end(), {0xC5, 0xC6, 0xC7});
    LoadField(core, window);
    core.lngWindowFill = static_cast<std::int32_t>(window.size());
    EXPECT_EQ(core.lngEnd, 12);
    EXPECT_EQ(core.ReadTextInCodepage(500, 11, 10), "CD");
    EXPECT_EQ(core.ReadUnsigned(12, 2), 0xC400);
    EXPECT_EQ(core.ReadByte(13), 0);

    core.bytContainerData = {0x00, 0x12, 0x34};
    EXPECT_EQ(core.ReadOcdUnsigned(1, 2), 0x1234);
    EXPECT_EQ(core.ReadOcdUnsigned(2, 2), 0x3400);
    EXPECT_EQ(core.ReadOcdUnsigned(0, 1), 0);  // index 0 is not data
}

}  // namespace
}  // namespace quillmark::testing
