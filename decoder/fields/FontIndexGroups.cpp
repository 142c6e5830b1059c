#include "decoder/fields/FontIndexGroups.h"

#include "decoder/DecoderCore.h"
#include "decoder/fields/FieldLayout.h"

#include <span>

namespace quillmark {

namespace {

constexpr std::uint8_t kRasterFont = 5;
constexpr std::int16_t kPatternMapGroupLength = 8;

constexpr LayoutRow kCharacterMetrics[] = {
    Text500At("CharID", 0, 8),
    UnsignedAt("CharIncrement", 8, 2),
    SignedAt("Ascender", 10, 2),
    SignedAt("Descender", 12, 2),
};
constexpr LayoutRow kPatternMapIndex[] = {
    UnsignedPlusOneAt("FNMElementIndex", 16, 2),
};
constexpr LayoutRow kCharacterSpaces[] = {
    SignedAt("ASpace", 18, 2),
    UnsignedAt("BSpace", 20, 2),
    SignedAt("CSpace", 22, 2),
    SignedAt("BaselineOffset", 26, 2),
};

constexpr LayoutRow kPatternMapGroup[] = {
    UnsignedAt("CharBoxWidth", 0, 2),
    UnsignedAt("CharBoxHeight", 2, 2),
    UnsignedAt("RasterOffset", 4, 4),
};

// Groups of `length` bytes from `lngPos` while `lngPos` is below the last data
// byte, each bracketed by "BeginRepetition" and "EndRepetition" (its number)
// and opened by its "Length"; a group running past the data reads the missing
// bytes as 0. Then the arrays are handed over.
template <typename AddGroup>
void DecodeFontGroups(DecoderCore& d, std::int16_t length, AddGroup addGroup)
{
    d.ResetArrayElements();
    // A length of 0 would never advance.
    if (length > 0) {
        for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
            const auto number = static_cast<std::int16_t>(r);
            d.AddArrayElement("BeginRepetition", number);
            d.AddArrayElement("Length", length);
            addGroup(d.lngPos);
            d.AddArrayElement("EndRepetition", number);
            d.lngPos += length;
        }
    }
    d.AddArrays("FontArrayType", "FontArrayValue");
}

void AddRows(DecoderCore& d, std::int32_t base, std::span<const LayoutRow> rows)
{
    AddLayout(d, base, rows, LayoutBounds::ReadAsZero, ElementTarget::Array);
}

}  // namespace

void DecodeFontIndexGroups(DecoderCore& d)
{
    const bool raster = d.bytPatternTechnology == kRasterFont;
    DecodeFontGroups(d, d.intFNIGroupLength, [&](std::int32_t base) {
        AddRows(d, base, kCharacterMetrics);
        if (raster)
            AddRows(d, base, kPatternMapIndex);
        AddRows(d, base, kCharacterSpaces);
    });
}

void DecodeFontPatternMapGroups(DecoderCore& d)
{
    DecodeFontGroups(d, kPatternMapGroupLength, [&](std::int32_t base) { AddRows(d, base, kPatternMapGroup); });
}

}  // namespace quillmark
