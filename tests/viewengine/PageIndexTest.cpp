/*
 * Writes small AFP files to a temporary directory, lets PageIndex find their pages and reads
 * single pages back with LoadPage. The index hands out positions and not page contents, so
 * LoadPage opens the file again by its path and depends on what stands there at that moment. Where
 * a form definition is present, its medium map is read separately and PlaceOnMedium then moves the
 * loaded page. The tests wait for the count before they ask for pages.
 */
#include <gtest/gtest.h>

#include "viewengine/MediumMap.h"
#include "viewengine/PageIndex.h"
#include "viewengine/PageLoader.h"
#include "viewengine/VETypes.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// 1-based positions of the fields with the identifier (behind their X'5A'), in file order.
std::vector<std::int64_t> PositionsOf(const AfpBuilder& afp, std::uint32_t id)
{
    std::vector<std::int64_t> positions;
    const Bytes& b = afp.bytes();
    // Six bytes are the X'5A', two length bytes and the three of the identifier. Every offset is
    // tried, not just field starts, so the callers check the number of hits before using them.
    for (std::size_t k = 0; k + 6 <= b.size(); ++k)
        if (b[k] == 0x5A && FieldIdentifier(b.data() + k + 1, b.size() - k - 1) == id)
            positions.push_back(static_cast<std::int64_t>(k) + 2);
    return positions;
}

TEST(PageIndex, CountsPagesAtTheirEndPageAsTheTreeDoes)
{
    TempDir dir;
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    AddPage(afp, "P1", 12240, 15840, chain({AMB(1440), AMI(720), TRN("one")}));
    // A Begin Page that the next Begin Page follows before any End Page
    // begins nothing: the next page keeps its number.
    afp.add(sf::BPG, name8("LOST"));
    afp.add(sf::BAG, name8("LOST"));
    AddPage(afp, "P2", 12240, 15840, chain({AMB(1440), AMI(720), TRN("two")}));
    // An End Page without a Begin Page ends an empty page.
    afp.add(sf::EPG, name8("ORPHAN"));
    AddPage(afp, "P4", 12240, 15840, chain({AMB(1440), AMI(720), TRN("four")}));
    afp.add(sf::EDT, name8("DOC"));
    const auto path = dir.path() / "pages.afp";
    afp.writeTo(path);

    const std::vector<std::int64_t> begins = PositionsOf(afp, sf::BPG);
    const std::vector<std::int64_t> ends = PositionsOf(afp, sf::EPG);
    ASSERT_EQ(begins.size(), 4u);
    ASSERT_EQ(ends.size(), 4u);

    PageIndex index(path.string());
    // The four are P1, P2, the empty page of the orphan End Page, and P4. The LOST begin adds
    // none, though it does take up begins[1] in the list above.
    ASSERT_EQ(index.WaitForCount(), 4);
    EXPECT_TRUE(index.Complete());
    EXPECT_EQ(index.Page(1)->lngBegin, begins[0]);
    EXPECT_EQ(index.Page(1)->lngEnd, ends[0]);
    EXPECT_EQ(index.Page(2)->lngBegin, begins[2]);  // not the lost one
    EXPECT_EQ(index.Page(2)->lngEnd, ends[1]);
    // Zero stands for a missing Begin Page; real positions start above it, as they are 1-based.
    EXPECT_EQ(index.Page(3)->lngBegin, 0);
    EXPECT_EQ(index.Page(3)->lngEnd, ends[2]);
    EXPECT_EQ(index.Page(4)->lngBegin, begins[3]);
    // Page numbers run from 1 to the count, and a number outside gives no value instead of an
    // error.
    EXPECT_FALSE(index.Page(5).has_value());
    EXPECT_FALSE(index.Page(0).has_value());
    EXPECT_TRUE(index.WaitForPage(4));
    EXPECT_FALSE(index.WaitForPage(5));
    EXPECT_TRUE(index.Failure().empty());
}

