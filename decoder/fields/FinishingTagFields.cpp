// Medium finishing, copy counts and tag logical elements: MFC, MCC and TLE.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

namespace quillmark {

namespace {

// Finishing operations follow only when bit 0 of the first byte is set;
// otherwise the control is a no-operation and nothing more is read.
void DecodeMediumFinishingControl(DecoderCore& d)
{
    const std::int32_t data = d.lngPos;
    if (!d.ReadBit(data, 0)) {
        d.AddElement("NoOp", true);
        return;
    }
    d.AddElement("Collection", d.ReadByte(data + 2));
    d.AddElement("Scope", d.ReadByte(data + 3));
    d.DecodeTripletsFrom(data + 4);
}

constexpr std::int32_t kCopyGroupSize = 6;

constexpr LayoutRow kCopyGroup[] = {
    ConstantInteger("Length", kCopyGroupSize),
    UnsignedAt("FirstCopy", 0, 2),
    UnsignedAt("LastCopy", 2, 2),
    ByteAt("UseMMC", 5),
};

void DecodeMediumCopyCount(DecoderCore& d) { AddFixedRepetitions(d, kCopyGroup, kCopyGroupSize); }

// The attribute name and value triplets make the element's name
// ("Invoice No -> 4711"). It starts empty, so that an element without an
// attribute name never shows the name of the field before it.
void DecodeTagLogicalElement(DecoderCore& d)
{
    d.strResourceName.clear();
    d.DecodeTripletsFrom(d.lngPos);
    d.AddShowResName();
}

}  // namespace

std::span<const FieldEntry> FinishingTagFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA0, 0x88, "MFC", "Medium Finishing Control", &DecodeMediumFinishingControl},
        {0xA2, 0x88, "MCC", "Medium Copy Count", &DecodeMediumCopyCount},
        {0xA0, 0x90, "TLE", "Tag Logical Element", &DecodeTagLogicalElement},
    };
    return kFields;
}

}  // namespace quillmark
