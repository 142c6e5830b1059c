// Font resources for the tests of the file's own fonts: a raster character
// set with its patterns, a code page, a coded font, an outline character set
// around a Type 1 program and an object container around a TrueType program,
// each as structured fields in X'5A' framing (as a resource resolver gives
// them).
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/AfpBuilder.h"

namespace quillmark::testing::ve {

namespace fsf {
inline constexpr std::uint32_t BFN = 0xD3A889, EFN = 0xD3A989, FNC = 0xD3A789, FND = 0xD3A689, FNO = 0xD3AE89;
inline constexpr std::uint32_t FNI = 0xD38C89, FNM = 0xD3A289, FNG = 0xD3EE89, FNN = 0xD3AB89;
inline constexpr std::uint32_t BCP = 0xD3A887, ECP = 0xD3A987, CPC = 0xD3A787, CPI = 0xD38C87;
inline constexpr std::uint32_t BCF = 0xD3A88A, ECF = 0xD3A98A, CFC = 0xD3A78A, CFI = 0xD38C8A;
inline constexpr std::uint32_t BOC = 0xD3A892, OCD = 0xD3EE92, EOC = 0xD3A992, MDR = 0xD3ABC3;
}  // namespace fsf

inline std::string AsString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

inline Bytes ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Data split over fields of at most 8,000 bytes.
inline void AddSplit(AfpBuilder& afp, std::uint32_t id, const Bytes& data)
{
    for (std::size_t at = 0; at < data.size(); at += 8000)
        afp.add(id, Bytes(data.begin() + static_cast<std::ptrdiff_t>(at),
                          data.begin() + static_cast<std::ptrdiff_t>(std::min(data.size(), at + 8000))));
}

// One character of a character set.
struct FontChar {
    std::string gcgid;
    std::uint16_t increment = 0;
    std::int16_t aSpace = 0;
    std::int16_t baselineOffset = 0;
    std::uint16_t patternIndex = 0;
};

// The Font Control: technology, units per ten inches (or per em for outline
// fonts, with relative units), name map count.
inline Bytes FontControl(std::uint8_t technology, std::uint16_t units, std::uint16_t nameCount = 0)
{
    const std::uint8_t base = technology == 0x05 ? 0x00 : 0x02;
    Bytes d{0x01, technology, 0x00, 0x00, base, base};
    d = d + be16(units) + be16(units) + be16(99) + be16(99) + Bytes{26, 28, 0x00, 0x00, 0x00, 0x00, 22, 8};
    d = d + Bytes(18, 0x00) + be16(nameCount);
    return d;
}

inline Bytes FontIndex(const std::vector<FontChar>& chars)
{
    Bytes d;
    for (const FontChar& c : chars)
        d = d + name8(c.gcgid) + be16(c.increment) + be16(static_cast<std::uint16_t>(c.baselineOffset)) + be16(0) +
            be16(0) + be16(c.patternIndex) + be16(static_cast<std::uint16_t>(c.aSpace)) + be16(0) + be16(0) + be16(0) +
            be16(static_cast<std::uint16_t>(c.baselineOffset));
    return d;
}

// An upright orientation whose index is the first.
inline Bytes UprightOrientation() { return Bytes(26, 0x00); }

struct RasterPattern {
    std::uint16_t width, height;
    Bytes rows;  // ceil(width / 8) bytes per row; may hold fewer rows than the height
};

// A raster character set at `pelsPerTenInches`; each character's pattern
// index points into `patterns`.
inline Bytes RasterCharacterSet(const std::string& name, std::uint16_t pelsPerTenInches, const std::vector<FontChar>& chars,
                                const std::vector<RasterPattern>& patterns)
{
    AfpBuilder afp;
    afp.add(fsf::BFN, name8(name));
    afp.add(fsf::FNC, FontControl(0x05, pelsPerTenInches));
    afp.add(fsf::FNO, UprightOrientation());
    afp.add(fsf::FNI, FontIndex(chars));
    Bytes map, data;
    for (const RasterPattern& p : patterns) {
        map = map + be16(static_cast<std::uint16_t>(p.width - 1)) + be16(static_cast<std::uint16_t>(p.height - 1)) +
              be32(static_cast<std::uint32_t>(data.size()));
        data = data + p.rows;
    }
    afp.add(fsf::FNM, map);
    AddSplit(afp, fsf::FNG, data);
    afp.add(fsf::EFN, name8(name));
    return afp.bytes();
}

// A pattern whose left `inkColumns` columns are ink, the rest blank.
inline RasterPattern LeftBandPattern(std::uint16_t width, std::uint16_t height, std::uint16_t inkColumns)
{
    RasterPattern p{width, height, {}};
    const std::size_t rowBytes = (width + 7u) / 8u;
    for (std::uint16_t y = 0; y < height; ++y)
        for (std::size_t b = 0; b < rowBytes; ++b) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (b * 8 + static_cast<std::size_t>(bit) < inkColumns)
                    byte = static_cast<std::uint8_t>(byte | (0x80 >> bit));
            p.rows.push_back(byte);
        }
    return p;
}

