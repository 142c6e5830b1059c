// The object content decoders that the structured fields call but whose
// content is not decoded yet. Each keeps the decoder state as it is: the
// object container data stay collected in `bytContainerData` for the decoder
// that reads them.
//
// A decoder of object content that is added replaces its function here.

#include "decoder/DecoderCore.h"

namespace quillmark {

void DecoderCore::DecodeColorResource() {}

void DecoderCore::DecodeMetadataObject() {}

}  // namespace quillmark
