// The output code page: the code page into which the decoder reads all text.
// On a system whose locale uses UTF-8 it is Unicode (1200), so that every
// character of a file's code page shows; on any other system it is the Windows
// code page that matches the locale's language. The text then reaches the
// screen and the dump as UTF-8 (UnicodeText.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "codepages/CodepageInfo.h"

namespace quillmark {

class clsCPConversions;

// The output code page for a locale name such as "de_DE.UTF-8": Unicode (1200)
// when the name's character set is UTF-8 ("UTF-8", "utf8" and the like);
// otherwise the Windows code page of its language: cs, pl, hu, sk, sl, hr, ro,
// sq 1250; ru, uk, bg, be, sr, mk 1251; el 1253; tr, az 1254; he 1255; ar, fa,
// ur 1256; lt, lv, et 1257; any other language, "C", "POSIX" and the empty
// name 1252.
int32_t OutputCodepageForLocale(std::string_view strLocale);

// The locale name that decides character handling: LC_ALL, else LC_CTYPE, else
// LANG (the first that is set and not empty), else "".
std::string CharacterLocaleName();

// The output code page of this process: the code page of its locale. Either
// Unicode or a code page with a table, so text always converts.
int32_t SystemOutputCodepage();

// The character that Unicode output shows for a byte of a code page's table:
// the table's character, or the full stop for a byte without one, for a
// character whose identity the numbering leaves open, and for the controls
// U+0080 to U+009F, which no other output code page has either (EBCDIC
// control bytes thus read as they do in every output code page).
char32_t UnicodeOutputCharacter(const CharacterTable& table, uint8_t byte);

// The UTF-8 text of bytes of lngCodepage as the output code page shows them.
// Into a code page with a table the bytes are converted (ConvertCPArray: a
// byte without a character and a character the output lacks become its full
// stop) and read through its table; into Unicode each byte is the character
// UnicodeOutputCharacter gives. Nothing when the bytes do not convert: there
// are none, lngCodepage is 1200 (UTF-16BE, which its readers read themselves)
// or either number is not registered.
std::optional<std::string> OutputText(clsCPConversions& conversions, int32_t lngCodepage, int32_t lngOutputCodepage,
                                      std::span<const uint8_t> bytes);

// The UTF-8 text of the output code page's character of one byte value (for
// text that reads as "the character 255"): in Unicode the character U+0000 to
// U+00FF of that value, in a code page with a table its character there.
std::string OutputByteText(int32_t lngOutputCodepage, uint8_t byte);

} // namespace quillmark
