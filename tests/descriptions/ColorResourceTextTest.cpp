// The description of colour management resources: the items as the decoder
// gives them and the lines they write into the group buffer.

#include "descriptions/ObjectContentText.h"

#include "decoder/DecoderCore.h"
#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// A bare 128 in an item list is an int; the cast gives the item a one-byte value instead.
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }


// Describe sends one list of items straight to BuildColorResourceText, and ExpectLines runs a
// table of such lists. Both work on the inherited context and messages, so a case must not leave
// anything behind for the next one.
class ColorResourceText : public DescriptionTest {
protected:
    // The items travel through two parallel arrays of the context, names in one and values at the
    // same index in the other. The arrays are emptied again after the call, and the result is a
    // copy of what the group buffer then holds.
    std::string Describe(const Expected& items)
    {
        // Both arrays begin with one unused element, so the first item stands at index 1.
        StringArray names(1);
        ValueArray values(1);
        for (const auto& [name, value] : items) {
            names.push_back(name);
            values.push_back(value);
        }
        // Five empty elements follow the items, which gives the walk an empty name to stop at and
        // room to look ahead. Two items make arrays of 1 + 2 + 5 = 8 elements. The values are
        // resized to the same length to keep the indexes parallel.
        names.resize(names.size() + 5);
        values.resize(names.size());
        context.varGroupElementType = names;
        context.varGroupElementValue = values;
        BuildColorResourceText(context);
        context.varGroupElementType = {};
        context.varGroupElementValue = {};
        return std::string(context.strGroupBuffer.Written());
    }

    struct Case {
        const char* what;
        Expected items;
        std::string lines;
        std::string message;  // empty: none
    };
    void ExpectLines(const std::vector<Case>& cases)
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // The expected lines and message belong to one case alone, so the field is begun anew
            // and the recorded messages are dropped before the builder runs.
            BeginField();
            messages.rows.clear();
            EXPECT_EQ(Describe(c.items), c.lines);
            if (c.message.empty()) {
                EXPECT_TRUE(messages.rows.empty());
            } else {
                // The assertion has to come before the access to rows[0], which would be out of
                // range with no message recorded. A failure returns from ExpectLines, so the
                // remaining cases of the table are not run.
                ASSERT_EQ(messages.rows.size(), 1u);
                EXPECT_EQ(messages.rows[0], (RecordedMessage{"Content", "E", c.message, true}));
            }
            // A repetition indents the lines inside it by a tab; its end has to take that tab
            // back, or the following lines would drift to the right.
            EXPECT_EQ(context.strIndent, "");
        }
    }
};

// Covers how the item list is walked. An empty name ends it, so the size 6 behind it is not
// written, while an unknown name is passed over and the walk goes on. BeginRepetition writes a
// heading with its number, whether that is an int or a Double, and indents the lines up to
// EndRepetition.
TEST_F(ColorResourceText, WalkBracketsAndHeader)
{
    // Unknown codes differ in weight: an unknown CMR type or field type is red and reported, but
    // an unlisted medium colour or finish counts as custom and is neither. Counts are grouped by
    // thousands, 1234567 as 1,234,567. A Boolean under CMRValueNum is written as a number, true as
    // -1.
    ExpectLines({
        {"empty group", {}, "", ""},
        {"nothing after an empty name", {{"CMRSize", 5}, {"", 0}, {"CMRSize", 6}}, Lines({"CMR size: 5"}), ""},
        {"unknown names are skipped", {{"Whatever", 1}, {"CMRSize", 1234567}}, Lines({"CMR size: 1,234,567"}), ""},
        {"repetition",
         {{"BeginRepetition", 1}, {"CMRTag", "00 04"}, {"CMRValueStr", "Hi"}, {"EndRepetition", 1}},
         "\r\n" + std::string(BoldOn) + "Element 1" + std::string(BoldOff) + "\r\n" +
             Lines({"\tCMR tag: Comment", "\tValue: \"Hi\""}),
         ""},
        {"palette entry number as a Double", {{"BeginRepetition", 2.0}, {"EndRepetition", 2.0}},
         "\r\n" + std::string(BoldOn) + "Element 2" + std::string(BoldOff) + "\r\n", ""},
        {"CMR type", {{"CMRType", "00 43 00 43"}}, Lines({"CMR type: Color Conversion"}), ""},
        {"unknown CMR type", {{"CMRType", "00 41 00 42"}}, Lines({"CMR type: " + RedText("Unknown (00 41 00 42)")}),
         "CMR: CMR type: Unknown (00 41 00 42)"},
        {"medium colour", {{"CMRMColor", "00 67 00 72 00 79"}}, Lines({"Medium color: gray"}), ""},
        {"custom medium colour", {{"CMRMColor", "00 41 00 42 00 43"}},
         Lines({"Medium color: custom (00 41 00 42 00 43)"}), ""},
        {"custom medium finish", {{"CMRMFinish", "00 41 00 42"}}, Lines({"Medium finish: custom (00 41 00 42)"}), ""},
        {"alias", {{"CMRAlias", "ab"}}, Lines({"CMR alias name: \"ab\""}), ""},
        {"tag with three r", {{"CMRTag", "10 25"}}, Lines({"CMR tag: Arrray Height"}), ""},
        {"field type", {{"CMRFieldType", U8(5)}, {"CMRCount", 300}}, Lines({"Field type: BYTE", "Count: 300"}), ""},
        {"field type 3", {{"CMRFieldType", U8(3)}}, Lines({"Field type: " + RedText("Unknown (3)")}),
         "CMR: Field type: Unknown (3)"},
        {"Boolean values", {{"CMRValueNum", true}, {"CMRValueNum", false}}, Lines({"Value: -1", "Value: 0"}), ""},
        {"hex and time", {{"CMRValueHex", "01 02"}, {"TimeStamp", "2008/03/14 09:05:00 +01:00"}},
         Lines({"Value: x'01 02'", "Time stamp: 2008/03/14 09:05:00 +01:00"}), ""},
        {"truncated data", {{"DataTruncated", "ICC tag table"}}, Lines({RedText("ICC tag table: truncated")}),
         "CMR: ICC tag table: truncated"},
    });
}

