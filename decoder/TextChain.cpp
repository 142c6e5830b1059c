// The walk over presentation text.
//
// The control sequences of presentation text are not decoded yet: the walk
// passes over the text and adds nothing.

#include "decoder/DecoderCore.h"

#include <algorithm>

namespace quillmark {

void DecoderCore::WalkTextChain(std::int32_t end) { lngPos = std::max(lngPos, end + 1); }

}  // namespace quillmark
