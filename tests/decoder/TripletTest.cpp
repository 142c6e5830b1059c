/*
 * Feeds hand-built triplet runs to the decoder and checks two results: the list of elements it
 * shows, and the state it leaves behind, such as code pages, resource names and container flags. A
 * run is wrapped as the data of one structured field, so the first triplet starts at window
 * position 9 and later ones at 9 plus the lengths before them. The decoder core belongs to the
 * calling test. Where several runs share one core, flags set by an earlier run change how a later
 * one reads, so their order matters. The last tests call the name tables for triplets and object
 * types directly.
 */
#include "decoder/DecoderCore.h"
#include "decoder/NamedCodes.h"
#include "decoder/ObjectTypeNames.h"
#include "decoder/TripletRegistry.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quillmark::testing {
namespace {

// The field identifier matters because some triplets read differently by field: the tests pass TLE
// to get a combined name and BRS to get a resource type. With the default NOP neither applies. The
// core is taken by reference so that callers can prepare its state and inspect it afterwards.
Expected Decode(DecoderCore& core, const Bytes& run, std::uint32_t id = sf::NOP)
{
    return DecodeTripletRun(core, run, id);
}

// Gives a 6-byte triplet: length, identifier and two 16-bit numbers. A character set of 0 leaves
// no CHSID element, which is why CgcsgidElements lists none.
Bytes Cgcsgid(std::uint16_t characterSet, std::uint16_t codepage)
{
    return triplet(0x01, be16(characterSet) + be16(codepage));
}

// The elements of an X'01' naming `codepage` (no character set) at window position `at`.
Expected CgcsgidElements(std::int64_t at, std::int32_t codepage)
{
    return {{"TripletStartbyte", at},
            {"TripletLength", 6},
            {"BeginTriplet", "x'01'"},
            {"TripletName", "x'01' (Coded/Graphic Character Set Global ID)"},
            {"CDPID", codepage},
            {"ShowTripletContent", "Codepage: " + std::to_string(codepage)},
            {"EndTriplet", true}};
}

// Takes the first list by value, so appending changes only the copy.
Expected Concat(Expected a, const Expected& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Some bad triplets end the run and others are stepped over. An unknown identifier, a length of 0
// and identifier X'00' hide a valid triplet that follows, while an Object Classification that is
// too short is marked invalid and decoding goes on at 9 + 3 = 12. Whatever happens, BeginTriplet
// is matched by EndTriplet.
TEST(Triplets, FrameOfEveryKindOfTriplet)
{
    // The identifier X'00' case reuses this list from its third element on, because its own length
    // is 4 instead of 0; inserting or reordering elements here must keep that offset of 2 right.
    const Expected invalidAt9 = {{"TripletStartbyte", std::int64_t{9}}, {"TripletLength", 0},
                                 {"BeginTriplet", "x'00'"},            {"TripletInvalid", true},
                                 {"InvalidBytes", true},               {"EndTriplet", true}};
    // An unknown identifier is labelled x'FF' and its real value appears only in HexCode.
    // TripletLength is the length the triplet declares, even when fewer bytes exist: X'14' shows
    // 20 although the run holds 4 bytes.
    const struct Case {
        const char* name;
        Bytes run;
        Expected elements;
    } cases[] = {
        {"empty run", {}, {}},
        {"unknown identifier ends the run", Cgcsgid(0, 500) + Bytes{0x04, 0x03, 0xAA, 0xBB} + Cgcsgid(0, 37),
         Concat(CgcsgidElements(9, 500), Expected{{"TripletStartbyte", std::int64_t{15}},
                                            {"TripletLength", 4},
                                            {"BeginTriplet", "x'FF'"},
                                            {"TripletUnknown", true},
                                            {"HexCode", "03"},
                                            {"EndTriplet", true}})},
        {"length 0", Bytes{0x00, 0x01, 0x00, 0x00, 0x01, 0xF4}, invalidAt9},
        {"identifier X'00'", Bytes{0x04, 0x00, 0x11, 0x22} + Cgcsgid(0, 500),
         Concat(Expected{{"TripletStartbyte", std::int64_t{9}}, {"TripletLength", 4}},
                Expected(invalidAt9.begin() + 2, invalidAt9.end()))},
        {"length past the end: only the bytes present", Bytes{0x14, 0x4B, 0x01, 0x02},
         {{"TripletStartbyte", std::int64_t{9}},
          {"TripletLength", 20},
          {"BeginTriplet", "x'4B'"},
          {"TripletName", "x'4B' (Object Area Measurement Units)"},
          {"UnitBaseX", std::uint8_t{1}},
          {"UnitBaseY", std::uint8_t{2}},
          {"ShowTripletContent", "Measurement units"},
          {"EndTriplet", true}}},
        {"object classification too short, then the next one", Bytes{0x03, 0x10, 0x00} + Cgcsgid(0, 500),
         Concat(Expected{{"TripletStartbyte", std::int64_t{9}},
                         {"TripletLength", 3},
                         {"BeginTriplet", "x'00'"},
                         {"TripletInvalid", true},
                         {"InvalidBytes", true},
                         {"EndTriplet", true}},
                CgcsgidElements(12, 500))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCore core;
        EXPECT_EQ(Decode(core, c.run), c.elements);
        // The position must reach the field's last byte even when the run was abandoned early, as
        // with length 0, which by itself would not move it forward.
        EXPECT_GE(core.lngPos, core.lngEnd);
    }

    // A length of 1: the identifier is the next byte; the run still ends.
    DecoderCore core;
    // Only the balance of begin and end elements is checked here, not which triplets these
    // overlapping bytes turn into.
    const Expected ones = Decode(core, Bytes{0x01, 0x01, 0x01, 0x01, 0x00});
    EXPECT_EQ(std::count_if(ones.begin(), ones.end(), [](const auto& e) { return e.first == "BeginTriplet"; }),
              std::count_if(ones.begin(), ones.end(), [](const auto& e) { return e.first == "EndTriplet"; }));
}

// A switch must reach four places together: the current code page, the top of the code page stack,
// and the separate NOP and TLE code pages. When it is refused, all four stay at 37.
TEST(Triplets, CodePageSwitchOnlyWithAutoDetectionAndARegisteredCodePage)
{
    const struct Case {
        const char* name;
        Bytes run;
        std::int32_t autoDetect;
        std::int32_t expected;
    } cases[] = {
        {"detection on", Cgcsgid(0, 500), 1, 500},
        {"detection off", Cgcsgid(0, 500), 0, 37},
        {"unregistered code page", Cgcsgid(0, 999), 1, 37},
        {"interchange set AFP/A + IS/3", triplet(0x18, Bytes{0x01} + be16(0x0D01)), 1, 500},
        {"interchange set IS/3", triplet(0x18, Bytes{0x01} + be16(0x0D00)), 1, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCore core;
        core.lngCPAutoDetect = c.autoDetect;
        // Adds a stack level, so that the check of the level below can show that a switch replaces
        // only the top entry.
        core.PushCodepage();
        Decode(core, c.run);
        EXPECT_EQ(core.lngCurrentCP, c.expected);
        EXPECT_EQ(core.lngCPStack[core.lngCPDepth], c.expected);
        EXPECT_EQ(core.lngNOPCP, c.expected);
        EXPECT_EQ(core.lngTLECP, c.expected);
        EXPECT_EQ(core.lngCPStack[core.lngCPDepth - 1], 37);  // the level below keeps its code page
    }
    DecoderCore core;
    const Expected withCharacterSet = Decode(core, Cgcsgid(697, 500));
    EXPECT_EQ(ValueOf(withCharacterSet, "CHSID"), ElementValue(697));
    EXPECT_TRUE(ValueOf(Decode(core, triplet(0x18, Bytes{0x01} + be16(0x0D02))), "ShowTripletContent").IsEmpty());
}

TEST(Triplets, NamesSetTheDecodersNames)
{
    // A coded font name: format 2, the name trimmed but with "@" kept.
    {
        DecoderCore core;
        // The first four elements are the frame (start byte, length, begin, name), so the
        // comparison starts at the fifth. The shown content keeps its trailing blank; only the
        // stored font reference loses it.
        const Expected e = Decode(core, triplet(0x02, Bytes{0x8E, 0x00} + ebcdic500("X0@FONT ")));
        EXPECT_EQ(Expected(e.begin() + 4, e.end()),
                  (Expected{{"FQNType", "x'8E' (Coded Font Name Reference)"},
                            {"FQNFormat", std::int16_t{2}},
                            {"Content", "X0@FONT "},
                            {"HexCode", "E7 F0 7C C6 D6 D5 E3 40"},
                            {"ShowTripletContent", "FQN: X0@FONT "},
                            {"EndTriplet", true}}));
        EXPECT_EQ(core.strCodedFontRef, "X0@FONT");
    }
    // A tag logical element named by its attribute and value, read in the TLE code page.
    {
        DecoderCore core;
        core.lngTLECP = 37;
        // The resource name is joined from both triplets of the run. The "@" signs stay in Content
        // but are dropped from the summary and from the resource name.
        const Bytes run = triplet(0x02, Bytes{0x0B, 0x00} + ebcdic037("@Customer@")) +
                          triplet(0x36, Bytes{0x00, 0x00} + ebcdic037("Gold"));
        const Expected e = Decode(core, run, sf::TLE);
        EXPECT_EQ(core.strResourceName, "Customer -> Gold");
        EXPECT_EQ(ValueOf(e, "Content"), ElementValue("@Customer@"));
        EXPECT_EQ(ValueOf(e, "ShowTripletContent"), ElementValue("FQN: Customer"));
    }
    // A URL outside and inside a link target.
    for (const bool link : {false, true}) {
        DecoderCore core;
        // The same bytes give format 1 with Content and HexCode outside a link target, and format
        // 5 with Hyperlink and no HexCode inside one.
        core.bolLinkAttributes = link;
        const Expected e = Decode(core, triplet(0x02, Bytes{0x20, 0x20, 0x68, 0x74}));
        EXPECT_EQ(ValueOf(e, "FQNFormat"), ElementValue(static_cast<std::int16_t>(link ? 5 : 1)));
        EXPECT_FALSE(ValueOf(e, link ? "Hyperlink" : "Content").IsEmpty());
        EXPECT_EQ(ValueOf(e, "HexCode").IsEmpty(), link);
        EXPECT_TRUE(ValueOf(e, "FQNType").IsEmpty());  // type X'20' is not listed
    }
}

// An Object Classification naming object type n (1.3.18.0.4.1.1.n).
TEST(Triplets, ObjectClassificationTellsTheContainerKind)
{
    DecoderCore core;
    const Expected cmr = Decode(core, ObjectClassification(0xF0, 57));
    EXPECT_TRUE(core.bolCMRContainer);
    EXPECT_FALSE(core.bolMOContainer);
    EXPECT_EQ(ValueOf(cmr, "OIDType"), ElementValue("Color Management Resource (CMR)"));
    // The identifier is shown with its tag and length bytes, 06 07. Then 1.3 packs into one byte
    // as 1 * 40 + 3 = 43 = X'2B', and the final 57 is X'39'.
    EXPECT_EQ(ValueOf(cmr, "ObjectID"), ElementValue("06 07 2B 12 00 04 01 01 39"));
    EXPECT_EQ(ValueOf(cmr, "ObjectBOC"), ElementValue(std::int16_t{1}));
    EXPECT_EQ(ValueOf(cmr, "ObjectOEG"), ElementValue(std::int16_t{1}));
    EXPECT_TRUE(ValueOf(cmr, "ObjectOCD").IsEmpty());

    // In a colour management resource, names are UTF-16BE.
    const Expected name = Decode(core, triplet(0x02, Bytes{0x01, 0x00, 0x00, 0x41, 0x00, 0x42}));
    EXPECT_EQ(ValueOf(name, "Content"), ElementValue("AB"));
    EXPECT_EQ(core.strResourceName, "AB");

    // Uses the same core on purpose: each new classification must clear the flag of the kind
    // before it. Type 67 replaces the colour management flag with the metadata one, and type 25
    // then leaves both off.
    const Expected metadata = Decode(core, ObjectClassification(0xA8, 67));
    EXPECT_FALSE(core.bolCMRContainer);
    EXPECT_TRUE(core.bolMOContainer);
    EXPECT_EQ(ValueOf(metadata, "ObjectOCD"), ElementValue(std::int16_t{3}));
    Decode(core, ObjectClassification(0x40, 25));
    EXPECT_FALSE(core.bolMOContainer);
}

TEST(Triplets, ResourceObjectTypeOnlyInABeginResource)
{
    DecoderCore core;
    const Expected inResource = Decode(core, triplet(0x21, Bytes{0x41, 0x00}), sf::BRS);
    EXPECT_EQ(ValueOf(inResource, "TripletName"), ElementValue("x'21' (Resource Object Type)"));
    EXPECT_EQ(ValueOf(inResource, "ShowTripletContent"), ElementValue("Resource: Codepage"));
    EXPECT_EQ(core.intResourceKind, 2);

    // The same identifier and the same first byte X'41' as above, but in a NOP field: the triplet
    // is read as a function set, with 3 taken from the bytes 00 03, and the resource kind found
    // earlier stays 2.
    const Expected elsewhere = Decode(core, triplet(0x21, Bytes{0x41, 0x02, 0x00, 0x03, 0x00, 0x04}));
    EXPECT_EQ(ValueOf(elsewhere, "TripletName"), ElementValue("x'21' (Object Function Set Specification)"));
    EXPECT_EQ(ValueOf(elsewhere, "DCAFunctionSet"), ElementValue(3));
    EXPECT_EQ(core.intResourceKind, 2);
}

TEST(Triplets, NamesOfAllKnownIdentifiers)
{
    int known = 0;
    for (int id = 0; id < 256; ++id)
        known += IsKnownTripletId(static_cast<std::uint8_t>(id)) ? 1 : 0;
    // Pins the size of the identifier table, so adding or removing a known triplet means changing
    // this number too.
    EXPECT_EQ(known, 77);
    EXPECT_FALSE(IsKnownTripletId(0x03));
    // Identifier X'63' has two forms, and the last argument selects which label is returned.
    EXPECT_EQ(LabelOfTriplet(0x63, "D3 EE EE", 1).begin, "x'63-1'");
    EXPECT_EQ(LabelOfTriplet(0x63, "D3 EE EE", 2).name, "x'63' Type 2 (Font Resource Management)");
    EXPECT_EQ(LabelOfTriplet(0xFF, "D3 EE EE", 0).name, "x'FF' (Triplet Extender)");
}

// A known group with an unlisted last byte gives "Unknown(n)", while an unlisted group gives just
// the separator ", ". Two codes may share one name, as 79 and 103 do.
TEST(ObjectTypeNames, ByTheFifthToSeventhContentBytes)
{
    const struct Case {
        std::uint8_t b5, b6, b7;
        std::string name;
    } cases[] = {
        {1, 1, 25, ", PDF Single-page Object"},
        {1, 9, 21, ", Unknown(21)"},
        {3, 1, 4, ", Unknown(4)"},
        {3, 1, 79, ", ISO C5 Envelope (229 x 162 mm)"},
        {3, 1, 103, ", ISO C5 Envelope (229 x 162 mm)"},
        {3, 3, 0, ", CMYK SWOP"},
        {3, 3, 2, ", Unknown(2)"},
        {2, 1, 1, ", "},
        {3, 2, 1, ", "},
    };
    for (const auto& c : cases) {
        DecoderCore core;
        // Position 9 is the tag byte 06. The content starts two bytes later, at 11, so its fifth
        // to seventh bytes, the ones that vary here, lie at 15 to 17.
        LoadField(core, FieldBytes(sf::NOP, Bytes{0x06, 0x07, 0x2B, 0x12, 0x00, 0x04, c.b5, c.b6, c.b7}));
        EXPECT_EQ(ObjectTypeName(core, 9), c.name);
    }
}

}  // namespace
}  // namespace quillmark::testing
