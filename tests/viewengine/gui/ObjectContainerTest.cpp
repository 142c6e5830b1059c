// Object containers drawn into images at 1 pixel per 10 twips: JPEG, PNG,
// GIF, TIFF and PDF data made here, placed by their object areas and mapping
// options, and broken data that leave the rest of the page drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <tiffio.h>

#include <optional>

#include "viewengine/gui/FontCatalogue.h"
#include "viewengine/gui/ObjectContainerDrawing.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// Builds AFP pages whose object containers carry picture data, draws them and judges the result by
// counting dark pixels. The encoders turn one black-and-white picture into the bytes of each
// format, a Container couples those bytes with an object area and a mapping option, and
// ContainerFields writes it as structured fields. Most tests go through RenderContainers, which
// renders a whole file and keeps the log; Direct hands the fields to DrawObjectContainer itself,
// so that an include's placement can be tried. Expected rectangles are in pixels: an inch is 1440
// twips and so 144 pixels. The rule that follows the containers on the page shows that drawing
// went on after them.
constexpr double kScale = 0.1;  // pixels per twip
constexpr std::uint32_t BOC = 0xD3A892, EOC = 0xD3A992, OCD = 0xD3EE92, MCD = 0xD3AB92;
constexpr std::uint32_t OBD = 0xD3A66B, OBP = 0xD3AC6B;
// Registered object type numbers, each written as the last byte of the object identifier in
// ObjectClassification.
constexpr std::uint8_t kTiff = 14, kGif = 22, kJpeg = 23, kPdf = 25, kEps = 13, kPcl = 34, kTiffPages = 61, kPdfPages = 63, kPng = 65;

// ---- Data of each format ----

// A white image of `size` pixels with black rectangles, at `dpi`.
QImage Picture(QSize size, const std::vector<QRect>& black, int dpi = 100)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive loops: QRect(0, 0, 100, 100) blackens 0 to 99.
    for (const QRect& r : black)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
    // Qt keeps the resolution per metre, so 100 dpi becomes 100 / 0.0254, rounded to 3937. Formats
    // that store a resolution take it from here, and a renderer can then work out the picture's
    // size in inches.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

Bytes Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Bytes(bytes.begin(), bytes.end());
}

// A two-colour GIF whose LZW codes stay three bits wide: a clear code
// before every two pixels keeps the code table from growing.
Bytes Gif(const QImage& image)
{
    const auto w = static_cast<std::uint16_t>(image.width()), h = static_cast<std::uint16_t>(image.height());
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    // Sizes go low byte first. The flag byte 0x80 announces a global colour table of two entries,
    // which has to follow this header directly.
    out = out + Bytes{static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(h),
                      static_cast<std::uint8_t>(h >> 8), 0x80, 0x00, 0x00};
    out = out + Bytes{0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF};  // black, white
    // The image descriptor covers the whole screen from (0, 0). The last byte is the minimum code
    // size 2: colours take codes 0 to 3, 4 is the clear code, 5 the end code, and codes start at
    // three bits.
    out = out + Bytes{0x2C, 0, 0, 0, 0, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
                      static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(h >> 8), 0x00, 0x02};
    Bytes packed;
    std::uint32_t bits = 0;
    int count = 0;
    // Appends one three-bit code, lowest bits first, and moves full bytes out. Fewer than eight
    // bits remain between calls. The codes 4, 0, 0 for two black pixels give the byte 0x04 and
    // leave one bit over; 4, 1, 1 after them give 0x98 and leave two.
    auto code = [&](std::uint32_t c) {
        bits |= c << count;
        count += 3;
        while (count >= 8) {
            packed.push_back(static_cast<std::uint8_t>(bits));
            bits >>= 8;
            count -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, ++n) {
            // The first pixel after a clear adds no table entry and the second adds only code 6,
            // so no code ever needs a fourth bit. Without the clear the decoder would soon read
            // wider codes than are written here.
            if (n % 2 == 0)
                code(4);
            code(qGray(image.pixel(x, y)) < 128 ? 0 : 1);
        }
    // The end code comes before the flush below, which pads the last partial byte with zero bits.
    code(5);
    if (count > 0)
        packed.push_back(static_cast<std::uint8_t>(bits));
    // GIF data travel in sub-blocks led by a one-byte length, so 255 bytes is the most each can
    // hold. The zero length written after the loop ends the data, and 0x3B ends the file.
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, packed.size() - at);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                   packed.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    return out + Bytes{0x00, 0x3B};
}

