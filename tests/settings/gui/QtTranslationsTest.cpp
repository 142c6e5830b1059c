// Qt's own dialogs follow the program language.
#include "settings/gui/QtTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <gtest/gtest.h>

namespace quillmark {
namespace {

TEST(QtTranslationsTest, QtsOwnTextsFollowTheProgramLanguage)
{
    const QString strFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Both languages are needed below; a machine without them skips the test instead of failing
    // it.
    if (!QFileInfo::exists(strFolder + "/qtbase_de.qm") || !QFileInfo::exists(strFolder + "/qtbase_fr.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    // The text is looked up again at each call, so it shows the translator installed at that
    // moment.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QtTranslations translations;
    EXPECT_TRUE(translations.Apply(2));
    EXPECT_EQ(cancel(), "Abbrechen");
    EXPECT_TRUE(translations.Apply(3));
    EXPECT_EQ(cancel(), "Annuler");
    // Language 1 has nothing to load and gives false, yet the French texts must still be taken
    // away.
    EXPECT_FALSE(translations.Apply(1));
    EXPECT_EQ(cancel(), "Cancel");
    EXPECT_TRUE(translations.Apply(2));
}

TEST(QtTranslationsTest, GoneWithTheObject)
{
    {
        // Leaving the block destroys the object, which has to remove its German texts.
        QtTranslations translations;
        translations.Apply(2);
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

}  // namespace
}  // namespace quillmark
