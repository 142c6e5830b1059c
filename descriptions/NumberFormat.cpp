/*
 * Writes numbers as text under patterns such as "#,##0.00", with separators that the caller passes
 * in. A finite number first becomes a Decimal, its digits held as text, so that rounding and the
 * choice of a pattern section work on decimal digits and not on binary fractions. FormatDecimal
 * then picks the section, rounds, settles the sign and joins prefix, digits and suffix. The locale
 * functions find the separators of the user's environment. PlainDecimal and HexOffsetPairs use no
 * pattern.
 */
#include "descriptions/NumberFormat.h"

#include "codepages/UnicodeText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <vector>

namespace quillmark {

namespace {

// ---- Decimal digits ------------------------------------------------------------------

// A number as decimal digits: its sign, whole part and decimal places.
struct Decimal {
    bool negative = false;
    std::string whole;     // no sign, may have leading zeros
    std::string fraction;  // may have trailing zeros
};

Decimal DecimalOfInteger(std::int64_t value)
{
    Decimal decimal;
    decimal.negative = value < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart: its
    // magnitude 9223372036854775808 fits only the unsigned type.
    const std::uint64_t magnitude =
        decimal.negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    decimal.whole = std::to_string(magnitude);
    return decimal;
}

// Parses the fixed notation that to_chars writes ("-12.5").
Decimal DecimalOfFixedText(std::string_view text)
{
    Decimal decimal;
    if (!text.empty() && text.front() == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    // Without a point, find gives npos and substr takes the whole text; the fraction then stays
    // empty.
    decimal.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos)
        decimal.fraction = std::string(text.substr(point + 1));
    return decimal;
}

// A template so that a float keeps its own shortest digits: 0.1f gives "0.1", while the same value
// widened to double would give "0.10000000149011612".
template <typename Float>
std::string ShortestFixed(Float value)
{
    // Enough for the longest fixed form of a double (a denormal has 324 places).
    std::array<char, 1100> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer.data(), result.ptr);
}

bool IsZero(const Decimal& decimal)
{
    return decimal.whole.find_first_not_of('0') == std::string::npos &&
           decimal.fraction.find_first_not_of('0') == std::string::npos;
}

// Rounds half away from zero to `places` decimal places.
void RoundTo(Decimal& decimal, std::size_t places)
{
    // Too few places are left as they are here; NumberText pads them later.
    if (decimal.fraction.size() <= places)
        return;
    // The first dropped digit alone decides. 1.005 arrives as the digits "1" and "005", so two
    // places give 1.01, although the binary value lies just below 1.005.
    const bool up = decimal.fraction[places] >= '5';
    decimal.fraction.resize(places);
    if (!up)
        return;
    // Carries the one to the left through the nines: 9.996 at two places is cut to 9.99, both
    // places turn to 0, the whole part turns to 0 as well, and the insert at the end makes it
    // 10.00.
    for (std::size_t i = decimal.fraction.size(); i-- > 0;) {
        if (decimal.fraction[i] != '9') {
            ++decimal.fraction[i];
            return;
        }
        decimal.fraction[i] = '0';
    }
    for (std::size_t i = decimal.whole.size(); i-- > 0;) {
        if (decimal.whole[i] != '9') {
            ++decimal.whole[i];
            return;
        }
        decimal.whole[i] = '0';
    }
    decimal.whole.insert(decimal.whole.begin(), '1');
}

// ---- Patterns --------------------------------------------------------------------------

struct Section {
    // Prefix and suffix are views into the pattern, so a Section must not outlive it.
    std::string_view prefix;
    std::string_view suffix;
    bool hasNumber = false;
    bool grouping = false;
    // The least number of whole digits, one for each '0' before the point. Nothing limits them
    // upwards: 1234 under "0" stays 1234.
    std::size_t minWhole = 0;
    // Places up to minPlaces are shown even when zero; those between minPlaces and maxPlaces only
    // when needed; digits past maxPlaces are rounded off.
    std::size_t minPlaces = 0;
    std::size_t maxPlaces = 0;
};

bool IsDigitPlace(char c) { return c == '0' || c == '#'; }

// For "+#,##0.0# mm" the prefix is "+", the suffix " mm", grouping is on, minWhole is 1, minPlaces
// 1 and maxPlaces 2, so 1234.5 becomes "+1,234.5 mm" with English separators. There is no escape
// character: '0', '#' and '.' count as number places wherever they stand in the section.
Section ParseSection(std::string_view text)
{
    Section section;
    const std::size_t first = text.find_first_of("0#.");
    // A section without places is literal text, which FormatDecimal returns without any digits.
    if (first == std::string_view::npos) {
        section.prefix = text;
        return section;
    }
    const std::size_t last = text.find_last_of("0#.");
    section.hasNumber = true;
    section.prefix = text.substr(0, first);
    section.suffix = text.substr(last + 1);
    const std::string_view number = text.substr(first, last - first + 1);
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    for (char c : whole) {
        if (c == '0')
            ++section.minWhole;
        else if (c == ',')
            section.grouping = true;
    }
    if (point != std::string_view::npos) {
        const std::string_view places = number.substr(point + 1);
        std::size_t position = 0;
        for (char c : places) {
            if (!IsDigitPlace(c))
                continue;
            ++position;
            section.maxPlaces = position;
            // The position of the last '0' counts, not the number of zeros: ".#0" asks for two
            // places.
            if (c == '0')
                section.minPlaces = position;
        }
    }
    return section;
}

// Returns one to three sections; an empty pattern still gives one empty section, so sections[0]
// exists. Text after a third semicolon is dropped.
std::vector<std::string_view> SplitSections(std::string_view pattern)
{
    std::vector<std::string_view> sections;
    for (;;) {
        const std::size_t semicolon = pattern.find(';');
        sections.push_back(pattern.substr(0, semicolon));
        if (semicolon == std::string_view::npos || sections.size() == 3)
            return sections;
        pattern.remove_prefix(semicolon + 1);
    }
}

std::string GroupedWhole(std::string_view digits, const std::string& group)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5. The test on i keeps it from the front of "123".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += group;
        text += digits[i];
    }
    return text;
}

