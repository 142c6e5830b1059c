/*
 * Runs the main window: it builds menus and toolbar from tables, opens files in parser windows and
 * saves the window's state on closing. Every named command is a QAction registered under its name,
 * and captions, enabling and visibility are changed through that name. A click goes to a method
 * here, to the active parser window or to a hook set from outside. The first file opens in this
 * process, further ones go to new processes. A reload uses the same path, with the selected node
 * kept in the run state.
 */
#include "shell/gui/frmMainWindow.h"

#include <new>

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "parserwindow/ParserWindowCommands.h"
#include "parserwindow/ParserWindowLayout.h"
#include "parserwindow/gui/FileDrops.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"
#include "settings/gui/FileDialogSize.h"
#include "settings/gui/frmMessages.h"
#include "platform/gui/QtText.h"
#include "settings/vocabulary/TextTable.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "shell/RunState.h"
#include "shell/ViewerLog.h"
#include "shell/gui/ToolbarImageList.h"
#include "shell/gui/OpenInBrowser.h"

namespace quillmark {

namespace {

// A vocabulary text for a message box: its CR LF line breaks as line feeds.
QString DisplayText(std::string_view strText)
{
    return FromUtf8(strText).replace("\r\n", "\n");
}

// A menu caption without its access keys: "Find &next" reads "Find next", "&&" one "&".
QString WithoutAccessKeys(const QString& strCaption)
{
    QString strText;
    strText.reserve(strCaption.size());
    for (qsizetype i = 0; i < strCaption.size(); ++i) {
        // The "&" is skipped and the character after it is taken as it stands, so "A&&B" gives
        // "A&B". An "&" at the very end has nothing to mark and stays.
        if (strCaption[i] == '&' && i + 1 < strCaption.size())
            ++i;
        strText += strCaption[i];
    }
    return strText;
}

// The file-type filter of the vocabulary ("All Files (*.*)|*.*": descriptions
// and patterns separated by "|") as the file dialog takes it. A pattern "*.*"
// means every file, with or without a dot.
QString DialogFilter(std::string_view strFilter)
{
    const QStringList colParts = FromUtf8(strFilter).split('|');
    QStringList colFilters;
    // Descriptions and patterns come in pairs; a last description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < colParts.size(); i += 2) {
        QString strDescription = colParts[i].trimmed();
        // Qt reads the patterns from the parentheses, so a bracketed ending of the description is
        // cut off before the real patterns are added. A description that is nothing but brackets
        // is kept.
        if (const qsizetype lngOpen = strDescription.lastIndexOf('('); lngOpen > 0 && strDescription.endsWith(')'))
            strDescription = strDescription.left(lngOpen).trimmed();
        // Qt separates patterns by blanks, not semicolons. In all, "All Files (*.*)|*.*" becomes
        // "All Files (*)".
        QString strPatterns = colParts[i + 1].trimmed().replace(';', ' ');
        strPatterns.replace("*.*", "*");
        colFilters << strDescription + " (" + strPatterns + ")";
    }
    return colFilters.join(";;");
}

// The client area: the workspace colour with the program's picture.
class Workspace : public QMdiArea {
public:
    explicit Workspace(QWidget* parent) : QMdiArea(parent)
    {
        setBackground(palette().color(QPalette::Mid));
        // Made once and kept, so that repainting does not draw the icon anew each time.
        picture_ = ToolbarImageList::ProgramIcon().pixmap(128, 128);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base class paints the background first; the other way round it would cover the
        // picture.
        QMdiArea::paintEvent(event);
        // A QMdiArea is a scroll area, so painting goes to its viewport and not to the widget
        // itself.
        QPainter painter(viewport());
        painter.setOpacity(0.18);
        const QRect area = viewport()->rect();
        painter.drawPixmap(area.center() - QPoint(picture_.width() / 2, picture_.height() / 2), picture_);
    }

private:
    QPixmap picture_;
};

// Where messages go while no messages window is attached: nowhere.
class NoMessages : public MessageSink {
public:
    void addMessage(std::string_view, std::string_view, std::string_view, bool) override {}
    bool hasMessages() const override { return false; }
    void ShowWithBeep() override {}
    void Clear() override {}
};

std::string ListFileName(std::int16_t n) { return "mnuFileListFile" + std::to_string(n); }

// Changes the action of a command, when there is one; true when there is.
template <typename Change>
bool ChangeCommand(QAction* action, const Change& change)
{
    if (action != nullptr)
        change(*action);
    return action != nullptr;
}

}  // namespace

// One row of the menu and toolbar tables. The fields are views, not copies, so a row must be made
// from texts that outlive it, such as literals. The name is also the first caption, until
// ApplyLanguage sets the real one.
struct frmMainWindow::CommandEntry {
    std::string_view strName;    // empty: an unnamed separator
    bool bolSeparator;
    std::string_view strAction;  // the command it runs (see BuildActions)
    std::string_view strShortcut;
    std::string_view strImage;   // toolbar buttons: the key of the picture
    bool bolEnabled;             // at start
    bool bolVisible;             // at start
};

