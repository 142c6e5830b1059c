// The graphics data descriptor and the walk over drawing orders.
#include <gtest/gtest.h>

#include "viewengine/GraphicsData.h"
#include "tests/viewengine/GraphicsFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::gfx;

namespace {

// A set-current-defaults parameter: set code, mask, values.
Bytes Defaults(std::uint8_t set, std::uint16_t mask, const Bytes& values, bool valuesFollow = true)
{
    // The mask picks which attributes get a value, from its high bit down, and the values stand in
    // that order. The byte after the mask is X'8F' when values follow and X'0F' when they don't.
    const Bytes body = Bytes{set} + be16(mask) + Bytes{static_cast<std::uint8_t>(valuesFollow ? 0x8F : 0x0F)} + values;
    // The length byte counts the body but not the two bytes before it: Defaults(0x11, 0x8000,
    // be16(20)) has a body of six bytes and gives 21 06 11 80 00 8F 00 14.
    return Bytes{0x21, static_cast<std::uint8_t>(body.size())} + body;
}

TEST(GraphicsDescriptor, ReadsUnitsWindowAndDrawingDefaults)
{
    // The masks leave gaps on purpose to understand the order of values: 0xB000 has bits 0, 2 and
    // 3 set, so the four value bytes are a two-byte colour and the two mixes, and nothing is
    // present for bit 1. A reader that took values without looking at the mask would shift them.
    const Bytes gdd = Bytes{0xF7, 0x07, 0xB0, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00} + Descriptor(-100, 900, -50, 450) +
                      Defaults(0x00, 0xB000, be16(0x0002) + Bytes{0x02, 0x05}) +
                      Defaults(0x01, 0xF000, Bytes{0x02, 0x03, 0x03, 0x02}) +
                      Defaults(0x02, 0xE800, pt(0, 1) + pt(30, 40) + Bytes{0x03, 0x07}) +
                      Defaults(0x03, 0x4100, pt(25, 35) + Bytes{0x09}) +
                      Defaults(0x04, 0x0110, Bytes{0x09} + pt(7, 8)) + Defaults(0x0B, 0xF000, pt(2, 3) + pt(4, 5)) +
                      Defaults(0x10, 0x2000, Bytes{0x00, 0x01, 0, 0, 0, 0, 8, 8, 8, 0, 0x11, 0x22, 0x33}) +
                      Defaults(0x11, 0x8000, be16(20));
    const GraphicsDescriptor g = ReadGraphicsDescriptor(gdd);
    EXPECT_TRUE(g.hasWindow);
    // 14400 units per ten inches are 1440 per inch, which is one twip per unit.
    EXPECT_DOUBLE_EQ(g.TwipsPerUnitX(), 1.0);
    EXPECT_EQ(g.left, -100);
    EXPECT_EQ(g.right, 900);
    EXPECT_EQ(g.bottom, -50);
    EXPECT_EQ(g.top, 450);
    const GocaAttributes& a = g.defaults;
    EXPECT_EQ(a.color, (VEColor{0x11, 0x22, 0x33}));  // the process colour came last
    EXPECT_EQ(a.foregroundMix, 2);
    EXPECT_EQ(a.backgroundMix, 5);
    EXPECT_EQ(a.lineType, 2);
    EXPECT_DOUBLE_EQ(a.lineWidth, 3.0);
    EXPECT_EQ(a.lineEnd, 3);
    EXPECT_EQ(a.lineJoin, 2);
    EXPECT_EQ(a.charAngleY, 1);
    EXPECT_DOUBLE_EQ(a.cellWidth, 30);
    EXPECT_DOUBLE_EQ(a.cellHeight, 40);
    EXPECT_EQ(a.charDirection, 3);
    EXPECT_EQ(a.charSet, 7);
    EXPECT_DOUBLE_EQ(a.markerWidth, 25);
    EXPECT_EQ(a.markerSymbol, 9);
    EXPECT_EQ(a.patternSymbol, 9);
    EXPECT_TRUE(a.patternReference);
    EXPECT_EQ(a.patternY, 8);
    EXPECT_EQ(a.arcP, 2);
    EXPECT_EQ(a.arcS, 5);
    EXPECT_DOUBLE_EQ(g.normalLineWidth, 20);
}

// A damaged parameter must not cost the values read before it or the parameters that follow it.
TEST(GraphicsDescriptor, ShortOrMissingParametersKeepTheDefaults)
{
    const GraphicsDescriptor none = ReadGraphicsDescriptor({});
    EXPECT_FALSE(none.hasWindow);
    // With no units read the scale is 0, not a guessed one.
    EXPECT_DOUBLE_EQ(none.TwipsPerUnitX(), 0.0);
    // A window cut short, a set whose values stop early, a parameter whose length runs past the field.
    const Bytes cut = Bytes{0xF6, 0x06, 0, 0, 0, 0, 0x38, 0x40} + Defaults(0x01, 0xF000, Bytes{0x07}) + Bytes{0x21, 0x40, 0x00};
    const GraphicsDescriptor g = ReadGraphicsDescriptor(cut);
    // The window parameter has 6 bytes instead of 18 and ends after its first resolution, yet the
    // set behind it is still found by stepping over those 6 bytes.
    EXPECT_FALSE(g.hasWindow);
    EXPECT_EQ(g.defaults.lineType, 7);
    // The mask asks for four line attributes but one value byte is there, so the type becomes 7
    // and the width stays at its standard 1.0.
    EXPECT_DOUBLE_EQ(g.defaults.lineWidth, 1.0);
    // Without values the masked attributes return to their standard defaults.
    const GraphicsDescriptor reset =
        ReadGraphicsDescriptor(Defaults(0x00, 0x8000, be16(0x0002)) + Defaults(0x00, 0x8000, {}, false));
    // The first parameter makes the colour red; the second has the same mask but X'0F' and no
    // values, which undoes it.
    EXPECT_EQ(reset.defaults.color, VEColor{});
}

TEST(GraphicsColours, OneAndTwoByteValuesNameTheStandardColours)
{
    // A high byte of X'FF' or X'00' leads to the same colour.
    EXPECT_EQ(GocaColor(0xFF02), (VEColor{255, 0, 0}));
    EXPECT_EQ(GocaColor(0x0002), (VEColor{255, 0, 0}));
    EXPECT_EQ(GocaColor(0xFF07), (VEColor{255, 255, 255}));
    EXPECT_EQ(GocaColor(0xFF00), VEColor{});
    EXPECT_EQ(GocaColor(0xFF08), VEColor{});
    EXPECT_EQ(GocaColor(0x0010), (VEColor{144, 48, 0}));
}

struct Walked {
    std::vector<std::uint8_t> codes;
    std::vector<std::size_t> sizes;
    // Overwritten at each order, so after the walk it tells about the last one.
    bool lastCut = false;
    GocaStreamEnd end = GocaStreamEnd::Complete;
};

Walked Walk(const Bytes& stream)
{
    Walked w;
    w.end = WalkGocaOrders(stream, [&](const GocaOrder& o) {
        w.codes.push_back(o.code);
        w.sizes.push_back(o.params.size());
        w.lastCut = o.cut;
        // Returning true asks for the next order; false would end the walk as Stopped.
        return true;
    });
    return w;
}

TEST(GraphicsOrders, TheWalkTakesEachOrderByItsForm)
{
    // A no-operation, a two-byte colour, a long line, an unknown long order,
    // an unknown two-byte order, an area end of no parameters.
    const Walked w = Walk(Bytes{0x00} + GSCOL(2) + GLINE({{1, 2}, {3, 4}}) + Bytes{0x4F, 0x02, 9, 9} + Bytes{0x0F, 0x01} + GEAR());
    // The form decides where the next order starts. Were X'0F' read as a long order, its 01 would
    // be a length, the 60 its parameter, and the last code would be 0x00 instead of 0x60.
    EXPECT_EQ(w.codes, (std::vector<std::uint8_t>{0x00, 0x0A, 0xC1, 0x4F, 0x0F, 0x60}));
    EXPECT_EQ(w.sizes, (std::vector<std::size_t>{0, 1, 8, 2, 1, 0}));
    EXPECT_EQ(w.end, GocaStreamEnd::Complete);
}

TEST(GraphicsOrders, AnOrderPastTheEndIsPassedCutAndEndsTheWalk)
{
    struct Case {
        Bytes stream;
        // The parameter bytes really present, not the length claimed: C1 FF 1 2 3 claims 255 and
        // has 3.
        std::size_t lastSize;
    };
    const Case cases[] = {
        {GSCOL(2) + Bytes{0xC1, 0xFF, 1, 2, 3}, 3},
        {GSCOL(2) + Bytes{0xC1}, 0},  // the length byte is missing
        {GSCOL(2) + Bytes{0x0A}, 0},  // the value byte is missing
    };
    for (const Case& c : cases) {
        const Walked w = Walk(c.stream);
        EXPECT_EQ(w.end, GocaStreamEnd::LengthPastEnd);
        // The intact colour order and the cut one both reach the callback. The assertion also
        // guards the call of back() below.
        ASSERT_EQ(w.codes.size(), 2u);
        EXPECT_TRUE(w.lastCut);
        EXPECT_EQ(w.sizes.back(), c.lastSize);
    }
    bool stopped = false;
    // The exchange returns false at the first call and true after it, so a walk that ignored the
    // false would run on to the end and return Complete.
    EXPECT_EQ(WalkGocaOrders(GSCOL(1) + GSCOL(2), [&](const GocaOrder&) { return std::exchange(stopped, true); }),
              GocaStreamEnd::Stopped);
}

}  // namespace
