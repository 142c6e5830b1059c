/*
 * Builds Graphics Data Descriptor fields byte by byte, decodes them and compares the resulting
 * name and value pairs, order included. Small builders produce one parameter each, and their
 * results can be joined to form a field with several. The decoded list brackets each parameter
 * with "BeginRepetition" and "EndRepetition"; helpers strip this frame so that the tables hold
 * just the elements of interest. The tests go from the parameter loop through the subset and
 * window parameters to the default sets, whose mask decides which values are present, and end with
 * the process colours.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kGdd = 0xD3A6BB;

// Keeps an expected value in 16 bits, where a bare literal would be an int.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }
// Negative values become two's complement: -2 gives FF FE.
Bytes S16(std::int32_t v) { return be16(static_cast<std::uint16_t>(v)); }

// One self-defining parameter: type, length of the body, body.
Bytes Param(std::uint8_t type, const Bytes& body) { return Bytes{type, U8(static_cast<int>(body.size()))} + body; }

// A set-current-defaults parameter with values following; `mask` bit 0 is X'8000'.
Bytes Defaults(std::uint8_t set, std::uint16_t mask, const Bytes& values)
{
    // The byte X'80' after the mask makes the decoder report "AllDefault" as false and read the
    // values. Set 1 with mask X'4000' and the value 3 gives 21 05 01 40 00 80 03.
    return Param(0x21, Bytes{set} + be16(mask) + Bytes{0x80} + values);
}

// The elements of the first parameter between "Type" and "EndRepetition".
Expected ParameterElements(const Bytes& data)
{
    // Pass data with a single parameter: only the first three elements and the last one are cut
    // off, so the bracket of a second parameter would stay in the result.
    const Expected body = DecodeBody(kGdd, data);
    // With fewer than four elements the range below would end before it begins.
    if (body.size() < 4)
        return {};
    return Expected(body.begin() + 3, body.end() - 1);
}

TEST(GraphicsDataDescriptor, NameAndEmptyData)
{
    const FieldNames gdd[] = {{kGdd, "GDD", "GDD (Graphics Data Descriptor, x'D3 A6 BB')"}};
    ExpectFieldNames(gdd);
    EXPECT_TRUE(DecodeBody(kGdd, {}).empty());
    // A type byte without its length byte opens no repetition.
    EXPECT_TRUE(DecodeBody(kGdd, {0xF7}).empty());
}

TEST(GraphicsDataDescriptor, ParametersOfOtherTypesArePassedOver)
{
    // The passed-over parameter still gets its bracket and uses up a repetition number, so the
    // subset is number 2. "Length" includes the type and length bytes: bodies of 3 and 7 bytes are
    // shown as 5 and 9.
    const Bytes subset = Param(0xF7, {0xB0, 0, 0, 0, 0, 1, 0x05});
    EXPECT_EQ(DecodeBody(kGdd, Param(0xF8, {1, 2, 3}) + subset),
              (Expected{{"BeginRepetition", I16(1)},
                        {"Length", 5},
                        {"Type", U8(0xF8)},
                        {"EndRepetition", I16(1)},
                        {"BeginRepetition", I16(2)},
                        {"Length", 9},
                        {"Type", U8(0xF7)},
                        {"DOSubset", "DR/2V0"},
                        {"GeoFormat", 5},
                        {"EndRepetition", I16(2)}}));
}

TEST(GraphicsDataDescriptor, DrawingOrderSubset)
{
    const struct {
        // `level` selects the name for subset X'B8' alone: 2 and 3 give GRS2 and GRS3, while 4
        // gives no name element. `n` is the number of geometry bytes to read: 2 with 01 02 gives
        // X'0102', and 0 gives 0 although a byte follows.
        std::uint8_t subset, level, n;
        Bytes geometry;
        Expected expected;
    } cases[] = {
        {0xB0, 0x07, 1, {0x03}, {{"DOSubset", "DR/2V0"}, {"GeoFormat", 3}}},
        {0xB8, 0x02, 2, {0x01, 0x02}, {{"DOSubset", "GRS2"}, {"GeoFormat", 0x0102}}},
        {0xB8, 0x03, 1, {0x00}, {{"DOSubset", "GRS3"}, {"GeoFormat", 0}}},
        {0xB8, 0x04, 1, {0x09}, {{"GeoFormat", 9}}},
        {0xB0, 0x00, 0, {0x09}, {{"DOSubset", "DR/2V0"}, {"GeoFormat", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.subset) * 256 + c.level);
        EXPECT_EQ(ParameterElements(Param(0xF7, Bytes{c.subset, 0, 0, c.level, 0, c.n} + c.geometry)), c.expected);
    }
}

Bytes Window(std::uint8_t flags, std::uint16_t resolution)
{
    // The two base units differ by one, and the four limits differ in value and sign, so values
    // read in the wrong order show up. The limits go in as left, right, bottom, top.
    return Param(0xF6, Bytes{flags, 0, 0, 0x00} + be16(14400) + be16(14401) + be16(resolution) + S16(-100) +
                           S16(200) + S16(-300) + S16(400));
}

TEST(GraphicsDataDescriptor, WindowSpecification)
{
    // The resolution is stored in tenths, so 1440 is reported as 144.0. Flags X'C0' set the first
    // two bits, which become the two picture elements.
    EXPECT_EQ(ParameterElements(Window(0xC0, 1440)),
              (Expected{{"PicturePS", true},
                        {"PictureDimension", true},
                        {"Symmetric", I16(0)},
                        {"Resolution", 144.0},
                        {"UnitBaseX", U8(0)},
                        {"UnitBaseY", U8(0)},
                        {"PageBaseUnitsX", 14400},
                        {"PageBaseUnitsY", 14401},
                        {"LeftMargin", -100},
                        {"RightMargin", 200},
                        {"BottomMargin", -300},
                        {"TopMargin", 400}}));
    // Bit 4 set and bit 3 clear: symmetric, no resolution.
    const Expected symmetric = ParameterElements(Window(0x08, 1440));
    EXPECT_EQ(ValueOf(symmetric, "Symmetric"), ElementValue(I16(1)));
    EXPECT_FALSE(ValueOf(symmetric, "Resolution").IsNumber());
    // Setting bit 3 as well brings the resolution back for a symmetric window; 15 becomes 1.5, so
    // the tenths are not rounded away.
    EXPECT_EQ(ValueOf(ParameterElements(Window(0x18, 15)), "Resolution"), ElementValue(1.5));
}

TEST(GraphicsDataDescriptor, AllDefaultsIgnoresTheMask)
{
    // The flag byte is 0 here. Although the mask has all its bits on, the bytes 12 34 behind it
    // are not decoded.
    EXPECT_EQ(ParameterElements(Param(0x21, Bytes{0x00} + be16(0xFFFF) + Bytes{0x00, 0x12, 0x34})),
              (Expected{{"Subtype", U8(0)}, {"AllDefault", true}}));
}

// Mask bits are taken from X'8000' downwards, and each one the set knows uses up its own values
// from the data. A value whose bit is off takes no room, so the next one moves up.
TEST(GraphicsDataDescriptor, AttributeSetsByMask)
{
    const struct {
        const char* name;
        std::uint8_t set;
        // X'B000' has bits 0, 2 and 3 on. For set 0 the bytes 00 07 02 05 therefore split into a
        // two-byte colour 7, foreground mix 2 and background mix 5; bit 1 is off and skips
        // nothing.
        std::uint16_t mask;
        // Widths depend on the set. A line width is one byte that counts as the high one, so 3
        // gives 768, whereas the normal line width of set X'11' is a signed 16-bit number.
        Bytes values;
        Expected expected;
    } cases[] = {
        {"colour and mixes", 0x00, 0xB000, {0x00, 0x07, 0x02, 0x05},
         {{"Color", 7}, {"ForegroundMix", U8(2)}, {"BackgroundMix", U8(5)}}},
        {"mix only", 0x00, 0x2000, {0x02}, {{"ForegroundMix", U8(2)}}},
        {"line width only", 0x01, 0x4000, {0x03}, {{"LineWidth", 768}}},
        {"line", 0x01, 0xF000, {0x01, 0x02, 0x03, 0x04},
         {{"LineType", U8(1)}, {"LineWidth", 512}, {"LineEnd", U8(3)}, {"LineJoin", U8(4)}}},
        {"character", 0x02, 0xF800, S16(0) + S16(-1) + S16(10) + S16(-20) + Bytes{1, 2, 3},
         {{"CharRotation", I16(270)},
          {"CellWidth", 10},
          {"CellHeight", -20},
          {"CharDirection", U8(1)},
          {"Precision", U8(2)},
          {"CHSID", U8(3)}}},
        {"marker", 0x03, 0x5900, S16(30) + S16(40) + Bytes{1, 2, 3},
         {{"MarkerCellWidth", 30}, {"MarkerCellHeight", 40}, {"Precision", U8(1)}, {"MSID", U8(2)},
          {"MarkerSymbol", U8(3)}}},
        {"pattern", 0x04, 0x0910, Bytes{4, 5} + S16(-7) + S16(8),
         {{"PatternSID", U8(4)}, {"PatternSymbol", U8(5)}, {"PatternRefPointX", -7}, {"PatternRefPointY", 8}}},
        {"arc", 0x0B, 0xF000, S16(1) + S16(-2) + S16(3) + S16(-4),
         {{"MajorX", 1}, {"MinorY", -2}, {"MinorX", 3}, {"MajorY", -4}}},
        {"normal line width", 0x11, 0x8000, S16(-2), {{"NormalLineWidth", -2}}},
        {"unnamed mask bits take no room", 0x03, 0x4100 | 0x2000, S16(30) + S16(40) + Bytes{9},
         {{"MarkerCellWidth", 30}, {"MarkerCellHeight", 40}, {"MarkerSymbol", U8(9)}}},
        {"set without a table", 0x05, 0xFFFF, {1, 2, 3}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These two elements lead every set, even one without a table, so the rows list just what
        // the mask adds.
        Expected expected = {{"Subtype", c.set}, {"AllDefault", false}};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(ParameterElements(Defaults(c.set, c.mask, c.values)), expected);
    }
}

TEST(GraphicsDataDescriptor, CharacterAngle)
{
    const struct {
        std::int16_t x, y;
        // An angle on an axis gives 0, 90, 180 or 270 by the sign of the coordinate that is not 0.
        // Both at 0 give the text "Default"; a point off the axes, such as 2,3, adds no element,
        // which the empty value stands for.
        ElementValue rotation;
    } cases[] = {
        {0, 0, "Default"}, {5, 0, I16(0)}, {0, 5, I16(90)}, {-5, 0, I16(180)}, {0, -1, I16(270)}, {2, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // The cell size follows 4 bytes after the angle whether or not a rotation was added.
        const Expected e = ParameterElements(Defaults(0x02, 0xC000, S16(c.x) + S16(c.y) + S16(11) + S16(12)));
        EXPECT_EQ(ValueOf(e, "CharRotation"), c.rotation);
        EXPECT_EQ(ValueOf(e, "CellWidth"), ElementValue(11));
        EXPECT_EQ(ValueOf(e, "CellHeight"), ElementValue(12));
    }
}

// The process colour block: mixes, then the block at the cursor.
Bytes ProcessColour(std::uint8_t space, const Bytes& bits, const Bytes& values)
{
    Bytes block = Bytes{0x00, space, 0, 0, 0, 0} + bits;
    // Three bit counts make nine bytes; the block is filled up to ten so that the colour values
    // start at the same place for any number of components.
    block.resize(10, 0x00);
    // Mask X'E000' turns on the two mixes and the block, in that order.
    return Defaults(0x10, 0xE000, Bytes{0x0C, 0x0D} + block + values);
}

Expected ColourElements(std::uint8_t space, const Bytes& bits, const Bytes& values)
{
    const Expected e = ParameterElements(ProcessColour(space, bits, values));
    // Needs at least four elements, or the range would start behind the end.
    return Expected(e.begin() + 4, e.end());  // after "Subtype", "AllDefault" and the two mixes
}

TEST(GraphicsDataDescriptor, ProcessColours)
{
    // Checks the four leading elements once, because the table below drops them.
    const Expected mixes = ParameterElements(ProcessColour(0x01, {8, 8, 8}, {255, 128, 0}));
    EXPECT_EQ(Expected(mixes.begin(), mixes.begin() + 4),
              (Expected{{"Subtype", U8(0x10)}, {"AllDefault", false}, {"ForegroundMix", U8(0x0C)},
                        {"BackgroundMix", U8(0x0D)}}));

    // "Steps" is 2 to the power of the bits. The percentages fit value * 100 / (steps - 1),
    // rounded: 10 in 4 bits is 1000 / 15, shown as 67. The two chrominances are signed and have
    // half the range: X'C0' is -64, and -6400 / 127 is shown as -50. Highlight intensity and
    // shading are passed on as read, or set to 100 and 0 when they have no bits.
    const struct {
        const char* name;
        std::uint8_t space;
        Bytes bits;
        Bytes values;
        Expected expected;
    } cases[] = {
        {"RGB", 0x01, {8, 8, 8}, {255, 128, 0},
         {{"ColorSpace", U8(1)},
          {"RedBits", U8(8)}, {"Steps", 256.0}, {"GreenBits", U8(8)}, {"Steps", 256.0},
          {"BlueBits", U8(8)}, {"Steps", 256.0},
          {"IntensityRed", U8(255)}, {"Intensity", I16(100)},
          {"IntensityGreen", U8(128)}, {"Intensity", I16(50)},
          {"IntensityBlue", U8(0)}, {"Intensity", I16(0)}}},
        {"CMYK", 0x04, {8, 4, 2, 1}, {51, 10, 2, 1},
         {{"ColorSpace", U8(4)},
          {"CyanBits", U8(8)}, {"Steps", 256.0}, {"MagentaBits", U8(4)}, {"Steps", 16.0},
          {"YellowBits", U8(2)}, {"Steps", 4.0}, {"BlackBits", U8(1)}, {"Steps", 2.0},
          {"IntensityCyan", U8(51)}, {"Intensity", I16(20)},
          {"IntensityMagenta", U8(10)}, {"Intensity", I16(67)},
          {"IntensityYellow", U8(2)}, {"Intensity", I16(67)},
          {"IntensityBlack", U8(1)}, {"Intensity", I16(100)}}},
        {"CIELab", 0x08, {8, 8, 8}, {128, 0xC0, 0x7F},
         {{"ColorSpace", U8(8)},
          {"LumBits", U8(8)}, {"Steps", 256.0}, {"ChromABits", U8(8)}, {"Steps", 256.0},
          {"ChromBBits", U8(8)}, {"Steps", 256.0},
          {"Luminance", U8(128)}, {"EqualsColorValue", I16(50)},
          {"ChrominanceA", -64}, {"EqualsColorValue", I16(-50)},
          {"ChrominanceB", 127}, {"EqualsColorValue", I16(100)}}},
        {"highlight without intensity and shading", 0x06, {2, 0, 0, 0}, {0x00, 0x03, 0x77},
         {{"ColorSpace", U8(6)}, {"HighlightColor", 3}, {"Intensity", I16(100)}, {"Shading", I16(0)}}},
        {"highlight with both", 0x06, {2, 8, 8, 0}, {0x00, 0x03, 0x40, 0x50},
         {{"ColorSpace", U8(6)}, {"HighlightColor", 3}, {"Intensity", U8(0x40)}, {"Shading", U8(0x50)}}},
        {"highlight with shading only", 0x06, {2, 0, 8, 0}, {0x01, 0x00, 0x50},
         {{"ColorSpace", U8(6)}, {"HighlightColor", 256}, {"Intensity", I16(100)}, {"Shading", U8(0x50)}}},
        {"standard colour", 0x40, {16}, {0xFF, 0x08}, {{"ColorSpace", U8(0x40)}, {"Color", 0xFF08}}},
        {"other colour space", 0x05, {8, 8, 8}, {1, 2, 3}, {{"ColorSpace", U8(5)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColourElements(c.space, c.bits, c.values), c.expected);
    }
}

// A component without bits still takes its byte: in 7, 255, 9 the green value is 255 and gives
// 100. Highlight colours differ, as a part with 0 bits takes no byte there. One signed bit leaves
// 2^0 - 1 = 0 as its range.
TEST(GraphicsDataDescriptor, PercentagesOfComponentsWithoutBits)
{
    // No bits leave no range to divide by: the percentage is 0, and the
    // parameter and the field decode on.
    EXPECT_EQ(ValuesOf(ColourElements(0x01, {0, 8, 0}, {7, 255, 9}), "Intensity"),
              (std::vector<ElementValue>{I16(0), I16(100), I16(0)}));

    // The chrominances are signed: one bit leaves no range either.
    EXPECT_EQ(ValuesOf(ColourElements(0x08, {0, 1, 0}, {9, 0x81, 0x05}), "EqualsColorValue"),
              (std::vector<ElementValue>{I16(0), I16(0), I16(0)}));

    // The window behind the colour proves that decoding goes on: both parameters must close their
    // brackets.
    const Expected body = DecodeBody(kGdd, ProcessColour(0x08, {0, 1, 0}, {9, 0x81, 0x05}) + Window(0x08, 0));
    EXPECT_EQ(CountOf(body, "EndRepetition"), 2U);
}

}  // namespace
}  // namespace quillmark::testing
