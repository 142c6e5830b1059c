/*
 * Decides by two small tables whether an engine message gets a row in the messages window and how
 * that row looks.
 */
#include "shell/ViewerLog.h"

#include <algorithm>
#include <array>

namespace quillmark {

namespace {

// Message numbers of the engine that never reach the messages window.
constexpr std::array<std::int32_t, 4> kDroppedNumbers{1038, 2014, 3015, 3204};

struct SeverityRow {
    std::int32_t intSeverity;
    ViewerLogRow row;
};
constexpr std::array kSeverityRows{
    SeverityRow{2, {"W", false}},
    SeverityRow{3, {"E", true}},
    SeverityRow{4, {"F", true}},
};

}  // namespace

std::optional<ViewerLogRow> ViewerLogRowFor(std::int32_t lngNumber, std::int32_t intSeverity)
{
    // The number is tested before the severity, so 1038 is dropped even as a fatal error.
    if (std::ranges::find(kDroppedNumbers, lngNumber) != kDroppedNumbers.end())
        return std::nullopt;
    const auto found = std::ranges::find(kSeverityRows, intSeverity, &SeverityRow::intSeverity);
    // Severities without a table row, such as 0 and 1, are dropped too.
    if (found == kSeverityRows.end())
        return std::nullopt;
    return found->row;
}

}  // namespace quillmark
