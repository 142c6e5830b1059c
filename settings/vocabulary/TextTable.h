// The trilingual vocabulary: every user-visible text in English, German and French.
//
// The table holds one entry of three texts per text. Named text variables
// (TextVariable) and the captions of the main, options and messages windows
// (InterfaceCaptions) refer to entries; several of them may share one entry.
// The table is constant data; which language is shown is chosen by the caller
// (see TextVariables for the per-process copies of the selected texts).
//
// Texts are UTF-8. They keep the placeholders "%1" to "%3" (replaced by the
// reader with ChangeString) and " NEWLINE " (replaced by the reader with a line
// break); four interface texts hold real CR LF line breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "settings/vocabulary/TextVariable.h"

namespace quillmark {

// Language numbers as the settings store them.
inline constexpr std::int16_t LanguageEnglish = 1;
inline constexpr std::int16_t LanguageGerman = 2;
inline constexpr std::int16_t LanguageFrench = 3;

// True for 1, 2 and 3.
bool IsValidLanguage(std::int16_t intLanguage) noexcept;

// The language number itself when it is valid, English for any other number.
std::int16_t ValidLanguage(std::int16_t intLanguage) noexcept;

// The analysis language: English when "Analysis in english" (intTechnicalEnglish)
// is ticked (1), else the program language. An invalid program language counts
// as English.
std::int16_t AnalysisLanguage(std::int16_t intLanguage, std::int16_t intTechnicalEnglish) noexcept;

// One entry: the text in language 1, 2 and 3. A German or French text that is not
// translated yet is nullptr, and the English text is shown in its place. An empty
// string is a real (empty) text.
struct TextEntry {
    const char* strEnglish;
    const char* strGerman;
    const char* strFrench;
    // Set where the three texts are deliberately identical (an acronym, a name, a
    // symbol, or a word that reads the same in all three languages), so that an
    // identical German or French text is known to be intended and not a copy of
    // the English waiting for its translation.
    bool bolSameInAllLanguages = false;

    // The text in the given language (an invalid number reads as English), the
    // English text where the translation is missing.
    std::string_view Text(std::int16_t intLanguage) const noexcept;

    // False when the text of that language is still missing.
    bool IsTranslated(std::int16_t intLanguage) const noexcept;
};

// Groups of the vocabulary. Interface texts follow the program language; all
// others are analysis texts and follow the analysis language.
enum class VocabularyPart : std::uint8_t {
    Interface,              // menus, tool tips, window captions, dialog titles, messages
    StructuredFieldLabels,  // labels of structured fields and triplets
    ContentLabels,          // labels of text, graphics and image content
    LineDataLabels,         // labels of line data, bar codes and fonts
    ImageAndColorLabels,    // labels of images, colour management and glyphs
    ValueAndUnitNames,      // names of coded values and units
    FurtherLabels,          // further labels of the object-content descriptions
};

inline constexpr std::uint16_t NoTextEntry = 0xFFFF;

// One named text variable.
struct TextVariableInfo {
    std::string_view strName;   // "txtFileCouldNotBeOpened"
    std::uint16_t intEntry;     // index into TextTable()
    VocabularyPart part;
    bool bolAlwaysProgramLanguage;  // always takes the stored program language (see TextVariables)

    bool IsInterfaceText() const noexcept { return part == VocabularyPart::Interface; }
};

// A further name by which callers know a text variable.
struct TextAlias {
    std::string_view strName;
    TextVariable variable;
};

enum class CaptionKind : std::uint8_t {
    MenuCaption,     // strKey: the menu item ("mnuFileOpen")
    ToolTip,         // strKey: the toolbar button key ("tlbOpen")
    WindowCaption,   // strKey: the window ("frmOptions")
    ControlCaption,  // strKey: the control ("chkShowNOP")
    TabCaption,      // strKey: the tab key ("Language")
    ColumnHeader,    // strKey: the list column key ("Source")
};

// One caption or tool tip that applying a language sets, in the order it is set.
struct InterfaceCaption {
    std::string_view strWindow;  // "frmMainWindow", "frmOptions" or "frmMessages"
    CaptionKind kind;
    std::string_view strKey;
    std::uint16_t intEntry;      // NoTextEntry: the fixed caption strExtractResourceCaption
    bool bolAlwaysProgramLanguage;  // takes the stored program language, not the requested one
};

// The caption of the extract menu item and tool tip of its button, the same in
// every language, until a selection inside something extractable replaces it.
inline constexpr std::string_view strExtractResourceCaption = "&Extract resource ...";

// The whole table, the text variables (indexed by TextVariable), the captions,
// the further names of some variables.
std::span<const TextEntry> TextTable() noexcept;
std::span<const TextVariableInfo> TextVariableInfos() noexcept;
std::span<const InterfaceCaption> InterfaceCaptions() noexcept;
std::span<const TextAlias> TextVariableAliases() noexcept;

// Every name, further names included, sorted by name (byte order).
std::span<const TextAlias> TextVariableNameIndex() noexcept;

const TextVariableInfo& VariableInfo(TextVariable variable) noexcept;

// The variable's own name (for a further name: the name it stands for).
std::string_view TextVariableName(TextVariable variable) noexcept;

// The variable of that name, further names included; nothing for an unknown name.
std::optional<TextVariable> FindTextVariable(std::string_view strName) noexcept;

// The text of a variable in one language, straight from the table.
std::string_view VocabularyText(TextVariable variable, std::int16_t intLanguage) noexcept;

// The text of a caption for the requested language; captions of the messages
// window take the stored program language instead.
std::string_view InterfaceCaptionText(const InterfaceCaption& caption,
                                      std::int16_t intRequestedLanguage,
                                      std::int16_t intStoredLanguage) noexcept;

// An entry whose German or French text is still missing.
struct UntranslatedEntry {
    std::uint16_t intEntry;
    std::string_view strName;  // the first variable or caption key that the entry fills
    bool bolGermanMissing;
    bool bolFrenchMissing;
};

// Every entry that still lacks its German or French text, in table order.
std::vector<UntranslatedEntry> UntranslatedEntries();

}  // namespace quillmark
