// The drawing orders of graphics data: one table row per case, the orders'
// bytes and the items they add; the framing of orders, their continuation
// into the next field, and orders cut by the field's or their own end.

#include "decoder/DrawingOrders.h"
#include "decoder/DecodingContext.h"
#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/decoder/TextChainSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

namespace quillmark::testing {
namespace {

using Pair = std::pair<std::string, ElementValue>;
using testing::operator+;

// Builds the bytes of drawing orders by hand, decodes them as the data of a Graphics Data field
// and compares the listed items with the expected names and values. WalkOrders is the usual way
// in, and the table tests reach it through ExpectItems. The state that links one field to the next
// is the count of bytes still owed: a walk returns it, and the test hands it to the walk of the
// next field. Later tests run the decoding walk beside one that moves over the orders and one that
// scans them, and the last decodes the fields of a file on demand. Expected lists of consecutive
// orders are joined with this operator.
Expected operator+(Expected a, const Expected& b)
{
    // The left list arrives by value, so the append changes a copy. Shared lists such as
    // startPoint can therefore stand on the left of several sums.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An ElementValue keeps the integer type it was built from. A bare literal would give a 32-bit
// value, so a row that expects a 16-bit or a one-byte value says so with these casts.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// A long order: its code, its length and its parameters.
Bytes LongOrder(std::uint8_t code, const Bytes& parameters)
{
    // The length byte counts the parameters alone, without the code and itself: code 21 with the
    // words 100 and -200 gives 21 04 00 64 FF 38. The cast keeps eight bits, so more than 255
    // parameter bytes would give a wrong length.
    return Bytes{code, static_cast<std::uint8_t>(parameters.size())} + parameters;
}

Bytes Words(std::initializer_list<int> values)
{
    Bytes bytes;
    // The cast turns a negative number into its two's complement, so -4 becomes FF FC, and it also
    // lets a row write a bit pattern such as 0x8000 directly.
    for (const int v : values)
        append(bytes, be16(static_cast<std::uint16_t>(v)));
    return bytes;
}

using OrderWalk = ContentWalk;

// Walks `data` as the data of a Graphics Data field with `continuation`
// bytes owed by the field before.
OrderWalk WalkOrders(const Bytes& data, std::int32_t continuation = 0)
{
    // The two names are those of the parallel arrays in which the walk leaves its items: the item
    // names in the first, their values in the second.
    const OrderWalk walk = WalkContent(
        sf::GAD, data, continuation, 37, [](DecoderCore& core, std::int32_t end) { core.DecodeDrawingOrders(end); },
        "OrderElementType", "OrderElementValue");
    // A finished walk stands beyond the field's end, also after an unknown or a cut order.
    // Checking it here covers each field that the tests walk. It is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_GT(walk.position, walk.end);
    return walk;
}

// One row of a table: the label shown when the row fails, the whole data of one field, and the
// complete list of items in the order in which they are added.
struct OrderCase {
    const char* what;
    Bytes data;
    Expected items;
};

void ExpectItems(const std::vector<OrderCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OrderWalk walk = WalkOrders(c.data);
        EXPECT_EQ(walk.items, c.items);
        // Rows must consist of whole orders. A cut order would owe bytes and add a ContInNextSF
        // element, which fails this check and the next, so cut orders have tests of their own.
        EXPECT_EQ(walk.continuation, 0);
        EXPECT_EQ(NamesOf(walk.elements), (std::vector<std::string>{"OrderElementType", "OrderElementValue"}));
    }
}

// A BeginOrder item with the acronym opens the items of an order. An order that has nothing to
// show, such as a line without points, still leaves this one item.
Expected Order(std::string_view acronym, const Expected& elements)
{
    Expected items = {{"BeginOrder", acronym}};
    items.insert(items.end(), elements.begin(), elements.end());
    return items;
}

TEST(DrawingOrders, ControlAndBracketOrders)
{
    // The length 0C counts twelve bytes: the five that follow it here, then the flag byte, the
    // two-byte size and the four zero bytes that a row appends.
    const Bytes segment = Bytes{0x70, 0x0C, 0, 0, 0, 1, 0x00};
    // A one-byte no-operation reports 1 as a 16-bit value, while a skipped long order reports its
    // whole size as a 32-bit one: two parameters plus code and length give 4. The colour byte 07
    // becomes 65287, which is FF07. In the segment rows the flag byte 0E gives a chained segment
    // with SegmentOrder 2, and 90 an unchained one with a prolog and SegmentOrder 1. The last row
    // shows that a long order of length 0 takes two bytes and that decoding resumes right after
    // them.
    ExpectItems({
        {"no-operation and colour", Bytes{0x00, 0x0A, 0x07},
         Order("GNOP1", {{"GPSNoOp", I16(1)}}) + Order("GSCOL", {{"Color", 65287}})},
        {"a single X'00' at the field's end", Bytes{0x0A, 0x07, 0x00},
         Order("GSCOL", {{"Color", 65287}}) + Order("GNOP1", {{"GPSNoOp", I16(1)}})},
        {"comment", LongOrder(0x01, ebcdic037("Hi \"x\"")), Order("GCOMT", {{"Comment", "Hi \"x\""}})},
        {"empty comment", LongOrder(0x01, {}), Order("GCOMT", {{"Comment", ""}})},
        {"skipped orders show their size", LongOrder(0x04, {1, 2}) + LongOrder(0x35, {}) + LongOrder(0x43, {1}),
         Order("GSGCH", {{"GPSNoOp", 4}}) + Order("GSCH", {{"GPSNoOp", 2}}) + Order("GSPICK", {{"GPSNoOp", 3}})},
        {"ends of prolog, pattern and area", Bytes{0x3E, 0x00} + LongOrder(0x5E, {}) + LongOrder(0x60, {}),
         Order("GEPROL", {{"EndProlog", true}}) + Order("GECP", {{"EndPattern", true}}) +
             Order("GEAR", {{"EndArea", true}})},
        {"begin area with boundary, alternate", Bytes{0x68, 0x40},
         Order("GBAR", {{"BeginArea", true}, {"Boundary", true}, {"Inside", false}})},
        {"begin area, non-zero winding", Bytes{0x68, 0x20},
         Order("GBAR", {{"BeginArea", true}, {"Boundary", false}, {"Inside", true}})},
        {"chained appended segment", segment + Bytes{0x0E} + be16(1234) + Bytes{0, 0, 0, 0} + Bytes{0x71, 0x00},
         Order("Begin Segment", {{"BeginSegment", true},
                                 {"ChainedSegment", true},
                                 {"BeginProlog", false},
                                 {"SegmentOrder", I16(2)},
                                 {"SegmentSize", 1234}}) +
             Order("End Segment", {{"EndSegment", true}})},
        {"unchained new segment with prolog", segment + Bytes{0x90} + be16(0) + Bytes{0, 0, 0, 0},
         Order("Begin Segment", {{"BeginSegment", true},
                                 {"ChainedSegment", false},
                                 {"BeginProlog", true},
                                 {"SegmentOrder", I16(1)},
                                 {"SegmentSize", 0}})},
        {"order of length 0", LongOrder(0x81, {}) + Bytes{0x00}, Order("GCLINE", {}) + Order("GNOP1", {{"GPSNoOp", I16(1)}})},
    });
}

// Covers the orders that set attributes. Several rows put two or more orders into one field, so an
// order that took too many or too few bytes would also spoil the items of the one behind it.
TEST(DrawingOrders, AttributeOrders)
{
    // Dashes and moves are a whole byte and a byte of 256ths: 01 80 is 1 + 128/256 = 1.5. Line
    // widths are listed in 256ths, so 02 gives 512 and 02 80 gives 640. The cell fractions are
    // signed 65536ths added to the whole size: 10 with 8000 gives 10 - 0.5 = 9.5, and 20 with 4000
    // gives 20.25. A marker cell width of 0 becomes FFFFFF when the flag byte 80 follows the
    // sizes, and stays 0 when the order ends before it. The flag 80 of a pattern reference point
    // gives 0, 0 whatever coordinates follow.
    ExpectItems({
        {"fixed attributes",
         Bytes{0x08, 7, 0x0C, 2, 0x0D, 5, 0x18, 3, 0x1A, 1, 0x1B, 3, 0x28, 16, 0x29, 64, 0x38, 65, 0x39, 2, 0x3A, 4,
               0x3B, 1, 0x3C, 5},
         Order("GSPS", {{"PatternSID", U8(7)}}) + Order("GSMX", {{"ForegroundMix", U8(2)}}) +
             Order("GSBMX", {{"BackgroundMix", U8(5)}}) + Order("GSLT", {{"LineType", U8(3)}}) +
             Order("GSLE", {{"LineEnd", U8(1)}}) + Order("GSLJ", {{"LineJoin", U8(3)}}) +
             Order("GSPT", {{"PatternSymbol", U8(16)}}) + Order("GSMT", {{"MarkerSymbol", U8(64)}}) +
             Order("GSCS", {{"CHSID", U8(65)}}) + Order("GSCR", {{"Precision", U8(2)}}) +
             Order("GSCD", {{"CharDirection", U8(4)}}) + Order("GSMP", {{"Precision", U8(1)}}) +
             Order("GSMS", {{"MSID", U8(5)}})},
        {"line widths", Bytes{0x19, 0x02} + LongOrder(0x11, {0x02, 0x80}),
         Order("GSLW", {{"LineWidth", 512}}) + Order("GSFLW", {{"LineWidth", 640}})},
        {"custom line type of two dashes", LongOrder(0x20, {0x01, 0x80, 0x02, 0x00, 0x00, 0x40, 0x03, 0xC0}),
         Order("GSCLT", {{"CustomLineDash", 1.5},
                         {"CustomLineMove", 2.0},
                         {"CustomLineDash", 0.25},
                         {"CustomLineMove", 3.75}})},
        {"current position and arc parameters", LongOrder(0x21, Words({100, -200})) + LongOrder(0x22, Words({1, 2, 3, -4})),
         Order("GSCP", {{"GPSPosX", 100}, {"GPSPosY", -200}}) +
             Order("GSAP", {{"MajorX", 1}, {"MinorY", 2}, {"MinorX", 3}, {"MajorY", -4}})},
        {"extended colours", LongOrder(0x25, {0, 0}) + LongOrder(0x26, Words({0xFF08})),
         Order("GSBCOL", {}) + Order("GSECOL", {{"Color", 0xFF08}})},
        {"character cell of whole sizes", LongOrder(0x33, Words({1200, 1500})),
         Order("GSCC", {{"CellWidth", 1200}, {"CellHeight", 1500}})},
        {"character cell with signed fractions", LongOrder(0x33, Words({10, 20, 0x8000, 0x4000})),
         Order("GSCC", {{"CellWidth", 9.5}, {"CellHeight", 20.25}})},
        {"marker cell of default width", LongOrder(0x37, Words({0, 20}) + Bytes{0x80, 0}),
         Order("GSMC", {{"MarkerCellWidth", 0xFFFFFF}, {"MarkerCellHeight", 20}})},
        {"marker cell of 4 bytes has no default", LongOrder(0x37, Words({0, 0})),
         Order("GSMC", {{"MarkerCellWidth", 0}, {"MarkerCellHeight", 0}})},
        {"pattern reference point", LongOrder(0xA0, Bytes{0x80, 0} + Words({5, 6})) + LongOrder(0xA0, Bytes{0, 0} + Words({5, -6})),
         Order("GSPRP", {{"PatternRefPointX", I16(0)}, {"PatternRefPointY", I16(0)}}) +
             Order("GSPRP", {{"PatternRefPointX", 5}, {"PatternRefPointY", -6}})},
        {"custom patterns", LongOrder(0xDE, Bytes{0, 0, 3, 65} + Words({0, 100, 0, 200})) + LongOrder(0xDF, {0, 0, 4, 9}) +
                                LongOrder(0xDF, {0, 0, 4}),
         Order("GBCP", {{"CustomPatternSet", U8(3)},
                        {"CustomPatternSymbol", U8(65)},
                        {"CustomPatternWindowL", 0},
                        {"CustomPatternWindowR", 100},
                        {"CustomPatternWindowB", 0},
                        {"CustomPatternWindowT", 200}}) +
             Order("GDPT", {{"CustomPatternSet", U8(4)}, {"CustomPatternSymbol", U8(9)}}) +
             Order("GDPT", {{"CustomPatternSet", U8(4)}})},
        {"process colour", LongOrder(0xB2, Bytes{0, 0x40, 0, 0, 0, 0, 16, 0, 0, 0, 0, 5}),
         Order("GSPCOL", {{"ColorSpace", U8(0x40)}, {"Color", 5}})},
    });
}

// The angle is given as a point x, y seen from the origin. Points on an axis give 0, 90, 180 or
// 270 degrees, and the origin itself gives the text Default.
TEST(DrawingOrders, CharacterAngleAlongTheAxes)
{
    // The point 1, 1 lies on no axis. Its rotation is left empty here, and the order is then
    // expected to add its BeginOrder item and nothing more.
    const struct {
        int x, y;
        ElementValue rotation;  // Empty: no element
    } cases[] = {{0, 0, "Default"}, {0, 5, I16(90)}, {0, -5, I16(270)}, {3, 0, I16(0)}, {-1, 0, I16(180)}, {1, 1, {}}};
    for (const auto& c : cases) {
        // The label folds both coordinates into one number that differs for each row: 3, 0 gives
        // 300, and 0, -5 gives -5.
        SCOPED_TRACE(c.x * 100 + c.y);
        Expected expected = Order("GSCA", {});
        if (!c.rotation.IsEmpty())
            expected.emplace_back("CharRotation", c.rotation);
        EXPECT_EQ(WalkOrders(LongOrder(0x34, Words({c.x, c.y}))).items, expected);
    }
}

// An order that draws from the current position is paired with the one that carries its own start
// point, whose code is 40 hex higher: 81 and C1 for lines, A5 and E5 for Bezier curves.
TEST(DrawingOrders, Primitives)
{
    const Bytes start = Words({100, 200});
    const Expected startPoint = {{"GPSPosX", 100}, {"GPSPosY", 200}};
    // A DrawLine or DrawCurve item stands before the end point of each segment, so an order with
    // two points lists it twice. Relative lines use other names for their end point and are
    // written out in their row.
    const auto line = [](int x, int y) { return Expected{{"DrawLine", true}, {"EndPosX", x}, {"EndPosY", y}}; };
    const auto curve = [](int x, int y) { return Expected{{"DrawCurve", true}, {"EndPosX", x}, {"EndPosY", y}}; };
    const Expected bezier = {{"DrawBezier", true}, {"Ctrl1PosX", 10}, {"Ctrl1PosY", 20}, {"Ctrl2PosX", 30},
                             {"Ctrl2PosY", 40},   {"EndPosX", 50},   {"EndPosY", 60}};
    const Bytes bezierBytes = Words({10, 20, 30, 40, 50, 60});
    // Offsets of relative lines are signed bytes, so FB is -5 and FF is -1. Angles have 16 bits of
    // whole degrees and 16 bits of fraction: 005A0000 is 90.0, 00008000 is 0.5, and 01A40000 is
    // 420, which is listed as 60.0. Multipliers are listed as the raw word, so 0180 gives 384.
    // ImageData holds the number of data bytes, and HexCode shows the bytes themselves.
    ExpectItems({
        {"lines", LongOrder(0x81, Words({1500, 200, 1500, 900})) + LongOrder(0xC1, start + Words({1, 2, -3, -4})),
         Order("GCLINE", line(1500, 200) + line(1500, 900)) + Order("GLINE", startPoint + line(1, 2) + line(-3, -4))},
        {"markers", LongOrder(0x82, Words({5, 6})) + LongOrder(0xC2, start),
         Order("GCMARK", {{"GPSPosX", 5}, {"GPSPosY", 6}}) + Order("GMRK", startPoint)},
        {"fillets", LongOrder(0x85, Words({5, 6})) + LongOrder(0xC5, start + Words({7, 8})),
         Order("GCFLT", curve(5, 6)) + Order("GFLT", startPoint + curve(7, 8))},
        {"relative lines", LongOrder(0xA1, Bytes{10, 0xFB, 0xFF, 0}) + LongOrder(0xE1, start + Bytes{1, 2}),
         Order("GCRLINE", {{"DrawLine", true}, {"RelEndPosX", 10}, {"RelEndPosY", -5},
                           {"DrawLine", true}, {"RelEndPosX", -1}, {"RelEndPosY", 0}}) +
             Order("GRLINE", startPoint + Expected{{"DrawLine", true}, {"RelEndPosX", 1}, {"RelEndPosY", 2}})},
        {"Bezier curves", LongOrder(0xA5, bezierBytes) + LongOrder(0xE5, start + bezierBytes),
         Order("GCCBEZ", bezier) + Order("GCBEZ", startPoint + bezier)},
        {"character strings", LongOrder(0x83, ebcdic037("Text")) + LongOrder(0xC3, start + ebcdic037("AB")),
         Order("GCCHST", {{"DrawString", "Text"}}) + Order("GCHST", startPoint + Expected{{"DrawString", "AB"}})},
        {"full arcs", LongOrder(0x87, Words({0x0180})) + LongOrder(0xC7, Words({400, 300, 0x0100})),
         Order("GCFARC", {{"Multiplier", 384}}) +
             Order("GFARC", {{"CenterPosX", 400}, {"CenterPosY", 300}, {"Multiplier", 256}})},
        {"partial arcs, angles reduced below 360",
         LongOrder(0xA3, Words({400, 300, 0x0180}) + be32(0x005A0000) + be32(0x01A40000)) +
             LongOrder(0xE3, start + Words({1, 2, 3}) + be32(0x00008000) + be32(0)),
         Order("GCPARC", {{"CenterPosX", 400}, {"CenterPosY", 300}, {"Multiplier", 384},
                          {"StartAngle", 90.0}, {"SweepAngle", 60.0}}) +
             Order("GPARC", startPoint + Expected{{"CenterPosX", 1}, {"CenterPosY", 2}, {"Multiplier", 3},
                                                  {"StartAngle", 0.5}, {"SweepAngle", 0.0}})},
        {"image", LongOrder(0x91, Bytes{0, 0} + Words({200, 100})) + LongOrder(0x92, {0xAB, 0x01}) + LongOrder(0x93, {}) +
                      LongOrder(0xD1, Words({720, 1440}) + Bytes{0, 0} + Words({200, 100})),
         Order("GCBIMG", {{"ImageWidth", 200}, {"ImageHeight", 100}}) +
             Order("GIMD", {{"ImageData", 2}, {"HexCode", "AB 01"}}) + Order("GEIMG", {{"EndImage", true}}) +
             Order("GBIMG", {{"GPSPosX", 720}, {"GPSPosY", 1440}, {"ImageWidth", 200}, {"ImageHeight", 100}})},
    });
}

// The length of the order decides how many corner axes there are. GCBOX has six bytes without
// axes, eight with one and ten with two; GBOX has four more in each case for its first corner.
TEST(DrawingOrders, BoxesAndTheirCornerAxes)
{
    const Expected first = {{"BoxFirstCornerXaxis", 0}, {"BoxFirstCornerYaxis", 0}};
    const Expected second = {{"BoxSecondCornerXaxis", 100}, {"BoxSecondCornerYaxis", 50}};
    const Bytes flags = {0, 0};
    // A single axis value serves both directions: 10 alone is listed as the horizontal and the
    // vertical axis, whereas 10 and 20 are listed apart.
    ExpectItems({
        {"GCBOX without axes", LongOrder(0x80, flags + Words({100, 50})), Order("GCBOX", second)},
        {"GCBOX with one axis", LongOrder(0x80, flags + Words({100, 50, 10})),
         Order("GCBOX", second + Expected{{"BoxEdgeHAxis", 10}, {"BoxEdgeVAxis", 10}})},
        {"GCBOX with two axes", LongOrder(0x80, flags + Words({100, 50, 10, 20})),
         Order("GCBOX", second + Expected{{"BoxEdgeHAxis", 10}, {"BoxEdgeVAxis", 20}})},
        {"GBOX without axes", LongOrder(0xC0, flags + Words({0, 0, 100, 50})), Order("GBOX", first + second)},
        {"GBOX with one axis", LongOrder(0xC0, flags + Words({0, 0, 100, 50, 10})),
         Order("GBOX", first + second + Expected{{"BoxEdgeHAxis", 10}, {"BoxEdgeVAxis", 10}})},
        {"GBOX with two axes", LongOrder(0xC0, flags + Words({0, 0, 100, 50, 10, 20})),
         Order("GBOX", first + second + Expected{{"BoxEdgeHAxis", 10}, {"BoxEdgeVAxis", 20}})},
    });
}

TEST(DrawingOrders, UnknownOrderEndsTheWalk)
{
    // The length of an unknown order cannot be told, so nothing behind FE is decoded. The bytes 81
    // 40 are there to show this: read as an order, they would be a line of 64 parameter bytes and
    // would leave a count of 64.
    const OrderWalk walk = WalkOrders(Bytes{0x0A, 0x01, 0xFE, 0x81, 0x40});
    EXPECT_EQ(walk.items, (Order("GSCOL", {{"Color", 0xFF01}}) + Expected{{"OrderUnknown", "FE"}}));
    EXPECT_EQ(NamesOf(walk.elements), (std::vector<std::string>{"OrderElementType", "OrderElementValue"}));
    EXPECT_EQ(walk.continuation, 0);
    // The same holds when the unknown code is the last byte of the field: it is listed as unknown,
    // not as an order that was cut.
    EXPECT_EQ(WalkOrders(Bytes{0x4F}).items, (Expected{{"OrderUnknown", "4F"}}));
}

// ---- Orders cut by the field's end or their own length ---------------------------

TEST(DrawingOrders, OrderContinuedInTheNextField)
{
    // A line of 12 parameter bytes of which 8 lie in the field: its two whole
    // points are shown, the order is cut and owes 4 bytes.
    const Bytes line = LongOrder(0x81, Words({1, 2, 3, 4, 5, 6}));
    // The whole order has 14 bytes, of which ten stay: the code, the length and eight parameter
    // bytes.
    const OrderWalk first = WalkOrders(Bytes(line.begin(), line.end() - 4));
    EXPECT_EQ(first.items, Order("GCLINE", {{"DrawLine", true}, {"EndPosX", 1}, {"EndPosY", 2},
                                            {"DrawLine", true}, {"EndPosX", 3}, {"EndPosY", 4},
                                            {"OrderCut", true}}));
    // The note about the continuation is an element of the field itself, added behind the two
    // arrays, while OrderCut is an item within them.
    EXPECT_EQ(first.elements.back(), (Pair{"ContInNextSF", true}));
    EXPECT_EQ(first.continuation, 4);
    // The next field skips them.
    const OrderWalk next = WalkOrders(Words({5, 6}) + Bytes{0x18, 0x07}, first.continuation);
    EXPECT_EQ(NamesOf(next.elements),
              (std::vector<std::string>{"ContFromLastSF", "OrderElementType", "OrderElementValue"}));
    // The skipped words begin with a zero byte. Had they been decoded, a GNOP1 item would stand
    // before GSLT.
    EXPECT_EQ(next.items, Order("GSLT", {{"LineType", U8(7)}}));
    EXPECT_EQ(next.continuation, 0);
    // A count beyond the whole field passes the rest on.
    const OrderWalk passed = WalkOrders(Bytes{0x00, 0x00}, 10);
    // Both zero bytes are part of the continuation. Decoded as orders they would give two
    // no-operations, so the empty list shows that they were passed over.
    EXPECT_TRUE(passed.items.empty());
    EXPECT_EQ(NamesOf(passed.elements), (std::vector<std::string>{"ContFromLastSF", "OrderElementType",
                                                                  "OrderElementValue", "ContInNextSF"}));
    // Two of the ten bytes owed lie in this field, which leaves 10 - 2 = 8 for the next one.
    EXPECT_EQ(passed.continuation, 8);
}

TEST(DrawingOrders, ImageDataAndStringsStopAtTheFieldsEnd)
{
    // The order announces 255 bytes of image data, but the field holds 100 of them.
    const OrderWalk image = WalkOrders(Bytes{0x92, 0xFF} + Bytes(100, 0x11));
    EXPECT_EQ(NamesOf(image.items), (std::vector<std::string>{"BeginOrder", "ImageData", "HexCode", "OrderCut"}));
    // ImageData gives the length that the order states, not the number of bytes found. HexCode
    // covers the bytes found.
    EXPECT_EQ(ValueOf(image.items, "ImageData"), ElementValue(255));
    // A byte takes two digits and a blank, and the last one has no blank behind it: 100 * 3 - 1 =
    // 299 characters.
    EXPECT_EQ(ValueOf(image.items, "HexCode").AsString().size(), 100U * 3 - 1);
    EXPECT_EQ(image.items.back(), (Pair{"OrderCut", true}));
    // What is owed is the stated length less the bytes present: 255 - 100 = 155.
    EXPECT_EQ(image.continuation, 155);

    // The length 9 covers four bytes for the start point and five characters. Two characters are
    // present, so the text is shown that far and three bytes are owed.
    const OrderWalk text = WalkOrders(Bytes{0xC3, 0x09} + Words({1, 2}) + ebcdic037("ab"));
    EXPECT_EQ(text.items, Order("GCHST", {{"GPSPosX", 1}, {"GPSPosY", 2}, {"DrawString", "ab"}, {"OrderCut", true}}));
    EXPECT_EQ(text.continuation, 3);
}

TEST(DrawingOrders, EntriesCutByTheOrdersOrTheFieldsEnd)
{
    // A point list whose last point would start on the field's last byte:
    // that point is not read from beyond the field.
    const OrderWalk atEnd = WalkOrders(Bytes{0x81, 0x08} + Words({1, 2}) + Bytes{0x03});
    EXPECT_EQ(atEnd.items, Order("GCLINE", {{"DrawLine", true}, {"EndPosX", 1}, {"EndPosY", 2}, {"OrderCut", true}}));
    // The order counts eight bytes and five are present. The single byte of the broken point
    // counts as consumed, which leaves three.
    EXPECT_EQ(atEnd.continuation, 3);
    // A length that ends inside a point: the point is not read from the next
    // order, which is decoded as it stands.
    const OrderWalk inside = WalkOrders(Bytes{0x81, 0x06} + Words({1, 2, 3}) + Bytes{0x18, 0x01});
    // The length 6 covers one point and two spare bytes. The walk goes on behind all six, at 18
    // 01, and not behind the last whole point.
    EXPECT_EQ(inside.items, Order("GCLINE", {{"DrawLine", true}, {"EndPosX", 1}, {"EndPosY", 2}, {"OrderCut", true}}) +
                                Order("GSLT", {{"LineType", U8(1)}}));
    // OrderCut alone does not mean that bytes are owed. All six bytes of this order lie in the
    // field, so the next field must start with an order of its own.
    EXPECT_EQ(inside.continuation, 0);
    // A custom line type of a pair and a half.
    EXPECT_EQ(WalkOrders(LongOrder(0x20, {1, 0, 2, 0, 3, 0})).items,
              Order("GSCLT", {{"CustomLineDash", 1.0}, {"CustomLineMove", 2.0}, {"OrderCut", true}}));
    // Fixed parameters beyond the field are left out.
    const OrderWalk image = WalkOrders(Bytes{0xD1, 0x0A} + Words({720, 1440}));
    // The start point is complete and is listed. The image size lies wholly beyond the field, so
    // there are no items for it, not even with a value of 0.
    EXPECT_EQ(image.items, Order("GBIMG", {{"GPSPosX", 720}, {"GPSPosY", 1440}, {"OrderCut", true}}));
    // Ten parameter bytes are stated and four are present, which leaves six.
    EXPECT_EQ(image.continuation, 6);
}

TEST(DrawingOrders, FieldEndingAfterAnOrdersCode)
{
    // A fixed order: its value byte is owed.
    const OrderWalk fixed = WalkOrders(Bytes{0x00, 0x18});
    // The order is known from its code alone, so it is named and marked as cut although it has no
    // value to show.
    EXPECT_EQ(fixed.items, Order("GNOP1", {{"GPSNoOp", I16(1)}}) + Order("GSLT", {{"OrderCut", true}}));
    EXPECT_EQ(fixed.continuation, 1);
    // A long order: its length byte opens the next field, which skips it and
    // the parameters it counts.
    const OrderWalk code = WalkOrders(Bytes{0x00, 0xC1});
    EXPECT_EQ(code.items, Order("GNOP1", {{"GPSNoOp", I16(1)}}) + Order("GLINE", {{"OrderCut", true}}));
    EXPECT_EQ(code.elements.back(), (Pair{"ContInNextSF", true}));
    // The number of bytes owed cannot be known before the length byte has been read. A special
    // value of the count therefore stands for it, and the next walk must tell it from a plain
    // number of bytes.
    EXPECT_EQ(code.continuation, kOrderLengthOwed);
    const OrderWalk rest = WalkOrders(Bytes{0x04} + Words({1, 2}) + Bytes{0x00}, code.continuation);
    EXPECT_EQ(rest.elements.front(), (Pair{"ContFromLastSF", true}));
    // The length byte 04 and the four bytes that it counts are skipped, so the first order decoded
    // is the 00 behind them.
    EXPECT_EQ(rest.items, Order("GNOP1", {{"GPSNoOp", I16(1)}}));
    EXPECT_EQ(rest.continuation, 0);
    // An empty field in between passes the owed length byte on.
    DecoderCore core;
    // Without a data byte there is nothing that could be the length, so the special value must
    // come out as it went in. If it were set to 0 here, the field after the empty one would decode
    // a length byte as an order.
    LoadField(core, FieldBytes(sf::GAD, {}));
    core.intContinuationCount = kOrderLengthOwed;
    core.DecodeDrawingOrders(core.lngEnd);
    EXPECT_EQ(core.intContinuationCount, kOrderLengthOwed);
}

// What the parse's check reads of the decoded items: the values that its
// description reports, each under its kind, the code of an order before the
// first of them and an unknown order's code, then the last line width;
// index 0 unused.
std::pair<ByteArray, ValueArray> CheckedValues(const Expected& items)
{
    // Two orders may share an item name: GSCR and GSMP both list Precision. The kind alone does
    // not tell them apart, which is why the code of the order is listed before the values.
    static const std::map<std::string, OrderCheck, std::less<>> kKinds = {
        {"LineType", OrderCheck::LineType},
        {"LineWidth", OrderCheck::LineWidth},
        {"LineEnd", OrderCheck::LineEnd},
        {"LineJoin", OrderCheck::LineJoin},
        {"CharDirection", OrderCheck::CharDirection},
        {"Precision", OrderCheck::Precision},
        {"MarkerSymbol", OrderCheck::MarkerSymbol},
        {"PatternSID", OrderCheck::PatternSet},
        {"PatternSymbol", OrderCheck::PatternSymbol},
        {"CustomPatternSet", OrderCheck::CustomPatternSet},
        {"CustomPatternSymbol", OrderCheck::CustomPatternSymbol},
        {"ColorSpace", OrderCheck::ColorSpace},
        {"OrderUnknown", OrderCheck::UnknownOrder},
    };
    // Both arrays start with an unused entry, so that index 1 is the first value in either of
    // them.
    ByteArray kinds{0};
    ValueArray values(1);
    // Kind and value are added together, which keeps the two arrays at the same length.
    const auto add = [&](OrderCheck kind, const ElementValue& value) {
        kinds.push_back(static_cast<std::uint8_t>(kind));
        values.push_back(value);
    };
    // The items name an order by its acronym, while the check wants its code, so the two order
    // tables are searched backwards.
    const auto codeOf = [](const ElementValue& acronym) {
        for (const auto family : {AttributeOrders(), PrimitiveOrders()}) {
            for (const DrawingOrderEntry& entry : family) {
                if (entry.acronym == acronym.AsString())
                    return entry.code;
            }
        }
        // An acronym found in neither table fails the test. The lambda still has to return a
        // value, so the comparison goes on with code 0.
        ADD_FAILURE() << "no order " << acronym.AsString();
        return std::uint8_t{0};
    };
    // Holds the code of the current order until its first listed value has been added.
    int code = -1;  // none
    // Widths are not listed where they occur. A later one replaces an earlier one, and the last is
    // added behind all other values: widths of 768 and then 384 give a single entry of 384.
    std::optional<ElementValue> lineWidth;
    // An Intensity item counts as a component when the item just before it also has a name
    // beginning with that word. Any other Intensity item is passed over.
    std::string before;
    for (const auto& [name, value] : items) {
        OrderCheck kind = OrderCheck::None;
        if (name == "BeginOrder")
            code = codeOf(value);
        else if (const auto found = kKinds.find(name); found != kKinds.end())
            kind = found->second;
        else if (name == "Intensity" && before.starts_with("Intensity"))
            kind = OrderCheck::ComponentIntensity;
        // This comes before the loop can skip the item, so items that the check does not read also
        // break a run of intensities.
        before = name;
        if (kind == OrderCheck::LineWidth)
            lineWidth = value;
        if (kind == OrderCheck::None || kind == OrderCheck::LineWidth)
            continue;
        // The code is listed once per order: a custom pattern gives its code, then its set and its
        // symbol. An unknown order gets no code entry, because the pending code belongs to the
        // order before it. In 0A 02 FE the 0A is still pending when FE is reached.
        if (code >= 0 && kind != OrderCheck::UnknownOrder)
            add(OrderCheck::Order, static_cast<std::uint8_t>(code));
        code = -1;
        add(kind, value);
    }
    if (lineWidth)
        add(OrderCheck::LineWidth, *lineWidth);
    return {kinds, values};
}

// Orders of every kind: attributes whose values the check reads or not,
// process colours, custom patterns, primitives, segments and an unknown order.
const Bytes kOrderPieces[] = {
    Bytes{0x00},
    Bytes{0x18, 0x07},
    Bytes{0x18, 0x0B},
    Bytes{0x19, 0x03},
    Bytes{0x0A, 0x02},
    Bytes{0x08, 0xFE},
    Bytes{0x3B, 0x09},
    LongOrder(0x11, {0x01, 0x80}),
    LongOrder(0x81, Words({1, 2, 3})),
    LongOrder(0xC3, {1}),
    LongOrder(0x92, Bytes(40, 7)),
    Bytes{0x70, 0x0C},
    Bytes{0xC1},
    LongOrder(0x20, {1, 2, 3}),
    LongOrder(0xB2, {0, 0x01, 0, 0, 0, 0, 4, 8, 8, 0, 18, 255, 0, 0}),
    LongOrder(0xB2, {0, 0x06, 0, 0, 0, 0, 0, 8, 8, 0, 0, 3, 150, 20}),
    LongOrder(0xB2, {0, 0x05}),
    LongOrder(0xDE, {0, 0, 0xFF, 7, 0, 1, 0, 2, 0, 3, 0, 4}),
    LongOrder(0xDF, {0, 0, 3, 1}),
    Bytes{0xFE},
};

TEST(DrawingOrders, MovingOverTheOrdersLeavesTheCountOfTheWalk)
{
    // Random orders and noise: the walks that only move or that list what
    // the parse's check reads leave the same position and count as the one
    // that decodes, and never read outside. The parse's walk lists only the
    // values that the check reads, with their kinds, and no continuation
    // notes.
    std::mt19937 random(31);
    // The generator starts from a fixed seed and its numbers are reduced with a plain remainder,
    // so a failing round can be found again by its number.
    for (int round = 0; round < 2000; ++round) {
        Bytes data;
        // One to six pieces are joined. Some are incomplete, such as a lone C1, which takes the
        // first byte of the next piece as its length, so the orders behind it may be read at
        // shifted places.
        const int count = static_cast<int>(random() % 6) + 1;
        for (int i = 0; i < count; ++i)
            data = data + kOrderPieces[random() % std::size(kOrderPieces)];
        // In every fourth round the pieces are replaced by 0 to 299 random bytes, which also gives
        // empty fields and codes that no piece has.
        if (round % 4 == 0) {
            data.resize(random() % 300);
            for (auto& byte : data)
                byte = static_cast<std::uint8_t>(random());
        }
        // About three rounds in four begin without a continuation. The others begin with a count
        // from -1 to 38, which may reach beyond a short field; -1 comes from the unsigned
        // remainder 0 wrapping round and being cast back.
        const auto incoming = static_cast<std::int32_t>(random() % 4 == 0 ? random() % 40 - 1 : 0);
        DecoderCore decoding, moving, scanning;
        // All three cores get the same field and the same incoming count, so a difference
        // afterwards can only come from the walks.
        for (DecoderCore* core : {&decoding, &moving, &scanning}) {
            LoadField(*core, FieldBytes(sf::GAD, data));
            core->intContinuationCount = incoming;
        }
        decoding.DecodeDrawingOrders(decoding.lngEnd);
        CarryDrawingOrders(moving, moving.lngEnd);
        ScanDrawingOrders(scanning, scanning.lngEnd);
        // The walk that only moves leaves no element behind, not even empty arrays.
        EXPECT_TRUE(moving.Elements().empty());
        for (const DecoderCore* core : {&moving, &scanning}) {
            // The next field depends on this count. If one walk left another value than the
            // others, a split order would be decoded differently depending on which walk had
            // passed the field before.
            ASSERT_EQ(core->intContinuationCount, decoding.intContinuationCount) << round;
            ASSERT_EQ(core->lngPos, decoding.lngPos) << round;
        }
        ASSERT_GT(decoding.lngPos, decoding.lngEnd) << round;
        const Expected scanned = ToPairs(scanning.Elements());
        ASSERT_EQ(NamesOf(scanned), (std::vector<std::string>{"OrderCheckType", "OrderCheckValue"})) << round;
        // The expected lists are derived from what the decoding walk gave for the same bytes, so
        // the two walks are held against each other and not against a table of results.
        const auto [kinds, values] =
            CheckedValues(ArrayItems(ToPairs(decoding.Elements()), "OrderElementType", "OrderElementValue"));
        ASSERT_EQ(scanned[0].second.AsByteArray(), kinds) << round;
        ASSERT_EQ(scanned[1].second.AsValueArray(), values) << round;
    }
}

TEST(DrawingOrders, TheParseDecodesTheOrdersWhoseValuesItsCheckReads)
{
    // Each order with all its parameters: the parse's walk decodes it when
    // its decoded items hold a value that the check reads, and lists what
    // the decoding gives.
    for (const auto family : {AttributeOrders(), PrimitiveOrders()}) {
        for (const DrawingOrderEntry& entry : family) {
            SCOPED_TRACE(entry.acronym);
            // A fixed order gets one value byte and a long order a length of 20 with that many
            // bytes. An order of any other form is its code alone.
            Bytes order{entry.code};
            if (entry.form == OrderForm::Fixed)
                order.push_back(0x01);
            else if (entry.form == OrderForm::Long)
                order = order + Bytes{20} + Bytes(20, 0x01);
            const OrderWalk decoded = WalkOrders(order);
            DecoderCore scanning;
            LoadField(scanning, FieldBytes(sf::GAD, order));
            ScanDrawingOrders(scanning, scanning.lngEnd);
            const auto [kinds, values] = CheckedValues(decoded.items);
            // The entry at index 0 is always there, so a size above 1 means that a value was
            // listed. The flag in the order table must agree both ways: a flagged order without
            // such a value fails, and so does an unflagged order with one.
            EXPECT_EQ(entry.checked, kinds.size() > 1);
            const Expected scanned = ToPairs(scanning.Elements());
            ASSERT_EQ(scanned.size(), 2U);
            EXPECT_EQ(scanned[0].second.AsByteArray(), kinds);
            EXPECT_EQ(scanned[1].second.AsValueArray(), values);
        }
    }
}

// ---- Through the decoder ------------------------------------------------------------

class DrawingOrderFile : public ::testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so each gets a directory object
    // of its own.
    TempDir dir;
};

TEST_F(DrawingOrderFile, SplitOrderDecodesTheSameInAnyOrder)
{
    // A string split over two graphics fields, then a third field.
    const Bytes string = LongOrder(0x83, ebcdic037("abcdefghij"));
    // The string order has twelve bytes: code, length 0A and ten letters. The first field takes
    // seven of them, which is the code, the length and the letters a to e.
    const Bytes first = Bytes{0x18, 0x07} + Bytes(string.begin(), string.begin() + 7);
    // The five letters left over open the second field, and a complete order follows so that there
    // is something to decode behind them.
    const Bytes second = Bytes(string.begin() + 7, string.end()) + LongOrder(0x21, Words({5, 6}));
    const Bytes third = Bytes{0x00, 0x71, 0x00};
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::GAD, first).add(sf::GAD, second).add(sf::GAD, third);
    const auto path = WriteFile(dir, "split.afp", builder.bytes());

