#include "shell/ConsoleMessages.h"

#include <array>
#include <utility>

namespace quillmark {

namespace {

// The words for the severity letters.
constexpr std::array<std::pair<std::string_view, TextVariable>, 4> kSeverities{{
    {"I", TextVariable::txtSeverityNote},
    {"W", TextVariable::txtSeverityWarning},
    {"E", TextVariable::txtSeverityError},
    {"F", TextVariable::txtSeverityFatalError},
}};

std::string_view SeverityWord(const TextVariables& texts, std::string_view strSeverity)
{
    for (const auto& [strLetter, word] : kSeverities) {
        if (strLetter == strSeverity)
            return texts[word];
    }
    return strSeverity;
}

}  // namespace

void ConsoleMessages::addMessage(std::string_view strSource, std::string_view strSeverity,
                                 std::string_view strDescription, bool /*bolHighlight*/)
{
    const std::string_view strWord = SeverityWord(texts_, strSeverity);
    for (const std::string_view strLine : SplitMessageLines(strDescription)) {
        out_ << "kestrin: " << strWord << " (" << strSource << "): " << strLine << '\n';
        bolNewRows_ = true;
    }
    out_.flush();
}

}  // namespace quillmark
