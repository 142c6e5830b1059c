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
    std::size_t lngStart = 0;
    while (lngStart < strText.size()) {
        std::size_t lngEnd = strText.find_first_of("\r\n", lngStart);
        if (lngEnd == std::string_view::npos) {
            lines.colLines.push_back(strText.substr(lngStart));
            break;
        }
        lines.colLines.push_back(strText.substr(lngStart, lngEnd - lngStart));
        std::size_t lngEndSize = strText.compare(lngEnd, 2, "\r\n") == 0 ? 2 : 1;
        if (lines.strLineEnd.empty())
            lines.strLineEnd = std::string(strText.substr(lngEnd, lngEndSize));
        lngStart = lngEnd + lngEndSize;
    }
    return lines;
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
