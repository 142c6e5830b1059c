// The continuation of object content across structured fields, shared by the
// walks over presentation text and graphics drawing orders.
//
// A control sequence or drawing order may run past the end of its field. The
// walk then leaves in `intContinuationCount` the number of bytes that the item
// still owes, and the next walk of that kind skips them before it decodes
// ("ContFromLastSF"). A count beyond the whole next field passes the rest on.
#pragma once

#include "decoder/DecoderCore.h"

#include <cstdint>

namespace quillmark {

// Skips the bytes owed by the field before, from `lngPos` on, and clears the
// count; with `note` adds "ContFromLastSF" when there were any. Returns the
// part of the count that lies beyond `end`, which belongs to the field after
// this one (`lngPos` then stands behind `end`), 0 when all of it lay here.
inline std::int32_t SkipContinuedBytes(DecoderCore& d, std::int32_t end, bool note)
{
    if (d.intContinuationCount <= 0)
        return 0;
    if (note)
        d.AddElement("ContFromLastSF", true);
    const std::int64_t next = std::int64_t{d.lngPos} + d.intContinuationCount;
    d.intContinuationCount = 0;
    if (next > std::int64_t{end} + 1) {
        d.lngPos = end + 1;
        return static_cast<std::int32_t>(next - end - 1);
    }
    d.lngPos = static_cast<std::int32_t>(next);
    return 0;
}

// The end of a walk: when a count is passed on (`carried`, not 0) or the last
// item runs past `end`, adds "ContInNextSF" with `note`, leaves the count for
// the next field and returns true.
inline bool PassOnContinuation(DecoderCore& d, std::int32_t end, std::int32_t carried, bool note)
{
    if (carried == 0 && d.lngPos - 1 <= end)
        return false;
    if (note)
        d.AddElement("ContInNextSF", true);
    d.intContinuationCount = carried != 0 ? carried : d.lngPos - end - 1;
    return true;
}

}  // namespace quillmark
