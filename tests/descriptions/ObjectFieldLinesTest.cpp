// The lines of object types, scopes, medium modification controls,
// repetitions, graphics descriptors with their line widths, and the
// repeating groups of font index fields.
#include "descriptions/ObjectContentText.h"
#include "descriptions/RecordWalk.h"

#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// Wraps a value in the red and standard markers the writer puts around an unknown or invalid
// value. The label stays outside, so object type 250 reads "Object Type: ", then the red "Unknown
// (250)", then the line end.
std::string RedText(std::string_view text) { return std::string(Red) + std::string(text) + std::string(Standard); }

// One walk and its outcome. The elements go through the walk together in the given order, so a
// case can hold a pair that makes one line, or two fields whose second line depends on the first.
struct LineCase {
    Expected elements;
    // Includes the line ends. A case that writes a second line has to spell out that line's own
    // tab, because ExpectLines prepends only the first one.
    std::string lines;       // after the indent of each line
    // Plain text without the colour markers, since the message carries the same label and value as
    // the line but no markup.
    std::string message;     // the one message of an error, or empty
};

class ObjectFieldLines : public DescriptionTest {
protected:
    // Runs all cases inside one field. Only the buffer, the indent and the messages are reset
    // between cases, so other state, such as a declared line width, carries over from case to case
    // and the order of a table can matter.
    void ExpectLines(std::span<const LineCase> cases)
    {
        BeginField();
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.lines);
            context.strPropertyBuffer.Reset();
            // A tab rather than an empty indent, so the comparison also proves that a line starts
            // with the indent of the context.
            context.strIndent = "\t";
            messages.rows.clear();
            Walk(c.elements);
            EXPECT_EQ(Written(), "\t" + c.lines);
            // An empty message demands that nothing was reported. Otherwise the list must hold
            // exactly one row, so a second message for the same value fails the case as well.
            if (c.message.empty())
                EXPECT_TRUE(messages.rows.empty());
            else
                EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", c.message, true}}));
        }
    }
};

