// The lines of image self-defining fields: one table row per case, the items
// as the decoder gives them and the lines they write; then a tiled and a
// banded image from their bytes through the decoder.

#include "descriptions/ObjectContentText.h"

#include "decoder/DecoderCore.h"

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// Checks the lines written for image self-defining fields in two ways. Most tests hand the text
// builder a list of item names and values directly, where a BeginSDF item sets the prefix for the
// lines that follow it. The last two tests assemble raw field bytes, run them through the decoder
// and describe the two parallel arrays it yields, so they also cover the agreement between decoder
// and builder. Unnamed values and unknown fields are checked twice, in the red text and in the
// recorded message.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
// The cast is needed where a size computed at run time goes into a braced byte list, which does
// not accept a narrowing int.
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// Short form: identifier, one length byte, data. Sdf(0x95, {0x83, 0x01}) gives 95 02 83 01, and
// empty data gives a length of 0. The data must not exceed 255 bytes, because the length would
// wrap: 256 bytes would be announced as 0.
Bytes Sdf(std::uint8_t id, const Bytes& data) { return Bytes{id, U8(static_cast<int>(data.size()))} + data; }
Bytes Sdf2(std::uint8_t id, const Bytes& data)
{
    // Long form: 0xFE, identifier, then a length of two bytes, high byte first. Four bytes of
    // image data under 0x92 give FE 92 00 04 and the data. The length counts the data alone, not
    // the four bytes before it, and can reach 65,535.
    return Bytes{0xFE, id} + be16(static_cast<std::uint16_t>(data.size())) + data;
}

class ImageSegment : public GroupBuilderTest<&BuildImageSegmentText> {
protected:
    // The self-defining fields in `data` through the decoder, then described.
    void DescribeBytes(const Bytes& data)
    {
        DecoderCore core;
        LoadField(core, FieldBytes(sf::IPD, data));
        // Elements left from loading the field are dropped here, so that the arrays read below
        // come from DecodeImageSegment alone.
        core.ClearCollections();
        core.DecodeImageSegment(core.lngEnd);
        // The decoder hands over all items of the segment as two elements, one array of names and
        // one of values. An item's name and value share an index, so both arrays have to come from
        // the same decoding run.
        const Expected elements = ToPairs(core.Elements());
        Describe(ValueOf(elements, "SDFElementType").AsStringArray(),
                 ValueOf(elements, "SDFElementValue").AsValueArray());
    }
};

// The bracket items write lines without a prefix, even after a BeginSDF. BeginSDF itself writes
// nothing, so a field followed by no item that gives a line leaves no trace in the text.
TEST_F(ImageSegment, BracketsAndTheImageEncoding)
{
    // Each row holds a label, the items and the complete expected text. A BeginSegment of 0 counts
    // as no name and gives "Begin segment", while 5 is appended to the line. In the last row the
    // subsampling field, the unknown item name, HexCode and EndSDF all write nothing, which leaves
    // only the byte count, grouped as 1,234,567.
    ExpectLines({
        {"before the first field the prefix is empty", {{"IDEBits", U8(8)}},
         Lines({": No. of data bits per image point: 8"})},
        {"segments with and without a name, content, tile and mask brackets",
         {{"BeginSDF", "Begin Segment"},
          {"BeginSegment", I16(0)},
          {"BeginSDF", "Begin Segment"},
          {"BeginSegment", 5},
          {"BeginSDF", "Begin Image Content"},
          {"BeginImgContent", true},
          {"BeginTile", true},
          {"BeginTransparency", true},
          {"EndTransparency", true},
          {"EndTile", true},
          {"EndImgContent", true},
          {"EndSegment", true}},
         Lines({"Begin segment", "Begin segment 5", "Begin image content", "Begin Tile", "Begin transparency mask",
                "End transparency mask", "End Tile", "End image content", "End segment"})},
        {"the encoding",
         {{"BeginSDF", "Image Encoding Parameter"},
          {"Compression", U8(130)},
          {"Recording", U8(254)},
          {"Bitorder", U8(0)},
          {"Bitorder", U8(1)}},
         Lines({"Image Encoding Parameter: Compression algorithm: G4 MMR (Modified Modified READ)",
                "Image Encoding Parameter: Recording algorithm: -> see External Algorithm Specification parameter",
                "Image Encoding Parameter: Bit order: Left to right",
                "Image Encoding Parameter: Bit order: Right to left"})},
        {"external algorithms; the image point order does not look at its value",
         {{"BeginSDF", "External Algorithm Specification Parameter"},
          {"AlgorithmType", U8(0)},
          {"IDEOrder", U8(0)},
          {"IDEOrder", U8(1)},
          {"AlgorithmType", U8(0x10)},
          {"Compression", U8(193)}},
         Lines({"External Algorithm Specification Parameter: Algorithm type: Recording algorithm",
                "External Algorithm Specification Parameter: Image point order: Down-to-Up, Left-to-Right",
                "External Algorithm Specification Parameter: Image point order: Down-to-Up, Left-to-Right",
                "External Algorithm Specification Parameter: Algorithm type: Compression algorithm",
                "External Algorithm Specification Parameter: Compression algorithm: JPEG, Non-differental Huffman, "
                "Extended sequential DCT"})},
        {"a field with nothing but its name, data and an unknown name",
         {{"BeginSDF", "Image Subsampling Parameter"},
          {"SomethingElse", 3},
          {"BeginSDF", "Image Data"},
          {"ImageData", 1234567},
          {"HexCode", "01 02"},
          {"EndSDF", true}},
         Lines({"Image Data: No. of bytes with image data: 1,234,567"})},
    });
}

