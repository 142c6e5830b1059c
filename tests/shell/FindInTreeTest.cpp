// Find next over a parsed document: hits in captions, in property texts and
// in deferred detail, the NOP and TLE options read from the field itself, the
// start after the selection (or at the first node), cancel, the end of the
// tree, and the busy state while it runs.

#include "descriptions/CaptionMarkup.h"
#include "shell/FindInTree.h"
#include "shell/TextCase.h"
#include "tests/parserwindow/ParserDocumentTestSupport.h"

namespace quillmark::testing {
namespace {

inline void DecodeNameText(DecoderCore& d) { d.AddElement("ID", d.ReadText(d.lngPos, d.lngEnd - d.lngPos + 1)); }

const FieldRegistry& FindFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA8, 0xA8, "BDT", "Begin Document", &DecodeNameAndTriplets},
        {0xA9, 0xA8, "EDT", "End Document"},
        {0xA8, 0xAF, "BPG", "Begin Page", &DecodeNameAndTriplets},
        {0xA9, 0xAF, "EPG", "End Page"},
        {0xEE, 0x9B, "PTX", "Presentation Text Data", &DecodeDeferredText, &DecodeText},
        {0xEE, 0xEE, "NOP", "No Operation", &DecodeNameText},
        {0xA0, 0x90, "TLE", "Tag Logical Element", &DecodeNameText},
    };
    static const FieldRegistry registry({std::span<const FieldEntry>(kFields)});
    return registry;
}

class FindDecoder : public clsAFPFunctions {
public:
    FindDecoder() { SetRegistries(&FindFields(), nullptr); }
};

// Index paths of the fixture's nodes.
constexpr std::string_view kBeginPage = "0^0^1^0";
constexpr std::string_view kNop = "0^0^1^1";
constexpr std::string_view kTle = "0^0^1^2";
constexpr std::string_view kText = "0^0^1^3";
constexpr std::string_view kSecondText = "0^0^1^4";
constexpr std::string_view kEndPage = "0^0^1^5";
constexpr std::string_view kEndDocument = "0^0^2";

AfpBuilder Fixture()
{
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::NOP, ebcdic500("COMMENT ALPHA"));
    afp.add(sf::TLE, ebcdic500("ALPHA TAG"));
    afp.add(sf::PTX, ebcdic500("hidden words"));
    afp.add(sf::PTX, ebcdic500("more words"));
    afp.add(sf::EPG, name8("P1"));
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

class FindInTreeTest : public ParserDocumentTest {
protected:
    FindInTreeTest()
    {
        MakeDocument([] { return std::make_unique<FindDecoder>(); });
        EXPECT_TRUE(Parse(Fixture()));
    }

    FindResult Find(std::string text, bool nop = false, bool tle = false)
    {
        return FindNextInTree(*document, FindCriteria{std::move(text), nop, tle},
                              [this](TreeItemId id) { shownNodes.push_back(id); });
    }
    void Select(std::string_view path) { tree().SetSelected(NodeAt(path).ItemId(), true); }
    std::string SelectedPath() { return Node(tree().Selected()).IndexPath(); }

    std::vector<TreeItemId> shownNodes;
};

TEST_F(FindInTreeTest, FindsInCaptionsAndPropertyTextsFromTheNodeAfterTheSelection)
{
    ASSERT_EQ(NodeAt(kNop).Text(), "NOP");
    Select(kBeginPage);
    // In a caption.
    FindResult result = Find("EPG");
    EXPECT_EQ(result.end, FindEnd::Hit);
    EXPECT_EQ(SelectedPath(), kEndPage);
    EXPECT_EQ(shownNodes, std::vector<TreeItemId>{NodeAt(kEndPage).ItemId()});
    EXPECT_TRUE(tree().Focused(NodeAt(kEndPage).ItemId()));

    // In the property text, across the caption's end and "/", and from hit to hit.
    Select(kBeginPage);
    EXPECT_EQ(Find("ALPHA").end, FindEnd::Hit);
    EXPECT_EQ(SelectedPath(), kNop);
    EXPECT_EQ(Find("ALPHA").end, FindEnd::Hit);
    EXPECT_EQ(SelectedPath(), kTle);
    Select(kBeginPage);
    EXPECT_EQ(Find("NOP/").end, FindEnd::Hit);
    EXPECT_EQ(SelectedPath(), kNop);

    // The selected node itself is not examined; past the last hit nothing more.
    EXPECT_EQ(Find("NOP/").end, FindEnd::NoMoreItems);
    EXPECT_EQ(SelectedPath(), kNop);
}

TEST_F(FindInTreeTest, DecodesDeferredNodesOnTheWay)
{
    const std::int32_t code = NodeAt(kText).Data();
    ASSERT_TRUE(document->GetNodeContents_bolUnread(code));
    Select(kBeginPage);
    const FindResult result = Find(UpperCaseText("hidden words"));
    EXPECT_EQ(result.end, FindEnd::Hit);
    EXPECT_EQ(SelectedPath(), kText);
    EXPECT_FALSE(document->GetNodeContents_bolUnread(code));
    EXPECT_EQ(view.yields, 1);
    EXPECT_TRUE(messages.rows.empty());
    // Decoded nodes stay decoded: passing them again decodes nothing.
    Select(kBeginPage);
    EXPECT_EQ(Find("MORE WORDS").end, FindEnd::Hit);
    EXPECT_EQ(view.yields, 2);
}

