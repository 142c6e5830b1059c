// The description of graphics drawing orders: not written yet, so
// a field that carries them shows its own lines only.
#include "descriptions/ObjectContentText.h"

namespace quillmark {

void BuildDrawingOrderText(DescriptionContext& /*context*/) {}

}  // namespace quillmark
