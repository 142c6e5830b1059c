// The value lines of the bar code, font and code page, finishing, fidelity,
// exception and encryption elements.
#include "descriptions/values/ValueTables.h"

#include "tests/decoder/TripletRunSupport.h"
#include "tests/descriptions/ValueTableTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// Each row gives an element, its value and the one line expected. UnknownCase takes the label and
// the number as text for values that are to be reported. The numbers that mean default or not
// specified differ by element, so each is tested beside an ordinary value.
TEST_F(ValueTables, BarCodeSizesPositionsAndRatios)
{
    // The module width counts thousandths of an inch: 17 gives 0.017, 0 gives 0.0 and 255 means
    // Default. The ratio 65535 / 10000 is given once as a literal and once divided step by step,
    // because the two doubles may differ in their last bits and both must read as Default. A whole
    // number is accepted for the ratio too: 3 gives 3.0. Bar code type 4 has no name and leaves
    // the line empty after the label.
    const ValueCase cases[] = {
        {"HRIPos", std::int16_t{0}, "Position of HRI line: Default"},
        {"HRIPos", std::int16_t{1}, "Position of HRI line: Below"},
        {"HRIPos", std::int16_t{2}, "Position of HRI line: Above"},
        UnknownCase("HRIPos", std::int16_t{3}, "Position of HRI line", "3"),
        {"BCSegOrder", std::int32_t{0}, "Bar code segment order: Not specified"},
        {"BCSegOrder", std::int32_t{12345}, "Bar code segment order: 12,345"},
        {"BCSymWidth", std::int32_t{0}, "Bar code symbol width: Not specified"},
        {"BCSymWidth", std::int32_t{1440}, "Bar code symbol width: 1,440"},
        {"BCModWidth", std::uint8_t{255}, "Module (bar/space) width: Default"},
        {"BCModWidth", std::uint8_t{17}, "Module (bar/space) width: 0.017 Inch"},
        {"BCModWidth", std::uint8_t{0}, "Module (bar/space) width: 0.0 Inch"},
        {"BCElemHeight", std::int32_t{65535}, "Single bar code height: Default"},
        {"BCElemHeight", std::int32_t{1200}, "Single bar code height: 1,200"},
        {"BCHeightMult", std::uint8_t{0}, "Bar code height multiplier: 0.0"},
        {"BCHeightMult", std::uint8_t{3}, "Bar code height multiplier: 3.0"},
        {"BCRatio", 6.5535, "Wide to narrow ratio: Default"},
        {"BCRatio", 65535.0 / 10 / 10 / 10 / 10, "Wide to narrow ratio: Default"},  // as the decoder reduces X'FFFF'
        {"BCRatio", std::int32_t{3}, "Wide to narrow ratio: 3.0"},
        {"BCRatio", 2.5, "Wide to narrow ratio: 2.5"},
        {"BCType", std::uint8_t{17}, "Bar code type: Code 128, AIM USS-128"},
        {"BCType", std::uint8_t{4}, "Bar code type: "},  // no name, no report
    };
    // Runs the rows in turn; a new value needs only a new row.
    CheckAll(cases);
}

