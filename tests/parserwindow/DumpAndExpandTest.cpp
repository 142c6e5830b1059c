// The text dump and expand-all of a parser document: what the dump writes,
// its yields, cancel and failures (the target is replaced only by a complete
// dump), and expand-all with its yields and the folder images.

#include "tests/parserwindow/ParserDocumentTestSupport.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "parserwindow/TextDump.h"
#include "tests/support/FileText.h"

namespace quillmark::testing {
namespace {

namespace fs = std::filesystem;

// Bytes that read "Ä§A" in code page 273.
const Bytes kText{0x4A, 0x7C, 0xC1};

// A page with a text object in code page 273, whose text is deferred.
AfpBuilder TextPage()
{
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BPT, name8("T1") + CodepageTriplet(273)).add(sf::PTX, kText).add(sf::EPT, name8("T1"));
    afp.add(sf::EPG, name8("P1"));
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

// `count` fields directly below the root.
AfpBuilder Notes(int count)
{
    AfpBuilder afp;
    for (int k = 0; k < count; ++k)
        afp.add(sf::NOP, ebcdic500("note"));
    return afp;
}

// Pages of text and graphics, thousands of fields whose detail is deferred:
// text objects in two code pages, some with a control sequence that the
// description reports, and graphics whose string runs on into the next field
// or whose pattern set is invalid.
AfpBuilder ManyDeferredFields(int pages)
{
    const Bytes unknownSequence{0x2B, 0xD3, 0x04, 0xFE, 0x00, 0x00};
    const Bytes string = Bytes{0x83, 10} + ebcdic037("abcdefghij");
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    for (int page = 0; page < pages; ++page) {
        afp.add(sf::BPG, name8("P" + std::to_string(page)));
        afp.add(sf::BPT, name8("T1") + CodepageTriplet(page % 2 == 0 ? 273 : 500));
        afp.add(sf::PTX, presentationText({"line " + std::to_string(page), "second line"}));
        afp.add(sf::PTX, page % 7 == 0 ? unknownSequence : kText);
        afp.add(sf::EPT, name8("T1"));
        afp.add(sf::BGR, name8("G1"));
        afp.add(sf::GAD, Bytes{0x18, 0x07} + Bytes(string.begin(), string.begin() + 7));
        afp.add(sf::GAD, Bytes(string.begin() + 7, string.end()));
        if (page % 11 == 0)
            afp.add(sf::GAD, Bytes{0x08, 0xFE});  // an invalid pattern set marks the node
        afp.add(sf::EGR, name8("G1"));
        afp.add(sf::EPG, name8("P" + std::to_string(page)));
    }
    afp.add(sf::EDT, name8("DOC"));
    return afp;
}

class DumpTest : public ParserDocumentTest {
protected:
    fs::path Target(const std::string& strName = "test.afp.txt") const { return dir / strName; }

    std::vector<std::string> FolderNames() const { return testing::FolderNames(dir.path()); }

    // The long operation is over: flags, Cancel button and commands as before.
    void ExpectOperationEnded()
    {
        EXPECT_FALSE(document->bolProcessing());
        EXPECT_FALSE(commands.CommandEnabled(ParserDocument::tlbCancel));
        EXPECT_TRUE(commands.CommandEnabled(ParserDocument::tlbReload));
        EXPECT_TRUE(commands.CommandEnabled(ParserDocument::mnuFileReload));
        ASSERT_FALSE(view.cancelVisible.empty());
        EXPECT_FALSE(view.cancelVisible.back());
    }
};

TEST_F(DumpTest, WritesTheTreeWithTheDeferredDetailDecoded)
{
    ASSERT_TRUE(Parse(TextPage()));
    const INode text = NodeAt("0^0^1^1^1");
    ASSERT_EQ(text.Text(), "PTX");
    ASSERT_TRUE(document->GetNodeContents_bolUnread(text.Data()));
    view.cancelVisible.clear();

    ASSERT_TRUE(document->SaveDump(Target().string()));
    EXPECT_EQ(view.cancelVisible, (std::vector<bool>{true, false}));
    ExpectOperationEnded();
    EXPECT_TRUE(view.failureBoxes.empty());
    EXPECT_EQ(view.informationBoxes, std::vector<std::string>{"Dump has been saved as " + Target().string() + "!"});
    EXPECT_FALSE(document->GetNodeContents_bolUnread(text.Data()));
    EXPECT_TRUE(messages.rows.empty());

    const std::string strDump = ReadFileText(Target());
    EXPECT_TRUE(strDump.starts_with(DumpHeader("test.afp", texts[TextVariable::txtWebsiteAddress])));
    // The text of the deferred field, four levels below the root.
    EXPECT_NE(strDump.find("\n>>>\tPTX\t"), std::string::npos) << strDump;
    EXPECT_NE(strDump.find("Ä§A"), std::string::npos) << strDump;
    EXPECT_EQ(strDump.find('\r'), std::string::npos);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"test.afp", "test.afp.txt"}));
}

