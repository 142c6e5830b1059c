/*
 * Checks the list of registered code pages and how clsCPConversions looks them up and loads them.
 * The list's order and numbers, the description of single entries and the rules that hold for each
 * entry are compared with fixed values. 1200 is the exception throughout: it is registered and
 * loads with success, but it has no character table, so it is not counted as loaded and does not
 * convert. Adding or removing a code page means changing the counts 81 and 80 here as well.
 */
#include "codepages/clsCPConversions.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark {
namespace {

TEST(CodepageRegistry, AvailableCodepagesListsAll81InRegistryOrder)
{
    // The numbers rise from start to end, and the comparison below covers their order as well as
    // their presence.
    const std::vector<int32_t> expected = {
        37,   273,  274,  277,  278,  280,  281,  284,  285,  290,  297,  382,  385,  386,
        387,  388,  389,  391,  392,  393,  394,  395,  420,  424,  437,  500,  813,  819,
        850,  851,  852,  855,  857,  860,  862,  863,  864,  865,  868,  869,  870,  871,
        875,  878,  891,  903,  904,  912,  913,  914,  915,  916,  918,  920,  921,  1004,
        1025, 1026, 1047, 1051, 1089, 1140, 1141, 1142, 1143, 1144, 1145, 1146, 1147, 1148,
        1149, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1275};
    clsCPConversions conversions;
    const std::vector<int32_t> numbers = conversions.AvailableCodepages();
    // Ends the test on a shorter list, since the checks below read up to index 80.
    ASSERT_EQ(numbers.size(), 81u);
    EXPECT_EQ(numbers, expected);
    // 1-based registry positions as the code page lists show them
    EXPECT_EQ(numbers[1 - 1], 37);
    EXPECT_EQ(numbers[26 - 1], 500);
    EXPECT_EQ(numbers[72 - 1], 1200);
    EXPECT_EQ(numbers[81 - 1], 1275);
}

TEST(CodepageRegistry, GetSpecificCPInfo)
{
    struct Case {
        int32_t number;
        bool found;
        const char* symbol;
        const char* type;
        const char* longName;
    };
    const Case cases[] = {
        {37, true, "037", "EBCDIC", "USA/Canada"},
        {290, true, "290", "EBCDIC", "Japan (Katakana)"},
        {437, true, "437", "ASCII", "USA"},
        {851, true, "851", "ASCII", "Greece (DOS)"},
        {862, true, "862", "ASCII", "Iceland (DOS)"},
        {904, true, "904", "ASCII", "Thaiwan"},
        {918, true, "918", "EBCDIC", "Urdu"},
        {921, true, "921", "ASCII", "Baltic"},
        {1004, true, "1004", "ANSI", "Windows Extended"},
        {1025, true, "1025", "EBCDIC", "Cyrillic"},
        {1026, true, "1026", "EBCDIC", "Turkey"},
        {1143, true, "1143", "EBCDIC", "Finland/Sweden with Euro"},
        {1146, true, "1146", "EBCDIC", "UK/Ireland with Euro"},
        {1149, true, "1149", "EBCDIC", "Iceland with Euro"},
        {1200, true, "1200", "Unicode", "UTF-16BE"},
        {1251, true, "1251", "ANSI", "Windows Cyrillic"},
        {1256, true, "1256", "ANSI", "Windows Arabic"},
        {1275, true, "1275", "ASCII", "Apple Latin-1"},
        {0, false, "", "", ""},
        {932, false, "", "", ""},
        {-37, false, "", "", ""},
        {37 + 65536, false, "", "", ""}, // must not match 37 through a narrowed number
    };
    clsCPConversions conversions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Filled beforehand to show that a failed lookup empties all three strings and does not
        // leave the old text in them.
        std::string symbol = "old", type = "old", longName = "old";
        EXPECT_EQ(conversions.GetSpecificCPInfo(c.number, symbol, type, longName), c.found);
        EXPECT_EQ(symbol, c.symbol);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(longName, c.longName);
    }
}

