/*
 * Looks up vocabulary texts by variable, by caption or by name, and lists the entries that still
 * lack a translation. Text lookups end in TextEntry::Text, which picks the language column through
 * StoredText and falls back to English. A variable or caption holds only an index into the shared
 * table, so several can show one entry. The functions keep no state of their own, and the returned
 * views point at the table's strings rather than at copies.
 */
#include "settings/vocabulary/TextTable.h"

#include <algorithm>

namespace quillmark {

bool IsValidLanguage(std::int16_t intLanguage) noexcept {
    return intLanguage >= LanguageEnglish && intLanguage <= LanguageFrench;
}

std::int16_t ValidLanguage(std::int16_t intLanguage) noexcept {
    return IsValidLanguage(intLanguage) ? intLanguage : LanguageEnglish;
}

// Only the exact value 1 forces English: (3, 1) gives 1, (3, 0) gives 3, and (7, 0) gives 1
// because 7 is no valid language.
std::int16_t AnalysisLanguage(std::int16_t intLanguage, std::int16_t intTechnicalEnglish) noexcept {
    return intTechnicalEnglish == 1 ? LanguageEnglish : ValidLanguage(intLanguage);
}

namespace {

// Returns the raw pointer, null for a missing translation, so that IsTranslated can tell a gap
// from a text that Text has replaced with English.
const char* StoredText(const TextEntry& entry, std::int16_t intLanguage) noexcept {
    switch (ValidLanguage(intLanguage)) {
        case LanguageGerman: return entry.strGerman;
        case LanguageFrench: return entry.strFrench;
        default: return entry.strEnglish;
    }
}

}  // namespace

std::string_view TextEntry::Text(std::int16_t intLanguage) const noexcept {
    const char* strText = StoredText(*this, intLanguage);
    // The English text must never be null, since a string_view cannot be built from a null
    // pointer.
    return strText != nullptr ? strText : strEnglish;
}

bool TextEntry::IsTranslated(std::int16_t intLanguage) const noexcept {
    return StoredText(*this, intLanguage) != nullptr;
}

const TextVariableInfo& VariableInfo(TextVariable variable) noexcept {
    // The enum value is used as the index unchecked, so the order of the infos must match
    // TextVariable.
    return TextVariableInfos()[static_cast<std::size_t>(variable)];
}

std::string_view TextVariableName(TextVariable variable) noexcept {
    return VariableInfo(variable).strName;
}

std::optional<TextVariable> FindTextVariable(std::string_view strName) noexcept {
    const auto index = TextVariableNameIndex();
    const auto it = std::lower_bound(index.begin(), index.end(), strName,
                                     [](const TextAlias& alias, std::string_view strKey) {
                                         return alias.strName < strKey;
                                     });
    // lower_bound yields the first name not less than the key, which for an unknown name is a
    // different name or the end.
    if (it == index.end() || it->strName != strName) {
        return std::nullopt;
    }
    return it->variable;
}

std::string_view VocabularyText(TextVariable variable, std::int16_t intLanguage) noexcept {
    return TextTable()[VariableInfo(variable).intEntry].Text(intLanguage);
}

std::string_view InterfaceCaptionText(const InterfaceCaption& caption,
                                      std::int16_t intRequestedLanguage,
                                      std::int16_t intStoredLanguage) noexcept {
    // This test must come before the table access, as 0xFFFF is a marker and not an index.
    if (caption.intEntry == NoTextEntry) {
        return strExtractResourceCaption;
    }
    const std::int16_t intLanguage = caption.bolAlwaysProgramLanguage ? intStoredLanguage : intRequestedLanguage;
    return TextTable()[caption.intEntry].Text(intLanguage);
}

std::vector<UntranslatedEntry> UntranslatedEntries() {
    const auto entries = TextTable();
    // Name each entry after the first variable or caption that it fills.
    std::vector<std::string_view> names(entries.size());
    // Captions go first, so a caption key wins over a variable name when both share an entry.
    for (const InterfaceCaption& caption : InterfaceCaptions()) {
        if (caption.intEntry != NoTextEntry && names[caption.intEntry].empty()) {
            names[caption.intEntry] = caption.strKey;
        }
    }
    for (const TextVariableInfo& info : TextVariableInfos()) {
        if (names[info.intEntry].empty()) {
            names[info.intEntry] = info.strName;
        }
    }
    std::vector<UntranslatedEntry> untranslated;
    // An entry that no caption or variable uses is still reported, with an empty name.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool bolGermanMissing = !entries[i].IsTranslated(LanguageGerman);
        const bool bolFrenchMissing = !entries[i].IsTranslated(LanguageFrench);
        if (bolGermanMissing || bolFrenchMissing) {
            untranslated.push_back({static_cast<std::uint16_t>(i), names[i], bolGermanMissing,
                                    bolFrenchMissing});
        }
    }
    return untranslated;
}

}  // namespace quillmark