// Several items come in pairs that share one line: the first is held back and the line is written
// when its partner arrives. The order within a pair therefore matters, and a repeated first item
// overwrites the one held. TileCountX 9, then 2, then TileCountY 3 gives one line with 2 and 3,
// and the 9 is lost.
TEST_F(ImageSegment, ImageParametersBandsAndTiles)
{
    // Some values stand for a rule instead of a number: an ObjectSizeX of 0 reads "From image
    // data", a LUTID of 0 and a ForegroundColor of 65535 read "Default", and a TileNo of 0 leaves
    // the bare "Tile TOC". Zero is an ordinary number elsewhere, as in "Offset in Y direction: 0".
    // BandNo waits for its partner too, which is BitCount in the parameter field and BandImageData
    // in the data field. Offsets are not paired and get a line each.
    ExpectLines({
        {"the image size",
         {{"BeginSDF", "Image Size Parameter"},
          {"UnitBase", U8(0)},
          {"BasePixelX", 2400},
          {"BasePixelY", 2400},
          {"ObjectSizeX", 0},
          {"ObjectSizeY", 3300},
          {"UnitBase", U8(1)},
          {"UnitBase", U8(2)}},
         Lines({"Image Size Parameter: Unit Base: 10 Inch",
                "Image Size Parameter: Image points per unit base X axis: 2,400, Image points per unit base Y axis: "
                "2,400",
                "Image Size Parameter: Size in X direction: From image data, Size in Y direction: 3,300",
                "Image Size Parameter: Unit Base: 10 Centimeter", "Image Size Parameter: Unit Base: Relative"})},
        {"look-up table, flags, function set and the bilevel colour",
         {{"BeginSDF", "Image LUT-ID Parameter"},
          {"LUTID", U8(0)},
          {"LUTID", U8(7)},
          {"BeginSDF", "IDE Structure Parameter"},
          {"ASFlag", false},
          {"ASFlag", true},
          {"GrayCoding", false},
          {"GrayCoding", true},
          {"BeginSDF", "IOCA Function Set Identification"},
          {"FunctionSet", U8(11)},
          {"BeginSDF", "Set Bilevel Image Color"},
          {"ForegroundColor", 65535}},
         Lines({"Image LUT-ID Parameter: Color look-up table: Default", "Image LUT-ID Parameter: Color look-up table: 7",
                "IDE Structure Parameter: AS-Flag: Additive", "IDE Structure Parameter: AS-Flag: Subtractive",
                "IDE Structure Parameter: Gray coding: No", "IDE Structure Parameter: Gray coding: Yes",
                "IOCA Function Set Identification: Function set: 11",
                "Set Bilevel Image Color: Foreground Color: Default"})},
        {"three bands and the data of one",
         {{"BeginSDF", "Band Image Parameter"},
          {"BandNo", 1},
          {"BitCount", U8(8)},
          {"BandNo", 2},
          {"BitCount", U8(8)},
          {"BandNo", 3},
          {"BitCount", U8(4)},
          {"BeginSDF", "Band Image Data"},
          {"BandNo", U8(2)},
          {"BandImageData", 1500},
          {"HexCode", "00"}},
         Lines({"Band Image Parameter: Band: 1, Bit count: 8", "Band Image Parameter: Band: 2, Bit count: 8",
                "Band Image Parameter: Band: 3, Bit count: 4",
                "Band Image Data: Band: 2, No. of bytes with image data: 1,500"})},
        {"the tiling: a second opening element replaces the first",
         {{"BeginSDF", "Tiling Method Parameter"},
          {"CellSizeX", 512},
          {"CellSizeY", 1024},
          {"TileCountX", 9},
          {"TileCountX", 2},
          {"TileCountY", 3},
          {"TileOrder", false},
          {"TileOrder", true},
          {"OffsetX", 12000},
          {"OffsetY", 0},
          {"ImageWidth", 1024},
          {"ImageHeight", 3072}},
         Lines({"Tiling Method Parameter: Image cell size in X direction: 512, Image cell size in Y direction: 1,024",
                "Tiling Method Parameter: No. of Tiles in X direction: 2, No. of Tiles in Y direction: 3",
                "Tiling Method Parameter: Tile order: Left-to-Right, Up-to-Down",
                "Tiling Method Parameter: Tile order: Down-to-Up, Left-to-Right",
                "Tiling Method Parameter: Offset in X direction: 12,000",
                "Tiling Method Parameter: Offset in Y direction: 0", "Tiling Method Parameter: Image width: 1,024",
                "Tiling Method Parameter: Image height: 3,072"})},
        {"a tile table entry and an empty table",
         {{"BeginSDF", "Tile TOC"},
          {"TileNo", 1},
          {"OffsetX", 0},
          {"OffsetY", 256},
          {"CellSizeX", 256},
          {"CellSizeY", 128},
          {"RelRes", U8(1)},
          {"Compression", U8(131)},
          {"DataPos", "00 00 00 00 00 00 03 E8"},
          {"RelRes", U8(2)},
          {"BeginSDF", "Tile TOC"},
          {"TileNo", 0}},
         Lines({"Tile TOC: Tile:1", "Tile TOC: Offset in X direction: 0", "Tile TOC: Offset in Y direction: 256",
                "Tile TOC: Image cell size in X direction: 256, Image cell size in Y direction: 128",
                "Tile TOC: Tile resolution: Equals image resolution", "Tile TOC: Compression algorithm: JPEG",
                "Tile TOC: Offset of image data: x'00 00 00 00 00 00 03 E8'",
                "Tile TOC: Tile resolution: Half of image resolution", "Tile TOC"})},
        {"an included tile", {{"BeginSDF", "Include Tile"}, {"TileID", 7}},
         Lines({"Include Tile: Tile Resource local ID: 7"})},
        {"colour values take the field's name as their prefix",
         {{"BeginSDF", "Tile Set Color"}, {"ColorSpace", U8(0x40)}, {"Color", 2}},
         Lines({"Tile Set Color: Color Space: Standard", "Tile Set Color: Color: Red"})},
    });
}

