// Bar code objects drawn on pages: where the bars and the interpretation
// stand, how wide the modules are, what a symbol that cannot be drawn looks
// like and what is reported, and symbols read back by a bar code reader.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "viewengine/BarCodeSymbol.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/BarCodeFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

constexpr double kScale = 0.1;  // pixels per twip (144 dpi)

using Rendered = RenderedFile;

void RenderPage(Rendered& r, std::uint32_t width, std::uint32_t height, const std::vector<BarCodeObject>& objects,
                double scale = kScale)
{
    AfpBuilder afp;
    AddBarCodePage(afp, width, height, objects);
    r.Render(afp, "barcode.afp", scale);
}

// Columns of the image that hold dark pixels in the rows of `band`.
std::pair<int, int> DarkColumns(const QImage& image, const QRect& band)
{
    int first = -1, last = -1;
    for (int x = band.left(); x <= band.right(); ++x)
        if (DarkPixels(image, QRect(x, band.top(), 1, band.height())) > 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

BarCodeObject Code128(std::uint8_t flags, std::uint8_t moduleMils = 20)
{
    BarCodeObject o;  // area at (1440, 1440), 4320 x 2160 twips
    o.descriptor.moduleMils = moduleMils;
    o.descriptor.elementHeight = 720;
    o.data = {BDAData(flags, 360, 720, ebcdic500("AFP"))};
    return o;
}

TEST(BarCodeRender, BarsStandAtTheSymbolOriginInTheObjectArea)
{
    Rendered r;
    BarCodeObject o = Code128(0x80);
    o.descriptor.color = 0x0002;  // red
    RenderPage(r, 8640, 5760, {o});
    // The symbol origin is (1440 + 360, 1440 + 720) twips: pixels (180, 216);
    // the bars are 720 twips (72 pixels) high.
    const QRect bars(180, 216, 0, 72);
    const auto [first, last] = DarkColumns(r.image, QRect(0, 220, 864, 60));
    EXPECT_NEAR(first, bars.left(), 1);
    EXPECT_GT(last, first + 100);
    EXPECT_EQ(DarkPixels(r.image, QRect(0, 0, 864, 212)), 0);    // nothing above the bars
    EXPECT_EQ(DarkPixels(r.image, QRect(0, 292, 864, 284)), 0);  // nor below them (no interpretation)
    const QRgb ink = r.image.pixel(first + 1, 250);
    EXPECT_GT(qRed(ink), 200);
    EXPECT_LT(qGreen(ink), 60);
    EXPECT_EQ(r.log.entries.size(), 0u);
}

TEST(BarCodeRender, InterpretationIsDrawnBelowAboveOrNotAtAll)
{
    struct Case {
        std::uint8_t flags;
        bool below, above;
    };
    const Case cases[] = {{0x00, true, false}, {0x20, true, false}, {0x40, false, true}, {0x80, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        Rendered r;
        RenderPage(r, 8640, 5760, {Code128(c.flags)});
        const int below = DarkPixels(r.image, QRect(150, 292, 300, 40));
        const int above = DarkPixels(r.image, QRect(150, 176, 300, 38));
        EXPECT_EQ(below > 20, c.below) << below;
        EXPECT_EQ(above > 20, c.above) << above;
    }
}

TEST(BarCodeRender, ModuleWidthSetsTheSymbolWidth)
{
    int widths[2] = {};
    const std::uint8_t mils[2] = {10, 20};
    for (int k = 0; k < 2; ++k) {
        Rendered r;
        RenderPage(r, 8640, 5760, {Code128(0x80, mils[k])}, 0.5);
        const auto [first, last] = DarkColumns(r.image, QRect(0, 1100, 4320, 300));
        widths[k] = last - first + 1;
    }
    // Code 128 "AFP": 68 modules with the stop pattern; at 10 mils (14.4
    // twips, 7.2 pixels) 490 pixels wide.
    EXPECT_NEAR(widths[0], 68 * 7.2, 4);
    EXPECT_NEAR(widths[1], 2 * widths[0], 4);
}

TEST(BarCodeRender, UnsupportedSymbologyIsABoxReportedOnce)
{
    Rendered r;
    BarCodeObject o;
    o.descriptor.type = 0x23;  // Royal Mail Red Tag
    o.descriptor.modifier = 0x00;
    o.data = {BDAData(0x00, 0, 0, ebcdic500("1234")), BDAData(0x00, 0, 1080, ebcdic500("5678"))};
    BarCodeObject second = o;
    second.y = 4000;
    RenderPage(r, 8640, 8640, {o, second});
    EXPECT_EQ(r.log.Count(ve_message::kBarCodeUnsupported), 1);
    EXPECT_GT(DarkPixels(r.image, QRect(140, 140, 150, 110)), 100);  // the box's border and label
    EXPECT_EQ(r.log.Count(ve_message::kObjectNotRendered * 100 + static_cast<int>(PageObject::Kind::BarCode)), 0);
    const auto unsupported = std::ranges::find(r.log.entries, ve_message::kBarCodeUnsupported, &LogEntry::number);
    ASSERT_NE(unsupported, r.log.entries.end());
    EXPECT_NE(unsupported->message.find("Royal Mail Red Tag"), std::string::npos);
}

TEST(BarCodeRender, DataTheSymbologyCannotEncodeIsABoxWithLibzintsError)
{
    Rendered r;
    BarCodeObject o;
    o.descriptor.type = 0x09;  // EAN-13
    o.descriptor.modifier = 0x00;
    o.data = {BDAData(0x00, 0, 0, ebcdic500("12AB"))};
    RenderPage(r, 8640, 5760, {o, o});
    ASSERT_EQ(r.log.Count(ve_message::kBarCodeUnencodable), 1);
    const auto note = std::ranges::find(r.log.entries, ve_message::kBarCodeUnencodable, &LogEntry::number);
    EXPECT_NE(note->message.find("EAN-13"), std::string::npos);
    EXPECT_NE(note->message.find("Invalid character"), std::string::npos);
    EXPECT_GT(DarkPixels(r.image, QRect(140, 140, 150, 110)), 100);
}

TEST(BarCodeRender, BadBarCodeObjectsAreReportedAndDrawnAsFarAsTheyGo)
{
    Rendered r;
    BarCodeObject noDescriptor = Code128(0x00);
    noDescriptor.withDescriptor = false;
    BarCodeObject shortData = Code128(0x00);
    shortData.y = 4000;
    shortData.data.push_back(Bytes{0x00, 0x01});
    // Every type with bytes that fit none of them: drawn or boxed, never a crash.
    BarCodeObject garbage;
    garbage.y = 6500;
    std::vector<BarCodeObject> objects{noDescriptor, shortData};
    for (std::uint8_t type = 0; type <= 0x26; ++type) {
        garbage.descriptor.type = type;
        for (std::uint8_t modifier : {0x00, 0x01, 0x02, 0x12, 0xFF}) {
            garbage.descriptor.modifier = modifier;
            garbage.data = {BDAData(0x00, 0, 0, Bytes{0xFF, 0x00, 0x01, 0x7F, 0x40}),
                            BDAData(0x00, 0, 0, Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF})};
            objects.push_back(garbage);
        }
    }
    // More symbols than are drawn: the rest are left out.
    BarCodeObject many;
    many.y = 9000;
    many.descriptor.type = 0x04;
    many.data.assign(kBarCodeSymbolLimit + 1, BDAData(0x80, 0, 0, Bytes{}));
    objects.push_back(many);
    RenderPage(r, 8640, 11520, objects);
    EXPECT_EQ(r.log.Count(ve_message::kBarCodeTooManySymbols), 1);
    EXPECT_EQ(r.log.Count(ve_message::kBarCodeNoDescriptor), 1);
    EXPECT_EQ(r.log.Count(ve_message::kBarCodeShortData), 1);
    EXPECT_EQ(r.log.Count(ve_message::kObjectNotRendered * 100 + static_cast<int>(PageObject::Kind::BarCode)), 1);
    // The second object's good symbol is drawn all the same.
    EXPECT_GT(DarkPixels(r.image, QRect(180, 472, 100, 60)), 500);
}

TEST(BarCodeRender, PresentationSpaceIsMappedIntoTheRotatedOrScaledArea)
{
    struct Case {
        std::uint8_t mapping;
        std::uint16_t orientation;
        bool scaled;   // the space of half the area's size scaled to fit it
        QRect band;    // pixels across the bars
        bool horizontal;  // the band runs across x
    };
    // Area at (1440, 1440), 4320 x 2160 twips; the symbol's origin at
    // (360, 720) of its space; at 10 mils "AFP" is 68 modules, 979 twips wide.
    const Case cases[] = {
        {0x00, 0, false, QRect(0, 230, 864, 40), true},
        {0x20, 0, true, QRect(0, 300, 864, 40), true},
        {0x00, 90, false, QRect(0, 803, 864, 40), false},  // page columns 20 to 60, turned back
    };
    int widths[3] = {};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        BarCodeObject o = Code128(0x80, 10);
        o.mapping = c.mapping;
        o.orientation = c.orientation;
        if (c.scaled) {
            o.descriptor.spaceWidth = 2160;
            o.descriptor.spaceHeight = 1080;
            o.descriptor.elementHeight = 300;
        }
        Rendered r;
        RenderPage(r, 8640, 8640, {o});
        if (c.horizontal) {
            const auto [first, last] = DarkColumns(r.image, c.band);
            widths[k] = last - first + 1;
        } else {
            const auto [first, last] = DarkColumns(r.image.transformed(QTransform().rotate(-90)), c.band);
            widths[k] = last - first + 1;
            // Turned a quarter clockwise, the area's x runs down the page: the
            // bars start 36 pixels below the area's top, left of its left edge.
            EXPECT_NEAR(first, 180, 2);
        }
        EXPECT_EQ(DarkPixels(r.image, c.horizontal ? QRect(0, 0, 864, 130) : QRect(80, 0, 784, 864)), 0);
    }
    EXPECT_NEAR(widths[0], 98, 2);
    EXPECT_NEAR(widths[1], 2 * widths[0], 3);
    EXPECT_NEAR(widths[2], widths[0], 2);
}

TEST(BarCodeRender, IncludedBarCodeIsDrawnFromTheResources)
{
    struct Resources : IVEResourceResolver {
        std::string bytes;
        std::string Find(PageObject::Kind kind, const std::string& name) override
        {
            return kind == PageObject::Kind::BarCode && name == "BCRES" ? bytes : std::string();
        }
    };
    auto resources = std::make_shared<Resources>();
    AfpBuilder resource;
    AddBarCodeObject(resource, Code128(0x80));
    resources->bytes.assign(resource.bytes().begin(), resource.bytes().end());

    Rendered r;
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, PGD(8640, 5760));
    afp.add(sf::EAG, name8("P1"));
    const Bytes area = triplet(0x4B, Bytes{0x00, 0x00} + be16(14400) + be16(14400)) +
                       triplet(0x4C, Bytes{0x02} + be24(4320) + be24(2160));
    afp.add(0xD3AFC3, name8("BCRES") + Bytes{0x00, 0xEB} + be24(2880) + be24(1440) + be16(0) + be16(deg(90)) +
                          be24(0) + be24(0) + Bytes{0x01} + area);
    afp.add(sf::EPG, name8("P1"));
    const auto path = r.dir.path() / "include.afp";
    afp.writeTo(path);
    r.machine = NewMachine(r.log);
    r.document = Open(*r.machine, path.string());
    r.document->Renderer().SetResourceResolver(resources);
    r.image = r.document->RenderedPage(1, kScale, 0);
    // The symbol origin at (2880 + 360, 1440 + 720) twips.
    const auto [first, last] = DarkColumns(r.image, QRect(0, 220, 864, 60));
    EXPECT_NEAR(first, 324, 1);
    EXPECT_GT(last, first + 100);
    EXPECT_EQ(r.log.entries.size(), 0u);
}

