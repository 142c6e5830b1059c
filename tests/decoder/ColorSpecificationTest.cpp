// Colour specifications in every colour space, in the Color Specification
// triplet and in the Set Extended Text Color control sequence, which share
// one layout from the triplet's or the sequence's length byte.

#include "decoder/ColorSpecification.h"
#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/decoder/TextChainSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

// The cast fixes the integer type an expected value is built from: U8 for bytes taken over as they
// are, I16 for percentages and defaults.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// The bytes from offset 2: reserved, colour space, 4 reserved bytes, the bit
// counts of four components, the value bytes.
Bytes ColorBytes(std::uint8_t space, const Bytes& bits, const Bytes& values)
{
    // The fixed bytes take indexes 0 to 5 and the bit counts 6 to 9, so the values start at index
    // 10 however few counts a row passes. RGB passes {8, 8, 8}, which makes 9 bytes, and the
    // resize adds a zero as the fourth count. A fifth count would be cut off there.
    Bytes out = Bytes{0x00, space, 0, 0, 0, 0} + bits;
    out.resize(10, 0);
    return out + values;
}

// One row feeds both tests, so elements holds what the colour itself yields; each test adds what
// its triplet or sequence puts around it.
struct ColorCase {
    const char* what;
    Bytes content;      // from offset 2
    Expected elements;  // "ColorSpace" and after
};

// Steps is 2 to the bit count, and an unsigned component is a percentage of Steps less 1: with 8
// bits, 128 / 255 rounds to 50; with 4 bits, 15 / 15 is 100. The CIELab chrominances are signed
// and measured against 2^(bits - 1) - 1, so -128 of 127 is -100.8 and gives -101.
std::vector<ColorCase> Cases()
{
    // In the highlight rows the second and third bit counts decide whether coverage and shading
    // are read. At 0 the bytes 60 and 10 are passed over for the defaults 100 and 0; at 1 they
    // appear as they are.
    return {
        {"RGB",
         ColorBytes(0x01, {8, 8, 8}, {255, 128, 0}),
         {{"ColorSpace", U8(1)},
          {"RedBits", U8(8)},
          {"Steps", 256.0},
          {"GreenBits", U8(8)},
          {"Steps", 256.0},
          {"BlueBits", U8(8)},
          {"Steps", 256.0},
          {"IntensityRed", U8(255)},
          {"Intensity", I16(100)},
          {"IntensityGreen", U8(128)},
          {"Intensity", I16(50)},
          {"IntensityBlue", U8(0)},
          {"Intensity", I16(0)}}},
        {"CMYK",
         ColorBytes(0x04, {8, 8, 8, 4}, {51, 0, 255, 15}),
         {{"ColorSpace", U8(4)},
          {"CyanBits", U8(8)},
          {"Steps", 256.0},
          {"MagentaBits", U8(8)},
          {"Steps", 256.0},
          {"YellowBits", U8(8)},
          {"Steps", 256.0},
          {"BlackBits", U8(4)},
          {"Steps", 16.0},
          {"IntensityCyan", U8(51)},
          {"Intensity", I16(20)},
          {"IntensityMagenta", U8(0)},
          {"Intensity", I16(0)},
          {"IntensityYellow", U8(255)},
          {"Intensity", I16(100)},
          {"IntensityBlack", U8(15)},
          {"Intensity", I16(100)}}},
        {"highlight without coverage or shading",
         ColorBytes(0x06, {2, 0, 0}, {0x00, 0x03, 60, 10}),
         {{"ColorSpace", U8(6)}, {"HighlightColor", 3}, {"Intensity", I16(100)}, {"Shading", I16(0)}}},
        {"highlight with coverage and shading",
         ColorBytes(0x06, {2, 1, 1}, {0x12, 0x34, 60, 10}),
         {{"ColorSpace", U8(6)}, {"HighlightColor", 0x1234}, {"Intensity", U8(60)}, {"Shading", U8(10)}}},
        {"CIELab",
         ColorBytes(0x08, {8, 8, 8}, {255, 0x81, 0x7F}),
         {{"ColorSpace", U8(8)},
          {"LumBits", U8(8)},
          {"Steps", 256.0},
          {"ChromABits", U8(8)},
          {"Steps", 256.0},
          {"ChromBBits", U8(8)},
          {"Steps", 256.0},
          {"Luminance", U8(255)},
          {"EqualsColorValue", I16(100)},
          {"ChrominanceA", -127},
          {"EqualsColorValue", I16(-100)},
          {"ChrominanceB", 127},
          {"EqualsColorValue", I16(100)}}},
        {"CIELab at the chrominance's lowest value",
         ColorBytes(0x08, {8, 8, 8}, {128, 0x80, 0x00}),
         {{"ColorSpace", U8(8)},
          {"LumBits", U8(8)},
          {"Steps", 256.0},
          {"ChromABits", U8(8)},
          {"Steps", 256.0},
          {"ChromBBits", U8(8)},
          {"Steps", 256.0},
          {"Luminance", U8(128)},
          {"EqualsColorValue", I16(50)},
          {"ChrominanceA", -128},
          {"EqualsColorValue", I16(-101)},
          {"ChrominanceB", 0},
          {"EqualsColorValue", I16(0)}}},
        {"standard OCA colour", ColorBytes(0x40, {16}, {0x00, 0x02}), {{"ColorSpace", U8(0x40)}, {"Color", 2}}},
        {"another colour space", ColorBytes(0x02, {8, 8, 8}, {1, 2, 3}), {{"ColorSpace", U8(2)}}},
        // Bit counts that leave no range: the percentage is 0, the decoding goes on.
        {"RGB of no bits",
         ColorBytes(0x01, {0, 8, 8}, {5, 255, 255}),
         {{"ColorSpace", U8(1)},
          {"RedBits", U8(0)},
          {"Steps", 1.0},
          {"GreenBits", U8(8)},
          {"Steps", 256.0},
          {"BlueBits", U8(8)},
          {"Steps", 256.0},
          {"IntensityRed", U8(5)},
          {"Intensity", I16(0)},
          {"IntensityGreen", U8(255)},
          {"Intensity", I16(100)},
          {"IntensityBlue", U8(255)},
          {"Intensity", I16(100)}}},
        {"CIELab of one-bit chrominances",
         ColorBytes(0x08, {8, 1, 1}, {0, 0xFF, 0x01}),
         {{"ColorSpace", U8(8)},
          {"LumBits", U8(8)},
          {"Steps", 256.0},
          {"ChromABits", U8(1)},
          {"Steps", 2.0},
          {"ChromBBits", U8(1)},
          {"Steps", 2.0},
          {"Luminance", U8(0)},
          {"EqualsColorValue", I16(0)},
          {"ChrominanceA", -1},
          {"EqualsColorValue", I16(0)},
          {"ChrominanceB", 1},
          {"EqualsColorValue", I16(0)}}},
    };
}

