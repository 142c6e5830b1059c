/*
 * Checks how DecoderCore turns fields that include or map resources into lists of named elements.
 * Each test builds the bytes by hand, passes them to DecodeFieldElements, and compares the whole
 * list or picks out elements by name. Most attention goes to AddResource: which name it carries,
 * whether padding stays in it, where it stands in the list and when it is left out. Within a test
 * one core often serves several decodes, so state such as strResourceName and bolInResourceGroup
 * carries over and the order of the steps counts.
 */
#include "decoder/DecoderCore.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kIPG = 0xD3AFAF, kIOB = 0xD3AFC3, kIPO = 0xD3AFD8;
constexpr std::uint32_t kMPS = 0xD3B15F, kMMO = 0xD3B1DF, kMCF1 = 0xD3B18A;

using Values = std::vector<ElementValue>;

TEST(IncludeFields, PageSegment)
{
    DecoderCore core;
    // The name in EBCDIC: E2 F1 C1 C2 C3 C4 is S1ABCD and 40 is a blank. Name keeps the two
    // blanks, while ShowResName and AddResource are trimmed.
    const Bytes name = Bytes{0xE2, 0xF1, 0xC1, 0xC2, 0xC3, 0xC4, 0x40, 0x40};
    // The offsets are signed 24-bit numbers, so 0xFFFFFE must come out as -2 and not as
    // 16,777,214.
    EXPECT_EQ(DecodeFieldElements(core, sf::IPS, name + be24(0xFFFFFE) + be24(1440)),
              (Expected{{"NodeText", "IPS"},
                        {"SFName", "IPS (Include Page Segment, x'D3 AF 5F')"},
                        {"Name", "S1ABCD  "},
                        {"OriginX", -2},
                        {"OriginY", 1440},
                        {"ShowResName", "S1ABCD"},
                        {"AddResource", "5/E/S1ABCD/S1ABCD"}}));
    EXPECT_EQ(core.strResourceName, "S1ABCD");

    // Inside a resource group nothing is registered.
    core.bolInResourceGroup = true;
    EXPECT_FALSE(Contains(DecodeFieldElements(core, sf::IPS, name + be24(0) + be24(0)), "AddResource"));

    // A Fully Qualified Name among the triplets names the segment.
    core.bolInResourceGroup = false;
    // Name and offsets take 8 + 3 + 3 = 14 bytes, and the triplet follows directly. Its name
    // replaces the field's own in both parts of the resource entry.
    const Expected named = DecodeFieldElements(core, sf::IPS, name + be24(0) + be24(0) + FullyQualifiedName(0xCE, "S1OTHER"));
    EXPECT_EQ(ValueOf(named, "ShowResName"), ElementValue("S1OTHER"));
    EXPECT_EQ(ValuesOf(named, "AddResource"), Values{"5/E/S1OTHER/S1OTHER"});
}

TEST(IncludeFields, PageObjectAndOverlay)
{
    DecoderCore core;
    // The triplet begins after 17 bytes. Its name is the one shown as the resource, while Name
    // stays that of the field; a page is not registered at all.
    const Expected page = DecodeFieldElements(core, kIPG, name8("PAGE7") + Bytes(9, 0xEE) + FullyQualifiedName(0xCE, "P8"));
    EXPECT_EQ(ValueOf(page, "Name"), ElementValue("PAGE7   "));
    EXPECT_EQ(ValueOf(page, "ShowResName"), ElementValue("P8"));
    EXPECT_FALSE(Contains(page, "AddResource"));

    // The fixed part is 27 bytes long, the same as the blank name with 19 zero bytes used below.
    // 0xFFFF9C is -100 as a signed 24-bit number. The rotations are shown as the raw number,
    // 0x2D00, and not turned into degrees.
    const Bytes object = name8("LOGO1") + Bytes{0x00, 0x92} + be24(100) + be24(0xFFFF9C) + be16(0x2D00) + be16(0) +
                         be24(7) + be24(8) + Bytes{0x01};
    EXPECT_EQ(DecodeFieldElements(core, kIOB, object),
              (Expected{{"NodeText", "IOB"},
                        {"SFName", "IOB (Include Object, x'D3 AF C3')"},
                        {"Name", "LOGO1   "},
                        {"ObjectType", std::uint8_t{0x92}},
                        {"OriginX", 100},
                        {"OriginY", -100},
                        {"RotationX", 0x2D00},
                        {"RotationY", 0},
                        {"ContentOriginX", 7},
                        {"ContentOriginY", 8},
                        {"RefCSys", std::uint8_t{1}},
                        {"ShowResName", "LOGO1"},
                        {"AddResource", "4/E/LOGO1/LOGO1"}}));

    // The object's classification does not outlive it.
    core.bolCMRContainer = true;
    const Expected blank = DecodeFieldElements(core, kIOB, name8("") + Bytes(19, 0));
    EXPECT_EQ(ValueOf(blank, "ShowResName"), ElementValue(""));
    EXPECT_FALSE(Contains(blank, "AddResource"));
    EXPECT_FALSE(core.bolCMRContainer);

    // An overlay with a blank name is still referred to.
    const Expected overlay = DecodeFieldElements(core, kIPO, name8("") + be24(1) + be24(2) + be16(90));
    // Both name parts are empty but the entry is there, unlike the object with a blank name above,
    // which gets none.
    EXPECT_EQ(ValuesOf(overlay, "AddResource"), Values{"6/E//"});
    EXPECT_EQ(ValueOf(overlay, "RotationX"), ElementValue(90));
}