// The order matters: the menus and the toolbar register the commands, and the language, the recent
// files and the preview buttons then find them by name.
frmMainWindow::frmMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMainWindow");
    setWindowTitle(FromUtf8(strCaption));
    setWindowIcon(ToolbarImageList::ProgramIcon());
    mdiArea_ = new Workspace(this);
    mdiArea_->setObjectName("mdiClientArea");
    setCentralWidget(mdiArea_);
    // A parser window filling the client area is never below its own minimum
    // size, so its panes and status bar stay whole: the main window cannot be
    // made smaller than that.
    const LayoutMetrics twips;
    // The frame on both sides, and two pixels more.
    const int intFrame = 2 * mdiArea_->frameWidth() + 2;
    // 1440 twips are one inch; adding 720, half the divisor, rounds to the nearest pixel. At 96
    // dots per inch 1000 twips give 67 pixels, where plain division would give 66.
    mdiArea_->setMinimumSize((twips.lngMinimumWidth * logicalDpiX() + 720) / 1440 + intFrame,
                             (twips.lngMinimumHeight * logicalDpiY() + 720) / 1440 + intFrame);
    setAcceptDrops(true);
    // Both builders take their handlers from this one map, so a button and its menu item run the
    // same code.
    const CommandActions colActions = BuildActions();
    BuildMenus(colActions);
    BuildToolbar(colActions);
    const std::int16_t intLanguage = ValidLanguage(ProcessSettings().intLanguage);
    ApplyLanguage(intLanguage, intLanguage);

    // The load step.
    CreateDisplayMachine();
    PlaceFromRegistry();
    strLastFiles_.Load();
    // Must come after BuildMenus, because it uses the actions of the list without testing for
    // null, and after Load, because it shows what was loaded.
    Dateiliste_aktualisieren();
    panes_ = ReadPaneShares();
    for (std::string_view strName : ParserWindowCommands::PreviewButtons)
        SetCommandVisible(strName, false);
}

frmMainWindow::~frmMainWindow() = default;

// ---- Viewing engine ----

void frmMainWindow::CreateDisplayMachine()
{
    // The parts are not padded: five minutes and seven seconds past nine gives "9_5_7".
    const QTime start = QTime::currentTime();
    const std::string strStarted = std::to_string(start.hour()) + "_" + std::to_string(start.minute()) + "_" +
                                   std::to_string(start.second());
    const std::string strTemp = clsSillyFunctions::GetTempDir();
    // A failure does not stop the main window. Its text is only kept here, since a message sent
    // while no messages window is attached would be lost; DisplayMachine reports it on first use.
    try {
        objDisplayMachine_ = VEDisplayMachineFactory::CreateDisplayMachine(
            this, "Quillmark", strStarted, "", "", "", clsSillyFunctions::GetAllUsersAppDir(), "", strTemp, strTemp);
    } catch (const VEError& error) {
        strDisplayMachineFailure_ = error.what();
    }
}

// Gives null when the engine could not be created, so callers must test the result. The failure is
// logged at the first call and its text then cleared, so later calls stay silent.
IVEDisplayMachine* frmMainWindow::DisplayMachine()
{
    if (!objDisplayMachine_ && !strDisplayMachineFailure_.empty()) {
        LogMessage("", ve_message::kNoDisplay, VELogSeverity::LogError,
                   clsSillyFunctions::ChangeString(ProcessTexts()[TextVariable::txtPreviewAndPrintingNotAvailable],
                                                   "%1", strDisplayMachineFailure_));
        strDisplayMachineFailure_.clear();
    }
    return objDisplayMachine_.get();
}

// A kept node path is the only sign of a reload; OpenFile clears it once the node is selected
// again.
bool frmMainWindow::ReloadPending() const { return !ProcessRunState().strReloadPath.empty(); }

// ViewerLogRowFor decides by number and severity whether the message is shown at all; without a
// row it is dropped.
void frmMainWindow::LogMessage(std::string_view /*origin*/, std::int32_t number, VELogSeverity severity,
                               std::string_view message)
{
    if (const std::optional<ViewerLogRow> row = ViewerLogRowFor(number, static_cast<std::int32_t>(severity)))
        Messages().addMessage(strViewerSource, row->strSeverity, message, row->bolHighlight);
}

// ---- Menus and toolbar ----

