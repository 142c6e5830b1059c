// Upper-casing of UTF-8 text, as the search text and the find compare it.
#pragma once

#include <string>
#include <string_view>

namespace quillmark {

// The text with its lower-case letters turned into capitals: the Latin
// letters of ASCII, Latin-1 and Latin Extended-A, the Greek and the Cyrillic
// letters. Everything else, invalid UTF-8 included, is copied unchanged.
std::string UpperCaseText(std::string_view strText);

}  // namespace quillmark