TEST_F(ObjectFieldLines, ObjectTypesCollectionsScopesAndMediumModifications)
{
    // A medium modification control arrives as two elements but gives a single line: the keyword
    // selects the label and the value is worded by that keyword's own rules. The casts give both
    // the byte type that the other codes in the table have.
    const auto mmc = [](std::int64_t keyword, std::int64_t value) {
        return Expected{{"MMCKeyword", std::uint8_t(keyword)}, {"MMCValue", std::uint8_t(value)}};
    };
    // The table pairs named codes with neighbours that have no name: 0xFB is an image, while 250,
    // one less, is unknown. "Invalid" marks a number outside a range, "Unknown" a code without a
    // name. Local IDs are accepted at 0 and 127 and refused at 128, and N-up refuses 0 and 5. The
    // destination selector is padded to two hex digits, so 5 gives x'05' and 171 gives x'AB'. For
    // keyword 99 the keyword itself turns red and its value is not shown.
    const LineCase cases[] = {
        {{{"ObjectType", std::uint8_t{0xFB}}}, "Object Type: Image (IOCA)\r\n", ""},
        {{{"ObjectType", std::uint8_t{0x5F}}}, "Object Type: Page Segment\r\n", ""},
        {{{"ObjectType", std::uint8_t{250}}}, "Object Type: " + RedText("Unknown (250)") + "\r\n",
         "Object Type: Unknown (250)"},
        {{{"NoOp", true}}, "This structured field has to be ignored!\r\n", ""},
        {{{"Collection", std::uint8_t{1}}}, "Collection: Begin medium map level sheet collection\r\n", ""},
        {{{"Collection", std::uint8_t{3}}}, "Collection: " + RedText("Unknown (3)") + "\r\n",
         "Collection: Unknown (3)"},
        {{{"Scope", std::uint8_t{17}}}, "Scope: Private, limited\r\n", ""},
        {{{"Scope", std::uint8_t{6}}}, "Scope: " + RedText("Unknown (6)") + "\r\n", "Scope: Unknown (6)"},
        {{{"UseMMC", std::uint8_t{0}}}, "Use MMC with ID: Default\r\n", ""},
        {{{"UseMMC", std::uint8_t{7}}}, "Use MMC with ID: 7\r\n", ""},
        {{{"UsePMC", std::uint8_t{255}}}, "Use PMC with ID: All\r\n", ""},
        {{{"UsePMC", std::uint8_t{254}}}, "Use PMC with ID: 254\r\n", ""},
        {{{"PMCOrigin", "page"}}, "Place overlays using the origin of the: page\r\n", ""},
        {{{"PMCOrigin", "other"}}, "Place overlays using the origin of the: partition\r\n", ""},
        {mmc(0x0E, 255), "Horizontal Print Adjustment: Unchanged\r\n", ""},
        {mmc(0x0E, 12), "Horizontal Print Adjustment: 12\r\n", ""},
        {mmc(0x90, 5), "Media Destination Selector High-Byte: x'05'\r\n", ""},
        {mmc(0x91, 171), "Media Destination Selector Low-Byte: x'AB'\r\n", ""},
        {mmc(0xA1, 0), "Apply Perforation Cut: Yes\r\n", ""},
        {mmc(0xD1, 0), "Apply Paper Stack Offset: No\r\n", ""},
        {mmc(0xD1, 2), "Apply Paper Stack Offset: Yes\r\n", ""},
        {mmc(0xE0, 2), "Media Source Selector Format: Format 2\r\n", ""},
        {mmc(0xE1, 65), "Media Source Selector: Envelope Tray\r\n", ""},
        {mmc(0xE1, 3), "Media Source Selector: Paper Tray 3\r\n", ""},
        {mmc(0xF1, 0), "Forms Flash: Not active\r\n", ""},
        {mmc(0xF2, 0), "Medium Overlay Local ID: 0\r\n", ""},
        {mmc(0xF2, 127), "Medium Overlay Local ID: 127\r\n", ""},
        {mmc(0xF3, 128), "Text Suppression Local ID: " + RedText("Invalid (128)") + "\r\n",
         "Text Suppression Local ID: Invalid (128)"},
        {mmc(0xF4, 3), "Duplex Control: Tumble Duplex\r\n", ""},
        {mmc(0xF4, 4), "Duplex Control: " + RedText("Unknown (4)") + "\r\n", "Duplex Control: Unknown (4)"},
        {mmc(0xF8, 255), "Print Quality Control: Printer Default\r\n", ""},
        {mmc(0xF8, 10), "Print Quality Control: 10 (1=lowest, 254=highest)\r\n", ""},
        {mmc(0xF9, 1), "Constant Forms Control: Active\r\n", ""},
        {mmc(0xF9, 2), "Constant Forms Control: " + RedText("Unknown (2)") + "\r\n",
         "Constant Forms Control: Unknown (2)"},
        {mmc(0xFC, 1), "N-Up Format Control: 1-up\r\n", ""},
        {mmc(0xFC, 0), "N-Up Format Control: " + RedText("Invalid (0)") + "\r\n", "N-Up Format Control: Invalid (0)"},
        {mmc(0xFC, 5), "N-Up Format Control: " + RedText("Invalid (5)") + "\r\n", "N-Up Format Control: Invalid (5)"},
        {mmc(99, 1), "Unknown Keyword: " + RedText("99") + "\r\n", "Unknown Keyword: 99"},
    };
    ExpectLines(cases);
}

