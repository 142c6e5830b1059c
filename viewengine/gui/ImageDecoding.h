// Turns the image data of one raster (an IOCA image content, tile or
// transparency mask, or an IM image cell) into pixels: uncompressed data in
// every IDE size and colour space, the CCITT codings (G3 MH and MR, G4 MMR,
// IBM MMR, TIFF algorithm 2), PackBits and LZW through libtiff, JPEG through
// Qt's image readers.
//
// Sizes from the data are checked before any allocation: a raster holds at
// most kImagePixelLimit points, and never more rows than its data can fill.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "viewengine/ImageContent.h"

namespace quillmark {

// The most points one raster may have (64 Mpixel).
inline constexpr std::uint64_t kImagePixelLimit = 64ull * 1024ull * 1024ull;

// What went wrong while decoding; the first problem of each number is kept.
struct DecodeReport {
    std::vector<PageNote> problems;
    void Add(std::int32_t number, std::string text);
};

// One bit a point, rows of `stride` bytes, the X'80' bit first, 1 for a
// significant point. `height` may be less than the raster's when the data
// fill fewer rows.
struct BilevelRaster {
    std::uint32_t width = 0, height = 0;
    std::size_t stride = 0;
    std::vector<std::uint8_t> bits;
};

// True for a raster of one bit a point (bilevel; masks always are).
bool IsBilevel(const IocaCoding& coding);

// A bilevel raster from its data and coding.
std::optional<BilevelRaster> DecodeBilevel(const IocaRaster& raster, DecodeReport& report);

// A grey or colour raster as RGB32 or Grayscale8; null when it cannot be decoded.
QImage DecodeContinuous(const IocaRaster& raster, DecodeReport& report);

// The points of a bilevel raster drawn in `ink` on a transparent ground,
// each `factor` x `factor` block of points averaged into one pixel.
QImage BilevelImage(const BilevelRaster& raster, QColor ink, std::uint32_t factor);

// Clears the pixels of `image` (ARGB32 premultiplied) where the mask has no
// significant point; the mask is stretched over the image.
void ApplyMask(QImage& image, const BilevelRaster& mask);

// CCITT, PackBits or LZW data decoded by libtiff: `width` x `rows` samples
// of `bitsPerSample` x `samples` bits. Rows past a corruption stay zero;
// `complete` says whether all rows decoded. Empty when libtiff refuses it.
struct TiffDecodeRequest {
    std::span<const std::uint8_t> data;
    std::uint32_t width = 0, rows = 0;
    std::uint16_t compression = 0;        // TIFF compression tag value
    std::uint16_t bitsPerSample = 1, samples = 1;
    bool fillLowBitFirst = false;
    std::uint32_t t4Options = 0;
    std::uint16_t predictor = 1;
};
std::vector<std::uint8_t> DecodeWithTiff(const TiffDecodeRequest& request, bool& complete);

}  // namespace quillmark
