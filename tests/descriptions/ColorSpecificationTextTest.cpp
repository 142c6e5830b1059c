// The lines of colour specifications in the four builders that meet them.

#include "descriptions/ColorSpecificationText.h"

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// The casts fix the type an item value is built from, since a bare literal would be an int. The
// lists below use both: 255 as a byte for a component and 100 as a 16-bit number for its
// percentage.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// An RGB specification as thirteen elements that give seven lines. "Steps" and "Intensity" do not
// say which colour they belong to, so each has to follow its component directly. The steps are 2
// to the number of bits, 256 for 8, and the percentages are shares of 255, so 128 goes with 50.
const Expected kRgb = {{"ColorSpace", U8(1)},        {"RedBits", U8(8)},      {"Steps", 256.0},
                       {"GreenBits", U8(8)},         {"Steps", 256.0},        {"BlueBits", U8(8)},
                       {"Steps", 256.0},             {"IntensityRed", U8(255)}, {"Intensity", I16(100)},
                       {"IntensityGreen", U8(0)},    {"Intensity", I16(0)},   {"IntensityBlue", U8(128)},
                       {"Intensity", I16(50)}};

// Builds the lines expected for kRgb. The prefix is repeated on each line, and the name of the
// colour space is a parameter because the builders word it differently. An intensity of 0 has no
// saturation in brackets, although its element is there.
std::string RgbLines(std::string_view prefix, std::string_view spaceName)
{
    std::string lines = std::string(prefix) + "Color Space" + std::string(spaceName) + "\r\n";
    for (const std::string_view text :
         {"No. of bits which represent the color Red: 8 (256 Steps)",
          "No. of bits which represent the color Green: 8 (256 Steps)",
          "No. of bits which represent the color Blue: 8 (256 Steps)", "Intensity of color Red: 255 (100% Saturation)",
          "Intensity of color Green: 0", "Intensity of color Blue: 128 (50% Saturation)"})
        lines += std::string(prefix) + std::string(text) + "\r\n";
    return lines;
}

// Two ways lead to the builders: DescribeWith makes a describer of its own for the call, while
// DescribeTriplet uses the fixture's inherited Describe, which can remember an element from one
// field to the next.
class ColorText : public DescriptionTest {
protected:
    // Describes the elements with a builder of the kind, as a group builder
    // does with its prefix.
    void DescribeWith(ColorBuilder builder, std::string_view prefix, std::string_view messagePrefix,
                      const Expected& elements)
    {
        // The describer keeps the first element of a pair until the second arrives, so the same
        // object must see the whole list. A new one for each call keeps leftovers out of the next
        // check.
        ColorSpecificationText colors(builder);
        // The result says that the name belongs to a colour specification, not that a line was
        // written: it is also true for a colour space the text builder passes over in silence.
        for (const auto& [name, value] : elements)
            EXPECT_TRUE(colors.Describe(context, prefix, messagePrefix, name, value)) << name;
    }
    void DescribeTriplet(const Expected& elements)
    {
        for (const auto& [name, value] : elements)
            Describe(name, value);
    }
    // Looks at the caption of the field's node, which is separate from the red marker inside the
    // written text.
    bool FieldIsRed() const { return field.Text().starts_with("<color=clred>"); }
};

TEST_F(ColorText, RgbInEveryBuilder)
{
    BeginField();
    context.strIndent = "\t";
    DescribeTriplet(kRgb);
    EXPECT_EQ(Written(), RgbLines("\t", ": RGB Color"));

    BeginField();
    DescribeWith(ColorBuilder::TextSequence, "SEC: ", {}, kRgb);
    EXPECT_EQ(Written(), RgbLines("SEC: ", ": RGB"));
    BeginField();
    DescribeWith(ColorBuilder::DrawingOrder, "GSPCOL: ", "GAD/GDD-GSPCOL: ", kRgb);
    EXPECT_EQ(Written(), RgbLines("GSPCOL: ", ": RGB"));
    EXPECT_TRUE(messages.rows.empty());
    EXPECT_FALSE(FieldIsRed());
}

