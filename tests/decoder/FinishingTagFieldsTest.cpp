/*
 * Decodes hand-built Medium Finishing Control, Medium Copy Count and Tag Logical Element fields
 * and compares the elements they produce. Fields that depend only on their bytes go through
 * DecodeBody and are checked as whole element lists. The Tag Logical Element tests keep their own
 * DecoderCore instead, because that field also uses decoder state: strResourceName is set before
 * decoding and may be read back after it, and lngTLECP must be set before the field is decoded.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kMfc = 0xD3A088, kMcc = 0xD3A288;

// A bare literal would be an int; this and U8 give an expected value the narrower integer type.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// The four data bytes follow the length and identifier bytes, which makes the "TripletLength" of 6
// expected below.
Bytes Cgcsgid(std::uint16_t codepage) { return triplet(0x01, be16(0) + be16(codepage)); }

// An attribute name (Fully Qualified Name of type X'0B', character name) and
// an attribute value triplet.
Bytes AttributeName(const Bytes& name) { return triplet(0x02, Bytes{0x0B, 0x00} + name); }
Bytes AttributeValue(const Bytes& value) { return triplet(0x36, Bytes{0x00, 0x00} + value); }

TEST(FinishingTagFields, Names)
{
    const FieldNames fields[] = {
        {kMfc, "MFC", "MFC (Medium Finishing Control, x'D3 A0 88')"},
        {kMcc, "MCC", "MCC (Medium Copy Count, x'D3 A2 88')"},
        {sf::TLE, "TLE", "TLE (Tag Logical Element, x'D3 A0 90')"},
    };
    ExpectFieldNames(fields);
}

TEST(FinishingTagFields, MediumFinishingControl)
{
    // A first byte of 0x00 yields only "NoOp", while 0x80 leads to "Collection" from byte 2 and
    // "Scope" from byte 3. Byte 1 is 0xFF in one case to show that it reaches no element. In the
    // last case "TripletStartbyte" is 13, which is the triplet's data offset 4 plus 9.
    const struct {
        const char* name;
        Bytes data;
        Expected expected;
    } cases[] = {
        {"no operation: the triplets are not read", Bytes{0x00, 0x00, 0x01, 0x02} + Cgcsgid(500),
         {{"NoOp", true}}},
        {"exactly four bytes", {0x80, 0xFF, 0x01, 0x02}, {{"Collection", U8(1)}, {"Scope", U8(2)}}},
        {"a single trailing byte is ignored", {0x80, 0xFF, 0x01, 0x02, 0x06}, {{"Collection", U8(1)}, {"Scope", U8(2)}}},
        {"triplets from offset 4", Bytes{0x80, 0x00, 0x03, 0x04} + Cgcsgid(500),
         {{"Collection", U8(3)},
          {"Scope", U8(4)},
          {"TripletStartbyte", std::int64_t{13}},
          {"TripletLength", 6},
          {"BeginTriplet", "x'01'"},
          {"TripletName", "x'01' (Coded/Graphic Character Set Global ID)"},
          {"CDPID", 500},
          {"ShowTripletContent", "Codepage: 500"},
          {"EndTriplet", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeBody(kMfc, c.data), c.expected);
    }
}

TEST(FinishingTagFields, MediumCopyCountGroups)
{
    // Each group takes six bytes: first copy, last copy, one byte that is not shown, and "UseMMC".
    // 0xFFFF must come out as 65535, so copy numbers are read unsigned, and the 0xFF before 0x07
    // must leave no trace. The repetition number counts from 1 and is the same in the opening and
    // closing element.
    EXPECT_EQ(DecodeBody(kMcc, be16(1) + be16(0xFFFF) + Bytes{0x00, 0x02} + be16(3) + be16(4) + Bytes{0xFF, 0x07}),
              (Expected{{"BeginRepetition", I16(1)},
                        {"Length", I16(6)},
                        {"FirstCopy", 1},
                        {"LastCopy", 65535},
                        {"UseMMC", U8(2)},
                        {"EndRepetition", I16(1)},
                        {"BeginRepetition", I16(2)},
                        {"Length", I16(6)},
                        {"FirstCopy", 3},
                        {"LastCopy", 4},
                        {"UseMMC", U8(7)},
                        {"EndRepetition", I16(2)}}));
    EXPECT_TRUE(DecodeBody(kMcc, {}).empty());
    EXPECT_TRUE(DecodeBody(kMcc, {0x01}).empty());
    // A last group cut short is decoded all the same, from the bytes present.
    EXPECT_EQ(CountOf(DecodeBody(kMcc, be16(1) + be16(2) + Bytes{0, 1, 0x00, 0x05}), "BeginRepetition"), 2U);
}

TEST(FinishingTagFields, TagLogicalElementNameAndValue)
{
    DecoderCore core;
    core.strResourceName = "PAGE0001";
    // The name loses its trailing space and its "@" turns into a space, while the value keeps both
    // trailing spaces. The joined text is the last element and also replaces the "PAGE0001" held
    // by the core.
    const Bytes data = AttributeName(ebcdic037("Invoice@No ")) + AttributeValue(ebcdic037("4711  "));
    const Expected all = DecodeField(core, sf::TLE, data);
    EXPECT_EQ(all.back(), (std::pair<std::string, ElementValue>{"ShowResName", "Invoice No -> 4711  "}));
    EXPECT_EQ(core.strResourceName, "Invoice No -> 4711  ");
}

TEST(FinishingTagFields, TagLogicalElementNameStartsEmpty)
{
    // Without an attribute name the element does not take the name of the
    // field before it.
    DecoderCore core;
    core.strResourceName = "PAGE0001";
    EXPECT_EQ(ValueOf(DecodeField(core, sf::TLE, AttributeValue(ebcdic037("4711"))), "ShowResName"),
              ElementValue(" -> 4711"));
    // With no triplet at all the text is empty, without even the " -> " separator. The old name is
    // set again on each pass because the decode before it has overwritten it; otherwise a name
    // carried over could go unnoticed.
    for (const Bytes& data : {Bytes{}, Bytes{0x05}}) {
        core.strResourceName = "PAGE0001";
        EXPECT_EQ(FamilyElements(DecodeField(core, sf::TLE, data)), (Expected{{"ShowResName", ""}}));
    }
}

TEST(FinishingTagFields, TagLogicalElementTextInTheTagCodePage)
{
    DecoderCore core;
    core.lngTLECP = 500;
    // The brackets and "!" have different code points in 500 and 037, so reading these bytes in
    // 037 would give other characters and the comparison would show it.
    const Bytes data = AttributeName(ebcdic500("Key[1]")) + AttributeValue(ebcdic500("a!b"));
    EXPECT_EQ(ValueOf(DecodeField(core, sf::TLE, data), "ShowResName"), ElementValue("Key[1] -> a!b"));
}

}  // namespace
}  // namespace quillmark::testing
