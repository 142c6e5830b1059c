// Font and code page descriptors and indexes: the Code Page Descriptor and
// Index, the Font Descriptor, the Coded Font Index, and the Font Index and
// Font Pattern Map, whose repeating groups are decoded on demand.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/FixedFields.h"

namespace quillmark {

namespace {

using R = FixedRead;

// ---- CPD Code Page Descriptor ----

constexpr FixedField kCodePageDescriptor[] = {
    {0, 32, "Description", R::Text500},
    {32, 2, "CharIDLength", R::Unsigned},
    {34, 4, "CPIElementCount", R::Unsigned},
    {38, 2, "CHSID2", R::Unsigned},
    {40, 2, "CDPID2", R::Unsigned},
    {42, 2, "EncodingScheme", R::Unsigned},
};

// ---- CPI Code Page Index ----
//
// The group layout follows the group length of the last Code Page Control:
// an odd length gives two-byte code points, a length above 240 a count of
// Unicode scalar values and the values after each group.

constexpr FixedField kCodePageIndexGroup[] = {
    {0, 8, "CharID", R::Text500},
    {8, 1, "CharInvalid", R::Bit, 0},
    {8, 1, "Charnopres", R::Bit, 1},
    {8, 1, "Charnoincrem", R::Bit, 2},
};
constexpr FixedField kOneByteCharCode = {9, 1, "CharCode", R::Hex};
constexpr FixedField kTwoByteCharCode = {9, 2, "CharCode", R::Hex};
constexpr FixedField kUnicodeCharCode = {0, 4, "UnicodeCharCode", R::Hex};
constexpr std::int16_t kUnicodeGroupLength = 240;

void DecodeCodePageIndex(DecoderCore& d)
{
    const std::int16_t groupLength = d.intCPIGroupLength;
    const bool twoByteCodes = (groupLength & 1) != 0;
    std::int16_t group = 0;
    while (d.lngPos < d.lngEnd) {
        ++group;
        const std::int32_t base = d.lngPos;
        d.AddElement("BeginRepetition", group);
        d.AddElement("Length", groupLength);
        AddFixedFields(d, base, kCodePageIndexGroup);
        AddFixedField(d, base, twoByteCodes ? kTwoByteCharCode : kOneByteCharCode);
        d.lngPos = base + (twoByteCodes ? 11 : 10);
        if (groupLength > kUnicodeGroupLength) {
            const std::int32_t countAt = d.lngPos;
            const std::int32_t count = FieldHolds(d, countAt, 1) ? d.ReadByte(countAt) : 0;
            for (std::int32_t k = 0; k < count; ++k) {
                AddFixedField(d, d.lngPos + 1, kUnicodeCharCode);
                d.lngPos += 4;
            }
            d.lngPos += 1;
        }
        d.AddElement("EndRepetition", group);
    }
}

// ---- FND Font Descriptor ----
//
// Heights are stored in tenths of a point and widths in 1440ths of an inch;
// both become inches.

constexpr FixedField kFontDescriptor[] = {
    {0, 32, "Description", R::Text500},
    {32, 1, "FontWeightClass", R::Byte},
    {33, 1, "FontWidthClass", R::Byte},
    {34, 2, "MaxFontHeight", R::UnsignedRatio, 720},
    {36, 2, "NomFontHeight", R::UnsignedRatio, 720},
    {38, 2, "MinFontHeight", R::UnsignedRatio, 720},
    {40, 2, "MaxFontWidth", R::UnsignedRatio, 1440},
    {42, 2, "NomFontWidth", R::UnsignedRatio, 1440},
    {44, 2, "MinFontWidth", R::UnsignedRatio, 1440},
    {46, 3, "FontDesignClass", R::DottedBytes},
    // 49 to 63 not read
    {64, 1, "FontItalic", R::Bit, 0},
    {64, 1, "FontUnderscored", R::Bit, 1},
    {64, 1, "FontHollow", R::Bit, 3},
    {64, 1, "FontOverstrucked", R::Bit, 4},
    // 65 to 75 not read
    {76, 2, "CHSID2", R::Unsigned},
    {78, 2, "FONID2", R::Unsigned},
    // triplets from 80
};

// ---- CFI Coded Font Index ----

constexpr std::int16_t kCodedFontGroupLength = 25;

constexpr FixedField kCodedFontIndexGroup[] = {
    {0, 8, "CHSName", R::Text500},
    {8, 8, "CDPName", R::Text500},
    {16, 2, "FontHeight", R::UnsignedRatio, 1440},
    {18, 2, "FontWidth", R::UnsignedRatio, 1440},
    // 20 to 23 not read
    {24, 1, "SectionID", R::Byte},
};

void DecodeCodedFontIndex(DecoderCore& d)
{
    std::int16_t group = 0;
    while (d.lngPos < d.lngEnd) {
        ++group;
        d.AddElement("BeginRepetition", group);
        d.AddElement("Length", kCodedFontGroupLength);
        AddFixedFields(d, d.lngPos, kCodedFontIndexGroup);
        d.AddElement("EndRepetition", group);
        d.lngPos += kCodedFontGroupLength;
    }
}

// ---- FNI Font Index, FNM Font Pattern Map ----
//
// Their repeating groups are decoded on demand; the walk only marks them.

void MarkUnread(DecoderCore& d) { d.AddUnread(); }

}  // namespace

std::span<const FieldEntry> FontDescriptorFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA6, 0x87, "CPD", "Code Page Descriptor", &DecodeFixedFields<kCodePageDescriptor>},
        {0x8C, 0x87, "CPI", "Code Page Index", &DecodeCodePageIndex},
        {0xA6, 0x89, "FND", "Font Descriptor", &DecodeFixedFields<kFontDescriptor, 80>},
        {0x8C, 0x8A, "CFI", "Coded Font Index", &DecodeCodedFontIndex},
        {0x8C, 0x89, "FNI", "Font Index", &MarkUnread},
        {0xA2, 0x89, "FNM", "Font Pattern Map", &MarkUnread},
    };
    return kFields;
}

}  // namespace quillmark