// The same modifier number means different things for different bar codes, so its text is chosen
// by the type stored in the context. Modifier 1 alone gives a missing check digit for type 2, a
// truncated PDF417 for type 30 and a report for type 17.
TEST_F(ValueTables, BarCodeModifierIsReadAgainstTheLastType)
{
    // Type 36 counts rows in its modifiers: 18 is 2 rows and 27 is 11 rows, so the number of rows
    // is the modifier less 16. 17 is the form without rows, and 16 and 28 lie just outside the
    // names tested and must be reported. Where a text includes the modifier code, it is in hex
    // with two digits, so 10 reads x'0A'. For a type without modifiers the number reported is the
    // type: type 4 with modifier 7 reports 4.
    const struct {
        std::uint8_t type;
        ValueCase c;
    } cases[] = {
        {1, {"BCMod", std::uint8_t{1}, "Supplemental information: Without check digit"}},
        {13, {"BCMod", std::uint8_t{4}, "Supplemental information: With Bearer Bars at top/bottom"}},
        {12, UnknownCase("BCMod", std::uint8_t{5}, "Supplemental information", "5")},
        {2, {"BCMod", std::uint8_t{1}, "Supplemental information: Without check digit"}},
        {2, {"BCMod", std::uint8_t{10}, "Supplemental information: With two check digits (modifier code x'0A')"}},
        {9, {"BCMod", std::uint8_t{200}, "Supplemental information: Not specified"}},
        {35, {"BCMod", std::uint8_t{0}, "Supplemental information: Not specified"}},
        {22, {"BCMod", std::uint8_t{0}, "Supplemental information: With two check digits (modifier code x'00')"}},
        {7, {"BCMod", std::uint8_t{0xAB}, "Supplemental information: With five check digits (modifier code x'AB')"}},
        {17, {"BCMod", std::uint8_t{2}, "Supplemental information: original start character (1986)"}},
        {17, {"BCMod", std::uint8_t{5}, "Supplemental information: Intelligent Mail Container Barcode"}},
        {17, UnknownCase("BCMod", std::uint8_t{1}, "Supplemental information", "1")},
        {24, {"BCMod", std::uint8_t{3}, "Supplemental information: POSTNET Variable Length"}},
        {24, UnknownCase("BCMod", std::uint8_t{4}, "Supplemental information", "4")},
        {27, {"BCMod", std::uint8_t{1}, "Supplemental information: Without start bar, checksum, stop bar"}},
        {30, {"BCMod", std::uint8_t{0}, "Supplemental information: PDF417 full"}},
        {30, {"BCMod", std::uint8_t{1}, "Supplemental information: PDF417 truncated"}},
        {31, {"BCMod", std::uint8_t{1}, "Supplemental information: Default"}},
        {31, {"BCMod", std::uint8_t{8}, "Supplemental information: Replay Paid Barcode"}},
        {31, UnknownCase("BCMod", std::uint8_t{0}, "Supplemental information", "0")},
        {32, {"BCMod", std::uint8_t{9}, "Supplemental information: Model 2 QR Code Barcode"}},
        {33, {"BCMod", std::uint8_t{0}, "Supplemental information: Code 93 Barcode"}},
        {34, {"BCMod", std::uint8_t{2},
              "Supplemental information: 29 number digits USPS Intelligent Mail Barcode with 9-digit Delivery Point "
              "ZIP Code"}},
        {36, {"BCMod", std::uint8_t{17}, "Supplemental information: GS1 DataBar Expanded"}},
        {36, {"BCMod", std::uint8_t{18}, "Supplemental information: GS1 DataBar Expanded Stacked, 2 Rows"}},
        {36, {"BCMod", std::uint8_t{26}, "Supplemental information: GS1 DataBar Expanded Stacked, 10 Rows"}},
        {36, {"BCMod", std::uint8_t{27}, "Supplemental information: GS1 DataBar Expanded Stacked, 11 Rows"}},
        {36, UnknownCase("BCMod", std::uint8_t{16}, "Supplemental information", "16")},
        {36, UnknownCase("BCMod", std::uint8_t{28}, "Supplemental information", "28")},
        {37, {"BCMod", std::uint8_t{1}, "Supplemental information: Royal Mail Mailmark Barcode L"}},
        // A type without modifiers: the line and the message both name the type.
        {4, UnknownCase("BCMod", std::uint8_t{7}, "Supplemental information", "4")},
        {0, UnknownCase("BCMod", std::uint8_t{1}, "Supplemental information", "0")},
        {38, UnknownCase("BCMod", std::uint8_t{0}, "Supplemental information", "38")},
    };
    for (const auto& c : cases) {
        // The type is not part of the inner case, so it is added to the failure output here.
        SCOPED_TRACE("type " + std::to_string(c.type));
        // Set directly instead of through a BCType element, which keeps the line of that element
        // out of the expected text. It has to come before the check, because the modifier is
        // looked up with it.
        context.bytBarcodeType = c.type;
        Check(c.c);
    }
}

