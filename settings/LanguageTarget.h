// A window whose captions and tool tips follow the program language. The
// options dialog applies a language to every such window at once: when the
// options load and whenever the user picks a language in its list.
#pragma once

#include <cstdint>

namespace quillmark {

class LanguageTarget {
public:
    virtual ~LanguageTarget() = default;

    // Sets the window's captions of the interface vocabulary: in
    // intRequestedLanguage, or in the stored program language intLanguage for
    // the captions that always follow it (those of the messages window).
    virtual void ApplyLanguage(std::int16_t intRequestedLanguage, std::int16_t intLanguage) = 0;
};

}  // namespace quillmark
