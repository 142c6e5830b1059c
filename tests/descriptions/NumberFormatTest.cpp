/*
 * Checks how numbers become text: by pattern, as plain decimals and as start bytes with
 * hexadecimal pairs, and where the separators come from. The formatting functions take the
 * separators as an argument, so their tests do not depend on the machine's locale. The last two
 * tests cover the other half, reading the separators from a named locale and choosing that name
 * from the environment.
 */
#include "descriptions/NumberFormat.h"

#include "tests/descriptions/DescriptionTestSupport.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <locale.h>
#include <string>

namespace quillmark::testing {
namespace {

// One value and pattern with the text expected under both sets of separators, so each row also
// shows that the pattern itself is always written with a comma for groups and a point for
// decimals.
struct PatternCase {
    double value;
    std::string_view pattern;
    std::string_view english;
    std::string_view german;
};

TEST(NumberFormat, PatternsInEnglishAndGerman)
{
    // A 0 in a pattern forces a digit and a # allows one: "0.00##" turns 1.5 into 1.50 and 1.23456
    // into 1.2346. The values 0.125 and 2.5 are exact in binary and thus real ties; rounding to
    // even would give 0.12 and 2. A leading + marks zero too, unless a third section after the
    // semicolons handles zero by itself.
    const PatternCase cases[] = {
        {1234567, "#,##0", "1,234,567", "1.234.567"},
        {0, "#,##0", "0", "0"},
        {-1234, "#,##0", "-1,234", "-1.234"},
        {999, "#,##0", "999", "999"},
        {2147483647, "#,###,###,##0", "2,147,483,647", "2.147.483.647"},
        {74565, "#,###,###,##0", "74,565", "74.565"},
        {1234.5, "#,##0.####", "1,234.5", "1.234,5"},
        {1200, "#,##0.####", "1,200", "1.200"},  // no trailing separator
        {0.0694444, "#,##0.####", "0.0694", "0,0694"},
        {1.23456, "0.00##", "1.2346", "1,2346"},
        {1.5, "0.00##", "1.50", "1,50"},
        {10, "0.0###", "10.0", "10,0"},
        {0.125, "0.00", "0.13", "0,13"},    // half away from zero
        {-0.125, "0.00", "-0.13", "-0,13"},
        {2.5, "0", "3", "3"},
        {-2.5, "0", "-3", "-3"},
        {0.4, "#,##0", "0", "0"},
        {-0.4, "#,##0", "0", "0"},          // no "-0"
        {9.99995, "0.0###", "10.0", "10,0"},  // the carry reaches the whole part
        {5, "#,000", "005", "005"},
        {-5, "#,000", "-005", "-005"},
        {1440, "#,000", "1,440", "1.440"},
        {0, "+#,##0", "+0", "+0"},
        {1234, "+#,##0", "+1,234", "+1.234"},
        {-56, "+#,##0", "-56", "-56"},        // one sign only
        {1200, "+##,##0;-##,##0;0", "+1,200", "+1.200"},
        {-1200, "+##,##0;-##,##0;0", "-1,200", "-1.200"},
        {0, "+##,##0;-##,##0;0", "0", "0"},
        {7, "x'00'", "x'07'", "x'07'"},       // other characters are copied
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatNumber(c.value, c.pattern, kEnglish), c.english);
        EXPECT_EQ(FormatNumber(c.value, c.pattern, kGerman), c.german);
        // Rows with a whole value are formatted a second time as a 64-bit integer, which must give
        // the same text. 1200 passes the test below; 1234.5 is cut to 1234, differs and is
        // skipped.
        const auto whole = static_cast<std::int64_t>(c.value);
        if (static_cast<double>(whole) == c.value) {
            EXPECT_EQ(FormatNumber(whole, c.pattern, kEnglish), c.english);
        }
    }
}

TEST(NumberFormat, ExtremeWholeNumbersAndShortestFloats)
{
    // The smallest 64-bit number has no positive counterpart in its type, so its digits cannot be
    // had by simply negating it.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "#,##0", kEnglish),
              "-9,223,372,036,854,775,808");
    // A float is rounded from the digits it was written with.
    EXPECT_EQ(FormatNumber(12345.67f, "#,##0.####", kEnglish), "12,345.67");
    // Widened to double, 12345.67f is about 12345.66992 and would show as 12,345.6699 with four
    // decimals; the row above therefore needs the short digits. 2.54f comes out as 2.54 either
    // way.
    EXPECT_EQ(FormatNumber(2.54f, "#,##0.####", kGerman), "2,54");
    // A group separator may be several bytes, or empty.
    EXPECT_EQ(FormatNumber(std::int64_t{1234567}, "#,##0", NumberSeparators{",", "\u202F"}), "1\u202F234\u202F567");
    // The decimal separator comes first and the group separator second. With an empty group the
    // digits run together.
    EXPECT_EQ(FormatNumber(std::int64_t{1234567}, "#,##0", NumberSeparators{".", ""}), "1234567");
}

