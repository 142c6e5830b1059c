// Pages drawn into images at 1 pixel per 10 twips (144 dpi): pixel regions
// show where text, rules and pages stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <QPainter>

#include "viewengine/ResourceKinds.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

constexpr double kScale = 0.1;  // pixels per twip

struct Rendered {
    TempDir dir;
    ScopedEnv data{"XDG_DATA_HOME", (dir / "data").string()};  // no resource directories of the user's
    RecordingLog log;
    std::unique_ptr<IVEDisplayMachine> machine;
    std::shared_ptr<IVEDocument> document;
};

void OpenPages(Rendered& r, AfpBuilder& afp)
{
    const auto path = r.dir.path() / "page.afp";
    afp.writeTo(path);
    r.machine = NewMachine(r.log);
    r.document = Open(*r.machine, path.string());
}

TEST(Render, TextStandsWhereTheControlSequencesPutItInEachInlineDirection)
{
    // Each case writes "HHHH" at (3000, 3000) twips in one inline direction
    // on a square page of 6000 twips: the text lies in one quadrant.
    struct Case {
        int inlineDeg, baselineDeg;
        QRect expected;  // pixels of the quadrant the text runs into
    };
    const Case cases[] = {
        {0, 90, QRect(295, 240, 220, 65)},
        {90, 180, QRect(295, 295, 65, 220)},
        {180, 270, QRect(85, 295, 220, 65)},
        {270, 0, QRect(240, 85, 65, 220)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inlineDeg);
        Rendered r;
        AfpBuilder afp;
        const Bytes mcf = MCFGroup(1, "C0H20000", "T1V10500", 480);  // 24 pt
        // Position (i, b) so that the page point is (3000, 3000) whatever the
        // directions: the I,B origin is the page corner from which both axes
        // point into the page.
        const int i = 3000;
        const int b = 3000;
        AddPage(afp, "P1", 6000, 6000,
                chain({STO(c.inlineDeg, c.baselineDeg), SCFL(1), AMI(static_cast<std::uint16_t>(i)),
                       AMB(static_cast<std::uint16_t>(b)), TRN("HHHH")}),
                mcf);
        OpenPages(r, afp);
        const QImage image = r.document->RenderedPage(1, kScale, 0);
        ASSERT_EQ(image.size(), QSize(600, 600));
        const int inside = DarkPixels(image, c.expected);
        const int all = DarkPixels(image, image.rect());
        EXPECT_GT(inside, 200);
        EXPECT_GT(inside, all * 9 / 10);
    }
}

TEST(Render, TurnedTextOfTheSampleLetterStandsOnItsPage)
{
    // The letter prints its form number up the right margin (inline 270,
    // baseline 0 degrees), near the bottom right corner of the page.
    const std::string strLetter = std::string(QUILLMARK_SAMPLES_DIR) + "/modica_introducer_test.afp";
    ASSERT_TRUE(std::filesystem::exists(strLetter)) << strLetter;
    Rendered r;
    r.machine = NewMachine(r.log);
    r.document = Open(*r.machine, strLetter);
    const std::shared_ptr<const PageModel> page = r.document->Page(1);
    ASSERT_NE(page, nullptr);
    const auto run = std::ranges::find_if(page->texts, [](const TextRun& t) { return t.text.starts_with(U"MAN002"); });
    ASSERT_NE(run, page->texts.end());
    EXPECT_DOUBLE_EQ(run->dblOrientation, 270.0);
    EXPECT_GT(run->origin.x, page->dblWidth * 0.9);
    EXPECT_LT(run->origin.x, page->dblWidth);
    EXPECT_GT(run->origin.y, page->dblHeight * 0.85);
    EXPECT_LT(run->origin.y, page->dblHeight);
}

TEST(Render, RuleCoversItsExtentAndNothingElse)
{
    Rendered r;
    AfpBuilder afp;
    AddPage(afp, "P1", 6000, 6000, chain({AMI(1000), AMB(2000), DIR(3000, 100), STC(0x0002), AMB(4000), DBR(1000, 200)}));
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    EXPECT_EQ(DarkPixels(image, QRect(102, 202, 296, 6)), 296 * 6);       // black rule inside
    EXPECT_EQ(DarkPixels(image, QRect(0, 0, 600, 195)), 0);               // nothing above
    EXPECT_EQ(DarkPixels(image, QRect(405, 190, 195, 30)), 0);            // nothing right of it
    const QRgb red = image.pixel(110, 450);
    EXPECT_GT(qRed(red), 200);
    EXPECT_LT(qGreen(red), 60);
    EXPECT_EQ(DarkPixels(image, QRect(125, 400, 50, 100)), 0);            // the red rule is 20 pixels wide only
}

TEST(Render, MarksAreDrawnInTheOrderOfTheDataStreamEachOverTheOnesBefore)
{
    Rendered r;
    AfpBuilder afp;
    AddLayeredPage(afp);
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    ExpectLayeredPage(image);
}

