/*
 * Feeds name and value pairs, in the order a decoder gives them, into a description context and
 * checks the tree nodes, records and messages that result. BeginTriplet stores the text gathered
 * so far for the field and opens a child node; the elements after it fill the child's text and
 * caption, and EndTriplet stores that text and returns to the field. Start byte and length
 * therefore have to arrive before BeginTriplet. The tests share the fixture's context, tree,
 * records and messages, and the later ones call the storing step directly to check pending group
 * text and nodes without a record.
 */
#include "descriptions/TripletText.h"

#include "descriptions/CaptionMarkup.h"

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// Adds two helpers to the common fixture: one to feed a list of elements, one to freeze the
// visible state for comparison.
class TripletFrame : public DescriptionTest {
protected:
    // Order matters: the elements go in exactly as listed, because one element can depend on those
    // before it, as BeginTriplet does on the start byte.
    void DescribeAll(const Expected& elements)
    {
        for (const auto& [name, value] : elements)
            Describe(name, value);
    }

    // The state that an element must not change when it is not described.
    std::string Snapshot() const
    {
        // Counts stand in for the records and messages, so an added one is noticed but a changed
        // text inside an existing record is not.
        std::string snapshot = Written() + "|" + context.strIndent + "|" + std::to_string(records.lngNodeCount()) +
                               "|" + std::to_string(messages.rows.size()) + "|" +
                               std::to_string(context.lngTripletStart) + "|" +
                               std::to_string(context.bolChildOpen);
        // The captions are included because red marking changes nothing but these. Node id 0 ends
        // the walk.
        for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id))
            snapshot += "|" + std::string(tree.Text(id));
        return snapshot;
    }
};

// Follows two triplets through one field and checks the field's text between the steps, since it
// must be stored once and later extended without loss.
TEST_F(TripletFrame, TwoTripletsGiveTwoChildNodesWithTheirByteRanges)
{
    // The field starts at byte 1001 and is 40 bytes long; the triplet positions below count from
    // the same origin.
    BeginField(1001, 40);
    context.AppendProperty("Name: ABC\r\n");

    DescribeAll(KnownTriplet(1031, 4, "01", "Coded/Graphic Character Set Global ID", {{"CHSID", std::int32_t{697}}},
                             "Codepage: 500"));
    // Taken now, while it is the only child; the second triplet is reached from it as a sibling.
    const INode first = field.GetFirstChild();
    // The field's own text was stored when its first triplet opened.
    EXPECT_EQ(TextOf(field), "Name: ABC\r\n");

    // 1031 plus the first triplet's 4 bytes gives 1035. The list stops at BeginTriplet so that the
    // field's text can be checked at that moment.
    DescribeAll({{"TripletStartbyte", std::int64_t{1035}}, {"TripletLength", 6}, {"BeginTriplet", "x'02'"}});
    // ... and not again when the second one opens.
    EXPECT_EQ(TextOf(field), "Name: ABC\r\n");
    DescribeAll({{"TripletName", "x'02' (Fully Qualified Name)"},
                 {"FQNFormat", std::uint8_t{2}},
                 {"ShowTripletContent", "FQN: ABC"},
                 {"EndTriplet", true}});
    // EndTriplet moves back to the field, so that later lines land there and not in the last
    // triplet. The group stays the same throughout.
    EXPECT_EQ(context.nodCurrent, field);
    EXPECT_EQ(context.nodCurrentGroup, group);

    // By now the field already has stored text, so this line must be added to it and must not
    // replace it.
    context.AppendProperty("Kept: a line after the last triplet\r\n");
    EndField("Closing line\r\n");

    const INode second = first.GetNextSibling();
    // Both handles are needed below, so the test stops here if one is empty.
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(second.GetNextSibling());
    EXPECT_EQ(first.Text(), "[01] Codepage: 500");
    EXPECT_EQ(second.Text(), "[02] FQN: ABC");
    EXPECT_EQ(first.ImageIndex(), DescriptionContext::kImageTriplet);
    EXPECT_EQ(second.SelectedIndex(), DescriptionContext::kImageTriplet);
    EXPECT_EQ(records.lngNodeCount(), 4);

    // The displayed start byte counts from 0 and the record from 1: position 1031 is shown as
    // 1,030, which is 4 * 256 + 6 and so x'00 00 04 06'. The record keeps the field's range, 1001
    // and 40, beside the triplet's own, 1031 and 4.
    EXPECT_EQ(Recorded(first), (RecordValue{"Triplet:" + std::string(BoldOn) +
                                               "\tx'01' (Coded/Graphic Character Set Global ID)" +
                                               std::string(BoldOff) +
                                               "\r\n"
                                               "Start byte:\t1,030   (x'00 00 04 06')\r\n"
                                               "Length:\t4\r\n"
                                               "\r\n"
                                               "Graphic character set ID: 697\r\n",
                                           1001, 40, 1031, 4, 0}));
    EXPECT_EQ(RecordOf(second).lngPartStart, 1035);
    EXPECT_EQ(RecordOf(second).lngPartLength, 6);
    EXPECT_NE(TextOf(second).find("GID format: Character string / Global Resource Identifier (GRIC)\r\n"),
              std::string::npos);
    // The field's text with the line written after its last triplet, closed
    // by the parse loop; its part ends at its first triplet.
    EXPECT_EQ(Recorded(field), (RecordValue{"Name: ABC\r\nKept: a line after the last triplet\r\nClosing line\r\n",
                                           1001, 40, 1001, 30, 0}));
    EXPECT_TRUE(messages.rows.empty());
}

