// The run state of the process: what the command line asked for and what the
// start found, read by the opening of files, reload, the find and the dump.
#pragma once

#include <string>

namespace quillmark {

struct CommandLine;

struct RunState {
    // The text of the tree search, always upper case.
    std::string strSearchText;
    // The find's options: hits only in NOP, only in TLE fields. Kept for the
    // life of the process, offered again by the next find.
    bool bolSearchNOPOnly = false;
    bool bolSearchTLEOnly = false;
    // Index path of the tree node to select once the file is loaded; cleared
    // when used.
    std::string strReloadPath;
    // Another kestrin process started this one.
    bool bolStartedByInstance = false;
    // Batch mode: open the file, write its dump, end.
    bool bolExtract = false;
    // The start found no settings of a confirmed options dialog.
    bool bolFirstRun = false;

    // Takes the search text, the reload path, the start by another process
    // and batch mode from the command line.
    void TakeCommandLine(const CommandLine& line);
};

// The run state of this process.
RunState& ProcessRunState();

}  // namespace quillmark