// The test before this one sets the type by hand; here it comes from the BCType element, as it
// does in decoded data.
TEST_F(ValueTables, BarCodeTypeSetsTheTypeOfTheModifiersAfterIt)
{
    BeginField();
    // The type starts at 0, and the table above shows that a modifier read against 0 is reported
    // as unknown.
    EXPECT_EQ(context.bytBarcodeType, 0);
    Describe("BCType", std::uint8_t{36});
    // Must follow BCType, since the modifier is read at once against the type stored then.
    Describe("BCMod", std::uint8_t{26});
    EXPECT_EQ(context.bytBarcodeType, 36);
    // Kept into the next field.
    BeginField();
    // No BCType is given in this field. The text for modifier 1 can only be found if type 36 is
    // still held.
    Describe("BCMod", std::uint8_t{1});
    EXPECT_EQ(Written(), "Supplemental information: GS1 DataBar Truncated\r\n");
    // A lost type would have left a message here.
    EXPECT_TRUE(messages.rows.empty());
}

// Values that are not in a table are treated in two ways here: most of the elements tested report
// them, while a code page type without a name writes nothing.
TEST_F(ValueTables, FontAndCodePageValues)
{
    // The encoding scheme rows are written in hex, but an unknown one is reported in decimal:
    // 0x1100 gives 4352. Format 4 of the outline character IDs is a gap between the known 3 and 5,
    // so a simple range check would let it through. Both double values are whole numbers in
    // places, yet 8.0 is shown as 8 for the raster boundary and 2.0 as 2.0 for the underscore
    // width. Code page type 12 expects an empty text, which means no line, not even the label.
    const ValueCase cases[] = {
        {"CPType", std::int16_t{10}, "Code page type: Single-Byte"},
        {"CPType", std::int16_t{11}, "Code page type: Double-Byte"},
        {"CPType", std::int16_t{254}, "Code page type: Single-Byte incl. Unicode scalar values"},
        {"CPType", std::int16_t{255}, "Code page type: Double-Byte incl. Unicode scalar values"},
        {"CPType", std::int16_t{12}, ""},
        {"SpaceCode", "40", "Space character code point: x'40'"},
        {"CPISort", true, "Sort order of the following CPI elements: Ascending code points"},
        {"CPISort", false, "Sort order of the following CPI elements: Ascending character ID"},
        {"EncodingScheme", std::int32_t{0}, "Font Encoding Scheme: Not specified"},
        {"EncodingScheme", std::int32_t{0x6100}, "Font Encoding Scheme: Single-Byte, EBCDIC"},
        {"EncodingScheme", std::int32_t{0x8200}, "Font Encoding Scheme: Double-Byte, Unicode"},
        UnknownCase("EncodingScheme", std::int32_t{0x1100}, "Font Encoding Scheme", "4352"),
        {"PatternTech", std::uint8_t{5}, "Font pattern technology: Laser Matrix n-bit wide (Raster)"},
        {"PatternTech", std::uint8_t{0x1F}, "Font pattern technology: Type 1 Font Printer File Binary (PFB, Outline)"},
        UnknownCase("PatternTech", std::uint8_t{2}, "Font pattern technology", "2"),
        {"RasterDataAlign", 8.0, "Data boundaries for raster patterns, all 8 Bytes"},
        {"UnderscoreWidth", 1.5, "Underscore width: 1.5"},
        {"UnderscoreWidth", 2.0, "Underscore width: 2.0"},
        {"IBMGCGIDFormat", std::uint8_t{7}, "Encoding for IBM character IDs: EBCDIC 500"},
        {"ExtGCGIDFormat", std::uint8_t{3}, "Encoding for outline character IDs: ASCII"},
        {"ExtGCGIDFormat", std::uint8_t{5}, "Encoding for outline character IDs: CMAP"},
        UnknownCase("ExtGCGIDFormat", std::uint8_t{4}, "Encoding for outline character IDs", "4"),
        {"EncodingEnv", std::int32_t{3}, "Encoding environment: Microsoft"},
        UnknownCase("EncodingEnv", std::int32_t{1}, "Encoding environment", "1"),
        {"EncodingID", std::int32_t{1}, "Encoding ID: Unicode"},
        UnknownCase("EncodingID", std::int32_t{0}, "Encoding ID", "0"),
    };
    CheckAll(cases);
}

