#include "decoder/ContinuedContent.h"

#include "decoder/DecoderCore.h"

namespace quillmark {

std::int32_t SkipContinuedBytes(DecoderCore& d, std::int32_t end, bool decode)
{
    if (d.intContinuationCount <= 0)
        return 0;
    if (decode)
        d.AddElement("ContFromLastSF", true);
    const std::int64_t next = std::int64_t{d.lngPos} + d.intContinuationCount;
    d.intContinuationCount = 0;
    if (next > std::int64_t{end} + 1) {
        d.lngPos = end + 1;
        d.intContinuationCount = static_cast<std::int32_t>(next - end - 1);
    } else {
        d.lngPos = static_cast<std::int32_t>(next);
    }
    return d.intContinuationCount;
}

bool PassOnContinuedBytes(DecoderCore& d, std::int32_t end, std::int32_t carried, bool decode)
{
    // A carried count other than 0 is passed on as it stands (the graphics
    // walk passes a marker of its own, see kOrderLengthOwed).
    if (carried == 0 && d.lngPos - 1 <= end)
        return false;
    if (decode)
        d.AddElement("ContInNextSF", true);
    d.intContinuationCount = carried != 0 ? carried : d.lngPos - end - 1;
    return true;
}

}  // namespace quillmark
