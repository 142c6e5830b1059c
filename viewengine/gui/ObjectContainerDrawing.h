// Object containers on a page: the data of the Object Container Data fields,
// typed by the registered object identifier of the Begin Object Container's
// Object Classification triplet (JPEG, PNG, GIF and JPEG 2000 through Qt's
// image readers, TIFF through libtiff, PDF pages through poppler), sized by
// the data's own resolution and placed in the object area by the mapping
// option of the Map Container Data field or of the including field.
//
// DrawObjectContainer is the core: it takes a container's fields (a held
// container's, or those of a container found as a resource) and the object
// area, so that the drawing of included objects can use it too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "viewengine/ObjectMapping.h"
#include "viewengine/gui/PageRenderer.h"

namespace quillmark {

// Message numbers of object container drawing.
namespace ve_message {
inline constexpr std::int32_t kContainerTypeNotDrawn = 2120;
inline constexpr std::int32_t kContainerNoData = 2121;
inline constexpr std::int32_t kContainerDataUnreadable = 2122;
inline constexpr std::int32_t kContainerTooLarge = 2123;
inline constexpr std::int32_t kContainerPdfLocked = 2124;
inline constexpr std::int32_t kContainerPageMissing = 2125;
inline constexpr std::int32_t kContainerCut = 2126;
}  // namespace ve_message

// The object area a container is drawn into, and what an including field
// says of the drawing.
using ContainerPlacement = ObjectArea;

// The placement of a container: its object area from the page, and the
// page an include selects.
inline ContainerPlacement PlacementOf(const PageObject& object) { return ObjectAreaOf(object); }

// The pixels of one decoded image are capped; larger images are read
// reduced where the format allows, else refused.
inline constexpr std::int64_t kContainerPixelLimit = 64LL * 1024 * 1024;

// Draws the container whose fields run from its Begin to its End field.
// False when nothing of it could be drawn; problems are noted in the context.
bool DrawObjectContainer(QPainter& painter, std::span<const ObjectField> fields, const ContainerPlacement& placement,
                         const VEDrawContext& context);

// The drawing handler of held object containers.
class ObjectContainerHandler : public IVEObjectHandler {
public:
    bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) override;
};

}  // namespace quillmark