TEST_F(ObjectFieldLines, GraphicsDescriptorAttributes)
{
    // Several inputs share or replace a text: pattern symbols 1 and 8 are both dotted, and 0 means
    // default for the bullet character set, where 4 is shown as a number. One resolution value
    // serves both axes, so 24.0 gives "24 x 24 ppi", while 0.0 counts as not specified. The
    // element types differ on purpose of the input: bytes for codes, booleans for flags, a 16-bit
    // integer for the symmetry and a double for the resolution.
    const LineCase cases[] = {
        {{{"Type", std::uint8_t{0xF7}}}, "Type: Drawing order subset\r\n", ""},
        {{{"Type", std::uint8_t{3}}}, "Type: " + RedText("Unknown (3)") + "\r\n", "Type: Unknown (3)"},
        {{{"GeoFormat", std::uint8_t{9}}}, "Used coordinate format: 16 Bit, High-Byte first, Signed integer\r\n", ""},
        {{{"PicturePS", false}}, "Picture presentation space: 2-D\r\n", ""},
        {{{"PictureDimension", false}}, "Picture dimension: Not absolute (not defined)\r\n", ""},
        {{{"PictureDimension", true}}, "Picture dimension: Absolute (defined)\r\n", ""},
        {{{"Symmetric", std::int16_t{1}}}, "Image symmetric: Non-symmetric, 120 x 144 ppi\r\n", ""},
        {{{"Symmetric", std::int16_t{2}}}, "Image symmetric: " + RedText("Unknown (2)") + "\r\n",
         "Image symmetric: Unknown (2)"},
        {{{"Resolution", 0.0}}, "Resolution X/Y: Not specified\r\n", ""},
        {{{"Resolution", 24.0}}, "Resolution X/Y: 24 x 24 ppi\r\n", ""},
        {{{"Subtype", std::uint8_t{0x11}}}, "Subtype: Normal line width\r\n", ""},
        {{{"ForegroundMix", std::uint8_t{1}}}, "Mixing of foreground colors: Default\r\n", ""},
        {{{"ForegroundMix", std::uint8_t{2}}}, "Mixing of foreground colors: Overpaint (opaque)\r\n", ""},
        {{{"BackgroundMix", std::uint8_t{5}}}, "Mixing of background colors: Leave alone (transparent)\r\n", ""},
        {{{"LineType", std::uint8_t{8}}}, "Line type: Invisible line\r\n", ""},
        {{{"LineEnd", std::uint8_t{3}}}, "Line end type: Round\r\n", ""},
        {{{"LineJoin", std::uint8_t{3}}}, "Line join type: Miter\r\n", ""},
        {{{"CharDirection", std::uint8_t{4}}}, "Character direction: Bottom to top\r\n", ""},
        {{{"Precision", std::uint8_t{3}}}, "Precision: Very accurate\r\n", ""},
        {{{"MSID", std::uint8_t{0}}}, "Bullet character set: Default\r\n", ""},
        {{{"MSID", std::uint8_t{4}}}, "Bullet character set: 4\r\n", ""},
        {{{"MarkerSymbol", std::uint8_t{64}}}, "Bullet: Blank\r\n", ""},
        {{{"MarkerSymbol", std::uint8_t{11}}}, "Bullet: " + RedText("Unknown (11)") + "\r\n", "Bullet: Unknown (11)"},
        {{{"PatternSID", std::uint8_t{2}}}, "Pattern set: 2\r\n", ""},
        {{{"PatternSymbol", std::uint8_t{1}}}, "Pattern symbol: Dotted pattern\r\n", ""},
        {{{"PatternSymbol", std::uint8_t{8}}}, "Pattern symbol: Dotted pattern\r\n", ""},
        {{{"PatternSymbol", std::uint8_t{12}}}, "Pattern symbol: Diagonal lines (bottom-left to top-right)\r\n", ""},
        {{{"PatternSymbol", std::uint8_t{17}}}, "Pattern symbol: " + RedText("Unknown (17)") + "\r\n",
         "Pattern symbol: Unknown (17)"},
    };
    ExpectLines(cases);
}

