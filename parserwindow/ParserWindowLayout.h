// Where the panes of a parser window go: the structure tree on the left, the
// property pane in the middle, the preview pane on the right, the hex panel
// at the bottom above the status bar, with a divider between each two, all
// by the pane shares of the process.
//
// These are pure functions over sizes and shares, in whatever unit the caller
// lays out in (the window uses pixels; the sizes of LayoutMetrics are then
// converted from twips). The horizontal pass sets the lefts and widths, the
// vertical pass the tops and heights; each runs only when the window's outer
// size in its direction changed, and a window that is made too small snaps
// back to its last laid-out size unless it is maximized.
#pragma once

#include <cstdint>

#include "parserwindow/PaneShares.h"

namespace quillmark {

// The fixed sizes of the window's frame. The defaults are in twips.
struct LayoutMetrics {
    std::int32_t lngDividerSize = 70;        // width of the vertical dividers, height of the hex divider
    std::int32_t lngStatusBarHeight = 310;
    std::int32_t lngMinimumWidth = 9000;     // the outer width must be greater
    std::int32_t lngMinimumHeight = 6000;    // the outer height must be greater
    std::int32_t lngStatusBarMargin = 10;    // left of the progress bar
    std::int32_t lngStatusBarGap = 20;       // between the status bar's controls
};

// The horizontal pass over the inner (client) width.
struct HorizontalLayout {
    std::int32_t lngTreeWidth = 0;        // nodeTreeStructure, at left 0
    std::int32_t lngDividerLeft = 0;      // imgDivider
    std::int32_t lngPropertiesLeft = 0;   // txtProperties
    std::int32_t lngPropertiesWidth = 0;
    // The preview pane and its divider; set only when the preview is shown.
    std::int32_t lngDivider2Left = 0;     // imgDivider2
    std::int32_t lngPreviewLeft = 0;      // picViewFrame
    std::int32_t lngPreviewWidth = 0;
    std::int32_t lngFullWidth = 0;        // imgDivider3 and picHex, at left 0
};

// The vertical pass over the inner (client) height; the status bar takes the
// bottom lngStatusBarHeight of it.
struct VerticalLayout {
    // The hex panel; set only when it is shown.
    std::int32_t lngHexTop = 0;
    std::int32_t lngHexHeight = 0;
    std::int32_t lngDivider3Top = 0;      // imgDivider3
    // The height of the tree, the property pane and the preview, with their
    // dividers, all at top 0: down to the hex divider.
    std::int32_t lngPaneHeight = 0;
};

// The controls of the status bar, by its inner width.
struct StatusBarLayout {
    std::int32_t lngProgressLeft = 0;     // pgbProgress
    std::int32_t lngProgressWidth = 0;
    std::int32_t lngSFCountLeft = 0;      // lblSFCount
    std::int32_t lngPageCountLeft = 0;    // lblPageCount
    std::int32_t lngCancelLeft = 0;       // cmdCancel
};

// What a resize does in one direction.
enum class LayoutPass {
    Skip,     // the size did not change, or a maximized window is too small: nothing moves
    Layout,   // lay the panes out for the new size
    Restore,  // too small: the window goes back to its last laid-out size
};

HorizontalLayout LayoutHorizontally(std::int32_t lngInnerWidth, const PaneShares& shares, bool bolPreviewVisible,
                                    const LayoutMetrics& metrics);
VerticalLayout LayoutVertically(std::int32_t lngInnerHeight, const PaneShares& shares, bool bolHexVisible,
                                const LayoutMetrics& metrics);
StatusBarLayout LayoutStatusBar(std::int32_t lngInnerWidth, std::int32_t lngCancelWidth,
                                std::int32_t lngPageCountWidth, std::int32_t lngSFCountWidth,
                                const LayoutMetrics& metrics);

// lngOuter is the window's outer size now, lngLast that of the last pass in
// this direction (0 before the first), lngMinimum the size it must exceed.
LayoutPass CheckLayoutPass(std::int32_t lngOuter, std::int32_t lngLast, std::int32_t lngMinimum,
                           bool bolMaximized);

// ---- Dividers ----
// The position of a divider dragged to lngPosition (from the window's left or
// top edge) in per cent of lngExtent (the inner width or height); negative
// for an empty window.
double DividerPercent(std::int32_t lngPosition, std::int32_t lngExtent);
// Each takes the divider's new position p in per cent and changes the share
// when p lies in the divider's range; false, changing nothing, otherwise.
// Tree divider: 10 < p < 90 - preview share (also while the preview is hidden).
bool MoveTreeDivider(PaneShares& shares, double p);
// Preview divider: tree share + 10 < p < 90; the preview takes 100 - p.
bool MovePreviewDivider(PaneShares& shares, double p);
// Hex divider: 30 < p < 80; the hex panel takes 100 - p.
bool MoveHexDivider(PaneShares& shares, double p);

}  // namespace quillmark
