// Readable names of registered object-type and media-type identifiers.
#pragma once

#include <cstdint>
#include <string>

namespace quillmark {

class DecoderCore;

// The name of the encoded object identifier whose tag byte X'06' stands at
// window position `position`: ", " followed by the name of an object type,
// media type or colour profile, "Unknown(n)" for an entry the table lacks, or
// ", " alone for an identifier of another kind. Only the fifth to seventh
// content bytes (positions + 6 to + 8) are read.
std::string ObjectTypeName(const DecoderCore& core, std::int32_t position);

}  // namespace quillmark
