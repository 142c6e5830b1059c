// The main window's registry values: placement defaults and limits, the state,
// the pane shares, and what closing writes.
#include <gtest/gtest.h>

#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"
#include "shell/MainWindowValues.h"
#include "tests/settings/SettingsTestEnvironment.h"

namespace quillmark {
namespace {

// Checks how the main window's placement, state and pane shares go to and from the registry. SetUp
// creates the program key before each test, because closing cannot write without it. A test then
// stores raw values and reads them through the Read functions, or writes with
// WriteMainWindowValues and looks at the stored numbers through Stored. Edges and sizes are in
// twips, and the fixture's screen sets the limits for them.
class MainWindowValuesTest : public testing::SettingsTestEnvironment {
protected:
    void SetUp() override { ASSERT_EQ(clsSillyFunctions::CreateRegistryKey(strProgramKey), 0); }

    static int32_t Stored(std::string_view strName)
    {
        // The fallback -12345 is a number that no test here expects, so a missing value cannot
        // pass for a stored one.
        int32_t lngValue = -12345;
        clsSillyFunctions::GetRegistryValue(strProgramKey, strName, lngValue, -12345);
        return lngValue;
    }

    // 1280 x 1024 pixels at 15 twips per pixel; one screen.
    const ScreenTwips screen{19200, 15360, 19200, 15360};
};

TEST_F(MainWindowValuesTest, DefaultsFromTheScreen)
{
    // With no values stored yet, top and left are 5 % of the screen and width and height 90 %:
    // 0.05 x 15360 = 768 and 0.9 x 19200 = 17280.
    const WindowPlacement placement = ReadWindowPlacement(screen);
    EXPECT_EQ(placement.lngTop, 768);
    EXPECT_EQ(placement.lngLeft, 960);
    EXPECT_EQ(placement.lngWidth, 17280);
    EXPECT_EQ(placement.lngHeight, 13824);
    EXPECT_EQ(ReadWindowState(), WindowStateNormal);
    const PaneShares panes = ReadPaneShares();
    EXPECT_EQ(panes.sngTreeWidthPercentual, 30.0f);
    EXPECT_EQ(panes.sngCPVWidthPercentual, 30.0f);
    EXPECT_EQ(panes.sngHexWindowHeight, 20.0f);
}

TEST_F(MainWindowValuesTest, EdgesOutsideTheDesktopBecomeZero)
{
    struct Case {
        int32_t lngTop, lngLeft, lngWantTop, lngWantLeft;
    };
    // An edge equal to the desktop's size still counts as inside: 15360 stays, while 15361 becomes
    // 0, as do -1 and -300.
    for (const Case& c : {Case{-1, -300, 0, 0}, Case{15361, 19201, 0, 0}, Case{15360, 19200, 15360, 19200},
                          Case{100, 200, 100, 200}}) {
        clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowTop", c.lngTop);
        clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowLeft", c.lngLeft);
        const WindowPlacement placement = ReadWindowPlacement(screen);
        EXPECT_EQ(placement.lngTop, c.lngWantTop) << c.lngTop;
        EXPECT_EQ(placement.lngLeft, c.lngWantLeft) << c.lngLeft;
    }
    // A second screen to the right: its edges are on the desktop.
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowLeft", 25000);
    // The limit is the desktop's width of 38400, not the single screen's 19200, so 25000 is kept.
    EXPECT_EQ(ReadWindowPlacement({19200, 15360, 38400, 15360}).lngLeft, 25000);
}

TEST_F(MainWindowValuesTest, UnknownWindowStateIsNormal)
{
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowState", 2);
    EXPECT_EQ(ReadWindowState(), WindowStateMaximized);
    clsSillyFunctions::SetRegistryValue(strProgramKey, "WindowState", 7);
    EXPECT_EQ(ReadWindowState(), WindowStateNormal);
}

TEST_F(MainWindowValuesTest, ClosingWritesEverythingAndEdgesOnlyWhenNormal)
{
    RecentFiles files;
    files.SetSlot(1, "/a.afp");
    files.SetSlot(3, "/c.afp");
    // The shares are stored as whole numbers, so these values cover rounding down, rounding up and
    // an exact half.
    const PaneShares panes{33.4f, 33.6f, 20.5f};
    ASSERT_EQ(WriteMainWindowValues(files, WindowStateNormal, {10, 20, 3000, 2000}, panes), 0);
    EXPECT_EQ(Stored("WindowTop"), 10);
    EXPECT_EQ(Stored("WindowLeft"), 20);
    EXPECT_EQ(Stored("WindowWidth"), 3000);
    EXPECT_EQ(Stored("WindowHeight"), 2000);
    EXPECT_EQ(Stored("TreeWidthPercentual"), 33);
    EXPECT_EQ(Stored("CPVWidthPercentual"), 34);
    EXPECT_EQ(Stored("HexWindowHeight"), 20);  // halves to even
    RecentFiles read;
    read.Load();
    EXPECT_EQ(read.Slot(1), "/a.afp");
    // The gap at slot 2 survives writing and loading; the list is not closed up.
    EXPECT_EQ(read.Slot(2), "");
    EXPECT_EQ(read.Slot(3), "/c.afp");

    // Maximised: the state is written, the edges and size stay as they were.
    ASSERT_EQ(WriteMainWindowValues(files, WindowStateMaximized, {99, 99, 99, 99}, panes), 0);
    EXPECT_EQ(Stored("WindowState"), WindowStateMaximized);
    EXPECT_EQ(Stored("WindowTop"), 10);
    EXPECT_EQ(Stored("WindowWidth"), 3000);
}

TEST_F(MainWindowValuesTest, NothingIsWrittenWithoutTheProgramKey)
{
    // SetUp made the key, so it has to be deleted before the write can fail with a nonzero result.
    ASSERT_EQ(clsSillyFunctions::DeleteRegistryKey(strProgramKey), 0);
    EXPECT_NE(WriteMainWindowValues(RecentFiles{}, WindowStateNormal, {}, {}), 0);
}

}  // namespace
}  // namespace quillmark
