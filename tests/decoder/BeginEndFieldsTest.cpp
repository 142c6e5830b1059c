/*
 * Checks what the decoder makes of the Begin and End structured fields: their names, their
 * elements at various data lengths, and the state they leave in the decoder core. A table of
 * identifiers and layouts drives the first test, which builds the expected element order from the
 * layout and compares it with the decoded one. The other tests send several fields through one
 * core, because code page depth, definition names, resource group and container flags must carry
 * over from field to field, while a resource kind or a medium map reference must not. Within those
 * tests the order of the calls matters.
 */
#include "decoder/DecoderCore.h"
#include "decoder/RecordStatus.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

// When a Begin or End field shows its name, triplets and resource name.
enum class Show { Always, WithData, FromTwoBytes, Never };
// What one kind of field shows, as a function of its data length. Offsets count from the start of
// the data, where the name takes the first eight bytes.
struct Layout {
    Show name;
    std::int32_t tripletOffset;  // -1: no triplets
    Show resourceName;
    bool ldFormat = false;     // "LDFormat" at offset 8
    bool addResource = false;  // an "AddResource" whatever the data
};

constexpr Layout kFullName{Show::Always, 8, Show::Always};
// With no data this shows neither name, while kFullName shows both even then.
constexpr Layout kOptionalName{Show::WithData, 8, Show::WithData};
constexpr Layout kNameOnly{Show::WithData, -1, Show::WithData};
constexpr Layout kNameOnlyFromTwo{Show::FromTwoBytes, -1, Show::FromTwoBytes};
constexpr Layout kNameUnshown{Show::WithData, -1, Show::Never};
// Triplets start at 10, so two bytes lie between the name and the first triplet.
constexpr Layout kDocument{Show::Always, 10, Show::Always};
// Triplets start at 9 because the "LDFormat" byte at offset 8 comes first.
constexpr Layout kDataMap{Show::Always, 9, Show::Always, true, true};
constexpr Layout kMediumMap{Show::Always, 8, Show::Always, false, true};
constexpr Layout kResource{Show::Always, 10, Show::Always, false, true};

// One row of the table: the full three-byte identifier, the "NodeText" and "SFName" texts expected
// for it, and its layout.
struct BeginEnd {
    std::uint32_t id;
    const char* acronym;
    const char* sfName;
    Layout layout;
};

