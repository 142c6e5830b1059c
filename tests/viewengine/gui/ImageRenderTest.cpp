// Image objects drawn into images at 1 pixel per 10 twips. The fixtures'
// images have 144 points an inch (10 twips a point), so one image point is
// one pixel unless a mapping scales it.
#include <gtest/gtest.h>

#include <filesystem>

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <tiffio.h>

#include "viewengine/FieldWalk.h"
#include "viewengine/ImageContent.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/gui/FontCatalogue.h"
#include "viewengine/gui/ImageDecoding.h"
#include "viewengine/gui/ImageHandler.h"
#include "tests/support/IocaFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;
using namespace quillmark::testing::ioca;

namespace {

namespace msg = ve_image_message;
constexpr std::uint16_t kRes = 1440;  // points per ten inches: 10 twips a point

// What one Draw call leaves behind. The return value and the notes are kept apart because they are
// independent: an image with data cut short is expected to be drawn (ok is true) and noted at the
// same time.
struct Drawn {
    QImage image;
    std::vector<PageNote> notes;
    bool ok = false;
    // Passes if the number occurs at least once; other notes, or the same one repeated, make no
    // difference.
    bool Noted(std::int32_t number) const
    {
        return std::ranges::any_of(notes, [&](const PageNote& n) { return n.number == number; });
    }
};

// Reports of object kinds drawn as boxes.
int Boxes(const RecordingLog& log)
{
    // The integer division drops the last two digits, so entries numbered from 100 *
    // kObjectNotRendered up to 99 above it count as boxes.
    return static_cast<int>(std::ranges::count_if(log.entries, [](const LogEntry& e) {
        return e.number / 100 == ve_message::kObjectNotRendered;
    }));
}

// Keeps the order of the list, since the draw functions read an object as a sequence of fields
// from its begin to its end.
std::vector<ObjectField> ToFields(const FieldList& list)
{
    std::vector<ObjectField> fields;
    for (const auto& [id, data] : list)
        fields.push_back({id, data});
    return fields;
}

// Draws the fields as an IOCA image, or as an IM image.
Drawn Draw(const FieldList& list, ImageArea area = {}, QSize size = QSize(120, 100), bool imImage = false)
{
    Drawn d;
    // The ground is filled white so that a point the image leaves alone can be told from ink. The
    // default 120 x 100 pixels show 1200 x 1000 twips of the page.
    d.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    d.image.fill(Qt::white);
    QPainter painter(&d.image);
    // Areas are given in twips and this scale turns them into pixels: an origin of (100, 100)
    // lands on pixel (10, 10).
    painter.scale(0.1, 0.1);
    FontCatalogue fonts;
    const PageModel page;
    const std::string path;
    // The draw functions report through the pointer to d.notes, which is how a test sees the
    // problems without a log or a machine. Page and path are empty, as the fields come straight
    // from the caller.
    const VEDrawContext context{path, page, fonts, nullptr, &d.notes};
    d.ok = imImage ? DrawImImage(painter, ToFields(list), area, context) : DrawIocaImage(painter, ToFields(list), area, context);
    return d;
}

// An area whose size is known, which the mapping options need to scale, centre or trim against.
// Without a mapping here, the object's own option decides.
ImageArea SizedArea(double width, double height, std::optional<MappingOption> mapping = std::nullopt)
{
    ImageArea area;
    area.dblWidth = width;
    area.dblHeight = height;
    area.bolSizeKnown = true;
    area.mapping = mapping;
    return area;
}

// Dark pixels as a share from 0 to 1 of the part of the rectangle inside the image. A rectangle
// wholly outside gives 0 instead of a division by zero, so a test for a minimum of ink fails
// there.
double InkShare(const QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    return r.isEmpty() ? 0.0 : static_cast<double>(DarkPixels(image, r)) / (r.width() * r.height());
}

// Compares channel by channel and ignores alpha. The wide tolerance leaves room for JPEG loss and
// for rounding in colour conversion, yet still tells apart the pure colours used here.
bool Near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Turns the bits round within each byte and leaves the bytes in their order: 0xF0 becomes 0x0F and
// 0x01 becomes 0x80. The parameter is taken by value, so the caller's rows stay as they were.
Bytes Reversed(Bytes bytes)
{
    for (std::uint8_t& b : bytes) {
        std::uint8_t r = 0;
        for (int k = 0; k < 8; ++k)
            r = static_cast<std::uint8_t>(r | (((b >> k) & 1) << (7 - k)));
        b = r;
    }
    return bytes;
}

// Rows without padding: the bits of a raster `width` points wide, left half ink.
Bytes UnpaddedHalfInk(std::uint32_t width, std::uint32_t height)
{
    // Only the end of the whole raster is rounded up to a byte, not each row: 60 x 32 points are
    // 1920 bits, or 240 bytes.
    Bytes out((width * height + 7) / 8, 0);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width / 2; ++x) {
            // Rows may begin in the middle of a byte. With a width of 60, row 1 starts at bit 60,
            // which is byte 7 with mask 0x80 >> 4 = 0x08.
            const std::uint32_t bit = y * width + x;
            out[bit / 8] = static_cast<std::uint8_t>(out[bit / 8] | (0x80u >> (bit % 8)));
        }
    return out;
}

