/*
 * Feeds coded elements with sample values to Describe and compares the line that comes out, with
 * one table of cases per family of elements. Check does the work for a table row: it starts a
 * fresh field, describes the element, then compares the text, the messages and the red marks, so
 * rows do not depend on each other. Rows with kUnknown expect the red report and an error message;
 * other rows expect neither. The last tests cover value types, German output and the lookup by
 * element name, which the tables do not reach.
 */
#include "descriptions/values/ValueTables.h"

#include "tests/descriptions/ValueTableTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

TEST_F(ValueTables, IdentifierNameFormatAndMappingValues)
{
    // Similar elements differ in their special values and number format. CHSID names 0 "Default"
    // and 65535 "All" and writes other numbers plainly, while CHSID2 calls both "Not specified"
    // and groups thousands, so 1234 becomes 1,234. KeepGroup knows only 1 among the values tried:
    // 0 is reported as unknown, not written as "No". The hyperlink address must come through
    // unchanged between its markers, including & and <.
    const ValueCase cases[] = {
        {"CHSID", std::int32_t{0}, "Graphic character set ID: Default"},
        {"CHSID", std::int32_t{65535}, "Graphic character set ID: All"},
        {"CHSID", std::int32_t{697}, "Graphic character set ID: 697"},
        {"CHSID", std::int32_t{1234}, "Graphic character set ID: 1234"},  // plain: no grouping
        {"CHSID2", std::int32_t{0}, "Graphic character set ID: Not specified"},
        {"CHSID2", std::int32_t{65535}, "Graphic character set ID: Not specified"},
        {"CHSID2", std::int32_t{1234}, "Graphic character set ID: 1,234"},
        {"CDPID2", std::int32_t{500}, "Graphic code page ID: 500"},
        {"CDPID2", std::int32_t{1140}, "Graphic code page ID: 1,140"},
        {"CDPID2", std::int32_t{65535}, "Graphic code page ID: Not specified"},
        {"FONID2", std::int32_t{0}, "Font Typeface ID: Not specified"},
        {"FONID2", std::int32_t{2308}, "Font Typeface ID: 2,308"},
        {"FQNFormat", std::uint8_t{1}, "GID format: Character string"},
        {"FQNFormat", std::uint8_t{2}, "GID format: Character string / Global Resource Identifier (GRIC)"},
        {"FQNFormat", std::uint8_t{3}, "GID format: Undefined data"},
        {"FQNFormat", std::uint8_t{4}, "GID format: ASN.1 Object Identifier (OID)"},
        {"FQNFormat", std::uint8_t{5}, "GID format: URL"},
        {"FQNFormat", std::uint8_t{0}, kUnknown},
        {"FQNFormat", std::uint8_t{6}, kUnknown},
        {"Hyperlink", "https://x.example/?a=1&b=<c>",
         "Hyperlink: \u00B0^\u00B0H~https://x.example/?a=1&b=<c>\u00B0^\u00B0L~"},
        {"PDFSize", std::uint8_t{1}, "PDF presentation space size: MediaBox"},
        {"PDFSize", std::uint8_t{2}, "PDF presentation space size: CropBox"},
        {"PDFSize", std::uint8_t{3}, "PDF presentation space size: BleedBox"},
        {"PDFSize", std::uint8_t{4}, "PDF presentation space size: TrimBox"},
        {"PDFSize", std::uint8_t{5}, "PDF presentation space size: ArtBox"},
        {"PDFSize", std::uint8_t{0}, kUnknown},
        {"PDFSize", std::uint8_t{6}, kUnknown},
        {"KeepGroup", std::uint8_t{1}, "Keep group together: Yes"},
        {"KeepGroup", std::uint8_t{0}, kUnknown},
        {"KeepGroup", std::uint8_t{7}, kUnknown},
        {"MappingOption", std::uint8_t{0x00}, "Position in target object: Upper left corner, no trim"},
        {"MappingOption", std::uint8_t{0x10}, "Position in target object: Upper left corner, trim to fit"},
        {"MappingOption", std::uint8_t{0x20},
         "Position in target object: Centered, scale symmetrically to fit target"},
        {"MappingOption", std::uint8_t{0x30}, "Position in target object: Centered, trim to fit"},
        {"MappingOption", std::uint8_t{0x41}, "Position in target object: 1:1 (1 Point = 1 Pel)"},
        {"MappingOption", std::uint8_t{0x42}, "Position in target object: 1:2 (1 Point = 2 Pel)"},
        {"MappingOption", std::uint8_t{0x50},
         "Position in target object: Upper left corner, replicate object to fill target"},
        {"MappingOption", std::uint8_t{0x60},
         "Position in target object: Centered, scale asymmetrically to fill target"},
        {"MappingOption", std::uint8_t{0x70}, "Position in target object: UP3i Print Data mapping"},
        {"MappingOption", std::uint8_t{0x01}, kUnknown},
        {"MappingOption", std::uint8_t{0x43}, kUnknown},
    };
    // Check sets the group text back after a report, so a known value can follow an unknown one in
    // the same table.
    for (const ValueCase& c : cases)
        Check(c);
}