TEST_F(DumpTest, ATreeWithOnlyTheRootWritesTheHeader)
{
    std::ofstream(dir / "plain.afp") << "no structured field here";
    ASSERT_TRUE(document->ProcessAFPFile((dir / "plain.afp").string()));
    ASSERT_EQ(tree().Count(), 1);
    ASSERT_TRUE(document->SaveDump(Target().string()));
    EXPECT_EQ(ReadFileText(Target()), DumpHeader("plain.afp", texts[TextVariable::txtWebsiteAddress]));
}

TEST_F(DumpTest, YieldsEvery500NodesAndACancelLeavesTheTargetAsItWas)
{
    ASSERT_TRUE(Parse(Notes(1100)));
    std::ofstream(Target()) << "older dump";

    // 1,100 nodes after the root: yields after the 500th and the 1,000th,
    // each showing in the progress bar how many nodes are written.
    ASSERT_FALSE(view.ended.empty());
    const std::string strFieldCount = view.ended.back().strSFCount;
    view.yields = 0;
    view.started = 0;
    view.progress.clear();
    view.ended.clear();
    ASSERT_TRUE(document->SaveDump(Target().string()));
    EXPECT_EQ(view.yields, 2);
    EXPECT_EQ(view.started, 1);
    EXPECT_EQ(view.lngStartedRange, tree().Count());
    ASSERT_EQ(view.progress.size(), 2u);
    EXPECT_EQ(view.progress[0].lngProcessedBytes, 500);
    EXPECT_EQ(view.progress[1].lngProcessedBytes, 1000);
    EXPECT_EQ(view.progress[1].strSFCount, strFieldCount);
    // At the end the bar goes and the labels keep the file's counts.
    ASSERT_EQ(view.ended.size(), 1u);
    EXPECT_EQ(view.ended[0].strSFCount, strFieldCount);

    // The tree is painted again only at a yield whose progress is shown.
    std::vector<bool> colShown{true, false};
    std::vector<bool> colUpdating;
    view.progressDue = [&colShown, &colUpdating] {
        const bool bolShown = colShown[colUpdating.size()];
        return bolShown;
    };
    view.onYield = [&](int) { colUpdating.push_back(tree().Updating()); };
    ASSERT_TRUE(document->SaveDump(Target().string()));
    EXPECT_EQ(colUpdating, (std::vector<bool>{false, true}));
    EXPECT_FALSE(tree().Updating());
    view.progressDue = {};
    view.onYield = {};
    std::string strDump = ReadFileText(Target());
    EXPECT_EQ(std::count(strDump.begin(), strDump.end(), '\n'), 6 + 1100 * 2);

    std::ofstream(Target()) << "older dump";
    view.yields = 0;
    view.informationBoxes.clear();
    view.onYield = [this](int) { document->cmdCancel_Click(); };
    EXPECT_FALSE(document->SaveDump(Target().string()));
    EXPECT_EQ(view.yields, 1);
    EXPECT_TRUE(document->GetOperationInteruptedFlag());
    ExpectOperationEnded();
    EXPECT_TRUE(view.informationBoxes.empty());
    EXPECT_TRUE(view.failureBoxes.empty());
    EXPECT_EQ(ReadFileText(Target()), "older dump");
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"test.afp", "test.afp.txt"}));
}