// Begin fields have X'A8' as their middle byte and End fields X'A9'; the last byte is shared by a
// pair. The two fields of a pair often differ in layout, so neither can be derived from the other:
// BPS always shows its name, EPS only from two bytes on.
const BeginEnd kBeginEnd[] = {
    {0xD3A85F, "BPS", "BPS (Begin Page Segment, x'D3 A8 5F')", kFullName},
    {0xD3A877, "BCA", "BCA (Begin Color Attribute Table, x'D3 A8 77')", kFullName},
    {0xD3A87B, "BII", "BII (Begin IM Image, x'D3 A8 7B')", kNameOnly},
    {0xD3A887, "BCP", "BCP (Begin Code Page, x'D3 A8 87')", kOptionalName},
    {0xD3A889, "BFN", "BFN (Begin Font, x'D3 A8 89')", kOptionalName},
    {0xD3A88A, "BCF", "BCF (Begin Coded Font, x'D3 A8 8A')", kNameOnly},
    {0xD3A892, "BOC", "BOC (Begin Object Container, x'D3 A8 92')", kFullName},
    {0xD3A89B, "BPT", "BPT (Begin Presentation Text Object, x'D3 A8 9B')", kOptionalName},
    {0xD3A8A5, "BPF", "BPF (Begin Print File, x'D3 A8 A5')", kOptionalName},
    {0xD3A8A7, "BDI", "BDI (Begin Document Index, x'D3 A8 A7')", kOptionalName},
    {0xD3A8A8, "BDT", "BDT (Begin Document, x'D3 A8 A8')", kDocument},
    {0xD3A8AD, "BNG", "BNG (Begin Named Group, x'D3 A8 AD')", kFullName},
    {0xD3A8AF, "BPG", "BPG (Begin Page, x'D3 A8 AF')", kOptionalName},
    {0xD3A8BB, "BGR", "BGR (Begin Graphics Object, x'D3 A8 BB')", kOptionalName},
    {0xD3A8C4, "BDG", "BDG (Begin Document Environment Group, x'D3 A8 C4')", kOptionalName},
    {0xD3A8C5, "BFG", "BFG (Begin Form Environment Group, x'D3 A8 C5')", kNameOnly},
    {0xD3A8C6, "BRG", "BRG (Begin Resource Group, x'D3 A8 C6')", kOptionalName},
    {0xD3A8C7, "BOG", "BOG (Begin Object Environment Group, x'D3 A8 C7')", kOptionalName},
    {0xD3A8C9, "BAG", "BAG (Begin Active Environment Group, x'D3 A8 C9')", kOptionalName},
    {0xD3A8CA, "BDM", "BDM (Begin Data Map, x'D3 A8 CA')", kDataMap},
    {0xD3A8CB, "BPM", "BPM (Begin Page Map, x'D3 A8 CB')", kNameOnly},
    {0xD3A8CC, "BMM", "BMM (Begin Medium Map, x'D3 A8 CC')", kMediumMap},
    {0xD3A8CD, "BFM", "BFM (Begin Form Map, x'D3 A8 CD')", kOptionalName},
    {0xD3A8CE, "BRS", "BRS (Begin Resource, x'D3 A8 CE')", kResource},
    {0xD3A8D9, "BSG", "BSG (Begin Resource Environment Group, x'D3 A8 D9')", kOptionalName},
    {0xD3A8DF, "BMO", "BMO (Begin Overlay, x'D3 A8 DF')", kFullName},
    {0xD3A8E3, "BDX", "BDX (Begin Data Map Transmission Subcase, x'D3 A8 E3')", kNameOnly},
    {0xD3A8EB, "BBC", "BBC (Begin Bar Code Object, x'D3 A8 EB')", kOptionalName},
    {0xD3A8FB, "BIM", "BIM (Begin Image Object, x'D3 A8 FB')", kOptionalName},
    {0xD3A95F, "EPS", "EPS (End Page Segment, x'D3 A9 5F')", kNameOnlyFromTwo},
    {0xD3A977, "ECA", "ECA (End Color Attribute Table, x'D3 A9 77')", kOptionalName},
    {0xD3A97B, "EII", "EII (End IM Image, x'D3 A9 7B')", kNameOnly},
    {0xD3A987, "ECP", "ECP (End Code Page, x'D3 A9 87')", kNameOnly},
    {0xD3A989, "EFN", "EFN (End Font, x'D3 A9 89')", kNameOnly},
    {0xD3A98A, "ECF", "ECF (End Coded Font, x'D3 A9 8A')", kNameOnly},
    {0xD3A992, "EOC", "EOC (End Object Container, x'D3 A9 92')", kOptionalName},
    {0xD3A99B, "EPT", "EPT (End Presentation Text Object, x'D3 A9 9B')", kOptionalName},
    {0xD3A9A5, "EPF", "EPF (End Print File, x'D3 A9 A5')", kOptionalName},
    {0xD3A9A7, "EDI", "EDI (End Document Index, x'D3 A9 A7')", kOptionalName},
    {0xD3A9A8, "EDT", "EDT (End Document, x'D3 A9 A8')", kOptionalName},
    {0xD3A9AD, "ENG", "ENG (End Named Group, x'D3 A9 AD')", kOptionalName},
    {0xD3A9AF, "EPG", "EPG (End Page, x'D3 A9 AF')", kOptionalName},
    {0xD3A9BB, "EGR", "EGR (End Graphics Object, x'D3 A9 BB')", kOptionalName},
    {0xD3A9C4, "EDG", "EDG (End Document Environment Group, x'D3 A9 C4')", kNameOnly},
    {0xD3A9C5, "EFG", "EFG (End Form Environment Group, x'D3 A9 C5')", kNameOnly},
    {0xD3A9C6, "ERG", "ERG (End Resource Group, x'D3 A9 C6')", kOptionalName},
    {0xD3A9C7, "EOG", "EOG (End Object Environment Group, x'D3 A9 C7')", kNameOnly},
    {0xD3A9C9, "EAG", "EAG (End Active Environment Group, x'D3 A9 C9')", kNameOnly},
    {0xD3A9CA, "EDM", "EDM (End Data Map, x'D3 A9 CA')", kNameOnly},
    {0xD3A9CB, "EPM", "EPM (End Page Map, x'D3 A9 CB')", kNameOnly},
    {0xD3A9CC, "EMM", "EMM (End Medium Map, x'D3 A9 CC')", kNameUnshown},
    {0xD3A9CD, "EFM", "EFM (End Form Map, x'D3 A9 CD')", kNameOnly},
    {0xD3A9CE, "ERS", "ERS (End Resource, x'D3 A9 CE')", kNameOnly},
    {0xD3A9D9, "ESG", "ESG (End Resource Environment Group, x'D3 A9 D9')", kNameOnly},
    {0xD3A9DF, "EMO", "EMO (End Overlay, x'D3 A9 DF')", kOptionalName},
    {0xD3A9E3, "EDX", "EDX (End Data Map Transmission Subcase, x'D3 A9 E3')", kNameOnly},
    {0xD3A9EB, "EBC", "EBC (End Bar Code Object, x'D3 A9 EB')", kOptionalName},
    {0xD3A9FB, "EIM", "EIM (End Image Object, x'D3 A9 FB')", kOptionalName},
};

