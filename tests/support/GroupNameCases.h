// Names in a font map's group whose X'01' triplets declare their encoding:
// the cases that the decoder's tree, its resource index and the page renderer
// must all read alike.
#pragma once

#include "tests/support/AfpBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillmark::testing {

struct GroupNameCase {
    const char* what;
    Bytes triplets;    // the group's triplets; its name is a Fully Qualified Name of type X'DE'
    std::string name;  // the name as they all read it
    std::int32_t encoding;  // the code page it declares, given to the font it maps (0: none)
};

inline std::vector<GroupNameCase> GroupNameCases()
{
    const auto declares = [](std::uint16_t codepage) { return triplet(0x01, be16(0) + be16(codepage)); };
    const auto named = [](const Bytes& bytes) { return triplet(0x02, Bytes{0xDE, 0x00} + bytes); };
    // "Dejä" in UTF-16BE, in code page 500 and in UTF-8.
    const Bytes utf16 = {0x00, 'D', 0x00, 'e', 0x00, 'j', 0x00, 0xE4};
    const Bytes ebcdic = {0xC4, 0x85, 0x91, 0x43};
    const Bytes utf8 = {'D', 'e', 'j', 0xC3, 0xA4};
    return {
        {"the last of two X'01' triplets counts, for a name between them",
         declares(500) + named(utf16) + declares(1200), "Dej\u00E4", 1200},
        {"the last of two X'01' triplets counts, for a name before them",
         named(ebcdic) + declares(1200) + declares(500), "Dej\u00E4", 500},
        // No code page of the registry: the group declares nothing, and its
        // name reads as EBCDIC, as that of a group without an X'01' triplet.
        {"1208 (UTF-8) declares nothing", declares(1208) + named(utf8), "\u00E0\u00C1\u00A6Cu", 0},
        {"13488 declares nothing, and an X'01' triplet before it counts",
         declares(1200) + named(utf16) + declares(13488), "Dej\u00E4", 1200},
        // The decoder ends the triplets at an identifier it does not know.
        {"an X'01' triplet after an unknown triplet does not count",
         declares(1200) + named(utf16) + triplet(0x03, {}) + declares(500), "Dej\u00E4", 1200},
    };
}

}  // namespace quillmark::testing
