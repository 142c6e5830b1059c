// The main window's menu items and toolbar buttons, switched by their names.
//
// The parser window, the parse, the resource extraction, the find and the
// messages window enable, disable, show and hide the main window's commands
// ("mnuFileReload", "tlbCancel", "tlbPreview", "tlbMessages", ...) without
// knowing the window itself. Menu items are named like "mnuFileOpen", toolbar
// buttons by their keys like "tlbOpen"; the two are separate commands with
// states of their own.
#pragma once

#include <string_view>

namespace quillmark {

class CommandStates {
public:
    virtual ~CommandStates() = default;

    // Each setter returns false, and changes nothing, when no command has that name.
    virtual bool SetCommandEnabled(std::string_view strName, bool bolEnabled) = 0;
    virtual bool SetCommandVisible(std::string_view strName, bool bolVisible) = 0;
    // The caption of a menu item ("mnuFileExtractResource").
    virtual bool SetCommandCaption(std::string_view strName, std::string_view strCaption) = 0;
    // The tool tip of a toolbar button ("tlbExtractResource").
    virtual bool SetCommandToolTip(std::string_view strName, std::string_view strToolTip) = 0;

    // False for a name that no command has.
    virtual bool CommandEnabled(std::string_view strName) const = 0;
    virtual bool CommandVisible(std::string_view strName) const = 0;
};

}  // namespace quillmark
