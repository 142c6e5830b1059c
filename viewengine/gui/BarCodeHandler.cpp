/*
 * Draws a bar code object in three steps: it collects the descriptor and mapping option from the
 * object's fields, sets the painter up so that presentation space units land in the object area,
 * and then encodes and paints the data fields one by one. The encoder returns plain shapes, so
 * painting knows nothing of symbologies. A symbol that fails becomes a labelled box with a note
 * and does not stop the ones after it.
 */
#include "viewengine/gui/BarCodeHandler.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "viewengine/BarCodeSymbol.h"
#include "viewengine/FieldIds.h"
#include "viewengine/FieldWalk.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/PageLoader.h"
#include "viewengine/ObjectMapping.h"
#include "viewengine/gui/FontCatalogue.h"

namespace quillmark {

namespace {

QColor ToQColor(const VEColor& c) { return QColor(c.r, c.g, c.b); }

// Paints in a fixed order, boxes, hexagons, rings, then text, so later shapes cover earlier ones.
// Pen, brush and font are left changed; the caller's save and restore put them back.
void DrawShapes(QPainter& painter, const BarCodeShapes& shapes, const QColor& color, const QFont& baseFont)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const BarCodeShapes::Box& box : shapes.boxes)
        painter.drawRect(QRectF(box.x, box.y, box.width, box.height));
    for (const BarCodeShapes::Hexagon& h : shapes.hexagons) {
        QPolygonF hexagon;
        const double r = h.diameter / 2.0;
        // With diameter 20 at (50, 50) and no rotation, k = 0 gives 90 degrees and the corner (50,
        // 60), which is the bottom since y grows downwards; k = 3 gives the top corner (50, 40).
        for (int k = 0; k < 6; ++k) {
            // Pointed at top and bottom when not rotated.
            const double a = (90.0 + 60.0 * k + h.rotation) * std::numbers::pi / 180.0;
            hexagon << QPointF(h.x + r * std::cos(a), h.y + r * std::sin(a));
        }
        painter.drawPolygon(hexagon);
    }
    for (const BarCodeShapes::Ring& ring : shapes.rings) {
        // Background rings are painted white over what is already there, so the order of the rings
        // matters.
        const QColor ink = ring.background ? QColor(Qt::white) : color;
        const double r = ring.diameter / 2.0;
        // The pen is centred on the circle: diameter 10 and width 2 put ink from radius 4 to
        // radius 6. A width of 0 means a filled disc.
        if (ring.width > 0.0) {
            QPen pen(ink);
            pen.setWidthF(ring.width);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
        }
        painter.drawEllipse(QPointF(ring.x, ring.y), r, r);
    }
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    for (const BarCodeShapes::Text& text : shapes.texts) {
        QFont font = baseFont;
        // Qt refuses a pixel size of 0, which a text size of 0.4 would round to.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.size))));
        painter.setFont(font);
        const QString string = QString::fromUtf8(text.utf8.data(), static_cast<qsizetype>(text.utf8.size()));
        const double width = QFontMetricsF(font).horizontalAdvance(string);
        // Alignment 1 starts the text at x, 2 ends it there, and other values centre it: a width
        // of 100 at x = 500 starts at 450.
        const double x = text.halign == 1 ? text.x : text.halign == 2 ? text.x - width : text.x - width / 2.0;
        painter.drawText(QPointF(x, text.y), string);
    }
}

// A symbol that is not drawn: a box from its origin with its name and why.
void DrawSymbolBox(QPainter& painter, QPointF origin, QSizeF space, const BarCodeSymbol& symbol, const QFont& baseFont)
{
    // The box takes the room right of and below the origin, within limits: 5000 units left give
    // 4320, and an origin beyond the space, which leaves a negative rest, still gives 1440.
    const double width = std::clamp(space.width() - origin.x(), 1440.0, 4320.0);
    const double height = std::clamp(space.height() - origin.y(), 720.0, 1440.0);
    const QString label = QString::fromUtf8(PageObjectKindName(PageObject::Kind::BarCode)) + ": " +
                          QString::fromStdString(symbol.strName);
    DrawLabelledBox(painter, QRectF(origin, QSizeF(width, height)), QColor(250, 236, 236), QColor(160, 90, 90),
                    baseFont, 120, QColor(110, 60, 60), label);
}

}  // namespace

