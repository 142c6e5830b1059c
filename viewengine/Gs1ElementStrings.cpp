/*
 * Cuts the data from left to right into identifiers and their data, one pair a pass. The first two
 * digits choose how long the identifier is and whether its data end at a fixed count or at a
 * separator. The result is all or nothing: one bad element gives no string. Only identifiers are
 * checked for digits; the data pass through as they are.
 */
#include "viewengine/Gs1ElementStrings.h"

#include <algorithm>
#include <cstddef>

namespace quillmark {

namespace {

// The digits of an identifier by its first two digits.
struct IdentifierLength {
    int firstPair, lastPair;
    std::size_t digits;
};
// The ranges cover 0 to 99 without a gap. The lookup's result is dereferenced unchecked, so a gap
// would read past the table.
constexpr IdentifierLength kIdentifierLengths[] = {
    {0, 22, 2}, {23, 29, 3}, {30, 30, 2}, {31, 36, 4}, {37, 37, 2}, {38, 39, 4}, {40, 42, 3},
    {43, 69, 4}, {70, 70, 4}, {71, 71, 3}, {72, 89, 4}, {90, 99, 2},
};

// Identifiers whose element string has a predefined length (identifier and
// data together), by their first two digits; every other one runs to a
// separator or the end.
struct PredefinedLength {
    int pair;
    std::size_t length;
};
constexpr PredefinedLength kPredefinedLengths[] = {
    {0, 20}, {1, 16}, {2, 16}, {3, 16}, {4, 18}, {11, 8}, {12, 8}, {13, 8}, {14, 8}, {15, 8}, {16, 8},
    {17, 8}, {18, 8}, {19, 8}, {20, 4}, {31, 10}, {32, 10}, {33, 10}, {34, 10}, {35, 10}, {36, 10}, {41, 16},
};

bool Digits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }); }

}  // namespace

std::optional<std::string> BracketGs1ElementStrings(std::string_view data)
{
    std::string out;
    std::size_t at = 0;
    while (at < data.size()) {
        // Separators are skipped wherever an identifier could start, so doubled or trailing ones
        // are accepted, as is one after a fixed-length element.
        if (data[at] == kGs1Separator) {
            ++at;
            continue;
        }
        if (at + 2 > data.size() || !Digits(data.substr(at, 2)))
            return std::nullopt;
        const int pair = (data[at] - '0') * 10 + (data[at + 1] - '0');
        const auto length = std::ranges::find_if(kIdentifierLengths, [&](const IdentifierLength& l) {
            return pair >= l.firstPair && pair <= l.lastPair;
        });
        const std::size_t digits = length->digits;
        if (at + digits > data.size() || !Digits(data.substr(at, digits)))
            return std::nullopt;
        const auto predefined = std::ranges::find(kPredefinedLengths, pair, &PredefinedLength::pair);
        std::size_t end = 0;
        if (predefined != std::end(kPredefinedLengths)) {
            // For "01" the element is 16 characters, so 14 of data follow; a separator inside them
            // is not looked for.
            end = at + predefined->length;
            if (end > data.size())
                return std::nullopt;
        } else {
            end = std::min(data.find(kGs1Separator, at), data.size());
        }
        // An identifier with nothing after it fails here, as "10" directly before a separator
        // does.
        if (end <= at + digits)
            return std::nullopt;
        out += '[';
        out += data.substr(at, digits);
        out += ']';
        out += data.substr(at + digits, end - at - digits);
        at = end;
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

}  // namespace quillmark
