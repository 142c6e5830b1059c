/*
 * Runs caption marking and control-character escaping on literal strings and on a small node tree.
 * RedCaption maps one string to its red form, and MarkNodeRed is expected to leave that same form
 * on a node and on the nodes above it. The escaping is first compared with a slow byte-at-a-time
 * reference, then checked on a few fixed captions. No state passes between the tests.
 */
#include "descriptions/CaptionMarkup.h"

#include "platform/nodetree/NodeTreeX.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark {
namespace {

TEST(RedCaption, ReplacesOnlyALeadingColourTag)
{
    const struct Case {
        std::string_view caption;
        std::string_view red;
    } cases[] = {
        {"<color=#8080FF><b>Page 1", "<color=clred><b>Page 1"},
        {"<color=#8080FF>Page group", "<color=clred>Page group"},
        {"<b>Page 1", "<color=clred><b>Page 1"},
        {"<color=clred>BPT", "<color=clred>BPT"},                         // marking twice changes nothing
        {"[02] FQN: a>b", "<color=clred>[02] FQN: a>b"},                  // file text with ">" stays
        {"BRS Begin Resource <b>x</b>", "<color=clred>BRS Begin Resource <b>x</b>"},
        {"<unknown>tag", "<color=clred><unknown>tag"},                    // not a caption tag: text
        {"<color=#12345>x", "<color=clred><color=#12345>x"},              // malformed colour: text
        {"", "<color=clred>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(RedCaption(c.caption), c.red);
    }
}

TEST(MarkNodeRed, MarksTheNodeAndEveryAncestor)
{
    NodeTreeX tree;
    const INode document(tree, tree.Add(0, "<color=#8080FF><b>Document"));
    const INode sibling(tree, tree.Add(0, "Other"));
    // Add returns what the INode constructor needs to address the new node, so parents have to be
    // added before their children.
    const INode page(tree, document.Add("<color=#8080FF>Page 1"));
    const INode leaf(tree, page.Add("PTX Presentation Text Data"));
    const INode child(tree, leaf.Add("[01] Codepage: 500"));

    // The climb starts at the leaf. The leaf had no colour tag and gets one in front, while page
    // and document have theirs replaced; the child below and the sibling beside stay as they were.
    MarkNodeRed(leaf);
    EXPECT_EQ(leaf.Text(), "<color=clred>PTX Presentation Text Data");
    EXPECT_EQ(page.Text(), "<color=clred>Page 1");
    EXPECT_EQ(document.Text(), "<color=clred><b>Document");
    EXPECT_EQ(child.Text(), "[01] Codepage: 500");
    EXPECT_EQ(sibling.Text(), "Other");

    MarkNodeRed(INode{});  // an empty handle is no node
}

// Every byte value, alone and at every place of a run of plain characters
// (the text is scanned eight characters at a time), escaped as one by one.
TEST(CaptionDisplayText, EveryByteIsEscapedWhereverItStands)
{
    const auto oneByOne = [](std::string_view text, std::string_view keep) {
        std::string out;
        for (const char c : text) {
            // Where char is signed, 0xFC would be negative, compare below 0x20 and index kHex out
            // of range.
            const auto code = static_cast<unsigned char>(c);
            if ((code >= 0x20 && code != 0x7F) || keep.find(c) != std::string_view::npos) {
                out += c;
            } else {
                static constexpr char kHex[] = "0123456789ABCDEF";
                // Codes without a letter form get two hex digits: 0x1B gives 1 and 11, so "\x1B".
                out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\t' ? "\\t"
                     : std::string("\\x") + kHex[code >> 4] + kHex[code & 15];
            }
        }
        return out;
    };
    for (int value = 0; value < 256; ++value) {
        // Nineteen characters are two runs of eight and a rest of three. The places 0, 3, 6, 9,
        // 12, 15 and 18 hit both runs and the rest.
        for (std::size_t place = 0; place < 20; place += 3) {
            std::string text(19, 'a');
            text[place] = static_cast<char>(value);
            for (const std::string_view keep : {std::string_view(), std::string_view("\t\n")}) {
                std::string out;
                AppendWithEscapedControls(out, text, keep);
                EXPECT_EQ(out, oneByOne(text, keep)) << value << " at " << place;
            }
        }
    }
}

TEST(CaptionDisplayText, ControlCharactersBecomeVisibleEscapes)
{
    EXPECT_EQ(CaptionDisplayText("FQN: ABC"), "FQN: ABC");
    EXPECT_EQ(CaptionDisplayText("a\r\nb\tc"), "a\\r\\nb\\tc");
    // The explicit length 5 is needed because the text holds a zero byte, at which a plain literal
    // would end.
    EXPECT_EQ(CaptionDisplayText(std::string("x\0y\x1B\x7F", 5)), "x\\x00y\\x1B\\x7F");
    EXPECT_EQ(CaptionDisplayText("M\u00FCller <b>"), "M\u00FCller <b>");
}

}  // namespace
}  // namespace quillmark
