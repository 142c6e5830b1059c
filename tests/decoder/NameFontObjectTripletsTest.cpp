// The name, identification, font, orientation and object-area triplets: their
// elements, the decoder state they set, and what short triplets yield.
#include "decoder/DecoderCore.h"
#include "decoder/NamedCodes.h"
#include "decoder/NumberFormat.h"
#include "decoder/ObjectTypeNames.h"
#include "decoder/TripletBounds.h"
#include "decoder/TripletRegistry.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cstdint>
#include <string>

namespace quillmark::testing {
namespace {

// The id is the field that the run is placed in. It matters where a triplet reads differently by
// field, so a case can set its own through TripletCase.
Expected DecodeRun(DecoderCore& core, const Bytes& run, std::uint32_t id = sf::NOP)
{
    return DecodeTripletRun(core, run, id);
}

// The elements of the run's first triplet between its "TripletName" and its
// "EndTriplet".
Expected Body(const Expected& all)
{
    // The order of the three checks decides what is kept: "EndTriplet" stops before it is copied,
    // and "TripletName" opens the range only after its own turn to be copied has passed. Later
    // triplets of the run are ignored, so a case can put one behind the triplet under test without
    // listing its elements.
    Expected body;
    bool inside = false;
    for (const auto& element : all) {
        if (element.first == "EndTriplet")
            break;
        if (inside)
            body.push_back(element);
        if (element.first == "TripletName")
            inside = true;
    }
    return body;
}

// One decoding case: the run holds complete triplets with their length and identifier bytes, and
// the body lists what Body must return, in order.
struct TripletCase {
    const char* name;
    Bytes run;
    Expected body;
    std::uint32_t field = sf::NOP;
};

// Decodes each case with a new core, so that no code page, flag or name set by one case reaches
// the next. A failed ASSERT_GE returns from this function, which also leaves the remaining cases
// unchecked.
void CheckCases(std::span<const TripletCase> cases)
{
    for (const TripletCase& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCore core;
        const Expected all = DecodeRun(core, c.run, c.field);
        EXPECT_EQ(Body(all), c.body);
        // The size check keeps the access to element 2 below within the list.
        ASSERT_GE(all.size(), 4u);
        EXPECT_EQ(all[2].first, "BeginTriplet");
        // The second byte of the run is the triplet identifier; 0x1D must come out as x'1D'.
        EXPECT_EQ(all[2].second, ElementValue("x'" + HexByte(c.run[1]) + "'"));
    }
}

// Expected texts go through FormatNumber with the user's separators, so the comparisons do not
// depend on the number settings of the machine that runs the tests.
std::string Grouped(double value) { return FormatNumber(value, "#,##,##0", UserNumberSeparators()); }
std::string OneDecimal(double value) { return FormatNumber(value, "0.0", UserNumberSeparators()); }

// A comment triplet of length 70 (X'46'): a byte with the X'40' bit set
// where a triplet of length 19 would have its font architecture.
const Bytes kComment70 = triplet(0x65, Bytes(68, 0x00));

// Shared element lists such as Flags cannot be spliced into a braced list, so cases that use them
// join their parts here, in the order the decoder yields them.
Expected Joined(std::initializer_list<Expected> parts)
{
    Expected all;
    for (const Expected& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The six font flags of a flag byte with bit 7 set, italic or not.
Expected Flags(bool italic)
{
    return {{"FontItalic", italic},        {"FontUnderscored", false},  {"FontHollow", false},
            {"FontOverstrucked", false},   {"FontProportional", false}, {"FontKerned", false}};
}

TEST(FontOrientationTriplets, ElementsByTriplet)
{
    // Medium weight and width, 12 points high, flags X'81' (italic, flags given).
    const Bytes fontDescriptor = Bytes{0x05, 0x05} + be16(240) + be16(0) + Bytes{0x81} + Bytes(10, 0x00);
    // The height counts 1440ths of an inch: 240 / 1440 is a sixth of an inch, which is 12 points.
    // The text "Font size" shows points, so 240 gives 12.0 and 200 gives 10.0.
    const Expected medium12 = {{"FontWeightClass", std::uint8_t{5}},
                               {"FontWidthClass", std::uint8_t{5}},
                               {"FontHeight", 240.0 / 1440},
                               {"FontWidth", 0.0}};
    // An orientation code holds half the angle in its first byte: 0x2D is 45 and gives 90 degrees,
    // 0x5A gives 180 and 0x87 gives 270. An unknown inline code leaves out both its element and
    // the text, but the baseline is still read. In the font flags, 0x01 says that the six flags
    // are given; without it a single "FontTypeFlags" takes their place. Content of 17 bytes makes
    // a descriptor of length 19, and one more byte adds the architecture.
    const TripletCase cases[] = {
        {"text orientation 90, baseline 0", triplet(0x1D, Bytes{0x2D, 0x00, 0x00, 0x00}),
         {{"IAxis", std::int16_t{90}},
          {"ShowTripletContent", "Text orientation: 90\u00B0"},
          {"BAxis", std::int16_t{0}}}},
        {"text orientation with an unknown inline code", triplet(0x1D, Bytes{0x10, 0x00, 0x5A, 0x00}),
         {{"BAxis", std::int16_t{180}}}},
        {"text orientation without its baseline", triplet(0x1D, Bytes{0x87}) + triplet(0x2D, be32(0)),
         {{"IAxis", std::int16_t{270}}, {"ShowTripletContent", "Text orientation: 270\u00B0"}}},
        {"font descriptor, flags given, architecture outline", triplet(0x1F, fontDescriptor + Bytes{0x40}),
         Joined({medium12, Flags(true),
                 {{"FontArchitecture", std::int16_t{2}},
                  {"FontTransformation", false},
                  {"ShowTripletContent", "Font size: " + OneDecimal(12.0)}}})},
        {"font descriptor, flags not given, length 18",
         triplet(0x1F, Bytes{0x00, 0x00} + be16(0) + be16(0) + Bytes{0x80} + Bytes(9, 0x00)),
         {{"FontWeightClass", std::uint8_t{0}},
          {"FontWidthClass", std::uint8_t{0}},
          {"FontHeight", 0.0},
          {"FontWidth", 0.0},
          {"FontTypeFlags", true},
          {"ShowTripletContent", "Font size: " + OneDecimal(0.0)}}},
        {"font descriptor X'01': all six flags False, bitmap",
         triplet(0x1F, Bytes{0x01, 0x09} + be16(200) + be16(100) + Bytes{0x01} + Bytes(10, 0x00) + Bytes{0x20}),
         Joined({{{"FontWeightClass", std::uint8_t{1}},
                  {"FontWidthClass", std::uint8_t{9}},
                  {"FontHeight", 200.0 / 1440},
                  {"FontWidth", 100.0 / 1440}},
                 Flags(false),
                 {{"FontArchitecture", std::int16_t{1}},
                  {"FontTransformation", true},
                  {"ShowTripletContent", "Font size: " + OneDecimal(10.0)}}})},
        // Length 19 lacks the architecture byte; the next triplet's length byte is not read instead.
        {"font descriptor of length 19 before another triplet", triplet(0x1F, fontDescriptor) + kComment70,
         Joined({medium12, Flags(true), {{"ShowTripletContent", "Font size: " + OneDecimal(12.0)}}})},
        {"font descriptor of length 5", triplet(0x1F, Bytes{0x05, 0x05, 0x00}) + kComment70,
         {{"FontWeightClass", std::uint8_t{5}}, {"FontWidthClass", std::uint8_t{5}}}},
        {"font character set", triplet(0x20, be16(1269) + be16(500)),
         {{"CHSID", 1269}, {"CDPID", 500}, {"ShowTripletContent", "CGCSGID"}}},
        {"character rotation 0", triplet(0x26, Bytes{0x00, 0x00}),
         {{"CharRotation", std::int16_t{0}}, {"ShowTripletContent", "Char rotation: 0\u00B0"}}},
        {"character rotation of an unknown code", triplet(0x26, Bytes{0x2E, 0x00}), {}},
        {"object positioning 4", triplet(0x27, Bytes{0x04}), {{"ObjOrientation", std::uint8_t{4}}}},
        {"object positioning 1", triplet(0x27, Bytes{0x01}),
         {{"ObjOrientation", std::uint8_t{1}}, {"ShowTripletContent", "Orientation: 90\u00B0"}}},
        {"measurement units", triplet(0x4B, Bytes{0x00, 0x01} + be16(14400) + be16(1440)),
         {{"UnitBaseX", std::uint8_t{0}},
          {"UnitBaseY", std::uint8_t{1}},
          {"ObjectBaseUnitsX", 14400},
          {"ObjectBaseUnitsY", 1440},
          {"ShowTripletContent", "Measurement units"}}},
        {"area size", triplet(0x4C, Bytes{0x02} + be24(0x012345) + be24(0xFFFFFF)),
         {{"SizeType", std::uint8_t{2}},
          {"ObjectSizeX", 0x012345},
          {"ObjectSizeY", 16777215},
          {"ShowTripletContent", "Area size"}}},
        {"area definition with unsigned origins", triplet(0x4D, Bytes{0x00} + be24(0xFFFFFF) + be24(1) + be24(2) + be24(3)),
         {{"OriginX", 16777215},
          {"OriginY", 1},
          {"ObjectSizeX", 2},
          {"ObjectSizeY", 3},
          {"ShowTripletContent", "Area definition"}}},
        {"area size cut short by the next triplet", triplet(0x4C, Bytes{0x02, 0x00, 0x00}) + kComment70,
         {{"SizeType", std::uint8_t{2}}, {"ShowTripletContent", "Area size"}}},
    };
    // Values that do not fit into a shortened triplet are left out, never filled from the triplet
    // behind it. Whether the text survives depends on the triplet: the cut area size still gives
    // "Area size", the font descriptor of length 5 gives none. Three-byte origins and sizes have
    // no sign, so 0xFFFFFF is 16777215 and not -1.
    CheckCases(cases);
}

TEST(IdentificationTriplets, ElementsByTriplet)
{
    // An object offset of 8 bytes has its low word first: be32(0) + be32(1) is 1 * 4294967296 + 0.
    // All bits set in a 4-byte offset means outside the document, but the same low word with a
    // high word of 0 is the plain offset 4294967295. Offsets are compared as doubles, which hold
    // these values exactly.
    const TripletCase cases[] = {
        {"mapping option", triplet(0x04, Bytes{0x20}),
         {{"MappingOption", std::uint8_t{0x20}}, {"ShowTripletContent", "Mapping Option"}}},
        {"mapping option without its byte", Bytes{0x02, 0x04} + kComment70,
         {{"ShowTripletContent", "Mapping Option"}}},
        {"extended resource local identifier", triplet(0x22, Bytes{0x10} + be32(0x80000005)),
         {{"ResourceType", std::uint8_t{0x10}},
          {"LocalID", 5},  // the top bit is dropped
          {"ShowTripletContent", "Ext. resource LID: 5"}}},
        {"extended local identifier cut short", triplet(0x22, Bytes{0x10, 0x00, 0x00}) + kComment70,
         {{"ResourceType", std::uint8_t{0x10}}}},
        {"resource local identifier", triplet(0x24, Bytes{0x00, 0x07}),
         {{"ResourceType", std::uint8_t{0}}, {"LocalID", std::uint8_t{7}}, {"ShowTripletContent", "Resource LID: 7"}}},
        {"resource section number", triplet(0x25, Bytes{0x03}),
         {{"SectionID", std::uint8_t{3}}, {"ShowTripletContent", "Font Section: 3"}}},
        {"object byte offset outside the document", triplet(0x2D, be32(0xFFFFFFFF)),
         {{"IndexedObjOutside", true}, {"ShowTripletContent", "Object offset: " + Grouped(4294967295.0)}}},
        {"object byte offset of 8 bytes", triplet(0x2D, be32(0) + be32(1)),
         {{"IndexedObjOffset", 4294967296.0}, {"ShowTripletContent", "Object offset: " + Grouped(4294967296.0)}}},
        {"object byte offset of 8 bytes, all set", triplet(0x2D, be32(0xFFFFFFFF) + be32(0)),
         {{"IndexedObjOffset", 4294967295.0}, {"ShowTripletContent", "Object offset: " + Grouped(4294967295.0)}}},
        {"object byte offset 1,234,567", triplet(0x2D, be32(1234567)),
         {{"IndexedObjOffset", 1234567.0}, {"ShowTripletContent", "Object offset: " + Grouped(1234567.0)}}},
        {"object byte offset too short", triplet(0x2D, Bytes{0x00, 0x00}) + kComment70, {}},
        {"descriptor position", triplet(0x43, Bytes{0x01}),
         {{"UseOBP", std::uint8_t{1}}, {"ShowTripletContent", "Object area SF: 1"}}},
        {"media eject control", triplet(0x45, Bytes{0x00, 0x03}),
         {{"EjectControl", std::uint8_t{3}}, {"ShowTripletContent", "Media ejection"}}},
        {"overlay processing of length 3", triplet(0x46, Bytes{0x01}) + kComment70,
         {{"OverlayType", std::uint8_t{1}}, {"ShowTripletContent", "Overlay usage"}}},
        {"overlay processing with its level", triplet(0x46, Bytes{0x02, 0x05}),
         {{"OverlayType", std::uint8_t{2}}, {"Level", std::uint8_t{5}}, {"ShowTripletContent", "Overlay usage"}}},
        {"resource usage", triplet(0x47, Bytes{0xFF}),
         {{"Frequency", std::uint8_t{0xFF}}, {"ShowTripletContent", "Resource usage"}}},
        {"object function set", triplet(0x21, Bytes{0x03, 0x01} + be16(0x8000) + be16(0x4000)),
         {{"OCAObjType", std::uint8_t{3}},
          {"ArchitectureLevel", std::uint8_t{1}},
          {"DCAFunctionSet", 0x8000},
          {"OCAFunctionSet", 0x4000},
          {"ShowTripletContent", "Resource type"}}},
        {"object function set cut short", triplet(0x21, Bytes{0x03, 0x01, 0x80}) + kComment70,
         {{"OCAObjType", std::uint8_t{3}},
          {"ArchitectureLevel", std::uint8_t{1}},
          {"ShowTripletContent", "Resource type"}}},
        {"resource object type without its byte", Bytes{0x02, 0x21} + kComment70, {}, sf::BRS},
        {"interchange set without its identifier", triplet(0x18, Bytes{0x01, 0x0D}) + kComment70,
         {{"ISType", std::uint8_t{1}}}},
        {"object classification of length 8", triplet(0x10, Bytes{0x00, 0x01, 0x00, 0x00, 0xF0, 0x00}) + kComment70,
         {{"ObjectClass", std::uint8_t{1}}, {"ObjectBOC", std::int16_t{1}}, {"ObjectOEG", std::int16_t{1}},
          {"ShowTripletContent", "Object Class"}}},
    };
    // The comment triplet behind the short cases starts with the bytes 0x46 0x65. A decoder that
    // read past the end of its triplet would take them as a value and add an element that the case
    // does not list.
    CheckCases(cases);
}

TEST(IdentificationTriplets, ObjectClassificationTexts)
{
    // Tag 0x06 and length 7 stand in front of the identifier's content. Its last byte, 0x19, is
    // object type 25, hence the "PDF Single-page Object" expected for every case.
    const Bytes identifier = {0x06, 0x07, 0x2B, 0x12, 0x00, 0x04, 0x01, 0x01, 0x19};
    // The content adds up to 6 + 9 + 7 = 22 bytes, and the triplet's length and identifier bytes
    // make it 24. The type name adds 32 bytes (56), the version 8 (64) and a full company name 32
    // (96).
    const Bytes head = Bytes{0x00, 0x01, 0x00, 0x00, 0x80, 0x00} + identifier + Bytes(7, 0x00);  // offsets 2 to 23
    const Bytes typeName = ebcdic500("PDF") + Bytes(29, 0x40);
    const struct Case {
        const char* name;
        Bytes content;
        // These tell whether each text element is expected. A text counts as present as soon as
        // one byte of it lies inside the triplet, as the single company byte of length 65 shows.
        bool typeName, version, company;
    } cases[] = {
        {"length 24", head, false, false, false},
        {"length 56", head + typeName, true, false, false},
        {"length 64", head + typeName + ebcdic500("1.7     "), true, true, false},
        {"length 65", head + typeName + ebcdic500("1.7     ") + ebcdic500("A"), true, true, true},
        {"length 96", head + typeName + ebcdic500("1.7     ") + ebcdic500("ACME") + Bytes(28, 0x40), true, true,
         true},
        {"length 30: the type name cut at the triplet's end", head + ebcdic500("PDF   "), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCore core;
        // The texts are built in code page 500, so the input code page has to match them.
        core.lngCurrentCP = 500;
        // With the comment triplet behind it, a text that ran past its own triplet would pick up
        // foreign bytes instead of meeting the end of the field.
        const Expected body = Body(DecodeRun(core, triplet(0x10, c.content) + kComment70));
        EXPECT_EQ(ValueOf(body, "OIDType"), ElementValue("PDF Single-page Object"));
        EXPECT_EQ(ValueOf(body, "ObjectBOC"), ElementValue(std::int16_t{3}));
        // ValueOf yields an empty value for an element that is not in the list, so IsEmpty stands
        // for "not shown" here.
        EXPECT_EQ(!ValueOf(body, "ObjectTypeName").IsEmpty(), c.typeName);
        EXPECT_EQ(!ValueOf(body, "ObjectVersion").IsEmpty(), c.version);
        EXPECT_EQ(!ValueOf(body, "ObjectCompany").IsEmpty(), c.company);
        EXPECT_EQ(body.back(), (std::pair<std::string, ElementValue>{"ShowTripletContent", "Object Class"}));
        if (c.typeName) {
            // Only the start is compared, because the full type name is padded to 32 characters.
            EXPECT_TRUE(ValueOf(body, "ObjectTypeName").AsString().starts_with("PDF"));
        }
    }
    DecoderCore core;
    // Here the triplet is also the last thing in the field. The type name must stop after the 6
    // bytes present and keep its three spaces.
    const Expected last = Body(DecodeRun(core, triplet(0x10, head + ebcdic500("PDF   "))));
    EXPECT_EQ(ValueOf(last, "ObjectTypeName"), ElementValue("PDF   "));
}

TEST(NameTriplets, NamesInTheirCodePagesAndShortNames)
{
    // The 250 name bytes plus length, identifier, type and format make a triplet of 254 bytes, one
    // less than a length byte can state.
    const Bytes name250 = ebcdic500(std::string(250, 'A'));
    // Format byte 0x00 is shown as 1 and the name as "Content"; 0x10 is shown as 4 and the
    // identifier as "HexCode" with its "OIDType". The "@" signs around a name stay in "Content"
    // but are dropped from the shown text. In the media type case 0x81 0x11 is one arc: 1 * 128 +
    // 17 = 145.
    const struct Case {
        const char* name;
        Bytes run;
        Expected body;
    } cases[] = {
        {"a resource name in code page 500", triplet(0x02, Bytes{0x84, 0x00} + ebcdic500("@Form1@")),
         {{"FQNType", "x'84' (Resource Object Reference)"},
          {"FQNFormat", std::int16_t{1}},
          {"Content", "@Form1@"},
          {"ShowTripletContent", "FQN: Form1"}}},
        {"a name of 250 bytes", triplet(0x02, Bytes{0x84, 0x00} + name250),
         {{"FQNType", "x'84' (Resource Object Reference)"},
          {"FQNFormat", std::int16_t{1}},
          {"Content", std::string(250, 'A')},
          {"ShowTripletContent", "FQN: " + std::string(250, 'A')}}},
        {"UTF-16 after a metadata reference",
         triplet(0x02, Bytes{0x48, 0x00} + ebcdic500("M")) + triplet(0x02, Bytes{0x01, 0x00, 0x00, 0x41, 0x00, 0x42}),
         {{"FQNType", "x'48' (Metadata Object (MO) Reference)"},
          {"FQNFormat", std::int16_t{1}},
          {"Content", "M"},
          {"ShowTripletContent", "FQN: M"}}},
        {"type only (length 3)", Bytes{0x03, 0x02, 0x8E} + kComment70,
         {{"FQNType", "x'8E' (Coded Font Name Reference)"}}},
        {"nothing (length 2)", Bytes{0x02, 0x02} + kComment70, {}},
        // The X'0000' after an empty name belongs to the next (invalid) triplet and is not read.
        {"an empty name", Bytes{0x04, 0x02, 0x84, 0x00, 0x00, 0x00},
         {{"FQNType", "x'84' (Resource Object Reference)"},
          {"FQNFormat", std::int16_t{1}},
          {"Content", ""},
          {"ShowTripletContent", "FQN: "}}},
        {"an empty attribute value", Bytes{0x04, 0x36, 0x00, 0x00, 0xFF, 0xFF},
         {{"Content", ""}, {"ShowTripletContent", "Value: "}}},
        {"a media type identifier of two-byte arcs",
         triplet(0x02, Bytes{0x11, 0x10, 0x06, 0x08, 0x2B, 0x12, 0x00, 0x04, 0x03, 0x01, 0x81, 0x11}),
         {{"FQNType", "x'11' (Media Type Reference)"},
          {"FQNFormat", std::int16_t{4}},
          {"HexCode", "06 08 2B 12 00 04 03 01 81 11"},
          {"OIDType", ", Letter tab (9 x 11 in.)"},
          {"ShowTripletContent", "OID: , Letter tab (9 x 11 in.)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCore core;
        core.lngCurrentCP = 500;
        // Both code pages are set to 500 to match the names, whichever of the two a case's text is
        // read in.
        core.lngTLECP = 500;
        EXPECT_EQ(Body(DecodeRun(core, c.run)), c.body);
    }

    // The second name of the run is read as UTF-16BE, an odd last byte dropped.
    for (const auto& [bytes, expected] : {std::pair{Bytes{0x00, 0x41, 0x00, 0x42}, "AB"},
                                          std::pair{Bytes{0x00, 0x41, 0x00}, "A"}, std::pair{Bytes{0x00}, ""}}) {
        DecoderCore core;
        // The metadata reference in front is what switches the reading. Its own name "M" is still
        // one EBCDIC byte; only the name after it is taken as two-byte characters.
        const Expected all = DecodeRun(core, triplet(0x02, Bytes{0x48, 0x00} + ebcdic500("M")) +
                                                 triplet(0x02, Bytes{0xCA, 0x00} + bytes));
        // The first triplet yields 9 elements: start, length, begin, name, four of its body and
        // the end. Skipping them makes the lookup find the second "Content" and not the "M" of the
        // first.
        EXPECT_EQ(ValueOf(Expected(all.begin() + 9, all.end()), "Content"), ElementValue(expected));
        // The decoded name is also left in the core. After the run it is the second name, and it
        // is empty when the single byte cannot form a character.
        EXPECT_EQ(core.strResourceName, expected);
    }
}

TEST(NameTriplets, ATrueTypeObjectClassificationMakesTheRunsNamesUtf16)
{
    DecoderCore core;
    const Bytes name = triplet(0x02, Bytes{0x01, 0x00, 0x00, 0x46, 0x00, 0x31});
    // The classification must come before the name, since it changes how the rest of the run is
    // read: 0x00 0x46 0x00 0x31 then becomes "F1".
    const Expected all = DecodeRun(core, ObjectClassification(0x00, 51) + name);
    EXPECT_EQ(ValueOf(all, "OIDType"), ElementValue("TrueType/OpenType Font Resource Object"));
    EXPECT_EQ(ValueOf(all, "Content"), ElementValue("F1"));
    // The UTF-16 reading comes from the font's object type alone, without either container flag
    // being set.
    EXPECT_FALSE(core.bolCMRContainer || core.bolMOContainer);
    // The next run starts in the input code page again.
    EXPECT_NE(ValueOf(DecodeRun(core, name), "Content"), ElementValue("F1"));
}

// Identifiers 1.3.18.0.4.k.m.n as their content bytes with the tag and length
// in front, in a triplet of their own.
std::string NameOfIdentifier(const Bytes& content, std::size_t keep = SIZE_MAX)
{
    Bytes identifier = Bytes{0x06, static_cast<std::uint8_t>(content.size())} + content;
    identifier.resize(std::min(identifier.size(), keep));
    DecoderCore core;
    LoadField(core, FieldBytes(sf::NOP, triplet(0x02, Bytes{0x11, 0x10} + identifier) + kComment70));
    // No run is decoded here, so the frame is set up by hand. The triplet starts at position 9,
    // and its length counts the four bytes before the identifier: length, identifier byte, type
    // and format.
    TripletFrame frame{9, static_cast<std::int32_t>(identifier.size() + 4), 0x02};
    // ObjectTypeName is given only the core and a position, so the frame's end can reach it only
    // through these bounds. They have to be set up before the call.
    const TripletBounds bounds(core, frame);
    // Position 13 is 9 + 4, where the tag 0x06 stands.
    return ObjectTypeName(core, 13);
}

TEST(ObjectTypeNames, ArcsOf128AndMoreTakeMoreThanOneByte)
{
    // These four bytes are the prefix 1.3.18.0.4: the first two arcs share one byte, 1 * 40 + 3 =
    // 0x2B.
    const Bytes ibm = {0x2B, 0x12, 0x00, 0x04};
    const struct Case {
        const char* name;
        Bytes content;
        std::string type;
        std::size_t keep = SIZE_MAX;
    } cases[] = {
        {"object type 25", ibm + Bytes{0x01, 0x01, 0x19}, ", PDF Single-page Object"},
        {"media type 143 (X'81 0F')", ibm + Bytes{0x03, 0x01, 0x81, 0x0F},
         ", North American Business Envelope (9.5 x 4.125 in.)"},
        {"media type 145", ibm + Bytes{0x03, 0x01, 0x81, 0x11}, ", Letter tab (9 x 11 in.)"},
        {"media type 171", ibm + Bytes{0x03, 0x01, 0x81, 0x2B}, ", ISO B6 (128 \u00D7 182 mm)"},
        {"media type 177", ibm + Bytes{0x03, 0x01, 0x81, 0x31}, ", 16KAI Media (195 \u00D7 267 mm)"},
        {"media type 127, one byte", ibm + Bytes{0x03, 0x01, 0x7F}, ", Unknown(127)"},
        {"media type 200", ibm + Bytes{0x03, 0x01, 0x81, 0x48}, ", Unknown(200)"},
        {"media type 300", ibm + Bytes{0x03, 0x01, 0x82, 0x2C}, ", Unknown(300)"},
        {"an earlier arc of two bytes", Bytes{0x2B, 0x81, 0x00, 0x00, 0x04, 0x01, 0x01, 0x19},
         ", PDF Single-page Object"},
        {"colour profile 1", ibm + Bytes{0x03, 0x03, 0x01}, ", CMYK Euroscale"},
        {"another kind", ibm + Bytes{0x02, 0x01, 0x01}, ", "},
        {"cut before the seventh arc", ibm + Bytes{0x03, 0x01, 0x81, 0x11}, ", ", 8},
        {"cut inside the seventh arc", ibm + Bytes{0x03, 0x01, 0x81, 0x11}, ", ", 9},
        {"an arc of more than four bytes", ibm + Bytes{0x03, 0x01, 0x81, 0x80, 0x80, 0x80, 0x01}, ", "},
    };
    // Each byte of an arc adds seven bits, and a set top bit says that more follow: 0x81 0x0F is
    // 128 + 15 = 143, 0x82 0x2C is 2 * 128 + 44 = 300. Arcs are counted, not bytes, so a two-byte
    // arc early on does not shift the last one. Keeping 8 bytes ends before 0x81 and keeping 9
    // ends right after it; both give just ", ", as does an arc of five bytes. A complete media
    // type without a name gives "Unknown" with its number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameOfIdentifier(c.content, c.keep), c.type);
    }
}

TEST(ObjectTypeNames, RegisteredObjectTypeOfAnIdentifierInMemory)
{
    const Bytes ibm = {0x2B, 0x12, 0x00, 0x04};
    // The content is passed without tag and length, unlike in the test above. A number comes back
    // only for an object type whose last arc is complete; a media type or a cut identifier gives
    // nullopt.
    const struct Case {
        const char* name;
        Bytes content;
        std::optional<std::uint32_t> type;
    } cases[] = {
        {"PNG", ibm + Bytes{0x01, 0x01, 0x41}, 65},
        {"an object type of two bytes", ibm + Bytes{0x01, 0x01, 0x81, 0x11}, 145},
        {"a media type", ibm + Bytes{0x03, 0x01, 0x01}, std::nullopt},
        {"cut before the seventh arc", ibm + Bytes{0x01, 0x01}, std::nullopt},
        {"cut inside the seventh arc", ibm + Bytes{0x01, 0x01, 0x81}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RegisteredObjectType(c.content), c.type);
    }
    EXPECT_EQ(RegisteredObjectTypeName(65), "AFPC PNG Subset");
    // Number 145 was returned above although it has no name, so callers must expect an empty text
    // for a valid number.
    EXPECT_EQ(RegisteredObjectTypeName(145), "");
}

// The triplets of these families; a name shows its bytes as "HexCode" by design.
constexpr std::uint8_t kTheseFamilies[] = {0x02, 0x04, 0x10, 0x18, 0x1D, 0x1F, 0x20, 0x21, 0x22, 0x24, 0x25,
                                           0x26, 0x27, 0x2D, 0x36, 0x43, 0x45, 0x46, 0x47, 0x4B, 0x4C, 0x4D};

bool InTheseFamilies(std::uint8_t id)
{
    return std::find(std::begin(kTheseFamilies), std::end(kTheseFamilies), id) != std::end(kTheseFamilies);
}

TEST(NameFontObjectTriplets, NoTripletOfTheseFamiliesIsLeftAsContentBytes)
{
    for (const std::uint8_t tripletId : kTheseFamilies) {
        SCOPED_TRACE(HexByte(tripletId));
        // Every length from 2 to 12 and one beyond the field: never the raw bytes.
        for (int length = 2; length <= 13; ++length) {
            // Lengths 2 to 12 are stated truthfully. The pass with 13 states 40 while the run is
            // cut to 12 bytes, which makes a triplet that reaches beyond its field.
            Bytes run = {static_cast<std::uint8_t>(length == 13 ? 40 : length), tripletId};
            // Resizing keeps the length and identifier bytes and fills the rest with 0x2D; at
            // length 2 the triplet has no content at all.
            run.resize(static_cast<std::size_t>(std::min(length, 12)), 0x2D);
            DecoderCore core;
            const Expected all = DecodeRun(core, run);
            // A triplet must also be recognised when it is too short to yield its values, rather
            // than be reported as unknown.
            EXPECT_TRUE(ValueOf(all, "TripletUnknown").IsEmpty());
            if (tripletId != 0x02) {  // a name shows its bytes as "HexCode" by design
                EXPECT_TRUE(ValueOf(all, "HexCode").IsEmpty()) << length;
            }
        }
    }
}

TEST(NameFontObjectTriplets, SampleFilesShowNoContentBytesOfTheseTriplets)
{
    const auto files = SampleFiles();
    int seen = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        for (const ParsedField& field : ParseFields(path)) {
            // It is cleared at "EndTriplet", so a "HexCode" outside any triplet is not charged to
            // the one before it.
            std::string current;  // the "BeginTriplet" of the triplet being read
            for (const auto& [name, value] : field.elements) {
                if (name == "BeginTriplet")
                    current = value.AsString();
                else if (name == "EndTriplet")
                    current.clear();
                else if (name == "HexCode" && current.size() == 5 && current != "x'02'") {
                    // The identifier is taken from the shown text: "x'1F'" has 5 characters, and
                    // the two from index 2 on, read as hexadecimal, give 31.
                    const auto id = static_cast<std::uint8_t>(std::stoi(current.substr(2, 2), nullptr, 16));
                    EXPECT_FALSE(InTheseFamilies(id)) << current << " at " << field.start;
                }
                // This relies on "BeginTriplet" coming before "TripletName": with an empty text,
                // substr would throw. The name is compared first, so other elements do not reach
                // the conversion.
                if (name == "TripletName" && InTheseFamilies(static_cast<std::uint8_t>(
                                                 std::stoi(current.substr(2, 2), nullptr, 16))))
                    ++seen;
            }
        }
    }
    // Without this check the test would pass on an empty sample set, or on samples with none of
    // these triplets, having compared nothing.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace quillmark::testing
