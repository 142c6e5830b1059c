// Font and code page descriptors and indexes: the Code Page Descriptor and
// Index, the Font Descriptor, the Coded Font Index, and the Font Index and
// Font Pattern Map, whose repeating groups are decoded on demand.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"
#include "decoder/fields/FontIndexGroups.h"

namespace quillmark {

namespace {

// ---- CPD Code Page Descriptor ----

constexpr LayoutRow kCodePageDescriptor[] = {
    Text500At("Description", 0, 32),
    UnsignedAt("CharIDLength", 32, 2),
    UnsignedAt("CPIElementCount", 34, 4),
    UnsignedAt("CHSID2", 38, 2),
    UnsignedAt("CDPID2", 40, 2),
    UnsignedAt("EncodingScheme", 42, 2),
};

// ---- CPI Code Page Index ----
//
// The group layout follows the group length of the last Code Page Control:
// an odd length gives two-byte code points, a length above 240 a count of
// Unicode scalar values and the values after each group.

constexpr LayoutRow kCodePageIndexGroup[] = {
    Text500At("CharID", 0, 8),
    BitAt("CharInvalid", 8, 0),
    BitAt("Charnopres", 8, 1),
    BitAt("Charnoincrem", 8, 2),
};
constexpr LayoutRow kOneByteCharCode[] = {HexAt("CharCode", 9, 1)};
constexpr LayoutRow kTwoByteCharCode[] = {HexAt("CharCode", 9, 2)};
constexpr LayoutRow kUnicodeCharCode[] = {HexAt("UnicodeCharCode", 0, 4)};
constexpr std::int16_t kUnicodeGroupLength = 240;

void DecodeCodePageIndex(DecoderCore& d)
{
    const std::int16_t groupLength = d.intCPIGroupLength;
    const bool twoByteCodes = (groupLength & 1) != 0;
    for (std::int32_t group = 1; d.lngPos < d.lngEnd; ++group) {
        const std::int32_t base = d.lngPos;
        AddRepetitionMark(d, "BeginRepetition", group);
        d.AddElement("Length", groupLength);
        AddLayout(d, base, kCodePageIndexGroup, LayoutBounds::WithinData);
        AddLayout(d, base, twoByteCodes ? kTwoByteCharCode : kOneByteCharCode, LayoutBounds::WithinData);
        d.lngPos = base + (twoByteCodes ? 11 : 10);
        if (groupLength > kUnicodeGroupLength) {
            const std::int32_t countAt = d.lngPos;
            const std::int32_t count = FieldHolds(d, countAt, 1) ? d.ReadByte(countAt) : 0;
            for (std::int32_t k = 0; k < count; ++k) {
                AddLayout(d, d.lngPos + 1, kUnicodeCharCode, LayoutBounds::WithinData);
                d.lngPos += 4;
            }
            d.lngPos += 1;
        }
        AddRepetitionMark(d, "EndRepetition", group);
    }
}

// ---- FND Font Descriptor ----
//
// Heights are stored in tenths of a point and widths in 1440ths of an inch;
// both become inches.

constexpr LayoutRow kFontDescriptor[] = {
    Text500At("Description", 0, 32),
    ByteAt("FontWeightClass", 32),
    ByteAt("FontWidthClass", 33),
    UnsignedRatioAt("MaxFontHeight", 34, 2, 720),
    UnsignedRatioAt("NomFontHeight", 36, 2, 720),
    UnsignedRatioAt("MinFontHeight", 38, 2, 720),
    UnsignedRatioAt("MaxFontWidth", 40, 2, 1440),
    UnsignedRatioAt("NomFontWidth", 42, 2, 1440),
    UnsignedRatioAt("MinFontWidth", 44, 2, 1440),
    DottedBytesAt("FontDesignClass", 46, 3),
    // 49 to 63 not read
    BitAt("FontItalic", 64, 0),
    BitAt("FontUnderscored", 64, 1),
    BitAt("FontHollow", 64, 3),
    BitAt("FontOverstrucked", 64, 4),
    // 65 to 75 not read
    UnsignedAt("CHSID2", 76, 2),
    UnsignedAt("FONID2", 78, 2),
    // triplets from 80
};

// ---- CFI Coded Font Index ----

constexpr std::int16_t kCodedFontGroupLength = 25;

constexpr LayoutRow kCodedFontIndexGroup[] = {
    ConstantInteger("Length", kCodedFontGroupLength),
    Text500At("CHSName", 0, 8),
    Text500At("CDPName", 8, 8),
    UnsignedRatioAt("FontHeight", 16, 2, 1440),
    UnsignedRatioAt("FontWidth", 18, 2, 1440),
    // 20 to 23 not read
    ByteAt("SectionID", 24),
};

void DecodeCodedFontIndex(DecoderCore& d)
{
    AddFixedRepetitions(d, kCodedFontIndexGroup, kCodedFontGroupLength, LayoutBounds::WithinData);
}

// ---- FNI Font Index, FNM Font Pattern Map ----
//
// Their repeating groups are decoded on demand (FontIndexGroups.h); the walk
// only marks them.

void MarkUnread(DecoderCore& d) { d.AddUnread(); }

}  // namespace

std::span<const FieldEntry> FontDescriptorFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA6, 0x87, "CPD", "Code Page Descriptor", &DecodeFixedLayout<kCodePageDescriptor>},
        {0x8C, 0x87, "CPI", "Code Page Index", &DecodeCodePageIndex},
        {0xA6, 0x89, "FND", "Font Descriptor", &DecodeFixedLayout<kFontDescriptor, 80>},
        {0x8C, 0x8A, "CFI", "Coded Font Index", &DecodeCodedFontIndex},
        {0x8C, 0x89, "FNI", "Font Index", &MarkUnread, &DecodeFontIndexGroups},
        {0xA2, 0x89, "FNM", "Font Pattern Map", &MarkUnread, &DecodeFontPatternMapGroups},
    };
    return kFields;
}

}  // namespace quillmark
