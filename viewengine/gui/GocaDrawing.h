// Draws the drawing orders of a graphics object with QPainter: lines,
// relative lines, boxes, arcs, fillets, Bezier curves, markers, character
// strings and images, each with its attributes, and areas filled with their
// patterns. Coordinates of the graphics presentation space go through one
// transform into the object area; the painter maps the object area.
#pragma once

#include <QPainter>
#include <QTransform>

#include <cstdint>
#include <set>
#include <span>

#include "viewengine/GraphicsData.h"

namespace quillmark {

struct VEDrawContext;

// Limits of one graphics object: orders interpreted and points (or
// characters) drawn.
inline constexpr std::size_t kGocaOrderLimit = 500'000;
inline constexpr std::size_t kGocaPointLimit = 2'000'000;
// Pixels of one image inside graphics.
inline constexpr std::size_t kGocaImagePixelLimit = 64u * 1024u * 1024u;

// The normal line width of a device, 1/100 inch, when the descriptor gives none.
inline constexpr double kDeviceNormalLineWidth = 14.4;

// Draws the order stream; problems go to the context's notes, each once.
// `toArea` maps the presentation space (y up) to the object area (twips, y down).
void DrawGocaOrders(QPainter& painter, const QTransform& toArea, const GraphicsDescriptor& descriptor,
                    std::span<const std::uint8_t> stream, const VEDrawContext& context);

}  // namespace quillmark
