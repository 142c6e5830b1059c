#include "descriptions/CaptionMarkup.h"

#include "decoder/NamedCodes.h"
#include "platform/nodetree/CaptionTags.h"

namespace quillmark {

namespace {
constexpr std::string_view kBoldTag = "<b>";
}

std::string RedCaption(std::string_view caption)
{
    const CaptionStyle style = ParseCaptionTags(caption);
    std::string red(strRedCaptionTag);
    if (style.bold)
        red += kBoldTag;
    red += style.text;
    return red;
}

std::string FolderCaption(const Settings& settings, std::string_view caption)
{
    std::string shown(caption);
    if (settings.intFolderBold == 1)
        shown.insert(0, kBoldTag);
    if (settings.intFolderColored == 1)
        shown = "<color=#" + settings.strFolderColorHex + ">" + shown;
    return shown;
}

void MarkNodeRed(const INode& node)
{
    for (INode current = node; current; current = current.Parent())
        current.SetText(RedCaption(current.Text()));
}

std::string CaptionDisplayText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code != 0x7F) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\r': shown += "\\r"; break;
        case '\n': shown += "\\n"; break;
        case '\t': shown += "\\t"; break;
        default:
            shown += "\\x";
            shown += HexByte(code);
            break;
        }
    }
    return shown;
}

}  // namespace quillmark
