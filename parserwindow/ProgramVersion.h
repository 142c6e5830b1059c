// The program's version and maker, as the text dump and the about box show them.
#pragma once

#include <string_view>

namespace quillmark {

inline constexpr std::string_view strProgramVersion = "1.0.0";
// The date of the last change: day, month, year.
inline constexpr std::string_view strLastChangeDate = "16.12.2026";
inline constexpr std::string_view strMakerName = "Torvane";

}  // namespace quillmark