TEST_F(ImageSegment, UnknownValuesAreReported)
{
    // Each row gives the items, the line and the message. The codes lie outside the named ones,
    // such as unit base 3 after 0 to 2, or tile resolution 0 before 1 and 2. In the line only the
    // value is red; the message repeats prefix, label and value without markers and puts "IPD-" in
    // front.
    ExpectUnknownValueReports(&BuildImageSegmentText, {
        {{{"BeginSDF", "Image Encoding Parameter"}, {"Compression", U8(2)}},
         "Image Encoding Parameter: Compression algorithm: " + RedText("Unknown (2)"),
         "IPD-Image Encoding Parameter: Compression algorithm: Unknown (2)"},
        {{{"BeginSDF", "Image Encoding Parameter"}, {"Recording", U8(2)}},
         "Image Encoding Parameter: Recording algorithm: " + RedText("Unknown (2)"),
         "IPD-Image Encoding Parameter: Recording algorithm: Unknown (2)"},
        {{{"BeginSDF", "Image Size Parameter"}, {"UnitBase", U8(3)}},
         "Image Size Parameter: Unit Base: " + RedText("Unknown (3)"),
         "IPD-Image Size Parameter: Unit Base: Unknown (3)"},
        {{{"BeginSDF", "Tile Size"}, {"RelRes", U8(0)}}, "Tile Size: Tile resolution: " + RedText("Unknown (0)"),
         "IPD-Tile Size: Tile resolution: Unknown (0)"},
        {{{"BeginSDF", "IDE Structure Parameter"}, {"ColorSpace", U8(3)}},
         "IDE Structure Parameter: Color Space: " + RedText("Unknown (3)"),
         "IPD-IDE Structure Parameter: Color Space: Unknown (3)"},
    });
}

