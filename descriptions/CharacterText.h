// Texts counted in characters, not bytes: the property texts are UTF-8, and
// their limits and cuts count characters (a "°" is one character of two bytes).
#pragma once

#include <cstddef>
#include <string_view>

namespace quillmark {

// The number of characters (UTF-8 code points; a stray continuation byte
// counts with the character before it).
std::size_t CharacterCount(std::string_view text) noexcept;

// The first `count` characters of the text (all of it when it is shorter).
std::string_view LeadingCharacters(std::string_view text, std::size_t count) noexcept;

// Up to `count` characters from the 1-based character position `start` on;
// empty when the text ends before it.
std::string_view MiddleCharacters(std::string_view text, std::size_t start, std::size_t count) noexcept;

}  // namespace quillmark