TEST(ColorSpecification, InTheTriplet)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.what);
        DecoderCore core;
        // DecodeTriplets is called directly, not through the decoding of a whole field, so the
        // test loads the field, sets its identifier text and clears the collections first.
        LoadField(core, FieldBytes(sf::NOP, triplet(0x4E, c.content)));
        core.strSFIdText = "D3 EE EE";
        core.ClearCollections();
        core.DecodeTriplets(core.lngEnd);
        // The field's data starts at position 9. The length adds the length and identifier bytes
        // to the content, so the 13 bytes of the RGB row give 15.
        Expected expected = {{"TripletStartbyte", std::int64_t{9}},
                             {"TripletLength", static_cast<std::int32_t>(c.content.size() + 2)},
                             {"BeginTriplet", "x'4E'"},
                             {"TripletName", "x'4E' (Color Specification)"}};
        expected.insert(expected.end(), c.elements.begin(), c.elements.end());
        expected.push_back({"ShowTripletContent", "Color specification"});
        expected.push_back({"EndTriplet", true});
        EXPECT_EQ(ToPairs(core.Elements()), expected);
    }
}

TEST(ColorSpecification, InTheExtendedTextColorSequence)
{
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Unlike the triplet, the sequence adds one element before the colour and none after it.
        Expected expected = {{"BeginSequence", "SEC"}};
        expected.insert(expected.end(), c.elements.begin(), c.elements.end());
        EXPECT_EQ(WalkText(Sequence(0x80, c.content)).items, expected);
    }
}

TEST(ColorSpecification, Percentages)
{
    // Halves go to the even neighbour, and the result is not capped at 100. A range of 0 or less
    // gives 0 instead of a division. Chrominances can reach both cases: 2^(bits - 1) - 1 is 0 for
    // one bit and -0.5 for none.
    EXPECT_EQ(ColorPercentage(128, 255.0), 50);   // 50.196
    EXPECT_EQ(ColorPercentage(1, 8.0), 12);       // 12.5 to the even 12
    EXPECT_EQ(ColorPercentage(3, 8.0), 38);       // 37.5 to the even 38
    EXPECT_EQ(ColorPercentage(255, 15.0), 1700);  // a value beyond its bits
    EXPECT_EQ(ColorPercentage(7, 0.0), 0);
    EXPECT_EQ(ColorPercentage(7, -0.5), 0);
}

}  // namespace
}  // namespace quillmark::testing
