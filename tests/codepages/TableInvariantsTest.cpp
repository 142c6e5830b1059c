#include "codepages/CharacterNumbering.h"
#include "codepages/CodepageList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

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
    EXPECT_GE(tables, 16);
}

TEST(CharacterTables, MappedCounts)
{
    const std::map<int32_t, int> expected = {
        {37, 256},   {273, 256},  {274, 160},  {277, 256},  {278, 256},  {280, 256},
        {281, 160},  {284, 256},  {285, 256},  {290, 195},  {297, 256},  {500, 256},
        {1250, 250}, {1251, 254}, {1252, 249}, {1253, 238}, {1254, 248}, {1255, 205},
        {1256, 254}, {1257, 236}, {1275, 254},
    };
    for (const auto& [number, count] : expected) {
        const CharacterTable* table = FindCharacterTable(number);
        if (table != nullptr) {
            EXPECT_EQ(MappedCount(*table), count) << number;
        }
    }
}

TEST(CharacterTables, EbcdicFamilyOf037)
{
    const CharacterTable& cp037 = *FindCharacterTable(37);
    // 037 holds each of the numbers 1 to 256 once; so does 500.
    for (int32_t number : {37, 500}) {
        std::set<int16_t> numbers(FindCharacterTable(number)->begin(), FindCharacterTable(number)->end());
        EXPECT_EQ(numbers.size(), 256u) << number;
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), 256);
    }
    for (int32_t number : {273, 274, 277, 278, 280, 281, 284, 285, 290, 297, 500}) {
        SCOPED_TRACE(number);
        const CharacterTable& table = *FindCharacterTable(number);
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

TEST(CharacterTables, WindowsCodepages)
{
    for (int32_t number : {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257}) {
        const CharacterTable* table = FindCharacterTable(number);
        if (table == nullptr) {
            continue;
        }
        SCOPED_TRACE(number);
        for (std::size_t b = 0; b < 0x80; ++b) {
            const int expected = b < 0x20 ? static_cast<int>(b) + 1 : b == 0x7F ? 33 : static_cast<int>(b) - 0x20 + 66;
            EXPECT_EQ((*table)[b], expected) << "byte " << b;
        }
        for (std::size_t b = 0x80; b < 0x100; ++b) {
            EXPECT_FALSE((*table)[b] >= 34 && (*table)[b] <= 65) << "C1 control at byte " << b;
        }
        // Of the Windows code pages only 1252 carries the euro sign.
        EXPECT_EQ(std::count(table->begin(), table->end(), int16_t{2013}), number == 1252 ? 1 : 0);
    }
}

} // namespace
} // namespace quillmark