// A whole one-bit segment in the order size, encoding, point size, data. The defaults describe
// padded rows with the leftmost point in the highest bit; the uncompressed cases below vary one of
// the two at a time.
Bytes BilevelSegment(std::uint8_t compression, const Bytes& data, std::uint16_t width, std::uint16_t height,
                     std::uint8_t recording = 0x01, std::uint8_t bitOrder = 0x00)
{
    return Segment(SizeParameter(kRes, width, height) + EncodingParameter(compression, recording, bitOrder) + IdeSize(1) +
                   ImageData(data));
}

TEST(ImageRender, BilevelImagesOfEveryCompressionShowTheirInkWhereItIs)
{
    // 64 x 32 points with the left half ink; the image's 0 points leave the ground as it is.
    const Bytes rows = HalfInk(64, 32);
    // The width comes last with a default because only the unpadded case needs another. At 64
    // points a row fills 8 whole bytes, so padded and unpadded rows would be identical; 60 points
    // leave 4 bits that make the difference visible.
    struct Case {
        const char* name;
        std::uint8_t compression, recording, bitOrder;
        Bytes data;
        std::uint16_t width = 64;
    };
    const Case cases[] = {
        {"uncompressed", 0x03, 0x01, 0x00, rows},
        {"uncompressed, right to left", 0x03, 0x01, 0x01, Reversed(rows)},
        {"uncompressed, unpadded rows", 0x03, 0x04, 0x00, UnpaddedHalfInk(60, 32), 60},
        {"G3 MH", 0x80, 0x01, 0x00, CompressWithTiff(rows, 64, 32, COMPRESSION_CCITTFAX3, 0)},
        {"G3 MR", 0x81, 0x01, 0x00, CompressWithTiff(rows, 64, 32, COMPRESSION_CCITTFAX3, GROUP3OPT_2DENCODING)},
        {"G4 MMR", 0x82, 0x01, 0x00, CompressWithTiff(rows, 64, 32, COMPRESSION_CCITTFAX4)},
        {"IBM MMR", 0x01, 0x01, 0x00, CompressWithTiff(rows, 64, 32, COMPRESSION_CCITTFAX4)},
        {"TIFF PackBits", 0x0C, 0x01, 0x00, CompressWithTiff(rows, 64, 32, COMPRESSION_PACKBITS)},
        {"TIFF LZW", 0x0D, 0x01, 0x00, CompressWithTiff(rows, 64, 32, COMPRESSION_LZW)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most of the data comes from the TIFF encoder in the fixtures. Stopping on empty data
        // keeps a failure to encode from looking like a failure to decode.
        ASSERT_FALSE(c.data.empty());
        ImageArea area;
        area.origin = {100, 100};
        const Drawn d = Draw(ImageObject(kRes, c.width, 32, BilevelSegment(c.compression, c.data, c.width, 32, c.recording, c.bitOrder)), area);
        EXPECT_TRUE(d.ok);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(d.notes.empty()) << d.notes.front().text;
        // The image starts at pixel 10, so with 64 points the ink covers columns 10 to 41. The
        // rectangle takes 11 to 40, a pixel in from each edge, so that smoothing at the border
        // does not matter.
        EXPECT_GT(InkShare(d.image, QRect(11, 11, c.width / 2 - 2, 30)), 0.95);
        // For 64 points this begins at column 43, one past the first blank column. Swapped bits, a
        // wrong row length or inverted ink would all put dark pixels here.
        EXPECT_EQ(DarkPixels(d.image, QRect(10 + c.width / 2 + 1, 10, c.width / 2, 32)), 0);
        EXPECT_EQ(DarkPixels(d.image, QRect(0, 43, 120, 57)), 0);
    }
}

// A 16 x 8 image whose left half is `left` and right half `right`, both in
// the IDE's own bits.
Bytes Halves(const Bytes& left, const Bytes& right, std::size_t pointsPerHalf = 8, std::size_t rows = 8)
{
    // Each row is pointsPerHalf copies of `left` and then of `right`, where both are the bytes of
    // one point: one for 8-bit grey, three for RGB, four for CMYK. Points smaller than a byte
    // cannot be built this way.
    Bytes out;
    for (std::size_t y = 0; y < rows; ++y) {
        for (std::size_t x = 0; x < pointsPerHalf; ++x)
            append(out, left);
        for (std::size_t x = 0; x < pointsPerHalf; ++x)
            append(out, right);
    }
    return out;
}

Bytes JpegOfHalves(QColor left)
{
    // The colours change at x = 8, where two of JPEG's 8-point blocks meet, so the edge does not
    // cut through a luminance block. With quality 95 the decoded colours stay within the tolerance
    // of Near.
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, left);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return Bytes(bytes.begin(), bytes.end());
}

