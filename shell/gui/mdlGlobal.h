// The start of kestrin: batch mode or the windows, in the order the program
// brings itself into a known state.
#pragma once

#include <functional>
#include <memory>

#include "shell/CommandLine.h"
#include "shell/gui/frmMainWindow.h"

namespace quillmark {

class BackgroundShows;
class frmMessages;
class frmOptions;
class QtTranslations;

// The windows of the interactive program. Creating it runs the start: the
// settings file checked, the options loaded (every setting, and the program
// language applied to the main and messages windows), the main window shown,
// the first-run options, the command line, the placement and state, the
// named file. While it lives, the first write of the settings file that fails
// is said in the messages window, as the start's problems of the file are.
class KestrinStart {
public:
    // On a first run (RunState::bolFirstRun), ShowFirstRunOptions is given the
    // options dialog; by default it shows the dialog modally with Cancel
    // disabled. Hooks left empty for the options (ShowOptions, UnloadOptions)
    // are served by the options dialog, CreateParserWindow by a
    // frmParserWindow and StartNewProcess by a detached kestrin process.
    explicit KestrinStart(const CommandLine& line, frmMainWindow::Hooks hooks = {},
                          const std::function<void(frmOptions&)>& ShowFirstRunOptions = {});
    ~KestrinStart();
    KestrinStart(const KestrinStart&) = delete;
    KestrinStart& operator=(const KestrinStart&) = delete;

    frmMainWindow& MainWindow() { return *frmMainWindow_; }
    frmMessages& Messages() { return *frmMessages_; }
    frmOptions& Options() { return *frmOptions_; }
    // For a process started by another one: whether its windows still keep
    // out of the user's way (until the user acts in one of them).
    bool ShowsInBackground() const;

private:
    // Qt's own dialogs follow the program language; declared first, gone last.
    std::unique_ptr<QtTranslations> qtTranslations_;
    // Watches the windows' shows; outlives them.
    std::unique_ptr<BackgroundShows> backgroundShows_;
    std::unique_ptr<frmMessages> frmMessages_;
    std::unique_ptr<frmOptions> frmOptions_;
    std::unique_ptr<frmMainWindow> frmMainWindow_;
};

namespace mdlGlobal {

// The entry point of kestrin. With "/extract" it runs as a batch tool and
// creates no application window; without a display it ends with a message;
// else it starts the windows and runs until the main window has closed.
int Main(int argc, char** argv);

// True when a window system can be reached: DISPLAY or WAYLAND_DISPLAY is set,
// or QT_QPA_PLATFORM names a platform that can start (xcb with DISPLAY set,
// wayland with WAYLAND_DISPLAY set, or one that needs no display, such as
// offscreen).
bool HasDisplay();

}  // namespace mdlGlobal

}  // namespace quillmark
