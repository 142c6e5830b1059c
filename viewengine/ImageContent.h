// What the fields of an image object say, read into plain values for the
// drawing handlers: the IOCA image object (its image data descriptor and the
// self-defining fields of its image picture data: image contents, bands,
// tiles, transparency masks and bilevel colours) and the older IM image
// (descriptor, cells, raster data, output control). GUI-free: the pixels
// themselves are decoded by the handlers.
//
// Every read stays inside the fields; a size from the data is kept as it is
// and checked by the decoder against what the data can hold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "viewengine/ObjectMapping.h"
#include "viewengine/PageModel.h"

namespace quillmark {

// One structured field of an object: identifier and data.
struct ImageFieldView {
    std::uint32_t id = 0;
    std::span<const std::uint8_t> data;
};

// The image engine's message numbers.
namespace ve_image_message {
inline constexpr std::int32_t kNoImageData = 2100;
inline constexpr std::int32_t kCompressionUnsupported = 2101;
inline constexpr std::int32_t kDataCorrupt = 2102;
inline constexpr std::int32_t kTooLarge = 2103;
inline constexpr std::int32_t kSizeInvalid = 2104;
inline constexpr std::int32_t kDataShort = 2105;
inline constexpr std::int32_t kFormatUnsupported = 2106;
inline constexpr std::int32_t kUnknownField = 2107;
inline constexpr std::int32_t kIncludedTile = 2108;
inline constexpr std::int32_t kTooManyParts = 2109;
}  // namespace ve_image_message

// IOCA compression algorithms.
namespace ioca_compression {
inline constexpr std::uint8_t kIbmMmr = 0x01, kNone = 0x03, kRl4 = 0x06, kAbic = 0x08, kTiff2 = 0x09;
inline constexpr std::uint8_t kConcatenatedAbic = 0x0A, kPackBits = 0x0C, kLzw = 0x0D, kLzwPredictor = 0x0E;
inline constexpr std::uint8_t kSolidFill = 0x20, kG3Mh = 0x80, kG3Mr = 0x81, kG4Mmr = 0x82, kJpeg = 0x83, kJbig2 = 0x84;
// The JPEG processes X'C0' to X'CF' are JPEG too.
inline bool IsJpeg(std::uint8_t c) { return c == kJpeg || (c >= 0xC0 && c <= 0xCF); }
}  // namespace ioca_compression

// IOCA colour spaces of the IDE structure.
namespace ioca_space {
inline constexpr std::uint8_t kRgb = 0x01, kYCrCb = 0x02, kCmyk = 0x04, kYCbCr = 0x12;
}

// How the bits of image data are coded: the image encoding, IDE size and
// structure and the bands.
struct IocaCoding {
    std::uint8_t compression = ioca_compression::kNone;
    std::uint8_t recording = 0x01;      // RIDIC
    bool rightToLeft = false;           // bit order: X'01' fills each byte from its low bit
    std::uint8_t ideSize = 1;           // bits per image data element
    bool hasStructure = false;          // an IDE structure parameter was given
    bool subtractive = false;
    bool grayCoding = false;
    std::uint8_t colorSpace = 0;
    std::array<std::uint8_t, 4> componentBits{};
    std::vector<std::uint8_t> bandBits; // bits of each band, when the image is banded
};

// The data of one raster: an image content, a tile or a transparency mask.
struct IocaRaster {
    IocaCoding coding;
    std::uint32_t width = 0, height = 0;         // image points, in the raster's own resolution
    std::vector<std::uint8_t> data;              // image data, in order
    std::vector<std::vector<std::uint8_t>> bands; // band data by band number (index 0 is band 1)
};

struct IocaTile {
    IocaRaster raster;
    std::uint32_t x = 0, y = 0;                  // position in image points of the image
    std::uint8_t relativeResolution = 1;         // 2: half the image's resolution
    std::optional<VEColor> setColor;             // tile set colour
    std::optional<IocaRaster> mask;              // transparency mask: 1 bits are shown
};

struct IocaImage {
    // Size in image points and image points per ten inches (X'00'),
    // per ten centimetres (X'01'); resolution 0 when the data give none.
    std::uint8_t unitBase = 0;
    std::uint32_t resolutionX = 0, resolutionY = 0;
    std::uint32_t width = 0, height = 0;
    std::optional<VEColor> bilevelColor;         // of the significant (1) points
    std::optional<MappingOption> mapping;        // the Map Image Object's
    IocaRaster content;                          // the image content when not tiled
    std::optional<IocaRaster> contentMask;       // a transparency mask of the content
    bool tiled = false;
    std::vector<IocaTile> tiles;
    bool hasContent = false;                     // a Begin Image Content was met
    std::vector<PageNote> problems;              // found while reading the fields

    // Twips per image point; 0 when the resolution is unknown.
    double TwipsPerPointX() const;
    double TwipsPerPointY() const;
};

// An image keeps at most this many tiles and IM image cells (a hostile file
// cannot make one image take unbounded memory); the rest are reported.
inline constexpr std::size_t kImagePartLimit = 65536;

// Reads an IOCA object's fields (Begin Image to End Image, or the fields of a
// resource). The picture data of all IPD fields form one stream: a
// self-defining field may continue in the next IPD.
IocaImage ReadIocaImage(std::span<const ImageFieldView> fields);

// The colour of a Tile Set Color or Set Extended Bilevel Image Color field
// (its colour space at `spaceAt`, bit counts behind it, two-byte or one-byte values).
std::optional<VEColor> IocaTileSetColor(std::span<const std::uint8_t> d);
std::optional<VEColor> IocaExtendedBilevelColor(std::span<const std::uint8_t> d);

// ---- IM images ---------------------------------------------------------------------

struct ImCell {
    std::uint32_t x = 0, y = 0;             // offset in the image, image points
    std::uint32_t width = 0, height = 0;    // cell size
    std::uint32_t fillWidth = 0, fillHeight = 0;  // area the cell is repeated across
    std::vector<std::uint8_t> data;         // raster rows, one bit a point, rows byte-aligned
};

struct ImImage {
    std::uint8_t unitBaseX = 0, unitBaseY = 0;
    std::uint32_t resolutionX = 0, resolutionY = 0;  // points per unit base
    std::uint32_t width = 0, height = 0;
    std::optional<VEColor> color;
    double scale = 1.0;                      // the output control's mapping (2: each point doubled)
    bool hasOutputControl = false;
    std::int32_t offsetX = 0, offsetY = 0;   // page units, from the output control
    std::uint32_t orientation = 0;           // orientation value of the output control
    std::vector<ImCell> cells;               // the whole image is one cell when none is positioned
    bool tooManyCells = false;               // cells beyond kImagePartLimit were left out
    double TwipsPerPointX() const;
    double TwipsPerPointY() const;
};

ImImage ReadImImage(std::span<const ImageFieldView> fields);

}  // namespace quillmark