// Runs each code through four builders, because the names depend on the builder: code 2 is a
// grayscale in a triplet, YCrCb in an image and unknown to the other two.
TEST_F(ColorText, ColourSpaceNamesByBuilder)
{
    struct Case {
        std::int64_t code;
        const char* triplet;  // nullptr: reported as unknown
        const char* text;     // nullptr: no line
        const char* drawing;
        const char* image;
    };
    const Case cases[] = {
        {1, ": RGB Color", ": RGB", ": RGB", ": RGB"},
        {2, ": RGB Grayscale", nullptr, nullptr, ": YCrCb"},
        {4, ": CMYK", ": CMYK", ": CMYK", ": CMYK"},
        {6, ": Highlight Color", ": Highlight Color", ": Highlight Color", ": Highlight Color"},
        {8, ": CIELAB", ": CIELAB", ": CIELAB", ": CieLab"},
        {18, nullptr, nullptr, nullptr, ": YCbCr"},
        {64, ": Standard OCA", ": Standard OCA", ": Standard OCA", ": Standard"},
        {3, nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string code = std::to_string(c.code);
        // The message carries the plain wording, and the written line has the same wording with
        // only the value between the colour markers.
        const std::string unknown = "Color Space: Unknown (" + code + ")";
        const std::string unknownRed = "Color Space: " + std::string(Red) + "Unknown (" + code + ")" +
                                       std::string(Standard) + "\r\n";
        const Expected space = {{"ColorSpace", U8(static_cast<int>(c.code))}};

        messages.Clear();
        BeginField();
        DescribeTriplet(space);
        EXPECT_EQ(Written(), c.triplet ? "Color Space" + std::string(c.triplet) + "\r\n" : unknownRed);
        EXPECT_EQ(messages.rows.size(), c.triplet ? 0U : 1U);
        if (!c.triplet) {
            // The count check above does not stop the test, so at() is used: it throws on an empty
            // list, where an index would read past the end.
            EXPECT_EQ(messages.rows.at(0), (RecordedMessage{"Content", "E", unknown, true}));
        }
        EXPECT_EQ(FieldIsRed(), c.triplet == nullptr);

        messages.Clear();
        BeginField();
        DescribeWith(ColorBuilder::TextSequence, "SEC: ", {}, space);
        // The text builder treats an unknown code differently from the other three: no line, not
        // even the prefix, no message and no red node.
        EXPECT_EQ(Written(), c.text ? "SEC: Color Space" + std::string(c.text) + "\r\n" : "");
        EXPECT_TRUE(messages.rows.empty());
        EXPECT_FALSE(FieldIsRed());

        messages.Clear();
        BeginField();
        DescribeWith(ColorBuilder::DrawingOrder, "GSPCOL: ", "GAD/GDD-GSPCOL: ", space);
        // The brackets around the choice are needed because + binds more tightly than ?:. The line
        // gets the short prefix, and the message below gets the longer one.
        EXPECT_EQ(Written(), "GSPCOL: " + (c.drawing ? "Color Space" + std::string(c.drawing) + "\r\n" : unknownRed));
        if (!c.drawing) {
            EXPECT_EQ(messages.rows.at(0).description, "GAD/GDD-GSPCOL: " + unknown);
        }

        messages.Clear();
        BeginField();
        DescribeWith(ColorBuilder::ImageSegment, "IDE Structure Parameter: ", "IPD-IDE Structure Parameter: ", space);
        EXPECT_EQ(Written(), "IDE Structure Parameter: " +
                                 (c.image ? "Color Space" + std::string(c.image) + "\r\n" : unknownRed));
        if (!c.image) {
            EXPECT_EQ(messages.rows.at(0).description, "IPD-IDE Structure Parameter: " + unknown);
        }
    }
}

TEST_F(ColorText, SaturationBeyondItsRange)
{
    // A component's saturation over 100: the line as it is, one message and a
    // red node, in every builder.
    for (const ColorBuilder builder : {ColorBuilder::Triplet, ColorBuilder::TextSequence}) {
        messages.Clear();
        BeginField();
        // The value is not cut to 100: the line shows 1700% as given, and the excess is visible in
        // the message and the node's colour.
        DescribeWith(builder, "P: ", {}, {{"IntensityRed", U8(255)}, {"Intensity", I16(1700)}});
        EXPECT_EQ(Written(), "P: Intensity of color Red: 255 (1700% Saturation)\r\n");
        EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", "Saturation: Invalid (1700%)", true}}));
        EXPECT_TRUE(FieldIsRed());
        // Marking a field red also marks the nodes above it, so the group gets its plain caption
        // back before the next builder runs.
        group.SetText("Page 1");
    }
    // A highlight colour's coverage over 100: only the triplet builder reports it.
    messages.Clear();
    BeginField();
    // After HighlightColor, the Intensity element makes a line of its own instead of completing a
    // component's line. Index 0 is written as Default, and a shading of 0 keeps its percentage,
    // unlike a component's intensity of 0.
    DescribeTriplet({{"HighlightColor", 0}, {"Intensity", U8(150)}, {"Shading", I16(0)}});
    EXPECT_EQ(Written(), "Highlight color index: Default\r\nSaturation: 150%\r\nShading: 0%\r\n");
    EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", "Saturation: Invalid (150%)", true}}));
    messages.Clear();
    BeginField();
    DescribeWith(ColorBuilder::TextSequence, "SEC: ", {}, {{"HighlightColor", 1234}, {"Intensity", U8(150)}});
    EXPECT_EQ(Written(), "SEC: Highlight color index: 1,234\r\nSEC: Saturation: 150%\r\n");
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(ColorText, CieLabStandardColoursAndSteps)
{
    BeginField();
    // Pairs of other kinds: EqualsColorValue completes the line of the luminance or chrominance
    // before it, as Steps does for a number of bits. A standard colour without a name, 0x1234,
    // still writes its label with nothing behind it. The steps are 2 to the power of 50, which has
    // 16 digits and so appears with an exponent.
    DescribeWith(ColorBuilder::TextSequence, "SEC: ", {},
                 {{"Luminance", U8(128)},
                  {"EqualsColorValue", I16(50)},
                  {"ChrominanceA", -20},
                  {"EqualsColorValue", I16(-16)},
                  {"Color", 2},
                  {"Color", 0x1234},
                  {"ChromCrBits", U8(50)},
                  {"Steps", 1125899906842624.0}});
    EXPECT_EQ(Written(), "SEC: Luminance L*: 128 (equals value in Color Space: 50)\r\n"
                         "SEC: Chrominance a*: -20 (equals value in Color Space: -16)\r\n"
                         "SEC: Color: Red\r\n"
                         "SEC: Color: \r\n"
                         "SEC: No. of bits which represent the Chrominance Cr: 50 (1.12589990684262E+15 Steps)\r\n");
    // A second element of a pair with nothing remembered writes nothing.
    BeginField();
    DescribeWith(ColorBuilder::DrawingOrder, "G: ", {}, {{"Steps", 256.0}, {"EqualsColorValue", I16(5)}});
    EXPECT_EQ(Written(), "");
}

TEST_F(ColorText, TripletBuilderRemembersAcrossFields)
{
    // The first elements come in one field and their partners in the next, and both lines appear
    // whole in the second. The luminance does not displace the number of blue bits, so the two
    // kinds are remembered separately.
    BeginField();
    DescribeTriplet({{"BlueBits", U8(4)}, {"Luminance", U8(9)}});
    BeginField();
    DescribeTriplet({{"Steps", 16.0}, {"EqualsColorValue", I16(4)}});
    EXPECT_EQ(Written(), "No. of bits which represent the color Blue: 4 (16 Steps)\r\n"
                         "Luminance L*: 9 (equals value in Color Space: 4)\r\n");
}

TEST(GeneralNumber, WholeNumbersAndExponents)
{
    // At most 15 significant digits are written. 2^49 has exactly 15 and stays a whole number,
    // while 2^50 has 16, is rounded and changes to an exponent with a sign.
    EXPECT_EQ(GeneralNumber(1.0), "1");
    EXPECT_EQ(GeneralNumber(562949953421312.0), "562949953421312");  // 2^49
    EXPECT_EQ(GeneralNumber(1125899906842624.0), "1.12589990684262E+15");  // 2^50
    EXPECT_EQ(GeneralNumber(5.78960446186581e76), "5.78960446186581E+76");
    EXPECT_EQ(GeneralNumber(0.5), "0.5");
}

}  // namespace
}  // namespace quillmark::testing