// Covers yes and no answers, named operations and counts with a default.
TEST_F(ValueTables, FinishingAndFidelityValues)
{
    // For the continuation and reporting elements 1 means Yes, and the other values tested mean No
    // without a report, even the 9 given to TextReporting. The finishing operations have gaps
    // instead: 0 and 11 are reported although 1 and 18 are known. The default is 255 for the edge,
    // 0 for the count and 65535 for the axis offset, so one common constant would not do.
    const ValueCase cases[] = {
        {"UP3iFinishing", "01 02 0A", "Finishing options regarding UP3i-specification: x'01 02 0A'"},
        {"TextContinuation", std::uint8_t{1}, "Stop presentation at first text exception: Yes"},
        {"TextContinuation", std::uint8_t{2}, "Stop presentation at first text exception: No"},
        {"TextReporting", std::uint8_t{1}, "Report text exception: Yes"},
        {"TextReporting", std::uint8_t{9}, "Report text exception: No"},
        {"FinishContinuation", std::uint8_t{1}, "Stop presentation at first finishing exception: Yes"},
        {"FinishContinuation", std::uint8_t{2}, "Stop presentation at first finishing exception: No"},
        {"FinishReporting", std::uint8_t{2}, "Report finishing exception: No"},
        {"UseGivenReference", true, "Use data to override object name: Yes"},
        {"UseGivenReference", false, "Use data to override object name: No"},
        {"FinishingOperation", std::uint8_t{1}, "Finishing operation type: Corner staple"},
        {"FinishingOperation", std::uint8_t{18}, "Finishing operation type: Saddle-stitch in"},
        {"FinishingOperation", std::uint8_t{0x32}, "Finishing operation type: Single gate fold out"},
        UnknownCase("FinishingOperation", std::uint8_t{11}, "Finishing operation type", "11"),
        UnknownCase("FinishingOperation", std::uint8_t{0}, "Finishing operation type", "0"),
        {"ReferenceEdge", std::uint8_t{3}, "Operation corner or edge: Bottom-left corner or left edge"},
        {"ReferenceEdge", std::uint8_t{255}, "Operation corner or edge: Default"},
        UnknownCase("ReferenceEdge", std::uint8_t{4}, "Operation corner or edge", "4"),
        {"FinishingCount", std::uint8_t{0}, "Finishing operation count: Default"},
        {"FinishingCount", std::uint8_t{2}, "Finishing operation count: 2"},
        {"FinishingAxis", std::int32_t{65535}, "Virtual operation axis offset (in mm): Default"},
        {"FinishingAxis", std::int32_t{1200}, "Virtual operation axis offset (in mm): 1,200"},
    };
    CheckAll(cases);
}

// Groups the elements on exceptions, device appearance and encryption, where some tables know 0
// and others report it.
TEST_F(ValueTables, ExceptionDeviceAppearanceAndEncryptionValues)
{
    // 0 is a known value for the device appearance and the encryption record format, but it is
    // reported for CMRException. The record bytes arrive as hex text and are only wrapped in x''.
    // The last row spells the element name in lower case and expects no line: names are matched
    // exactly, and an unmatched name is passed over without a message.
    const ValueCase cases[] = {
        {"MediaException", std::uint8_t{1}, "Media exception process: terminate"},
        {"MediaException", std::uint8_t{2}, "Media exception process: Continue"},
        UnknownCase("MediaException", std::uint8_t{3}, "Media exception process", "3"),
        {"CMRException", std::uint8_t{2}, "CMR tag Exception continuation rule: Continue"},
        UnknownCase("CMRException", std::uint8_t{0}, "CMR tag Exception continuation rule", "0"),
        {"CMRExReport", std::uint8_t{2}, "Report CMR tag Exceptions: No"},
        {"CMRExReport", std::uint8_t{1}, "Report CMR tag Exceptions: Yes"},
        {"CMRDevApp", std::int32_t{0}, "Device appearance: Device default"},
        {"CMRDevApp", std::int32_t{1}, "Device appearance: Monochrome"},
        UnknownCase("CMRDevApp", std::int32_t{2}, "Device appearance", "2"),
        {"Encrypted", false, "Encrypted: Yes, No"},
        {"Encrypted", true, "Encrypted: No, Yes"},
        {"EncrAlg", std::uint8_t{1}, "Encryption algorithm: RC4 encryption (symmetric)"},
        UnknownCase("EncrAlg", std::uint8_t{2}, "Encryption algorithm", "2"),
        {"EncrMod", std::uint8_t{2}, "Encryption algorithm modifiers: RC4 encryption: 128 bit key"},
        {"EncrFormat", std::uint8_t{1}, "Encryption record format: PDF Standard Security Handler"},
        {"EncrFormat", std::uint8_t{0}, "Encryption record format: No encryption"},
        {"EncrRecord", "0A 1B", "Encryption record: x'0A 1B'"},
        {"encrrecord", "0A 1B", ""},
    };
    CheckAll(cases);
}

