#include "platform/nodetree/CaptionTags.h"

#include <optional>

namespace quillmark {

namespace {

constexpr std::string_view kBold = "<b>";
constexpr std::string_view kColorStart = "<color=";
constexpr std::string_view kRed = "clred";
constexpr std::uint32_t kRedRgb = 0xFF0000;

std::optional<std::uint32_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    return std::nullopt;
}

// The colour of a tag's value ("clred" or "#" and six hexadecimal digits).
std::optional<std::uint32_t> colorValue(std::string_view value) {
    if (value == kRed) return kRedRgb;
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : value.substr(1)) {
        const auto digit = hexDigit(c);
        if (!digit) return std::nullopt;
        rgb = rgb * 16 + *digit;
    }
    return rgb;
}

}  // namespace

CaptionStyle ParseCaptionTags(std::string_view caption) {
    CaptionStyle style;
    while (true) {
        if (caption.starts_with(kBold)) {
            style.bold = true;
            caption.remove_prefix(kBold.size());
            continue;
        }
        if (!caption.starts_with(kColorStart)) break;
        const std::size_t end = caption.find('>');
        if (end == std::string_view::npos) break;
        const auto rgb = colorValue(caption.substr(kColorStart.size(), end - kColorStart.size()));
        if (!rgb) break;
        style.colored = true;
        style.rgb = *rgb;
        caption.remove_prefix(end + 1);
    }
    style.text = caption;
    return style;
}

}  // namespace quillmark