TEST(Render, ARuleThinnerThanAPixelIsDrawnOnePixelWide)
{
    // Rules of 6 twips (0.3 points) in grey 68 at 72 dots per inch (0.3 pixels):
    // an inline and a baseline rule.
    Rendered r;
    AfpBuilder afp;
    const Bytes grey = cs(0x80, Bytes{0x00, 0x01, 0, 0, 0, 0, 8, 8, 8, 0, 68, 68, 68});
    AddPage(afp, "P1", 6000, 6000, chain({grey, AMI(1000), AMB(1010), DIR(3000, 6), AMI(4510), AMB(2000), DBR(3000, 6)}));
    OpenPages(r, afp);
    const QImage image = r.document->RenderedPage(1, 0.05, 0);
    const auto inked = [&](QPoint pixel) { return IsColour(image.pixel(pixel), 68, 68, 68) && qGray(image.pixel(pixel)) < 90; };
    const auto white = [&](QPoint pixel) { return qGray(image.pixel(pixel)) > 245; };
    for (int x = 55; x < 195; ++x) {  // the inline rule: one row of pixels at y 50
        SCOPED_TRACE(x);
        EXPECT_TRUE(inked({x, 50}));
        EXPECT_TRUE(white({x, 49}));
        EXPECT_TRUE(white({x, 51}));
    }
    for (int y = 105; y < 245; ++y) {  // the baseline rule: one column at x 225
        SCOPED_TRACE(y);
        EXPECT_TRUE(inked({225, y}));
        EXPECT_TRUE(white({224, y}));
        EXPECT_TRUE(white({226, y}));
    }
}

TEST(Render, PageSizeAndRotation)
{
    Rendered r;
    AfpBuilder afp;
    // A landscape page of 4 x 2 inches with a mark in its top left corner.
    AddPage(afp, "P1", 5760, 2880, chain({AMI(0), AMB(0), DIR(1000, 500)}));
    OpenPages(r, afp);
    EXPECT_EQ(r.document->PageSize(1), QSizeF(5760, 2880));
    const QImage upright = r.document->RenderedPage(1, kScale, 0);
    EXPECT_EQ(upright.size(), QSize(576, 288));
    EXPECT_GT(DarkPixels(upright, QRect(0, 0, 100, 50)), 4000);
    const QImage right = r.document->RenderedPage(1, kScale, 1);
    EXPECT_EQ(right.size(), QSize(288, 576));
    EXPECT_GT(DarkPixels(right, QRect(238, 0, 50, 100)), 4000);  // the corner turned to the top right
    const QImage upside = r.document->RenderedPage(1, kScale, 2);
    EXPECT_GT(DarkPixels(upside, QRect(476, 238, 100, 50)), 4000);
}

TEST(Render, PagesAreDrawnOnTheMediumOfTheInlineFormDefinition)
{
    Rendered r;
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG"));
    afp.add(0xD3A8CD, name8("F1"));
    afp.add(0xD3A688, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(8000) + be24(8000) + Bytes{0x00});
    afp.add(0xD3B1AF, Bytes{0x01, 0x0A} + be24(2000) + be24(1000) + be16(0) + Bytes{0x00, 0x00});
    afp.add(0xD3A9CD, name8("F1"));
    afp.add(0xD3A9C6, name8("RG"));
    AddPage(afp, "P1", 6000, 6000, chain({AMI(0), AMB(0), DIR(1000, 500)}));
    OpenPages(r, afp);
    EXPECT_EQ(r.document->PageSize(1), QSizeF(8000, 8000));
    const QImage image = r.document->RenderedPage(1, kScale, 0);
    EXPECT_EQ(DarkPixels(image, QRect(0, 0, 190, 90)), 0);
    EXPECT_GT(DarkPixels(image, QRect(200, 100, 100, 50)), 4000);
}

TEST(Render, ProblemsAreReportedOncePerDocument)
{
    Rendered r;
    AfpBuilder afp;
    const Bytes mcf = MCFGroup(1, "C0H20000", "T1V10500", 240);
    for (int p = 0; p < 3; ++p) {
        afp.add(sf::BPG, name8("P"));
        afp.add(sf::BAG, name8("P"));
        afp.add(MCF, mcf);
        afp.add(sf::EAG, name8("P"));
        afp.add(sf::PTX, chain({SCFL(1), AMI(100), AMB(300), TRN("x")}));
        afp.add(sf::IPS, name8("S1") + be24(100) + be24(100));
        afp.add(sf::EPG, name8("P"));
    }
    OpenPages(r, afp);
    for (int p = 1; p <= 3; ++p)
        r.document->RenderedPage(p, kScale, 0);
    EXPECT_EQ(r.log.Count(ve_message::kPageWithoutDescriptor), 1);
    EXPECT_EQ(r.log.Count(ve_message::kFontSubstituted), 1);
    EXPECT_EQ(r.log.Count(ve_resource_message::kResourceMissing), 1);  // the page segment S1
    for (const LogEntry& e : r.log.entries)
        EXPECT_EQ(e.severity, VELogSeverity::LogWarning) << e.message;
}

}  // namespace
