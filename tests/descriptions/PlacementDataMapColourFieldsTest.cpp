// The lines of placement, overlay, link and preprocessing fields, of data
// maps and record descriptors, and of colour management and locale fields,
// as the record walk writes them.
#include "descriptions/RecordWalk.h"

#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// Holds one of two kinds of case. A known value gives the full lines and leaves the label empty;
// an unknown value gives its label and shown value, from which ExpectLines builds the expected
// text itself.
struct LineCase {
    Expected elements;
    std::string lines;    // after the indent of the first line
    // Being empty is what selects the checks for a known value. The default lets such a case be
    // written with two members only.
    std::string label{};  // the label of an unknown value, or empty
    std::string shown{};  // the value shown in its brackets
};

class PlacementDataMapColourFields : public DescriptionTest {
protected:
    // Checks a value in up to four places: the written text, the messages, and the captions of the
    // field and of its group. Each case begins a field of its own, because an unknown value also
    // changes captions, and that mark must not reach the next case.
    void ExpectLines(std::span<const LineCase> cases)
    {
        for (const LineCase& c : cases) {
            // Joins all three strings, since an unknown case has no lines and would otherwise be
            // traced under an empty name.
            SCOPED_TRACE(c.lines + c.label + " " + c.shown);
            messages.Clear();
            BeginField();
            // A plain caption for every case, so the red prefix expected of the group further down
            // can only come from this walk and not from an earlier unknown value.
            group.SetText("Page 1");
            context.strIndent = "\t";
            Walk(c.elements);
            if (c.label.empty()) {
                EXPECT_EQ(Written(), "\t" + c.lines);
                EXPECT_TRUE(messages.rows.empty());
                EXPECT_FALSE(field.Text().starts_with("<color=clred>"));
            } else {
                // A reference system of 2, for instance, gives "Reference coordinate system:
                // Unknown (2)". The text has the unknown part in red, while the message has the
                // same words without markers.
                const std::string unknown = "Unknown (" + c.shown + ")";
                EXPECT_EQ(Written(), "\t" + c.label + ": " + std::string(Red) + unknown + std::string(Standard) +
                                         "\r\n");
                EXPECT_EQ(messages.rows,
                          (std::vector<RecordedMessage>{{"Content", "E", c.label + ": " + unknown, true}}));
                // The mark climbs from the field to the group that holds it. Only the start of the
                // caption is compared, so the tests do not depend on the wording behind it.
                EXPECT_TRUE(field.Text().starts_with("<color=clred>"));
                EXPECT_TRUE(group.Text().starts_with("<color=clred>"));
            }
        }
    }
};

// Gives the element the byte type that a bare literal, being an int, would not have. Arguments
// have to stay within 0 to 255, as the cast would wrap a larger one: 256 would become 0.
ElementValue u8(int v) { return ElementValue(static_cast<std::uint8_t>(v)); }
ElementValue i16(int v) { return ElementValue(static_cast<std::int16_t>(v)); }

// Builds the case of an unknown value and leaves its lines empty. The shown value is passed as
// text because its form may differ from the element, as with a flag of 1.0 that is shown as "1".
LineCase Unknown(Expected elements, std::string label, std::string shown)
{
    return {std::move(elements), {}, std::move(label), std::move(shown)};
}

