// The preview pane of the parser window: opening with the parse, the toolbar
// buttons, tree to page and page to tree, zoom, fit and rotation, printing and
// the failure handling.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>

#include "parserwindow/gui/PreviewPane.h"
#include "parserwindow/ParserWindowCommands.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/IVEDocument.h"
#include "parserwindow/ParseTexts.h"
#include "parserwindow/gui/PropertyPane.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "tests/parserwindow/gui/ParserWindowTestSupport.h"
#include "tests/support/FailingMalloc.h"

namespace quillmark::testing {
namespace {

class NullLog : public IVEDisplayMachineCallback {
public:
    void LogMessage(std::string_view, std::int32_t, VELogSeverity, std::string_view message) override
    {
        colMessages.emplace_back(message);
    }
    std::vector<std::string> colMessages;
};

class PreviewHost : public FakeHost {
public:
    PreviewHost()
        : machine(VEDisplayMachineFactory::CreateDisplayMachine(&log, "Quillmark", "0_0_0", "", "", "", "/tmp", "",
                                                                "/tmp/", "/tmp/"))
    {
    }
    IVEDisplayMachine* DisplayMachine() override { return bolMachine ? machine.get() : nullptr; }
    bool ReloadPending() const override { return bolReloadPending; }

    NullLog log;
    std::unique_ptr<IVEDisplayMachine> machine;
    bool bolMachine = true;
    bool bolReloadPending = false;
};

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProcessSettings() = Settings{};
        ProcessTexts().ApplyLanguage(1, 1);
    }
    void TearDown() override { ProcessSettings() = Settings{}; }

    std::unique_ptr<frmParserWindow> Parse(const std::string& strFile)
    {
        auto window = std::make_unique<frmParserWindow>(host);
        window->SetMessageBox([](QWidget&, frmParserWindow::BoxKind, const QString&) {});
        window->resize(1000, 700);
        window->show();
        window->ProcessAFPFile(strFile);
        QApplication::processEvents();
        return window;
    }

    // Pages of text; a Begin Page without its End Page after the first page
    // when `withLostPage`.
    std::string WritePages(int intPages, bool withLostPage = false)
    {
        AfpBuilder afp;
        afp.add(sf::BDT, name8("DOC"));
        for (int p = 1; p <= intPages; ++p) {
            afp.textPage("PAGE" + std::to_string(p), {"Page " + std::to_string(p)});
            if (p == 1 && withLostPage) {
                afp.add(sf::BPG, name8("LOST"));
                afp.add(sf::NOP, ebcdic500("a page that never ends"));
            }
        }
        afp.add(sf::EDT, name8("DOC"));
        const auto path = dir / "pages.afp";
        afp.writeTo(path);
        return path.string();
    }

    bool ButtonsVisible() const
    {
        for (std::string_view name : ParserWindowCommands::PreviewButtons)
            if (!host.commands.CommandVisible(name))
                return false;
        return true;
    }
    bool ButtonsHidden() const
    {
        for (std::string_view name : ParserWindowCommands::PreviewButtons)
            if (host.commands.CommandVisible(name))
                return false;
        return true;
    }

    // The caption of the selected tree node.
    std::string SelectedCaption(frmParserWindow& window)
    {
        NodeTreeX& tree = window.nodeTreeStructure();
        return std::string(tree.Text(tree.Selected()));
    }

    TempDir dir;
    PreviewHost host;
};

TEST_F(PreviewTest, TheParseOpensThePaneOnceAndTheButtonsFollowThePane)
{
    auto window = Parse(WritePages(3));
    PreviewPane& preview = window->Preview();
    ASSERT_TRUE(preview.Visible());
    ASSERT_NE(preview.objDocument(), nullptr);
    EXPECT_EQ(preview.objDocument()->NumberOfPages(), 3);
    EXPECT_TRUE(host.commands.CommandEnabled("tlbPreview"));
    EXPECT_TRUE(ButtonsVisible());
    EXPECT_EQ(preview.View().CurrentPageNumber(), 1);

    const auto document = preview.objDocument();
    preview.View().setZoomFactor(80);
    window->ShowPreview();
    EXPECT_FALSE(preview.Visible());
    EXPECT_TRUE(ButtonsHidden());
    // On activation the buttons follow the pane, whatever the option says.
    window->Form_Activate();
    EXPECT_TRUE(ButtonsHidden());
    window->ShowPreview();
    EXPECT_TRUE(ButtonsVisible());
    window->Form_Activate();
    EXPECT_TRUE(ButtonsVisible());
    // Shown again: the same document, the view's settings untouched.
    EXPECT_EQ(preview.objDocument(), document);
    EXPECT_NEAR(preview.View().ZoomFactor(), 80, 1e-9);
    EXPECT_TRUE(host.messages.rows.empty());
}