bool Shown(Show rule, std::int32_t n)
{
    switch (rule) {
    case Show::Always: return true;
    case Show::WithData: return n >= 1;
    case Show::FromTwoBytes: return n >= 2;
    case Show::Never: return false;
    }
    // Reached only by a value outside the enumeration; the switch returns for all four rules.
    return false;
}

// The elements a field of this layout gives for `n` data bytes: the name
// "ABCDEFGH" (cut to the data), then bytes X'02' that make 2-byte triplets.
std::vector<std::string> ExpectedNames(const BeginEnd& field, std::int32_t n)
{
    const Layout& layout = field.layout;
    std::vector<std::string> names = {"NodeText", "SFName"};
    if (Shown(layout.name, n))
        names.push_back("Name");
    // The byte at offset 8 exists only from nine data bytes on.
    if (layout.ldFormat && n >= 9)
        names.push_back("LDFormat");
    if (layout.tripletOffset >= 0) {
        // A triplet needs both its bytes, so a single byte left over gives none. With 12 data
        // bytes and offset 8 there are triplets at 8 and 10; with offset 9 only the one at 9 fits,
        // since 11 + 2 is past the end.
        for (std::int32_t at = layout.tripletOffset; at + 2 <= n; at += 2)
            names.push_back("BeginTriplet");
    }
    // The resource name follows the triplets, and a registration comes after both.
    if (Shown(layout.resourceName, n))
        names.push_back("ShowResName");
    if (layout.addResource)
        names.push_back("AddResource");
    return names;
}

TEST(BeginEndFields, EveryIdentifierWithItsNamesStatusAndNameLayout)
{
    // Guards the table itself: a lost row would otherwise just go untested.
    ASSERT_EQ(std::size(kBeginEnd), 58U);
    const std::string name = "ABCDEFGH";
    for (const BeginEnd& field : kBeginEnd) {
        // Each length crosses a limit: 1 and 2 separate WithData from FromTwoBytes, 9 brings in
        // "LDFormat", 10 the first triplet at offset 8, and 12 the first one at offsets 9 and 10.
        for (const std::int32_t n : {0, 1, 2, 9, 10, 12}) {
            SCOPED_TRACE(std::string(field.acronym) + " with " + std::to_string(n) + " data bytes");
            Bytes data = ebcdic500(name.substr(0, std::min<std::size_t>(n, 8)));
            // The fill makes every pair of bytes after the name a complete triplet of length 2, so
            // the number of "BeginTriplet" elements shows where reading started.
            data.resize(static_cast<std::size_t>(n), 0x02);

            // A new core for each length, so that no definition name or kind from an earlier field
            // can affect the result.
            DecoderCore core;
            const Expected elements = DecodeFieldElements(core, field.id, data);
            // The middle byte of the identifier decides: 0xD3A8AF >> 8 & 0xFF is 0xA8, a Begin
            // field.
            EXPECT_EQ(core.intStatus, (field.id >> 8 & 0xFF) == 0xA8 ? StatusBeginSF : StatusEndSF);
            EXPECT_EQ(ValueOf(elements, "NodeText"), ElementValue(field.acronym));
            EXPECT_EQ(ValueOf(elements, "SFName"), ElementValue(field.sfName));

            // Only the elements that ExpectedNames knows are kept, in their order; the elements
            // inside a triplet would otherwise break the comparison.
            std::vector<std::string> names;
            for (const auto& [elementName, value] : elements) {
                if (elementName == "NodeText" || elementName == "SFName" || elementName == "Name" ||
                    elementName == "LDFormat" || elementName == "BeginTriplet" || elementName == "ShowResName" ||
                    elementName == "AddResource")
                    names.push_back(elementName);
            }
            EXPECT_EQ(names, ExpectedNames(field, n));

            // Fewer than eight bytes give a shorter name, not a padded one: two bytes read as
            // "AB".
            const std::string read = name.substr(0, std::min<std::size_t>(n, 8));
            if (Shown(field.layout.name, n)) {
                EXPECT_EQ(ValueOf(elements, "Name"), ElementValue(read));
            }
            if (Shown(field.layout.resourceName, n)) {
                EXPECT_EQ(ValueOf(elements, "ShowResName"), ElementValue(read));
            }
        }
    }
}

