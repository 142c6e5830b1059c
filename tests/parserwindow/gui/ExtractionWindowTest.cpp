// The Extract command of the parser window: the target found on a mouse
// release over the tree, the command's caption and state, the popup of the
// right button, the save dialog, the notice and the failure box; a
// successful extraction is not reported.
#include "tests/parserwindow/gui/ParserWindowTestSupport.h"

#include <filesystem>
#include <fstream>

#include <QLabel>
#include <QMouseEvent>

#include "parserwindow/gui/frmContext.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "tests/support/ScopedEnv.h"

namespace quillmark::testing {
namespace {

class ExtractionWindowTest : public ParserWindowTest {
protected:
    void SetUp() override
    {
        ParserWindowTest::SetUp();
        // No preview: this host has no viewing engine.
        ProcessSettings().intUsePreviewWindow = 0;
        window = MakeWindow();
        window->resize(900, 600);
        window->show();
        window->SetSaveDialog([this](QWidget&, const ExtractionKind& kind, const std::string& strProposed) {
            colDialogs.push_back(std::string(kind.strKind) + " " + strProposed);
            return strChosen;
        });
        strFile = WriteDocument();
        ASSERT_TRUE(window->ProcessAFPFile(strFile));
    }

    // Selects the node at the index path and releases a mouse button over the tree.
    void ReleaseOver(std::string_view path, Qt::MouseButton button)
    {
        NodeTreeX& tree = window->nodeTreeStructure();
        const TreeItemId id = tree.FindNodeOnPath(path, "^", NodeTreeX::kPathByIndex);
        ASSERT_NE(id, 0) << path;
        tree.SetSelected(id, true);
        QWidget* viewport = window->TreeControl()->viewport();
        const QPointF point(5, 5);
        QMouseEvent event(QEvent::MouseButtonRelease, point, viewport->mapToGlobal(point), button, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    TempDir config;
    ScopedEnv envConfig{"QUILLMARK_CONFIG_DIR", config.path().string()};
    std::unique_ptr<frmParserWindow> window;
    std::string strFile;
    std::vector<std::string> colDialogs;
    std::optional<std::string> strChosen;
};

TEST_F(ExtractionWindowTest, AReleaseOverAPageNamesItInTheCommandAndTheRightButtonOpensThePopup)
{
    // The root, then a field of the first page.
    ReleaseOver("0", Qt::LeftButton);
    EXPECT_FALSE(host.commands.CommandEnabled("mnuFileExtractResource"));
    EXPECT_EQ(host.commands.captions["mnuFileExtractResource"], "&Extract resource ...");

    ReleaseOver("0^0^1^2", Qt::LeftButton);
    EXPECT_EQ(window->ExtractTarget().strExtractKind, "Page");
    EXPECT_EQ(host.commands.captions["mnuFileExtractResource"], "&Extract PAGE0001 Page ...");
    EXPECT_EQ(host.commands.toolTips["tlbExtractResource"], "&Extract PAGE0001 Page ...");
    EXPECT_TRUE(host.commands.CommandEnabled("mnuFileExtractResource"));
    EXPECT_TRUE(host.commands.CommandEnabled("tlbExtractResource"));
    EXPECT_EQ(window->ContextMenu(), nullptr);

    // Selecting with the keyboard leaves the target as it was.
    window->nodeTreeStructure().SetSelected(window->nodeTreeStructure().GetFirstNode(), true);
    EXPECT_EQ(window->ExtractTarget().strExtractName, "PAGE0001");

    ReleaseOver("0^0^2^2", Qt::RightButton);
    ASSERT_NE(window->ContextMenu(), nullptr);
    EXPECT_TRUE(window->ContextMenu()->isVisible());
    EXPECT_EQ(window->ContextMenu()->lblContextMenu()->text(), "Extract PAGE0002 Page ...");

    // The label runs the command, and the popup goes.
    strChosen = (dir / "page2.afp").string();
    window->ContextMenu()->lblContextMenu_Click();
    QApplication::processEvents();
    EXPECT_EQ(window->ContextMenu(), nullptr);
    EXPECT_EQ(colDialogs, (std::vector<std::string>{"Page PAGE0002"}));
    ASSERT_TRUE(std::filesystem::exists(*strChosen));
    // Success adds no row to the messages window, and no box.
    EXPECT_TRUE(host.messages.rows.empty()) << host.messages.rows.front();
    EXPECT_FALSE(host.commands.CommandEnabled("tlbMessages"));
    EXPECT_TRUE(colFailureBoxes.isEmpty());

    // The next run of the command proposes the path just chosen.
    strChosen.reset();
    window->extractResourceFromContextMenu();
    EXPECT_EQ(colDialogs.back(), "Page " + (dir / "page2.afp").string());
}

TEST_F(ExtractionWindowTest, TheNoticeComesOnceAndCancelWritesNothing)
{
    ReleaseOver("0^0^1^2", Qt::LeftButton);
    window->extractResourceFromContextMenu();
    ASSERT_EQ(colInformationBoxes.size(), 1);
    EXPECT_TRUE(colInformationBoxes.front().startsWith("Heads up: This function"));
    EXPECT_EQ(colDialogs.size(), 1u);
    EXPECT_TRUE(host.messages.rows.empty()) << host.messages.rows.front();

    window->extractResourceFromContextMenu();
    EXPECT_EQ(colInformationBoxes.size(), 1);
    EXPECT_EQ(colDialogs.size(), 2u);
}

TEST_F(ExtractionWindowTest, AFailureShowsTheStopBoxAndTheOpenFileStaysAsItWas)
{
    const std::uintmax_t lngSize = std::filesystem::file_size(strFile);
    ReleaseOver("0^0^1^2", Qt::LeftButton);
    strChosen = strFile;
    window->extractResourceFromContextMenu();
    ASSERT_EQ(colFailureBoxes.size(), 1);
    EXPECT_TRUE(colFailureBoxes.front().startsWith("An error occured while creating the export file:\r\nError: 22, "))
        << colFailureBoxes.front().toStdString();
    EXPECT_TRUE(colFailureBoxes.front().endsWith("File: " + QString::fromStdString(strFile)));
    EXPECT_EQ(std::filesystem::file_size(strFile), lngSize);
    EXPECT_TRUE(host.messages.rows.empty());
}

TEST_F(ExtractionWindowTest, ATargetOfAnEarlierParseIsDropped)
{
    ReleaseOver("0^0^1^2", Qt::LeftButton);
    ASSERT_TRUE(host.commands.CommandEnabled("mnuFileExtractResource"));
    ASSERT_TRUE(window->ProcessAFPFile(strFile));
    EXPECT_FALSE(host.commands.CommandEnabled("tlbExtractResource"));
    EXPECT_EQ(host.commands.captions["mnuFileExtractResource"], "&Extract resource ...");
    window->extractResourceFromContextMenu();
    EXPECT_TRUE(colDialogs.empty());
    EXPECT_FALSE(host.commands.CommandEnabled("mnuFileExtractResource"));
}

}  // namespace
}  // namespace quillmark::testing
