// Starting further kestrin processes: the main window's StartNewProcess hook
// over a replaceable process starter.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/NewProcess.h"

namespace quillmark {

// Starts a program detached from this process, with its arguments as argv
// elements (no shell); true when it was started.
using ProcessStarter = std::function<bool(const ProcessCommand& command)>;

// QProcess::startDetached: the new process outlives this one.
bool StartDetachedProcess(const ProcessCommand& command);

// The StartNewProcess hook: the command of a further kestrin for the file
// (this program's folder, the pending search text and reload path of the
// process's run state, the working folder for a relative name, the place of
// the window that starterWindow gives, when it gives one), handed to the starter.
std::function<bool(const std::string& strFilename)> NewProcessHook(
    ProcessStarter starter = StartDetachedProcess,
    std::function<std::optional<StarterWindow>()> starterWindow = {});

}  // namespace quillmark
