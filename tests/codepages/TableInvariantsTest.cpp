#include "codepages/CharacterNumbering.h"
#include "codepages/CodepageList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace quillmark {
namespace {

int MappedCount(const CharacterTable& table)
{
    int count = 0;
    for (int16_t n : table) {
        count += n != 0 ? 1 : 0;
    }
    return count;
}

// Every raw table: numbers within 0..2013, each standing for a character of
// the numbering; no non-zero number twice; the full stop (80) at exactly one
// byte, the substitute minus one.
TEST(CharacterTables, InvariantsOfEveryTablePresent)
{
    int tables = 0;
    for (const CodepageInfo& info : CodepageList()) {
        if (info.varCharacters == nullptr) {
            continue;
        }
        ++tables;
        SCOPED_TRACE(info.intCPNumber);
        std::set<int16_t> seen;
        std::vector<int> fullStops;
        for (int b = 0; b < 256; ++b) {
            const int16_t n = (*info.varCharacters)[static_cast<std::size_t>(b)];
            ASSERT_GE(n, 0) << "byte " << b;
            ASSERT_LE(n, kHighestCharacterNumber) << "byte " << b;
            if (n == 0) {
                continue;
            }
            EXPECT_TRUE(CharacterCodePoint(n).has_value()) << "byte " << b << " number " << n;
            EXPECT_TRUE(seen.insert(n).second) << "number " << n << " twice, again at byte " << b;
            if (n == kFullStopCharacter) {
                fullStops.push_back(b);
            }
        }
        EXPECT_EQ(fullStops, std::vector<int>{info.intSubstitute - 1});
    }
    EXPECT_EQ(tables, 80);
}

TEST(CharacterTables, MappedCounts)
{
    const std::map<int32_t, int> expected = {
        {37, 256},   {273, 256},  {274, 160},  {277, 256},  {278, 256},  {280, 256},  {281, 160},
        {284, 256},  {285, 256},  {290, 195},  {297, 256},  {382, 160},  {385, 181},  {386, 160},
        {387, 160},  {388, 160},  {389, 160},  {391, 160},  {392, 160},  {393, 160},  {394, 160},
        {395, 160},  {420, 246},  {424, 217},  {437, 256},  {500, 256},  {813, 250},  {819, 256},
        {850, 256},  {851, 255},  {852, 256},  {855, 255},  {857, 253},  {860, 256},  {862, 255},
        {863, 256},  {864, 251},  {865, 256},  {868, 231},  {869, 247},  {870, 245},  {871, 256},
        {875, 249},  {878, 256},  {891, 128},  {903, 128},  {904, 131},  {912, 256},  {913, 249},
        {914, 256},  {915, 256},  {916, 218},  {918, 230},  {920, 256},  {921, 256},  {1004, 247},
        {1025, 246}, {1026, 256}, {1047, 256}, {1051, 255}, {1089, 211}, {1140, 256}, {1141, 256},
        {1142, 256}, {1143, 256}, {1144, 256}, {1145, 256}, {1146, 256}, {1147, 256}, {1148, 256},
        {1149, 256}, {1250, 250}, {1251, 254}, {1252, 249}, {1253, 238}, {1254, 248}, {1255, 205},
        {1256, 254}, {1257, 236}, {1275, 254},
    };
    ASSERT_EQ(expected.size(), 80u);
    for (const auto& [number, count] : expected) {
        const CharacterTable* table = FindCharacterTable(number);
        ASSERT_NE(table, nullptr) << number;
        EXPECT_EQ(MappedCount(*table), count) << number;
    }
}

// The tables together use exactly the numbers of the numbering: all of 1 to
// 256 and 588 above, each standing for a character.
TEST(CharacterTables, TogetherUseEveryNumberOfTheNumbering)
{
    std::set<int> used;
    for (const CodepageInfo& info : CodepageList()) {
        if (info.varCharacters != nullptr) {
            used.insert(info.varCharacters->begin(), info.varCharacters->end());
        }
    }
    used.erase(0);
    std::set<int> numbered;
    for (int n = 1; n <= kHighestCharacterNumber; ++n) {
        if (CharacterCodePoint(n).has_value()) {
            numbered.insert(n);
        }
    }
    EXPECT_EQ(used, numbered);
    EXPECT_EQ(used.size(), 844u);
    EXPECT_EQ(std::count_if(used.begin(), used.end(), [](int n) { return n > 256; }), 588);
}

// Every code page that is not EBCDIC carries ASCII with its controls and DEL at
// X'00' to X'7F'.
TEST(CharacterTables, AsciiInTheLowerHalfOfEveryNonEbcdicTable)
{
    for (const CodepageInfo& info : CodepageList()) {
        if (info.varCharacters == nullptr || info.strType == "EBCDIC") {
            continue;
        }
        SCOPED_TRACE(info.intCPNumber);
        for (std::size_t b = 0; b < 0x80; ++b) {
            const int expected = b < 0x20 ? static_cast<int>(b) + 1 : b == 0x7F ? 33 : static_cast<int>(b) - 0x20 + 66;
            EXPECT_EQ((*info.varCharacters)[b], expected) << "byte " << b;
        }
    }
}

// Only 1252 and the ten EBCDIC code pages with euro carry the euro sign, and
// each of those ten is its base code page with the euro sign in place of the
// currency sign.
TEST(CharacterTables, EuroSign)
{
    const std::map<int32_t, std::pair<int32_t, std::size_t>> euroCodepages = {
        {1140, {37, 0x9F}},  {1141, {273, 0x9F}}, {1142, {277, 0x5A}}, {1143, {278, 0x5A}},
        {1144, {280, 0x9F}}, {1145, {284, 0x9F}}, {1146, {285, 0x9F}}, {1147, {297, 0x9F}},
        {1148, {500, 0x9F}}, {1149, {871, 0x9F}},
    };
    for (const CodepageInfo& info : CodepageList()) {
        if (info.varCharacters == nullptr) {
            continue;
        }
        const bool hasEuro = info.intCPNumber == 1252 || euroCodepages.count(info.intCPNumber) != 0;
        EXPECT_EQ(std::count(info.varCharacters->begin(), info.varCharacters->end(), int16_t{2013}),
                  hasEuro ? 1 : 0)
            << info.intCPNumber;
    }
    for (const auto& [number, base] : euroCodepages) {
        SCOPED_TRACE(number);
        const CharacterTable& table = *FindCharacterTable(number);
        const CharacterTable& baseTable = *FindCharacterTable(base.first);
        for (std::size_t b = 0; b < 256; ++b) {
            if (b == base.second) {
                EXPECT_EQ(baseTable[b], 165); // the currency sign
                EXPECT_EQ(table[b], 2013);
            } else {
                EXPECT_EQ(table[b], baseTable[b]) << "byte " << b;
            }
        }
    }
}

// The Pub. code pages hold, at every byte they map, what their national code
// page holds there, but for a few bytes.
TEST(CharacterTables, PubCodepagesFollowTheirNationalCodepages)
{
    struct Case {
        int32_t pub;
        int32_t national;
        std::set<std::size_t> differing;
    };
    const Case cases[] = {
        {382, 273, {}},  {386, 277, {}},     {389, 280, {}},           {394, 285, {}},
        {395, 37, {}},   {387, 278, {0xE0}}, {388, 297, {0x79}},       {393, 284, {0x4A, 0x5A}},
        {392, 393, {0x5B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pub);
        const CharacterTable& pub = *FindCharacterTable(c.pub);
        const CharacterTable& national = *FindCharacterTable(c.national);
        for (std::size_t b = 0; b < 256; ++b) {
            if (pub[b] != 0) {
                EXPECT_EQ(pub[b] == national[b], c.differing.count(b) == 0) << "byte " << b;
            }
        }
    }
    // All eleven map the same 160 bytes, 385 another 21.
    const CharacterTable& cp395 = *FindCharacterTable(395);
    for (int32_t number : {382, 385, 386, 387, 388, 389, 391, 392, 393, 394}) {
        const CharacterTable& table = *FindCharacterTable(number);
        int extra = 0;
        for (std::size_t b = 0; b < 256; ++b) {
            if (cp395[b] != 0) {
                EXPECT_NE(table[b], 0) << number << " byte " << b;
            } else if (table[b] != 0) {
                ++extra;
            }
        }
        EXPECT_EQ(extra, number == 385 ? 21 : 0) << number;
    }
}

TEST(CharacterTables, EbcdicFamilyOf037)
{
    const CharacterTable& cp037 = *FindCharacterTable(37);
    // 037 holds each of the numbers 1 to 256 once; so do 500 and 1047.
    for (int32_t number : {37, 500, 1047}) {
        std::set<int16_t> numbers(FindCharacterTable(number)->begin(), FindCharacterTable(number)->end());
        EXPECT_EQ(numbers.size(), 256u) << number;
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), 256);
    }
    // Every EBCDIC code page has the controls of 037 and the space at X'40'.
    for (const CodepageInfo& info : CodepageList()) {
        if (info.strType != "EBCDIC") {
            continue;
        }
        SCOPED_TRACE(info.intCPNumber);
        const CharacterTable& table = *info.varCharacters;
        for (std::size_t b = 0; b <= 0x3F; ++b) {
            EXPECT_EQ(table[b], cp037[b]) << "control byte " << b;
        }
        EXPECT_EQ(table[0xFF], cp037[0xFF]);
        EXPECT_EQ(table[0x40], 66); // space
    }
    // The national code pages carry the overline in place of the macron.
    for (int32_t number : {273, 277, 278, 280, 284, 285, 297}) {
        const CharacterTable& table = *FindCharacterTable(number);
        EXPECT_EQ(std::count(table.begin(), table.end(), int16_t{176}), 0) << number;
        EXPECT_EQ(table[number == 285 ? 0xA1 : 0xBC], 1068) << number;
    }
    EXPECT_EQ((*FindCharacterTable(290))[0x81], 1684); // half-width katakana A
}

// A byte of 1004, 1275 or a Windows code page without a graphic character is
// unmapped, never a C1 control.
TEST(CharacterTables, WindowsCodepagesHaveNoC1Controls)
{
    for (int32_t number : {1004, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1275}) {
        const CharacterTable* table = FindCharacterTable(number);
        ASSERT_NE(table, nullptr) << number;
        for (std::size_t b = 0x80; b < 0x100; ++b) {
            EXPECT_FALSE((*table)[b] >= 34 && (*table)[b] <= 65) << number << ": C1 control at byte " << b;
        }
    }
}

} // namespace
} // namespace quillmark
