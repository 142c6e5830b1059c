// What a parser window needs of the main window that holds it: the commands
// switched by name, the messages window, the pane shares, and the way to open
// further files (dropped on the parser window).
#pragma once

#include <string>

#include "parserwindow/PaneShares.h"
#include "settings/CommandStates.h"
#include "settings/MessageSink.h"

namespace quillmark {

class IParserWindowHost {
public:
    virtual ~IParserWindowHost() = default;

    virtual CommandStates& Commands() = 0;
    virtual MessageSink& Messages() = 0;
    virtual PaneShares& Panes() = 0;
    // Opens a file: in this process while no parser window is open, else in a
    // new process.
    virtual void ProcessFile(const std::string& strFilename) = 0;
};

}  // namespace quillmark
