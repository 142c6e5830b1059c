// Selection and deferred detail: the detail is decoded once, with the decoder
// state of the parse, whatever was selected before and even while the parse
// runs; a file that has gone or changed gives a message.

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/parserwindow/ParserDocumentTestSupport.h"

#include <chrono>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

// Bytes that read differently in code pages 273 ("Ä§A"), 500 ("[@A") and 037 ("¢@A").
const Bytes kText{0x4A, 0x7C, 0xC1};

// A page with two text objects, the first in code page 273, the second in 500;
// then pages of padding up to about `padPages` x 2 KB.
AfpBuilder TwoCodepages(int padPages = 0)
{
    // Both text objects carry the same three bytes, so only the code page in force at each object
    // can make their texts differ.
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BPT, name8("T1") + CodepageTriplet(273)).add(sf::PTX, kText).add(sf::EPT, name8("T1"));
    afp.add(sf::BPT, name8("T2") + CodepageTriplet(500)).add(sf::PTX, kText).add(sf::EPT, name8("T2"));
    afp.add(sf::EPG, name8("P1"));
    // The padding follows P1, so the index paths into the first page hold for any number of pages.
    // End Document moves back by one index a page: with 100 pages it stands at 0^0^102 instead of
    // 0^0^2.
    for (int page = 0; page < padPages; ++page)
        afp.add(sf::BPG, name8("P")).add(sf::NOP, Bytes(2000, 0x40)).add(sf::EPG, name8("P"));
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

// Index paths of the two text fields and of other nodes.
constexpr std::string_view kFirstText = "0^0^1^1^1";
// Each level counts from 0: the root, the document folder, the page folder behind Begin Document,
// the second text object behind Begin Page and the first object, then the PTX behind its Begin
// field.
constexpr std::string_view kSecondText = "0^0^1^2^1";
constexpr std::string_view kFirstPage = "0^0^1";
// Holds only for the fixture without padding pages.
constexpr std::string_view kEndDocument = "0^0^2";

class OnDemandDecodingTest : public ParserDocumentTest {
protected:
    // Parses the fixture in a new document and selects the nodes in order;
    // returns the text of the last one.
    std::string SelectInOrder(std::vector<std::string_view> paths)
    {
        // Every call starts from a new document, so text decoded in an earlier call cannot answer
        // for this one.
        MakeDocument();
        // A fatal ASSERT needs a function that returns void. This one returns a string, so a
        // failed parse is only recorded here and the selections still run.
        EXPECT_TRUE(document->ProcessAFPFile(Write(TwoCodepages())));
        NodeSelection selection;
        for (const std::string_view path : paths)
            selection = document->SelectNode(NodeAt(path).ItemId());
        return selection.strContent;
    }
};

TEST_F(OnDemandDecodingTest, TextFieldsAreDeferredUntilSelected)
{
    ASSERT_TRUE(Parse(TwoCodepages()));
    const INode text = NodeAt(kFirstText);
    ASSERT_EQ(text.Text(), "PTX");
    const std::int32_t code = text.Data();
    EXPECT_TRUE(document->GetNodeContents_bolUnread(code));
    // The text held before the detail is decoded. The selection below must begin with it, so
    // decoding may add to the stored text but not rewrite it.
    const std::string before = document->GetNodeContents_strContent(code);
    EXPECT_EQ(before.find("Ä§A"), std::string::npos);

    const NodeSelection selection = document->SelectNode(text.ItemId());
    EXPECT_EQ(selection.lngNodeCode, code);
    // A field has bytes to show, so the code for the hex view is the node's own. Folders and the
    // root give 0 there.
    EXPECT_EQ(selection.lngHexNodeCode, code);
    EXPECT_EQ(selection.record.bolUnread, 0);
    EXPECT_TRUE(selection.strContent.starts_with(before));
    EXPECT_NE(selection.strContent.find("Ä§A"), std::string::npos) << selection.strContent;
    EXPECT_FALSE(document->GetNodeContents_bolUnread(code));
    // The length counts the field's eight introducer bytes and the three bytes of kText.
    EXPECT_EQ(document->GetNodeContents_lngLength(code), 8 + 3);

    // Selected again: the same text, nothing decoded a second time.
    EXPECT_FALSE(document->LookupMissingData(text.ItemId()));
    EXPECT_EQ(document->SelectNode(text.ItemId()).strContent, selection.strContent);
    EXPECT_TRUE(messages.rows.empty());
}

