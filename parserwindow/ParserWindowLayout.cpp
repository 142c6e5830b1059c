/*
 * Turns pane shares into positions and sizes, and a dragged divider back into a share. The three
 * layout functions keep no state: each fills a fresh result from the sizes passed in.
 * CheckLayoutPass tells beforehand whether a pass is needed. On a drag, DividerPercent gives the
 * position that one of the Move functions tests and stores in PaneShares, where the next layout
 * pass reads it.
 */
#include "parserwindow/ParserWindowLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillmark {

namespace {

// share per cent of an extent, to the nearest unit.
std::int32_t ShareOf(float sngShare, std::int32_t lngExtent)
{
    return static_cast<std::int32_t>(std::lround(static_cast<double>(sngShare) * lngExtent / 100.0));
}

std::int32_t NotNegative(std::int32_t lngValue) { return std::max<std::int32_t>(lngValue, 0); }

}  // namespace

HorizontalLayout LayoutHorizontally(std::int32_t lngInnerWidth, const PaneShares& shares, bool bolPreviewVisible,
                                    const LayoutMetrics& metrics)
{
    HorizontalLayout layout;
    // At 10000 wide with shares 30 and 25 and dividers of 70, the tree takes 3000, the properties
    // start at 3070, the preview at 7500 and its divider at 7430, which leaves the properties
    // 4360.
    layout.lngTreeWidth = NotNegative(ShareOf(shares.sngTreeWidthPercentual, lngInnerWidth));
    layout.lngDividerLeft = layout.lngTreeWidth;
    layout.lngPropertiesLeft = layout.lngDividerLeft + metrics.lngDividerSize;
    std::int32_t lngRightEdge = lngInnerWidth;
    if (bolPreviewVisible) {
        layout.lngPreviewLeft = lngInnerWidth - ShareOf(shares.sngCPVWidthPercentual, lngInnerWidth);
        layout.lngPreviewWidth = NotNegative(lngInnerWidth - layout.lngPreviewLeft);
        layout.lngDivider2Left = layout.lngPreviewLeft - metrics.lngDividerSize;
        lngRightEdge = layout.lngDivider2Left;
    }
    layout.lngPropertiesWidth = NotNegative(lngRightEdge - layout.lngPropertiesLeft);
    layout.lngFullWidth = NotNegative(lngInnerWidth);
    return layout;
}

VerticalLayout LayoutVertically(std::int32_t lngInnerHeight, const PaneShares& shares, bool bolHexVisible,
                                const LayoutMetrics& metrics)
{
    VerticalLayout layout;
    if (bolHexVisible) {
        // The status bar comes out of the panel's own share: at 6000 high with share 30, bar 310
        // and divider 70, the top is 4200, the height 1490 and the divider 4130.
        layout.lngHexTop = lngInnerHeight - ShareOf(shares.sngHexWindowHeight, lngInnerHeight);
        layout.lngHexHeight = std::abs(lngInnerHeight - layout.lngHexTop - metrics.lngStatusBarHeight);
        layout.lngDivider3Top = layout.lngHexTop - metrics.lngDividerSize;
    } else {
        layout.lngDivider3Top = lngInnerHeight - metrics.lngStatusBarHeight;
    }
    layout.lngPaneHeight = NotNegative(layout.lngDivider3Top);
    return layout;
}

StatusBarLayout LayoutStatusBar(std::int32_t lngInnerWidth, std::int32_t lngCancelWidth,
                                std::int32_t lngPageCountWidth, std::int32_t lngSFCountWidth,
                                const LayoutMetrics& metrics)
{
    StatusBarLayout layout;
    layout.lngProgressLeft = metrics.lngStatusBarMargin;
    // Placed from the right edge inwards, each control by the one before it; the progress bar gets
    // what remains.
    layout.lngCancelLeft = lngInnerWidth - lngCancelWidth;
    layout.lngPageCountLeft = layout.lngCancelLeft - metrics.lngStatusBarGap - lngPageCountWidth;
    layout.lngSFCountLeft = layout.lngPageCountLeft - metrics.lngStatusBarGap - lngSFCountWidth;
    layout.lngProgressWidth = NotNegative(layout.lngSFCountLeft - metrics.lngStatusBarGap);
    return layout;
}

LayoutPass CheckLayoutPass(std::int32_t lngOuter, std::int32_t lngLast, std::int32_t lngMinimum, bool bolMaximized)
{
    // Tested first, so that a window put back to its last size is skipped here and not restored
    // again.
    if (lngOuter == lngLast)
        return LayoutPass::Skip;
    if (lngOuter > lngMinimum)
        return LayoutPass::Layout;
    return bolMaximized ? LayoutPass::Skip : LayoutPass::Restore;
}

double DividerPercent(std::int32_t lngPosition, std::int32_t lngExtent)
{
    if (lngExtent <= 0)
        return -1.0;
    return static_cast<double>(lngPosition) * 100.0 / lngExtent;
}

bool MoveTreeDivider(PaneShares& shares, double p)
{
    // The middle pane keeps over 10 per cent: with a preview share of 25, p must stay below 65.
    // The negated range refuses a NaN too.
    if (!(p > 10.0 && p < 90.0 - shares.sngCPVWidthPercentual))
        return false;
    shares.sngTreeWidthPercentual = static_cast<float>(p);
    return true;
}

bool MovePreviewDivider(PaneShares& shares, double p)
{
    if (!(p > shares.sngTreeWidthPercentual + 10.0 && p < 90.0))
        return false;
    shares.sngCPVWidthPercentual = static_cast<float>(100.0 - p);
    return true;
}

bool MoveHexDivider(PaneShares& shares, double p)
{
    if (!(p > 30.0 && p < 80.0))
        return false;
    shares.sngHexWindowHeight = static_cast<float>(100.0 - p);
    return true;
}

}  // namespace quillmark
