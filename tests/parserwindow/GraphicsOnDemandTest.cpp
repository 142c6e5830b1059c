// Graphics data are decoded and described when selected, with the order that
// the field before carried over and the line width that the fields before
// left in force, whatever was selected before; the faults of their drawing
// orders are reported by the parse.

#include "descriptions/CaptionMarkup.h"
#include "parserwindow/TextDump.h"
#include "tests/decoder/DecoderTestSupport.h"
#include "tests/parserwindow/ParserDocumentTestSupport.h"
#include "tests/support/FileText.h"

#include <optional>

namespace quillmark::testing {
namespace {

// A document of one page with one graphics object: its graphics data
// fields, after an object environment group with a graphics data descriptor
// when one is given.
AfpBuilder GraphicsPage(const std::vector<Bytes>& gads, const std::optional<Bytes>& descriptor = std::nullopt)
{
    constexpr std::uint32_t kGDD = 0xD3A6BB;
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BGR, name8("G1"));
    if (descriptor) {
        afp.add(sf::BOG, name8("G1"));
        afp.add(kGDD, *descriptor);
        afp.add(sf::EOG, name8("G1"));
    }
    for (const Bytes& gad : gads)
        afp.add(sf::GAD, gad);
    afp.add(sf::EGR, name8("G1"));
    afp.add(sf::EPG, name8("P1"));
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

// A graphics object whose character string runs from the first graphics
// field into the second.
AfpBuilder SplitDrawing()
{
    const Bytes string = Bytes{0x83, 10} + ebcdic037("abcdefghij");
    return GraphicsPage({Bytes{0x18, 0x07} + Bytes(string.begin(), string.begin() + 7),
                         Bytes(string.begin() + 7, string.end()) + Bytes{0x21, 0x04, 0x00, 0x05, 0x00, 0x06, 0x71, 0x00}});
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

// A graphics object whose descriptor declares a normal line width of
// 18/1440 inch; the first graphics field sets the line width 3, the second
// draws a custom line type in it.
AfpBuilder LineWidthDrawing()
{
    // Set current defaults, normal line width (X'11'), mask bit 0, 18.
    const Bytes normalLineWidth = Bytes{0x21, 6, 0x11, 0x80, 0x00, 0x80} + be16(18);
    return GraphicsPage({Bytes{0x19, 0x03}, Bytes{0x20, 0x04, 0x01, 0x00, 0x02, 0x00}}, normalLineWidth);
}

constexpr std::string_view kLineWidthField = "0^0^1^1^2";
constexpr std::string_view kCustomLineField = "0^0^1^1^3";

TEST_F(GraphicsOnDemandTest, TheLineWidthOfOneFieldIsInForceInTheNextWhateverWasSelectedBefore)
{
    const auto textsInOrder = [this](std::vector<std::string_view> paths) {
        MakeDocument();
        EXPECT_TRUE(document->ProcessAFPFile(Write(LineWidthDrawing())));
        std::map<std::string_view, std::string> texts;
        for (const std::string_view path : paths)
            texts[path] = StripMarkup(document->SelectNode(NodeAt(path).ItemId()).strContent);
        return texts;
    };
    auto texts = textsInOrder({kCustomLineField, kLineWidthField});
    ASSERT_EQ(NodeAt(kLineWidthField).Text(), "GAD");
    // 3 x 18/1440 inch; the dash 1 and the move 2 line widths.
    EXPECT_NE(texts[kLineWidthField].find("GSLW: Line width: 0.0375 Inch"), std::string::npos) << texts[kLineWidthField];
    EXPECT_NE(texts[kCustomLineField].find("GSCLT: Individual dash length=0.0375 Inch and Move=0.075 Inch"),
              std::string::npos)
        << texts[kCustomLineField];
    EXPECT_EQ(textsInOrder({kLineWidthField, kCustomLineField}), texts);
    EXPECT_TRUE(messages.rows.empty());
}

// A graphics object whose first graphics field has a line type outside its
// table and ends in an unknown order; the second one is sound.
AfpBuilder FaultyDrawing()
{
    return GraphicsPage({Bytes{0x18, 0x09, 0x0A, 0x07, 0xFE, 0x01}, Bytes{0x18, 0x07, 0x19, 0x02}});
}

TEST_F(GraphicsOnDemandTest, TheFaultsOfDrawingOrdersAreKnownWhenTheParseEnds)
{
    ASSERT_TRUE(Parse(FaultyDrawing()));
    const std::vector<RecordedMessage> reports = {
        {"Content", "E", "GAD/GDD-GSLT: Line type: Unknown (9)", true},
        {"Content", "E", "GAD/GDD: Order/Segment unknown", true},
    };
    EXPECT_EQ(messages.rows, reports);
    // The faulty field and its folders are red; the sound one is not.
    const std::string red(strRedCaptionTag);
    EXPECT_EQ(NodeAt(kFirstGraphics).Text(), red + "GAD");
    EXPECT_EQ(NodeAt(kSecondGraphics).Text(), "GAD");
    for (const std::string_view folder : {"0^0^1^1", "0^0^1", "0^0"})
        EXPECT_TRUE(NodeAt(folder).Text().starts_with(red)) << folder;
    // Their text is still made when they are selected, and says so again
    // without a second message.
    EXPECT_TRUE(document->GetNodeContents_bolUnread(NodeAt(kFirstGraphics).Data()));
    EXPECT_TRUE(document->GetNodeContents_bolUnread(NodeAt(kSecondGraphics).Data()));
    const std::string text = document->SelectNode(NodeAt(kFirstGraphics).ItemId()).strContent;
    EXPECT_NE(text.find("GSLT: Line type: " + std::string(PropertyMarker::Red) + "Unknown (9)"), std::string::npos)
        << text;
    EXPECT_EQ(NodeAt(kFirstGraphics).Text(), red + "GAD");
    EXPECT_EQ(messages.rows, reports);
}

TEST_F(GraphicsOnDemandTest, TheDumpShowsTheFaultsOfTheParseWhateverWasSelectedBefore)
{
    // The dump right after the parse, in batch mode and keeping the detail,
    // and after every node was selected from the last to the first: the same
    // dump, and the parse's messages only.
    std::vector<std::string> dumps;
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        MakeDocument();
        messages.Clear();
        ASSERT_TRUE(document->ProcessAFPFile(Write(FaultyDrawing())));
        if (way == 2) {
            std::vector<TreeItemId> ids;
            for (INode node = document->nodRoot(); node; node = node.GetNext())
                ids.push_back(node.ItemId());
            for (auto id = ids.rbegin(); id != ids.rend(); ++id)
                document->SelectNode(*id);
        }
        document->SetKeepDumpedDetail(way != 0);
        const auto target = dir / "dump.txt";
        ASSERT_TRUE(document->SaveDump(target.string()));
        dumps.push_back(ReadFileText(target));
        EXPECT_EQ(messages.rows.size(), 2U);
    }
    EXPECT_NE(dumps[0].find(std::string(strRedCaptionTag) + "GAD\tGSLT: Line type: Unknown (9)"), std::string::npos)
        << dumps[0];
    EXPECT_EQ(dumps[1], dumps[0]);
    EXPECT_EQ(dumps[2], dumps[0]);
}

}  // namespace
}  // namespace quillmark::testing
