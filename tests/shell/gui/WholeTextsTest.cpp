// Every dialog and window shows its texts whole in English, German and
// French: no label, check box, button, frame title, tab, list column or code
// page box is narrower than its text needs, and no wrapped label is lower than
// its lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

#include "parserwindow/gui/HexPanel.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "platform/gui/QtText.h"
#include "settings/ProcessTexts.h"
#include "settings/gui/QtTranslations.h"
#include "settings/gui/frmCodepage.h"
#include "settings/gui/frmMessages.h"
#include "settings/gui/frmOptions.h"
#include "settings/vocabulary/TextTable.h"
#include "shell/gui/frmFind.h"
#include "shell/gui/frmInformation.h"
#include "tests/shell/gui/MainWindowTestSupport.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

// The controls of a shown window whose text does not show whole, each as
// "name: text".
QStringList CutTexts(const QWidget& window)
{
    // Walks through the child widgets at every depth and compares the size each kind needs for its
    // text with the size it has. An empty list means that all texts checked are whole.
    QStringList colCut;
    const auto cut = [&colCut](const QWidget* widget, const QString& strText) {
        colCut << widget->objectName() + ": " + strText;
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Widgets on a tab page that is not in front are not visible to the window and are skipped
        // here. A caller must therefore bring each page to the front and check again.
        if (!widget->isVisibleTo(&window) || widget->width() <= 0)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            // A wrapped label can grow downwards, so its height at the present width counts. Any
            // other label needs its full width in one piece.
            if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                  : label->sizeHint().width() > label->width())
                cut(label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // Buttons with an icon and no text have nothing to cut.
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                cut(button, button->text());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            // The minimum size hint of a group box takes in its title, so a narrower frame would
            // cut the title.
            if (frame->minimumSizeHint().width() > frame->width())
                cut(frame, frame->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            // The hint covers all tabs side by side. When they do not fit, the last tab is named,
            // as the one at the end of the row.
            if (tabs->sizeHint().width() > tabs->width())
                cut(tabs, tabs->tabText(tabs->count() - 1));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // The entry shown: the box as the toolkit would size it for that text alone.
            QComboBox probe;
            // The box's own size hint may allow for entries that are not shown, so a separate box
            // with the current text alone is measured. It needs the same font, or its width would
            // not be comparable.
            probe.setFont(combo->font());
            probe.addItem(combo->currentText());
            if (probe.sizeHint().width() > combo->width())
                cut(combo, combo->currentText());
        } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
            // Each column is compared by itself, so one list can report several cut titles.
            for (int intSection = 0; intSection < header->count(); ++intSection) {
                if (header->sectionSize(intSection) < header->sectionSizeHint(intSection))
                    cut(header, header->model()->headerData(intSection, header->orientation()).toString());
            }
        }
    }
    return colCut;
}

// Holds the loop over the languages that the tests share. A test supplies a function that builds
// its window and, where needed, one that walks through the window's tabs or entries.
class WholeTextsTest : public testing::MainWindowTest {
protected:
    void TearDown() override
    {
        // The loop ends in French, and the texts are shared by the whole process. Both the
        // program's texts and Qt's own go back to English so that the next test does not start in
        // French.
        ProcessTexts().ApplyLanguage(LanguageEnglish, LanguageEnglish);
        translations.Apply(LanguageEnglish);
        testing::MainWindowTest::TearDown();
    }

    // Shows the window, runs `prepare` on it (tabs, rows) and checks it, in
    // each of the three languages that `make` builds it in.
    template <typename Window>
    void CheckInEveryLanguage(const char* strWhat, const std::function<std::unique_ptr<Window>()>& make,
                              const std::function<void(Window&, const std::function<void(const char*)>&)>& each = {})
    {
        // Setting, texts and Qt translations are all switched before `make` runs, because the
        // windows take their texts while they are being built. A window made earlier would be
        // checked in the language before.
        for (const std::int16_t intLanguage : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
            ProcessSettings().intLanguage = intLanguage;
            ProcessTexts().ApplyLanguage(intLanguage, intLanguage);
            translations.Apply(intLanguage);
            const std::unique_ptr<Window> window = make();
            window->show();
            QApplication::processEvents();
            // Holds a reference to the window of this pass, so it must not be kept beyond `each`.
            // It runs the events first, since a changed tab or entry may still wait for its
            // layout. Comparing with an empty list makes a failure print the cut texts themselves.
            const auto check = [&](const char* strPart) {
                QApplication::processEvents();
                EXPECT_EQ(CutTexts(*window), QStringList())
                    << strWhat << " " << strPart << " in language " << intLanguage;
            };
            // Without `each` the window is checked once, as it first appears.
            if (each)
                each(*window, check);
            else
                check("");
            window->close();
        }
    }

    QtTranslations translations;
    testing::TempDir dir;
};

