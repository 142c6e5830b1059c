// Readable names of registered object-type and media-type identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// The fifth to seventh sub-identifiers of an encoded object identifier's
// content (the bytes behind its tag and length), as ObjectTypeName reads
// them; nothing when the content ends before the seventh.
std::optional<std::array<std::uint32_t, 3>> ObjectIdentifierTypeArcs(std::span<const std::uint8_t> content);

// The registered object type n of an identifier 1.3.18.0.4.1.1.n, given as
// its encoded content; nothing for an identifier of another kind.
std::optional<std::uint32_t> RegisteredObjectType(std::span<const std::uint8_t> content);

// The name of registered object type n ("AFPC JPEG Subset"), "" when the
// table lacks it.
std::string_view RegisteredObjectTypeName(std::uint32_t type);

}  // namespace quillmark
