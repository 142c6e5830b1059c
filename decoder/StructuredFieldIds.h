// The structured-field identifiers that the decoder knows: X'D3' followed by a
// type byte and a category byte. The record scanner accepts exactly these
// 136 pairs as the beginning of a structured field, and the decoding frame
// dispatches on the same set.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quillmark {

struct StructuredFieldId {
    std::uint8_t type;
    std::uint8_t category;
};

// All 136 known pairs, grouped by type byte.
std::span<const StructuredFieldId> KnownStructuredFieldIds();

// One 256-bit set of category bytes per type byte, built from the list above.
extern const std::array<std::array<std::uint64_t, 4>, 256> kKnownCategorySets;

// True when the pair (type byte, category byte) names a known structured field.
inline bool IsKnownStructuredFieldId(std::uint8_t typeByte, std::uint8_t categoryByte)
{
    return (kKnownCategorySets[typeByte][categoryByte >> 6] >> (categoryByte & 63)) & 1U;
}

// True when some known structured field has this type byte.
inline bool IsKnownStructuredFieldType(std::uint8_t typeByte)
{
    const auto& sets = kKnownCategorySets[typeByte];
    return (sets[0] | sets[1] | sets[2] | sets[3]) != 0;
}

}  // namespace quillmark
