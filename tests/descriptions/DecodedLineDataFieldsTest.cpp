// Fields of page definitions and links, decoded from their bytes and
// described: conditional processing groups, record descriptors with their
// field delimiter, and the groups of a link.
#include "descriptions/RecordText.h"

#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kCcp = 0xD3A7CA, kRcd = 0xD3A68D, kLle = 0xD3B490;

// Takes a field from raw bytes to text: DecodeField turns the bytes into elements, Walk describes
// them, and TreeText gathers the result from the nodes. The core is a member, so a code page set
// on it before DescribeField applies to the decoding.
class DecodedLineDataFields : public DescriptionTest {
protected:
    // The field decoded and described: the text of the field and of each child node.
    std::string DescribeField(std::uint32_t id, const Bytes& data)
    {
        const Expected elements = DecodeField(core, id, data);
        // The length passed on is that of the data plus 8, so 78 for a record descriptor of 70
        // bytes.
        BeginField(1, static_cast<std::int32_t>(data.size()) + 8);
        context.strIndent = "";
        Walk(elements);
        EndField();
        return TreeText(field);
    }

    // Goes depth first. A node's own text comes first, then each child's caption between bars
    // followed by that child's subtree: text T with one child C holding X gives "T|C|X". The order
    // of the nodes therefore shows in the string, which the link test relies on.
    std::string TreeText(const INode& node)
    {
        std::string text = TextOf(node);
        for (INode child = node.GetFirstChild(); child; child = child.GetNextSibling())
            text += "|" + std::string(child.Text()) + "|" + TreeText(child);
        return text;
    }

    DecoderCore core;
};

// A group is 1 + 1 + 8 + 1 + 8 + 1 + 4 = 24 bytes long, and the text compared with is 4 bytes.
// Both numbers are repeated in the head that the test puts before the groups.
Bytes ConditionGroup(std::uint8_t timing, std::uint8_t mediumMapAction, std::uint8_t dataMapAction,
                     std::uint8_t comparison)
{
    return Bytes{timing, mediumMapAction} + ebcdic500("MEDIUM01") + Bytes{dataMapAction} + ebcdic500("DATAMAP1") +
           Bytes{comparison} + ebcdic500("ABCD");
}

TEST_F(DecodedLineDataFields, ConditionalProcessingGroups)
{
    // Has to be set before decoding, because the names in the groups are encoded in code page 500.
    core.lngCurrentCP = 500;
    // The 3, 24 and 4 are the number of groups that follow, the length of one and the length of
    // its comparison text; they must change together with the groups.
    const Bytes head = be16(1) + be16(2) + Bytes{0xA0, 0x00} + be16(3) + be16(24) + be16(4);
    const std::string text =
        DescribeField(kCcp, head + ConditionGroup(129, 2, 4, 7) + ConditionGroup(2, 0, 3, 5) +
                                ConditionGroup(3, 1, 1, 0));
    for (const char* line : {"Timing of action: after line\r\n", "Medium Map Action: Invoke named map\r\n",
                             "Data Map Action: Invoke next map\r\n", "Comparison operation: execute always\r\n",
                             "Timing of action: before subpage\r\n", "Medium Map Action: No action\r\n",
                             "Data Map Action: Invoke first map\r\n",
                             "Comparison operation: If equal to or greater than\r\n",
                             "Medium Map Action: Keep actual map\r\n", "Comparison operation: At any change\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // A timing of 3 is no timing: reported, the rest of the group still described.
    EXPECT_NE(text.find("Timing of action: \u00B0^\u00B0R~Unknown (3)"), std::string::npos) << text;
    // Comparing the whole list also shows that no other code of the three groups was reported.
    EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{{"Content", "E", "Timing of action: Unknown (3)", true}}));
}

// A record descriptor of 70 bytes; the one-byte field delimiter at offset 52.
Bytes Rcd(std::uint8_t delimiter)
{
    // Bytes not set below stay zero, and the expected record type Body and sub type Record RCD
    // come from such zeros. The name fills the first ten bytes, blanks included.
    Bytes data(70, 0x00);
    const Bytes id = ebcdic037("REC001    ");
    std::copy(id.begin(), id.end(), data.begin());
    data[52] = delimiter;
    data[54] = 3;  // field number 3
    return data;
}

TEST_F(DecodedLineDataFields, FieldDelimiterOfARecordDescriptor)
{
    // A zero delimiter is described as not specified, while its size is still given as 1.
    const std::string unset = DescribeField(kRcd, Rcd(0x00));
    EXPECT_NE(unset.find("\r\n\r\nField Delimiter: Not specified\r\n"), std::string::npos) << unset;
    EXPECT_NE(unset.find("\r\n\r\nField delimiter size: 1\r\n"), std::string::npos) << unset;
    EXPECT_NE(unset.find("\r\n\r\nField number: 3\r\n"), std::string::npos) << unset;
    EXPECT_NE(unset.find("Record type: Body\r\n"), std::string::npos) << unset;
    EXPECT_NE(unset.find("Record sub type: Record RCD\r\n"), std::string::npos) << unset;
    // X'F0' is the digit 0 in EBCDIC: a delimiter like a comma.
    const std::string zero = DescribeField(kRcd, Rcd(0xF0));
    EXPECT_NE(zero.find("\r\n\r\nField Delimiter: \"0\"\r\n"), std::string::npos) << zero;
    const std::string comma = DescribeField(kRcd, Rcd(0x6B));
    EXPECT_NE(comma.find("\r\n\r\nField Delimiter: \",\"\r\n"), std::string::npos) << comma;
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(DecodedLineDataFields, LinkSourceTargetAndAttributesWithAWebAddress)
{
    // The groups are numbered 1, 2 and 3 for source, target and attributes, and the third alone
    // carries an address.
    const std::string text =
        DescribeField(kLle, Bytes{0x01, 0x00} + LinkGroup(1, {}) + LinkGroup(2, {}) +
                                LinkGroup(3, Url("https://www.example.com/a?b=1")));
    EXPECT_NE(text.find("Link Type: Navigation\r\n"), std::string::npos) << text;
    const std::size_t source = text.find("Group Type: Source\r\n");
    const std::size_t target = text.find("Group Type: Target\r\n");
    const std::size_t attributes = text.find("Group Type: Additional Attributes\r\n");
    // These must stop the test: npos is the largest size, so a missing target would still pass as
    // lying after the source.
    ASSERT_NE(source, std::string::npos) << text;
    ASSERT_NE(target, std::string::npos) << text;
    ASSERT_NE(attributes, std::string::npos) << text;
    EXPECT_LT(source, target);
    EXPECT_LT(target, attributes);
    // The search starts at the attributes, so an address written under the source or target would
    // not be accepted.
    EXPECT_NE(text.find("https://www.example.com/a?b=1", attributes), std::string::npos) << text;
    EXPECT_TRUE(messages.rows.empty());
}

}  // namespace
}  // namespace quillmark::testing