// Component intensities are shares of 255: 128 gives 50.196 and is written as 50.2 %, while 1
// gives 0.392 and keeps two decimals as 0.39 %, where one decimal would leave 0.4.
TEST_F(ColorResourceText, SubsetsPalettesAndLinkTables)
{
    // The 16-bit CIELab values are scaled to their ranges. L* runs from 0 to 100 over 0 to 65535.
    // For a* and b* the value is divided by 257 and lowered by 128, so 65535 gives 255 - 128 =
    // 127.0 and 32768 gives 127.5 - 128 = -0.5. Booleans of a link table are written as words,
    // unlike those under CMRValueNum.
    ExpectLines({
        {"components",
         {{"CPGComponentCyan", U8(128)}, {"CPGComponentCyan", U8(255)}, {"CPGComponentCyan", U8(0)},
          {"CPGComponentCyan", U8(1)}},
         Lines({"Intensity of cyan: 128 (50.2 %)", "Intensity of cyan: 255 (100.0 %)", "Intensity of cyan: 0 (0.0 %)",
                "Intensity of cyan: 1 (0.39 %)"}),
         ""},
        {"CIELab",
         {{"CPGCIELabValL", 65535}, {"CPGCIELabValL", 0}, {"CPGCIELabVala", 0}, {"CPGCIELabVala", 65535},
          {"CPGCIELabValb", 32768}},
         Lines({"CIELab L* component: 100.0", "CIELab L* component: 0.0", "CIELab a* component: -128.0",
                "CIELab a* component: 127.0", "CIELab b* component: -0.5"}),
         ""},
        {"ICC subset", {{"CMRICCSubsetID", U8(8)}}, Lines({"Subset type: N-Component LUT-based output profiles"}), ""},
        {"unknown halftone subset", {{"CMRHTSubsetID", U8(5)}}, Lines({"Subset type: " + RedText("Unknown (5)")}),
         "CMR: Subset type: Unknown (5)"},
        {"rendering intent", {{"CMRRenderingIntent", U8(0)}}, Lines({"Rendering Intent: Perceptual"}), ""},
        {"link table",
         {{"LUTPrecision", U8(1)}, {"LUTSaturation", true}, {"LUTMediaRelative", false}, {"LUTGridPoints", "11 11 11"}},
         Lines({"Precision of data elements: 1-byte unsigned binary", "Saturation: true",
                "Media-relative colorimetric: false",
                "Number of grid points per component of input color space: x'11 11 11'"}),
         ""},
        {"unknown precision", {{"LUTPrecision", U8(3)}},
         Lines({"Precision of data elements: " + RedText("Unknown (3)")}), "CMR: Precision of data elements: Unknown (3)"},
    });
}

