#include "shell/WindowCascade.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quillmark {

namespace {

// The coordinates of the window system, those of X11 (16 bits with a sign):
// the cascade's sums of them stay far within an int.
constexpr int kLeastCoordinate = -32768;
constexpr int kGreatestCoordinate = 32767;

}  // namespace

std::string StarterWindowText(const StarterWindow& starter)
{
    return std::to_string(starter.intLeft) + "," + std::to_string(starter.intTop) + "," +
           std::to_string(starter.intWidth) + "," + std::to_string(starter.intHeight) + "," +
           std::to_string(starter.intStep);
}

std::optional<StarterWindow> StarterWindowOf(std::string_view strText)
{
    std::array<int, 5> values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::size_t lngEnd = k + 1 < values.size() ? strText.find(',') : strText.size();
        if (lngEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view strValue = strText.substr(0, lngEnd);
        const auto [end, error] = std::from_chars(strValue.data(), strValue.data() + strValue.size(), values[k]);
        if (error != std::errc{} || end != strValue.data() + strValue.size() || strValue.empty())
            return std::nullopt;
        strText.remove_prefix(std::min(lngEnd + 1, strText.size()));
    }
    const StarterWindow starter{values[0], values[1], values[2], values[3], values[4]};
    const auto isCoordinate = [](int intValue) {
        return intValue >= kLeastCoordinate && intValue <= kGreatestCoordinate;
    };
    const auto isLength = [](int intValue) { return intValue > 0 && intValue <= kGreatestCoordinate; };
    if (!isCoordinate(starter.intLeft) || !isCoordinate(starter.intTop) || !isLength(starter.intWidth) ||
        !isLength(starter.intHeight) || !isLength(starter.intStep))
        return std::nullopt;
    return starter;
}

ScreenRect CascadedWindow(const StarterWindow& starter, const ScreenRect& area)
{
    // The step is the height of the title bar, which the frame adds above the inner size.
    const int intStep = starter.intStep;
    ScreenRect window;
    // Room for one step within the area, however large the starter.
    window.intWidth = std::max(1, std::min(starter.intWidth, area.intWidth - intStep));
    window.intHeight = std::max(1, std::min(starter.intHeight, area.intHeight - 2 * intStep));
    window.intLeft = std::max(starter.intLeft + intStep, area.intLeft);
    window.intTop = std::max(starter.intTop + intStep, area.intTop);
    if (window.Right() > area.Right() || window.Bottom() + intStep > area.Bottom()) {
        // The cascade begins again at the area's corner.
        window.intLeft = area.intLeft;
        window.intTop = area.intTop;
        if (window.intLeft == starter.intLeft && window.intTop == starter.intTop) {
            window.intLeft += intStep;
            window.intTop += intStep;
        }
    }
    return window;
}

}  // namespace quillmark