// Flag byte X'20' marks the field as segmented, which shows in its status. A Begin field raises
// the code page level and an End field lowers it, but never below 1.
TEST(BeginEndFields, SegmentedFieldsAndTheCodePageLevels)
{
    DecoderCore core;
    DecodeFieldElements(core, 0xD3A8AF, name8("P1"), 0x20);
    EXPECT_EQ(core.intStatus, 113);
    EXPECT_EQ(core.lngCPDepth, 2);
    DecodeFieldElements(core, 0xD3A9AF, name8("P1"), 0x20);
    EXPECT_EQ(core.intStatus, 121);
    EXPECT_EQ(core.lngCPDepth, 1);
    // An End field without its Begin stays at the lowest level.
    DecodeFieldElements(core, 0xD3A9A8, {});
    EXPECT_EQ(core.lngCPDepth, 1);
}

TEST(BeginEndFields, NamesAreReadInCodePage500AndTrimmed)
{
    DecoderCore core;
    // Set to 037 to show that names do not follow the current code page.
    core.lngCurrentCP = 37;
    // X'4F' is "|" in code page 037 but "!" in 500.
    Expected elements = DecodeFieldElements(core, 0xD3A8AF, Bytes{0x40, 0xC1, 0x4F, 0x40, 0x40, 0x40, 0x40, 0x40});
    EXPECT_EQ(ValueOf(elements, "Name"), ElementValue(" A!     "));
    // "Name" keeps all eight characters, while "ShowResName" loses the blanks on both sides.
    EXPECT_EQ(ValueOf(elements, "ShowResName"), ElementValue("A!"));

    elements = DecodeFieldElements(core, 0xD3A8AF, name8(""));
    EXPECT_EQ(ValueOf(elements, "Name"), ElementValue("        "));
    // A blank name still gives the element, with an empty value.
    EXPECT_EQ(ValueOf(elements, "ShowResName"), ElementValue(""));

    // A name of X'FF' bytes only is not set: one character.
    elements = DecodeFieldElements(core, 0xD3A8AF, Bytes(8, 0xFF));
    // The eight bytes collapse into one U+00FF, written here as its two UTF-8 bytes.
    EXPECT_EQ(ValueOf(elements, "Name"), ElementValue("\xC3\xBF"));
    EXPECT_EQ(ValueOf(elements, "ShowResName"), ElementValue("\xC3\xBF"));
    // A name that only begins with X'FFFF' is read as it stands (X'FF' has no
    // character in code page 500).
    elements = DecodeFieldElements(core, 0xD3A8AF, Bytes{0xFF, 0xFF, 0xC1, 0xC1, 0xC1, 0xC1, 0xC1, 0xC1});
    EXPECT_EQ(ValueOf(elements, "Name"), ElementValue("..AAAAAA"));
}

