/*
 * Builds the data bytes of single structured fields by hand, decodes each one and compares the
 * resulting list of name and value pairs with the expected one, either whole or through the lookup
 * helpers. Group contents are triplets wrapped by RepeatingGroup, which puts a two-byte length in
 * front. Each test has its own DecoderCore but reuses it for several fields, so a flag set on it
 * also holds for the later decodes of that test. That is why the checks with bolInResourceGroup
 * set stand at the end of their tests.
 */
#include "decoder/DecoderCore.h"
#include "decoder/RecordStatus.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

// A field identifier is three bytes held as one number: 0xD3AAE7 is the field whose "SFName" shows
// x'D3 AA E7'.
constexpr std::uint32_t kLNC = 0xD3AAE7, kFDS = 0xD3AAEC, kMCA = 0xD3AB77, kMCF2 = 0xD3AB8A, kMDR = 0xD3ABC3;
constexpr std::uint32_t kIDM = 0xD3ABCA, kMPO = 0xD3ABD8, kMSU = 0xD3ABEA, kMBC = 0xD3ABEB;

using Values = std::vector<ElementValue>;

// The two count bytes are read big-endian and without a sign: 0x00 0x03 is 3, and 0xFF 0xFE is
// 65534, where a signed read would give -2.
TEST(CountFields, CountsAreUnsigned)
{
    DecoderCore core;
    EXPECT_EQ(DecodeFieldElements(core, kLNC, Bytes{0x00, 0x03}),
              (Expected{{"NodeText", "LNC"},
                        {"SFName", "LNC (Line Descriptor Count, x'D3 AA E7')"},
                        {"LNDCount", 3}}));
    EXPECT_EQ(ValueOf(DecodeFieldElements(core, kFDS, Bytes{0xFF, 0xFE}), "FixedDataSize"), ElementValue(65534));
    EXPECT_EQ(core.intStatus, StatusRecord);
}

TEST(MapFields, TripletGroups)
{
    DecoderCore core;
    // The group length counts its own two bytes: four content bytes plus the triplet's length and
    // identifier bytes make 6, and 2 more give 8.
    const Bytes first = RepeatingGroup(triplet(0x65, Bytes{0xC1, 0xC2, 0xC3, 0xC4}));  // 8 bytes
    const Bytes second = RepeatingGroup(triplet(0x65, Bytes{0xC1, 0xC2}));              // 6 bytes
    const Expected elements = DecodeFieldElements(core, kMCA, first + second);
    EXPECT_EQ(ValuesOf(elements, "Length"), (Values{8, 6}));
    EXPECT_EQ(NamesOf(elements), (std::vector<std::string>{
                                   "NodeText", "SFName",
                                   "BeginRepetitionTRP", "Length", "TripletStartbyte", "TripletLength", "BeginTriplet",
                                   "TripletName", "Content", "HexCode", "ShowTripletContent", "EndTriplet",
                                   "EndRepetitionTRP",
                                   "BeginRepetitionTRP", "Length", "TripletStartbyte", "TripletLength", "BeginTriplet",
                                   "TripletName", "Content", "HexCode", "ShowTripletContent", "EndTriplet",
                                   "EndRepetitionTRP"}));
    // Groups are numbered from 1, and the end element repeats the number of its begin element.
    EXPECT_EQ(ValuesOf(elements, "BeginRepetitionTRP"), (Values{std::int16_t{1}, std::int16_t{2}}));
    EXPECT_EQ(ValuesOf(elements, "EndRepetitionTRP"), (Values{std::int16_t{1}, std::int16_t{2}}));
}

