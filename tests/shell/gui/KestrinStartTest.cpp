// The start of the interactive program: settings and language, the first run,
// the command line, the placement and state, the named file, a settings file
// that cannot be read, and a write of it that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCheckBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <QListWidget>
#include <QTreeView>
#include <QMdiArea>
#include <QtTest/qtestspontaneevent.h>

#include "platform/os/UserFolders.h"
#include "platform/registry/RegistryStore.h"
#include "settings/ProcessTexts.h"
#include "settings/gui/frmMessages.h"
#include "settings/gui/frmOptions.h"
#include "shell/gui/mdlGlobal.h"
#include "tests/shell/gui/MainWindowTestSupport.h"
#include "tests/support/FileText.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ScopedEnv.h"

namespace quillmark {
namespace {

class KestrinStartTest : public testing::MainWindowTest {
protected:
    static void StoreConfirmedOptions()
    {
        clsSillyFunctions::SetRegistryValue(strProgramKey, strInitResourcePaths, 1);
        clsSillyFunctions::SetRegistryValue(strProgramKey, "Codepage", 500);
        clsSillyFunctions::SetRegistryValue(strProgramKey, "TechnicalEnglish", 0);
    }
};

TEST_F(KestrinStartTest, FirstRunIsRecordedAndOffersTheOptions)
{
    ASSERT_EQ(clsSillyFunctions::DeleteRegistryKey(strProgramKey), 0);
    int intShown = 0;
    {
        KestrinStart start(CommandLine{}, {}, [&](frmOptions&) { ++intShown; });
        EXPECT_TRUE(ProcessRunState().bolFirstRun);
        EXPECT_EQ(intShown, 1);
        EXPECT_EQ(clsSillyFunctions::TestRegistryKey(strProgramKey), 0);
        EXPECT_TRUE(start.MainWindow().isVisible());
        EXPECT_TRUE(start.MainWindow().ClientArea()->subWindowList().isEmpty());
        start.MainWindow().close();
    }
    StoreConfirmedOptions();
    KestrinStart again(CommandLine{}, {}, [&](frmOptions&) { ++intShown; });
    EXPECT_FALSE(ProcessRunState().bolFirstRun);
    EXPECT_EQ(intShown, 1);
    EXPECT_EQ(ProcessSettings().lngCodepage, 500);
    again.MainWindow().close();
}

TEST_F(KestrinStartTest, WindowsFollowTheProgramLanguage)
{
    StoreConfirmedOptions();
    clsSillyFunctions::SetRegistryValue(strProgramKey, "Language", 2);
    KestrinStart start(CommandLine{});
    EXPECT_EQ(start.MainWindow().Command("mnuWindows")->text(), "&Fenster");
    EXPECT_EQ(start.MainWindow().Command("tlbCancel")->toolTip(), "Abbrechen");
    EXPECT_EQ(start.Messages().windowTitle(), "Nachrichten");
    EXPECT_EQ(std::string(ProcessTexts()[TextVariable::txtSelectAFPFile]), "Wählen Sie eine AFP-Datei ...");
    // A language picked in the options reaches the menus at once; the messages
    // window keeps the stored language.
    start.Options().ApplyLanguage(LanguageFrench);
    EXPECT_EQ(start.MainWindow().Command("mnuWindows")->text(), "&Fenêtre");
    EXPECT_EQ(start.MainWindow().Command("tlbCancel")->toolTip(), "Annuler");
    EXPECT_EQ(start.Messages().windowTitle(), "Nachrichten");
    EXPECT_EQ(std::string(ProcessTexts()[TextVariable::txtSelectAFPFile]), "Sélectionnez un fichier de type AFP ...");
    start.MainWindow().close();
}

TEST_F(KestrinStartTest, TheMessagesWindowTakesTheLanguageStoredByOK)
{
    StoreConfirmedOptions();
    KestrinStart start(CommandLine{});
    frmMessages& messages = start.Messages();
    const auto headers = [&messages] {
        QStringList colHeaders;
        const QAbstractItemModel* model = messages.lvwMessages()->model();
        for (int intColumn = 0; intColumn < model->columnCount(); ++intColumn)
            colHeaders << model->headerData(intColumn, Qt::Horizontal).toString();
        return colHeaders;
    };
    ASSERT_EQ(messages.windowTitle(), "Messages");
    auto* lstLanguage = start.Options().findChild<QListWidget*>("lstLanguage");
    ASSERT_NE(lstLanguage, nullptr);
    // Deutsch and OK: the caption and the columns are German at once.
    lstLanguage->setCurrentRow(1);
    start.Options().btnOK_Click();
    EXPECT_EQ(ProcessSettings().intLanguage, LanguageGerman);
    EXPECT_EQ(start.MainWindow().Command("mnuWindows")->text(), "&Fenster");
    EXPECT_EQ(messages.windowTitle(), "Nachrichten");
    EXPECT_EQ(headers(), (QStringList{"Quelle", "Schwere", "Beschreibung"}));
    // Then Français and OK: French, not German.
    lstLanguage->setCurrentRow(2);
    start.Options().btnOK_Click();
    EXPECT_EQ(messages.windowTitle(), "Messages");
    EXPECT_EQ(headers(), (QStringList{"Source", "Severity", "Description"}));
    EXPECT_EQ(start.MainWindow().Command("mnuWindows")->text(), "&Fenêtre");
    start.MainWindow().close();
}

TEST_F(KestrinStartTest, CommandLinePlacementStateAndFile)
{
    StoreConfirmedOptions();
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowLeft", 1500);
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowTop", 750);
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowWidth", 12000);
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowHeight", 9000);
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowState", 2);
    const std::vector<std::string> colArguments{"/data/my file.afp", "/search=abc", "--reload=0^0^1"};
    KestrinStart start(ParseCommandLine(colArguments, "/"), FakeHooks());
    frmMainWindow& window = start.MainWindow();
    EXPECT_EQ(ProcessRunState().strSearchText, "ABC");
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.normalGeometry().size(), QSize(800, 600));
    ASSERT_EQ(colParserWindows.size(), 1u);
    EXPECT_EQ(colParserWindows[0]->Caption(), "/data/my file.afp");
    NodeTreeX& tree = colParserWindows[0]->nodeTreeStructure();
    EXPECT_EQ(tree.IndexPath(tree.Selected()), "0^0^1");  // the reload path was used
    EXPECT_EQ(ProcessRunState().strReloadPath, "");
    EXPECT_EQ(window.strLastFiles().Slot(1), "/data/my file.afp");
    window.close();
}

// Records every window of the program that shows: which one, and whether it
// shows without being activated. A message box is answered as soon as it shows.
class WindowShows : public QObject {
public:
    WindowShows() { qApp->installEventFilter(this); }
    ~WindowShows() override { qApp->removeEventFilter(this); }
    std::vector<std::pair<std::string, bool>> colShows;
    // Called while a message box is open, before it is answered.
    std::function<void(QMessageBox&)> OnBox;
    std::vector<bool> MainWindowShows() const
    {
        std::vector<bool> colMain;
        for (const auto& [strWindow, bolWithoutActivating] : colShows) {
            if (strWindow == "main")
                colMain.push_back(bolWithoutActivating);
        }
        return colMain;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() != QEvent::Show || widget == nullptr || !widget->isWindow())
            return false;
        std::string strWindow = widget->metaObject()->className();
        if (dynamic_cast<frmMainWindow*>(widget) != nullptr)
            strWindow = "main";
        else if (dynamic_cast<frmMessages*>(widget) != nullptr)
            strWindow = "messages";
        else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            strWindow = "box";
            QTimer::singleShot(0, box, [this, box] {
                if (OnBox)
                    OnBox(*box);
                box->reject();
            });
        }
        colShows.emplace_back(strWindow, widget->testAttribute(Qt::WA_ShowWithoutActivating));
        return false;
    }
};

