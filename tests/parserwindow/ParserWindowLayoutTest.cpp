// The parser window's layout as tables: the panes by their shares, the passes
// that run or snap back, the divider ranges and the status bar.
#include <gtest/gtest.h>

#include "parserwindow/ParserWindowLayout.h"

namespace quillmark {
namespace {

const LayoutMetrics kTwips;  // 70 twips dividers, a 310 twips status bar, 9,000 by 6,000 minimum

TEST(ParserWindowLayoutTest, HorizontalPassByTheShares)
{
    struct Case {
        std::int32_t lngInner;
        PaneShares shares;
        bool bolPreview;
        HorizontalLayout expected;
    };
    const Case cases[] = {
        // Defaults with the preview: the tree the left 30 %, the preview the right 30 %.
        {15000, {}, true, {4500, 4500, 4570, 5860, 10430, 10500, 4500, 15000}},
        // Without the preview the property pane reaches the right edge.
        {15000, {}, false, {4500, 4500, 4570, 10430, 0, 0, 0, 15000}},
        // Other shares, rounded to whole units.
        {10001, {25.0f, 15.0f, 20.0f}, true, {2500, 2500, 2570, 5861, 8431, 8501, 1500, 10001}},
    };
    for (const Case& c : cases) {
        const HorizontalLayout h = LayoutHorizontally(c.lngInner, c.shares, c.bolPreview, kTwips);
        EXPECT_EQ(h.lngTreeWidth, c.expected.lngTreeWidth) << c.lngInner;
        EXPECT_EQ(h.lngDividerLeft, c.expected.lngDividerLeft);
        EXPECT_EQ(h.lngPropertiesLeft, c.expected.lngPropertiesLeft);
        EXPECT_EQ(h.lngPropertiesWidth, c.expected.lngPropertiesWidth);
        EXPECT_EQ(h.lngDivider2Left, c.expected.lngDivider2Left);
        EXPECT_EQ(h.lngPreviewLeft, c.expected.lngPreviewLeft);
        EXPECT_EQ(h.lngPreviewWidth, c.expected.lngPreviewWidth);
        EXPECT_EQ(h.lngFullWidth, c.expected.lngFullWidth);
        if (c.bolPreview) {  // the panes and dividers tile the width without gaps
            EXPECT_EQ(h.lngPropertiesLeft + h.lngPropertiesWidth + kTwips.lngDividerSize, h.lngPreviewLeft);
        }
    }
}

TEST(ParserWindowLayoutTest, VerticalPassByTheHexShare)
{
    // With the hex panel: it and the status bar take the bottom 20 %.
    const VerticalLayout hex = LayoutVertically(10000, PaneShares{}, true, kTwips);
    EXPECT_EQ(hex.lngHexTop, 8000);
    EXPECT_EQ(hex.lngHexHeight, 10000 - 8000 - 310);
    EXPECT_EQ(hex.lngDivider3Top, 7930);
    EXPECT_EQ(hex.lngPaneHeight, 7930);
    // Without it the panes reach down to the status bar.
    const VerticalLayout plain = LayoutVertically(10000, PaneShares{}, false, kTwips);
    EXPECT_EQ(plain.lngDivider3Top, 9690);
    EXPECT_EQ(plain.lngPaneHeight, 9690);
    EXPECT_EQ(plain.lngHexHeight, 0);
    // A hex share smaller than the status bar: the height stays positive.
    const VerticalLayout thin = LayoutVertically(1000, PaneShares{30.0f, 30.0f, 20.0f}, true, kTwips);
    EXPECT_EQ(thin.lngHexTop, 800);
    EXPECT_EQ(thin.lngHexHeight, 110);
}

TEST(ParserWindowLayoutTest, PassesRunSkipOrSnapBack)
{
    struct Case {
        std::int32_t lngOuter;
        std::int32_t lngLast;
        bool bolMaximized;
        LayoutPass expected;
    };
    const Case cases[] = {
        {12000, 12000, false, LayoutPass::Skip},     // the size did not change
        {12000, 11999, false, LayoutPass::Layout},   // lowered by one: lays out again
        {9001, 12000, false, LayoutPass::Layout},
        {9000, 12000, false, LayoutPass::Restore},   // 9,000 is too narrow
        {5000, 12000, true, LayoutPass::Skip},       // maximized and too small: not laid out
        {9000, 9000, false, LayoutPass::Skip},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckLayoutPass(c.lngOuter, c.lngLast, kTwips.lngMinimumWidth, c.bolMaximized), c.expected)
            << c.lngOuter << " after " << c.lngLast;
}

TEST(ParserWindowLayoutTest, DividersMoveOnlyInsideTheirRanges)
{
    struct Case {
        const char* strName;
        bool (*move)(PaneShares&, double);
        double p;
        bool bolAccepted;
        PaneShares expected;
    };
    const Case cases[] = {
        {"tree", &MoveTreeDivider, 60.0, false, {}},                 // not below 90 - 30
        {"tree", &MoveTreeDivider, 59.0, true, {59.0f, 30.0f, 20.0f}},
        {"tree", &MoveTreeDivider, 10.0, false, {}},
        {"tree", &MoveTreeDivider, 10.5, true, {10.5f, 30.0f, 20.0f}},
        {"preview", &MovePreviewDivider, 40.0, false, {}},           // not beyond tree + 10
        {"preview", &MovePreviewDivider, 40.5, true, {30.0f, 59.5f, 20.0f}},
        {"preview", &MovePreviewDivider, 90.0, false, {}},
        {"preview", &MovePreviewDivider, 89.0, true, {30.0f, 11.0f, 20.0f}},
        {"hex", &MoveHexDivider, 30.0, false, {}},
        {"hex", &MoveHexDivider, 79.5, true, {30.0f, 30.0f, 20.5f}},
        {"hex", &MoveHexDivider, 80.0, false, {}},
        {"hex", &MoveHexDivider, -1.0, false, {}},                   // an empty window
    };
    for (const Case& c : cases) {
        PaneShares shares;
        EXPECT_EQ(c.move(shares, c.p), c.bolAccepted) << c.strName << " " << c.p;
        EXPECT_FLOAT_EQ(shares.sngTreeWidthPercentual, c.expected.sngTreeWidthPercentual) << c.strName << " " << c.p;
        EXPECT_FLOAT_EQ(shares.sngCPVWidthPercentual, c.expected.sngCPVWidthPercentual) << c.strName << " " << c.p;
        EXPECT_FLOAT_EQ(shares.sngHexWindowHeight, c.expected.sngHexWindowHeight) << c.strName << " " << c.p;
    }
    EXPECT_DOUBLE_EQ(DividerPercent(4500, 15000), 30.0);
    EXPECT_LT(DividerPercent(10, 0), 0.0);
}

TEST(ParserWindowLayoutTest, HexDividerDraggedToTheEndsStopsInsideItsRange)
{
    // A drag over the whole height, a unit at a time: the panel keeps the last accepted share.
    const std::int32_t lngHeight = 6000;
    PaneShares down;
    for (std::int32_t y = 0; y <= lngHeight; ++y)
        MoveHexDivider(down, DividerPercent(y, lngHeight));
    EXPECT_GT(down.sngHexWindowHeight, 20.0f);
    EXPECT_LT(down.sngHexWindowHeight, 20.1f);
    PaneShares up;
    for (std::int32_t y = lngHeight; y >= 0; --y)
        MoveHexDivider(up, DividerPercent(y, lngHeight));
    EXPECT_LT(up.sngHexWindowHeight, 70.0f);
    EXPECT_GT(up.sngHexWindowHeight, 69.9f);
}

TEST(ParserWindowLayoutTest, StatusBarFromTheRight)
{
    const StatusBarLayout bar = LayoutStatusBar(12000, 1000, 800, 1200, kTwips);
    EXPECT_EQ(bar.lngCancelLeft, 11000);
    EXPECT_EQ(bar.lngPageCountLeft, 11000 - 20 - 800);
    EXPECT_EQ(bar.lngSFCountLeft, 10180 - 20 - 1200);
    EXPECT_EQ(bar.lngProgressLeft, 10);
    EXPECT_EQ(bar.lngProgressWidth, 8960 - 20);
    // Too narrow for the bar: it gets no width.
    EXPECT_EQ(LayoutStatusBar(2000, 1000, 800, 1200, kTwips).lngProgressWidth, 0);
}

}  // namespace
}  // namespace quillmark
