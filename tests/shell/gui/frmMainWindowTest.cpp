// The main window: its commands and their start states, texts per language,
// the recently-used list, opening files and reload, drops, placement, the
// arrangement commands, dispatch to the active parser window and closing.
#include <gtest/gtest.h>

#include <new>
#include <utility>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

#include "parserwindow/ParserWindowCommands.h"
#include "parserwindow/ParserWindowLayout.h"
#include "settings/ProcessTexts.h"
#include "settings/gui/frmMessages.h"
#include "settings/vocabulary/TextTable.h"
#include "tests/shell/gui/MainWindowTestSupport.h"

namespace quillmark {
namespace {

using testing::FakeParserWindow;

// Adds nothing to the shared fixture but gives these tests a suite name of their own. The fake
// hooks and the lists of parser windows and started processes are used from it.
class frmMainWindowTest : public testing::MainWindowTest {};

// The length is passed along because a string_view need not end in a zero byte. The bytes are read
// as UTF-8, which the umlauts need.
QString Text(std::string_view strText) { return QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size())); }

// Compares a freshly built window, with no file open, against a table of names and states.
TEST_F(frmMainWindowTest, CommandsStartEnabledAndVisibleAsDescribed)
{
    frmMainWindow window;
    struct State {
        std::string_view strName;
        bool bolEnabled;
        bool bolVisible;
    };
    // A hidden command is not enabled either; it takes its enabled state back when shown.
    const std::vector<State> colStates{
        {"mnuFileOpen", true, true},           {"mnuFileClose", false, true},
        {"mnuFileReload", false, true},        {"mnuFileSaveDump", false, true},
        {"mnuFileSaveDumpAs", false, true},    {"mnuFileExtractResource", false, true},
        {"mnuFileExit", true, true},           {"mnuDivider10", false, false},
        {"mnuEditFind", false, true},          {"mnuEditFindNext", false, true},
        {"mnuEditTreeExpand", false, true},    {"mnuEditTreeCollapse", false, true},
        {"mnuExtrasOptions", true, true},      {"mnuWindowsMessages", true, true},
        {"mnuWindowsCascade", false, false},   {"mnuWindowsTileVertical", false, false},
        {"mnuWindowsTileHorizontal", false, false}, {"mnuWindowsCloseAll", false, false},
        {"mnuHelpHelp", true, true},           {"mnuHelpWebsite", true, true},
        {"mnuHelpAbout", true, true},          {"tlbOpen", true, true},
        {"tlbTextdump", false, true},          {"tlbExtractResource", false, true},
        {"tlbClose", false, true},             {"tlbReload", false, true},
        {"tlbFind", false, true},              {"tlbFindNext", false, true},
        {"tlbOptions", true, true},            {"tlbExpand", false, true},
        {"tlbCollapse", false, true},          {"tlbPreview", false, true},
        {"tlbMessages", false, true},          {"tlbCascade", false, false},
        {"tlbVertical", false, false},         {"tlbHorizontal", false, false},
        {"tlbHelp", true, true},               {"tlbCancel", false, true},
    };
    for (const State& state : colStates) {
        // The name must be known first: an unknown command also answers "not enabled", so a
        // misspelt name could pass for a disabled one.
        ASSERT_NE(window.Command(state.strName), nullptr) << state.strName;
        EXPECT_EQ(window.CommandEnabled(state.strName), state.bolEnabled) << state.strName;
        EXPECT_EQ(window.CommandVisible(state.strName), state.bolVisible) << state.strName;
    }
    // The preview buttons start hidden, yet become enabled by being shown, with no separate call
    // to enable them.
    for (std::string_view strName : ParserWindowCommands::PreviewButtons) {
        EXPECT_FALSE(window.CommandVisible(strName)) << strName;
        window.SetCommandVisible(strName, true);
        EXPECT_TRUE(window.CommandEnabled(strName)) << strName;
    }
    // With no recent files stored, all nine menu entries for them stay hidden.
    for (std::int16_t n = 1; n <= 9; ++n)
        EXPECT_FALSE(window.CommandVisible("mnuFileListFile" + std::to_string(n)));

    const std::vector<std::pair<std::string_view, QString>> colKeys{
        {"mnuFileOpen", "Ctrl+O"},      {"mnuFileClose", "Ctrl+F4"},   {"mnuFileReload", "F5"},
        {"mnuFileSaveDump", "Ctrl+S"},  {"mnuEditFind", "Ctrl+F"},     {"mnuEditFindNext", "F3"},
        {"mnuEditTreeExpand", "F9"},    {"mnuEditTreeCollapse", "Shift+F9"}, {"mnuHelpHelp", "F1"}};
    for (const auto& [strName, strKey] : colKeys)
        EXPECT_EQ(window.Command(strName)->shortcut(), QKeySequence(strKey)) << strName;
    // The three leading spaces are part of the title.
    EXPECT_EQ(window.windowTitle(), "   Quillmark");
}