// A listener of the tree whose n-th addition runs out of memory, as a view
// that cannot make the row does.
class FailingAddition : public INodeTreeListener {
public:
    explicit FailingAddition(int intFailing) : intLeft_(intFailing) {}
    void NodeAdded(TreeItemId) override
    {
        // The count drops before the test, so 1 throws at the first addition and 3 at the third.
        // Past zero it goes on into the negative numbers and does not throw again.
        if (--intLeft_ == 0)
            throw std::bad_alloc();
    }

private:
    int intLeft_;
};

// A field's description adds its child nodes completely or not at all: one
// that runs out of memory half-way takes back what it added and leaves the
// field unread with its record as before, and the next look adds each child
// once, as a look that never failed does.
TEST_F(OnDemandDecodingTest, AFieldThatRunsOutOfMemoryWhileDescribedAddsItsChildrenOnce)
{
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    // Three triplets let the description add several child nodes, so that a failure at the first,
    // second or third addition leaves none, one or two of them to take back.
    afp.add(kDeferredTriplets, name8("T") + CodepageTriplet(273) + CodepageTriplet(500) + CodepageTriplet(37));
    afp.add(sf::EDT, name8("DOC"));
    const std::string strFile = Write(afp);
    // Walks the tree from the root and keeps the captions as plain strings, which can still be
    // compared after MakeDocument has replaced the document they came from.
    const auto captions = [this] {
        std::vector<std::string> colCaptions;
        for (INode node = document->nodRoot(); node; node = node.GetNext())
            colCaptions.emplace_back(node.Text());
        return colCaptions;
    };
    // Looked up anew at each use, because the loop below replaces the document and a node kept
    // from before would belong to the old one.
    const auto field = [this] { return NodeAt("0^0^1"); };

    ASSERT_TRUE(document->ProcessAFPFile(strFile));
    ASSERT_EQ(field().Text(), "IOB");
    // The undisturbed run: its captions and text are the measure for each retry after a failure.
    ASSERT_TRUE(document->LookupMissingData(field().ItemId()));
    const std::vector<std::string> colDescribed = captions();
    const std::string strDescribed = TextAt("0^0^1");

    for (const int intFailing : {1, 2, 3}) {
        SCOPED_TRACE(intFailing);
        MakeDocument();
        ASSERT_TRUE(document->ProcessAFPFile(strFile));
        const std::vector<std::string> colParsed = captions();
        // Proves that the description really adds nodes. Without that, equal captions after the
        // failure would say nothing about the rollback.
        ASSERT_LT(colParsed.size(), colDescribed.size());
        const NodeRecord recordParsed = RecordAt("0^0^1");
        messages.rows.clear();
        FailingAddition failing(intFailing);
        // Added only after the parse, so that the nodes of the parse do not use up the count.
        tree().AddListener(failing);
        EXPECT_FALSE(document->LookupMissingData(field().ItemId()));
        // Removed before the second look, which has to run without interference, and before the
        // listener goes out of scope while the tree still knows it.
        tree().RemoveListener(failing);
        EXPECT_EQ(captions(), colParsed);
        EXPECT_EQ(RecordAt("0^0^1"), recordParsed);
        ASSERT_EQ(messages.rows.size(), 1u);
        EXPECT_TRUE(messages.rows[0].description.ends_with(": not enough memory")) << messages.rows[0].description;

        // The retry succeeds only if the field was left unread. Children left over from the failed
        // look would appear twice in the captions.
        EXPECT_TRUE(document->LookupMissingData(field().ItemId()));
        EXPECT_EQ(captions(), colDescribed);
        EXPECT_EQ(TextAt("0^0^1"), strDescribed);
        EXPECT_FALSE(document->GetNodeContents_bolUnread(field().Data()));
    }
}

