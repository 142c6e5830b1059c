// The walk over an image segment: the self-defining fields after the fixed
// part of an Image Data Descriptor, or the data of an Image Picture Data
// field, each listed as "BeginSDF" (its name) and its parameters.
//
// A self-defining field may run on into the next structured field (image data
// of up to 65,535 bytes straddle several Image Picture Data fields): the walk
// then adds "ContInNextSF" and keeps the bytes still owed in
// `intContinuationCount`, which the next walk skips ("ContFromLastSF"). The
// count is part of the captured decoding context, so a field decoded on demand
// skips what the field before it owed, whatever was decoded in between.

#include "decoder/ImageSegments.h"

#include "decoder/ColorSpecification.h"
#include "decoder/ContinuedContent.h"
#include "decoder/NamedCodes.h"

namespace quillmark {

namespace {

constexpr std::uint8_t kTwoByteIdentifier = 0xFE;

// The walk. With `decode` off it only moves `lngPos` and the continuation
// count as the decoding walk does, so that both leave the same count.
void WalkImage(DecoderCore& d, std::int32_t end, bool decode)
{
    if (decode)
        d.ResetArrayElements();

    // The rest of a field that began in the structured field before is
    // skipped; a rest beyond this field's end is passed on.
    const std::int32_t carried = SkipContinuedBytes(d, end, decode);

    // A single byte left at the end does not make a field.
    while (d.lngPos < end) {
        const std::int32_t s = d.lngPos;
        const std::uint8_t first = d.ReadByte(s);
        std::uint16_t id = first;
        std::int32_t data = s + 2;
        std::int32_t length = d.ReadByte(s + 1);
        if (first == kTwoByteIdentifier) {
            id = static_cast<std::uint16_t>(first << 8 | d.ReadByte(s + 1));
            length = d.ReadUnsigned(s + 2, 2);
            data = s + 4;
        }
        d.lngPos = data + length;

        if (const ImageFieldEntry* entry = FindImageField(id)) {
            if (decode) {
                d.AddArrayElement("BeginSDF", entry->name);
                entry->decode(ImageFieldData{d, data, length});
            }
        } else if (first != kTwoByteIdentifier) {
            // An unknown one-byte identifier: its length may mean nothing,
            // so the walk ends here. An unknown two-byte one is passed over.
            if (decode)
                d.AddArrayElement("SDFUnknown", HexByte(first));
            d.lngPos = end + 1;
        }
    }

    if (decode)
        d.AddArrays("SDFElementType", "SDFElementValue");
    PassOnContinuedBytes(d, end, carried, decode);
}

}  // namespace

void ImageFieldData::AddBits(std::string_view name, std::uint8_t bits) const
{
    Add(name, bits);
    Add("Steps", ColorSteps(bits));
}

const ImageFieldEntry* FindImageField(std::uint16_t id)
{
    for (const auto fields : {ImageParameterFields(), ImageTileFields()}) {
        for (const ImageFieldEntry& entry : fields) {
            if (entry.id == id)
                return &entry;
        }
    }
    return nullptr;
}

void DecoderCore::DecodeImageSegment(std::int32_t end) { WalkImage(*this, end, true); }

void DecoderCore::CarryImageSegment(std::int32_t end) { WalkImage(*this, end, false); }

}  // namespace quillmark