TEST_F(frmMainWindowTest, ToolbarButtonsInTheirOrder)
{
    frmMainWindow window;
    QStringList colNames;
    // A separator without an object name becomes "sep". The separators around the preview buttons
    // have names, and so are checked by name.
    for (QAction* action : window.tlbMenu()->actions())
        colNames << (action->objectName().isEmpty() ? "sep" : action->objectName());
    const QStringList colExpected{
        "tlbOpen", "tlbTextdump", "tlbExtractResource", "tlbClose", "sep", "tlbReload", "sep", "tlbFind",
        "tlbFindNext", "sep", "tlbOptions", "sep", "tlbExpand", "tlbCollapse", "sep", "tlbPreview",
        "tlbMessages", "sep", "tlbCascade", "tlbVertical", "tlbHorizontal", "sep", "tlbHelp", "sep",
        "tlbCancel", "tlbSeparator8", "tlbTurnLeft", "tlbTurnRight", "tlbSeparator9", "tlbFitToWidth",
        "tlbFitToSize", "tlbSeparator10", "tlbZoomOut", "tlbZoom100", "tlbZoomIn", "tlbSeparator11", "tlbPrint"};
    EXPECT_EQ(colNames, colExpected);
    for (QAction* action : window.tlbMenu()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        }
    }
}

TEST_F(frmMainWindowTest, MenusAndToolTipsInTheProgramLanguage)
{
    // Set before the window is built, as the constructor takes its texts from this setting.
    ProcessSettings().intLanguage = LanguageGerman;
    frmMainWindow window;
    // Captions keep the access key mark "&", tool tips are shown without it. Both helpers expect a
    // known command name.
    auto caption = [&](std::string_view strName) { return window.Command(strName)->text(); };
    auto toolTip = [&](std::string_view strName) { return window.Command(strName)->toolTip(); };
    EXPECT_EQ(caption("mnuFile"), "&Datei");
    EXPECT_EQ(caption("mnuFileOpen"), "Ö&ffnen ...");
    EXPECT_EQ(caption("mnuWindowsCascade"), "Über&lappend");
    EXPECT_EQ(toolTip("tlbOpen"), "Öffnen ...");  // without the access key
    EXPECT_EQ(toolTip("tlbCancel"), "Abbrechen");
    EXPECT_EQ(toolTip("tlbPreview"), "Vorschau");
    EXPECT_EQ(toolTip("tlbZoom100"), "Originalgröße");
    // This caption is the same English text in all three languages, so the German and French
    // checks expect it unchanged.
    EXPECT_EQ(caption("mnuFileExtractResource"), "&Extract resource ...");
    EXPECT_EQ(toolTip("tlbExtractResource"), "Extract resource ...");

    // Changes the texts of the existing window; it need not be built again.
    window.ApplyLanguage(LanguageFrench, LanguageGerman);
    EXPECT_EQ(caption("mnuHelpAbout"), "& A propos de ...");
    EXPECT_EQ(caption("mnuEditFind"), "&Rechercher");
    EXPECT_EQ(toolTip("tlbZoomOut"), "Zoom out");
    EXPECT_EQ(caption("mnuFileExtractResource"), "&Extract resource ...");

    window.ApplyLanguage(LanguageEnglish, LanguageEnglish);
    EXPECT_EQ(caption("mnuFileSaveDumpAs"), "&Save text dump as ...");
    EXPECT_EQ(toolTip("tlbFindNext"), "Find next");
    // Separators have no text (a style may draw it as a section header).
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->isSeparator()) {
            EXPECT_TRUE(action->text().isEmpty()) << action->objectName().toStdString();
        }
    }
    EXPECT_EQ(toolTip("tlbPrint"), "Print this page");
    // Every caption and tool tip of the vocabulary finds its command.
    for (const InterfaceCaption& entry : InterfaceCaptions()) {
        // The vocabulary also serves other windows, whose entries have no command here.
        if (entry.strWindow != "frmMainWindow")
            continue;
        QString strWanted = Text(InterfaceCaptionText(entry, LanguageEnglish, LanguageEnglish));
        // Stops at an unknown key, because the helpers below would otherwise use a null pointer.
        ASSERT_NE(window.Command(entry.strKey), nullptr) << entry.strKey;
        if (entry.kind == CaptionKind::MenuCaption) {
            EXPECT_EQ(caption(entry.strKey), strWanted) << entry.strKey;
        } else {
            // The vocabulary text has the access key mark, the tool tip does not: "Ö&ffnen ..." is
            // expected as "Öffnen ...". The removal changes strWanted in place.
            EXPECT_EQ(toolTip(entry.strKey), strWanted.remove('&')) << entry.strKey;
        }
    }
}