// After a show, a later show of the same window is activated as usual.
void ExpectActivatedNextTime(const QWidget& window, const char* strWhat)
{
    EXPECT_FALSE(window.testAttribute(Qt::WA_ShowWithoutActivating)) << strWhat;
    ASSERT_NE(window.windowHandle(), nullptr) << strWhat;
    EXPECT_FALSE(window.windowHandle()->property("_q_showWithoutActivating").toBool()) << strWhat;
}

// A process started by another one for a further file leaves the window the
// user works in active, in the stored state too; a reload's window, which
// takes the place of the one that closes, and a start by the user are
// activated. Only that first show goes without activation.
TEST_F(KestrinStartTest, AFurtherProcessShowsItsWindowWithoutActivatingIt)
{
    StoreConfirmedOptions();
    struct Case {
        const char* strWhat;
        std::vector<std::string> colArguments;
        std::int32_t lngWindowState;
        bool bolWithoutActivating;
    };
    const Case cases[] = {
        {"started by the user", {"/data/a.afp"}, 0, false},
        {"a further file", {"/fromkestrin", "/data/b.afp"}, 0, true},
        {"a further file, maximised", {"/fromkestrin", "/search=x", "/data/b.afp"}, 2, true},
        {"a further process without a file", {"--fromkestrin"}, 0, true},
        {"a reload", {"/fromkestrin", "/reload=0^1", "/data/a.afp"}, 2, false},
    };
    for (const Case& c : cases) {
        ProcessRunState() = RunState{};
        clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowState", c.lngWindowState);
        WindowShows shows;
        KestrinStart start(ParseCommandLine(c.colArguments, "/"), FakeHooks());
        frmMainWindow& window = start.MainWindow();
        EXPECT_EQ(shows.MainWindowShows(), std::vector<bool>{c.bolWithoutActivating}) << c.strWhat;
        ExpectActivatedNextTime(window, c.strWhat);
        EXPECT_EQ(window.isMaximized(), c.lngWindowState == 2) << c.strWhat;
        window.close();
    }
}

