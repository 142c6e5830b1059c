/*
 * Hand-built bodies of five descriptor fields are decoded, and the resulting element lists are
 * compared by name, value and order. LineDescriptor and BarCodeDescriptor build complete fixed
 * parts, which the tests vary by flag bits, cut short or extend with a triplet, so a difference in
 * the elements can be traced to the bytes changed. The tests share constants and no mutable state.
 * A decoder that gains, renames or moves an element needs the same change in the lists here.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kFGD = 0xD3A6C5, kDXD = 0xD3A6E3, kLND = 0xD3A6E7, kBDD = 0xD3A6EB, kIDD = 0xD3A6FB;

// Where a decoder reads triplets this shows as CDPID with value 500, so its presence or absence
// tells whether the bytes behind the fixed part were read.
const Bytes kTriplet = CodePage500Triplet();

TEST(FormDataMapDescriptors, Names)
{
    static constexpr FieldNames kNames[] = {
        {kFGD, "FGD", "FGD (Form Environment Group Descriptor, x'D3 A6 C5')"},
        {kDXD, "DXD", "DXD (Data Map Transmission Subcase Descriptor, x'D3 A6 E3')"},
        {kLND, "LND", "LND (Line Descriptor, x'D3 A6 E7')"},
        {kBDD, "BDD/BSD", "BDD/BSD (Bar Code Data Descriptor/Bar Code Symbol Descriptor, x'D3 A6 EB')"},
        {kIDD, "IDD", "IDD (Image Data Descriptor, x'D3 A6 FB')"},
    };
    ExpectFieldNames(kNames);
}

// Both bodies end in a triplet that would show as CDPID if it were read, so an empty list covers
// the triplets as well as the fixed bytes.
TEST(FormDataMapDescriptors, FormAndDataMapDescriptorsShowNoData)
{
    EXPECT_TRUE(DecodeBody(kFGD, Filled(10) + kTriplet).empty());
    EXPECT_TRUE(DecodeBody(kDXD, Filled(4) + kTriplet).empty());
}

// A Line Descriptor with the flag bytes `flags` and distinct values in every field.
Bytes LineDescriptor(std::uint16_t flags)
{
    // The fixed part is 40 bytes, with the inline position at offset 2, the baseline at 4, the
    // skip number at 12 and CCPID at 38. The baseline 0xFFF6 reads as 65526 unsigned and -10
    // signed, which makes the chosen reading visible.
    return be16(flags) + be16(1440) + be16(0xFFF6) + be16(0) + be16(90) + Bytes{7, 3} + be16(2) + be16(3) +
           be16(4) + ebcdic500("SUPPRESS") + Bytes{0xEE} + be32(10) + be16(20) + be16(0x0002) + be16(5) +
           Bytes{9} + be16(77);
}

TEST(FormDataMapDescriptors, LineDescriptorOrderAndFlagSelectedFields)
{
    // The order is not that of the bytes: NextLNDSkip from offset 12 precedes NewInlinePos from
    // offset 2. Bits count from the high end, so 0x8000 is bit 0 and sets LNDFlagsSkip alone.
    const Expected plain = {{"LNDFlagsSkip", true},
                            {"NextLNDSkip", 2},
                            {"LNDFlagsSpace", false},
                            {"NextLNDSpace", 3},
                            {"LNDFlagsReuse", false},
                            {"NextLNDReuse", 4},
                            {"LNDFlagsInline", false},
                            {"LNDFlagsBaseline", false},
                            {"LNDFlagsRelBaseline", false},
                            {"NewInlinePos", 1440},
                            {"NewBaselinePos", 65526},
                            {"LNDFlagsFont", false},
                            {"LNDFlagsTextColor", false},
                            {"LNDFlagsCompTRC", false},
                            {"FontLID", std::uint8_t{7}},
                            {"Color", 2},
                            {"RotationX", 0},
                            {"RotationY", 90},
                            {"LNDFlagsFixedData", false},
                            {"DataStart", 10},
                            {"DataLength", 20},
                            {"LNDFlagsCondition", false},
                            {"CCPID", 77},
                            {"NextLNDCond", 5},
                            {"ChannelCode", std::uint8_t{3}},
                            {"SubpageID", std::uint8_t{9}},
                            {"LNDFlagsROI", false},
                            {"LNDFlagsSupp", false},
                            {"SuppToken", "SUPPRESS"}};
    EXPECT_EQ(DecodeBody(kLND, LineDescriptor(0x8000)), plain);

    // Bit 13: a signed relative baseline; bit 7: fixed text in place of record data.
    Expected relative = DecodeBody(kLND, LineDescriptor(0x8000 | 0x0004 | 0x0100));
    EXPECT_EQ(ValueOf(relative, "NewRelBaselinePos"), ElementValue(-10));
    EXPECT_TRUE(ValueOf(relative, "NewBaselinePos").IsEmpty());
    EXPECT_EQ(ValueOf(relative, "LNDFlagsRelBaseline"), ElementValue(true));
    EXPECT_EQ(ValueOf(relative, "LNDFlagsFixedData"), ElementValue(true));
    std::vector<std::string> names = NamesOf(relative);
    std::vector<std::string> expectedNames = NamesOf(plain);
    // The flags rename elements in place without adding or moving any, so three replacements in
    // the plain list give the expected names.
    std::ranges::replace(expectedNames, std::string("NewBaselinePos"), std::string("NewRelBaselinePos"));
    std::ranges::replace(expectedNames, std::string("DataStart"), std::string("FixedTextStart"));
    std::ranges::replace(expectedNames, std::string("DataLength"), std::string("FixedTextLength"));
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(ValueOf(relative, "FixedTextStart"), ElementValue(10));
    EXPECT_EQ(ValueOf(relative, "FixedTextLength"), ElementValue(20));
}

TEST(FormDataMapDescriptors, LineDescriptorTripletsFromOffset40)
{
    const std::size_t fixedElements = DecodeBody(kLND, LineDescriptor(0)).size();
    // A single byte from offset 40 on is too short for a triplet and adds nothing.
    EXPECT_EQ(DecodeBody(kLND, LineDescriptor(0) + Bytes{0x01}).size(), fixedElements);
    const Expected withTriplet = DecodeBody(kLND, LineDescriptor(0) + kTriplet);
    EXPECT_EQ(ValueOf(withTriplet, "CDPID"), ElementValue(500));
    // A short descriptor holds only its first fields and no triplets.
    const Bytes full = LineDescriptor(0);
    // Four bytes end with the inline position; the baseline would start at offset 4 and is left
    // out rather than shown as 0.
    const Expected cut = DecodeBody(kLND, Bytes(full.begin(), full.begin() + 4));
    EXPECT_EQ(ValueOf(cut, "NewInlinePos"), ElementValue(1440));
    EXPECT_TRUE(ValueOf(cut, "NextLNDSkip").IsEmpty());
    EXPECT_TRUE(ValueOf(cut, "NewBaselinePos").IsEmpty());
}

Bytes BarCodeDescriptor(std::uint16_t ratio)
{
    // The fixed part is 23 bytes with the ratio in the last two; the byte at offset 1 has no
    // element in the expected list.
    return Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be16(2000) + be16(500) + be16(1800) +
           Bytes{0x11, 0x02, 0xFF} + be16(0xFFFF) + Bytes{0x0C} + be16(300) + Bytes{0x01} + be16(ratio);
}

TEST(FormDataMapDescriptors, BarCodeDescriptor)
{
    const Expected expected = {{"UnitBase", std::uint8_t{0}},      {"ObjectBaseUnitsX", 14400},
                               {"ObjectBaseUnitsY", 14400},        {"ObjectSizeX", 2000},
                               {"ObjectSizeY", 500},               {"BCSymWidth", 1800},
                               {"BCType", std::uint8_t{0x11}},     {"BCMod", std::uint8_t{2}},
                               {"FontLID", std::uint8_t{0xFF}},    {"Color", 0xFFFF},
                               {"BCModWidth", std::uint8_t{12}},   {"BCElemHeight", 300},
                               {"BCHeightMult", std::uint8_t{1}},  {"BCRatio", 2.5}};
    EXPECT_EQ(DecodeBody(kBDD, BarCodeDescriptor(250)), expected);

    // Above 10 the ratio is divided down and becomes a Double; otherwise it stays whole.
    const struct {
        std::uint16_t stored;
        // The divisor grows with the stored value: 25 / 10 = 2.5 and 11 / 10 = 1.1, but 250 / 100
        // = 2.5. 300 is expected as the Double 3.0 although no fraction is left.
        ElementValue ratio;
    } ratios[] = {{250, 2.5}, {300, 3.0}, {25, 2.5}, {11, 1.1}, {7, 7}, {10, 10}, {0, 0}};
    for (const auto& r : ratios)
        EXPECT_EQ(ValueOf(DecodeBody(kBDD, BarCodeDescriptor(r.stored)), "BCRatio"), r.ratio) << r.stored;

    EXPECT_EQ(ValueOf(DecodeBody(kBDD, BarCodeDescriptor(250) + kTriplet), "CDPID"), ElementValue(500));
}

TEST(FormDataMapDescriptors, ImageDataDescriptorHandsTheRestToTheImageSegment)
{
    // The single unit base byte feeds both UnitBaseX and UnitBaseY, so six elements come from
    // these 9 bytes.
    const Bytes fixed = Bytes{0x00} + be16(960) + be16(960) + be16(1728) + be16(2400);
    const Expected expected = {{"UnitBaseX", std::uint8_t{0}},
                               {"UnitBaseY", std::uint8_t{0}},
                               {"BasePixelX", 960},
                               {"BasePixelY", 960},
                               {"ObjectSizeX", 1728},
                               {"ObjectSizeY", 2400}};
    EXPECT_EQ(DecodeBody(kIDD, fixed), expected);
    // A lone byte behind the fixed part starts no segment, and no empty SDF arrays appear.
    EXPECT_EQ(DecodeBody(kIDD, fixed + Bytes{0x70}), expected);
    const Expected withSegment = DecodeBody(kIDD, fixed + Bytes{0xF7, 0x02, 0x01, 0x0A});
    EXPECT_EQ(Expected(withSegment.begin(), withSegment.begin() + 6), expected);
    EXPECT_EQ(NamesOf(Expected(withSegment.begin() + 6, withSegment.end())),
              (std::vector<std::string>{"SDFElementType", "SDFElementValue"}));
}

}  // namespace
}  // namespace quillmark::testing
