// The main window's commands that the parser windows switch as they open,
// become active and close.
#pragma once

#include <array>
#include <string_view>

namespace quillmark::ParserWindowCommands {

// Enabled when a parser window opens; disabled when the last one closes.
inline constexpr std::array<std::string_view, 22> FileCommands{
    "mnuFileSaveDump",   "mnuFileSaveDumpAs",     "mnuFileClose",       "mnuFileReload",
    "mnuEditFind",       "mnuEditFindNext",       "mnuEditTreeExpand",  "mnuEditTreeCollapse",
    "mnuWindowsCascade", "mnuWindowsTileHorizontal", "mnuWindowsTileVertical", "mnuWindowsCloseAll",
    "tlbClose",          "tlbFind",               "tlbFindNext",        "tlbExpand",
    "tlbCollapse",       "tlbCascade",            "tlbHorizontal",      "tlbVertical",
    "tlbTextdump",       "tlbReload"};

// Disabled when a parser window opens, until its file has shown a page.
inline constexpr std::string_view PreviewCommand = "tlbPreview";

// Disabled in addition when the last parser window closes.
inline constexpr std::array<std::string_view, 4> ClosingCommands{
    "mnuFileExtractResource", "tlbPreview", "tlbMessages", "tlbExtractResource"};

// The toolbar buttons of the preview, shown and hidden together, in toolbar order.
inline constexpr std::array<std::string_view, 12> PreviewButtons{
    "tlbSeparator8",  "tlbTurnLeft", "tlbTurnRight", "tlbSeparator9", "tlbFitToWidth",  "tlbFitToSize",
    "tlbSeparator10", "tlbZoomOut",  "tlbZoom100",   "tlbZoomIn",     "tlbSeparator11", "tlbPrint"};

}  // namespace quillmark::ParserWindowCommands