TEST_F(frmMainWindowTest, RecentFilesInTheFileMenu)
{
    // Slots 2 and 3 are stored before the window is built, since it reads the list on
    // construction. Slot 1 stays empty on purpose.
    clsSillyFunctions::SetRegistryValue(strProgramKey, "LastFilesList2", "/data/b.afp");
    clsSillyFunctions::SetRegistryValue(strProgramKey, "LastFilesList3", "/data/R&D/c.afp");
    frmMainWindow window;
    EXPECT_FALSE(window.CommandVisible("mnuDivider10"));  // slot 1 is empty
    EXPECT_FALSE(window.CommandVisible("mnuFileListFile1"));
    EXPECT_TRUE(window.CommandVisible("mnuFileListFile2"));
    EXPECT_EQ(window.Command("mnuFileListFile2")->text(), "&2 /data/b.afp");
    // The "&" of the folder name is doubled, or the menu would take it for an access key and not
    // show it.
    EXPECT_EQ(window.Command("mnuFileListFile3")->text(), "&3 /data/R&&D/c.afp");

    // The new path takes slot 1 and the others move down by one, the empty slot included, so b.afp
    // goes from 2 to 3. In the menu the long path is shortened: "Documents and Settings/My
    // Documents" gives way to "...".
    window.strLastFiles().MoveToTop("/home/user/Documents and Settings/My Documents/AFP/samples/file.afp");
    window.Dateiliste_aktualisieren();
    EXPECT_TRUE(window.CommandVisible("mnuDivider10"));
    EXPECT_EQ(window.Command("mnuFileListFile1")->text(), "&1 /home/user/.../AFP/samples/file.afp");
    EXPECT_EQ(window.Command("mnuFileListFile3")->text(), "&3 /data/b.afp");
}

TEST_F(frmMainWindowTest, FirstFileOpensHereFurtherFilesInNewProcesses)
{
    frmMainWindow window;
    window.SetHooks(FakeHooks());
    // Slot 1 is left empty. When a.afp is put on top, the empty entry moves to slot 2 and b.afp to
    // slot 3, which is where the checks below look for it.
    window.strLastFiles().SetSlot(2, "/data/b.afp");
    window.ProcessFile("/data/a.afp");
    ASSERT_EQ(colParserWindows.size(), 1u);
    FakeParserWindow& parser = *colParserWindows[0];
    EXPECT_EQ(parser.Caption(), "/data/a.afp");
    // Parsing is the one call made on the new window; nothing else follows it in a plain run.
    EXPECT_EQ(parser.colCalls, std::vector<std::string>{"ProcessAFPFile /data/a.afp"});
    EXPECT_EQ(window.ActiveParserWindow(), &parser);
    EXPECT_EQ(window.strLastFiles().Slot(1), "/data/a.afp");
    EXPECT_EQ(window.Command("mnuFileListFile1")->text(), "&1 /data/a.afp");

    window.ProcessFile("/data/b.afp");
    EXPECT_EQ(colStartedProcesses, std::vector<std::string>{"/data/b.afp"});
    // The second file gets no window here, it is handed to a new process.
    EXPECT_EQ(window.ClientArea()->subWindowList().size(), 1);
    EXPECT_EQ(window.strLastFiles().Slot(1), "/data/a.afp");  // the new process records it
    EXPECT_EQ(window.strLastFiles().Slot(3), "/data/b.afp");

    // A recently-used item opens its file the same way.
    window.Command("mnuFileListFile3")->trigger();
    EXPECT_EQ(colStartedProcesses.back(), "/data/b.afp");
}

