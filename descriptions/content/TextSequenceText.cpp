// The description of presentation text control sequences: not written yet, so
// a field that carries them shows its own lines only.
#include "descriptions/ObjectContentText.h"

namespace quillmark {

void BuildTextSequenceText(DescriptionContext& /*context*/) {}

}  // namespace quillmark