// Unlisted values are treated in two ways here: ObjectClass, ISType and ISID report them, while
// ObjectOEG and ObjectOCD stay silent. Swapping the two would either flood the messages or hide a
// bad code.
TEST_F(ValueTables, ObjectClassificationAndInterchangeSetValues)
{
    // The text "Unknown" for ObjectOEG 3 is the regular name of that value, so the row expects a
    // plain line without red marks or a message; only kUnknown asks for the report. ISID is
    // matched as a whole number: 0x0D00, 0x0D01 and 0x0D80 each have their own name, yet 0x0D02
    // has none, and its report shows 3328 + 2 = 3330.
    const ValueCase cases[] = {
        {"ObjectClass", std::uint8_t{0x01}, "Object Class: Fix data at run time"},
        {"ObjectClass", std::uint8_t{0x10}, "Object Class: Variable data at run time"},
        {"ObjectClass", std::uint8_t{0x20}, "Object Class: Executable Code"},
        {"ObjectClass", std::uint8_t{0x30}, "Object Class: Set-up information"},
        {"ObjectClass", std::uint8_t{0x40}, "Object Class: Secondary Resource"},
        {"ObjectClass", std::uint8_t{0x41}, "Object Class: Data-object font"},
        {"ObjectClass", std::uint8_t{0x50}, "Object Class: Metadata Object"},
        {"ObjectClass", std::uint8_t{0x00}, kUnknown},
        {"ObjectClass", std::uint8_t{0x51}, kUnknown},
        {"ObjectBOC", std::int16_t{1}, "Object data is carried in a MO:DCA object container: Yes"},
        {"ObjectBOC", std::int16_t{2}, "Object data is carried in a MO:DCA object container: No"},
        {"ObjectOEG", std::int16_t{3}, "Object container contains OEG Structured Fields: Unknown"},
        {"ObjectOEG", std::int16_t{0}, ""},
        {"ObjectOCD", std::int16_t{2}, "Object data is carried in OCD Structured Fields: No"},
        {"ObjectOCD", std::int16_t{4}, ""},
        {"ISType", std::uint8_t{1}, "Interchange Set Data Type: Presentation Document"},
        {"ISType", std::uint8_t{3}, "Interchange Set Data Type: Resource Document"},
        {"ISType", std::uint8_t{5}, "Interchange Set Data Type: Archive/Presentation Document"},
        {"ISType", std::uint8_t{2}, kUnknown},
        {"ISID", std::int32_t{0x0001}, "Interchange Set Sub Type: MO:DCA AFP/Archive"},
        {"ISID", std::int32_t{0x0900}, "Interchange Set Sub Type: MO:DCA IS/1"},
        {"ISID", std::int32_t{0x0C00}, "Interchange Set Sub Type: MO:DCA IS/2"},
        {"ISID", std::int32_t{0x0D00}, "Interchange Set Sub Type: MO:DCA IS/3"},
        {"ISID", std::int32_t{0x0D01}, "Interchange Set Sub Type: MO:DCA AFP/Archive + IS/3"},
        {"ISID", std::int32_t{0x0980}, "Interchange Set Sub Type: MO:DCA IS/1 + Function Set(s)"},
        {"ISID", std::int32_t{0x0D80}, "Interchange Set Sub Type: MO:DCA IS/3 + Function Set(s)"},
        {"ISID", std::int32_t{0x0D02}, kUnknown},  // reported with 3330 in brackets
    };
    for (const ValueCase& c : cases)
        Check(c);
}