TEST(PageIndex, TruncatedLastPageComesBehindAllOthers)
{
    TempDir dir;
    AfpBuilder afp;
    AddPage(afp, "P1", 12240, 15840, chain({AMB(1440), AMI(720), TRN("one")}));
    afp.add(sf::BPG, name8("P2"));
    afp.add(sf::BAG, name8("P2"));
    afp.add(sf::PGD, PGD(12240, 15840));
    afp.add(sf::PTD, PTD(12240, 15840));
    afp.add(sf::EAG, name8("P2"));
    afp.add(sf::PTX, chain({AMB(1440), AMI(720), TRN("two")}));
    const auto path = dir.path() / "truncated.afp";
    afp.writeTo(path);

    PageIndex index(path.string());
    ASSERT_EQ(index.WaitForCount(), 2);
    // An end of 0 marks a page whose End Page is missing. LoadPage turns this into bolTruncated
    // and still reads the text up to the end of the file.
    EXPECT_EQ(index.Page(2)->lngEnd, 0);
    FixedMetrics metrics;
    const PageModel page = LoadPage(path.string(), *index.Page(2), metrics);
    EXPECT_TRUE(page.bolTruncated);
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].text, U"two");
    // Page 1 of the same file has its End Page, so the mark belongs to the page and not to the
    // file.
    EXPECT_FALSE(LoadPage(path.string(), *index.Page(1), metrics).bolTruncated);
}

TEST(PageIndex, FramingWithPrefixesAndLineEndsGivesTheSamePages)
{
    TempDir dir;
    // Every record carries a four-byte prefix, the X'5A' and a CR LF behind it.
    AfpBuilder afp(Framing{RecordPrefix::Descriptor4, true, LineEnd::CRLF});
    for (int p = 0; p < 3; ++p)
        AddPage(afp, "P" + std::to_string(p), 12240, 15840, chain({AMB(1440), AMI(720), TRN("page")}));
    const auto path = dir.path() / "rdw.afp";
    afp.writeTo(path);
    PageIndex index(path.string());
    ASSERT_EQ(index.WaitForCount(), 3);
    FixedMetrics metrics;
    // The last page is read on purpose: a position that miscounts prefixes or line ends would
    // drift further with each record before it.
    const PageModel page = LoadPage(path.string(), *index.Page(3), metrics);
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].text, U"page");
}

TEST(PageIndex, BadFilesGiveAnErrorOrNoPagesNeverACrash)
{
    TempDir dir;
    // A missing file fails in the constructor, before any waiting could start.
    EXPECT_THROW(PageIndex((dir.path() / "missing.afp").string()), VEError);

    const auto noise = dir.path() / "noise.afp";
    AfpBuilder text;
    // The bytes are written without any framing, so no field can be found and NoFields tells this
    // apart from an AFP file that merely has no pages.
    text.raw(ebcdic500("This is not an AFP file at all, only some text."));
    text.writeTo(noise);
    PageIndex index(noise.string());
    EXPECT_EQ(index.WaitForCount(), 0);
    EXPECT_TRUE(index.NoFields());

    const auto empty = dir.path() / "empty.afp";
    AfpBuilder().writeTo(empty);
    PageIndex none(empty.string());
    EXPECT_EQ(none.WaitForCount(), 0);
}

TEST(PageIndex, AFileWithoutPagesShowsItsPageSegmentsAndOverlays)
{
    TempDir dir;
    AfpBuilder afp;
    // This group has no end field; the Begin Document behind it must close it, or S1 would count
    // as inside the group as well.
    afp.add(sf::BRG, name8("RG"));
    afp.add(sf::BPS, name8("INRG"));  // inside a resource group: no page
    afp.add(sf::EPS, name8("INRG"));
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPS, name8("S1"));
    afp.add(sf::PTX, chain({AMB(1440), AMI(720), TRN("segment")}));
    afp.add(sf::EPS, name8("S1"));
    const auto path = dir.path() / "segment.afp";
    afp.writeTo(path);
    PageIndex index(path.string());
    ASSERT_EQ(index.WaitForCount(), 1);
    FixedMetrics metrics;
    // A segment brings no page descriptor, yet it loads as a whole page because its End field is
    // there.
    const PageModel page = LoadPage(path.string(), *index.Page(1), metrics);
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0].text, U"segment");
    EXPECT_FALSE(page.bolTruncated);

    // With a page in the file, segments are no pages.
    AddPage(afp, "P1", 12240, 15840, chain({AMB(1440), AMI(720), TRN("page")}));
    // The builder still holds the segment, so the rewritten file has both; a fresh index is
    // needed, as the old one describes the former contents.
    afp.writeTo(path);
    PageIndex withPage(path.string());
    EXPECT_EQ(withPage.WaitForCount(), 1);
    EXPECT_EQ(LoadPage(path.string(), *withPage.Page(1), metrics).texts.at(0).text, U"page");
}

