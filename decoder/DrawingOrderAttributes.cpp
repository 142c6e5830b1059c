// The drawing orders that set attributes, bracket segments, prologs, areas
// and custom patterns, and the comment and no-operation orders.
//
// Values are given raw; the descriptions name them. Offsets count from the
// code byte.

#include "decoder/ColorSpecification.h"
#include "decoder/DrawingOrders.h"

namespace quillmark {

namespace {

// ---- No-operations, comments and brackets --------------------------------------

void NoOperation(DrawingOrder& o) { o.Add("GPSNoOp", std::int16_t{1}); }

// An order that is skipped: its size is shown.
void SkippedOrder(DrawingOrder& o) { o.Add("GPSNoOp", o.Size()); }

// Text starts after the code and length bytes. With L = 0 the order's last byte is at offset 1, so
// a length of 0 is asked for.
void Comment(DrawingOrder& o) { o.Add("Comment", o.TextFrom(2)); }

template <const char* marker>
void Marker(DrawingOrder& o)
{
    o.Add(marker, true);
}

// Named arrays, because a string literal cannot be a template argument of Marker.
constexpr char kEndProlog[] = "EndProlog";
constexpr char kEndPattern[] = "EndPattern";
constexpr char kEndArea[] = "EndArea";
constexpr char kEndSegment[] = "EndSegment";

void BeginArea(DrawingOrder& o)
{
    o.Add("BeginArea", true);
    // Bits count from the left, bit 0 being X'80': a value byte of X'60' sets both Boundary
    // (X'40') and Inside (X'20').
    if (o.InField(1, 1)) {
        o.Add("Boundary", o.Bit(1, 1));
        o.Add("Inside", o.Bit(1, 2));
    }
}

// The segment header: the flags in byte 7, the segment's size in bytes 8 and 9.
void BeginSegment(DrawingOrder& o)
{
    o.Add("BeginSegment", true);
    if (o.InField(7, 1)) {
        const std::uint8_t flags = o.Byte(7);
        // This flag is inverted: a clear X'80' bit means chained. Flags of X'16' give
        // ChainedSegment true, BeginProlog true and SegmentOrder 2; X'02' or X'04' alone gives
        // order 1, since both bits are needed for 2.
        o.Add("ChainedSegment", (flags & 0x80) == 0);
        o.Add("BeginProlog", (flags & 0x10) != 0);
        o.Add("SegmentOrder", static_cast<std::int16_t>((flags & 0x06) == 0x06 ? 2 : 1));
    }
    o.AddUnsigned("SegmentSize", 8);
}

// ---- Fixed two-byte attributes ------------------------------------------------------

template <const OrderElement& element>
void ByteValue(DrawingOrder& o)
{
    o.AddByte(element, 1);
}

// Each element is a template argument of ByteValue, taken by reference. One without an OrderCheck
// kind is dropped while the parse's check values are listed.
constexpr OrderElement kPatternSID{"PatternSID", OrderCheck::PatternSet};
constexpr OrderElement kForegroundMix{"ForegroundMix"};
constexpr OrderElement kBackgroundMix{"BackgroundMix"};
constexpr OrderElement kLineType{"LineType", OrderCheck::LineType};
constexpr OrderElement kLineEnd{"LineEnd", OrderCheck::LineEnd};
constexpr OrderElement kLineJoin{"LineJoin", OrderCheck::LineJoin};
constexpr OrderElement kPatternSymbol{"PatternSymbol", OrderCheck::PatternSymbol};
constexpr OrderElement kMarkerSymbol{"MarkerSymbol", OrderCheck::MarkerSymbol};
constexpr OrderElement kCHSID{"CHSID"};
constexpr OrderElement kPrecision{"Precision", OrderCheck::Precision};
constexpr OrderElement kCharDirection{"CharDirection", OrderCheck::CharDirection};
constexpr OrderElement kMSID{"MSID"};
// Shared by both line width orders, so the check sees one unit: a multiplier of 2 gives 512, and
// the bytes X'01' X'80' give 384, one and a half times the normal width.
constexpr OrderElement kLineWidth{"LineWidth", OrderCheck::LineWidth};
constexpr OrderElement kCustomPatternSet{"CustomPatternSet", OrderCheck::CustomPatternSet};
constexpr OrderElement kCustomPatternSymbol{"CustomPatternSymbol", OrderCheck::CustomPatternSymbol};

// A colour of the standard table: X'FF00' + the value byte.
void SetColor(DrawingOrder& o)
{
    if (o.InField(1, 1))
        o.Add("Color", std::int32_t{0xFF00 + o.Byte(1)});
}

// The line width in 1/256 of the normal line width: the multiplier × 256.
void SetLineWidth(DrawingOrder& o)
{
    if (o.InField(1, 1))
        o.Add(kLineWidth, std::int32_t{o.Byte(1) * 256});
}

// ---- Long attributes -------------------------------------------------------------------

// Integer and fraction byte together.
void SetFractionalLineWidth(DrawingOrder& o) { o.AddUnsigned(kLineWidth, 2); }

// Dash and move lengths, each an integer and a fraction byte.
void SetCustomLineType(DrawingOrder& o)
{
    // L = 8 gives entries at offsets 2 and 6. With L = 6 the second is incomplete: it is not shown
    // and the order is marked cut. The bytes X'01' X'80' read as 1.5.
    o.ForEachEntry(2, 4, [&o](std::int32_t k) {
        o.Add("CustomLineDash", o.Byte(k) + o.Byte(k + 1) / 256.0);
        o.Add("CustomLineMove", o.Byte(k + 2) + o.Byte(k + 3) / 256.0);
    });
}

void SetCurrentPosition(DrawingOrder& o)
{
    // Each coordinate is tested against the field's end by itself, so a field ending at offset 3
    // of the order still gives GPSPosX.
    o.AddSigned("GPSPosX", 2);
    o.AddSigned("GPSPosY", 4);
}

void SetArcParameters(DrawingOrder& o)
{
    // The names follow the byte order, in which both Minor values lie between the Major ones.
    o.AddSigned("MajorX", 2);
    o.AddSigned("MinorY", 4);
    o.AddSigned("MinorX", 6);
    o.AddSigned("MajorY", 8);
}

// Keeps a known order without elements in the table. Its acronym is still listed and its bytes are
// stepped over, whereas a code missing from the tables ends the walk.
void Nothing(DrawingOrder&) {}

// Read unsigned to agree with SetColor: X'FF06' is 65286 here, but would be -250 as a signed word.
void SetExtendedColor(DrawingOrder& o) { o.AddUnsigned("Color", 2); }

// The character cell: whole sizes, or with a signed fraction word each.
void SetCharacterCell(DrawingOrder& o)
{
    // With L = 4 the order ends at offset 5, so there are no fraction words to read. Otherwise a
    // width of 10 with the fraction X'4000' gives 10.25, and with X'8000', which is negative, 9.5.
    if (o.Length() == 4) {
        o.AddSigned("CellWidth", 2);
        o.AddSigned("CellHeight", 4);
        return;
    }
    if (o.InField(2, 2) && o.InField(6, 2))
        o.Add("CellWidth", o.Signed(2) + o.Signed(6) / 65536.0);
    if (o.InField(4, 2) && o.InField(8, 2))
        o.Add("CellHeight", o.Signed(4) + o.Signed(8) / 65536.0);
}

// Only angles along an axis are named.
void SetCharacterAngle(DrawingOrder& o)
{
    if (!o.InField(2, 4))
        return;
    // An angle off the axes, such as (1, 1), comes back empty and adds no element.
    ElementValue rotation = CharacterRotation(o.Signed(2), o.Signed(4));
    if (!rotation.IsEmpty())
        o.Add("CharRotation", std::move(rotation));
}

// A marker cell size of 0 with the default flag (L 6, bit X'80' of byte 6)
// stands for the default size, given as X'FFFFFF'.
void SetMarkerCell(DrawingOrder& o)
{
    // The length is tested first because byte 6 belongs to this order only when L reaches it; with
    // L = 4 it would be the next order's code.
    const bool defaultFlag = o.Length() == 6 && o.InField(6, 1) && o.Bit(6, 0);
    const auto size = [&](std::int32_t offset) {
        const std::int32_t value = o.Signed(offset);
        // Width and height are replaced independently: with the flag set, a width of 0 and a
        // height of 20 give 16777215 and 20.
        return value == 0 && defaultFlag ? std::int32_t{0xFFFFFF} : value;
    };
    if (o.InField(2, 2))
        o.Add("MarkerCellWidth", size(2));
    if (o.InField(4, 2))
        o.Add("MarkerCellHeight", size(4));
}

void SetPatternReferencePoint(DrawingOrder& o)
{
    if (!o.InField(2, 1))
        return;
    // Bit 0 of the flag byte selects the point (0, 0), and the coordinates at offsets 4 and 6 are
    // then not read.
    if (o.Bit(2, 0)) {
        o.Add("PatternRefPointX", std::int16_t{0});
        o.Add("PatternRefPointY", std::int16_t{0});
        return;
    }
    o.AddSigned("PatternRefPointX", 4);
    o.AddSigned("PatternRefPointY", 6);
}

void SetProcessColor(DrawingOrder& o)
{
    // AddColorSpecification gets the order's window position and target instead of the order
    // itself. Nothing is added when the field ends before offset 3.
    if (o.InField(3, 1))
        AddColorSpecification(o.Decoder(), o.Start(), o.Target());
}

void BeginCustomPattern(DrawingOrder& o)
{
    // The set and symbol carry check kinds and so reach the parse's scan; the four window edges
    // have none and appear only in full decoding.
    o.AddByte(kCustomPatternSet, 4);
    o.AddByte(kCustomPatternSymbol, 5);
    o.AddSigned("CustomPatternWindowL", 6);
    o.AddSigned("CustomPatternWindowR", 8);
    o.AddSigned("CustomPatternWindowB", 10);
    o.AddSigned("CustomPatternWindowT", 12);
}

void DeletePattern(DrawingOrder& o)
{
    o.AddByte(kCustomPatternSet, 4);
    // Offset 5 is the last parameter byte when L = 4. AddByte tests only the field's end, so this
    // length test keeps a shorter order from taking its symbol out of the next one.
    if (o.Length() == 4)
        o.AddByte(kCustomPatternSymbol, 5);
}

using enum OrderForm;

// The scan decodes only entries with this flag. An order whose elements have a check kind needs it
// too, or its values never reach the check.
constexpr bool kChecked = true;

// The form decides how far the walk moves, so a wrong one would misread the orders that follow.
// Codes must be unique across both families, since a later entry replaces an earlier one in the
// index.
constexpr DrawingOrderEntry kOrders[] = {
    {0x00, OneByte, "GNOP1", &NoOperation},
    {0x01, Long, "GCOMT", &Comment},
    {0x04, Long, "GSGCH", &SkippedOrder},
    {0x35, Long, "GSCH", &SkippedOrder},
    {0x43, Long, "GSPICK", &SkippedOrder},
    {0x3E, Fixed, "GEPROL", &Marker<kEndProlog>},
    {0x5E, Long, "GECP", &Marker<kEndPattern>},
    {0x60, Long, "GEAR", &Marker<kEndArea>},
    {0x68, Fixed, "GBAR", &BeginArea},
    {0x70, Long, "Begin Segment", &BeginSegment},
    {0x71, Fixed, "End Segment", &Marker<kEndSegment>},

    {0x08, Fixed, "GSPS", &ByteValue<kPatternSID>, kChecked},
    {0x0A, Fixed, "GSCOL", &SetColor},
    {0x0C, Fixed, "GSMX", &ByteValue<kForegroundMix>},
    {0x0D, Fixed, "GSBMX", &ByteValue<kBackgroundMix>},
    {0x18, Fixed, "GSLT", &ByteValue<kLineType>, kChecked},
    {0x19, Fixed, "GSLW", &SetLineWidth, kChecked},
    {0x1A, Fixed, "GSLE", &ByteValue<kLineEnd>, kChecked},
    {0x1B, Fixed, "GSLJ", &ByteValue<kLineJoin>, kChecked},
    {0x28, Fixed, "GSPT", &ByteValue<kPatternSymbol>, kChecked},
    {0x29, Fixed, "GSMT", &ByteValue<kMarkerSymbol>, kChecked},
    {0x38, Fixed, "GSCS", &ByteValue<kCHSID>},
    {0x39, Fixed, "GSCR", &ByteValue<kPrecision>, kChecked},
    {0x3A, Fixed, "GSCD", &ByteValue<kCharDirection>, kChecked},
    {0x3B, Fixed, "GSMP", &ByteValue<kPrecision>, kChecked},
    {0x3C, Fixed, "GSMS", &ByteValue<kMSID>},

    {0x11, Long, "GSFLW", &SetFractionalLineWidth, kChecked},
    {0x20, Long, "GSCLT", &SetCustomLineType},
    {0x21, Long, "GSCP", &SetCurrentPosition},
    {0x22, Long, "GSAP", &SetArcParameters},
    {0x25, Long, "GSBCOL", &Nothing},
    {0x26, Long, "GSECOL", &SetExtendedColor},
    {0x33, Long, "GSCC", &SetCharacterCell},
    {0x34, Long, "GSCA", &SetCharacterAngle},
    {0x37, Long, "GSMC", &SetMarkerCell},
    {0xA0, Long, "GSPRP", &SetPatternReferencePoint},
    {0xB2, Long, "GSPCOL", &SetProcessColor, kChecked},
    {0xDE, Long, "GBCP", &BeginCustomPattern, kChecked},
    {0xDF, Long, "GDPT", &DeletePattern, kChecked},
};
// Adding or dropping an entry stops the build until this count is changed as well.
static_assert(std::size(kOrders) == 39);

}  // namespace

ElementValue CharacterRotation(std::int32_t x, std::int32_t y)
{
    // Must come first: the next test would also match (0, 0) and return 270. After it only the
    // sign counts, so (0, -5) gives 270 and (7, 0) gives 0.
    if (x == 0 && y == 0)
        return "Default";
    if (x == 0)
        return static_cast<std::int16_t>(y > 0 ? 90 : 270);
    if (y == 0)
        return static_cast<std::int16_t>(x > 0 ? 0 : 180);
    return {};
}

// The index keeps pointers to these entries, so the table behind the span must last as long as the
// program.
std::span<const DrawingOrderEntry> AttributeOrders() { return kOrders; }

}  // namespace quillmark
