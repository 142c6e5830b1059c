// A bounded text buffer: the property text, the group text or a hex-view
// column under construction. The buffer has a fixed size in characters; text
// is appended at the write position, which only grows until the next reset.
// Reading it back trims the blanks at both ends (only blanks: tabs and line
// ends stay).
//
// Two append rules:
//  - Append (the property and group texts): a text is written whole when it
//    ends before the last position of the buffer (position + length at most
//    the size); otherwise "..." is written in its place while three positions
//    remain, and nothing after that. A text is never cut, and the rule is
//    tested per call, so a later shorter text may still follow a "...".
//  - AppendClipped (the hex view): writes as much of the text as the buffer
//    holds, up to its last position.
//
// A reset buffer is empty with its write position at 1. A cleared buffer
// stands for the empty string that a buffer is before its first reset: it
// takes no text until it is reset. The storage is kept across resets, so
// appends do not reallocate once a buffer has held a large text.
#pragma once

#include "decoder/TrimBlanks.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmark {

class TextBuffer {
public:
    // A reset buffer of `size` characters.
    explicit TextBuffer(std::int32_t size);

    // Empties the buffer (write position 1), keeping or changing its size.
    void Reset();
    void Reset(std::int32_t size);
    // Turns the buffer into the empty string: nothing is written until the next reset.
    void Clear();
    bool IsCleared() const { return cleared_; }

    void Append(std::string_view text);
    // Append of the parts joined, without joining them first.
    void AppendParts(std::initializer_list<std::string_view> parts);
    void AppendClipped(std::string_view text);

    // Append of a text that the caller writes in several steps straight into
    // the buffer: OpenPiece gives the storage to append to (nothing else may
    // change it), ClosePiece applies Append's rule to what was written since,
    // keeping it whole or putting "..." (or nothing) in its place.
    std::string& OpenPiece();
    void ClosePiece();

    // The 1-based position at which the next text is written.
    std::int32_t Position() const { return static_cast<std::int32_t>(Characters()) + 1; }
    std::int32_t Size() const { return size_; }
    // True when nothing was written since the last reset.
    bool IsEmpty() const { return text_.empty(); }
    // The text written so far, as it stands.
    std::string_view Written() const { return text_; }
    // The text with the blanks at both ends removed. Valid until the next change.
    std::string_view Text() const;

private:
    void Write(std::string_view text, std::size_t characters);
    // The text up to the end of the buffer is counted: it ends with these characters.
    void Counted(std::size_t characters)
    {
        characters_ += static_cast<std::int64_t>(characters);
        counted_ = text_.size();
    }
    // Texts far from the end of the buffer are written without counting their
    // characters (a character has at least one byte): the count of the bytes
    // after `counted_` is made only when a text comes near the end or the
    // position is asked for. Each text counts its first byte as a character
    // even where it continues one (see Append), which `startsPending_` keeps.
    bool FitsSurely(std::size_t bytes) const
    {
        return static_cast<std::int64_t>(text_.size() + bytes) + 1 <= size_;
    }
    void WriteUncounted(std::string_view first);
    // The characters of the text up to byte `end`, counted where not yet.
    std::int64_t CharactersUpTo(std::size_t end) const;
    std::int64_t Characters() const { return CharactersUpTo(text_.size()); }

    std::int32_t size_;
    mutable std::int64_t characters_ = 0;
    mutable std::size_t counted_ = 0;
    mutable std::int64_t startsPending_ = 0;
    bool cleared_ = false;
    std::string text_;
    std::size_t pieceStart_ = 0;
};

}  // namespace quillmark
