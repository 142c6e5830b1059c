/*
 * Walks small hand-made element lists and checks what they leave behind: buffer text, node texts
 * and records, messages, registered resources and measurement resolutions. A test opens a field
 * with BeginField, passes Walk the elements in record order and reads the result through Written,
 * or through the node's record once EndField has run. The walks of one test share the fixture's
 * context, units, messages and resources, so loops over cases reset what the next case must not
 * inherit. Tables cover elements that give one line, while separate tests cover child nodes,
 * deferred detail and resource references.
 */
#include "descriptions/RecordText.h"

#include "descriptions/RecordWalk.h"

#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// Fixes the name and the last argument of KnownTriplet, so that a test states only what it varies:
// position, length, identifier and inner elements. Empty fields are allowed and still give a node
// of their own.
Expected Triplet(std::int64_t start, std::int32_t length, std::string_view id, const Expected& fields)
{
    return KnownTriplet(start, length, id, "Some triplet", fields, "");
}

// Flattens the lists into one, keeping argument order. The order matters because a walk assigns
// lines by it: an element placed after a triplet's list must be seen after that triplet has ended.
Expected Join(std::initializer_list<Expected> parts)
{
    Expected all;
    for (const Expected& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A leaf in a page folder in a document folder under the file's root node.
class RecordText : public DescriptionTest {
protected:
    RecordText()
    {
        // The texts differ on purpose: this one has no markup, the next has a colour and bold.
        // Turning red puts a tag in front of the first, but replaces the colour and keeps the bold
        // of the second.
        root = context.AddNode({}, "file.afp", DescriptionContext::kImageClosedFolder);
        group = context.AddNode(root, "<color=#8080FF><b>Page 1", DescriptionContext::kImageClosedFolder);
    }

    INode root;
};

TEST_F(RecordText, FirstBlockOfAKnownField)
{
    BeginField();
    // SFStart counts from 1 while the displayed start byte counts from 0, so 1235 is shown as
    // 1,234 and as x'00 00 04 D2'. The context keeps the uncorrected 1235.
    Walk({{"SFStart", std::int64_t{1235}},
          {"SFLength", std::int32_t{12'345}},
          {"NodeText", "NOP"},
          {"SFName", "NOP (No Operation, x'D3 EE EE')"}});
    EXPECT_EQ(Written(), "Structured Field:\t" + Bold("NOP (No Operation, x'D3 EE EE')") +
                             "\r\n"
                             "Start byte:\t1,234   (x'00 00 04 D2')\r\n"
                             "Length:\t12,345 Bytes\r\n"
                             "\r\n");
    EXPECT_EQ(field.Text(), "NOP");
    EXPECT_EQ(context.lngSFStart, 1235);
    EXPECT_EQ(context.lngSFLength, 12'345);

    // The lowest position, 1, must show as byte 0 and not be taken for a missing value.
    BeginField();
    Walk({{"SFStart", std::int64_t{1}}, {"SFLength", std::int32_t{8}}, {"SFName", "X"}});
    EXPECT_NE(Written().find("Start byte:\t0   (x'00 00 00 00')\r\n"), std::string::npos) << Written();
}

TEST_F(RecordText, FieldWithoutNameOrContentShowsNothingButItsFrame)
{
    BeginField();
    // No SFName is given, so the frame with start and length is not written, and the other
    // elements give no text either. Their values are still taken over: SFStart reaches the context
    // although nothing is shown.
    Walk({{"SFStart", std::int64_t{77}},
          {"SFLength", std::int32_t{30}},
          {"FullSF", ByteArray(5000, 0x40)},
          {"Length", std::int32_t{5}},
          {"SFIExt", std::int16_t{4}},
          {"SFIExtText", "01 02 03"},
          {"Padding", std::int32_t{2}},
          {"ArrayElementType", StringArray{"", "BeginSequence"}},
          {"ArrayElementValue", ValueArray{ElementValue{}, ElementValue{std::uint8_t{0xD3}}}}});
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(context.lngSFStart, 77);
    // The notes of the parse loop find their elements by 1-based index.
    EXPECT_EQ(context.intSFIExtItem, 5);
    // Elements are counted across the whole list, silent ones included: SFStart is 1, FullSF 3,
    // SFIExt 5, this one 6 and Padding 7.
    EXPECT_EQ(context.intSFIExtTextItem, 6);
    EXPECT_EQ(context.intPaddingItem, 7);
    // The record carried both arrays, yet the context's group arrays are empty once the walk is
    // over.
    EXPECT_TRUE(context.varGroupElementType.empty());
    EXPECT_TRUE(context.varGroupElementValue.empty());
    EXPECT_TRUE(messages.rows.empty());
}

// One element walked alone, with the single line it must give. The value's C++ type is part of the
// case, since the same name can arrive as a number, a flag or a text.
struct LineCase {
    const char* element;
    ElementValue value;
    std::string line;  // after the indent
};

TEST_F(RecordText, EachLineShapeStartsWithTheIndent)
{
    // Rotations hold degrees above the low seven bits and minutes in the six bits above the
    // lowest: 0x2D0A gives 0x2D0A >> 7 = 90 and (0x2D0A >> 1) & 63 = 5. CharRotation and
    // ContentRotationX come as plain degrees. A text that begins with a zero byte shows as empty,
    // while one further in is kept; that expected string needs its explicit length 21, or it would
    // end at the zero byte.
    const LineCase cases[] = {
        {"FirstCopy", std::int16_t{3}, "Number of the first copy: 3\r\n"},
        {"ObjectTypeName", "Image", "Object Type: Image\r\n"},
        {"ID", true, "Identifier: True\r\n"},
        {"SystemID", "SYS1", "Processor ID: \"SYS1\"\r\n"},
        {"SystemID", std::string("\0AB", 3), "Processor ID: \"\"\r\n"},
        {"SystemID", std::string("A\0B", 3), std::string("Processor ID: \"A\0B\"\r\n", 21)},
        {"FONName", "T1V10500", "External font name:\t" + Bold("T1V10500") + "\r\n"},
        {"CharCode", "C1", "AFP Character code: x'C1'\r\n"},
        {"MOHexCode", "01 02", "Hex-Codes: x'01 02'\r\n"},
        {"ImageData", std::int32_t{1'234'567}, "No. of bytes with image data: 1,234,567\r\n"},
        {"ObjectOffset", std::int32_t{0}, "Object Offset: 0\r\n"},
        {"ObjectOffset", std::int32_t{-1234}, "Object Offset: -1,234\r\n"},
        {"FontItalic", std::int16_t{0}, "Font is an italic font: No\r\n"},
        {"FontItalic", std::int16_t{1}, "Font is an italic font: Yes\r\n"},
        {"FontItalic", std::int16_t{-1}, "Font is an italic font: Yes\r\n"},
        {"FontItalic", false, "Font is an italic font: No\r\n"},
        {"Name", " AB ", "Name:" + std::string(BoldOn) + "\tAB" + std::string(BoldOff) + "\r\n"},
        {"Name", "   ", "Name:" + std::string(BoldOn) + "\t" + std::string(BoldOff) + "\r\n"},
        {"Name", "", "Name:\t\"\"\r\n"},
        {"MOData", "<x/>", "\r\nContent:\r\n" + Bold("<x/>") + "\r\n"},
        {"CellSizeX", std::int32_t{0}, "Image cell size in X direction: No image cell\r\n"},
        {"CellSizeY", std::int32_t{16'777'215}, "Image cell size in Y direction: Default\r\n"},
        {"DefCellSizeX", std::int32_t{1200}, "Default image cell size in X direction: 1,200\r\n"},
        {"FillRectangleY", std::int32_t{65'535}, "Size of fill rectangle in Y direction: Default\r\n"},
        {"OffsetX", "Default", "Offset in X direction: Default\r\n"},
        {"OffsetY", std::int32_t{1440}, "Offset in Y direction: 1,440\r\n"},
        {"MapX", std::int32_t{1000}, "Mapping in X direction: 1:1 (1 Point = 1 Pel)\r\n"},
        {"MapY", std::int32_t{0}, "Mapping in Y direction: 1:2 (1 Point = 2 Pel)\r\n"},
        {"MapY", std::int32_t{2000}, "Mapping in Y direction: 1:2 (1 Point = 2 Pel)\r\n"},
        {"SectionID", std::uint8_t{0}, "Doublebyte Section ID: 0 (SBCS)\r\n"},
        {"SectionID", std::uint8_t{0x45}, "Doublebyte Section ID: 69\r\n"},
        {"UnitBaseX", std::uint8_t{0}, "Base unit X axis: 10 Inch\r\n"},
        {"UnitBaseY", std::uint8_t{1}, "Base unit Y axis: 10 Centimeter\r\n"},
        {"UnitBaseY", std::uint8_t{2}, "Base unit Y axis: Relative\r\n"},
        {"ShapeUnitBaseX", std::uint8_t{7}, "Outline base unit X axis: 10 Inch\r\n"},
        {"RotationX", std::int32_t{0x2D00}, "Rotation X axis (clockwise): 90\u00B0\r\n"},
        {"RotationY", std::int32_t{0x2D0A}, "Rotation Y axis (clockwise): 90\u00B0 5'\r\n"},
        {"RotationY", std::int32_t{65'535}, "Rotation Y axis (clockwise): Default\r\n"},
        {"ContentRotationX", std::int32_t{180}, "Rotation X axis (contents): 180\u00B0\r\n"},
        {"CharRotation", std::int16_t{270}, "Character Rotation: 270\u00B0\r\n"},
        {"CharRotation", "X'1234'", "Character Rotation: X'1234'\r\n"},
        {"ContInNextSF", true, "... to be continued ...\r\n"},
        {"ContFromLastSF", true, "... preceding element exists ...\r\n"},
    };
    BeginField();
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.element);
        // The field is opened once for all cases and walks append to the buffer, so without this
        // reset a case would also see the lines of those before it.
        context.strPropertyBuffer.Reset();
        context.strIndent = "\t";
        Walk({{c.element, c.value}});
        // The indent comes before everything the element writes. For MOData, whose text begins
        // with a line break, the tab therefore stands before that break and not before "Content:".
        EXPECT_EQ(Written(), "\t" + c.line);
    }
    EXPECT_TRUE(messages.rows.empty());
    // None of these elements renames or colours the node, not even Name or FONName; it still has
    // the text it was opened with.
    EXPECT_EQ(field.Text(), "BPT Begin Presentation Text");
}

TEST_F(RecordText, MeasuredFieldsUseTheResolutionOfTheirAxis)
{
    // Three different resolutions show which one a line divides by: 2,550 / 300 = 8.5 and 65,535 /
    // 300 = 218.45 use the page's X value, 720 / 1,440 = 0.5 the object's.
    units.intPageUnitsPerInchX = 300;
    units.intPageUnitsPerInchY = 0;
    units.intObjectUnitsPerInchX = 1440;
    BeginField();
    // The special values depend on the element. For a size, 0 means not specified and 65,535 is a
    // default, but for an origin 65,535 is an ordinary distance and only 16,777,215 is the
    // default.
    Walk({{"PageSizeX", std::int32_t{2550}},
          {"PageSizeX", std::int32_t{0}},
          {"PageSizeX", std::int32_t{65'535}},
          {"ObjectSizeX", std::int32_t{16'777'215}},
          {"ObjectSizeX", std::int32_t{-1}},
          {"ContentOriginX", std::int32_t{720}},
          {"OriginX", std::int32_t{65'535}},
          {"OriginX", std::int32_t{16'777'215}},
          {"TopMargin", std::int32_t{1200}}});
    EXPECT_EQ(Written(),
              "Size in X direction: 2,550   (8.5 Inch)\r\n"
              "Size in X direction: Not specified\r\n"
              "Size in X direction: Default\r\n"
              "Size in X direction: Default\r\n"
              "Size in X direction: Default\r\n"
              "Origin of contents X axis: 720   (0.5 Inch)\r\n"
              "Origin X axis: 65,535   (218.45 Inch)\r\n"
              "Origin X axis: Default\r\n"
              // A resolution of 0 converts to nothing.
              "Top margin: 1,200   ()\r\n");
}

// The elements of one field, the text they give and the resolution they must set.
struct DeclarationCase {
    Expected elements;
    std::string line;
    // A pointer to member, so that one loop can check whichever resolution the case names.
    std::int32_t MeasurementUnits::*resolution;
    std::int32_t expected;
};

TEST_F(RecordText, UnitsPerUnitBaseSetTheResolutions)
{
    // Resolutions are kept per inch. With a base of ten inches the units are divided by 10: 14,400
    // gives 1,440, and 25 gives 2.5, rounded to 2. With ten centimetres they are also multiplied
    // by 2.54: 1,181 gives 299.97, so 300, and 250 gives 63.5, so 64. The value 5 is taken as it
    // is, not divided down to nothing. A unit base must come before the units it applies to.
    const DeclarationCase cases[] = {
        {{{"PageBaseUnitsX", std::int32_t{14'400}}},
         "Units per unit base X axis: 14,400   (1,440 DPI)\r\n",
         &MeasurementUnits::intPageUnitsPerInchX,
         1440},
        {{{"PageBaseUnitsY", std::int32_t{3000}}}, "Units per unit base Y axis: 3,000   (300 DPI)\r\n",
         &MeasurementUnits::intPageUnitsPerInchY, 300},
        {{{"PageBaseUnitsX", std::int32_t{5}}}, "Units per unit base X axis: 5   (5 DPI)\r\n",
         &MeasurementUnits::intPageUnitsPerInchX, 5},
        // Halves go to the even number.
        {{{"ObjectBaseUnitsX", std::int32_t{25}}}, "Units per unit base X axis: 25   (2 DPI)\r\n",
         &MeasurementUnits::intObjectUnitsPerInchX, 2},
        {{{"ObjectBaseUnitsY", std::int32_t{35}}}, "Units per unit base Y axis: 35   (4 DPI)\r\n",
         &MeasurementUnits::intObjectUnitsPerInchY, 4},
        {{{"BasePixelY", std::int32_t{2400}}}, "Image points per unit base Y axis: 2,400   (240 DPI)\r\n",
         &MeasurementUnits::intObjectUnitsPerInchY, 240},
        // Units per ten centimetres are converted as centimetres.
        {{{"UnitBaseX", std::uint8_t{1}}, {"PageBaseUnitsX", std::int32_t{10'000}}},
         "Base unit X axis: 10 Centimeter\r\nUnits per unit base X axis: 10,000   (2,540 DPI)\r\n",
         &MeasurementUnits::intPageUnitsPerInchX, 2540},
        {{{"UnitBaseY", std::uint8_t{1}}, {"BasePixelY", std::int32_t{1181}}},
         "Base unit Y axis: 10 Centimeter\r\nImage points per unit base Y axis: 1,181   (300 DPI)\r\n",
         &MeasurementUnits::intObjectUnitsPerInchY, 300},
        {{{"UnitBaseY", std::uint8_t{1}}, {"ObjectBaseUnitsY", std::int32_t{250}}},
         "Base unit Y axis: 10 Centimeter\r\nUnits per unit base Y axis: 250   (64 DPI)\r\n",
         &MeasurementUnits::intObjectUnitsPerInchY, 64},
        // Each axis has its own base; a relative base counts as ten inches.
        {{{"UnitBaseY", std::uint8_t{1}}, {"PageBaseUnitsX", std::int32_t{14'400}}},
         "Base unit Y axis: 10 Centimeter\r\nUnits per unit base X axis: 14,400   (1,440 DPI)\r\n",
         &MeasurementUnits::intPageUnitsPerInchX, 1440},
        {{{"UnitBaseX", std::uint8_t{2}}, {"PageBaseUnitsX", std::int32_t{600}}},
         "Base unit X axis: Relative\r\nUnits per unit base X axis: 600   (60 DPI)\r\n",
         &MeasurementUnits::intPageUnitsPerInchX, 60},
        // Outline units are always per ten inches.
        {{{"UnitBaseX", std::uint8_t{1}}, {"ShapeUnitsX", std::int32_t{14'400}}},
         "Base unit X axis: 10 Centimeter\r\nUnits per outline unit base X axis: 14,400   (1,440 DPI)\r\n",
         &MeasurementUnits::intObjectUnitsPerInchX, 1440},
    };
    BeginField();
    for (const DeclarationCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Starts from fresh resolutions, so that a value set by an earlier case cannot satisfy the
        // check of this one.
        units = MeasurementUnits{};
        context.strPropertyBuffer.Reset();
        Walk(c.elements);
        EXPECT_EQ(Written(), c.line);
        EXPECT_EQ(units.*c.resolution, c.expected);
    }

    // Outline units of 0 declare nothing.
    units.intObjectUnitsPerInchY = 600;
    context.strPropertyBuffer.Reset();
    Walk({{"ShapeUnitsY", std::int32_t{0}}});
    EXPECT_EQ(Written(), "Units per outline unit base Y axis: Outline\r\n");
    // The 600 set beforehand survives: a zero neither clears the resolution nor overwrites it.
    EXPECT_EQ(units.intObjectUnitsPerInchY, 600);

    // A unit base holds for its own field only; the resolution for later fields.
    Walk({{"UnitBaseX", std::uint8_t{1}}});
    Walk({{"PageBaseUnitsX", std::int32_t{10'000}}});
    // 10,000 / 10 = 1,000. Had the centimetre base of the previous walk still applied, the result
    // would be 2,540.
    EXPECT_EQ(units.intPageUnitsPerInchX, 1000);
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(RecordText, ValueErrorGivesARedLineOneMessageAndRedAncestors)
{
    BeginField();
    // 7 is none of the known bases 0, 1 and 2. The outline element ShapeUnitBaseX takes the same 7
    // without complaint.
    Walk({{"UnitBaseX", std::uint8_t{7}}});
    EXPECT_EQ(Written(), "Base unit X axis: " + RedText("Unknown (7)") + "\r\n");
    ASSERT_EQ(messages.rows.size(), 1u);
    // The message has the label and value of the line but none of its colour markup.
    EXPECT_EQ(messages.rows[0], (RecordedMessage{"Content", "E", "Base unit X axis: Unknown (7)", true}));
    EXPECT_EQ(field.Text(), "<color=clred>BPT Begin Presentation Text");
    EXPECT_EQ(group.Text(), "<color=clred><b>Page 1");
    EXPECT_EQ(root.Text(), "<color=clred>file.afp");
}

TEST_F(RecordText, InvalidRotationsAreReportedAndMarkedRed)
{
    BeginField();
    // 0xFFFE splits into 0xFFFE >> 7 = 511 degrees and 63 minutes, which is no possible angle.
    // Only the message tells of it; the field's text gets no line.
    Walk({{"RotationX", std::int32_t{0xFFFE}}});
    EXPECT_EQ(Written(), "");
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0],
              (RecordedMessage{"Content", "E", "Invalid Rotation X axis (clockwise): 511\u00B0 63'", true}));
    EXPECT_EQ(field.Text(), "<color=clred>BPT Begin Presentation Text");

    BeginField();
    // Here the line is written, and without red, while the node and the message still report the
    // error. The same 65,535 is a valid default for RotationY.
    Walk({{"ContentRotationY", std::int32_t{65'535}}});
    EXPECT_EQ(Written(), "Rotation Y axis (contents): Invalid\r\n");
    // Messages add up over the walks of a test, so the second error is found at index 1.
    ASSERT_EQ(messages.rows.size(), 2u);
    EXPECT_EQ(messages.rows[1], (RecordedMessage{"Content", "E", "Rotation Y axis (contents): Invalid", true}));
    EXPECT_EQ(field.Text(), "<color=clred>BPT Begin Presentation Text");
}

TEST_F(RecordText, UnknownFieldShowsItsIdentifierWhateverCameBefore)
{
    // A NOP field: its data is not shown as hexadecimal codes.
    BeginField();
    Walk({{"SFStart", std::int64_t{1}}, {"SFLength", std::int32_t{12}}, {"NodeText", "NOP"}, {"HexCode", "C1 C2"}});
    EXPECT_EQ(Written(), "");

    BeginField(13, 16);
    Walk({{"SFStart", std::int64_t{13}},
          {"SFLength", std::int32_t{1234}},
          {"Unknown", true},
          {"HexCode", "D3 EE 01"}});
    // This block differs from that of a known field: blanks instead of tabs after the labels, and
    // no start byte. The length shown is the element's 1,234, not the 16 the field was opened
    // with.
    EXPECT_EQ(Written(), "Structured Field: " + RedText("Unknown") +
                             "\r\n"
                             "Length: 1,234 Bytes\r\n"
                             "\r\n"
                             "Hex-Codes: x'D3 EE 01'\r\n");
    EXPECT_EQ(field.Text(), "<color=clred>Unknown");
    EXPECT_EQ(group.Text(), "<color=clred><b>Page 1");
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0], (RecordedMessage{"Content", "E", "Structured Field: Unknown", true}));
    // The unknown field brings no acronym, so that of the previous field stays. Its hexadecimal
    // codes are shown all the same, although a NOP field hides them.
    EXPECT_EQ(context.strCurrentAcronym, "NOP");

    // After a field with another acronym, as before.
    BeginField();
    Walk({{"NodeText", "PGD"}, {"HexCode", "01"}});
    EXPECT_EQ(Written(), "Hex-Codes: x'01'\r\n");
}

TEST_F(RecordText, InvalidFieldAndUnfinishedChainingMarkTheNodeRed)
{
    BeginField();
    // The flag alone colours the node; it gives neither a line nor a message.
    Walk({{"Invalid", true}});
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(field.Text(), "<color=clred>BPT Begin Presentation Text");
    EXPECT_TRUE(messages.rows.empty());

    // Plain texts are put back so that the red expected at the end can only come from the second
    // walk.
    root.SetText("file.afp");
    group.SetText("Page 1");
    BeginField();
    context.strIndent = "\t";
    Walk({{"ChainingActiveAtEnd", true}});
    EXPECT_EQ(Written(), "\t" + RedText("Unfinished chaining flag on last control sequence!") + "\r\n");
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0],
              (RecordedMessage{"Content", "E", "Unfinished chaining flag on last control sequence!", true}));
    EXPECT_EQ(group.Text(), "<color=clred>Page 1");
    EXPECT_EQ(root.Text(), "<color=clred>file.afp");
}

TEST_F(RecordText, TripletsBecomeChildNodesAndLaterFieldLinesStayWithTheField)
{
    BeginField(1001, 40);
    // The copy elements stand between and after the triplets. Each must return to the field's text
    // once the triplet before it has ended, which the checks below verify from both sides.
    Walk(Join({{{"SFStart", std::int64_t{1001}}, {"SFLength", std::int32_t{40}}, {"NodeText", "MCF"}},
               Triplet(1021, 4, "01", {{"CHSID", std::int32_t{697}}}),
               {{"FirstCopy", std::int16_t{1}}},
               Triplet(1025, 4, "02", {}),
               {{"LastCopy", std::int16_t{2}}}}));
    EndField("Closing\r\n");

    const INode first = field.GetFirstChild();
    ASSERT_TRUE(first);
    const INode second = first.GetNextSibling();
    ASSERT_TRUE(second);
    // Triplet nodes are labelled with the identifier in brackets, not with the triplet's name.
    EXPECT_EQ(first.Text(), "[01]");
    EXPECT_EQ(second.Text(), "[02]");
    EXPECT_NE(TextOf(first).find("Graphic character set ID: 697\r\n"), std::string::npos);
    EXPECT_EQ(TextOf(first).find("first copy"), std::string::npos);
    EXPECT_EQ(RecordOf(second).lngPartStart, 1025);
    // The field's own part ends where its first triplet begins: 1021 - 1001 = 20 of its 40 bytes.
    // Text from both copy elements and from EndField is joined in the order it arrived.
    EXPECT_EQ(Recorded(field),
              (RecordValue{"Number of the first copy: 1\r\nNumber of the last copy: 2\r\nClosing\r\n", 1001, 40, 1001,
                          20, 0}));
    EXPECT_EQ(context.nodCurrent, field);
    EXPECT_EQ(context.nodCurrentGroup, group);
}

TEST_F(RecordText, RepetitionLevelLinesLandInTheRepetitionsNode)
{
    BeginField(1001, 60);
    Walk({{"SFStart", std::int64_t{1001}}, {"SFLength", std::int32_t{60}}, {"SFName", "LLE"}});
    // A repetition child as the repeating-group builder opens it.
    const INode repetition =
        context.OpenChildNode("Element 1", DescriptionContext::kImageClosedFolder, DescriptionContext::kStoreTextOnly);
    // Runs while the repetition is the open node, so its triplets become children of the
    // repetition and the copy line between them goes to the repetition's text.
    Walk(Join({Triplet(1031, 4, "01", {}), {{"FirstCopy", std::int16_t{3}}}, Triplet(1035, 4, "02", {})}));
    context.CloseChildNode();
    const INode empty =
        context.OpenChildNode("Element 2", DescriptionContext::kImageClosedFolder, DescriptionContext::kStoreTextOnly);
    context.CloseChildNode();
    Walk({{"LastCopy", std::int16_t{4}}});
    EndField();

    EXPECT_EQ(TextOf(repetition), "Number of the first copy: 3\r\n");
    EXPECT_EQ(repetition.GetFirstChild().Text(), "[01]");
    EXPECT_EQ(repetition.GetFirstChild().GetNextSibling().Text(), "[02]");
    // A child closed without having received text or a position keeps a record equal to a new one.
    EXPECT_EQ(RecordOf(empty), NodeRecord{});
    const std::string fieldText = TextOf(field);
    EXPECT_TRUE(fieldText.starts_with("Structured Field:")) << fieldText;
    EXPECT_TRUE(fieldText.ends_with("\r\n\r\nNumber of the last copy: 4\r\n")) << fieldText;
    EXPECT_EQ(fieldText.find("first copy"), std::string::npos);
    // The field's part is the whole field: its first child was no triplet.
    EXPECT_EQ(RecordOf(field).lngPartLength, 60);
}

// Closing a child and ending the walk take the parent's text up again: the
// text its record holds at that moment, whatever was stored or changed in
// between (children large enough to seal the store's blocks included).
TEST_F(RecordText, ClosingAChildTakesUpTheTextTheParentsRecordHolds)
{
    // A disturbance to run between opening and closing a child, with the parent text that must
    // result.
    struct Case {
        const char* name;
        // Runs while the child is open; gives the parent's text expected back.
        std::function<std::string()> meddle;
    };
    const Case cases[] = {
        {"nothing in between", [] { return std::string("Parent line\r\n"); }},
        {"large children in between",
         [this] {
             for (int i = 0; i < 5; ++i) {
                 context.OpenChildNode("", DescriptionContext::kImageTriplet, DescriptionContext::kStoreTriplet);
                 context.AppendProperty(std::string(60'000, static_cast<char>('a' + i)));
                 context.CloseChildNode();
             }
             return std::string("Parent line\r\n");
         }},
        {"the parent's text changed",
         [this] {
             records.SetText(*records.OfNode(field), "Changed\r\n");
             return std::string("Changed\r\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginField();
        context.AppendProperty("Parent line\r\n");
        context.OpenChildNode("", DescriptionContext::kImageTriplet, DescriptionContext::kStoreTriplet);
        context.AppendProperty("Child line\r\n");
        // Must run before the child is closed, since closing is what reads the parent's record
        // again. The child's own line must not show up in the parent's text afterwards.
        const std::string expected = c.meddle();
        context.CloseChildNode();
        EXPECT_EQ(Written(), expected);
        EXPECT_EQ(context.nodCurrent, field);

        // The end of the walk keeps the field's text for the parse loop,
        // which takes it up while the record still holds it.
        context.AppendProperty("After\r\n");
        // An empty walk has no elements to describe, so this exercises just the storing of the
        // buffer at its end.
        Walk({});
        context.ReloadPropertyBuffer(field);
        EXPECT_EQ(Written(), expected + "After\r\n");
        // Changing the record after the walk shows that a reload follows the record and not a
        // remembered copy of the text.
        records.SetText(*records.OfNode(field), "Later\r\n");
        context.ReloadPropertyBuffer(field);
        EXPECT_EQ(Written(), "Later\r\n");
    }
}

TEST_F(RecordText, UnreadMarksTheNodesRecord)
{
    BeginField();
    Walk({{"NodeText", "PTX"}, {"Unread", std::int16_t{1}}});
    // The element's 1 is recorded as -1; the node gets no text from it.
    EXPECT_EQ(RecordOf(field).bolUnread, -1);
    EXPECT_EQ(Written(), "");
}

TEST_F(RecordText, DeferredDetailIsDescribedOnTopOfTheStoredText)
{
    BeginField(501, 100);
    Walk({{"SFStart", std::int64_t{501}},
          {"SFLength", std::int32_t{100}},
          {"NodeText", "PTX"},
          {"SFName", "PTX"},
          {"Unread", std::int16_t{1}}});
    EndField();
    // Taken before the second walk, so that the final comparison proves the detail was added
    // behind the text and did not replace it.
    const std::string stored = TextOf(field);

    // A deliberately wrong position, as another field would leave it. BeginDeferredField has to
    // bring back 501 from the node's record.
    context.lngSFStart = 9999;
    context.BeginDeferredField(field);
    EXPECT_EQ(context.lngSFStart, 501);
    Walk({{"ArrayElementType", StringArray{""}}, {"ArrayElementValue", ValueArray{ElementValue{}}},
          {"ContInNextSF", true}},
         StatusRecord);
    context.EndDeferredField();
    EXPECT_EQ(TextOf(field), stored + "... to be continued ...\r\n");
    // Once the detail has been described, the mark is cleared and the node no longer counts as
    // unread.
    EXPECT_EQ(RecordOf(field).bolUnread, 0);
}

// A reference as one text and the rows it must register; an empty list means that it is ignored.
struct ResourceCase {
    std::string value;
    std::vector<RegisteredResource> registered;
};

TEST_F(RecordText, ResourcesAreRegisteredWithTheirPage)
{
    const ResourceCase cases[] = {
        {"5/I/S1ABC/S1ABC", {{"S1ABC", "S1ABC", true, 5, 3}}},
        {"10/E/MM1/MM1", {{"MM1", "MM1", false, 10, 3}}},
        // Names with "/" come whole.
        {"4/E/dir\\/obj.pdf/dir\\/obj.pdf", {{"dir/obj.pdf", "dir/obj.pdf", false, 4, 3}}},
        // Names that name nothing, and values that are no reference.
        {"3/E//", {}},
        {std::string("3/E/\0AB/AB", 10), {}},
        {"3/E/\xC3\xBF\xC3\xBF/x", {}},
        {"garbage", {}},
    };
    context.lngPageCount = 3;
    BeginField();
    for (const ResourceCase& c : cases) {
        SCOPED_TRACE(c.value);
        // Emptied for each case, so that the comparison covers exactly the rows of one reference.
        resources.rows.clear();
        Walk({{"AddResource", c.value}});
        EXPECT_EQ(resources.rows, c.registered);
    }
    EXPECT_EQ(Written(), "");
}

TEST_F(RecordText, EveryNameHasOneRoute)
{
    // Asserted first, so that a lookup that throws ends the test here instead of inside the loops.
    ASSERT_NO_THROW(FindRecordRoute("SFName"));
    for (const char* name : {"SFName", "NodeText", "FirstCopy", "ImageData", "PageSizeX", "RotationX", "Name"})
        EXPECT_NE(FindRecordRoute(name), nullptr) << name;
    // Triplet elements have no route here, and names are compared with their case: "sfname" does
    // not find "SFName".
    for (const char* name : {"TripletName", "BeginTriplet", "CHSID", "sfname", "NoSuchElement"})
        EXPECT_EQ(FindRecordRoute(name), nullptr) << name;
}

}  // namespace
}  // namespace quillmark::testing