TEST_F(frmMainWindowTest, WithoutParserWindowsAFileIsOnlyRecorded)
{
    // No hooks are set, so the window has no means of making a parser window. The file still
    // enters the list, and one message of the kind "General" is left.
    frmMainWindow window;
    frmMessages messages;
    window.SetMessagesWindow(&messages);
    window.ProcessFile("/data/a.afp");
    EXPECT_EQ(window.strLastFiles().Slot(1), "/data/a.afp");
    ASSERT_EQ(messages.RowCount(), 1);
    EXPECT_EQ(messages.RowText(0, 0), "General");
    EXPECT_TRUE(window.ClientArea()->subWindowList().isEmpty());
}

TEST_F(frmMainWindowTest, ReloadPathSelectsItsNodeOrTheRoot)
{
    struct Case {
        std::string strPath;
        std::string strSelected;
    };
    // A path lists child positions from the root, each counted from 0. "0^0^1" is the second child
    // of the root's first child. "0^7" asks for an eighth child that the tree does not have, so
    // the selection falls back to the root, "file.afp".
    for (const Case& c : {Case{"0^0^1", "<color=#8080FF><b>BPG"}, Case{"0^7", "file.afp"}}) {
        // Drops the pointer from the pass before, whose main window is gone, so that index 0 is
        // the parser window of this pass.
        colParserWindows.clear();
        frmMainWindow window;
        window.SetHooks(FakeHooks());
        // Must be set before the file is processed, which is when the path is used.
        ProcessRunState().strReloadPath = c.strPath;
        window.ProcessFile("/data/a.afp");
        ASSERT_EQ(colParserWindows.size(), 1u);
        NodeTreeX& tree = colParserWindows[0]->nodeTreeStructure();
        EXPECT_EQ(tree.Text(tree.Selected()), c.strSelected) << c.strPath;
        // The parser window is told of the selection last, with the very node that is selected.
        EXPECT_EQ(colParserWindows[0]->colCalls.back(), "OnSelChange " + std::to_string(tree.Selected()));
        // The path is used up, so a later file does not jump to a node of this one.
        EXPECT_EQ(ProcessRunState().strReloadPath, "");
    }
}

TEST_F(frmMainWindowTest, BatchModeWritesTheDumpAfterAParse)
{
    frmMainWindow window;
    window.SetHooks(FakeHooks());
    // In this mode the dump is written without a command from the user. Its name is the full file
    // name with ".txt" added: "/data/a.afp" gives "/data/a.afp.txt".
    ProcessRunState().bolExtract = true;
    window.ProcessFile("/data/a.afp");
    ASSERT_EQ(colParserWindows.size(), 1u);
    EXPECT_EQ(colParserWindows[0]->colCalls.back(), "SaveDump /data/a.afp.txt");

    // Closes the first parser window and forgets its pointer, so that the second half starts with
    // an empty list.
    colParserWindows[0]->close();
    colParserWindows.clear();
    QApplication::processEvents();
    frmMainWindow failing;
    frmMainWindow::Hooks hooks = FakeHooks();
    hooks.CreateParserWindow = [this](IParserWindowHost&) {
        auto* parser = new FakeParserWindow;
        // Makes the fake report a failed parse. Batch mode is still on from above, so a missing
        // dump can come from nothing but that failure.
        parser->bolParses = false;
        colParserWindows.push_back(parser);
        return parser;
    };
    failing.SetHooks(hooks);
    failing.ProcessFile("/data/missing.afp");
    ASSERT_EQ(colParserWindows.size(), 1u);
    EXPECT_EQ(colParserWindows[0]->colCalls.size(), 1u);  // no dump after a failed parse
    // A file that fails to parse is still entered among the recent files.
    EXPECT_EQ(failing.strLastFiles().Slot(1), "/data/missing.afp");
}

