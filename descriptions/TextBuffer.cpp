#include "descriptions/TextBuffer.h"

#include "descriptions/CharacterText.h"

namespace quillmark {

namespace {
constexpr std::string_view kOverflow = "...";
}

TextBuffer::TextBuffer(std::int32_t size) : size_(size < 0 ? 0 : size) {}

void TextBuffer::Reset()
{
    text_.clear();
    characters_ = 0;
    cleared_ = false;
}

void TextBuffer::Reset(std::int32_t size)
{
    size_ = size < 0 ? 0 : size;
    Reset();
}

void TextBuffer::Clear()
{
    Reset();
    cleared_ = true;
}

void TextBuffer::Write(std::string_view text, std::size_t characters)
{
    text_.append(text);
    characters_ += static_cast<std::int64_t>(characters);
}

void TextBuffer::Append(std::string_view text)
{
    if (cleared_)
        return;
    const std::size_t length = CharacterCount(text);
    const std::int64_t position = characters_ + 1;
    if (position + static_cast<std::int64_t>(length) <= size_)
        Write(text, length);
    else if (position + static_cast<std::int64_t>(kOverflow.size()) <= size_)
        Write(kOverflow, kOverflow.size());
}

void TextBuffer::AppendParts(std::initializer_list<std::string_view> parts)
{
    if (cleared_)
        return;
    // The characters of the joined text: the first byte of a later part counts
    // unless it continues a character that an earlier part began.
    std::size_t length = 0;
    bool first = true;
    for (const std::string_view part : parts) {
        if (part.empty())
            continue;
        length += CharacterCount(part);
        if (!first && (static_cast<unsigned char>(part.front()) & 0xC0) == 0x80)
            --length;
        first = false;
    }
    const std::int64_t position = characters_ + 1;
    if (position + static_cast<std::int64_t>(length) <= size_) {
        for (const std::string_view part : parts)
            text_.append(part);
        characters_ += static_cast<std::int64_t>(length);
    } else if (position + static_cast<std::int64_t>(kOverflow.size()) <= size_) {
        Write(kOverflow, kOverflow.size());
    }
}

void TextBuffer::AppendClipped(std::string_view text)
{
    if (cleared_ || characters_ >= size_)
        return;
    const auto room = static_cast<std::size_t>(size_ - characters_);
    const std::string_view fitting = LeadingCharacters(text, room);
    Write(fitting, CharacterCount(fitting));
}

std::string& TextBuffer::OpenPiece()
{
    pieceStart_ = text_.size();
    return text_;
}

void TextBuffer::ClosePiece()
{
    const std::size_t start = pieceStart_ < text_.size() ? pieceStart_ : text_.size();
    if (cleared_) {
        text_.resize(start);
        return;
    }
    const std::size_t length = CharacterCount(std::string_view(text_).substr(start));
    const std::int64_t position = characters_ + 1;
    if (position + static_cast<std::int64_t>(length) <= size_) {
        characters_ += static_cast<std::int64_t>(length);
        return;
    }
    text_.resize(start);
    if (position + static_cast<std::int64_t>(kOverflow.size()) <= size_)
        Write(kOverflow, kOverflow.size());
}

std::string_view TextBuffer::Text() const { return TrimBlanks(text_); }

}  // namespace quillmark
