// Fields that the bar code data and descriptor fields and the Bar Code
// Symbol Descriptor triplet share: the flag byte of the human-readable
// interpretation and the wide-to-narrow ratio.
#pragma once

#include "decoder/fields/FieldLayout.h"

namespace quillmark {

// "HRIPos" of the flag byte at `base`, only when the interpretation is
// shown: 2 (above) when bit 1 is set, else 1 (below) when bit 2 is set, else
// 0 (default).
inline void AddHriPosition(DecoderCore& d, std::int32_t base)
{
    if (d.ReadBit(base, 0))
        return;
    d.AddElement("HRIPos", static_cast<std::int16_t>(d.ReadBit(base, 1) ? 2 : d.ReadBit(base, 2) ? 1 : 0));
}

// "HRIPresent" (bit 0 clear), "HRIPos", "Asterisk" (bit 3), "SuppressSymbol"
// (bit 5) and "SuppressBlanks" (bit 6), read from the flag byte at the base.
inline constexpr LayoutRow kBarCodeHriFlags[] = {
    BitInvertedAt("HRIPresent", 0, 0),
    CustomRow(&AddHriPosition),
    BitAt("Asterisk", 0, 3),
    BitAt("SuppressSymbol", 0, 5),
    BitAt("SuppressBlanks", 0, 6),
};

// "BCRatio" of the two bytes at `position`: divided by 10 while above 10, so
// that 250 and 25 both give 2.5. Undivided it stays a whole number (a Long).
inline void AddBarCodeRatio(DecoderCore& d, std::int32_t position)
{
    const std::int32_t stored = d.ReadUnsigned(position, 2);
    if (stored <= 10) {
        d.AddElement("BCRatio", stored);
        return;
    }
    double ratio = stored;
    while (ratio > 10)
        ratio /= 10;
    d.AddElement("BCRatio", ratio);
}

}  // namespace quillmark