// A one-byte code page: code point -> identifier.
inline Bytes CodePage(const std::string& name, const std::vector<std::pair<std::uint8_t, std::string>>& points,
                      const std::string& defaultId = "SP010000")
{
    AfpBuilder afp;
    afp.add(fsf::BCP, name8(name));
    afp.add(fsf::CPC, name8(defaultId) + Bytes{0x00, 10, 0x00, 0x40, 0x00});
    Bytes index;
    for (const auto& [code, id] : points)
        index = index + name8(id) + Bytes{0x00, code};
    afp.add(fsf::CPI, index);
    afp.add(fsf::ECP, name8(name));
    return afp.bytes();
}

inline Bytes CodedFont(const std::string& name, const std::string& charset, const std::string& codepage)
{
    AfpBuilder afp;
    afp.add(fsf::BCF, name8(name));
    afp.add(fsf::CFC, Bytes{25, 0x00});
    afp.add(fsf::CFI, name8(charset) + name8(codepage) + be16(0) + be16(0) + Bytes(4, 0) + Bytes{0x00});
    afp.add(fsf::ECF, name8(name));
    return afp.bytes();
}

// An outline character set around a font program; `glyphNames` maps
// identifiers to the program's glyph names.
inline Bytes OutlineCharacterSet(const std::string& name, const Bytes& program, const std::vector<FontChar>& chars,
                                 const std::vector<std::pair<std::string, std::string>>& glyphNames)
{
    AfpBuilder afp;
    afp.add(fsf::BFN, name8(name));
    afp.add(fsf::FNC, FontControl(0x1F, 1000, static_cast<std::uint16_t>(glyphNames.size())));
    afp.add(fsf::FNO, UprightOrientation());
    afp.add(fsf::FNI, FontIndex(chars));
    Bytes entries{0x02, 0x03}, names;
    const std::size_t namesAt = 2 + 12 * glyphNames.size();
    for (const auto& [id, glyph] : glyphNames) {
        entries = entries + name8(id) + be32(static_cast<std::uint32_t>(namesAt + names.size()));
        names.push_back(static_cast<std::uint8_t>(glyph.size() + 1));
        names.insert(names.end(), glyph.begin(), glyph.end());
    }
    afp.add(fsf::FNN, entries + names);
    // The program behind an object header: its length, type and a checksum.
    const Bytes header = be32(static_cast<std::uint32_t>(program.size() + 10)) + Bytes{0x05, 0x00} + be32(0);
    AddSplit(afp, fsf::FNG, header + program);
    afp.add(fsf::EFN, name8(name));
    return afp.bytes();
}

// An object container holding `program`.
inline Bytes ObjectContainer(const std::string& name, const Bytes& program)
{
    AfpBuilder afp;
    afp.add(fsf::BOC, name8(name));
    AddSplit(afp, fsf::OCD, program);
    afp.add(fsf::EOC, name8(name));
    return afp.bytes();
}

// A map data resource group mapping a data-object font to a local
// identifier: its name (in code page 500), size in twips, Unicode encoding.
inline Bytes MDRFontGroup(std::uint8_t lid, const std::string& name, std::uint16_t heightTwips)
{
    const Bytes triplets = triplet(0x02, Bytes{0xDE, 0x00} + ebcdic500(name)) + triplet(0x24, Bytes{0x05, lid}) +
                           triplet(0x8B, Bytes{0x00, 0x20} + be16(heightTwips) + be16(0) + be16(0) + be16(3) + be16(1) +
                                             be16(0));
    return be16(static_cast<std::uint16_t>(triplets.size() + 2)) + triplets;
}

// UTF-16BE text.
inline Bytes Utf16(const std::u16string& text)
{
    Bytes out;
    for (char16_t c : text)
        out = out + be16(static_cast<std::uint16_t>(c));
    return out;
}

// ---- TrueType/OpenType programs, and damage done to them ----

inline std::uint32_t Get32(const Bytes& bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}
inline void Put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<std::uint8_t>(value >> (24 - 8 * k));
}

