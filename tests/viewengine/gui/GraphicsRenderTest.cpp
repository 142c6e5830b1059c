// Graphics objects drawn into images at 1 pixel per 10 twips. The object
// area lies at (1000, 1000) twips, 4000 twips square; its window is 4000
// drawing units of one twip each, so a point (x, y) of the graphics (y up)
// lands at page (1000 + x, 5000 - y).
#include <gtest/gtest.h>

#include <QImage>

#include <random>

#include "viewengine/GraphicsData.h"
#include "viewengine/gui/GocaDrawing.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/GraphicsFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;
using namespace quillmark::testing::gfx;

namespace {

// Units and PageTwips divide by 10 with integer arithmetic, so a change here needs the same change
// there and in the literal image sizes: 6000 twips give 600 pixels.
constexpr double kScale = 0.1;  // pixels per twip

// Pixels of a rectangle of the graphics' drawing units (corners in any order).
QRect Units(int x0, int y0, int x1, int y1)
{
    const QPoint a((1000 + std::min(x0, x1)) / 10, (5000 - std::max(y0, y1)) / 10);
    const QPoint b((1000 + std::max(x0, x1)) / 10, (5000 - std::min(y0, y1)) / 10);
    return QRect(a, b);
}
// Pixels of a rectangle of the page, in twips.
QRect PageTwips(int x0, int y0, int x1, int y1) { return QRect(QPoint(x0 / 10, y0 / 10), QPoint(x1 / 10, y1 / 10)); }

// The rectangle is clipped to the image first, and an empty result counts as 0.0. That avoids a
// division by zero and lets an ink check outside the image fail instead of pass.
double DarkShare(const QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    return r.isEmpty() ? 0.0 : static_cast<double>(DarkPixels(image, r)) / (r.width() * r.height());
}

using Rendered = RenderedFile;

// Wraps the object in a page and runs it through a written AFP file. The picture and the messages
// stay in r, which the tests then read as r.image and r.log.
void Render(Rendered& r, const GraphicsObject& g)
{
    AfpBuilder afp;
    AddGraphicsPage(afp, g);
    r.Render(afp, "graphics.afp", kScale);
}

// Puts the orders in a single graphics data field and keeps the default descriptor and mapping.
// Tests about field boundaries fill gads themselves.
GraphicsObject Orders(const Bytes& orders)
{
    GraphicsObject g;
    g.gads = {orders};
    return g;
}

// Bilevel image data of a width and height (all bits set) in image data orders.
Bytes ImageOrders(int x, int y, std::uint16_t width, std::uint16_t height, std::size_t rows)
{
    Bytes out = GBIMG(x, y, width, height);
    for (const Bytes& piece : Fields(Bytes(rows * ((width + 7u) / 8u), 0xFF), 200))
        out = out + GIMD(piece);
    return out + GEIMG();
}

// A lower bound, not an exact share: solid shapes ask for 1.0, while letters and curved edges that
// cover part of their rectangle ask for less.
struct Ink {
    QRect rect;
    double share;  // at least this share of its pixels dark
};

// The two lists work together: ink shows that the shape is where it belongs, blank that it has the
// right extent and is not filled or shifted.
struct Case {
    const char* name;
    Bytes orders;
    std::vector<Ink> ink;
    std::vector<QRect> blank;  // no dark pixel
};

TEST(GraphicsRender, EachPrimitiveInksItsShapeAndNothingElse)
{
    // At 14.4 twips a width this is 57.6 twips, nearly 29 on either side of the line. The checked
    // strips reach 5 units to either side, so they lie well inside the stroke and can demand a
    // share of 1.0.
    const Bytes wide = GSLW(4);  // 4 normal widths: about 6 pixels
    // An offset is a pair of signed bytes, so a longer line needs many small steps. Ten steps of
    // (100, 0) from (500, 2000) end at (1500, 2000), which is why that case expects blank paper
    // from 1700 on.
    const Bytes tenSteps = [] {
        Bytes b;
        for (int k = 0; k < 10; ++k)
            b = b + Bytes{100, 0};
        return b;
    }();
    // The rectangles follow from the geometry. An arc multiplier has 8 fraction bits, so 100 * 256
    // means 100, and arc parameters 10, 10 give a radius of 1000: the full arc about (2000, 2000)
    // passes x = 3000. The partial arc is checked at 45 degrees, near 2000 + 707 = 2707. The
    // Bezier curve peaks at (500 + 3 * 3500 + 3 * 3500 + 500) / 8 = 2750, and the fillet at (500 +
    // 2 * 3500 + 500) / 4 = 2000, well below its middle control point.
    const Case cases[] = {
        {"line after a no-operation and a comment", Bytes{0x00} + order(0x01, ebcdic500("note")) + wide + GLINE({{500, 2000}, {3500, 2000}}),
         {{Units(700, 1995, 3300, 2005), 1.0}},
         {Units(0, 2200, 4000, 4000), Units(0, 0, 4000, 1800)}},
        {"line at the current position", wide + GSCP(500, 2000) + GCLINE({{3500, 2000}}),
         {{Units(700, 1995, 3300, 2005), 1.0}}, {Units(0, 2200, 4000, 4000)}},
        {"relative line", wide + GRLINE(500, 2000, tenSteps), {{Units(700, 1995, 1300, 2005), 1.0}},
         {Units(1700, 1800, 4000, 2200), Units(0, 2200, 4000, 4000)}},
        {"box", wide + GBOX(1000, 1000, 3000, 3000),
         {{Units(1200, 995, 2800, 1005), 1.0}, {Units(995, 1200, 1005, 2800), 1.0}},
         {Units(1200, 1200, 2800, 2800), Units(3200, 0, 4000, 4000)}},
        {"rounded box", wide + GBOX(1000, 1000, 3000, 3000, 1000), {{Units(1800, 995, 2200, 1005), 1.0}},
         {Units(1000, 1000, 1070, 1070), Units(1200, 1200, 2800, 2800)}},
        {"filled area", GBAR() + GBOX(1000, 1000, 3000, 3000) + GEAR(), {{Units(1050, 1050, 2950, 2950), 1.0}},
         {Units(3100, 0, 4000, 4000), Units(0, 3100, 4000, 4000)}},
        {"area of lines", GBAR(true) + GLINE({{1000, 1000}, {3000, 1000}, {2000, 3000}}) + GEAR(),
         {{Units(1800, 1200, 2200, 1800), 1.0}}, {Units(1000, 2500, 1400, 3000), Units(2600, 2500, 3000, 3000)}},
        {"full arc", wide + GSAP(10, 10, 0, 0) + GFARC(2000, 2000, 100 * 256),
         {{Units(2990, 1950, 3010, 2050), 1.0}, {Units(1950, 990, 2050, 1010), 1.0}},
         {Units(1400, 1400, 2600, 2600), Units(3200, 0, 4000, 4000)}},
        {"ellipse of the arc parameters", wide + GSAP(15, 5, 0, 0) + GFARC(2000, 2000, 100 * 256),
         {{Units(3490, 1950, 3510, 2050), 1.0}, {Units(1950, 2490, 2050, 2510), 1.0}},
         {Units(1400, 2600, 2600, 4000), Units(0, 0, 400, 4000), Units(1000, 1800, 3000, 2200)}},
        {"partial arc", wide + GSAP(10, 10, 0, 0) + GPARC(3000, 2000, 2000, 2000, 100 * 256, 0, 90),
         {{Units(2695, 2695, 2715, 2715), 1.0}, {Units(2990, 2050, 3010, 2100), 1.0}},
         {Units(0, 0, 4000, 1900), Units(0, 0, 1900, 4000)}},
        {"three-point arc", wide + GARC(1000, 2000, 2000, 3000, 3000, 2000),
         {{Units(1950, 2990, 2050, 3010), 1.0}, {Units(1280, 2700, 1300, 2720), 0.5}},
         {Units(0, 0, 4000, 1900), Units(1500, 2000, 2500, 2750)}},
        {"fillet", wide + GFLT({{500, 500}, {2000, 3500}, {3500, 500}}), {{Units(1990, 1980, 2010, 2020), 1.0}},
         {Units(1800, 2300, 2200, 3600)}},
        {"Bezier curve", wide + GCBEZ({{500, 500}, {500, 3500}, {3500, 3500}, {3500, 500}}),
         {{Units(1980, 2730, 2020, 2770), 1.0}}, {Units(1500, 3000, 2500, 3600), Units(1500, 500, 2500, 2400)}},
        {"markers", GSMC(200, 200) + GMRK({{1000, 1000}, {3000, 3000}}),
         {{Units(950, 950, 1050, 1050), 0.1}, {Units(2950, 2950, 3050, 3050), 0.1}},
         {Units(1200, 1200, 2800, 2800)}},
        {"filled square marker", GSMT(8) + GSMC(200, 200) + GMRK({{2000, 2000}}), {{Units(1920, 1920, 2080, 2080), 1.0}},
         {Units(0, 0, 1800, 4000), Units(2200, 0, 4000, 4000)}},
        {"character string", GSCC(400, 400) + GCHST(500, 2000, "HHHH"), {{Units(500, 2000, 1800, 2300), 0.15}},
         {Units(0, 0, 4000, 1950), Units(2200, 0, 4000, 4000), Units(0, 2500, 4000, 4000)}},
        {"character string at an angle", GSCC(400, 400) + GSCA(0, 1) + GCHST(2000, 500, "HHHH"),
         {{Units(1700, 500, 2000, 1800), 0.15}}, {Units(2050, 0, 4000, 4000), Units(0, 2300, 4000, 4000)}},
        {"character string right to left", GSCC(400, 400) + order2(0x3A, 3) + GCHST(3000, 2000, "HHHH"),
         {{Units(1700, 2000, 3000, 2300), 0.15}}, {Units(3100, 0, 4000, 4000), Units(0, 0, 4000, 1950)}},
        {"character string top to bottom", GSCC(400, 400) + order2(0x3A, 2) + GCHST(2000, 3500, "HHHH"),
         {{Units(2000, 2400, 2300, 3750), 0.12}}, {Units(0, 0, 1950, 4000), Units(2600, 0, 4000, 4000), Units(0, 0, 4000, 1500)}},
        {"image", ImageOrders(1000, 3000, 400, 200, 200), {{Units(1020, 2820, 1380, 2980), 1.0}},
         {Units(1500, 0, 4000, 4000), Units(0, 0, 4000, 2700)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        Render(r, Orders(c.orders));
        // A fatal check, because the pixel positions below mean nothing on an image of another
        // size.
        ASSERT_EQ(r.image.size(), QSize(600, 600));
        for (const Ink& ink : c.ink)
            EXPECT_GE(DarkShare(r.image, ink.rect), ink.share) << ink.rect.x() << "," << ink.rect.y();
        for (const QRect& blank : c.blank)
            EXPECT_EQ(DarkPixels(r.image, blank), 0) << blank.x() << "," << blank.y();
        // The message after << is evaluated only when the expectation fails, so front() is called
        // only on a list that has entries.
        EXPECT_TRUE(r.log.entries.empty()) << r.log.entries.front().message;
    }
}

// Draws the same line after different colour orders and compares one pixel exactly, without a
// tolerance.
TEST(GraphicsRender, ColoursComeFromStandardExtendedAndProcessColourOrders)
{
    struct ColourCase {
        Bytes set;
        QColor expected;
    };
    const ColourCase cases[] = {
        {GSCOL(0x02), QColor(255, 0, 0)},
        {GSECOL(0x0004), QColor(0, 255, 0)},
        {GSECOL(0xFF01), QColor(0, 0, 255)},
        {GSPCOL(0x10, 0x80, 0xF0), QColor(0x10, 0x80, 0xF0)},
        {GSCOL(0x00), QColor(0, 0, 0)},
    };
    for (const ColourCase& c : cases) {
        Rendered r;
        // Eight widths are about 11.5 pixels, so the pixel at the middle of the line, (300, 300),
        // is clear of the blended edge pixels and carries the pure colour.
        Render(r, Orders(c.set + GSLW(8) + GLINE({{500, 2000}, {3500, 2000}})));
        EXPECT_EQ(r.image.pixelColor(Units(2000, 2000, 2000, 2000).topLeft()), c.expected);
    }
}

// A custom pattern of a set and symbol whose 100 x 100 window holds a box over its left half.
Bytes StripePattern(std::uint8_t set, std::uint8_t symbol)
{
    // Order 0xDE opens the definition with the set, the symbol and the window as two low and high
    // pairs; order 0x5E closes it. The orders between them belong to the tile, not to the page.
    return order(0xDE, Bytes{0x00, 0x00, set, symbol} + pt(0, 100) + pt(0, 100)) + GBAR() + GBOX(0, 0, 50, 100) + GEAR() +
           order(0x5E, {});
}

TEST(GraphicsRender, CustomPatternsRepeatTheirTileOverTheArea)
{
    const Bytes area = GBAR() + GBOX(1000, 1000, 3000, 3000) + GEAR();
    struct PatternCase {
        const char* name;
        Bytes orders;
        // Bounds on the dark share inside the area. Equal bounds demand an exact result.
        double least, most;
        // The one message expected, or 0 for an empty log.
        std::int32_t note;
    };
    // Order 0x08 selects the set and GSPT the symbol. A stripe covers 50 of 100 units, hence a
    // share around one half. Redefining the symbol with an empty body replaces the old tile, so
    // nothing is dark. Where the symbol no longer exists or never did, the area is filled solid
    // and a message is logged. A 0xDF order that carries a symbol deletes that one pattern;
    // without the symbol byte it deletes the whole set.
    const PatternCase cases[] = {
        {"stripes", StripePattern(1, 7) + order2(0x08, 1) + GSPT(7) + area, 0.4, 0.6, 0},
        {"redefined", StripePattern(1, 7) + order(0xDE, Bytes{0x00, 0x00, 1, 7} + pt(0, 100) + pt(0, 100)) + order(0x5E, {}) +
                          order2(0x08, 1) + GSPT(7) + area,
         0.0, 0.0, 0},
        {"deleted", StripePattern(1, 7) + order(0xDF, Bytes{0x00, 0x00, 1, 7}) + order2(0x08, 1) + GSPT(7) + area, 1.0, 1.0,
         gfx_message::kCustomPattern},
        {"whole set deleted", StripePattern(1, 7) + order(0xDF, Bytes{0x00, 0x00, 1}) + order2(0x08, 1) + GSPT(7) + area, 1.0,
         1.0, gfx_message::kCustomPattern},
        {"undefined symbol", StripePattern(1, 7) + order2(0x08, 1) + GSPT(8) + area, 1.0, 1.0, gfx_message::kCustomPattern},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        Render(r, Orders(c.orders));
        // Measured 100 units inside the box so that pixels on its border do not disturb the share.
        const double share = DarkShare(r.image, Units(1100, 1100, 2900, 2900));
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
        // The pattern's own orders draw nothing on the page.
        EXPECT_EQ(DarkPixels(r.image, Units(0, 0, 900, 900)), 0);
        // Together with the count below, this shows that the expected message came once and that
        // no other came with it.
        EXPECT_EQ(r.log.entries.size(), c.note != 0 ? 1u : 0u);
        if (c.note != 0) {
            EXPECT_EQ(r.log.Count(c.note), 1);
        }
    }
}

// A segment: a new one, or one appended to the segment before.
Bytes BeginSegment(bool appended) { return order(0x70, Bytes{0, 0, 0, 1, 0x00, static_cast<std::uint8_t>(appended ? 0x06 : 0x00), 0, 0, 0, 0, 0, 0}); }

TEST(GraphicsRender, MixesBackgroundsAndSegmentsDecideWhatIsDrawn)
{
    const Bytes line = GSLW(8) + GLINE({{500, 2000}, {3500, 2000}});
    const QPoint onLine = Units(2000, 2000, 2000, 2000).topLeft();
    struct MixCase {
        const char* name;
        Bytes orders;
        QColor expected;
    };
    // Order 0x0C sets the mix and GSCOL the colour, 2 for red and 4 for green. Red and green have
    // no component in common, so mixing them leaves (0, 0, 0). The segment cases set red before
    // the segment begins, so the colour of the line tells whether the attributes survived.
    const MixCase cases[] = {
        {"leave alone draws nothing", GSCOL(2) + order2(0x0C, 5) + line, QColor(Qt::white)},
        {"overpaint", GSCOL(2) + order2(0x0C, 2) + line, QColor(255, 0, 0)},
        {"mixing red over green gives black", GSCOL(4) + line + GSCOL(2) + order2(0x0C, 1) + line, QColor(0, 0, 0)},
        {"a new segment starts from the defaults", GSCOL(2) + BeginSegment(false) + line, QColor(0, 0, 0)},
        {"an appended segment keeps the colour", GSCOL(2) + BeginSegment(true) + line, QColor(255, 0, 0)},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        Render(r, Orders(c.orders));
        EXPECT_EQ(r.image.pixelColor(onLine), c.expected);
    }
    // A pattern's background: white paper by default, the background colour when it overpaints.
    for (const bool overpaint : {false, true}) {
        Rendered r;
        // Order 0x25 sets the background colour, here blue, and order 0x0D with 2 makes the
        // background overpaint. Pattern 9 leaves gaps in the area, and those gaps show which
        // background was used.
        Render(r, Orders(order(0x25, be16(0x0001)) + (overpaint ? order2(0x0D, 2) : Bytes{}) + GSPT(9) + GBAR() +
                         GBOX(1000, 1000, 3000, 3000) + GEAR()));
        int blue = 0;
        const QRect inside = Units(1100, 1100, 2900, 2900);
        // Counts blue pixels along the middle row of the area, which is 181 pixels wide. The
        // overpainted case needs more than 60 of them, since the pattern itself takes up the rest.
        for (int x = inside.left(); x <= inside.right(); ++x)
            blue += r.image.pixelColor(x, inside.center().y()) == QColor(0, 0, 255) ? 1 : 0;
        if (overpaint)
            EXPECT_GT(blue, inside.width() / 3);
        else
            EXPECT_EQ(blue, 0);
    }
}

TEST(GraphicsRender, AreasFillByTheirRule)
{
    // Two boxes that overlap in the middle, drawn the same way round.
    const Bytes boxes = GBOX(500, 500, 2500, 2500) + GBOX(1500, 1500, 3500, 3500);
    for (const bool winding : {false, true}) {
        Rendered r;
        Render(r, Orders(GBAR(false, winding) + boxes + GEAR()));
        EXPECT_EQ(DarkShare(r.image, Units(600, 600, 1400, 1400)), 1.0);
        EXPECT_EQ(DarkShare(r.image, Units(2600, 2600, 3400, 3400)), 1.0);
        // The overlap is enclosed twice in the same direction. By the winding rule a count of 2 is
        // not zero, so it is filled; by the alternate rule an even number of crossings leaves it
        // empty.
        EXPECT_EQ(DarkShare(r.image, Units(1600, 1600, 2400, 2400)), winding ? 1.0 : 0.0);
    }
}

// Serves a single graphics resource from memory under the name G1 and remembers what it was asked
// for.
class GraphicsResources : public IVEResourceResolver {
public:
    std::string Find(PageObject::Kind kind, const std::string& strName) override
    {
        // Recorded before the answer is chosen, so names that are not found appear in the list
        // too.
        asked.push_back(strName);
        return kind == PageObject::Kind::Graphics && strName == "G1" ? bytes : std::string{};
    }
    // The AFP bytes of the resource, held in a string because that is what Find returns.
    std::string bytes;
    std::vector<std::string> asked;
};

TEST(GraphicsRender, AnIncludedGraphicsObjectIsDrawnFromItsResource)
{
    AfpBuilder resource;
    GraphicsObject g = Orders(GSLW(8) + GLINE({{0, 1000}, {2000, 1000}}));
    // The window is as large as the area the include asks for, so the scale is 1. The line at
    // height 1000 of 2000 lands in the middle, at page y 1000 + 1000 = 2000.
    g.descriptor = Descriptor(0, 2000, 0, 2000);
    AddGraphics(resource, g);
    auto resources = std::make_shared<GraphicsResources>();
    resources->bytes.assign(resource.bytes().begin(), resource.bytes().end());

    // The include field places it at (1000, 1000) in an area of 2000 twips,
    // scaled to fit; a second one names a graphics that is not there.
    const auto include = [](const std::string& name, std::uint32_t y) {
        // After the name come the object type, the position and the orientation. Triplet 0x4B
        // states 14400 units per 10 inches, which makes a unit one twip, 0x4C gives the area size
        // of 2000 by 2000, and 0x04 gives the mapping, where 0x20 is scale to fit.
        return name8(name) + Bytes{0x00, 0xBB} + be24(1000) + be24(y) + be16(0) + be16(0x2D00) + Bytes(7, 0x00) +
               triplet(0x4B, Bytes{0x00, 0x00} + be16(14400) + be16(14400)) + triplet(0x4C, Bytes{0x02} + be24(2000) + be24(2000)) +
               triplet(0x04, Bytes{0x20});
    };
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, ve::PGD(6000, 6000));
    afp.add(sf::EAG, name8("P1"));
    afp.add(IOB, include("G1", 1000));
    afp.add(IOB, include("MISSING", 3500));
    afp.add(sf::EPG, name8("P1"));
    Rendered r;
    const auto path = r.dir.path() / "include.afp";
    afp.writeTo(path);
    // The steps are done by hand here instead of through Render because the resolver has to be in
    // place before the page is drawn.
    r.machine = NewMachine(r.log);
    r.document = Open(*r.machine, path.string());
    r.document->Renderer().SetResourceResolver(resources);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    EXPECT_EQ(DarkShare(image, PageTwips(1100, 1990, 2900, 2010)), 1.0);
    // An exact match: both names are looked up once, in page order, and the missing one does not
    // keep G1 from being drawn.
    EXPECT_EQ(resources->asked, (std::vector<std::string>{"G1", "MISSING"}));
}

// Pixels along the line's middle row that are dark, and the line's thickness in a column.
struct LineLook {
    int darkAlong = 0, length = 0, thickness = 0;
};
// Draws one horizontal line under the given attributes and measures it. Nothing else is on the
// page, so dark pixels in a full column can be taken as the thickness of the stroke.
LineLook LookAtLine(const Bytes& attributes)
{
    Rendered r;
    Render(r, Orders(attributes + GLINE({{500, 2000}, {3500, 2000}})));
    LineLook look;
    // Starts and stops 100 units inside the ends of the line, so the shape of the ends does not
    // count. The row is 281 pixels long.
    const QRect along = Units(600, 2000, 3400, 2000);
    look.length = along.width();
    look.darkAlong = DarkPixels(r.image, QRect(along.left(), along.top(), along.width(), 1));
    look.thickness = DarkPixels(r.image, QRect(Units(2000, 0, 2000, 0).x(), 0, 1, 600));
    return look;
}

TEST(GraphicsRender, LineTypesAndWidthsShapeTheStroke)
{
    const LineLook solid = LookAtLine(GSLW(4));
    EXPECT_EQ(solid.darkAlong, solid.length);
    for (std::uint8_t type : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(int{type});
        const LineLook dashed = LookAtLine(GSLW(4) + GSLT(type));
        // For 281 pixels the two bounds are 252 and 28: the line must have real gaps and real
        // dashes, while the exact dash lengths stay open.
        EXPECT_LT(dashed.darkAlong, dashed.length * 9 / 10);
        EXPECT_GT(dashed.darkAlong, dashed.length / 10);
    }
    EXPECT_EQ(LookAtLine(GSLT(8)).darkAlong, 0);                     // invisible
    EXPECT_EQ(LookAtLine(GSLT(2) + GSLT(7)).darkAlong, solid.length);  // solid again
    // Normal width 14.4 twips: 1, 10 and 2.5 widths are about 1.4, 14.4 and 3.6 pixels.
    EXPECT_LE(LookAtLine(GSLW(1)).thickness, 3);
    const int ten = LookAtLine(GSLW(10)).thickness;
    EXPECT_GE(ten, 13);
    EXPECT_LE(ten, 16);
    // The second argument counts 256ths, so this is 2 + 128 / 256 = 2.5 widths, or 36 twips.
    const int fractional = LookAtLine(GSFLW(2, 128)).thickness;
    EXPECT_GE(fractional, 3);
    EXPECT_LE(fractional, 5);
}

TEST(GraphicsRender, PatternsFillAreasInPart)
{
    struct PatternCase {
        std::uint8_t symbol;
        double least, most;  // share of dark pixels inside the area
    };
    // Symbols 0 and 16 fill solid, 15 and 64 leave the area empty, and the others must ink it in
    // part. Their bounds are wide so that the tile may be drawn differently without failing the
    // test.
    const PatternCase cases[] = {
        {0, 0.99, 1.0}, {16, 0.99, 1.0}, {15, 0.0, 0.0}, {64, 0.0, 0.0},
        {9, 0.05, 0.8}, {10, 0.05, 0.8}, {11, 0.05, 0.8}, {13, 0.05, 0.8}, {2, 0.3, 0.99}, {7, 0.01, 0.5},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(int{c.symbol});
        Rendered r;
        Render(r, Orders(GSPT(c.symbol) + GBAR() + GBOX(1000, 1000, 3000, 3000) + GEAR()));
        const double share = DarkShare(r.image, Units(1100, 1100, 2900, 2900));
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
        EXPECT_EQ(DarkPixels(r.image, Units(3100, 0, 4000, 4000)), 0);
    }
}

TEST(GraphicsRender, TheMappingOptionPlacesTheWindowInTheObjectArea)
{
    // The window is 2000 units square (half the area); the area is filled
    // by a box over the whole window.
    struct MappingCase {
        const char* name;
        // Without a value the object carries no mapping option, which must act like scale to fit.
        std::optional<std::uint8_t> mapping;
        int windowRight, windowTop;
        QRect filled, blank;  // page twips
    };
    // A window of 2000 by 1000 scaled to fit grows by 2, the smaller of 4000 / 2000 and 4000 /
    // 1000. It is then 2000 twips high and centred, so it covers page y 2000 to 4000. Centring
    // without scaling leaves (4000 - 2000) / 2 = 1000 twips on either side. The window of 8000
    // units is cut at the edge of the area, at 5000.
    const MappingCase cases[] = {
        {"default: scale to fit", std::nullopt, 2000, 2000, PageTwips(1050, 1050, 4950, 4950), PageTwips(5050, 0, 6000, 6000)},
        {"scale to fit", 0x20, 2000, 1000, PageTwips(1050, 2050, 4950, 3950), PageTwips(1000, 1000, 5000, 1950)},
        {"position and trim", 0x10, 2000, 2000, PageTwips(1050, 1050, 2950, 2950), PageTwips(3050, 1000, 5000, 5000)},
        {"center and trim", 0x30, 2000, 2000, PageTwips(2050, 2050, 3950, 3950), PageTwips(1000, 1000, 1950, 5000)},
        {"scale to fill", 0x60, 2000, 1000, PageTwips(1050, 1050, 4950, 4950), PageTwips(5050, 0, 6000, 6000)},
        {"position and trim of a larger window", 0x10, 8000, 8000, PageTwips(1050, 1050, 4950, 4950),
         PageTwips(5050, 0, 6000, 6000)},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsObject g = Orders(GBAR() + GBOX(0, 0, c.windowRight, c.windowTop) + GEAR());
        g.mapping = c.mapping;
        g.descriptor = Descriptor(0, c.windowRight, 0, c.windowTop);
        Rendered r;
        Render(r, g);
        EXPECT_EQ(DarkShare(r.image, c.filled), 1.0);
        EXPECT_EQ(DarkPixels(r.image, c.blank), 0);
        // The strip above the object area stays white under each mapping, so a window that is too
        // large does not spill out of it.
        EXPECT_EQ(DarkPixels(r.image, PageTwips(0, 0, 6000, 950)), 0);
    }
}

TEST(GraphicsRender, OrdersContinueAcrossGraphicsDataFields)
{
    const Bytes line = GSLW(4) + GLINE({{500, 2000}, {2000, 2000}, {3500, 2000}});
    // Cuts the orders after each byte in turn, starting at 1 so that neither field is empty. The
    // cut therefore also falls between an order code and its length, and inside a coordinate. The
    // result must match the uncut line and log nothing.
    for (std::size_t split = 1; split < line.size(); ++split) {
        SCOPED_TRACE(split);
        GraphicsObject g;
        g.gads = {Bytes(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(split)),
                  Bytes(line.begin() + static_cast<std::ptrdiff_t>(split), line.end())};
        Rendered r;
        Render(r, g);
        EXPECT_EQ(DarkShare(r.image, Units(700, 1995, 3300, 2005)), 1.0);
        EXPECT_TRUE(r.log.entries.empty());
    }
}

TEST(GraphicsRender, CharacterStringsTakeSizeAndWeightFromTheCoreFontNames)
{
    // The page maps 36-point Helvetica roman and bold by their core names;
    // each string selects one. Baselines at page y 2000 and 4000 twips.
    const GraphicsObject g =
        Orders(order2(0x38, 1) + GCHST(200, 3000, "IIII") + order2(0x38, 2) + GCHST(200, 1000, "IIII"));
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(MCF, MCFGroup(1, "C0H200Z0", "T1V10500", 0) + MCFGroup(2, "C0H400Z0", "T1V10500", 0));
    afp.add(sf::PGD, ve::PGD(6000, 6000));
    afp.add(sf::EAG, name8("P1"));
    // The page is put together by hand because the font map has to stand in its environment group,
    // ahead of the graphics.
    AddGraphics(afp, g);
    afp.add(sf::EPG, name8("P1"));
    Rendered r;
    r.Render(afp, "strings.afp", kScale);
    const auto inkRows = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y <= bottom; ++y)
            rows += DarkPixels(r.image, QRect(100, y, 400, 1)) > 0 ? 1 : 0;
        return rows;
    };
    // Capitals of 36 points stand about 52 pixels high (10 points: 14).
    EXPECT_GT(inkRows(120, 205), 45);
    EXPECT_GT(inkRows(320, 405), 45);
    // Both strips start 80 pixels above their baselines, at 200 and 400, and have the same size,
    // so the two counts can be compared directly.
    const int roman = DarkPixels(r.image, QRect(100, 120, 400, 85));
    const int bold = DarkPixels(r.image, QRect(100, 320, 400, 85));
    EXPECT_GT(bold, roman * 13 / 10);
}

