#include "viewengine/AfpFontNames.h"

#include <algorithm>
#include <array>

namespace quillmark {

namespace {

// The family letter of the core fonts' names (third character of "C0H2...").
struct CoreFamily {
    char letter;
    const char* typeface;
    bool fixedPitch;
};
constexpr std::array kCoreFamilies{
    CoreFamily{'H', "Sans", false},  // Helvetica
    CoreFamily{'N', "Serif", false}, // Times New Roman
    CoreFamily{'T', "Serif", false}, // Times
    CoreFamily{'B', "Serif", false}, // Baskerville-like book faces
    CoreFamily{'4', "Mono", true},   // Courier
    CoreFamily{'S', "Mono", true},   // 240-pel Courier, Prestige, Letter Gothic
    CoreFamily{'D', "Mono", true},
    CoreFamily{'G', "Mono", true},
    CoreFamily{'O', "Mono", true},
};

// The style digit that follows the family letter.
struct CoreStyle {
    char digit;
    std::int32_t weightClass;
    bool italic;
};
constexpr std::array kCoreStyles{
    CoreStyle{'2', 5, false}, // roman
    CoreStyle{'3', 7, false}, // bold
    CoreStyle{'4', 5, true},  // italic
    CoreStyle{'5', 7, true},  // bold italic
};

// Sizes of the last two characters of the core fonts' names: a digit for a
// size below 10 points, a letter from 10 points on.
struct SizeCode {
    char code;
    double points;
};
constexpr std::array kSizeCodes{
    SizeCode{'5', 5},  SizeCode{'6', 6},  SizeCode{'7', 7},  SizeCode{'8', 8},  SizeCode{'9', 9},
    SizeCode{'A', 10}, SizeCode{'B', 11}, SizeCode{'C', 12}, SizeCode{'D', 14}, SizeCode{'E', 16},
    SizeCode{'F', 18}, SizeCode{'G', 20}, SizeCode{'H', 24}, SizeCode{'I', 30}, SizeCode{'J', 36},
};

// 240-pel fixed-pitch names end in their pitch in characters per inch.
struct PitchCode {
    std::string_view suffix;
    double points;
};
constexpr std::array kPitchCodes{
    PitchCode{"10", 12.0}, PitchCode{"12", 10.0}, PitchCode{"13", 9.0},
    PitchCode{"15", 8.0},  PitchCode{"17", 7.0},  PitchCode{"20", 6.0},
};

}  // namespace

bool DescribeByFontName(std::string_view strName, FontUse& font)
{
    if (strName.size() < 4)
        return false;
    const char prefix = strName[0];
    if ((prefix != 'C' && prefix != 'X') || (strName[1] != '0' && strName[1] != '1'))
        return false;
    const auto family = std::ranges::find(kCoreFamilies, strName[2], &CoreFamily::letter);
    if (family == kCoreFamilies.end())
        return false;
    font.strTypeface = family->typeface;
    font.bolFixedPitch = family->fixedPitch;
    if (const auto style = std::ranges::find(kCoreStyles, strName[3], &CoreStyle::digit); style != kCoreStyles.end()) {
        font.intWeightClass = style->weightClass;
        font.bolItalic = style->italic;
    }
    if (strName.size() == 8) {
        const std::string_view tail = strName.substr(6);
        if (family->fixedPitch && strName[3] == '0') {
            if (const auto pitch = std::ranges::find(kPitchCodes, tail, &PitchCode::suffix); pitch != kPitchCodes.end())
                font.dblSizePoints = pitch->points;
        } else if (tail[1] == '0') {
            if (const auto size = std::ranges::find(kSizeCodes, tail[0], &SizeCode::code); size != kSizeCodes.end())
                font.dblSizePoints = size->points;
        }
    }
    return true;
}

std::optional<std::int32_t> CodepageOfName(std::string_view strName)
{
    while (!strName.empty() && strName.back() == ' ')
        strName.remove_suffix(1);
    if (strName.size() < 4)
        return std::nullopt;
    std::int32_t number = 0;
    for (char c : strName.substr(strName.size() - 4)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace quillmark
