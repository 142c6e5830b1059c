// The description of image self-defining fields: not written yet, so
// a field that carries them shows its own lines only.
#include "descriptions/ObjectContentText.h"

namespace quillmark {

void BuildImageSegmentText(DescriptionContext& /*context*/) {}

}  // namespace quillmark
