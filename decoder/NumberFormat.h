// Numbers as the property texts write them: plain decimal, number patterns
// with the separators of the user's locale, and file offsets in hexadecimal.
//
// Number patterns use the usual notation of display patterns: "0" is a digit
// that is always shown, "#" a digit shown only when significant, a "," among
// the digit places of the whole part asks for grouping by thousands, "." marks
// the decimal places; up to three sections separated by ";" serve positive,
// negative and zero values (a negative value in its own section is written
// as its absolute value). Other characters are copied as they stand. With one
// section a negative value gets a minus sign in front, which takes the place
// of a leading "+" of the pattern, so a number never shows two signs. Values
// are rounded half away from zero to the decimal places the pattern allows;
// decimals beyond the "0" places are shown only when they are not zero, and a
// value without shown decimals has no decimal separator. A value that rounds
// to zero shows no minus sign.
//
// Floating-point values are rounded from their shortest exact decimal form
// (a float 2.54f is 2.54, not 2.5399999...), so that a value shows the digits
// it was written with.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "decoder/ElementValue.h"

namespace quillmark {

// The decimal and the group separator of a locale (UTF-8; a group separator
// may be empty, which writes no grouping).
struct NumberSeparators {
    std::string strDecimal = ".";
    std::string strGroup = ",";

    friend bool operator==(const NumberSeparators&, const NumberSeparators&) = default;
};

// The name of the locale that decides how numbers look: LC_ALL, else
// LC_NUMERIC, else LANG, else "C".
std::string NumericLocaleName();

// The separators of the named locale ("de_DE.UTF-8"), read through the C
// library's locale data. "C", "POSIX" and their variants (which choose no
// language), and a locale that is not installed, give the English separators.
NumberSeparators LocaleNumberSeparators(std::string_view strLocaleName);

// The separators of the user's locale (NumericLocaleName), read once.
const NumberSeparators& UserNumberSeparators();

std::string FormatNumber(std::int64_t value, std::string_view pattern, const NumberSeparators& separators);
std::string FormatNumber(double value, std::string_view pattern, const NumberSeparators& separators);
std::string FormatNumber(float value, std::string_view pattern, const NumberSeparators& separators);
template <std::integral T>
    requires(!std::same_as<T, std::int64_t> && !std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view pattern, const NumberSeparators& separators)
{
    return FormatNumber(static_cast<std::int64_t>(value), pattern, separators);
}
// FormatNumber of a whole number, appended to `text`.
void AppendFormattedNumber(std::string& text, std::int64_t value, std::string_view pattern,
                           const NumberSeparators& separators);
// A Double element as a double, any other number as a whole number, a
// String element as its text; anything else as the empty text.
std::string FormatNumber(const ElementValue& value, std::string_view pattern, const NumberSeparators& separators);

// A whole number with no grouping and no leading zeros, a minus sign in front
// when negative.
std::string PlainDecimal(std::int64_t value);
void AppendPlainDecimal(std::string& text, std::int64_t value);
// An element value as plain decimal: whole numbers (Boolean True is -1) as
// above, a Double that is not whole in its shortest form with the locale's
// decimal separator, a String as its text, anything else as the empty text.
std::string PlainDecimal(const ElementValue& value, const NumberSeparators& separators);
void AppendPlainDecimal(std::string& text, const ElementValue& value, const NumberSeparators& separators);
// PlainDecimal as a view: a String element's own text, any other value's text
// written into `storage`.
std::string_view PlainDecimalText(const ElementValue& value, const NumberSeparators& separators,
                                  std::string& storage);

// A file offset as hexadecimal digit pairs separated by blanks: at least eight
// upper-case digits ("00 01 23 45"), more pairs for an offset beyond 32 bits;
// a negative offset as its 32-bit two's complement.
std::string HexOffsetPairs(std::int64_t offset);
void AppendHexOffsetPairs(std::string& text, std::int64_t offset);

// The value of a start-byte line: the offset with the pattern "#,###,###,##0",
// three blanks and the offset in hexadecimal between "(x'" and "')":
// "74,565   (x'00 01 23 45')".
std::string StartByteText(std::int64_t offset, const NumberSeparators& separators);
void AppendStartByteText(std::string& text, std::int64_t offset, const NumberSeparators& separators);

}  // namespace quillmark
