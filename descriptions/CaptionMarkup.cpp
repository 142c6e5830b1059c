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
    AppendWithEscapedControls(shown, text);
    return shown;
}

void AppendWithEscapedControls(std::string& out, std::string_view text, std::string_view keep)
{
    std::size_t lngRun = 0;  // start of the run of characters copied as they stand
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto code = static_cast<unsigned char>(c);
        if ((code >= 0x20 && code != 0x7F) || keep.find(c) != std::string_view::npos)
            continue;
        out.append(text.substr(lngRun, i - lngRun));
        lngRun = i + 1;
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\x";
            out += HexByte(code);
            break;
        }
    }
    out.append(text.substr(lngRun));
}

}  // namespace quillmark
