// Opening files with real parser windows: the first file parses here, a
// further file starts a new kestrin with its argv, and reload starts one at
// the selected node, which that process selects again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include <QMdiArea>
#include <QTextEdit>

#include "parserwindow/gui/PropertyPane.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "platform/os/UserFolders.h"
#include "settings/ProcessTexts.h"
#include "settings/gui/frmOptions.h"
#include "shell/gui/ProcessStarter.h"
#include "shell/gui/mdlGlobal.h"
#include "tests/shell/gui/MainWindowTestSupport.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

using namespace quillmark::testing;
using Strings = std::vector<std::string>;

class NewProcessTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ProcessTexts().ApplyLanguage(1, 1);
    }

    frmMainWindow::Hooks RealHooks()
    {
        frmMainWindow::Hooks hooks;
        hooks.CreateParserWindow = [this](IParserWindowHost& host) {
            auto* window = new frmParserWindow(host);
            window->SetMessageBox([this](QWidget&, frmParserWindow::BoxKind kind, const QString& strText) {
                (kind == frmParserWindow::BoxKind::Failure ? colFailureBoxes : colInformationBoxes) << strText;
            });
            return window;
        };
        hooks.StartNewProcess = NewProcessHook([this](const ProcessCommand& command) {
            colCommands.push_back(command);
            return bolStarts;
        });
        return hooks;
    }

    // A document with two pages; with bolShort the second page is gone.
    std::string WriteDocument(const std::string& strName, bool bolShort = false)
    {
        AfpBuilder afp;
        afp.add(sf::BDT, name8("DOC"));
        afp.textPage("PAGE0001", {"first page"});
        if (!bolShort)
            afp.textPage("PAGE0002", {"second page", "more text"});
        afp.add(sf::EDT, name8("DOC"));
        afp.writeTo(dir / strName);
        return (dir / strName).string();
    }

    static frmParserWindow& ParserWindow(frmMainWindow& window)
    {
        auto* parser = dynamic_cast<frmParserWindow*>(window.ActiveParserWindow());
        EXPECT_NE(parser, nullptr);
        return *parser;
    }

    TempDir dir;
    std::vector<ProcessCommand> colCommands;
    QStringList colFailureBoxes;
    QStringList colInformationBoxes;
    bool bolStarts = true;
    const std::string strProgram = (ProgramFolder() / "kestrin").string();
};

TEST_F(NewProcessTest, ASecondFileStartsANewKestrinWithItsArguments)
{
    frmMainWindow window;
    window.SetHooks(RealHooks());
    ProcessRunState().strSearchText = "INVOICE TOTAL";
    const std::string strFirst = WriteDocument("first.afp");
    window.ProcessFile(strFirst);
    frmParserWindow& parser = ParserWindow(window);
    EXPECT_EQ(parser.Caption(), strFirst);
    EXPECT_GT(parser.nodeTreeStructure().Count(), 1);
    EXPECT_TRUE(colCommands.empty());

    const std::string strSecond = WriteDocument("second file.afp");
    window.ProcessFile(strSecond);
    ASSERT_EQ(colCommands.size(), 1u);
    EXPECT_EQ(colCommands[0].strProgram, strProgram);
    EXPECT_EQ(colCommands[0].colArguments, (Strings{"/fromkestrin", "/search=INVOICE", strSecond}));
    // This process keeps its one file.
    EXPECT_EQ(window.ClientArea()->subWindowList().size(), 1);
    EXPECT_EQ(window.ActiveParserWindow(), &parser);
    EXPECT_EQ(window.strLastFiles().Slot(1), strFirst);
    window.close();
}

TEST_F(NewProcessTest, ReloadStartsAProcessThatSelectsTheSameNode)
{
    const std::string strFile = WriteDocument("reload.afp");
    const std::string strPath = "0^0^2^2^1";  // the text of the second page
    std::string strContent;
    {
        frmMainWindow window;
        window.SetHooks(RealHooks());
        window.show();
        window.ProcessFile(strFile);
        NodeTreeX& tree = ParserWindow(window).nodeTreeStructure();
        const TreeItemId node = tree.FindNodeOnPath(strPath, "^", NodeTreeX::kPathByIndex);
        ASSERT_NE(node, 0);
        ASSERT_EQ(tree.Level(node), 4);
        tree.SetSelected(node, true);
        strContent = ParserWindow(window).txtProperties()->toPlainText().toStdString();
        EXPECT_NE(strContent.find("second page"), std::string::npos) << strContent;

        // A process that does not start leaves this one as it was, without the path.
        bolStarts = false;
        window.mnuFileReload_Click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(ProcessRunState().strReloadPath, "");
        bolStarts = true;
        window.mnuFileReload_Click();
        EXPECT_FALSE(window.isVisible());  // ended once the new one started
    }
    ASSERT_EQ(colCommands.size(), 2u);
    const ProcessCommand reload = colCommands[1];
    EXPECT_EQ(reload.strProgram, strProgram);
    EXPECT_EQ(reload.colArguments, (Strings{"/fromkestrin", "/reload=" + strPath, strFile}));

    // The new process: its command line opens the file and selects the node.
    const auto startNewProcess = [&] {
        ProcessRunState() = RunState{};
        return std::make_unique<KestrinStart>(ParseCommandLine(reload.colArguments, "/"), RealHooks(),
                                              [](frmOptions&) {});
    };
    {
        const auto start = startNewProcess();
        frmParserWindow& parser = ParserWindow(start->MainWindow());
        NodeTreeX& tree = parser.nodeTreeStructure();
        EXPECT_EQ(tree.IndexPath(tree.Selected()), strPath);
        EXPECT_EQ(parser.txtProperties()->toPlainText().toStdString(), strContent);
        EXPECT_TRUE(ProcessRunState().bolStartedByInstance);
        EXPECT_EQ(ProcessRunState().strReloadPath, "");
        start->MainWindow().close();
    }
    // The file lost its second page: the root is selected.
    WriteDocument("reload.afp", true);
    {
        const auto start = startNewProcess();
        NodeTreeX& tree = ParserWindow(start->MainWindow()).nodeTreeStructure();
        EXPECT_EQ(tree.Selected(), tree.GetFirstNode());
        start->MainWindow().close();
    }
    EXPECT_TRUE(colFailureBoxes.isEmpty());
}