TEST_F(OnDemandDecodingTest, TheTextIsTheSameWhateverWasSelectedBefore)
{
    const std::string first = SelectInOrder({kFirstText});
    EXPECT_NE(first.find("Ä§A"), std::string::npos) << first;
    // If the state of the last selection leaked into the next, the bytes 4A 7C C1 would read "[@A"
    // in code page 500 here instead of "Ä§A" in 273.
    EXPECT_EQ(SelectInOrder({kSecondText, kFirstText}), first);
    EXPECT_EQ(SelectInOrder({kEndDocument, kFirstPage, kSecondText, "0", kFirstText}), first);

    const std::string second = SelectInOrder({kSecondText});
    EXPECT_NE(second.find("[@A"), std::string::npos) << second;
    EXPECT_EQ(SelectInOrder({kFirstText, kSecondText}), second);
}

TEST_F(OnDemandDecodingTest, ASelectionWhileTheParseYieldsDisturbsNeitherTheParseNorTheText)
{
    // The hundred padding pages make the file about 200 KB long, enough for the parse to yield
    // more than once.
    const AfpBuilder afp = TwoCodepages(100);
    ASSERT_TRUE(Parse(afp));
    const std::int32_t nodes = tree().Count();
    // Taken after a parse that nothing interrupted, as the measure for the text selected in the
    // middle of one.
    const std::string expected = document->SelectNode(NodeAt(kFirstText).ItemId()).strContent;

    MakeDocument();
    std::string duringParse;
    view.onYield = [&](int yield) {
        // Only the first yield selects. The first page must be in the tree by then, while most of
        // the file is still to be parsed.
        if (yield == 1)
            duringParse = document->SelectNode(NodeAt(kFirstText).ItemId()).strContent;
    };
    ASSERT_TRUE(Parse(afp));
    // A second yield shows that the parse went on after the selection and did not merely end with
    // it.
    EXPECT_GE(view.yields, 2);
    EXPECT_EQ(duringParse, expected);
    // A selection that moved the parse's file position or decoder state would show in the node
    // count, the page count or the place of End Document. The 101 pages are P1 and the hundred of
    // padding.
    EXPECT_EQ(tree().Count(), nodes);
    EXPECT_EQ(document->lngPageCount(), 101);
    EXPECT_EQ(NodeAt("0^0^102").Text(), "EDT");
    EXPECT_EQ(document->SelectNode(NodeAt(kFirstText).ItemId()).strContent, expected);
    EXPECT_EQ(document->SelectNode(NodeAt(kSecondText).ItemId()).strContent.find("[@A") != std::string::npos,
              true);
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(OnDemandDecodingTest, OneHandleServesSeveralLookups)
{
    ASSERT_TRUE(Parse(TwoCodepages()));
    ASSERT_TRUE(document->RedirectOpenAFPFileRandom());
    // The later field is looked up first, so the shared handle has to go back in the file for the
    // second lookup.
    EXPECT_TRUE(document->LookupMissingData(NodeAt(kSecondText).ItemId()));
    EXPECT_TRUE(document->LookupMissingData(NodeAt(kFirstText).ItemId()));
    document->RedirectCloseAFPFile();
    EXPECT_NE(TextAt(kFirstText).find("Ä§A"), std::string::npos);
    EXPECT_NE(TextAt(kSecondText).find("[@A"), std::string::npos);
}

// ---- A file that has gone or changed ----

enum class Change { Removed, Longer, Touched, SameSizeOtherBytes, RemovedWhileOpen };

// A new value of Change needs a case in the switch below, which makes the change, and an entry in
// the list of the instantiation, without which it does not run.
class ChangedFileTest : public OnDemandDecodingTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedFileTest, GivesAMessageAndKeepsTheNodeUnread)
{
    const std::string path = Write(TwoCodepages());
    ASSERT_TRUE(document->ProcessAFPFile(path));
    const INode text = NodeAt(kFirstText);
    // The text from before the change: a refused lookup must leave exactly this and nothing half
    // decoded.
    const std::string stored = document->GetNodeContents_strContent(text.Data());

