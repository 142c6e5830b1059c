// Font resources read from their structured fields: what a well-formed
// resource gives, and that damaged ones give only what they hold.
#include <gtest/gtest.h>

#include <algorithm>

#include "viewengine/FocaFonts.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/ResourceKinds.h"
#include "viewengine/VETypes.h"
#include "tests/support/GroupNameCases.h"
#include "tests/viewengine/FontFixtures.h"
#include "tests/viewengine/ViewEngineFixtures.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

TEST(FocaFonts, RasterCharacterSetGivesItsUnitsMetricsAndPatterns)
{
    const Bytes resource = RasterCharacterSet("C0TEST10", 3000, {{"LA020000", 30, -2, 25, 0}, {"SP010000", 12, 0, 0, 5}},
                                              {LeftBandPattern(20, 25, 4)});
    const std::optional<FocaCharacterSet> set = ReadCharacterSet(resource);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->technology, FocaCharacterSet::kRaster);
    EXPECT_FALSE(set->bolRelativeUnits);
    // 3000 units in ten inches are 300 to the inch.
    EXPECT_DOUBLE_EQ(set->dblUnitsX, 300.0);
    ASSERT_EQ(set->characters.size(), 2u);
    const FocaCharacter& a = set->characters.at("LA020000");
    EXPECT_EQ(a.increment, 30u);
    // The value is signed, and the reader has to keep the sign.
    EXPECT_EQ(a.aSpace, -2);
    EXPECT_EQ(a.baselineOffset, 25);
    ASSERT_EQ(set->patterns.size(), 1u);
    EXPECT_EQ(set->patterns[0].width, 20u);
    EXPECT_EQ(set->patterns[0].height, 25u);
    std::uint32_t rows = 0;
    // Rows are padded to whole bytes: 20 bits take 3 bytes, so 25 rows take 75.
    EXPECT_EQ(RasterRows(*set, set->patterns[0], &rows).size(), 3u * 25u);
    EXPECT_EQ(rows, 25u);
}

