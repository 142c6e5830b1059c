// Writes pictures of the main window, empty and with an open structure tree,
// and of the messages window into the build folder (screenshots/), for looking at.
#include <gtest/gtest.h>

#include <filesystem>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTextEdit>

#include "parserwindow/ParserWindowCommands.h"
#include "settings/gui/frmMessages.h"
#include "tests/shell/gui/MainWindowTestSupport.h"

namespace quillmark {
namespace {

// Sets up the main window with fake parser windows, brings it into a fixed state and saves what it
// paints as PNG files. The fake parser window gets its structure tree from BuildTree and its
// property text from the test, so the pictures do not depend on parsing a document. The checks
// cover only that the pictures are saved and that one has the right size; how they look is left to
// the eye. Pending events are processed before each picture is taken, and the hooks must be set
// before a file is opened.
class MainWindowScreenshot : public testing::MainWindowTest {
protected:
    std::filesystem::path pthFolder = std::filesystem::path(QUILLMARK_BINARY_DIR) / "screenshots";

    void SetUp() override
    {
        // The base set-up must still run, because it resets the process-wide settings and run
        // state that the pictures depend on.
        MainWindowTest::SetUp();
        // A folder left by an earlier run is no error; pictures of the same name are overwritten.
        std::filesystem::create_directories(pthFolder);
    }

