/*
 * Builds a text of limited length, counting in characters while storing bytes. Append, AppendParts
 * and ClosePiece first try a cheap test on byte counts and count characters only when the text
 * might not fit. counted_ marks the bytes already included in characters_, and startsPending_
 * holds corrections for the bytes after it, so a change to text_ must keep the three in step.
 * OpenPiece and ClosePiece work as a pair around text written straight into the storage.
 */
#include "descriptions/TextBuffer.h"

#include "descriptions/CharacterText.h"

namespace quillmark {

namespace {
constexpr std::string_view kOverflow = "...";

bool StartsWithContinuation(std::string_view text)
{
    return !text.empty() && (static_cast<unsigned char>(text.front()) & 0xC0) == 0x80;
}

// The bytes that begin a character (all but the continuation bytes).
std::size_t CharacterStarts(std::string_view text)
{
    return CharacterCount(text) - (StartsWithContinuation(text) ? 1 : 0);
}
}  // namespace

TextBuffer::TextBuffer(std::int32_t size) : size_(size < 0 ? 0 : size) {}

void TextBuffer::Reset()
{
    text_.clear();
    characters_ = 0;
    counted_ = 0;
    startsPending_ = 0;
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
    // Set after Reset, which turns the flag off.
    cleared_ = true;
}

std::int64_t TextBuffer::CharactersUpTo(std::size_t end) const
{
    if (counted_ < end) {
        // Only the bytes since the last count are read. A continuation byte at their start is left
        // out by CharacterStarts, as it may belong to a character counted earlier; startsPending_
        // adds one for each uncounted append that began with such a byte.
        characters_ += static_cast<std::int64_t>(CharacterStarts(std::string_view(text_).substr(counted_, end - counted_))) +
                       startsPending_;
        counted_ = end;
        startsPending_ = 0;
    }
    return characters_;
}

void TextBuffer::Write(std::string_view text, std::size_t characters)
{
    // Brings counted_ to the old end first: Counted then moves it to the new end, so bytes still
    // uncounted here would be missed until the next reset.
    Characters();
    text_.append(text);
    Counted(characters);
}

void TextBuffer::WriteUncounted(std::string_view first)
{
    // The text's first byte counts as a character whatever it is.
    if (StartsWithContinuation(first))
        ++startsPending_;
}

void TextBuffer::Append(std::string_view text)
{
    if (cleared_)
        return;
    if (FitsSurely(text.size())) {
        WriteUncounted(text);
        text_.append(text);
        return;
    }
    const std::size_t length = CharacterCount(text);
    const std::int64_t position = Characters() + 1;
    // With size 10 and 5 characters written, the position is 6: 4 characters fit (6 + 4 = 10), 5
    // do not, and "..." goes in instead (6 + 3 = 9). The position is then 9, so one more character
    // still fits but no second "...".
    if (position + static_cast<std::int64_t>(length) <= size_)
        Write(text, length);
    else if (position + static_cast<std::int64_t>(kOverflow.size()) <= size_)
        Write(kOverflow, kOverflow.size());
}

void TextBuffer::AppendParts(std::initializer_list<std::string_view> parts)
{
    if (cleared_)
        return;
    std::size_t bytes = 0;
    std::string_view firstPart;
    for (const std::string_view part : parts) {
        bytes += part.size();
        if (firstPart.empty())
            firstPart = part;
    }
    if (FitsSurely(bytes)) {
        WriteUncounted(firstPart);
        for (const std::string_view part : parts)
            text_.append(part);
        return;
    }
    // The characters of the joined text: the first byte of a later part counts
    // unless it continues a character that an earlier part began.
    std::size_t length = 0;
    bool first = true;
    for (const std::string_view part : parts) {
        if (part.empty())
            continue;
        length += CharacterCount(part);
        // A two-byte character split over two parts counts 1 in each, and the second is taken off
        // again: 1 + 1 - 1 = 1.
        if (!first && (static_cast<unsigned char>(part.front()) & 0xC0) == 0x80)
            --length;
        first = false;
    }
    const std::int64_t position = Characters() + 1;
    if (position + static_cast<std::int64_t>(length) <= size_) {
        for (const std::string_view part : parts)
            text_.append(part);
        Counted(length);
    } else if (position + static_cast<std::int64_t>(kOverflow.size()) <= size_) {
        Write(kOverflow, kOverflow.size());
    }
}

void TextBuffer::AppendClipped(std::string_view text)
{
    if (cleared_ || Characters() >= size_)
        return;
    // characters_ is current because the test above called Characters(). With size 10 and 8
    // characters written, 2 more are taken here, where Append would take 1.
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
    const std::string_view piece = std::string_view(text_).substr(start);
    if (FitsSurely(0)) {
        WriteUncounted(piece);
        return;
    }
    // Counts only up to the start of the piece, so that cutting the piece off below leaves the
    // count matching the text that remains.
    const std::int64_t position = CharactersUpTo(start) + 1;
    const std::size_t length = CharacterCount(piece);
    if (position + static_cast<std::int64_t>(length) <= size_) {
        Counted(length);
        return;
    }
    text_.resize(start);
    if (position + static_cast<std::int64_t>(kOverflow.size()) <= size_)
        Write(kOverflow, kOverflow.size());
}

std::string_view TextBuffer::Text() const { return TrimBlanks(text_); }

}  // namespace quillmark
