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

// The lines of a text, one after another, without the whole text cut up first.
class TextLineReader {
public:
    explicit TextLineReader(std::string_view strText) : strText_(strText) {}

    bool AtEnd() const { return lngPos_ >= strText_.size(); }
    // The next line without its end.
    std::string_view Next();
    // The number of the line Next() gave last, 1 for the first.
    std::size_t Number() const { return lngNumber_; }
    std::string_view Last() const { return strLast_; }
    // The end of the line Next() gave last: CR LF, CR, LF, or empty for a last line without one.
    std::string_view LastEnd() const { return strLastEnd_; }
    // The lines read since the last Mark(), with their ends.
    void Mark() { lngMark_ = lngPos_; }
    std::string_view Marked() const { return strText_.substr(lngMark_, lngPos_ - lngMark_); }

private:
    std::string_view strText_;
    std::size_t lngPos_ = 0;
    std::size_t lngMark_ = 0;
    std::size_t lngNumber_ = 0;
    std::string_view strLast_;
    std::string_view strLastEnd_;
};

// The text without the leading and trailing characters of strBlanks.
std::string_view TrimText(std::string_view strText, std::string_view strBlanks = " \t");

// Equal when ASCII letters are compared without regard to case.
bool EqualsIgnoringCase(std::string_view strLeft, std::string_view strRight);

// Reads a hexadecimal number of 1 to lngMaxDigits digits (either letter case)
// that makes up the whole text; false for anything else.
bool ParseHexNumber(std::string_view strText, std::size_t lngMaxDigits, uint32_t& lngValue);

}  // namespace quillmark