// Every window that such a process shows on its own keeps out of the way
// too: the messages window with the settings file's problems, the failure box
// of its file, and the messages window that a parse shows with a beep. Once
// the user has pressed a mouse button in one of its windows, they are
// activated as in a process the user started.
TEST_F(KestrinStartTest, AFurtherProcessShowsEveryWindowOfItsOwnWithoutActivatingItUntilTheUserActs)
{
    StoreConfirmedOptions();
    clsSillyFunctions::SetRegistryValue(strProgramKey, "MessageWindow", 0);
    const std::filesystem::path pthSettings = QuillmarkConfigFolder() / "quillmark.reg";
    const std::string strSettings = testing::ReadFileText(pthSettings);
    const std::string strMissing = (QuillmarkConfigFolder() / "missing.afp").string();
    struct Case {
        const char* strWhat;
        std::vector<std::string> colArguments;
        bool bolWithoutActivating;
    };
    const Case cases[] = {
        {"started by the user", {strMissing}, false},
        {"a further file", {"/fromkestrin", strMissing}, true},
    };
    for (const Case& c : cases) {
        ProcessRunState() = RunState{};
        std::ofstream(pthSettings, std::ios::trunc) << strSettings << "\"ShowNOP\"=dword:no number\n";
        WindowShows shows;
        // The file's parser window is a real one: it reports the missing file in a box.
        KestrinStart start(ParseCommandLine(c.colArguments, "/"));
        QApplication::processEvents();
        EXPECT_EQ(start.ShowsInBackground(), c.bolWithoutActivating) << c.strWhat;
        // A parse's messages come with a beep (after 500 pages, say).
        frmMessages& messages = start.Messages();
        messages.hide();
        messages.addMessage("Structure", "W", "A message of the parse", false);
        messages.ShowWithBeep();
        const std::vector<std::pair<std::string, bool>> colExpected{{"main", c.bolWithoutActivating},
                                                                    {"messages", c.bolWithoutActivating},
                                                                    {"box", c.bolWithoutActivating},
                                                                    {"messages", c.bolWithoutActivating}};
        EXPECT_EQ(shows.colShows, colExpected) << c.strWhat;
        ExpectActivatedNextTime(start.MainWindow(), c.strWhat);
        ExpectActivatedNextTime(messages, c.strWhat);

        // The user clicks into the process: from now on its windows are activated.
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(start.MainWindow().windowHandle(), &click);
        EXPECT_FALSE(start.ShowsInBackground()) << c.strWhat;
        shows.colShows.clear();
        messages.hide();
        messages.addMessage("Structure", "W", "Another message", false);
        messages.ShowWithBeep();
        EXPECT_EQ(shows.colShows, (std::vector<std::pair<std::string, bool>>{{"messages", false}})) << c.strWhat;
        start.MainWindow().close();
    }
}

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget& widget) { widget.installEventFilter(this); }
    int intPresses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++intPresses;
        return false;
    }
};

