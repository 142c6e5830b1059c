// The names that a TrueType/OpenType font program gives itself, replaced: the
// program comes back with a naming table of its own and every other table as
// it was (the glyphs, their indexes and the character map unchanged), so the
// system's font database can hold it beside an installed font of the same
// family without either standing for the other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillmark {

struct FontProgramNames {
    std::string strFamily;          // "Quillmark print 1 DejaVu Sans"
    std::string strStyle;           // "Regular"
    std::string strPostScriptName;  // "QuillmarkPrint1-DejaVuSans": letters, digits and '-' only
};

// The program with `names` as its only names (printable ASCII each; the full
// name is family and style). A collection gives its first font. Nothing when
// the program is not a TrueType/OpenType font, its table directory is
// damaged (a table outside the program, a tag twice, no tables), or the
// program with its new naming table would have more tables than a directory
// can search (4,095).
std::optional<std::vector<std::uint8_t>> RenamedFontProgram(std::span<const std::uint8_t> program,
                                                            const FontProgramNames& names);

}  // namespace quillmark