TEST(FocaFonts, DamagedCharacterSetsGiveWhatTheyHold)
{
    struct Case {
        const char* what;
        FocaPattern pattern;
        std::uint32_t rows;
    };
    FocaCharacterSet set;
    // With 16-bit rows of 2 bytes, 30 bytes hold 15 rows, offset 31 lies past the end and offset
    // 26 leaves 4 bytes for 2 rows. One row of the huge box alone needs 8192 bytes, so none fits,
    // and 65536 x 65536 would wrap to 0 in 32-bit arithmetic.
    set.patternData = Bytes(30, 0xFF);
    const Case cases[] = {
        {"box higher than the data", {16, 100, 0}, 15},
        {"offset beyond the data", {16, 10, 31}, 0},
        {"offset near the end", {16, 10, 26}, 2},
        {"huge box", {65536, 65536, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no case expects, so a 0 must have been written by RasterRows.
        std::uint32_t rows = 99;
        const auto bits = RasterRows(set, c.pattern, &rows);
        EXPECT_EQ(rows, c.rows);
        EXPECT_LE(bits.size(), set.patternData.size());
    }

    // A name map that claims 65,535 entries and names outside its data, and
    // a font index cut inside a group.
    AfpBuilder afp;
    afp.add(fsf::BFN, name8("C"));
    afp.add(fsf::FNC, FontControl(0x1F, 1000, 65535));
    // The third entry stops behind its name and increment, yet it still counts as a character.
    afp.add(fsf::FNI, FontIndex({{"LA020000", 500, 0, 0, 0}, {"LB020000", 600, 0, 0, 0}}) + name8("LC020000") + be16(700));
    // Two header bytes and two 12-byte entries fill offsets 0 to 25. LA020000 points to 1000, past
    // the 28 bytes; LB020000 points to 26, where X'40' announces 64 bytes and one is left.
    afp.add(fsf::FNN, Bytes{0x02, 0x03} + name8("LA020000") + be32(1000) + name8("LB020000") + be32(26) + Bytes{0x40, 'B'});
    afp.add(fsf::EFN, name8("C"));
    const std::optional<FocaCharacterSet> outline = ReadCharacterSet(afp.bytes());
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->characters.size(), 3u);
    EXPECT_EQ(outline->characters.at("LC020000").increment, 700u);
    EXPECT_TRUE(outline->glyphNames.empty());  // one offset beyond the data, one length beyond it

    std::string problem;
    // The length announces more than is there, so the caller gets no character set, and the reason
    // in problem.
    EXPECT_FALSE(ReadCharacterSet(Bytes{0x5A, 0x00, 0x05}, &problem));
    EXPECT_FALSE(problem.empty());
}

TEST(FocaFonts, ResourcesWithBytesChangedOrCutAreReadWithinTheirBytes)
{
    // Every byte of the resources in turn set to X'FF' and to X'00', and the
    // resources cut after every byte: each is read as far as it goes.
    const Bytes raster = RasterCharacterSet("C0TEST10", 3000, {{"LA020000", 30, -2, 25, 0}}, {LeftBandPattern(20, 25, 4)});
    const Bytes page = CodePage("T1V10500", {{0xC1, "LA020000"}});
    const Bytes outline = OutlineCharacterSet("CZ", ebcdic500("%!PS"), {{"LA020000", 500, 0, 0, 0}}, {{"LA020000", "A"}});
    // Each variant copies and parses the whole resource, so the work grows with the square of its
    // size and long fixtures would slow this test quickly.
    for (const Bytes* resource : {&raster, &page, &outline}) {
        for (std::size_t at = 0; at < resource->size(); ++at) {
            for (const std::uint8_t value : {std::uint8_t{0xFF}, std::uint8_t{0x00}}) {
                Bytes changed = *resource;
                changed[at] = value;
                // A changed byte may make the set unreadable, which is accepted; when a set does
                // come back, its patterns must stay inside its data.
                if (const auto set = ReadCharacterSet(changed))
                    for (const FocaPattern& pattern : set->patterns) {
                        std::uint32_t rows = 0;
                        EXPECT_LE(RasterRows(*set, pattern, &rows).size(), set->patternData.size());
                    }
                // Results are not compared: the calls just have to return, also for resources of
                // another kind than the reader expects.
                ReadCodePage(changed);
                ReadCodedFont(changed);
            }
            // Holds the first at bytes, so the series starts with an empty resource and ends one
            // byte short of the whole.
            const Bytes cut(resource->begin(), resource->begin() + static_cast<std::ptrdiff_t>(at));
            ReadCharacterSet(cut);
            ReadCodePage(cut);
        }
    }
}

TEST(FocaFonts, CodePagesAndCodedFonts)
{
    const std::optional<FocaCodePage> page = ReadCodePage(CodePage("T1V10500", {{0xC1, "LA020000"}, {0x40, "SP010000"}}, "SP010000"));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->bolTwoByte);
    EXPECT_EQ(page->characters.at(0xC1), "LA020000");
    EXPECT_EQ(page->strDefaultCharacter, "SP010000");

    // Groups with Unicode values (length 254), the last cut short.
    AfpBuilder afp;
    afp.add(fsf::BCP, name8("T1UNI"));
    afp.add(fsf::CPC, name8("SP010000") + Bytes{0x00, 254, 0x00, 0x40, 0x00});
    // Behind the name come a flag byte, the code point, the number of Unicode values and the
    // 4-byte values. The second entry announces nine values but holds one, which is still used:
    // X'C2' maps to B.
    afp.add(fsf::CPI, name8("LA020000") + Bytes{0x00, 0xC1, 0x01} + be32(0x41) + name8("LB020000") + Bytes{0x00, 0xC2, 0x09} +
                          be32(0x42));
    afp.add(fsf::ECP, name8("T1UNI"));
    const std::optional<FocaCodePage> unicode = ReadCodePage(afp.bytes());
    ASSERT_TRUE(unicode);
    EXPECT_EQ(unicode->characters.size(), 2u);
    EXPECT_EQ(unicode->unicode.at(0xC1), U'A');
    EXPECT_EQ(unicode->unicode.at(0xC2), U'B');

    const std::optional<FocaCodedFont> coded = ReadCodedFont(CodedFont("X0TEST10", "C0TEST10", "T1V10500"));
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->strCharacterSet, "C0TEST10");
    EXPECT_EQ(coded->strCodePage, "T1V10500");
    // No bytes give no coded font, rather than an empty one.
    EXPECT_FALSE(ReadCodedFont(Bytes{}));
}

TEST(FocaFonts, FontProgramsAreFoundBehindTheirHeadersAndInObjectContainers)
{
    // A 10-byte header (4 + 2 + 4) stands before the program text, hence the expected start at 10.
    Bytes data = be32(40) + Bytes{0x05, 0x00} + be32(0);
    const std::string text = "%!PS-AdobeFont-1.0: Test";
    data.insert(data.end(), text.begin(), text.end());
    EXPECT_EQ(FontProgramStarts(data), (std::vector<std::size_t>{10}));
    // A TrueType header: version 1.0, then 12 as the number of tables. Seven filler bytes in front
    // move the expected start to 7.
    const Bytes sfnt = Bytes{0x00, 0x01, 0x00, 0x00, 0x00, 0x0C} + Bytes(20, 0);
    EXPECT_EQ(FontProgramStarts(Bytes(7, 0x33) + sfnt), (std::vector<std::size_t>{7}));
    // X'80' begins a PFB segment, but a run of it is no font program.
    EXPECT_TRUE(FontProgramStarts(Bytes(100, 0x80)).empty());
    EXPECT_EQ(ReadObjectData(ObjectContainer("F", sfnt)), sfnt);
}