    // A tree as a parse of a small document leaves it.
    static void BuildTree(NodeTreeX& tree)
    {
        const std::string strFolder = "<color=#8080FF><b>";
        tree.Clear();
        // The first argument is the parent's id, with 0 for the top level, so each parent must be
        // added before its children.
        const TreeItemId root = tree.Add(0, "invoice-run.afp", 0, 0);
        const TreeItemId list = tree.Add(root, strFolder + "* Resource list *", 12, 12);
        const TreeItemId embedded = tree.Add(list, strFolder + "Embedded objects", 0, 0);
        const TreeItemId fonts = tree.Add(embedded, strFolder + "Coded Fonts", 5, 5);
        tree.Add(fonts, "X0H20080", 7, 7);
        const TreeItemId overlays = tree.Add(embedded, strFolder + "Overlays", 5, 5);
        tree.Add(overlays, "O1LETTER", 9, 9);
        const TreeItemId group = tree.Add(root, strFolder + "BRG Begin Resource Group", 0, 0);
        tree.Add(group, "BRG Begin Resource Group", 2, 2);
        tree.Add(group, "ERG End Resource Group", 2, 2);
        const TreeItemId document = tree.Add(root, strFolder + "BDT Begin Document INVOICES", 10, 10);
        tree.Add(document, "BDT Begin Document INVOICES", 2, 2);
        for (int page = 1; page <= 3; ++page) {
            const TreeItemId pageGroup =
                tree.Add(document, strFolder + "BPG Begin Page " + std::to_string(page), 11, 11);
            tree.Add(pageGroup, "BPG Begin Page", 2, 2);
            const TreeItemId environment = tree.Add(pageGroup, strFolder + "BAG Begin Active Environment Group", 0, 0);
            tree.Add(environment, "BAG Begin Active Environment Group", 2, 2);
            const TreeItemId map = tree.Add(environment, "MCF Map Coded Font", 2, 2);
            tree.Add(map, "Fully Qualified Name", 3, 3);
            tree.Add(map, "Resource Local ID", 3, 3);
            tree.Add(environment, "PGD Page Descriptor", 2, 2);
            tree.Add(environment, "EAG End Active Environment Group", 2, 2);
            tree.Add(pageGroup, "IPO Include Page Overlay O1LETTER", 2, 2);
            tree.Add(pageGroup, page == 2 ? "<color=clred>PTX Presentation Text" : "PTX Presentation Text", 2, 2);
            tree.Add(pageGroup, "EPG End Page", 2, 2);
            if (page == 2) {
                // Marks page 2 and its ancestors red, ending after the root, whose parent is 0.
                // Only the first tag is swapped: "<color=#8080FF><b>BPG Begin Page 2" becomes
                // "<color=clred><b>BPG Begin Page 2" and stays bold. The root's "invoice-run.afp"
                // has no tag, so the colour is simply put in front.
                for (TreeItemId id = pageGroup; id != 0; id = tree.Parent(id)) {
                    const std::string strCaption(tree.Text(id));
                    const std::size_t lngTag = strCaption.find('>');
                    tree.SetText(id, "<color=clred>" +
                                         (lngTag == std::string::npos ? strCaption : strCaption.substr(lngTag + 1)));
                }
            }
        }
        tree.Add(document, "EDT End Document INVOICES", 2, 2);
        for (TreeItemId id : {root, list, embedded, fonts, document})
            tree.SetExpanded(id, true);
        // Child 0 of the document is its BDT line, so child 2 is page 2. Its child 1, expanded
        // next, is the environment group. Pages 1 and 3 stay closed.
        tree.SetExpanded(tree.ChildAt(document, 2), true);
        tree.SetExpanded(tree.ChildAt(tree.ChildAt(document, 2), 1), true);
        // Indexes count from 0 at each level: root, document (2), page 2 (2), environment group
        // (1), "MCF Map Coded Font" (1). Adding or reordering nodes above shifts this path, and
        // the property text set by the test describes this node.
        tree.SetSelected(tree.FindNodeOnPath("0^2^2^1^1", "^", NodeTreeX::kPathByIndex), true);
    }
};

TEST_F(MainWindowScreenshot, MainWindowWithAnOpenTree)
{
    // Declared before the window, so it is destroyed after the window that points to it.
    frmMessages messages;
    frmMainWindow window;
    window.SetMessagesWindow(&messages);
    messages.SetMainWindow(&window);
    window.SetHooks(FakeHooks());
    window.strLastFiles().SetSlot(1, "/home/user/print/invoice-run.afp");
    window.Dateiliste_aktualisieren();
    window.resize(1100, 720);
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().save(QString::fromStdString((pthFolder / "kestrin-empty-main-window.png").string())));
    window.ProcessFile("/home/user/print/invoice-run.afp");
    // Guards the access to element 0 below; the hook adds one entry for each parser window it
    // creates.
    ASSERT_EQ(colParserWindows.size(), 1u);
    testing::FakeParserWindow& parser = *colParserWindows[0];
    BuildTree(parser.nodeTreeStructure());
    parser.txtProperties->setPlainText(
        "Structured Field: MCF Map Coded Font\nStart byte: 1,234\nLength: 82\n\n"
        "Triplet: X'02' Fully Qualified Name\n\tType: Coded Font Reference\n\tName: X0H20080");
    for (std::string_view strName : {"mnuFileClose", "mnuFileReload", "mnuFileSaveDump", "mnuFileSaveDumpAs",
                                     "mnuEditFind", "mnuEditTreeExpand", "mnuEditTreeCollapse", "tlbTextdump",
                                     "tlbClose", "tlbReload", "tlbFind", "tlbExpand", "tlbCollapse", "tlbPreview"})
        window.SetCommandEnabled(strName, true);
    for (std::string_view strName : ParserWindowCommands::PreviewButtons)
        window.SetCommandVisible(strName, true);
    ProcessSettings().intMessageWindow = 0;
    window.Messages().addMessage("Structure", "E", "This file seems to be truncated! Processing was canceled!", true);
    QApplication::processEvents();

    const QPixmap picture = window.grab();
    const std::filesystem::path pthFile = pthFolder / "kestrin-main-window.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(pthFile.string())));
    // The picture is measured in device pixels: a 1100 by 720 window at a ratio of 2 gives 2200 by
    // 1440.
    EXPECT_EQ(picture.size(), window.size() * picture.devicePixelRatio());

    // Added after the main window's picture was taken, so these appear only in the messages
    // picture. The line break in the text shows how a message of two lines is drawn.
    messages.addMessage("Content", "E", "Triplet X'02' is too short:\r\n4 bytes where 8 were expected", true);
    messages.addMessage("General", "I", "Already 500 pages processed!", false);
    messages.addMessage("Viewer", "W", "Font X0H20080 not found; substituted", false);
    messages.resize(790, 184);
    messages.show();
    QApplication::processEvents();
    ASSERT_TRUE(messages.grab().save(QString::fromStdString((pthFolder / "kestrin-messages.png").string())));
    parser.close();
    window.close();
}

}  // namespace
}  // namespace quillmark
