// Fonts with an encoding of their own: the X'01' triplet of a Map Coded Font
// or Map Data Resource group names the encoding of the font it maps, given
// to the font's local identifier, and does not switch the field's code page.

#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/support/GroupNameCases.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kMCF2 = 0xD3AB8A;
constexpr std::uint32_t kMDR = 0xD3ABC3;

Bytes LocalId(std::uint8_t id) { return triplet(0x24, Bytes{0x05, id}); }
Bytes Encoding(std::uint16_t codepage) { return triplet(0x01, be16(0) + be16(codepage)); }

bool HasValue(const Expected& elements, const std::string& value)
{
    for (const auto& [name, element] : elements) {
        if (element == ElementValue(value))
            return true;
    }
    return false;
}

TEST(FontEncodings, AMapGivesTheEncodingToTheFontAndKeepsTheCodepageOfItsNames)
{
    for (const std::uint32_t id : {kMCF2, kMDR}) {
        DecoderCore core;
        core.lngCPAutoDetect = 1;
        const Expected elements = DecodeBody(
            core, id,
            RepeatingGroup(LocalId(1) + Encoding(1200) + FullyQualifiedName(0x8E, "TTFONT01")) +
                RepeatingGroup(FullyQualifiedName(0x8E, "EBCFONT2") + LocalId(2)) + RepeatingGroup(Encoding(500) + LocalId(3)));
        // The names after the X'01' triplet are read in the field's code page.
        EXPECT_TRUE(HasValue(elements, "TTFONT01")) << id;
        EXPECT_TRUE(HasValue(elements, "EBCFONT2")) << id;
        EXPECT_EQ(core.lngCurrentCP, 37);
        ASSERT_NE(core.fontEncodings, nullptr);
        EXPECT_EQ(core.fontEncodings->lngCodepage[1], 1200);
        EXPECT_EQ(core.fontEncodings->lngCodepage[2], 0);
        EXPECT_EQ(core.fontEncodings->lngCodepage[3], 500);
        core.SelectTextFont(1);
        EXPECT_EQ(core.TextCodepage(), 1200);
        core.SelectTextFont(2);
        EXPECT_EQ(core.TextCodepage(), 37);
    }
}

Bytes FontName(std::uint8_t type, const Bytes& name) { return triplet(0x02, Bytes{type, 0x00} + name); }

// An Object Classification of a TrueType font with its type name (in the
// input code page, 037) at offset 24.
Bytes TrueTypeClassification()
{
    Bytes typeName = ebcdic037("TrueType font");
    typeName.resize(32, 0x40);
    return triplet(0x10, Bytes{0x00, 0x10, 0x00, 0x00, 0x00, 0x00} +
                             Bytes{0x06, 0x07, 0x2B, 0x12, 0x00, 0x04, 0x01, 0x01, 0x33} + Filled(7) + typeName);
}

std::vector<ElementValue> Contents(const Expected& elements) { return ValuesOf(elements, "Content"); }

TEST(FontEncodings, TheNamesOfAGroupAreReadInTheEncodingItDeclaresWhereverItStands)
{
    for (const std::uint32_t id : {kMCF2, kMDR}) {
        SCOPED_TRACE(id);
        DecoderCore core;
        core.lngCPAutoDetect = 1;
        const Expected elements = DecodeBody(
            core, id,
            // The encoding first, the name after it; the name first; a group
            // without an encoding of its own; the same names with a code page
            // that does not exist.
            RepeatingGroup(Encoding(1200) + FontName(0xDE, Utf16("DejaVuSans")) + TrueTypeClassification()) +
                RepeatingGroup(FontName(0xDE, Utf16("Second")) + FontName(0x07, Utf16("Family")) + Encoding(1200)) +
                RepeatingGroup(FontName(0xDE, ebcdic037("EBCFONT"))) +
                RepeatingGroup(Encoding(999) + FontName(0xDE, ebcdic037("NOCP"))));
        EXPECT_EQ(Contents(elements), (std::vector<ElementValue>{ElementValue("DejaVuSans"), ElementValue("Second"),
                                                                 ElementValue("Family"), ElementValue("EBCFONT"),
                                                                 ElementValue("NOCP")}));
        // The type name keeps the input code page, and so does the field after.
        EXPECT_EQ(ValueOf(elements, "ObjectTypeName"), ElementValue(std::string("TrueType font") + std::string(19, ' ')));
        EXPECT_EQ(core.lngCurrentCP, 37);
        EXPECT_EQ(core.NameCodepage(), 37);
        if (id == kMDR) {
            // The map registers the fonts under their names.
            const std::vector<ElementValue> resources = ValuesOf(elements, "AddResource");
            ASSERT_EQ(resources.size(), 4U);
            EXPECT_NE(resources[0].AsString().find("DejaVuSans"), std::string::npos) << resources[0].AsString();
            EXPECT_NE(resources[1].AsString().find("Second"), std::string::npos) << resources[1].AsString();
        }
    }
}