TEST(FocaFonts, IdentifiersOfLatinCharacters)
{
    // For letters 01 is small and 02 capital; the digit 1 is ND01, while 0 comes last as ND10. A
    // character without an identifier gives an empty string.
    const std::pair<char32_t, const char*> cases[] = {
        {U'a', "LA010000"}, {U'Z', "LZ020000"}, {U'1', "ND010000"}, {U'0', "ND100000"}, {U' ', "SP010000"},
        {U'.', "SP110000"}, {U'\u00E9', "LE110000"}, {U'\u00C4', "LA180000"}, {U'\u00F1', "LN190000"},
        {U'\u00DF', "LS610000"}, {U'\u4E00', ""},
    };
    for (const auto& [character, id] : cases)
        EXPECT_EQ(GcgidOfCharacter(character), id) << static_cast<std::uint32_t>(character);
}

TEST(FocaFonts, MapDataResourceAndMapCodedFontMapDataObjectFonts)
{
    FixedMetrics metrics;
    PageBuilder builder(metrics);
    // Sizes are in twentieths of a point: 360 gives 18 and the 240 below gives 12.
    builder.Field(fsf::MDR, MDRFontGroup(3, "DejaVu Sans", 360), 0);
    // The same kind of group is accepted in a map coded font field, and its font follows the first
    // in page.fonts.
    builder.Field(MCF, MDRFontGroup(5, "Other", 240), 0);
    // A group without the font descriptor maps no font.
    const Bytes other = triplet(0x02, Bytes{0xDE, 0x00} + ebcdic500("IMG")) + triplet(0x24, Bytes{0x05, 4});
    // The length in front of a group counts its own two bytes, hence size + 2.
    builder.Field(fsf::MDR, be16(static_cast<std::uint16_t>(other.size() + 2)) + other, 0);
    const PageModel page = builder.Finish(false);
    ASSERT_EQ(page.fonts.size(), 2u);
    EXPECT_EQ(page.fonts[1].strDataObjectFont, "Other");
    EXPECT_DOUBLE_EQ(page.fonts[1].dblSizePoints, 12.0);
    // The group that maps no font must not be reported as an unknown font either.
    for (const PageNote& note : page.notes)
        EXPECT_NE(note.number, ve_message::kUnknownFont) << note.text;
    EXPECT_EQ(page.fonts[0].intLocalId, 3);
    EXPECT_EQ(page.fonts[0].strDataObjectFont, "DejaVu Sans");
    EXPECT_DOUBLE_EQ(page.fonts[0].dblSizePoints, 18.0);
    EXPECT_EQ(page.fonts[0].lngCodepage, 1200);
}

TEST(FocaFonts, MapDataResourceTakesTheLocalIdentifierFromTheInternalReference)
{
    // As a common producer writes it: the name in UTF-16BE (the group declares
    // code page 1200), the identifier in an X'BE' reference, no X'24'.
    FixedMetrics metrics;
    PageBuilder builder(metrics);
    builder.Field(sf::PGD, PGD(6000, 6000), 0);
    builder.Field(fsf::MDR, MDRReferenceGroup(1, u"DejaVuSans", 280) + MDRReferenceGroup(2, u"DejaVuSerif", 400), 0);
    builder.Field(0xD3EE9B, chain({SCFL(2), AMI(100), AMB(400), cs(0xDA, Utf16(u"Gr\u00FC\u00DFe \u20AC"))}), 1);
    const PageModel page = builder.Finish(false);
    ASSERT_EQ(page.fonts.size(), 2u);
    EXPECT_EQ(page.fonts[0].intLocalId, 1);
    EXPECT_EQ(page.fonts[0].strDataObjectFont, "DejaVuSans");
    EXPECT_EQ(page.fonts[1].intLocalId, 2);
    EXPECT_EQ(page.fonts[1].strDataObjectFont, "DejaVuSerif");
    EXPECT_DOUBLE_EQ(page.fonts[1].dblSizePoints, 20.0);
    EXPECT_EQ(page.fonts[1].lngCodepage, 1200);
    ASSERT_EQ(page.texts.size(), 1u);
    // intFont is an index into page.fonts, not a local identifier: SCFL(2) selects identifier 2,
    // the second font, at index 1.
    EXPECT_EQ(page.texts[0].intFont, 1);
    EXPECT_EQ(page.texts[0].text, U"Gr\u00FC\u00DFe \u20AC");
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(page.notes.empty()) << page.notes.front().text;
}