frmMainWindow::CommandActions frmMainWindow::BuildActions()
{
    // Turns a method of this class into a handler without arguments.
    auto member = [this](void (frmMainWindow::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Wraps an action on a parser window. The window is looked up at the click, and without one
    // nothing happens.
    auto parser = [this](std::function<void(IParserWindow&)> action) {
        return [this, action] { WithParserWindow(action); };
    };
    // Keeps a pointer to the member and not the hook itself, so the hook is read at the click. It
    // may therefore be set after the menus are built, and an empty one is passed over.
    auto hook = [this](std::function<void()> Hooks::*hook) {
        return [this, hook] {
            if (hooks_.*hook)
                (hooks_.*hook)();
        };
    };
    using W = frmMainWindow;
    using P = IParserWindow;
    // The keys are the strAction values of the table rows. A row whose action has no key here gets
    // no handler, so a new command needs its entry in both places.
    return {
        {"mnuFileOpen", member(&W::mnuFileOpen_Click)},
        {"mnuFileClose", member(&W::mnuFileClose_Click)},
        {"mnuFileReload", member(&W::mnuFileReload_Click)},
        {"mnuFileSaveDump", member(&W::mnuFileSaveDump_Click)},
        {"mnuFileSaveDumpAs", member(&W::mnuFileSaveDumpAs_Click)},
        {"mnuFileExtractResource", parser([](P& window) { window.extractResourceFromContextMenu(); })},
        {"mnuFileExit", [this] { close(); }},
        {"mnuEditFind", hook(&Hooks::ShowFind)},
        {"mnuEditFindNext", hook(&Hooks::FindNext)},
        {"mnuEditTreeExpand", parser([](P& window) { window.ExpandAll(); })},
        {"mnuEditTreeCollapse", parser([](P& window) { window.nodeTreeStructure().FullCollapse(); })},
        {"mnuExtrasOptions", hook(&Hooks::ShowOptions)},
        {"mnuWindowsMessages", member(&W::mnuWindowsMessages_Click)},
        {"mnuWindowsCascade", member(&W::mnuWindowsCascade_Click)},
        {"mnuWindowsTileVertical", member(&W::mnuWindowsTileVertical_Click)},
        {"mnuWindowsTileHorizontal", member(&W::mnuWindowsTileHorizontal_Click)},
        {"mnuWindowsCloseAll", member(&W::mnuWindowsCloseAll_Click)},
        {"mnuHelpHelp", hook(&Hooks::ShowHelp)},
        {"mnuHelpWebsite", member(&W::mnuHelpWebsite_Click)},
        {"mnuHelpAbout", hook(&Hooks::ShowAbout)},
        {"tlbPreview", parser([](P& window) { window.ShowPreview(); })},
        {"tlbCancel", parser([](P& window) { window.cmdCancel_Click(); })},
        {"tlbTurnLeft", parser([](P& window) { window.ViewRotate(-1); })},
        {"tlbTurnRight", parser([](P& window) { window.ViewRotate(1); })},
        {"tlbFitToWidth", parser([](P& window) { window.FitToSize(2); })},
        {"tlbFitToSize", parser([](P& window) { window.FitToSize(1); })},
        {"tlbZoomOut", parser([](P& window) { window.ViewZoomLevel(-20); })},
        {"tlbZoomIn", parser([](P& window) { window.ViewZoomLevel(20); })},
        {"tlbZoom100", parser([](P& window) { window.ViewZoom100(); })},
        {"tlbPrint", parser([](P& window) { window.ViewPrint(); })},
    };
}

// Menus are built once; later changes go through the registered names. Commands that start
// disabled or hidden stay so until SetCommandEnabled or SetCommandVisible is called for them.
void frmMainWindow::BuildMenus(const CommandActions& colActions)
{
    // A menu item's name is also the key of its action.
    auto item = [](std::string_view strName, std::string_view strShortcut = {}, bool bolEnabled = true,
                   bool bolVisible = true) {
        return CommandEntry{strName, false, strName, strShortcut, {}, bolEnabled, bolVisible};
    };
    auto separator = [](std::string_view strName = {}, bool bolVisible = true) {
        return CommandEntry{strName, true, {}, {}, {}, true, bolVisible};
    };
    constexpr bool Disabled = false;
    constexpr bool Hidden = false;
    const std::vector<CommandEntry> colFile{
        item("mnuFileOpen", "Ctrl+O"),
        item("mnuFileClose", "Ctrl+F4", Disabled),
        separator(),
        item("mnuFileReload", "F5", Disabled),
        separator(),
        item("mnuFileSaveDump", "Ctrl+S", Disabled),
        item("mnuFileSaveDumpAs", {}, Disabled),
        separator(),
        item("mnuFileExtractResource", {}, Disabled),
        separator(),
        item("mnuFileExit"),
        separator("mnuDivider10", Hidden),
    };
    const std::vector<CommandEntry> colEdit{
        item("mnuEditFind", "Ctrl+F", Disabled),
        item("mnuEditFindNext", "F3", Disabled),
        separator(),
        item("mnuEditTreeExpand", "F9", Disabled),
        item("mnuEditTreeCollapse", "Shift+F9", Disabled),
    };
    const std::vector<CommandEntry> colExtras{item("mnuExtrasOptions")};
    const std::vector<CommandEntry> colWindows{
        item("mnuWindowsMessages"),
        separator({}, Hidden),
        item("mnuWindowsCascade", {}, true, Hidden),
        item("mnuWindowsTileVertical", {}, true, Hidden),
        item("mnuWindowsTileHorizontal", {}, true, Hidden),
        item("mnuWindowsCloseAll", {}, true, Hidden),
    };
    const std::vector<CommandEntry> colHelp{
        item("mnuHelpHelp", "F1"), separator(), item("mnuHelpWebsite"), separator(), item("mnuHelpAbout"),
    };
    // The rows point to the local tables above, which is fine only while this method runs. Their
    // order is the order in the menu bar.
    const std::vector<std::pair<std::string_view, const std::vector<CommandEntry>*>> colMenus{
        {"mnuFile", &colFile}, {"mnuEdit", &colEdit}, {"mnuExtras", &colExtras},
        {"mnuWindows", &colWindows}, {"mnuHelp", &colHelp}};

    for (const auto& [strMenu, colEntries] : colMenus) {
        QMenu* menu = menuBar()->addMenu(FromUtf8(strMenu));
        menu->setObjectName(FromUtf8(strMenu));
        // The menu itself is registered too, so ApplyLanguage can set its title like any other
        // caption.
        Register(strMenu, menu->menuAction());
        for (const CommandEntry& entry : *colEntries)
            AddCommand(menu, entry, colActions);
        if (strMenu == "mnuFile") {
            // The recently-used files, below mnuDivider10.
            for (std::int16_t n = 1; n <= RecentFiles::kSlotCount; ++n) {
                // All slots are made now and stay hidden; Dateiliste_aktualisieren only fills,
                // shows or hides them. The slot number is captured by value, so each entry keeps
                // its own.
                QAction* action = menu->addAction(QString());
                action->setVisible(false);
                connect(action, &QAction::triggered, this, [this, n] { mnuFileListFile_Click(n); });
                Register(ListFileName(n), action);
            }
        }
    }
}

// Each button has an action of its own, apart from the menu item's. Enabling "mnuFileClose"
// therefore does not enable "tlbClose"; both names have to be switched.
void frmMainWindow::BuildToolbar(const CommandActions& colActions)
{
    // A button runs the command of the menu item it stands for, or its own.
    auto button = [](std::string_view strKey, std::string_view strImage, std::string_view strAction,
                     bool bolEnabled = true, bool bolVisible = true) {
        // "tlbOpen" runs "mnuFileOpen", while "tlbPreview" has no menu item and runs the action
        // under its own key. The shortcut stays empty, since the same key on two actions would be
        // ambiguous.
        return CommandEntry{strKey, false, strAction.empty() ? strKey : strAction, {}, strImage, bolEnabled, bolVisible};
    };
    auto separator = [](std::string_view strKey = {}, bool bolVisible = true) {
        return CommandEntry{strKey, true, {}, {}, {}, true, bolVisible};
    };
    constexpr bool Disabled = false;
    constexpr bool Enabled = true;
    constexpr bool Hidden = false;
    const std::vector<CommandEntry> colButtons{
        button("tlbOpen", "bmpFolderOut", "mnuFileOpen"),
        button("tlbTextdump", "bmpTextdump", "mnuFileSaveDump", Disabled),
        button("tlbExtractResource", "bmpExtractResources", "mnuFileExtractResource", Disabled),
        button("tlbClose", "bmpFolderClosed", "mnuFileClose", Disabled),
        separator(),
        button("tlbReload", "bmpReload", "mnuFileReload", Disabled),
        separator(),
        button("tlbFind", "bmpFind", "mnuEditFind", Disabled),
        button("tlbFindNext", "bmpFindNext", "mnuEditFindNext", Disabled),
        separator(),
        button("tlbOptions", "bmpPreferences", "mnuExtrasOptions"),
        separator(),
        button("tlbExpand", "bmpScroll", "mnuEditTreeExpand", Disabled),
        button("tlbCollapse", "bmpScroll2", "mnuEditTreeCollapse", Disabled),
        separator(),
        button("tlbPreview", "bmpPreview", {}, Disabled),
        button("tlbMessages", "bmpMessages", "mnuWindowsMessages", Disabled),
        separator({}, Hidden),
        button("tlbCascade", "bmpWindows", "mnuWindowsCascade", Enabled, Hidden),
        button("tlbVertical", "bmpWindowSplitVer", "mnuWindowsTileVertical", Enabled, Hidden),
        button("tlbHorizontal", "bmpWindowSplitHor", "mnuWindowsTileHorizontal", Enabled, Hidden),
        separator(),
        button("tlbHelp", "bmpQuestionAndAnswer", "mnuHelpHelp"),
        separator(),
        button("tlbCancel", "bmpStop", {}, Disabled),
        separator("tlbSeparator8"),
        button("tlbTurnLeft", "bmpTurnLeft", {}),
        button("tlbTurnRight", "bmpTurnRight", {}),
        separator("tlbSeparator9"),
        button("tlbFitToWidth", "bmpFitToWidth", {}),
        button("tlbFitToSize", "bmpFitToSize", {}),
        separator("tlbSeparator10"),
        button("tlbZoomOut", "bmpDocumentZoomOut", {}),
        button("tlbZoom100", "bmpDocumentZoom100", {}),
        button("tlbZoomIn", "bmpDocumentZoomIn", {}),
        separator("tlbSeparator11"),
        button("tlbPrint", "bmpPrint", {}),
    };

    tlbMenu_ = addToolBar(QString());
    tlbMenu_->setObjectName("tlbMenu");
    tlbMenu_->setMovable(false);
    tlbMenu_->setFloatable(false);
    tlbMenu_->setIconSize(QSize(20, 20));
    // With this switched off the user cannot hide the toolbar from the window's context menu.
    tlbMenu_->toggleViewAction()->setEnabled(false);
    for (const CommandEntry& entry : colButtons)
        AddCommand(tlbMenu_, entry, colActions);
}

// Makes the action for one table row, owned by its menu or toolbar. Enabled and visible take the
// row's start values.
void frmMainWindow::AddCommand(QWidget* container, const CommandEntry& entry, const CommandActions& colActions)
{
    // A separator has no text: some styles draw a separator's text as a section header.
    auto* action = new QAction(entry.bolSeparator ? QString() : FromUtf8(entry.strName), container);
    action->setSeparator(entry.bolSeparator);
    if (!entry.strImage.empty())
        action->setIcon(ToolbarImageList::Image(entry.strImage));
    if (!entry.strShortcut.empty())
        action->setShortcut(QKeySequence(FromUtf8(entry.strShortcut)));
    action->setEnabled(entry.bolEnabled);
    action->setVisible(entry.bolVisible);
    // Separators have an empty action key, find nothing here and stay unconnected.
    if (const auto it = colActions.find(entry.strAction); it != colActions.end())
        connect(action, &QAction::triggered, this, it->second);
    container->addAction(action);
    // Unnamed separators cannot be switched later, so they are not registered.
    if (!entry.strName.empty())
        Register(entry.strName, action);
}

// The name becomes the object name as well as the key, replacing nothing the user sees.
void frmMainWindow::Register(std::string_view strName, QAction* action)
{
    action->setObjectName(FromUtf8(strName));
    colCommands_.emplace(std::string(strName), action);
}

// Gives null for an unknown name. The switching methods below turn that into false; a caller that
// uses the action directly must be sure the name was registered.
QAction* frmMainWindow::Command(std::string_view strName) const
{
    const auto it = colCommands_.find(strName);
    return it == colCommands_.end() ? nullptr : it->second;
}

// ---- Switching commands by name ----

bool frmMainWindow::SetCommandEnabled(std::string_view strName, bool bolEnabled)
{
    // The result tells whether the command exists, not whether its state changed.
    return ChangeCommand(Command(strName), [&](QAction& action) { action.setEnabled(bolEnabled); });
}

bool frmMainWindow::SetCommandVisible(std::string_view strName, bool bolVisible)
{
    return ChangeCommand(Command(strName), [&](QAction& action) { action.setVisible(bolVisible); });
}

bool frmMainWindow::SetCommandCaption(std::string_view strName, std::string_view strCaption)
{
    return ChangeCommand(Command(strName), [&](QAction& action) { action.setText(FromUtf8(strCaption)); });
}

bool frmMainWindow::SetCommandToolTip(std::string_view strName, std::string_view strToolTip)
{
    // The tool tips share their texts with the menu captions: a tool tip shows no access keys.
    return ChangeCommand(Command(strName),
                         [&](QAction& action) { action.setToolTip(WithoutAccessKeys(FromUtf8(strToolTip))); });
}

// An unknown name reads as disabled.
bool frmMainWindow::CommandEnabled(std::string_view strName) const
{
    const QAction* action = Command(strName);
    return action != nullptr && action->isEnabled();
}

bool frmMainWindow::CommandVisible(std::string_view strName) const
{
    const QAction* action = Command(strName);
    return action != nullptr && action->isVisible();
}

// Goes through the whole caption table and takes the rows of this window. Captions go to the
// action's text and tool tips to its tool tip; other kinds are passed over, as are keys without a
// command. It can be called again at any time to change the language.
void frmMainWindow::ApplyLanguage(std::int16_t intRequestedLanguage, std::int16_t intLanguage)
{
    for (const InterfaceCaption& caption : InterfaceCaptions()) {
        if (caption.strWindow != "frmMainWindow")
            continue;
        const std::string_view strText = InterfaceCaptionText(caption, intRequestedLanguage, intLanguage);
        if (caption.kind == CaptionKind::MenuCaption)
            SetCommandCaption(caption.strKey, strText);
        else if (caption.kind == CaptionKind::ToolTip)
            SetCommandToolTip(caption.strKey, strText);
    }
}

// Callers always get a usable sink and need no null test. It is chosen at every call, so ask again
// instead of keeping the reference: a messages window attached later would be missed.
MessageSink& frmMainWindow::Messages()
{
    static NoMessages noMessages;
    if (frmMessages_ != nullptr)
        return *frmMessages_;
    return noMessages;
}

// ---- Placement ----

int frmMainWindow::TwipsToPixels(std::int32_t lngTwips) const
{
    // The product is formed in 64 bits, as twips times dots per inch can exceed 32. At 96 dots per
    // inch 1440 twips are 96 pixels; fractions are cut off.
    return static_cast<int>(static_cast<std::int64_t>(lngTwips) * logicalDpiX() / 1440);
}

std::int32_t frmMainWindow::PixelsToTwips(int intPixels) const
{
    // One pixel is 15 twips at 96 dots per inch. Where the resolution does not divide 1440 the
    // fraction is lost, so a value converted there and back can shrink.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(intPixels) * 1440 / logicalDpiX());
}

void frmMainWindow::PlaceFromRegistry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect rctScreen = screen->geometry();
    const QRect rctDesktop = screen->virtualGeometry();
    // The first two values are the size of the primary screen, the last two the right and bottom
    // edges of the whole desktop. QRect::right() is the last pixel inside, hence the + 1: a
    // desktop from 0 with 1920 pixels has right() 1919.
    const ScreenTwips twips{PixelsToTwips(rctScreen.width()), PixelsToTwips(rctScreen.height()),
                            PixelsToTwips(rctDesktop.right() + 1), PixelsToTwips(rctDesktop.bottom() + 1)};
    const WindowPlacement placement = ReadWindowPlacement(twips);
    // move() places the outer frame while resize() sets the inner area; CurrentPlacement reads the
    // same two measures back.
    move(TwipsToPixels(placement.lngLeft), TwipsToPixels(placement.lngTop));
    resize(TwipsToPixels(placement.lngWidth), TwipsToPixels(placement.lngHeight));
}

StarterWindow frmMainWindow::AsStarterWindow() const
{
    // A title bar of the window system, or of a usual one where there is none.
    constexpr int kLeastStep = 24;
    const QRect rctFrame = frameGeometry();
    const QRect rctInner = geometry();
    // The height of the title bar is the distance between outer and inner top edge: 31 if they are
    // 31 pixels apart, and 24 when the window has no frame and the distance is 0.
    const int intStep = std::max(rctInner.top() - rctFrame.top(), kLeastStep);
    // A maximized or minimized window is described by the place it would be restored to, not by
    // the one it fills now.
    if (isMaximized() || isMinimized()) {
        const QRect rctNormal = normalGeometry();
        return {rctNormal.left(), rctNormal.top(), rctNormal.width(), rctNormal.height(), intStep};
    }
    // Position from the frame and size from the inner area, just as PlaceCascadedFrom applies them
    // with move() and resize().
    return {rctFrame.left(), rctFrame.top(), rctInner.width(), rctInner.height(), intStep};
}

void frmMainWindow::PlaceCascadedFrom(const StarterWindow& starter)
{
    const QScreen* screen = QGuiApplication::screenAt(QPoint(starter.intLeft, starter.intTop));
    // The corner of the other window may lie outside every screen; the primary one is used then.
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // The available area leaves out task bars and the like, so the new window is not fitted in
    // behind them.
    const QRect rctArea = screen->availableGeometry();
    const ScreenRect window =
        CascadedWindow(starter, {rctArea.left(), rctArea.top(), rctArea.width(), rctArea.height()});
    move(window.intLeft, window.intTop);
    resize(window.intWidth, window.intHeight);
}

void frmMainWindow::ApplyWindowState(std::int32_t lngWindowState)
{
    switch (lngWindowState) {
    case WindowStateMinimized: setWindowState(Qt::WindowMinimized); break;
    case WindowStateMaximized: setWindowState(Qt::WindowMaximized); break;
    // Any other value means normal. Only the two size flags are cleared; other window states stay
    // as they are.
    default: setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); break;
    }
}

