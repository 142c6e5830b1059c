#include "codepages/OutputCodepage.h"

#include <cctype>
#include <cstdlib>

namespace quillmark {
namespace {

constexpr int32_t kDefaultOutputCodepage = 1252;

struct LanguageCodepage {
    std::string_view strLanguage;
    int32_t lngCodepage;
};

constexpr LanguageCodepage kLanguageCodepages[] = {
    {"cs", 1250}, {"pl", 1250}, {"hu", 1250}, {"sk", 1250}, {"sl", 1250}, {"hr", 1250},
    {"ro", 1250}, {"sq", 1250},
    {"ru", 1251}, {"uk", 1251}, {"bg", 1251}, {"be", 1251}, {"sr", 1251}, {"mk", 1251},
    {"el", 1253},
    {"tr", 1254}, {"az", 1254},
    {"he", 1255},
    {"ar", 1256}, {"fa", 1256}, {"ur", 1256},
    {"lt", 1257}, {"lv", 1257}, {"et", 1257},
};

} // namespace

int32_t OutputCodepageForLocale(std::string_view strLocale)
{
    // language[_territory][.codeset][@modifier]
    const std::size_t end = strLocale.find_first_of("_.@");
    std::string strLanguage(strLocale.substr(0, end));
    for (char& c : strLanguage) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const LanguageCodepage& entry : kLanguageCodepages) {
        if (entry.strLanguage == strLanguage) {
            return entry.lngCodepage;
        }
    }
    return kDefaultOutputCodepage;
}

std::string CharacterLocaleName()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

int32_t SystemOutputCodepage()
{
    return OutputCodepageForLocale(CharacterLocaleName());
}

} // namespace quillmark