TEST(BarCodeRender, SymbolsAreReadBackByABarCodeReader)
{
    const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed; the symbols are not read back.";
    struct Case {
        const char* name;
        std::uint8_t type, modifier, moduleMils;
        Bytes data;
        std::string expected;
        std::uint16_t ratio = 0xFFFF;
    };
    const std::string ascii = "Data as they are";
    const Case cases[] = {
        {"Code 128", 0x11, 0x02, 15, ebcdic500("Quillmark-128"), "Quillmark-128"},
        {"EAN-13", 0x09, 0x00, 15, ebcdic500("590123412345"), "5901234123457"},
        {"QR Code", 0x20, 0x02, 20, QrParameters() + ebcdic500("AFP bar code 2D"), "AFP bar code 2D"},
        {"QR Code of data not in EBCDIC", 0x20, 0x02, 20, Bytes{0x00, 0, 1, 0, 0, 0, 0, 0} + Bytes(ascii.begin(), ascii.end()),
         ascii},
        {"Code 39 at a ratio of 3", 0x01, 0x01, 12, ebcdic500("CODE-39"), "CODE-39", 300},
        {"Interleaved 2-of-5 at a ratio of 2.5", 0x0C, 0x01, 15, ebcdic500("12345678"), "12345678", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarCodeObject o;
        o.descriptor.type = c.type;
        o.descriptor.modifier = c.modifier;
        o.descriptor.moduleMils = c.moduleMils;
        o.descriptor.ratio = c.ratio;
        o.width = 5760;
        o.height = 4320;
        o.data = {BDAData(0x00, 720, 720, c.data)};
        Rendered r;
        // 300 dpi; the page's white around the symbol is its quiet zone.
        RenderPage(r, 8640, 7200, {o}, 300.0 / 1440.0);
        ASSERT_EQ(r.log.entries.size(), 0u) << r.log.entries[0].message;
        const QString png = QString::fromStdString((r.dir.path() / "symbol.png").string());
        ASSERT_TRUE(r.image.save(png));
        QProcess reader;
        reader.start(zbarimg, {"--raw", "-q", png});
        ASSERT_TRUE(reader.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed().toStdString(), c.expected);
    }
}

}  // namespace