struct BadCase {
    const char* name;
    GraphicsObject object;
    std::int32_t note;             // the message reported once, 0 for none
    std::vector<QRect> ink;        // still drawn
};

TEST(GraphicsRender, BadGraphicsIsDrawnAsFarAsItGoesAndReportedOnce)
{
    const Bytes line = GSLW(4) + GLINE({{500, 2000}, {3500, 2000}});
    const QRect lineInk = Units(700, 1995, 3300, 2005);
    // Builds an object from its data fields, by default with the usual 4000 unit window. Passing
    // std::nullopt leaves the descriptor out altogether.
    const auto with = [](std::vector<Bytes> gads, std::optional<Bytes> descriptor = Descriptor(0, 4000, 0, 4000)) {
        GraphicsObject g;
        g.gads = std::move(gads);
        g.descriptor = std::move(descriptor);
        return g;
    };
    // Relative lines claiming 255 bytes of points in a field of 6, twice.
    const Bytes shortPoints{0xA1, 0xFF, 10, 0, 10, 0};
    // Most cases place a sound line before or after the bad orders to show that the rest is still
    // drawn. The short image has 20 rows of data for a height of 60000, so only the strip from
    // 2980 to 3000 can hold ink. Without a descriptor the line must land where the usual window
    // puts it. In the last case the first line belongs to a pattern definition, and pattern set 3
    // is not defined, so the area is filled solid.
    const std::vector<BadCase> cases = {
        {"length past the end", with({line + GLINE({{500, 1000}, {3500, 1000}}) + Bytes{0xC1, 0xFF, 0x01, 0xF4}}),
         gfx_message::kOrderStreamBroken, {lineInk, Units(700, 995, 3300, 1005)}},
        {"points claimed past a short field", with({line + shortPoints, shortPoints}), gfx_message::kOrderStreamBroken, {lineInk}},
        {"unknown orders skipped by their length", with({Bytes{0x4F, 0x03, 1, 2, 3} + Bytes{0x0F, 0x07} + line}),
         gfx_message::kUnknownOrder, {lineInk}},
        {"fillets of one point", with({GSCP(500, 2000) + order(0x85, pt(3500, 2000)) + GFLT({{100, 100}}) + line}), 0, {lineInk}},
        {"arcs of radius 0",
         with({GFARC(100, 100, 0) + GPARC(100, 100, 100, 100, 0, 0, 360) + GSAP(0, 0, 0, 0) + GFARC(100, 100, 0xFFFF) +
               GARC(50, 50, 50, 50, 50, 50) + GPARC(200, 200, 200, 200, 0xFFFF, 10, 400) + line}),
         0, {lineInk}},
        {"an image shorter than its size", with({ImageOrders(1000, 3000, 400, 60000, 20) + line}), gfx_message::kImageData,
         {Units(1020, 2985, 1380, 2995), lineInk}},
        {"an image without data", with({GBIMG(0, 0, 0xFFFF, 0xFFFF) + GEIMG() + GBIMG(0, 0, 0xFFFF, 0xFFFF) + line}),
         gfx_message::kImageData, {lineInk}},
        {"no descriptor", with({line}, std::nullopt), gfx_message::kNoWindow, {PageTwips(1700, 2990, 4300, 3010)}},
        {"an empty window", with({line}, Descriptor(0, 0, 0, 4000)), gfx_message::kNoWindow, {}},
        {"custom patterns", with({order(0xDE, Bytes(12, 0)) + line + order(0x5E, {}) + order2(0x08, 3) + GBAR() +
                                  GBOX(1000, 2500, 3000, 3500) + GEAR() + line}),
         gfx_message::kCustomPattern, {lineInk, Units(1100, 2600, 2900, 3400)}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rendered r;
        Render(r, c.object);
        for (const QRect& ink : c.ink)
            EXPECT_GE(DarkShare(r.image, ink), 0.9) << ink.x() << "," << ink.y();
        if (c.note != 0) {
            // Several cases hold the same fault twice, such as two images without data, so a count
            // of 1 also shows that repeats are not logged again.
            EXPECT_EQ(r.log.Count(c.note), 1);
            EXPECT_EQ(r.log.entries.size(), 1u);
        } else {
            EXPECT_TRUE(r.log.entries.empty());
        }
    }
}

TEST(GraphicsRender, CoordinatesOfFourBytesShowTheObjectAsABox)
{
    GraphicsObject g = Orders(GLINE({{500, 2000}, {3500, 2000}}));
    // The last argument sets the coordinate format. Only the two messages are checked here, not
    // the picture.
    g.descriptor = Descriptor(0, 4000, 0, 4000, {}, 0x20);
    Rendered r;
    Render(r, g);
    EXPECT_EQ(r.log.Count(gfx_message::kCoordinateFormat), 1);
    // The number combines the general message with the kind of object, as message * 100 + kind.
    EXPECT_EQ(r.log.Count(ve_message::kObjectNotRendered * 100 + static_cast<int>(PageObject::Kind::Graphics)), 1);
}

TEST(GraphicsRender, OrdersPastTheLimitAreLeftOut)
{
    // More no-operations than the limit, then a line: the line is past the limit.
    GraphicsObject g;
    // A no-operation is a single zero byte, so the number of bytes equals the number of orders.
    // They are spread over fields of 30000 bytes because the length of one field is limited.
    g.gads = Fields(Bytes(kGocaOrderLimit + 1, 0x00), 30000);
    g.gads.push_back(GSLW(4) + GLINE({{500, 2000}, {3500, 2000}}));
    Rendered r;
    Render(r, g);
    EXPECT_EQ(r.log.Count(gfx_message::kLimitReached), 1);
    // The whole page must be white: a line drawn in spite of the limit would show here.
    EXPECT_EQ(DarkPixels(r.image, r.image.rect()), 0);
}

TEST(GraphicsRender, RandomOrderBytesNeverBreakTheDrawing)
{
    // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
    std::mt19937 random(39);
    for (int round = 0; round < 40; ++round) {
        Bytes noise(2000);
        for (std::uint8_t& b : noise)
            b = static_cast<std::uint8_t>(random());
        Rendered r;
        Render(r, Orders(noise));
        // Noise may draw or log anything; what counts is that rendering comes back with a page of
        // the full size.
        EXPECT_EQ(r.image.size(), QSize(600, 600));
    }
}

}  // namespace