void Press(QWidget& widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// The window system asks to close the window, as its close button does;
// true when the window accepted.
bool RequestClose(QWidget& window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::sendEvent(window.windowHandle(), &close);
    return close.isAccepted();
}

// The program's top-level window of the given type.
template <typename Window>
Window* TopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget))
            return window;
    }
    return nullptr;
}

// Lets the window system's activations arrive.
void Settle()
{
    for (int intRound = 0; intRound < 3; ++intRound)
        QApplication::processEvents();
}

// The window system activates every modal window when it shows. Such a
// process shows its failure box without modality, and while the box is open,
// also after the user has acted, its other windows behave as a modal box
// makes them: they get no input, and one of them that is activated (a click
// on it) hands the focus to the box, where Enter closes it. Then the box is
// modal as usual again.
TEST_F(KestrinStartTest, AFurtherProcessKeepsTheInputFromItsWindowsWhileItsFailureBoxIsOpen)
{
    StoreConfirmedOptions();
    const std::string strMissing = (QuillmarkConfigFolder() / "missing.afp").string();
    for (const bool bolFurther : {false, true}) {
        ProcessRunState() = RunState{};
        WindowShows shows;
        Qt::WindowModality modality = Qt::ApplicationModal;
        int intPressesOnTheMainWindow = -1;
        int intPressesOnTheBox = -1;
        bool bolEnterClosedTheBox = false;
        const QWindow* focus = nullptr;
        const frmMainWindow* main = nullptr;
        shows.OnBox = [&](QMessageBox& box) {
            modality = box.windowHandle()->modality();
            auto* window = qobject_cast<frmMainWindow*>(box.parentWidget()->window());
            ASSERT_NE(window, nullptr);
            main = window;
            PressCounter onMain(*window->ClientArea());
            PressCounter onBox(box);
            Press(*window->ClientArea());
            Press(box);
            intPressesOnTheMainWindow = onMain.intPresses;
            intPressesOnTheBox = onBox.intPresses;
            if (!bolFurther)
                return;
            window->activateWindow();
            Settle();
            focus = QGuiApplication::focusWindow();
            if (focus == nullptr)
                return;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(QGuiApplication::focusWindow(), &enter);
            bolEnterClosedTheBox = !box.isVisible();
        };
        std::vector<std::string> colArguments{strMissing};
        if (bolFurther)
            colArguments.insert(colArguments.begin(), "/fromkestrin");
        KestrinStart start(ParseCommandLine(colArguments, "/"));
        ASSERT_EQ(main, &start.MainWindow());
        if (bolFurther) {
            EXPECT_EQ(modality, Qt::NonModal);
            EXPECT_EQ(intPressesOnTheMainWindow, 0);
            EXPECT_NE(focus, start.MainWindow().windowHandle());
            EXPECT_TRUE(bolEnterClosedTheBox);
        } else {
            EXPECT_EQ(modality, Qt::ApplicationModal);
        }
        EXPECT_EQ(intPressesOnTheBox, 1);
        EXPECT_FALSE(start.ShowsInBackground());
        // Once the box has closed, the input reaches the windows again.
        PressCounter onMain(*start.MainWindow().ClientArea());
        Press(*start.MainWindow().ClientArea());
        EXPECT_EQ(onMain.intPresses, 1) << bolFurther;
        start.MainWindow().close();
    }
}

