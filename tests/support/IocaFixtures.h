// Image objects for the tests and benchmarks of the image drawing: the
// self-defining fields of IOCA image data, the fields of a whole image
// object, and rasters compressed by libtiff (CCITT G3 and G4, PackBits, LZW).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/support/AfpBuilder.h"

namespace quillmark::testing::ioca {

inline constexpr std::uint32_t IDD = 0xD3A6FB, IPD = 0xD3EEFB, MIO = 0xD3ABFB;
inline constexpr std::uint32_t OBD = 0xD3A66B, OBP = 0xD3AC6B;
inline constexpr std::uint32_t BII = 0xD3A87B, EII = 0xD3A97B, IOC = 0xD3A77B, IID = 0xD3A67B;
inline constexpr std::uint32_t ICP = 0xD3AC7B, IRD = 0xD3EE7B, IOB = 0xD3AFC3;

using FieldList = std::vector<std::pair<std::uint32_t, Bytes>>;

// A self-defining field with a one-byte identifier, and one with X'FE' and a second byte.
Bytes Sdf(std::uint8_t id, const Bytes& data);
Bytes Sdf2(std::uint8_t id, const Bytes& data);
// Image Size Parameter: points per ten inches and size in points.
Bytes SizeParameter(std::uint16_t resolution, std::uint16_t width, std::uint16_t height);
Bytes EncodingParameter(std::uint8_t compression, std::uint8_t recording = 0x01, std::uint8_t bitOrder = 0x00);
Bytes IdeSize(std::uint8_t bits);
Bytes IdeStructure(std::uint8_t space, std::array<std::uint8_t, 4> bits, bool subtractive = false);
Bytes BandParameter(const std::vector<std::uint8_t>& bits);
// Image Data fields (as many as the data need).
Bytes ImageData(const Bytes& data);
Bytes BandData(std::uint8_t band, const Bytes& data);
// Begin Segment, Begin Image Content, the parameters and data, End Image Content, End Segment.
Bytes Segment(const Bytes& content);

// An image object's fields from Begin Image to End Image: its object area
// (size in twips at the origin given in twips), the mapping option when one
// is given, the image data descriptor and the picture data cut into IPDs of
// at most `ipdSize` bytes.
FieldList ImageObject(std::uint16_t resolution, std::uint16_t width, std::uint16_t height, const Bytes& segment,
                      std::uint32_t areaWidth = 0, std::uint32_t areaHeight = 0, int mapping = -1,
                      std::uint32_t x = 0, std::uint32_t y = 0, std::size_t ipdSize = 8000);

// Rows of one bit a point (the X'80' bit first, 1 for ink), `stride` bytes a row,
// compressed by libtiff with a TIFF compression (3 with T4 options, 4, 32773, 5).
Bytes CompressWithTiff(const Bytes& rows, std::uint32_t width, std::uint32_t height, std::uint16_t compression,
                       std::uint32_t t4Options = 0, std::uint16_t bitsPerSample = 1);

// A raster of one bit a point whose left half is ink.
Bytes HalfInk(std::uint32_t width, std::uint32_t height);

}  // namespace quillmark::testing::ioca