TEST_F(PlacementDataMapColourFields, PlacementOverlayLinkAndPreprocessing)
{
    // The page position packs two values in one byte. The high half is the partition, with 0 for a
    // single page, and the low half is the side: 0x21 is partition 2, back, and 0xF0 is partition
    // 15, front. Sides 1 and 2 both read as back. An overlay type of 0 reads as rastered like 2,
    // without an error. The page count lines end with an extra blank line, which the unknown value
    // 7 does not get. Group types 0 and 4 lie just outside the valid 1 to 3.
    const LineCase cases[] = {
        {{{"PagePosition", u8(0x00)}}, "Page position: Single Page, Front\r\n"},
        {{{"PagePosition", u8(0x01)}}, "Page position: Single Page, Back\r\n"},
        {{{"PagePosition", u8(0x02)}}, "Page position: Single Page, Back\r\n"},
        {{{"PagePosition", u8(0x21)}}, "Page position: N-up Partition 2, Back\r\n"},
        {{{"PagePosition", u8(0xF0)}}, "Page position: N-up Partition 15, Front\r\n"},
        {{{"OVLType", i16(1)}}, "Overlay type: Coded\r\n"},
        {{{"OVLType", i16(2)}}, "Overlay type: Rastered\r\n"},
        {{{"OVLType", i16(0)}}, "Overlay type: Rastered\r\n"},
        {{{"ResetFidelity", i16(1)}}, "Replace/Add following settings: Replace\r\n"},
        {{{"ResetFidelity", i16(2)}}, "Replace/Add following settings: Add\r\n"},
        {{{"RefCSys", u8(0)}}, "Reference coordinate system: Text (from LND/RCD)\r\n"},
        {{{"RefCSys", u8(1)}}, "Reference coordinate system: Page/Overlay\r\n"},
        Unknown({{"RefCSys", u8(2)}}, "Reference coordinate system", "2"),
        {{{"LinkType", i16(1)}}, "Link Type: Navigation\r\n"},
        {{{"LinkType", i16(2)}}, "Link Type: Annotation\r\n"},
        {{{"LinkType", i16(3)}}, "Link Type: Appendix\r\n"},
        Unknown({{"LinkType", i16(4)}}, "Link Type", "4"),
        Unknown({{"GroupType", i16(0)}}, "Group Type", "0"),
        Unknown({{"GroupType", i16(4)}}, "Group Type", "4"),
        {{{"PPOOrient0", false}}, "Preprocess and cache at 0\u00B0: Do not process\r\n"},
        {{{"PPOOrient90", true}}, "Preprocess and cache at 90\u00B0: process\r\n"},
        {{{"PPOOrient180", true}}, "Preprocess and cache at 180\u00B0: process\r\n"},
        {{{"PPOOrient270", false}}, "Preprocess and cache at 270\u00B0: Do not process\r\n"},
        {{{"PPOPreprocess", true}}, "All pages instead of only one page: Yes\r\n"},
        {{{"PPOPreprocess", false}}, "All pages instead of only one page: No\r\n"},
        {{{"CountControl", u8(0)}}, "Page count control: Stop\r\n\r\n"},
        {{{"CountControl", u8(1)}}, "Page count control: Resume\r\n\r\n"},
        {{{"CountControl", u8(2)}}, "Page count control: Increment (continue)\r\n\r\n"},
        {{{"CountControl", u8(3)}}, "Page count control: Reset\r\n\r\n"},
        Unknown({{"CountControl", u8(7)}}, "Page count control", "7"),
    };
    ExpectLines(cases);
}

// A link names its source first, then its target, then further attributes
// such as a web address.
TEST_F(PlacementDataMapColourFields, LinkLogicalElementGroupsAreSourceTargetAndAttributes)
{
    // Where a case has two elements, the second line brings its own tab, as the context's indent
    // applies to each line. The address is written unchanged between an opening and a closing
    // control sequence, so its question mark and equals sign must survive as they are.
    const LineCase cases[] = {
        {{{"LinkType", std::int16_t{1}}, {"GroupType", std::int16_t{1}}},
         "Link Type: Navigation\r\n\tGroup Type: Source\r\n"},
        {{{"GroupType", std::int16_t{2}}}, "Group Type: Target\r\n"},
        {{{"GroupType", std::int16_t{3}}, {"Hyperlink", "https://www.example.com/doc?id=7"}},
         "Group Type: Additional Attributes\r\n\tHyperlink: \u00B0^\u00B0H~https://www.example.com/doc?id=7"
         "\u00B0^\u00B0L~\r\n"},
    };
    ExpectLines(cases);
}

