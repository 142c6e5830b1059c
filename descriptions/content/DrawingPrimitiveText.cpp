// The lines of the drawing primitives: current positions and markers, lines,
// fillets, Bezier curves and relative lines (one text line per segment, put
// together from pieces), character strings, full and partial arcs, images
// and boxes. Coordinates are shown in the drawing's own units as the orders
// carry them.

#include "descriptions/content/DrawingOrderWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

// Wrapped as a std::string so that the marker can end a chain of + whose left side is already a
// string.
std::string Crlf() { return std::string(CRLF); }

// ", Y=" and the Y of the position.
std::string CommaY(const DrawingOrderWalk& w) { return ", Y=" + w.Grouped(w.lngPosY); }

// ---- Positions -------------------------------------------------------------------------------

void PosX(DrawingOrderWalk& w, const ElementValue& value)
{
    // The X is kept twice: as the running position, and in lngX1, from which BoxDirection measures
    // unless FirstCornerY stores another corner first.
    w.lngPosX = value.AsInteger();
    w.lngX1 = w.lngPosX;
}

// Needs the X from PosX first, because the one line written here shows both coordinates.
void PosY(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngPosY = value.AsInteger();
    w.Line(std::string(w.Text(txtCursorPositionX)) + w.Grouped(w.lngPosX) + ", " + std::string(w.Text(txtY2)) +
           w.Grouped(w.lngPosY));
    // Completes the corner that PosX began, so that lngX1 and lngY1 hold the position just shown.
    w.lngY1 = w.lngPosY;
}

void CenterY(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngPosY = value.AsInteger();
    w.Line(std::string(w.Text(txtCenterOfTheArcX)) + w.Grouped(w.lngPosX) + ", " + std::string(w.Text(txtY7)) +
           w.Grouped(w.lngPosY));
}

// Moves only the running X and leaves lngX1 alone. Nothing is written until the matching Y handler
// shows both.
void PointX(DrawingOrderWalk& w, const ElementValue& value) { w.lngPosX = value.AsInteger(); }

// ---- Pieces of one segment's line ----------------------------------------------------------

template <TextVariable label>
void OpenSegment(DrawingOrderWalk& w, const ElementValue&)
{
    // Leaves the line open, without CRLF. The control point pieces add to it, and EndPointY or
    // RelativeY ends it.
    w.Append(w.Prefix() + std::string(w.Text(label)));
}

// Uses the running position as scratch space for the control point. The end point overwrites it
// afterwards, so a finished segment leaves its end there.
template <TextVariable label>
void ControlPointY(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngPosY = value.AsInteger();
    w.Append(", " + std::string(w.Text(label)) + w.Grouped(w.lngPosX) + CommaY(w));
}

void EndPointY(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngPosY = value.AsInteger();
    // Carries the CRLF that closes the line begun by OpenSegment; without it the next segment
    // would run on in the same line.
    w.Append(", " + std::string(w.Text(txtEndpointX)) + w.Grouped(w.lngPosX) + CommaY(w) + Crlf());
}

// Adds the offset to the position reached so far and keeps the bare offset for RelativeY, which
// shows both. From X 100, Y 200, the offsets 20 and -5 give the end point 120, 195 and the offset
// pair 20, -5. The sums carry on into the next relative segment, so no element may be skipped or
// run twice.
void RelativeX(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngPosX += value.AsInteger();
    w.varPendingValue = value;
}

void RelativeY(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngPosY += value.AsInteger();
    w.Append(", " + std::string(w.Text(txtEndpointX2)) + w.Grouped(w.lngPosX) + CommaY(w) + "  (Offset X=" +
             w.c.PlainDecimal(w.varPendingValue) + ", Y=" + w.c.PlainDecimal(value) + ")" + Crlf());
}

// ---- Strings, arcs and images --------------------------------------------------------------

// "(X=", X, ", Y=", Y, ") ": where a string or an image stands.
std::string At(const DrawingOrderWalk& w) { return "(X=" + w.Grouped(w.lngPosX) + CommaY(w) + ") "; }

// Shows the string at the last position and does not advance it. The characters go between the
// quotes unescaped.
void String(DrawingOrderWalk& w, const ElementValue& value)
{
    w.Line(At(w) + std::string(w.Text(txtText4)) + ": \"" + value.AsString() + "\"");
}

void Multiplier(DrawingOrderWalk& w, const ElementValue& value)
{
    // The order carries the multiplier in 256ths, so 384 stands for 1.5. Dividing by a double
    // keeps the fraction that an integer division would drop.
    w.Line(std::string(w.Text(txtEllipse)) + ": " + std::string(w.Text(txtMultiplier)) + ": " +
           w.c.FormatNumber(ElementValue(value.AsDouble() / 256.0), "0.00##"));
}

// There is a single slot, so a pair's second element has to come before the first element of
// another pair, or before RelativeX, which fills the same slot.
void Pending(DrawingOrderWalk& w, const ElementValue& value) { w.varPendingValue = value; }

