/*
 * Splits text at its line ends and offers small helpers for trimming, comparing and reading
 * numbers. SplitTextLines drives a TextLineReader, whose Next() moves one position through the
 * text. The lines are views, so the text must outlive them.
 */
#include "platform/os/TextLines.h"

namespace quillmark {

namespace {

int HexDigit(char chr)
{
    if (chr >= '0' && chr <= '9')
        return chr - '0';
    if (chr >= 'a' && chr <= 'f')
        return chr - 'a' + 10;
    if (chr >= 'A' && chr <= 'F')
        return chr - 'A' + 10;
    return -1;
}

}  // namespace

TextLines SplitTextLines(std::string_view strText)
{
    TextLines lines;
    TextLineReader reader(strText);
    while (!reader.AtEnd()) {
        lines.colLines.push_back(reader.Next());
        // Only the last line can lack an end, so this is settled by the first line or not at all.
        if (lines.strLineEnd.empty())
            lines.strLineEnd = std::string(reader.LastEnd());
    }
    return lines;
}

std::string_view TextLineReader::Next()
{
    // Lines are short: a plain loop finds their ends sooner than a search.
    const std::size_t lngStart = lngPos_;
    while (lngPos_ < strText_.size() && strText_[lngPos_] != '\n' && strText_[lngPos_] != '\r')
        ++lngPos_;
    strLast_ = strText_.substr(lngStart, lngPos_ - lngStart);
    // compare() clips at the end of the text, so a CR that is the last character counts as a
    // single end. For "a\r\nb" the first call gives "a" and moves to 3, the second gives "b" with
    // an empty end.
    const std::size_t lngEndSize =
        lngPos_ >= strText_.size() ? 0 : (strText_.compare(lngPos_, 2, "\r\n") == 0 ? 2 : 1);
    strLastEnd_ = strText_.substr(lngPos_, lngEndSize);
    lngPos_ += lngEndSize;
    ++lngNumber_;
    return strLast_;
}

std::string_view TrimText(std::string_view strText, std::string_view strBlanks)
{
    std::size_t lngStart = strText.find_first_not_of(strBlanks);
    if (lngStart == std::string_view::npos)
        return {};
    return strText.substr(lngStart, strText.find_last_not_of(strBlanks) - lngStart + 1);
}

bool EqualsIgnoringCase(std::string_view strLeft, std::string_view strRight)
{
    auto lower = [](char chr) { return chr >= 'A' && chr <= 'Z' ? static_cast<char>(chr - 'A' + 'a') : chr; };
    if (strLeft.size() != strRight.size())
        return false;
    for (std::size_t i = 0; i < strLeft.size(); ++i) {
        if (lower(strLeft[i]) != lower(strRight[i]))
            return false;
    }
    return true;
}

bool ParseHexNumber(std::string_view strText, std::size_t lngMaxDigits, uint32_t& lngValue)
{
    if (strText.empty() || strText.size() > lngMaxDigits)
        return false;
    // Set before the digits are checked, so lngValue is changed even when a later character makes
    // the result false. "1F" gives 1 * 16 + 15 = 31.
    lngValue = 0;
    for (char chr : strText) {
        int intDigit = HexDigit(chr);
        if (intDigit < 0)
            return false;
        lngValue = lngValue * 16 + static_cast<uint32_t>(intDigit);
    }
    return true;
}

}  // namespace quillmark
