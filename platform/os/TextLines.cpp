#include "platform/os/TextLines.h"

namespace quillmark {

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

}  // namespace quillmark