TEST_F(PreviewTest, TreeToPageAndPageToTreeAfterThePause)
{
    auto window = Parse(WritePages(4, true));
    PreviewPane& preview = window->Preview();
    ASSERT_TRUE(preview.Visible());
    NodeTreeX& tree = window->nodeTreeStructure();
    // The PTX node of page 3 (the lost Begin Page shifts nothing).
    const auto tags = window->Document().lngPageTags();
    ASSERT_EQ(tags.size(), 4u);
    const TreeItemId endOfPage3 = tree.GetNodeOnTag(tags[2]);
    const TreeItemId inPage3 = tree.GetPrev(endOfPage3);
    tree.SetSelected(inPage3, true);
    EXPECT_EQ(preview.View().CurrentPageNumber(), 3);
    EXPECT_FALSE(preview.ViewTimer().isActive());  // moving from the tree restarts no timer

    // Paging in the preview: the timer runs, and selects page 2's Begin Page.
    preview.View().GoToPage(VEPageMode::PageAbsolute, 2);
    EXPECT_TRUE(preview.ViewTimer().isActive());
    EXPECT_EQ(preview.ViewTimer().interval(), 1000);
    preview.ViewTimer_Timer();
    EXPECT_FALSE(preview.ViewTimer().isActive());
    const TreeItemId selected = tree.Selected();
    EXPECT_EQ(tree.Parent(selected), tree.Parent(tree.GetNodeOnTag(tags[1])));
    EXPECT_NE(SelectedCaption(*window).find("BPG"), std::string::npos);
    EXPECT_EQ(preview.View().CurrentPageNumber(), 2);  // the selection did not move the preview

    // While a reload waits to select its node, paging selects nothing.
    host.bolReloadPending = true;
    preview.View().GoToPage(VEPageMode::PageAbsolute, 4);
    EXPECT_FALSE(preview.ViewTimer().isActive());
}

TEST_F(PreviewTest, ZoomStepsFitAndRotation)
{
    auto window = Parse(WritePages(1));
    PreviewPane& preview = window->Preview();
    EXPECT_EQ(preview.intZoomLevel(), 50);
    window->ViewZoomLevel(20);
    EXPECT_EQ(preview.intZoomLevel(), 70);
    window->ViewZoomLevel(-20);
    window->ViewZoomLevel(-20);
    window->ViewZoomLevel(-20);
    EXPECT_EQ(preview.intZoomLevel(), 10);
    window->ViewZoomLevel(-20);
    EXPECT_EQ(preview.intZoomLevel(), 10);
    EXPECT_NEAR(preview.View().ZoomFactor(), 10, 1e-9);
    window->ViewZoom100();
    for (int k = 0; k < 5; ++k)
        window->ViewZoomLevel(-20);
    EXPECT_EQ(preview.intZoomLevel(), 20);
    window->FitToSize(2);
    EXPECT_EQ(preview.View().SpecialZoomFactor(), VESpecialZoomValue::ZoomPageWidth);
    window->FitToSize(7);
    EXPECT_EQ(preview.View().SpecialZoomFactor(), VESpecialZoomValue::ZoomPageWidth);
    window->ViewZoomLevel(20);  // continues from the counted percent, not from the fit
    EXPECT_NEAR(preview.View().ZoomFactor(), 40, 1e-9);
    window->ViewZoom100();
    for (int k = 0; k < 200; ++k)
        window->ViewZoomLevel(20);
    EXPECT_EQ(preview.intZoomLevel(), 3000);
    window->ViewRotate(-1);
    EXPECT_EQ(preview.View().Rotation(), VERotationValue::Rot270);
    window->ViewRotate(1);
    EXPECT_EQ(preview.View().Rotation(), VERotationValue::Rot0);
    window->FitToSize(1);
    EXPECT_EQ(preview.View().SpecialZoomFactor(), VESpecialZoomValue::ZoomWindowSize);
}

TEST_F(PreviewTest, WithoutTheEngineThePaneClosesWithTheMessageAndTheNextToggleTriesAgain)
{
    host.bolMachine = false;
    auto window = Parse(WritePages(2));
    PreviewPane& preview = window->Preview();
    EXPECT_FALSE(preview.Visible());
    EXPECT_EQ(preview.objDocument(), nullptr);
    ASSERT_FALSE(host.messages.rows.empty());
    EXPECT_EQ(host.messages.rows.front().source, "General");
    EXPECT_EQ(host.messages.rows.front().severity, "I");
    EXPECT_NE(host.messages.rows.front().description.find("Sorry, this file can't be displayed"), std::string::npos);
    host.bolMachine = true;
    window->ShowPreview();
    EXPECT_TRUE(preview.Visible());
    EXPECT_NE(preview.objDocument(), nullptr);
}

