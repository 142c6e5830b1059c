/*
 * Pins the numbering that gives each character number its Unicode code point, and the conversions
 * of code page bytes and UTF-16BE bytes to UTF-8. A single-byte table takes a byte to a number and
 * the numbering takes that number to a code point, so an error in either step shows up as wrong
 * text. An unknown number or code page gives an empty optional, while a bad byte or unit inside a
 * text is replaced and the conversion goes on.
 */
#include "codepages/CharacterNumbering.h"
#include "codepages/CodepageList.h"
#include "codepages/UnicodeText.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmark {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(CharacterNumbering, CodePoints)
{
    struct Case {
        int32_t number;
        char32_t codePoint;
    };
    const Case cases[] = {
        {1, 0x0000},   {32, 0x001F},  {33, 0x007F},  {34, 0x0080},  {65, 0x009F},
        {66, 0x0020},  {80, 0x002E},  {99, 0x0041},  {160, 0x007E}, {161, 0x00A0},
        {256, 0x00FF}, {257, 0x0100}, {383, 0x017E}, {390, 0x0192}, {510, 0x0391},
        {590, 0x0410}, {680, 0x05D0}, {716, 0x0627}, {1040, 0x2015}, {1046, 0x201B},
        {1068, 0x203E}, {1392, 0x2500}, {1468, 0x2550}, {1684, 0x30A2}, {1765, 0x30F3},
        {1773, 0x30FB}, {1774, 0x30FC}, {1911, 0xFED3}, {1912, 0xFED3}, {1953, 0xFEFC},
        {1984, 0xF8FF}, {2013, 0x20AC},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterCodePoint(c.number), std::optional<char32_t>(c.codePoint)) << c.number;
    }
    // These numbers are in use but have no known character: they give the placeholder instead of
    // an empty optional, so they still count as part of the numbering.
    for (int32_t number : {767, 768, 769, 770, 771, 1110, 1177, 1791, 1927, 1976}) {
        EXPECT_EQ(CharacterCodePoint(number), std::optional<char32_t>(kUnidentifiedCharacter)) << number;
    }
    // Numbers below 1 or above 2013, and gaps such as 277, give no code point.
    for (int32_t number : {-1, 0, 277, 765, 1694, 1910, 2012, 2014, 40000}) {
        EXPECT_EQ(CharacterCodePoint(number), std::nullopt) << number;
    }
}

// The numbering uses 844 numbers, and above 256 the numbers rise with their
// code points except for 1984, 2013 and the three pairs of Arabic forms that
// share a code point.
TEST(CharacterNumbering, ShapeOfTheNumbering)
{
    int used = 0;
    char32_t previous = 0;
    for (int32_t n = 1; n <= kHighestCharacterNumber; ++n) {
        const std::optional<char32_t> codePoint = CharacterCodePoint(n);
        if (!codePoint) {
            continue;
        }
        ++used;
        // Skipped numbers are counted but leave `previous` alone. 1984 is U+F8FF, below the U+FEFC
        // of 1953, so comparing it would fail.
        if (n <= 256 || n == 1984 || n == 2013 || *codePoint == kUnidentifiedCharacter) {
            continue;
        }
        // Each of these repeats the code point before it: 1911 and 1912 are both U+FED3.
        const bool sharedForm = n == 1912 || n == 1916 || n == 1932;
        EXPECT_TRUE(sharedForm ? *codePoint == previous : *codePoint > previous) << n;
        previous = *codePoint;
    }
    EXPECT_EQ(used, 844);
}

TEST(UnicodeText, CodepageBytesToUtf8)
{
    struct Case {
        int32_t codepage;
        Bytes bytes;
        std::string text;
    };
    const Case cases[] = {
        {1252, {0x41, 0x80, 0xE9, 0x20}, "A\u20AC\u00E9 "},
        {1252, {0x81, 0x8E}, ".."},                  // bytes without a character
        {1250, {0x8A, 0xA5, 0xB9}, "\u0160\u0104\u0105"},
        {1251, {0xC0, 0xFF, 0xB9}, "\u0410\u044F\u2116"},
        {1253, {0xC1, 0xA2, 0xAF}, "\u0391\u0386\u2015"},
        {37, {0xC1, 0x4B, 0x40, 0x25}, "A. \n"},
        {273, {0xBC, 0x4A}, "\u203E\u00C4"},
        {290, {0x81, 0x5B, 0x57}, "\u30A2\u00A5."},
        {1252, {}, ""},
        {1200, {0x00, 0x41, 0x30, 0xA2}, "A\u30A2"},  // UTF-16BE
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codepage);
        EXPECT_EQ(CodepageBytesToUtf8(c.codepage, c.bytes), std::optional<std::string>(c.text));
    }
    // A code page that cannot be converted gives an empty optional, unlike empty input, which
    // gives "".
    EXPECT_EQ(CodepageBytesToUtf8(932, Bytes{0x41}), std::nullopt);
    if (FindCharacterTable(813) == nullptr) {
        EXPECT_EQ(CodepageBytesToUtf8(813, Bytes{0x41}), std::nullopt);
    }
}

TEST(UnicodeText, Utf16BeToUtf8)
{
    struct Case {
        Bytes bytes;
        std::string text;
    };
    // X'D83D' X'DE00' is 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A lone surrogate costs only its
    // own unit, so the "A" after it survives. The NUL case needs the counted constructor, since a
    // literal would end at the NUL.
    const Case cases[] = {
        {{}, ""},
        {{0x00, 0x41, 0x00, 0x42}, "AB"},
        {{0x00, 0x41, 0x00, 0x42, 0x00}, "AB"},        // odd last byte dropped
        {{0x00}, ""},
        {{0x20, 0xAC, 0x00, 0xE9}, "\u20AC\u00E9"},
        {{0xD8, 0x3D, 0xDE, 0x00}, "\U0001F600"},        // surrogate pair
        {{0xD8, 0x3D, 0x00, 0x41}, "\uFFFDA"},           // high surrogate alone
        {{0xDE, 0x00, 0x00, 0x41}, "\uFFFDA"},           // low surrogate alone
        {{0x00, 0x41, 0xD8, 0x3D}, "A\uFFFD"},           // high surrogate at the end
        {{0x00, 0x00}, std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16BeToUtf8(c.bytes), c.text) << c.bytes.size();
    }
}

TEST(UnicodeText, AppendUtf8)
{
    std::string text;
    // Both sides of each change in length: the seven characters take 1, 2, 2, 3, 3, 4 and 4 bytes.
    for (char32_t c : {U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000',
                       U'\U0010FFFF'}) {
        AppendUtf8(text, c);
    }
    EXPECT_EQ(text, "\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF");
    text.clear();
    // A surrogate and the first value past U+10FFFF each become one U+FFFD.
    AppendUtf8(text, 0xD800);
    AppendUtf8(text, 0x110000);
    EXPECT_EQ(text, "\uFFFD\uFFFD");
}

} // namespace
} // namespace quillmark