// The digits of a rounded, non-negative decimal in the form of a section.
std::string NumberText(Decimal decimal, const Section& section, const NumberSeparators& separators)
{
    std::string whole = decimal.whole;
    // For a whole part of zeros, find gives npos and min turns that into the full length, so
    // nothing is left. minWhole then decides whether a zero comes back: 0.5 is ".5" under "#.0"
    // and "0.5" under "0.0".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() < section.minWhole)
        whole.insert(0, section.minWhole - whole.size(), '0');
    std::string places = decimal.fraction;
    // Zeros are trimmed down to minPlaces first and filled up to it afterwards: under "0.0#" the
    // places "50" become "5", and an integer gets "0".
    while (places.size() > section.minPlaces && places.back() == '0')
        places.pop_back();
    if (places.size() < section.minPlaces)
        places.append(section.minPlaces - places.size(), '0');

    std::string text = section.grouping ? GroupedWhole(whole, separators.strGroup) : whole;
    // With no places left the decimal separator goes too, so 3 under "0.#" is "3".
    if (!places.empty()) {
        text += separators.strDecimal;
        text += places;
    }
    return text;
}

std::string FormatDecimal(Decimal decimal, std::string_view pattern, const NumberSeparators& separators)
{
    const std::vector<std::string_view> sections = SplitSections(pattern);
    // The choice is made on the unrounded value: under "0.00;;none" a true zero gives "none" but
    // 0.004 gives "0.00". An empty second or third section falls back to the first.
    std::size_t chosen = 0;
    if (decimal.negative && sections.size() >= 2 && !sections[1].empty())
        chosen = 1;
    else if (IsZero(decimal) && sections.size() == 3 && !sections[2].empty())
        chosen = 2;
    const Section section = ParseSection(sections[chosen]);
    if (!section.hasNumber)
        return std::string(section.prefix);

    // Must come before the sign is settled, or -0.004 under "0.00" would show a minus before
    // zeros.
    RoundTo(decimal, section.maxPlaces);
    // Only the first section carries the sign itself; a rounded zero has none.
    const bool minus = chosen == 0 && decimal.negative && !IsZero(decimal);
    std::string_view prefix = section.prefix;
    std::string text;
    // The minus takes the place of a leading '+': -5 under "+0" is "-5", not "-+5".
    if (minus) {
        text = "-";
        if (prefix.starts_with('+'))
            prefix.remove_prefix(1);
    }
    text += prefix;
    text += NumberText(std::move(decimal), section, separators);
    text += section.suffix;
    return text;
}

// ---- Locale ------------------------------------------------------------------------------

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Length 0 marks a byte that cannot begin a character. A lone 0xA0, the Latin-1 no-break
        // space, ends here and so takes the Latin-1 path of SeparatorText.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// A separator of the locale's data as UTF-8: the data of a locale with a
// single-byte character set is read as Latin-1 (its no-break space and the
// like sit at the same codes).
std::string SeparatorText(const char* text)
{
    const std::string_view raw = text == nullptr ? std::string_view{} : std::string_view{text};
    if (IsValidUtf8(raw))
        return std::string(raw);
    std::string utf8;
    // The cast keeps bytes from 0x80 up positive where char is signed, so that each byte is its
    // own code point.
    for (char c : raw)
        AppendUtf8(utf8, static_cast<unsigned char>(c));
    return utf8;
}