TEST(MapFields, GroupsTooShortOrTooLongStillMoveOn)
{
    DecoderCore core;
    // Lengths 0, 2 and 3 hold no triplet, and the next group begins 2 bytes on.
    Expected elements = DecodeFieldElements(core, kMCA, Bytes{0x00, 0x00, 0x00, 0x02, 0x00, 0x03} +
                                                    RepeatingGroup(triplet(0x65, Bytes{0xC1, 0xC2})));
    // A length is reported as read, even when it cannot hold a triplet. The short groups start at
    // data offsets 0, 2 and 4, so the usable group of 6 bytes starts at 6. Stepping by the length
    // itself would never leave the group of length 0.
    EXPECT_EQ(ValuesOf(elements, "Length"), (Values{0, 2, 3, 6}));
    EXPECT_EQ(ValuesOf(elements, "BeginTriplet").size(), 1U);
    EXPECT_EQ(ValuesOf(elements, "EndRepetitionTRP").size(), 4U);

    // A group longer than the field ends with the field.
    elements = DecodeFieldElements(core, kMCA, be16(0x0100) + triplet(0x65, Bytes{0xC1}) + triplet(0x65, Bytes{0xC2}));
    // The length announces 256 bytes where only 8 are present. Both triplets of 3 bytes are still
    // read, and the group is closed once.
    EXPECT_EQ(ValuesOf(elements, "BeginTriplet").size(), 2U);
    EXPECT_EQ(ValuesOf(elements, "EndRepetitionTRP"), Values{std::int16_t{1}});

    // An unknown triplet ends its group's triplets, the next group still comes.
    elements = DecodeFieldElements(core, kMCA, RepeatingGroup(Bytes{0x04, 0x03, 0x00, 0x00} + triplet(0x65, Bytes{0xC1})) +
                                           RepeatingGroup(triplet(0x65, Bytes{0xC2})));
    EXPECT_EQ(ValuesOf(elements, "TripletUnknown").size(), 1U);
    // One "BeginTriplet" belongs to the unknown triplet and one to the second group. The triplet
    // with 0xC1, behind the unknown one, is not reached.
    EXPECT_EQ(ValuesOf(elements, "BeginTriplet").size(), 2U);
    // The second group is found through the first group's length, 2 + 4 + 3 = 9 bytes, not from
    // the place where reading its triplets stopped.
    EXPECT_EQ(ValuesOf(elements, "EndRepetitionTRP"), (Values{std::int16_t{1}, std::int16_t{2}}));
}

TEST(MapFields, CodedFontsOfTheNewerFormat)
{
    DecoderCore core;
    Expected elements = DecodeFieldElements(core, kMCF2, RepeatingGroup(FullyQualifiedName(0x85, "T1V10500") +
                                                       FullyQualifiedName(0x86, "C0H20000")));
    EXPECT_EQ(ValueOf(elements, "NodeText"), ElementValue("MCF-2"));
    EXPECT_EQ(ValueOf(elements, "SFName"), ElementValue("MCF (Map Coded Font [Newer Format 2], x'D3 AB 8A')"));
    ASSERT_GE(elements.size(), 3U);
    // Resources are added when the group ends, just before its end element. The last part of the
    // value is the name without its first two characters here: "T1V10500" gives "V10500".
    EXPECT_EQ(Expected(elements.end() - 3, elements.end()),
              (Expected{{"AddResource", "2/E/T1V10500/V10500"},
                        {"AddResource", "1/E/C0H20000/H20000"},
                        {"EndRepetitionTRP", std::int16_t{1}}}));

    // Each group registers only its own names: object, coded font, code page,
    // character set.
    elements = DecodeFieldElements(core, kMCF2,
                           RepeatingGroup(FullyQualifiedName(0x86, "C0B") + FullyQualifiedName(0x8E, "X0ABCD") +
                                 FullyQualifiedName(0xCE, "OBJ1") + FullyQualifiedName(0x85, "T1A")) +
                               RepeatingGroup(triplet(0x65, Bytes{0xC1})) + RepeatingGroup(FullyQualifiedName(0x8E, "X0EFGH")));
    // The order within a group is fixed and does not follow the triplets, which come as character
    // set, coded font, object, code page. The second group has no names and adds nothing, so names
    // must be cleared between groups. An object name such as "OBJ1" keeps its first two
    // characters.
    EXPECT_EQ(ValuesOf(elements, "AddResource"),
              (Values{"4/E/OBJ1/OBJ1", "3/E/X0ABCD/ABCD", "2/E/T1A/A", "1/E/C0B/B", "3/E/X0EFGH/EFGH"}));

    core.bolInResourceGroup = true;
    elements = DecodeFieldElements(core, kMCF2, RepeatingGroup(FullyQualifiedName(0x8E, "X0ABCD")));
    // Inside a resource group only the registration is left out; the group itself is still decoded
    // to its end element.
    EXPECT_FALSE(Contains(elements, "AddResource"));
    EXPECT_TRUE(Contains(elements, "EndRepetitionTRP"));
}

