#include "settings/MessagesPlacement.h"

#include <algorithm>

namespace quillmark {

namespace {

int Clamp(int intValue, int intLow, int intHigh)
{
    // A window larger than the screen keeps its top-left corner on the screen.
    return std::max(intLow, std::min(intValue, intHigh));
}

}  // namespace

ScreenPoint FirstMessagesWindowPosition(const ScreenRect& mainWindow, int intWidth, int intHeight,
                                        const ScreenRect& screen)
{
    int intY = mainWindow.Bottom();
    if (intY + intHeight > screen.Bottom())
        intY = mainWindow.Bottom() - intHeight;
    const int intX = Clamp(mainWindow.intLeft, screen.intLeft, screen.Right() - intWidth);
    intY = Clamp(intY, screen.intTop, screen.Bottom() - intHeight);
    return {intX, intY};
}

}  // namespace quillmark
