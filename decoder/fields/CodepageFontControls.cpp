// Code page and font controls: the Code Page Control, the Font Control and
// the Coded Font Control. The first two also leave in the decoder the group
// lengths and counts that the index and map fields after them are read with.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

namespace quillmark {

namespace {

// ---- CPC Code Page Control ----

constexpr std::int32_t kCPIGroupLengthOffset = 9;
constexpr std::int32_t kSpaceSectionOffset = 10;

// The space character's section is given only for code pages with two-byte
// code points (group length 11 or 255).
void AddSpaceSection(DecoderCore& d, std::int32_t base)
{
    const std::uint8_t groupLength = d.ReadByte(base + kCPIGroupLengthOffset);
    if ((groupLength == 11 || groupLength == 255) && FieldHolds(d, base + kSpaceSectionOffset, 1))
        d.AddElement("SpaceSection", d.ReadByte(base + kSpaceSectionOffset));
}

constexpr LayoutRow kCodePageControl[] = {
    Text500At("DefaultCharID", 0, 8),
    BitAt("CharInvalid", 8, 0),
    BitAt("Charnopres", 8, 1),
    BitAt("Charnoincrem", 8, 2),
    ByteIntegerAt("CPType", kCPIGroupLengthOffset),
    CustomRow(&AddSpaceSection),
    HexAt("SpaceCode", 11, 1),
    BitAt("CPISort", 12, 0),
};

void DecodeCodePageControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddLayout(d, base, kCodePageControl, LayoutBounds::WithinData);
    if (FieldHolds(d, base + kCPIGroupLengthOffset, 1))
        d.intCPIGroupLength = d.ReadByte(base + kCPIGroupLengthOffset);
}

// ---- FNC Font Control ----
//
// The fields from offset 22 on are optional: each stands only when the data
// hold it.

constexpr std::int32_t kPatternTechnologyOffset = 1;
constexpr std::int32_t kFNIGroupLengthOffset = 15;
constexpr std::int32_t kFNNNameCountOffset = 40;

constexpr LayoutRow kFontControl[] = {
    // 0 not read
    ByteAt("PatternTech", kPatternTechnologyOffset),
    // 2 not read
    BitAt("MICRFont", 3, 0),
    BitAt("FontExtension", 3, 1),
    BitAt("MonoSpaced", 3, 6),
    ByteAt("UnitBaseX", 4),
    ByteAt("UnitBaseY", 5),
    UnsignedAt("PageBaseUnitsX", 6, 2),
    UnsignedAt("PageBaseUnitsY", 8, 2),
    UnsignedPlusOneAt("CharBoxWidth", 10, 2),
    UnsignedPlusOneAt("CharBoxHeight", 12, 2),
    ByteAt("FNOElementLength", 14),
    ByteIntegerAt("FNIElementLength", kFNIGroupLengthOffset),
    BytePowerOfTwoAt("RasterDataAlign", 16),
    UnsignedAt("RasterDataCount", 17, 3),
    ByteAt("FNPElementLength", 20),
    ByteAt("FNMElementLength", 21),
    ByteAt("ShapeUnitBaseX", 22),
    ByteAt("ShapeUnitBaseY", 23),
    UnsignedAt("ShapeUnitsX", 24, 2),
    UnsignedAt("ShapeUnitsY", 26, 2),
    UnsignedAt("OutlineDataCount", 28, 4),
    // 32 to 34 not read
    ByteAt("FNNElementLength", 35),
    UnsignedAt("FNNDataCount", 36, 4),
    UnsignedAt("FNNIBMName", kFNNNameCountOffset, 2),
    // triplets from 42
};

void DecodeFontControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddLayout(d, base, kFontControl, LayoutBounds::WithinData);
    // A value the field does not hold leaves the one of an earlier control.
    if (FieldHolds(d, base + kPatternTechnologyOffset, 1))
        d.bytPatternTechnology = d.ReadByte(base + kPatternTechnologyOffset);
    if (FieldHolds(d, base + kFNIGroupLengthOffset, 1))
        d.intFNIGroupLength = d.ReadByte(base + kFNIGroupLengthOffset);
    if (FieldHolds(d, base + kFNNNameCountOffset, 2))
        d.lngFNNNameCount = d.ReadUnsigned(base + kFNNNameCountOffset, 2);
    d.DecodeTripletsFrom(base + 42);
}

// ---- CFC Coded Font Control ----

constexpr LayoutRow kCodedFontControl[] = {
    // The byte counts the bytes of the Coded Font Index groups (25 each).
    ByteRatioAt("CFIElementCount", 0, 25),
    // 1 not read; triplets from 2
};

}  // namespace

std::span<const FieldEntry> CodepageFontControlFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA7, 0x87, "CPC", "Code Page Control", &DecodeCodePageControl},
        {0xA7, 0x89, "FNC", "Font Control", &DecodeFontControl},
        {0xA7, 0x8A, "CFC", "Coded Font Control", &DecodeFixedLayout<kCodedFontControl, 2>},
    };
    return kFields;
}

}  // namespace quillmark
