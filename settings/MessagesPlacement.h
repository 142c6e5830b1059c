// Where the messages window first appears: where it hides nothing the user
// needs of the main window (its menu bar and toolbar above all).
#pragma once

namespace quillmark {

struct ScreenRect {
    int intLeft = 0;
    int intTop = 0;
    int intWidth = 0;
    int intHeight = 0;
    int Right() const { return intLeft + intWidth; }
    int Bottom() const { return intTop + intHeight; }
};

// The top-left corner of a messages window of the given size: just below the
// main window when the screen has room there, else against the main window's
// lower edge; left-aligned with the main window. Always kept whole on the
// screen's available area (as far as it fits).
struct ScreenPoint {
    int intX = 0;
    int intY = 0;
};
ScreenPoint FirstMessagesWindowPosition(const ScreenRect& mainWindow, int intWidth, int intHeight,
                                        const ScreenRect& screen);

}  // namespace quillmark
