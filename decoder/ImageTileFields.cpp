// The self-defining fields of tiled images (the tiling layout, the position
// and size of a tile, the tiles' table of contents, the inclusion of a tile)
// and the two fields that carry a colour value: the colour of a tile set and
// the extended colour of a bilevel image.
//
// A colour value is a colour space, four component sizes (bits) and the
// component values, as in the colour specification of the other objects.

#include "decoder/ImageSegments.h"

#include "decoder/ColorSpecification.h"

#include <iterator>

namespace quillmark {

namespace {

// ---- Tiles --------------------------------------------------------------------

void TilingMethod(const ImageFieldData& f)
{
    f.Add("CellSizeX", f.U2(0));
    f.Add("CellSizeY", f.U2(2));
    f.Add("TileCountX", f.U2(4));
    f.Add("TileCountY", f.U2(6));
    f.Add("TileOrder", f.Bit(8, 0));
    // Each of the optional values when the field reaches its first byte.
    constexpr std::string_view kOptional[] = {"OffsetX", "OffsetY", "ImageWidth", "ImageHeight"};
    for (std::int32_t i = 0; i < 4; ++i) {
        const std::int32_t offset = 9 + 4 * i;
        if (f.length < offset + 1)
            break;
        f.Add(kOptional[i], f.U4(offset));
    }
}

void TilePosition(const ImageFieldData& f)
{
    f.Add("OffsetX", f.U4(0));
    f.Add("OffsetY", f.U4(4));
}

void TileSize(const ImageFieldData& f)
{
    f.Add("CellSizeX", f.U4(0));
    f.Add("CellSizeY", f.U4(4));
    if (f.length >= 9)
        f.Add("RelRes", f.B(8));
}

void IncludeTile(const ImageFieldData& f) { f.Add("TileID", f.U4(0)); }

// Tile TOC: one entry of 26 bytes every 26 bytes from offset 2, listed while
// its first byte lies within the field and within the structured field (a
// table that runs on into the next structured field lists the entries that
// begin in this one); "TileNo" 0 for a table without one.
void TileToc(const ImageFieldData& f)
{
    constexpr std::int32_t kEntry = 26;
    std::int32_t e = 0;
    for (std::int32_t q = 2; q <= f.length - 4 && f.data + q <= f.d.lngEnd; q += kEntry) {
        f.Add("TileNo", ++e);
        f.Add("OffsetX", f.U4(q));
        f.Add("OffsetY", f.U4(q + 4));
        f.Add("CellSizeX", f.U4(q + 8));
        f.Add("CellSizeY", f.U4(q + 12));
        f.Add("RelRes", f.B(q + 16));
        f.Add("Compression", f.B(q + 17));
        f.Add("DataPos", f.d.ReadHex(f.data + q + 18, 8));
    }
    if (e == 0)
        f.Add("TileNo", std::int32_t{0});
}

// ---- Colour values ------------------------------------------------------------

// The colour of a tile set: its space, the bits of its components from
// offset 4, the values from offset 8, two bytes each.
void TileSetColor(const ImageFieldData& f)
{
    AddColorSpecification(f.d, f.data, ElementTarget::Array, {.space = 0, .bits = 4, .values = 8, .valueWidth = 2});
}

// The extended colour of a bilevel image: its space at offset 1, the bits
// from offset 6, the values from offset 10, one byte each.
void ExtendedBilevelColor(const ImageFieldData& f)
{
    AddColorSpecification(f.d, f.data, ElementTarget::Array, {.space = 1, .bits = 6, .values = 10, .valueWidth = 1});
}

constexpr ImageFieldEntry kFields[] = {
    {0x9D, "Tiling Method Parameter", &TilingMethod},
    {0xB5, "Tile Position", &TilePosition},
    {0xB6, "Tile Size", &TileSize},
    {0xB7, "Tile Set Color", &TileSetColor},
    {0xF4, "Set Extended Bilevel Image Color", &ExtendedBilevelColor},
    {0xFEB8, "Include Tile", &IncludeTile},
    {0xFEBB, "Tile TOC", &TileToc},
};
static_assert(std::size(kFields) == 7);

}  // namespace

std::span<const ImageFieldEntry> ImageTileFields() { return kFields; }

}  // namespace quillmark
