// Where the messages window first appears.
#include <gtest/gtest.h>

#include "settings/MessagesPlacement.h"

namespace quillmark {
namespace {

struct PlacementCase {
    const char* strName;
    ScreenRect main;
    int intWidth;
    int intHeight;
    int intX;
    int intY;
};

TEST(MessagesPlacementTest, BelowOrAtTheLowerEdgeOfTheMainWindowAndOnTheScreen)
{
    const ScreenRect screen{0, 0, 1600, 1000};
    const PlacementCase cases[] = {
        {"room below", {100, 50, 1000, 600}, 800, 200, 100, 650},
        {"no room below: against the lower edge", {80, 50, 1440, 900}, 800, 200, 80, 750},
        {"main window partly off to the left", {-300, 40, 1000, 900}, 800, 200, 0, 740},
        {"main window off to the right", {1200, 40, 1000, 900}, 800, 200, 800, 740},
        {"main window above the screen", {0, -500, 1000, 400}, 800, 200, 0, 0},
        {"window taller than the screen", {0, 0, 1600, 1000}, 800, 1200, 0, 0},
    };
    for (const PlacementCase& test : cases) {
        const ScreenPoint point = FirstMessagesWindowPosition(test.main, test.intWidth, test.intHeight, screen);
        EXPECT_EQ(point.intX, test.intX) << test.strName;
        EXPECT_EQ(point.intY, test.intY) << test.strName;
        // The menu bar and toolbar (the main window's top 100 pixels) stay free when the main window is on screen.
        if (test.main.intTop >= 0 && test.main.intHeight > test.intHeight + 100 && test.intHeight <= screen.intHeight) {
            EXPECT_GE(point.intY, test.main.intTop + 100) << test.strName;
        }
    }
}

}  // namespace
}  // namespace quillmark
