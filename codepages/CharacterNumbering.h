// The common character numbering through which all code page tables meet.
//
// A character number is 1 to 2013; a raw table holds 0 for a byte without a
// character. Numbers 1 to 256 stand for U+0000 to U+00FF (controls first:
// 1-32 U+0000-U+001F, 33 U+007F, 34-65 U+0080-U+009F, 66-160 U+0020-U+007E,
// 161-256 U+00A0-U+00FF); higher numbers stand for further characters, mostly
// in the order of their code points, 2013 for the euro sign. Conversion only
// ever compares numbers; the code points serve to show text as Unicode.
#pragma once

#include <cstdint>
#include <optional>

namespace quillmark {

inline constexpr int16_t kFullStopCharacter = 80;       // an unmapped byte decodes to it
inline constexpr int16_t kHighestCharacterNumber = 2013; // the euro sign

// Shown for the ten numbers that stand for a character of one code page only
// whose identity the numbering leaves open (767 to 771, 1110, 1177, 1791, 1927,
// 1976): U+FFFD REPLACEMENT CHARACTER.
inline constexpr char32_t kUnidentifiedCharacter = U'\uFFFD';

// The Unicode code point of a character number, or nothing for a number that
// stands for no character (0, numbers no table uses, numbers outside 1..2013).
std::optional<char32_t> CharacterCodePoint(int32_t intCharacter) noexcept;

} // namespace quillmark
