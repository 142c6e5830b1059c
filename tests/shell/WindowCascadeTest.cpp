// Where a further process's window appears: a step from the window that
// started it, within the screen's available area, never on top of it.
#include <gtest/gtest.h>

#include "shell/WindowCascade.h"

namespace quillmark {
namespace {

TEST(WindowCascadeTest, AStepDownAndRightWithinTheAvailableArea)
{
    const ScreenRect area{0, 30, 1600, 970};  // a panel above
    struct Case {
        const char* strWhat;
        StarterWindow starter;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"room for the step", {100, 100, 800, 600, 30}, {130, 130, 800, 600}},
        {"against the right edge: begins again at the corner", {780, 100, 800, 600, 30}, {0, 30, 800, 600}},
        {"its title bar would leave the bottom edge", {100, 350, 800, 600, 30}, {0, 30, 800, 600}},
        {"just room below", {100, 310, 800, 600, 30}, {130, 340, 800, 600}},
        {"as large as the area: one step smaller", {0, 30, 1600, 940, 30}, {30, 60, 1570, 910}},
        {"larger than the area", {-10, 0, 2000, 1200, 30}, {20, 30, 1570, 910}},
        {"left of the area", {-500, 200, 400, 300, 25}, {0, 225, 400, 300}},
    };
    for (const Case& c : cases) {
        const ScreenRect window = CascadedWindow(c.starter, area);
        EXPECT_EQ(window.intLeft, c.expected.intLeft) << c.strWhat;
        EXPECT_EQ(window.intTop, c.expected.intTop) << c.strWhat;
        EXPECT_EQ(window.intWidth, c.expected.intWidth) << c.strWhat;
        EXPECT_EQ(window.intHeight, c.expected.intHeight) << c.strWhat;
        // Whole within the area, and never exactly on the starter.
        EXPECT_GE(window.intLeft, area.intLeft) << c.strWhat;
        EXPECT_GE(window.intTop, area.intTop) << c.strWhat;
        EXPECT_LE(window.Right(), area.Right()) << c.strWhat;
        EXPECT_LE(window.Bottom() + c.starter.intStep, area.Bottom()) << c.strWhat;
        EXPECT_FALSE(window.intLeft == c.starter.intLeft && window.intTop == c.starter.intTop) << c.strWhat;
    }
}

TEST(WindowCascadeTest, ThePlaceTravelsAsText)
{
    const StarterWindow starter{-1280, 40, 1024, 700, 28};
    EXPECT_EQ(StarterWindowText(starter), "-1280,40,1024,700,28");
    EXPECT_EQ(StarterWindowOf(StarterWindowText(starter)), starter);
    for (const char* strBad : {"", "1,2,3,4", "1,2,3,4,5,6", "a,2,3,4,5", "1,2,0,4,5", "1,2,3,4,0", "1, 2,3,4,5"})
        EXPECT_FALSE(StarterWindowOf(strBad).has_value()) << strBad;
}

}  // namespace
}  // namespace quillmark
