// The values that the main window keeps under the program key: its placement
// and state, the pane shares of the parser windows and the recently-used
// files. Every kestrin process reads them when its main window loads and
// writes them when it closes, so the process that closes last decides them.
//
// Edges and sizes are in twips (1/1,440 inch), the pane shares in per cent,
// all stored as whole numbers (REG_DWORD, halves rounded to the even number).
#pragma once

#include <cstdint>

#include "parserwindow/PaneShares.h"
#include "shell/RecentFiles.h"

namespace quillmark {

// Window states as stored in "WindowState".
inline constexpr int32_t WindowStateNormal = 0;
inline constexpr int32_t WindowStateMinimized = 1;
inline constexpr int32_t WindowStateMaximized = 2;

struct WindowPlacement {
    int32_t lngTop = 0;
    int32_t lngLeft = 0;
    int32_t lngWidth = 0;
    int32_t lngHeight = 0;
};

// The size of the primary screen (for the defaults) and of the whole desktop
// (the edges must lie on it), in twips.
struct ScreenTwips {
    int32_t lngScreenWidth = 0;
    int32_t lngScreenHeight = 0;
    int32_t lngDesktopWidth = 0;
    int32_t lngDesktopHeight = 0;
};

// "WindowTop", "WindowLeft", "WindowWidth", "WindowHeight". Missing values
// default to 5 % of the screen for the edges and 90 % for the size; a top edge
// below 0 or beyond the desktop's height, or a left edge below 0 or beyond its
// width, becomes 0. Width and height are taken as stored.
WindowPlacement ReadWindowPlacement(const ScreenTwips& screen);

// "WindowState": 0 normal, 1 minimised, 2 maximised; missing or any other
// value gives 0.
int32_t ReadWindowState();

// "TreeWidthPercentual", "CPVWidthPercentual", "HexWindowHeight" (30, 30, 20
// when missing).
PaneShares ReadPaneShares();

// What the main window writes as it closes, in one step: the nine recently-used
// files, the window state, the edges and size only when the state is normal, and
// the pane shares. Returns 0 or the registry error (nothing is written then).
int32_t WriteMainWindowValues(const RecentFiles& recentFiles, int32_t lngWindowState,
                              const WindowPlacement& placement, const PaneShares& panes);

}  // namespace quillmark
