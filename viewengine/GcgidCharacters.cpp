// The graphic character global identifiers of the Latin characters, for a
// character set whose code page is not found: the text's characters are
// looked up in the set by these identifiers.
#include "viewengine/FocaFonts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillmark {

namespace {

struct Named {
    char32_t character;
    std::string_view gcgid;
};

// Characters whose identifiers follow no pattern of their letter.
constexpr std::array kNamed{
    Named{U' ', "SP010000"},  Named{U'!', "SP020000"},  Named{U'"', "SP040000"},  Named{U'#', "SM010000"},
    Named{U'$', "SC030000"},  Named{U'%', "SM020000"},  Named{U'&', "SM030000"},  Named{U'\'', "SP050000"},
    Named{U'(', "SP060000"},  Named{U')', "SP070000"},  Named{U'*', "SM040000"},  Named{U'+', "SA010000"},
    Named{U',', "SP080000"},  Named{U'-', "SP100000"},  Named{U'.', "SP110000"},  Named{U'/', "SP120000"},
    Named{U':', "SP130000"},  Named{U';', "SP140000"},  Named{U'<', "SA030000"},  Named{U'=', "SA040000"},
    Named{U'>', "SA050000"},  Named{U'?', "SP150000"},  Named{U'@', "SM050000"},  Named{U'[', "SM060000"},
    Named{U'\\', "SM070000"}, Named{U']', "SM080000"},  Named{U'^', "SD150000"},  Named{U'_', "SP090000"},
    Named{U'`', "SD130000"},  Named{U'{', "SM110000"},  Named{U'|', "SM130000"},  Named{U'}', "SM140000"},
    Named{U'~', "SD190000"},  Named{U'0', "ND100000"},  Named{U'\u00A1', "SP030000"}, Named{U'\u00A2', "SC040000"},
    Named{U'\u00A3', "SC020000"}, Named{U'\u00A5', "SC050000"}, Named{U'\u00A7', "SM240000"},
    Named{U'\u00A9', "SM520000"}, Named{U'\u00AB', "SP170000"}, Named{U'\u00AE', "SM530000"},
    Named{U'\u00B0', "SM190000"}, Named{U'\u00BB', "SP180000"}, Named{U'\u00BF', "SP160000"},
    Named{U'\u00C6', "LA520000"}, Named{U'\u00E6', "LA510000"}, Named{U'\u00C7', "LC420000"},
    Named{U'\u00E7', "LC410000"}, Named{U'\u00D0', "LD620000"}, Named{U'\u00F0', "LD630000"},
    Named{U'\u00D8', "LO620000"}, Named{U'\u00F8', "LO610000"}, Named{U'\u00DE', "LT640000"},
    Named{U'\u00FE', "LT630000"}, Named{U'\u00DF', "LS610000"}, Named{U'\u00FF', "LY170000"},
    Named{U'\u20AC', "SC200000"},
};

// Accented letters: the number pair of each accent (small, capital) and the
// characters it gives, small and capital, for the letters a e i o u n y.
struct Accent {
    int small;
    std::u32string_view letters;  // base letter followed by its accented small and capital form
};
constexpr std::array kAccents{
    Accent{11, U"a\u00E1\u00C1e\u00E9\u00C9i\u00ED\u00CDo\u00F3\u00D3u\u00FA\u00DAy\u00FD\u00DD"},  // acute
    Accent{13, U"a\u00E0\u00C0e\u00E8\u00C8i\u00EC\u00CCo\u00F2\u00D2u\u00F9\u00D9"},              // grave
    Accent{15, U"a\u00E2\u00C2e\u00EA\u00CAi\u00EE\u00CEo\u00F4\u00D4u\u00FB\u00DB"},              // circumflex
    Accent{17, U"a\u00E4\u00C4e\u00EB\u00CBi\u00EF\u00CFo\u00F6\u00D6u\u00FC\u00DC"},              // diaeresis
    Accent{19, U"a\u00E3\u00C3o\u00F5\u00D5n\u00F1\u00D1"},                                         // tilde
    Accent{27, U"a\u00E5\u00C5"},                                                                    // ring
};

std::string LetterId(char32_t base, int number)
{
    std::string id = "L";
    id += static_cast<char>(base - U'a' + 'A');
    id += static_cast<char>('0' + number / 10);
    id += static_cast<char>('0' + number % 10);
    return id + "0000";
}

}  // namespace

std::string GcgidOfCharacter(char32_t character)
{
    if (character >= U'a' && character <= U'z')
        return LetterId(character, 1);
    if (character >= U'A' && character <= U'Z')
        return LetterId(character - U'A' + U'a', 2);
    if (character >= U'1' && character <= U'9')
        return std::string("ND0") + static_cast<char>('0' + (character - U'0')) + "0000";
    if (const auto named = std::ranges::find(kNamed, character, &Named::character); named != kNamed.end())
        return std::string(named->gcgid);
    for (const Accent& accent : kAccents)
        for (std::size_t k = 0; k + 2 < accent.letters.size(); k += 3) {
            if (accent.letters[k + 1] == character)
                return LetterId(accent.letters[k], accent.small);
            if (accent.letters[k + 2] == character)
                return LetterId(accent.letters[k], accent.small + 1);
        }
    return {};
}

}  // namespace quillmark
