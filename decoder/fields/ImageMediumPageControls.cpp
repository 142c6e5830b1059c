// Image, medium, page and conditional-processing controls: the IM Image
// Output Control, the Medium Modification Control with its keyword pairs, the
// Composed Text Control, the Presentation Environment Control, the Page
// Modification Control and the Conditional Processing Control with its
// repeating groups.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/FixedFields.h"

namespace quillmark {

namespace {

using R = FixedRead;

// ---- IOC IM Image Output Control ----

constexpr FixedField kImageOutputControl[] = {
    {0, 3, "OriginX", R::Unsigned},
    {3, 3, "OriginY", R::Unsigned},
    {6, 2, "RotationX", R::Unsigned},
    {8, 2, "RotationY", R::Unsigned},
    // 10 to 17 not read
    {18, 2, "MapX", R::Unsigned},
    {20, 2, "MapY", R::Unsigned},
    // 22, 23 not read; nothing after them
};

// ---- MMC Medium Modification Control ----

constexpr FixedField kMediumModificationControl[] = {
    {0, 1, "ID", R::Unsigned},  // a Long here, a Byte in the page modification control
    // 1 not read
};
constexpr std::int16_t kKeywordPairLength = 2;
constexpr FixedField kKeywordPair[] = {
    {0, 1, "MMCKeyword", R::Byte},
    {1, 1, "MMCValue", R::Byte},
};

void DecodeMediumModificationControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, kMediumModificationControl);
    // Keyword pairs; a single byte left at the end is not decoded.
    d.lngPos = base + 2;
    std::int16_t pair = 0;
    while (d.lngPos < d.lngEnd) {
        ++pair;
        d.AddElement("BeginRepetition", pair);
        d.AddElement("Length", kKeywordPairLength);
        AddFixedFields(d, d.lngPos, kKeywordPair);
        d.AddElement("EndRepetition", pair);
        d.lngPos += kKeywordPairLength;
    }
}

// ---- PEC Presentation Environment Control: two bytes not read, then triplets ----

void DecodePresentationEnvironmentControl(DecoderCore& d) { DecodeTripletsFrom(d, d.lngPos + 2); }

// ---- PMC Page Modification Control ----

constexpr FixedField kPageModificationControl[] = {
    {0, 1, "ID", R::Byte},
    // 1 not read; triplets from 2
};

// ---- CCP Conditional Processing Control ----

constexpr std::int32_t kCompLengthOffset = 10;

constexpr FixedField kConditionalProcessingControl[] = {
    {0, 2, "Condition", R::Unsigned},
    {2, 2, "NextCondition", R::Unsigned},
    {4, 1, "CCPBeforeSP", R::Bit, 0},
    {4, 1, "CCPAfterSP", R::Bit, 1},
    {4, 1, "CCPSpacing", R::Bit, 2},
    // 5 not read
    {6, 2, "RepeatCount", R::Unsigned},
    {8, 2, "RepeatLength", R::Unsigned},
    {kCompLengthOffset, 2, "CompLength", R::Unsigned},
};

// One repeating group: 20 bytes, then the comparison string of the length
// that the control gives.
constexpr std::int32_t kConditionGroupFixedLength = 20;
constexpr FixedField kConditionGroup[] = {
    {0, 1, "TimingOfAction", R::Byte},
    {1, 1, "MMAction", R::Byte},
    {2, 8, "MMName", R::Text},
    {10, 1, "DMAction", R::Byte},
    {11, 8, "DMName", R::Text},
    {19, 1, "Comparison", R::Byte},
};

void DecodeConditionalProcessingControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, kConditionalProcessingControl);
    const std::int32_t compLength = d.ReadUnsigned(base + kCompLengthOffset, 2);
    const FixedField compString = {kConditionGroupFixedLength, compLength, "CompString", R::Text};
    d.lngPos = base + 12;
    std::int16_t group = 0;
    while (d.lngPos < d.lngEnd) {
        ++group;
        d.AddElement("BeginRepetition", group);
        AddFixedFields(d, d.lngPos, kConditionGroup);
        AddFixedField(d, d.lngPos, compString);
        d.AddElement("EndRepetition", group);
        d.lngPos += kConditionGroupFixedLength + compLength;
    }
}

}  // namespace

std::span<const FieldEntry> ImageMediumPageControlFields()
{
    // The composed text control shows its name only: its data are not decoded.
    static constexpr FieldEntry kFields[] = {
        {0xA7, 0x7B, "IOC", "IM Image Output Control", &DecodeFixedFields<kImageOutputControl>},
        {0xA7, 0x88, "MMC", "Medium Modification Control", &DecodeMediumModificationControl},
        {0xA7, 0x9B, "CTC", "Composed Text Control"},
        {0xA7, 0xA8, "PEC", "Presentation Environment Control", &DecodePresentationEnvironmentControl},
        {0xA7, 0xAF, "PMC", "Page Modification Control", &DecodeFixedFields<kPageModificationControl, 2>},
        {0xA7, 0xCA, "CCP", "Conditional Processing Control", &DecodeConditionalProcessingControl},
    };
    return kFields;
}

}  // namespace quillmark