// A parser window that cannot be made for lack of memory is said as one that
// could not be created, and the main window opens the next file.
TEST_F(frmMainWindowTest, AParserWindowThatCannotBeMadeIsReportedAndTheNextFileOpens)
{
    ProcessTexts().ApplyLanguage(1, 1);
    frmMainWindow window;
    frmMessages messages;
    window.SetMessagesWindow(&messages);
    frmMainWindow::Hooks hooks = FakeHooks();
    bool bolOutOfMemory = true;
    // The capture copies the old hook into `make` before the new one replaces it. Calling
    // hooks.CreateParserWindow from inside would lead back to this lambda.
    hooks.CreateParserWindow = [make = hooks.CreateParserWindow, &bolOutOfMemory](IParserWindowHost& host) {
        // exchange returns the old value and stores false, so the first call throws and later
        // calls go through to the fake.
        if (std::exchange(bolOutOfMemory, false))
            throw std::bad_alloc();
        return make(host);
    };
    window.SetHooks(hooks);

    window.ProcessFile("/data/a.afp");
    // The exception came before the fake was made, and it does not leave ProcessFile.
    EXPECT_TRUE(colParserWindows.empty());
    ASSERT_EQ(messages.RowCount(), 1);
    EXPECT_EQ(messages.RowText(0, 2), "The window for the file /data/a.afp could not be created.");
    // The failed attempt left no parser window behind, so this file counts as the first and opens
    // here, not in a new process.
    window.ProcessFile("/data/b.afp");
    ASSERT_EQ(colParserWindows.size(), 1u);
    EXPECT_EQ(colParserWindows[0]->Caption(), "/data/b.afp");
}

TEST_F(frmMainWindowTest, ReloadStartsANewProcessAtTheSelectedNodeAndCloses)
{
    frmMainWindow window;
    // The hex edits of the window are settled (with the question) before the
    // new process starts to read the file.
    frmMainWindow::Hooks hooks = FakeHooks();
    std::vector<std::string> colCallsBeforeStart;
    hooks.StartNewProcess = [this, &colCallsBeforeStart](const std::string& strFilename) {
        // Notes the parser window's latest call at the moment a process is started. That is how
        // the order is proven: the entry has to be SaveHexChanges.
        colCallsBeforeStart.push_back(colParserWindows[0]->colCalls.back());
        colStartedProcesses.push_back(strFilename);
        return bolProcessesStart;
    };
    window.SetHooks(hooks);
    window.show();
    // Set beforehand to show that reloading leaves the search text as it is.
    ProcessRunState().strSearchText = "ABC";
    window.ProcessFile("/data/a.afp");
    NodeTreeX& tree = colParserWindows[0]->nodeTreeStructure();
    const TreeItemId page = tree.FindNodeOnPath("0^0^1", "^", NodeTreeX::kPathByIndex);
    // The selected node decides the path that the reload passes on.
    tree.SetSelected(page, true);

    // The first reload fails to start its process, the second succeeds. Both count as attempts,
    // which is why two starts and two SaveHexChanges calls are expected below.
    bolProcessesStart = false;  // a process that does not start keeps this one open
    window.mnuFileReload_Click();
    EXPECT_TRUE(window.isVisible());
    bolProcessesStart = true;
    window.mnuFileReload_Click();
    EXPECT_EQ(colStartedProcesses, (std::vector<std::string>{"/data/a.afp", "/data/a.afp"}));
    EXPECT_EQ(colCallsBeforeStart, (std::vector<std::string>{"SaveHexChanges 0", "SaveHexChanges 0"}));
    // The position of the selected page is left in the run state for the reloaded file to open at.
    EXPECT_EQ(ProcessRunState().strReloadPath, "0^0^1");
    EXPECT_EQ(ProcessRunState().strSearchText, "ABC");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Stored("WindowState"), 0);  // closing wrote the window's values
}