TEST_F(DumpTest, TheOpenAFPFileIsNeverTheTarget)
{
    ASSERT_TRUE(Parse(TextPage()));
    const std::string strAFP = (dir / "test.afp").string();
    const std::string strBytes = ReadFileText(strAFP);
    fs::create_symlink(strAFP, dir / "link.afp");
    for (const std::string& strTarget : {strAFP, (dir / "link.afp").string()}) {
        view.failureBoxes.clear();
        EXPECT_FALSE(document->SaveDump(strTarget));
        EXPECT_EQ(view.failureBoxes,
                  std::vector<std::string>{DumpFailureText(texts, "22, The dump would replace the AFP file that is open",
                                                           strTarget)});
    }
    EXPECT_EQ(ReadFileText(strAFP), strBytes);
    EXPECT_TRUE(view.informationBoxes.empty());
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"link.afp", "test.afp"}));
}

// A dump's name may take all 255 bytes of a file name: the temporary file
// beside it has a short name of its own.
TEST_F(DumpTest, ATargetNameOf255BytesIsWritten)
{
    ASSERT_TRUE(Parse(Notes(3)));
    const std::string name = std::string(251, 'd') + ".txt";
    ASSERT_TRUE(document->SaveDump(Target(name).string()));
    EXPECT_TRUE(view.failureBoxes.empty()) << view.failureBoxes.front();
    EXPECT_TRUE(ReadFileText(Target(name)).starts_with("test.afp:\n"));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{name, "test.afp"}));
}

TEST_F(DumpTest, ATargetThatCannotBeCreatedGivesTheFailureBox)
{
    ASSERT_TRUE(Parse(TextPage()));
    const std::string strTarget = (dir / "missing" / "dump.txt").string();
    EXPECT_FALSE(document->SaveDump(strTarget));
    EXPECT_EQ(view.failureBoxes,
              std::vector<std::string>{DumpFailureText(texts, "2, No such file or directory", strTarget)});
    EXPECT_TRUE(view.informationBoxes.empty());
    EXPECT_FALSE(document->bolProcessing());
}

TEST_F(DumpTest, AFieldThatCannotBeDecodedStopsTheDumpWithItsReason)
{
    ASSERT_TRUE(Parse(TextPage()));
    // The file changes after the parse: its deferred detail cannot be read as it was.
    std::ofstream(dir / "test.afp", std::ios::app) << "more";
    EXPECT_FALSE(document->SaveDump(Target().string()));
    ASSERT_EQ(view.failureBoxes.size(), 1u);
    EXPECT_NE(view.failureBoxes[0].find("Error: File has changed: this happened after it was read."),
              std::string::npos)
        << view.failureBoxes[0];
    EXPECT_EQ(messages.rows.size(), 1u);  // the lookup's own message
    EXPECT_TRUE(document->GetOperationInteruptedFlag());
    ExpectOperationEnded();
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.afp"});
}

// A change of the file's details after the parse leaves its bytes as they
// were: the dump, and the detail it looks up, are written.
TEST_F(DumpTest, AChangeOfTheFilesDetailsIsNoChangeOfItsContent)
{
    for (const DetailChange& change : kDetailChanges) {
        SCOPED_TRACE(change.strWhat);
        MakeDocument();
        messages.rows.clear();
        ASSERT_TRUE(Parse(TextPage()));
        if (!ChangeDetails(dir / "test.afp", change))
            continue;  // not for this account
        EXPECT_TRUE(document->SaveDump(Target().string()));
        EXPECT_TRUE(view.failureBoxes.empty()) << view.failureBoxes[0];
        EXPECT_TRUE(messages.rows.empty());
        EXPECT_NE(ReadFileText(Target()).find("Ä§A"), std::string::npos);
        fs::remove(Target());
    }
}