TEST(FocaFonts, AFontTheTextSelectsButNoMapMapsNamesTheMissingMap)
{
    struct Case {
        const char* what;
        Bytes mcf, mdr;
        const char* text;
    };
    const Case cases[] = {
        {"no map", {}, {}, "The text selects font 7, but the page has neither a map coded font nor a map data resource"},
        {"map coded font", MCFGroup(1, "C0H20000", "T1V10500", 0), {}, "The text selects font 7, which the page's map coded font does not map."},
        {"map data resource", {}, MDRReferenceGroup(1, u"DejaVuSans", 240), "The text selects font 7, which the page's map data resource does not map."},
        {"both", MCFGroup(1, "C0H20000", "T1V10500", 0), MDRReferenceGroup(2, u"DejaVuSans", 240),
         "The text selects font 7, which neither the page's map coded font nor its map data resource maps."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedMetrics metrics;
        PageBuilder builder(metrics);
        // Empty bytes leave the field out altogether, so the page has no such map.
        if (!c.mcf.empty())
            builder.Field(MCF, c.mcf, 0);
        if (!c.mdr.empty())
            builder.Field(fsf::MDR, c.mdr, 0);
        builder.Field(0xD3EE9B, chain({SCFL(7), TRN("A")}), 1);
        const PageModel page = builder.Finish(false);
        // Searches by number, since the page may carry other notes; the assertion below keeps the
        // end iterator from being dereferenced.
        const auto note = std::ranges::find(page.notes, ve_message::kUnknownFont, &PageNote::number);
        ASSERT_NE(note, page.notes.end());
        // rfind at position 0 tests for a prefix, so the message may go on behind the expected
        // text.
        EXPECT_EQ(note->text.rfind(c.text, 0), 0u) << note->text;
    }
}

TEST(FocaFonts, ReplacedNamesAreReadInTheCodePageTheFieldDeclares)
{
    // Triplet X'02' carries the name and X'01' the code page. As either may come first, the name
    // cannot be decoded before the declarations are known.
    const auto named = [](const Bytes& bytes) { return triplet(0x02, Bytes{0x01, 0x00} + bytes); };
    const auto declares = [](std::uint16_t codepage) { return triplet(0x01, Bytes{0x00, 0x00} + be16(codepage)); };
    // In the last case the declaration of 1200 stands, although an unregistered 1208 follows the
    // name.
    const std::pair<Bytes, std::string> cases[] = {
        {Utf16Declared() + named(Utf16(u"DejaVuSans")), "DejaVuSans"},
        // Declared after the name, it still applies to it.
        {named(Utf16(u"Font")) + Utf16Declared(), "Font"},
        {named(ebcdic500("LOGO.JPG")), "LOGO.JPG"},
        // Code pages outside the registry declare nothing: code page 500.
        {declares(1208) + named(ebcdic500("LOGO.JPG")), "LOGO.JPG"},
        {declares(13488) + named(ebcdic500("LOGO.JPG")), "LOGO.JPG"},
        {declares(1200) + named(Utf16(u"x")) + declares(1208), "x"},
    };
    for (const auto& [triplets, name] : cases)
        EXPECT_EQ(ReplacedName(triplets), name);
}

TEST(FocaFonts, AMapDataResourceReadsAGroupsNameInTheEncodingItDeclaresAndGivesItToTheFont)
{
    // The font's descriptor names no encoding of its own.
    const Bytes font =
        triplet(0x02, Bytes{0xBE, 0x00, 0x01}) + triplet(0x8B, Bytes{0x00, 0x20} + be16(240) + Bytes(8, 0x00));
    for (const GroupNameCase& c : GroupNameCases()) {
        SCOPED_TRACE(c.what);
        FixedMetrics metrics;
        PageBuilder builder(metrics);
        // The triplets with the name come first, then the reference with identifier 1 and the
        // descriptor with 240 twentieths, or 12 points.
        const Bytes group = c.triplets + font;
        builder.Field(fsf::MDR, be16(static_cast<std::uint16_t>(group.size() + 2)) + group, 0);
        const PageModel page = builder.Finish(false);
        ASSERT_EQ(page.fonts.size(), 1u);
        EXPECT_EQ(page.fonts[0].strDataObjectFont, c.name);
        // A font without an encoding of its own reads its text in code page 500.
        EXPECT_EQ(page.fonts[0].lngCodepage, c.encoding != 0 ? c.encoding : FontUse{}.lngCodepage);
    }
}

}  // namespace
