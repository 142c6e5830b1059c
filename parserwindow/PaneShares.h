// The shares of a parser window that its panes take, in per cent: one set per
// process, kept by the main window (read when it loads, written when it
// closes) and changed by the parser window's dividers.
#pragma once

namespace quillmark {

struct PaneShares {
    float sngTreeWidthPercentual = 30.0f;  // width of the tree pane
    float sngCPVWidthPercentual = 30.0f;   // width of the preview pane
    float sngHexWindowHeight = 20.0f;      // height of the hex pane
};

}  // namespace quillmark