// A line width is a multiple of the normal width in 256ths, so its inches depend on which normal
// width is in force when the element is walked.
TEST_F(ObjectFieldLines, LineWidthsFollowTheDeclaredNormalWidth)
{
    // Has to be set before the walk, because the first case declares no width of its own: 512 /
    // 256 = 2 normal widths, and 2 x 1/120 inch rounds to 0.0167.
    settings.sngNormalLineWidth = 1.0f / 120.0f;
    // The order counts, as the cases share one set of units. A declared 12 gives 12 / 1440 =
    // 0.0083 inch. The third case declares 18, thus 0.0125 inch, and its width of 256 is exactly
    // one of those. A width of 0 is worded as the drawing default instead of as zero inches.
    const LineCase cases[] = {
        // The options' normal width until a descriptor declares one.
        {{{"LineWidth", std::int32_t{512}}}, "Line width: 0.0167 Inch\r\n", ""},
        {{{"NormalLineWidth", std::int32_t{12}}}, "Normal line width: 0.0083 Inch (12/1440)\r\n", ""},
        {{{"NormalLineWidth", std::int32_t{18}}, {"LineWidth", std::int32_t{256}}},
         "Normal line width: 0.0125 Inch (18/1440)\r\n\tLine width: 0.0125 Inch\r\n", ""},
        {{{"LineWidth", std::int32_t{0}}}, "Line width: Drawing default\r\n", ""},
    };
    ExpectLines(cases);
    // The last declaration wins: 18 / 1440 = 0.0125 replaces the 12 / 1440 of the case before it,
    // and is still in force after the final case.
    EXPECT_FLOAT_EQ(units.sngNormalLineWidth, 0.0125f);
    EXPECT_FLOAT_EQ(units.sngCurrentLineWidth, 0.0125f);
    // The options' size stays the options' own.
    EXPECT_FLOAT_EQ(settings.sngNormalLineWidth, 1.0f / 120.0f);
}

TEST_F(ObjectFieldLines, RepetitionsIndentTheirFieldsUnderAHeader)
{
    BeginField();
    // The second repetition opens inside the first, and a colour entry opens inside the later one.
    // Each Begin has its End, and the last copy number follows when all are closed, which shows
    // whether the indent was fully taken back.
    Walk({{"BeginRepetition", std::int32_t{1}},
          {"FirstCopy", std::int16_t{1}},
          {"BeginRepetition", std::int32_t{1}},
          {"LastCopy", std::int16_t{2}},
          {"EndRepetition", std::int32_t{1}},
          {"EndRepetition", std::int32_t{1}},
          {"BeginRepetition", std::int32_t{2}},
          {"BeginColor", std::int32_t{1}},
          {"FirstCopy", std::int16_t{3}},
          {"EndColor", std::int32_t{1}},
          {"EndRepetition", std::int32_t{2}},
          {"FirstCopy", std::int16_t{4}}});
    // The number in a header comes from the Begin element, so the nested repetition is again
    // "Element 1". A blank line precedes each header, the header stands at the outer indent and
    // its fields one tab deeper. The colour entry nests in the same way, but its header is not
    // bold.
    EXPECT_EQ(Written(), "\r\n" + Bold("Element 1") +
                             "\r\n"
                             "\tNumber of the first copy: 1\r\n"
                             "\r\n\t" +
                             Bold("Element 1") +
                             "\r\n"
                             "\t\tNumber of the last copy: 2\r\n"
                             "\r\n" +
                             Bold("Element 2") +
                             "\r\n"
                             "\r\n\tEntry 1\r\n"
                             "\t\tNumber of the first copy: 3\r\n"
                             "Number of the first copy: 4\r\n");
    EXPECT_EQ(context.strIndent, "");
}

