// How an object's presentation space (an image, a graphics window, a bar
// code symbol, a page segment) is placed in its object area by the mapping
// option of the Map Image / Graphics / Bar Code / Container Data fields or
// of the Include Object field.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "viewengine/PageModel.h"

namespace quillmark {

// Values of the mapping option triplet (X'04').
enum class MappingOption : std::uint8_t {
    Position = 0x00,
    PositionAndTrim = 0x10,
    ScaleToFit = 0x20,
    CenterAndTrim = 0x30,
    ImagePointToPel = 0x41,
    ImagePointToPelDouble = 0x42,
    ReplicateAndTrim = 0x50,
    ScaleToFill = 0x60,
    UP3iPrintDataMapping = 0x70,
};

// Where an object is drawn: its object area (twips of the page, top left
// corner, degrees clockwise), a mapping option that takes the place of the
// object's own (an include's), and the page an include selects.
struct ObjectArea {
    VEPoint origin;
    double dblWidth = 0.0, dblHeight = 0.0;
    double dblOrientation = 0.0;
    bool bolSizeKnown = false;      // else the area takes the object's own size
    std::optional<MappingOption> mapping;
    // Pages of a multi-page object before the one drawn (the including
    // field's Object Offset triplet); 0 draws the first page.
    std::uint32_t lngPageOffset = 0;
};

// The area the page gives the object.
ObjectArea ObjectAreaOf(const PageObject& object);

// The mapping option of a map field's or include field's triplets, when one is there.
bool FindMappingOption(std::span<const std::uint8_t> triplets, MappingOption& option);

// The space drawn at (offsetX, offsetY) of the object area, scaled by
// (scaleX, scaleY): a point (x, y) of the space, in twips at its own size,
// lands at (offsetX + x * scaleX, offsetY + y * scaleY) of the area.
// `clip`: what falls outside the area is trimmed; `replicate`: the space is
// repeated across the area.
struct SpaceMapping {
    double scaleX = 1.0, scaleY = 1.0;
    double offsetX = 0.0, offsetY = 0.0;
    bool clip = true;
    bool replicate = false;
};

// Sizes in twips. A space or area of no size maps at scale 1.
SpaceMapping MapSpace(MappingOption option, double areaWidth, double areaHeight, double spaceWidth,
                      double spaceHeight);

}  // namespace quillmark