// Runs real decoder output through the same path, so the hand-made element lists of the other
// tests cannot drift away from what the decoder delivers.
TEST_F(TripletFrame, DecodedTripletsOfARealField)
{
    DecoderCore core;
    // Each triplet is 6 bytes: length, identifier and two 16-bit numbers. The second number gives
    // the code page in the caption, whatever the first one holds.
    const Bytes run = triplet(0x01, be16(0xFFFF) + be16(500)) + triplet(0x01, be16(0) + be16(273));
    LoadField(core, FieldBytes(sf::NOP, run), 2001);
    core.strSFIdText = "D3 EE EE";
    core.ClearCollections();
    // The decoder is limited to the end of the loaded field.
    core.DecodeTriplets(core.lngEnd);

    // 20 bytes are the 8 before the first triplet plus two triplets of 6.
    BeginField(2001, 20);
    context.AppendProperty("No Operation\r\n");
    for (const ElementPair& element : core.Elements())
        Describe(element.name, element.value);
    EndField();

    const INode first = field.GetFirstChild();
    ASSERT_TRUE(first);
    const INode second = first.GetNextSibling();
    ASSERT_TRUE(second);
    EXPECT_EQ(first.Text(), "[01] Codepage: 500");
    EXPECT_EQ(second.Text(), "[01] Codepage: 273");
    // 2001 + 8 = 2009, and 6 bytes further the second triplet starts at 2015.
    EXPECT_EQ(RecordOf(first).lngPartStart, 2009);
    EXPECT_EQ(RecordOf(first).lngPartLength, 6);
    EXPECT_EQ(RecordOf(second).lngPartStart, 2015);
    EXPECT_EQ(RecordOf(second).lngPartLength, 6);
    EXPECT_NE(TextOf(first).find("Start byte:\t2,008   (x'00 00 07 D8')"), std::string::npos);
    EXPECT_EQ(RecordOf(field).lngPartStart, 2001);
    // With triplets present, the field's own part covers just the 8 bytes before the first one.
    EXPECT_EQ(RecordOf(field).lngPartLength, 8);
}

TEST_F(TripletFrame, StartByteLineAtTheFileStartAndWithGrouping)
{
    // Byte 1 is the first possible position, so the displayed start byte must come out as 0 and
    // not below it.
    BeginField(1, 100);
    DescribeAll(KnownTriplet(1, 3, "01", "X", {}, ""));
    EXPECT_NE(TextOf(field.GetFirstChild()).find("Start byte:\t0   (x'00 00 00 00')\r\n"),
              std::string::npos);
}

class GermanTripletFrame : public DescriptionTest {
protected:
    // Language and number format are passed in together, as the expected line depends on both.
    GermanTripletFrame() : DescriptionTest(LanguageGerman, kGerman) {}
};

