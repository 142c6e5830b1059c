// Which of the viewing engine's log messages become rows of the messages
// window, under the source "Viewer": warnings ("W"), errors and fatal errors
// ("E", "F", highlighted); notes, verbose messages and four message numbers
// are dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillmark {

inline constexpr std::string_view strViewerSource = "Viewer";

struct ViewerLogRow {
    std::string_view strSeverity;
    bool bolHighlight = false;
};

// The row for a message of the engine's severity (0 verbose to 4 fatal);
// nothing when the message is dropped.
std::optional<ViewerLogRow> ViewerLogRowFor(std::int32_t lngNumber, std::int32_t intSeverity);

}  // namespace quillmark
