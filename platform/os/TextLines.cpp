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

}  // namespace quillmark
