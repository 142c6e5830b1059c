// The command of a further kestrin process: a file opened while this process
// shows one already, or a reload.
//
// The program is the kestrin in this program's own folder; its arguments are
// argv elements, so a file name with blanks stays one argument:
//   /fromkestrin
//   /search=WORD     when a search text is pending: its first word
//   /reload=PATH     when a reload path is pending: the tree's index path
//   FILE             the file name made absolute
// A file name that the new process would read as one of its switches (a file
// named "/extract" in the root folder) is written as "/./extract", which names
// the same file.
//
// The place of the window that opens the file goes to the new process in its
// environment (WindowCascade.h), so that its window appears a step down and
// right of this one; not for a reload, whose window takes the place of this one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/RunState.h"
#include "shell/WindowCascade.h"

namespace quillmark {

struct ProcessCommand {
    std::string strProgram;                // absolute path of the program
    std::vector<std::string> colArguments; // without the program itself
    // Variables added to the environment that the program inherits: name, value.
    std::vector<std::pair<std::string, std::string>> colEnvironment;

    bool operator==(const ProcessCommand&) const = default;
};

// strFilename relative to pthWorkingFolder is made absolute; run gives the
// pending search text and reload path; starter is this process's window.
ProcessCommand NewKestrinProcess(const std::string& strFilename, const RunState& run,
                                 const std::filesystem::path& pthProgramFolder,
                                 const std::filesystem::path& pthWorkingFolder,
                                 const std::optional<StarterWindow>& starter = std::nullopt);

}  // namespace quillmark
