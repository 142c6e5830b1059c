/*
 * Cuts a marked-up text into formatted runs in one scan from left to right, and turns link text
 * into a web address. PropertyRuns adds the text before each mark under the format so far, then
 * CodeAt looks up the code and Apply changes the format for what follows. That one format is the
 * only state, so markers do not nest. LinkAddress stands apart and works on text already joined
 * from the link runs.
 */
#include "parserwindow/PropertyMarkup.h"

#include <array>
#include <utility>

#include "descriptions/PropertyMarker.h"
#include "platform/os/TextLines.h"

namespace quillmark {

namespace {

using PropertyMarker::Mark;

// What a code does to the format.
enum class Change { BoldOn, BoldOff, Red, Black, LinkStart, LinkEnd };

struct MarkerCode {
    std::string_view strCode;
    Change change;
};

constexpr std::array<MarkerCode, 6> kCodes{{
    {"B~", Change::BoldOn},
    {"N~", Change::BoldOff},
    {"R~", Change::Red},
    {"S~", Change::Black},
    {"H~", Change::LinkStart},
    {"L~", Change::LinkEnd},
}};
constexpr std::size_t kCodeLength = 2;

void Apply(Change change, PropertyFormat& format)
{
    switch (change) {
    case Change::BoldOn: format.bolBold = true; break;
    case Change::BoldOff: format.bolBold = false; break;
    case Change::Red: format.colour = PropertyColour::Red; break;
    case Change::Black: format.colour = PropertyColour::Black; break;
    // The colour in force before the link is not kept: red text that is interrupted by a link goes
    // on in black.
    case Change::LinkStart:
        format.colour = PropertyColour::Blue;
        format.bolUnderline = true;
        break;
    case Change::LinkEnd:
        format.colour = PropertyColour::Black;
        format.bolUnderline = false;
        break;
    }
}

// The codes are ASCII, and no byte of a multi-byte UTF-8 character is, so
// comparing the two bytes after the mark compares the two characters.
const MarkerCode* CodeAt(std::string_view strText, std::size_t lngPos)
{
    // The position is just behind a found mark, so it is at most the size and the subtraction
    // cannot wrap.
    if (strText.size() - lngPos < kCodeLength)
        return nullptr;
    const std::string_view strCode = strText.substr(lngPos, kCodeLength);
    for (const MarkerCode& code : kCodes) {
        if (code.strCode == strCode)
            return &code;
    }
    return nullptr;
}

void AddRun(std::vector<PropertyRun>& colRuns, std::string_view strText, const PropertyFormat& format)
{
    if (strText.empty())
        return;
    // A marker that changes nothing, such as bold on within bold text, must not split a run, so
    // equal neighbours are joined.
    if (!colRuns.empty() && colRuns.back().format == format)
        colRuns.back().strText += strText;
    else
        colRuns.push_back({std::string(strText), format});
}

}  // namespace

std::vector<PropertyRun> PropertyRuns(std::string_view strText)
{
    std::vector<PropertyRun> colRuns;
    PropertyFormat format;
    std::size_t lngPos = 0;
    for (;;) {
        const std::size_t lngMark = strText.find(Mark, lngPos);
        if (lngMark == std::string_view::npos)
            break;
        AddRun(colRuns, strText.substr(lngPos, lngMark - lngPos), format);
        const std::size_t lngAfterMark = lngMark + Mark.size();
        if (const MarkerCode* code = CodeAt(strText, lngAfterMark)) {
            Apply(code->change, format);
            lngPos = lngAfterMark + kCodeLength;
        } else {
            // The scan resumes right behind the mark, not two characters later, because another
            // marker may start there: in "°^°X°^°B~b" the first mark and X stay regular text and b
            // becomes bold.
            AddRun(colRuns, Mark, format);
            lngPos = lngAfterMark;
        }
    }
    AddRun(colRuns, strText.substr(lngPos), format);
    return colRuns;
}

std::optional<std::string> LinkAddress(std::string_view strLinkText)
{
    if (strLinkText.empty())
        return std::nullopt;
    constexpr std::string_view kHttp = "http";
    std::string strAddress(strLinkText);
    if (strLinkText.size() < kHttp.size() || !EqualsIgnoringCase(strLinkText.substr(0, kHttp.size()), kHttp))
        strAddress = "http://" + strAddress;
    const auto startsWith = [&strAddress](std::string_view strScheme) {
        return strAddress.size() > strScheme.size() &&
               EqualsIgnoringCase(std::string_view(strAddress).substr(0, strScheme.size()), strScheme);
    };
    if (!startsWith("http://") && !startsWith("https://"))
        return std::nullopt;
    return strAddress;
}

}  // namespace quillmark