// Checks the value lines together with the decoder. The tables above test one element at a time,
// while here the order of the lines and the values themselves come from raw bytes.
class DecodedTripletValues : public DescriptionTest {
protected:
    // The triplets of a No Operation field, decoded and described: the caption
    // and the lines after the header block of each triplet node.
    std::vector<std::pair<std::string, std::string>> DescribeRun(const Bytes& run)
    {
        // The 8 added bytes are the part of the field before its triplets, so the length matches
        // that of a complete field.
        BeginField(1, static_cast<std::int32_t>(run.size()) + 8);
        // The run is decoded first and then described element by element.
        Walk(DecodeTripletRun(run));
        // The field has to be closed before the nodes are read.
        EndField();
        std::vector<std::pair<std::string, std::string>> nodes;
        // The triplet nodes are the field's children in file order; an empty node ends the loop.
        for (INode node = field.GetFirstChild(); node; node = node.GetNextSibling()) {
            const std::string text = TextOf(node);
            // The header block ends with a blank line, so the first pair of line ends marks where
            // it stops.
            const std::size_t body = text.find("\r\n\r\n");
            // Adding 4 steps over those two line ends. A text without a blank line is returned
            // whole, so a missing header shows up in the comparison and does not get lost.
            nodes.emplace_back(std::string(node.Text()), body == std::string::npos ? text : text.substr(body + 4));
        }
        return nodes;
    }
};