// Where the table directory of a single font program keeps the entry of the
// table `tag` (tag, check sum, offset, length); 0 when it has none.
inline std::size_t SfntEntry(const Bytes& program, const char* tag)
{
    const std::size_t count = (std::size_t{program[4]} << 8) | program[5];
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t entry = 12 + 16 * k;
        if (std::equal(tag, tag + 4, program.begin() + static_cast<std::ptrdiff_t>(entry)))
            return entry;
    }
    return 0;
}

// The program with the bytes of its table `tag` set to `fill`.
inline Bytes WithTableFilled(Bytes program, const char* tag, std::uint8_t fill)
{
    const std::size_t entry = SfntEntry(program, tag);
    const std::size_t at = Get32(program, entry + 8);
    std::fill_n(program.begin() + static_cast<std::ptrdiff_t>(at), Get32(program, entry + 12), fill);
    return program;
}

// The program with its table `tag` said to run past the program's end.
inline Bytes WithTablePastTheEnd(Bytes program, const char* tag)
{
    const std::size_t entry = SfntEntry(program, tag);
    Put32(program, entry + 12, static_cast<std::uint32_t>(program.size() - Get32(program, entry + 8) + 100));
    return program;
}

// The program with `count` more tables in its directory, empty ones whose
// tags no font uses ('z' and the table's number).
inline Bytes WithEmptyTables(const Bytes& program, std::size_t count)
{
    const std::size_t tables = (std::size_t{program[4]} << 8) | program[5];
    const std::size_t directoryEnd = 12 + 16 * tables;
    Bytes out(program.begin(), program.begin() + static_cast<std::ptrdiff_t>(directoryEnd));
    for (std::size_t k = 0; k < tables; ++k)
        Put32(out, 12 + 16 * k + 8, Get32(out, 12 + 16 * k + 8) + static_cast<std::uint32_t>(16 * count));
    out.resize(directoryEnd + 16 * count, 0);
    for (std::size_t k = 0; k < count; ++k)
        Put32(out, directoryEnd + 16 * k, 0x7A000000u | static_cast<std::uint32_t>(k));
    out.insert(out.end(), program.begin() + static_cast<std::ptrdiff_t>(directoryEnd), program.end());
    out[4] = static_cast<std::uint8_t>((tables + count) >> 8);
    out[5] = static_cast<std::uint8_t>(tables + count);
    return out;
}

// The program with `fsType` as the embedding licence of its OS/2 table.
inline Bytes WithEmbeddingLicence(Bytes program, std::uint16_t fsType)
{
    const std::size_t at = Get32(program, SfntEntry(program, "OS/2") + 8) + 8;
    program[at] = static_cast<std::uint8_t>(fsType >> 8);
    program[at + 1] = static_cast<std::uint8_t>(fsType);
    return program;
}

// The triplet by which a field declares its names in UTF-16BE (CCSID 1200).
inline Bytes Utf16Declared() { return triplet(0x01, Bytes{0x00, 0x00} + be16(1200)); }

// A map data resource group as a common producer writes it for a TrueType
// font: the names in UTF-16BE, the font by its name (X'DE') and the local
// identifier as an internal reference (X'BE'), no resource local identifier.
inline Bytes MDRReferenceGroup(std::uint8_t lid, const std::u16string& name, std::uint16_t heightTwips)
{
    const Bytes triplets = Utf16Declared() + triplet(0x02, Bytes{0xDE, 0x00} + Utf16(name)) +
                           triplet(0x02, Bytes{0xBE, 0x00, lid}) +
                           triplet(0x8B, Bytes{0x00, 0x20} + be16(heightTwips) + be16(0) + be16(0) + be16(3) + be16(1) +
                                             be16(0));
    return be16(static_cast<std::uint16_t>(triplets.size() + 2)) + triplets;
}

// A resource of an object container holding a font program, named in
// UTF-16BE by its Begin Resource field (within a resource group).
inline void AddFontResource(AfpBuilder& afp, const std::string& name8Name, const std::u16string& name, const Bytes& program)
{
    afp.add(sf::BRS, name8(name8Name) + Bytes{0x00, 0x00} + triplet(0x21, Bytes{0x92, 0, 0, 0, 0, 0, 0, 0}) +
                         Utf16Declared() + triplet(0x02, Bytes{0x01, 0x00} + Utf16(name)));
    afp.add(fsf::BOC, name8(name8Name));
    AddSplit(afp, fsf::OCD, program);
    afp.add(fsf::EOC, name8(name8Name));
    afp.add(sf::ERS, name8(name8Name));
}

}  // namespace quillmark::testing::ve