// The main window serves the parser window as its host.
class WholeTextsInParserWindowTest : public WholeTextsTest {
protected:
    // The host is built once, after the base has set up. The parser windows are the ones rebuilt
    // in each language.
    void SetUp() override
    {
        WholeTextsTest::SetUp();
        host = std::make_unique<frmMainWindow>();
    }
    void TearDown() override
    {
        // The host goes before the base tears down. The parser windows that refer to it are gone
        // by then, since each one ends with its pass of the loop.
        host.reset();
        WholeTextsTest::TearDown();
    }
    std::unique_ptr<frmMainWindow> host;
};

TEST_F(WholeTextsTest, TheFindDialog)
{
    CheckInEveryLanguage<frmFind>("the find dialog", [] { return std::make_unique<frmFind>(ProcessTexts()); });
}

TEST_F(WholeTextsTest, EveryTabOfTheOptions)
{
    CheckInEveryLanguage<frmOptions>(
        "the options",
        [] {
            auto options = std::make_unique<frmOptions>(ProcessTexts());
            // Called by hand after construction, before the window is shown and measured.
            options->Form_Load();
            return options;
        },
        [](frmOptions& options, const std::function<void(const char*)>& check) {
            auto* tabs = options.findChild<QTabWidget*>("TabOptions");
            // ASSERT leaves just this lambda, so a missing tab widget fails this language and the
            // loop goes on with the next.
            ASSERT_NE(tabs, nullptr);
            for (int intTab = 0; intTab < tabs->count(); ++intTab) {
                tabs->setCurrentIndex(intTab);
                // The tab's data, not its translated text, names the tab in a failure. The
                // temporary string lives until the call returns, long enough for the pointer.
                check(tabs->tabBar()->tabData(intTab).toString().toUtf8().constData());
            }
        });
}

TEST_F(WholeTextsTest, TheCodePagePicker)
{
    CheckInEveryLanguage<frmCodepage>(
        "the code page picker",
        [] {
            auto picker = std::make_unique<frmCodepage>();
            // The first two captions are fixed, while the one for Cancel comes from the texts of
            // the current language.
            picker->SetCaptions("Code page", "OK", FromUtf8(ProcessTexts()[TextVariable::txtCancel]));
            picker->Init(1252);
            return picker;
        },
        [](frmCodepage& picker, const std::function<void(const char*)>& check) {
            check("");
            // Every name of the list shows whole.
            const auto* list = picker.findChild<QListWidget*>("lstCodepage");
            ASSERT_NE(list, nullptr);
            // CutTexts has no case for the items of a list, so the widest item is compared with
            // the visible width here.
            EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
        });
}

TEST_F(WholeTextsTest, TheAboutBoxAndTheMessagesWindow)
{
    CheckInEveryLanguage<frmInformation>("the about box", [] {
        // The language is read inside the lambda, so each call gets the one that the loop has just
        // set.
        return std::make_unique<frmInformation>(ProcessTexts(), ProcessSettings().intLanguage);
    });
    CheckInEveryLanguage<frmMessages>("the messages window", [] {
        auto messages = std::make_unique<frmMessages>();
        messages->ApplyLanguage(ProcessSettings().intLanguage, ProcessSettings().intLanguage);
        // Gives the window a row to show while its column titles are measured.
        messages->addMessage("Structure", "E", "a row", true);
        return messages;
    });
}

TEST_F(WholeTextsInParserWindowTest, TheParserWindowWithItsHexPanel)
{
    testing::AfpBuilder afp;
    afp.add(testing::sf::BDT, testing::name8("DOC"));
    afp.add(testing::sf::NOP, testing::ebcdic500("a comment"));
    afp.add(testing::sf::EDT, testing::name8("DOC"));
    const std::string strFile = (dir / "doc.afp").string();
    afp.writeTo(strFile);
    // Both settings are made before the first window is built: the preview is off and the hex
    // panel is on.
    ProcessSettings().intUsePreviewWindow = 0;
    ProcessSettings().intHexViewer = 1;
    CheckInEveryLanguage<frmParserWindow>(
        "the parser window",
        [this, &strFile] {
            auto window = std::make_unique<frmParserWindow>(*host);
            // An empty handler takes the place of a real message box, which would wait for a click
            // and stop the test.
            window->SetMessageBox([](QWidget&, frmParserWindow::BoxKind, const QString&) {});
            window->resize(1000, 700);
            return window;
        },
        [&strFile](frmParserWindow& window, const std::function<void(const char*)>& check) {
            ASSERT_TRUE(window.ProcessAFPFile(strFile));
            NodeTreeX& tree = window.nodeTreeStructure();
            // The third node in tree order, two steps after the first.
            const TreeItemId field = tree.GetNext(tree.GetNext(tree.GetFirstNode()));
            tree.SetSelected(field, true);
            QComboBox* codepages = window.HexView()->cmbHexCodepage();
            // The code page whose name was cut, and the longest name.
            for (const int intCodepage : {1252, 819}) {
                // CutTexts measures the entry that a box shows, so each code page has to be made
                // the current one before the check.
                codepages->setCurrentIndex(codepages->findData(intCodepage));
                check(codepages->currentText().toUtf8().constData());
            }
        });
}

}  // namespace
}  // namespace quillmark
