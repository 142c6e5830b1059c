// The object content decoders that the structured fields call but whose
// content is not decoded yet. Each keeps the decoder state as it is: the
// graphics data field shows its frame.
//
// A decoder of object content that is added replaces its function here.

#include "decoder/DecoderCore.h"

namespace quillmark {

void DecoderCore::DecodeDrawingOrders(std::int32_t /*end*/) {}

}  // namespace quillmark