    switch (GetParam()) {
    case Change::Removed:
        std::filesystem::remove(path);
        break;
    case Change::Longer: {
        // The new field goes to the end, so the selected field keeps its place and bytes. The file
        // is refused all the same, because the state of the whole file counts.
        AfpBuilder longer = TwoCodepages();
        longer.add(sf::NOP, ebcdic500("more"));
        longer.writeTo(path);
        break;
    }
    case Change::Touched:
        // The bytes stay as they were; a different modification time alone is enough to refuse the
        // file.
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
        break;
    case Change::SameSizeOtherBytes: {
        // Written in place, the modification time one nanosecond later.
        struct stat before {};
        // Read before the file is written again, since the write sets a new modification time and
        // the old one is needed below.
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        AfpBuilder other;
        Bytes bytes = TwoCodepages().bytes();
        // Flipping all bits of the last byte is sure to change it while the size stays the same.
        bytes.back() ^= 0xFF;
        other.raw(bytes);
        other.writeTo(path);
        timespec tmTimes[2] = {before.st_atim, before.st_mtim};
        // The nanoseconds must stay below one second: 999,999,999 becomes 0, since the call would
        // reject 1,000,000,000. The time then differs in either case.
        tmTimes[1].tv_nsec = (tmTimes[1].tv_nsec + 1) % 1'000'000'000;
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), tmTimes, 0), 0);
        break;
    }
    case Change::RemovedWhileOpen:
        // An open handle can still read a removed file on POSIX systems. The message is expected
        // nevertheless, so an open handle does not replace the check of the path.
        ASSERT_TRUE(document->RedirectOpenAFPFileRandom());
        std::filesystem::remove(path);
        break;
    }

    const NodeSelection selection = document->SelectNode(text.ItemId());
    EXPECT_EQ(selection.strContent, stored);
    // The record holds -1 while the detail is unread and 0 once it is decoded, so a later look can
    // try again.
    EXPECT_EQ(selection.record.bolUnread, -1);
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0].source, "General");
    EXPECT_EQ(messages.rows[0].severity, "E");
    EXPECT_TRUE(messages.rows[0].highlight);
    const std::string reason = GetParam() == Change::Removed || GetParam() == Change::RemovedWhileOpen
                                   ? "File does not exist"
                                   : "File has changed: this happened after it was read. Reload the file to see "
                                     "its present content.";
    EXPECT_EQ(messages.rows[0].description,
              "File " + path + " could not be opened! Following error occured:\r\n" + reason);
    // Ends the explicit open of RemovedWhileOpen; the other cases come here without one of their
    // own.
    document->RedirectCloseAFPFile();
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedFileTest,
                         ::testing::Values(Change::Removed, Change::Longer, Change::Touched,
                                           Change::SameSizeOtherBytes, Change::RemovedWhileOpen));

TEST_F(OnDemandDecodingTest, TheWindowsOwnWriteIsAcceptedOnceRemembered)
{
    const std::string path = Write(TwoCodepages());
    ASSERT_TRUE(document->ProcessAFPFile(path));
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    // The same five seconds that the Touched case is refused for. The state must be remembered
    // after the write and before the next lookup, or the lookup gives the message that the file
    // has changed.
    document->RememberFileState();
    EXPECT_TRUE(document->LookupMissingData(NodeAt(kFirstText).ItemId()));
    EXPECT_TRUE(messages.rows.empty());
}

// ---- What a selection hands on ----

TEST_F(OnDemandDecodingTest, FoldersAndTheRootHaveNoBytes)
{
    ASSERT_TRUE(Parse(TwoCodepages()));
    const NodeSelection root = document->SelectNode(document->nodRoot().ItemId());
    // The root has code 1 and shows text but no bytes; other nodes have higher codes.
    EXPECT_EQ(root.lngNodeCode, 1);
    EXPECT_EQ(root.lngHexNodeCode, 0);
    EXPECT_TRUE(root.strContent.starts_with("Filename & -path: "));
    const NodeSelection folder = document->SelectNode(NodeAt(kFirstPage).ItemId());
    EXPECT_GT(folder.lngNodeCode, 1);
    EXPECT_EQ(folder.lngHexNodeCode, 0);
    // Neither 0 nor 999999 is the id of a node, and the selection comes back with zeros instead of
    // failing.
    EXPECT_EQ(document->SelectNode(0).lngNodeCode, 0);
    EXPECT_EQ(document->SelectNode(999999).lngItemId, 0);
}