TEST_F(GermanTripletFrame, StartByteLineInGerman)
{
    BeginField(74'000, 1000);
    // 74,566 - 1 = 74,565, which is x'00 01 23 45'. The number is large enough to need the German
    // grouping dot.
    for (const auto& [name, value] : KnownTriplet(74'566, 3, "01", "X", {}, ""))
        Describe(name, value);
    EXPECT_NE(TextOf(field.GetFirstChild()).find("Startbyte:\t74.565   (x'00 01 23 45')\r\n"),
              std::string::npos);
}

// An unknown triplet colours its own caption and those of the field and the group, so it can be
// found in a collapsed tree.
TEST_F(TripletFrame, UnknownTripletGivesTheRedChainAndOneMessage)
{
    BeginField(1001, 40);
    DescribeAll({{"TripletStartbyte", std::int64_t{1031}},
                 {"TripletLength", 10},
                 {"BeginTriplet", "x'FF'"},
                 {"TripletUnknown", true},
                 {"HexCode", "99"},
                 {"EndTriplet", true}});
    // The child is still created and keeps its place in the file, although nothing in it could be
    // described.
    const INode child = field.GetFirstChild();
    EXPECT_EQ(child.Text(), "<color=clred>[Unknown]");
    EXPECT_EQ(field.Text(), "<color=clred>BPT Begin Presentation Text");
    // The colour goes in front of the bold tag that the caption already had.
    EXPECT_EQ(group.Text(), "<color=clred><b>Page 1");
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0], (RecordedMessage{"Content", "E", "Triplet: Unknown", true}));
    // Without a TripletName there is no header block, and HexCode writes nothing here.
    EXPECT_EQ(TextOf(child),
              "\r\nTriplet: " + std::string(Red) + "Unknown" + std::string(Standard) + "\r\n");
    EXPECT_EQ(RecordOf(child).lngPartStart, 1031);
    // The nesting level stays for the rest of the field.
    EXPECT_EQ(context.strIndent, "\t");
    // ... and a line after the triplet goes to the field's own text.
    Describe("KeepGroup", std::uint8_t{1});
    EXPECT_EQ(Written(), "\tKeep group together: Yes\r\n");
}

// An invalid triplet is milder than an unknown one: no red captions and no message, only a
// bracketed word and the note.
TEST_F(TripletFrame, InvalidTripletGivesTheBracketedWordAndThePaddingNote)
{
    BeginField(1001, 40);
    DescribeAll({{"TripletStartbyte", std::int64_t{1031}},
                 {"TripletLength", 0},
                 {"BeginTriplet", "x'00'"},
                 {"TripletInvalid", true},
                 {"InvalidBytes", true},
                 {"EndTriplet", true}});
    const INode child = field.GetFirstChild();
    EXPECT_EQ(child.Text(), "[Invalid]");
    EXPECT_EQ(field.Text(), "BPT Begin Presentation Text");
    EXPECT_TRUE(messages.rows.empty());
    EXPECT_EQ(TextOf(child),
              "\r\n\r\nThis structured field contains padding bytes. Currently padding is not allowed in any of the "
              "interchange sets, but shouldn't cause errors!\r\n");
    // The deeper nesting level stays after this triplet too.
    EXPECT_EQ(context.strIndent, "\t");
}

// With no triplet to end it, the field's part is its whole range, 501 and 77. The blanks around
// the text are trimmed when it is stored.
TEST_F(TripletFrame, FieldWithoutTripletsDescribesItsWholeLength)
{
    BeginField(501, 77);
    context.AppendProperty("  Name: X  ");
    EndField();
    EXPECT_EQ(Recorded(field), (RecordValue{"Name: X", 501, 77, 501, 77, 0}));
}

// Storing with an empty buffer writes nothing at all, neither text nor byte range, so the records
// keep their default values.
TEST_F(TripletFrame, EmptyBufferLeavesTheRecordUnwritten)
{
    BeginField(1001, 40);
    DescribeAll({{"TripletStartbyte", std::int64_t{1031}}, {"TripletLength", 4}, {"BeginTriplet", "x'01'"}});
    // The field had no text of its own yet: nothing was stored for it.
    EXPECT_EQ(RecordOf(field), NodeRecord{});
    Describe("EndTriplet", true);
    const INode child = field.GetFirstChild();
    EXPECT_EQ(child.Text(), "");  // no name: the caption stays empty, "x'01'" is never shown
    EXPECT_EQ(RecordOf(child), NodeRecord{});
}

// Pending text is put in the buffer first, so that an unwanted store would change the snapshot.
TEST_F(TripletFrame, UnknownElementNameChangesNothing)
{
    BeginField(1001, 40);
    DescribeAll(KnownTriplet(1031, 4, "01", "X", {}, "C"));
    context.AppendProperty("text\r\n");
    const std::string before = Snapshot();
    // Covers a misspelt case, an empty name and HexCode, which has no effect outside the text
    // sequences.
    for (const char* name : {"NoSuchElement", "begintriplet", "", "HexCode", "SFName"})
        Describe(name, std::int32_t{1});
    EXPECT_EQ(Snapshot(), before);
}

// Caption text can contain tags, so content that looks like one must come out as it was given. The
// line end becomes the visible characters \r\n, which keeps the caption on one line.
TEST_F(TripletFrame, ShowTripletContentIsShownLiterally)
{
    BeginField(1001, 40);
    DescribeAll(KnownTriplet(1031, 4, "02", "Fully Qualified Name", {}, "FQN: <b>a>b\r\n"));
    EXPECT_EQ(field.GetFirstChild().Text(), "[02] FQN: <b>a>b\\r\\n");
    // Marking red only puts the colour tag in front and leaves the content as it was.
    MarkNodeRed(field.GetFirstChild());
    EXPECT_EQ(field.GetFirstChild().Text(), "<color=clred>[02] FQN: <b>a>b\\r\\n");
}

TEST_F(TripletFrame, GroupTextGoesToTheNodeAfterTheGroupsFirstChild)
{
    // An object container: its Begin field, one data field, and its End field being described.
    const INode container = context.AddNode({}, "<b>Object container", DescriptionContext::kImageClosedFolder);
    const INode begin = context.AddNode(container, "BOC", DescriptionContext::kImageField);
    const INode data = context.AddNode(container, "OCD", DescriptionContext::kImageField);
    // Existing text, so that adding to it can be told from replacing it.
    records.SetText(*records.OfNode(data), "Data");
    // Set before BeginField, so that the new field becomes the container's third child.
    group = container;
    BeginField(3001, 16);
    context.strGroupBuffer.Reset();
    context.AppendGroupText("  Colour resource\r\n  ");

    // An empty property buffer stores nothing and keeps the group text pending.
    context.StoreNodeRecord(1);
    EXPECT_EQ(TextOf(data), "Data");
    EXPECT_FALSE(context.strGroupBuffer.IsCleared());

    context.AppendProperty("End\r\n");
    context.StoreNodeRecord(1);
    // The outer blanks are trimmed, the line end is kept, and the text is joined on without a
    // separator.
    EXPECT_EQ(TextOf(data), "DataColour resource\r\n");
    EXPECT_EQ(TextOf(field), "End\r\n");
    EXPECT_EQ(TextOf(begin), "");
    EXPECT_TRUE(context.strGroupBuffer.IsCleared());

    context.StoreNodeRecord(1);  // nothing pending any more
    EXPECT_EQ(TextOf(data), "DataColour resource\r\n");
}

// There is no second child to receive the group text. It must still be cleared, or it would turn
// up in a later group.
TEST_F(TripletFrame, GroupTextWithoutATargetIsDropped)
{
    const INode lone = context.AddNode({}, "Group", DescriptionContext::kImageClosedFolder);
    group = lone;
    BeginField(1, 16);  // the field is the group's only child
    context.strGroupBuffer.Reset();
    context.AppendGroupText("Colour resource");
    context.AppendProperty("End");
    context.StoreNodeRecord(1);
    EXPECT_TRUE(context.strGroupBuffer.IsCleared());
    EXPECT_EQ(TextOf(field), "End");
}

// Data 0 marks a node without a record, so storing must neither create one nor use number 0 as an
// index.
TEST_F(TripletFrame, NodeWithoutRecordIsNeverWritten)
{
    const INode bare(tree, tree.Add(0, "no record"));  // data 0: no record
    context.nodCurrent = bare;
    context.AppendProperty("text");
    context.StoreNodeRecord(1);
    EXPECT_EQ(records.lngNodeCount(), 0);
    EXPECT_EQ(records.Find(0), nullptr);
    EXPECT_EQ(records.Find(1), nullptr);

    // With both nodes empty, closing a triplet and setting a caption must do nothing.
    context.nodCurrent = INode{};
    context.nodCurrentGroup = INode{};
    Describe("EndTriplet", true);  // no node to store in or to move from
    Describe("ShowTripletContent", "x");
    EXPECT_FALSE(context.nodCurrent);
}

}  // namespace
}  // namespace quillmark::testing
