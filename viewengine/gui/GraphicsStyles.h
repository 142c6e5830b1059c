// The looks of GOCA attribute values: line types as dash patterns, pattern
// symbols as brush styles, mixes as composition modes and marker symbols as
// shapes.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <cstdint>
#include <optional>

namespace quillmark::goca_style {

// The dash pattern of a line type, in line widths; empty for a solid line.
// Nothing for the invisible line.
std::optional<QVector<qreal>> LineDashes(std::uint8_t lineType);

Qt::PenCapStyle LineEnd(std::uint8_t value);
Qt::PenJoinStyle LineJoin(std::uint8_t value);

// The brush of a pattern symbol of the default pattern set; Qt::NoBrush for
// the hollow and blank symbols.
Qt::BrushStyle Pattern(std::uint8_t symbol);

// How a mix draws; nothing for "leave alone" (nothing is drawn).
std::optional<QPainter::CompositionMode> Mix(std::uint8_t value);

// A marker symbol in a cell of 2 x 2 units around (0, 0): the outline to
// stroke and the shape to fill (either may be empty).
struct MarkerShape {
    QPainterPath stroke;
    QPainterPath fill;
};
MarkerShape Marker(std::uint8_t symbol);

}  // namespace quillmark::goca_style
