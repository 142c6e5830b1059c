// Readers of the big-endian numbers, triplets and names in the data of
// structured fields, for the page builder and the drawing handlers. Every
// reader stays inside its span: a value past the end reads as 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quillmark::field_bytes {

inline std::uint8_t U8(std::span<const std::uint8_t> d, std::size_t at) { return at < d.size() ? d[at] : 0; }
inline std::uint32_t U16(std::span<const std::uint8_t> d, std::size_t at)
{
    return at + 2 <= d.size() ? (std::uint32_t{d[at]} << 8) | d[at + 1] : 0;
}
inline std::int32_t S16(std::span<const std::uint8_t> d, std::size_t at) { return static_cast<std::int16_t>(U16(d, at)); }
inline std::uint32_t U24(std::span<const std::uint8_t> d, std::size_t at)
{
    return at + 3 <= d.size() ? (std::uint32_t{d[at]} << 16) | (std::uint32_t{d[at + 1]} << 8) | d[at + 2] : 0;
}
inline std::int32_t S24(std::span<const std::uint8_t> d, std::size_t at)
{
    const std::uint32_t v = U24(d, at);
    return (v & 0x800000u) != 0 ? static_cast<std::int32_t>(v) - 0x1000000 : static_cast<std::int32_t>(v);
}
inline std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at)
{
    return at + 4 <= d.size() ? (U16(d, at) << 16) | U16(d, at + 2) : 0;
}

// Twips per measurement unit: a base of 10 inches (0) or 10 centimetres (1).
inline double TwipsPerUnit(std::uint8_t base, std::uint32_t unitsPerBase)
{
    if (unitsPerBase == 0)
        return 0.0;
    const double baseTwips = base == 0x01 ? 14400.0 / 2.54 : 14400.0;
    return baseTwips / unitsPerBase;
}

// Degrees of an orientation value: 9 bits of degrees, 6 bits of minutes.
inline double Orientation(std::uint32_t value) { return ((value >> 7) & 0x1FF) + ((value >> 1) & 0x3F) / 60.0; }

// Calls fn(id, content) for each triplet of a span.
template <typename Fn>
void ForEachTriplet(std::span<const std::uint8_t> d, Fn fn)
{
    std::size_t at = 0;
    while (at + 2 <= d.size()) {
        const std::size_t length = d[at];
        if (length < 2)
            break;
        const std::size_t end = std::min(at + length, d.size());
        fn(d[at + 1], d.subspan(at + 2, end - at - 2));
        at = end;
    }
}

// An 8-byte name in code page 500, trailing blanks removed.
std::string EbcdicName(std::span<const std::uint8_t> bytes);

// A name in the code page its field declares (DeclaredCodepage of
// decoder/DeclaredCodepage.h), in code page 500 when it declares none,
// trailing blanks removed.
std::string DeclaredName(std::span<const std::uint8_t> bytes, std::optional<std::int32_t> codepage);

}  // namespace quillmark::field_bytes
