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
}

// The variable comes from outside: only numbers that the window system's
// coordinates hold are taken; anything else is ignored as a whole.
TEST(WindowCascadeTest, OnlyAPlaceWithinTheWindowSystemsCoordinatesIsTaken)
{
    const char* const colIgnored[] = {
        // malformed
        "", "1,2,3,4", "1,2,3,4,5,6", "1,2,3,4,5,", ",1,2,3,4,5", "a,2,3,4,5", "1, 2,3,4,5", "1,2,3,4,5 ",
        "+1,2,3,4,5", "0x10,2,3,4,5", "1.5,2,3,4,5", "1e3,2,3,4,5", "1,,2,3,4",
        // no size or step
        "1,2,0,4,5", "1,2,3,0,5", "1,2,3,4,0", "1,2,-3,4,5", "1,2,3,4,-5",
        // sums of these overflowed an int
        "2147483647,0,100,100,2147483647", "0,2147483647,100,100,24", "0,0,100,100,2147483647",
        "-2147483648,-2147483648,100,100,24", "0,0,2147483647,2147483647,24",
        // beyond the window system's coordinates, and beyond an int
        "32768,0,100,100,24", "0,-32769,100,100,24", "0,0,32768,100,24", "0,0,100,32768,24",
        "0,0,100,100,32768", "99999999999,0,100,100,24", "0,0,100,100,-99999999999",
    };
    for (const char* strText : colIgnored)
        EXPECT_FALSE(StarterWindowOf(strText).has_value()) << strText;

    const ScreenRect area{0, 30, 1600, 970};
    const StarterWindow colTaken[] = {
        {-32768, -32768, 1, 1, 1},
        {32767, 32767, 32767, 32767, 32767},
        {-32768, 32767, 32767, 1, 32767},
        {0, 0, 32767, 32767, 1},
    };
    for (const StarterWindow& starter : colTaken) {
        const std::string strText = StarterWindowText(starter);
        ASSERT_EQ(StarterWindowOf(strText), starter) << strText;
        // The farthest places still give a window on the area.
        const ScreenRect window = CascadedWindow(starter, area);
        EXPECT_GE(window.intLeft, area.intLeft) << strText;
        EXPECT_GE(window.intTop, area.intTop) << strText;
        EXPECT_GE(window.intWidth, 1) << strText;
        EXPECT_GE(window.intHeight, 1) << strText;
        EXPECT_LE(window.Right(), area.Right()) << strText;
        EXPECT_LE(window.Bottom(), area.Bottom()) << strText;
    }
}

}  // namespace
}  // namespace quillmark
