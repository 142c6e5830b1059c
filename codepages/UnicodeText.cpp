/*
 * Encodes code points as UTF-8 and builds the two bulk conversions on that one encoder.
 * Single-byte text goes from byte to character number to code point, while 1200 is routed to the
 * UTF-16BE reader, since it has no table. The encoder replaces what UTF-8 cannot represent, so
 * callers may pass it a lone surrogate unchecked.
 */
#include "codepages/UnicodeText.h"

#include "codepages/CharacterNumbering.h"
#include "codepages/CodepageList.h"

namespace quillmark {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

void AppendUtf8(std::string& strTarget, char32_t codePoint)
{
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    // The first byte holds the topmost bits and each further byte six more: U+20AC becomes E2 82
    // AC.
    if (codePoint < 0x80) {
        strTarget.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        strTarget.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        strTarget.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        strTarget.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        strTarget.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        strTarget.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        strTarget.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        strTarget.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        strTarget.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        strTarget.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::optional<std::string> CodepageBytesToUtf8(int32_t lngCodepage, std::span<const uint8_t> bytes)
{
    if (lngCodepage == kUnicodeCodepage) {
        return Utf16BeToUtf8(bytes);
    }
    const CharacterTable* table = FindCharacterTable(lngCodepage);
    if (table == nullptr) {
        return std::nullopt;
    }
    std::string strText;
    strText.reserve(bytes.size());
    for (uint8_t byte : bytes) {
        const int16_t n = (*table)[byte];
        const std::optional<char32_t> codePoint = CharacterCodePoint(n > 0 ? n : kFullStopCharacter);
        // A number without a code point shows as U+FFFD here, where UnicodeOutputCharacter would
        // give a full stop; controls U+0080 to U+009F also pass through.
        AppendUtf8(strText, codePoint.value_or(kReplacementCharacter));
    }
    return strText;
}

std::string Utf16BeToUtf8(std::span<const uint8_t> bytes)
{
    std::string strText;
    strText.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = static_cast<char32_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
        if (IsHighSurrogate(unit) && i + 1 < units) {
            const char32_t next = static_cast<char32_t>(bytes[2 * i + 2] << 8 | bytes[2 * i + 3]);
            if (IsLowSurrogate(next)) {
                // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 +
                // 0x200 = U+1F600.
                AppendUtf8(strText, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                // Skips the low half just used. When the next unit is no low surrogate, it stays
                // for its own turn.
                ++i;
                continue;
            }
        }
        AppendUtf8(strText, unit); // an unpaired surrogate becomes U+FFFD
    }
    return strText;
}

} // namespace quillmark
