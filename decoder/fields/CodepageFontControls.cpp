// Code page and font controls: the Code Page Control, the Font Control and
// the Coded Font Control. The first two also leave in the decoder the group
// lengths and counts that the index and map fields after them are read with.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/FixedFields.h"

namespace quillmark {

namespace {

using R = FixedRead;

// ---- CPC Code Page Control ----

// The space character's section is given only for code pages with two-byte
// code points (group length 11 or 255).
bool HasSpaceSection(const DecoderCore& d, std::int32_t base)
{
    const std::uint8_t groupLength = d.ReadByte(base + 9);
    return groupLength == 11 || groupLength == 255;
}

constexpr std::int32_t kCPIGroupLengthOffset = 9;

constexpr FixedField kCodePageControl[] = {
    {0, 8, "DefaultCharID", R::Text500},
    {8, 1, "CharInvalid", R::Bit, 0},
    {8, 1, "Charnopres", R::Bit, 1},
    {8, 1, "Charnoincrem", R::Bit, 2},
    {kCPIGroupLengthOffset, 1, "CPType", R::ByteInteger},
    {10, 1, "SpaceSection", R::Byte, 0, &HasSpaceSection},
    {11, 1, "SpaceCode", R::Hex},
    {12, 1, "CPISort", R::Bit, 0},
};

void DecodeCodePageControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, kCodePageControl);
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

constexpr FixedField kFontControl[] = {
    // 0 not read
    {kPatternTechnologyOffset, 1, "PatternTech", R::Byte},
    // 2 not read
    {3, 1, "MICRFont", R::Bit, 0},
    {3, 1, "FontExtension", R::Bit, 1},
    {3, 1, "MonoSpaced", R::Bit, 6},
    {4, 1, "UnitBaseX", R::Byte},
    {5, 1, "UnitBaseY", R::Byte},
    {6, 2, "PageBaseUnitsX", R::Unsigned},
    {8, 2, "PageBaseUnitsY", R::Unsigned},
    {10, 2, "CharBoxWidth", R::UnsignedPlusOne},
    {12, 2, "CharBoxHeight", R::UnsignedPlusOne},
    {14, 1, "FNOElementLength", R::Byte},
    {kFNIGroupLengthOffset, 1, "FNIElementLength", R::ByteInteger},
    {16, 1, "RasterDataAlign", R::BytePowerOfTwo},
    {17, 3, "RasterDataCount", R::Unsigned},
    {20, 1, "FNPElementLength", R::Byte},
    {21, 1, "FNMElementLength", R::Byte},
    {22, 1, "ShapeUnitBaseX", R::Byte},
    {23, 1, "ShapeUnitBaseY", R::Byte},
    {24, 2, "ShapeUnitsX", R::Unsigned},
    {26, 2, "ShapeUnitsY", R::Unsigned},
    {28, 4, "OutlineDataCount", R::Unsigned},
    // 32 to 34 not read
    {35, 1, "FNNElementLength", R::Byte},
    {36, 4, "FNNDataCount", R::Unsigned},
    {kFNNNameCountOffset, 2, "FNNIBMName", R::Unsigned},
};

void DecodeFontControl(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, kFontControl);
    // A value the field does not hold leaves the one of an earlier control.
    if (FieldHolds(d, base + kPatternTechnologyOffset, 1))
        d.bytPatternTechnology = d.ReadByte(base + kPatternTechnologyOffset);
    if (FieldHolds(d, base + kFNIGroupLengthOffset, 1))
        d.intFNIGroupLength = d.ReadByte(base + kFNIGroupLengthOffset);
    if (FieldHolds(d, base + kFNNNameCountOffset, 2))
        d.lngFNNNameCount = d.ReadUnsigned(base + kFNNNameCountOffset, 2);
    DecodeTripletsFrom(d, base + 42);
}

// ---- CFC Coded Font Control ----

constexpr FixedField kCodedFontControl[] = {
    // The byte counts the bytes of the Coded Font Index groups (25 each).
    {0, 1, "CFIElementCount", R::ByteRatio, 25},
    // 1 not read; triplets from 2
};

}  // namespace

std::span<const FieldEntry> CodepageFontControlFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA7, 0x87, "CPC", "Code Page Control", &DecodeCodePageControl},
        {0xA7, 0x89, "FNC", "Font Control", &DecodeFontControl},
        {0xA7, 0x8A, "CFC", "Coded Font Control", &DecodeFixedFields<kCodedFontControl, 2>},
    };
    return kFields;
}

}  // namespace quillmark
