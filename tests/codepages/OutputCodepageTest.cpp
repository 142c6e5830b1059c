/*
 * Checks which code page the program picks for its text output and what text the bytes of a
 * document give in it. The locale name comes from LC_ALL, LC_CTYPE or LANG; a UTF-8 character set
 * leads to 1200, and otherwise the language decides, with 1252 for the rest. The tests first pass
 * locale names directly, then go through the environment with a fixture that puts the variables
 * back, and finally convert bytes with OutputText and OutputByteText.
 */
#include "codepages/CodepageList.h"
#include "codepages/OutputCodepage.h"
#include "codepages/clsCPConversions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace quillmark {
namespace {

TEST(OutputCodepage, UnicodeForUtf8LocalesAndTheLanguagesCodePageForOthers)
{
    // The locale is split into language, character set and modifier. The language must match as a
    // whole and without regard to case: "RU_RU" gives 1251, while "csb_PL" and "ell" do not count
    // as "cs" and "el" and fall to 1252. A modifier such as "@latin" changes nothing, and UTF-16
    // is not taken for UTF-8.
    struct Case {
        const char* locale;
        int32_t codepage;
    };
    const Case cases[] = {
        // Every locale whose character set is UTF-8, whatever its language.
        {"C.UTF-8", 1200}, {"en_US.UTF-8", 1200}, {"el_GR.UTF-8", 1200}, {"ru_RU.utf8", 1200},
        {"de_DE.Utf-8@euro", 1200}, {"sr_RS.UTF-8@latin", 1200}, {"tr_TR.UTF_8", 1200},
        // Any other character set, or none, keeps the code page of the language.
        {"cs_CZ.ISO-8859-2", 1250}, {"pl_PL", 1250}, {"hu_HU", 1250}, {"sk", 1250},
        {"sl_SI.ISO-8859-2", 1250}, {"hr_HR.ISO-8859-2", 1250}, {"ro_RO", 1250},
        {"sq_AL", 1250}, {"ru_RU.KOI8-R", 1251}, {"uk_UA.KOI8-U", 1251},
        {"bg_BG.CP1251", 1251}, {"be_BY.CP1251", 1251}, {"sr_RS@latin", 1251},
        {"mk_MK.ISO-8859-5", 1251}, {"el_GR.ISO-8859-7", 1253}, {"tr_TR.ISO-8859-9", 1254},
        {"az_AZ", 1254}, {"he_IL.ISO-8859-8", 1255}, {"ar_EG.ISO-8859-6", 1256},
        {"fa_IR", 1256}, {"ur_PK", 1256}, {"lt_LT.ISO-8859-13", 1257},
        {"lv_LV", 1257}, {"et_EE.ISO-8859-15", 1257}, {"RU_RU.KOI8-R", 1251},
        {"de_DE.ISO-8859-1", 1252}, {"en_US", 1252}, {"fr_FR@euro", 1252}, {"C", 1252},
        {"POSIX", 1252},     {"", 1252},           {"csb_PL", 1252},
        {"ell", 1252},         {"_cs", 1252},   {"en_US.UTF-16", 1252}, {"en_US.", 1252},
    };
    for (const Case& c : cases) {
        // The quotes in the message make the empty locale name visible when its row fails.
        EXPECT_EQ(OutputCodepageForLocale(c.locale), c.codepage) << '"' << c.locale << '"';
        // Text is shown as Unicode or converted into a code page with a table.
        EXPECT_TRUE(c.codepage == kUnicodeCodepage || FindCharacterTable(c.codepage) != nullptr) << c.codepage;
    }
}

// Lets a test change the three locale variables of the process and restores them afterwards, so
// that neither later tests nor the result of this one depend on the order they run in. The test
// framework builds a new object for each test, so saved_ starts out empty.
class OutputCodepageEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied into a string because a later setenv may invalidate the pointer
            // from getenv. A variable that is not set is kept as nullopt, apart from one set to an
            // empty value.
            saved_.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                // The last argument 1 overwrites what the test has set; with 0 the test's value
                // would stay.
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // Puts all three variables into a known state: nullptr removes one, while "" leaves it set but
    // empty. A variable inherited from the user's shell thus cannot affect a test.
    static void Set(const char* lcAll, const char* lcCtype, const char* lang)
    {
        const char* values[] = {lcAll, lcCtype, lang};
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (values[i] != nullptr) {
                setenv(kNames[i], values[i], 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // The order must match the parameters of Set and the entries of saved_, which are paired with
    // the names by index.
    static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(OutputCodepageEnvironment, LcAllBeforeLcCtypeBeforeLang)
{
    // Each variable names a different code page, 1251, 1250 and 1253, so the result tells which
    // one was used.
    Set("ru_RU.KOI8-R", "pl_PL.ISO-8859-2", "el_GR.ISO-8859-7");
    EXPECT_EQ(CharacterLocaleName(), "ru_RU.KOI8-R");
    EXPECT_EQ(SystemOutputCodepage(), 1251);
    Set("", "pl_PL.ISO-8859-2", "el_GR.ISO-8859-7"); // an empty value counts as not set
    EXPECT_EQ(SystemOutputCodepage(), 1250);
    Set(nullptr, nullptr, "el_GR.ISO-8859-7");
    EXPECT_EQ(SystemOutputCodepage(), 1253);
    Set(nullptr, nullptr, "el_GR.UTF-8");
    EXPECT_EQ(SystemOutputCodepage(), 1200);
    // "C" is a real value and not an empty one, so it hides the UTF-8 locale in LANG: the result
    // is 1252, not 1200.
    Set("C", nullptr, "C.UTF-8");
    EXPECT_EQ(SystemOutputCodepage(), 1252);
    // With nothing set the locale name is empty, which gives 1252 like any language that is not
    // listed.
    Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(CharacterLocaleName(), "");
    EXPECT_EQ(SystemOutputCodepage(), 1252);
}

TEST_F(OutputCodepageEnvironment, TurkishHebrewArabicAndBalticLocalesKeepTheirCodepageOutsideUtf8)
{
    const std::pair<const char*, int32_t> cases[] = {{"tr_TR.ISO-8859-9", 1254}, {"he_IL.ISO-8859-8", 1255},
                                                     {"ar_EG.ISO-8859-6", 1256}, {"lt_LT.ISO-8859-13", 1257},
                                                     {"tr_TR.UTF-8", 1200},      {"he_IL.UTF-8", 1200}};
    for (const auto& [locale, codepage] : cases) {
        // Only LC_ALL is set, so the code page can come from nowhere else.
        Set(locale, nullptr, nullptr);
        EXPECT_EQ(SystemOutputCodepage(), codepage) << locale;
    }
}

// What each output code page shows of bytes whose characters 1252 lacks.
TEST(OutputCodepage, UnicodeOutputShowsEveryCharacterOfTheCodePage)
{
    clsCPConversions conversions;
    struct Case {
        const char* name;
        int32_t codepage;
        int32_t output;
        std::vector<uint8_t> bytes;
        // nullopt stands for a refused conversion, which is not the same as an empty text: even an
        // input of no bytes gives nullopt.
        std::optional<std::string> text;
    } const cases[] = {
        {"Greek EBCDIC into Unicode", 875, 1200, {0x41, 0x42, 0x43, 0x40, 0xC1}, "ΑΒΓ A"},
        {"Greek EBCDIC into 1252", 875, 1252, {0x41, 0x42, 0x43, 0x40, 0xC1}, "... A"},
        {"Greek EBCDIC into 1253", 875, 1253, {0x41, 0x42, 0x43}, "ΑΒΓ"},
        {"Cyrillic, Hebrew and Baltic into Unicode", 1251, 1200, {0xC0, 0xFF}, "Ая"},
        {"Hebrew into Unicode", 424, 1200, {0x41}, "א"},
        {"euro of 1140 into Unicode", 1140, 1200, {0x9F}, "€"},
        {"an unmapped byte is the full stop", 1252, 1200, {0x81}, "."},
        {"so is a control of U+0080 to U+009F, as in every Windows code page", 37, 1200, {0x20, 0x05}, ".\t"},
        {"a character of unknown identity is the full stop", 1256, 1200, {0xE3, 0x41}, ".A"},
        {"UTF-16BE is read by its readers", 1200, 1200, {0x00, 0x41}, std::nullopt},
        {"no bytes", 37, 1200, {}, std::nullopt},
        {"unregistered source", 932, 1200, {0x41}, std::nullopt},
        {"unregistered output", 37, 932, {0xC1}, std::nullopt},
    };
    // The rows share one converter, so code pages loaded for one row are still loaded in the next
    // and must not change its text.
    for (const Case& c : cases) {
        EXPECT_EQ(OutputText(conversions, c.codepage, c.output, c.bytes), c.text) << c.name;
    }
    // The character 255 of the output code page.
    EXPECT_EQ(OutputByteText(1200, 0xFF), "ÿ");
    EXPECT_EQ(OutputByteText(1252, 0xFF), "ÿ");
    EXPECT_EQ(OutputByteText(850, 0xFF), " ");
    // With 1200 a single byte gives the character of that number: 0x41 is U+0041, as 0xFF above is
    // U+00FF.
    EXPECT_EQ(OutputByteText(1200, 0x41), "A");
}

} // namespace
} // namespace quillmark
