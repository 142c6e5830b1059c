// The description of font index and font name map groups: not written yet, so
// a field that carries them shows its own lines only.
#include "descriptions/ObjectContentText.h"

namespace quillmark {

void BuildFontGroupText(DescriptionContext& /*context*/) {}

}  // namespace quillmark