Bytes FileBytes(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

// A TIFF of one page per image (8-bit grey, uncompressed) at 100 dpi.
Bytes Tiff(const std::vector<QImage>& pages)
{
    TempDir dir;
    const auto path = dir.path() / "pages.tif";
    TIFF* tif = TIFFOpen(path.string().c_str(), "w");
    for (const QImage& page : pages) {
        // Writing a directory starts a new, empty one, so every field has to be set again for each
        // page.
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(page.width()));
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(page.height()));
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        // With this photometric value 0 is black and 255 white, so the grey values can be stored
        // as they are.
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_XRESOLUTION, 100.0f);
        TIFFSetField(tif, TIFFTAG_YRESOLUTION, 100.0f);
        TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        std::vector<std::uint8_t> row(static_cast<std::size_t>(page.width()));
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(qGray(page.pixel(x, y)));
            TIFFWriteScanline(tif, row.data(), static_cast<std::uint32_t>(y), 0);
        }
        // Closes the current page, so that the next image goes into a directory of its own. A list
        // of two images gives a file of two pages.
        TIFFWriteDirectory(tif);
    }
    // Closing writes out what the library still holds, so it has to come before the file is read
    // back.
    TIFFClose(tif);
    return FileBytes(path);
}

// A bilevel G4 TIFF of the given size, all white.
Bytes BlankG4Tiff(std::uint32_t width, std::uint32_t height)
{
    TempDir dir;
    const auto path = dir.path() / "blank.tif";
    TIFF* tif = TIFFOpen(path.string().c_str(), "w");
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    // Zero bits mean white here, so the zero-filled row below is a blank line.
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    // One strip holds the whole picture. At 9000 x 8000 that is 72 million pixels in very little
    // compressed data, so the decoded size, not the length of the data, is what puts it over the
    // cap.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, height);
    // Eight pixels share a byte, rounded up to whole bytes: 9000 pixels take 1125.
    std::vector<std::uint8_t> row((width + 7) / 8, 0);
    for (std::uint32_t y = 0; y < height; ++y)
        TIFFWriteScanline(tif, row.data(), y, 0);
    TIFFClose(tif);
    return FileBytes(path);
}

// A PDF of pages of `inches`, each with a black rectangle (inches).
Bytes Pdf(QSizeF inches, const std::vector<QRectF>& blackPerPage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and then the writer, in reverse order of
        // declaration. The PDF is complete only after that, so the bytes are copied outside the
        // block.
        QPdfWriter writer(&buffer);
        // At 72 units an inch one painter unit is a point, which is why the rectangles below are
        // multiplied by 72.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(inches, QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (std::size_t k = 0; k < blackPerPage.size(); ++k) {
            // The writer already stands on its first page when painting begins; a page break
            // before it would put a blank page in front and shift the page numbers.
            if (k > 0)
                writer.newPage();
            const QRectF& r = blackPerPage[k];
            painter.fillRect(QRectF(r.x() * 72, r.y() * 72, r.width() * 72, r.height() * 72), Qt::black);
        }
    }
    return Bytes(bytes.begin(), bytes.end());
}

// A PDF with a standard security handler whose user password is not empty.
Bytes LockedPdf()
{
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    const std::string hex32(64, 'A');
    const char* objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 72] >>",
    };
    for (int k = 0; k < 3; ++k) {
        // Each offset is noted just before its object is appended, since the cross-reference table
        // must give the byte where the object starts.
        offsets.push_back(pdf.size());
        pdf += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    offsets.push_back(pdf.size());
    pdf += "4 0 obj\n<< /Filter /Standard /V 1 /R 2 /O <" + hex32 + "> /U <" + hex32 + "> /P -4 >>\nendobj\n";
    const std::size_t xref = pdf.size();
    // Five entries: the free entry for object 0 and the four objects written above.
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        // A cross-reference entry is exactly 20 bytes: ten digits, a space, five digits, a space,
        // the letter n, a space and a newline. The 21st place is for the terminating zero.
        char line[21];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size 5 /Root 1 0 R /Encrypt 4 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> "
           "<0123456789ABCDEF0123456789ABCDEF>] >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return Bytes(pdf.begin(), pdf.end());
}

