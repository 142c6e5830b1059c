// Cutting a text file into lines, small text comparisons, and hexadecimal numbers. A line ends with CR LF, CR alone or LF alone;
// a last line without a line end counts as a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

struct TextLines {
    std::vector<std::string_view> colLines;  // views into the text, without their line ends
    std::string strLineEnd;                  // the first line end of the text, empty when it has none
};

TextLines SplitTextLines(std::string_view strText);

// The text without the leading and trailing characters of strBlanks.
std::string_view TrimText(std::string_view strText, std::string_view strBlanks = " \t");

// Equal when ASCII letters are compared without regard to case.
bool EqualsIgnoringCase(std::string_view strLeft, std::string_view strRight);

// Reads a hexadecimal number of 1 to lngMaxDigits digits (either letter case)
// that makes up the whole text; false for anything else.
bool ParseHexNumber(std::string_view strText, std::size_t lngMaxDigits, uint32_t& lngValue);

}  // namespace quillmark
