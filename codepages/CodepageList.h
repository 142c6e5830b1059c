// The code page registry: 81 entries in registration order, constant data.
#pragma once

#include "codepages/CodepageInfo.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace quillmark {

inline constexpr std::size_t kCodepageCount = 81;
inline constexpr int32_t kUnicodeCodepage = 1200; // UTF-16BE, registered without a table

// All registry entries, position 1 of the registry first.
std::span<const CodepageInfo, kCodepageCount> CodepageList() noexcept;

// The registry position (0-based) of the first entry with this number, or -1.
int FindCodepagePosition(int32_t lngCPNumber) noexcept;

// The entry with this number, or null when the registry does not hold it.
const CodepageInfo* FindCodepage(int32_t lngCPNumber) noexcept;

// The raw table of a registered code page, or null (1200, or a number the
// registry does not hold).
const CharacterTable* FindCharacterTable(int32_t lngCPNumber) noexcept;

} // namespace quillmark
