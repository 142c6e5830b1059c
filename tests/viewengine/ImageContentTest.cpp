// Reading image objects' fields into their parameters, rasters, tiles and cells.
#include <gtest/gtest.h>

#include "viewengine/ImageContent.h"
#include "tests/support/IocaFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ioca;

namespace {

// Checks how the fields of image objects become parameters, rasters, tiles and cells. For IOCA
// images the fixtures build a field list, which some tests then alter by inserting fields or
// extending the descriptor; this helper turns it into views and hands them to ReadIocaImage. The
// IM image test writes its fields by hand and calls ReadImImage, and the last test calls
// IocaTileSetColor directly. The tests share no state.
IocaImage Read(const FieldList& list)
{
    std::vector<ImageFieldView> views;
    for (const auto& [id, data] : list)
        views.push_back({id, data});
    return ReadIocaImage(views);
}

TEST(ImageContent, TheImageDataAreOneStreamAcrossThePictureDataFields)
{
    // 48 points at one bit take 6 bytes per row, and 50 rows make 300 bytes. That is also more
    // than a one-byte length could hold.
    Bytes data(300);
    // Neighbouring bytes differ, so a lost, doubled or misplaced piece at a field boundary changes
    // the result.
    for (std::size_t k = 0; k < data.size(); ++k)
        data[k] = static_cast<std::uint8_t>(k);
    const Bytes segment = Segment(SizeParameter(3000, 48, 50) + EncodingParameter(0x82, 0x01, 0x01) + IdeSize(1) + ImageData(data));
    // IPDs of 7 bytes cut every field, the image data among them.
    const IocaImage image = Read(ImageObject(2400, 10, 10, segment, 100, 100, 0x60, 0, 0, 7));
    EXPECT_TRUE(image.problems.empty());
    // The object descriptor says 2400 and 10 by 10; the size parameter in the segment says 3000
    // and 48 by 50.
    EXPECT_EQ(image.resolutionX, 3000u);  // the size parameter over the descriptor
    EXPECT_EQ(image.width, 48u);
    EXPECT_EQ(image.content.height, 50u);
    EXPECT_EQ(image.content.coding.compression, 0x82);
    EXPECT_TRUE(image.content.coding.rightToLeft);
    EXPECT_EQ(image.content.data, data);
    EXPECT_EQ(image.mapping, MappingOption::ScaleToFill);
    // 3000 points per ten inches against 14400 twips give 14400 / 3000 = 4.8.
    EXPECT_DOUBLE_EQ(image.TwipsPerPointX(), 4.8);
}

TEST(ImageContent, RawRasterAfterAnEmptyImageDataFieldIsTheImageData)
{
    // Some writers end an IPD with an Image Data field of length 0 and send
    // the raster in the next IPD without self-defining fields.
    const Bytes raster(168 * 2, 0xA5);
    // 1344 points are 168 bytes per row. The segment and image content are left open here, ending
    // in FE 92 00 00, because their end fields come in a later IPD.
    FieldList fields = ImageObject(2400, 1344, 2, Bytes{0x70, 0x00, 0x91, 0x01, 0xFF} + SizeParameter(2400, 1344, 2) +
                                                      EncodingParameter(0x03) + Bytes{0xFE, 0x92, 0x00, 0x00});
    // Both inserts go in front of the last field, so the raster lands first and the IPD with the
    // end fields behind it.
    fields.insert(fields.end() - 1, {IPD, raster});
    fields.insert(fields.end() - 1, {IPD, Bytes{0x93, 0x00, 0x71, 0x00}});
    const IocaImage image = Read(fields);
    // Exact equality also shows that the bytes 93 00 71 00 of the next IPD were read as end fields
    // again and not added to the raster.
    EXPECT_EQ(image.content.data, raster);
    EXPECT_TRUE(image.problems.empty());
}

TEST(ImageContent, TilesBandsMasksAndColoursAreKeptWithTheirRaster)
{
    // The tile gives position, size and colour, then four bands of 8 bits, but sends data for band
    // 2 alone, in two pieces. Its mask sits between 8E and 8F with a coding and image data of its
    // own.
    const Bytes tile = Bytes{0x8C, 0x00} + Sdf(0xB5, be32(100) + be32(200)) + Sdf(0xB6, be32(30) + be32(20) + Bytes{2}) +
                       Sdf(0xB7, Bytes{0x40, 0, 0, 0, 0, 0, 0, 0} + be16(0x0002)) + IdeSize(32) + BandParameter({8, 8, 8, 8}) +
                       IdeStructure(0x04, {8, 8, 8, 8}) + BandData(2, Bytes{1, 2}) + BandData(2, Bytes{3}) +
                       Bytes{0x8E, 0x00} + EncodingParameter(0x82) + ImageData(Bytes{9, 9}) + Bytes{0x8F, 0x00} + Bytes{0x8D, 0x00};
    // This coding stands outside the tile. The tile has none of its own except within the mask, so
    // it has to inherit 0x83, and the mask's 0x82 must not leak into it.
    const Bytes content = EncodingParameter(0x83) + Sdf(0x9D, Bytes(9, 0)) + tile;
    FieldList fields = ImageObject(2400, 200, 300, Segment(content));
    for (auto& [id, data] : fields)
        if (id == IDD)
            data = data + Sdf(0xF6, Bytes{0, 0} + be16(0x0004));
    const IocaImage image = Read(fields);
    ASSERT_TRUE(image.tiled);
    ASSERT_EQ(image.tiles.size(), 1u);
    const IocaTile& t = image.tiles[0];
    EXPECT_EQ(t.x, 100u);
    EXPECT_EQ(t.y, 200u);
    EXPECT_EQ(t.raster.width, 30u);
    EXPECT_EQ(t.relativeResolution, 2);
    EXPECT_EQ(t.raster.coding.compression, 0x83);  // from the content
    EXPECT_EQ(t.raster.coding.colorSpace, 0x04);
    EXPECT_EQ(t.raster.coding.bandBits.size(), 4u);
    // Four bands are declared, but the list grows just to the highest band with data. Band 2 is at
    // index 1, and band 1 remains as an empty entry.
    ASSERT_EQ(t.raster.bands.size(), 2u);
    EXPECT_TRUE(t.raster.bands[0].empty());
    EXPECT_EQ(t.raster.bands[1], (Bytes{1, 2, 3}));
    ASSERT_TRUE(t.setColor.has_value());
    EXPECT_EQ(*t.setColor, (VEColor{255, 0, 0}));
    ASSERT_TRUE(t.mask.has_value());
    EXPECT_EQ(t.mask->coding.compression, 0x82);
    // The mask gives no size, so it has the tile's.
    EXPECT_EQ(t.mask->width, 30u);
    EXPECT_EQ(t.mask->data, (Bytes{9, 9}));
    // The image data inside the mask must not end up in the tile's raster as well.
    EXPECT_TRUE(t.raster.data.empty());
    EXPECT_EQ(image.bilevelColor, (VEColor{0, 255, 0}));
}

TEST(ImageContent, IMImageCellsTakeTheirRasterDataAndDefaultSizes)
{
    const Bytes iid = Bytes(12, 0) + Bytes{0x00, 0x00} + be16(2400) + be16(2400) + be16(64) + be16(32) + Bytes(6, 0) + be16(16) + be16(8) +
                      Bytes{0x00, 0x01} + be16(0x0002);
    // The two 2000s are the scale in thousandths, hence 2.0 below.
    const Bytes ioc = be24(100) + be24(200) + be16(0x2D00) + be16(0x5A00) + Bytes(8, 0) + be16(2000) + be16(2000) + Bytes{0xFF, 0xFF};
    const std::vector<std::pair<std::uint32_t, Bytes>> fields = {
        {IOC, ioc},
        {IID, iid},
        {ICP, be16(0) + be16(0) + be16(0xFFFF) + be16(0xFFFF) + be16(64) + be16(0xFFFF)},
        {IRD, Bytes(8, 0xF0)},
        {IRD, Bytes(8, 0x0F)},
        {ICP, be16(16) + be16(8) + be16(8) + be16(8)},
        {IRD, Bytes(8, 0xFF)},
    };
    std::vector<ImageFieldView> views;
    for (const auto& [id, data] : fields)
        views.push_back({id, data});
    const ImImage image = ReadImImage(views);
    EXPECT_EQ(image.width, 64u);
    // 14400 twips / 2400 points per ten inches.
    EXPECT_DOUBLE_EQ(image.TwipsPerPointX(), 6.0);
    EXPECT_EQ(image.offsetX, 100);
    EXPECT_EQ(image.orientation, 0x2D00u);
    EXPECT_DOUBLE_EQ(image.scale, 2.0);
    EXPECT_EQ(image.color, (VEColor{255, 0, 0}));
    ASSERT_EQ(image.cells.size(), 2u);
    // A cell size of X'FFFF' asks for the default from the descriptor, 16 by 8.
    EXPECT_EQ(image.cells[0].width, 16u);  // the descriptor's default cell size
    EXPECT_EQ(image.cells[0].fillWidth, 64u);
    // The fill width was given as 64, but the fill height was X'FFFF', which falls back to the
    // cell's own height of 8.
    EXPECT_EQ(image.cells[0].fillHeight, 8u);
    // 16 points by 8 rows are 16 bytes, gathered from two raster fields of 8. The next cell
    // position ends the collecting, so the third raster field belongs to the second cell.
    EXPECT_EQ(image.cells[0].data.size(), 16u);
    EXPECT_EQ(image.cells[1].x, 16u);
    EXPECT_EQ(image.cells[1].data, Bytes(8, 0xFF));
}

}  // namespace

