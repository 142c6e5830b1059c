// GS1 element strings as bar codes carry them (application identifiers and
// their data one after the other, a group separator after a variable-length
// field) turned into the bracketed form that libzint reads:
// "0109501101530003" + GS + "10AB12" gives "[01]09501101530003[10]AB12".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmark {

inline constexpr char kGs1Separator = '\x1D';

// Nothing when an identifier is not made of digits or its data are missing.
std::optional<std::string> BracketGs1ElementStrings(std::string_view data);

}  // namespace quillmark
