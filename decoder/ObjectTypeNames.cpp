/*
 * Turns the encoded object identifier of a registered type into a readable name by decoding its
 * arcs and looking one of them up in a constant table. ObjectTypeName starts from a window
 * position: TypeArcs copies the readable bytes there, ObjectIdentifierTypeArcs splits them into
 * sub-identifiers, and the fifth and sixth choose the table in which the seventh is looked up.
 * Code that already holds the content bytes can use RegisteredObjectType and pass its result to
 * RegisteredObjectTypeName, which deal with object types alone. No state is kept between calls.
 */
#include "decoder/ObjectTypeNames.h"

#include "decoder/DecoderCore.h"
#include "decoder/NamedCodes.h"

#include <array>
#include <optional>
#include <string_view>

namespace quillmark {

namespace {

// Object types 1.3.18.0.4.1.1.n, by n (fifth content byte 1).
constexpr NamedCode kObjectTypes[] = {
    {5, "IOCA Function Set 10"},
    {11, "IOCA Function Set 11"},
    {12, "IOCA Function Set 12"},
    {13, "Encapsulated Postscript (EPS)"},
    {14, "TIFF, Single-Page"},
    {15, "Anacomp COM Setup File"},
    {16, "MVS Tape Label Setup File"},
    {17, "Device Independent Bitmap (DIB), Windows Version"},
    {18, "Device Independent Bitmap (DIB), OS/2 Version"},
    {19, "Paintbrush Picture (PCX)"},
    {20, "Color Mapping Table (CMT)"},
    {22, "Graphics Interchange Format (GIF)"},
    {23, "AFPC JPEG Subset"},
    {24, "Anacomp AnaStak Control Record"},
    {25, "PDF Single-page Object"},
    {26, "PDF Resource Object"},
    {34, "PCL Page Object"},
    {45, "IOCA Function Set 42"},
    {46, "Resident Color Profile"},
    {47, "IOCA FS45 Tile Resource"},
    {48, "Encapsulated Postscript (EPS) with Transparency"},
    {49, "PDF Single-page Object with Transparency"},
    {51, "TrueType/OpenType Font Resource Object"},
    {53, "TrueType/OpenType Collection Resource Object"},
    {54, "Resource Access Table (RAT)"},
    {55, "IOCA FS40"},
    {56, "UP3i Print Data"},
    {57, "Color Management Resource (CMR)"},
    {58, "JPEG2000 (JP2) File Format"},
    {60, "TIFF Single-Page without Transparency"},
    {61, "TIFF Multiple-Page"},
    {62, "TIFF Multiple-Page without Transparency"},
    {63, "PDF Multiple-page File"},
    {64, "PDF Multiple-page File with Transparency"},
    {65, "AFPC PNG Subset"},
    {66, "AFPC TIFF Subset"},
    {67, "Metadata Object (MO)"},
    {68, "AFPC SVG Subset"},
    {69, "Non-OCA Resource Object"},
};

// Media types (fifth content byte 3, sixth 1).
constexpr NamedCode kMediaTypes[] = {
    {0, "ISO A4 white (210 x 297 mm)"},
    {1, "ISO A4 colored (210 x 297 mm)"},
    {2, "ISO A4 transparent (210 x 297 mm)"},
    {5, "ISO A4 1/3 (210 x 99 mm)"},
    {7, "ISO A4 tab (225 x 297 mm)"},
    {10, "ISO A3 white (297 x 420 mm)"},
    {11, "ISO A3 colored (297 x 420 mm)"},
    {20, "ISO A5 white (148.5 x 210 mm)"},
    {21, "ISO A5 colored (148.5 x 210 mm)"},
    {30, "ISO B4 white (257 x 364 mm)"},
    {31, "ISO B4 colored (257 x 364 mm)"},
    {40, "ISO B5 white (176 x 250 mm)"},
    {41, "ISO B5 colored (176 x 250 mm)"},
    {42, "JIS B4 (257 x 364 mm)"},
    {43, "JIS B5 (182 x 257 mm)"},
    {50, "North American Letter white (8.5 x 11 in.)"},
    {51, "North American Letter colored (8.5 x 11 in.)"},
    {52, "North American Letter transparent (8.5 x 11 in.)"},
    {60, "North American Legal white (8.5 x 14 in.)"},
    {61, "North American Legal colored (8.5 x 14 in.)"},
    {63, "North American Legal 13 (Folio) ( 8.5 x 13 in.)"},
    {65, "North American Executive (7.25 x 10.5 in.)"},
    {67, "North American Ledger (11 x 17 in.)"},
    {69, "North American Statement (5.5 x 8.5 in.)"},
    {73, "ISO B5 Envelope (250 x 176 mm)"},
    {75, "Com10 Envelope (9.5 x 4.125 in.)"},
    {76, "Monarch Envelope (7.5 x 3.875 in.)"},
    {77, "DL Envelope (DIN Lang) (220 x 110 mm)"},
    {79, "ISO C5 Envelope (229 x 162 mm)"},
    {80, "Japan Postcard Envelope (200 x 150 mm)"},
    {81, "Japan Postcard (Hagaki) (100 x 148 mm)"},
    {83, "ISO B4 Envelope (353 x 250 mm)"},
    {93, "ISO C4 Envelope (324 x 229 mm)"},
    {103, "ISO C5 Envelope (229 x 162 mm)"},
    {113, "ISO Long Envelope C6/C5 (229 x 114 mm)"},
    {123, "North American 10 x 13 Envelope"},
    {133, "North American 9 x 12 Envelope"},
    {143, "North American Business Envelope (9.5 x 4.125 in.)"},
    {145, "Letter tab (9 x 11 in.)"},
    {146, "Legal tab (9 x 14 in.)"},
    {147, "Manual (9 x 12 in.)"},
    {148, "Media (8 x 10.5 in.)"},
    {149, "Media (9 x 14 in.)"},
    {150, "Index Card"},
    {151, "US Postcard (4.25 x 6 in.)"},
    {152, "ISO A6 Postcard (105 x 148.5 mm)"},
    {153, "Oversize A3 (430 x 305 mm)"},
    {154, "Media (14 x 17 in.)"},
    {155, "Media (12 x 18 in.)"},
    {156, "Media (14 x 18 in.)"},
    {157, "Media (8.5 x 10 in.)"},
    {160, "Media (8 x 10 in.)"},
    {162, "Oversize A4 (215 x 305 mm)"},
    {163, "Media (8 x 13 in.)"},
    {164, "Media (8.25 x 13 in.)"},
    {165, "Media (8.25 x 14 in.)"},
    {166, "Media (8.5 x 12.4 in.)"},
    {167, "Media (10 x 14 in.)"},
    {168, "Media (10 x 15 in.)"},
    {169, "Media (11 x 14 in.)"},
    {170, "Media (11 x 15 in.)"},
    {171, "ISO B6 (128 \u00D7 182 mm)"},
    {172, "Reply-paid PC (148 \u00D7 200 mm)"},
    {173, "Media (170 x 210 in.)"},
    {174, "Media (182 \u00D7 210 in.)"},
    {175, "Media (210 \u00D7 340 in.)"},
    {176, "8KAI Media (267 \u00D7 290 mm)"},
    {177, "16KAI Media (195 \u00D7 267 mm)"},
};

// Colour profiles (fifth content byte 3, sixth 3).
constexpr NamedCode kColourProfiles[] = {
    {0, "CMYK SWOP"},
    {1, "CMYK Euroscale"},
};

std::string NameIn(std::span<const NamedCode> table, std::uint32_t arc)
{
    // The range test must come before the narrowing cast: arc 261 (X'105') cut to one byte would
    // be 5 and wrongly give "IOCA Function Set 10".
    const std::string_view name = arc <= 0xFF ? NameOfCode(table, static_cast<std::uint8_t>(arc)) : std::string_view{};
    // An arc without a table entry keeps its number in the text, so object type 21 gives
    // "Unknown(21)".
    return name.empty() ? "Unknown(" + std::to_string(arc) + ")" : std::string(name);
}

// The fifth to seventh sub-identifiers of the content: each is one byte below
// X'80', or a run of bytes with the X'80' bit set ended by one without it,
// seven bits each (145 is X'81 11').
constexpr int kFirstArc = 5;
// Must stay equal to the array size 3 that the header writes out in the return type of
// ObjectIdentifierTypeArcs.
constexpr int kArcCount = 3;
constexpr int kMaxArcBytes = 4;  // 28 bits: more than any registered arc

// The bytes of the identifier's content that the arcs can take, as far as the
// reader may read them.
std::optional<std::array<std::uint32_t, kArcCount>> TypeArcs(const DecoderCore& core, std::int32_t content)
{
    // Room for 32 bytes, while the seven sub-identifiers take at most 7 x 4 = 28, so the buffer
    // size never cuts an acceptable identifier short.
    std::array<std::uint8_t, (kFirstArc + kArcCount) * kMaxArcBytes> bytes{};
    const ByteReader reader = core.WindowReader();
    std::size_t count = 0;
    // Stops at the first byte the reader does not contain, so an identifier near the end of the
    // window yields a shorter span instead of a read beyond it. The sum is formed in 64 bits and
    // cannot overflow.
    while (count < bytes.size() && reader.Contains(content + static_cast<std::int64_t>(count))) {
        bytes[count] = reader.Byte(content + static_cast<std::int64_t>(count));
        ++count;
    }
    return ObjectIdentifierTypeArcs(std::span<const std::uint8_t>(bytes.data(), count));
}

}  // namespace

// Walks the content from its first byte, because the start of a sub-identifier is known only once
// those before it are decoded. Content 2B 12 00 04 01 01 17 gives {1, 1, 23}. Bytes after the
// seventh sub-identifier are ignored, which lets TypeArcs pass more bytes than the identifier has.
std::optional<std::array<std::uint32_t, 3>> ObjectIdentifierTypeArcs(std::span<const std::uint8_t> content)
{
    std::array<std::uint32_t, kArcCount> arcs{};
    std::size_t at = 0;
    // Counts from 1 to 7 to match kFirstArc. The leading arcs 1.3 share one byte (40 x 1 + 3 =
    // X'2B'), so 1.3.18.0.4 fills four sub-identifiers and the type arcs begin at the fifth.
    for (int index = 1; index < kFirstArc + kArcCount; ++index) {
        std::uint32_t arc = 0;
        // Has no end condition of its own: a byte without the X'80' bit ends the arc, while
        // missing bytes or a fifth byte in one arc end the whole decoding with no result.
        for (int k = 0;; ++k) {
            // An identifier cut short names nothing.
            if (at >= content.size() || k == kMaxArcBytes)
                return std::nullopt;
            const std::uint8_t byte = content[at++];
            // Appends seven bits, high group first: X'81 11' gives 1, then 1 x 128 + 17 = 145.
            // Four groups make 28 bits, so the shift loses nothing.
            arc = (arc << 7) | (byte & 0x7Fu);
            if ((byte & 0x80) == 0)
                break;
        }
        // The first four are decoded just to find where the fifth starts; their values are
        // dropped.
        if (index >= kFirstArc)
            arcs[static_cast<std::size_t>(index - kFirstArc)] = arc;
    }
    return arcs;
}

std::optional<std::uint32_t> RegisteredObjectType(std::span<const std::uint8_t> content)
{
    const auto arcs = ObjectIdentifierTypeArcs(content);
    if (!arcs || (*arcs)[0] != 1)
        return std::nullopt;
    // The number is returned even when kObjectTypes has no entry for it; the name lookup is a
    // separate step.
    return (*arcs)[2];
}

// Unlike NameIn, leaves an unlisted type empty, so the caller can tell it from a named one.
std::string_view RegisteredObjectTypeName(std::uint32_t type)
{
    return type <= 0xFF ? NameOfCode(kObjectTypes, static_cast<std::uint8_t>(type)) : std::string_view{};
}

std::string ObjectTypeName(const DecoderCore& core, std::int32_t position)
{
    std::string name;
    // Skips the tag and length bytes. Without a full set of arcs the name stays empty.
    if (const auto arcs = TypeArcs(core, position + 2)) {
        const auto [b5, b6, b7] = *arcs;
        // A fifth arc of 1 settles the table by itself; under 3 the sixth arc separates media
        // types from colour profiles. Arcs {3, 1, 145} give "Letter tab (9 x 11 in.)".
        if (b5 == 1)
            name = NameIn(kObjectTypes, b7);
        else if (b5 == 3 && b6 == 1)
            name = NameIn(kMediaTypes, b7);
        else if (b5 == 3 && b6 == 3)
            name = NameIn(kColourProfiles, b7);
    }
    return ", " + name;
}

}  // namespace quillmark
