/*
 * Decodes hand-built bodies of code page, font and coded font controls and checks both the
 * elements they give and the state they leave in the decoder. The field tests pass a body through
 * DecodeBody, with a DecoderCore of their own where they look at state: the group lengths, pattern
 * technology and name count kept for later fields. FontControlHead builds the bytes that the Font
 * Control tests share, and FontControlHeadElements lists what they decode to. The last test writes
 * a whole file and walks it record by record, because there the state has to pass from one record
 * to the next.
 */
#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kCPC = 0xD3A787, kFNC = 0xD3A789, kCFC = 0xD3A78A, kFNI = 0xD38C89;

TEST(CodepageFontControls, Names)
{
    static constexpr FieldNames kNames[] = {
        {kCPC, "CPC", "CPC (Code Page Control, x'D3 A7 87')"},
        {kFNC, "FNC", "FNC (Font Control, x'D3 A7 89')"},
        {kCFC, "CFC", "CFC (Coded Font Control, x'D3 A7 8A')"},
    };
    ExpectFieldNames(kNames);
}

TEST(CodepageFontControls, CodePageControlSpaceSectionByGroupLength)
{
    // The bodies differ only in the group length, and that alone decides whether the byte X'00'
    // behind it shows as SpaceSection. With 11 and 255 it does; with 10 and 254 it is passed over,
    // and SpaceCode is still 40.
    const struct {
        std::uint8_t groupLength;
        bool spaceSection;
    } cases[] = {{10, false}, {11, true}, {254, false}, {255, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.groupLength));
        DecoderCore core;
        const Expected elements =
            DecodeBody(core, kCPC, name8("SP010000") + Bytes{0xA0, c.groupLength, 0x00, 0x40, 0x80});
        // The flag byte X'A0' is 1010 0000 in bits, so the first and third flags are set and the
        // second is clear.
        Expected expected = {{"DefaultCharID", "SP010000"},
                             {"CharInvalid", true},
                             {"Charnopres", false},
                             {"Charnoincrem", true},
                             {"CPType", std::int16_t{c.groupLength}}};
        if (c.spaceSection)
            expected.push_back({"SpaceSection", std::uint8_t{0}});
        expected.push_back({"SpaceCode", "40"});
        expected.push_back({"CPISort", true});
        EXPECT_EQ(elements, expected);
        EXPECT_EQ(core.intCPIGroupLength, c.groupLength);
    }
}

TEST(CodepageFontControls, CodePageControlTooShortKeepsTheGroupLength)
{
    DecoderCore core;
    core.intCPIGroupLength = 11;
    // The body ends after the 8 bytes of the name. A decoder reading on would take its flags and
    // group length from the field placed behind, so the 11 set beforehand would be lost.
    const Expected elements = DecodeBody(core, kCPC, name8("SP010000"), FieldBytes(kCPC, Filled(13, 0xFF)));
    EXPECT_EQ(NamesOf(elements), (std::vector<std::string>{"DefaultCharID"}));
    EXPECT_EQ(core.intCPIGroupLength, 11);
}

