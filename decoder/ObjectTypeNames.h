// Readable names of registered object-type and media-type identifiers.
#pragma once

#include <cstdint>
#include <string>

namespace quillmark {

class DecoderCore;

// The name of the encoded object identifier whose tag byte X'06' stands at
// window position `position`: ", " followed by the name of an object type,
// media type or colour profile, "Unknown(n)" for an entry the table lacks, or
// ", " alone for an identifier of another kind. The kind and entry are the
// fifth to seventh sub-identifiers of the content (from position + 2 on; the
// length byte is not looked at): the fifth to seventh content bytes when
// every arc is below 128, later bytes when arcs of 128 and more take two
// bytes. An identifier that ends before its seventh sub-identifier (at the
// end of what the readers may read) is of no kind.
std::string ObjectTypeName(const DecoderCore& core, std::int32_t position);

}  // namespace quillmark