TEST_F(ImageSegment, AnUnknownFieldGivesItsRedLineAndOneMessage)
{
    BeginField();
    // The unknown field comes after a normal one to show that the current prefix is not used for
    // it: its line starts with the item's own value, "C0".
    DescribeItems({{"BeginSDF", "IDE Size Parameter"}, {"IDEBits", U8(1)}, {"SDFUnknown", "C0"}});
    EXPECT_EQ(Written(), Lines({"IDE Size Parameter: No. of data bits per image point: 1",
                                "C0: " + RedText("Unknown Self Defining Field")}));
    // The whole list is compared, so a second message for the same field would fail the test.
    EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", "IPD: Unknown Self Defining Field", true}}));
    // The red marking stays within the line; the field as a whole is not turned red.
    EXPECT_FALSE(FieldIsRed());
}

// The arrays count from one: index 0 is a filler that is passed over, and the walk stops at the
// first empty name from index 1 on or at the end of the names.
TEST_F(ImageSegment, TheWalkEndsAtTheFirstEmptyName)
{
    BeginField();
    // The first two calls have nothing at index 1 and write nothing. The third reads BeginSDF,
    // which only sets a prefix, and stops at the empty name before it reaches EndTile. The fourth
    // has EndTile at index 1 and writes the single expected line, although its value array is
    // empty.
    Describe({}, {});
    Describe(StringArray(1), ValueArray(1));
    Describe({"", "BeginSDF", "", "EndTile"}, {{}, "Begin Tile", {}, true});
    Describe({"", "EndTile"}, {});
    EXPECT_EQ(Written(), Lines({"End Tile"}));
}