std::int32_t frmMainWindow::WindowState() const
{
    // Tested first, because a window minimized while maximized can carry both states and counts as
    // minimized.
    if (isMinimized())
        return WindowStateMinimized;
    if (isMaximized())
        return WindowStateMaximized;
    return WindowStateNormal;
}

WindowPlacement frmMainWindow::CurrentPlacement() const
{
    // Top comes before left here, so y() stands before x().
    return {PixelsToTwips(pos().y()), PixelsToTwips(pos().x()), PixelsToTwips(width()), PixelsToTwips(height())};
}

// ---- Recently-used files ----

void frmMainWindow::Dateiliste_aktualisieren()
{
    // The list is filled from the top, so an empty first slot means no files and the divider is
    // not needed.
    SetCommandVisible("mnuDivider10", !strLastFiles_.Slot(1).empty());
    for (std::int16_t n = 1; n <= RecentFiles::kSlotCount; ++n) {
        // Used without a null test: BuildMenus has registered an action for every slot up to
        // kSlotCount.
        QAction* action = Command(ListFileName(n));
        const std::string& strFile = strLastFiles_.Slot(n);
        if (strFile.empty()) {
            action->setVisible(false);
            continue;
        }
        // "&n " is the access key; an "&" in the file name is shown as itself.
        const std::string strMenuCaption = RecentFiles::MenuCaption(n, strFile);
        // Three characters, "&", the digit and a blank, which holds for slot numbers of one digit.
        const std::size_t lngKeyLength = std::string_view("&1 ").size();
        // Only the part after the key is doubled: "&1 A&B" becomes "&1 A&&B" and is shown as "1
        // A&B", with 1 as the access key.
        action->setText(FromUtf8(std::string_view(strMenuCaption).substr(0, lngKeyLength)) +
                        FromUtf8(std::string_view(strMenuCaption).substr(lngKeyLength)).replace("&", "&&"));
        action->setVisible(true);
    }
}