// An "AddResource" value reads kind/I/name/key. The kind comes from the Resource Object Type
// triplet: X'40' gives 1, X'41' gives 2, X'42' gives 3 and X'FB' gives 5. For kinds 1 to 3 the key
// is the name without its first two characters, so "C0ABC" has the key "ABC"; for the others it is
// the whole name.
TEST(BeginEndFields, BeginResourceRegistersItsKind)
{
    DecoderCore core;
    // The two zero bytes fill offsets 8 and 9. Without them the triplet would begin before offset
    // 10, where reading of triplets starts in this field.
    Expected elements = DecodeFieldElements(core, 0xD3A8CE, name8("C0ABC") + Bytes{0, 0} + ResourceObjectType(0x42));
    EXPECT_EQ(ValueOf(elements, "ShowResName"), ElementValue("C0ABC"));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"3/I/C0ABC/ABC"});
    // The registration has to be last, because its kind is known only after the triplets have been
    // read.
    EXPECT_EQ(elements.back().first, "AddResource");

    // Each resource has its own kind: one without a Resource Object Type
    // triplet is not filed under the kind of the one before.
    elements = DecodeFieldElements(core, 0xD3A8CE, name8("S1LOGO"));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"0/I/S1LOGO/S1LOGO"});
    elements = DecodeFieldElements(core, 0xD3A8CE, name8("S1LOGO") + Bytes{0, 0} + ResourceObjectType(0xFB));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"5/I/S1LOGO/S1LOGO"});
    // An object type the kinds do not list leaves the kind 0.
    elements = DecodeFieldElements(core, 0xD3A8CE, name8("X") + Bytes{0, 0} + ResourceObjectType(0x01));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"0/I/X/X"});

    // Code pages and character sets are keyed without their prefix; a name
    // of two characters has an empty key.
    elements = DecodeFieldElements(core, 0xD3A8CE, name8("T1V10500") + Bytes{0, 0} + ResourceObjectType(0x41));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"2/I/T1V10500/V10500"});
    elements = DecodeFieldElements(core, 0xD3A8CE, name8("C0") + Bytes{0, 0} + ResourceObjectType(0x40));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"1/I/C0/"});
}

TEST(BeginEndFields, DataMapsAndMediumMapsAreListedUnderTheirDefinition)
{
    DecoderCore core;
    // Before any page or form definition the definition's name is empty.
    Expected elements = DecodeFieldElements(core, 0xD3A8CA, name8("D1"));
    // The listed name is the definition's name followed by the map's in brackets; the key is the
    // map's name alone. With no definition yet, only the blank before the bracket is left.
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"7/I/ (D1)/D1"});

    // A definition (X'FE' here, X'FD' below) is not registered itself. Its name is kept for the
    // maps that follow.
    elements = DecodeFieldElements(core, 0xD3A8CE, name8("F1X") + Bytes{0, 0} + ResourceObjectType(0xFE));
    EXPECT_FALSE(Contains(elements, "AddResource"));
    elements = DecodeFieldElements(core, 0xD3A8CC, name8("M1"));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"8/I/F1X (M1)/M1"});

    elements = DecodeFieldElements(core, 0xD3A8CE, name8("P1X") + Bytes{0, 0} + ResourceObjectType(0xFD));
    elements = DecodeFieldElements(core, 0xD3A8CA, name8("D2") + Bytes{0x05});
    // X'05' is the byte at offset 8, right after the padded name.
    EXPECT_EQ(ValueOf(elements, "LDFormat"), ElementValue(std::uint8_t{5}));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"7/I/P1X (D2)/D2"});
    // The definition's name stays after its resource has ended.
    DecodeFieldElements(core, 0xD3A9CE, name8("P1X"));
    elements = DecodeFieldElements(core, 0xD3A8CC, name8("M2"));
    // One remembered name serves both kinds of map, and the latest definition wins: this medium
    // map goes under P1X, although M1 was listed under F1X.
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"8/I/P1X (M2)/M2"});
}

