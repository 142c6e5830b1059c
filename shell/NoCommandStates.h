// The commands of a run without a main window (batch mode): every command
// exists, is enabled and visible, and switching it changes nothing.
#pragma once

#include "settings/CommandStates.h"

namespace quillmark {

class NoCommandStates : public CommandStates {
public:
    bool SetCommandEnabled(std::string_view, bool) override { return true; }
    bool SetCommandVisible(std::string_view, bool) override { return true; }
    bool SetCommandCaption(std::string_view, std::string_view) override { return true; }
    bool SetCommandToolTip(std::string_view, std::string_view) override { return true; }
    bool CommandEnabled(std::string_view) const override { return true; }
    bool CommandVisible(std::string_view) const override { return true; }
};

}  // namespace quillmark