TEST_F(OnDemandDecodingTest, ThePageOfANode)
{
    AfpBuilder afp;
    afp.add(sf::NOP, ebcdic500("before"));
    for (int page = 1; page <= 3; ++page)
        afp.add(sf::BPG, name8("P")).add(sf::NOP, ebcdic500("x")).add(sf::EPG, name8("P"));
    afp.add(sf::NOP, ebcdic500("after"));
    ASSERT_TRUE(Parse(afp));

    struct Case {
        std::string_view path;
        std::int32_t page;
    } cases[] = {
        {"0", 1},       // the root was created first
        {"0^0", 1},     // a field before the first page
        {"0^1", 1},     // the folder of page 1
        {"0^1^2", 1},   // its End Page
        {"0^2^1", 2},   // a field of page 2
        {"0^3", 3},     // the folder of page 3
        {"0^3^2", 3},   // the last End Page
        {"0^4", 0},     // after the last End Page
    };
    // A node in front of a page counts to the page that follows, so 0^0 gives 1. Behind the last
    // End Page no page follows, and 0^4 gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(document->SelectNode(NodeAt(c.path).ItemId()).lngPage, c.page) << c.path;

    MakeDocument();
    ASSERT_TRUE(Parse(AfpBuilder().add(sf::NOP, ebcdic500("no pages"))));
    EXPECT_EQ(document->PageOfNode(NodeAt("0^0").ItemId()), 0);
}

TEST_F(OnDemandDecodingTest, EveryNodeOfTheSampleFilesCanBeSelected)
{
    const auto samples = SampleFiles();
    for (const auto& sample : samples) {
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
        messages.Clear();
        ASSERT_TRUE(document->ProcessAFPFile(sample.string())) << sample;
        // Messages up to this row come from the parse; only the rows that the selections add are
        // checked below.
        const std::size_t parseMessages = messages.rows.size();
        // The step to the next node comes after the selection, so child nodes that the selection
        // has just added are visited too.
        for (INode node = document->nodRoot(); node; node = node.GetNext()) {
            const NodeSelection selection = document->SelectNode(node.ItemId());
            EXPECT_EQ(selection.record.bolUnread, 0) << sample << " " << node.IndexPath();
        }
        // Describing deferred detail may report content problems, never a file problem.
        for (std::size_t row = parseMessages; row < messages.rows.size(); ++row)
            EXPECT_NE(messages.rows[row].source, "General") << sample << ": " << messages.rows[row].description;
    }
}

TEST_F(OnDemandDecodingTest, RandomBytesParseAndEveryNodeCanBeSelected)
{
    // Field introducers with random lengths and data, cut anywhere.
    const std::uint32_t ids[] = {sf::BPG, sf::EPG, sf::PTX, sf::IPD, sf::GAD, sf::BPT, sf::EPT, sf::NOP, sf::BDT};
    // Fixed seeds give the same files in every run, so a failing seed can be repeated.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        AfpBuilder afp;
        for (int k = 0; k < 60; ++k) {
            Bytes data(random() % 200);
            for (auto& byte : data)
                byte = static_cast<std::uint8_t>(random());
            afp.add(ids[random() % std::size(ids)], data);
        }
        Bytes bytes = afp.bytes();
        // Cuts off 0 to 99 bytes, often inside a field. Sixty fields with their introducers are
        // longer than that even without data, so the size cannot drop below zero.
        bytes.resize(bytes.size() - random() % 100);
        const auto path = dir / "random.afp";
        AfpBuilder().raw(bytes).writeTo(path);
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
        ASSERT_TRUE(document->ProcessAFPFile(path.string())) << seed;
        // No text is checked, because random data has no expected one. The selections only have to
        // come to an end without a crash or an exception.
        for (INode node = document->nodRoot(); node; node = node.GetNext())
            document->SelectNode(node.ItemId());
    }
}

}  // namespace
}  // namespace quillmark::testing