TEST_F(PlacementDataMapColourFields, DataMapAndRecordDescriptorFields)
{
    // The unknown values lie next to the edge of their range: formats run from 0 to 2 and 3 is
    // refused, while the primitive parameters start at 1, so there 0 is refused. A font of 255 is
    // the default, but 254 and 0 are ordinary numbers. The record subtype is a 16-bit integer,
    // unlike the byte codes around it.
    const LineCase cases[] = {
        {{{"LDFormat", u8(0)}}, "Line Data will be formatted with: LND\r\n"},
        {{{"LDFormat", u8(1)}}, "Line Data will be formatted with: RCD\r\n"},
        {{{"LDFormat", u8(2)}}, "Line Data will be formatted with: XML\r\n"},
        Unknown({{"LDFormat", u8(3)}}, "Line Data will be formatted with", "3"),
        {{{"XMLElementType", u8(0)}}, "Element type: Body\r\n"},
        {{{"XMLElementType", u8(3)}}, "Element type: Group Header\r\n"},
        Unknown({{"XMLElementType", u8(4)}}, "Element type", "4"),
        {{{"RCDType", u8(1)}}, "Record type: Page Header\r\n"},
        {{{"RCDType", u8(2)}}, "Record type: Page Trailer\r\n"},
        {{{"RCDType", u8(3)}}, "Record type: Group Header\r\n"},
        {{{"RCDSubType", std::int16_t{0}}}, "Record sub type: Record RCD\r\n"},
        {{{"RCDSubType", std::int16_t{1}}}, "Record sub type: Field RCD\r\n"},
        {{{"RCDSubType", std::int16_t{2}}}, "Record sub type: Condition RCD\r\n"},
        Unknown({{"RCDSubType", std::int16_t{3}}}, "Record sub type", "3"),
        {{{"FontLID", u8(255)}}, "Font: Default\r\n"},
        {{{"FontLID", u8(0)}}, "Font: 0\r\n"},
        {{{"FontLID", u8(254)}}, "Font: 254\r\n"},
        Unknown({{"PrimitiveParms", u8(0)}}, "Triplet specifies parameter", "0"),
        {{{"PrimitiveParms", u8(1)}}, "Triplet specifies parameter: All\r\n"},
        {{{"PrimitiveParms", u8(2)}}, "Triplet specifies parameter: Start\r\n"},
        {{{"PrimitiveParms", u8(3)}}, "Triplet specifies parameter: Stop\r\n"},
        {{{"PrimitiveType", u8(1)}}, "Graphics type: Horizontal line\r\n"},
        {{{"PrimitiveType", u8(4)}}, "Graphics type: Full Arc\r\n"},
        {{{"PrimitiveType", u8(5)}}, "Graphics type: Box\r\n"},
        Unknown({{"PrimitiveType", u8(6)}}, "Graphics type", "6"),
    };
    ExpectLines(cases);
}

TEST_F(PlacementDataMapColourFields, ColourManagementAndLocaleFields)
{
    // The scope is tested on both sides of its range, with 0 and 6 unknown. The four rendering
    // intents share one case, so each must find its own label. An intent of 0xFF means not
    // specified and is no error, whereas 4, one past the last named intent, is. The language flag
    // is a double and the region flag a 16-bit integer, yet both are shown as whole numbers.
    const LineCase cases[] = {
        {{{"ColorMixing", false}}, "Color mixing: Additive\r\n"},
        {{{"ColorMixing", true}}, "Color mixing: Subtractive\r\n"},
        {{{"CMRProcMode", u8(1)}}, "Processing mode for the CMR: Process as audit CMR\r\n"},
        {{{"CMRProcMode", u8(3)}}, "Processing mode for the CMR: Process as Devicelink CMR\r\n"},
        Unknown({{"CMRProcMode", u8(4)}}, "Processing mode for the CMR", "4"),
        {{{"CMRScope", u8(4)}}, "Scope of the CMR: This file\r\n"},
        {{{"CMRScope", u8(5)}}, "Scope of the CMR: This page group\r\n"},
        Unknown({{"CMRScope", u8(0)}}, "Scope of the CMR", "0"),
        Unknown({{"CMRScope", u8(6)}}, "Scope of the CMR", "6"),
        {{{"IOCARI", u8(0)}, {"OCRI", u8(1)}, {"PTOCARI", u8(2)}, {"GOCARI", u8(0xFF)}},
         "... for IOCA objects: perceptual\r\n\t... for object containers: media-relative colorimetric\r\n"
         "\t... for PTOCA objects: saturation\r\n\t... for GOCA objects: not specified\r\n"},
        {{{"GOCARI", u8(3)}}, "... for GOCA objects: ICC-absolute colorimetric\r\n"},
        Unknown({{"OCRI", u8(4)}}, "... for object containers", "4"),
        {{{"LocLangFlag", 0.0}}, "ISO-639 Language code flag: Not used\r\n"},
        {{{"LocLangFlag", 2.0}}, "ISO-639 Language code flag: 2-Char code\r\n"},
        Unknown({{"LocLangFlag", 1.0}}, "ISO-639 Language code flag", "1"),
        {{{"LocRegionFlag", std::int16_t{3}}}, "ISO-3166 Region code flag: 3-Char code\r\n"},
        Unknown({{"LocRegionFlag", std::int16_t{4}}}, "ISO-3166 Region code flag", "4"),
    };
    ExpectLines(cases);
}

}  // namespace
}  // namespace quillmark::testing
