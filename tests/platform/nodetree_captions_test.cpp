// Captions of tree nodes: storage and the caption mark-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nodetree/CaptionTags.h"
#include "platform/nodetree/NodeTreeX.h"

namespace quillmark {
namespace {

// Checks that captions kept by a NodeTreeX read back byte for byte, and that ParseCaptionTags
// separates leading mark-up from the text to show. The storage tests write captions through Add
// and SetText and compare them with what Text returns, among them captions built from the tree's
// own storage, very long ones and thousands of repeated ones. The last test needs no tree: it
// hands literals to the parser and compares the style it returns.
TEST(NodeTreeCaptions, CaptionsGrowShrinkAndMayBeSetFromThemselves) {
    NodeTreeX tree;
    const TreeItemId a = tree.Add(0, "");
    const TreeItemId b = tree.Add(0, "BPG Begin Page");
    EXPECT_EQ(tree.Text(a), "");
    tree.SetText(a, "PTX Presentation Text");
    EXPECT_EQ(tree.Text(a), "PTX Presentation Text");
    EXPECT_EQ(tree.Text(b), "BPG Begin Page");  // a neighbour is untouched

    // The concatenation builds a separate string first, so this call tests growth alone: the
    // caption goes from 21 to 34 bytes.
    tree.SetText(a, "<color=clred>" + std::string(tree.Text(a)));
    EXPECT_EQ(tree.Text(a), "<color=clred>PTX Presentation Text");
    // Shorter text from the node's own caption (overlapping) and from another
    // node's caption.
    tree.SetText(a, tree.Text(a).substr(13));
    EXPECT_EQ(tree.Text(a), "PTX Presentation Text");
    tree.SetText(a, tree.Text(a).substr(0, 3));
    EXPECT_EQ(tree.Text(a), "PTX");
    tree.SetText(a, tree.Text(b));
    EXPECT_EQ(tree.Text(a), "BPG Begin Page");
    // The caption of a was just taken from b, so emptying b shows that a does not depend on b
    // keeping its text.
    tree.SetText(b, "");
    EXPECT_EQ(tree.Text(b), "");
    EXPECT_EQ(tree.Text(a), "BPG Begin Page");
}

TEST(NodeTreeCaptions, LongCaptionsAndManyCaptionsAreKeptWhole) {
    NodeTreeX tree;
    const std::string big(300000, 'x');
    const TreeItemId large = tree.Add(0, big);
    std::vector<TreeItemId> ids;
    // Enough captions to fill several storage chunks.
    for (int i = 0; i < 40000; ++i) ids.push_back(tree.Add(large, "caption number " + std::to_string(i)));
    EXPECT_EQ(tree.Text(large), big);
    // A step of 997 samples 41 captions spread from the first to number 39880, which keeps the
    // check quick.
    for (int i = 0; i < 40000; i += 997) {
        EXPECT_EQ(tree.Text(ids[static_cast<std::size_t>(i)]), "caption number " + std::to_string(i));
    }
    tree.SetText(large, std::string(tree.Text(large).substr(1000)) + "y");  // shorter, in place
    EXPECT_EQ(tree.Text(large).size(), big.size() - 1000 + 1);
    EXPECT_EQ(tree.Text(large).back(), 'y');
}

// Captions met again share what was stored for them; captions that differ
// only in their last byte, their length or beyond the first eight bytes are
// never taken for one another, however many the tree holds.
TEST(NodeTreeCaptions, RepeatedCaptionsFindTheirOwnText) {
    NodeTreeX tree;
    std::vector<std::string> captions;
    // 3000 rounds of four give 12000 distinct captions. Within a round the pairs differ only by a
    // trailing space or a trailing x, and all the long ones begin with the same eight bytes, "BPT
    // Begi".
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(i);
        for (const std::string& caption : {"[" + n + "]", "[" + n + "] ", "BPT Begin Text " + n, "BPT Begin Text " + n + "x"})
            captions.push_back(caption);
    }
    std::vector<TreeItemId> first;
    std::vector<TreeItemId> again;
    for (const std::string& caption : captions) first.push_back(tree.Add(0, caption));
    // Every caption is added a second time in reverse order, so caption i is found in again at
    // size - 1 - i: caption 0 is the last of them, at 11999.
    for (auto it = captions.rbegin(); it != captions.rend(); ++it) again.push_back(tree.Add(0, *it));
    for (std::size_t i = 0; i < captions.size(); ++i) {
        ASSERT_EQ(tree.Text(first[i]), captions[i]);
        ASSERT_EQ(tree.Text(again[captions.size() - 1 - i]), captions[i]);
    }
    tree.Clear();
    // "[1]" was held before the clear, so adding it again must not lead to text that went with the
    // old nodes.
    EXPECT_EQ(tree.Text(tree.Add(0, "[1]")), "[1]");
}

TEST(NodeTreeCaptions, LeadingTagsGiveTheStyle) {
    struct Case {
        const char* caption;
        bool bold;
        bool colored;
        std::uint32_t rgb;
        const char* text;
    };
    // A later colour replaces an earlier one, and reading stops at the first thing that is not a
    // known tag: "<b><i>x" is bold with the text "<i>x".
    const Case cases[] = {
        {"PTX Presentation Text", false, false, 0, "PTX Presentation Text"},
        {"<b>Document", true, false, 0, "Document"},
        {"<color=#8080FF><b>Page", true, true, 0x8080FF, "Page"},
        {"<color=#00ff7f>Folder", false, true, 0x00FF7F, "Folder"},
        {"<color=clred><b>Page", true, true, 0xFF0000, "Page"},
        {"<color=clred>BPG Begin Page", false, true, 0xFF0000, "BPG Begin Page"},
        {"<color=#8080FF><color=clred>x", false, true, 0xFF0000, "x"},
        // not tags: kept as text
        {"<color=#12345>x", false, false, 0, "<color=#12345>x"},
        {"<color=#GGGGGG>x", false, false, 0, "<color=#GGGGGG>x"},
        {"<color=blue>x", false, false, 0, "<color=blue>x"},
        {"<color=clred", false, false, 0, "<color=clred"},
        {"<i>x", false, false, 0, "<i>x"},
        {"BPS <b>name", false, false, 0, "BPS <b>name"},
        {"<b><i>x", true, false, 0, "<i>x"},
        {"", false, false, 0, ""},
    };
    for (const Case& c : cases) {
        const CaptionStyle style = ParseCaptionTags(c.caption);
        EXPECT_EQ(style.bold, c.bold) << c.caption;
        EXPECT_EQ(style.colored, c.colored) << c.caption;
        // The colour value is compared only where a colour tag was found; elsewhere the table's 0
        // is just a filler.
        if (c.colored) {
            EXPECT_EQ(style.rgb, c.rgb) << c.caption;
        }
        EXPECT_EQ(style.text, c.text) << c.caption;
    }
}

}  // namespace
}  // namespace quillmark
