// What a parser window needs of the main window that holds it: the commands
// switched by name, the messages window, the pane shares, and the way to open
// further files (dropped on the parser window), and for the preview the
// viewing engine's display machine and whether a reload still waits to select
// its node.
#pragma once

#include <string>

#include "parserwindow/PaneShares.h"
#include "settings/CommandStates.h"
#include "settings/MessageSink.h"

namespace quillmark {

class IVEDisplayMachine;

class IParserWindowHost {
public:
    virtual ~IParserWindowHost() = default;

    virtual CommandStates& Commands() = 0;
    virtual MessageSink& Messages() = 0;
    virtual PaneShares& Panes() = 0;
    // Opens a file: in this process while no parser window is open, else in a
    // new process.
    virtual void ProcessFile(const std::string& strFilename) = 0;
    // The display machine of the process; none when it could not be created.
    virtual IVEDisplayMachine* DisplayMachine() { return nullptr; }
    // True while a reload has its node still to select.
    virtual bool ReloadPending() const { return false; }
};

}  // namespace quillmark