TEST(IncludeFields, OverlayRotationAndTripletsNeedTheirBytes)
{
    DecoderCore core;
    const Bytes full = name8("O1") + be24(1) + be24(2) + be16(0x5A00) + FullyQualifiedName(0xCE, "O2");
    // The rotation needs both of its bytes, 15 and 16, so a length of 15 shows none. At 17 a
    // single byte follows it, which is too little for a triplet and must not be taken for one.
    const struct {
        std::size_t length;
        bool rotation;
        bool triplets;
    } cases[] = {{14, false, false}, {15, false, false}, {16, true, false}, {17, true, false}, {full.size(), true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const Expected elements = DecodeFieldElements(core, kIPO, Bytes(full.begin(), full.begin() + c.length));
        EXPECT_EQ(Contains(elements, "RotationX"), c.rotation);
        EXPECT_EQ(Contains(elements, "BeginTriplet"), c.triplets);
        // Without a triplet the overlay's own name O1 is registered, so a cut field still yields
        // its resource.
        EXPECT_EQ(ValuesOf(elements, "AddResource"), Values{c.triplets ? "6/E/O2/O2" : "6/E/O1/O1"});
    }
}

TEST(MapFields, PageSegmentsAndMediumOverlays)
{
    DecoderCore core;
    // A value that no field here contains, to show further down that mapping page segments leaves
    // the name alone.
    core.strResourceName = "BEFORE";
    // After 4 leading bytes come the repetitions of 4 + 8 = 12 bytes each, which is the Length
    // shown for them.
    const Bytes segments = Bytes(4, 0) + Bytes(4, 0) + name8("S1A") + Bytes(4, 0) + name8("S1B");
    EXPECT_EQ(DecodeFieldElements(core, kMPS, segments),
              (Expected{{"NodeText", "MPS"},
                        {"SFName", "MPS (Map Page Segment, x'D3 B1 5F')"},
                        {"BeginRepetition", std::int16_t{1}},
                        {"Length", std::int16_t{12}},
                        {"Name", "S1A     "},
                        {"EndRepetition", std::int16_t{1}},
                        {"AddResource", "5/E/S1A     /S1A     "},
                        {"BeginRepetition", std::int16_t{2}},
                        {"Length", std::int16_t{12}},
                        {"Name", "S1B     "},
                        {"EndRepetition", std::int16_t{2}},
                        {"AddResource", "5/E/S1B     /S1B     "}}));
    EXPECT_EQ(core.strResourceName, "BEFORE");

    // The first byte of a repetition is the overlay's ID. The second decides OVLType: 0x80 gives 2
    // and 0x00 gives 1.
    const Bytes overlays = Bytes(4, 0) + Bytes{0x01, 0x80, 0, 0} + name8("O1X") + Bytes{0x02, 0x00, 0, 0} + name8("O1Y");
    // Differs from the page segments in two ways: the names are trimmed, and AddResource stands
    // before EndRepetition instead of after it.
    EXPECT_EQ(DecodeFieldElements(core, kMMO, overlays),
              (Expected{{"NodeText", "MMO"},
                        {"SFName", "MMO (Map Medium Overlay, x'D3 B1 DF')"},
                        {"BeginRepetition", std::int16_t{1}},
                        {"Length", std::int16_t{12}},
                        {"ID", 1},
                        {"OVLType", std::int16_t{2}},
                        {"Name", "O1X"},
                        {"AddResource", "6/E/O1X/O1X"},
                        {"EndRepetition", std::int16_t{1}},
                        {"BeginRepetition", std::int16_t{2}},
                        {"Length", std::int16_t{12}},
                        {"ID", 2},
                        {"OVLType", std::int16_t{1}},
                        {"Name", "O1Y"},
                        {"AddResource", "6/E/O1Y/O1Y"},
                        {"EndRepetition", std::int16_t{2}}}));
    // Each overlay writes its name here, so the last one remains.
    EXPECT_EQ(core.strResourceName, "O1Y");

    core.bolInResourceGroup = true;
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kMPS, segments), "AddResource"));
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kMMO, overlays), "AddResource"));
}

