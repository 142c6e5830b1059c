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
    CoreStyle{'2', 5, false}, // roman medium
    CoreStyle{'3', 5, true},  // italic medium
    CoreStyle{'4', 7, false}, // roman bold
    CoreStyle{'5', 7, true},  // italic bold
};

// The size in points that the last two characters of a core font's name give.
struct SizeCode {
    std::string_view code;
    double points;
};
constexpr std::array kSizeCodes{
    SizeCode{"60", 6},  SizeCode{"70", 7},  SizeCode{"80", 8},  SizeCode{"90", 9},  SizeCode{"00", 10},
    SizeCode{"A0", 11}, SizeCode{"B0", 12}, SizeCode{"D0", 14}, SizeCode{"F0", 16}, SizeCode{"H0", 18},
    SizeCode{"J0", 20}, SizeCode{"N0", 24}, SizeCode{"T0", 30}, SizeCode{"Z0", 36},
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
        } else if (const auto size = std::ranges::find(kSizeCodes, tail, &SizeCode::code); size != kSizeCodes.end()) {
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