// A further process in its first run shows its main window, the messages
// window (the settings file's problem) and the options. While they are open,
// the close buttons of the other two do nothing; once they are confirmed, the
// main window's close button closes every window of the process.
TEST_F(KestrinStartTest, AFurtherProcessInItsFirstRunKeepsItsWindowsWhileTheOptionsAreOpen)
{
    const std::filesystem::path pthFile = QuillmarkConfigFolder() / "quillmark.reg";
    std::ofstream(pthFile, std::ios::trunc) << "this is not a registry file\n";
    bool bolMessagesCloseAccepted = true;
    bool bolMainCloseAccepted = true;
    bool bolAllStayed = false;
    // Runs while the options are open.
    QTimer::singleShot(0, [&] {
        auto* options = TopLevel<frmOptions>();
        ASSERT_NE(options, nullptr);
        auto* messages = TopLevel<frmMessages>();
        auto* main = TopLevel<frmMainWindow>();
        if (messages != nullptr && main != nullptr) {
            bolMessagesCloseAccepted = RequestClose(*messages);
            bolMainCloseAccepted = RequestClose(*main);
            bolAllStayed = messages->isVisible() && main->isVisible() && options->isVisible();
        }
        options->btnOK_Click();
    });
    KestrinStart start(ParseCommandLine(std::vector<std::string>{"/fromkestrin"}, "/"));
    EXPECT_TRUE(ProcessRunState().bolFirstRun);
    EXPECT_FALSE(bolMessagesCloseAccepted);
    EXPECT_FALSE(bolMainCloseAccepted);
    EXPECT_TRUE(bolAllStayed);
    EXPECT_TRUE(RequestClose(start.MainWindow()));
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

TEST_F(KestrinStartTest, AnUnreadableSettingsFileIsSetAsideAndReported)
{
    const std::filesystem::path pthFile = QuillmarkConfigFolder() / "quillmark.reg";
    clsSillyFunctions::SetRegistryValue(strProgramKey, "Language", 2);  // lost with the file
    std::ofstream(pthFile, std::ios::trunc) << "this is not a registry file\n[broken\n";
    int intShown = 0;
    KestrinStart start(CommandLine{}, {}, [&](frmOptions&) { ++intShown; });
    ASSERT_GE(start.Messages().RowCount(), 1);
    EXPECT_NE(start.Messages().RowText(0, 2).find("could not be read"), std::string::npos);
    EXPECT_TRUE(start.Messages().isVisible());
    EXPECT_EQ(ProcessSettings().intLanguage, 1);  // the defaults
    bool bolKept = false;
    for (const auto& entry : std::filesystem::directory_iterator(QuillmarkConfigFolder()))
        bolKept = bolKept || entry.path().filename().string().starts_with("quillmark.reg.unreadable-");
    EXPECT_TRUE(bolKept);
    EXPECT_TRUE(ProcessRunState().bolFirstRun);
    EXPECT_EQ(intShown, 1);
    start.MainWindow().close();
}

// A start reads many settings, and the settings file once.
TEST_F(KestrinStartTest, AStartReadsTheSettingsFileOnce)
{
    StoreConfirmedOptions();
    const std::size_t lngReadsBefore = RegistryStore::ForCurrentUser().FileReads();
    KestrinStart start(CommandLine{}, {}, [](frmOptions&) {});
    EXPECT_EQ(RegistryStore::ForCurrentUser().FileReads(), lngReadsBefore + 1);
    start.MainWindow().close();
}

// One line that cannot be read costs only its own value: the other settings
// are used, and one message names the line, in the program language.
TEST_F(KestrinStartTest, ALineThatCannotBeReadIsReportedAndTheOtherSettingsAreUsed)
{
    StoreConfirmedOptions();
    clsSillyFunctions::SetRegistryValue(strProgramKey, "Language", 2);
    const std::filesystem::path pthFile = QuillmarkConfigFolder() / "quillmark.reg";
    const std::string strText = testing::ReadFileText(pthFile);
    const auto lngLine = std::count(strText.begin(), strText.end(), '\n') + 1;
    std::ofstream(pthFile, std::ios::app) << "\"ShowNOP\"=dword:no number\n";
    int intShown = 0;
    KestrinStart start(CommandLine{}, {}, [&](frmOptions&) { ++intShown; });
    ASSERT_EQ(start.Messages().RowCount(), 1);
    const std::string strRow = start.Messages().RowText(0, 2);
    EXPECT_TRUE(strRow.starts_with("Zeilen der Einstellungsdatei " + pthFile.string() +
                                   " konnten nicht gelesen werden und werden nicht verwendet: Zeile " +
                                   std::to_string(lngLine) + " (ein DWORD-Wert braucht 1 bis 8 Hexadezimalziffern)."))
        << strRow;
    EXPECT_TRUE(start.Messages().isVisible());
    EXPECT_EQ(ProcessSettings().intLanguage, 2);
    EXPECT_EQ(ProcessSettings().lngCodepage, 500);
    EXPECT_FALSE(ProcessRunState().bolFirstRun);
    EXPECT_EQ(intShown, 0);
    for (const std::string& strName : testing::FolderNames(QuillmarkConfigFolder()))
        EXPECT_FALSE(strName.starts_with("quillmark.reg.unreadable-")) << strName;
    start.MainWindow().close();
}

// Settings read from a folder that cannot be written are used, and the
// message says that they cannot be saved.
TEST_F(KestrinStartTest, AReadOnlySettingsFolderIsReportedAsSuch)
{
    StoreConfirmedOptions();
    // No lock file either: the folder was made read-only after the file was written.
    std::filesystem::remove(QuillmarkConfigFolder() / "quillmark.reg.lock");
    const testing::ReadOnlyFolder readOnly(QuillmarkConfigFolder());
    if (!readOnly.IsReadOnly())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    KestrinStart start(CommandLine{}, {}, [](frmOptions&) {});
    ASSERT_EQ(start.Messages().RowCount(), 1);
    EXPECT_EQ(start.Messages().RowText(0, 2),
              "The settings folder " + QuillmarkConfigFolder().string() + " is read-only: the settings cannot be saved.");
    EXPECT_EQ(ProcessSettings().lngCodepage, 500);
    EXPECT_FALSE(ProcessRunState().bolFirstRun);
    start.MainWindow().close();
}

// A write of the settings file that fails is said once in the messages
// window, with why, in the program language; what the user set stays in use
// for the rest of the run, also when the options close with their close box
// and read their values back.
TEST_F(KestrinStartTest, ASettingsWriteThatFailsIsSaidOnceAndWhatWasSetStaysForTheRun)
{
    const struct {
        const char* strCase;
        int16_t intLanguage;
        // Makes the writes fail from now on; false when it cannot here.
        std::function<bool(std::optional<testing::ReadOnlyFolder>& readOnly)> fnBreakWrites;
        std::string strReason;
        std::string strSentence;  // with %1 and %2
    } colCases[] = {
        {"a file that a write would make too large", LanguageGerman,
         [](std::optional<testing::ReadOnlyFolder>&) {
             // A file just under the limit: the options' values cannot be added.
             const std::filesystem::path pthFile = QuillmarkConfigFolder() / "quillmark.reg";
             std::string strText = testing::ReadFileText(pthFile) + "[HKEY_CURRENT_USER\\Software\\Torvane\\Filler]\n";
             strText += "\"Text\"=\"" + std::string(RegistryStore::lngFileLimit - strText.size() - 100, 'x') + "\"\n";
             testing::WriteFileText(pthFile, strText);
             return true;
         },
         "die Datei würde größer als 16 MiB",
         "Die Einstellungsdatei %1 konnte nicht geschrieben werden (%2): Die Änderungen gelten bis zum Ende des "
         "Programms, werden aber nicht gespeichert."},
        // Last: it cannot be made everywhere.
        {"a folder that may not be written", LanguageFrench,
         [](std::optional<testing::ReadOnlyFolder>& readOnly) {
             readOnly.emplace(QuillmarkConfigFolder());
             return readOnly->IsReadOnly();
         },
         std::generic_category().message(EACCES),
         "Le fichier de paramètres %1 n'a pas pu être écrit (%2) : les modifications restent en vigueur jusqu'à la "
         "fin du programme, mais ne sont pas enregistrées."},
    };
    for (const auto& testCase : colCases) {
        SCOPED_TRACE(testCase.strCase);
        const testing::ScopedEnv envConfig("QUILLMARK_CONFIG_DIR", (dirTemp / testCase.strCase).string());
        ProcessSettings() = Settings{};
        ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
        StoreConfirmedOptions();
        clsSillyFunctions::SetRegistryValue(strProgramKey, "Language", testCase.intLanguage);
        const std::filesystem::path pthFile = QuillmarkConfigFolder() / "quillmark.reg";
        std::optional<testing::ReadOnlyFolder> readOnly;
        if (!testCase.fnBreakWrites(readOnly))
            GTEST_SKIP() << "the folder cannot be made read-only here";
        const std::string strFileBefore = testing::ReadFileText(pthFile);

        KestrinStart start(CommandLine{}, {}, [](frmOptions&) {});
        frmMessages& messages = start.Messages();
        frmOptions& options = start.Options();
        const int intRowsOfTheStart = messages.RowCount();
        auto* chkHexViewer = options.findChild<QCheckBox*>("chkHexViewer");
        ASSERT_NE(chkHexViewer, nullptr);
        ASSERT_TRUE(chkHexViewer->isChecked());
        chkHexViewer->setChecked(false);
        options.btnOK_Click();

        ASSERT_EQ(messages.RowCount(), intRowsOfTheStart + 1);
        std::string strExpected = testCase.strSentence;
        strExpected.replace(strExpected.find("%1"), 2, pthFile.string());
        strExpected.replace(strExpected.find("%2"), 2, testCase.strReason);
        EXPECT_EQ(messages.RowText(intRowsOfTheStart, 2), strExpected);
        EXPECT_EQ(messages.RowText(intRowsOfTheStart, 1), "W");
        EXPECT_TRUE(messages.isVisible());
        EXPECT_TRUE(testing::ReadFileText(pthFile) == strFileBefore);

        // The close box reads the options back: they are what the user set.
        options.show();
        options.close();
        EXPECT_EQ(ProcessSettings().intHexViewer, 0);
        EXPECT_FALSE(chkHexViewer->isChecked());
        EXPECT_EQ(LoadSettings().intHexViewer, 0);
        EXPECT_EQ(Stored("HexViewer"), 0);
        EXPECT_EQ(ProcessSettings().intLanguage, testCase.intLanguage);

        // Further writes that fail are not said again, nor as the windows close.
        chkHexViewer->setChecked(true);
        options.btnOK_Click();
        EXPECT_EQ(ProcessSettings().intHexViewer, 1);
        EXPECT_EQ(Stored("HexViewer"), 1);
        start.MainWindow().close();
        EXPECT_EQ(messages.RowCount(), intRowsOfTheStart + 1);
        EXPECT_FALSE(messages.isVisible());
        EXPECT_TRUE(testing::ReadFileText(pthFile) == strFileBefore);
    }
}

}  // namespace
}  // namespace quillmark
