// The lines of graphics drawing orders: one table row per case, the items as
// the decoder gives them and the lines they write; a table per family of
// orders, then the reports of values outside their tables.

#include "descriptions/ObjectContentText.h"

#include "decoder/DrawingOrders.h"

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;
using testing::operator+;

// A bare number in a braced item would be an int. The cast fixes the width of the value the item
// holds, so a case passes the type its element is meant to carry. There is no range check: a
// number beyond 16 bits wraps.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// Being in the unnamed namespace, this hides the function of the same name and signature in
// quillmark::testing, so the unqualified calls below bind here. An empty list gives an empty text,
// and an empty entry gives a bare CR LF.
std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    // Each view is copied into a string before the CR LF is joined on, as a string_view has no +
    // with a literal.
    for (const auto line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// Hides the namesake in quillmark::testing in the same way. The codes go around the faulty value
// alone, so callers join the acronym and label in front, as in "GSLT: Line type: " +
// RedText("Unknown (9)").
std::string RedText(std::string_view text) { return std::string(Red) + std::string(text) + std::string(Standard); }

// One order: "BeginOrder" with the acronym, then its elements.
Expected Order(std::string_view acronym, const Expected& elements)
{
    // The order's name has to come first, because the lines of the elements after it start with
    // that name. With no "BeginOrder" the prefix is empty, as the case ": Line type: Dotted line"
    // shows.
    Expected items = {{"BeginOrder", acronym}};
    items.insert(items.end(), elements.begin(), elements.end());
    return items;
}

// Joins groups so that one case can hold several orders in sequence. Declaring an operator+ here
// would hide those of the enclosing namespace; the using-declaration above keeps them visible next
// to this one, which the sums of Bytes further down need.
Expected operator+(Expected a, const Expected& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Binds the shared group tests to the drawing order builder. ExpectLines covers items that must
// give no message and no red mark; ExpectReports is its counterpart for values that must give
// both.
class DrawingOrders : public GroupBuilderTest<&BuildDrawingOrderText> {
protected:
    // The line is given without its CR LF and with the colour codes around the bad value. The
    // message is the same finding as plain text, with "GAD/GDD-" in front of the order's name.
    struct Report {
        Expected items;
        std::string line;
        std::string message;
    };
    // Each case: its line, one message, and the field's node red.
    void ExpectReports(const std::vector<Report>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            // The sink keeps its rows across fields, so without this the second case would find
            // the first one's message as well. The written text needs no such step, as BeginField
            // starts a new field.
            messages.Clear();
            BeginField();
            DescribeItems(c.items);
            EXPECT_EQ(Written(), Lines({c.line}));
            // The whole list is compared, so a second message for the same value fails the case
            // too. The last member is the highlight flag.
            EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", c.message, true}}));
            EXPECT_TRUE(FieldIsRed());
        }
    }
};

TEST_F(DrawingOrders, MixAndLineAttributes)
{
    // Widths are counted in 1/256 of the normal line width: 512 / 256 = 2, times 0.01 gives 0.02
    // inch. Dashes and moves are multiples of that current width: 1.5 × 0.02 = 0.03, 2.0 × 0.02 =
    // 0.04 and 0.25 × 0.02 = 0.005.
    settings.sngNormalLineWidth = 0.01f;
    ExpectLines({
        {"line type", Order("GSLT", {{"LineType", U8(7)}}), Lines({"GSLT: Line type: Solid line"})},
        {"mixes", Order("GSMX", {{"ForegroundMix", U8(2)}, {"ForegroundMix", U8(5)}}) +
                      Order("GSBMX", {{"BackgroundMix", U8(5)}, {"BackgroundMix", U8(2)}}),
         Lines({"GSMX: Mixing of foreground colors: Overpaint (opaque)", "GSMX: Mixing of foreground colors: Default",
                "GSBMX: Mixing of background colors: Leave alone (transparent)",
                "GSBMX: Mixing of background colors: Default"})},
        {"line ends and joins", Order("GSLE", {{"LineEnd", U8(3)}}) + Order("GSLJ", {{"LineJoin", U8(2)}}),
         Lines({"GSLE: Line end type: Round", "GSLJ: Line join type: Round"})},
        {"custom line type after a line width",
         Order("GSLW", {{"LineWidth", 512}}) +
             Order("GSCLT", {{"CustomLineDash", 1.5}, {"CustomLineMove", 2.0}, {"CustomLineDash", 0.25},
                             {"CustomLineMove", 0.0}}),
         Lines({"GSLW: Line width: 0.02 Inch", "GSCLT: Individual dash length=0.03 Inch and Move=0.04 Inch",
                "GSCLT: Individual dash length=0.005 Inch and Move=0.00 Inch"})},
        {"an element before any order", {{"LineType", U8(1)}}, Lines({": Line type: Dotted line"})},
    });
    // The width was set in the custom line type case, and a further case has begun a new field
    // since. The current line width lives in the units and outlasts a field, unlike the current
    // position.
    EXPECT_FLOAT_EQ(units.sngCurrentLineWidth, 0.02f);

    BeginField();
    // 384 / 256 = 1.5, and 1.5 / 120 = 0.0125 inch. No descriptor has declared a width in this
    // test, so the one from the settings counts.
    settings.sngNormalLineWidth = 1.0f / 120.0f;
    DescribeItems(Order("GSFLW", {{"LineWidth", 384}}));
    EXPECT_EQ(Written(), Lines({"GSFLW: Line width: 0.0125 Inch"}));
    BeginField();
    DescribeItems(Order("GSLW", {{"LineWidth", 0}}));
    EXPECT_EQ(Written(), Lines({"GSLW: Line width: Drawing default"}));
    // A width of 0 prints no number but still sets the current width, to one normal line width.
    // Later dashes are measured in that.
    EXPECT_FLOAT_EQ(units.sngCurrentLineWidth, 1.0f / 120.0f);
    // Before any line width in the process, dashes have no length.
    units.sngCurrentLineWidth = 0;
    // A width of 0 makes every product 0, so both lengths print as 0.00 and nothing is reported.
    BeginField();
    DescribeItems(Order("GSCLT", {{"CustomLineDash", 1.5}, {"CustomLineMove", 2.0}}));
    EXPECT_EQ(Written(), Lines({"GSCLT: Individual dash length=0.00 Inch and Move=0.00 Inch"}));
}

TEST_F(DrawingOrders, LineWidthsAreMeasuredInTheNormalLineWidthADescriptorDeclared)
{
    // The options give 1/120 inch; a graphics descriptor declared 18/1440.
    settings.sngNormalLineWidth = 1.0f / 120.0f;
    // A declared width takes precedence over the settings: 18 / 1440 is 0.0125 inch, against
    // 0.0083 from the options. The two differ enough to show in the printed digits.
    units.sngNormalLineWidth = 18.0f / 1440.0f;
    BeginField();
    // The sequence matters, as each width replaces the current one. 256 gives 0.0125, then 384
    // gives 1.5 × 0.0125 = 0.01875, printed as 0.0188. The dash follows the second: 2.0 × 0.01875
    // = 0.0375, and the move 1.0 × 0.01875.
    DescribeItems(Order("GSLW", {{"LineWidth", 256}}) + Order("GSFLW", {{"LineWidth", 384}}) +
                  Order("GSCLT", {{"CustomLineDash", 2.0}, {"CustomLineMove", 1.0}}) +
                  Order("GSLW", {{"LineWidth", 0}}));
    EXPECT_EQ(Written(), Lines({"GSLW: Line width: 0.0125 Inch", "GSFLW: Line width: 0.0188 Inch",
                                "GSCLT: Individual dash length=0.0375 Inch and Move=0.0188 Inch",
                                "GSLW: Line width: Drawing default"}));
    // The closing width of 0 went back to the declared normal width and did not keep the 0.01875
    // of the order before it.
    EXPECT_FLOAT_EQ(units.sngCurrentLineWidth, 0.0125f);
}

TEST_F(DrawingOrders, CharacterAndMarkerAttributes)
{
    // Width and height arrive as two elements but share one line. For marker cells 0xFFFFFF stands
    // for the default in either half independently, while the other half still prints its number.
    // A marker set of 0 is the default and 5 prints as a plain number; marker symbols go through a
    // table of names.
    ExpectLines({
        {"character cell", Order("GSCC", {{"CellWidth", 1200}, {"CellHeight", 1500}}),
         Lines({"GSCC: Cell Width: 1,200, Cell Height: 1,500"})},
        {"fractional cell sizes round half away from zero", Order("GSCC", {{"CellWidth", 9.5}, {"CellHeight", -0.5}}),
         Lines({"GSCC: Cell Width: 10, Cell Height: -1"})},
        {"marker cell of default width", Order("GSMC", {{"MarkerCellWidth", 0xFFFFFF}, {"MarkerCellHeight", 20}}),
         Lines({"GSMC: Marker cell width: Default, Marker cell height: 20"})},
        {"marker cell of default height", Order("GSMC", {{"MarkerCellWidth", 2000}, {"MarkerCellHeight", 0xFFFFFF}}),
         Lines({"GSMC: Marker cell width: 2,000, Marker cell height: Default"})},
        {"direction and precisions",
         Order("GSCD", {{"CharDirection", U8(4)}}) + Order("GSCR", {{"Precision", U8(2)}}) +
             Order("GSMP", {{"Precision", U8(3)}}),
         Lines({"GSCD: Character direction: Bottom to top", "GSCR: Precision: Accurate (Character)",
                "GSMP: Precision: Very accurate"})},
        {"marker sets and symbols",
         Order("GSMS", {{"MSID", U8(0)}, {"MSID", U8(5)}}) +
             Order("GSMT", {{"MarkerSymbol", U8(64)}, {"MarkerSymbol", U8(5)}}),
         Lines({"GSMS: Bullet character set: Default", "GSMS: Bullet character set: 5", "GSMT: Bullet: Blank",
                "GSMT: Bullet: 6-point star"})},
    });
}

TEST_F(DrawingOrders, PatternAttributesAndArcParameters)
{
    // The window edges arrive as L, R, B, T but print as left, top, right, bottom, so the line has
    // to wait for the last of them. Likewise a pattern set alone writes nothing until its symbol
    // comes. The arc directions agree with the sign of P × Q − R × S: 100 × 50 − 0 is positive and
    // CCW, 0 − 1 × 1 is negative and CW, and zero counts as CW. The extreme values give
    // 2,147,450,880, which just fits 32 signed bits.
    ExpectLines({
        {"pattern sets", Order("GSPS", {{"PatternSID", U8(0)}, {"PatternSID", U8(7)}}),
         Lines({"GSPS: Pattern set: Default", "GSPS: Pattern set: Custom (7)"})},
        {"pattern symbols", Order("GSPT", {{"PatternSymbol", U8(5)}, {"PatternSymbol", U8(12)}, {"PatternSymbol", U8(64)}}),
         Lines({"GSPT: Pattern symbol: Dotted pattern",
                "GSPT: Pattern symbol: Diagonal lines (bottom-left to top-right)", "GSPT: Pattern symbol: Blank"})},
        {"custom pattern", Order("GBCP", {{"CustomPatternSet", U8(3)}, {"CustomPatternSymbol", U8(65)},
                                          {"CustomPatternWindowL", 0}, {"CustomPatternWindowR", 100},
                                          {"CustomPatternWindowB", 0}, {"CustomPatternWindowT", 2000}}),
         Lines({"GBCP: Custom pattern set: 3, Symbol: 65",
                "GBCP: Left edge = 0, Top edge = 2,000, Right edge = 100, Bottom edge = 0"})},
        {"deleted pattern of a set only", Order("GDPT", {{"CustomPatternSet", U8(0)}}), ""},
        {"deleted pattern", Order("GDPT", {{"CustomPatternSet", U8(0)}, {"CustomPatternSymbol", U8(0)}}),
         Lines({"GDPT: Custom pattern set: Default, Symbol: Default"})},
        {"reference points", Order("GSPRP", {{"PatternRefPointX", I16(0)}, {"PatternRefPointY", I16(0)}}) +
                                 Order("GSPRP", {{"PatternRefPointX", 1500}, {"PatternRefPointY", -2}}),
         Lines({"GSPRP: Pattern reference point X: Default, Y: Default",
                "GSPRP: Pattern reference point X: 1500, Y: -2"})},
        {"arc directions",
         Order("GSAP", {{"MajorX", 100}, {"MinorY", 50}, {"MinorX", 0}, {"MajorY", 0}}) +
             Order("GSAP", {{"MajorX", 0}, {"MinorY", 0}, {"MinorX", 1}, {"MajorY", 1}}) +
             Order("GSAP", {{"MajorX", 0}, {"MinorY", 0}, {"MinorX", 0}, {"MajorY", 0}}) +
             Order("GSAP", {{"MajorX", -32768}, {"MinorY", -32768}, {"MinorX", 32767}, {"MajorY", -32768}}),
         Lines({"GSAP: P = 100, Q = 50, R = 0, S = 0, Direction: CCW", "GSAP: P = 0, Q = 0, R = 1, S = 1, Direction: CW",
                "GSAP: P = 0, Q = 0, R = 0, S = 0, Direction: CW",
                "GSAP: P = -32,768, Q = -32,768, R = 32,767, S = -32,768, Direction: CCW"})},
    });
}

TEST_F(DrawingOrders, Primitives)
{
    // The pair sets the current position and writes a line of its own, so each case that starts
    // with it expects that "Cursor position" line first.
    const Expected at = {{"GPSPosX", 100}, {"GPSPosY", 200}};
    // The current position runs through these cases. Relative offsets add to it and move it: 100 +
    // 10 = 110 and 200 − 5 = 195, then 110 + 20 = 130 and 195 + 0 = 195. Strings and images print
    // it without changing it, and an arc's centre replaces it. Multipliers are in 1/256: 384 gives
    // 1.50, and 1 gives 0.0039. "HexCode" and "EndImage" add no line.
    ExpectLines({
        {"line at a given position",
         Order("GLINE", at + Expected{{"DrawLine", true}, {"EndPosX", 1500}, {"EndPosY", 200}, {"DrawLine", true},
                                      {"EndPosX", 1500}, {"EndPosY", 900}}),
         Lines({"GLINE: Cursor position X=100, Y=200", "GLINE: Line, Endpoint X=1,500, Y=200",
                "GLINE: Line, Endpoint X=1,500, Y=900"})},
        {"relative lines from the current position",
         Order("GSCP", at) + Order("GCRLINE", {{"DrawLine", true}, {"RelEndPosX", 10}, {"RelEndPosY", -5},
                                               {"DrawLine", true}, {"RelEndPosX", 20}, {"RelEndPosY", 0}}),
         Lines({"GSCP: Cursor position X=100, Y=200", "GCRLINE: Line, Endpoint X=110, Y=195  (Offset X=10, Y=-5)",
                "GCRLINE: Line, Endpoint X=130, Y=195  (Offset X=20, Y=0)"})},
        {"fillet and Bezier curve",
         Order("GCFLT", {{"DrawCurve", true}, {"EndPosX", -1440}, {"EndPosY", 5}}) +
             Order("GCCBEZ", {{"DrawBezier", true}, {"Ctrl1PosX", 10}, {"Ctrl1PosY", 20}, {"Ctrl2PosX", 30},
                              {"Ctrl2PosY", 40}, {"EndPosX", 50}, {"EndPosY", 60}}),
         Lines({"GCFLT: Curve, Endpoint X=-1,440, Y=5",
                "GCCBEZ: Bezier curve, Control point 1 X=10, Y=20, Control point 2 X=30, Y=40, Endpoint X=50, Y=60"})},
        {"markers", Order("GMRK", at + Expected{{"GPSPosX", 5}, {"GPSPosY", 6}}),
         Lines({"GMRK: Cursor position X=100, Y=200", "GMRK: Cursor position X=5, Y=6"})},
        {"string at the current position of a field with none", Order("GCCHST", {{"DrawString", "say \"hi\""}}),
         Lines({"GCCHST: (X=0, Y=0) Text: \"say \"hi\"\""})},
        {"string at a given position", Order("GCHST", at + Expected{{"DrawString", "AB"}}),
         Lines({"GCHST: Cursor position X=100, Y=200", "GCHST: (X=100, Y=200) Text: \"AB\""})},
        {"partial arc", Order("GCPARC", {{"CenterPosX", 400}, {"CenterPosY", 300}, {"Multiplier", 384},
                                         {"StartAngle", 45.0}, {"SweepAngle", 90.0}}),
         Lines({"GCPARC: Center of the arc X=400, Y=300", "GCPARC: Ellipse: Multiplier: 1.50",
                "GCPARC: Start angle: 45.0\u00B0 , Sweep angle: 90.0\u00B0"})},
        {"multipliers and angles",
         Order("GCFARC", {{"Multiplier", 256}, {"Multiplier", 1}, {"Multiplier", 0}}) +
             Order("GCPARC", {{"StartAngle", 0.0}, {"SweepAngle", 22.5}}),
         Lines({"GCFARC: Ellipse: Multiplier: 1.00", "GCFARC: Ellipse: Multiplier: 0.0039",
                "GCFARC: Ellipse: Multiplier: 0.00", "GCPARC: Start angle: 0.0\u00B0 , Sweep angle: 22.5\u00B0"})},
        {"arc centre is the next current position",
         Order("GFARC", {{"CenterPosX", 7}, {"CenterPosY", 8}, {"Multiplier", 512}}) +
             Order("GCCHST", {{"DrawString", "x"}}),
         Lines({"GFARC: Center of the arc X=7, Y=8", "GFARC: Ellipse: Multiplier: 2.00",
                "GCCHST: (X=7, Y=8) Text: \"x\""})},
        {"image", Order("GBIMG", {{"GPSPosX", 720}, {"GPSPosY", 1440}, {"ImageWidth", 200}, {"ImageHeight", 100}}) +
                      Order("GIMD", {{"ImageData", 2}, {"HexCode", "AB 01"}}) + Order("GEIMG", {{"EndImage", true}}),
         Lines({"GBIMG: Cursor position X=720, Y=1,440",
                "GBIMG: (X=720, Y=1,440) Begin image: Image width: 200 Pixel , Image height: 100 Pixel",
                "GIMD: No. of bytes with image data: 2"})},
        {"box", Order("GBOX", {{"BoxFirstCornerXaxis", 0}, {"BoxFirstCornerYaxis", 0}, {"BoxSecondCornerXaxis", 100},
                               {"BoxSecondCornerYaxis", 50}, {"BoxEdgeHAxis", 10}, {"BoxEdgeVAxis", 10}}),
         Lines({"GBOX: First corner X axis: 0, First corner Y axis: 0",
                "GBOX: Second corner X axis: 100, Second corner Y axis: 50, Direction: CCW",
                "GBOX: Rounded corner ellipse length X axis: 10, Rounded corner ellipse length Y axis: 10"})},
    });
    // A group that ends inside a segment leaves its line open.
    BeginField();
    DescribeItems(Order("GCLINE", {{"DrawLine", true}}));
    // "DrawLine" opens the line and the end position would finish it. Lines would append a CR LF,
    // so the expected text is spelt out here.
    EXPECT_EQ(Written(), "GCLINE: Line");
}

TEST_F(DrawingOrders, BoxDirectionFromTheSignsOfTheDifferences)
{
    // Boxes at the current position (100, 100); corners of equal X or equal
    // Y, a box of no size among them, are clockwise.
    const struct {
        // The second corner; the first is the current position. The direction follows the sign of
        // the product of the differences: (200, 300) gives 100 × 200, which is positive and CCW,
        // while (0, 300) gives −100 × 200, which is negative and CW. A zero difference makes the
        // product zero, which is CW.
        int x, y;
        const char* direction;
    } cases[] = {{200, 300, "CCW"}, {0, 0, "CCW"}, {0, 300, "CW"}, {100, 300, "CW"},
                 {200, 100, "CW"},  {0, 100, "CW"}, {100, 100, "CW"}};
    for (const auto& c : cases) {
        // Names the corner in a failure, since all the boxes share the same assertions.
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        BeginField();
        // GCBOX is given no first corner here, so GSCP has to place the current position before
        // it, and in the same field, because BeginField sets the position back to (0, 0).
        DescribeItems(Order("GSCP", {{"GPSPosX", 100}, {"GPSPosY", 100}}) +
                      Order("GCBOX", {{"BoxSecondCornerXaxis", c.x}, {"BoxSecondCornerYaxis", c.y}}));
        EXPECT_EQ(Written(), Lines({"GSCP: Cursor position X=100, Y=100",
                                    "GCBOX: Second corner X axis: " + FormatNumber(c.x, "#,##0", kEnglish) +
                                        ", Second corner Y axis: " + FormatNumber(c.y, "#,##0", kEnglish) +
                                        ", Direction: " + c.direction}));
    }
}

TEST_F(DrawingOrders, SegmentsPrologsAreasAndPatternEnds)
{
    // Five elements that make one line. The size comes last and closes it, so the sequence has to
    // stay as it is.
    const Expected segment = {{"BeginSegment", true}, {"ChainedSegment", true}, {"BeginProlog", false},
                              {"SegmentOrder", I16(1)}, {"SegmentSize", 1234}};
    const std::string heading = std::string(BoldOn) + "Begin segment" + std::string(BoldOff);
    // A segment heading starts with a CR LF of its own. At the start of a field that leaves an
    // empty line above it; after an open "GCLINE: Line" it ends that line instead, and no empty
    // line appears. The segment's begin and end lines carry no order name in front, unlike
    // "GEPROL: End prolog".
    ExpectLines({
        {"segment with its end", Order("Begin Segment", segment) + Order("End Segment", {{"EndSegment", true}}),
         "\r\n" + Lines({heading + ": Chained: Yes, Prolog: No, Segment order: New segment, Size: 1,234 Bytes",
                         "End segment"})},
        {"appended prolog segment of size 0",
         Order("Begin Segment", {{"BeginSegment", true}, {"ChainedSegment", false}, {"BeginProlog", true},
                                 {"SegmentOrder", I16(2)}, {"SegmentSize", 0}}) +
             Order("GEPROL", {{"EndProlog", true}}),
         "\r\n" + Lines({heading + ": Chained: No, Prolog: Yes, Segment order: Append to last segment, Size: 0 Bytes",
                         "GEPROL: End prolog"})},
        {"areas and pattern end",
         Order("GBAR", {{"BeginArea", true}, {"Boundary", true}, {"Inside", false}}) +
             Order("GBAR", {{"BeginArea", true}, {"Boundary", false}, {"Inside", true}}) +
             Order("GEAR", {{"EndArea", true}}) + Order("GECP", {{"EndPattern", true}}),
         Lines({"GBAR: Begin filled area: Draw boundaries: Yes, Fill mode: Alternate",
                "GBAR: Begin filled area: Draw boundaries: No, Fill mode: Nonzero Winding", "GEAR: End filled area",
                "GECP: End custom pattern"})},
        {"heading after an open segment line", Order("GCLINE", {{"DrawLine", true}}) + Order("Begin Segment", segment),
         "GCLINE: Line\r\n" +
             Lines({heading + ": Chained: Yes, Prolog: No, Segment order: New segment, Size: 1,234 Bytes"})},
    });
}

TEST_F(DrawingOrders, CommentsNoOperationsCharacterSetAndAngle)
{
    // The value of "GPSNoOp" does not show: 1 and 6 give the same line. A comment of no length
    // still prints its quotes. "CharRotation" carries either a number of degrees or the text
    // "Default", so 0 prints as 0° and not as the default. "OrderCut" adds a line of its own after
    // what the order had already given.
    ExpectLines({
        {"comments", Order("GCOMT", {{"Comment", "ABC"}, {"Comment", ""}}),
         Lines({"GCOMT: Comment: \"ABC\"", "GCOMT: Comment: \"\""})},
        {"no-operations", Order("GNOP1", {{"GPSNoOp", I16(1)}}) + Order("GSPICK", {{"GPSNoOp", 6}}),
         Lines({"GNOP1: No Operation", "GSPICK: No Operation"})},
        {"character sets", Order("GSCS", {{"CHSID", U8(0)}, {"CHSID", U8(65)}, {"CHSID", U8(255)}}),
         Lines({"GSCS: Graphic character set ID: Default", "GSCS: Graphic character set ID: 65",
                "GSCS: Graphic character set ID: 255"})},
        {"character angles", Order("GSCA", {{"CharRotation", I16(90)}, {"CharRotation", "Default"}, {"CharRotation", I16(0)}}),
         Lines({"GSCA: Character Rotation: 90\u00B0", "GSCA: Character Rotation: Default",
                "GSCA: Character Rotation: 0\u00B0"})},
        {"cut order", Order("GIMD", {{"ImageData", 255}, {"HexCode", "00"}, {"OrderCut", true}}),
         Lines({"GIMD: No. of bytes with image data: 255", "GIMD: truncated"})},
        {"process colour", Order("GSPCOL", {{"ColorSpace", U8(0x40)}, {"Color", 5}}),
         Lines({"GSPCOL: Color Space: Standard OCA", "GSPCOL: Color: Turquoise/Cyan"})},
    });
}

TEST_F(DrawingOrders, ValuesOutsideTheirTablesAreReported)
{
    // Several of the values lie one past a code the cases above accept, such as line end 4 after
    // 3, direction 5 after 4 and precision 4 after 3. Pattern sets have no table of names: 7 is a
    // custom set, but 254 and 255 are reported as invalid. For GBCP the line goes on with the
    // symbol after the red text, while the message stops at the set.
    ExpectReports({
        {Order("GSLT", {{"LineType", U8(9)}}), "GSLT: Line type: " + RedText("Unknown (9)"),
         "GAD/GDD-GSLT: Line type: Unknown (9)"},
        {Order("GSLE", {{"LineEnd", U8(4)}}), "GSLE: Line end type: " + RedText("Unknown (4)"),
         "GAD/GDD-GSLE: Line end type: Unknown (4)"},
        {Order("GSLJ", {{"LineJoin", U8(4)}}), "GSLJ: Line join type: " + RedText("Unknown (4)"),
         "GAD/GDD-GSLJ: Line join type: Unknown (4)"},
        {Order("GSCD", {{"CharDirection", U8(5)}}), "GSCD: Character direction: " + RedText("Unknown (5)"),
         "GAD/GDD-GSCD: Character direction: Unknown (5)"},
        {Order("GSMP", {{"Precision", U8(4)}}), "GSMP: Precision: " + RedText("Unknown (4)"),
         "GAD/GDD-GSMP: Precision: Unknown (4)"},
        {Order("GSMT", {{"MarkerSymbol", U8(11)}}), "GSMT: Bullet: " + RedText("Unknown (11)"),
         "GAD/GDD-GSMT: Bullet: Unknown (11)"},
        {Order("GSPT", {{"PatternSymbol", U8(17)}}), "GSPT: Pattern symbol: " + RedText("Unknown (17)"),
         "GAD/GDD-GSPT: Pattern symbol: Unknown (17)"},
        {Order("GSPS", {{"PatternSID", U8(255)}}), "GSPS: Pattern set: " + RedText("Invalid (255)"),
         "GAD/GDD-GSPS: Pattern set: Invalid (255)"},
        {Order("GBCP", {{"CustomPatternSet", U8(254)}, {"CustomPatternSymbol", U8(7)}}),
         "GBCP: Custom pattern set: " + RedText("Invalid (254)") + ", Symbol: 7",
         "GAD/GDD-GBCP: Custom pattern set: Invalid (254)"},
        {Order("GSPCOL", {{"ColorSpace", U8(3)}}), "GSPCOL: Color Space: " + RedText("Unknown (3)"),
         "GAD/GDD-GSPCOL: Color Space: Unknown (3)"},
    });
}

// A long drawing order: its code, its length and its parameters.
Bytes LongOrder(std::uint8_t code, const Bytes& parameters)
{
    // The length counts the parameters alone, not the code or itself. It is one byte, so more than
    // 255 parameters would wrap to a wrong length.
    return Bytes{code, static_cast<std::uint8_t>(parameters.size())} + parameters;
}

// A process colour: the colour space, four bit counts and four values.
Bytes ProcessColor(std::uint8_t space, const Bytes& bits = Bytes(4, 0), const Bytes& values = Bytes(4, 0))
{
    // The parameters come to 1 + 1 + 4 + 4 + 4 = 14 bytes, the 0x0E that the cut colour in the
    // test below announces while a single byte follows. The defaults leave all bit counts and
    // values at zero, for cases about the colour space itself.
    return LongOrder(0xB2, Bytes{0x00, space, 0x00, 0x00, 0x00, 0x00} + bits + values);
}

TEST_F(DrawingOrders, TheCheckOfTheParseReportsAndSetsWhatTheDescriptionDoesWithoutText)
{
    // Graphics data, each described in one field as the decoder gives them on
    // demand and checked in another as the parse lists them: the same
    // messages, red marks and current line width, and no text from the
    // check.
    const std::vector<Bytes> fields = {
        // Line width 5, line type 9, line width 3.
        Bytes{0x19, 0x05, 0x18, 0x09, 0x19, 0x03},
        // Line end 4, line join 7, character direction 5, character precision 9.
        Bytes{0x1A, 0x04, 0x1B, 0x07, 0x3A, 0x05, 0x39, 0x09},
        // Marker symbol 11, pattern symbol 17, pattern set 255, fractional line width 0.
        Bytes{0x29, 0x0B, 0x28, 0x11, 0x08, 0xFF} + LongOrder(0x11, {0x00, 0x00}),
        // A custom line type; custom patterns of the sets 254 and 3, and the
        // set 255 cut before its symbol.
        LongOrder(0x20, {1, 0, 2, 0}) + LongOrder(0xDE, {0, 0, 0xFE, 7, 0, 0, 0, 0, 0, 0, 0, 0}) +
            LongOrder(0xDF, {0, 0, 3}) + LongOrder(0xDF, {0, 0, 0xFF, 2}) + Bytes{0xDE, 0x0C, 0x00, 0x00, 0xFF},
        // The colour space 3; a red over its 4 bits (120 %); a standard colour;
        // line type 2.
        ProcessColor(3) + ProcessColor(1, {4, 8, 8, 0}, {18, 255, 0, 0}) + Bytes{0x0A, 0x07, 0x18, 0x02},
        // A highlight colour of 150 % coverage, a CMYK colour with a value
        // over its bit, a CIELAB colour and a colour space cut by the field.
        ProcessColor(6, {0, 8, 8, 0}, {0, 3, 150, 20}) + ProcessColor(4, {1, 1, 1, 1}, {1, 2, 1, 0}) +
            ProcessColor(8, {8, 8, 8, 0}, {200, 10, 250, 0}) + Bytes{0xB2, 0x0E, 0x00},
        // Line type 1, then an unknown order.
        Bytes{0x18, 0x01, 0xFE},
    };
    // Gives line widths a base far from the 0.5 that each run starts with, so a field that sets a
    // width can be told from one that leaves it alone.
    settings.sngNormalLineWidth = 0.01f;
    // Both runs share this path and differ in the walk, which fills the core's elements. The walk
    // is a plain function pointer, so it takes ScanDrawingOrders directly and a lambda without
    // captures for the member function.
    const auto describe = [this](const Bytes& data, void (*walk)(DecoderCore&, std::int32_t)) {
        // A new core for each run, so no element of the first walk can reach the second.
        DecoderCore core;
        LoadField(core, FieldBytes(sf::GAD, data));
        walk(core, core.lngEnd);
        BuildRecordText(context, core.Elements(), StatusRecord);
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(i);
        // Set before each of the two runs. Otherwise the check would start from the width the
        // description left, and a check that set no width would still compare equal.
        units.sngCurrentLineWidth = 0.5f;
        messages.Clear();
        BeginField();
        describe(fields[i], [](DecoderCore& core, std::int32_t end) { core.DecodeDrawingOrders(end); });
        // A copy, because the sink is cleared before the second run. The red mark and the width
        // are saved for the same reason: the next BeginField makes another node current, and the
        // width is set back.
        const std::vector<RecordedMessage> described = messages.rows;
        const bool describedRed = FieldIsRed();
        const float describedWidth = units.sngCurrentLineWidth;

        units.sngCurrentLineWidth = 0.5f;
        messages.Clear();
        BeginField();
        // Stands for text the field already has when its content is checked. Finding it unchanged
        // afterwards shows that the check neither added to the buffer nor emptied it.
        context.AppendProperty("Field text\r\n");
        // A new field starts unchecked, so the true value after the scan must come from the scan.
        EXPECT_FALSE(context.bolContentChecked);
        describe(fields[i], &ScanDrawingOrders);
        EXPECT_TRUE(context.bolContentChecked);
        EXPECT_EQ(Written(), "Field text\r\n");
        // Two empty lists would compare equal and prove nothing, so each field must hold at least
        // one value that is reported.
        EXPECT_FALSE(described.empty());
        EXPECT_EQ(messages.rows, described);
        // Compared with the first run and not with true, because a report does not always mark the
        // field: the last one holds a known line type and an unknown order, which gives a message
        // and no red mark.
        EXPECT_EQ(FieldIsRed(), describedRed);
        EXPECT_FLOAT_EQ(units.sngCurrentLineWidth, describedWidth);
    }
}

TEST_F(DrawingOrders, ADescriptionWhoseReportsTheParseGaveAddsNoMessage)
{
    BeginField();
    const INode node = field;
    // The field gets its record before it is taken up again, just as the parse stores a record
    // when it ends a field.
    context.StoreNodeRecord(1);
    // The true says that this field's reports were already given. It holds back the message alone:
    // the text keeps its red codes and the node still turns red.
    context.BeginDeferredField(node, true);
    DescribeItems(Order("GSLT", {{"LineType", U8(9)}}));
    EXPECT_EQ(Written(), Lines({"GSLT: Line type: " + RedText("Unknown (9)")}));
    EXPECT_TRUE(messages.rows.empty());
    EXPECT_TRUE(FieldIsRed());
}

TEST_F(DrawingOrders, UnknownOrderIsReportedWithoutMarkingTheField)
{
    // The counter hides the fixture's node of the same name inside the loop. BeginField and
    // FieldIsRed still use the member.
    for (int field = 0; field < 2; ++field) {
        BeginField();
        DescribeItems({{"OrderUnknown", "4F"}});
        EXPECT_EQ(Written(), Lines({"4F: " + RedText("Order/Segment unknown")}));
        EXPECT_FALSE(FieldIsRed());
    }
    // The messages are not cleared between the two rounds, so two equal rows show that a repeated
    // report is not dropped. The code "4F" is in the line but not in the message.
    EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", "GAD/GDD: Order/Segment unknown", true},
                                                           {"Content", "E", "GAD/GDD: Order/Segment unknown", true}}));
}

TEST_F(DrawingOrders, TheWalkEndsAtTheFirstEmptyNameAndKeepsNothing)
{
    BeginField();
    // DescribeGroup pads its arrays to an upper bound of at least 100, so an array with no entries
    // at all has to be set here and the builder called directly.
    context.varGroupElementType = {};
    BuildDrawingOrderText(context);
    // The empty name lands at index 1, the first one in use, and ends the walk there. Its value
    // "GSLT" leaves no trace in the text.
    DescribeItems({{"", "GSLT"}});
    EXPECT_EQ(Written(), "");
    // Every field starts at the position (0, 0).
    DescribeItems(Order("GSCP", {{"GPSPosX", 5}, {"GPSPosY", 6}}));
    // Without a new field the string would print at (5, 6), the position GSCP has just set.
    BeginField();
    DescribeItems(Order("GCCHST", {{"DrawString", "x"}}));
    EXPECT_EQ(Written(), Lines({"GCCHST: (X=0, Y=0) Text: \"x\""}));
}

}  // namespace
}  // namespace quillmark::testing