TEST_F(frmMainWindowTest, DroppedFilesOpenInOrder)
{
    frmMainWindow window;
    window.SetHooks(FakeHooks());
    window.show();
    QMimeData data;
    // The second entry is a web address, not a local file, and is passed over. The other three
    // keep their order.
    data.setUrls({QUrl::fromLocalFile("/data/one.afp"), QUrl("https://example.org/x.afp"),
                  QUrl::fromLocalFile("/data/two words.afp"), QUrl::fromLocalFile("/data/three.afp")});
    // The drop lands on the toolbar, so dropping is not limited to the client area.
    const QPointF point = window.tlbMenu()->geometry().center();
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(colParserWindows.empty());  // after the drop has finished
    // The files are opened from the event loop, so they appear once the events have run.
    QApplication::processEvents();
    ASSERT_EQ(colParserWindows.size(), 1u);
    EXPECT_EQ(colParserWindows[0]->Caption(), "/data/one.afp");
    // The first file takes the free window, the other two go to new processes. The path with the
    // space stays one name.
    EXPECT_EQ(colStartedProcesses, (std::vector<std::string>{"/data/two words.afp", "/data/three.afp"}));

    QMimeData text;
    text.setText("/data/not-a-file-list.afp");
    // Plain text is not a list of files, even if it looks like a path. The count of started
    // processes stays at 2.
    window.MDIForm_OLEDragDrop(text);
    QApplication::processEvents();
    EXPECT_EQ(colStartedProcesses.size(), 2u);
}

TEST_F(frmMainWindowTest, PlacementRoundTripThroughTheRegistry)
{
    {
        // The block ends the window before its stored values are read and before the next window
        // reads them back.
        frmMainWindow window;
        window.show();
        window.move(100, 80);
        window.resize(900, 600);
        window.close();
    }
    EXPECT_EQ(Stored("WindowLeft"), 1500);  // twips: 15 per pixel at 96 dots per inch
    EXPECT_EQ(Stored("WindowTop"), 1200);
    EXPECT_EQ(Stored("WindowWidth"), 13500);
    EXPECT_EQ(Stored("WindowHeight"), 9000);
    EXPECT_EQ(Stored("WindowState"), 0);
    // The width of the tree is stored as well, here with the start value that nobody changed.
    EXPECT_EQ(Stored("TreeWidthPercentual"), 30);
    {
        // A new window takes its place from the stored values: 1500 / 15 = 100 pixels from the
        // left, 13500 / 15 = 900 pixels wide.
        frmMainWindow window;
        EXPECT_EQ(window.pos(), QPoint(100, 80));
        EXPECT_EQ(window.size(), QSize(900, 600));
        window.show();
        window.ApplyWindowState(WindowStateMaximized);
        // Stored as a whole number: 33.6 is rounded to 34, and the last check of this test reads
        // 34.0 back.
        window.Panes().sngTreeWidthPercentual = 33.6f;
        window.close();
    }
    EXPECT_EQ(Stored("WindowState"), 2);
    EXPECT_EQ(Stored("WindowLeft"), 1500);  // edges and size only in the normal state
    EXPECT_EQ(Stored("WindowWidth"), 13500);
    EXPECT_EQ(Stored("TreeWidthPercentual"), 34);
    {
        frmMainWindow window;
        window.show();
        // The minimized state is stored as 1, beside 0 for normal and 2 for maximized.
        window.ApplyWindowState(WindowStateMinimized);
        EXPECT_EQ(window.WindowState(), WindowStateMinimized);
        window.close();
    }
    EXPECT_EQ(Stored("WindowState"), 1);
    EXPECT_EQ(frmMainWindow().Panes().sngTreeWidthPercentual, 34.0f);
}

TEST_F(frmMainWindowTest, PlacementOutsideTheScreenStartsAtZero)
{
    // In twips, so at 15 per pixel this is 200 pixels to the left of the screen's edge. The value
    // for the top lies far below any usual screen.
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowLeft", -3000);
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowTop", 999999);
    frmMainWindow window;
    EXPECT_EQ(window.pos(), QPoint(0, 0));
}

