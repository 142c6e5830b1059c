// Turning code page text into UTF-8, the form in which text reaches the screen
// and the dump.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quillmark {

// Appends the UTF-8 form of a code point; a surrogate or a value beyond
// U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& strTarget, char32_t codePoint);

// The UTF-8 text of bytes in a registered code page, read through the code
// page's table and the code points of the character numbering: a byte without
// a character reads as the full stop. 1200 is read as UTF-16BE (see
// Utf16BeToUtf8). Nothing for a number the registry does not hold.
std::optional<std::string> CodepageBytesToUtf8(int32_t lngCodepage, std::span<const uint8_t> bytes);

// The UTF-8 text of UTF-16 big-endian bytes: an odd last byte is dropped, a
// surrogate pair becomes one character, an unpaired surrogate U+FFFD.
std::string Utf16BeToUtf8(std::span<const uint8_t> bytes);

} // namespace quillmark