TEST_F(DumpTest, ADumpThatDropsTheDetailWritesTheSameBytesAndMessages)
{
    // The detail is then decoded ahead on other threads; the dump must not tell.
    const std::string strFile = Write(ManyDeferredFields(700));
    std::string strDumps[2];
    std::vector<RecordedMessage> rows[2];
    for (const bool bolKeep : {true, false}) {
        SCOPED_TRACE(bolKeep);
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
        messages.rows.clear();
        ASSERT_TRUE(document->ProcessAFPFile(strFile));
        document->SetKeepDumpedDetail(bolKeep);
        const fs::path target = Target(bolKeep ? "kept.txt" : "dropped.txt");
        ASSERT_TRUE(document->SaveDump(target.string()));
        strDumps[bolKeep ? 0 : 1] = ReadFileText(target);
        rows[bolKeep ? 0 : 1] = messages.rows;
    }
    EXPECT_EQ(strDumps[0], strDumps[1]);
    EXPECT_GT(std::count(strDumps[0].begin(), strDumps[0].end(), '\n'), 10'000);
    EXPECT_NE(strDumps[0].find("second line"), std::string::npos);
    EXPECT_NE(strDumps[0].find("abcde"), std::string::npos);
    EXPECT_GE(rows[0].size(), 100u);  // one per text object with the unknown control sequence
    EXPECT_EQ(rows[0], rows[1]);
}

TEST_F(DumpTest, ADumpThatDropsTheDetailStopsAtAFileChangedAfterTheParse)
{
    ASSERT_TRUE(Parse(ManyDeferredFields(50)));
    document->SetKeepDumpedDetail(false);
    std::ofstream(dir / "test.afp", std::ios::app) << "more";
    EXPECT_FALSE(document->SaveDump(Target().string()));
    ASSERT_EQ(view.failureBoxes.size(), 1u);
    EXPECT_NE(view.failureBoxes[0].find("Error: File has changed"), std::string::npos) << view.failureBoxes[0];
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.afp"});
}

TEST_F(DumpTest, AFileChangedWhileTheDumpRunsGivesOneMessageEitherWay)
{
    for (const bool bolKeep : {true, false}) {
        SCOPED_TRACE(bolKeep);
        MakeDocument();
        ASSERT_TRUE(Parse(ManyDeferredFields(80)));
        document->SetKeepDumpedDetail(bolKeep);
        messages.rows.clear();
        bool bolChanged = false;
        view.onYield = [&](int) {
            if (!std::exchange(bolChanged, true))
                std::ofstream(dir / "test.afp", std::ios::app) << "more";
        };
        EXPECT_FALSE(document->SaveDump(Target().string()));
        EXPECT_TRUE(bolChanged);
        ASSERT_EQ(view.failureBoxes.size(), 1u);
        EXPECT_NE(view.failureBoxes[0].find("Error: File has changed"), std::string::npos) << view.failureBoxes[0];
        EXPECT_EQ(messages.rows.size(), 1u);  // the lookup's own message, once
    }
}

// ---- Out of threads, out of memory ----

// The first node whose detail is deferred, as the dump comes to it.
INode FirstDeferredNode(const ParserDocument& document)
{
    for (INode node = document.nodRoot(); node; node = node.GetNext()) {
        if (document.GetNodeContents_bolUnread(node.Data()))
            return node;
    }
    return INode{};
}

// A dump that does not keep the detail starts threads to decode it ahead.
// Those that cannot be started, for want of threads or of memory, leave
// their fields to those that run, and with none running the dump decodes
// every field itself: the dump and its messages are those of a dump that
// keeps the detail, which starts no thread.
TEST_F(DumpTest, ThreadsThatCannotStartLeaveTheirFieldsToTheOthersOrToTheDump)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "the dump starts no thread on one core";
    const std::string strFile = Write(ManyDeferredFields(300));
    const auto dump = [&](bool bolKeep, const std::string& strName) {
        messages.rows.clear();
        EXPECT_TRUE(document->ProcessAFPFile(strFile));
        document->SetKeepDumpedDetail(bolKeep);
        EXPECT_TRUE(document->SaveDump(Target(strName).string())) << ::testing::PrintToString(view.failureBoxes);
        return ReadFileText(Target(strName));
    };
    MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
    const std::string strKept = dump(true, "kept.txt");
    const std::vector<RecordedMessage> colKeptRows = messages.rows;

    const std::exception_ptr outOfThreads =
        std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)));
    const std::exception_ptr outOfMemory = std::make_exception_ptr(std::bad_alloc());
    const struct {
        int intFirstFailing;
        std::exception_ptr failure;
    } kCases[] = {{0, outOfThreads}, {1, outOfThreads}, {2, outOfThreads}, {0, outOfMemory}, {1, outOfMemory}};
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.intFirstFailing);
        MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
        ThreadStarts starts;
        document->SetThreadStarter(FailingThreadStarter(testCase.intFirstFailing, testCase.failure, starts));
        EXPECT_EQ(dump(false, "dropped.txt"), strKept);
        EXPECT_EQ(messages.rows, colKeptRows);
        EXPECT_TRUE(view.failureBoxes.empty());
        // The failing start was met (on a machine of fewer cores, where it is
        // asked for), and none was tried again.
        EXPECT_EQ(starts.intStarted, std::min(testCase.intFirstFailing, starts.intAsked));
        EXPECT_LE(starts.intAsked, starts.intStarted + 1);
        ExpectOperationEnded();
    }
}

