/*
 * Writes numbers as text: by a pattern of up to three sections, as plain decimals, or as byte
 * offsets in decimal and hexadecimal. For a pattern, the sections are split, one is chosen by the
 * number's sign or zero value and parsed, and the digits are then composed with its prefix, suffix
 * and separators. Floating-point values first become decimal text, so rounding works on digits and
 * not on binary fractions; whole numbers skip that step. The separators are passed in by the
 * caller, and those of the user's locale are looked up once and kept.
 */
#include "decoder/NumberFormat.h"

#include "codepages/UnicodeText.h"
#include "decoder/NamedCodes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace quillmark {

namespace {

// ---- Decimal digits ------------------------------------------------------------------

// The decimal digits of the value's magnitude (no sign), written into `digits`.
std::string_view MagnitudeDigits(std::int64_t value, std::array<char, 24>& digits)
{
    // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude
    // 9223372036854775808 does not fit the signed type. The returned view points into `digits`, so
    // the caller's array must outlive it.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// A number as decimal digits: its sign, whole part and decimal places.
struct Decimal {
    bool negative = false;
    std::string whole;     // no sign, may have leading zeros
    std::string fraction;  // may have trailing zeros
};

// Parses the fixed notation that to_chars writes ("-12.5").
Decimal DecimalOfFixedText(std::string_view text)
{
    Decimal decimal;
    if (!text.empty() && text.front() == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    // Without a point, find gives npos and the whole text becomes the whole part, leaving the
    // fraction empty.
    decimal.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos)
        decimal.fraction = std::string(text.substr(point + 1));
    return decimal;
}

// Stays generic so that a float is written with its own shortest digits: 0.1f gives "0.1", while
// the same value widened to double would give "0.10000000149011612".
template <typename Float>
std::string ShortestFixed(Float value)
{
    // Enough for the longest fixed form of a double (a denormal has 324 places).
    std::array<char, 1100> buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): only the written part is read
    // Fixed notation without a precision gives the fewest digits that read back as the same value,
    // and no exponent, which DecimalOfFixedText could not parse.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer.data(), result.ptr);
}

bool IsZero(const Decimal& decimal)
{
    // An empty part counts as zero, so a whole number without a fraction is judged by its whole
    // part alone.
    return decimal.whole.find_first_not_of('0') == std::string::npos &&
           decimal.fraction.find_first_not_of('0') == std::string::npos;
}

// Rounds half away from zero to `places` decimal places.
void RoundTo(Decimal& decimal, std::size_t places)
{
    if (decimal.fraction.size() <= places)
        return;
    // The first dropped digit decides alone. Because the digits are the shortest decimal form,
    // 2.675 at two places becomes 2.68 even though the binary value lies slightly below the half.
    const bool up = decimal.fraction[places] >= '5';
    decimal.fraction.resize(places);
    if (!up)
        return;
    // Carries leftwards through the nines: 9.996 at two places keeps "99", turns it into "00",
    // then turns the whole part "9" into "0".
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
    // Reached when the carry has run out of digits, so the number gains one in front: the "0" left
    // from 9.996 becomes "10", giving 10.00.
    decimal.whole.insert(decimal.whole.begin(), '1');
}

// ---- Patterns --------------------------------------------------------------------------

struct Section {
    // Prefix and suffix are views into the pattern, which must outlive the section.
    std::string_view prefix;
    std::string_view suffix;
    bool hasNumber = false;
    bool grouping = false;
    // Zeros before the point set minWhole. After the point, maxPlaces is the number of digit
    // places and minPlaces the position of the last '0', so "0.0#" gives 1 and 2.
    std::size_t minWhole = 0;
    std::size_t minPlaces = 0;
    std::size_t maxPlaces = 0;
};

bool IsDigitPlace(char c) { return c == '0' || c == '#'; }

Section ParseSection(std::string_view text)
{
    // Example: "#,##0.00 kg" gives grouping, minWhole 1, two places as both minimum and maximum,
    // and the suffix " kg".
    Section section;
    const auto isNumberPlace = [](char c) { return IsDigitPlace(c) || c == '.'; };
    const auto firstPlace = std::find_if(text.begin(), text.end(), isNumberPlace);
    // Without a digit place or point the whole section is literal text, and hasNumber stays false
    // to tell the callers so.
    if (firstPlace == text.end()) {
        section.prefix = text;
        return section;
    }
    const auto first = static_cast<std::size_t>(firstPlace - text.begin());
    const auto lastPlace = std::find_if(text.rbegin(), text.rend(), isNumberPlace);
    // The distance from a reverse iterator to rend is the index plus one, hence the - 1.
    const auto last = static_cast<std::size_t>(text.rend() - lastPlace) - 1;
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
            if (c == '0')
                section.minPlaces = position;
        }
    }
    return section;
}

