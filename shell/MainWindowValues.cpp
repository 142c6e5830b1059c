/*
 * Reads and writes the main window's stored values under the program key. The read functions fetch
 * one value at a time through ReadNumber and replace a bad edge or state with a usable one.
 * WriteMainWindowValues gathers everything into one list first and hands it to the settings store
 * in a single call. Pane shares are floats in memory but whole numbers in the store, so a fraction
 * is lost between two runs.
 */
#include "shell/MainWindowValues.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "settings/Settings.h"
#include "settings/UserSettingsStore.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

// The default is both the starting value and the fallback given to the call.
int32_t ReadNumber(std::string_view strName, int32_t lngDefault)
{
    int32_t lngValue = lngDefault;
    clsSillyFunctions::GetRegistryValue(strProgramKey, strName, lngValue, lngDefault);
    return lngValue;
}

// For a screen 16,200 twips high, 0.05 gives 810 and 0.9 gives 14,580.
int32_t Share(int32_t lngScreen, double dblFactor)
{
    return static_cast<int32_t>(std::lround(lngScreen * dblFactor));
}

// A share as a whole number: to nearest, halves to even (the default rounding mode).
int32_t RoundedShare(float sngShare)
{
    // 30.5 becomes 30 and 31.5 becomes 32.
    const double dblRounded = std::nearbyint(static_cast<double>(sngShare));
    // NaN would pass both range tests below, as its comparisons are false, and converting it to an
    // integer is undefined.
    if (!std::isfinite(dblRounded))
        return 0;
    if (dblRounded < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (dblRounded > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(dblRounded);
}

}  // namespace

WindowPlacement ReadWindowPlacement(const ScreenTwips& screen)
{
    WindowPlacement placement;
    placement.lngTop = ReadNumber("WindowTop", Share(screen.lngScreenHeight, 0.05));
    // The limit is the desktop, not the primary screen, so an edge on a second screen below it is
    // kept. An edge equal to the limit is kept too.
    if (placement.lngTop < 0 || placement.lngTop > screen.lngDesktopHeight)
        placement.lngTop = 0;
    placement.lngLeft = ReadNumber("WindowLeft", Share(screen.lngScreenWidth, 0.05));
    if (placement.lngLeft < 0 || placement.lngLeft > screen.lngDesktopWidth)
        placement.lngLeft = 0;
    placement.lngWidth = ReadNumber("WindowWidth", Share(screen.lngScreenWidth, 0.9));
    placement.lngHeight = ReadNumber("WindowHeight", Share(screen.lngScreenHeight, 0.9));
    return placement;
}

int32_t ReadWindowState()
{
    const int32_t lngState = ReadNumber("WindowState", WindowStateNormal);
    // The range test relies on the three states being consecutive numbers.
    return lngState >= WindowStateNormal && lngState <= WindowStateMaximized ? lngState : WindowStateNormal;
}

PaneShares ReadPaneShares()
{
    PaneShares panes;
    panes.sngTreeWidthPercentual = static_cast<float>(ReadNumber("TreeWidthPercentual", 30));
    panes.sngCPVWidthPercentual = static_cast<float>(ReadNumber("CPVWidthPercentual", 30));
    panes.sngHexWindowHeight = static_cast<float>(ReadNumber("HexWindowHeight", 20));
    return panes;
}

int32_t WriteMainWindowValues(const RecentFiles& recentFiles, int32_t lngWindowState,
                              const WindowPlacement& placement, const PaneShares& panes)
{
    std::vector<RegistryNamedValue> colValues;
    // Empty slots are written too, so that they replace names stored earlier.
    for (int16_t n = 1; n <= RecentFiles::kSlotCount; ++n)
        colValues.emplace_back(RecentFiles::ValueName(n), recentFiles.Slot(n));
    colValues.emplace_back("WindowState", lngWindowState);
    // For a minimised or maximised window the stored edges and size stay those of an earlier
    // normal one.
    if (lngWindowState == WindowStateNormal) {
        colValues.emplace_back("WindowTop", placement.lngTop);
        colValues.emplace_back("WindowLeft", placement.lngLeft);
        colValues.emplace_back("WindowWidth", placement.lngWidth);
        colValues.emplace_back("WindowHeight", placement.lngHeight);
    }
    colValues.emplace_back("TreeWidthPercentual", RoundedShare(panes.sngTreeWidthPercentual));
    colValues.emplace_back("CPVWidthPercentual", RoundedShare(panes.sngCPVWidthPercentual));
    colValues.emplace_back("HexWindowHeight", RoundedShare(panes.sngHexWindowHeight));
    return ProcessSettingsStore().SetValues(strProgramKey, colValues);
}

}  // namespace quillmark