// ---- Pages with containers ----

Bytes ObjectClassification(std::uint8_t type)
{
    // The second byte counts the seven bytes behind it, the last of them the type. The identifier
    // is then filled up with zeros to its fixed field of 16 bytes.
    Bytes oid{0x06, 0x07, 0x2B, 0x12, 0x00, 0x04, 0x01, 0x01, type};
    oid.resize(16, 0x00);
    return triplet(0x10, Bytes{0x00, 0x01, 0x00, 0x00, 0xAC, 0x00} + oid);
}

// One container as a test describes it; ContainerFields turns it into fields. An empty mapping
// leaves out the mapping field altogether, which is not the same as the value 0x00, position.
struct Container {
    Container(std::uint8_t t, Bytes d, std::optional<std::uint8_t> m) : type(t), data(std::move(d)), mapping(m) {}
    std::uint8_t type = 0;  // registered object type; 0: no classification
    Bytes data;
    std::optional<std::uint8_t> mapping;
    int x = 1000, y = 1000, width = 2880, height = 1440;  // object area, twips
    int orientation = 0;
    Bytes beginTriplets;    // further triplets of the Begin Object Container
};

// The containers' fields, from Begin to End Object Container.
std::vector<Field> ContainerFields(const Container& c)
{
    std::vector<Field> fields;
    auto add = [&](std::uint32_t id, const Bytes& data) {
        Field field;
        field.id = id;
        field.data = data;
        fields.push_back(field);
    };
    add(BOC, name8("OC1") + Bytes{0x00, 0x00} + (c.type != 0 ? ObjectClassification(c.type) : Bytes{}) +
                 c.beginTriplets);
    add(sf::BOG, name8("OEG1"));
    // 14400 units in ten inches are 1440 an inch, so the area's width and height can be written in
    // twips.
    add(OBD, triplet(0x43, Bytes{0x01}) + triplet(0x4B, Bytes{0x00, 0x00} + be16(14400) + be16(14400)) +
                 triplet(0x4C, Bytes{0x02} + be24(static_cast<std::uint32_t>(c.width)) + be24(static_cast<std::uint32_t>(c.height))));
    // The second orientation is the direction of the area's y axis, a quarter turn beyond the x
    // axis and wrapped at 360: 90 goes with 180, and 270 with 0.
    add(OBP, Bytes{0x01, 0x17} + be24(static_cast<std::uint32_t>(c.x)) + be24(static_cast<std::uint32_t>(c.y)) +
                 be16(deg(c.orientation)) + be16(deg((c.orientation + 90) % 360)) + Bytes{0x00} + be24(0) + be24(0) +
                 be16(0) + be16(deg(90)) + Bytes{0x01});
    // The group length of 5 counts its own two bytes and the three of the mapping triplet.
    if (c.mapping)
        add(MCD, be16(5) + triplet(0x04, Bytes{*c.mapping}));
    add(sf::EOG, name8("OEG1"));
    // A structured field has a two-byte length, so longer data are split and the reader has to
    // join them: 70,000 bytes become fields of 30,000, 30,000 and 10,000. Empty data give no data
    // field at all, which the "no data" case relies on.
    for (std::size_t at = 0; at < c.data.size(); at += 30000)
        add(OCD, Bytes(c.data.begin() + static_cast<std::ptrdiff_t>(at),
                       c.data.begin() + static_cast<std::ptrdiff_t>(std::min(at + 30000, c.data.size()))));
    add(EOC, name8("OC1"));
    return fields;
}

// A page of 6000 x 6000 twips with the containers and a rule at (1000, 5000)
// of 3000 x 100 twips.
void AddContainerPage(AfpBuilder& afp, const std::vector<Container>& containers)
{
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, PGD(6000, 6000));
    afp.add(sf::PTD, PTD(6000, 6000));
    afp.add(sf::EAG, name8("P1"));
    for (const Container& c : containers)
        for (const Field& field : ContainerFields(c))
            afp.add(field);
    afp.add(sf::BPT, name8("PT"));
    // The text follows the containers, so a container that stopped the page would also leave out
    // this rule.
    afp.add(sf::PTX, chain({AMI(1000), AMB(5000), DIR(3000, 100)}));
    afp.add(sf::EPT, name8("PT"));
    afp.add(sf::EPG, name8("P1"));
}

