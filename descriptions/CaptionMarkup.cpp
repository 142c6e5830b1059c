#include "descriptions/CaptionMarkup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "decoder/NamedCodes.h"
#include "platform/nodetree/CaptionTags.h"

namespace quillmark {

namespace {

constexpr std::string_view kBoldTag = "<b>";

// True when one of the eight bytes of the word is below X'20' or is X'7F'
// (bytes of X'80' and above count as neither).
constexpr bool HasControlByte(std::uint64_t word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHigh;
    const std::uint64_t del = word ^ (kOnes * 0x7F);
    return ((below | ((del - kOnes) & ~del & kHigh))) != 0;
}

}  // namespace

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
    // The few characters kept are looked at in place: dump lines are full of tabs.
    const auto kept = [keep](char c) { return std::find(keep.begin(), keep.end(), c) != keep.end(); };
    std::size_t lngRun = 0;  // start of the run of characters copied as they stand
    std::size_t i = 0;
    while (i < text.size()) {
        // Eight characters at a time while none of them is a control character.
        if (i + 8 <= text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            if (!HasControlByte(word)) {
                i += 8;
                continue;
            }
        }
        const char c = text[i];
        const auto code = static_cast<unsigned char>(c);
        ++i;
        if ((code >= 0x20 && code != 0x7F) || kept(c))
            continue;
        out.append(text.substr(lngRun, i - 1 - lngRun));
        lngRun = i;
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\x";
            AppendHexByte(out, code);
            break;
        }
    }
    out.append(text.substr(lngRun));
}

void ExtendCaption(const INode& node, std::string_view separator, std::string_view text)
{
    if (!node)
        return;
    const std::string_view current = node.Text();
    std::string caption;
    caption.reserve(current.size() + separator.size() + text.size());
    caption.append(current);
    caption.append(separator);
    AppendWithEscapedControls(caption, text);
    node.SetText(caption);
}

}  // namespace quillmark
