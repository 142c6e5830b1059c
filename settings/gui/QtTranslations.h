// Qt's own texts (the standard buttons of message boxes, the file, colour,
// folder and print dialogs) in the program language.
#pragma once

#include <cstdint>
#include <memory>

class QTranslator;

namespace quillmark {

class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Installs Qt's translations for the language (1 English, 2 German, 3
    // French) in the application, replacing those of an earlier call. English,
    // or translations that are not installed, leave Qt's own English texts.
    // True when translations for the language were loaded.
    bool Apply(std::int16_t intLanguage);

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace quillmark
