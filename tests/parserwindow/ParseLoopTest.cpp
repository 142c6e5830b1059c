// The parse loop: nodes and groups, node records, counts, progress and yield,
// cancel, the truncation row, failures and the root text.

#include "tests/parserwindow/ParserDocumentTestSupport.h"

#include "platform/nodetree/CaptionTags.h"

#include <algorithm>
#include "tests/support/BoundSocket.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <utility>

namespace quillmark::testing {
namespace {

using Strings = std::vector<std::string>;

class ParseLoopTest : public ParserDocumentTest {};

TEST_F(ParseLoopTest, PagesBecomeGroupsWithTheirFieldsInFileOrder)
{
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P1")).add(sf::NOP, ebcdic500("note")).add(sf::EPG, name8("P1"));
    afp.add(sf::BPG, name8("P2")).add(sf::EPG, name8("P2"));
    ASSERT_TRUE(Parse(afp));

    const INode root = document->nodRoot();
    EXPECT_EQ(root.Text(), "test.afp");
    EXPECT_EQ(root.Level(), 0);
    EXPECT_EQ(tree().Count(), 1 + 2 + 3 + 2);
    EXPECT_EQ(ChildCaptions(root), (Strings{"Page 1", "Page 2"}));
    EXPECT_EQ(ChildCaptions(NodeAt("0^0")), (Strings{"BPG", "NOP", "EPG"}));
    EXPECT_EQ(ChildCaptions(NodeAt("0^1")), (Strings{"BPG", "EPG"}));
    // The root is expanded, and shows the open folder.
    EXPECT_EQ(root.ImageIndex(), DescriptionContext::kImageOpenFolder);
    EXPECT_EQ(NodeAt("0^0^1").ImageIndex(), DescriptionContext::kImageField);
    EXPECT_EQ(NodeAt("0^0^1").SelectedIndex(), DescriptionContext::kImageField);
    EXPECT_EQ(document->lngSFCount(), 5);
    EXPECT_EQ(document->lngPageCount(), 2);
    EXPECT_EQ(document->lngPageTags().size(), 2u);
    EXPECT_TRUE(messages.rows.empty());

    // Node codes follow the order of creation: the root 1, each folder before its first leaf.
    EXPECT_EQ(root.Data(), 1);
    EXPECT_EQ(NodeAt("0^0").Data(), 2);
    EXPECT_EQ(NodeAt("0^0^0").Data(), 3);
    EXPECT_EQ(NodeAt("0^1^1").Data(), 8);
    EXPECT_EQ(document->lngNodeCount(), 8);
}

TEST_F(ParseLoopTest, RecordsHoldTheFieldPositionsAndAGroupFolderNone)
{
    AfpBuilder afp({RecordPrefix::Descriptor4, true, LineEnd::CRLF});
    afp.add(sf::BPG, name8("P1")).add(sf::NOP, ebcdic500("abc")).add(sf::EPG, name8("P1"));
    ASSERT_TRUE(Parse(afp));

    // Each record: 4 prefix bytes, X'5A', the field (8 + data), CR LF.
    const NodeRecord& bpg = RecordAt("0^0^0");
    EXPECT_EQ(bpg.lngStart, 4 + 1 + 1);
    EXPECT_EQ(bpg.lngLength, 16);
    EXPECT_EQ(bpg.lngPartStart, bpg.lngStart);
    EXPECT_EQ(bpg.lngPartLength, 16);
    const NodeRecord& nop = RecordAt("0^0^1");
    EXPECT_EQ(nop.lngStart, 6 + 16 + 2 + 5);
    EXPECT_EQ(nop.lngLength, 11);
    EXPECT_FALSE(TextAt("0^0^1").empty());

    const NodeRecord& folder = RecordAt("0^0");
    EXPECT_EQ(folder.lngStart, 0);
    EXPECT_EQ(folder.lngLength, 0);
    EXPECT_EQ(document->RecordOf(document->nodRoot().ItemId())->lngStart, 0);
}

TEST_F(ParseLoopTest, NestedGroupsCloseInOrderAndEndAtRootClosesNothing)
{
    AfpBuilder afp;
    afp.add(sf::EPG, name8("X"));  // an End field while the root is the current group
    afp.add(sf::BDT, name8("D")).add(sf::BNG, name8("G")).add(sf::BPG, name8("P"));
    afp.add(sf::EPG, name8("P")).add(sf::ENG, name8("G")).add(sf::EDT, name8("D"));
    afp.add(sf::NOP, ebcdic500("tail"));
    ASSERT_TRUE(Parse(afp));

    const INode root = document->nodRoot();
    // The unpaired End field is marked and reported by its description, and stays a leaf.
    EXPECT_EQ(ChildCaptions(root), (Strings{"<color=clred>EPG", "Document", "NOP"}));
    EXPECT_EQ(ChildCaptions(NodeAt("0^1")), (Strings{"BDT", "Named Group", "EDT"}));
    EXPECT_EQ(ChildCaptions(NodeAt("0^1^1")), (Strings{"BNG", "Page 1", "ENG"}));
    EXPECT_EQ(ChildCaptions(NodeAt("0^1^1^1")), (Strings{"BPG", "EPG"}));
    EXPECT_EQ(NodeAt("0^1^1^1^1").Level(), 4);
    EXPECT_EQ(NodeAt("0^2").Level(), 1);
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0].source, "Structure");
}