// Both angles are shown as delivered; no scaling takes place here.
void SweepAngle(DrawingOrderWalk& w, const ElementValue& value)
{
    w.Line(std::string(w.Text(txtStartAngle)) + ": " + w.c.FormatNumber(w.varPendingValue, "0.0##") + "\u00B0 , " +
           std::string(w.Text(txtSweepAngle)) + ": " + w.c.FormatNumber(value, "0.0##") + "\u00B0");
}

void ImageHeight(DrawingOrderWalk& w, const ElementValue& value)
{
    w.Line(At(w) + std::string(w.Text(txtBeginImage)) + ": " + std::string(w.Text(txtImageWidth)) + ": " +
           w.Grouped(w.varPendingValue) + " Pixel , " + std::string(w.Text(txtImageHeight)) + ": " +
           w.Grouped(value) + " Pixel");
}

void ImageData(DrawingOrderWalk& w, const ElementValue& value)
{
    w.LabelLine(txtNoOfBytesWithImage, w.c.PlainDecimal(value));
}

// ---- Boxes -------------------------------------------------------------------------------------

// Counter-clockwise when the corners differ in X and in Y in the same
// direction; clockwise otherwise, also for corners of equal X or equal Y.
std::string_view BoxDirection(const DrawingOrderWalk& w)
{
    // From (0, 0) to (10, 5) both differences are positive, giving CCW; from (0, 5) to (10, 0) dy
    // is -5, giving CW.
    const std::int64_t dx = w.lngX2 - w.lngX1;
    const std::int64_t dy = w.lngY2 - w.lngY1;
    return (dx > 0 && dy > 0) || (dx < 0 && dy < 0) ? "CCW" : "CW";
}

void FirstCornerY(DrawingOrderWalk& w, const ElementValue& value)
{
    // The corner is stored as numbers as well as shown, since the direction can be told only once
    // the second corner is known.
    w.lngX1 = w.varPendingValue.AsInteger();
    w.lngY1 = value.AsInteger();
    w.Line(std::string(w.Text(txtFirstCornerXAxis)) + ": " + w.Grouped(w.varPendingValue) + ", " +
           std::string(w.Text(txtFirstCornerYAxis)) + ": " + w.Grouped(value));
}

void SecondCornerY(DrawingOrderWalk& w, const ElementValue& value)
{
    // Both fields must be set before BoxDirection is called below, as it reads them from the walk.
    w.lngX2 = w.varPendingValue.AsInteger();
    w.lngY2 = value.AsInteger();
    w.Line(std::string(w.Text(txtSecondCornerXAxis)) + ": " + w.Grouped(w.varPendingValue) + ", " +
           std::string(w.Text(txtSecondCornerYAxis)) + ": " + w.Grouped(value) + ", " +
           std::string(w.Text(txtDirection)) + ": " + std::string(BoxDirection(w)));
}

void EdgeVAxis(DrawingOrderWalk& w, const ElementValue& value)
{
    w.Line(std::string(w.Text(txtRoundedCornerEllipseLengthX)) + ": " + w.Grouped(w.varPendingValue) + ", " +
           std::string(w.Text(txtRoundedCornerEllipseLengthY)) + ": " + w.Grouped(value));
}

// X elements only store, Y elements write, so a group must deliver X before Y. No entry sets a
// check; each keeps OrderCheck::None.
constexpr DrawingOrderRule kRules[] = {
    {"GPSPosX", PosX},
    {"CenterPosX", PosX},
    {"GPSPosY", PosY},
    {"CenterPosY", CenterY},
    {"EndPosX", PointX},
    {"Ctrl1PosX", PointX},
    {"Ctrl2PosX", PointX},
    {"RelEndPosX", RelativeX},
    {"DrawLine", OpenSegment<txtLine>},
    {"DrawCurve", OpenSegment<txtCurve>},
    {"DrawBezier", OpenSegment<txtBezierCurve>},
    {"Ctrl1PosY", ControlPointY<txtControlPoint1X>},
    {"Ctrl2PosY", ControlPointY<txtControlPoint2X>},
    {"EndPosY", EndPointY},
    {"RelEndPosY", RelativeY},
    {"DrawString", String},
    {"Multiplier", Multiplier},
    {"StartAngle", Pending},
    {"SweepAngle", SweepAngle},
    {"ImageWidth", Pending},
    {"ImageHeight", ImageHeight},
    {"ImageData", ImageData},
    {"BoxFirstCornerXaxis", Pending},
    {"BoxFirstCornerYaxis", FirstCornerY},
    {"BoxSecondCornerXaxis", Pending},
    {"BoxSecondCornerYaxis", SecondCornerY},
    {"BoxEdgeHAxis", Pending},
    {"BoxEdgeVAxis", EdgeVAxis},
};

}  // namespace

// The span stays valid for the whole run, because the table has static storage.
std::span<const DrawingOrderRule> DrawingPrimitiveRules() { return kRules; }

}  // namespace quillmark
