// Readers over a byte range: the decoder takes structured fields, triplets,
// repeating groups and object content apart with them.
//
// A reader sees a span of bytes in which position `firstPosition` is the
// span's first byte, and it only reads positions from `lowest` to `highest`
// (the structured field's data, or the object container data collected so
// far). A position outside that range reads as 0: a number or bit there is 0,
// bytes and text stop at the range's end, so no read ever takes another
// field's bytes or memory outside the span.
//
// A reader is a view: the bytes must outlive it.
//
// Positions and lengths follow the decoder's 1-based window positions (or the
// 1-based indexes of the container buffer). Text results are UTF-8.
#pragma once

#include "decoder/ElementValue.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace quillmark {

class ByteTexts;
class clsCPConversions;

class ByteReader {
public:
    enum class Flavour {
        // The record window: a text that is not set (see IsUnsetText) reads
        // as one character; hexadecimal text on one line.
        Window,
        // The object container buffer: text converted as it is; hexadecimal
        // text laid out in lines of 32 bytes.
        Container,
    };

    // Defined here, as Byte is: the decoder makes a reader for nearly every
    // number it reads.
    ByteReader(std::span<const std::uint8_t> bytes, std::int64_t firstPosition, std::int64_t lowest,
               std::int64_t highest, Flavour flavour = Flavour::Window)
        : bytes_(bytes),
          first_(firstPosition),
          lowest_(std::max(lowest, firstPosition)),
          highest_(std::min<std::int64_t>(highest, firstPosition + std::ssize(bytes) - 1)),
          flavour_(flavour)
    {
    }

    // The byte at a position, 0 outside the readable range.
    std::uint8_t Byte(std::int64_t position) const
    {
        return Contains(position) ? bytes_[static_cast<std::size_t>(position - first_)] : 0;
    }
    bool Contains(std::int64_t position) const { return position >= lowest_ && position <= highest_; }
    // The first position from `position` to `last` that holds `value`, or
    // `last` + 1 when none does (a position outside the range holds none).
    std::int64_t Find(std::uint8_t value, std::int64_t position, std::int64_t last) const;

    // The bytes from `position` on, at most `length`, cut at the range's end.
    ByteArray ReadBytes(std::int64_t position, std::int64_t length) const;
    // Each byte as two upper-case hexadecimal digits separated by blanks;
    // more than 2,048 bytes show the first 2,048 followed by " ...".
    std::string ReadHex(std::int64_t position, std::int64_t length) const;
    // Big-endian unsigned value of 1 to 4 bytes (of 4 bytes the top bit is
    // dropped); any other length gives 0.
    std::int32_t ReadUnsigned(std::int64_t position, std::int64_t length) const;
    // As ReadUnsigned, sign-extended when the top bit of the first byte is set.
    std::int32_t ReadSigned(std::int64_t position, std::int64_t length) const;
    // Bit `bit` (0 = X'80' of the byte at `position`, up to 31 in the fourth byte).
    bool ReadBit(std::int64_t position, std::int32_t bit) const;
    // The bytes as text in code page `codepage`, as the output code page
    // `outputCodepage` shows them (OutputText), returned as UTF-8. Text
    // starting outside the range is empty; text running past its end is cut
    // there. `byteTexts`, when given, are the byte texts of the same two code
    // pages (CodepageByteTexts): the text is put together from them, with the
    // same result.
    std::string ReadTextInCodepage(clsCPConversions& conversions, std::int32_t outputCodepage,
                                   std::int32_t codepage, std::int64_t position, std::int64_t length,
                                   const ByteTexts* byteTexts = nullptr) const;

private:
    // A text of the record window that is not set: it begins with X'0000' or
    // X'FFFF' (the two bytes are looked at whatever the length) and all its
    // bytes are X'00', or all are X'FF'. Such a text reads as the one
    // character U+0000, or the output code page's character X'FF'; a text
    // that only begins with two nulls, such as a comment, is read as text.
    bool IsUnsetText(std::int64_t position, std::int64_t length) const;

    std::span<const std::uint8_t> bytes_;
    std::int64_t first_;
    std::int64_t lowest_;
    std::int64_t highest_;
    Flavour flavour_;
};

}  // namespace quillmark
