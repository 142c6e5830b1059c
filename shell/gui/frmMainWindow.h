// Kestrin's main window: a multiple-document window whose children are the
// parser windows, with the menus, the toolbar tlbMenu, the recently-used
// files, the window placement and the pane shares of the parser windows.
//
// Menu items ("mnuFileReload") and toolbar buttons (by key, "tlbCancel") are
// commands with names; the parser window, the messages window and the find
// switch them by name (CommandStates). Every command that works on a file
// goes to the active parser window (IParserWindow).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QMainWindow>

#include "parserwindow/IParserWindow.h"
#include "parserwindow/IParserWindowHost.h"
#include "parserwindow/PaneShares.h"
#include "viewengine/VETypes.h"
#include "settings/CommandStates.h"
#include "settings/MessageSink.h"
#include "shell/MainWindowValues.h"
#include "shell/RecentFiles.h"
#include "shell/WindowCascade.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMimeData;
class QToolBar;

namespace quillmark {

class frmMessages;

class frmMainWindow : public QMainWindow,
                      public CommandStates,
                      public IParserWindowHost,
                      public IVEDisplayMachineCallback {
    Q_OBJECT

public:
    // What other parts of the program provide. A hook left empty makes its
    // command do nothing (opening files records the file and says so).
    struct Hooks {
        // Creates the parser window of a file, a widget that is an
        // IParserWindow, for this main window.
        std::function<QWidget*(IParserWindowHost& host)> CreateParserWindow;
        // Starts a further kestrin process for a file, passing on the pending
        // search text and reload path; true when the process started.
        std::function<bool(const std::string& strFilename)> StartNewProcess;
        std::function<void()> ShowOptions;   // the options dialog, modeless
        std::function<void()> UnloadOptions; // closes it for good
        std::function<void()> ShowFind;      // the find dialog
        std::function<void()> FindNext;      // the next hit of the find
        std::function<void()> ShowHelp;      // the help
        std::function<void()> ShowAbout;     // the about box, modeless
    };

    static constexpr std::string_view strCaption = "   Quillmark";

    // Runs the load step: the placement from the registry, the recently-used
    // files, the pane shares, the preview buttons hidden.
    explicit frmMainWindow(QWidget* parent = nullptr);
    ~frmMainWindow() override;

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // The messages window that the Messages command shows and that closes with
    // this window; not owned.
    void SetMessagesWindow(frmMessages* messages) { frmMessages_ = messages; }

    // Placement from "WindowTop", "WindowLeft", "WindowWidth", "WindowHeight".
    void PlaceFromRegistry();
    // This window as the starter of a further process (its normal place when
    // it is maximised or minimised; the cascade's step is its title bar), and
    // the placement of a window that such a starter opened (WindowCascade.h),
    // on the screen under the starter's corner.
    StarterWindow AsStarterWindow() const;
    void PlaceCascadedFrom(const StarterWindow& starter);
    // State from "WindowState".
    void ApplyWindowState(std::int32_t lngWindowState);
    // The current state as stored: 0 normal, 1 minimised, 2 maximised.
    std::int32_t WindowState() const;
    // The current edges and size in twips.
    WindowPlacement CurrentPlacement() const;

    // Rebuilds the recently-used items of the File menu from strLastFiles().
    void Dateiliste_aktualisieren();
    RecentFiles& strLastFiles() { return strLastFiles_; }

    // Opens a file: in this process while no parser window is open (and moves
    // it to the top of the recently-used list), else in a new process.
    void ProcessFile(const std::string& strFilename) override;
    // Reload: the active parser window's file in a new process that selects the
    // same node; this window then closes.
    void mnuFileReload_Click();
    // Dropped files: every local file of the list, in order, through ProcessFile
    // (after the drop has finished).
    void MDIForm_OLEDragDrop(const QMimeData& data);
    void tlbMenu_OLEDragDrop(const QMimeData& data);

    // The active parser window, none while no file is open.
    IParserWindow* ActiveParserWindow() const;
    QMdiArea* ClientArea() const { return mdiArea_; }
    QToolBar* tlbMenu() const { return tlbMenu_; }
    // A menu item, menu title or toolbar button by name; none for an unknown name.
    QAction* Command(std::string_view strName) const;

    // The arrangement commands.
    void mnuWindowsCascade_Click();
    void mnuWindowsTileVertical_Click();
    void mnuWindowsTileHorizontal_Click();
    void mnuWindowsCloseAll_Click();

    // CommandStates.
    bool SetCommandEnabled(std::string_view strName, bool bolEnabled) override;
    bool SetCommandVisible(std::string_view strName, bool bolVisible) override;
    bool SetCommandCaption(std::string_view strName, std::string_view strCaption) override;
    bool SetCommandToolTip(std::string_view strName, std::string_view strToolTip) override;
    bool CommandEnabled(std::string_view strName) const override;
    bool CommandVisible(std::string_view strName) const override;

    // Menu captions and tool tips in the requested language (the options'
    // LanguageApplied).
    void ApplyLanguage(std::int16_t intRequestedLanguage, std::int16_t intLanguage);

    // IParserWindowHost.
    CommandStates& Commands() override { return *this; }
    MessageSink& Messages() override;
    PaneShares& Panes() override { return panes_; }

    // The viewing engine: its display machine (created by the load step;
    // none, with a message when it is first asked for, when it cannot work)
    // and its log, whose warnings and errors become "Viewer" rows.
    IVEDisplayMachine* DisplayMachine() override;
    bool ReloadPending() const override;
    void LogMessage(std::string_view origin, std::int32_t number, VELogSeverity severity,
                    std::string_view message) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct CommandEntry;
    using CommandActions = std::map<std::string_view, std::function<void()>>;

    // What each command does, by the name of its menu item (and, for the
    // commands that only the toolbar has, by the button's key).
    CommandActions BuildActions();
    void BuildMenus(const CommandActions& colActions);
    void BuildToolbar(const CommandActions& colActions);
    void AddCommand(QWidget* container, const CommandEntry& entry, const CommandActions& colActions);
    void Register(std::string_view strName, QAction* action);

    bool OpenFile(const std::string& strFilename);
    void CreateDisplayMachine();
    void ReportProblem(const std::string& strText);
    int TwipsToPixels(std::int32_t lngTwips) const;
    std::int32_t PixelsToTwips(int intPixels) const;

    void mnuFileOpen_Click();
    void mnuFileClose_Click();
    void mnuFileSaveDump_Click();
    void mnuFileSaveDumpAs_Click();
    void mnuFileListFile_Click(std::int16_t n);
    void mnuWindowsMessages_Click();
    void mnuHelpWebsite_Click();

    // Runs a member of the active parser window, when there is one.
    void WithParserWindow(const std::function<void(IParserWindow&)>& action);
    // Lays the child windows out one above another (bolStacked) or side by side.
    void Tile(bool bolStacked);

    Hooks hooks_;
    frmMessages* frmMessages_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QToolBar* tlbMenu_ = nullptr;
    std::map<std::string, QAction*, std::less<>> colCommands_;
    RecentFiles strLastFiles_;
    PaneShares panes_;
    std::vector<std::string> colPendingDrops_;
    std::unique_ptr<IVEDisplayMachine> objDisplayMachine_;
    std::string strDisplayMachineFailure_;
};

}  // namespace quillmark
