// The mark-up of tree captions. A caption may begin with tags that the tree
// draws instead of showing them: "<b>" (bold), "<color=#RRGGBB>" (a colour,
// red, green and blue as two hexadecimal digits each) and "<color=clred>"
// (red). Tags have no closing form; they apply to the whole caption. Anything
// else, such as a "<" in a resource name, is text.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillmark {

struct CaptionStyle {
    bool bold = false;
    bool colored = false;
    std::uint32_t rgb = 0;  // 0xRRGGBB when colored
    std::string_view text;  // the caption behind its leading tags
};

// Reads the leading tags of a caption; a later colour tag overrides an
// earlier one. The text view points into `caption`.
CaptionStyle ParseCaptionTags(std::string_view caption);

}  // namespace quillmark