struct Rendered : RenderedFile {
    // Counts the log entries about containers: those numbered 2120 to 2139, and the general note
    // of an object not rendered, whose number is joined with the object kind as number * 100 +
    // kind. Other entries do not count.
    int ContainerNotes() const
    {
        int n = 0;
        for (const LogEntry& e : log.entries)
            n += (e.number >= 2120 && e.number <= 2139) ||
                         e.number == ve_message::kObjectNotRendered * 100 + static_cast<int>(PageObject::Kind::ObjectContainer)
                     ? 1
                     : 0;
        return n;
    }
};

void RenderContainers(Rendered& r, const std::vector<Container>& containers)
{
    AfpBuilder afp;
    AddContainerPage(afp, containers);
    r.Render(afp, "page.afp", kScale);
}

// Every pixel of the rectangle shrunk by `margin` is dark.
bool AllDark(const QImage& image, const QRect& rect, int margin = 3)
{
    // The margin leaves out edges softened by scaling or JPEG compression. A square of 144 pixels
    // with a margin of 3 is tested on its inner 138 x 138 pixels.
    const QRect inner = rect.adjusted(margin, margin, -margin, -margin);
    return DarkPixels(image, inner) == inner.width() * inner.height();
}

// Dark pixels outside the rectangle grown by `margin`.
int DarkOutside(const QImage& image, const QRect& rect, int margin = 3)
{
    // The page's rule is counted as well, so callers subtract the dark pixels around kRule. That
    // works only while the rule lies clear of the grown rectangle; otherwise its pixels would be
    // taken off twice.
    const QRect outer = rect.adjusted(-margin, -margin, margin, margin);
    return DarkPixels(image, image.rect()) - DarkPixels(image, outer);
}

// The rule of AddContainerPage in pixels: (1000, 5000) and 3000 x 100 twips, times 0.1.
const QRect kRule(100, 500, 300, 10);

