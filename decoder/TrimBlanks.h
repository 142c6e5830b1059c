// Trimming of blanks, as names and texts of AFP fields are shown.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillmark {

// The text without the blanks at its ends (only blanks: tabs and line ends stay).
inline std::string_view TrimBlanks(std::string_view text) noexcept
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace quillmark
