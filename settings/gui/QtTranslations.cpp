/*
 * Holds at most one translator that is installed in the application, and takes the old one out
 * before a new language is tried, so a failed load leaves none installed.
 */
#include "settings/gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillmark {

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

bool QtTranslations::Apply(std::int16_t intLanguage)
{
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    const char* strLocale = intLanguage == 2 ? "de" : intLanguage == 3 ? "fr" : nullptr;
    if (strLocale == nullptr)
        return false;
    // Held locally until it has loaded; translator_ is therefore set just for an installed
    // translator.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString("qtbase_") + strLocale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

}  // namespace quillmark
