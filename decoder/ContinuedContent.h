// Object content whose last item (a control sequence, a drawing order, a
// self-defining field) runs on into the next structured field.
//
// The walk that meets such an item adds "ContInNextSF" and leaves the bytes
// it still owes in `intContinuationCount`; the next walk adds
// "ContFromLastSF" and skips them. The count is part of the captured
// decoding context, so a field decoded on demand skips what the field before
// it owed whatever was decoded in between. A walk that only moves (the parse)
// passes `decode` false: it leaves the same count and adds nothing.
#pragma once

#include <cstdint>

namespace quillmark {

class DecoderCore;

// At the start of a walk up to `end`: skips the bytes owed by the field
// before. Returns the rest of them that lies beyond `end` (then `lngPos` is
// `end` + 1), 0 when they end within this field.
std::int32_t SkipContinuedBytes(DecoderCore& d, std::int32_t end, bool decode);

// At the end of a walk: when a rest was `carried` through the whole field (a
// count other than 0) or the last item runs past `end`, adds "ContInNextSF",
// sets the count owed and returns true.
bool PassOnContinuedBytes(DecoderCore& d, std::int32_t end, std::int32_t carried, bool decode);

}  // namespace quillmark