TEST_F(PreviewTest, PrintsTheChosenRangeAndNothingWhenCancelled)
{
    auto window = Parse(WritePages(4));
    PreviewPane& preview = window->Preview();
    preview.View().GoToPage(VEPageMode::PageAbsolute, 3);
    const QString pdf = QString::fromStdString((dir / "print.pdf").string());
    int intProposedFrom = 0, intProposedTo = 0, intMax = 0;
    preview.SetPrintDialog([&](QPrinter& printer, int& from, int& to, int maxPage) {
        intProposedFrom = from;
        intProposedTo = to;
        intMax = maxPage;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        from = 2;
        to = 4;
        return true;
    });
    window->ViewPrint();
    EXPECT_EQ(intProposedFrom, 3);
    EXPECT_EQ(intProposedTo, 3);
    EXPECT_EQ(intMax, 4);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QRegularExpression(R"(/Type /Page\b[^s])")), 3);

    QFile::remove(pdf);
    preview.SetPrintDialog([](QPrinter&, int&, int&, int) { return false; });
    window->ViewPrint();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(host.messages.rows.empty());
}

// A selection that runs out of memory, made in the tree, with its keys or by
// the preview's page timer, says where it stopped as a lookup does; the node
// stays selected, and the window goes on.
TEST_F(PreviewTest, ASelectionThatRunsOutOfMemoryIsSaidAndTheWindowGoesOn)
{
    // A comment whose text alone is large, then enough fields that the
    // texts of page 2 lie in a block of their own, read back from the store.
    AfpBuilder afp;
    afp.add(sf::BDT, name8("DOC"));
    afp.textPage("PAGE1", {"Page 1"});
    afp.add(sf::NOP, ebcdic500(std::string(30'000, 'x')));
    for (int k = 0; k < 3000; ++k)
        afp.add(sf::NOP, ebcdic500("a comment of some forty characters ....."));
    afp.textPage("PAGE2", {"Page 2"});
    for (int k = 0; k < 3000; ++k)
        afp.add(sf::NOP, ebcdic500("a comment of some forty characters ....."));
    afp.add(sf::EDT, name8("DOC"));
    afp.writeTo(dir / "large.afp");
    auto window = Parse((dir / "large.afp").string());
    PreviewPane& preview = window->Preview();
    ASSERT_TRUE(preview.Visible());
    ParserDocument& document = window->Document();
    NodeTreeX& tree = window->nodeTreeStructure();
    const TreeItemId root = tree.GetFirstNode();
    // The Begin Page that the page timer selects, the comment, and the field after it.
    const auto beginPage = [&](std::size_t page) {
        return tree.GetNext(tree.Parent(tree.GetNodeOnTag(document.lngPageTags()[page - 1])));
    };
    TreeItemId comment = root;
    while (comment != 0 && document.GetNodeContents_lngLength(tree.Data(comment)) < 30'000)
        comment = tree.GetNext(comment);
    ASSERT_NE(comment, 0);
    const TreeItemId afterComment = tree.GetNextSibling(comment);
    ASSERT_NE(afterComment, 0);
    host.messages.rows.clear();

    const auto expectSaid = [&](TreeItemId node) {
        ASSERT_EQ(host.messages.rows.size(), 1u);
        const NodeRecord* record = document.NodeRecords().Find(tree.Data(node));
        ASSERT_NE(record, nullptr);
        const std::string stopped =
            ProcessingStoppedText(document.Texts(), document.Separators(), record->lngStart, "", "\r\n");
        EXPECT_TRUE(host.messages.rows[0].description.starts_with(stopped)) << host.messages.rows[0].description;
        EXPECT_EQ(tree.Selected(), node);
        EXPECT_TRUE(window->txtProperties()->toPlainText().isEmpty());
        host.messages.rows.clear();
        // With memory again, the node's text is shown.
        tree.SetSelected(root, true);
        tree.SetSelected(node, true);
        EXPECT_TRUE(host.messages.rows.empty());
        PropertyPane shown;
        shown.RenderProperties(document.GetNodeContents_strContent(tree.Data(node)));
        EXPECT_EQ(window->txtProperties()->toPlainText(), shown.toPlainText());
        tree.SetSelected(root, true);
    };
    for (const TreeItemId node : {comment, beginPage(2)})
        ASSERT_FALSE(document.GetNodeContents_bolUnread(tree.Data(node)));

    // In the tree.
    FailNextAllocationFrom(16 * 1024);
    EXPECT_NO_THROW(tree.SetSelected(comment, true));
    EXPECT_TRUE(AllocationFailed());
    expectSaid(comment);

    // With the Up key, from the field after it.
    tree.SetSelected(afterComment, true);
    FailNextAllocationFrom(16 * 1024);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    EXPECT_NO_THROW(QApplication::sendEvent(window->TreeControl(), &up));
    EXPECT_TRUE(AllocationFailed());
    expectSaid(comment);

    // By the preview's page timer, through the event loop (without the pause).
    preview.View().GoToPage(VEPageMode::PageAbsolute, 2);
    QApplication::processEvents();
    FailNextAllocationFrom(16 * 1024);
    preview.ViewTimer().start(0);
    while (preview.ViewTimer().isActive())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(AllocationFailed());
    expectSaid(beginPage(2));
    // The preview follows the tree again.
    tree.SetSelected(beginPage(1), true);
    EXPECT_EQ(preview.View().CurrentPageNumber(), 1);
}

}  // namespace
}  // namespace quillmark::testing