TEST(PageIndex, PagesStandOnTheMediumOfTheInlineFormDefinition)
{
    TempDir dir;
    AfpBuilder afp;
    afp.add(sf::BRG, name8("RG"));
    afp.add(ve_sf::BFM, name8("F1"));
    // Medium of 10 x 12 inches in units of 1/1440 inch; the page one inch in from both edges.
    afp.add(0xD3A688, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(14400) + be24(17280) + Bytes{0x00});
    afp.add(0xD3A8CC, name8("M1"));
    afp.add(0xD3B1AF, Bytes{0x01, 0x0A} + be24(1440) + be24(1440) + be16(0) + Bytes{0x00, 0x00});
    afp.add(0xD3A9CC, name8("M1"));
    afp.add(ve_sf::EFM, name8("F1"));
    afp.add(0xD3A9C6, name8("RG"));
    AddPage(afp, "P1", 12240, 15840, chain({AMB(1440), AMI(720), TRN("on the medium")}));
    const auto path = dir.path() / "formdef.afp";
    afp.writeTo(path);

    PageIndex index(path.string());
    ASSERT_EQ(index.WaitForCount(), 1);
    // Zero would mean that the file has no form definition.
    ASSERT_NE(index.FormDefinitionStart(), 0);
    const MediumMap medium = ReadMediumMap(path.string(), index.FormDefinitionStart());
    ASSERT_TRUE(medium.bolFound);
    EXPECT_DOUBLE_EQ(medium.dblWidth, 14400);
    EXPECT_DOUBLE_EQ(medium.dblHeight, 17280);
    FixedMetrics metrics;
    PageModel page = LoadPage(path.string(), *index.Page(1), metrics);
    // The page just fits: 1440 + 12240 = 13680 of 14400 across and 1440 + 15840 = 17280 of 17280
    // down. It takes the size of the medium, and all positions move by 1440.
    PlaceOnMedium(page, medium);
    EXPECT_DOUBLE_EQ(page.dblWidth, 14400);
    EXPECT_DOUBLE_EQ(page.texts.at(0).origin.x, 720 + 1440);
    EXPECT_DOUBLE_EQ(page.texts.at(0).origin.y, 1440 + 1440);

    // A medium too small for the page at its position leaves the page as it is.
    PageModel other = LoadPage(path.string(), *index.Page(1), metrics);
    // Here 1440 + 12240 = 13680 exceeds the medium width of 12240, so neither size nor positions
    // may change.
    PlaceOnMedium(other, MediumMap{true, 12240, 15840, 1440, 1440, {}});
    EXPECT_DOUBLE_EQ(other.dblWidth, 12240);
    EXPECT_DOUBLE_EQ(other.texts.at(0).origin.x, 720);
    EXPECT_FALSE(ReadMediumMap(path.string(), 0).bolFound);
}

TEST(PageIndex, FileThatShrankGivesThePageAsFarAsItIsThere)
{
    TempDir dir;
    AfpBuilder afp;
    AddPage(afp, "P1", 12240, 15840, chain({AMB(1440), AMI(720), TRN("one")}));
    const auto path = dir.path() / "shrinks.afp";
    afp.writeTo(path);
    // The index is built while the file is whole and keeps its positions after the file is
    // replaced, so they now point beyond the end.
    PageIndex index(path.string());
    ASSERT_EQ(index.WaitForCount(), 1);
    AfpBuilder shorter;
    shorter.add(sf::BPG, name8("P1"));
    shorter.writeTo(path);
    FixedMetrics metrics;
    const PageModel page = LoadPage(path.string(), *index.Page(1), metrics);
    EXPECT_TRUE(page.texts.empty());
    std::filesystem::remove(path);
    // Even with the file gone, loading gives an empty page and no exception.
    EXPECT_TRUE(LoadPage(path.string(), *index.Page(1), metrics).texts.empty());
}

}  // namespace