TEST_F(FindInTreeTest, TheOptionsTakeTheFieldKindFromTheFile)
{
    struct Case {
        bool nop;
        bool tle;
        std::string_view first;
        std::string_view second;  // empty: no second hit
    };
    const Case cases[] = {
        {false, false, kNop, kTle},
        {true, false, kNop, ""},
        {false, true, kTle, ""},
        {true, true, kNop, kTle},
    };
    for (const Case& c : cases) {
        Select(kBeginPage);
        EXPECT_EQ(Find("ALPHA", c.nop, c.tle).end, FindEnd::Hit);
        EXPECT_EQ(SelectedPath(), c.first) << c.nop << c.tle;
        const FindResult second = Find("ALPHA", c.nop, c.tle);
        if (c.second.empty())
            EXPECT_EQ(second.end, FindEnd::NoMoreItems) << c.nop << c.tle;
        else
            EXPECT_EQ(SelectedPath(), c.second) << c.nop << c.tle;
    }

    // A NOP drawn red is still a NOP; a caption that merely reads "NOP" is not one.
    const INode nop = NodeAt(kNop);
    nop.SetText(RedCaption(nop.Text()));
    NodeAt(kEndPage).SetText("NOP-like caption ALPHA");
    Select(kBeginPage);
    EXPECT_EQ(Find("ALPHA", true).end, FindEnd::Hit);
    EXPECT_EQ(SelectedPath(), kNop);
    EXPECT_EQ(Find("ALPHA", true).end, FindEnd::NoMoreItems);
}

TEST_F(FindInTreeTest, WithoutSelectionTheSearchStartsAtTheFirstNode)
{
    tree().SetSelected(tree().Selected(), false);
    ASSERT_EQ(tree().Selected(), 0);
    EXPECT_EQ(Find(UpperCaseText(std::string(NodeAt("0").Text()))).end, FindEnd::Hit);
    EXPECT_EQ(SelectedPath(), "0");

    // An empty tree (an open failure): nothing found, nothing selected.
    MakeDocument([] { return std::make_unique<FindDecoder>(); });
    EXPECT_EQ(Find("EPG").end, FindEnd::NoMoreItems);
}

TEST_F(FindInTreeTest, RunsAsALongOperationThatCanBeCancelled)
{
    Select(kBeginPage);
    bool busyDuringYield = false;
    view.onYield = [&](int) {
        busyDuringYield = document->bolProcessing() && !document->BeginLongOperation() &&
                          commands.CommandEnabled(ParserDocument::tlbCancel) &&
                          !commands.CommandEnabled(ParserDocument::tlbReload) && document->QueryUnload();
        document->cmdCancel_Click();
    };
    const FindResult result = Find("NOWHERE");
    EXPECT_TRUE(busyDuringYield);
    EXPECT_EQ(result.end, FindEnd::Cancelled);
    // The search stopped before the node after the decoded one, which is shown.
    EXPECT_EQ(SelectedPath(), kSecondText);
    EXPECT_EQ(result.lngItemId, NodeAt(kSecondText).ItemId());
    EXPECT_FALSE(document->GetOperationInteruptedFlag());
    EXPECT_FALSE(document->bolProcessing());
    EXPECT_TRUE(commands.CommandEnabled(ParserDocument::tlbReload));
    EXPECT_FALSE(commands.CommandEnabled(ParserDocument::tlbCancel));

    // While another long operation runs, the find does nothing.
    view.onYield = nullptr;
    auto running = document->BeginLongOperation();
    Select(kBeginPage);
    EXPECT_EQ(Find("EPG").end, FindEnd::Busy);
    EXPECT_EQ(SelectedPath(), kBeginPage);
}

TEST_F(FindInTreeTest, MarkupCharactersAndUpperCaseMatch)
{
    EXPECT_TRUE(NodeTextMatches("<color=clred><b>NOP", "x°^°R~y", "NOP/X°^°R~"));
    EXPECT_TRUE(NodeTextMatches("Bpg", "", "BPG/"));
    EXPECT_FALSE(NodeTextMatches("<color=clred>NOP", "", "COLOR"));
    EXPECT_FALSE(NodeTextMatches("NOP", "abc", "abc"));  // the search text is upper case
}

TEST_F(FindInTreeTest, AFileThatHasChangedEndsTheSearchWithItsMessage)
{
    Select(kBeginPage);
    AfpBuilder changed = Fixture();
    changed.add(sf::NOP, ebcdic500("MORE"));
    Write(changed);
    EXPECT_EQ(Find("EPG").end, FindEnd::FileUnavailable);
    EXPECT_EQ(SelectedPath(), kBeginPage);
    EXPECT_FALSE(messages.rows.empty());
    EXPECT_FALSE(document->bolProcessing());
}

TEST_F(FindInTreeTest, AFileThatChangesDuringTheSearchEndsItWithOneMessage)
{
    Select(kBeginPage);
    view.onYield = [&](int) {
        AfpBuilder changed = Fixture();
        changed.add(sf::NOP, ebcdic500("MORE"));
        Write(changed);
    };
    EXPECT_EQ(Find("NOWHERE").end, FindEnd::FileUnavailable);
    EXPECT_EQ(SelectedPath(), kBeginPage);
    EXPECT_EQ(messages.rows.size(), 1u);
    EXPECT_FALSE(document->bolProcessing());
}

}  // namespace
}  // namespace quillmark::testing
