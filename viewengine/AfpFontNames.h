// What the names of fonts and code pages tell about a font when the file
// holds no font of its own: the IBM core fonts' typeface, weight, posture and
// size by their well-known names, and the code page number in a code page name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "viewengine/PageModel.h"

namespace quillmark {

// Fills the typeface, weight, posture, pitch and (when the name gives one)
// size of `font` from a character set or coded font name ("C0H20080",
// "X0N30000", "C0S0CR10"). False when the name is none of the known forms.
bool DescribeByFontName(std::string_view strName, FontUse& font);

// The code page number of a code page name ("T1V10500" -> 500, "T1001140" ->
// 1140), nothing when its last four characters are no number.
std::optional<std::int32_t> CodepageOfName(std::string_view strName);

}  // namespace quillmark
