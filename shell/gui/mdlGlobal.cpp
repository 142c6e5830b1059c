#include "shell/gui/mdlGlobal.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>

#include "parserwindow/gui/frmParserWindow.h"
#include "platform/gui/WindowShow.h"
#include "platform/registry/RegistryStore.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "settings/UserSettingsStore.h"
#include "settings/clsSillyFunctions.h"
#include "settings/gui/frmMessages.h"
#include "settings/gui/QtTranslations.h"
#include "settings/gui/frmOptions.h"
#include "shell/BatchMode.h"
#include "shell/MainWindowValues.h"
#include "shell/RunState.h"
#include "shell/SettingsFileProblems.h"
#include "shell/gui/ProcessStarter.h"
#include "shell/gui/frmFind.h"
#include "shell/gui/frmHelp.h"
#include "shell/gui/frmInformation.h"

namespace quillmark {

KestrinStart::KestrinStart(const CommandLine& line, frmMainWindow::Hooks hooks,
                           const std::function<void(frmOptions&)>& ShowFirstRunOptions)
{
    RunState& run = ProcessRunState();
    run.bolExtract = false;

    // A file that is no settings file is set aside before anything reads it.
    const RegistryStore store = RegistryStore::ForCurrentUser();
    const RegistryFileCheck check = store.CheckFile();

    // The main window loads (placement, recently-used files, pane shares), and
    // the messages window with it; the options then read every setting and
    // apply the program language to all three.
    qtTranslations_ = std::make_unique<QtTranslations>();
    // A process started by another one for a further file opens beside the
    // window the user works in, which stays active: every window it shows
    // before the user acts in one of them opens without being activated (its
    // main window, the messages window with the settings file's problems or
    // a parse's messages, a failure box). A reload's window takes the place
    // of the window that closes, and the keyboard with it.
    if (line.bolStartedByInstance && line.strReloadPath.empty())
        backgroundShows_ = std::make_unique<BackgroundShows>();
    frmMessages_ = std::make_unique<frmMessages>();
    frmMainWindow_ = std::make_unique<frmMainWindow>();
    frmOptions_ = std::make_unique<frmOptions>(ProcessTexts());
    frmOptions* options = frmOptions_.get();
    if (!hooks.ShowOptions)
        hooks.ShowOptions = [options] {
            options->show();
            options->raise();
            options->activateWindow();
        };
    if (!hooks.UnloadOptions)
        hooks.UnloadOptions = [options] { options->hide(); };
    if (!hooks.CreateParserWindow)
        hooks.CreateParserWindow = [](IParserWindowHost& host) { return new frmParserWindow(host); };
    // Find, Find next, the help and the about box.
    frmMainWindow* main = frmMainWindow_.get();
    // A further process's window is placed a step from this one.
    if (!hooks.StartNewProcess)
        hooks.StartNewProcess = NewProcessHook(StartDetachedProcess, [main] { return main->AsStarterWindow(); });
    if (!hooks.ShowFind)
        hooks.ShowFind = [main] { mnuEditFind_Click(*main, ProcessRunState(), ProcessTexts()); };
    if (!hooks.FindNext)
        hooks.FindNext = [main] { mnuEditFindNext_Click(*main, ProcessRunState(), ProcessTexts()); };
    if (!hooks.ShowHelp)
        hooks.ShowHelp = [main] { mnuHelpHelp_Click(*main); };
    if (!hooks.ShowAbout)
        hooks.ShowAbout = [main] { mnuHelpAbout_Click(*main, ProcessTexts(), ProcessSettings().intLanguage); };
    frmMainWindow_->SetHooks(std::move(hooks));
    frmMainWindow_->SetMessagesWindow(frmMessages_.get());
    frmMessages_->SetMainWindow(frmMainWindow_.get());
    frmMessages_->SetAnchorWindow(frmMainWindow_.get());
    QObject::connect(options, &frmOptions::LanguageApplied, frmMainWindow_.get(),
                     [this](int16_t intRequestedLanguage, int16_t intLanguage) {
                         frmMainWindow_->ApplyLanguage(intRequestedLanguage, intLanguage);
                         frmMessages_->ApplyLanguage(intRequestedLanguage, intLanguage);
                         qtTranslations_->Apply(intRequestedLanguage);
                     });
    options->Form_Load();

    // A process started by another one for a file is placed a step from the
    // window that started it, when that said where it is, as part of the load
    // step's placement (before the window shows, so that the window system
    // places its frame there). The place is for this process only, not for
    // those it starts.
    const std::optional<StarterWindow> starter =
        StarterWindowOf(qEnvironmentVariable(strStarterWindowVariable.data()).toStdString());
    qunsetenv(strStarterWindowVariable.data());
    if (line.bolStartedByInstance && starter)
        frmMainWindow_->PlaceCascadedFrom(*starter);

    frmMainWindow_->show();
    const std::vector<std::string> colProblems = SettingsFileProblems(check, store.FilePath(), ProcessTexts());
    for (const std::string& strProblem : colProblems)
        frmMessages_->addMessage("General", "W", strProblem, true);
    if (!colProblems.empty())
        frmMessages_->show();
    // A write that fails later is said there too, once, and not as the windows
    // unload at the end.
    ProcessSettingsStore().SetFailureReport([this](const SettingsWriteFailure& failure) {
        if (frmMessages_->Unloaded())
            return;
        frmMessages_->addMessage("General", "W", SettingsWriteProblem(failure, ProcessTexts()), true);
        frmMessages_->show();
    });

    run.bolFirstRun = frmOptions::IsFirstRun();
    if (run.bolFirstRun) {
        clsSillyFunctions::CreateRegistryKey(strProgramKey);
        if (ShowFirstRunOptions)
            ShowFirstRunOptions(*options);
        else
            options->ShowFirstRun();
    }

    run.TakeCommandLine(line);

    // A process started by another one keeps the placement of the load step.
    if (!run.bolStartedByInstance)
        frmMainWindow_->PlaceFromRegistry();
    frmMainWindow_->ApplyWindowState(ReadWindowState());

    if (!line.strFilename.empty())
        frmMainWindow_->ProcessFile(line.strFilename);
    if (run.bolExtract)
        frmMainWindow_->close();
}

KestrinStart::~KestrinStart()
{
    ProcessSettingsStore().SetFailureReport({});
}

bool KestrinStart::ShowsInBackground() const { return backgroundShows_ && backgroundShows_->Watching(); }

namespace mdlGlobal {

bool HasDisplay()
{
    auto isSet = [](const char* strName) {
        const char* strValue = std::getenv(strName);
        return strValue != nullptr && *strValue != '\0';
    };
    const bool bolX11 = isSet("DISPLAY");
    const bool bolWayland = isSet("WAYLAND_DISPLAY");
    const char* strPlatforms = std::getenv("QT_QPA_PLATFORM");
    if (strPlatforms == nullptr || *strPlatforms == '\0')
        return bolX11 || bolWayland;
    // "name:options;name:options": the first platform that can start is used.
    // xcb needs DISPLAY, wayland WAYLAND_DISPLAY; the others (offscreen, vnc,
    // eglfs, ...) need neither.
    std::string_view strList = strPlatforms;
    while (!strList.empty()) {
        const std::size_t lngEnd = std::min(strList.find(';'), strList.size());
        const std::string_view strEntry = strList.substr(0, lngEnd);
        const std::string_view strName = strEntry.substr(0, strEntry.find(':'));
        strList.remove_prefix(std::min(lngEnd + 1, strList.size()));
        if (strName == "xcb") {
            if (bolX11)
                return true;
        } else if (strName.starts_with("wayland")) {
            if (bolWayland)
                return true;
        } else if (!strName.empty()) {
            return true;
        }
    }
    return false;
}

int Main(int argc, char** argv)
{
    const CommandLine line = ParseCommandLine(argc, argv, WorkingFolder());
    if (line.bolExtract)
        return RunBatchMode(line, std::cerr);
    if (!HasDisplay()) {
        ReadSettingsForConsole();
        const TextVariables& texts = ProcessTexts();
        std::cerr << "kestrin: " << texts[TextVariable::txtNoDisplayIsAvailable] << "\nkestrin: "
                  << texts[TextVariable::txtStartItOnADesktop] << '\n';
        return 1;
    }
    // The arguments are kestrin's own: the toolkit does not see them, so a
    // file name that looks like one of its options stays a file name.
    static char strProgramName[] = "kestrin";
    static int intToolkitArgc = 1;
    static char* strToolkitArgv[] = {strProgramName, nullptr};
    QApplication app(intToolkitArgc, strToolkitArgv);
    KestrinStart start(line);
    return app.exec();
}

}  // namespace mdlGlobal

}  // namespace quillmark
