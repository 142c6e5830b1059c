// The text variables of one process: the interface texts in the program language
// and the analysis texts in the analysis language, copied from the text table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/vocabulary/TextTable.h"
#include "settings/vocabulary/TextVariable.h"

namespace quillmark {

class TextVariables {
public:
    // Every variable holds the empty string until the first copy into it.
    TextVariables() = default;

    // Fills every interface text variable in the requested language, except
    // txtAlreadyPagesProcessedAbortingWith, which (like the messages window's
    // captions) takes the stored program language intLanguage. The analysis texts
    // are left alone. An invalid language number counts as English.
    void ApplyLanguage(std::int16_t intRequestedLanguage, std::int16_t intLanguage);

    // Fills every analysis text variable in intAnalysisLanguage, except the labels of
    // finishing, colorant and font values, which always take the program language
    // intLanguage. The interface texts are left alone. An invalid language number
    // counts as English.
    void AnalysingTexts(std::int16_t intAnalysisLanguage, std::int16_t intLanguage);

    // The current text of a variable; read directly, without a table lookup.
    std::string_view operator[](TextVariable variable) const noexcept {
        return strTexts[static_cast<std::size_t>(variable)];
    }

private:
    void Fill(bool bolInterface, std::int16_t intSelectedLanguage, std::int16_t intLanguage);

    std::array<std::string_view, TextVariableCount> strTexts{};
};

}  // namespace quillmark
