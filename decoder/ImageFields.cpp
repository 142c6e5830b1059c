// The self-defining fields of an image segment that bracket segments, image
// content, tiles and transparency masks, give the image's parameters or carry
// its data. All values are the raw numbers of the field.

#include "decoder/ImageSegments.h"

#include <algorithm>
#include <iterator>

namespace quillmark {

namespace {

// A bracket: its marker element, True.
template <const char* marker>
void Bracket(const ImageFieldData& f)
{
    f.Add(marker, true);
}

constexpr char kEndSegment[] = "EndSegment";
constexpr char kBeginTile[] = "BeginTile";
constexpr char kEndTile[] = "EndTile";
constexpr char kBeginTransparency[] = "BeginTransparency";
constexpr char kEndTransparency[] = "EndTransparency";
constexpr char kBeginImgContent[] = "BeginImgContent";
constexpr char kEndImgContent[] = "EndImgContent";

// Begin Segment: the segment name read as a number, the Integer 0 without one.
void BeginSegment(const ImageFieldData& f)
{
    if (f.length == 0)
        f.Add("BeginSegment", std::int16_t{0});
    else
        f.Add("BeginSegment", f.U4(0));
}

void ImageSize(const ImageFieldData& f)
{
    f.Add("UnitBase", f.B(0));
    f.Add("BasePixelX", f.U2(1));
    f.Add("BasePixelY", f.U2(3));
    f.Add("ObjectSizeX", f.U2(5));
    f.Add("ObjectSizeY", f.U2(7));
}

void ImageEncoding(const ImageFieldData& f)
{
    f.Add("Compression", f.B(0));
    f.Add("Recording", f.B(1));
    if (f.length == 3)
        f.Add("Bitorder", f.B(2));
}

void IdeSize(const ImageFieldData& f) { f.Add("IDEBits", f.B(0)); }

void LutId(const ImageFieldData& f) { f.Add("LUTID", f.B(0)); }

// Band Image Parameter: the number of bands, then each band's bit count.
void BandImage(const ImageFieldData& f)
{
    const std::int32_t bands = f.B(0);
    for (std::int32_t k = 1; k <= bands; ++k) {
        f.Add("BandNo", k);
        f.Add("BitCount", f.B(k));
    }
}

struct ComponentNames {
    std::uint8_t colorSpace;
    std::string_view names[4];
};

constexpr ComponentNames kIdeComponents[] = {
    {0x01, {"RedBits", "GreenBits", "BlueBits"}},
    {0x02, {"IntenseBits", "ChromCrBits", "ChromCbBits"}},
    {0x04, {"CyanBits", "MagentaBits", "YellowBits", "BlackBits"}},
    {0x12, {"IntenseBits", "ChromCbBits", "ChromCrBits"}},
};

// IDE Structure Parameter: the flags, the colour space and the bits of its
// components from offset 5 on; the second to fourth components only when
// the field reaches them.
void IdeStructure(const ImageFieldData& f)
{
    f.Add("ASFlag", f.Bit(0, 0));
    f.Add("GrayCoding", f.Bit(0, 1));
    const std::uint8_t colorSpace = f.B(1);
    f.Add("ColorSpace", colorSpace);
    for (const ComponentNames& space : kIdeComponents) {
        if (space.colorSpace != colorSpace)
            continue;
        for (std::int32_t i = 0; i < 4 && !space.names[i].empty(); ++i) {
            if (i > 0 && f.length < 6 + i)
                break;
            f.AddBits(space.names[i], f.B(5 + i));
        }
    }
}

// External Algorithm Specification Parameter: a recording algorithm gives
// its image point order, a compression algorithm its compression.
void ExternalAlgorithm(const ImageFieldData& f)
{
    const std::uint8_t type = f.B(0);
    f.Add("AlgorithmType", type);
    if (type == 0x00)
        f.Add("IDEOrder", f.B(2));
    else if (type == 0x10)
        f.Add("Compression", f.B(6));
}

void BilevelColor(const ImageFieldData& f) { f.Add("ForegroundColor", f.U2(2)); }

void FunctionSet(const ImageFieldData& f) { f.Add("FunctionSet", f.B(1)); }

// Image Data: the number of bytes and the bytes as hexadecimal text, of which
// only those inside the structured field are shown.
void ImageData(const ImageFieldData& f)
{
    f.Add("ImageData", f.length);
    f.Add("HexCode", f.d.ReadHex(f.data, f.length));
}

// Band Image Data: the band, then its data from offset 3 on.
void BandImageData(const ImageFieldData& f)
{
    const std::int32_t bytes = std::max(f.length - 3, 0);
    f.Add("BandNo", f.B(0));
    f.Add("BandImageData", bytes);
    f.Add("HexCode", f.d.ReadHex(f.data + 3, bytes));
}

void NoParameters(const ImageFieldData&) {}

constexpr ImageFieldEntry kFields[] = {
    {0x70, "Begin Segment", &BeginSegment},
    {0x71, "End Segment", &Bracket<kEndSegment>},
    {0x8C, "Begin Tile", &Bracket<kBeginTile>},
    {0x8D, "End Tile", &Bracket<kEndTile>},
    {0x8E, "Begin Transparency Mask", &Bracket<kBeginTransparency>},
    {0x8F, "End Transparency Mask", &Bracket<kEndTransparency>},
    {0x91, "Begin Image Content", &Bracket<kBeginImgContent>},
    {0x93, "End Image Content", &Bracket<kEndImgContent>},
    {0x94, "Image Size Parameter", &ImageSize},
    {0x95, "Image Encoding Parameter", &ImageEncoding},
    {0x96, "IDE Size Parameter", &IdeSize},
    {0x97, "Image LUT-ID Parameter", &LutId},
    {0x98, "Band Image Parameter", &BandImage},
    {0x9B, "IDE Structure Parameter", &IdeStructure},
    {0x9F, "External Algorithm Specification Parameter", &ExternalAlgorithm},
    {0xF6, "Set Bilevel Image Color", &BilevelColor},
    {0xF7, "IOCA Function Set Identification", &FunctionSet},
    {0xFE92, "Image Data", &ImageData},
    {0xFE9C, "Band Image Data", &BandImageData},
    {0xFECE, "Image Subsampling Parameter", &NoParameters},
};
static_assert(std::size(kFields) == 20);

}  // namespace

std::span<const ImageFieldEntry> ImageParameterFields() { return kFields; }

}  // namespace quillmark