    const std::vector<ParsedField> parsed = ParseFields(path);
    ASSERT_EQ(parsed.size(), 3U);
    for (const auto& field : parsed) {
        // Parsing marks the fields as unread and leaves out the order arrays. These appear when a
        // field is decoded on demand.
        EXPECT_EQ(ValueOf(field.elements, "Unread"), ElementValue(std::int16_t{1}));
        EXPECT_FALSE(Contains(field.elements, "OrderElementType"));
    }
    // The parse keeps the incoming count with each field. The second one records the five letters
    // owed to it, which is what lets it be decoded without decoding the first again.
    EXPECT_EQ(parsed[1].context.intContinuationCount, 5);

    const std::vector<std::string> names[] = {
        {"OrderElementType", "OrderElementValue", "ContInNextSF"},
        {"ContFromLastSF", "OrderElementType", "OrderElementValue"},
        {"OrderElementType", "OrderElementValue"},
    };
    // The split string is not put together: the first field shows abcde and marks the cut, and the
    // second passes over the other letters without an item.
    const Expected items[] = {
        Order("GSLT", {{"LineType", U8(7)}}) + Order("GCCHST", {{"DrawString", "abcde"}, {"OrderCut", true}}),
        Order("GSCP", {{"GPSPosX", 5}, {"GPSPosY", 6}}),
        Order("GNOP1", {{"GPSNoOp", I16(1)}}) + Order("End Segment", {{"EndSegment", true}}),
    };
    // The sequence begins with the last field, goes backwards and comes to each field more than
    // once. A result that depended on the field decoded just before would differ between the
    // visits.
    for (const int i : {2, 1, 0, 1, 0, 1, 2}) {
        SCOPED_TRACE(i);
        const Expected elements = DecodeOnDemand(path, parsed[static_cast<std::size_t>(i)]);
        EXPECT_EQ(NamesOf(elements), names[i]);
        EXPECT_EQ(ArrayItems(elements, "OrderElementType", "OrderElementValue"), items[i]);
    }
}

}  // namespace
}  // namespace quillmark::testing
