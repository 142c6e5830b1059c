// One entry of the code page registry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillmark {

// The character numbers of one single-byte code page, indexed by byte value:
// element b is the character number of byte b, 0 where the byte has no
// character (see CharacterNumbering.h).
using CharacterTable = std::array<int16_t, 256>;

struct CodepageInfo {
    int16_t intCPNumber;          // the code page number, unique in the registry
    std::string_view strSymbol;   // the number as text ("037", "273", ..., "1275")
    std::string_view strType;     // "EBCDIC", "ASCII", "ANSI" or "Unicode"
    std::string_view strLongName; // such as "USA/Canada" or "Windows Latin-1"
    int16_t intSubstitute;        // the byte of the code page's full stop plus one
    // The raw table, constant data that is never copied. Null for 1200 only
    // (UTF-16BE has no table and converts nothing through the registry).
    const CharacterTable* varCharacters;
};

} // namespace quillmark
