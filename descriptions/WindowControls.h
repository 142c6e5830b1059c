// What the description of the structured fields asks of the window around
// it: the main window's toolbar buttons and the parser window's preview. The
// parser window implements it.
#pragma once

#include <string_view>

namespace quillmark {

class WindowControls {
public:
    virtual ~WindowControls() = default;

    // Enables the main window's toolbar button with this key ("tlbPreview",
    // "tlbMessages").
    virtual void EnableToolbarButton(std::string_view strKey) = 0;
    // Opens the preview pane with the file (ShowPreview: closes it when it is
    // shown). Called once, when the first page of the file is met and the
    // user wants the preview.
    virtual void ShowPreview() = 0;
};

}  // namespace quillmark