// A byte is written as a number and not as a character, true as -1, text unchanged and an empty
// value as nothing. Only the fraction is affected by the German separators; no groups are added.
TEST(NumberFormat, PlainDecimalOfEveryValueType)
{
    EXPECT_EQ(PlainDecimal(std::int64_t{-1234567}), "-1234567");
    EXPECT_EQ(PlainDecimal(ElementValue(std::uint8_t{255}), kGerman), "255");
    EXPECT_EQ(PlainDecimal(ElementValue(std::int16_t{-3}), kGerman), "-3");
    EXPECT_EQ(PlainDecimal(ElementValue(true), kGerman), "-1");
    EXPECT_EQ(PlainDecimal(ElementValue(6.0), kGerman), "6");
    EXPECT_EQ(PlainDecimal(ElementValue(6.5535), kGerman), "6,5535");
    EXPECT_EQ(PlainDecimal(ElementValue("abc"), kGerman), "abc");
    EXPECT_EQ(PlainDecimal(ElementValue(), kGerman), "");
}

TEST(NumberFormat, StartByteWithHexadecimalPairs)
{
    EXPECT_EQ(StartByteText(0, kEnglish), "0   (x'00 00 00 00')");
    EXPECT_EQ(StartByteText(74565, kEnglish), "74,565   (x'00 01 23 45')");
    EXPECT_EQ(StartByteText(74565, kGerman), "74.565   (x'00 01 23 45')");
    // At least four pairs are written, and -1 gives exactly four. The larger offset needs nine
    // digits, so a fifth pair appears, padded to 01.
    EXPECT_EQ(HexOffsetPairs(-1), "FF FF FF FF");
    EXPECT_EQ(HexOffsetPairs(0x1'2345'6789), "01 23 45 67 89");  // past 4 GiB nothing is cut off

    // The offset is written as its pattern writes it, for every number of
    // digits and sign and with any group separator.
    const std::int64_t offsets[] = {-1'234'567, -1, 1, 12, 999, 1'000, 99'999, 100'000, 1'234'567, 12'345'678'901,
                                    std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    // The last two entries have a group separator of several bytes and an empty one, which would
    // expose any fixed assumption about its length.
    const NumberSeparators separators[] = {kEnglish, kGerman, {",", "\u202F"}, {".", ""}};
    for (const NumberSeparators& group : separators) {
        for (const std::int64_t offset : offsets) {
            // The expectation is put together from the two functions tested separately, so
            // StartByteText must agree with both at each change in length, such as 999 to 1,000,
            // and at both ends of the 64-bit range.
            EXPECT_EQ(StartByteText(offset, group), FormatNumber(offset, "#,###,###,##0", group) + "   (x'" +
                                                        HexOffsetPairs(offset) + "')")
                << offset << " " << group.strGroup;
        }
    }
}

bool LocaleInstalled(const char* name)
{
    // Loads the locale into an object of its own, which leaves the locale of the process as it is.
    // A null result means it cannot be loaded.
    locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (probe == static_cast<locale_t>(nullptr))
        return false;
    freelocale(probe);
    return true;
}

// A name that cannot be loaded falls back to the English separators instead of failing.
TEST(NumberFormat, SeparatorsOfTheLocale)
{
    EXPECT_EQ(LocaleNumberSeparators("C"), kEnglish);
    EXPECT_EQ(LocaleNumberSeparators("POSIX"), kEnglish);
    EXPECT_EQ(LocaleNumberSeparators("C.UTF-8"), kEnglish);
    EXPECT_EQ(LocaleNumberSeparators("xx_NOWHERE.UTF-8"), kEnglish);

    // The German locale as installed, or else compiled for this test from the
    // system's locale sources when it has them.
    const TempDir dir;
    // Declared outside the block so that the search path is still set at the final check. It comes
    // after dir and is therefore destroyed before the directory.
    std::optional<ScopedEnv> localePath;
    if (!LocaleInstalled("de_DE.UTF-8")) {
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            GTEST_SKIP() << "no German locale installed, and none can be compiled";
        // LOCPATH makes the C library look for locales in the temporary directory.
        localePath.emplace("LOCPATH", dir.path().string());
        // Asked again, because a compiled locale may still fail to load; the test is then skipped,
        // as the cause lies in the machine and not in the code.
        if (!LocaleInstalled("de_DE.UTF-8"))
            GTEST_SKIP() << "the compiled German locale cannot be loaded";
    }
    EXPECT_EQ(LocaleNumberSeparators("de_DE.UTF-8"), kGerman);
}

// LC_ALL goes before LC_NUMERIC and that before LANG, and an empty variable counts as unset: the
// empty LC_ALL lets the German name through.
TEST(NumberFormat, LocaleNameFollowsTheEnvironmentsOrder)
{
    ScopedEnv all("LC_ALL", "");
    ScopedEnv numeric("LC_NUMERIC", "de_DE.UTF-8");
    ScopedEnv lang("LANG", "en_US.UTF-8");
    EXPECT_EQ(NumericLocaleName(), "de_DE.UTF-8");
    {
        ScopedEnv allSet("LC_ALL", "fr_FR.UTF-8");
        EXPECT_EQ(NumericLocaleName(), "fr_FR.UTF-8");
    }
    // LC_ALL is empty again once the block has ended, so with these two emptied as well no name is
    // left and "C" is the result.
    ScopedEnv numericEmpty("LC_NUMERIC", "");
    ScopedEnv langEmpty("LANG", "");
    EXPECT_EQ(NumericLocaleName(), "C");
}

}  // namespace
}  // namespace quillmark::testing