// The 22 bytes of a Font Control that every one holds.
Bytes FontControlHead(std::uint8_t patternTechnology, std::uint8_t fniLength)
{
    // The flag byte sets the three bits shown as MICRFont, FontExtension and MonoSpaced. Box sizes
    // are stored one less than shown, 59 for a height of 60, and the alignment byte 3 shows as
    // 8.0, two to the third power.
    return Bytes{0x01, patternTechnology, 0x00, 0b1100'0010, 0x00, 0x00} + be16(3000) + be16(3000) + be16(0) +
           be16(59) + Bytes{0x00, fniLength, 3} + be24(0x012345) + Bytes{0x00, 0x08};
}

const Expected& FontControlHeadElements()
{
    // These 16 elements belong to FontControlHead(5, 28); other arguments change PatternTech and
    // FNIElementLength. The test of the optional fields splits its list at 16, so an element added
    // here moves that split too.
    static const Expected elements = {{"PatternTech", std::uint8_t{5}},
                                      {"MICRFont", true},
                                      {"FontExtension", true},
                                      {"MonoSpaced", true},
                                      {"UnitBaseX", std::uint8_t{0}},
                                      {"UnitBaseY", std::uint8_t{0}},
                                      {"PageBaseUnitsX", 3000},
                                      {"PageBaseUnitsY", 3000},
                                      {"CharBoxWidth", 1},
                                      {"CharBoxHeight", 60},
                                      {"FNOElementLength", std::uint8_t{0}},
                                      {"FNIElementLength", std::int16_t{28}},
                                      {"RasterDataAlign", 8.0},
                                      {"RasterDataCount", 0x012345},
                                      {"FNPElementLength", std::uint8_t{0}},
                                      {"FNMElementLength", std::uint8_t{8}}};
    return elements;
}

TEST(CodepageFontControls, FontControlFieldsAndState)
{
    DecoderCore core;
    // The optional part adds 20 bytes to the head's 22, which puts the end of the fixed fields at
    // offset 42.
    const Bytes full = FontControlHead(5, 28) + Bytes{0x00, 0x00} + be16(1000) + be16(1000) + be32(4096) +
                       Bytes{0, 0, 0, 12} + be32(1200) + be16(100);
    Expected expected = FontControlHeadElements();
    expected.insert(expected.end(), {{"ShapeUnitBaseX", std::uint8_t{0}},
                                     {"ShapeUnitBaseY", std::uint8_t{0}},
                                     {"ShapeUnitsX", 1000},
                                     {"ShapeUnitsY", 1000},
                                     {"OutlineDataCount", 4096},
                                     {"FNNElementLength", std::uint8_t{12}},
                                     {"FNNDataCount", 1200},
                                     {"FNNIBMName", 100}});
    EXPECT_EQ(DecodeBody(core, kFNC, full), expected);
    EXPECT_EQ(core.bytPatternTechnology, 5);
    EXPECT_EQ(core.intFNIGroupLength, 28);
    EXPECT_EQ(core.lngFNNNameCount, 100);

    // Triplets follow from offset 42.
    const Expected withTriplet = DecodeBody(core, kFNC, full + CodePage500Triplet());
    EXPECT_EQ(ValueOf(withTriplet, "CDPID"), ElementValue(500));
}

TEST(CodepageFontControls, FontControlOptionalFieldsByLength)
{
    // Behind the field stands another one full of X'FF': none of its bytes
    // may show in the elements.
    const Bytes poison = FieldBytes(kFNC, Filled(60, 0xFF));
    const Bytes full = FontControlHead(5, 28) + Bytes{0x01, 0x02} + be16(1000) + be16(1000) + be32(4096) +
                       Bytes{0, 0, 0, 12} + be32(1200) + be16(100);
    // A field shows only when all its bytes are present. The outline count takes bytes 28 to 31,
    // so at length 31 it is left out whole; at 41 the name count, bytes 40 and 41, is cut the same
    // way.
    const struct {
        std::size_t length;
        std::vector<std::string> optional;
    } cases[] = {
        {22, {}},
        {23, {"ShapeUnitBaseX"}},
        {26, {"ShapeUnitBaseX", "ShapeUnitBaseY", "ShapeUnitsX"}},
        {31, {"ShapeUnitBaseX", "ShapeUnitBaseY", "ShapeUnitsX", "ShapeUnitsY"}},
        {36, {"ShapeUnitBaseX", "ShapeUnitBaseY", "ShapeUnitsX", "ShapeUnitsY", "OutlineDataCount",
              "FNNElementLength"}},
        {41, {"ShapeUnitBaseX", "ShapeUnitBaseY", "ShapeUnitsX", "ShapeUnitsY", "OutlineDataCount",
              "FNNElementLength", "FNNDataCount"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        DecoderCore core;
        core.lngFNNNameCount = 7;
        const Expected elements = DecodeBody(core, kFNC, Bytes(full.begin(), full.begin() + c.length), poison);
        const Expected head(elements.begin(), elements.begin() + 16);
        EXPECT_EQ(head, FontControlHeadElements());
        EXPECT_EQ(NamesOf(Expected(elements.begin() + 16, elements.end())), c.optional);
        // Without the name count the count of an earlier control stays.
        EXPECT_EQ(core.lngFNNNameCount, 7);
    }
}

TEST(CodepageFontControls, CodedFontControlCountsGroups)
{
    // The first byte divided by 25 gives the count, as a floating-point value: 50 gives 2.0.
    // Triplets follow directly behind the 2 bytes.
    EXPECT_EQ(DecodeBody(kCFC, {25, 0}), (Expected{{"CFIElementCount", 1.0}}));
    EXPECT_EQ(DecodeBody(kCFC, {50, 0}), (Expected{{"CFIElementCount", 2.0}}));
    EXPECT_EQ(ValueOf(DecodeBody(kCFC, Bytes{75, 0} + CodePage500Triplet()), "CDPID"),
              ElementValue(500));
}

// The Font Index carries the Font Control's lengths in its captured context,
// so that its groups decode the same whenever they are decoded.
TEST(CodepageFontControls, FontIndexContextHoldsTheLastFontControl)
{
    TempDir dir;
    AfpBuilder builder;
    // Each Font Index holds whole groups of the length then in force: 56 bytes are two of 28, 64
    // are two of 32, and the last 32 are one.
    builder.add(kFNC, FontControlHead(5, 28)).add(kFNI, Filled(56)).add(kFNC, FontControlHead(30, 32));
    builder.add(kFNI, Filled(64)).add(kCPC, name8("SP010000") + Bytes{0x00, 0xFF, 0x00, 0x40, 0x00});
    builder.add(kFNI, Filled(32));
    const auto path = WriteFile(dir, "font.afp", builder.bytes());

    std::vector<DecodingContext> contexts;
    std::vector<std::int64_t> starts;
    clsAFPFunctions decoder;
    WalkFile(decoder, path, 100, [&](clsAFPFunctions& d) {
        // The context is taken before AnalyzeRecord, so it shows what earlier records left for
        // this one. The Code Page Control is record 4, hence 0 in entry 3 and 255 in entry 5.
        contexts.push_back(d.FramedContext());
        starts.push_back(d.RecordFilePosition());
        std::int16_t status = 0;
        d.AnalyzeRecord(status);
    });
    ASSERT_EQ(contexts.size(), 6U);
    EXPECT_EQ(contexts[1].intFNIGroupLength, 28);
    EXPECT_EQ(contexts[1].bytPatternTechnology, 5);
    EXPECT_EQ(contexts[3].intFNIGroupLength, 32);
    EXPECT_EQ(contexts[3].bytPatternTechnology, 30);
    EXPECT_EQ(contexts[3].intCPIGroupLength, 0);
    EXPECT_EQ(contexts[5].intCPIGroupLength, 255);

    // A decoder of its own, given the first Font Index's context, frames it
    // with the state it had in the walk.
    clsAFPFunctions onDemand;
    Open(onDemand, path);
    // The context is restored before the record is chosen. This decoder has not been walked over
    // the Font Control ahead, whose 28 and 5 the context brings along.
    onDemand.RestoreContext(contexts[1]);
    onDemand.SetNextRecord(starts[1]);
    EXPECT_EQ(onDemand.FramedContext(), contexts[1]);
}

}  // namespace
}  // namespace quillmark::testing