// The four triplets follow one another in a single field, so the bar code type and the other
// values of the first must not colour the second.
TEST_F(DecodedTripletValues, BarCodeSymbolDescriptors)
{
    // GS1 DataBar Expanded Stacked in ten rows, the interpretation below;
    // Code 128 with its original start character, the interpretation above
    // and suppressed blanks, a ratio of 250; a reference to descriptor 1.
    const Bytes dataBar = Triplet(0x69, 18, {{3, 1}, {4, 0x20}, {7, 36}, {8, 26}, {9, 1}, {12, 0xFF}, {13, 0xFF},
                                             {14, 0xFF}, {15, 1}, {16, 0xFF}, {17, 0xFF}});
    // The pairs give a byte offset and its value. The height is 0x0078 = 120, and the ratio is
    // 0x00FA = 250, shown as 2.5. In byte 4 the value 0x42 combines 0x40, the line above the
    // symbol, with 0x02, the suppressed blanks.
    const Bytes code128 = Triplet(0x69, 18, {{3, 2}, {4, 0x42}, {7, 17}, {8, 2}, {9, 2}, {12, 17}, {13, 0x00},
                                             {14, 0x78}, {15, 2}, {16, 0x00}, {17, 0xFA}});
    // A short form with the same identifier: 4 bytes in all, ending in the number of the
    // descriptor it refers to.
    const Bytes reference = {0x04, 0x69, 0x00, 0x01};
    // The first byte is the length, 7, and the last two bytes give the segment order 3.
    const Bytes concatenation = {0x07, 0x93, 0x00, 0x00, 0x01, 0x00, 0x03};
    const auto nodes = DescribeRun(dataBar + code128 + reference + concatenation);
    // The nodes are indexed below, so a wrong number of them has to stop the test here.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0].first, "[69] BC symbol descriptor");
    // The whole text is compared, so the order of the lines counts as well. The bytes of 0xFF at
    // offsets 12 to 14, 16 and 17 come out as Default for the width, the height and the ratio. The
    // value 0x20 in byte 4 gives the position below the symbol, and modifier 26 gives 10 rows.
    EXPECT_EQ(nodes[0].second,
              "Identifier: 1\r\n"
              "Human Readable Interpretation is present: Yes\r\n"
              "Position of HRI line: Below\r\n"
              "Start/Stop symbols shown as asterisk in HRI: No\r\n"
              "Suppress symbol, present only HRI: No\r\n"
              "Suppress blanks and adjust bar code data: No\r\n"
              "Bar code type: GS1 DataBar\r\n"
              "Supplemental information: GS1 DataBar Expanded Stacked, 10 Rows\r\n"
              "Font: 1\r\n"
              "Color: Drawing default\r\n"
              "Module (bar/space) width: Default\r\n"
              "Single bar code height: Default\r\n"
              "Bar code height multiplier: 1.0\r\n"
              "Wide to narrow ratio: Default\r\n");
    // The modifier 2 is read as a Code 128 modifier, which shows that the type of the first
    // descriptor has been replaced.
    EXPECT_EQ(nodes[1].second,
              "Identifier: 2\r\n"
              "Human Readable Interpretation is present: Yes\r\n"
              "Position of HRI line: Above\r\n"
              "Start/Stop symbols shown as asterisk in HRI: No\r\n"
              "Suppress symbol, present only HRI: No\r\n"
              "Suppress blanks and adjust bar code data: Yes\r\n"
              "Bar code type: Code 128, AIM USS-128\r\n"
              "Supplemental information: original start character (1986)\r\n"
              "Font: 2\r\n"
              "Color: Drawing default\r\n"
              "Module (bar/space) width: 0.017 Inch\r\n"
              "Single bar code height: 120\r\n"
              "Bar code height multiplier: 2.0\r\n"
              "Wide to narrow ratio: 2.5\r\n");
    EXPECT_EQ(nodes[2].first, "[69] BC symbol descriptor");
    // Only the number and the line end are searched for, so the wording of the label is left open.
    EXPECT_NE(nodes[2].second.find(": 1\r\n"), std::string::npos);
    EXPECT_EQ(nodes[3].first, "[93] BC concatenation");
    EXPECT_NE(nodes[3].second.find("Bar code segment order: 3\r\n"), std::string::npos);
    // Every value in the run has a name, so nothing may be reported.
    EXPECT_TRUE(messages.rows.empty());
}

// The two continuation elements share their logic but not their label, and a mix-up would be easy
// to miss when each is tested alone.
TEST_F(GermanValueTables, FinishingFidelityLabelOfItsOwn)
{
    BeginField();
    Describe("FinishContinuation", std::uint8_t{1});
    Describe("TextContinuation", std::uint8_t{1});
    Describe("BCSymWidth", std::int32_t{1440});
    // The lines come in the order of the calls. The width 1440 shows the German grouping dot,
    // 1.440, where the English table has 1,440.
    EXPECT_EQ(Written(),
              "Darstellung bei erster Endverarbeitungsausnahme anhalten: Ja\r\n"
              "Darstellung bei erster Textausnahme anhalten: Ja\r\n"
              "Barcode-Symbolbreite: 1.440\r\n");
}

// A line that is missing from the index would never be found by its element name, even if its
// table row were correct.
TEST(TripletValueIndex, TheNewFamiliesAreIndexed)
{
    // A new family of value lines has to be added to this list to be covered.
    for (const auto family : {BarCodeValueLines(), FontCodePageValueLines(), FinishingFidelityValueLines(),
                              ExceptionEncryptionValueLines()}) {
        // The comparison is by address, so the row must be taken by reference; a copy would never
        // match. It also finds an element name used in two tables: the lookup returns one row for
        // the name, and the other row then fails. The element is printed with the failure, as the
        // addresses alone would say nothing.
        for (const FieldLine& line : family)
            EXPECT_EQ(FindFieldLine(line.element), &line) << line.element;
    }
}

}  // namespace
}  // namespace quillmark::testing
