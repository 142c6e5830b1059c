// The walk over presentation text: control sequences and the runs of text
// between them.
//
// An unchained control sequence is introduced by X'2B' X'D3'; a sequence
// whose function type is odd chains the next one, which follows at once
// without the two bytes. Every other byte belongs to a text run, which ends
// before the next X'2B'.

#include "decoder/ContinuedContent.h"
#include "decoder/ControlSequences.h"
#include "decoder/DecoderCore.h"

#include <algorithm>
#include <limits>

namespace quillmark {

namespace {

constexpr std::uint8_t kEscape = 0x2B;
constexpr std::int32_t kEscapeAndClass = 0x2BD3;
constexpr std::uint8_t kSetCodedFontLocal = 0xF0;

// The walk. With `decode` off it only moves `lngPos` and the continuation
// count as the decoding walk does, so that both leave the same count.
void WalkText(DecoderCore& d, std::int32_t end, bool decode)
{
    if (decode)
        d.ResetArrayElements();

    // The rest of a sequence that began in the field before is skipped. A
    // count beyond this field's end passes the remainder on.
    const std::int32_t carried = SkipContinuedBytes(d, end, decode);

    const ByteReader window = d.WindowReader();
    bool chained = false;
    while (d.lngPos <= end) {
        std::int32_t start = 0;
        if (chained) {
            start = d.lngPos;
        } else if (d.lngPos < end && window.ReadUnsigned(d.lngPos, 2) == kEscapeAndClass) {
            start = d.lngPos + 2;
        } else {
            // A text run: its first byte, then every byte up to the next X'2B'.
            const std::int32_t first = d.lngPos;
            const auto last = static_cast<std::int32_t>(window.Find(kEscape, first + 1, end) - 1);
            if (decode) {
                d.AddArrayElement("BeginSequence", "Free Text");
                d.AddArrayElement("TransparentData", d.ReadTextInCodepage(d.TextCodepage(), first, last - first + 1));
            }
            d.lngPos = last + 1;
            continue;
        }

        const std::int32_t length = window.Byte(start);
        const std::uint8_t functionType = window.Byte(start + 1);
        chained = (functionType & 1) != 0;
        // Set Coded Font Local: the text after it is in that font's encoding.
        if ((functionType & 0xFE) == kSetCodedFontLocal && length >= 3 && start + 2 <= end)
            d.SelectTextFont(window.Byte(start + 2));
        d.lngPos = start + length;
        if (decode)
            d.DecodeControlSequence(end, start, length);
        else if (ControlSequenceAcronym(functionType).empty())
            d.lngPos = end + 1;
        // A length of 0 does not say where the next item begins: the walk
        // ends with that sequence.
        if (length == 0)
            d.lngPos = std::max(d.lngPos, end + 1);
    }

    if (decode)
        d.AddArrays("ArrayElementType", "ArrayElementValue");
    // The last sequence runs on into the next field, or a carried count did
    // not fit into this one.
    if (!PassOnContinuedBytes(d, end, carried, decode) && chained) {
        // The chain is not carried over: the next field starts unchained.
        if (decode)
            d.AddElement("ChainingActiveAtEnd", true);
    }
}

}  // namespace

void DecoderCore::WalkTextChain(std::int32_t end) { WalkText(*this, end, true); }

void DecoderCore::CarryTextChain(std::int32_t end) { WalkText(*this, end, false); }

}  // namespace quillmark
