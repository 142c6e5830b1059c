/*
 * Checks how the bar code triplets X'69', X'7B' and X'93' and the graphics descriptor X'7E' are
 * turned into named elements. Each test builds a triplet byte by byte, decodes it as a run and
 * compares either the whole element list or single values. Offsets count from the triplet's length
 * byte, so its identifier is at offset 1. The length byte decides which elements are read, even
 * where it disagrees with the bytes that are there.
 */
#include "tests/decoder/TripletRunSupport.h"

#include <gtest/gtest.h>


namespace quillmark::testing {
namespace {

TEST(BarCodeTriplets, SymbolDescriptorShortAndLongForm)
{
    // The only case that compares the frame as well: the start, length and name elements come
    // before the content, and "EndTriplet" closes it. In the short form, offset 3 is the number of
    // the symbol to use.
    EXPECT_EQ(DecodeTripletRun(Triplet(0x69, 4, {{3, 7}})),
              (Expected{{"TripletStartbyte", std::int64_t{9}},
                        {"TripletLength", 4},
                        {"BeginTriplet", "x'69'"},
                        {"TripletName", "x'69' (Bar Code Symbol Descriptor)"},
                        {"UseBCSymbol", 7},
                        {"ShowTripletContent", "BC symbol descriptor"},
                        {"EndTriplet", true}}));

    // Two-byte fields are big-endian and unsigned: offsets 10 and 11 give 0xFF07, and X'FFFF'
    // gives 65535, not -1. X'EE' fills offsets 5 and 6, which must not turn up in any element.
    const Bytes full = Triplet(0x69, 18,
                               {{3, 1}, {4, 0x40}, {5, 0xEE}, {6, 0xEE}, {7, 0x11}, {8, 2}, {9, 1}, {10, 0xFF},
                                {11, 0x07}, {12, 17}, {13, 0xFF}, {14, 0xFF}, {15, 3}, {17, 25}});
    EXPECT_EQ(TripletFields(DecodeTripletRun(full)),
              (Expected{{"ID", 1},
                        {"HRIPresent", true},
                        {"HRIPos", std::int16_t{2}},
                        {"Asterisk", false},
                        {"SuppressSymbol", false},
                        {"SuppressBlanks", false},
                        {"BCType", std::uint8_t{0x11}},
                        {"BCMod", std::uint8_t{2}},
                        {"FontLID", std::uint8_t{1}},
                        {"Color", 0xFF07},
                        {"BCModWidth", std::uint8_t{17}},
                        {"BCElemHeight", 0xFFFF},
                        {"BCHeightMult", std::uint8_t{3}},
                        {"BCRatio", 2.5},
                        {"ShowTripletContent", "BC symbol descriptor"}}));

    // Any length but 4 is the long form; a short triplet reads on into the
    // bytes after it, and the field's end reads as 0.
    const Expected five = DecodeTripletRun(Triplet(0x69, 5, {{3, 9}, {4, 0x80}}) + Bytes{0x06, 0x01});
    // The triplet ends at offset 4, so offsets 5 and 6 come from the X'06' X'01' behind it, and
    // BCType at offset 7 is already past the field's end.
    EXPECT_EQ(ValueOf(five, "ID"), ElementValue(9));
    EXPECT_EQ(ValueOf(five, "HRIPresent"), ElementValue(false));
    EXPECT_TRUE(ValueOf(five, "HRIPos").IsEmpty());
    EXPECT_EQ(ValueOf(five, "BCType"), ElementValue(std::uint8_t{0}));
    EXPECT_EQ(ValueOf(five, "BCRatio"), ElementValue(0));
}

TEST(BarCodeTriplets, HumanReadableInterpretationFlags)
{
    // X'80' means no readable text, and then there is no position. Otherwise X'40' gives position
    // 2, X'20' gives 1 and neither gives 0; with both set, as in X'60', X'40' wins. X'10' is the
    // asterisk flag.
    const struct Case {
        std::uint8_t flags;
        bool present;
        std::int16_t position;  // -1: no "HRIPos"
        bool asterisk, suppressSymbol, suppressBlanks;
    } cases[] = {
        {0x80, false, -1, false, false, false}, {0x40, true, 2, false, false, false},
        {0x20, true, 1, false, false, false},   {0x00, true, 0, false, false, false},
        {0x60, true, 2, false, false, false},   {0x16, true, 0, true, true, true},
        {0x10, true, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        const Expected e = DecodeTripletRun(Triplet(0x69, 18, {{4, c.flags}}));
        EXPECT_EQ(ValueOf(e, "HRIPresent"), ElementValue(c.present));
        // A missing "HRIPos" reads as an empty value, which is not the same as position 0.
        EXPECT_EQ(ValueOf(e, "HRIPos"), c.position < 0 ? ElementValue() : ElementValue(c.position));
        EXPECT_EQ(ValueOf(e, "Asterisk"), ElementValue(c.asterisk));
        EXPECT_EQ(ValueOf(e, "SuppressSymbol"), ElementValue(c.suppressSymbol));
        EXPECT_EQ(ValueOf(e, "SuppressBlanks"), ElementValue(c.suppressBlanks));
    }
}

TEST(BarCodeTriplets, RatioIsReducedToTenOrLess)
{
    // The ratio is divided by ten until it is at most ten: 0xFFFF = 65535 takes four steps to
    // 6.5535, and 250 takes two to 2.5. A value of ten or less is not divided and stays an
    // integer, so 10 gives 10 but 100 gives 10.0.
    const struct Case {
        std::uint16_t ratio;
        ElementValue expected;
    } cases[] = {
        {25, 2.5}, {250, 2.5}, {10, 10}, {100, 10.0}, {0, 0}, {0xFFFF, 6.5535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const Expected e = DecodeTripletRun(
            Triplet(0x69, 18, {{16, static_cast<std::uint8_t>(c.ratio >> 8)}, {17, static_cast<std::uint8_t>(c.ratio)}}));
        const ElementValue ratio = ValueOf(e, "BCRatio");
        // The type is compared on its own because AsDouble would make 10 and 10.0 look alike.
        EXPECT_EQ(ratio.type(), c.expected.type());
        EXPECT_NEAR(ratio.AsDouble(), c.expected.AsDouble(), 1e-9);
    }
}

TEST(BarCodeTriplets, AdditionalParametersAndConcatenation)
{
    // Length 3 ends just before offset 3, where the text starts, so the content is empty.
    EXPECT_EQ(TripletFields(DecodeTripletRun(Bytes{0x03, 0x7B, 0x00})),
              (Expected{{"Content", ""}, {"ShowTripletContent", "BC Parameters"}}));
    DecoderCore core;
    core.lngCurrentCP = 500;
    EXPECT_EQ(ValueOf(DecodeTripletRun(core, triplet(0x7B, Bytes{0x00} + ebcdic500("ABC"))), "Content"),
              ElementValue("ABC"));
    // Lengths 1 and 2 read no text (and never a negative length).
    EXPECT_EQ(ValueOf(DecodeTripletRun(Bytes{0x02, 0x7B, 0x04, 0x7B}), "Content"), ElementValue(""));

    // The symbol number comes from X'05' at offset 4 here, not from offset 3 as in the short form
    // of X'69'.
    EXPECT_EQ(TripletFields(DecodeTripletRun(Bytes{0x07, 0x93, 0x00, 0x00, 0x05, 0x00, 0x02})),
              (Expected{{"UseBCSymbol", 5}, {"BCSegOrder", 2}, {"ShowTripletContent", "BC concatenation"}}));
}

TEST(BarCodeTriplets, GraphicsDescriptorFixedAndLinePart)
{
    // Every field its own value: the primitive type (offset 5) differs from
    // the parameter kind (offset 2), the line type (offset 22) from the
    // foreground mix (offset 20).
    const std::map<int, std::uint8_t> bytes = {
        {2, 1},  {3, 0x01}, {4, 0x02}, {5, 5},  {6, 0xEE}, {7, 0x80}, {9, 10},  {11, 11}, {13, 12},
        {15, 13}, {16, 2},  {17, 0x80}, {19, 14}, {20, 2}, {21, 0xEE}, {22, 3}, {23, 1},  {24, 0x80},
        {25, 4}, {26, 6},  {28, 21},  {30, 22}, {32, 23}, {34, 24},
    };
    // Offsets 16 and 17 hold the radius with eight fraction bits: X'0280' is 640 / 256 = 2.5.
    const Expected fixed = {
        {"PrimitiveParms", std::uint8_t{1}},
        {"PrimitiveMatchID", 0x0102},
        {"PrimitiveType", std::uint8_t{5}},
        {"Boundary", true},
        {"Inside", false},
        {"PrimIEnd", 10},
        {"PrimBEnd", 11},
        {"BoxEdgeHAxis", 12},
        {"BoxEdgeVAxis", 13},
        {"RadiusFullArc", 2.5},
        {"DescriptorID", 14},
    };
    Expected withLine = fixed;
    withLine.insert(withLine.end(), {{"ForegroundMix", std::uint8_t{2}},
                                     {"LineType", std::uint8_t{3}},
                                     {"LineWidth", 0x0180},
                                     {"PatternSID", std::uint8_t{4}},
                                     {"PatternSymbol", std::uint8_t{6}},
                                     {"MajorX", 21},
                                     {"MajorY", 22},
                                     {"MinorX", 23},
                                     {"MinorY", 24}});
    // "ShowTripletContent" closes both lists, so it is added only after the line part has been
    // inserted.
    Expected fixedOnly = fixed;
    fixedOnly.emplace_back("ShowTripletContent", "Graphics descriptor");
    withLine.emplace_back("ShowTripletContent", "Graphics descriptor");

    Bytes twenty = Triplet(0x7E, 35, bytes);
    // Only the length byte changes. The line bytes still follow, yet none may be read as part of
    // this triplet.
    twenty[0] = 20;
    EXPECT_EQ(TripletFields(DecodeTripletRun(twenty)), fixedOnly);
    EXPECT_EQ(TripletFields(DecodeTripletRun(Triplet(0x7E, 35, bytes))), withLine);

    // Length 21: the line part is read on past the triplet, 0 past the field.
    Bytes twentyOne(twenty.begin(), twenty.begin() + 21);
    twentyOne[0] = 21;
    const Expected e = TripletFields(DecodeTripletRun(twentyOne));
    // Offset 20 is the last byte present, so the foreground mix is still real data.
    EXPECT_EQ(ValueOf(e, "ForegroundMix"), ElementValue(std::uint8_t{2}));
    EXPECT_EQ(ValueOf(e, "MinorY"), ElementValue(0));
}

}  // namespace
}  // namespace quillmark::testing