TEST_F(NewProcessTest, TheNewProcessWindowIsCascadedFromTheWindowThatStartedIt)
{
    // The first process: it hands its window's place to the new one.
    std::optional<StarterWindow> starter;
    {
        frmMainWindow window;
        frmMainWindow::Hooks hooks = RealHooks();
        hooks.StartNewProcess = NewProcessHook(
            [this](const ProcessCommand& command) {
                colCommands.push_back(command);
                return true;
            },
            [&window] { return window.AsStarterWindow(); });
        window.SetHooks(std::move(hooks));
        window.show();
        window.move(20, 10);
        window.resize(620, 420);
        QApplication::processEvents();
        window.ProcessFile(WriteDocument("first.afp"));
        window.ProcessFile(WriteDocument("second.afp"));
        ASSERT_EQ(colCommands.size(), 1u);
        ASSERT_EQ(colCommands[0].colEnvironment.size(), 1u);
        EXPECT_EQ(colCommands[0].colEnvironment[0].first, "QUILLMARK_STARTER_WINDOW");
        starter = StarterWindowOf(colCommands[0].colEnvironment[0].second);
        ASSERT_TRUE(starter.has_value());
        EXPECT_EQ(starter->intLeft, window.frameGeometry().left());
        EXPECT_EQ(starter->intTop, window.frameGeometry().top());
        EXPECT_EQ(starter->intWidth, window.width());
        EXPECT_EQ(starter->intHeight, window.height());
        EXPECT_GT(starter->intStep, 0);
        window.close();
    }

    // The new process, with the place in its environment, cascades its window
    // from the first one, within the screen; the place is not passed on.
    ProcessRunState() = RunState{};
    std::optional<KestrinStart> start;
    {
        const ScopedEnv variable("QUILLMARK_STARTER_WINDOW", StarterWindowText(*starter));
        start.emplace(ParseCommandLine(colCommands[0].colArguments, "/"), RealHooks(), [](frmOptions&) {});
        EXPECT_TRUE(qEnvironmentVariableIsEmpty("QUILLMARK_STARTER_WINDOW"));
    }
    frmMainWindow& second = start->MainWindow();
    QApplication::processEvents();
    const QRect rctArea = second.screen()->availableGeometry();
    const ScreenRect expected =
        CascadedWindow(*starter, {rctArea.left(), rctArea.top(), rctArea.width(), rctArea.height()});
    EXPECT_EQ(second.frameGeometry().topLeft(), QPoint(expected.intLeft, expected.intTop));
    EXPECT_EQ(second.size(), QSize(expected.intWidth, expected.intHeight));
    // One step down and right: the first window stays in sight.
    EXPECT_EQ(second.frameGeometry().topLeft(), QPoint(starter->intLeft + starter->intStep,
                                                       starter->intTop + starter->intStep));
    second.close();
}

TEST_F(NewProcessTest, TheDetachedStarterPassesEachArgumentWhole)
{
    // A batch run of the real kestrin shows that a name with blanks and
    // quotes arrived as one argument: its dump appears beside it.
    const std::string strFile = WriteDocument("a \"quoted\" name; $(true).afp");
    const std::string strDump = strFile + ".txt";
    ASSERT_TRUE(StartDetachedProcess({std::string(QUILLMARK_BINARY_DIR) + "/bin/kestrin", {"/extract", strFile}, {}}));
    EXPECT_TRUE(WaitForFile(strDump, std::chrono::seconds(60)));
    EXPECT_FALSE(StartDetachedProcess({(dir / "no-such-program").string(), {}, {}}));

    // The variables of the command reach the new process's environment.
    const std::string strEnvironment = (dir / "environment.txt").string();
    ASSERT_TRUE(StartDetachedProcess({"/bin/sh",
                                      {"-c", "printf %s \"$QUILLMARK_STARTER_WINDOW\" > \"$0.part\" && mv \"$0.part\" \"$0\"",
                                       strEnvironment},
                                      {{"QUILLMARK_STARTER_WINDOW", "10,20,300,200,24"}}}));
    ASSERT_TRUE(WaitForFile(strEnvironment, std::chrono::seconds(60)));
    EXPECT_EQ(ReadFileText(strEnvironment), "10,20,300,200,24");
}

}  // namespace
}  // namespace quillmark
