// The code page that a run of triplets declares for its texts, such as the
// names of a font map's group and the encoding of the font it maps: one rule
// for the decoder's tree and resource index and for the page renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quillmark {

// The identifier of the Coded Graphic Character Set Global Identifier triplet.
inline constexpr std::uint8_t kCodedGraphicCharacterSetId = 0x01;

// Whether text can be read in a code page that a Coded Graphic Character Set
// Global Identifier triplet (X'01') names: the code pages of the registry,
// 1200 as UTF-16BE and every other one through its table. Any other number,
// such as 1208 (UTF-8) or 13488 (UCS-2), names none: the decoder does not
// switch to it, and it declares nothing.
bool IsReadableCodepage(std::int32_t codepage);

// The code page that the X'01' triplets of a run of triplets declare: the
// last of them that names a readable code page counts, for the whole run,
// wherever it stands (the decoder, switching at each one, leaves that code
// page in force); nothing when none does. An X'01' triplet too short to hold
// its code page (fewer than 6 bytes) names none. The run is taken as the
// decoder decodes it: it ends at an invalid triplet (identifier X'00' or
// length 0) and at an identifier the decoder does not know.
std::optional<std::int32_t> DeclaredCodepage(std::span<const std::uint8_t> triplets);

}  // namespace quillmark
