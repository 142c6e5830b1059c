// The formatting codes inside property texts and the characters that shape
// property lines. A code is the mark "°^°" and two characters; the property
// pane draws the codes as bold, red, black and link runs and shows none of
// their characters. In a buffer they count like any other characters.
#pragma once

#include <string_view>

namespace quillmark::PropertyMarker {

inline constexpr std::string_view Mark = "\u00B0^\u00B0";
inline constexpr std::string_view BoldOn = "\u00B0^\u00B0B~";
inline constexpr std::string_view BoldOff = "\u00B0^\u00B0N~";
inline constexpr std::string_view Red = "\u00B0^\u00B0R~";
inline constexpr std::string_view Standard = "\u00B0^\u00B0S~";
inline constexpr std::string_view LinkStart = "\u00B0^\u00B0H~";
inline constexpr std::string_view LinkEnd = "\u00B0^\u00B0L~";

// The end of every property line, and the tab of strIndent and of headings.
inline constexpr std::string_view CRLF = "\r\n";
inline constexpr std::string_view TAB = "\t";

}  // namespace quillmark::PropertyMarker
