// Where the main window of a further kestrin process appears: a step down and
// to the right of the window that started it, as desktop programs cascade
// their windows, so that the first window does not seem to vanish under the
// second. The starting process hands its window's place to the new one in the
// environment variable strStarterWindowVariable (not on the command line).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/MessagesPlacement.h"

namespace quillmark {

inline constexpr std::string_view strStarterWindowVariable = "QUILLMARK_STARTER_WINDOW";

// The window that starts a process, in pixels of the desktop: the top-left
// corner of its frame, its inner size, and the step of the cascade (the
// height of its title bar).
struct StarterWindow {
    int intLeft = 0;
    int intTop = 0;
    int intWidth = 0;
    int intHeight = 0;
    int intStep = 0;

    bool operator==(const StarterWindow&) const = default;
};

// "left,top,width,height,step", and back; nothing for a text that is not five
// whole numbers within the window system's coordinates (those of X11: -32768
// to 32767), with a positive size and step.
std::string StarterWindowText(const StarterWindow& starter);
std::optional<StarterWindow> StarterWindowOf(std::string_view strText);

// The new window: the frame's top-left corner one step down and right of the
// starter's, with the starter's inner size. It stays within the screen's
// available area, its title bar (one step high) counted: a window that would
// leave it begins the cascade again at the area's top-left corner, is never
// larger than the area less one step (and the title bar), and never lands
// exactly on the starter. intLeft and intTop are the frame's corner,
// intWidth and intHeight the inner size.
ScreenRect CascadedWindow(const StarterWindow& starter, const ScreenRect& area);

}  // namespace quillmark
