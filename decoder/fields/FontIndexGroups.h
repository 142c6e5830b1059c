// The repeating groups of the Font Index and the Font Pattern Map, decoded on
// demand into the repeating-group arrays and handed over as the pair
// "FontArrayType" / "FontArrayValue".
#pragma once

namespace quillmark {

class DecoderCore;

// The Font Index: groups of the length that the last Font Control gave
// (`intFNIGroupLength`; none when it is 0), each with the character's
// identifier and metrics, and for a raster font (`bytPatternTechnology` 5)
// the 1-based index of its pattern map group.
void DecodeFontIndexGroups(DecoderCore& d);
// The Font Pattern Map: groups of 8 bytes, each a character box and the
// offset of its raster pattern.
void DecodeFontPatternMapGroups(DecoderCore& d);

}  // namespace quillmark
