// The mark-up of a property text as the property pane draws it: the text cut
// into runs at its marker codes, each run with the format in force, and the
// web address that the pane's link runs spell.
//
// A marker is "°^°" and a two-character code, compared exactly:
//   "B~" bold on, "N~" bold off, "R~" red, "S~" black,
//   "H~" link start (blue and underlined), "L~" link end (black, not underlined).
// Bold is changed only by B~ and N~, underline only by H~ and L~, the colour
// by the other four, so a link or a red run can be bold. A marker with any
// other code is text: its three characters are kept, and the two characters
// after them stay part of the text that follows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

enum class PropertyColour { Black, Red, Blue };

struct PropertyFormat {
    bool bolBold = false;
    bool bolUnderline = false;
    PropertyColour colour = PropertyColour::Black;

    bool operator==(const PropertyFormat&) const = default;
};

struct PropertyRun {
    std::string strText;  // UTF-8, line ends as in the property text
    PropertyFormat format;

    bool operator==(const PropertyRun&) const = default;
};

// The runs of a property text, in order, starting black and regular; no run
// is empty, and two neighbours never have the same format.
std::vector<PropertyRun> PropertyRuns(std::string_view strText);

// The address to open for the joined characters of the link runs, by the
// rule "http://" in front unless the text begins with "http" in any case.
// Only web addresses are opened: none when the text is empty or the address
// does not begin with "http://" or "https://" (a text such as "httpx:..."
// could otherwise name any other kind of handler).
std::optional<std::string> LinkAddress(std::string_view strLinkText);

}  // namespace quillmark