// Up to three sections of a pattern.
struct Sections {
    std::array<std::string_view, 3> text;
    std::size_t count = 0;
};

Sections SplitSections(std::string_view pattern)
{
    Sections sections;
    for (;;) {
        const std::size_t semicolon = pattern.find(';');
        // Runs at least once, so even an empty pattern has a first section. The count of 3 ends
        // the loop before the array is exceeded; text after a third semicolon is ignored.
        sections.text[sections.count++] = pattern.substr(0, semicolon);
        if (semicolon == std::string_view::npos || sections.count == 3)
            return sections;
        pattern.remove_prefix(semicolon + 1);
    }
}

// Appends the whole part's digits, with the group separator between groups of three.
void AppendGroupedWhole(std::string& text, std::string_view digits, const std::string& group)
{
    // The first group takes the digits left over from groups of three: "1234567" starts with "1",
    // then "234" and "567". With a multiple of three the first group is a full one, so no
    // separator comes first; no digits append nothing.
    std::size_t head = digits.size() % 3;
    if (head == 0)
        head = std::min<std::size_t>(3, digits.size());
    text += digits.substr(0, head);
    for (std::size_t i = head; i < digits.size(); i += 3) {
        text += group;
        text += digits.substr(i, 3);
    }
}

// Appends the digits of a rounded, non-negative decimal in the form of a section.
void AppendNumberText(std::string& text, std::string_view whole, std::string_view fraction, const Section& section,
                      const NumberSeparators& separators)
{
    // All leading zeros go, even a lone "0", and minWhole then brings back what the pattern
    // demands: 0.5 is "0.5" under "0.0" but ".5" under "#.0".
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    std::string padded;
    if (whole.size() < section.minWhole) {
        padded.assign(section.minWhole - whole.size(), '0');
        padded += whole;
        // `whole` now views `padded`, which is therefore declared outside this block.
        whole = padded;
    }
    std::string_view places = fraction;
    // Zeros in optional places are dropped, but not below minPlaces: "50" under "0.0#" becomes
    // "5".
    while (places.size() > section.minPlaces && places.back() == '0')
        places.remove_suffix(1);
    // Fills up a fraction shorter than minPlaces. A whole number passes an empty fraction, so 5
    // under "0.00" gets both zeros from here.
    const std::size_t trailingZeros = section.minPlaces - std::min(places.size(), section.minPlaces);

    if (section.grouping)
        AppendGroupedWhole(text, whole, separators.strGroup);
    else
        text += whole;
    // The separator appears only with a digit after it: 3 under "0.##" is "3", not "3.".
    if (!places.empty() || trailingZeros > 0) {
        text += separators.strDecimal;
        text += places;
        text.append(trailingZeros, '0');
    }
}

// The section of a pattern that serves a number: the second one a negative
// number and the third one zero, where the pattern has them.
std::size_t ChosenSection(const Sections& sections, bool negative, bool zero)
{
    // An empty second section does not count: the negative number falls back to the first section,
    // where the callers give it a minus sign.
    if (negative && sections.count >= 2 && !sections.text[1].empty())
        return 1;
    if (zero && sections.count == 3 && !sections.text[2].empty())
        return 2;
    return 0;
}

// Appends the text of a rounded number in the form of a section that has digit places.
void AppendComposedNumber(std::string& text, bool minus, const Section& section, std::string_view whole,
                          std::string_view fraction, const NumberSeparators& separators)
{
    std::string_view prefix = section.prefix;
    if (minus) {
        // The sign goes before the prefix and replaces a leading plus: under "+0", 5 gives "+5"
        // and -5 gives "-5".
        text += '-';
        if (prefix.starts_with('+'))
            prefix.remove_prefix(1);
    }
    text += prefix;
    AppendNumberText(text, whole, fraction, section, separators);
    text += section.suffix;
}

std::string ComposeNumber(bool minus, const Section& section, std::string_view whole, std::string_view fraction,
                          const NumberSeparators& separators)
{
    std::string text;
    AppendComposedNumber(text, minus, section, whole, fraction, separators);
    return text;
}

