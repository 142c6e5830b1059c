/*
 * Cuts a message text into rows that are views into that text, so the text must outlive them.
 */
#include "settings/MessageSink.h"

namespace quillmark {

std::vector<std::string_view> SplitMessageLines(std::string_view strDescription)
{
    std::vector<std::string_view> colLines;
    if (strDescription.empty())
        return colLines;
    constexpr std::string_view strBreak = "\r\n";
    std::size_t lngStart = 0;
    for (;;) {
        const std::size_t lngBreak = strDescription.find(strBreak, lngStart);
        if (lngBreak == std::string_view::npos) {
            // After a final break lngStart equals the length, and substr then gives the empty last
            // row.
            colLines.push_back(strDescription.substr(lngStart));
            return colLines;
        }
        colLines.push_back(strDescription.substr(lngStart, lngBreak - lngStart));
        lngStart = lngBreak + strBreak.size();
    }
}

}  // namespace quillmark
