// Image, medium, page and conditional-processing controls: the IM Image
// Output Control, the Medium Modification Control with its keyword pairs, the
// Composed Text Control, the Presentation Environment Control, the Page
// Modification Control and the Conditional Processing Control with its
// repeating groups.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

namespace quillmark {

namespace {

// ---- IOC IM Image Output Control ----

constexpr LayoutRow kImageOutputControl[] = {
    UnsignedAt("OriginX", 0, 3),
    UnsignedAt("OriginY", 3, 3),
    UnsignedAt("RotationX", 6, 2),
    UnsignedAt("RotationY", 8, 2),
    // 10 to 17 not read
    UnsignedAt("MapX", 18, 2),
    UnsignedAt("MapY", 20, 2),
    // 22, 23 not read; nothing after them
};

// ---- MMC Medium Modification Control ----

constexpr LayoutRow kMediumModificationControl[] = {
    UnsignedAt("ID", 0, 1),  // a Long here, a Byte in the page modification control
    // 1 not read
};
constexpr std::int16_t kKeywordPairLength = 2;
constexpr LayoutRow kKeywordPair[] = {
    ConstantInteger("Length", kKeywordPairLength),
    ByteAt("MMCKeyword", 0),
    ByteAt("MMCValue", 1),
};

void DecodeMediumModificationControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddLayout(d, base, kMediumModificationControl, LayoutBounds::WithinData);
    // Keyword pairs; a single byte left at the end is not decoded.
    d.lngPos = base + 2;
    AddFixedRepetitions(d, kKeywordPair, kKeywordPairLength, LayoutBounds::WithinData);
}

// ---- PMC Page Modification Control ----

constexpr LayoutRow kPageModificationControl[] = {
    ByteAt("ID", 0),
    // 1 not read; triplets from 2
};

// ---- CCP Conditional Processing Control ----

constexpr std::int32_t kCompLengthOffset = 10;

constexpr LayoutRow kConditionalProcessingControl[] = {
    UnsignedAt("Condition", 0, 2),
    UnsignedAt("NextCondition", 2, 2),
    BitAt("CCPBeforeSP", 4, 0),
    BitAt("CCPAfterSP", 4, 1),
    BitAt("CCPSpacing", 4, 2),
    // 5 not read
    UnsignedAt("RepeatCount", 6, 2),
    UnsignedAt("RepeatLength", 8, 2),
    UnsignedAt("CompLength", kCompLengthOffset, 2),
};

// One repeating group: 20 bytes, then the comparison string of the length
// that the control gives.
constexpr std::int32_t kConditionGroupFixedLength = 20;
constexpr LayoutRow kConditionGroup[] = {
    ByteAt("TimingOfAction", 0),
    ByteAt("MMAction", 1),
    TextAt("MMName", 2, 8),
    ByteAt("DMAction", 10),
    TextAt("DMName", 11, 8),
    ByteAt("Comparison", 19),
};

void DecodeConditionalProcessingControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddLayout(d, base, kConditionalProcessingControl, LayoutBounds::WithinData);
    const std::int32_t compLength = d.ReadUnsigned(base + kCompLengthOffset, 2);
    d.lngPos = base + 12;
    for (std::int32_t group = 1; d.lngPos < d.lngEnd; ++group) {
        AddRepetitionMark(d, "BeginRepetition", group);
        AddLayout(d, d.lngPos, kConditionGroup, LayoutBounds::WithinData);
        const std::int32_t compString = d.lngPos + kConditionGroupFixedLength;
        if (FieldHolds(d, compString, compLength))
            d.AddElement("CompString", d.ReadText(compString, compLength));
        AddRepetitionMark(d, "EndRepetition", group);
        d.lngPos += kConditionGroupFixedLength + compLength;
    }
}

}  // namespace

std::span<const FieldEntry> ImageMediumPageControlFields()
{
    // The composed text control shows its name only: its data are not decoded.
    // The presentation environment control has two bytes not read, then triplets.
    static constexpr FieldEntry kFields[] = {
        {0xA7, 0x7B, "IOC", "IM Image Output Control", &DecodeFixedLayout<kImageOutputControl>},
        {0xA7, 0x88, "MMC", "Medium Modification Control", &DecodeMediumModificationControl},
        {0xA7, 0x9B, "CTC", "Composed Text Control"},
        {0xA7, 0xA8, "PEC", "Presentation Environment Control", &DecodeTripletsOnly<2>},
        {0xA7, 0xAF, "PMC", "Page Modification Control", &DecodeFixedLayout<kPageModificationControl, 2>},
        {0xA7, 0xCA, "CCP", "Conditional Processing Control", &DecodeConditionalProcessingControl},
    };
    return kFields;
}

}  // namespace quillmark
