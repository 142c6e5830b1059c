// The find dialog and Find next in the main window, the help window, the
// about box and the Website command.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "parserwindow/gui/frmParserWindow.h"
#include "platform/gui/QtText.h"
#include "platform/os/UserFolders.h"
#include "settings/ProcessTexts.h"
#include "settings/gui/frmMessages.h"
#include "shell/HelpFile.h"
#include "shell/gui/OpenInBrowser.h"
#include "shell/gui/frmFind.h"
#include "shell/gui/frmHelp.h"
#include "shell/gui/frmInformation.h"
#include "tests/shell/gui/MainWindowTestSupport.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

using namespace quillmark::testing;

// Runs `action` on the next modal window as soon as it is shown.
void OnNextModal(std::function<void(QWidget&)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(*modal);
        }
    });
    timer->start();
}

// The text and title of the next message box, which is closed.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
void CloseNextBox(BoxSeen& seen)
{
    OnNextModal([&seen](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon()};
        box->accept();
    });
}

class FindHelpAboutTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ProcessTexts().ApplyLanguage(1, 1);
        ProcessSettings().intMessageWindow = 0;
    }
    void TearDown() override
    {
        ProcessTexts().ApplyLanguage(1, 1);
        MainWindowTest::TearDown();
    }

    // A small file with a needle in a text and in a comment.
    static AfpBuilder SmallDocument()
    {
        AfpBuilder afp;
        afp.add(sf::BDT, name8("DOC"));
        afp.textPage("PAGE0001", {"first line", "needle in the text"});
        afp.add(sf::NOP, ebcdic500("a needle comment"));
        afp.add(sf::EDT, name8("DOC"));
        return afp;
    }

    // The main window with a real parser window over the file.
    frmParserWindow* Open(frmMainWindow& window, frmMessages& messages, const AfpBuilder& afp = SmallDocument())
    {
        const std::string strFile = (dir / "find.afp").string();
        afp.writeTo(strFile);
        window.SetMessagesWindow(&messages);
        messages.SetMainWindow(&window);
        frmMainWindow::Hooks hooks;
        hooks.CreateParserWindow = [](IParserWindowHost& host) { return new frmParserWindow(host); };
        window.SetHooks(hooks);
        window.show();
        window.ProcessFile(strFile);
        return dynamic_cast<frmParserWindow*>(window.ActiveParserWindow());
    }

    TempDir dir;
};

TEST_F(FindHelpAboutTest, TheDialogKeepsTheTextInUpperCaseAndCancelEmptiesIt)
{
    frmMainWindow window;
    RunState& run = ProcessRunState();
    run.strSearchText = "PRESET";
    run.bolSearchTLEOnly = true;
    bool bolPreset = false;
    OnNextModal([&](QWidget& modal) {
        auto& dialog = dynamic_cast<frmFind&>(modal);
        EXPECT_EQ(dialog.windowTitle(), "Find String");
        EXPECT_EQ(dialog.cmdCancel->text(), "Cancel");
        EXPECT_EQ(dialog.chkNOPOnly->text(), "Search NOPs only");
        bolPreset = dialog.TxtSearchText->text() == "PRESET" && dialog.chkTLEOnly->isChecked() &&
                    !dialog.chkNOPOnly->isChecked();
        dialog.TxtSearchText->setText("straße");
        dialog.chkNOPOnly->setChecked(true);
        dialog.cmdOK->click();
    });
    // No parser window is open: the search that follows finds nothing to do.
    mnuEditFind_Click(window, run, ProcessTexts());
    EXPECT_TRUE(bolPreset);
    EXPECT_EQ(run.strSearchText, "STRAßE");
    EXPECT_TRUE(run.bolSearchNOPOnly);

    OnNextModal([](QWidget& modal) {
        auto& dialog = dynamic_cast<frmFind&>(modal);
        dialog.chkTLEOnly->setChecked(false);
        dialog.cmdCancel->click();
    });
    mnuEditFind_Click(window, run, ProcessTexts());
    EXPECT_EQ(run.strSearchText, "");
    EXPECT_TRUE(run.bolSearchNOPOnly);
    EXPECT_FALSE(run.bolSearchTLEOnly);
}

