/*
 * Checks how the bodies of two descriptor fields decode into named elements: which ones appear, in
 * what order and with what values. Rcd and Xmd each build a body around a given flag word and keep
 * every other byte fixed, so a difference between two results comes from the flags alone. The
 * order tests compare the complete list with no flag set, the flag tables run through
 * ExpectFlagCases, and further tests put triplets behind the fixed part or overwrite bytes with
 * With.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kRcd = 0xD3A68D, kXmd = 0xD3A68E;

// A plain literal in an expected list is an int; these casts give the value a narrower type, as
// for RCDType (one byte) and RCDSubType (16 bits, signed).
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// The bytes must fit between the offset and the end of the buffer: Layout and With copy without a
// bounds check and never grow the data.
struct Placed {
    std::size_t offset;
    Bytes bytes;
};

// `size` bytes of X'EE' (bytes that no element reads keep it) with the given
// bytes placed at their offsets.
Bytes Layout(std::size_t size, std::initializer_list<Placed> placed)
{
    Bytes data(size, 0xEE);
    // Where two entries overlap, the later one wins. A gap such as offsets 24 and 25 in Rcd keeps
    // X'EE', so an element read from the wrong place shows an odd value.
    for (const auto& [offset, bytes] : placed)
        std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    return data;
}

// The bytes with others placed over them.
Bytes With(Bytes data, const Placed& placed)
{
    std::copy(placed.bytes.begin(), placed.bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(placed.offset));
    return data;
}

// A record descriptor of 70 bytes with distinct values in every field.
Bytes Rcd(std::uint32_t flags)
{
    // X'FFF6' at 17 tells signed from unsigned reading: it is 65526 as NewBaselinePos and -10 as
    // NewRelBaselinePos. The two delimiter characters at 51 differ, so a read of the second byte
    // alone (";") can be told from a read of both (",;"). Bytes 57 to 69 stay X'EE' and belong to
    // no expected element.
    return Layout(70, {{0, ebcdic037("REC001    ")},
                       {10, {0x01}},
                       {11, be32(flags)},
                       {15, be16(256)},
                       {17, {0xFF, 0xF6}},
                       {19, be16(0x2D00)},
                       {21, be16(0x5A00)},
                       {23, {0x03}},
                       {26, ebcdic037("SUPPRESS")},
                       {35, be32(16)},
                       {39, be16(8)},
                       {41, be16(2)},
                       {44, be16(5)},
                       {46, be16(9)},
                       {48, be16(10)},
                       {50, {0x01}},
                       {51, ebcdic037(",;")},
                       {53, be16(11)},
                       {55, be16(12)}});
}

// Flags and what they make of the element list: values that must be there,
// names that must not.
struct FlagCase {
    const char* name;
    std::uint32_t flags;
    Expected expected;
    std::vector<std::string> absent;
};

// Compares only the elements a case names, so others may be present with any value. The checks do
// not stop the loop, and SCOPED_TRACE puts the case's name into the message of a failure.
void ExpectFlagCases(std::uint32_t id, Bytes (*build)(std::uint32_t), std::span<const FlagCase> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected body = DecodeBody(id, build(c.flags));
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(ValueOf(body, name), value) << name;
        for (const auto& name : c.absent)
            EXPECT_EQ(CountOf(body, name), 0U) << name;
    }
}

// With no flag set the position at 17 reads as unsigned and the delimiter is the byte at 52.
// NewPageNo is missing although offset 46 holds 9, because it depends on the reset flag. An
// element that is added, dropped or moved fails the comparison.
TEST(RecordXmlDescriptors, RecordDescriptorElementsInOrder)
{
    EXPECT_EQ(DecodeBody(kRcd, Rcd(0)), (Expected{{"Record", "REC001    "},
                                                 {"RCDType", U8(1)},
                                                 {"RCDSubType", I16(0)},
                                                 {"LNDFlagsInline", false},
                                                 {"LNDFlagsBaseline", false},
                                                 {"LNDFlagsRelBaseline", false},
                                                 {"NewInlinePos", 256},
                                                 {"NewBaselinePos", 65526},
                                                 {"LNDFlagsFont", false},
                                                 {"FontLID", U8(3)},
                                                 {"RotationX", 0x2D00},
                                                 {"RotationY", 0x5A00},
                                                 {"LNDFlagsFixedData", false},
                                                 {"DataStart", 16},
                                                 {"DataLength", 8},
                                                 {"LNDFlagsSupp", false},
                                                 {"SuppToken", "SUPPRESS"},
                                                 {"LNDFlagsCondition", false},
                                                 {"CCPID", 5},
                                                 {"CondRCD", 2},
                                                 {"RCDNewPage", false},
                                                 {"RCDPageNo", false},
                                                 {"ResetPageNo", false},
                                                 {"RCDGroup", false},
                                                 {"RCDDelSize", false},
                                                 {"FieldDel", ";"},
                                                 {"FieldAlign", U8(1)},
                                                 {"FieldNo", 11},
                                                 {"RecIDData", false},
                                                 {"RCDEndSpace", 10},
                                                 {"AdBIncrement", 12}}));
}

// Bits count from the most significant, so bit 6 is 0x02000000 and bit 11 is 0x00100000. The
// relative baseline and fixed text flags replace elements instead of adding to them, hence the
// names listed as absent. 0x3C00D400 has eight bits set, one for each flag its case expects to be
// true; the reset bit 0x00002000 is not among them, so NewPageNo must not appear.
TEST(RecordXmlDescriptors, RecordDescriptorFlags)
{
    const FlagCase cases[] = {
        {"bit 6 wins over bit 11", 0x02100000, {{"RCDSubType", I16(1)}, {"LNDFlagsCondition", true}}, {}},
        {"bit 11", 0x00100000, {{"RCDSubType", I16(2)}}, {}},
        {"relative baseline", 0x00040000, {{"LNDFlagsRelBaseline", true}, {"NewRelBaselinePos", -10}}, {"NewBaselinePos"}},
        {"fixed text", 0x01000000, {{"LNDFlagsFixedData", true}, {"FixedTextStart", 16}, {"FixedTextLength", 8}},
         {"DataStart", "DataLength"}},
        {"two-byte delimiter", 0x00000800, {{"RCDDelSize", true}, {"FieldDel", ",;"}}, {}},
        {"other flags", 0x3C00D400,
         {{"LNDFlagsInline", true}, {"LNDFlagsBaseline", true}, {"LNDFlagsFont", true}, {"LNDFlagsSupp", true},
          {"RCDNewPage", true}, {"RCDPageNo", true}, {"RCDGroup", true}, {"RecIDData", true}},
         {"NewPageNo"}},
    };
    ExpectFlagCases(kRcd, &Rcd, cases);

    // The page number follows its reset flag.
    const Expected reset = DecodeBody(kRcd, Rcd(0x00002000));
    const auto names = NamesOf(reset);
    const auto at = std::find(names.begin(), names.end(), "ResetPageNo");
    // The iterator is read below, so the test has to stop here if the name is missing. The
    // neighbour's name is checked too, because a lookup of the value says nothing about its place.
    ASSERT_NE(at, names.end());
    EXPECT_EQ(*(at + 1), "NewPageNo");
    EXPECT_EQ(ValueOf(reset, "NewPageNo"), ElementValue(9));
}

TEST(RecordXmlDescriptors, RecordDescriptorTripletsFromOffset70)
{
    // A single byte behind the fixed part is too short for a triplet and must not open one.
    EXPECT_EQ(CountOf(DecodeBody(kRcd, Rcd(0) + Bytes{0x06}), "BeginTriplet"), 0U);
    const Expected body = DecodeBody(kRcd, Rcd(0) + triplet(0x01, be16(0) + be16(500)));
    // The fixed part gives 31 elements, at indexes 0 to 30, so index 31 is the first that the
    // triplet adds.
    EXPECT_EQ(NamesOf(body)[31], "TripletStartbyte");
    EXPECT_EQ(ValueOf(body, "CDPID"), ElementValue(500));
}

// An XML descriptor of 62 bytes with distinct values in every field.
Bytes Xmd(std::uint32_t flags)
{
    // Both positions have their top bit set, so the relative flags change how each one reads:
    // X'8000' at 5 is 32768 or -32768, and X'FFF6' at 7 is 65526 or -10. The delimiter pair is at
    // 43, with the field number right behind it.
    return Layout(62, {{0, {0x02}},
                       {1, be32(flags)},
                       {5, {0x80, 0x00}},
                       {7, {0xFF, 0xF6}},
                       {9, be16(0x2D00)},
                       {11, be16(0x5A00)},
                       {13, {0x04}},
                       {14, be16(20)},
                       {18, ebcdic037("SUPPRESS")},
                       {27, be32(16)},
                       {31, be16(8)},
                       {33, be16(3)},
                       {35, {0x06}},
                       {36, be16(5)},
                       {38, be16(9)},
                       {40, be16(10)},
                       {42, {0x01}},
                       {43, ebcdic037(",;")},
                       {45, be16(11)},
                       {47, be16(12)}});
}

// The 17 flag elements stand in one block behind the type, while a record descriptor mixes its
// flags with the values. NewPageNo is listed here even though XMLFlagResetPageNo is false.
TEST(RecordXmlDescriptors, XmlDescriptorElementsInOrder)
{
    EXPECT_EQ(DecodeBody(kXmd, Xmd(0)), (Expected{{"XMLElementType", U8(2)},
                                                 {"XMLFlagGenInlinePos", false},
                                                 {"XMLFlagGenBaselinePos", false},
                                                 {"XMLFlagGenFontChange", false},
                                                 {"XMLFlagGenSup", false},
                                                 {"XMLFlagFieldXMD", false},
                                                 {"XMLFlagUseFixedData", false},
                                                 {"XMLFlagAttrXMD", false},
                                                 {"XMLFlagCondXMD", false},
                                                 {"XMLFlagRelInlinePos", false},
                                                 {"XMLFlagRelBaselinePos", false},
                                                 {"XMLFlagNewPage", false},
                                                 {"XMLFlagPrintPageNo", false},
                                                 {"XMLFlagResetPageNo", false},
                                                 {"XMLFlagGroupInd", false},
                                                 {"XMLFlagFieldDelimSize", false},
                                                 {"XMLFlagUseStartTag", false},
                                                 {"XMLFlagContinued", false},
                                                 {"NewInlinePos", 32768},
                                                 {"NewBaselinePos", 65526},
                                                 {"RotationX", 0x2D00},
                                                 {"RotationY", 0x5A00},
                                                 {"FontLID", U8(4)},
                                                 {"FieldXMD", 20},
                                                 {"SuppToken", "SUPPRESS"},
                                                 {"DataStart", 16},
                                                 {"DataLength", 8},
                                                 {"CondXMD", 3},
                                                 {"SubpageID", U8(6)},
                                                 {"CCPID", 5},
                                                 {"NewPageNo", 9},
                                                 {"RCDEndSpace", 10},
                                                 {"FieldAlign", U8(1)},
                                                 {"FieldDel", ";"},
                                                 {"FieldNo", 11},
                                                 {"AdBIncrement", 12}}));
}

// Together the cases set each of the 17 flags once: 0x01000000 is one bit, 0x000C0000 two,
// 0x00000800 one, and 0x3E30F500 the other 13. A relative flag swaps the position element for its
// signed counterpart, so the plain name must be gone.
TEST(RecordXmlDescriptors, XmlDescriptorFlags)
{
    const FlagCase cases[] = {
        {"fixed text", 0x01000000, {{"XMLFlagUseFixedData", true}, {"FixedTextStart", 16}, {"FixedTextLength", 8}},
         {"DataStart", "DataLength"}},
        {"relative positions", 0x000C0000,
         {{"XMLFlagRelInlinePos", true}, {"NewRelInlinePos", -32768}, {"NewRelBaselinePos", -10}},
         {"NewInlinePos", "NewBaselinePos"}},
        {"two-byte delimiter", 0x00000800, {{"XMLFlagFieldDelimSize", true}, {"FieldDel", ",;"}}, {}},
        {"the page number is always there", 0x00000000, {{"XMLFlagResetPageNo", false}, {"NewPageNo", 9}}, {}},
        {"other flags", 0x3E30F500,
         {{"XMLFlagGenInlinePos", true}, {"XMLFlagGenBaselinePos", true}, {"XMLFlagGenFontChange", true},
          {"XMLFlagGenSup", true}, {"XMLFlagFieldXMD", true}, {"XMLFlagAttrXMD", true}, {"XMLFlagCondXMD", true},
          {"XMLFlagNewPage", true}, {"XMLFlagPrintPageNo", true}, {"XMLFlagResetPageNo", true},
          {"XMLFlagGroupInd", true}, {"XMLFlagUseStartTag", true}, {"XMLFlagContinued", true}},
         {}},
    };
    ExpectFlagCases(kXmd, &Xmd, cases);
    EXPECT_EQ(CountOf(DecodeBody(kXmd, Xmd(0) + triplet(0x01, be16(0) + be16(500))), "CDPID"), 1U);
}

// A delimiter of X'00' bytes is not set, whatever the field number after it:
// it reads as the one character 0, and a delimiter byte that is set reads as
// its character.
TEST(RecordXmlDescriptors, ADelimiterOfZeroBytesIsNotSetWhateverFollowsIt)
{
    // Each patch starts at a delimiter byte and runs on into the field number, which is at 53 in
    // Rcd and at 45 in Xmd. 1234 is X'04D2', so both bytes after the delimiter are nonzero and
    // would change the result if the decoder read on into them. In the one-byte cases the
    // character left at 51 or 43 is not part of the delimiter.
    const struct {
        const char* name;
        std::uint32_t id;
        Bytes data;
        // Built from a count and a character, since a string made from the literal "\0" would come
        // out empty.
        std::string delimiter;
    } cases[] = {
        {"RCD, field number 0", kRcd, With(Rcd(0), {52, Bytes{0x00} + be16(0)}), std::string(1, '\0')},
        {"RCD, field number 1234", kRcd, With(Rcd(0), {52, Bytes{0x00} + be16(1234)}), std::string(1, '\0')},
        {"RCD, two bytes", kRcd, With(Rcd(0x00000800), {51, Bytes{0x00, 0x00} + be16(1234)}), std::string(1, '\0')},
        {"XMD, field number 1234", kXmd, With(Xmd(0), {44, Bytes{0x00} + be16(1234)}), std::string(1, '\0')},
        {"XMD, a comma", kXmd, With(Xmd(0), {44, Bytes{0x6B} + be16(1234)}), ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueOf(DecodeBody(c.id, c.data), "FieldDel"), ElementValue(c.delimiter));
    }
}

}  // namespace
}  // namespace quillmark::testing
