/*
 * Feeds structured fields made by hand to a PageBuilder and compares the PageModel that Finish
 * returns: text runs, rules, fonts, objects, marks and notes. Fields go in as they would stand in
 * a file, with font map and descriptors ahead of the text that depends on them, and Finish closes
 * the page. Faulty input is expected to leave notes on a page that is still built. The last two
 * tests call the font name and colour lookups directly, without a builder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "viewengine/AfpFontNames.h"
#include "viewengine/OcaColors.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/VETypes.h"
#include "tests/viewengine/ViewEngineFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

constexpr std::uint32_t PGD_ID = 0xD3A6AF, PTD_ID = 0xD3B19B, PTX_ID = 0xD3EE9B, MCF_ID = 0xD3AB8A, IOB_ID = 0xD3AFC3;

// Runs one page through a builder of its own. The font map goes in first so that the local font
// numbers in the text can be resolved, and the last argument of Field is a position that rises
// from field to field.
PageModel Build(const Bytes& ptx, std::uint32_t width = 12240, std::uint32_t height = 15840, const Bytes& mcf = {})
{
    FixedMetrics metrics;
    PageBuilder builder(metrics);
    // Without a font map the field is left out altogether, which differs from passing an empty
    // one.
    if (!mcf.empty())
        builder.Field(MCF_ID, mcf, 1);
    builder.Field(PGD_ID, PGD(width, height), 2);
    builder.Field(PTD_ID, PTD(width, height), 3);
    builder.Field(PTX_ID, ptx, 4);
    return builder.Finish(false);
}

bool HasNote(const PageModel& page, std::int32_t number)
{
    return std::ranges::any_of(page.notes, [&](const PageNote& n) { return n.number == number; });
}

// Text in each inline direction: where the run starts, which way it goes. The
// I,B origin is the corner of the text space from which both axes point into
// it, so every orientation puts positive positions on the page.
struct DirectionCase {
    int inlineDeg, baselineDeg;
    double x, y;  // origin expected for AMI 2000, AMB 3000 on the 12240 x 15840 page
};

TEST(PageBuilder, TextStandsWhereTheControlSequencesPutItInEachInlineDirection)
{
    // At 90/180 degrees the inline axis points down and the baseline axis points left, so the
    // corner is the upper right one: x is 12240 - 3000 = 9240 and y is 2000. The last case has the
    // inline axis of the first but a baseline axis that points up, so only y changes, to 12840.
    const DirectionCase cases[] = {
        {0, 90, 2000, 3000},
        {90, 180, 12240 - 3000, 2000},
        {180, 270, 12240 - 2000, 15840 - 3000},
        {270, 0, 3000, 15840 - 2000},
        {0, 270, 2000, 15840 - 3000},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c.inlineDeg);
        SCOPED_TRACE(c.baselineDeg);
        const PageModel page = Build(chain({STO(c.inlineDeg, c.baselineDeg), AMI(2000), AMB(3000), TRN("ABC")}));
        ASSERT_EQ(page.texts.size(), 1u);
        const TextRun& run = page.texts[0];
        EXPECT_NEAR(run.origin.x, c.x, 1e-6);
        EXPECT_NEAR(run.origin.y, c.y, 1e-6);
        EXPECT_DOUBLE_EQ(run.dblOrientation, c.inlineDeg);
        EXPECT_EQ(run.text, U"ABC");
        // Each character of FixedMetrics is 100 wide. The offsets count from the start of the run
        // along the inline axis, so they are the same in every orientation.
        EXPECT_EQ(run.offsets, (std::vector<double>{0, 100, 200}));
        EXPECT_TRUE(page.notes.empty());
    }
    // The corner is that of the text space the descriptor gives, not of the
    // page; extents beyond any page size are not taken, the page's are.
    struct SpaceCase {
        std::uint32_t width, height;
        double x, y;
    };
    // At 180/270 degrees both axes start at the lower right corner. The 6000 x 8000 space gives
    // 4000, 5000; the oversized one falls back to the page and gives 10240, 12840.
    for (const SpaceCase& c : {SpaceCase{6000, 8000, 6000 - 2000, 8000 - 3000},
                               SpaceCase{0xFFFFFF, 0xFFFFFF, 12240 - 2000, 15840 - 3000}}) {
        FixedMetrics metrics;
        PageBuilder builder(metrics);
        builder.Field(PGD_ID, PGD(12240, 15840), 1);
        builder.Field(PTD_ID, PTD(c.width, c.height), 2);
        builder.Field(PTX_ID, chain({STO(180, 270), AMI(2000), AMB(3000), TRN("A")}), 3);
        const PageModel page = builder.Finish(false);
        ASSERT_EQ(page.texts.size(), 1u);
        EXPECT_NEAR(page.texts[0].origin.x, c.x, 1e-6) << c.width;
        EXPECT_NEAR(page.texts[0].origin.y, c.y, 1e-6) << c.height;
    }
}

TEST(PageBuilder, SpacingMovesAndLinesFollowTheControls)
{
    // Intercharacter adjustment 10, relative move 50, a new line with baseline increment 240.
    const Bytes ptx = chain({AMI(1000), AMB(1000), cs(0xC2, be16(10) + Bytes{0x00}), TRN("AB"), cs(0xC8, be16(50)),
                             TRN("C"), cs(0xD0, be16(240)), cs(0xD8, {}), TRN("D")});
    const PageModel page = Build(ptx);
    ASSERT_EQ(page.texts.size(), 3u);
    // The adjustment of 10 is added to the width of 100, so "B" starts at 110 and the run ends at
    // 220. That end plus the relative move of 50 is where "C" starts, at 1270.
    EXPECT_EQ(page.texts[0].offsets, (std::vector<double>{0, 110}));
    EXPECT_NEAR(page.texts[1].origin.x, 1000 + 220 + 50, 1e-6);
    // The new line goes back to inline position 0, not to the 1000 set by AMI, and down by the
    // increment from 1000 to 1240.
    EXPECT_NEAR(page.texts[2].origin.x, 0, 1e-6);
    EXPECT_NEAR(page.texts[2].origin.y, 1240, 1e-6);
    // Plain text between chains continues the line.
    const PageModel plain = Build(chain({AMI(100), AMB(200), TRN("A")}) + ebcdic500("BC"));
    // A single run shows that the plain bytes were joined to the "A" before them; a second run
    // here would mean that the end of the chain broke the line.
    ASSERT_EQ(plain.texts.size(), 1u);
    EXPECT_EQ(plain.texts[0].text, U"ABC");
}

TEST(PageBuilder, RulesTakeTheirLengthAlongAndWidthAcross)
{
    const PageModel page = Build(chain({AMI(1000), AMB(2000), DIR(3000, 20), DBR(500, 30)}));
    ASSERT_EQ(page.rules.size(), 2u);
    // Corner 0 is the current text position and corner 2 the one diagonally opposite, so their
    // difference is length and width: 3000 along x and 20 along y.
    const auto& inlineRule = page.rules[0].corners;
    EXPECT_NEAR(inlineRule[0].x, 1000, 1e-6);
    EXPECT_NEAR(inlineRule[0].y, 2000, 1e-6);
    EXPECT_NEAR(inlineRule[2].x, 4000, 1e-6);
    EXPECT_NEAR(inlineRule[2].y, 2020, 1e-6);
    // The baseline rule has its length along y: 2000 + 500 = 2500, with the width of 30 along x.
    // It starts at the same 1000, 2000 as the rule before it.
    const auto& baselineRule = page.rules[1].corners;
    EXPECT_NEAR(baselineRule[2].x, 1030, 1e-6);
    EXPECT_NEAR(baselineRule[2].y, 2500, 1e-6);
    // A rule does not move the text position.
    const PageModel after = Build(chain({AMI(1000), AMB(2000), DIR(3000, 20), TRN("A")}));
    EXPECT_NEAR(after.texts.at(0).origin.x, 1000, 1e-6);
}

TEST(PageBuilder, ColoursFontsAndUnderscore)
{
    // Group 1 gives no size, so the size must come from the font name; group 2 gives 240 twips of
    // its own.
    const Bytes mcf = MCFGroup(1, "C0H40080", "T1V10500", 0) + MCFGroup(2, "C0N20000", "T1001141", 240);
    // Colour space 0x01 with 8 bits for each of three components, followed by their values 0x12,
    // 0x34 and 0x56. It comes after "A", so only "B" takes this colour.
    const Bytes sec = cs(0x80, Bytes{0x00, 0x01, 0, 0, 0, 0, 8, 8, 8, 0, 0x12, 0x34, 0x56});
    const PageModel page = Build(chain({AMI(100), AMB(200), STC(0x0002), SCFL(1), TRN("A"), sec, SCFL(2),
                                        cs(0x76, Bytes{0x01}), TRN("B"), cs(0x76, Bytes{0x00}, false)}),
                                 12240, 15840, mcf);
    ASSERT_EQ(page.texts.size(), 2u);
    EXPECT_EQ(page.texts[0].color, (VEColor{255, 0, 0}));
    EXPECT_EQ(page.texts[1].color, (VEColor{0x12, 0x34, 0x56}));
    ASSERT_EQ(page.fonts.size(), 2u);
    // A run holds its font as an index into page.fonts, not as the local number that SCFL uses in
    // the text.
    const FontUse& bold = page.fonts[static_cast<std::size_t>(page.texts[0].intFont)];
    EXPECT_EQ(bold.strTypeface, "Sans");
    EXPECT_EQ(bold.intWeightClass, 7);
    EXPECT_DOUBLE_EQ(bold.dblSizePoints, 8.0);
    const FontUse& times = page.fonts[static_cast<std::size_t>(page.texts[1].intFont)];
    // By its name alone this font would be 10 points, as the code of "C0N20000" says in the font
    // name test below. The 12 points found here show that a size in the descriptor goes before the
    // one in the name.
    EXPECT_EQ(times.strTypeface, "Serif");
    EXPECT_EQ(times.lngCodepage, 1141);
    EXPECT_DOUBLE_EQ(times.dblSizePoints, 12.0);  // the descriptor's 240 twips
    ASSERT_EQ(page.rules.size(), 1u);             // the underscore of "B"
    // The underscore starts behind "A" and ends with "B", so it is one character wide, 100.
    EXPECT_NEAR(page.rules[0].corners[1].x - page.rules[0].corners[0].x, 100, 1e-6);
}

TEST(PageBuilder, MarksKeepTheOrderOfTheDataStream)
{
    FixedMetrics metrics;
    PageBuilder builder(metrics);
    builder.Field(PGD_ID, PGD(6000, 6000), 1);
    builder.Field(PTD_ID, PTD(6000, 6000), 2);
    // A rule between the characters of one line parts the line in two runs.
    builder.Field(PTX_ID, chain({AMI(100), AMB(200), DIR(500, 10), TRN("AB"), DIR(500, 10), TRN("C")}), 3);
    builder.Field(0xD3AF5F, name8("S1") + be24(100) + be24(100), 4);  // include page segment
    // The Begin and End fields of the image together make one object and one mark.
    builder.Field(0xD3A8FB, name8("I1"), 5);                           // an image the page holds
    builder.Field(0xD3A9FB, name8("I1"), 6);
    builder.Field(PTX_ID, chain({TRN("D")}), 7);
    builder.Field(0xD3AFD8, name8("O1") + be24(0) + be24(0) + be16(0), 8);  // include page overlay
    const PageModel page = builder.Finish(false);
    using K = PageMark::Kind;
    // An index counts within its own kind, so rules, texts and objects each start at 0. The order
    // across the kinds is held by the marks alone, which is why "AB" and "C" must be separate
    // runs: one run could not lie both below and above rule 1.
    const std::vector<std::pair<K, std::size_t>> expected{{K::Rule, 0}, {K::Text, 0}, {K::Rule, 1},   {K::Text, 1},
                                                          {K::Object, 0}, {K::Object, 1}, {K::Text, 2}, {K::Object, 2}};
    std::vector<std::pair<K, std::size_t>> marks;
    for (const PageMark& mark : page.marks)
        marks.emplace_back(mark.kind, mark.index);
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(page.texts.at(1).text, U"C");
    EXPECT_EQ(page.objects.at(0).kind, PageObject::Kind::PageSegment);
    EXPECT_EQ(page.objects.at(2).kind, PageObject::Kind::Overlay);
}

TEST(PageBuilder, ProblemsBecomeNotesAndThePageIsStillBuilt)
{
    FixedMetrics metrics;
    {
        // No page descriptor is given, so the builder must take its default size, and Finish is
        // told that the page was cut short. Both conditions leave a note, and the text is kept.
        PageBuilder builder(metrics);
        builder.Field(PTX_ID, chain({AMI(100), AMB(100), TRN("A")}), 1);
        const PageModel page = builder.Finish(true);
        EXPECT_TRUE(HasNote(page, ve_message::kPageWithoutDescriptor));
        EXPECT_TRUE(HasNote(page, ve_message::kPageTruncated));
        EXPECT_DOUBLE_EQ(page.dblWidth, PageBuilder::kDefaultWidth);
        EXPECT_EQ(page.texts.size(), 1u);
    }
    // A width of zero and one of 101 inches at 1440 to the inch. A descriptor did arrive, so the
    // note says that the size is invalid and not that the descriptor is missing.
    for (std::uint32_t size : {0u, 101u * 1440u}) {
        // Position 32000 lies beyond the default page in both directions, which must give a note
        // of its own.
        const PageModel page = Build(chain({AMI(32000), AMB(32000), TRN("far")}), size, 15840);
        EXPECT_TRUE(HasNote(page, ve_message::kPageSizeInvalid));
        EXPECT_FALSE(HasNote(page, ve_message::kPageWithoutDescriptor));
        EXPECT_TRUE(HasNote(page, ve_message::kTextOutsidePage));
        EXPECT_DOUBLE_EQ(page.dblHeight, PageBuilder::kDefaultHeight);
    }
    // Unknown font and code page, a broken chain, a truncated sequence.
    const Bytes mcf = MCFGroup(3, "ZZZZZZZZ", "T1XXXXXX", 0);
    // The first broken sequence has length 1, too short to cover even its own length and type
    // bytes. The second claims 9 bytes where only 3 are left. Font 9 is not in the map, which
    // defines 3 alone.
    const PageModel broken = Build(chain({SCFL(9), TRN("A")}) + Bytes{0x2B, 0xD3, 0x01} + Bytes{0x2B, 0xD3, 0x09, 0xC7, 0x00},
                                   12240, 15840, mcf);
    EXPECT_TRUE(HasNote(broken, ve_message::kUnknownFont));
    EXPECT_TRUE(HasNote(broken, ve_message::kUnknownCodepage));
    EXPECT_TRUE(HasNote(broken, ve_message::kBadControlSequence));
    // The text ahead of the broken sequences survives them.
    EXPECT_EQ(broken.texts.at(0).text, U"A");
}

TEST(PageBuilder, IncludedObjectsKeepTheirAreaForTheirHandlers)
{
    FixedMetrics metrics;
    PageBuilder builder(metrics);
    builder.Field(PGD_ID, PGD(12240, 15840), 1);
    // The fixed part gives name, object type, origin 1440, 2880 and rotation. The area size of 720
    // x 360 follows in triplet 0x4C and the page offset of 3 in triplet 0x5A.
    const Bytes iob = name8("IMG1") + Bytes{0x00, 0xFB} + be24(1440) + be24(2880) + be16(0) + be16(deg(90)) +
                      be24(0) + be24(0) + Bytes{0x01} + triplet(0x4C, Bytes{0x02} + be24(720) + be24(360)) +
                      triplet(0x5A, Bytes{0xAF, 0x00} + be32(3));
    builder.Field(IOB_ID, iob, 77);
    const PageModel page = builder.Finish(false);
    ASSERT_EQ(page.objects.size(), 1u);
    const PageObject& o = page.objects[0];
    EXPECT_EQ(o.kind, PageObject::Kind::Image);
    EXPECT_EQ(o.strName, "IMG1");
    EXPECT_DOUBLE_EQ(o.origin.x, 1440);
    EXPECT_DOUBLE_EQ(o.origin.y, 2880);
    EXPECT_DOUBLE_EQ(o.dblWidth, 720);
    EXPECT_DOUBLE_EQ(o.dblHeight, 360);
    // This is the position handed to Field, by which the object can be traced to its place in the
    // file.
    EXPECT_EQ(o.lngBegin, 77);
    EXPECT_EQ(o.lngPageOffset, 3u);
}

TEST(PageBuilder, RandomFieldsNeverBreakTheBuilder)
{
    // Every field the builder reads, filled with random bytes and cut at every length.
    const std::uint32_t ids[] = {PGD_ID, PTD_ID, 0xD3A69B, PTX_ID, MCF_ID, 0xD3B18A, IOB_ID, 0xD3AF5F, 0xD3AFD8,
                                 0xD3A8FB, 0xD3A66B, 0xD3AC6B, 0xD3A9FB, 0xD3A89B, 0xD3A99B};
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(5);
    FixedMetrics metrics;
    for (int round = 0; round < 300; ++round) {
        PageBuilder builder(metrics);
        for (std::uint32_t id : ids) {
            // Lengths run from 0 to 199, so empty fields and fields cut inside their fixed part
            // both occur.
            Bytes data(random() % 200);
            for (auto& b : data)
                b = static_cast<std::uint8_t>(random());
            // Starting the text with the control sequence prefix sends the random bytes into the
            // sequence parser; most of them would otherwise be read as plain characters.
            if (id == PTX_ID && !data.empty())
                data[0] = 0x2B;
            builder.Field(id, data, round);
        }
        // Odd and even rounds take turns, so both ways of finishing the page are tried.
        const PageModel page = builder.Finish(round % 2 == 0);
        EXPECT_GT(page.dblWidth, 0);
        // Text and offsets run in parallel: code that walks one by the index of the other relies
        // on their equal length.
        for (const TextRun& run : page.texts)
            EXPECT_EQ(run.text.size(), run.offsets.size());
    }
    // A repeat string of the largest length, many times over.
    PageBuilder builder(metrics);
    // Each sequence asks for 65535 characters out of the two in "ab", about 6.5 million in all
    // from a few hundred bytes. Memory stays bounded only because the builder stops at its
    // character limit.
    Bytes repeat;
    for (int k = 0; k < 100; ++k)
        repeat = repeat + chain({cs(0xEE, be16(0xFFFF) + ebcdic500("ab"))});
    builder.Field(PTX_ID, repeat, 1);
    const PageModel page = builder.Finish(false);
    std::size_t characters = 0;
    for (const TextRun& run : page.texts)
        characters += run.text.size();
    EXPECT_LE(characters, PageBuilder::kCharacterLimit);
    EXPECT_TRUE(HasNote(page, ve_message::kPageTooLarge));
}

TEST(AfpFontNames, CoreFontNamesAndCodePageNames)
{
    struct Case {
        const char* name;
        const char* typeface;
        int weight;
        bool italic;
        double size;
    };
    // The family letter, the style digit ('2' roman, '3' italic, '4' bold,
    // '5' bold italic) and the size code of the last two characters, as the
    // common producers name the core fonts; fixed-pitch names end in a pitch.
    const Case cases[] = {
        {"C0H20060", "Sans", 5, false, 6},   {"C0H30070", "Sans", 5, true, 7},   {"C0H40080", "Sans", 7, false, 8},
        {"C0H50090", "Sans", 7, true, 9},    {"C0N20000", "Serif", 5, false, 10}, {"C0N300A0", "Serif", 5, true, 11},
        {"C0H200B0", "Sans", 5, false, 12},  {"X0N400D0", "Serif", 7, false, 14}, {"C0N500F0", "Serif", 7, true, 16},
        {"C04200H0", "Mono", 5, false, 18},  {"C0N400J0", "Serif", 7, false, 20}, {"C0H500N0", "Sans", 7, true, 24},
        {"C04400T0", "Mono", 7, false, 30},  {"C0H200Z0", "Sans", 5, false, 36},  {"C0S0CR10", "Mono", 5, false, 12},
        {"C0D0GT15", "Mono", 5, false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontUse font;
        ASSERT_TRUE(DescribeByFontName(c.name, font));
        EXPECT_EQ(font.strTypeface, c.typeface);
        EXPECT_EQ(font.intWeightClass, c.weight);
        EXPECT_EQ(font.bolItalic, c.italic);
        EXPECT_DOUBLE_EQ(font.dblSizePoints, c.size);
    }
    FontUse unlisted;  // a size code outside the convention gives no size
    // The name is still recognised, so true with a size of 0 means that only the size is unknown.
    ASSERT_TRUE(DescribeByFontName("C0H200C0", unlisted));
    EXPECT_DOUBLE_EQ(unlisted.dblSizePoints, 0.0);
    FontUse other;
    EXPECT_FALSE(DescribeByFontName("ARIAL", other));
    EXPECT_FALSE(DescribeByFontName("", other));
    // The number is read without its lead-in and leading zeros: "V10500" gives 500 and "000037"
    // gives 37. Trailing blanks, as in names padded to eight characters, do no harm, and a name
    // without a number gives no value.
    EXPECT_EQ(CodepageOfName("T1V10500"), 500);
    EXPECT_EQ(CodepageOfName("T1000037"), 37);
    EXPECT_EQ(CodepageOfName("T1001140 "), 1140);
    EXPECT_FALSE(CodepageOfName("T1DCDCFS").has_value());
    EXPECT_FALSE(CodepageOfName("T1").has_value());
}

TEST(OcaColors, StandardValuesAndSpecifications)
{
    EXPECT_EQ(StandardOcaColor(0x0001), (VEColor{0, 0, 255}));
    EXPECT_EQ(StandardOcaColor(0xFF07), (VEColor{}));
    EXPECT_EQ(StandardOcaColor(0x1234), (VEColor{}));
    const std::uint8_t eight[4] = {8, 8, 8, 8};
    // No cyan and black but full magenta and yellow, which makes pure red.
    const std::uint8_t cmyk[4] = {0, 255, 255, 0};
    EXPECT_EQ(SpecifiedColor(0x04, eight, cmyk), (VEColor{255, 0, 0}));
    // In colour space 0x40 the value is itself a two-byte standard colour number, here 4 for
    // green.
    const std::uint8_t oca[2] = {0x00, 0x04};
    EXPECT_EQ(SpecifiedColor(0x40, eight, oca), (VEColor{0, 255, 0}));
    const std::uint8_t lab[3] = {255, 0, 0};
    const VEColor white = *SpecifiedColor(0x08, eight, lab);
    // Full lightness without colour is white; a lower bound is enough, as the conversion need not
    // end at exactly 255.
    EXPECT_GT(white.r, 245);
    EXPECT_FALSE(SpecifiedColor(0x77, eight, oca).has_value());
    // A known colour space without value bytes gives the default colour, while an unknown space
    // gives no value at all.
    EXPECT_EQ(SpecifiedColor(0x01, eight, std::span<const std::uint8_t>{}), (VEColor{}));
}

}  // namespace
