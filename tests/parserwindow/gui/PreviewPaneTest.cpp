// The preview pane of the parser window: opening with the parse, the toolbar
// buttons, tree to page and page to tree, zoom, fit and rotation, printing and
// the failure handling.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>

#include "parserwindow/gui/PreviewPane.h"
#include "parserwindow/ParserWindowCommands.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/IVEDocument.h"
#include "tests/parserwindow/gui/ParserWindowTestSupport.h"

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

}  // namespace
}  // namespace quillmark::testing
