// The name, identification, font, orientation and object-area triplets from
// the decoder through the record text walk: their nodes' captions and lines.
#include "descriptions/RecordText.h"

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// DescribeRun keeps a fixed order: BeginField, then the walk over the decoded elements, then
// EndField, and the children are read last, when the text is finished. They come back in sibling
// order, so the first node belongs to the first triplet of the run.
class NameFontObjectTripletText : public DescriptionTest {
protected:
    // Decodes the run as the triplets of a No Operation field and describes it.
    std::vector<INode> DescribeRun(const Bytes& run)
    {
        DecoderCore core;
        BeginField();
        Walk(DecodeTripletRun(core, run));
        EndField();
        std::vector<INode> children;
        for (INode child = field.GetFirstChild(); child; child = child.GetNextSibling())
            children.push_back(child);
        return children;
    }
};

TEST_F(NameFontObjectTripletText, CaptionsAndLinesOfDecodedTriplets)
{
    // Each triplet is paired with the expectation at the same position below. In the first one the
    // height 240 must read as 12.0 Point, which is 20 units to a point, and the width 0 as not
    // specified. In the fourth, an offset with all 32 bits set must read as outside of the
    // document and not as a number.
    const Bytes run =
        triplet(0x1F, Bytes{0x05, 0x03} + be16(240) + be16(0) + Bytes{0x81} + Bytes(10, 0x00) + Bytes{0x40}) +
        triplet(0x1D, Bytes{0x2D, 0x00, 0x00, 0x00}) + triplet(0x4C, Bytes{0x02} + be24(1000) + be24(2000)) +
        triplet(0x2D, be32(0xFFFFFFFF)) + triplet(0x47, Bytes{0x00}) +
        triplet(0x02, Bytes{0x11, 0x10, 0x06, 0x08, 0x2B, 0x12, 0x00, 0x04, 0x03, 0x01, 0x81, 0x11});
    const std::vector<INode> nodes = DescribeRun(run);
    // Must stop the test on a mismatch, because the loop runs to nodes.size() and indexes the six
    // expectations with the same k.
    ASSERT_EQ(nodes.size(), 6u);

    // Lines are searched for one by one, so their order and additional lines are not checked. The
    // last entry has no lines: it relies on the caption and on the search for "Unknown".
    const struct Expectation {
        std::string captionStart;
        std::vector<std::string> lines;
    } expected[] = {
        {"[1F] Font size: 12",
         {"Font Weight Class: Medium (normal)\r\n", "Font Width Class: Condensed\r\n", "Font height: 12.0 Point\r\n",
          "Font width: Not specified\r\n", "Font architecture: Outline\r\n"}},
        {"[1D] Text orientation: 90\u00B0",
         {"Rotation of the cursor to the document: 90\u00B0\r\n",
          "Rotation of the baseline to the document: 0\u00B0\r\n"}},
        {"[4C] Area size", {"Values are valid for: Object Area\r\n"}},
        {"[2D] Object offset: 4",
         {"Byte offset to the indexed object counted from BDT: Indexed object is outside of the document\r\n"}},
        {"[47] Resource usage", {"Frequency: Low\r\n"}},
        {"[02] OID: , Letter tab (9 x 11 in.)", {}},
    };
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        SCOPED_TRACE(expected[k].captionStart);
        EXPECT_TRUE(std::string(nodes[k].Text()).starts_with(expected[k].captionStart)) << nodes[k].Text();
        const std::string text = TextOf(nodes[k]);
        for (const std::string& line : expected[k].lines)
            EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
        // "Unknown" is the word written for a value outside its table, as the next test shows, so
        // this also covers lines that are not listed above.
        EXPECT_EQ(text.find("Unknown"), std::string::npos) << text;
    }
    EXPECT_TRUE(messages.rows.empty());
    // The field's own caption must stay free of the red tag that a bad value in one of its
    // triplets would put there.
    EXPECT_EQ(field.Text(), "BPT Begin Presentation Text");
}

// Both triplets carry one value that their tables lack, 4 in the first and 9 in the second. Each
// gives one red line and one message, and the red spreads from the triplet's node to the field
// above it.
TEST_F(NameFontObjectTripletText, AValueOutsideItsTableGivesTheRedLineAndOneMessage)
{
    const std::vector<INode> nodes = DescribeRun(triplet(0x27, Bytes{0x04}) + triplet(0x45, Bytes{0x00, 0x09}));
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].Text(), "<color=clred>[27]");
    // The red mark stands between the caption and the value in the node's text; the recorded
    // message has the same words without it.
    EXPECT_NE(TextOf(nodes[0]).find("Object origin and rotation: " + std::string(Red) + "Unknown (4)"),
              std::string::npos);
    EXPECT_NE(TextOf(nodes[1]).find("Print this partition on: " + std::string(Red) + "Unknown (9)"),
              std::string::npos);
    // Two bad values give two messages, so colouring the field itself adds none. The assertion
    // also guards the access to the first row.
    ASSERT_EQ(messages.rows.size(), 2u);
    EXPECT_EQ(messages.rows[0], (RecordedMessage{"Content", "E", "Object origin and rotation: Unknown (4)", true}));
    // One red tag although two triplets failed: marking a node that is already red must not stack
    // a second tag.
    EXPECT_EQ(field.Text(), "<color=clred>BPT Begin Presentation Text");
}

}  // namespace
}  // namespace quillmark::testing
