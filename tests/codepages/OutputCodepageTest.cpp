#include "codepages/CodepageList.h"
#include "codepages/OutputCodepage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

namespace quillmark {
namespace {

TEST(OutputCodepage, ChosenByTheLanguageOfTheLocale)
{
    struct Case {
        const char* locale;
        int32_t codepage;
    };
    const Case cases[] = {
        {"cs_CZ.UTF-8", 1250}, {"pl_PL", 1250}, {"hu_HU.UTF-8", 1250}, {"sk", 1250},
        {"sl_SI.UTF-8", 1250}, {"hr_HR.ISO-8859-2", 1250}, {"ro_RO.UTF-8", 1250},
        {"sq_AL.UTF-8", 1250}, {"ru_RU.UTF-8", 1251}, {"uk_UA.UTF-8", 1251},
        {"bg_BG.UTF-8", 1251}, {"be_BY.UTF-8", 1251}, {"sr_RS.UTF-8@latin", 1251},
        {"mk_MK.UTF-8", 1251}, {"el_GR.UTF-8", 1253}, {"tr_TR.UTF-8", 1254},
        {"az_AZ.UTF-8", 1254}, {"he_IL.UTF-8", 1255}, {"ar_EG.UTF-8", 1256},
        {"fa_IR.UTF-8", 1256}, {"ur_PK.UTF-8", 1256}, {"lt_LT.UTF-8", 1257},
        {"lv_LV.UTF-8", 1257}, {"et_EE.UTF-8", 1257}, {"RU_RU.UTF-8", 1251},
        {"de_DE.UTF-8", 1252}, {"en_US.UTF-8", 1252}, {"fr_FR@euro", 1252}, {"C", 1252},
        {"C.UTF-8", 1252},     {"POSIX", 1252},       {"", 1252},           {"csb_PL", 1252},
        {"ell", 1252},         {"_cs", 1252},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutputCodepageForLocale(c.locale), c.codepage) << '"' << c.locale << '"';
        // Text is converted into the chosen code page, so it must have a table.
        EXPECT_NE(FindCharacterTable(c.codepage), nullptr) << c.codepage;
    }
}

class OutputCodepageEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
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
    static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(OutputCodepageEnvironment, LcAllBeforeLcCtypeBeforeLang)
{
    Set("ru_RU.UTF-8", "pl_PL.UTF-8", "el_GR.UTF-8");
    EXPECT_EQ(CharacterLocaleName(), "ru_RU.UTF-8");
    EXPECT_EQ(SystemOutputCodepage(), 1251);
    Set("", "pl_PL.UTF-8", "el_GR.UTF-8"); // an empty value counts as not set
    EXPECT_EQ(SystemOutputCodepage(), 1250);
    Set(nullptr, nullptr, "el_GR.UTF-8");
    EXPECT_EQ(SystemOutputCodepage(), 1253);
    Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(CharacterLocaleName(), "");
    EXPECT_EQ(SystemOutputCodepage(), 1252);
}

TEST_F(OutputCodepageEnvironment, TurkishHebrewArabicAndBalticLocalesKeepTheirCodepage)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"tr_TR.UTF-8", 1254}, {"he_IL.UTF-8", 1255}, {"ar_EG.UTF-8", 1256}, {"lt_LT.UTF-8", 1257}};
    for (const auto& [locale, codepage] : cases) {
        Set(locale, nullptr, nullptr);
        EXPECT_EQ(SystemOutputCodepage(), codepage) << locale;
    }
}

} // namespace
} // namespace quillmark
