// The tree control over a large node model: keyboard and mouse selection raise
// the tree's selection event once, a right click selects and raises MouseUp,
// expansion and selection stay in step both ways, captions show their mark-up.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>

#include "platform/nodetree/INodeTreeListener.h"
#include "platform/nodetree/NodeTreeX.h"
#include "platform/nodetree/gui/NodeTreeModel.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "platform/nodetree/gui/TreeImageList.h"

namespace quillmark {
namespace {

// Keeps the ids from each tree event in order of arrival, one list per event kind. Tests compare
// whole lists or their sizes, so an event raised twice shows up as readily as one that is missing.
struct EventLog : INodeTreeListener {
    std::vector<TreeItemId> colSelections;
    std::vector<TreeItemId> colExpanded;
    std::vector<TreeItemId> colCollapsed;
    void OnSelChange(TreeItemId id) override { colSelections.push_back(id); }
    void OnExpanded(TreeItemId id) override { colExpanded.push_back(id); }
    void OnCollapsed(TreeItemId id) override { colCollapsed.push_back(id); }
};

// A parse-shaped tree: root, documents, pages, fields; built inside one update
// as the parse does.
struct BigTree {
    TreeItemId root = 0;
    TreeItemId firstDocument = 0;
    // The node count at the end of Build. One test passes it to RemoveNodesAddedAfter as the mark
    // that separates the built nodes from those added later.
    std::int32_t intNodes = 0;