TEST(FontEncodings, TheLastX01TripletOfAGroupThatNamesACodepageOfTheRegistryCounts)
{
    for (const GroupNameCase& c : GroupNameCases()) {
        for (const std::uint32_t id : {kMCF2, kMDR}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(id));
            DecoderCore core;
            core.lngCPAutoDetect = 1;
            const Expected elements = DecodeBody(core, id, RepeatingGroup(LocalId(1) + c.triplets));
            EXPECT_EQ(Contents(elements), (std::vector<ElementValue>{ElementValue(c.name)}));
            EXPECT_EQ(core.fontEncodings ? core.fontEncodings->lngCodepage[1] : 0, c.encoding);
            if (id == kMDR) {
                const ElementValue resource("4/E/" + c.name + "/" + c.name);
                EXPECT_EQ(ValuesOf(elements, "AddResource"), (std::vector<ElementValue>{resource}));
            }
            EXPECT_EQ(core.lngCurrentCP, 37);
        }
    }
}

TEST(FontEncodings, AnObjectClassificationInAResourceWhoseNamesAreInUtf16KeepsItsTextsReadable)
{
    // A TrueType font resource declares UTF-16 for its names: its object
    // container's classification still reads its single-byte texts.
    constexpr std::uint32_t kBOC = 0xD3A892;
    DecoderCore core;
    core.lngCPAutoDetect = 1;
    core.SwitchInputCodepage(1200);
    Bytes version = ebcdic037("V1");
    version.resize(8, 0x40);
    Bytes company = ebcdic037("Maker");
    company.resize(32, 0x40);
    const Expected elements = DecodeBody(core, kBOC, name8("OC000001") + TrueTypeClassification());
    EXPECT_EQ(ValueOf(elements, "ObjectTypeName"), ElementValue(std::string("TrueType font") + std::string(19, ' ')));
    // Version and company too, in a classification that carries them.
    Bytes longer = TrueTypeClassification();
    longer.insert(longer.end(), version.begin(), version.end());
    longer.insert(longer.end(), company.begin(), company.end());
    longer[0] = static_cast<std::uint8_t>(longer.size());
    const Expected full = DecodeBody(core, kBOC, name8("OC000001") + longer);
    EXPECT_EQ(ValueOf(full, "ObjectVersion"), ElementValue(std::string("V1") + std::string(6, ' ')));
    EXPECT_EQ(ValueOf(full, "ObjectCompany"), ElementValue(std::string("Maker") + std::string(27, ' ')));
}

TEST(FontEncodings, WithAutoDetectionOffTheNamesKeepTheInputCodepage)
{
    DecoderCore core;
    core.lngCPAutoDetect = 0;
    const Expected elements = DecodeBody(core, kMDR, RepeatingGroup(Encoding(1200) + FontName(0xDE, ebcdic037("PLAIN"))));
    EXPECT_EQ(Contents(elements), (std::vector<ElementValue>{ElementValue("PLAIN")}));
}

TEST(FontEncodings, AMapThatChangesAFontMakesANewTableAndLeavesTheOldOneAsItWas)
{
    DecoderCore core;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1) + Encoding(1200)));
    const std::shared_ptr<const FontEncodings> before = core.fontEncodings;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1)));
    EXPECT_EQ(before->lngCodepage[1], 1200);
    EXPECT_EQ(core.fontEncodings->lngCodepage[1], 0);
    // The same values again: the table is kept.
    const std::shared_ptr<const FontEncodings> same = core.fontEncodings;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1)));
    EXPECT_EQ(core.fontEncodings, same);
}

TEST(FontEncodings, WithAutoDetectionOffNothingChanges)
{
    DecoderCore core;
    core.lngCPAutoDetect = 0;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1) + Encoding(1200)));
    EXPECT_EQ(core.fontEncodings, nullptr);
    EXPECT_EQ(core.lngCurrentCP, 37);
}

}  // namespace
}  // namespace quillmark::testing
