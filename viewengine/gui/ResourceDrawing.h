// Drawing of resources: overlays and page segments (included by Include
// Page Overlay, Include Page Segment, Include Object or the medium map) are
// drawn as pages of their own at the include's origin and orientation with
// the renderer that draws the page; objects that an Include Object brings
// in by name are drawn by the handler of their kind from the resource's
// fields. A resource found nowhere is drawn as an outlined, labelled box.
//
// An overlay or page segment that includes itself, directly or through
// others, is not drawn again, and the chain of includes is at most
// kIncludeDepth deep; one page draws at most kIncludeLimit resources.
#pragma once

#include <cstdint>

#include "viewengine/gui/PageRenderer.h"

namespace quillmark {

inline constexpr std::size_t kIncludeDepth = 8;
inline constexpr std::int32_t kIncludeLimit = 10'000;

// True for an image, graphics, bar code or object container that an
// Include Object field brings in.
bool IsIncludedObject(const PageObject& object);
// Draws it; false when it cannot be drawn at all (no resolver or no handler
// of its kind), and the renderer shows its box.
bool DrawIncludedObject(QPainter& painter, const PageObject& object, const VEDrawContext& context);

// Draws overlays and page segments.
class ResourcePageHandler : public IVEObjectHandler {
public:
    bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) override;
};

}  // namespace quillmark