TEST_F(ParseLoopTest, SegmentedBeginAndEndFieldsNestLikeTheirPlainForms)
{
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P"), 0x20).add(sf::NOP, ebcdic500("x")).add(sf::EPG, name8("P"), 0x20);
    afp.add(sf::NOP, ebcdic500("y"));
    ASSERT_TRUE(Parse(afp));
    // The folder of a segmented Begin field gets its caption too.
    EXPECT_EQ(ChildCaptions(document->nodRoot()), (Strings{"Page 1", "NOP"}));
    EXPECT_EQ(ChildCaptions(NodeAt("0^0")), (Strings{"BPG", "NOP", "EPG"}));
}

// Groups nested deeper than the tree shows stand in the group open at the
// limit's level, after what is there, red, in the file's order; each End field
// pairs with its own Begin field, and the fields after a deeper group's End
// field stand in the group at the limit again. Each document nests a
// document and named groups down to the level above the limit and holds
// there the fields of the table, from the group at the limit's Begin field
// to its End field, each with the number of ">" of its row in the dump.
struct DumpRow {
    std::string acronym;
    int level;
    auto operator<=>(const DumpRow&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const DumpRow& row)
    {
        return out << row.acronym << ' ' << row.level;
    }
};

TEST_F(ParseLoopTest, GroupsNestedDeeperThanTheLimitStandInTheGroupAtItsLevel)
{
    constexpr int kLimit = ParserDocument::kNestingLimit;
    using Row = DumpRow;
    using Rows = std::vector<Row>;
    const struct {
        std::uint32_t id;
        std::string_view acronym;
    } kFields[] = {{sf::BNG, "BNG"}, {sf::ENG, "ENG"}, {sf::BPG, "BPG"}, {sf::EPG, "EPG"},
                   {sf::BPT, "BPT"}, {sf::EPT, "EPT"}, {sf::NOP, "NOP"}};
    const struct {
        std::string_view name;
        Rows rows;
        int pages;
    } kCases[] = {
        {"a page that holds a text object, then a comment in the page",
         {{"BNG", kLimit}, {"BPG", kLimit + 1}, {"BPT", kLimit + 1}, {"EPT", kLimit + 1}, {"NOP", kLimit},
          {"EPG", kLimit}, {"ENG", kLimit}},
         1},
        // A comment, two groups one in the other with a comment, a comment.
        {"comments before and after two groups past the limit",
         {{"BNG", kLimit}, {"NOP", kLimit}, {"BNG", kLimit + 1}, {"BNG", kLimit + 1}, {"NOP", kLimit + 1},
          {"ENG", kLimit + 1}, {"ENG", kLimit}, {"NOP", kLimit}, {"ENG", kLimit}},
         0},
        // The group at the limit ends and another one begins.
        {"two groups at the limit in turn, each with a page",
         {{"BNG", kLimit}, {"BPG", kLimit + 1}, {"EPG", kLimit + 1}, {"ENG", kLimit}, {"BNG", kLimit},
          {"BPG", kLimit + 1}, {"EPG", kLimit + 1}, {"ENG", kLimit}},
         2},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.name);
        MakeDocument();
        messages.rows.clear();
        AfpBuilder afp;
        Rows expected{{"BDT", 1}};
        afp.add(sf::BDT, name8("D"));
        for (int level = 2; level < kLimit; ++level) {
            afp.add(sf::BNG, name8("G"));
            expected.push_back({"BNG", level});
        }
        for (const Row& row : testCase.rows) {
            const auto field = std::ranges::find(kFields, row.acronym, [](const auto& f) { return f.acronym; });
            ASSERT_NE(field, std::end(kFields)) << row.acronym;
            afp.add(field->id, row.acronym == "NOP" ? ebcdic500("comment") : name8("N"));
            expected.push_back(row);
        }
        for (int level = kLimit - 1; level >= 2; --level) {
            afp.add(sf::ENG, name8("G"));
            expected.push_back({"ENG", level});
        }
        afp.add(sf::EDT, name8("D"));
        expected.push_back({"EDT", 1});
        ASSERT_TRUE(Parse(afp));

        // The dump's rows: a separator line, then the ">" of the field's
        // level, a TAB and the field's name.
        const std::filesystem::path dump = dir / "test.afp.txt";
        ASSERT_TRUE(document->SaveDump(dump.string()));
        std::ifstream in(dump);
        Rows rows;
        for (std::string line; std::getline(in, line);) {
            const std::size_t tab = line.find('\t');
            if (tab != std::string::npos && line.find_first_not_of('>') == tab && tab > 0)
                rows.push_back({line.substr(tab + 1, 3), static_cast<int>(tab)});
        }
        // The group at the limit's rows first, then all of them.
        ASSERT_GE(rows.size(), kLimit - 1 + testCase.rows.size());
        EXPECT_EQ(Rows(rows.begin() + kLimit - 1, rows.begin() + kLimit - 1 + testCase.rows.size()), testCase.rows);
        EXPECT_EQ(rows, expected);

        // The folders of the groups past the limit and their ancestors are
        // red, and nothing stands deeper than their fields.
        int deepest = 0;
        for (INode node = document->nodRoot(); node; node = node.GetNext()) {
            deepest = std::max(deepest, static_cast<int>(node.Level()));
            if (node.Level() == kLimit + 1 && node.ImageIndex() != DescriptionContext::kImageField) {
                EXPECT_TRUE(node.Text().starts_with("<color=clred>")) << node.Text();
            }
        }
        EXPECT_EQ(deepest, kLimit + 2);
        EXPECT_TRUE(document->nodRoot().Text().starts_with("<color=clred>"));
        EXPECT_EQ(document->lngPageCount(), testCase.pages);

        // One message says so; no End field is taken for unpaired, the file for truncated.
        EXPECT_EQ(messages.rows, (std::vector<RecordedMessage>{
                                     {"Structure", "W",
                                      "Nesting deeper than 1,000 levels is shown flattened: deeper groups are placed "
                                      "at level 1,001 and marked red.",
                                      true}}));
    }
}

