/*
 * Strips known tags from the front of a caption in a loop, noting each in a CaptionStyle. The
 * first thing that is not a complete, valid tag ends the loop and starts the text.
 */
#include "platform/nodetree/CaptionTags.h"

#include <optional>

#include "platform/os/TextLines.h"

namespace quillmark {

namespace {

constexpr std::string_view kBold = "<b>";
constexpr std::string_view kColorStart = "<color=";
constexpr std::string_view kRed = "clred";
constexpr std::uint32_t kRedRgb = 0xFF0000;

// The colour of a tag's value ("clred" or "#" and six hexadecimal digits).
std::optional<std::uint32_t> colorValue(std::string_view value) {
    if (value == kRed) return kRedRgb;
    std::uint32_t rgb = 0;
    // The size test comes first, so value[0] exists; "#12345" fails it.
    if (value.size() != 7 || value[0] != '#' || !ParseHexNumber(value.substr(1), 6, rgb)) return std::nullopt;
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
        // A bad tag stays in the text while earlier ones count: "<b><color=blue>x" gives bold and
        // the text "<color=blue>x".
        if (!rgb) break;
        style.colored = true;
        style.rgb = *rgb;
        caption.remove_prefix(end + 1);
    }
    style.text = caption;
    return style;
}

}  // namespace quillmark