// Heights and widths arrive as fractions of an inch and are written in points, so they are
// multiplied by 72: 240/1440 gives 12.0 and 7/1440 gives 0.35. At least one decimal is kept,
// unlike the output of FormatMeasure, which writes whole numbers without one.
TEST_F(ValueTables, FontDescriptorAndTextOrientationValues)
{
    // Zero means "Not specified" for the sizes, increments and baseline offsets tried here, and
    // for FontWeightClass, but FontArchitecture reports it as unknown. Negative offsets are valid
    // and keep their sign, as -12 shows. 1.0 / 7 is 10.285714 points and is cut to 10.2857 by
    // rounding.
    const ValueCase cases[] = {
        {"IAxis", std::int16_t{90}, "Rotation of the cursor to the document: 90\u00B0"},
        {"BAxis", std::int16_t{270}, "Rotation of the baseline to the document: 270\u00B0"},
        {"BAxis", std::int16_t{45}, "Rotation of the baseline to the document: 45\u00B0"},  // none rejected
        {"FontWeightClass", std::uint8_t{0}, "Font Weight Class: Not specified"},
        {"FontWeightClass", std::uint8_t{1}, "Font Weight Class: Ultra-light"},
        {"FontWeightClass", std::uint8_t{5}, "Font Weight Class: Medium (normal)"},
        {"FontWeightClass", std::uint8_t{9}, "Font Weight Class: Ultra-bold"},
        {"FontWeightClass", std::uint8_t{10}, kUnknown},
        {"FontWidthClass", std::uint8_t{3}, "Font Width Class: Condensed"},
        {"FontWidthClass", std::uint8_t{5}, "Font Width Class: Medium (normal)"},
        {"FontWidthClass", std::uint8_t{8}, "Font Width Class: Extra-expanded"},
        {"FontWidthClass", std::uint8_t{10}, kUnknown},
        {"FontHeight", 240.0 / 1440, "Font height: 12.0 Point"},
        {"FontHeight", 0.0, "Font height: Not specified"},
        {"NomFontHeight", 100.0 / 720, "Nominal font height: 10.0 Point"},
        {"NomFontHeight", 0.15, "Nominal font height: 10.8 Point"},
        {"MaxFontHeight", 1.0 / 1440, "Maximum recommended font height: 0.05 Point"},
        {"MinFontHeight", 7.0 / 1440, "Minimum recommended font height: 0.35 Point"},
        {"FontWidth", 1.0 / 7, "Font width: 10.2857 Point"},  // at most four decimals
        {"MaxFontWidth", 0.5, "Maximum recommended font width: 36.0 Point"},
        {"NomFontWidth", 0.0, "Nominal font width: Not specified"},
        {"MinFontWidth", 0.25, "Minimum recommended font width: 18.0 Point"},
        {"UniCharIncHorz", std::int32_t{1200}, "Uniform character increment for horizontal writing: 1,200"},
        {"UniCharIncVert", std::int32_t{0}, "Uniform character increment for vertical writing: Not specified"},
        {"BaselineAdjustHorz", std::int32_t{5}, "Baseline offset adjustment for horizontal writing: 5"},
        {"BaselineAdjustVert", std::int32_t{-12}, "Baseline offset adjustment for vertical writing: -12"},
        {"BaselineAdjustVert", std::int32_t{0}, "Baseline offset adjustment for vertical writing: Not specified"},
        {"FontTypeFlags", true, "Font Type Flags: Not specified"},
        {"FontArchitecture", std::int16_t{1}, "Font architecture: Bitmap"},
        {"FontArchitecture", std::int16_t{2}, "Font architecture: Outline"},
        {"FontArchitecture", std::int16_t{3}, "Font architecture: TrueType / OpenType"},
        {"FontArchitecture", std::int16_t{0}, kUnknown},
    };
    for (const ValueCase& c : cases)
        Check(c);
}

