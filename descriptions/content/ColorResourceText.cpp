// The description of colour management resources: not written yet, so
// a field that carries them shows its own lines only.
#include "descriptions/ObjectContentText.h"

namespace quillmark {

void BuildColorResourceText(DescriptionContext& /*context*/) {}

}  // namespace quillmark
