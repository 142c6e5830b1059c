// The font resources a file can hold, read from their structured fields (in
// X'5A' framing, as a resource resolver gives them): code pages (code point
// to graphic character identifier), coded fonts (the character set and code
// page they pair), font character sets (metrics of each character, the
// raster patterns of a raster font or the font program of an outline font)
// and data-object fonts (a TrueType/OpenType program in an object container).
//
// GUI-free; every count, offset and box is checked against the bytes that
// hold it, so a damaged resource gives what it holds and never more.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillmark {

// A code page: each code point's graphic character global identifier
// ("LA010000") and, when the code page gives them, its Unicode values.
struct FocaCodePage {
    bool bolTwoByte = false;
    std::string strDefaultCharacter;                  // the control's default character
    std::map<std::uint16_t, std::string> characters;  // code point -> identifier
    std::map<std::uint16_t, char32_t> unicode;        // code point -> first Unicode value given
};

// The character set and code page of a coded font's first section.
struct FocaCodedFont {
    std::string strCharacterSet;
    std::string strCodePage;
    double dblHeightTwips = 0.0;  // the index's font height, 0 when none
};

// The metrics of one character of a character set, in the set's units.
struct FocaCharacter {
    static constexpr std::uint32_t kNoPattern = 0xFFFFFFFF;
    std::uint32_t increment = 0;
    std::int32_t aSpace = 0;
    std::int32_t baselineOffset = 0;
    std::uint32_t patternIndex = 0;  // raster fonts: index into the pattern map
};

// The box and the offset (into the pattern data) of one raster pattern.
struct FocaPattern {
    std::uint32_t width = 0, height = 0;  // pels
    std::uint32_t offset = 0;
};

struct FocaCharacterSet {
    static constexpr std::uint8_t kRaster = 0x05;
    static constexpr std::uint8_t kCidKeyed = 0x1E;
    static constexpr std::uint8_t kType1 = 0x1F;

    std::uint8_t technology = 0;
    // Metric units: per inch for a raster font (its resolution), per em for
    // an outline font (relative units).
    bool bolRelativeUnits = false;
    double dblUnitsX = 0.0, dblUnitsY = 0.0;
    double dblNominalPoints = 0.0;                   // the descriptor's nominal size
    std::map<std::string, FocaCharacter> characters; // identifier -> metrics of the upright orientation
    std::vector<FocaPattern> patterns;               // the upright orientation's pattern map
    std::vector<std::uint8_t> patternData;           // raster patterns or outline font objects
    // Outline fonts: identifier -> glyph name (Type 1) or character
    // identifier code (CID-keyed), from the font name map.
    std::map<std::string, std::string> glyphNames;
    std::map<std::string, std::uint32_t> glyphCodes;
};

// Limits on what one resource may make the engine hold.
inline constexpr std::size_t kFontResourceByteLimit = 64u * 1024u * 1024u;
inline constexpr std::size_t kFontCharacterLimit = 65'536;

std::optional<FocaCodePage> ReadCodePage(std::span<const std::uint8_t> resource);
std::optional<FocaCodedFont> ReadCodedFont(std::span<const std::uint8_t> resource);
// Nothing when the resource holds no Font Control; `problem` says what was
// cut short or left out.
std::optional<FocaCharacterSet> ReadCharacterSet(std::span<const std::uint8_t> resource, std::string* problem = nullptr);
// The object data of an object container (its Object Container Data fields).
std::vector<std::uint8_t> ReadObjectData(std::span<const std::uint8_t> resource);

// The raster pattern of `pattern` as rows of bits (most significant bit
// first, 1 for ink), each row ceil(width / 8) bytes: only the rows that the
// data hold (fewer than the box's height when the data end early).
std::span<const std::uint8_t> RasterRows(const FocaCharacterSet& set, const FocaPattern& pattern, std::uint32_t* rows);

// Where font programs may start in outline pattern data: PostScript text
// ("%!"), a PFB segment, an OpenType/TrueType header; in order.
std::vector<std::size_t> FontProgramStarts(std::span<const std::uint8_t> data, std::size_t limit = 16);

// The graphic character identifier of a Unicode character for a character
// set found without its code page ("A" -> "LA020000"); "" when unknown.
std::string GcgidOfCharacter(char32_t character);

}  // namespace quillmark
