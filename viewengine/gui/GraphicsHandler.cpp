/*
 * Gathers the fields of a graphics object, works out how its window maps into the object area, and
 * hands the joined orders to DrawGocaOrders. Collect sorts each field into a GraphicsFields, using
 * AreaSize for the area's size. Draw then reads the descriptor, settles the area size and the
 * window, builds the transform and sets up the painter. Each return of false comes before the
 * painter is touched, so the caller gets it back unchanged.
 */
#include "viewengine/gui/GraphicsHandler.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

#include "viewengine/FieldBytes.h"
#include "viewengine/FieldIds.h"
#include "viewengine/FieldWalk.h"
#include "viewengine/GraphicsData.h"
#include "viewengine/ObjectMapping.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/PageLoader.h"
#include "viewengine/gui/GocaDrawing.h"

namespace quillmark {

namespace {

using namespace field_bytes;

// What the fields of a graphics object hold for drawing.
struct GraphicsFields {
    std::vector<std::uint8_t> descriptor;  // the first GDD's data
    bool hasDescriptor = false;
    // Joined before drawing, so an order may begin in one GAD and end in the next.
    std::vector<std::uint8_t> orders;      // the data of every GAD, one after the other
    std::optional<MappingOption> mapping;  // of the MGO
    double width = 0.0, height = 0.0;      // of the OBD, twips (0: not given)
};

// The object area's size in an Object Area Descriptor, in twips.
void AreaSize(std::span<const std::uint8_t> d, GraphicsFields& g)
{
    // The units must come before the size: a size triplet met while ux or uy is still zero is
    // passed over. With 0.5 twips per unit, an extent of 2880 gives 1440 twips.
    double ux = 0, uy = 0;
    ForEachTriplet(d, [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
        if (tid == 0x4B && c.size() >= 6) {
            ux = TwipsPerUnit(c[0], U16(c, 2));
            uy = TwipsPerUnit(c[1], U16(c, 4));
        } else if (tid == 0x4C && c.size() >= 7 && ux > 0 && uy > 0) {
            g.width = U24(c, 1) * ux;
            g.height = U24(c, 4) * uy;
        }
    });
}

void Collect(std::uint32_t id, std::span<const std::uint8_t> data, GraphicsFields& g)
{
    if (id == gfx_sf::GAD) {
        g.orders.insert(g.orders.end(), data.begin(), data.end());
    } else if (id == gfx_sf::GDD && !g.hasDescriptor) {
        // The flag decides, not the vector, so a first GDD without data still shuts out later
        // ones.
        g.descriptor.assign(data.begin(), data.end());
        g.hasDescriptor = true;
    } else if (id == gfx_sf::MGO && data.size() > 2) {
        // The search starts after the first two bytes. A later MGO replaces the option only when
        // one is found in it.
        MappingOption option{};
        if (FindMappingOption(data.subspan(2), option))
            g.mapping = option;
    } else if (id == ve_sf::OBD) {
        AreaSize(data, g);
    }
}

}  // namespace

bool GraphicsHandler::Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    bool cut = false;
    const std::vector<ObjectField> fields = ReadObjectFields(context, object, &cut);
    if (fields.empty())
        return false;
    if (cut)
        context.Note(gfx_message::kObjectCut, "A graphics object holds more data than is read; it is drawn as far as it is read.");
    GraphicsFields g;
    for (const ObjectField& field : fields)
        Collect(field.id, field.data, g);

    const GraphicsDescriptor descriptor = ReadGraphicsDescriptor(g.descriptor);
    if (descriptor.coordinateFormat != 0x00) {
        context.Note(gfx_message::kCoordinateFormat,
                     "A graphics object gives its coordinates in a format other than two bytes; it is shown as a box.");
        return false;
    }

    double areaWidth = object.dblWidth, areaHeight = object.dblHeight;
    // The object's own size wins when it is known; the OBD only fills in, and only with both
    // extents.
    if (!object.bolSizeKnown && g.width > 0 && g.height > 0) {
        areaWidth = g.width;
        areaHeight = g.height;
    }

    // The window of the presentation space, in drawing units, and its units in twips.
    double ux = descriptor.TwipsPerUnitX(), uy = descriptor.TwipsPerUnitY();
    // The descriptor may give its edges in either order; sorting them keeps the extents positive.
    double left = std::min(descriptor.left, descriptor.right), right = std::max(descriptor.left, descriptor.right);
    double bottom = std::min(descriptor.bottom, descriptor.top), top = std::max(descriptor.bottom, descriptor.top);
    if (!descriptor.hasWindow || ux <= 0 || uy <= 0 || right <= left || top <= bottom) {
        context.Note(gfx_message::kNoWindow,
                     "A graphics object has no valid window in its descriptor; one drawing unit is drawn as one twip.");
        // The window becomes the area itself, so an area 3000 wide gives a space of 3000 twips.
        ux = uy = 1.0;
        left = bottom = 0.0;
        right = areaWidth;
        top = areaHeight;
    }
    const double spaceWidth = (right - left) * ux, spaceHeight = (top - bottom) * uy;
    const MappingOption option = g.mapping.value_or(MappingOption::ScaleToFit);
    // Subtracting the window's edge puts it on the offset: with left -100, ux 2 and scaleX 0.5, x
    // = -100 lands on offsetX and x = 0 lies 100 twips to its right.
    const SpaceMapping m = MapSpace(option, areaWidth, areaHeight, spaceWidth, spaceHeight);

    // x to the right from the window's left edge, y down from its top edge.
    const QTransform toArea(ux * m.scaleX, 0, 0, -uy * m.scaleY, m.offsetX - left * ux * m.scaleX,
                            m.offsetY + top * uy * m.scaleY);

    // Translating before rotating makes the object turn about its own origin.
    painter.translate(object.origin.x, object.origin.y);
    if (object.dblOrientation != 0.0)
        painter.rotate(object.dblOrientation);
    QRectF clip(m.offsetX, m.offsetY, spaceWidth * m.scaleX, spaceHeight * m.scaleY);
    if (m.clip)
        clip = clip.intersected(QRectF(0, 0, areaWidth, areaHeight));
    // The rectangle is in object area coordinates, so it must follow the translation and rotation.
    // Intersecting keeps a clip that is already set.
    painter.setClipRect(clip, Qt::IntersectClip);
    DrawGocaOrders(painter, toArea, descriptor, g.orders, context);
    return true;
}

}  // namespace quillmark
