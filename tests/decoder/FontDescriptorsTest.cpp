/*
 * Decodes code page and font descriptor, index and pattern map fields from built bytes and checks
 * the elements in value and order. The descriptors have fixed layouts with an optional tail, while
 * the two index fields are runs of repeating groups, each bracketed by "BeginRepetition" and
 * "EndRepetition". A Code Page Index cannot be read from its own bytes alone: its group layout
 * comes from intCPIGroupLength in the DecoderCore, which a Code Page Control sets. Both must
 * therefore go through the same core, in that order.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kCPD = 0xD3A687, kCPI = 0xD38C87, kFND = 0xD3A689, kCFI = 0xD38C8A, kFNI = 0xD38C89,
                        kFNM = 0xD3A289;

// Appended to a font descriptor to check that triplets are read after its fixed part.
const Bytes kTriplet = CodePage500Triplet();

TEST(FontDescriptors, Names)
{
    static constexpr FieldNames kNames[] = {
        {kCPD, "CPD", "CPD (Code Page Descriptor, x'D3 A6 87')"},
        {kCPI, "CPI", "CPI (Code Page Index, x'D3 8C 87')"},
        {kFND, "FND", "FND (Font Descriptor, x'D3 A6 89')"},
        {kCFI, "CFI", "CFI (Coded Font Index, x'D3 8C 8A')"},
        {kFNI, "FNI", "FNI (Font Index, x'D3 8C 89')"},
        {kFNM, "FNM", "FNM (Font Pattern Map, x'D3 A2 89')"},
    };
    ExpectFieldNames(kNames);
}

TEST(FontDescriptors, CodePageDescriptor)
{
    // The description is a fixed 32-byte text padded with 0x40, the EBCDIC space. The padding is
    // kept in the element, so the 17 characters are followed by 15 spaces.
    Bytes description = ebcdic500("LATIN 1 CODE PAGE");
    description.resize(32, 0x40);
    const Bytes data = description + be16(8) + be32(0x80000001) + be16(697) + be16(500);
    const Expected five = {{"Description", "LATIN 1 CODE PAGE               "},
                           {"CharIDLength", 8},
                           {"CPIElementCount", 1},  // the top bit of four bytes is dropped
                           {"CHSID2", 697},
                           {"CDPID2", 500}};
    EXPECT_EQ(DecodeBody(kCPD, data), five);
    // The fixed part is 42 bytes long; "EncodingScheme" is an optional two-byte value behind it,
    // added only when the data reaches 44 bytes.
    Expected six = five;
    six.push_back({"EncodingScheme", 0x6100});
    EXPECT_EQ(DecodeBody(kCPD, data + be16(0x6100)), six);
    // Half an encoding scheme is none; the next field is not read.
    EXPECT_EQ(DecodeBody(kCPD, data + Bytes{0x61}, FieldBytes(kCPD, Filled(44, 0xFF))), five);
}

// A Code Page Index decoded after a Code Page Control with `groupLength`.
Expected DecodeIndex(std::int16_t groupLength, const Bytes& data)
{
    // The group length is set directly on the core, which allows values such as 0 that stand for
    // no control having been decoded.
    DecoderCore core;
    core.intCPIGroupLength = groupLength;
    return DecodeBody(core, kCPI, data);
}

TEST(FontDescriptors, CodePageIndexOneAndTwoByteCodePoints)
{
    // A 10-byte group is an eight-byte character name, a flag byte and a one-byte code point. Flag
    // 0x80 sets "CharInvalid" alone.
    Bytes oneByte;
    for (const std::uint8_t code : {0x41, 0x42, 0x43})
        oneByte = oneByte + name8("LA010000") + Bytes{0x80, code};
    const Expected groups = DecodeIndex(10, oneByte);
    EXPECT_EQ(std::ranges::count(NamesOf(groups), "BeginRepetition"), 3);
    EXPECT_EQ(Expected(groups.begin(), groups.begin() + 8),
              (Expected{{"BeginRepetition", std::int16_t{1}},
                        {"Length", std::int16_t{10}},
                        {"CharID", "LA010000"},
                        {"CharInvalid", true},
                        {"Charnopres", false},
                        {"Charnoincrem", false},
                        {"CharCode", "41"},
                        {"EndRepetition", std::int16_t{1}}}));
    // A group yields eight elements here, so the slice starts at the second group and its first
    // "CharCode" is 42.
    EXPECT_EQ(ValueOf(Expected(groups.begin() + 8, groups.end()), "CharCode"), ElementValue("42"));

    // Group length 11 widens the code point to two bytes, shown as spaced hex. Flag 0x40 sets
    // "Charnopres". The lookups return the first group's values.
    const Expected twoByte = DecodeIndex(11, name8("LA020000") + Bytes{0x40, 0x42, 0xC1} + name8("LB020000") +
                                                 Bytes{0x00, 0x42, 0xC2});
    EXPECT_EQ(std::ranges::count(NamesOf(twoByte), "BeginRepetition"), 2);
    EXPECT_EQ(ValueOf(twoByte, "CharCode"), ElementValue("42 C1"));
    EXPECT_EQ(ValueOf(twoByte, "Charnopres"), ElementValue(true));
    EXPECT_EQ(ValueOf(twoByte, "Length"), ElementValue(std::int16_t{11}));
}

TEST(FontDescriptors, CodePageIndexUnicodeValues)
{
    // Group length 254: one-byte code point, a count and the values.
    const Bytes twoValues = name8("LA010000") + Bytes{0x00, 0x41, 0x02} + be32(0x41) + be32(0x0391);
    // A count of 0 gives no "UnicodeCharCode" and a group of 11 bytes, against 11 + 2 * 4 = 19 for
    // its neighbours. The third group is found only if each group's size is worked out from its
    // own count.
    const Bytes noValue = name8("LB010000") + Bytes{0x00, 0x42, 0x00};
    const Expected groups = DecodeIndex(254, twoValues + noValue + twoValues);
    EXPECT_EQ(NamesOf(groups),
              (std::vector<std::string>{"BeginRepetition", "Length", "CharID", "CharInvalid", "Charnopres",
                                        "Charnoincrem", "CharCode", "UnicodeCharCode", "UnicodeCharCode",
                                        "EndRepetition", "BeginRepetition", "Length", "CharID", "CharInvalid",
                                        "Charnopres", "Charnoincrem", "CharCode", "EndRepetition", "BeginRepetition",
                                        "Length", "CharID", "CharInvalid", "Charnopres", "Charnoincrem", "CharCode",
                                        "UnicodeCharCode", "UnicodeCharCode", "EndRepetition"}));
    // Indexes 7 and 8 are the two values of the first group, which has ten elements; index 12 is
    // therefore the "CharID" of the second.
    EXPECT_EQ(groups[7].second, ElementValue("00 00 00 41"));
    EXPECT_EQ(groups[8].second, ElementValue("00 00 03 91"));
    EXPECT_EQ(groups[12].second, ElementValue("LB010000"));

    // Group length 255: two-byte code points, the count at group offset 11.
    const Expected wide = DecodeIndex(255, name8("LA020000") + Bytes{0x00, 0x42, 0xC1, 0x01} + be32(0x20AC));
    // The wider code point moves the count by one byte. Taken from offset 10, it would be 0xC1, or
    // 193, instead of 1.
    EXPECT_EQ(ValueOf(wide, "CharCode"), ElementValue("42 C1"));
    EXPECT_EQ(ValueOf(wide, "UnicodeCharCode"), ElementValue("00 00 20 AC"));
    EXPECT_EQ(std::ranges::count(NamesOf(wide), "BeginRepetition"), 1);
}

TEST(FontDescriptors, CodePageIndexEdges)
{
    // Data of no bytes or a single byte opens no group, not even an empty bracket.
    EXPECT_TRUE(DecodeIndex(10, {}).empty());
    EXPECT_TRUE(DecodeIndex(10, {0x41}).empty());
    // Without a Code Page Control: one-byte code points in 10-byte groups, "Length" 0.
    const Expected noControl = DecodeIndex(0, name8("LA010000") + Bytes{0x00, 0x41});
    // "Length" reports the core's value as it stands, although the groups are stepped through as
    // if it were 10.
    EXPECT_EQ(ValueOf(noControl, "Length"), ElementValue(std::int16_t{0}));
    EXPECT_EQ(ValueOf(noControl, "CharCode"), ElementValue("41"));
    // A last group cut by the field's end keeps its bracket and the fields it holds.
    const Expected cut = DecodeIndex(254, name8("LA010000") + Bytes{0x00, 0x41, 0x03} + be32(0x41) + Bytes{0x00});
    // The count promises three values, but only one whole value and a single byte of the next are
    // present. Only the whole value is shown.
    EXPECT_EQ(std::ranges::count(NamesOf(cut), "UnicodeCharCode"), 1);
    EXPECT_EQ(cut.back().first, "EndRepetition");
    // Ten bytes are given for an 11-byte group, so the code point lacks its second byte.
    // "CharCode" is then left out altogether rather than shown as half a value.
    const Expected cutFixed = DecodeIndex(11, name8("LA010000") + Bytes{0x00, 0x42});
    EXPECT_EQ(NamesOf(cutFixed), (std::vector<std::string>{"BeginRepetition", "Length", "CharID", "CharInvalid",
                                                          "Charnopres", "Charnoincrem", "EndRepetition"}));
}

TEST(FontDescriptors, CodePageIndexReadsTheLastCodePageControl)
{
    DecoderCore core;
    // The 0x0B at offset 9 of this Code Page Control becomes the group length 11. It stays in the
    // core, so the index decoded next uses two-byte code points without being told so itself.
    DecodeBody(core, 0xD3A787, name8("LA010000") + Bytes{0x00, 0x0B, 0x00, 0x40, 0x00});
    EXPECT_EQ(core.intCPIGroupLength, 11);
    const Expected index = DecodeBody(core, kCPI, name8("LA020000") + Bytes{0x00, 0x42, 0xC1});
    EXPECT_EQ(ValueOf(index, "Length"), ElementValue(std::int16_t{11}));
    EXPECT_EQ(ValueOf(index, "CharCode"), ElementValue("42 C1"));
}

Bytes FontDescriptorData()
{
    // The data adds up to 80 bytes: text, two classes, three heights, three widths, the three-byte
    // design class, 15 unread bytes, the flag byte at offset 64, 11 more unread bytes and the two
    // identifiers. A change in any part shifts those behind it.
    Bytes description = ebcdic500("TIMES");
    description.resize(32, 0x40);
    return description + Bytes{5, 6} + be16(360) + be16(120) + be16(60) + be16(360) + be16(1440) + be16(720) +
           Bytes{3, 12, 0} + Filled(15) + Bytes{0b1001'1000} + Filled(11) + be16(2039) + be16(1051);
}

TEST(FontDescriptors, FontDescriptor)
{
    // Heights are divided by 720 and widths by 1440, so the same stored 360 gives 0.5 as a height
    // and 0.25 as a width. The three bits set in the flag byte give the three true flags, and
    // "FontUnderscored" stays false because its bit is clear.
    const Expected expected = {{"Description", "TIMES                           "},
                               {"FontWeightClass", std::uint8_t{5}},
                               {"FontWidthClass", std::uint8_t{6}},
                               {"MaxFontHeight", 0.5},
                               {"NomFontHeight", 1.0 / 6},
                               {"MinFontHeight", 1.0 / 12},
                               {"MaxFontWidth", 0.25},
                               {"NomFontWidth", 1.0},
                               {"MinFontWidth", 0.5},
                               {"FontDesignClass", "3.12.0"},
                               {"FontItalic", true},
                               {"FontUnderscored", false},
                               {"FontHollow", true},
                               {"FontOverstrucked", true},
                               {"CHSID2", 2039},
                               {"FONID2", 1051}};
    EXPECT_EQ(DecodeBody(kFND, FontDescriptorData()), expected);
    const Expected withTriplet = DecodeBody(kFND, FontDescriptorData() + kTriplet);
    // The fixed part yields 16 elements, which an added triplet must leave unchanged; the
    // triplet's elements come after them.
    EXPECT_EQ(Expected(withTriplet.begin(), withTriplet.begin() + 16), expected);
    EXPECT_EQ(ValueOf(withTriplet, "CDPID"), ElementValue(500));
}

TEST(FontDescriptors, CodedFontIndex)
{
    // A group is 25 bytes: two eight-byte names, height, width, four bytes that are not shown and
    // the section. Here both sizes are divided by 1440, unlike the heights of a Font Descriptor:
    // 0x05A0 is 1440 and gives 1.0, and 720 gives 0.5.
    const Bytes group1 = name8("C0H20000") + name8("T1V10500") + be16(0x05A0) + be16(720) + Filled(4) + Bytes{0};
    const Bytes group2 = name8("C0H20080") + name8("T1V10500") + be16(0) + be16(0) + Filled(4) + Bytes{0x41};
    const Expected groups = DecodeBody(kCFI, group1 + group2);
    const Expected first = {{"BeginRepetition", std::int16_t{1}},
                            {"Length", std::int16_t{25}},
                            {"CHSName", "C0H20000"},
                            {"CDPName", "T1V10500"},
                            {"FontHeight", 1.0},
                            {"FontWidth", 0.5},
                            {"SectionID", std::uint8_t{0}},
                            {"EndRepetition", std::int16_t{1}}};
    // Two groups of eight elements each. This must stop the test on a mismatch, since the checks
    // below index into the list. Index 8 opens the second group and index 14 is its "SectionID".
    ASSERT_EQ(groups.size(), 16U);
    EXPECT_EQ(Expected(groups.begin(), groups.begin() + 8), first);
    EXPECT_EQ(groups[8].second, ElementValue(std::int16_t{2}));
    EXPECT_EQ(groups[14].second, ElementValue(std::uint8_t{0x41}));
}

TEST(FontDescriptors, FontIndexAndPatternMapAreUnread)
{
    // These two fields are not broken down into elements. From two bytes of data on they give a
    // single "Unread" mark, the same for 2 bytes as for 56, and with less data they give nothing.
    for (const std::uint32_t id : {kFNI, kFNM}) {
        EXPECT_TRUE(DecodeBody(id, {}).empty());
        EXPECT_TRUE(DecodeBody(id, {0x01}).empty());
        EXPECT_EQ(DecodeBody(id, {0x01, 0x02}), (Expected{{"Unread", std::int16_t{1}}}));
        EXPECT_EQ(DecodeBody(id, Filled(56)), (Expected{{"Unread", std::int16_t{1}}}));
    }
}

}  // namespace
}  // namespace quillmark::testing