TEST_F(frmMainWindowTest, ArrangementCommands)
{
    frmMainWindow window;
    window.resize(900, 700);
    window.show();
    std::vector<std::string> colClosed;
    for (int i = 0; i < 3; ++i) {
        auto* child = new QWidget;
        child->setObjectName(QString::number(i));
        QMdiSubWindow* subWindow = window.ClientArea()->addSubWindow(child);
        // Records each window's number when it is destroyed, which gives the closing order checked
        // at the end.
        QObject::connect(subWindow, &QObject::destroyed, [&colClosed, i] { colClosed.push_back(std::to_string(i)); });
        subWindow->show();
    }
    QApplication::processEvents();
    const QRect area = window.ClientArea()->viewport()->rect();
    // Creation order does not change when another window becomes active, so index i remains the
    // window made i-th.
    const QList<QMdiSubWindow*> colWindows = window.ClientArea()->subWindowList(QMdiArea::CreationOrder);

    window.mnuWindowsTileVertical_Click();  // one above another
    int intTop = 0;
    for (QMdiSubWindow* subWindow : colWindows) {
        EXPECT_EQ(subWindow->geometry().width(), area.width());
        EXPECT_EQ(subWindow->geometry().top(), intTop);
        // QRect::bottom() is the last row inside the rectangle, so the next window starts one
        // below: top 0 and height 200 give bottom 199 and a next top of 200.
        intTop = subWindow->geometry().bottom() + 1;
    }
    // The last window ends exactly at the lower edge, with no strip left over when the height does
    // not divide evenly by three.
    EXPECT_EQ(intTop, area.height());

    window.mnuWindowsTileHorizontal_Click();  // side by side
    int intLeft = 0;
    for (QMdiSubWindow* subWindow : colWindows) {
        EXPECT_EQ(subWindow->geometry().height(), area.height());
        EXPECT_EQ(subWindow->geometry().left(), intLeft);
        // The same running edge as above, now from left to right.
        intLeft = subWindow->geometry().right() + 1;
    }
    EXPECT_EQ(intLeft, area.width());

    window.mnuWindowsCascade_Click();
    // Each further window of a cascade is placed lower than the first, so the third has the larger
    // top.
    EXPECT_LT(colWindows[0]->geometry().top(), colWindows[2]->geometry().top());

    window.mnuWindowsCloseAll_Click();
    QApplication::processEvents();
    // Running the events may leave deferred deletions in the queue. Sending them here makes sure
    // the windows are destroyed before colClosed is compared.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.ClientArea()->subWindowList().isEmpty());
    EXPECT_EQ(colClosed, (std::vector<std::string>{"2", "1", "0"}));  // the last loaded first
}

TEST_F(frmMainWindowTest, CommandsGoToTheActiveParserWindow)
{
    frmMainWindow window;
    window.SetHooks(FakeHooks());
    // The path needs no real file, because the fake parser window just records its calls.
    window.ProcessFile("/nowhere/a.afp");
    FakeParserWindow& parser = *colParserWindows[0];
    struct Dispatch {
        std::string_view strCommand;
        std::string strCall;
    };
    // Pairs each command with the call that the fake must record, arguments included. Menu entry
    // and button for the same job expect the same call; the two turns and the two zoom steps
    // differ by sign.
    const std::vector<Dispatch> colCases{
        {"tlbTextdump", "SaveDump /nowhere/a.afp.txt"},
        {"mnuFileSaveDump", "SaveDump /nowhere/a.afp.txt"},
        {"mnuFileExtractResource", "extractResourceFromContextMenu"},
        {"tlbExtractResource", "extractResourceFromContextMenu"},
        {"mnuEditTreeExpand", "ExpandAll"},
        {"tlbExpand", "ExpandAll"},
        {"tlbPreview", "ShowPreview"},
        {"tlbCancel", "cmdCancel_Click"},
        {"tlbTurnLeft", "ViewRotate -1"},
        {"tlbTurnRight", "ViewRotate 1"},
        {"tlbFitToWidth", "FitToSize 2"},
        {"tlbFitToSize", "FitToSize 1"},
        {"tlbZoomOut", "ViewZoomLevel -20"},
        {"tlbZoomIn", "ViewZoomLevel 20"},
        {"tlbZoom100", "ViewZoom100"},
        {"tlbPrint", "ViewPrint"},
    };
    for (const Dispatch& c : colCases) {
        // Many of these commands start disabled, and triggering a disabled action does nothing.
        window.SetCommandEnabled(c.strCommand, true);
        window.Command(c.strCommand)->trigger();
        EXPECT_EQ(parser.colCalls.back(), c.strCall) << c.strCommand;
    }
    NodeTreeX& tree = parser.nodeTreeStructure();
    // Collapsing is seen on the tree itself, not as a recorded call, so the root is opened first
    // to give the command something to close.
    tree.SetExpanded(tree.GetFirstNode(), true);
    window.SetCommandEnabled("tlbCollapse", true);
    window.Command("tlbCollapse")->trigger();
    EXPECT_FALSE(tree.Expanded(tree.GetFirstNode()));

    window.SetCommandEnabled("mnuFileClose", true);
    window.Command("mnuFileClose")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window.ClientArea()->subWindowList().isEmpty());
    // With its last window closed the main window has no active parser window, and commands must
    // cope with the null pointer.
    EXPECT_EQ(window.ActiveParserWindow(), nullptr);
    window.Command("tlbCancel")->trigger();  // no parser window: nothing happens
}