// One repetition of a Map Coded Font (format 1) of `length` bytes.
Bytes FontRepetition(std::uint8_t length, const Bytes& codedFont, const Bytes& codePage, const Bytes& charSet,
                     std::uint8_t rotation = 0)
{
    // 4 + 3 * 8 + 2 = 30 bytes, with the rotation as the last but one.
    Bytes repetition = Bytes{0x05, 0x00, 0x01, 0x00} + codedFont + codePage + charSet + Bytes{rotation, 0x00};
    // A length of 28 cuts off the rotation and the byte behind it, which gives the shorter form
    // without a separate builder.
    repetition.resize(length, 0x00);
    return repetition;
}

TEST(MapFields, CodedFontsOfTheOlderFormat)
{
    DecoderCore core;
    // The first of the 4 leading bytes is the length of each repetition; it has to match the one
    // given to FontRepetition.
    const Bytes data = Bytes{30, 0, 0, 0} + FontRepetition(30, name8("X0ABCDEF"), name8("T1V10500"),
                                                           name8("C0H20000"), 0x2D);
    // The last part of each resource entry is the name without its first two characters: X0ABCDEF
    // gives ABCDEF. The rotation byte 0x2D is shown as 90 degrees.
    EXPECT_EQ(DecodeFieldElements(core, kMCF1, data),
              (Expected{{"NodeText", "MCF-1"},
                        {"SFName", "MCF-1 (Map Coded Font [Older Format 1], x'D3 B1 8A')"},
                        {"BeginRepetition", std::int16_t{1}},
                        {"Length", 30},
                        {"ID", 5},
                        {"SectionID", std::uint8_t{1}},
                        {"FONName", "X0ABCDEF"},
                        {"AddResource", "3/E/X0ABCDEF/ABCDEF"},
                        {"CDPName", "T1V10500"},
                        {"AddResource", "2/E/T1V10500/V10500"},
                        {"CHSName", "C0H20000"},
                        {"AddResource", "1/E/C0H20000/H20000"},
                        {"CharRotation", std::int16_t{90}},
                        {"EndRepetition", std::int16_t{1}}}));

    // A name beginning with X'FF' is absent; repetitions of 28 bytes are not rotated.
    const Bytes absent = Bytes(8, 0xFF);
    Expected elements = DecodeFieldElements(core, kMCF1,
                                    Bytes{28, 0, 0, 0} + FontRepetition(28, name8("X0A"), absent, name8("C0B")) +
                                        FontRepetition(28, absent, name8("T1C"), absent));
    EXPECT_EQ(ValuesOf(elements, "CDPName"), Values{"T1C     "});
    // An absent name leaves no entry behind, so the first repetition gives two and the second one.
    // Blanks stay in both parts, since the names are not trimmed here.
    EXPECT_EQ(ValuesOf(elements, "AddResource"), (Values{"3/E/X0A     /A     ", "1/E/C0B     /B     ", "2/E/T1C     /C     "}));
    // The shorter repetitions still show a rotation, as 0.
    EXPECT_EQ(ValuesOf(elements, "CharRotation"), (Values{std::int16_t{0}, std::int16_t{0}}));
    EXPECT_EQ(ValuesOf(elements, "EndRepetition"), (Values{std::int16_t{1}, std::int16_t{2}}));

    // An unlisted rotation byte adds no rotation, but the repetition ends.
    elements = DecodeFieldElements(core, kMCF1, Bytes{30, 0, 0, 0} + FontRepetition(30, absent, absent, absent, 0x10));
    EXPECT_FALSE(Contains(elements, "CharRotation"));
    EXPECT_TRUE(Contains(elements, "EndRepetition"));

    // Inside a resource group the names are shown but not registered.
    core.bolInResourceGroup = true;
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kMCF1, data), "AddResource"));
}

// A length of 0 would never move the walk forward. The field therefore ends after its two heading
// elements, without beginning a repetition, however many bytes follow.
TEST(MapFields, CodedFontRepetitionsOfNoLengthEndTheField)
{
    DecoderCore core;
    const Expected elements = DecodeFieldElements(core, kMCF1, Bytes{0, 0, 0, 0} + Bytes(64, 0x40));
    EXPECT_EQ(elements, (Expected{{"NodeText", "MCF-1"},
                                  {"SFName", "MCF-1 (Map Coded Font [Older Format 1], x'D3 B1 8A')"}}));

    // A repetition length of 1 still walks every byte once.
    const Expected tiny = DecodeFieldElements(core, kMCF1, Bytes{1, 0, 0, 0} + Bytes(5, 0xFF));
    EXPECT_EQ(ValuesOf(tiny, "BeginRepetition").size(), 4U);
}

}  // namespace
}  // namespace quillmark::testing
