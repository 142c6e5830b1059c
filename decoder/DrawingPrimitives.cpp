// The drawing orders that draw: boxes, lines, markers, fillets, full and
// partial arcs, character strings, images, cubic Bezier curves and relative
// lines. Most come twice: at the current position (X'80' to X'A5') and at a
// given position (the code + X'40'), which names its start point first.
//
// Every coordinate is a signed word (a relative line's offsets signed bytes)
// in the drawing units of the graphics object, given as it stands.

#include "decoder/DrawingOrders.h"

#include <cmath>

namespace quillmark {

namespace {

using enum OrderForm;

// ---- Point lists ----------------------------------------------------------------------

// The end points of lines ("DrawLine") or fillets ("DrawCurve").
template <const char* segment>
void EndPoints(DrawingOrder& o, std::int32_t from)
{
    o.ForEachEntry(from, 4, [&o](std::int32_t k) {
        o.Add(segment, true);
        o.Add("EndPosX", o.Signed(k));
        o.Add("EndPosY", o.Signed(k + 2));
    });
}

constexpr char kDrawLine[] = "DrawLine";
constexpr char kDrawCurve[] = "DrawCurve";
constexpr auto LinePoints = &EndPoints<kDrawLine>;
constexpr auto FilletPoints = &EndPoints<kDrawCurve>;

void MarkerPoints(DrawingOrder& o, std::int32_t from)
{
    o.ForEachEntry(from, 4, [&o](std::int32_t k) {
        o.Add("GPSPosX", o.Signed(k));
        o.Add("GPSPosY", o.Signed(k + 2));
    });
}

void RelativeLinePoints(DrawingOrder& o, std::int32_t from)
{
    o.ForEachEntry(from, 2, [&o](std::int32_t k) {
        o.Add("DrawLine", true);
        o.Add("RelEndPosX", o.SignedByte(k));
        o.Add("RelEndPosY", o.SignedByte(k + 1));
    });
}

void BezierCurves(DrawingOrder& o, std::int32_t from)
{
    o.ForEachEntry(from, 12, [&o](std::int32_t k) {
        o.Add("DrawBezier", true);
        o.Add("Ctrl1PosX", o.Signed(k));
        o.Add("Ctrl1PosY", o.Signed(k + 2));
        o.Add("Ctrl2PosX", o.Signed(k + 4));
        o.Add("Ctrl2PosY", o.Signed(k + 6));
        o.Add("EndPosX", o.Signed(k + 8));
        o.Add("EndPosY", o.Signed(k + 10));
    });
}

// The start point of an order at a given position.
void StartPoint(DrawingOrder& o)
{
    o.AddSigned("GPSPosX", 2);
    o.AddSigned("GPSPosY", 4);
}

// ---- Angles ---------------------------------------------------------------------------------

// Integer degrees in the upper word, the fraction in the lower one, reduced
// into 0 to below 360.
void AddAngle(DrawingOrder& o, std::string_view name, std::int32_t offset)
{
    if (!o.InField(offset, 4))
        return;
    const double degrees = o.Decoder().ReadUnsigned(o.Start() + offset, 4) / 65536.0;
    o.Add(name, degrees - 360.0 * std::floor(degrees / 360.0));
}

// ---- Boxes ------------------------------------------------------------------------------------

// The second corner at `at`, then the axes of the corner ellipse when the
// order is long enough: the vertical one from the horizontal one's bytes when
// only those are there.
void BoxCorners(DrawingOrder& o, std::int32_t at)
{
    o.AddSigned("BoxSecondCornerXaxis", at);
    o.AddSigned("BoxSecondCornerYaxis", at + 2);
    const std::int32_t edges = at + 4;
    if (o.Length() > edges - 2) {
        o.AddUnsigned("BoxEdgeHAxis", edges);
        o.AddUnsigned("BoxEdgeVAxis", o.Length() > edges ? edges + 2 : edges);
    }
}

void BoxAtCurrent(DrawingOrder& o) { BoxCorners(o, 4); }

void Box(DrawingOrder& o)
{
    o.AddSigned("BoxFirstCornerXaxis", 4);
    o.AddSigned("BoxFirstCornerYaxis", 6);
    BoxCorners(o, 8);
}

// ---- Primitives at the current position ---------------------------------------------------

void LineAtCurrent(DrawingOrder& o) { LinePoints(o, 2); }
void MarkerAtCurrent(DrawingOrder& o) { MarkerPoints(o, 2); }
void StringAtCurrent(DrawingOrder& o) { o.Add("DrawString", o.TextFrom(2)); }
void FilletAtCurrent(DrawingOrder& o) { FilletPoints(o, 2); }
void FullArcAtCurrent(DrawingOrder& o) { o.AddUnsigned("Multiplier", 2); }

void ImageAtCurrent(DrawingOrder& o)
{
    o.AddUnsigned("ImageWidth", 4);
    o.AddUnsigned("ImageHeight", 6);
}

void ImageData(DrawingOrder& o)
{
    o.Add("ImageData", o.Length());
    o.Add("HexCode", o.HexFrom(2));
}

void EndImage(DrawingOrder& o) { o.Add("EndImage", true); }
void RelativeLineAtCurrent(DrawingOrder& o) { RelativeLinePoints(o, 2); }

// Centre, multiplier and the two angles from `at`.
void PartialArcFrom(DrawingOrder& o, std::int32_t at)
{
    o.AddSigned("CenterPosX", at);
    o.AddSigned("CenterPosY", at + 2);
    o.AddUnsigned("Multiplier", at + 4);
    AddAngle(o, "StartAngle", at + 6);
    AddAngle(o, "SweepAngle", at + 10);
}

void PartialArcAtCurrent(DrawingOrder& o) { PartialArcFrom(o, 2); }
void BezierAtCurrent(DrawingOrder& o) { BezierCurves(o, 2); }

// ---- Primitives at a given position -------------------------------------------------------

void Line(DrawingOrder& o)
{
    StartPoint(o);
    LinePoints(o, 6);
}

void Marker(DrawingOrder& o)
{
    StartPoint(o);
    MarkerPoints(o, 6);
}

void String(DrawingOrder& o)
{
    StartPoint(o);
    o.Add("DrawString", o.TextFrom(6));
}

void Fillet(DrawingOrder& o)
{
    StartPoint(o);
    FilletPoints(o, 6);
}

void FullArc(DrawingOrder& o)
{
    o.AddSigned("CenterPosX", 2);
    o.AddSigned("CenterPosY", 4);
    o.AddUnsigned("Multiplier", 6);
}

void Image(DrawingOrder& o)
{
    StartPoint(o);
    o.AddUnsigned("ImageWidth", 8);
    o.AddUnsigned("ImageHeight", 10);
}

void RelativeLine(DrawingOrder& o)
{
    StartPoint(o);
    RelativeLinePoints(o, 6);
}

void PartialArc(DrawingOrder& o)
{
    StartPoint(o);
    PartialArcFrom(o, 6);
}

void Bezier(DrawingOrder& o)
{
    StartPoint(o);
    BezierCurves(o, 6);
}

constexpr DrawingOrderEntry kOrders[] = {
    {0x80, Long, "GCBOX", &BoxAtCurrent},
    {0x81, Long, "GCLINE", &LineAtCurrent},
    {0x82, Long, "GCMARK", &MarkerAtCurrent},
    {0x83, Long, "GCCHST", &StringAtCurrent},
    {0x85, Long, "GCFLT", &FilletAtCurrent},
    {0x87, Long, "GCFARC", &FullArcAtCurrent},
    {0x91, Long, "GCBIMG", &ImageAtCurrent},
    {0x92, Long, "GIMD", &ImageData},
    {0x93, Long, "GEIMG", &EndImage},
    {0xA1, Long, "GCRLINE", &RelativeLineAtCurrent},
    {0xA3, Long, "GCPARC", &PartialArcAtCurrent},
    {0xA5, Long, "GCCBEZ", &BezierAtCurrent},

    {0xC0, Long, "GBOX", &Box},
    {0xC1, Long, "GLINE", &Line},
    {0xC2, Long, "GMRK", &Marker},
    {0xC3, Long, "GCHST", &String},
    {0xC5, Long, "GFLT", &Fillet},
    {0xC7, Long, "GFARC", &FullArc},
    {0xD1, Long, "GBIMG", &Image},
    {0xE1, Long, "GRLINE", &RelativeLine},
    {0xE3, Long, "GPARC", &PartialArc},
    {0xE5, Long, "GCBEZ", &Bezier},
};
static_assert(std::size(kOrders) == 22);

}  // namespace

std::span<const DrawingOrderEntry> PrimitiveOrders() { return kOrders; }

}  // namespace quillmark
