#include "shell/ConsoleMessages.h"

#include <array>
#include <utility>

namespace quillmark {

namespace {

// The words for the severity letters.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSeverities{{
    {"I", "note"},
    {"W", "warning"},
    {"E", "error"},
    {"F", "fatal error"},
}};

std::string_view SeverityWord(std::string_view strSeverity)
{
    for (const auto& [strLetter, strWord] : kSeverities) {
        if (strLetter == strSeverity)
            return strWord;
    }
    return strSeverity;
}

}  // namespace

void ConsoleMessages::addMessage(std::string_view strSource, std::string_view strSeverity,
                                 std::string_view strDescription, bool /*bolHighlight*/)
{
    for (const std::string_view strLine : SplitMessageLines(strDescription)) {
        out_ << "kestrin: " << SeverityWord(strSeverity) << " (" << strSource << "): " << strLine << '\n';
        bolNewRows_ = true;
    }
    out_.flush();
}

}  // namespace quillmark
