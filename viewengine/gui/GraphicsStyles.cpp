/*
 * Turns the one-byte attribute values of drawing orders into Qt pen, brush, composition and marker
 * settings. Dashes, patterns and mixes are looked up in constant tables, while line ends, joins
 * and markers come from switches. Values without an entry fall back to a default, so callers need
 * not check the range first. An empty optional from LineDashes or Mix is a separate answer, not a
 * failed lookup.
 */
#include "viewengine/gui/GraphicsStyles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quillmark::goca_style {

namespace {

// An initializer_list does not own its numbers; they live as long as the static table does. Keep
// an even count in each list, as Qt wants dashes and gaps in pairs.
struct LineTypeDashes {
    std::uint8_t value;
    std::initializer_list<qreal> dashes;
};
// Dash and gap lengths in line widths.
const LineTypeDashes kLineTypes[] = {
    {1, {1, 3}},              // dotted
    {2, {6, 4}},              // short dashed
    {3, {10, 3, 1, 3}},       // dash dot
    {4, {1, 2, 1, 6}},        // double dotted
    {5, {16, 6}},             // long dashed
    {6, {10, 3, 1, 3, 1, 3}}, // dash double dot
};

// Several symbols share a style, but each symbol may have only one row, since the lookup stops at
// the first match.
struct PatternStyle {
    std::uint8_t symbol;
    Qt::BrushStyle style;
};
constexpr PatternStyle kPatterns[] = {
    {1, Qt::Dense1Pattern},  {2, Qt::Dense2Pattern},  {3, Qt::Dense3Pattern},  {4, Qt::Dense4Pattern},
    {5, Qt::Dense5Pattern},  {6, Qt::Dense6Pattern},  {7, Qt::Dense7Pattern},  {8, Qt::Dense7Pattern},
    {9, Qt::VerPattern},     {10, Qt::HorPattern},    {11, Qt::BDiagPattern},  {12, Qt::BDiagPattern},
    {13, Qt::FDiagPattern},  {14, Qt::FDiagPattern},  {15, Qt::NoBrush},       {16, Qt::SolidPattern},
    {64, Qt::NoBrush},
};

struct MixMode {
    std::uint8_t value;
    QPainter::CompositionMode mode;
};
// Mixing colours (or, and) darkens as inks on paper do; exclusive or inverts.
constexpr MixMode kMixes[] = {
    {1, QPainter::CompositionMode_Multiply},
    {4, QPainter::CompositionMode_Difference},
    {6, QPainter::CompositionMode_Multiply},
    {7, QPainter::CompositionMode_Darken},
};
// Kept out of kMixes because no composition mode stands for it; Mix tests it before the table.
constexpr std::uint8_t kLeaveAlone = 5;

// The points do not repeat the first one; closing the subpath adds the last edge, which a stroked
// outline would otherwise lack.
QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Each line runs through the centre and makes two arms, so the angles divide a half turn: a count
// of 3 gives 0, 60 and 120 degrees, a star with six arms.
QPainterPath Spokes(int count)
{
    QPainterPath path;
    for (int k = 0; k < count; ++k) {
        const double a = std::numbers::pi * k / count;
        path.moveTo(std::cos(a), std::sin(a));
        path.lineTo(-std::cos(a), -std::sin(a));
    }
    return path;
}

}  // namespace

// Type 8 gives no value, while an empty list means an undashed line, also for unknown types.
// Lengths scale with the pen: type 2 at width 3 draws 18 and skips 12.
std::optional<QVector<qreal>> LineDashes(std::uint8_t lineType)
{
    if (lineType == 8)
        return std::nullopt;
    for (const LineTypeDashes& t : kLineTypes)
        if (t.value == lineType)
            return QVector<qreal>(t.dashes);
    return QVector<qreal>{};
}

Qt::PenCapStyle LineEnd(std::uint8_t value)
{
    switch (value) {
    case 2: return Qt::SquareCap;
    case 3: return Qt::RoundCap;
    default: return Qt::FlatCap;
    }
}

Qt::PenJoinStyle LineJoin(std::uint8_t value)
{
    switch (value) {
    case 1: return Qt::BevelJoin;
    case 2: return Qt::RoundJoin;
    default: return Qt::MiterJoin;
    }
}

Qt::BrushStyle Pattern(std::uint8_t symbol)
{
    const auto found = std::ranges::find(kPatterns, symbol, &PatternStyle::symbol);
    // Unknown symbols, 0 among them, fill solid; an empty fill needs 15 or 64.
    return found != std::end(kPatterns) ? found->style : Qt::SolidPattern;
}

std::optional<QPainter::CompositionMode> Mix(std::uint8_t value)
{
    if (value == kLeaveAlone)
        return std::nullopt;
    const auto found = std::ranges::find(kMixes, value, &MixMode::value);
    // Values not in the table, 0 among them, paint over what is there.
    return found != std::end(kMixes) ? found->mode : QPainter::CompositionMode_SourceOver;
}

// Shapes are centred on the origin and reach at most 1 along each axis, so the caller sets size
// and place. They are symmetric about the x axis and look the same with y up or down. Either
// stroke or fill gets a path, never both; 64 leaves both empty.
MarkerShape Marker(std::uint8_t symbol)
{
    MarkerShape m;
    switch (symbol) {
    case 2: m.stroke = Spokes(2); break;  // plus
    case 3: m.stroke = Polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}); break;
    case 4: m.stroke = Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}); break;
    case 5: m.stroke = Spokes(3); break;
    case 6: m.stroke = Spokes(4); break;
    case 7: m.fill = Polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}}); break;
    case 8: m.fill = Polygon({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}); break;
    case 9: m.fill.addEllipse(QPointF(0, 0), 1, 1); break;
    case 10: m.stroke.addEllipse(QPointF(0, 0), 1, 1); break;
    case 64: break;  // blank
    default:         // cross, the default marker
        m.stroke.moveTo(-1, -1);
        m.stroke.lineTo(1, 1);
        m.stroke.moveTo(-1, 1);
        m.stroke.lineTo(1, -1);
        break;
    }
    return m;
}

}  // namespace quillmark::goca_style