// The same number can mean different things depending on the element: 0x42 is "Font" for
// ResObjType but "Media destination resource" for ResourceType. A name must therefore be looked up
// within the element's own values, never in a list shared by both.
TEST_F(ValueTables, ResourceObjectEjectAndOverlayValues)
{
    // The two "Outside" elements write their fixed text with true in one row and false in the
    // other, so the flag is not turned into a yes or no. Whether 0 is valid also depends on the
    // element: OverlayType and ObjOrientation name it, EjectControl reports it. OCAFunctionSet
    // 32768 is 0x8000, a value too large for a signed 16-bit type, which is why these rows pass
    // std::int32_t.
    const ValueCase cases[] = {
        {"ResObjType", std::uint8_t{0x03}, "Object Type: Graphics (GOCA)"},
        {"ResObjType", std::uint8_t{0x40}, "Object Type: Character Set"},
        {"ResObjType", std::uint8_t{0x41}, "Object Type: Code page"},
        {"ResObjType", std::uint8_t{0x42}, "Object Type: Font"},
        {"ResObjType", std::uint8_t{0x92}, "Object Type: Object Container"},
        {"ResObjType", std::uint8_t{0x9B}, "Object Type: Presentation Text Object (PTOCA)"},
        {"ResObjType", std::uint8_t{0xA8}, "Object Type: Document"},
        {"ResObjType", std::uint8_t{0xFB}, "Object Type: Page Segment"},
        {"ResObjType", std::uint8_t{0xFE}, "Object Type: Form Definition"},
        {"ResObjType", std::uint8_t{0x9C}, kUnknown},  // reported with 156 in brackets
        {"OCAObjType", std::uint8_t{2}, "Object Container Type: Text"},
        {"OCAObjType", std::uint8_t{6}, "Object Container Type: Image (IOCA)"},
        {"OCAObjType", std::uint8_t{4}, kUnknown},
        {"OCAFunctionSet", std::int32_t{0}, "OCA Function Set: PTOCA PT1"},
        {"OCAFunctionSet", std::int32_t{0x4000}, "OCA Function Set: GOCA DR/2V0"},
        {"OCAFunctionSet", std::int32_t{32768}, "OCA Function Set: IOCA FS10"},
        {"OCAFunctionSet", std::int32_t{1}, kUnknown},
        {"ResourceType", std::uint8_t{0}, "Resource Type: Default"},
        {"ResourceType", std::uint8_t{0x10}, "Resource Type: Image (IOCA)"},
        {"ResourceType", std::uint8_t{0x42}, "Resource Type: Media destination resource"},
        {"ResourceType", std::uint8_t{1}, kUnknown},
        {"ObjOrientation", std::uint8_t{0}, "Object origin and rotation: Upper left edge, 0\u00B0"},
        {"ObjOrientation", std::uint8_t{3}, "Object origin and rotation: Upper right edge, 90\u00B0"},
        {"ObjOrientation", std::uint8_t{4}, kUnknown},
        {"IndexedObjOutside", true,
         "Byte offset to the indexed object counted from BDT: Indexed object is outside of the document"},
        {"IndexedSFOutside", false,
         "Structured field offset to the indexed object counted from BDT: Indexed object is outside of the document"},
        {"EjectControl", std::uint8_t{1}, "Print this partition on: New sheet (Single Partition on sheet)"},
        {"EjectControl", std::uint8_t{4}, "Print this partition on: Next back partition (N-up)"},
        {"EjectControl", std::uint8_t{0}, kUnknown},
        {"OverlayType", std::uint8_t{0}, "Overlay Type: Normal"},
        {"OverlayType", std::uint8_t{2}, "Overlay Type: Redactional"},
        {"OverlayType", std::uint8_t{4}, kUnknown},
        {"Frequency", std::uint8_t{0}, "Frequency: Low"},
        {"Frequency", std::uint8_t{255}, "Frequency: High"},
        {"SizeType", std::uint8_t{7}, "Values are valid for: Object Area"},
    };
    for (const ValueCase& c : cases)
        Check(c);
}

