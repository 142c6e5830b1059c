// Shared set-up of the main window's tests: a registry of the test's own,
// fresh settings and run state, and hooks that create fake parser windows and
// record the processes that would be started.
#pragma once

#include <string>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "parserwindow/gui/frmParserWindow.h"
#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"
#include "settings/gui/frmMessages.h"
#include "shell/RunState.h"
#include "shell/gui/frmMainWindow.h"
#include "tests/settings/SettingsTestEnvironment.h"
#include "tests/shell/gui/FakeParserWindow.h"

namespace quillmark::testing {

class MainWindowTest : public SettingsTestEnvironment {
protected:
    std::vector<std::string> colStartedProcesses;
    std::vector<FakeParserWindow*> colParserWindows;
    bool bolProcessesStart = true;

    void SetUp() override
    {
        ProcessSettings() = Settings{};
        ProcessRunState() = RunState{};
        ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0);
    }
    void TearDown() override
    {
        ProcessSettings() = Settings{};
        ProcessRunState() = RunState{};
    }

    frmMainWindow::Hooks FakeHooks()
    {
        frmMainWindow::Hooks hooks;
        hooks.CreateParserWindow = [this](IParserWindowHost&) {
            auto* window = new FakeParserWindow;
            colParserWindows.push_back(window);
            return window;
        };
        hooks.StartNewProcess = [this](const std::string& strFilename) {
            colStartedProcesses.push_back(strFilename);
            return bolProcessesStart;
        };
        return hooks;
    }

    static int32_t Stored(std::string_view strName)
    {
        int32_t lngValue = -1;
        clsSillyFunctions::GetRegistryValue(strProgramKey, strName, lngValue, -1);
        return lngValue;
    }
};

// A main window with its messages window, whose files open in real parser windows.
struct MainWindowWithParserWindows {
    MainWindowWithParserWindows()
    {
        window.SetMessagesWindow(&messages);
        messages.SetMainWindow(&window);
        frmMainWindow::Hooks hooks;
        hooks.CreateParserWindow = [](IParserWindowHost& host) { return new frmParserWindow(host); };
        window.SetHooks(hooks);
    }
    frmMessages messages;
    frmMainWindow window;
};

}  // namespace quillmark::testing
