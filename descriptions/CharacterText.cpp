#include "descriptions/CharacterText.h"

namespace quillmark {

namespace {

bool IsContinuation(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset at which character `count` begins (the size when the text is shorter).
std::size_t OffsetOfCharacter(std::string_view text, std::size_t count) noexcept
{
    std::size_t offset = 0;
    while (offset < text.size() && count > 0) {
        ++offset;
        while (offset < text.size() && IsContinuation(text[offset]))
            ++offset;
        --count;
    }
    return offset;
}

}  // namespace

std::size_t CharacterCount(std::string_view text) noexcept
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !IsContinuation(text[i]))
            ++count;
    }
    return count;
}

std::string_view LeadingCharacters(std::string_view text, std::size_t count) noexcept
{
    return text.substr(0, OffsetOfCharacter(text, count));
}

std::string_view MiddleCharacters(std::string_view text, std::size_t start, std::size_t count) noexcept
{
    if (start == 0)
        return {};
    const std::size_t from = OffsetOfCharacter(text, start - 1);
    return LeadingCharacters(text.substr(from), count);
}

}  // namespace quillmark