// Rules that an entry added to the list has to keep, because conversions and lookups rely on them.
TEST(CodepageRegistry, EntriesAreConsistent)
{
    for (const CodepageInfo& info : CodepageList()) {
        SCOPED_TRACE(info.intCPNumber);
        const std::string number = std::to_string(info.intCPNumber);
        // Only 37 is written with a leading zero; the other symbols are the plain number.
        EXPECT_EQ(info.strSymbol, info.intCPNumber == 37 ? "037" : number);
        // The position of the full stop, counted from 1: 76 stands for byte 0x4B in EBCDIC and 47
        // for byte 0x2E. 1200 carries 47 too.
        EXPECT_EQ(info.intSubstitute, info.strType == "EBCDIC" ? 76 : 47);
        EXPECT_TRUE(info.strType == "EBCDIC" || info.strType == "ASCII" || info.strType == "ANSI" ||
                    info.strType == "Unicode");
        EXPECT_FALSE(info.strLongName.empty());
        // Compares addresses, not contents. Of two entries with the same number the lookup can
        // return only one, so the other would fail here.
        EXPECT_EQ(FindCodepage(info.intCPNumber), &info) << "numbers must be unique";
    }
    EXPECT_EQ(FindCharacterTable(1200), nullptr);
}

TEST(CodepageRegistry, EveryEntryButUnicodeHasATable)
{
    int tables = 0;
    for (const CodepageInfo& info : CodepageList()) {
        // Comparing the two conditions checks both directions: 1200 must have no table, and any
        // other entry must have one.
        EXPECT_EQ(info.varCharacters == nullptr, info.intCPNumber == kUnicodeCodepage)
            << info.intCPNumber;
        tables += info.varCharacters != nullptr ? 1 : 0;
    }
    // The 81 entries less 1200.
    EXPECT_EQ(tables, 80);
}

TEST(CodepageRegistry, LoadCodepage)
{
    clsCPConversions conversions;
    EXPECT_EQ(conversions.LoadedCount(), 0);

    // True means that the code page is registered, not that a table was built, so the count stays
    // at 0.
    EXPECT_TRUE(conversions.LoadCodepage(1200));
    EXPECT_EQ(conversions.LoadedCount(), 0) << "1200 has no table to load";

    // Unregistered numbers are refused and leave no trace in the count.
    EXPECT_FALSE(conversions.LoadCodepage(932));
    EXPECT_FALSE(conversions.LoadCodepage(0));
    EXPECT_EQ(conversions.LoadedCount(), 0);

    EXPECT_TRUE(conversions.LoadCodepage(37));
    // Loading again succeeds without counting the code page a second time.
    EXPECT_TRUE(conversions.LoadCodepage(37));
    EXPECT_EQ(conversions.LoadedCount(), 1);
}

TEST(CodepageRegistry, EveryEntryLoadsAndConverts)
{
    // Every registered code page loads; each but 1200 builds its tables once and
    // converts into the output code pages.
    clsCPConversions conversions;
    // Kept apart from the first object because converting loads 1252 as well, which would upset
    // the count that is checked after each entry.
    clsCPConversions converter;
    int16_t loaded = 0;
    for (const CodepageInfo& info : CodepageList()) {
        SCOPED_TRACE(info.intCPNumber);
        const bool unicode = info.intCPNumber == kUnicodeCodepage;
        EXPECT_TRUE(conversions.LoadCodepage(info.intCPNumber));
        // The second call must not raise the count.
        EXPECT_TRUE(conversions.LoadCodepage(info.intCPNumber));
        // The sum is an int, so it is cast back to the type of the counter. 1200 adds nothing.
        loaded = static_cast<int16_t>(loaded + (unicode ? 0 : 1));
        EXPECT_EQ(conversions.LoadedCount(), loaded);

        // The full stop of every code page reaches 1252 as its full stop.
        const std::vector<uint8_t> fullStop{static_cast<uint8_t>(info.intSubstitute - 1)};
        // The filler differs from 0x2E, so the refusal for 1200 shows as an unchanged target.
        std::vector<uint8_t> target{0x99};
        EXPECT_EQ(converter.ConvertCPArray(info.intCPNumber, 1252, fullStop, target), !unicode);
        EXPECT_EQ(target, unicode ? std::vector<uint8_t>{0x99} : std::vector<uint8_t>{0x2E});
    }
    EXPECT_EQ(conversions.LoadedCount(), 80);
}

} // namespace
} // namespace quillmark