    // Child positions that the tests rely on: under firstDocument, row 0 is the begin node, rows 1
    // to intPages are the pages and row intPages + 1 is the end node. Under a page, row 0 is its
    // begin node, rows 1 to 20 the fields and row 21 the end node. That makes 4 + 23 * intPages
    // nodes, so 12000 pages give 276,004. Adding a field or a node here shifts the row numbers and
    // counts used below.
    void Build(NodeTreeX& tree, int intPages)
    {
        tree.BeginUpdate();
        root = tree.Add(0, "big.afp", 0, 0);
        firstDocument = tree.Add(root, "<color=#8080FF><b>BDT Document", 0, 0);
        tree.Add(firstDocument, "BDT Begin Document", 2, 2);
        for (int page = 0; page < intPages; ++page) {
            const TreeItemId group = tree.Add(firstDocument, "<color=#8080FF><b>BPG Page", 0, 0);
            tree.Add(group, "BPG Begin Page", 2, 2);
            for (int field = 0; field < 20; ++field)
                tree.Add(group, "PTX Presentation Text", 2, 2);
            tree.Add(group, "EPG End Page", 2, 2);
        }
        tree.Add(firstDocument, "EDT End Document", 2, 2);
        tree.EndUpdate();
        intNodes = tree.Count();
    }
};

struct MouseUpCall {
    int intButton;
    int intShift;
};

// sendEvent delivers straight away and does not take ownership, so the events can live on the
// stack and the key has been handled by the time this returns.
void SendKey(QWidget* widget, int intKey)
{
    QKeyEvent press(QEvent::KeyPress, intKey, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, intKey, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Clicks the middle of the row through the viewport, since visualRect gives viewport coordinates.
// The row must be laid out and its ancestors expanded, otherwise the rectangle is empty and the
// click lands elsewhere. The release passes NoButton as the buttons still held, because by then
// the button is up.
void Click(NodeTreeXCtrl& view, const QModelIndex& index, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF point = view.visualRect(index).center();
    const QPointF global = view.viewport()->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, button, button, modifiers);
    QApplication::sendEvent(view.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, button, Qt::NoButton, modifiers);
    QApplication::sendEvent(view.viewport(), &release);
}

// Each test makes its view as a local, so the view is gone before TearDown runs and before the
// tree it refers to is destroyed. The log is taken off the tree in TearDown while both still
// exist.
class NodeTreeXCtrlTest : public ::testing::Test {
protected:
    NodeTreeX tree;
    EventLog log;
    BigTree big;

    void SetUp() override { tree.AddListener(log); }
    void TearDown() override { tree.RemoveListener(log); }
};

TEST_F(NodeTreeXCtrlTest, BuildsALargeTreeWhileShownAndSelectsByKeyboardOnce)
{
    NodeTreeXCtrl view(tree);
    view.resize(400, 600);
    view.show();
    big.Build(tree, 12000);  // some 290,000 nodes, added while the view shows the tree
    ASSERT_GT(big.intNodes, 250000);
    NodeTreeModel& model = view.Model();
    EXPECT_EQ(model.rowCount(), 1);
    // 12000 pages plus the begin and the end node of the document.
    EXPECT_EQ(model.rowCount(model.IndexOf(big.firstDocument)), 12002);

    tree.SetSelected(big.root, true);
    tree.SetExpanded(big.root, true);
    tree.SetExpanded(big.firstDocument, true);
    // Lets the queued layout run, so that the keys sent below move over the expanded rows.
    QApplication::processEvents();
    EXPECT_TRUE(view.isExpanded(model.IndexOf(big.firstDocument)));
    EXPECT_EQ(view.currentIndex(), model.IndexOf(big.root));
    // Drops what was logged while the root was selected through the tree, so the sizes below count
    // key presses only.
    log.colSelections.clear();

    view.setFocus();
    SendKey(&view, Qt::Key_Down);
    ASSERT_EQ(log.colSelections.size(), 1u);
    EXPECT_EQ(log.colSelections[0], big.firstDocument);
    EXPECT_EQ(tree.Selected(), big.firstDocument);

    // End goes to the last row shown. That is the document's end node, the last child of the
    // root's only child.
    SendKey(&view, Qt::Key_End);
    ASSERT_EQ(log.colSelections.size(), 2u);
    EXPECT_EQ(tree.Text(log.colSelections[1]), "EDT End Document");

    // Expanding every page group inside one update, as expand-all does.
    tree.BeginUpdate();
    for (TreeItemId id = tree.GetFirstChild(big.firstDocument); id != 0; id = tree.GetNextSibling(id))
        tree.SetExpanded(id, true);
    tree.EndUpdate();
    QApplication::processEvents();
    // Row 0 is the document's begin node, so row 12000 is the last page, not the one before it.
    const TreeItemId lastPage = tree.ChildAt(big.firstDocument, 12000);
    EXPECT_TRUE(view.isExpanded(model.IndexOf(lastPage)));
}

TEST_F(NodeTreeXCtrlTest, RightClickSelectsTheNodeAndRaisesMouseUp)
{
    big.Build(tree, 50);
    tree.SetExpanded(big.root, true);
    tree.SetExpanded(big.firstDocument, true);
    NodeTreeXCtrl view(tree);
    view.resize(400, 600);
    view.show();
    QApplication::processEvents();
    std::vector<MouseUpCall> mouseUps;
    QObject::connect(&view, &NodeTreeXCtrl::MouseUp,
                     [&](int intButton, int intShift, float, float) { mouseUps.push_back({intButton, intShift}); });

    const TreeItemId target = tree.ChildAt(big.firstDocument, 3);
    // Shift is held to show that it is passed on in MouseUp and does not stop the click from
    // selecting just this node.
    Click(view, view.Model().IndexOf(target), Qt::RightButton, Qt::ShiftModifier);
    ASSERT_EQ(mouseUps.size(), 1u);
    EXPECT_EQ(mouseUps[0].intButton, NodeTreeXCtrl::RightButton);
    EXPECT_EQ(mouseUps[0].intShift, NodeTreeXCtrl::ShiftMask);
    EXPECT_EQ(log.colSelections, std::vector<TreeItemId>{target});

    // A left click raises MouseUp too; clicking the selected node selects nothing new.
    Click(view, view.Model().IndexOf(target), Qt::LeftButton);
    ASSERT_EQ(mouseUps.size(), 2u);
    EXPECT_EQ(mouseUps[1].intButton, NodeTreeXCtrl::LeftButton);
    EXPECT_EQ(log.colSelections.size(), 1u);

    const TreeItemId other = tree.ChildAt(big.firstDocument, 1);
    Click(view, view.Model().IndexOf(other), Qt::LeftButton);
    EXPECT_EQ(log.colSelections, (std::vector<TreeItemId>{target, other}));
    // Ctrl+click on the selected node cannot leave the tree without a selection.
    Click(view, view.Model().IndexOf(other), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(tree.Selected(), other);
    EXPECT_EQ(log.colSelections.size(), 2u);
    EXPECT_TRUE(view.selectionModel()->isSelected(view.Model().IndexOf(other)));
}

TEST_F(NodeTreeXCtrlTest, ExpansionFollowsBothWays)
{
    big.Build(tree, 3);
    NodeTreeXCtrl view(tree);
    view.show();
    NodeTreeModel& model = view.Model();

    // This direction starts in the view: the tree must take the state over and raise its event
    // once, not again as the change is passed back.
    view.expand(model.IndexOf(big.root));
    EXPECT_TRUE(tree.Expanded(big.root));
    EXPECT_EQ(log.colExpanded, std::vector<TreeItemId>{big.root});

    // The node lies in the second page, so its ancestors are the root, the document and that page.
    // The root is already open, which leaves two more expansions.
    tree.MakeVisible(tree.ChildAt(tree.ChildAt(big.firstDocument, 2), 0));
    EXPECT_TRUE(view.isExpanded(model.IndexOf(big.firstDocument)));
    EXPECT_TRUE(view.isExpanded(model.IndexOf(tree.ChildAt(big.firstDocument, 2))));

    view.collapse(model.IndexOf(big.root));
    EXPECT_FALSE(tree.Expanded(big.root));
    tree.FullCollapse();
    EXPECT_FALSE(view.isExpanded(model.IndexOf(big.firstDocument)));
    // Three expansions: the root through the view, then the document and the page through
    // MakeVisible. Three collapses: the root through the view, then the other two through
    // FullCollapse, which raises nothing for the root as it is already closed.
    EXPECT_EQ(log.colExpanded.size(), 3u);
    EXPECT_EQ(log.colCollapsed.size(), 3u);
}

// Nodes taken back go from the shown view too: rows held by the view go
// with them, the rest stay as they were shown (their expansion too), and
// the next node added is shown where they stood.
TEST_F(NodeTreeXCtrlTest, NodesTakenBackGoFromTheView)
{
    big.Build(tree, 2);
    NodeTreeXCtrl view(tree);
    view.show();
    NodeTreeModel& model = view.Model();
    const TreeItemId page = tree.ChildAt(big.firstDocument, 1);
    // The third field of the first page, a leaf until the nodes below are added to it.
    const TreeItemId field = tree.ChildAt(page, 3);
    tree.SetSelected(page, true);
    const TreeItemId child = tree.Add(field, "child", 2, 2);
    // Opening the way to the grandchild expands both the field and the child, so the removal has
    // to deal with an expanded row that goes and an expanded parent that stays.
    tree.MakeVisible(tree.Add(child, "grandchild", 2, 2));
    tree.Add(field, "second child", 2, 2);
    ASSERT_TRUE(view.isExpanded(model.IndexOf(child)));
    // A persistent index follows its row through changes to the model and turns invalid only when
    // the model announces that the row has gone. A plain QModelIndex would not show this.
    const QPersistentModelIndex held(model.IndexOf(child));

    // The mark is the count from Build, so the child, the grandchild and the second child go, and
    // the built nodes stay.
    tree.RemoveNodesAddedAfter(big.intNodes);
    EXPECT_FALSE(held.isValid());
    EXPECT_EQ(model.rowCount(model.IndexOf(field)), 0);
    // The field stays expanded though it has no children left, in the tree and in the view. This
    // is why the node added next shows without another expand.
    EXPECT_TRUE(tree.Expanded(field));
    EXPECT_TRUE(view.isExpanded(model.IndexOf(field)));
    EXPECT_EQ(view.currentIndex(), model.IndexOf(page));
    EXPECT_TRUE(tree.IsSelected(page));

    const TreeItemId again = tree.Add(field, "again", 2, 2);
    EXPECT_EQ(model.rowCount(model.IndexOf(field)), 1);
    EXPECT_EQ(model.data(model.IndexOf(again)).toString(), "again");
    EXPECT_TRUE(view.isExpanded(model.IndexOf(field)));
}

TEST_F(NodeTreeXCtrlTest, ExpansionDuringAnUpdateReachesTheViewWhenItEnds)
{
    big.Build(tree, 3);
    NodeTreeXCtrl view(tree);
    view.show();
    NodeTreeModel& model = view.Model();
    const TreeItemId page = tree.ChildAt(big.firstDocument, 2);
    tree.SetExpanded(big.root, true);

    tree.BeginUpdate();
    tree.SetExpanded(big.firstDocument, true);
    tree.SetExpanded(page, true);
    // The root was open in the view before the update, so a collapse has to be carried over at the
    // end as well as the expansions. The document and the page keep their own expanded state under
    // the closed root.
    tree.SetExpanded(big.root, false);
    EXPECT_FALSE(view.isExpanded(model.IndexOf(big.firstDocument)));  // not yet
    tree.EndUpdate();

    EXPECT_TRUE(view.isExpanded(model.IndexOf(big.firstDocument)));
    EXPECT_TRUE(view.isExpanded(model.IndexOf(page)));
    EXPECT_FALSE(view.isExpanded(model.IndexOf(big.root)));
    // The view's own expansions after the update still reach the tree.
    view.expand(model.IndexOf(big.root));
    EXPECT_TRUE(tree.Expanded(big.root));
}

// Counts how often the view lays its rows out, which walks every row shown.
class CountingCtrl : public NodeTreeXCtrl {
public:
    using NodeTreeXCtrl::NodeTreeXCtrl;
    // The view calls this virtual method for a full layout, so counting here catches layouts from
    // any cause. The base call must stay, or no rows would be laid out.
    void doItemsLayout() override
    {
        ++intLayouts;
        NodeTreeXCtrl::doItemsLayout();
    }
    int intLayouts = 0;
};

TEST_F(NodeTreeXCtrlTest, AnUpdateThatChangesNoRowDoesNotLayTheRowsOutAgain)
{
    big.Build(tree, 200);
    CountingCtrl view(tree);
    view.resize(400, 600);
    view.show();
    for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) {
        if (tree.HasChildren(id))
            tree.SetExpanded(id, true);
    }
    // Runs the layouts still queued from the build and the expansions, so that none of them is
    // counted after the reset below.
    QApplication::processEvents();
    NodeTreeModel& model = view.Model();
    ASSERT_TRUE(view.isExpanded(model.IndexOf(tree.ChildAt(big.firstDocument, 200))));

    // The dump's pattern: painting suspended between yields to the event
    // loop, while no row is added or expanded.
    view.intLayouts = 0;
    for (int yield = 0; yield < 20; ++yield) {
        tree.BeginUpdate();
        tree.EndUpdate();
        // A layout that the update had merely scheduled would run here, so it is counted in this
        // test rather than going unnoticed.
        QApplication::processEvents();
    }
    EXPECT_EQ(view.intLayouts, 0);

    // Rows added inside an update are laid out once, when it has ended.
    tree.BeginUpdate();
    const TreeItemId lastPage = tree.ChildAt(big.firstDocument, 200);
    for (int field = 0; field < 50; ++field)
        tree.Add(lastPage, "NOP No Operation", 2, 2);
    tree.EndUpdate();
    QApplication::processEvents();
    EXPECT_EQ(view.intLayouts, 1);
    // The page had 22 rows, so the 50 new ones take rows 22 to 71, and row 50 is one of them.
    const QModelIndex added = model.index(50, 0, model.IndexOf(lastPage));
    ASSERT_TRUE(added.isValid());
    view.scrollTo(added);
    EXPECT_TRUE(view.visualRect(added).isValid());
}

TEST_F(NodeTreeXCtrlTest, CaptionsShowTheirMarkupAndPictures)
{
    const TreeItemId root = tree.Add(0, "file.afp", 0, 0);
    const TreeItemId group = tree.Add(root, "<color=#8080FF><b>BPG Page 1", 0, 0);
    const TreeItemId red = tree.Add(group, "<color=clred>PTX Presentation Text", 2, 2);
    const TreeItemId resource = tree.Add(root, "<b>X0FONT", 7, 7);
    // The mark-up stands inside the text rather than at its start, so it must be shown as it is.
    // The two image numbers differ to tell the normal picture (3) from the selected one (5).
    const TreeItemId plain = tree.Add(root, "a <b> in a name", 3, 5);
    NodeTreeXCtrl view(tree);
    NodeTreeModel& model = view.Model();

    const QModelIndex groupIndex = model.IndexOf(group);
    EXPECT_EQ(groupIndex.data().toString(), "BPG Page 1");
    EXPECT_TRUE(groupIndex.data(NodeTreeModel::CaptionBoldRole).toBool());
    EXPECT_EQ(groupIndex.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0x80, 0x80, 0xFF));
    const QModelIndex redIndex = model.IndexOf(red);
    EXPECT_EQ(redIndex.data().toString(), "PTX Presentation Text");
    EXPECT_FALSE(redIndex.data(NodeTreeModel::CaptionBoldRole).toBool());
    EXPECT_EQ(redIndex.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // Bold without a colour leaves the foreground role unset, so the view's own text colour
    // applies.
    EXPECT_FALSE(model.IndexOf(resource).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model.IndexOf(plain).data().toString(), "a <b> in a name");

    // Folder image 0 shows the open folder while expanded; a selected node its selected image.
    EXPECT_EQ(groupIndex.data(NodeTreeModel::ImageIndexRole).toInt(), TreeImageList::ClosedFolder);
    tree.SetExpanded(group, true);
    EXPECT_EQ(groupIndex.data(NodeTreeModel::ImageIndexRole).toInt(), TreeImageList::OpenFolder);
    EXPECT_EQ(model.IndexOf(plain).data(NodeTreeModel::ImageIndexRole).toInt(), 3);
    tree.SetSelected(plain, true);
    EXPECT_EQ(model.IndexOf(plain).data(NodeTreeModel::ImageIndexRole).toInt(), 5);
    EXPECT_EQ(view.currentIndex(), model.IndexOf(plain));
    for (int i = 0; i < TreeImageList::kImageCount; ++i)
        EXPECT_FALSE(view.Images().Image(i).isNull()) << i;
    EXPECT_TRUE(view.Images().Image(-1).isNull());

    // A caption change reaches the view; a node added first moves the others down.
    int intChanges = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++intChanges; });
    tree.SetText(red, "<color=clred><b>PTX");
    EXPECT_EQ(intChanges, 1);
    // Rows shift here: the group goes from row 0 to row 1. The checks after this ask IndexOf
    // again, since a plain index taken before an insertion must not be used after it.
    const TreeItemId list = tree.AddFirst(root, "* Resource list *", 12, 12);
    EXPECT_EQ(model.IndexOf(list).row(), 0);
    EXPECT_EQ(model.IndexOf(group).row(), 1);
    EXPECT_EQ(model.index(1, 0, model.IndexOf(root)), model.IndexOf(group));
    EXPECT_EQ(model.parent(model.IndexOf(red)), model.IndexOf(group));

    tree.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(NodeTreeXCtrlTest, TakesOverATreeBuiltBeforehand)
{
    big.Build(tree, 5);
    tree.SetExpanded(big.root, true);
    tree.SetExpanded(big.firstDocument, true);
    const TreeItemId page = tree.ChildAt(big.firstDocument, 2);
    tree.SetSelected(page, true);
    // Cleared before the view is made, so that the last check fails if taking over the selected
    // page raises a selection event of its own.
    log.colSelections.clear();
    NodeTreeXCtrl view(tree);
    // No event loop runs between the constructor and these checks, so the constructor itself must
    // have copied the expansion and the selection.
    EXPECT_TRUE(view.isExpanded(view.Model().IndexOf(big.firstDocument)));
    EXPECT_EQ(view.currentIndex(), view.Model().IndexOf(page));
    EXPECT_TRUE(log.colSelections.empty());
}

}  // namespace
}  // namespace quillmark