// Threads that are slow to make the detail keep the dump waiting; while it
// waits it still looks at the interface, and a cancel ends it.
TEST_F(DumpTest, ACancelEndsADumpThatWaitsForItsThreads)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "the dump starts no thread on one core";
    MakeDocument([] { return std::make_unique<clsAFPFunctions>(); });
    document->SetThreadStarter(IdleThreadStarter());
    ASSERT_TRUE(Parse(ManyDeferredFields(20)));
    document->SetKeepDumpedDetail(false);
    view.yields = 0;
    view.onYield = [this](int) { document->cmdCancel_Click(); };
    EXPECT_FALSE(document->SaveDump(Target().string()));
    EXPECT_EQ(view.yields, 1);
    EXPECT_TRUE(document->GetOperationInteruptedFlag());
    EXPECT_TRUE(view.failureBoxes.empty());
    ExpectOperationEnded();
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.afp"});
}

// Out of memory is no failure of the file: the dump stops with the message of
// where it stopped, leaves no file, and the next dump is written.
TEST_F(DumpTest, OutOfMemoryStopsTheDumpWithWhereItStoppedAndTheNextDumpIsWritten)
{
    for (const bool bolKeep : {true, false}) {
        SCOPED_TRACE(bolKeep);
        MakeDocument(OutOfMemoryAfterTheParse());
        ASSERT_TRUE(Parse(ManyDeferredFields(20)));
        document->SetKeepDumpedDetail(bolKeep);
        messages.rows.clear();
        const std::int32_t lngByte = document->RecordOf(FirstDeferredNode(*document).ItemId())->lngStart;
        EXPECT_FALSE(document->SaveDump(Target().string()));
        EXPECT_EQ(view.failureBoxes,
                  std::vector<std::string>{DumpFailureText(
                      texts, "Processing stopped at byte " + FormatNumber(lngByte, "#,##0", NumberSeparators{}) +
                                 ": not enough memory",
                      Target().string())});
        EXPECT_TRUE(messages.rows.empty()) << messages.rows.front().description;
        EXPECT_TRUE(document->GetOperationInteruptedFlag());
        ExpectOperationEnded();
        EXPECT_FALSE(tree().Updating());
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.afp"});

        document->SetDecoderFactory([] { return std::make_unique<clsAFPFunctions>(); });
        EXPECT_TRUE(document->SaveDump(Target().string()));
        EXPECT_NE(ReadFileText(Target()).find("second line"), std::string::npos);
        fs::remove(Target());
    }
}

TEST_F(DumpTest, NothingRunsNestedOnTheDocument)
{
    ASSERT_TRUE(Parse(Notes(120)));
    bool bolNestedDump = true;
    view.onYield = [&](int yield) {
        if (yield == 1)
            bolNestedDump = document->SaveDump((dir / "nested.txt").string());
    };
    document->ExpandAll();
    EXPECT_FALSE(bolNestedDump);
    EXPECT_FALSE(fs::exists(dir / "nested.txt"));

    view.yields = 0;
    ASSERT_TRUE(Parse(Notes(600)));
    tree().FullCollapse();
    view.yields = 0;
    view.onYield = [this](int) { document->ExpandAll(); };
    EXPECT_TRUE(document->SaveDump(Target().string()));
    EXPECT_EQ(view.yields, 1);
    EXPECT_FALSE(document->nodRoot().Expanded());
}

