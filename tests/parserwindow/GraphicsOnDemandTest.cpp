// Graphics data are decoded and described when selected, with the order that
// the field before carried over, whatever was selected before.

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/parserwindow/ParserDocumentTestSupport.h"

namespace quillmark::testing {
namespace {

// A graphics object whose character string runs from the first graphics
// field into the second.
AfpBuilder SplitDrawing()
{
    const Bytes string = Bytes{0x83, 10} + ebcdic037("abcdefghij");
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BGR, name8("G1"));
    afp.add(sf::GAD, Bytes{0x18, 0x07} + Bytes(string.begin(), string.begin() + 7));
    afp.add(sf::GAD, Bytes(string.begin() + 7, string.end()) + Bytes{0x21, 0x04, 0x00, 0x05, 0x00, 0x06, 0x71, 0x00});
    afp.add(sf::EGR, name8("G1"));
    afp.add(sf::EPG, name8("P1"));
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

constexpr std::string_view kFirstGraphics = "0^0^1^1^1";
constexpr std::string_view kSecondGraphics = "0^0^1^1^2";

class GraphicsOnDemandTest : public ParserDocumentTest {
protected:
    // A document over the decoder's own fields.
    void MakeDocument()
    {
        ParserDocumentTest::MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
    }
    void SetUp() override { MakeDocument(); }

    std::string SelectInOrder(std::vector<std::string_view> paths)
    {
        MakeDocument();
        EXPECT_TRUE(document->ProcessAFPFile(Write(SplitDrawing())));
        NodeSelection selection;
        for (const std::string_view path : paths)
            selection = document->SelectNode(NodeAt(path).ItemId());
        return selection.strContent;
    }
};

TEST_F(GraphicsOnDemandTest, SplitOrderIsDescribedTheSameInEitherSelectionOrder)
{
    ASSERT_TRUE(Parse(SplitDrawing()));
    ASSERT_EQ(NodeAt(kFirstGraphics).Text(), "GAD");
    EXPECT_TRUE(document->GetNodeContents_bolUnread(NodeAt(kSecondGraphics).Data()));

    const std::string first = SelectInOrder({kFirstGraphics});
    EXPECT_NE(first.find("GSLT: Line type: Solid line\r\nGCCHST: (X=0, Y=0) Text: \"abcde\"\r\nGCCHST: truncated\r\n"),
              std::string::npos)
        << first;
    const std::string second = SelectInOrder({kSecondGraphics});
    EXPECT_NE(second.find("GSCP: Cursor position X=5, Y=6\r\nEnd segment\r\n"), std::string::npos) << second;
    EXPECT_EQ(second.find("Order/Segment unknown"), std::string::npos) << second;

    EXPECT_EQ(SelectInOrder({kSecondGraphics, kFirstGraphics}), first);
    EXPECT_EQ(SelectInOrder({kFirstGraphics, kSecondGraphics}), second);
    EXPECT_TRUE(messages.rows.empty());
}

}  // namespace
}  // namespace quillmark::testing
