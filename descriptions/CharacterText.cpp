#include "descriptions/CharacterText.h"

#include <cstdint>
#include <cstring>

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
    if (text.empty())
        return 0;
    // The first byte always counts; after it, every byte that is not a
    // continuation byte (10xxxxxx). Eight bytes are tested at a time: a
    // continuation byte has its top bit set and the bit below it clear; the
    // marks, moved to the low bit of their bytes, are summed into the top byte.
    std::size_t continuations = 0;
    std::size_t i = 1;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        const std::uint64_t marks = (word & ~(word << 1) & 0x8080808080808080ULL) >> 7;
        continuations += static_cast<std::size_t>((marks * 0x0101010101010101ULL) >> 56);
    }
    for (; i < text.size(); ++i)
        continuations += IsContinuation(text[i]) ? 1 : 0;
    return text.size() - continuations;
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