TEST_F(FindHelpAboutTest, FindNextSelectsTheHitsAndThenSaysNoMoreItems)
{
    frmMessages messages;
    frmMainWindow window;
    frmParserWindow* parser = Open(window, messages);
    ASSERT_NE(parser, nullptr);
    NodeTreeX& tree = parser->nodeTreeStructure();
    tree.SetSelected(tree.GetFirstNode(), true);

    RunState& run = ProcessRunState();
    run.strSearchText = "NEEDLE";
    mnuEditFindNext_Click(window, run, ProcessTexts());
    const TreeItemId first = tree.Selected();
    ASSERT_NE(first, tree.GetFirstNode());
    EXPECT_NE(parser->Document().TextOf(first).find("needle in the text"), std::string::npos);
    EXPECT_FALSE(parser->Document().bolProcessing());

    run.bolSearchNOPOnly = true;
    mnuEditFindNext_Click(window, run, ProcessTexts());
    const TreeItemId nop = tree.Selected();
    EXPECT_NE(tree.Text(nop).find("NOP"), std::string_view::npos) << tree.Text(nop);

    BoxSeen seen;
    CloseNextBox(seen);
    mnuEditFindNext_Click(window, run, ProcessTexts());
    EXPECT_EQ(seen.title, "Information");
    EXPECT_EQ(seen.text, "No (more) items found!");
    EXPECT_EQ(tree.Selected(), nop);
    window.close();
}

