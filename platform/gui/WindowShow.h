// Showing a window without taking the keyboard from the window that has it.
#pragma once

#include <QWidget>

namespace quillmark {

// Shows the window without activating it: the window system leaves the active
// window active (X11 window managers read the window's user time, which Qt
// sets to 0). Only this show: the window is activated as usual afterwards.
inline void ShowWithoutActivating(QWidget& window)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

}  // namespace quillmark