TEST_F(frmMainWindowTest, ABusyParserWindowKeepsTheMainWindowOpen)
{
    frmMainWindow window;
    frmMessages messages;
    window.SetMessagesWindow(&messages);
    window.SetHooks(FakeHooks());
    window.show();
    messages.show();
    window.ProcessFile("/data/a.afp");
    // Makes the fake turn down the close request, as a window at work would.
    colParserWindows[0]->bolRefusesClose = true;
    // The parser window is asked before anything is stored or hidden. A refusal leaves both
    // windows open and the registry values as they were.
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(messages.isVisible());
    EXPECT_EQ(Stored("WindowState"), -1);  // nothing written

    colParserWindows[0]->bolRefusesClose = false;
    // The same call now goes through: the messages window closes along with the main window, and
    // the placement is written.
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(messages.isVisible());
    EXPECT_EQ(Stored("WindowState"), 0);
}

TEST_F(frmMainWindowTest, CommandsSwitchedByName)
{
    frmMainWindow window;
    frmMessages messages;
    window.SetMessagesWindow(&messages);
    // The two windows are tied together in both directions: the main window passes messages on,
    // and the messages window knows whose button belongs to it.
    messages.SetMainWindow(&window);
    CommandStates& commands = window.Commands();
    // The result says whether the name is known. The unknown name further down gives false, and no
    // exception.
    EXPECT_TRUE(commands.SetCommandEnabled("tlbCancel", true));
    EXPECT_TRUE(window.Command("tlbCancel")->isEnabled());
    for (std::string_view strName : ParserWindowCommands::PreviewButtons)
        EXPECT_TRUE(commands.SetCommandVisible(strName, true));
    EXPECT_TRUE(window.CommandVisible("tlbZoom100"));
    // A caption can be replaced at run time, and the menu entry takes the new text with its access
    // key mark.
    EXPECT_TRUE(commands.SetCommandCaption("mnuFileExtractResource", "&Extract Page ..."));
    EXPECT_EQ(window.Command("mnuFileExtractResource")->text(), "&Extract Page ...");
    EXPECT_TRUE(commands.SetCommandToolTip("tlbExtractResource", "&Extract Page ..."));
    EXPECT_FALSE(commands.SetCommandEnabled("mnuNoSuchThing", true));
    EXPECT_FALSE(commands.CommandEnabled("mnuNoSuchThing"));

    // A message enables the messages button; the button shows the window.
    ProcessSettings().intMessageWindow = 0;
    // The row arrives while the setting keeps the window hidden, so the button, disabled at the
    // start, is what tells the user of it.
    window.Messages().addMessage("Structure", "E", "truncated", true);
    EXPECT_TRUE(window.CommandEnabled("tlbMessages"));
    EXPECT_FALSE(messages.isVisible());
    window.Command("tlbMessages")->trigger();
    EXPECT_TRUE(messages.isVisible());
}

TEST_F(frmMainWindowTest, TheClientAreaNeverGetsSmallerThanAParserWindowNeeds)
{
    frmMainWindow window;
    window.show();
    // Asks for far less than a parser window needs. The window's minimum size has to hold against
    // the request.
    window.resize(100, 100);
    QApplication::processEvents();
    const QMdiArea* area = window.findChild<QMdiArea*>("mdiClientArea");
    ASSERT_NE(area, nullptr);
    const LayoutMetrics twips;
    // The minimum is given in twips, 1440 to the inch, and is turned into pixels with the screen's
    // resolution. At 96 dots per inch, 6000 twips would be 6000 * 96 / 1440 = 400 pixels.
    EXPECT_GT(area->viewport()->width(), twips.lngMinimumWidth * window.logicalDpiX() / 1440);
    EXPECT_GT(area->viewport()->height(), twips.lngMinimumHeight * window.logicalDpiY() / 1440);
}

}  // namespace
}  // namespace quillmark