// A hundred thousand nested groups: the dump grows with the tree's nesting
// limit, not with the depth of the file; the tree's view lays out every row
// when all are expanded, and shows the deepest field when the find selects it.
TEST_F(FindHelpAboutTest, AHundredThousandNestedGroupsDumpExpandAndFind)
{
    frmMessages messages;
    frmMainWindow window;
    window.resize(1000, 700);
    AfpBuilder afp;
    afp.nestedGroups(100'000, "THE DEEPEST FIELD");
    frmParserWindow* parser = Open(window, messages, afp);
    ASSERT_NE(parser, nullptr);
    NodeTreeX& tree = parser->nodeTreeStructure();
    ASSERT_EQ(tree.Count(), 1 + 300'001);
    // One message says that the nesting is shown flattened.
    EXPECT_EQ(messages.RowCount(), 1);
    EXPECT_TRUE(messages.RowCount() > 0 &&
                messages.RowText(0, 2).starts_with("Nesting deeper than 1,000 levels is shown flattened"));

    QStringList colInformation;
    parser->SetMessageBox([&colInformation](QWidget&, frmParserWindow::BoxKind, const QString& strText) {
        colInformation << strText;
    });
    IParserWindow& commands = *parser;
    const std::filesystem::path pthDump = dir / "find.afp.txt";
    commands.SaveDump(pthDump.string());
    ASSERT_EQ(colInformation.size(), 1);
    // Each of the 200,001 fields: a separator line and a line of at most one
    // ">" more than the limit (a field of a group placed in the group at the
    // limit), the field's name and a short text.
    EXPECT_LE(std::filesystem::file_size(pthDump), std::uintmax_t{200'001} * (ParserDocument::kNestingLimit + 80));

    commands.ExpandAll();
    EXPECT_TRUE(tree.Expanded(tree.GetFirstNode()));
    QApplication::processEvents();
    // The dump of the expanded tree is the same, and costs the same.
    const std::filesystem::path pthExpandedDump = dir / "expanded.afp.txt";
    commands.SaveDump(pthExpandedDump.string());
    ASSERT_EQ(colInformation.size(), 2);
    EXPECT_EQ(std::filesystem::file_size(pthExpandedDump), std::filesystem::file_size(pthDump));

    RunState& run = ProcessRunState();
    run.strSearchText = "THE DEEPEST";
    mnuEditFindNext_Click(window, run, ProcessTexts());
    const TreeItemId found = tree.Selected();
    ASSERT_NE(found, 0);
    EXPECT_TRUE(tree.Text(found).starts_with("NOP")) << tree.Text(found);
    EXPECT_EQ(tree.Level(found), ParserDocument::kNestingLimit + 2);
    QApplication::processEvents();
    window.close();
}

TEST_F(FindHelpAboutTest, TheHelpFilesLieBesideTheProgramInEachLanguage)
{
    const struct {
        std::int16_t intLanguage;
        const char* file;
    } cases[] = {{1, "Quillmark Help.html"}, {2, "Quillmark Hilfe.html"}, {3, "Quillmark Help.html"}};
    for (const auto& c : cases) {
        ProcessTexts().ApplyLanguage(c.intLanguage, c.intLanguage);
        const std::filesystem::path pthFile =
            HelpFilePath(ProgramFolder(), ProcessTexts()[TextVariable::txtQuillmarkHelpHlp]);
        EXPECT_EQ(pthFile.filename(), c.file);
        frmHelp help;
        ASSERT_TRUE(help.ShowHelpFile(pthFile)) << pthFile;
        EXPECT_TRUE(help.brwHelp->toPlainText().contains("Ctrl+F") || help.brwHelp->toPlainText().contains("Strg+F"));
        EXPECT_TRUE(help.windowTitle().startsWith("Quillmark"));
    }
    ProcessTexts().ApplyLanguage(2, 2);
    frmHelp help;
    EXPECT_TRUE(help.ShowHelpFile(HelpFilePath(ProgramFolder(), ProcessTexts()[TextVariable::txtQuillmarkHelpHlp])));
    EXPECT_TRUE(help.brwHelp->toPlainText().contains("Weitersuchen"));
    EXPECT_TRUE(help.brwHelp->toPlainText().contains("Datei / Öffnen"));

    // A missing guide: the Stop box names the file.
    BoxSeen seen;
    CloseNextBox(seen);
    frmHelp missing;
    EXPECT_FALSE(missing.ShowHelpFile(dir / "Quillmark Hilfe.html"));
    EXPECT_EQ(seen.title, "Stop");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_TRUE(seen.text.contains("Quillmark Hilfe.html"));
}

TEST_F(FindHelpAboutTest, TheAboutBoxShowsVersionAndDateInTheProgramLanguage)
{
    frmInformation english(ProcessTexts(), 1);
    EXPECT_EQ(english.windowTitle(), "Information");
    EXPECT_EQ(english.lblTitle->text(), "Quillmark");
    EXPECT_EQ(english.lblVersion->text(), "Version 1.0.0");
    EXPECT_EQ(english.lblLastChange->text(), "Last change: 12/16/2026");
    EXPECT_EQ(english.lblHomepage[0]->text(), FromUtf8(ProcessTexts()[TextVariable::txtWebsiteAddress]));
    EXPECT_TRUE(english.lblMessage[2]->text().isEmpty());
    EXPECT_TRUE(english.btnOK->isDefault());

    ProcessTexts().ApplyLanguage(2, 2);
    frmInformation german(ProcessTexts(), 2);
    EXPECT_EQ(german.lblLastChange->text(), "Letzte Änderung: 16.12.2026");
    ProcessTexts().ApplyLanguage(3, 3);
    EXPECT_EQ(LastChangeLine(ProcessTexts(), 3), "Dernière mise à jour: 12/16/2026");

    // Modeless, one at a time; Esc closes it.
    frmMainWindow window;
    mnuHelpAbout_Click(window, ProcessTexts(), 1);
    mnuHelpAbout_Click(window, ProcessTexts(), 1);
    EXPECT_EQ(window.findChildren<frmInformation*>().size(), 1);
    auto* box = window.findChild<frmInformation*>();
    EXPECT_FALSE(box->isModal());
    EXPECT_TRUE(box->isVisible());
}

// The lines that describe the maker, and the maker's country, follow the
// program language; the name, the street, the town and the addresses do not.
TEST_F(FindHelpAboutTest, TheAboutBoxDescribesTheMakerInTheProgramLanguage)
{
    const struct {
        std::int16_t intLanguage;
        QString strFirstLine;
        QString strSecondLine;
        QString strCountry;
    } kCases[] = {
        {1, "Tools for print streams", "Made to look inside AFP files", "Germany"},
        {2, "Werkzeuge für Druckdatenströme", "Für den Blick in AFP-Dateien gemacht", "Deutschland"},
        {3, "Outils pour les flux d'impression", "Conçu pour voir à l'intérieur des fichiers AFP", "Allemagne"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.intLanguage);
        ProcessTexts().ApplyLanguage(c.intLanguage, c.intLanguage);
        const frmInformation box(ProcessTexts(), c.intLanguage);
        EXPECT_EQ(box.lblMessage[0]->text(), c.strFirstLine);
        EXPECT_EQ(box.lblMessage[1]->text(), c.strSecondLine);
        EXPECT_TRUE(box.lblMessage[2]->text().isEmpty());
        EXPECT_EQ(box.lblAddress[0]->text(), "Kestrelweg 12");
        EXPECT_EQ(box.lblAddress[1]->text(), "20095 Hamburg");
        EXPECT_EQ(box.lblAddress[2]->text(), c.strCountry);
        EXPECT_EQ(box.lblHomepage[1]->text(), "https://www.torvane.example/");
    }
}

TEST_F(FindHelpAboutTest, WebsiteWithoutABrowserShowsTheAddress)
{
    // The offscreen platform has no handler of web addresses.
    BoxSeen seen;
    CloseNextBox(seen);
    OpenInBrowser(nullptr, "https://www.torvane.example/quillmark/");
    EXPECT_EQ(seen.title, "Stop");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, "No internet browser has been found for showing the following URL:\n"
                         "https://www.torvane.example/quillmark/");
}

}  // namespace
}  // namespace quillmark