// ---- Expand-all ----

class ExpandAllTest : public ParserDocumentTest {};

// 120 nodes: the root and 17 pages, each a folder with the page image, and
// in it its Begin and End fields and a text object folder (the folder image)
// with three fields.
AfpBuilder SeventeenPages()
{
    AfpBuilder afp;
    for (int page = 0; page < 17; ++page) {
        afp.add(sf::BPG, name8("P"));
        afp.add(sf::BPT, name8("T")).add(sf::NOP, ebcdic500("n")).add(sf::EPT, name8("T"));
        afp.add(sf::EPG, name8("P"));
    }
    return afp;
}

TEST_F(ExpandAllTest, ExpandsEveryFolderAndYieldsAfterTheFirstAndEvery50thNode)
{
    ASSERT_TRUE(Parse(SeventeenPages()));
    ASSERT_EQ(tree().Count(), 120);
    view.yields = 0;
    std::vector<bool> colUpdating;
    view.onYield = [&](int) { colUpdating.push_back(tree().Updating()); };
    std::vector<std::int32_t> colImages;
    for (INode node = document->nodRoot(); node; node = node.GetNext())
        colImages.push_back(node.ImageIndex());
    ASSERT_EQ(NodeAt("0^3^1").ImageIndex(), DescriptionContext::kImageClosedFolder);

    document->ExpandAll();
    EXPECT_EQ(view.yields, 3);  // after the 1st, 51st and 101st node
    // The view follows the expansion once, when the loop has ended.
    EXPECT_EQ(colUpdating, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(tree().Updating());
    EXPECT_FALSE(document->bolProcessing());
    EXPECT_FALSE(document->GetOperationInteruptedFlag());
    EXPECT_FALSE(commands.CommandEnabled(ParserDocument::tlbCancel));
    EXPECT_TRUE(commands.CommandEnabled(ParserDocument::tlbReload));
    // Those that showed the closed folder show the open one; other images stay.
    auto image = colImages.begin();
    for (INode node = document->nodRoot(); node; node = node.GetNext(), ++image) {
        EXPECT_EQ(node.Expanded(), node.HasChildren()) << node.IndexPath();
        const std::int32_t expected = *image == DescriptionContext::kImageClosedFolder
                                          ? DescriptionContext::kImageOpenFolder
                                          : *image;
        EXPECT_EQ(node.ImageIndex(), expected) << node.IndexPath();
        EXPECT_EQ(node.SelectedIndex(), expected) << node.IndexPath();
    }

    // Collapsed again, the folders show the closed folder.
    tree().FullCollapse();
    EXPECT_EQ(NodeAt("0^3^1").ImageIndex(), DescriptionContext::kImageClosedFolder);
    EXPECT_EQ(NodeAt("0^3^1").SelectedIndex(), DescriptionContext::kImageClosedFolder);
    EXPECT_EQ(NodeAt("0^3").ImageIndex(), colImages[1 + 3 * 7]);
    EXPECT_EQ(document->nodRoot().ImageIndex(), DescriptionContext::kImageClosedFolder);
}

TEST_F(ExpandAllTest, ACancelStopsItAtTheNextYieldAndStaysSet)
{
    ASSERT_TRUE(Parse(SeventeenPages()));
    view.yields = 0;
    view.onYield = [this](int) { document->cmdCancel_Click(); };
    document->ExpandAll();
    EXPECT_EQ(view.yields, 1);
    EXPECT_TRUE(document->GetOperationInteruptedFlag());
    EXPECT_FALSE(document->bolProcessing());
    EXPECT_FALSE(NodeAt("0^0").Expanded());
    EXPECT_FALSE(NodeAt("0^0^1").Expanded());
    EXPECT_EQ(NodeAt("0^0^1").ImageIndex(), DescriptionContext::kImageClosedFolder);
}

}  // namespace
}  // namespace quillmark::testing