void frmMainWindow::mnuFileListFile_Click(std::int16_t n)
{
    const std::string strFile = strLastFiles_.Slot(n);  // a copy: opening moves the list
    if (!strFile.empty())
        ProcessFile(strFile);
}

// ---- Opening files ----

void frmMainWindow::ProcessFile(const std::string& strFilename) { OpenFile(strFilename); }

// Opens a file here when no parser window exists, otherwise in a new process. False means that no
// process or window could be made, and a message has been written. True does not mean the file was
// parsed: it is also the result when the parse fails or the window closes meanwhile.
bool frmMainWindow::OpenFile(const std::string& strFilename)
{
    if (!mdiArea_->subWindowList().isEmpty()) {
        // Edits of the hex panel are settled before another process reads the file.
        if (IParserWindow* active = ActiveParserWindow())
            active->SaveHexChanges(false);
        // One file per process: a further file goes to a new process.
        if (hooks_.StartNewProcess && hooks_.StartNewProcess(strFilename))
            return true;
        // Reached both when no start hook is set and when the hook reports a failure.
        ReportProblem(clsSillyFunctions::ChangeString(ProcessTexts()[TextVariable::txtNewProcessCouldNotBeStarted],
                                                      "%1", strFilename));
        return false;
    }
    if (!hooks_.CreateParserWindow) {
        strLastFiles_.MoveToTop(strFilename);
        Dateiliste_aktualisieren();
        Messages().addMessage("General", "I", "Files cannot be opened in this version yet: " + strFilename, false);
        return true;
    }
    // A QPointer turns null when its widget is destroyed. Parsing and dumping may end with the
    // window gone, and the plain pointer taken from it below would not show that, so isNull() is
    // asked after each of them.
    QPointer<QWidget> widget;
    try {
        widget = hooks_.CreateParserWindow(*this);
    } catch (const std::bad_alloc&) {
        // A window that cannot be made for lack of memory could not be created.
    }
    // The cast gives null for a missing widget as well as for one that is no parser window.
    auto* window = dynamic_cast<IParserWindow*>(widget.data());
    if (window == nullptr) {
        // A widget of the wrong kind has not been given to the client area yet, so it is freed
        // here; deleting null does nothing.
        delete widget.data();
        ReportProblem(clsSillyFunctions::ChangeString(ProcessTexts()[TextVariable::txtWindowCouldNotBeCreated], "%1",
                                                      strFilename));
        return false;
    }
    // A parser window has a title but no control box: it is closed, arranged
    // and reloaded through the main window's commands.
    QMdiSubWindow* subWindow =
        mdiArea_->addSubWindow(widget, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The subwindow's own Ctrl+F4 would make the Close command's key ambiguous.
    if (QMenu* menu = subWindow->systemMenu()) {
        for (QAction* action : menu->actions())
            action->setShortcuts({});
    }
    // The caption holds the file name as it was passed in. Reload and both dump commands read it
    // back from there.
    window->SetCaption(strFilename);
    subWindow->showMaximized();

    strLastFiles_.MoveToTop(strFilename);
    Dateiliste_aktualisieren();

    if (!window->ProcessAFPFile(strFilename) || widget.isNull())
        return true;
    RunState& run = ProcessRunState();
    // In this mode the dump is written beside the file at once, without the question
    // mnuFileSaveDump_Click asks about an existing one.
    if (run.bolExtract)
        window->SaveDump(strFilename + ".txt");
    if (run.strReloadPath.empty() || widget.isNull())
        return true;
    NodeTreeX& tree = window->nodeTreeStructure();
    // The "^" and the path by index must match what mnuFileReload_Click writes, or the node is not
    // found.
    TreeItemId id = tree.Items().FindNodeOnPath(run.strReloadPath, "^", NodeTreeX::kPathByIndex);
    // The file may have changed since the path was taken. 0 means no such node, and the first node
    // is selected instead; an empty tree gives 0 again and nothing is selected.
    if (id == 0)
        id = tree.Items().GetFirstNode();
    if (id != 0) {
        tree.ExtractNode(id).SetSelected(true);
        window->nodeTreeStructure_OnSelChange(id);
    }
    // Cleared after use, so ReloadPending turns false.
    run.strReloadPath.clear();
    return true;
}

void frmMainWindow::ReportProblem(const std::string& strText)
{
    // Written as a highlighted error; no box interrupts the user.
    Messages().addMessage("General", "E", strText, true);
}

// Reloading means opening the same file again while its window is still there, so OpenFile passes
// it to a new process and this window closes. The name and the node path are taken first, and the
// path is in the run state before OpenFile calls the start hook.
void frmMainWindow::mnuFileReload_Click()
{
    IParserWindow* window = ActiveParserWindow();
    if (window == nullptr)
        return;
    const std::string strFilename = window->Caption();
    NodeTreeX& tree = window->nodeTreeStructure();
    const TreeItemId selected = tree.Items().GetFirstSelectedNode();
    // The separator must be set before IndexPath builds the path; OpenFile splits it at the same
    // character.
    tree.SetItemSeparator("^");
    // Without a selected node (the file could not be parsed) the file is
    // reopened without a path.
    RunState& run = ProcessRunState();
    if (selected != 0)
        run.strReloadPath = tree.IndexPath(selected);
    // This process ends only once the new one has started; when it could not
    // start, the path is not left for the next file to be opened.
    if (OpenFile(strFilename))
        close();
    else
        run.strReloadPath.clear();
}

void frmMainWindow::MDIForm_OLEDragDrop(const QMimeData& data)
{
    // The files are opened after the drop has finished, so the program that
    // dragged them does not wait for a parse.
    const bool bolWasEmpty = colPendingDrops_.empty();
    for (const QString& strFile : DroppedFiles(data))
        colPendingDrops_.push_back(strFile.toStdString());
    // If files were already waiting, a timer is set and will take the new ones along; a second
    // timer would find nothing.
    if (!bolWasEmpty || colPendingDrops_.empty())
        return;
    // A delay of 0 runs the code as soon as control is back in the event loop. With this window as
    // context it is not run once the window is destroyed.
    QTimer::singleShot(0, this, [this] {
        // The list is emptied before the first file is opened. Files dropped during a parse then
        // start a fresh list with its own timer and do not change the one being walked.
        const std::vector<std::string> colFiles = std::move(colPendingDrops_);
        colPendingDrops_.clear();
        for (const std::string& strFile : colFiles)
            ProcessFile(strFile);
    });
}

void frmMainWindow::tlbMenu_OLEDragDrop(const QMimeData& data) { MDIForm_OLEDragDrop(data); }

void frmMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags with file addresses are accepted; without acceptance here Qt delivers no drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmMainWindow::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    // Both positions end in the same handler, so a drop on the toolbar acts like one on the client
    // area.
    if (tlbMenu_->geometry().contains(event->position().toPoint()))
        tlbMenu_OLEDragDrop(*event->mimeData());
    else
        MDIForm_OLEDragDrop(*event->mimeData());
    event->acceptProposedAction();
}