// Media attributes are looked up as whole codes, not as a set of bits: 5 has a text of its own and
// is not read as 1 and 4 together. An empty platform has no special case and is reported as
// unknown, with nothing between the brackets.
TEST_F(ColorResourceText, IccProfile)
{
    // Unknown tag signatures turn red without a message, whereas an unknown tag type is also
    // reported. AS0A is recognised as a private tag but ASA0 is not, so the order of the
    // characters after "AS" matters. Signatures shorter than four characters, such as "FF", are
    // matched as they are.
    ExpectLines({
        {"device class", {{"ICCHDevClass", "mntr"}}, Lines({"Profile/Device class: Display device profile"}), ""},
        {"platforms", {{"ICCHPlatform", "SGI"}, {"ICCHPlatform", "MSFT"}},
         Lines({"Primary platform: Silicon Graphics, Inc.", "Primary platform: Microsoft Corporation"}), ""},
        {"empty platform", {{"ICCHPlatform", ""}}, Lines({"Primary platform: " + RedText("Unknown ()")}),
         "CMR: Primary platform: Unknown ()"},
        {"media attributes",
         {{"ICCHMediaAttr", std::int16_t{1}}, {"ICCHMediaAttr", std::int16_t{4}}, {"ICCHMediaAttr", std::int16_t{5}},
          {"ICCHMediaAttr", std::int16_t{8}}},
         Lines({"Device media attributes: Reflective", "Device media attributes: Matte",
                "Device media attributes: Media polarity positive", "Device media attributes: Black & White"}),
         ""},
        {"embedded", {{"ICCHEmbedProfile", true}}, Lines({"Embedded Profile: true"}), ""},
        {"tag signatures",
         {{"ICCTagSig", "desc"}, {"ICCTagSig", "A2B2"}, {"ICCTagSig", "AS42"}, {"ICCTagSig", "AS0A"},
          {"ICCTagSig", "HDM"}, {"ICCTagSig", "trc"}, {"ICCTagSig", "FF"}, {"ICCTagSig", "vcgt"}},
         Lines({"Tag signature: profileDescriptionTag (desc)", "Tag signature: AToB2TAG (A2B2)",
                "Tag signature: Adobe Systems private tag (AS42)", "Tag signature: Adobe Systems private tag (AS0A)",
                "Tag signature: Heidelberger Druckmaschinen private tag (HDM)",
                "Tag signature: Apple Computer private tag (trc)", "Tag signature: Fuji Film private tag (FF)",
                "Tag signature: Apple Computer private tag (vcgt)"}),
         ""},
        {"unknown signatures are only red", {{"ICCTagSig", "meta"}, {"ICCTagSig", "ASA0"}},
         Lines({"Tag signature: " + RedText("Unknown (meta)"), "Tag signature: " + RedText("Unknown (ASA0)")}), ""},
        {"tag types", {{"ICCTagType", "mAB"}, {"ICCTagType", "vcgt"}, {"ICCTagType", "clrt"}},
         Lines({"Tag type: lutAToBType (mAB)", "Tag type: Video Card Gamma Table (vcgt)",
                "Tag type: colorantTypeType (clrt)"}),
         ""},
        {"unknown tag type", {{"ICCTagType", "zzzz"}}, Lines({"Tag type: " + RedText("Unknown (zzzz)")}),
         "CMR: Tag type: Unknown (zzzz)"},
    });
}

// A colour management resource around a real ICC profile, from the object
// container's fields to the text of the node after its Begin field.
TEST_F(ColorResourceText, EmbeddedProfileEndToEnd)
{
    // The checks below need a real tag table, so the test depends on a profile at this fixed path
    // and is skipped on a machine without it.
    std::ifstream in("/usr/share/color/icc/sRGB.icc", std::ios::binary);
    if (!in)
        GTEST_SKIP() << "no sRGB profile installed";
    // The stream buffer iterators deliver every byte; formatted stream iterators would skip bytes
    // that look like white space and shift the profile's offsets.
    const Bytes profile{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    // The header is zero but for the four bytes 00 43 00 43 at offsets 26 to 29, which become the
    // line "CMR type: Color Conversion".
    Bytes header(164, 0);
    const Bytes type = {0, 'C', 0, 'C'};
    std::copy(type.begin(), type.end(), header.begin() + 26);
    // One table entry takes 2 + 2 + 4 + 4 = 12 bytes. Its last number, 24, is the distance from
    // the start of this entry to the profile: 12 bytes of entry and 12 of end marker. Adding
    // another entry means raising it by 12.
    const Bytes entry = be16(0x3015) + Bytes{0, 5} + be32(static_cast<std::uint32_t>(profile.size())) + be32(24);
    // The end marker is as long as an entry, 2 + 10 bytes, which the distance of 24 above counts
    // on.
    const Bytes end = be16(0xFFFF) + Bytes(10, 0);
    const Bytes cmr = header + entry + end + profile;

    DecoderCore core;
    // The container is filled from index 1, with one filler byte at index 0, so the resource's
    // first byte stands at index 1.
    core.bytContainerData.assign(1, 0);
    core.bytContainerData.insert(core.bytContainerData.end(), cmr.begin(), cmr.end());
    core.DecodeColorResource();
    Expected elements = ToPairs(core.Elements());

    BeginField();
    Walk(elements);
    const std::string text(context.strGroupBuffer.Written());
    EXPECT_NE(text.find("CMR type: Color Conversion"), std::string::npos);
    // The number of tabs shows the nesting: one for a line inside the tag's repetition, two for
    // the lines of the profile held by that tag.
    EXPECT_NE(text.find("\tCMR tag: Encapsulated ICC Profile\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\tFile signature: \"acsp\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\tProfile/Device class: Display device profile\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\tTag signature: profileDescriptionTag (desc)\r\n"), std::string::npos);
    EXPECT_NE(text.find(std::string(BoldOn) + "Element ICC-Tag 1" + std::string(BoldOff)), std::string::npos);
    // Both this check and the one for messages are needed. An unknown tag signature is red but not
    // reported, so an empty message list alone would not reveal it. The text is printed on failure
    // to show which value was unknown.
    EXPECT_EQ(text.find(std::string(Red)), std::string::npos) << text;
    EXPECT_TRUE(messages.rows.empty());
    // The nested repetitions of the profile have to take back as many tabs as they added.
    EXPECT_EQ(context.strIndent, "");
}

}  // namespace
}  // namespace quillmark::testing
