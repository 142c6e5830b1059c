#include "shell/TextCase.h"

#include <array>
#include <cstdint>

#include "codepages/UnicodeText.h"

namespace quillmark {

namespace {

// A run of lower-case letters whose capitals lie at a fixed distance. With
// bolPairs the run alternates capital, small (or small, capital when
// bolSmallOdd): only every other code point is a small letter, one below
// its capital.
struct CaseRange {
    char32_t chrFirst;
    char32_t chrLast;
    int32_t lngDelta;   // added to a small letter
    bool bolPairs;
    bool bolSmallOdd;   // in a run of pairs: the small letters are the odd code points
};

constexpr std::array<CaseRange, 11> colCaseRanges{{
    {U'a', U'z', -32, false, false},
    {0x00E0, 0x00F6, -32, false, false},
    {0x00F8, 0x00FE, -32, false, false},
    {0x00FF, 0x00FF, 0x0178 - 0x00FF, false, false},
    {0x0100, 0x0137, -1, true, true},
    {0x0139, 0x0148, -1, true, false},
    {0x014A, 0x0177, -1, true, true},
    {0x0179, 0x017E, -1, true, false},
    {0x03B1, 0x03C9, -32, false, false},
    {0x0430, 0x044F, -32, false, false},
    {0x0450, 0x045F, -80, false, false},
}};

char32_t UpperCase(char32_t chrCode)
{
    if (chrCode == 0x03C2)
        return 0x03A3;  // final sigma: the one capital sigma
    if (chrCode == 0x0131)
        return U'I';    // dotless i
    for (const CaseRange& range : colCaseRanges) {
        if (chrCode < range.chrFirst || chrCode > range.chrLast)
            continue;
        if (range.bolPairs && ((chrCode & 1u) != 0) != range.bolSmallOdd)
            return chrCode;
        return static_cast<char32_t>(static_cast<int32_t>(chrCode) + range.lngDelta);
    }
    return chrCode;
}

// Decodes one UTF-8 sequence of two or three bytes at lngPos; 0 when there is none.
std::size_t DecodeUtf8(std::string_view strText, std::size_t lngPos, char32_t& chrCode)
{
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(strText[i]); };
    const uint8_t bytLead = byte(lngPos);
    const std::size_t lngLength = (bytLead & 0xE0) == 0xC0 ? 2 : (bytLead & 0xF0) == 0xE0 ? 3 : 0;
    if (lngLength == 0 || lngPos + lngLength > strText.size())
        return 0;
    char32_t chrValue = bytLead & (lngLength == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < lngLength; ++i) {
        if ((byte(lngPos + i) & 0xC0) != 0x80)
            return 0;
        chrValue = (chrValue << 6) | (byte(lngPos + i) & 0x3F);
    }
    if (chrValue < (lngLength == 2 ? 0x80u : 0x800u))
        return 0;  // overlong form: leave as it is
    chrCode = chrValue;
    return lngLength;
}

}  // namespace

std::string UpperCaseText(std::string_view strText)
{
    std::string strResult;
    strResult.reserve(strText.size());
    std::size_t lngPos = 0;
    while (lngPos < strText.size()) {
        char32_t chrCode = 0;
        const std::size_t lngLength = DecodeUtf8(strText, lngPos, chrCode);
        if (lngLength == 0) {
            const char chrByte = strText[lngPos++];
            strResult += (chrByte >= 'a' && chrByte <= 'z') ? static_cast<char>(chrByte - 32) : chrByte;
            continue;
        }
        AppendUtf8(strResult, UpperCase(chrCode));
        lngPos += lngLength;
    }
    return strResult;
}

}  // namespace quillmark
