/*
 * Requested positions are cut to lowest_..highest_ before the span is indexed at position -
 * first_, or the bytes are taken through Byte, which gives 0 outside the range. ReadSigned extends
 * the result of ReadUnsigned. ReadTextInCodepage tries in turn the unset text, the ready byte
 * texts, OutputText, and last the bytes taken as UTF-16. The methods are const and keep nothing
 * between calls, so their order does not matter.
 */
#include "decoder/ByteReader.h"

#include "codepages/OutputCodepage.h"
#include "codepages/UnicodeText.h"
#include "decoder/CodepageByteTexts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quillmark {

namespace {

constexpr std::int32_t kUtf16BE = 1200;
constexpr std::int64_t kHexLimit = 2048;

}  // namespace

std::int64_t ByteReader::Find(std::uint8_t value, std::int64_t position, std::int64_t last) const
{
    const std::int64_t from = std::max(position, lowest_);
    const std::int64_t to = std::min(last, highest_);
    // Also taken for an empty range, so memchr gets a count of at least 1. A miss gives the
    // caller's last + 1, not the cut end: with 1 to 10 readable, a search from 8 to 20 returns 21.
    if (from > to)
        return last + 1;
    const std::uint8_t* begin = bytes_.data() + (from - first_);
    const auto count = static_cast<std::size_t>(to - from + 1);
    const auto* found = static_cast<const std::uint8_t*>(std::memchr(begin, value, count));
    return found == nullptr ? last + 1 : from + (found - begin);
}

ByteArray ByteReader::ReadBytes(std::int64_t position, std::int64_t length) const
{
    // A start before the range loses its leading bytes and is not padded: with 5 to 10 readable,
    // position 3 and length 4 give bytes 5 and 6. ReadHex and ReadTextInCodepage return nothing
    // for such a start.
    const std::int64_t from = std::max(position, lowest_);
    const std::int64_t to = std::min(position + length - 1, highest_);
    if (length <= 0 || to < from)
        return {};
    const auto begin = bytes_.begin() + (from - first_);
    return ByteArray(begin, begin + (to - from + 1));
}

std::string ByteReader::ReadHex(std::int64_t position, std::int64_t length) const
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (length <= 0 || !Contains(position))
        return {};
    const std::int64_t count = std::min(length, highest_ - position + 1);
    std::string text;
    text.reserve(static_cast<std::size_t>(std::min(count, kHexLimit) * 3 + 8));
    for (std::int64_t k = 1; k <= count; ++k) {
        const std::uint8_t byte = Byte(position + k - 1);
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
        text.push_back(' ');
        if (flavour_ == Flavour::Container) {
            if (k % 8 == 0)
                text += "\t\t";
            if (k % 32 == 0)
                text += "\r\n\t    ";
        }
        // Exactly 2048 bytes get no dots; from 2049 on they follow the last byte shown, and the
        // trimming below then finds no blank at the end.
        if (k == kHexLimit && count != kHexLimit) {
            text += "...";
            break;
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::int32_t ByteReader::ReadUnsigned(std::int64_t position, std::int64_t length) const
{
    if (length < 1 || length > 4)
        return 0;
    std::uint32_t value = 0;
    // A number cut by the range's end keeps its full width, the missing bytes counting as 0: X'12'
    // as the last readable byte, read with length 2, gives X'1200' = 4608.
    for (std::int64_t i = 0; i < length; ++i)
        value = (value << 8) | Byte(position + i);
    if (length == 4)
        value &= 0x7FFFFFFFU;
    return static_cast<std::int32_t>(value);
}

std::int32_t ByteReader::ReadSigned(std::int64_t position, std::int64_t length) const
{
    if (length < 1 || length > 4)
        return 0;
    auto value = static_cast<std::uint32_t>(ReadUnsigned(position, length));
    // Filling from bit 8 * length - 1 also restores the top bit that ReadUnsigned drops from 4
    // bytes. X'FFFE' is 65534 unsigned and becomes -2, as does X'FFFFFFFE'.
    if ((Byte(position) & 0x80) != 0)
        value |= ~std::uint32_t{0} << (8 * length - 1);  // the sign bit and all above it
    return static_cast<std::int32_t>(value);
}

bool ByteReader::ReadBit(std::int64_t position, std::int32_t bit) const
{
    if (bit < 0 || bit > 31)
        return false;
    // Bit 10 is mask X'20' in the byte at position + 1.
    return (Byte(position + bit / 8) & (0x80 >> (bit % 8))) != 0;
}

bool ByteReader::IsUnsetText(std::int64_t position, std::int64_t length) const
{
    // The two bytes at the start are looked at whatever the length and must
    // both be in the range (a byte beyond it is none); the bytes after them
    // must all be the same.
    if (!Contains(position) || !Contains(position + 1))
        return false;
    const std::uint8_t fill = Byte(position);
    if ((fill != 0x00 && fill != 0xFF) || Byte(position + 1) != fill)
        return false;
    // Without this cut, positions past the range would read as 0, and a run of X'FF' reaching its
    // end would not count as unset.
    const std::int64_t last = std::min(position + length - 1, highest_);
    for (std::int64_t p = position + 2; p <= last; ++p) {
        if (Byte(p) != fill)
            return false;
    }
    return true;
}

std::string ByteReader::ReadTextInCodepage(clsCPConversions& conversions, std::int32_t outputCodepage,
                                           std::int32_t codepage, std::int64_t position, std::int64_t length,
                                           const ByteTexts* byteTexts) const
{
    if (!Contains(position))
        return {};
    if (flavour_ == Flavour::Window && IsUnsetText(position, length)) {
        // A text that is not set reads as one character.
        if (Byte(position) == 0x00)
            return std::string(1, '\0');
        return OutputByteText(outputCodepage, 0xFF);
    }
    std::int64_t count = std::min(length, highest_ - position + 1);
    if (codepage == kUtf16BE)
        count -= count % 2;
    if (count <= 0)
        return {};

    // X'00' is replaced by X'20' before the lookup, as in the work buffer below; both paths must
    // do the same or their results would differ.
    if (byteTexts != nullptr && codepage != kUtf16BE) {
        // Position and count lie in the range: the bytes are read directly.
        const std::uint8_t* bytes = bytes_.data() + (position - first_);
        std::string text;
        text.reserve(static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i)
            byteTexts->Append(text, bytes[i] == 0x00 ? std::uint8_t{0x20} : bytes[i]);
        return text;
    }
    // A copy, because the fallback below reorders the bytes. UTF-16BE keeps its zero bytes, which
    // are halves of characters.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint8_t byte = Byte(position + i);
        work[static_cast<std::size_t>(i)] = (codepage != kUtf16BE && byte == 0x00) ? 0x20 : byte;
    }
    if (codepage != kUtf16BE) {
        if (auto text = OutputText(conversions, codepage, outputCodepage, work))
            return std::move(*text);
    }
    // No conversion (UTF-16BE, or a code page without a table): the bytes are
    // the text, two to a character, big-endian for UTF-16BE and low byte first
    // otherwise; an odd last byte is a character of its own.
    if (codepage != kUtf16BE) {
        // X'41 42 43' becomes X'42 41 00 43', that is U+4241 and U+0043.
        for (std::size_t i = 0; i + 1 < work.size(); i += 2)
            std::swap(work[i], work[i + 1]);
        if (work.size() % 2 != 0)
            work.insert(work.end() - 1, 0x00);
    }
    return Utf16BeToUtf8(work);
}

}  // namespace quillmark
