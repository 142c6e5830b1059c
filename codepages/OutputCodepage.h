// The output code page: the Windows code page that matches the user's locale.
// The decoder converts all text into it; the text then reaches the screen and
// the dump as UTF-8 (UnicodeText.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillmark {

// The Windows code page for a locale name such as "de_DE.UTF-8", chosen by its
// language: cs, pl, hu, sk, sl, hr, ro, sq 1250; ru, uk, bg, be, sr, mk 1251;
// el 1253; tr, az 1254; he 1255; ar, fa, ur 1256; lt, lv, et 1257; any other
// language, "C", "POSIX" and the empty name 1252.
int32_t OutputCodepageForLocale(std::string_view strLocale);

// The locale name that decides character handling: LC_ALL, else LC_CTYPE, else
// LANG (the first that is set and not empty), else "".
std::string CharacterLocaleName();

// The output code page of this process: the code page of its locale. Every
// code page that a locale can choose has a table, so text always converts.
int32_t SystemOutputCodepage();

} // namespace quillmark