TEST_F(ImageSegment, ATiledImageFromItsBytes)
{
    // Two JPEG tiles of 256 by 128 points side by side, listed in a table of
    // contents, the first of them with its data.
    Bytes toc = {0x00, 0x00};
    // Each entry takes 26 bytes: position and size as four 32-bit numbers, one byte for the
    // resolution, one for the compression (0x83 is 131, JPEG) and an eight-byte data offset
    // written as two halves. The x position is 256 * e, so 0 and 256. The offsets are 100 and 150,
    // which appear as 64 and 96 at the end of the hexadecimal text.
    for (std::uint32_t e = 0; e < 2; ++e)
        toc = toc + be32(256 * e) + be32(0) + be32(256) + be32(128) + Bytes{0x01, 0x83} + be32(0) + be32(100 + e * 50);
    // The numbers have to agree with each other: two tiles of 256 across make the image width of
    // 512, and one tile of 128 down makes its height. The begin and end fields nest as segment,
    // content, tile, and carry no data except the 0x01 of the image content. The JPEG data is just
    // the start and end markers, as only its length of 4 is shown.
    const Bytes data = Sdf(0x70, {}) + Sdf(0x91, {0x01}) +
                       Sdf(0x94, Bytes{0x00} + be16(3000) + be16(3000) + be16(512) + be16(128)) +
                       Sdf(0x9D, be16(256) + be16(128) + be16(2) + be16(1) + Bytes{0x00}) + Sdf2(0xBB, toc) +
                       Sdf(0x8C, {}) + Sdf(0xB5, be32(0) + be32(0)) + Sdf(0xB6, be32(256) + be32(128) + Bytes{0x01}) +
                       Sdf(0x95, {0x83, 0x01}) + Sdf2(0x92, {0xFF, 0xD8, 0xFF, 0xD9}) + Sdf(0x8D, {}) +
                       Sdf(0x93, {}) + Sdf(0x71, {});
    BeginField();
    DescribeBytes(data);
    // The complete text is compared, so an extra line fails as well as a lacking one. The second
    // tile appears in the table lines only, because the bytes hold a begin and end pair for the
    // first tile alone.
    EXPECT_EQ(Written(),
              Lines({"Begin segment",
                     "Begin image content",
                     "Image Size Parameter: Unit Base: 10 Inch",
                     "Image Size Parameter: Image points per unit base X axis: 3,000, Image points per unit base Y "
                     "axis: 3,000",
                     "Image Size Parameter: Size in X direction: 512, Size in Y direction: 128",
                     "Tiling Method Parameter: Image cell size in X direction: 256, Image cell size in Y direction: 128",
                     "Tiling Method Parameter: No. of Tiles in X direction: 2, No. of Tiles in Y direction: 1",
                     "Tiling Method Parameter: Tile order: Left-to-Right, Up-to-Down",
                     "Tile TOC: Tile:1",
                     "Tile TOC: Offset in X direction: 0",
                     "Tile TOC: Offset in Y direction: 0",
                     "Tile TOC: Image cell size in X direction: 256, Image cell size in Y direction: 128",
                     "Tile TOC: Tile resolution: Equals image resolution",
                     "Tile TOC: Compression algorithm: JPEG",
                     "Tile TOC: Offset of image data: x'00 00 00 00 00 00 00 64'",
                     "Tile TOC: Tile:2",
                     "Tile TOC: Offset in X direction: 256",
                     "Tile TOC: Offset in Y direction: 0",
                     "Tile TOC: Image cell size in X direction: 256, Image cell size in Y direction: 128",
                     "Tile TOC: Tile resolution: Equals image resolution",
                     "Tile TOC: Compression algorithm: JPEG",
                     "Tile TOC: Offset of image data: x'00 00 00 00 00 00 00 96'",
                     "Begin Tile",
                     "Tile Position: Offset in X direction: 0",
                     "Tile Position: Offset in Y direction: 0",
                     "Tile Size: Image cell size in X direction: 256, Image cell size in Y direction: 128",
                     "Tile Size: Tile resolution: Equals image resolution",
                     "Image Encoding Parameter: Compression algorithm: JPEG",
                     "Image Encoding Parameter: Recording algorithm: RIDIC",
                     "Image Data: No. of bytes with image data: 4",
                     "End Tile",
                     "End image content",
                     "End segment"}));
    // Every code used in the bytes has a name, so describing them must report nothing.
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(ImageSegment, ABandedImageFromItsBytes)
{
    // An RGB image of three bands of 8 bits, each band's data in a field of its own.
    const Bytes data = Sdf(0x91, {0x01}) + Sdf(0x95, {0x03, 0x01}) + Sdf(0x96, {0x18}) +
                       Sdf(0x9B, {0x00, 0x01, 0, 0, 0, 0x08, 0x08, 0x08}) + Sdf(0x98, {0x03, 0x08, 0x08, 0x08}) +
                       Sdf2(0x9C, {0x01, 0, 0, 0x10, 0x20}) + Sdf2(0x9C, {0x02, 0, 0, 0x30}) +
                       Sdf2(0x9C, {0x03, 0, 0, 0x40, 0x50, 0x60}) + Sdf(0x93, {});
    // The sizes in the bytes above agree: 0x18 is 24 bits per point, which is three bands of 8.
    // Each 0x9C field starts with the band number and two zero bytes, and only the rest counts as
    // image data, so fields of 5, 4 and 6 bytes give 2, 1 and 3. The bytes start at the image
    // content without a segment around it, so no segment lines are to be expected.
    BeginField();
    DescribeBytes(data);
    const std::string text = Written();
    // Two blocks are searched for instead of comparing the whole text. Within a block the lines
    // must follow each other directly; what stands before, between or after the blocks is left
    // open. The full text is printed when a search fails.
    EXPECT_NE(text.find("Image Encoding Parameter: Compression algorithm: No Compression\r\n"
                        "Image Encoding Parameter: Recording algorithm: RIDIC\r\n"
                        "IDE Size Parameter: No. of data bits per image point: 24\r\n"
                        "IDE Structure Parameter: AS-Flag: Additive\r\n"
                        "IDE Structure Parameter: Gray coding: No\r\n"
                        "IDE Structure Parameter: Color Space: RGB\r\n"),
              std::string::npos)
        << text;
    // The three bit counts come from one parameter field but give a line each, all of them ahead
    // of the data lines. Including "End image content" in the block shows that nothing is written
    // after the data of band 3 and before the closing line.
    EXPECT_NE(text.find("Band Image Parameter: Band: 1, Bit count: 8\r\n"
                        "Band Image Parameter: Band: 2, Bit count: 8\r\n"
                        "Band Image Parameter: Band: 3, Bit count: 8\r\n"
                        "Band Image Data: Band: 1, No. of bytes with image data: 2\r\n"
                        "Band Image Data: Band: 2, No. of bytes with image data: 1\r\n"
                        "Band Image Data: Band: 3, No. of bytes with image data: 3\r\n"
                        "End image content\r\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(messages.rows.empty());
}

}  // namespace
}  // namespace quillmark::testing