// A fully qualified name of type X'8D' names a medium map. It is registered as kind 10 with "E" in
// place of the "I" that a map or resource gets from its own Begin field.
TEST(BeginEndFields, PagesAndGroupsReferToTheirMediumMap)
{
    DecoderCore core;
    Expected elements = DecodeFieldElements(core, 0xD3A8AD, name8("G1") + FullyQualifiedName(0x8D, "MM1"));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"10/E/MM1/MM1"});
    EXPECT_EQ(elements[elements.size() - 2].first, "ShowResName");

    // The reference belongs to one field only, so MM1 from group G1 must not be registered again
    // for G2.
    elements = DecodeFieldElements(core, 0xD3A8AD, name8("G2"));
    EXPECT_FALSE(Contains(elements, "AddResource"));

    elements = DecodeFieldElements(core, 0xD3A8AF, name8("P1") + FullyQualifiedName(0x8D, "MM2"));
    EXPECT_EQ(ValuesOf(elements, "AddResource"), std::vector<ElementValue>{"10/E/MM2/MM2"});
    elements = DecodeFieldElements(core, 0xD3A8AF, name8("P2"));
    EXPECT_FALSE(Contains(elements, "AddResource"));

    // A page without data but with an extension shows the current name; it
    // never registers the medium map of an earlier page.
    DecodeFieldElements(core, 0xD3A8AF, name8("P3") + FullyQualifiedName(0x8D, "MM3"));
    // Built by hand because this field needs a flag byte and an extension but no data.
    Field extended;
    extended.id = 0xD3A8AF;
    extended.flags = 0x80;
    extended.extension = Bytes{0x02, 0x00};
    // Clears what was collected for P3, whose "AddResource" for MM3 would otherwise make the last
    // check fail.
    core.ClearCollections();
    LoadField(core, AfpBuilder::structuredField(extended));
    core.DecodeStructuredField();
    elements = ToPairs(core.Elements());
    EXPECT_EQ(ValueOf(elements, "ShowResName"), ElementValue("P3"));
    EXPECT_FALSE(Contains(elements, "AddResource"));
}

TEST(BeginEndFields, ResourceGroupsFontsAndContinuation)
{
    DecoderCore core;
    // The flag follows the Begin and End fields even when they carry no data.
    DecodeFieldElements(core, 0xD3A8C6, {});
    EXPECT_TRUE(core.bolInResourceGroup);
    DecodeFieldElements(core, 0xD3A9C6, {});
    EXPECT_FALSE(core.bolInResourceGroup);

    DecodeFieldElements(core, 0xD3A889, name8("F1"));
    EXPECT_TRUE(core.bolFNNPending);

    // Presentation text, graphics, images, page segments and object
    // containers start their object content afresh; other fields keep the count.
    for (const std::uint32_t id : {0xD3A89BU, 0xD3A8BBU, 0xD3A8FBU, 0xD3A85FU, 0xD3A892U}) {
        // Set again for every identifier, so that each reset is seen on its own and not left over
        // from the one before.
        core.intContinuationCount = 3;
        DecodeFieldElements(core, id, name8("O1"));
        EXPECT_EQ(core.intContinuationCount, 0) << std::hex << id;
    }
    // The counterexample: a page leaves the count at 3.
    core.intContinuationCount = 3;
    DecodeFieldElements(core, 0xD3A8AF, name8("P1"));
    EXPECT_EQ(core.intContinuationCount, 3);
}

TEST(BeginEndFields, ObjectContainersStartAndEndTheirData)
{
    DecoderCore core;
    // Stands for data left from an earlier container. The Begin field must cut it back to a single
    // zero byte, not to an empty array.
    core.bytContainerData = {0, 1, 2, 3};
    DecodeFieldElements(core, 0xD3A892, name8("CMR1") + ObjectClassification(0xF0, 57));
    EXPECT_TRUE(core.bolCMRContainer);
    EXPECT_EQ(core.bytContainerData, ByteArray{0});
    // One collected byte after the leading zero, to see whether the End field keeps it.
    core.bytContainerData = {0, 7};
    const Expected end = DecodeFieldElements(core, 0xD3A992, name8("CMR1"));
    EXPECT_FALSE(core.bolCMRContainer);
    EXPECT_FALSE(core.bolMOContainer);
    // The collected data stay for the colour resource's decoder.
    EXPECT_EQ(core.bytContainerData, (ByteArray{0, 7}));

    // A container of another kind leaves the buffer as it is.
    DecodeFieldElements(core, 0xD3A892, name8("OBJ1") + ObjectClassification(0x40, 25));
    EXPECT_EQ(core.bytContainerData, (ByteArray{0, 7}));

    // End Resource clears the container kinds, whatever its length.
    DecodeFieldElements(core, 0xD3A892, name8("MO1") + ObjectClassification(0xA8, 67));
    EXPECT_TRUE(core.bolMOContainer);
    DecodeFieldElements(core, 0xD3A9CE, {});
    EXPECT_FALSE(core.bolMOContainer);
}

}  // namespace
}  // namespace quillmark::testing