bool BarCodeHandler::Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    const std::vector<ObjectField> fields = ReadObjectFields(context, object);
    std::optional<BarCodeDescriptor> descriptor;
    MappingOption option = MappingOption::Position;
    for (const ObjectField& field : fields) {
        // The first descriptor that can be read wins; after an unreadable one the next is tried.
        if (field.id == ve_sf::BDD && !descriptor) {
            descriptor = ReadBarCodeDescriptor(field.data);
        } else if (field.id == ve_sf::MBC && field.data.size() > 2) {
            const std::span<const std::uint8_t> group(field.data);
            // Only the first repeating group is looked at. Its length includes its own two bytes
            // and is cut to the data present; at 2 or less there are no triplets, and the
            // subtraction below would wrap.
            const std::size_t length = std::min<std::size_t>((group[0] << 8) | group[1], group.size());
            if (length > 2)
                FindMappingOption(group.subspan(2, length - 2), option);
        }
    }
    // The painter has not been touched yet when this returns false.
    if (!descriptor) {
        context.Note(ve_message::kBarCodeNoDescriptor,
                     "A bar code object has no usable bar code data descriptor; it is shown as a box.");
        return false;
    }

    const QSizeF area(object.dblWidth, object.dblHeight);
    // Each dimension falls back to the object area by itself when the descriptor gives none.
    const QSizeF space(descriptor->spaceWidth > 0 ? descriptor->spaceWidth : area.width(),
                       descriptor->spaceHeight > 0 ? descriptor->spaceHeight : area.height());
    const SpaceMapping mapping = MapSpace(option, area.width(), area.height(), space.width(), space.height());
    // The order counts: move to the object's origin, turn about it, clip in area units, and only
    // then apply the mapping. A clip set after the scaling would be scaled too.
    painter.translate(object.origin.x, object.origin.y);
    if (object.dblOrientation != 0.0)
        painter.rotate(object.dblOrientation);
    if (mapping.clip)
        painter.setClipRect(QRectF(QPointF(0, 0), area), Qt::IntersectClip);
    painter.translate(mapping.offsetX, mapping.offsetY);
    painter.scale(mapping.scaleX, mapping.scaleY);

    // The interpretation's font: the page's font of the descriptor's local
    // identifier, else the default font (X'FF' is the printer's default).
    const auto font = std::ranges::find(context.page.fonts, descriptor->fontLid, &FontUse::intLocalId);
    const QFont baseFont =
        context.fonts.DrawingFont(descriptor->fontLid != 0xFF && font != context.page.fonts.end() ? &*font : nullptr);
    std::size_t symbols = 0;
    for (const ObjectField& field : fields) {
        if (field.id != ve_sf::BDA)
            continue;
        // Fields are counted before they are read, so unreadable ones use up the limit as well.
        if (++symbols > kBarCodeSymbolLimit) {
            context.Note(ve_message::kBarCodeTooManySymbols,
                         "A bar code object holds more than " + std::to_string(kBarCodeSymbolLimit) +
                             " symbols; the rest are left out.");
            break;
        }
        const std::optional<BarCodeData> data = ReadBarCodeData(field.data);
        if (!data) {
            context.Note(ve_message::kBarCodeShortData,
                         "A bar code data field is shorter than its flags and symbol origin; it is left out.");
            continue;
        }
        const QPointF origin(data->originX * descriptor->unitX, data->originY * descriptor->unitY);
        const BarCodeSymbol symbol = EncodeBarCode(*descriptor, *data);
        // Each symbol starts from the same transform; without this pair the origins would add up.
        painter.save();
        if (symbol.status == BarCodeSymbol::Status::Drawn) {
            painter.translate(origin);
            DrawShapes(painter, symbol.shapes, ToQColor(symbol.color), baseFont);
        } else {
            // The box is given the origin instead of a moved painter, because its size depends on
            // where the origin lies in the space.
            DrawSymbolBox(painter, origin, space, symbol, baseFont);
            if (symbol.status == BarCodeSymbol::Status::Unsupported)
                context.Note(ve_message::kBarCodeUnsupported, symbol.strError);
            else
                context.Note(ve_message::kBarCodeUnencodable, "A bar code of type " + symbol.strName +
                                                                  " cannot encode its data (" + symbol.strError +
                                                                  "); it is shown as a box.");
        }
        painter.restore();
    }
    // Also true when symbols were replaced by boxes or left out.
    return true;
}

}  // namespace quillmark