std::string FormatDecimal(Decimal decimal, std::string_view pattern, const NumberSeparators& separators)
{
    const Sections sections = SplitSections(pattern);
    // The choice uses the unrounded value, since the number of places to round to is known only
    // once a section is chosen.
    const std::size_t chosen = ChosenSection(sections, decimal.negative, IsZero(decimal));
    const Section section = ParseSection(sections.text[chosen]);
    if (!section.hasNumber)
        return std::string(section.prefix);

    // Must come before the sign is settled: -0.004 under "0.00" rounds to zero and shows "0.00".
    // With the second section of "0;(0)", -5 shows "(5)", its sign expressed by the section's own
    // text.
    RoundTo(decimal, section.maxPlaces);
    // Only the first section carries the sign itself; a rounded zero has none.
    const bool minus = chosen == 0 && decimal.negative && !IsZero(decimal);
    return ComposeNumber(minus, section, decimal.whole, decimal.fraction, separators);
}

// A floating-point value from its shortest exact decimal form.
template <typename Float>
std::string FormatFloating(Float value, std::string_view pattern, const NumberSeparators& separators)
{
    // Infinities and NaN have no digits to round or group, so their to_chars text is returned and
    // the pattern is ignored.
    if (!std::isfinite(value))
        return ShortestFixed(value);
    return FormatDecimal(DecimalOfFixedText(ShortestFixed(value)), pattern, separators);
}

// ---- Locale ------------------------------------------------------------------------------

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length, and 0 marks a byte that cannot start
        // one. A lone Latin-1 no-break space, 0xA0, ends up there, which sends SeparatorText to
        // its Latin-1 branch.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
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
    // A null pointer is read as an empty separator.
    const std::string_view raw = text == nullptr ? std::string_view{} : std::string_view{text};
    if (IsValidUtf8(raw))
        return std::string(raw);
    std::string utf8;
    // The cast keeps codes from 0x80 up positive where char is signed, so 0xA0 is passed on as
    // U+00A0.
    for (char c : raw)
        AppendUtf8(utf8, static_cast<unsigned char>(c));
    return utf8;
}

bool ChoosesNoLanguage(std::string_view name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("C@");
}

}  // namespace

std::string NumericLocaleName()
{
    // The order is the precedence POSIX gives these variables, and an empty value counts as unset.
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
    // newlocale needs a terminated string, which a string_view does not guarantee.
    const std::string name(strLocaleName);
    // A locale object of its own leaves the process's global locale untouched. A name the system
    // does not know gives null, and the default separators are returned.
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return {};
    NumberSeparators separators;
    // Both texts are copied into strings before freelocale, because the pointers from
    // nl_langinfo_l belong to the locale object.
    separators.strDecimal = SeparatorText(nl_langinfo_l(RADIXCHAR, locale));
    separators.strGroup = SeparatorText(nl_langinfo_l(THOUSEP, locale));
    freelocale(locale);
    // An empty decimal separator would run the whole part and the fraction together, so a point
    // stands in. An empty group separator may stay: the digits are then simply not set apart.
    if (separators.strDecimal.empty())
        separators.strDecimal.assign(1, '.');
    return separators;
}

const NumberSeparators& UserNumberSeparators()
{
    // Initialised on the first call, safely even with several threads; later changes to the
    // environment have no effect.
    static const NumberSeparators separators = LocaleNumberSeparators(NumericLocaleName());
    return separators;
}

// ---- Formatting --------------------------------------------------------------------------

void AppendFormattedNumber(std::string& text, std::int64_t value, std::string_view pattern,
                           const NumberSeparators& separators)
{
    // A whole number needs no rounding: its digits go straight into the text.
    const Sections sections = SplitSections(pattern);
    const std::size_t chosen = ChosenSection(sections, value < 0, value == 0);
    const Section section = ParseSection(sections.text[chosen]);
    if (!section.hasNumber) {
        text += section.prefix;
        return;
    }
    std::array<char, 24> digits{};
    // Just the first section gets a minus sign, as in FormatDecimal. No check for a rounded zero
    // is needed, as a whole number loses no digits.
    AppendComposedNumber(text, chosen == 0 && value < 0, section, MagnitudeDigits(value, digits), {}, separators);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern, const NumberSeparators& separators)
{
    std::string text;
    AppendFormattedNumber(text, value, pattern, separators);
    return text;
}

std::string FormatNumber(double value, std::string_view pattern, const NumberSeparators& separators)
{
    return FormatFloating(value, pattern, separators);
}

std::string FormatNumber(float value, std::string_view pattern, const NumberSeparators& separators)
{
    return FormatFloating(value, pattern, separators);
}