TEST_F(ParseLoopTest, AFileWithoutFieldsHasOnlyItsRoot)
{
    AfpBuilder afp;
    afp.raw(Bytes(300, 0x40));
    ASSERT_TRUE(Parse(afp));
    EXPECT_EQ(tree().Count(), 1);
    EXPECT_EQ(document->lngSFCount(), 0);
    EXPECT_EQ(document->lngPageCount(), 0);
    ASSERT_EQ(view.ended.size(), 1u);
    EXPECT_EQ(view.ended[0].strSFCount, "0 SF");
    EXPECT_EQ(view.ended[0].strPageCount, "0 P.");
    // One row says why the tree is empty.
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0].description, "No structured field was found: the file is not an AFP file.");
    EXPECT_EQ(messages.rows[0].severity, "E");
}

// ---- Truncation ----

struct TruncationCase {
    const char* name;
    std::vector<std::uint32_t> fields;
    bool truncated;
};

class TruncationTest : public ParserDocumentTest, public ::testing::WithParamInterface<TruncationCase> {};

TEST_P(TruncationTest, TheRowAppearsWhenTheFileEndsInsideAGroup)
{
    AfpBuilder afp;
    for (const std::uint32_t id : GetParam().fields)
        afp.add(id, name8("N"));
    ASSERT_TRUE(Parse(afp));
    if (GetParam().truncated) {
        ASSERT_EQ(messages.rows.size(), 1u);
        EXPECT_EQ(messages.rows[0].source, "Structure");
        EXPECT_EQ(messages.rows[0].severity, "E");
        EXPECT_EQ(messages.rows[0].description, "This file seems to be truncated! Processing was canceled!");
        EXPECT_TRUE(messages.rows[0].highlight);
        EXPECT_TRUE(commands.CommandEnabled("tlbMessages"));
        EXPECT_EQ(messages.shownWithBeep, 1);
    } else {
        EXPECT_TRUE(messages.rows.empty());
        EXPECT_EQ(messages.shownWithBeep, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TruncationTest,
    ::testing::Values(TruncationCase{"EndsWithABeginField", {sf::BDT, sf::EDT, sf::BPG}, true},
                      TruncationCase{"StopsBetweenBeginAndEndPage", {sf::BDT, sf::BPG, sf::NOP}, true},
                      TruncationCase{"CutRightAfterEndDocument", {sf::BDT, sf::BPG, sf::EPG, sf::EDT}, false},
                      TruncationCase{"EndsWithATopLevelLeaf", {sf::BPG, sf::EPG, sf::NOP}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParseLoopTest, WithTheMessageWindowOptionOffTheRowIsAddedWithoutShowing)
{
    settings.intMessageWindow = 0;
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P"));
    ASSERT_TRUE(Parse(afp));
    EXPECT_EQ(messages.rows.size(), 1u);
    EXPECT_TRUE(commands.CommandEnabled("tlbMessages"));
    EXPECT_EQ(messages.shownWithBeep, 0);
}

// ---- Extension and padding notes ----

TEST_F(ParseLoopTest, ExtensionAndPaddingNotesCloseTheFieldText)
{
    AfpBuilder afp;
    Field field;
    field.id = sf::NOP;
    field.data = ebcdic500("data");
    field.flags = 0x80 | 0x08;
    field.extension = Bytes{0x04, 0xC1, 0xC2, 0xC3};
    field.padding = Bytes{0x00, 0x00, 0x03};
    afp.add(field);
    ASSERT_TRUE(Parse(afp));
    const std::string& text = TextAt("0^0");
    EXPECT_NE(text.find("\r\nThis record contains extended information with a length of 3 bytes with\r\n"
                        "Content: \"ABC\""),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("\r\nThis record contains 3 padding bytes up to the end of the record.\r\n")) << text;
}

// ---- Progress, yield and cancel ----

AfpBuilder ManyPages(int pages)
{
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    for (int page = 0; page < pages; ++page) {
        afp.add(sf::BPG, name8("P"));
        afp.add(sf::NOP, Bytes(2000, 0x40));
        afp.add(sf::EPG, name8("P"));
    }
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

TEST_F(ParseLoopTest, ProgressAndYieldAtMostOncePer65536Bytes)
{
    const AfpBuilder afp = ManyPages(200);  // about 406,000 bytes
    ASSERT_TRUE(Parse(afp));
    const auto size = static_cast<std::int64_t>(afp.bytes().size());
    ASSERT_GE(view.progress.size(), 5u);
    EXPECT_LE(static_cast<std::int64_t>(view.progress.size()), size / ParserDocument::kProgressStep);
    EXPECT_EQ(view.yields, static_cast<int>(view.progress.size()));
    std::int64_t last = ParserDocument::kProgressStep;
    for (const ParseProgress& step : view.progress) {
        EXPECT_GT(step.lngProcessedBytes, last);
        last = step.lngProcessedBytes + ParserDocument::kProgressStep;
        EXPECT_EQ(step.lngFileSize, size);
        EXPECT_EQ(step.strSFCount, SFCountLabel(step.lngSFCount, NumberSeparators{}));
        EXPECT_GT(step.lngPageCount, 0);
    }
    ASSERT_EQ(view.ended.size(), 1u);
    EXPECT_EQ(view.ended[0].lngSFCount, 602);
    EXPECT_EQ(view.ended[0].strSFCount, "602 SF");
    EXPECT_EQ(view.ended[0].strPageCount, "200 P.");
    EXPECT_EQ(view.started, 1);
    EXPECT_EQ(view.cancelVisible, (std::vector<bool>{true, false}));
    // The tree's repainting is suspended during the walk only.
    EXPECT_FALSE(tree().Updating());
}

TEST_F(ParseLoopTest, StepsThatTheViewDoesNotShowOnlyYieldWithTheTreeInItsUpdate)
{
    int asked = 0;
    view.progressDue = [&] { return ++asked == 1; };
    std::vector<bool> updating;
    view.onYield = [&](int) { updating.push_back(tree().Updating()); };
    ASSERT_TRUE(Parse(ManyPages(200)));
    ASSERT_GE(view.yields, 5);
    EXPECT_EQ(asked, view.yields);
    // Only the first step was shown, with the tree brought up to date.
    EXPECT_EQ(view.progress.size(), 1u);
    EXPECT_FALSE(updating.at(0));
    EXPECT_EQ(std::count(updating.begin(), updating.end(), true), view.yields - 1);
    // The end shows the totals, and the tree leaves its update.
    ASSERT_EQ(view.ended.size(), 1u);
    EXPECT_EQ(view.ended[0].strSFCount, "602 SF");
    EXPECT_EQ(tree().Count(), 1 + 1 + 200 + 602);
    EXPECT_FALSE(tree().Updating());
}

TEST_F(ParseLoopTest, CommandsOfALongOperationDuringTheWalkOnly)
{
    std::map<std::string, bool, std::less<>> duringWalk;
    view.onYield = [&](int) { duringWalk = commands.enabled; };
    ASSERT_TRUE(Parse(ManyPages(50)));
    EXPECT_TRUE(duringWalk["tlbCancel"]);
    EXPECT_FALSE(duringWalk["tlbReload"]);
    EXPECT_FALSE(duringWalk["mnuFileReload"]);
    EXPECT_FALSE(commands.enabled["tlbCancel"]);
    EXPECT_TRUE(commands.enabled["tlbReload"]);
    EXPECT_TRUE(commands.enabled["mnuFileReload"]);
    EXPECT_FALSE(document->bolProcessing());
}

TEST_F(ParseLoopTest, CancelKeepsTheNodesSoFarWithoutTruncationRow)
{
    view.onYield = [&](int yield) {
        if (yield == 2)
            document->cmdCancel_Click();
    };
    ASSERT_TRUE(Parse(ManyPages(200)));
    EXPECT_EQ(view.yields, 2);
    const std::int64_t described = document->lngSFCount();
    EXPECT_GT(described, 0);
    EXPECT_LT(described, 602);
    // Every described field has its node (the root, the document folder, and a folder per page).
    const std::int64_t pages = document->lngPageCount();
    EXPECT_EQ(tree().Count(), 1 + 1 + pages + described);
    EXPECT_TRUE(messages.rows.empty());
    EXPECT_EQ(view.ended.at(0).strSFCount, SFCountLabel(described, NumberSeparators{}));
    EXPECT_TRUE(document->GetOperationInteruptedFlag());
    // The nodes remain selectable.
    const NodeSelection selection = document->SelectNode(NodeAt("0^0^1^1").ItemId());
    EXPECT_GT(selection.lngHexNodeCode, 0);
}

TEST_F(ParseLoopTest, NothingNestedRunsWhileTheParseYields)
{
    const std::string other = Write(ManyPages(2), "other.afp");
    bool nestedParse = true;
    bool longOperation = true;
    bool closeRefused = false;
    view.onYield = [&](int yield) {
        if (yield != 1)
            return;
        nestedParse = document->ProcessAFPFile(other);
        longOperation = document->BeginLongOperation().has_value();
        closeRefused = document->QueryUnload();
    };
    ASSERT_TRUE(Parse(ManyPages(200)));
    EXPECT_FALSE(nestedParse);
    EXPECT_FALSE(longOperation);
    // The refused close stopped the parse at its next check, so a second close succeeds.
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(view.yields, 1);
    EXPECT_EQ(document->nodRoot().Text(), "test.afp");
    EXPECT_FALSE(document->QueryUnload());
}

TEST_F(ParseLoopTest, ALongOperationSwitchesTheCommandsAndClearsTheCancelFlag)
{
    ASSERT_TRUE(Parse(ManyPages(1)));
    document->cmdCancel_Click();
    {
        auto operation = document->BeginLongOperation();
        ASSERT_TRUE(operation.has_value());
        EXPECT_TRUE(document->bolProcessing());
        EXPECT_FALSE(document->GetOperationInteruptedFlag());
        EXPECT_TRUE(commands.enabled["tlbCancel"]);
        EXPECT_FALSE(commands.enabled["mnuFileReload"]);
        EXPECT_FALSE(document->BeginLongOperation().has_value());
        EXPECT_FALSE(document->ProcessAFPFile(document->strAFPFilename()));
        EXPECT_TRUE(document->QueryUnload());
    }
    EXPECT_FALSE(document->bolProcessing());
    EXPECT_FALSE(commands.enabled["tlbCancel"]);
    EXPECT_TRUE(commands.enabled["mnuFileReload"]);
    EXPECT_EQ(view.cancelVisible.back(), false);
}

// ---- Failures ----

TEST_F(ParseLoopTest, AReadErrorKeepsTheNodesBuiltSoFar)
{
    const AfpBuilder afp = ManyPages(20);
    // A small window makes the walk read again and again; reads fail past the middle.
    const auto failFrom = static_cast<std::int64_t>(afp.bytes().size() / 2);
    MakeDocument([failFrom] { return std::make_unique<TestDecoder>(failFrom, 4096); });
    EXPECT_FALSE(Parse(afp));

    ASSERT_EQ(view.failureBoxes.size(), 1u);
    EXPECT_EQ(view.failureBoxes[0], "File " + (dir / "test.afp").string() +
                                        " could not be opened! Following error occured:\n57, Device I/O error");
    EXPECT_EQ(document->lngErrorNumber(), 57);
    EXPECT_EQ(document->strErrorDescription(), "Device I/O error");
    EXPECT_EQ(view.unloads, 0);
    EXPECT_GT(document->lngSFCount(), 0);
    EXPECT_GT(tree().Count(), 10);
    // Interrupted: no truncation row, although the walk stopped inside the document group.
    EXPECT_TRUE(messages.rows.empty());
    EXPECT_EQ(view.ended.size(), 1u);
    EXPECT_EQ(view.shown.size(), 1u);
}

TEST_F(ParseLoopTest, AFailedOpenReportsTheErrorFoundByName)
{
    // The read of the first window fails after "FileSize" was added: the error
    // elements are the second and third, not the first two.
    MakeDocument([] { return std::make_unique<TestDecoder>(1); });
    EXPECT_FALSE(Parse(ManyPages(1)));
    ASSERT_EQ(view.failureBoxes.size(), 1u);
    EXPECT_TRUE(view.failureBoxes[0].ends_with(":\n57, Device I/O error")) << view.failureBoxes[0];
    EXPECT_EQ(document->lngErrorNumber(), 57);
    EXPECT_EQ(tree().Count(), 0);
    EXPECT_EQ(view.unloads, 0);
    EXPECT_EQ(view.started, 0);
    // The counts show the empty tree.
    ASSERT_EQ(view.ended.size(), 1u);
    EXPECT_EQ(view.ended[0].strSFCount, "0 SF");
    EXPECT_FALSE(document->bolProcessing());
}

TEST_F(ParseLoopTest, AnUnexpectedFailureEndsTheWalkWithAMessage)
{
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P")).add(sf::NOP, ebcdic500("x")).add(sf::IMM, name8("M")).add(sf::EPG, name8("P"));
    EXPECT_FALSE(Parse(afp));
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0].source, "General");
    EXPECT_NE(messages.rows[0].description.find("broken field decoder"), std::string::npos);
    EXPECT_EQ(ChildCaptions(NodeAt("0^0")), (Strings{"BPG", "NOP"}));
    EXPECT_EQ(document->lngSFCount(), 2);
    EXPECT_FALSE(document->bolProcessing());
    EXPECT_TRUE(document->nodRoot().Selected());
}

// Thousands of small fields: the walk ends at a failing field or a cancel
// exactly where it would field by field, however far the decoding has run.
AfpBuilder ManySmallFields(int count, int brokenAt, std::int64_t* endOfBroken)
{
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    for (int field = 1; field < count; ++field) {
        if (field == brokenAt) {
            afp.add(sf::IMM, name8("M"));
            *endOfBroken = static_cast<std::int64_t>(afp.bytes().size());
        } else {
            afp.add(sf::NOP, Bytes(20, 0x40));
        }
    }
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

TEST_F(ParseLoopTest, AFailureFarIntoTheFileEndsTheWalkAtThatField)
{
    for (const int brokenAt : {3, 2500, 9000}) {
        MakeDocument();
        messages.rows.clear();
        std::int64_t endOfBroken = 0;
        EXPECT_FALSE(Parse(ManySmallFields(10'000, brokenAt, &endOfBroken)));
        // The fields before the failing one are described, nothing after it.
        EXPECT_EQ(document->lngSFCount(), brokenAt) << brokenAt;
        EXPECT_EQ(tree().Count(), 1 + 2 + (brokenAt - 1)) << brokenAt;
        ASSERT_EQ(messages.rows.size(), 1u) << brokenAt;
        // The scan stands behind the X'5A' of the field after the failing one;
        // the byte is written with its thousands grouped, as everywhere.
        EXPECT_EQ(messages.rows[0].description, "Processing stopped at byte " +
                                                    FormatNumber(endOfBroken + 1, "#,##0", NumberSeparators{}) +
                                                    ": broken field decoder");
        // No progress step after the failing field.
        EXPECT_EQ(view.yields, static_cast<int>(view.progress.size()));
        EXPECT_EQ(view.yields, static_cast<int>(endOfBroken / ParserDocument::kProgressStep)) << brokenAt;
    }
}

// Out of memory ends a parse as any failure it does not expect does, also
// where it comes before the walk (opening the file): with the message of the
// byte it stopped at (once, also where the end of the parse runs out of
// memory again) and the nodes built so far, the window no longer busy, and
// the next parse runs.
TEST_F(ParseLoopTest, OutOfMemoryEndsTheParseWithWhereItStoppedAlsoBeforeTheWalk)
{
    std::int64_t unused = 0;
    const std::string strFile = Write(ManySmallFields(10'000, 0, &unused));
    const struct {
        std::int64_t lngFailFrom;
        std::string strStopped;  // the message's start, where it stopped
        bool bolNodesBuilt;
        bool bolEndFailsToo;
    } kCases[] = {
        {0, "Processing stopped at byte 0: ", false, false},  // the first read, opening the file
        {100'000, "Processing stopped at byte ", true, false},
        {100'000, "Processing stopped at byte ", true, true},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.lngFailFrom);
        SCOPED_TRACE(testCase.bolEndFailsToo);
        MakeDocument([&] { return std::make_unique<OutOfMemoryDecoder>(testCase.lngFailFrom, 4096); });
        if (testCase.bolEndFailsToo) {
            view.onEnded = [bolFailed = false]() mutable {
                if (!std::exchange(bolFailed, true))
                    throw std::bad_alloc();
            };
        }
        messages.rows.clear();
        EXPECT_FALSE(document->ProcessAFPFile(strFile));
        ASSERT_EQ(messages.rows.size(), 1u);
        EXPECT_EQ(messages.rows[0].source, "General");
        EXPECT_EQ(messages.rows[0].severity, "E");
        EXPECT_TRUE(messages.rows[0].description.starts_with(testCase.strStopped)) << messages.rows[0].description;
        EXPECT_TRUE(messages.rows[0].description.ends_with(": not enough memory")) << messages.rows[0].description;
        EXPECT_EQ(tree().Count() > 1, testCase.bolNodesBuilt);
        EXPECT_TRUE(commands.CommandEnabled("tlbMessages"));
        EXPECT_FALSE(document->bolProcessing());
        EXPECT_FALSE(commands.CommandEnabled(ParserDocument::tlbCancel));
        EXPECT_TRUE(commands.CommandEnabled(ParserDocument::tlbReload));
        EXPECT_FALSE(tree().Updating());

        document->SetDecoderFactory([] { return std::make_unique<clsAFPFunctions>(); });
        EXPECT_TRUE(document->ProcessAFPFile(strFile));
        EXPECT_EQ(document->lngSFCount(), 10'001);  // with the Begin and End Document
    }
}

TEST_F(ParseLoopTest, CancelStopsRightAfterTheFieldYieldedAt)
{
    for (const int cancelAt : {1, 3}) {
        MakeDocument();
        view.onYield = [&](int yield) {
            if (yield == cancelAt)
                document->cmdCancel_Click();
        };
        std::int64_t unused = 0;
        ASSERT_TRUE(Parse(ManySmallFields(20'000, 0, &unused)));
        EXPECT_EQ(view.yields, cancelAt);
        ASSERT_EQ(view.progress.size(), static_cast<std::size_t>(cancelAt));
        // The field yielded at is described; the walk stops before the next one.
        EXPECT_EQ(document->lngSFCount(), view.progress.back().lngSFCount);
        EXPECT_EQ(tree().Count(), 1 + 2 + (document->lngSFCount() - 1));
        EXPECT_EQ(view.ended.at(0).lngSFCount, document->lngSFCount());
    }
}

TEST_F(ParseLoopTest, AMissingFileOrOneThatIsNoRegularFileClosesTheWindow)
{
    // A FIFO without a writer must not make the parse wait.
    ASSERT_EQ(::mkfifo((dir / "fifo.afp").c_str(), 0600), 0);
    const BoundSocket socket(dir / "socket.afp");
    ASSERT_TRUE(socket.Bound());
    const std::string strNotRegular =
        " could not be opened! Following error occured:\nNot a regular file: a folder, a pipe, a device or a socket "
        "is not read as an AFP file.";
    const struct {
        std::string path;
        std::string reason;
    } kCases[] = {
        {(dir / "missing.afp").string(), " could not be opened! Following error occured:\nFile does not exist"},
        {dir.path().string(), strNotRegular},
        {(dir / "fifo.afp").string(), strNotRegular},
        {"/dev/null", strNotRegular},
        {(dir / "socket.afp").string(), strNotRegular},
    };
    for (const auto& testCase : kCases) {
        view.failureBoxes.clear();
        view.unloads = 0;
        EXPECT_FALSE(document->ProcessAFPFile(testCase.path));
        ASSERT_EQ(view.failureBoxes.size(), 1u) << testCase.path;
        EXPECT_EQ(view.failureBoxes[0], "File " + testCase.path + testCase.reason);
        EXPECT_EQ(view.unloads, 1);
        EXPECT_FALSE(document->bolProcessing());
        EXPECT_EQ(tree().Count(), 0);
    }
}

// A file that is cut short or rewritten while the walk reads it was opened:
// the box says that it changed, and the nodes built so far stay.
TEST_F(ParseLoopTest, AFileChangedWhileItIsReadIsReportedAsChanged)
{
    const AfpBuilder afp = ManyPages(200);  // about 406,000 bytes
    const struct {
        std::int64_t failFrom;  // reads fail from here on (0: never)
        std::function<void(const std::string&)> change;
        std::int32_t errorNumber;
        std::string box;
    } kCases[] = {
        {0, [](const std::string& path) { std::filesystem::resize_file(path, 100'000); }, 62,
         "File ended early: it became shorter while it was read. Reload it to see its present content."},
        {200'000,
         [](const std::string& path) {
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
         },
         57, "File has changed: this happened while it was read. Reload the file to see its present content."},
    };
    for (const auto& testCase : kCases) {
        const std::int64_t failFrom = testCase.failFrom;
        MakeDocument([failFrom] { return std::make_unique<TestDecoder>(failFrom, 4096); });
        const std::string path = Write(afp);
        view.onYield = [&](int yield) {
            if (yield == 1)
                testCase.change(path);
        };
        EXPECT_FALSE(document->ProcessAFPFile(path));
        ASSERT_EQ(view.failureBoxes.size(), 1u);
        EXPECT_EQ(view.failureBoxes[0],
                  "File " + path + " changed while it was read! Following error occured:\n" + testCase.box);
        EXPECT_EQ(document->lngErrorNumber(), testCase.errorNumber);
        EXPECT_GT(tree().Count(), 10);
        EXPECT_EQ(view.unloads, 0);
    }
}

TEST_F(ParseLoopTest, FilesOf2GBAndMoreAreTooBigWhateverTheirSizeModulo4GB)
{
    // Sparse files: nothing is read from them.
    for (const std::int64_t size : {ParserDocument::kFileSizeLimit, (std::int64_t{1} << 32) + 100}) {
        const auto path = dir / "big.afp";
        { std::ofstream create(path); }
        std::error_code ec;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size), ec);
        if (ec)
            GTEST_SKIP() << "no sparse file of " << size << " bytes here: " << ec.message();
        view.failureBoxes.clear();
        EXPECT_FALSE(document->ProcessAFPFile(path.string()));
        ASSERT_EQ(view.failureBoxes.size(), 1u);
        EXPECT_TRUE(view.failureBoxes[0].ends_with("\nFile too big: files over 2 GB are not supported."));
        std::filesystem::remove(path);
    }
    EXPECT_EQ(view.unloads, 2);
}

// ---- The root ----

struct FramingCase {
    const char* name;
    Framing framing;
    const char* lines;
};

class RootTextTest : public ParserDocumentTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(RootTextTest, TheLastLinesDescribeTheFraming)
{
    AfpBuilder afp(GetParam().framing);
    afp.add(sf::BPG, name8("P")).add(sf::EPG, name8("P"));
    const std::string path = Write(afp);
    ASSERT_TRUE(document->ProcessAFPFile(path));
    const std::string& text = document->GetNodeContents_strContent(1);
    const std::string head = "Filename & -path: \"" + path + "\"\r\n\r\nFilesize: " +
                             FormatNumber(static_cast<std::int64_t>(afp.bytes().size()), "###,###,##0",
                                          NumberSeparators{}) +
                             " Bytes\r\n\r\n";
    EXPECT_EQ(text, head + GetParam().lines);
    // The root is selected, expanded and shown.
    EXPECT_TRUE(document->nodRoot().Selected());
    EXPECT_TRUE(document->nodRoot().Expanded());
    EXPECT_EQ(view.shown, (std::vector<TreeItemId>{document->nodRoot().ItemId()}));
}

INSTANTIATE_TEST_SUITE_P(
    Framings, RootTextTest,
    ::testing::Values(
        FramingCase{"Plain",
                    {RecordPrefix::None, false, LineEnd::None},
                    "This file does NOT contain Record Descriptor Words (RDW).\r\n"
                    "This file does NOT contain 5A bytes.\r\n"
                    "This file does NOT contain any record delimiters."},
        FramingCase{"With5A",
                    {RecordPrefix::None, true, LineEnd::None},
                    "This file does NOT contain Record Descriptor Words (RDW).\r\n"
                    "This file contains 5A bytes.\r\n"
                    "This file does NOT contain any record delimiters."},
        FramingCase{"LengthPrefixCRLF",
                    {RecordPrefix::Length2, true, LineEnd::CRLF},
                    "This file contains Record Descriptor Words (RDW).\r\n"
                    "This file contains 5A bytes.\r\n"
                    "Record delimiter contained:x'0D 0A'"},
        FramingCase{"DescriptorWordLF",
                    {RecordPrefix::Descriptor4, true, LineEnd::LF},
                    "This file contains Record Descriptor Words (RDW).\r\n"
                    "This file contains 5A bytes.\r\n"
                    "Record delimiter contained:x'0A'"},
        FramingCase{"PlainCR",
                    {RecordPrefix::None, false, LineEnd::CR},
                    "This file does NOT contain Record Descriptor Words (RDW).\r\n"
                    "This file does NOT contain 5A bytes.\r\n"
                    "Record delimiter contained:x'0D'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParseLoopTest, GermanProgramLanguageWithTechnicalEnglish)
{
    settings.intLanguage = 2;
    settings.intTechnicalEnglish = 1;
    texts.ApplyLanguage(2, 2);
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P"));
    ASSERT_TRUE(Parse(afp));
    const std::string& text = document->GetNodeContents_strContent(1);
    // Labels in the analysis language, framing sentences in the program language.
    EXPECT_TRUE(text.starts_with("Filename & -path: ")) << text;
    EXPECT_NE(text.find("\r\nFilesize: "), std::string::npos);
    EXPECT_NE(text.find("Diese Datei enthält 5A-Bytes."), std::string::npos);
    EXPECT_EQ(view.ended.at(0).strPageCount, "1 P.");
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0].description, "Diese Datei scheint abgeschnitten zu sein! Die Verarbeitung wurde abgebrochen!");
}

TEST_F(ParseLoopTest, AFileParsedAgainStartsFromAnEmptyTree)
{
    ASSERT_TRUE(Parse(ManyPages(3)));
    const std::int32_t nodes = tree().Count();
    ASSERT_TRUE(Parse(ManyPages(3)));
    EXPECT_EQ(tree().Count(), nodes);
    EXPECT_EQ(document->lngPageCount(), 3);
    EXPECT_EQ(document->nodRoot().Data(), 1);
}

// The document over the decoder's own field tables and the description builders.
class RealDecoderTest : public ParserDocumentTest {
protected:
    RealDecoderTest()
    {
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
    }
};

TEST_F(RealDecoderTest, TheFirstPageEnablesAndOpensThePreviewOnce)
{
    struct PreviewView : RecordingView {
        int previews = 0;
        void ShowPreview() override { ++previews; }
    } previewView;
    document->SetView(&previewView);
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.textPage("P1", {"first"}, false).textPage("P2", {"second"}, false);
    afp.add(sf::EDT, name8("DOC"));
    ASSERT_TRUE(Parse(afp));
    EXPECT_EQ(previewView.previews, 1);
    EXPECT_TRUE(commands.CommandEnabled("tlbPreview"));
    EXPECT_EQ(document->lngPageCount(), 2);

    // The text of a page is deferred and decoded when selected.
    const INode text = NodeAt("0^0^1^1^1");
    ASSERT_EQ(text.Text(), "PTX");
    EXPECT_TRUE(document->GetNodeContents_bolUnread(text.Data()));
    const NodeSelection selection = document->SelectNode(text.ItemId());
    EXPECT_EQ(selection.record.bolUnread, 0);
    EXPECT_EQ(selection.lngPage, 1);
    EXPECT_TRUE(messages.rows.empty());
}

TEST_F(RealDecoderTest, TheFiveHundredthPageShowsTheMessagesWindow)
{
    AfpBuilder afp;
    for (int page = 0; page < 500; ++page)
        afp.add(sf::BPG, name8("P")).add(sf::EPG, name8("P"));
    ASSERT_TRUE(Parse(afp));
    ASSERT_EQ(messages.rows.size(), 1u);
    EXPECT_EQ(messages.rows[0].description,
              "Already 500 pages processed! Aborting with ESC key or STOP button is possible at every time.");
    EXPECT_TRUE(commands.CommandEnabled("tlbMessages"));
    EXPECT_GE(messages.shownWithBeep, 1);
    EXPECT_EQ(view.ended.at(0).strPageCount, "500 P.");
}

}  // namespace
}  // namespace quillmark::testing
