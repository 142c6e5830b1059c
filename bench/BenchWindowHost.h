// The main window of a benchmark's parser windows: its commands go nowhere,
// its messages into a text of their own, its pane shares are the defaults.
#pragma once

#include <sstream>
#include <string>

#include "parserwindow/IParserWindowHost.h"
#include "parserwindow/PaneShares.h"
#include "shell/ConsoleMessages.h"
#include "shell/NoCommandStates.h"

namespace quillmark::bench {

class BenchWindowHost : public IParserWindowHost {
public:
    CommandStates& Commands() override { return commands; }
    MessageSink& Messages() override { return messages; }
    PaneShares& Panes() override { return panes; }
    void ProcessFile(const std::string&) override {}

    std::ostringstream messageText;
    ConsoleMessages messages{messageText};
    NoCommandStates commands;
    PaneShares panes;
};

}  // namespace quillmark::bench