// Also covers forms such as "C.UTF-8"; for these names no locale is loaded and the default
// separators apply.
bool ChoosesNoLanguage(std::string_view name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("C@");
}

}  // namespace

std::string NumericLocaleName()
{
    // The order is the POSIX precedence, and a variable set to an empty value counts as not set.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

NumberSeparators LocaleNumberSeparators(std::string_view strLocaleName)
{
    if (ChoosesNoLanguage(strLocaleName))
        return {};
    // newlocale needs a terminated string, which a string_view does not promise.
    const std::string name(strLocaleName);
    // A locale object of its own leaves the process-wide locale as it is. A locale that is not
    // installed gives null and so the default separators.
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return {};
    NumberSeparators separators;
    // The strings of nl_langinfo_l belong to the locale object, so they are copied before
    // freelocale.
    separators.strDecimal = SeparatorText(nl_langinfo_l(RADIXCHAR, locale));
    separators.strGroup = SeparatorText(nl_langinfo_l(THOUSEP, locale));
    freelocale(locale);
    // Only the decimal separator needs a substitute; an empty group separator simply leaves the
    // digits ungrouped.
    if (separators.strDecimal.empty())
        separators.strDecimal = ".";
    return separators;
}

const NumberSeparators& UserNumberSeparators()
{
    // The environment is read once, on the first call; later changes to it have no effect.
    static const NumberSeparators separators = LocaleNumberSeparators(NumericLocaleName());
    return separators;
}

// ---- Formatting --------------------------------------------------------------------------

std::string FormatNumber(std::int64_t value, std::string_view pattern, const NumberSeparators& separators)
{
    return FormatDecimal(DecimalOfInteger(value), pattern, separators);
}

std::string FormatNumber(double value, std::string_view pattern, const NumberSeparators& separators)
{
    // Infinities and NaN have no digits for a pattern; they come out as to_chars writes them, such
    // as "inf".
    if (!std::isfinite(value))
        return ShortestFixed(value);
    return FormatDecimal(DecimalOfFixedText(ShortestFixed(value)), pattern, separators);
}

std::string FormatNumber(float value, std::string_view pattern, const NumberSeparators& separators)
{
    if (!std::isfinite(value))
        return ShortestFixed(value);
    return FormatDecimal(DecimalOfFixedText(ShortestFixed(value)), pattern, separators);
}

std::string FormatNumber(const ElementValue& value, std::string_view pattern, const NumberSeparators& separators)
{
    // Tried before IsNumber, because the branch below formats an integer and has no places to
    // show. A value that is no number ignores the pattern.
    if (const double* d = value.Get<double>())
        return FormatNumber(*d, pattern, separators);
    if (value.IsNumber())
        return FormatNumber(value.AsInteger(), pattern, separators);
    return value.AsString();
}

std::string PlainDecimal(std::int64_t value) { return std::to_string(value); }

std::string PlainDecimal(const ElementValue& value, const NumberSeparators& separators)
{
    if (const double* d = value.Get<double>()) {
        std::array<char, 64> buffer{};
        // Without a format argument to_chars picks the shorter of fixed and scientific notation,
        // so 1e30 is "1e+30"; 64 characters hold the shortest form of any double.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *d);
        std::string text(buffer.data(), result.ec == std::errc() ? result.ptr : buffer.data());
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            text.replace(point, 1, separators.strDecimal);
        return text;
    }
    if (value.IsNumber())
        return PlainDecimal(value.AsInteger());
    return value.AsString();
}

std::string HexOffsetPairs(std::int64_t offset)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // A negative offset is cut to its low 32 bits, so -1 gives FF FF FF FF and not sixteen digits.
    std::uint64_t bits = offset < 0 ? static_cast<std::uint32_t>(offset) : static_cast<std::uint64_t>(offset);
    std::string digits;
    // Runs until the value is used up, with at least eight digits and an even number of them: 4096
    // gives 00 00 10 00, and the nine digits of 123456789 in hexadecimal are filled up to 01 23 45
    // 67 89.
    while (bits != 0 || digits.size() < 8 || digits.size() % 2 != 0) {
        digits.insert(digits.begin(), kDigits[bits & 0x0F]);
        bits >>= 4;
    }
    std::string text;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        if (i > 0)
            text += ' ';
        text.append(digits, i, 2);
    }
    return text;
}

// With English separators, offset 4096 reads "4,096   (x'00 00 10 00')".
std::string StartByteText(std::int64_t offset, const NumberSeparators& separators)
{
    return FormatNumber(offset, "#,###,###,##0", separators) + "   (x'" + HexOffsetPairs(offset) + "')";
}

}  // namespace quillmark
