// The flag byte of a bar code's human-readable interpretation, as the Bar
// Code Data field and the Bar Code Symbol Descriptor triplet both carry it.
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

}  // namespace quillmark
