// Draws image objects: IOCA images (bilevel, grey and colour; bands, tiles,
// transparency masks, bilevel colours) placed in their object area by the
// mapping option, and IM images (cells, positions, repetition, scaling)
// placed by their output control.
//
// The drawing functions take the object's fields and its area, so that an
// image the page holds and one that an Include Object brings from a resource
// are drawn the same way.
#pragma once

#include <optional>
#include <span>

#include "viewengine/ObjectMapping.h"
#include "viewengine/gui/PageRenderer.h"

namespace quillmark {

// Where an image object lands; a mapping option given takes the place of
// the object's own Map Image Object.
using ImageArea = ObjectArea;

inline ImageArea ImageAreaOf(const PageObject& object) { return ObjectAreaOf(object); }

// Draws an IOCA image object from its fields (Begin Image to End Image).
// False when nothing of it can be drawn; problems go to the context's notes.
bool DrawIocaImage(QPainter& painter, std::span<const ObjectField> fields, const ImageArea& area,
                   const VEDrawContext& context);

// Draws an IM image object from its fields (Begin IM Image to End IM Image)
// at the area's origin and orientation (the page builder takes them from the
// image's output control), at the image's own size and the output control's scale.
bool DrawImImage(QPainter& painter, std::span<const ObjectField> fields, const ImageArea& area,
                 const VEDrawContext& context);

// The handlers of PageObject::Kind::Image and Kind::IMImage. An Image that an
// Include Object names is looked up through the context's resource resolver.
class IocaImageHandler : public IVEObjectHandler {
public:
    bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) override;
};

class ImImageHandler : public IVEObjectHandler {
public:
    bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) override;
};

}  // namespace quillmark