namespace {

// The components are always two bytes wide, whatever their declared size in bits. X'8000' of 16
// bits gives 32768 * 255 / 65535 = 127.502, so 128 needs rounding rather than truncation. Sizes
// beyond 16 bits still give a colour, with the components at 0.
TEST(ImageContent, TileSetColoursScaleTheirTwoByteComponents)
{
    struct Case {
        Bytes field;
        VEColor expected;
    };
    const Case cases[] = {
        {Bytes{0x01, 0, 0, 0, 8, 8, 8, 0} + be16(255) + be16(128) + be16(0), {255, 128, 0}},
        {Bytes{0x01, 0, 0, 0, 16, 16, 16, 0} + be16(0xFFFF) + be16(0x8000) + be16(0), {255, 128, 0}},
        {Bytes{0x01, 0, 0, 0, 200, 200, 200, 0} + be16(0xFFFF) + be16(0) + be16(0), {0, 0, 0}},  // sizes beyond 16 bits
        {Bytes{0x04, 0, 0, 0, 8, 8, 8, 8} + be16(0) + be16(255) + be16(255) + be16(0), {255, 0, 0}},
        {Bytes{0x40, 0, 0, 0, 0, 0, 0, 0} + be16(0x0004), {0, 255, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<VEColor> color = IocaTileSetColor(c.field);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(*color, c.expected);
    }
    // An unknown colour space gives no value instead of black, so a caller can tell the two apart.
    EXPECT_FALSE(IocaTileSetColor(Bytes{0x05, 0, 0, 0, 8, 8, 8, 8}).has_value());
}

}  // namespace