TEST(ObjectContainer, EachFormatIsDrawnInItsObjectArea)
{
    // 200 x 100 pixels at 100 dpi with the left half black: two inches by one,
    // the object area's size; the left half lands at pixels 100..244.
    const QImage picture = Picture(QSize(200, 100), {QRect(0, 0, 100, 100)});
    struct Case {
        const char* name;
        std::uint8_t type;
        Bytes data;
    };
    const Case cases[] = {
        {"JPEG", kJpeg, Encoded(picture, "JPEG")},
        {"PNG", kPng, Encoded(picture, "PNG")},
        {"GIF", kGif, Gif(picture)},
        {"TIFF", kTiff, Tiff({picture})},
        {"PDF", kPdf, Pdf(QSizeF(2, 1), {QRectF(0, 0, 1, 1)})},
        {"PNG without a classification", 0, Encoded(picture, "PNG")},
        {"JPEG with bytes behind its end", kJpeg, Encoded(picture, "JPEG") + Bytes{'t', 'a', 'i', 'l', 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        // No mapping is given. The picture has the very size of the default area, 2880 x 1440
        // twips, so scaling it to fit changes nothing.
        RenderContainers(r, {Container{c.type, c.data, std::nullopt}});
        const QRect black(100, 100, 144, 144);
        EXPECT_TRUE(AllDark(r.image, black));
        // The white half begins at pixel 244; starting at 248 keeps the soft edge between the
        // halves out of the count.
        EXPECT_EQ(DarkPixels(r.image, QRect(248, 100, 140, 144)), 0);  // the white half
        // The rule is only 10 pixels high, so a margin of 1 is used to leave most of it under
        // test.
        EXPECT_TRUE(AllDark(r.image, kRule, 1));
        EXPECT_EQ(DarkOutside(r.image, black) - DarkPixels(r.image, kRule.adjusted(-2, -2, 2, 2)), 0);
        EXPECT_EQ(r.ContainerNotes(), 0) << (r.log.entries.empty() ? "" : r.log.entries.front().message);
    }
}

TEST(ObjectContainer, MappingOptionsPlaceTheImageInItsArea)
{
    // A black square of one inch in an area of three inches by two at
    // (1000, 1000) twips: pixels 100..532 by 100..388.
    const Bytes square = Encoded(Picture(QSize(100, 100), {QRect(0, 0, 100, 100)}), "PNG");
    const Bytes bigSquare = Encoded(Picture(QSize(200, 200), {QRect(0, 0, 200, 200)}), "PNG");
    struct Case {
        const char* name;
        const Bytes& data;
        std::optional<std::uint8_t> mapping;
        int width, height, x, orientation;
        QRect black;
    };
    // The area is 432 x 288 pixels in the larger cases. Scaling to fit takes the smaller of 432 /
    // 144 and 288 / 144, so the square grows to 288 and is centred at 100 + (432 - 288) / 2 = 172.
    // Centring without scaling gives 100 + 144 = 244 across and 100 + 72 = 172 down. Turned a
    // quarter, the area's y axis runs left from pixel 500, so the square covers 356 to 499.
    const Case cases[] = {
        {"position", square, 0x00, 4320, 2880, 1000, 0, QRect(100, 100, 144, 144)},
        {"position and trim", bigSquare, 0x10, 1440, 720, 1000, 0, QRect(100, 100, 144, 72)},
        {"scale to fit", square, 0x20, 4320, 2880, 1000, 0, QRect(172, 100, 288, 288)},
        {"scale to fit by default", square, std::nullopt, 4320, 2880, 1000, 0, QRect(172, 100, 288, 288)},
        {"centre and trim", square, 0x30, 4320, 2880, 1000, 0, QRect(244, 172, 144, 144)},
        {"centre and trim, larger than the area", bigSquare, 0x30, 1440, 720, 1000, 0, QRect(100, 100, 144, 72)},
        {"scale to fill", square, 0x60, 4320, 2880, 1000, 0, QRect(100, 100, 432, 288)},
        {"position, turned a quarter", square, 0x00, 4320, 2880, 5000, 90, QRect(356, 100, 144, 144)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        Container container{kPng, c.data, c.mapping};
        container.width = c.width;
        container.height = c.height;
        container.x = c.x;
        container.orientation = c.orientation;
        RenderContainers(r, {container});
        EXPECT_TRUE(AllDark(r.image, c.black));
        EXPECT_EQ(DarkOutside(r.image, c.black) - DarkPixels(r.image, kRule.adjusted(-2, -2, 2, 2)), 0);
        EXPECT_EQ(r.ContainerNotes(), 0);
    }
}

TEST(ObjectContainer, TheSizeComesFromTheDataElseTheResolutionTripletElseTheArea)
{
    // Positioned in an area of three inches by two: a square of 100 pixels.
    const QImage square = Picture(QSize(100, 100), {QRect(0, 0, 100, 100)});
    // The resolution is given per ten inches, so 500 means 50 dpi. A hundred pixels are then two
    // inches, or 288 pixels on the page.
    const Bytes fiftyDpi = triplet(0x9A, Bytes{0x00, 0x00, 0x00, 0x00} + be16(500) + be16(500));
    struct Case {
        const char* name;
        std::uint8_t type;
        Bytes data, beginTriplets;
        QRect black;
    };
    // The GIF made here carries no resolution, so it shows both fallbacks: first the triplet, and
    // without one the area's 432 x 288 pixels.
    const Case cases[] = {
        {"the JPEG's 100 dpi over the triplet's 50", kJpeg, Encoded(square, "JPEG"), fiftyDpi, QRect(100, 100, 144, 144)},
        {"the triplet's 50 dpi for a GIF", kGif, Gif(square), fiftyDpi, QRect(100, 100, 288, 288)},
        {"neither: the GIF fills the area", kGif, Gif(square), {}, QRect(100, 100, 432, 288)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        // Mapping 0x00 places the picture at its own size; a scaling option would hide which size
        // was chosen.
        Container container{c.type, c.data, 0x00};
        container.width = 4320;
        container.height = 2880;
        container.beginTriplets = c.beginTriplets;
        RenderContainers(r, {container});
        EXPECT_TRUE(AllDark(r.image, c.black));
        EXPECT_EQ(DarkOutside(r.image, c.black) - DarkPixels(r.image, kRule.adjusted(-2, -2, 2, 2)), 0);
    }
}

// Draws the fields straight through the core, as an included object is.
struct Direct {
    // Notes gather over all calls of Draw, so a test that counts them for one drawing needs a
    // fresh Direct.
    std::vector<PageNote> notes;
    QImage image{600, 600, QImage::Format_RGB32};

    void Draw(const std::vector<Field>& fields, const ContainerPlacement& placement)
    {
        std::vector<ObjectField> objectFields;
        for (const Field& f : fields)
            objectFields.push_back(ObjectField{f.id, f.data});
        FontCatalogue fonts;
        const PageModel page;
        const std::string path;
        const VEDrawContext context{path, page, fonts, nullptr, &notes};
        // The image starts with undefined pixels and has to be filled before anything is drawn or
        // counted.
        image.fill(Qt::white);
        QPainter painter(&image);
        // The drawing code works in twips; this scale turns them into the 600 x 600 pixels of a
        // 6000-twip page.
        painter.scale(kScale, kScale);
        EXPECT_TRUE(DrawObjectContainer(painter, objectFields, placement, context));
    }
    int Count(std::int32_t number) const
    {
        return static_cast<int>(std::ranges::count(notes, number, &PageNote::number));
    }
};

TEST(ObjectContainer, AnIncludeSelectsThePageAndTheMapping)
{
    // Two pages of one inch square: the first black on its left half, the
    // second on its right half. The include asks for the second page, scaled
    // to fill an area of two inches by one at (1000, 1000).
    const QImage left = Picture(QSize(100, 100), {QRect(0, 0, 50, 100)});
    const QImage right = Picture(QSize(100, 100), {QRect(50, 0, 50, 100)});
    const Bytes pdf = Pdf(QSizeF(1, 1), {QRectF(0, 0, 0.5, 1), QRectF(0.5, 0, 0.5, 1)});
    struct Case {
        const char* name;
        std::uint8_t type;
        Bytes data;
    };
    // Both types are the multi-page ones, so the page offset of the include applies to the TIFF as
    // well as to the PDF.
    const Case cases[] = {{"TIFF", kTiffPages, Tiff({left, right})}, {"PDF", kPdfPages, pdf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Container container{c.type, c.data, 0x00};  // the container's own mapping: position
        PageObject object;
        object.kind = PageObject::Kind::ObjectContainer;
        object.origin = {1000, 1000};
        object.dblWidth = 2880;
        object.dblHeight = 1440;
        object.bolSizeKnown = true;
        // Offsets count from 0: 1 is the second page, and 7 lies beyond the two pages there are.
        for (const std::uint32_t offset : {1u, 7u}) {
            SCOPED_TRACE(offset);
            object.lngPageOffset = offset;
            // Taken from the object only after its page offset is set, as the offset reaches the
            // drawing through the placement.
            ContainerPlacement placement = PlacementOf(object);
            // This has to win over the container's own position option. Were it ignored, the page
            // would be only 144 pixels wide and the second page's ink would end at 243, just short
            // of the rectangle tested.
            placement.mapping = MappingOption::ScaleToFill;
            Direct direct;
            direct.Draw(ContainerFields(container), placement);
            // Scaled to fill: each half of the page is an inch wide.
            const QRect second(244, 100, 144, 144), first(100, 100, 144, 144);
            EXPECT_TRUE(AllDark(direct.image, offset == 1 ? second : first));
            EXPECT_EQ(DarkPixels(direct.image, (offset == 1 ? first : second).adjusted(3, 3, -3, -3)), 0);
            // A page beyond the object's: the first page, and a note.
            EXPECT_EQ(direct.Count(ve_message::kContainerPageMissing), offset == 1 ? 0 : 1);
        }
    }
}

TEST(ObjectContainer, BrokenDataLeaveTheRestOfThePageAndAreReportedOnce)
{
    const QImage picture = Picture(QSize(200, 100), {QRect(0, 0, 100, 100)});
    const Bytes jpeg = Encoded(picture, "JPEG");
    const Bytes png = Encoded(picture, "PNG");
    const Bytes pdf = Pdf(QSizeF(2, 1), {QRectF(0, 0, 1, 1)});
    Bytes hugeJpeg = jpeg;  // the frame header declares 60,000 x 60,000 pixels
    // Looks for the marker of the baseline frame header, FF C0. Two length bytes and the precision
    // follow it, then the height at k + 5 and the width at k + 7, both high byte first. The loop
    // bound keeps k + 8 inside the data.
    for (std::size_t k = 0; k + 8 < hugeJpeg.size(); ++k)
        if (hugeJpeg[k] == 0xFF && hugeJpeg[k + 1] == 0xC0) {
            // 0xEA60 is 60,000, written into both height and width.
            hugeJpeg[k + 5] = hugeJpeg[k + 7] = 0xEA;
            hugeJpeg[k + 6] = hugeJpeg[k + 8] = 0x60;
            break;
        }
    Bytes corruptPng = png;
    // The first 60 bytes stay, and with them the signature and the header chunk, so the data still
    // pass for a PNG of a plausible size and fail only further on. The filler wraps at 256: byte
    // 60 becomes 420 - 256 = 164.
    for (std::size_t k = 60; k < corruptPng.size(); ++k)
        corruptPng[k] = static_cast<std::uint8_t>(k * 7);
    const auto half = [](const Bytes& b) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2)); };
    // A valid little-endian header points to a directory at byte 8, which claims 65,535 entries
    // though only three bytes follow.
    const Bytes garbageTiff = Bytes{'I', 'I', 42, 0, 8, 0, 0, 0, 0xFF, 0xFF, 1, 2, 3};
    const std::string garbage = "%PDF-1.4\n1 0 obj << /Type /Catalog >> nonsense";
    struct Case {
        const char* name;
        std::uint8_t type;
        Bytes data;
        std::int32_t note;  // 0: drawn or reported, either is fine
    };
    // Where the type is drawn, the cases separate data that cannot be decoded from data that are
    // too large, locked or absent. The JPEG short of its last 40 bytes still has its whole header,
    // yet counts as unreadable rather than as a picture with a part missing.
    const Case cases[] = {
        {"JPEG cut short", kJpeg, half(jpeg), ve_message::kContainerDataUnreadable},
        {"JPEG cut inside its image data", kJpeg, Bytes(jpeg.begin(), jpeg.end() - 40), ve_message::kContainerDataUnreadable},
        {"JPEG of a huge size", kJpeg, hugeJpeg, ve_message::kContainerDataUnreadable},
        {"PNG cut short", kPng, half(png), ve_message::kContainerDataUnreadable},
        {"PNG corrupt", kPng, corruptPng, ve_message::kContainerDataUnreadable},
        {"GIF cut short", kGif, half(Gif(picture)), ve_message::kContainerDataUnreadable},
        {"TIFF corrupt", kTiff, garbageTiff, ve_message::kContainerDataUnreadable},
        {"TIFF cut short", kTiff, half(Tiff({picture})), ve_message::kContainerDataUnreadable},
        {"TIFF above the pixel cap", kTiff, BlankG4Tiff(9000, 8000), ve_message::kContainerTooLarge},
        {"PDF corrupt", kPdf, Bytes(garbage.begin(), garbage.end()), ve_message::kContainerDataUnreadable},
        {"PDF cut short", kPdf, half(pdf), 0},
        {"PDF with a password", kPdf, LockedPdf(), ve_message::kContainerPdfLocked},
        {"no data", kJpeg, Bytes{}, ve_message::kContainerNoData},
        {"EPS", kEps, Bytes{'%', '!', 'P', 'S'}, ve_message::kContainerTypeNotDrawn},
        {"PCL", kPcl, Bytes{0x1B, 'E'}, ve_message::kContainerTypeNotDrawn},
        {"unknown data", 0, Bytes{1, 2, 3, 4}, ve_message::kContainerTypeNotDrawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        Container second{c.type, c.data, std::nullopt};
        second.y = 3000;
        // The same data stand on the page twice, the second time at pixel row 300 and still above
        // the rule at 500, so a fault reported per container would show up as two entries.
        RenderContainers(r, {Container{c.type, c.data, std::nullopt}, second});
        EXPECT_TRUE(AllDark(r.image, kRule, 1));
        if (c.note != 0) {
            EXPECT_EQ(r.log.Count(c.note), 1);
        }
        // Holds for every number in the log, not just the expected one, and so also covers the
        // case whose note is 0.
        for (const LogEntry& e : r.log.entries)
            EXPECT_LE(r.log.Count(e.number), 1) << e.message;
    }
}

}  // namespace