std::string FormatNumber(const ElementValue& value, std::string_view pattern, const NumberSeparators& separators)
{
    // Doubles are taken out first, so that their fraction is kept; other numbers go through the
    // integer path. A value that is no number ignores the pattern.
    if (const double* d = value.Get<double>())
        return FormatNumber(*d, pattern, separators);
    if (value.IsNumber())
        return FormatNumber(value.AsInteger(), pattern, separators);
    return value.AsString();
}

void AppendPlainDecimal(std::string& text, std::int64_t value)
{
    std::array<char, 24> digits{};
    if (value < 0)
        text += '-';
    text += MagnitudeDigits(value, digits);
}

std::string PlainDecimal(std::int64_t value) { return std::to_string(value); }

void AppendPlainDecimal(std::string& text, const ElementValue& value, const NumberSeparators& separators)
{
    if (const double* d = value.Get<double>()) {
        std::array<char, 64> buffer{};
        // Without a format argument to_chars picks the shorter of fixed and scientific notation,
        // so 1e30 is written "1e+30" and 64 characters are enough.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *d);
        const std::string_view digits(buffer.data(),
                                      static_cast<std::size_t>((result.ec == std::errc() ? result.ptr : buffer.data()) -
                                                               buffer.data()));
        // Only the point is swapped for the locale's separator; an exponent stays in the second
        // part, as in "1,5e+300" with a comma.
        const std::size_t point = digits.find('.');
        text += digits.substr(0, point);
        if (point != std::string_view::npos) {
            text += separators.strDecimal;
            text += digits.substr(point + 1);
        }
    } else if (value.IsNumber()) {
        AppendPlainDecimal(text, value.AsInteger());
    } else if (const std::string* string = value.Get<std::string>()) {
        text += *string;
    }
}

std::string PlainDecimal(const ElementValue& value, const NumberSeparators& separators)
{
    if (const std::string* string = value.Get<std::string>())
        return *string;
    std::string text;
    AppendPlainDecimal(text, value, separators);
    return text;
}

std::string_view PlainDecimalText(const ElementValue& value, const NumberSeparators& separators,
                                  std::string& storage)
{
    // The view points either into the value's own string or into `storage`. Both must outlive it,
    // and reusing `storage` for another call invalidates an earlier view.
    if (const std::string* string = value.Get<std::string>())
        return *string;
    storage.clear();
    AppendPlainDecimal(storage, value, separators);
    return storage;
}

void AppendHexOffsetPairs(std::string& text, std::int64_t offset)
{
    // A negative offset is cut to its low 32 bits and so keeps four pairs: -1 gives "FF FF FF FF".
    const std::uint64_t bits = offset < 0 ? static_cast<std::uint32_t>(offset) : static_cast<std::uint64_t>(offset);
    // Digit pairs from the least significant one: at least four pairs, and
    // as many as the value needs.
    std::size_t pairs = 4;
    // Testing pairs < 8 first also keeps the shift below 64 bits, beyond which it would be
    // undefined. 0x123456789 needs a fifth pair: "01 23 45 67 89".
    while (pairs < 8 && (bits >> (8 * pairs)) != 0)
        ++pairs;
    // Counts down so that the most significant pair is written first, with blanks between pairs
    // but none at the end.
    for (std::size_t pair = pairs; pair-- > 0;) {
        AppendHexByte(text, static_cast<std::uint8_t>(bits >> (8 * pair)));
        if (pair > 0)
            text += ' ';
    }
}

std::string HexOffsetPairs(std::int64_t offset)
{
    std::string text;
    // Eight pairs with their blanks take at most 23 characters.
    text.reserve(3 * 8);
    AppendHexOffsetPairs(text, offset);
    return text;
}

void AppendStartByteText(std::string& text, std::int64_t offset, const NumberSeparators& separators)
{
    // The pattern "#,###,###,##0": the digits grouped by thousands, at least one.
    std::array<char, 24> digits{};
    // The sign is written apart because the grouping counts characters and would take it for a
    // digit.
    if (offset < 0)
        text += '-';
    // With a comma as group separator, 1234567 gives "1,234,567   (x'00 12 D6 87')".
    AppendGroupedWhole(text, MagnitudeDigits(offset, digits), separators.strGroup);
    text += "   (x'";
    AppendHexOffsetPairs(text, offset);
    text += "')";
}

std::string StartByteText(std::int64_t offset, const NumberSeparators& separators)
{
    std::string text;
    AppendStartByteText(text, offset, separators);
    return text;
}

}  // namespace quillmark
