/*
 * Refills one half of the text variables from the text table, interface or analysis, while the
 * other half keeps its earlier texts.
 */
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

void TextVariables::ApplyLanguage(std::int16_t intRequestedLanguage, std::int16_t intLanguage) {
    Fill(true, intRequestedLanguage, intLanguage);
}

void TextVariables::AnalysingTexts(std::int16_t intAnalysisLanguage, std::int16_t intLanguage) {
    Fill(false, intAnalysisLanguage, intLanguage);
}

void TextVariables::Fill(bool bolInterface, std::int16_t intSelectedLanguage, std::int16_t intLanguage) {
    const auto entries = TextTable();
    const auto infos = TextVariableInfos();
    // The index i is also the TextVariable value operator[] reads by, so infos must keep the
    // enum's order.
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const TextVariableInfo& info = infos[i];
        if (info.IsInterfaceText() != bolInterface) {
            continue;
        }
        // With selected 2 and program 1, a flagged entry takes 1, others 2.
        const std::int16_t intTextLanguage = info.bolAlwaysProgramLanguage ? intLanguage : intSelectedLanguage;
        strTexts[i] = entries[info.intEntry].Text(intTextLanguage);
    }
}

}  // namespace quillmark