// An element value can hold several C++ types, and the name lookup must not depend on which one
// was stored. Comparing the stored types as well would make 1.0 or a 64-bit 1 miss the KeepGroup
// entry written for a byte.
TEST_F(ValueTables, ValuesAreComparedNumericallyWhateverTheirType)
{
    // 1.5 must not be rounded or truncated to a neighbouring name; truncated to 1 it would wrongly
    // read "Yes". For ObjectBOC, true counts as -1 and so matches nothing; counted as 1, it would
    // write "Yes". CHSID shows that a double without a fraction is written without decimals.
    const ValueCase cases[] = {
        {"KeepGroup", 1.0, "Keep group together: Yes"},
        {"KeepGroup", std::int64_t{1}, "Keep group together: Yes"},
        {"KeepGroup", 1.5, kUnknown},
        {"ObjectBOC", true, ""},   // True is -1
        {"ObjectBOC", false, ""},
        {"CHSID", 697.0, "Graphic character set ID: 697"},
    };
    for (const ValueCase& c : cases)
        Check(c);

    // A text matches no value name; the report shows it as it is.
    BeginField();
    // The number 1 would give "MediaBox" here, so this shows that a text is not converted to a
    // number before the lookup.
    Describe("PDFSize", "1");
    // Searches for the report inside the line instead of comparing all of it, which leaves the
    // label and the red marks to the table rows above.
    EXPECT_NE(Written().find("Unknown (1)"), std::string::npos);
}

// The fixture is built with the German texts and kGerman, so labels, value names and digit
// grouping all change together. Parts written as literals, such as "1:1" and "Pel", stay the same,
// while "Point" becomes "Punkt".
TEST_F(GermanValueTables, LabelsAndNamesFollowTheAnalysisLanguageLiteralsDoNot)
{
    BeginField();
    // Three elements go into one field without a new BeginField, so their lines must be appended
    // in call order, each with its own line end.
    Describe("CHSID2", std::int32_t{1234});
    Describe("MappingOption", std::uint8_t{0x41});
    Describe("KeepGroup", std::uint8_t{7});
    // No indent is set in this test, unlike in Check, so the lines start directly with their
    // labels. 1234 shows the German grouping as 1.234.
    EXPECT_EQ(Written(),
              "Grafikzeichensatz-ID: 1.234\r\n"
              "Position im Zielobjekt: 1:1 (1 Punkt = 1 Pel)\r\n"
              "Gruppe zusammenhalten: " + std::string(Red) + "Unbekannt (7)" + std::string(Standard) + "\r\n");
    // Only the KeepGroup value 7 is unknown; the two known values before it must add no message.
    // The size is asserted because the next line reads the first row and would go out of range on
    // an empty list.
    ASSERT_EQ(messages.rows.size(), 1u);
    // The message carries the same label and report as the written line, but without the red and
    // standard markers, which belong to the field text only.
    EXPECT_EQ(messages.rows[0].description, "Gruppe zusammenhalten: Unbekannt (7)");
}

// Needs no fixture, since it only reads the tables and the index. A new family of lines has to be
// added to this list as well, or its elements are not checked here.
TEST(ValueTableIndex, EveryElementNameIsDescribedOnce)
{
    // Building the index throws when a name appears twice.
    for (const auto family : {IdentifierValueLines(), ObjectClassificationValueLines(), FontOrientationValueLines(),
                              ResourceObjectValueLines()}) {
        // Compares addresses, not contents: the lookup must return the very row in the family's
        // table. A copy, or another row with equal text, would fail.
        for (const FieldLine& line : family)
            EXPECT_EQ(FindFieldLine(line.element), &line) << line.element;
    }
    // The lookup is case-sensitive: "KeepGroup" is found by the tests above, while the lower-case
    // spelling gives a null pointer.
    EXPECT_EQ(FindFieldLine("keepgroup"), nullptr);
    // A name without a field line also gives null and does not throw, so callers have to test the
    // result before using it, as Check does before it reads the label.
    EXPECT_EQ(FindFieldLine("BeginTriplet"), nullptr);
}

}  // namespace
}  // namespace quillmark::testing