TEST(MapFields, DataResourcesAndPageOverlays)
{
    DecoderCore core;
    Expected elements = DecodeFieldElements(core, kMDR, RepeatingGroup(FullyQualifiedName(0xDE, "LOGO1")));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), Values{"4/E/LOGO1/LOGO1"});

    // The container kinds end with each group.
    core.bolMOContainer = true;
    // A group without any triplet is enough to clear the flag, so the clearing cannot depend on a
    // name being found.
    elements = DecodeFieldElements(core, kMDR, RepeatingGroup({}));
    EXPECT_FALSE(core.bolMOContainer);
    EXPECT_FALSE(Contains(elements, "AddResource"));

    // Outside a Map Data Resource that name type names nothing.
    elements = DecodeFieldElements(core, kMPO, RepeatingGroup(FullyQualifiedName(0xDE, "LOGO1")));
    EXPECT_FALSE(Contains(elements, "AddResource"));
    elements = DecodeFieldElements(core, kMPO, RepeatingGroup(FullyQualifiedName(0xCE, "O1OVL")) + RepeatingGroup(triplet(0x65, Bytes{0xC1})));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), Values{"6/E/O1OVL/O1OVL"});
    // The second group names no overlay, yet it is closed like the first and nothing follows its
    // end element.
    EXPECT_EQ(NamesOf(elements)[NamesOf(elements).size() - 1], "EndRepetitionTRP");

    core.bolInResourceGroup = true;
    // Both names were registered above with the flag off, so it is the flag that keeps them out
    // here.
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kMDR, RepeatingGroup(FullyQualifiedName(0xDE, "LOGO1"))), "AddResource"));
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kMPO, RepeatingGroup(FullyQualifiedName(0xCE, "O1OVL"))), "AddResource"));
}

TEST(MapFields, SingleGroupSkipsItsLength)
{
    DecoderCore core;
    const Expected elements = DecodeFieldElements(core, kMBC, RepeatingGroup(triplet(0x65, Bytes{0xC1, 0xC2})));
    EXPECT_EQ(NamesOf(elements), (std::vector<std::string>{"NodeText", "SFName", "TripletStartbyte", "TripletLength",
                                                          "BeginTriplet", "TripletName", "Content", "HexCode",
                                                          "ShowTripletContent", "EndTriplet"}));
    // Data starts at position 9, so the group length takes 9 and 10 and the first triplet starts
    // at 11. Neither the length nor a repetition is reported for this field.
    EXPECT_EQ(ValueOf(elements, "TripletStartbyte"), ElementValue(std::int64_t{11}));
}

// Byte 0x4F tells the two code pages apart: it is "|" in 037 and "!" in 500. "Name" keeps its
// padding to 8 characters, while the resource name is trimmed.
TEST(InvokeFields, DataMapsAndMediumMaps)
{
    DecoderCore core;
    // The data map's "Name" is read in the input code page (037 here), its
    // resource name in code page 500.
    EXPECT_EQ(DecodeFieldElements(core, kIDM, Bytes{0xC4, 0xD4, 0x4F, 0x40, 0x40, 0x40, 0x40, 0x40}),
              (Expected{{"NodeText", "IDM"},
                        {"SFName", "IDM (Invoke Data Map, x'D3 AB CA')"},
                        {"Name", "DM|     "},
                        {"ShowResName", "DM!"},
                        {"AddResource", "9/E/DM!/DM!"}}));

    EXPECT_EQ(DecodeFieldElements(core, sf::IMM, name8("MM1")),
              (Expected{{"NodeText", "IMM"},
                        {"SFName", "IMM (Invoke Medium Map, x'D3 AB CC')"},
                        {"Name", "MM1     "},
                        {"ShowResName", "MM1"},
                        {"AddResource", "10/E/MM1/MM1"}}));
    // A fully qualified name behind the fixed 8-byte name replaces it as the resource name, and
    // only the replacement is registered.
    Expected elements = DecodeFieldElements(core, sf::IMM, name8("MM1") + FullyQualifiedName(0xCE, "MM2"));
    EXPECT_EQ(ValueOf(elements, "ShowResName"), ElementValue("MM2"));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), Values{"10/E/MM2/MM2"});

    core.bolInResourceGroup = true;
    EXPECT_FALSE(Contains(DecodeFieldElements(core, sf::IMM, name8("MM1")), "AddResource"));
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kIDM, name8("DM1")), "AddResource"));
}

TEST(MapFields, SuppressionGroupsOfTenBytes)
{
    DecoderCore core;
    // These groups carry no length of their own: 20 bytes are cut into two groups of 8 name bytes
    // and a two-byte ID, and the "Length" of 10 is reported for each.
    const Bytes data = name8("SUP1") + Bytes{0x00, 0x07} + name8("SUP2") + Bytes{0x00, 0x08};
    EXPECT_EQ(DecodeFieldElements(core, kMSU, data),
              (Expected{{"NodeText", "MSU"},
                        {"SFName", "MSU (Map Suppression, x'D3 AB EA')"},
                        {"BeginRepetition", std::int16_t{1}},
                        {"Length", std::int16_t{10}},
                        {"Name", "SUP1    "},
                        {"ID", 7},
                        {"EndRepetition", std::int16_t{1}},
                        {"BeginRepetition", std::int16_t{2}},
                        {"Length", std::int16_t{10}},
                        {"Name", "SUP2    "},
                        {"ID", 8},
                        {"EndRepetition", std::int16_t{2}}}));
}

}  // namespace
}  // namespace quillmark::testing