// ---- The active parser window ----

IParserWindow* frmMainWindow::ActiveParserWindow() const
{
    // There may be no current subwindow although some are open. The last entry of the activation
    // order is then the one used most recently.
    QMdiSubWindow* subWindow = mdiArea_->currentSubWindow();
    if (subWindow == nullptr) {
        const QList<QMdiSubWindow*> colWindows = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
        subWindow = colWindows.isEmpty() ? nullptr : colWindows.last();
    }
    // Null also when the subwindow holds something other than a parser window, so callers must
    // test it.
    return subWindow == nullptr ? nullptr : dynamic_cast<IParserWindow*>(subWindow->widget());
}

void frmMainWindow::WithParserWindow(const std::function<void(IParserWindow&)>& action)
{
    // Without a parser window the action is silently left out, which lets the commands be called
    // at any time.
    if (IParserWindow* window = ActiveParserWindow())
        action(*window);
}

// ---- Commands ----

void frmMainWindow::mnuFileOpen_Click()
{
    const TextVariables& texts = ProcessTexts();
    QFileDialog dialog(this, FromUtf8(texts[TextVariable::txtSelectAFPFile]), QString(),
                       DialogFilter(texts[TextVariable::txtAllFiles]));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Covers both a cancelled dialog and one that ends without a file.
    if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ProcessFile(dialog.selectedFiles().front().toStdString());
}