TEST(ImageRender, GreyAndColourImagesShowTheirColours)
{
    const QColor red(255, 0, 0), black(0, 0, 0), white(255, 255, 255);
    struct Case {
        const char* name;
        Bytes parameters;
        Bytes data;
        QColor left, right;
    };
    // Two points share a byte at 4 bits each, so a row of 16 points takes 8 bytes, the first four
    // black.
    Bytes grey4;
    for (int y = 0; y < 8; ++y)
        append(grey4, Bytes{0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
    // Each band holds one whole plane, a byte per point or 128 bytes for 16 x 8, instead of the
    // four components standing side by side in every point.
    Bytes banded;
    for (std::uint8_t band = 1; band <= 4; ++band) {
        const std::uint8_t ink = band == 2 || band == 3 ? 255 : 0;  // magenta and yellow: red
        banded = banded + BandData(band, Halves({ink}, {0}));
    }
    // Every case describes the same picture, a dark or red left half beside a white one, in
    // another encoding. The subtractive case swaps its bytes, 0xFF for black. In YCbCr pure red is
    // 76, 85, 255: 0.299 * 255 gives 76, and the chroma values lie around a middle of 128.
    const Case cases[] = {
        {"grey, 8 bits", EncodingParameter(0x03) + IdeSize(8), ImageData(Halves({0x00}, {0xFF})), black, white},
        {"grey, 4 bits", EncodingParameter(0x03) + IdeSize(4), ImageData(grey4), black, white},
        {"grey, subtractive", EncodingParameter(0x03) + IdeSize(8) + IdeStructure(0x12, {8, 0, 0, 0}, true),
         ImageData(Halves({0xFF}, {0x00})), black, white},
        {"grey, PackBits", EncodingParameter(0x0C) + IdeSize(8),
         ImageData(CompressWithTiff(Halves({0x00}, {0xFF}), 16, 8, COMPRESSION_PACKBITS, 0, 8)), black, white},
        {"RGB", EncodingParameter(0x03) + IdeSize(24) + IdeStructure(0x01, {8, 8, 8, 0}),
         ImageData(Halves({255, 0, 0}, {255, 255, 255})), red, white},
        {"YCbCr", EncodingParameter(0x03) + IdeSize(24) + IdeStructure(0x12, {8, 8, 8, 0}),
         ImageData(Halves({76, 85, 255}, {255, 128, 128})), red, white},
        {"CMYK", EncodingParameter(0x03) + IdeSize(32) + IdeStructure(0x04, {8, 8, 8, 8}),
         ImageData(Halves({0, 255, 255, 0}, {0, 0, 0, 0})), red, white},
        {"CMYK in bands", EncodingParameter(0x03) + IdeSize(32) + BandParameter({8, 8, 8, 8}) + IdeStructure(0x04, {8, 8, 8, 8}),
         banded, red, white},
        {"JPEG", EncodingParameter(0x83) + IdeSize(24) + IdeStructure(0x12, {8, 8, 8, 0}), ImageData(JpegOfHalves(red)), red, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageArea area;
        area.origin = {100, 100};
        const Drawn d = Draw(ImageObject(kRes, 16, 8, Segment(SizeParameter(kRes, 16, 8) + c.parameters + c.data)), area);
        EXPECT_TRUE(d.ok);
        EXPECT_TRUE(d.notes.empty()) << d.notes.front().text;
        // The image covers columns 10 to 25. Column 12 is in its left half, 23 in its right half
        // and 40 on the untouched ground beside it.
        EXPECT_TRUE(Near(d.image.pixelColor(12, 13), c.left)) << d.image.pixelColor(12, 13).name().toStdString();
        EXPECT_TRUE(Near(d.image.pixelColor(23, 13), c.right)) << d.image.pixelColor(23, 13).name().toStdString();
        EXPECT_TRUE(Near(d.image.pixelColor(40, 13), white));
    }
}

TEST(ImageRender, TheMappingOptionPlacesTheImageInItsArea)
{
    // 40 x 20 points (400 x 200 twips, left half ink) in an area of 800 x 800 twips: 80 x 80 pixels.
    struct Case {
        MappingOption option;
        std::vector<QRect> ink, blank;
    };
    // Expected places in pixels, for an image of 40 x 20 with ink in its left 20 columns.
    // ScaleToFit takes the smaller factor, 80 / 40 = 2, giving 80 x 40 centred on rows 20 to 59.
    // ScaleToFill stretches each axis on its own, by 2 and by 4. CenterAndTrim keeps the size and
    // starts at (20, 30). ReplicateAndTrim sets copies every 40 columns and 20 rows, so ink
    // returns at column 40 and row 60.
    const Case cases[] = {
        {MappingOption::Position, {QRect(1, 1, 18, 18)}, {QRect(21, 0, 59, 20), QRect(0, 21, 80, 59)}},
        {MappingOption::ScaleToFit, {QRect(1, 21, 38, 38)}, {QRect(41, 20, 39, 40), QRect(0, 0, 80, 19), QRect(0, 61, 80, 19)}},
        {MappingOption::ScaleToFill, {QRect(1, 1, 38, 78)}, {QRect(41, 0, 39, 80)}},
        {MappingOption::CenterAndTrim, {QRect(21, 31, 18, 18)}, {QRect(0, 0, 19, 80), QRect(41, 0, 39, 80), QRect(20, 0, 20, 29)}},
        {MappingOption::ReplicateAndTrim, {QRect(1, 1, 18, 18), QRect(41, 1, 18, 18), QRect(1, 61, 18, 18)},
         {QRect(21, 0, 18, 80), QRect(61, 0, 18, 80)}},
    };
    // The object states option 0x00 itself, so in the runs with an include the option given in the
    // area has to take precedence over it.
    const FieldList plain = ImageObject(kRes, 40, 20, BilevelSegment(0x03, HalfInk(40, 20), 40, 20), 800, 800, 0x00);
    for (const Case& c : cases) {
        for (const bool fromInclude : {false, true}) {
            // Adding 1000 marks the runs with an include, so a failure tells which of the two
            // sources of the option was in use.
            SCOPED_TRACE(static_cast<int>(c.option) + (fromInclude ? 1000 : 0));
            // The object's own Map Image Object, or an include's option in place of it.
            const FieldList fields = fromInclude ? plain
                                                 : ImageObject(kRes, 40, 20, BilevelSegment(0x03, HalfInk(40, 20), 40, 20), 800, 800,
                                                               static_cast<int>(c.option));
            const Drawn d = Draw(fields, SizedArea(800, 800, fromInclude ? std::optional(c.option) : std::nullopt));
            EXPECT_TRUE(d.ok);
            for (const QRect& r : c.ink)
                EXPECT_GT(InkShare(d.image, r), 0.95) << r.x() << "," << r.y();
            for (const QRect& r : c.blank)
                EXPECT_EQ(DarkPixels(d.image, r), 0) << r.x() << "," << r.y();
            // The area ends at column 80; copies or scaled points must not run on beyond it.
            EXPECT_EQ(DarkPixels(d.image, QRect(81, 0, 39, 100)), 0);
        }
    }
}

TEST(ImageRender, AnAreaTurnedAQuarterTurnsItsImage)
{
    // 64 x 32 points, left half ink, at (800, 100) twips turned 90 degrees:
    // the image runs down the page and its ink is its upper half.
    ImageArea area;
    // The origin is the turned image's top right corner on the page. Its 64 points run down rows
    // 10 to 73 and its 32 rows run leftwards from column 79 to 48, so the ink is expected in rows
    // 10 to 41.
    area.origin = {800, 100};
    area.dblOrientation = 90.0;
    const Drawn d = Draw(ImageObject(kRes, 64, 32, BilevelSegment(0x03, HalfInk(64, 32), 64, 32)), area);
    EXPECT_TRUE(d.ok);
    EXPECT_GT(InkShare(d.image, QRect(49, 11, 30, 30)), 0.95);
    EXPECT_EQ(DarkPixels(d.image, QRect(48, 43, 32, 32)), 0);
    EXPECT_EQ(DarkPixels(d.image, QRect(81, 0, 39, 100)), 0);
}

TEST(ImageRender, PositionAndTrimCutsWhatLiesOutsideTheArea)
{
    // The area is 30 x 10 pixels, smaller than the image's 40 x 20. The cut shows in the height,
    // where ink would otherwise reach row 19; in the width it falls in the blank half.
    const FieldList fields = ImageObject(kRes, 40, 20, BilevelSegment(0x03, HalfInk(40, 20), 40, 20), 300, 100, 0x10);
    const Drawn d = Draw(fields, SizedArea(300, 100));
    EXPECT_GT(InkShare(d.image, QRect(1, 1, 18, 8)), 0.95);
    EXPECT_EQ(DarkPixels(d.image, QRect(0, 11, 120, 89)), 0);
}

// One tile between its begin (0x8C) and end (0x8D) fields: position, then size with the relative
// resolution, then whatever the body holds. The size counts the tile's own points: with `relative`
// 2, 16 points cover 32 of the image's.
Bytes Tile(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height, std::uint8_t relative, const Bytes& body)
{
    return Bytes{0x8C, 0x00} + Sdf(0xB5, be32(x) + be32(y)) + Sdf(0xB6, be32(width) + be32(height) + Bytes{relative}) + body +
           Bytes{0x8D, 0x00};
}

TEST(ImageRender, TilesStandAtTheirPositionsInTheirOwnResolution)
{
    // A bilevel tile of 32 x 32 points and an RGB tile at half resolution (16 x 16 points covering 32 x 32).
    Bytes red;
    for (int k = 0; k < 16 * 16; ++k)
        append(red, Bytes{255, 0, 0});
    // The bilevel tile is solid ink, 4 bytes in each of its 32 rows. The second starts at x = 32,
    // where the first ends, and brings its own encoding and colour structure.
    const Bytes tiles =
        Tile(0, 0, 32, 32, 1, EncodingParameter(0x03) + IdeSize(1) + ImageData(Bytes(4 * 32, 0xFF))) +
        Tile(32, 0, 16, 16, 2, EncodingParameter(0x03) + IdeSize(24) + IdeStructure(0x01, {8, 8, 8, 0}) + ImageData(red));
    const Bytes content = SizeParameter(kRes, 64, 32) + Sdf(0x9D, Bytes(9, 0)) + tiles;
    ImageArea area;
    area.origin = {100, 100};
    const Drawn d = Draw(ImageObject(kRes, 64, 32, Segment(content)), area);
    EXPECT_TRUE(d.ok);
    EXPECT_GT(InkShare(d.image, QRect(11, 11, 30, 30)), 0.95);
    // The RGB tile should cover columns 42 to 73 and rows 10 to 41. The two points lie near
    // opposite corners, so a tile drawn at 16 x 16, ending at column 57, would fail at the second.
    EXPECT_TRUE(Near(d.image.pixelColor(43, 12), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(d.image.pixelColor(72, 40), QColor(255, 0, 0)));
    EXPECT_TRUE(Near(d.image.pixelColor(80, 20), Qt::white));
}

TEST(ImageRender, ATransparencyMaskLetsTheTileShowOnlyWhereItsBitsAreSet)
{
    // A tile of one colour (no image data), masked to its left half.
    const Bytes colour = Sdf(0xB7, Bytes{0x01, 0, 0, 0, 8, 8, 8, 0} + be16(0) + be16(160) + be16(0));
    // The mask carries an encoding and bits but no size, so its 32 x 32 points have to agree with
    // those of the tile around it.
    const Bytes mask = Bytes{0x8E, 0x00} + EncodingParameter(0x03) + ImageData(HalfInk(32, 32)) + Bytes{0x8F, 0x00};
    const Bytes content = SizeParameter(kRes, 32, 32) + Sdf(0x9D, Bytes(9, 0)) + Tile(0, 0, 32, 32, 1, colour + mask);
    ImageArea area;
    area.origin = {100, 100};
    const Drawn d = Draw(ImageObject(kRes, 32, 32, Segment(content)), area);
    EXPECT_TRUE(d.ok);
    // Column 15 is under the set bits (columns 10 to 25) and column 34 under the clear ones, where
    // the white ground has to remain.
    EXPECT_TRUE(Near(d.image.pixelColor(15, 20), QColor(0, 160, 0)));
    EXPECT_TRUE(Near(d.image.pixelColor(34, 20), Qt::white));
}

TEST(ImageRender, TheBilevelColourInksTheSignificantPoints)
{
    struct Case {
        Bytes field;
        QColor expected;
    };
    const Case cases[] = {
        {Sdf(0xF6, Bytes{0x00, 0x00} + be16(0x0002)), QColor(255, 0, 0)},                            // named colour red
        {Sdf(0xF4, Bytes{0x00, 0x01, 0, 0, 0, 0, 8, 8, 8, 0, 0, 0, 255}), QColor(0, 0, 255)},      // extended: RGB blue
    };
    for (const Case& c : cases) {
        ImageArea area;
        area.origin = {100, 100};
        FieldList fields = ImageObject(kRes, 64, 32, BilevelSegment(0x03, HalfInk(64, 32), 64, 32));
        // The colour is a further field at the end of the image data descriptor, so it is appended
        // to the IDD's data. Only this case's copy of the object changes.
        for (auto& [id, data] : fields)
            if (id == IDD)
                data = data + c.field;
        const Drawn d = Draw(fields, area);
        EXPECT_TRUE(Near(d.image.pixelColor(20, 20), c.expected)) << d.image.pixelColor(20, 20).name().toStdString();
    }
}

// ---- Bad input -------------------------------------------------------------------------

TEST(ImageRender, BadImagesAreReportedAndDrawnAsFarAsTheyGo)
{
    const Bytes rows = HalfInk(64, 32);
    // The cut and garbled inputs are fixed, so a failure can be repeated. Half of a valid G4
    // stream starts well and then runs out, unlike the garbage, which was never a stream.
    const Bytes g4 = CompressWithTiff(rows, 64, 32, COMPRESSION_CCITTFAX4);
    const Bytes g4Cut(g4.begin(), g4.begin() + static_cast<std::ptrdiff_t>(g4.size() / 2));
    Bytes garbage(200);
    // Steps of 37 modulo 256 give 11, 48, 85 and so on; as 37 is odd, the 200 bytes are all
    // different.
    for (std::size_t k = 0; k < garbage.size(); ++k)
        garbage[k] = static_cast<std::uint8_t>(k * 37 + 11);
    // `note` is the message that must be among those reported, and `drawn` the expected return
    // value: true where some of the image can still be shown, false where nothing can.
    struct Case {
        const char* name;
        std::uint16_t width, height;
        Bytes content;
        std::int32_t note;
        bool drawn;
    };
    Bytes manyTiles = SizeParameter(kRes, 64, 32);
    // Empty tiles, a begin and an end of two bytes each, are enough to pass the limit on parts
    // without giving the decoder any work.
    for (std::size_t k = 0; k < kImagePartLimit + 10; ++k)
        append(manyTiles, Bytes{0x8C, 0x00, 0x8D, 0x00});
    // Sizes are chosen to reach one rule each. At 65535 x 65535 even one bit a point needs about
    // 512 MiB, so the stated size alone must lead to refusal. At 2000 x 2000 the raster needs
    // 500,000 bytes while `rows` has 256, which is short but drawable. The 40-bit case supplies
    // all 16 * 8 * 5 = 640 bytes, so its format is the reason for the note and not missing data.
    const Case cases[] = {
        {"more tiles than are kept", 64, 32, Segment(manyTiles), msg::kTooManyParts, false},
        {"no size", 0, 0, BilevelSegment(0x03, rows, 0, 0), msg::kSizeInvalid, false},
        {"65535 x 65535 uncompressed", 65535, 65535, BilevelSegment(0x03, rows, 65535, 65535), msg::kTooLarge, false},
        {"65535 x 65535 G4", 65535, 65535, BilevelSegment(0x82, g4, 65535, 65535), msg::kTooLarge, false},
        {"data shorter than the size", 2000, 2000, BilevelSegment(0x03, rows, 2000, 2000), msg::kDataShort, true},
        {"G4 cut short", 64, 32, BilevelSegment(0x82, g4Cut, 64, 32), msg::kDataCorrupt, true},
        {"G4 garbage", 64, 32, BilevelSegment(0x82, garbage, 64, 32), msg::kDataCorrupt, true},
        {"G3 garbage", 64, 32, BilevelSegment(0x81, garbage, 64, 32), msg::kDataCorrupt, true},
        {"JPEG garbage", 16, 8,
         Segment(SizeParameter(kRes, 16, 8) + EncodingParameter(0x83) + IdeSize(24) + ImageData(garbage)), msg::kDataCorrupt, false},
        {"RL4", 64, 32, BilevelSegment(0x06, rows, 64, 32), msg::kCompressionUnsupported, false},
        {"ABIC", 64, 32, BilevelSegment(0x08, rows, 64, 32), msg::kCompressionUnsupported, false},
        {"JBIG2", 64, 32, BilevelSegment(0x84, rows, 64, 32), msg::kCompressionUnsupported, false},
        {"no image data", 64, 32, Segment(SizeParameter(kRes, 64, 32)), msg::kNoImageData, false},
        {"an unknown field before the data", 64, 32, Segment(SizeParameter(kRes, 64, 32) + Bytes{0x00, 0x01, 0x00} + ImageData(rows)),
         msg::kUnknownField, false},
        {"a field running past the data", 64, 32, Bytes{0x70, 0x00, 0x91, 0x01, 0xFF} + SizeParameter(kRes, 64, 32) + EncodingParameter(0x03) +
                                                   Bytes{0xFE, 0x92, 0xFF, 0xFF} + Bytes(64, 0xFF), msg::kDataShort, true},
        {"an IDE of 40 bits", 16, 8, Segment(SizeParameter(kRes, 16, 8) + EncodingParameter(0x03) + IdeSize(40) + ImageData(Bytes(640, 0))),
         msg::kFormatUnsupported, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = Draw(ImageObject(kRes, c.width, c.height, c.content));
        EXPECT_EQ(d.ok, c.drawn);
        // Only the presence of the note is asked for, since one fault may bring further notes with
        // it.
        EXPECT_TRUE(d.Noted(c.note));
    }
}

TEST(ImageRender, IMImageCellsRepeatedBeyondTheImageAreLeftOut)
{
    // Thousands of cells, each repeated over the whole image: the work stops at twice the image's points.
    const Bytes iid = Bytes(12, 0) + Bytes{0x00, 0x00} + be16(kRes) + be16(kRes) + be16(64) + be16(32) + Bytes(6, 0) + be16(8) + be16(8);
    FieldList fields = {{BII, name8("IM1")}, {IID, iid}};
    // Every cell is 8 x 8 points and fills all 64 x 32 = 2048 points. Together they would ask for
    // 10,240,000 points against a limit of 4096, so the bulk of them has to be dropped.
    for (int k = 0; k < 5000; ++k) {
        fields.push_back({ICP, be16(0) + be16(0) + be16(8) + be16(8) + be16(64) + be16(32)});
        fields.push_back({IRD, Bytes(8, 0xF0)});
    }
    fields.push_back({EII, name8("IM1")});
    const Drawn d = Draw(fields, {}, QSize(120, 100), true);
    // Running into the limit is not a failure: the cells drawn before it already show the pattern,
    // and the note tells that others were left out.
    EXPECT_TRUE(d.ok);
    EXPECT_GT(InkShare(d.image, QRect(0, 0, 4, 32)), 0.9);
    EXPECT_TRUE(d.Noted(msg::kTooManyParts));
}

// ---- Pages -------------------------------------------------------------------------------

void AddImagePage(AfpBuilder& afp, const std::vector<FieldList>& objects)
{
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, PGD(6000, 6000));
    afp.add(sf::PTD, PTD(6000, 6000));
    afp.add(sf::EAG, name8("P1"));
    afp.add(sf::BPT, name8("PT"));
    // A rule at (3000, 5000) twips, 2000 long and 100 thick, which is columns 300 to 499 and rows
    // 500 to 509 of the rendered page. It lies clear of the images, so its presence shows that a
    // broken object did not stop the page.
    afp.add(sf::PTX, chain({AMI(3000), AMB(5000), DIR(2000, 100)}));
    afp.add(sf::EPT, name8("PT"));
    for (const FieldList& object : objects)
        for (const auto& [id, data] : object)
            afp.add(id, data);
    afp.add(sf::EPG, name8("P1"));
}

// The first page of a file holding a page with the objects, at 1 pixel per 10 twips.
QImage RenderImagePage(const std::vector<FieldList>& objects, RecordingLog& log)
{
    // Declared first and therefore destroyed last, after the document that was opened from a file
    // in it.
    TempDir dir;
    AfpBuilder afp;
    AddImagePage(afp, objects);
    const auto path = dir.path() / "images.afp";
    afp.writeTo(path);
    const auto machine = NewMachine(log);
    const auto document = Open(*machine, path.string());
    // Page 1 at 0.1 pixels a twip, the same scale as Draw uses, so the pixel arithmetic of both
    // kinds of test agrees.
    return document->RenderedPage(1, 0.1, 0);
}

TEST(ImageRender, APageWithBrokenImagesIsDrawnAndEachProblemReportedOnce)
{
    const FieldList good = ImageObject(kRes, 64, 32, BilevelSegment(0x82, CompressWithTiff(HalfInk(64, 32), 64, 32, COMPRESSION_CCITTFAX4), 64, 32),
                                       640, 320, -1, 1000, 1000);
    // The same segment as a good image except for compression 0x06, which is not supported. It
    // stands at (1000, 3000), below the good one, so a box drawn for it cannot hide the pixels
    // checked.
    const FieldList bad = ImageObject(kRes, 64, 32, BilevelSegment(0x06, HalfInk(64, 32), 64, 32), 640, 320, -1, 1000, 3000);
    RecordingLog log;
    // The broken object is passed twice to show that the page reports a repeated problem once: one
    // compression message and one box entry, not two.
    const QImage image = RenderImagePage({good, bad, bad}, log);
    EXPECT_GT(InkShare(image, QRect(101, 101, 30, 30)), 0.95);       // the good image
    EXPECT_EQ(DarkPixels(image, QRect(133, 101, 30, 30)), 0);
    EXPECT_GT(InkShare(image, QRect(301, 501, 190, 6)), 0.9);         // the rule after the images
    EXPECT_EQ(log.Count(msg::kCompressionUnsupported), 1);
    EXPECT_EQ(Boxes(log), 1);
}

TEST(ImageRender, IMImagesStandWhereTheirOutputControlPutsThemAndRepeatTheirCells)
{
    // 64 x 32 points at 144 an inch, at (1000, 1000) twips; one cell of 8 x 8
    // points (left half ink) repeated over the whole image.
    const Bytes iid = Bytes(12, 0) + Bytes{0x00, 0x00} + be16(kRes) + be16(kRes) + be16(64) + be16(32) + Bytes(6, 0) + be16(8) + be16(8) +
                      Bytes{0x00, 0x01};
    // The first two values place the image at (1000, 1000) twips, which is pixel (100, 100) in the
    // checks below.
    const Bytes ioc = be24(1000) + be24(1000) + be16(0) + be16(0x2D00) + Bytes(8, 0) + be16(1000) + be16(1000) + Bytes{0xFF, 0xFF};
    // The cell pattern starts at 0, 0, is 8 x 8 points and fills 64 x 32, so it repeats 8 times
    // across and 4 times down. Its raster is 8 rows of 0xF0, four points of ink and four blank.
    const FieldList im = {{BII, name8("IM1")},
                          {IOC, ioc},
                          {IID, iid},
                          {ICP, be16(0) + be16(0) + be16(8) + be16(8) + be16(64) + be16(32)},
                          {IRD, Bytes(8, 0xF0)},
                          {EII, name8("IM1")}};
    RecordingLog log;
    const QImage image = RenderImagePage({im}, log);
    // One step for each column of cells. The rectangles have no margin, so a copy shifted by a
    // single pixel would leave ink in a blank stripe.
    for (int x = 0; x < 64; x += 8) {
        EXPECT_GT(InkShare(image, QRect(100 + x, 100, 4, 32)), 0.9) << x;
        EXPECT_EQ(DarkPixels(image, QRect(100 + x + 4, 100, 4, 32)), 0) << x;
    }
    EXPECT_EQ(DarkPixels(image, QRect(100, 133, 64, 40)), 0);
    EXPECT_EQ(Boxes(log), 0);
}

// ---- Samples -----------------------------------------------------------------------------

TEST(ImageRender, TheSampleImagesAreDrawn)
{
    const std::string strLetter = std::string(QUILLMARK_SAMPLES_DIR) + "/modica_introducer_test.afp";
    ASSERT_TRUE(std::filesystem::exists(strLetter)) << strLetter;
    // The modica pages shade their table cells with small replicated images.
    RecordingLog log;
    const auto machine = NewMachine(log);
    const auto document = Open(*machine, strLetter);
    const QImage page = document->RenderedPage(1, 0.1, 0);
    EXPECT_EQ(Boxes(log), 0);
    // The cell is shaded by a pattern, so both ends are bounded: almost no ink would mean the
    // images are missing, almost full ink that they were drawn as solid areas.
    const double shaded = InkShare(page, QRect(118, 300, 40, 10));  // a shaded label cell
    EXPECT_GT(shaded, 0.1);
    EXPECT_LT(shaded, 0.9);
    // Image resources without a page: their fields are drawn directly.
    struct Sample {
        const char* name;
        double minInk, maxInk;
    };
    for (const Sample& s : {Sample{"fop_resource_any_name.afp", 0.05, 0.6}, Sample{"fop_expected_resource.afp", 0.3, 1.0},
                            Sample{"afplib_IPDSpan.afp", 0.01, 0.5}, Sample{"afplib_bim.afp", 0.05, 1.0}}) {
        SCOPED_TRACE(s.name);
        QFile file(QString(QUILLMARK_SAMPLES_DIR) + "/" + s.name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        FieldList fields;
        WalkFieldsIn(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())), 100000,
                     [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t) {
                         // Takes the data part out of the raw field and copies it, so that the
                         // list owns its bytes as Draw expects.
                         const auto data = StructuredFieldData(field);
                         fields.push_back({id, Bytes(data.begin(), data.end())});
                         return true;
                     });
        const Drawn d = Draw(fields, {}, QSize(800, 600));
        EXPECT_TRUE(d.ok);
        EXPECT_TRUE(d.notes.empty()) << d.notes.front().text;
        const double ink = InkShare(d.image, d.image.rect());
        // The lower bound is a hundredth of the listed minimum: 0.05 becomes 0.0005, or 240 dark
        // pixels of the 800 x 600 canvas. It only asks that something was drawn, while maxInk
        // guards against a canvas turned dark.
        EXPECT_GT(ink, s.minInk * 0.01);
        EXPECT_LT(ink, s.maxInk);
    }
}

}  // namespace

namespace {

TEST(ImageRender, BilevelPointsAreAveragedWhenDrawnSmallerThanAPixel)
{
    // Calls the reduction directly on a raster built by hand, with 8 bytes a row for 64 points, so
    // no decoding or painting affects the numbers.
    BilevelRaster raster;
    raster.width = 64;
    raster.height = 32;
    raster.stride = 8;
    raster.bits = HalfInk(64, 32);
    for (std::size_t y = 0; y < 32; ++y)
        for (std::size_t k = 4; k < 8; ++k)
            raster.bits[y * 8 + k] = 0xAA;  // the right half: every other point
    // A factor of 4 folds each block of 4 x 4 points into one pixel, so 64 x 32 points become 16 x
    // 8 pixels.
    const QImage image = BilevelImage(raster, QColor(0, 0, 255), 4);
    ASSERT_EQ(image.size(), QSize(16, 8));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 0, 255));
    // In the right half 0xAA sets 2 of every 4 points in a row, 8 of the 16 in a block, so
    // coverage is a half and alpha about 127.5.
    EXPECT_NEAR(image.pixelColor(12, 3).alpha(), 127, 2);
    // The share of ink goes into alpha and the colour itself stays full blue, so a half-covered
    // pixel blends with whatever ground it is painted on.
    EXPECT_EQ(image.pixelColor(12, 3).blue(), 255);
}

}  // namespace
