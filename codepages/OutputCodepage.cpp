/*
 * Picks the output code page from the process's locale and renders bytes of other code pages as
 * UTF-8 in the form that output shows. A locale name from the environment is reduced to a code
 * page number, and that number steers the text functions along one of two paths. For an output
 * with a table, bytes are first converted to bytes of that page and then read as UTF-8; for
 * Unicode, each byte goes straight to its code point, so nothing is lost to a smaller character
 * set.
 */
#include "codepages/OutputCodepage.h"

#include "codepages/CharacterNumbering.h"
#include "codepages/UnicodeText.h"
#include "codepages/clsCPConversions.h"

#include <cctype>
#include <cstdlib>
#include <vector>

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

// Whether the character set of a locale name (language[_territory][.codeset][@modifier])
// is UTF-8: its codeset, without case, hyphens and underscores, reads "utf8".
bool HasUtf8Codeset(std::string_view strLocale)
{
    const std::size_t dot = strLocale.find('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    // Without an '@', find gives npos and the length wraps to a huge count, which substr cuts at
    // the end of the name. Both "de_DE.UTF-8@euro" and "de_DE.UTF-8" therefore yield "UTF-8".
    const std::string_view strCodeset = strLocale.substr(dot + 1, strLocale.find('@', dot) - dot - 1);
    std::string strNormalised;
    for (const char c : strCodeset) {
        if (c != '-' && c != '_') {
            // The cast to unsigned char is needed because tolower is undefined for a negative
            // char.
            strNormalised.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return strNormalised == "utf8";
}

} // namespace

int32_t OutputCodepageForLocale(std::string_view strLocale)
{
    if (HasUtf8Codeset(strLocale)) {
        return kUnicodeCodepage;
    }
    // language[_territory][.codeset][@modifier]
    const std::size_t end = strLocale.find_first_of("_.@");
    // A name without a separator leaves end at npos, so the whole name counts as the language;
    // "sr_RS@latin" gives "sr" and thus 1251.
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

char32_t UnicodeOutputCharacter(const CharacterTable& table, uint8_t byte)
{
    const int16_t n = table[byte];
    const std::optional<char32_t> codePoint = CharacterCodePoint(n > 0 ? n : kFullStopCharacter);
    if (!codePoint || *codePoint == kUnidentifiedCharacter || (*codePoint >= 0x80 && *codePoint <= 0x9F)) {
        return U'.';
    }
    return *codePoint;
}

std::optional<std::string> OutputText(clsCPConversions& conversions, int32_t lngCodepage, int32_t lngOutputCodepage,
                                      std::span<const uint8_t> bytes)
{
    if (lngOutputCodepage != kUnicodeCodepage) {
        std::vector<uint8_t> converted;
        if (!conversions.ConvertCPArray(lngCodepage, lngOutputCodepage, bytes, converted)) {
            return std::nullopt;
        }
        // The bytes now belong to the output code page, so they are read through its table and no
        // longer through that of lngCodepage.
        return CodepageBytesToUtf8(lngOutputCodepage, converted);
    }
    const CharacterTable* table = FindCharacterTable(lngCodepage);
    // ConvertCPArray refuses empty input itself; testing for it here makes the Unicode path answer
    // the same way.
    if (table == nullptr || bytes.empty()) {
        return std::nullopt;
    }
    std::string strText;
    strText.reserve(bytes.size());
    for (const uint8_t byte : bytes) {
        AppendUtf8(strText, UnicodeOutputCharacter(*table, byte));
    }
    return strText;
}

std::string OutputByteText(int32_t lngOutputCodepage, uint8_t byte)
{
    if (lngOutputCodepage != kUnicodeCodepage) {
        if (std::optional<std::string> strText = CodepageBytesToUtf8(lngOutputCodepage, std::span(&byte, 1))) {
            return std::move(*strText);
        }
    }
    // Reached for Unicode and also when the output number is not registered. The byte value is
    // taken as the code point, so 255 becomes U+00FF, the two bytes C3 BF.
    std::string strText;
    AppendUtf8(strText, byte);
    return strText;
}

} // namespace quillmark