// Unlike plain repetitions, which only indent text, these open a node each, and lines go to
// whichever node is current when they are written.
TEST_F(ObjectFieldLines, RepetitionsOfTripletsBecomeChildNodes)
{
    BeginField(1001, 60);
    // The start and length repeat the figures given to BeginField. The first copy number comes
    // before any repetition, so it belongs to the text of the field itself.
    Expected elements{{"SFStart", std::int64_t{1001}}, {"SFLength", std::int32_t{60}}, {"FirstCopy", std::int16_t{1}},
                      {"BeginRepetitionTRP", std::int32_t{1}}, {"Length", std::int32_t{8}}};
    const Expected triplet = KnownTriplet(1021, 4, "01", "Some triplet", {{"CHSID", std::int32_t{697}}}, "");
    elements.insert(elements.end(), triplet.begin(), triplet.end());
    // The first line here follows the triplet while the repetition is still open, so it must land
    // in the repetition and not in the triplet. The second repetition is empty, and the final line
    // comes after both are closed and returns to the field.
    elements.insert(elements.end(), {{"LastCopy", std::int16_t{2}},
                                     {"EndRepetitionTRP", std::int32_t{1}},
                                     {"BeginRepetitionTRP", std::int32_t{2}},
                                     {"EndRepetitionTRP", std::int32_t{2}},
                                     {"LastCopy", std::int16_t{3}}});
    Walk(elements);
    // The checks below read the finished nodes, so the field is closed first.
    EndField();

    const INode first = field.GetFirstChild();
    ASSERT_TRUE(first);
    const INode second = first.GetNextSibling();
    ASSERT_TRUE(second);
    EXPECT_EQ(first.Text(), "Element 1");
    EXPECT_EQ(second.Text(), "Element 2");
    EXPECT_EQ(first.ImageIndex(), DescriptionContext::kImageClosedFolder);
    EXPECT_EQ(first.GetFirstChild().Text(), "[01]");
    EXPECT_NE(TextOf(first.GetFirstChild()).find("\tGraphic character set ID: 697\r\n"),
              std::string::npos);
    // The repetition-level line stays in the repetition's node.
    EXPECT_EQ(TextOf(first), "\tNumber of the last copy: 2\r\n");
    // A repetition without any content still gets its node, but the record behind that node stays
    // at its defaults.
    EXPECT_EQ(RecordOf(second), NodeRecord{});
    // Both lines outside the repetitions are joined in one text. The exact comparison also shows
    // that the start, the length and the repetition's own length of 8 add no line here.
    EXPECT_EQ(TextOf(field), "Number of the first copy: 1\r\nNumber of the last copy: 3\r\n");
    // Opening child nodes moves the current node, so it has to be put back, or the next lines
    // would end up in the wrong place.
    EXPECT_EQ(context.nodCurrent, field);
    EXPECT_EQ(context.nodCurrentGroup, group);
    EXPECT_EQ(context.strIndent, "");
}

TEST_F(ObjectFieldLines, FontGroupsGiveOneBlockPerCharacter)
{
    BeginField();
    // Names and values are parallel arrays matched by index, so an entry added to one needs its
    // partner in the other. The empty names pair with empty values.
    StringArray names{"", "BeginRepetition", "CharID", "CharIncrement", "IBMCharID", "RasterOffset",
                      "Unlisted", "EndRepetition", "", "BeginRepetition"};
    ValueArray values{ElementValue{}, std::int32_t{1}, "A", std::int32_t{1234}, " X 1 ", std::int64_t{1'234'567},
                      std::int32_t{5}, std::int32_t{1}, ElementValue{}, std::int32_t{2}};
    Walk({{"FontArrayType", names}, {"FontArrayValue", values}});
    // The unlisted name is passed over without a line or a message, and the closing
    // BeginRepetition, which has no field after it, leaves no second header. Numbers get thousands
    // separators, and quotes keep the outer spaces of the IBM ID visible.
    EXPECT_EQ(Written(), "\r\n" + Bold("Element 1") + "\r\n\tCharacter ID:\t" + Bold("A") +
                             "\r\n"
                             "\tCharacter increment: 1,234\r\n"
                             "\tIBM character ID: \" X 1 \"\r\n"
                             "\tRaster pattern data index: 1,234,567\r\n");
    EXPECT_EQ(context.strIndent, "");
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(ObjectFieldLines, EveryElementHasARoute)
{
    // A list kept by hand: an element that is added to the tables above is covered here only once
    // its name is entered too. The name is printed on failure, as the pointer alone would not tell
    // which one has no route.
    for (const char* name :
         {"ObjectType", "NoOp", "Collection", "Scope", "UseMMC", "UsePMC", "PMCOrigin", "MMCKeyword", "MMCValue",
          "BeginRepetition", "EndRepetition", "BeginColor", "EndColor", "BeginRepetitionTRP", "EndRepetitionTRP",
          "Type", "GeoFormat", "PicturePS", "PictureDimension", "Symmetric", "Resolution", "Subtype",
          "ForegroundMix", "BackgroundMix", "LineType", "LineWidth", "NormalLineWidth", "LineEnd", "LineJoin",
          "CharDirection", "Precision", "MSID", "MarkerSymbol", "PatternSID", "PatternSymbol"})
        EXPECT_NE(FindRecordRoute(name), nullptr) << name;
}

}  // namespace
}  // namespace quillmark::testing
