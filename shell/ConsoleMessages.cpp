/*
 * Writes a message to the stream as soon as it is added, one output row for each line of its
 * description, and remembers that rows were written until Clear is called.
 */
#include "shell/ConsoleMessages.h"

#include <array>
#include <string>
#include <utility>

#include "parserwindow/ParseTexts.h"

namespace quillmark {

namespace {

// The words for the severity letters.
constexpr std::array<std::pair<std::string_view, TextVariable>, 4> kSeverities{{
    {"I", TextVariable::txtSeverityNote},
    {"W", TextVariable::txtSeverityWarning},
    {"E", TextVariable::txtSeverityError},
    {"F", TextVariable::txtSeverityFatalError},
}};

// Letters are compared exactly; a severity outside the table is shown as it was passed.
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
    // "warning (Structure)", joined to each line as the language joins them.
    const std::string strHead = std::string(SeverityWord(texts_, strSeverity)) + " (" + std::string(strSource) + ")";
    // The head is repeated on every row, so each row can be read alone.
    for (const std::string_view strLine : SplitMessageLines(strDescription)) {
        const std::string_view values[] = {strHead, strLine};
        out_ << "kestrin: " << FillPlaceholders(texts_[TextVariable::txtSeverityAndText], values, " ") << '\n';
        // Set per row: a description that splits into no lines leaves the flag as it was.
        bolNewRows_ = true;
    }
    out_.flush();
}

}  // namespace quillmark
