// The self-defining fields of image segments: one table row per field layout,
// the continuation of a field across Image Picture Data fields, and input
// that is cut, absurd or hostile.

#include "decoder/DecoderCore.h"

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/decoder/TextChainSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quillmark::testing {
namespace {

using Pair = std::pair<std::string, ElementValue>;

// A bare literal such as 8 is an int. The cast gives an expected value the one-byte type, and I16
// the two-byte one, because the tables below mix U8, I16 and plain int entries deliberately.
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

// A self-defining field with a one-byte identifier, and one with a two-byte one.
Bytes Sdf(std::uint8_t id, const Bytes& data) { return Bytes{id, U8(static_cast<int>(data.size()))} + data; }
// The length takes two bytes, high byte first, and counts the data alone, so the header is 4 bytes
// against the 2 of Sdf. Sdf2(0x77, {1, 2, 3}) gives FE 77 00 03 01 02 03.
Bytes Sdf2(std::uint8_t id, const Bytes& data)
{
    // The cast keeps 16 bits, so data of more than 65,535 bytes would get a wrapped length. Tests
    // that need a length other than the true one write the header out by hand instead.
    return Bytes{0xFE, id} + be16(static_cast<std::uint16_t>(data.size())) + data;
}

// Bytes as the decoder's hexadecimal text.
std::string ReadHexOf(const Bytes& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The blank goes before each byte but the first, so there is none at either end: {0x01,
        // 0xAB} gives "01 AB" and no bytes give an empty string.
        if (!text.empty())
            text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

using ImageWalk = ContentWalk;

// Walks `data` as the data of an Image Picture Data field with `continuation`
// bytes owed by the field before.
ImageWalk WalkImage(const Bytes& data, std::int32_t continuation = 0)
{
    // The lambda passes on the end it is given, so the decoder's own walk over the field is what
    // gets tested. The two names are those of the parallel arrays, types and values, whose entries
    // the expectations list as pairs.
    return WalkContent(
        sf::IPD, data, continuation, 37, [](DecoderCore& core, std::int32_t end) { core.DecodeImageSegment(end); },
        "SDFElementType", "SDFElementValue");
}

// One decoded field as a run of pairs: the name under BeginSDF, then the parameters in the order
// the decoder puts them out. Names may repeat, as Steps does, so the sequence matters and not just
// the set. Without parameters the run is the name alone.
Expected Begin(std::string_view name, const Expected& parameters = {})
{
    Expected items{{"BeginSDF", std::string(name)}};
    items.insert(items.end(), parameters.begin(), parameters.end());
    return items;
}

using testing::operator+;
// Joins the runs of two fields, keeping their order. Declaring this operator here hides the outer
// operator+ for Bytes from ordinary lookup, hence the using declaration above it; without that,
// the sums of Bytes in this namespace would no longer compile.
Expected operator+(Expected a, const Expected& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One table row: a description that is printed when the row fails, the bytes of the whole field,
// and the pairs expected from them in order.
struct Case {
    const char* what;
    Bytes data;
    Expected items;
};

// Runs each row as a field that begins with nothing owed. The data must hold its last field
// completely: a row whose data runs on into a next field would fail the check for a continuation
// of 0 and needs a test of its own.
void ExpectItems(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageWalk walk = WalkImage(c.data);
        EXPECT_EQ(walk.items, c.items);
        EXPECT_EQ(walk.continuation, 0);
        // This holds for rows that stop early too: after an unknown identifier the position must
        // still have been moved to the end. It may lie beyond the end, hence not an equality.
        EXPECT_GE(walk.position, walk.end);
    }
}

// Covers fields with a one-byte identifier. Several rows put fields of the same kind but different
// length side by side, since the length decides which parameters are shown.
TEST(ImageSegments, BracketsAndImageParameters)
{
    // One byte of unit base and four two-byte numbers make 9 bytes, the length written by hand as
    // 0x09 in the first row. The sizes 100 and 200 differ so that a swap of X and Y would show.
    const Bytes sizeData = Bytes{0x00} + be16(96) + be16(96) + be16(100) + be16(200);
    // In the structure rows, Steps is 2 to the power of the bits: 8 gives 256, 4 gives 16, 1 gives
    // 2. Component sizes start at the sixth byte, so a length of 8 leaves 8 - 5 = 3 of them and a
    // length of 6 leaves one. The colour space limits them as well: YCbCr of length 9 has four
    // size bytes but only three names. In the first byte, 0x80 sets ASFlag and 0x40 sets
    // GrayCoding.
    ExpectItems({
        {"the brackets and an image size behind a content bracket of length 1",
         Bytes{0x70, 0x00, 0x91, 0x01, 0xFF, 0x94, 0x09} + sizeData,
         Begin("Begin Segment", {{"BeginSegment", I16(0)}}) + Begin("Begin Image Content", {{"BeginImgContent", true}}) +
             Begin("Image Size Parameter", {{"UnitBase", U8(0)},
                                            {"BasePixelX", 96},
                                            {"BasePixelY", 96},
                                            {"ObjectSizeX", 100},
                                            {"ObjectSizeY", 200}})},
        {"a segment name read as a number without its top bit", Sdf(0x70, {0x80, 0x00, 0x00, 0x01}),
         Begin("Begin Segment", {{"BeginSegment", 1}})},
        {"the other brackets",
         Sdf(0x71, {}) + Sdf(0x8C, {}) + Sdf(0x8D, {}) + Sdf(0x8E, {}) + Sdf(0x8F, {}) + Sdf(0x93, {}),
         Begin("End Segment", {{"EndSegment", true}}) + Begin("Begin Tile", {{"BeginTile", true}}) +
             Begin("End Tile", {{"EndTile", true}}) +
             Begin("Begin Transparency Mask", {{"BeginTransparency", true}}) +
             Begin("End Transparency Mask", {{"EndTransparency", true}}) +
             Begin("End Image Content", {{"EndImgContent", true}})},
        {"an encoding of length 2, 3 and 4: the bit order only with 3",
         Sdf(0x95, {0x83, 0x01}) + Sdf(0x95, {0x82, 0x01, 0x01}) + Sdf(0x95, {0x82, 0x01, 0x01, 0x00}),
         Begin("Image Encoding Parameter", {{"Compression", U8(0x83)}, {"Recording", U8(1)}}) +
             Begin("Image Encoding Parameter", {{"Compression", U8(0x82)}, {"Recording", U8(1)}, {"Bitorder", U8(1)}}) +
             Begin("Image Encoding Parameter", {{"Compression", U8(0x82)}, {"Recording", U8(1)}})},
        {"data element size, look-up table, function set, bilevel colour",
         Sdf(0x96, {0x08}) + Sdf(0x97, {0x07}) + Sdf(0xF7, {0x02, 0x0B}) + Sdf(0xF6, {0x00, 0x00, 0xFF, 0xFF}),
         Begin("IDE Size Parameter", {{"IDEBits", U8(8)}}) + Begin("Image LUT-ID Parameter", {{"LUTID", U8(7)}}) +
             Begin("IOCA Function Set Identification", {{"FunctionSet", U8(0x0B)}}) +
             Begin("Set Bilevel Image Color", {{"ForegroundColor", 65535}})},
        {"three bands and none", Sdf(0x98, {0x03, 0x08, 0x04, 0x01}) + Sdf(0x98, {0x00}),
         Begin("Band Image Parameter", {{"BandNo", 1},
                                        {"BitCount", U8(8)},
                                        {"BandNo", 2},
                                        {"BitCount", U8(4)},
                                        {"BandNo", 3},
                                        {"BitCount", U8(1)}}) +
             Begin("Band Image Parameter")},
        {"a CMYK structure of length 8 has three components",
         Sdf(0x9B, {0x80, 0x04, 0x00, 0x00, 0x00, 0x08, 0x08, 0x08}),
         Begin("IDE Structure Parameter", {{"ASFlag", true},
                                           {"GrayCoding", false},
                                           {"ColorSpace", U8(4)},
                                           {"CyanBits", U8(8)},
                                           {"Steps", 256.0},
                                           {"MagentaBits", U8(8)},
                                           {"Steps", 256.0},
                                           {"YellowBits", U8(8)},
                                           {"Steps", 256.0}})},
        {"YCbCr of length 9 and RGB of length 6",
         Sdf(0x9B, {0x40, 0x12, 0, 0, 0, 0x08, 0x04, 0x02, 0x01}) + Sdf(0x9B, {0x00, 0x01, 0, 0, 0, 0x01}),
         Begin("IDE Structure Parameter", {{"ASFlag", false},
                                           {"GrayCoding", true},
                                           {"ColorSpace", U8(0x12)},
                                           {"IntenseBits", U8(8)},
                                           {"Steps", 256.0},
                                           {"ChromCbBits", U8(4)},
                                           {"Steps", 16.0},
                                           {"ChromCrBits", U8(2)},
                                           {"Steps", 4.0}}) +
             Begin("IDE Structure Parameter",
                   {{"ASFlag", false}, {"GrayCoding", false}, {"ColorSpace", U8(1)}, {"RedBits", U8(1)}, {"Steps", 2.0}})},
        {"an unnamed colour space has no components", Sdf(0x9B, {0x00, 0x03, 0, 0, 0, 8, 8, 8}),
         Begin("IDE Structure Parameter", {{"ASFlag", false}, {"GrayCoding", false}, {"ColorSpace", U8(3)}})},
        {"external algorithms: recording, compression, other",
         Sdf(0x9F, {0x00, 0x00, 0x02}) + Sdf(0x9F, {0x10, 0, 0, 0, 0, 0, 0x83}) + Sdf(0x9F, {0x20, 1, 2, 3, 4, 5, 6}),
         Begin("External Algorithm Specification Parameter", {{"AlgorithmType", U8(0)}, {"IDEOrder", U8(2)}}) +
             Begin("External Algorithm Specification Parameter",
                   {{"AlgorithmType", U8(0x10)}, {"Compression", U8(0x83)}}) +
             Begin("External Algorithm Specification Parameter", {{"AlgorithmType", U8(0x20)}})},
    });
}

// Covers the fields behind the 0xFE prefix, and what the walk does with identifiers it does not
// know.
TEST(ImageSegments, ImageDataBandsAndTwoByteIdentifiers)
{
    // ImageData and BandImageData give the number of bytes, HexCode the bytes themselves. Band
    // data start with a header of three bytes, so 5 bytes leave 2 of data; with no bytes at all,
    // band number and count are both 0. The two kinds of unknown identifier differ: the two-byte
    // one is skipped by its length and the walk goes on, while the one-byte one is reported as
    // SDFUnknown and the 0x96 field behind it is not decoded.
    ExpectItems({
        {"image data", Sdf2(0x92, {0x01, 0xAB, 0xFF}),
         Begin("Image Data", {{"ImageData", 3}, {"HexCode", "01 AB FF"}})},
        {"band data and band data too short for their band header",
         Sdf2(0x9C, {0x02, 0x00, 0x00, 0xCA, 0xFE}) + Sdf2(0x9C, {}),
         Begin("Band Image Data", {{"BandNo", U8(2)}, {"BandImageData", 2}, {"HexCode", "CA FE"}}) +
             Begin("Band Image Data", {{"BandNo", U8(0)}, {"BandImageData", 0}, {"HexCode", ""}})},
        {"an empty image data field and a subsampling field", Sdf2(0x92, {}) + Sdf2(0xCE, {0x01, 0x02}),
         Begin("Image Data", {{"ImageData", 0}, {"HexCode", ""}}) + Begin("Image Subsampling Parameter")},
        {"an unknown two-byte identifier is passed over", Sdf2(0x77, {1, 2, 3}) + Sdf(0x96, {0x01}),
         Begin("IDE Size Parameter", {{"IDEBits", U8(1)}})},
        {"an unknown one-byte identifier ends the walk", Sdf(0x96, {0x04}) + Sdf(0x00, {}) + Sdf(0x96, {0x01}),
         Begin("IDE Size Parameter", {{"IDEBits", U8(4)}}) + Expected{{"SDFUnknown", "00"}}},
        {"a single byte at the end is no field", Sdf(0x96, {0x04}) + Bytes{0x71},
         Begin("IDE Size Parameter", {{"IDEBits", U8(4)}})},
    });
    // No data: the two arrays without pairs.
    const ImageWalk empty = WalkImage({});
    // Both arrays are put out even when nothing fills them, so a reader of the elements can count
    // on finding the names.
    EXPECT_EQ(NamesOf(empty.elements), (std::vector<std::string>{"SDFElementType", "SDFElementValue"}));
    EXPECT_TRUE(empty.items.empty());
}

// Covers the tile fields, with a tiling method cut at several lengths and a table whose entries
// repeat.
TEST(ImageSegments, Tiles)
{
    // Four two-byte numbers and the order byte make the 9 bytes that each tiling row begins with.
    // Whatever follows them is optional.
    const Bytes tiling = be16(256) + be16(128) + be16(4) + be16(3) + Bytes{0x80};
    const Expected tilingItems = {
        {"CellSizeX", 256}, {"CellSizeY", 128}, {"TileCountX", 4}, {"TileCountY", 3}, {"TileOrder", true}};
    Bytes toc = {0x00, 0x00};
    // Each entry takes 26 bytes: four numbers of 4 bytes, the resolution and compression bytes,
    // and an 8-byte data position written as two halves. With e = 2 the X offset is 256 and the
    // position 2000, shown as 00 00 00 00 00 00 07 D0.
    for (std::uint32_t e = 1; e <= 2; ++e)
        toc = toc + be32(256 * (e - 1)) + be32(0) + be32(256) + be32(128) + Bytes{0x01, 0x83} + be32(0) + be32(e * 1000);
    // An optional number is shown as soon as its first byte lies within the field's length. The
    // single byte 0x01 after the tiling data is therefore the top byte of OffsetX, giving
    // 0x01000000, and OffsetY is not shown. In the longer row, the byte left over behind the
    // height adds no item. A table without entries still gives one item, TileNo 0.
    ExpectItems({
        {"a tiling method of length 9, 10 and 22",
         Sdf(0x9D, tiling) + Sdf(0x9D, tiling + be32(10) + be32(20) + be32(1024) + Bytes{0x00, 0x00, 0x01, 0x80, 0x00}) +
             Sdf(0x9D, tiling + Bytes{0x01}),
         Begin("Tiling Method Parameter", tilingItems) +
             Begin("Tiling Method Parameter",
                   tilingItems + Expected{{"OffsetX", 10}, {"OffsetY", 20}, {"ImageWidth", 1024}, {"ImageHeight", 384}}) +
             // The last field: its offset's bytes beyond the structured field read as 0.
             Begin("Tiling Method Parameter", tilingItems + Expected{{"OffsetX", 0x01000000}})},
        {"a tile's position, its size with and without resolution, an included tile",
         Sdf(0xB5, be32(512) + be32(256)) + Sdf(0xB6, be32(256) + be32(128) + Bytes{0x02}) +
             Sdf(0xB6, be32(256) + be32(128)) + Sdf2(0xB8, be32(7)),
         Begin("Tile Position", {{"OffsetX", 512}, {"OffsetY", 256}}) +
             Begin("Tile Size", {{"CellSizeX", 256}, {"CellSizeY", 128}, {"RelRes", U8(2)}}) +
             Begin("Tile Size", {{"CellSizeX", 256}, {"CellSizeY", 128}}) + Begin("Include Tile", {{"TileID", 7}})},
        {"a table of two tiles and an empty one", Sdf2(0xBB, toc) + Sdf2(0xBB, {0x00, 0x00}),
         Begin("Tile TOC", {{"TileNo", 1},
                            {"OffsetX", 0},
                            {"OffsetY", 0},
                            {"CellSizeX", 256},
                            {"CellSizeY", 128},
                            {"RelRes", U8(1)},
                            {"Compression", U8(0x83)},
                            {"DataPos", "00 00 00 00 00 00 03 E8"},
                            {"TileNo", 2},
                            {"OffsetX", 256},
                            {"OffsetY", 0},
                            {"CellSizeX", 256},
                            {"CellSizeY", 128},
                            {"RelRes", U8(1)},
                            {"Compression", U8(0x83)},
                            {"DataPos", "00 00 00 00 00 00 07 D0"}}) +
             Begin("Tile TOC", {{"TileNo", 0}})},
    });
}

TEST(ImageSegments, ColourValues)
{
    // The one-byte values of the extended bilevel colour are laid out as in
    // every other colour specification; the two-byte values of a tile set's
    // colour are Long elements.
    const Bytes sizes888 = {0x08, 0x08, 0x08, 0x00};
    // An intensity is the value as a percentage of the largest its bits can hold. Three bits hold
    // up to 7, so 3 gives 42.86 and then 43; 51 of 255 gives 20. One bit and 65,535 would give
    // 6,553,500, which is held at 32,767. With 0 bits there is no largest value to divide by, so
    // the result is 0. The two CIELab chrominances are signed and measured against 127: 0xFF81 is
    // -127 and gives -100. For a highlight colour, the second size byte decides whether coverage
    // is read, the third does the same for shading; where it is 0, the default is 100 or 0.
    ExpectItems({
        {"a red of three bits rounds 42.86 to 43; a value beyond a few bits stays in range; no bits give 0",
         Sdf(0xB7, Bytes{0x01, 0, 0, 0} + Bytes{0x03, 0x01, 0x00, 0x00} + be16(3) + be16(0xFFFF) + be16(5)),
         Begin("Tile Set Color", {{"ColorSpace", U8(1)},
                                  {"RedBits", U8(3)},
                                  {"Steps", 8.0},
                                  {"GreenBits", U8(1)},
                                  {"Steps", 2.0},
                                  {"BlueBits", U8(0)},
                                  {"Steps", 1.0},
                                  {"IntensityRed", 3},
                                  {"Intensity", I16(43)},
                                  {"IntensityGreen", 65535},
                                  {"Intensity", I16(32767)},
                                  {"IntensityBlue", 5},
                                  {"Intensity", I16(0)}})},
        {"a CIELab tile set colour",
         Sdf(0xB7, Bytes{0x08, 0, 0, 0} + sizes888 + be16(0xFF) + be16(0xFF81) + be16(0x007F)),
         Begin("Tile Set Color", {{"ColorSpace", U8(8)},
                                  {"LumBits", U8(8)},
                                  {"Steps", 256.0},
                                  {"ChromABits", U8(8)},
                                  {"Steps", 256.0},
                                  {"ChromBBits", U8(8)},
                                  {"Steps", 256.0},
                                  {"Luminance", 255},
                                  {"EqualsColorValue", I16(100)},
                                  {"ChrominanceA", -127},
                                  {"EqualsColorValue", I16(-100)},
                                  {"ChrominanceB", 127},
                                  {"EqualsColorValue", I16(100)}})},
        {"a CMYK, a highlight, a standard and an unnamed tile set colour",
         Sdf(0xB7, Bytes{0x04, 0, 0, 0} + Bytes{8, 8, 8, 8} + be16(0) + be16(51) + be16(102) + be16(255)) +
             Sdf(0xB7, Bytes{0x06, 0, 0, 0} + Bytes{0x10, 0x08, 0x00, 0} + be16(3) + Bytes{0x28, 0x09}) +
             Sdf(0xB7, Bytes{0x40, 0, 0, 0} + Bytes{0x10, 0, 0, 0} + be16(0xFF07)) +
             Sdf(0xB7, Bytes{0x05, 0, 0, 0} + sizes888 + be16(1)),
         Begin("Tile Set Color", {{"ColorSpace", U8(4)},   {"CyanBits", U8(8)},        {"Steps", 256.0},
                                  {"MagentaBits", U8(8)},  {"Steps", 256.0},           {"YellowBits", U8(8)},
                                  {"Steps", 256.0},        {"BlackBits", U8(8)},       {"Steps", 256.0},
                                  {"IntensityCyan", 0},    {"Intensity", I16(0)},      {"IntensityMagenta", 51},
                                  {"Intensity", I16(20)},  {"IntensityYellow", 102},   {"Intensity", I16(40)},
                                  {"IntensityBlack", 255}, {"Intensity", I16(100)}}) +
             Begin("Tile Set Color",
                   {{"ColorSpace", U8(6)}, {"HighlightColor", 3}, {"Intensity", U8(0x28)}, {"Shading", I16(0)}}) +
             Begin("Tile Set Color", {{"ColorSpace", U8(0x40)}, {"Color", 0xFF07}}) +
             Begin("Tile Set Color", {{"ColorSpace", U8(5)}})},
        {"extended bilevel colours: highlight without and with coverage",
         Sdf(0xF4, Bytes{0x00, 0x06, 0, 0, 0, 0, 0x10, 0x00, 0x08, 0} + be16(2) + Bytes{0x28, 0x05}) +
             Sdf(0xF4, Bytes{0x00, 0x06, 0, 0, 0, 0, 0x10, 0x08, 0x00, 0} + be16(2) + Bytes{0x28, 0x05}),
         Begin("Set Extended Bilevel Image Color",
               {{"ColorSpace", U8(6)}, {"HighlightColor", 2}, {"Intensity", I16(100)}, {"Shading", U8(5)}}) +
             Begin("Set Extended Bilevel Image Color",
                   {{"ColorSpace", U8(6)}, {"HighlightColor", 2}, {"Intensity", U8(0x28)}, {"Shading", I16(0)}})},
    });
}

// ---- Continuation ----------------------------------------------------------------

TEST(ImageSegments, ImageDataThatRunsOnShowsOnlyItsFieldsBytes)
{
    // 1,000 bytes of image data whose header stands 10 bytes before the end.
    const Bytes data = Sdf(0x96, {0x01}) + Bytes{0xFE, 0x92} + be16(1000) + Bytes{1, 2, 3, 4, 5, 6};
    const ImageWalk first = WalkImage(data);
    // ImageData shows the length the header claims, 1000, while HexCode is limited to the 6 bytes
    // that this field really holds.
    EXPECT_EQ(first.items, Begin("IDE Size Parameter", {{"IDEBits", U8(1)}}) +
                               Begin("Image Data", {{"ImageData", 1000}, {"HexCode", "01 02 03 04 05 06"}}));
    // The mark comes after both arrays, since only the end of the walk shows that bytes are still
    // owed.
    EXPECT_EQ(first.elements.back(), (Pair{"ContInNextSF", true}));
    // 1000 claimed less the 6 present. Header bytes are not part of the sum, because the header
    // stands completely in this field.
    EXPECT_EQ(first.continuation, 994);

    // The next field skips the 994 bytes before it looks for a field.
    const Bytes next = Bytes(994, 0x55) + Sdf(0x93, {});
    const ImageWalk second = WalkImage(next, first.continuation);
    // The mark for a continued field comes before the arrays, so it is the first element and not
    // one of the items.
    EXPECT_EQ(second.elements.front(), (Pair{"ContFromLastSF", true}));
    EXPECT_EQ(second.items, Begin("End Image Content", {{"EndImgContent", true}}));
    EXPECT_EQ(second.continuation, 0);
    EXPECT_EQ(NamesOf(second.elements),
              (std::vector<std::string>{"ContFromLastSF", "SDFElementType", "SDFElementValue"}));

    // A rest longer than the whole field passes the remainder on, past 32,767.
    const ImageWalk passed = WalkImage(Bytes(100, 0x55), 40'000);
    EXPECT_TRUE(passed.items.empty());
    // A field that lies wholly inside the data of an earlier one carries both marks, with the two
    // empty arrays between them.
    EXPECT_EQ(NamesOf(passed.elements), (std::vector<std::string>{"ContFromLastSF", "SDFElementType",
                                                                  "SDFElementValue", "ContInNextSF"}));
    // 40,000 less the 100 bytes of this field. The count would not fit a signed 16-bit number, so
    // it has to be kept in a wider one.
    EXPECT_EQ(passed.continuation, 39'900);

    // A table of contents that claims 65,535 bytes in a field of 34 lists the
    // two entries that begin there.
    const ImageWalk toc = WalkImage(Bytes{0xFE, 0xBB, 0xFF, 0xFF} + Bytes(30, 0x00));
    EXPECT_EQ(ValueOf(toc.items, "BeginSDF"), ElementValue("Tile TOC"));
    EXPECT_EQ(std::count(toc.items.begin(), toc.items.end(), Pair{"TileNo", 2}), 1);
    // After the 4 header bytes, 30 bytes remain: 2 before the table, 26 for the first entry and 2
    // that begin the second. Each entry gives 8 items, from TileNo to DataPos, and BeginSDF adds
    // one: 17.
    EXPECT_EQ(toc.items.size(), 1U + 2 * 8);
    // Claimed data plus header, less the whole field: 65,505 bytes are still owed, although the
    // entries shown end here.
    EXPECT_EQ(toc.continuation, 65'535 + 4 - 34);

    // The largest image data field, begun at the start of a field of 8,000 bytes.
    const ImageWalk large = WalkImage(Bytes{0xFE, 0x92, 0xFF, 0xFF} + Bytes(7996, 0x11));
    EXPECT_EQ(large.continuation, 65'535 + 4 - 8'000);
}

TEST(ImageSegments, MovingOverTheImageLeavesTheCountOfTheWalk)
{
    // Random runs of fields and plain noise: the walk that only moves leaves
    // the same position and count as the one that decodes, never reads
    // outside the field and always ends.
    std::mt19937 random(32);
    // Complete fields stand beside an unknown identifier, headers that claim 256 or 65,535 bytes
    // with none behind them, a tile set colour of a single byte, and a band field that claims 255
    // bytes but has one. Depending on what follows, a false length swallows later pieces or runs
    // past the end.
    const Bytes pieces[] = {Sdf(0x94, Bytes(9, 1)), Sdf2(0x92, Bytes(40, 7)), Bytes{0xFE, 0x92, 0x01, 0x00},
                            Sdf(0x70, {}), Sdf(0x00, {}), Sdf2(0x77, {1}), Sdf2(0xBB, Bytes(60, 2)),
                            Bytes{0xFE, 0xBB, 0xFF, 0xFF}, Sdf(0xB7, {0x06}), Bytes{0x98, 0xFF, 0xFF}};
    // The generator has a fixed seed, so the same rounds come up on each run and the number
    // printed on failure leads back to the same data.
    for (int round = 0; round < 2000; ++round) {
        Bytes data;
        const int count = static_cast<int>(random() % 6) + 1;
        for (int i = 0; i < count; ++i)
            data = data + pieces[random() % std::size(pieces)];
        // Every fourth round throws the pieces away for 0 to 299 bytes of noise. At least about a
        // third of these are 0xFE, so that two-byte identifiers come up often enough to matter.
        if (round % 4 == 0) {
            data.resize(random() % 300);
            for (auto& byte : data)
                byte = static_cast<std::uint8_t>(random() % 3 == 0 ? 0xFE : random());
        }
        // About one round in four starts with up to 399 bytes owed. That can be more than the
        // field holds, in which case both walks must pass the rest on.
        const auto incoming = static_cast<std::int32_t>(random() % 4 == 0 ? random() % 400 : 0);
        DecoderCore decoding, moving;
        // Both cores get the same field and the same count, so a difference afterwards can come
        // only from the two walks.
        for (DecoderCore* core : {&decoding, &moving}) {
            LoadField(*core, FieldBytes(sf::IPD, data));
            core->intContinuationCount = incoming;
        }
        decoding.DecodeImageSegment(decoding.lngEnd);
        moving.CarryImageSegment(moving.lngEnd);
        // Moving over the fields must not put out elements; position and count are its whole
        // result.
        EXPECT_TRUE(moving.Elements().empty());
        ASSERT_EQ(moving.intContinuationCount, decoding.intContinuationCount) << round;
        ASSERT_EQ(moving.lngPos, decoding.lngPos) << round;
        // Checking one core is enough, as the assertion before it has shown both positions to be
        // equal.
        ASSERT_GE(decoding.lngPos, decoding.lngEnd) << round;
    }
}

TEST(ImageSegments, TheImageDataDescriptorWalksItsFieldsAtOnce)
{
    DecoderCore core;
    // One byte and four two-byte numbers: the self-defining fields of the descriptor begin
    // directly after these 9 bytes. They are complete in this field, with no count carried in.
    const Bytes fixed = Bytes{0x00} + be16(2400) + be16(2400) + be16(0) + be16(3300);
    const Expected body = FamilyElements(DecodeField(core, 0xD3A6FB, fixed + Sdf(0xF7, {0x02, 0x0A})));
    EXPECT_EQ(ArrayItems(body, "SDFElementType", "SDFElementValue"),
              Begin("IOCA Function Set Identification", {{"FunctionSet", U8(0x0A)}}));
}

// ---- Through the decoder -------------------------------------------------------

class ImageSegmentFile : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the tests do not share this
    // directory object.
    TempDir dir;
};

TEST_F(ImageSegmentFile, DataOverThreeFieldsDecodeTheSameInAnyOrder)
{
    // 300 bytes of image data: 100 in the first field, 150 in the second, 50
    // in the third, which ends the image.
    Bytes pixels(300);
    // The values run from 0 to 255 and then from 0 to 43, so the three parts begin with 0, 100 and
    // 250. A part decoded from the wrong place would show other bytes.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i);
    // The image data header announces all 300 bytes, although the first field holds only 100 of
    // them. The later fields have no header of their own.
    const Bytes head = Sdf(0x70, {}) + Sdf(0x91, {0x01}) + Sdf(0x95, {0x03, 0x01}) + Bytes{0xFE, 0x92} + be16(300);
    // Takes the bytes from `from` up to but not including `to`, so part(0, 100) and part(100, 250)
    // join without overlap.
    const auto part = [&](std::size_t from, std::size_t to) {
        return Bytes(pixels.begin() + static_cast<std::ptrdiff_t>(from), pixels.begin() + static_cast<std::ptrdiff_t>(to));
    };
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::BIM, name8("IMG1"))
        .add(sf::IPD, head + part(0, 100))
        .add(sf::IPD, part(100, 250))
        .add(sf::IPD, part(250, 300) + Sdf(0x93, {}) + Sdf(0x71, {}))
        .add(sf::EIM, name8("IMG1"));
    const auto path = WriteFile(dir, "three.afp", builder.bytes());

    const std::vector<ParsedField> parsed = ParseFields(path);
    ASSERT_EQ(parsed.size(), 5U);
    // The context holds what is owed when a field begins: 300 - 100 = 200 before the second
    // picture field, then 200 - 150 = 50 before the third. Index 0 is the BIM field.
    EXPECT_EQ(parsed[2].context.intContinuationCount, 200);
    EXPECT_EQ(parsed[3].context.intContinuationCount, 50);
    // Parsing the file leaves the picture field marked as unread; its content is decoded on demand
    // further down.
    EXPECT_EQ(ValueOf(parsed[1].elements, "Unread"), ElementValue(I16(1)));

    const std::vector<std::string> names[] = {
        {"SDFElementType", "SDFElementValue", "ContInNextSF"},
        {"ContFromLastSF", "SDFElementType", "SDFElementValue", "ContInNextSF"},
        {"ContFromLastSF", "SDFElementType", "SDFElementValue"},
    };
    // The middle field has no items at all. Its bytes belong to image data begun earlier and are
    // skipped, not shown a second time.
    const Expected items[] = {
        Begin("Begin Segment", {{"BeginSegment", I16(0)}}) + Begin("Begin Image Content", {{"BeginImgContent", true}}) +
            Begin("Image Encoding Parameter", {{"Compression", U8(3)}, {"Recording", U8(1)}}) +
            Begin("Image Data", {{"ImageData", 300}, {"HexCode", ReadHexOf(part(0, 100))}}),
        {},
        Begin("End Image Content", {{"EndImgContent", true}}) + Begin("End Segment", {{"EndSegment", true}}),
    };
    // The order goes backwards, repeats fields and jumps, so a result may depend only on the
    // context saved with each field and not on the one decoded before it.
    for (const int i : {2, 1, 0, 1, 0, 1, 2}) {
        SCOPED_TRACE(i);
        // The index is moved by one because the first parsed field is the BIM, before the three
        // picture fields.
        const Expected elements = DecodeOnDemand(path, parsed[static_cast<std::size_t>(i) + 1]);
        EXPECT_EQ(NamesOf(elements), names[i]);
        EXPECT_EQ(ArrayItems(elements, "SDFElementType", "SDFElementValue"), items[i]);
    }
}

TEST_F(ImageSegmentFile, ABeginImageObjectStartsTheImageAfresh)
{
    // The first image ends in the middle of its image data; the next image's
    // first field is read from its start.
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::BIM, name8("IMG1"))
        .add(sf::IPD, Bytes{0xFE, 0x92} + be16(500) + Bytes(10, 0xAA))
        .add(sf::EIM, name8("IMG1"))
        .add(sf::BIM, name8("IMG2"))
        .add(sf::IPD, Sdf(0x96, {0x01}))
        .add(sf::EIM, name8("IMG2"));
    const auto path = WriteFile(dir, "two.afp", builder.bytes());
    const std::vector<ParsedField> parsed = ParseFields(path);
    ASSERT_EQ(parsed.size(), 6U);
    // 500 claimed less 10 present. The count still stands at the end field of the first image, so
    // it is not that field's predecessor that clears it.
    EXPECT_EQ(parsed[2].context.intContinuationCount, 490);
    // The second image's begin field has set the count back to 0. Otherwise the 3 bytes of this
    // field would be skipped as part of the 490 owed.
    EXPECT_EQ(parsed[4].context.intContinuationCount, 0);
    const Expected elements = DecodeOnDemand(path, parsed[4]);
    // Neither continuation mark may appear, since this image has nothing to do with the first
    // one's cut data.
    EXPECT_EQ(NamesOf(elements), (std::vector<std::string>{"SDFElementType", "SDFElementValue"}));
    EXPECT_EQ(ArrayItems(elements, "SDFElementType", "SDFElementValue"), Begin("IDE Size Parameter", {{"IDEBits", U8(1)}}));
}

}  // namespace
}  // namespace quillmark::testing
