// Draws bar code objects: the symbols of their bar code data fields, encoded
// as their data descriptor says, in the presentation space that the object
// area maps. A symbol that cannot be drawn is shown as a labelled box.
#pragma once

#include "viewengine/gui/PageRenderer.h"

namespace quillmark {

class BarCodeHandler : public IVEObjectHandler {
public:
    bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) override;
};

}  // namespace quillmark
