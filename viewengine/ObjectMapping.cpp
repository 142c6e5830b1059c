/*
 * Works out where an object is drawn and how its content is scaled and shifted into that area.
 * ObjectAreaOf copies the geometry from the page, FindMappingOption reads the option from
 * triplets, and MapSpace turns an option and two sizes into scale and offset.
 */
#include "viewengine/ObjectMapping.h"

#include <algorithm>

#include "viewengine/FieldBytes.h"

namespace quillmark {

// The mapping stays empty, so no option overrides the object's own unless the caller sets one.
ObjectArea ObjectAreaOf(const PageObject& object)
{
    ObjectArea area;
    area.origin = object.origin;
    area.dblWidth = object.dblWidth;
    area.dblHeight = object.dblHeight;
    area.dblOrientation = object.dblOrientation;
    area.bolSizeKnown = object.bolSizeKnown;
    area.lngPageOffset = object.lngPageOffset;
    return area;
}

bool FindMappingOption(std::span<const std::uint8_t> triplets, MappingOption& option)
{
    bool found = false;
    field_bytes::ForEachTriplet(triplets, [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
        if (tid == 0x04 && !c.empty()) {
            // The last such triplet wins. The value is not checked, so an unknown one ends in
            // MapSpace's default case; without a triplet, option keeps the caller's value.
            option = static_cast<MappingOption>(c[0]);
            found = true;
        }
    });
    return found;
}

SpaceMapping MapSpace(MappingOption option, double areaWidth, double areaHeight, double spaceWidth,
                      double spaceHeight)
{
    SpaceMapping m;
    // Guards the divisions below; without four positive sizes the scale stays 1 and the offset 0.
    const bool sized = areaWidth > 0 && areaHeight > 0 && spaceWidth > 0 && spaceHeight > 0;
    switch (option) {
    case MappingOption::ScaleToFit:
        if (sized) {
            // The smaller ratio keeps the proportions: a 1440 by 1440 space in a 2880 by 1440 area
            // gets scale 1 and offsetX 720.
            const double scale = std::min(areaWidth / spaceWidth, areaHeight / spaceHeight);
            m.scaleX = m.scaleY = scale;
            m.offsetX = (areaWidth - spaceWidth * scale) / 2.0;
            m.offsetY = (areaHeight - spaceHeight * scale) / 2.0;
        }
        break;
    case MappingOption::ScaleToFill:
        if (sized) {
            m.scaleX = areaWidth / spaceWidth;
            m.scaleY = areaHeight / spaceHeight;
        }
        break;
    case MappingOption::CenterAndTrim:
        // Negative when the space is larger: 2880 in 1440 gives -720, trimming both sides equally.
        m.offsetX = (areaWidth - spaceWidth) / 2.0;
        m.offsetY = (areaHeight - spaceHeight) / 2.0;
        break;
    case MappingOption::ReplicateAndTrim:
        m.replicate = true;
        break;
    default:
        // Position, position and trim, the point-to-pel migrations and
        // anything unknown: the space's origin at the area's origin, at its
        // own size.
        break;
    }
    return m;
}

}  // namespace quillmark
