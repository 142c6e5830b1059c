#include "codepages/CharacterNumbering.h"

#include <array>
#include <cstddef>

namespace quillmark {
namespace {

// A run of character numbers whose code points rise with them.
struct NumberRun {
    int16_t intFirst;
    int16_t intLast;
    char32_t lngFirstCodePoint;
};

// Every number above 256 that stands for a known character, in rising order.
constexpr NumberRun kRuns[] = {
    // Latin Extended-A: the number is the code point plus one
    {257, 276, 0x0100}, {279, 300, 0x0116}, {303, 306, 0x012E}, {309, 319, 0x0134},
    {322, 329, 0x0141}, {331, 334, 0x014A}, {337, 372, 0x0150}, {377, 383, 0x0178},
    {390, 390, 0x0192},                     // f with hook
    {485, 486, 0x02C6}, {488, 488, 0x02CB}, // modifier circumflex, caron, grave
    {489, 494, 0x02D8},                     // breve to double acute accent
    // Greek
    {499, 501, 0x0384}, {503, 505, 0x0388}, {506, 506, 0x038C}, {507, 526, 0x038E},
    {527, 570, 0x03A3},
    // Cyrillic
    {576, 587, 0x0401}, {588, 653, 0x040E}, {654, 665, 0x0451}, {666, 667, 0x045E},
    {678, 679, 0x0490},
    {680, 706, 0x05D0}, // Hebrew letters
    // Arabic punctuation, letters, marks and digits
    {707, 707, 0x060C}, {708, 708, 0x061B}, {709, 709, 0x061F}, {710, 735, 0x0621},
    {736, 754, 0x0640}, {755, 764, 0x0660}, {766, 766, 0x067E},
    // General punctuation, letter-like symbols, mathematical operators
    {1033, 1034, 0x200E}, {1038, 1040, 0x2013}, {1042, 1049, 0x2017}, {1051, 1053, 0x2020},
    {1055, 1055, 0x2026}, {1056, 1056, 0x2030}, {1064, 1065, 0x2039}, {1068, 1068, 0x203E},
    {1069, 1069, 0x2044}, {1082, 1082, 0x207F}, {1099, 1099, 0x20A4}, {1100, 1100, 0x20A7},
    {1105, 1105, 0x2116}, {1109, 1109, 0x2122}, {1173, 1173, 0x21D4}, {1175, 1175, 0x2202},
    {1179, 1179, 0x2207}, {1182, 1182, 0x220F}, {1183, 1183, 0x2211}, {1188, 1188, 0x2219},
    {1190, 1190, 0x221A}, {1192, 1192, 0x221E}, {1198, 1198, 0x2229}, {1200, 1200, 0x222B},
    {1211, 1211, 0x2248}, {1214, 1215, 0x2260}, {1216, 1217, 0x2264}, {1236, 1236, 0x2310},
    {1240, 1241, 0x2320},
    // Box drawing: the light lines take 1392 plus the code point minus U+2500
    {1392, 1392, 0x2500}, {1394, 1394, 0x2502}, {1404, 1404, 0x250C}, {1408, 1408, 0x2510},
    {1412, 1412, 0x2514}, {1416, 1416, 0x2518}, {1420, 1420, 0x251C}, {1428, 1428, 0x2524},
    {1436, 1436, 0x252C}, {1444, 1444, 0x2534}, {1452, 1452, 0x253C}, {1468, 1496, 0x2550},
    // Block elements and geometric shapes
    {1499, 1499, 0x2580}, {1500, 1500, 0x2584}, {1501, 1501, 0x2588}, {1502, 1502, 0x258C},
    {1503, 1506, 0x2590}, {1507, 1507, 0x25A0}, {1530, 1530, 0x25CA},
    // Japanese punctuation and the katakana that code page 290 holds (its
    // half-width katakana take the numbers of the full-width characters):
    // 1683 plus the code point minus U+30A1
    {1571, 1572, 0x3001}, {1581, 1582, 0x300C}, {1679, 1680, 0x309B},
    {1683, 1693, 0x30A1}, {1695, 1695, 0x30AD}, {1697, 1697, 0x30AF}, {1699, 1699, 0x30B1},
    {1701, 1701, 0x30B3}, {1703, 1703, 0x30B5}, {1705, 1705, 0x30B7}, {1707, 1707, 0x30B9},
    {1709, 1709, 0x30BB}, {1711, 1711, 0x30BD}, {1713, 1713, 0x30BF}, {1715, 1715, 0x30C1},
    {1717, 1718, 0x30C3}, {1720, 1720, 0x30C6}, {1722, 1722, 0x30C8}, {1724, 1729, 0x30CA},
    {1732, 1732, 0x30D2}, {1735, 1735, 0x30D5}, {1738, 1738, 0x30D8}, {1741, 1741, 0x30DB},
    {1744, 1759, 0x30DE}, {1761, 1761, 0x30EF}, {1764, 1765, 0x30F2}, {1773, 1774, 0x30FB},
    {1832, 1833, 0xFB01}, // ligatures fi, fl
    // Arabic contextual forms (initial, medial, final, lam-alef ligatures); the
    // pairs 1911/1912, 1915/1916 and 1931/1932 share a code point but stay
    // different characters for conversion
    {1838, 1838, 0xFE7D}, {1839, 1839, 0xFE82}, {1840, 1840, 0xFE84}, {1843, 1843, 0xFE8E},
    {1846, 1846, 0xFE91}, {1852, 1852, 0xFE97}, {1856, 1856, 0xFE9B}, {1860, 1860, 0xFE9F},
    {1864, 1864, 0xFEA3}, {1868, 1868, 0xFEA7}, {1880, 1880, 0xFEB3}, {1884, 1884, 0xFEB7},
    {1888, 1888, 0xFEBB}, {1892, 1892, 0xFEBF}, {1903, 1905, 0xFECA}, {1907, 1909, 0xFECE},
    {1911, 1911, 0xFED3}, {1912, 1912, 0xFED3}, {1915, 1915, 0xFED7}, {1916, 1916, 0xFED7},
    {1919, 1920, 0xFEDA}, {1923, 1925, 0xFEDE}, {1928, 1928, 0xFEE3}, {1931, 1931, 0xFEE7},
    {1932, 1932, 0xFEE7}, {1936, 1937, 0xFEEB}, {1941, 1941, 0xFEF0}, {1943, 1944, 0xFEF2},
    {1946, 1949, 0xFEF5}, {1952, 1953, 0xFEFB},
    {1984, 1984, 0xF8FF}, // the Apple logo of code page 1275 (private use)
    {2013, 2013, 0x20AC}, // euro sign
};

// Numbers that stand for a character of one code page only, left unidentified:
// 767, 768, 769, 771 and 1791 (1256 at X'E3', X'B9', X'C3', X'DA', X'D0'),
// 770 and 1927 (864 at X'BA', X'EC'), 1110 (1275 at X'CD'), 1177 (863 and 865
// at X'ED') and 1976 (864 at X'9F', 868 at X'90').
constexpr int16_t kUnidentified[] = {767, 768, 769, 770, 771, 1110, 1177, 1791, 1927, 1976};

constexpr char32_t kNoCharacter = 0x110000; // beyond Unicode: the number stands for nothing

constexpr char32_t LatinOneCodePoint(int n)
{
    if (n <= 32) return static_cast<char32_t>(n - 1);            // U+0000-U+001F
    if (n == 33) return 0x7F;
    if (n <= 65) return static_cast<char32_t>(n - 34 + 0x80);    // U+0080-U+009F
    if (n <= 160) return static_cast<char32_t>(n - 66 + 0x20);   // U+0020-U+007E
    return static_cast<char32_t>(n - 161 + 0xA0);                // U+00A0-U+00FF
}

constexpr std::array<char32_t, kHighestCharacterNumber + 1> BuildCodePoints()
{
    std::array<char32_t, kHighestCharacterNumber + 1> codePoints{};
    codePoints.fill(kNoCharacter);
    for (int n = 1; n <= 256; ++n) {
        codePoints[static_cast<std::size_t>(n)] = LatinOneCodePoint(n);
    }
    for (const NumberRun& run : kRuns) {
        for (int n = run.intFirst; n <= run.intLast; ++n) {
            codePoints[static_cast<std::size_t>(n)] =
                run.lngFirstCodePoint + static_cast<char32_t>(n - run.intFirst);
        }
    }
    for (int16_t n : kUnidentified) {
        codePoints[static_cast<std::size_t>(n)] = kUnidentifiedCharacter;
    }
    return codePoints;
}

constexpr auto kCodePoints = BuildCodePoints();

} // namespace

std::optional<char32_t> CharacterCodePoint(int32_t intCharacter) noexcept
{
    if (intCharacter < 1 || intCharacter > kHighestCharacterNumber) {
        return std::nullopt;
    }
    const char32_t codePoint = kCodePoints[static_cast<std::size_t>(intCharacter)];
    if (codePoint == kNoCharacter) {
        return std::nullopt;
    }
    return codePoint;
}

} // namespace quillmark
