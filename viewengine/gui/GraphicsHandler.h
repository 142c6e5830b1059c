// Draws graphics objects (GOCA): the object's descriptor, its drawing
// orders and the mapping of its window into the object area.
#pragma once

#include "viewengine/gui/PageRenderer.h"

namespace quillmark {

class GraphicsHandler : public IVEObjectHandler {
public:
    bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) override;
};

}  // namespace quillmark