void frmMainWindow::mnuFileClose_Click()
{
    if (QMdiSubWindow* subWindow = mdiArea_->currentSubWindow())
        subWindow->close();
}

void frmMainWindow::mnuFileSaveDump_Click()
{
    WithParserWindow([this](IParserWindow& window) {
        // The ending is added, not exchanged: "a.afp" gives "a.afp.txt", so the dump cannot
        // overwrite the file itself.
        const std::string strTarget = window.Caption() + ".txt";
        if (QFileInfo::exists(FromUtf8(strTarget))) {
            const TextVariables& texts = ProcessTexts();
            const std::string strQuestion =
                clsSillyFunctions::ChangeString(texts[TextVariable::txtAlreadyExistsDoYouWant], "%1", strTarget);
            // Anything but Yes, closing the box included, leaves the existing file alone.
            if (QMessageBox::question(this, FromUtf8(texts[TextVariable::txtQuestion]), DisplayText(strQuestion),
                                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        window.SaveDump(strTarget);
    });
}

void frmMainWindow::mnuFileSaveDumpAs_Click()
{
    WithParserWindow([this](IParserWindow& window) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an ending gets ".txt".
        dialog.setDefaultSuffix("txt");
        dialog.setNameFilter("Text (*.txt)");
        // Offers the same name that mnuFileSaveDump_Click would use.
        dialog.selectFile(FromUtf8(window.Caption() + ".txt"));
        if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        window.SaveDump(dialog.selectedFiles().front().toStdString());
    });
}

void frmMainWindow::mnuWindowsMessages_Click()
{
    if (frmMessages_ == nullptr)
        return;
    frmMessages_->show();
    frmMessages_->raise();
    frmMessages_->activateWindow();
}

void frmMainWindow::mnuWindowsCascade_Click() { mdiArea_->cascadeSubWindows(); }

// Vertical here means one above the other, each window as wide as the client area.
void frmMainWindow::mnuWindowsTileVertical_Click() { Tile(true); }

void frmMainWindow::mnuWindowsTileHorizontal_Click() { Tile(false); }

// Gives the visible windows equal strips of the client area, stacked or side by side, in the order
// they were made.
void frmMainWindow::Tile(bool bolStacked)
{
    QList<QMdiSubWindow*> colWindows;
    for (QMdiSubWindow* subWindow : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden and minimized windows take no strip, so they must not be counted either.
        if (subWindow->isVisible() && !subWindow->isMinimized())
            colWindows << subWindow;
    }
    const QRect area = mdiArea_->viewport()->rect();
    const int intCount = static_cast<int>(colWindows.size());
    // With no windows the loop does not run, so the divisions by intCount never see 0.
    for (int i = 0; i < intCount; ++i) {
        QMdiSubWindow* subWindow = colWindows[i];
        // Restored first, so that the geometry below applies to a normal window.
        if (subWindow->isMaximized())
            subWindow->showNormal();
        if (bolStacked) {
            // Each strip ends where the next begins, so rounding leaves no gap. A height of 100
            // for three windows gives tops 0, 33 and 66 and heights 33, 33 and 34.
            const int intTop = area.height() * i / intCount;
            subWindow->setGeometry(0, intTop, area.width(), area.height() * (i + 1) / intCount - intTop);
        } else {
            const int intLeft = area.width() * i / intCount;
            subWindow->setGeometry(intLeft, 0, area.width() * (i + 1) / intCount - intLeft, area.height());
        }
    }
}

void frmMainWindow::mnuWindowsCloseAll_Click()
{
    // A copy of the list, since closing takes windows out of the area's own. It is walked
    // backwards, so the newest window closes first.
    const QList<QMdiSubWindow*> colWindows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = colWindows.rbegin(); it != colWindows.rend(); ++it)
        (*it)->close();
}

void frmMainWindow::mnuHelpWebsite_Click() { OpenInBrowser(this, ProcessTexts()[TextVariable::txtWebsiteAddress]); }

// ---- Unload ----

void frmMainWindow::closeEvent(QCloseEvent* event)
{
    // The parser windows close first; one that is busy refuses, and this window stays.
    mnuWindowsCloseAll_Click();
    // A window still in the list has refused. Nothing has been unloaded or written up to here, so
    // the program simply goes on.
    if (!mdiArea_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // From here on closing is certain, so the options and the messages window may be let go.
    if (hooks_.UnloadOptions)
        hooks_.UnloadOptions();
    if (frmMessages_ != nullptr)
        frmMessages_->Unload();
    // State, place, recent files and pane shares are written while the window still exists and can
    // be measured.
    WriteMainWindowValues(strLastFiles_, WindowState(), CurrentPlacement(), panes_);
    event->accept();
}

}  // namespace quillmark
