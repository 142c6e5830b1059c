// Events and change notifications of the tree model: selection, expansion,
// focus, additions, caption and image changes, clearing, repaint suspension.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/nodetree/NodeTreeX.h"

namespace quillmark {
namespace {

using Log = std::vector<std::string>;

// Checks which listener calls a NodeTreeX makes, in what order and with which ids. A Recorder
// turns each call into a line of text, and the tests compare its whole log with a list built by
// this same function, so a missing, extra or misplaced call fails. The Fixture supplies a small
// tree with a Recorder attached. The inner parentheses make a std::string first, since two
// character pointers cannot be added; id 5 with "sel" gives "sel 5".
std::string ev(const char* what, TreeItemId id) { return what + (" " + std::to_string(id)); }

// Records every call as a line of text.
class Recorder : public INodeTreeListener {
public:
    std::vector<std::string> log;
    // May stay empty, in which case the event is only logged.
    std::function<void(TreeItemId)> onSelChange;  // runs inside OnSelChange

    void OnSelChange(TreeItemId id) override {
        // Logged before the handler runs, so that events the handler causes stand after this one
        // in the log.
        add("sel", id);
        if (onSelChange) onSelChange(id);
    }
    void OnExpanded(TreeItemId id) override { add("expanded", id); }
    void OnCollapsed(TreeItemId id) override { add("collapsed", id); }
    // The row is the one the node is going to have under the parent; a parent of 0 means the top
    // level.
    void NodeAboutToBeAdded(TreeItemId parent, std::int32_t row) override {
        log.push_back("adding " + std::to_string(parent) + "/" + std::to_string(row));
    }
    void NodeAdded(TreeItemId id) override { add("added", id); }
    void NodeAboutToBeRemoved(TreeItemId parent, std::int32_t row) override {
        log.push_back("removing " + std::to_string(parent) + "/" + std::to_string(row));
    }
    // Only the parent is passed, as the node itself has already gone when this is called.
    void NodeRemoved(TreeItemId parent) override { add("removed from", parent); }
    void NodeChanged(TreeItemId id) override { add("changed", id); }
    void NodeFocused(TreeItemId id) override { add("focused", id); }
    void TreeAboutToBeCleared() override { log.push_back("clearing"); }
    void TreeCleared() override { log.push_back("cleared"); }
    void UpdateBegun() override { log.push_back("update begun"); }
    void UpdateEnded() override { log.push_back("update ended"); }

private:
    void add(const char* what, TreeItemId id) { log.push_back(ev(what, id)); }
};

// The members are initialised in the order they are declared, so each parent exists before its
// children. The recorder is attached in the constructor body, after the four nodes were added, and
// its log therefore starts empty.
struct Fixture {
    NodeTreeX tree;
    TreeItemId root = tree.Add(0, "root");
    TreeItemId group = tree.Add(root, "group", 0, 0);
    TreeItemId leaf = tree.Add(group, "leaf", 2, 2);
    TreeItemId other = tree.Add(root, "other", 2, 2);
    Recorder recorder;

    Fixture() { tree.AddListener(recorder); }
};

TEST(NodeTreeEvents, SelectingRaisesOnSelChangeOnceBeforeTheSetterReturns) {
    Fixture f;
    bool returned = false;
    // No node has the id -1 and it is not the 0 of an empty selection, so a handler that never ran
    // cannot pass the check below.
    TreeItemId seenSelected = -1;
    f.recorder.onSelChange = [&](TreeItemId) {
        EXPECT_FALSE(returned);
        seenSelected = f.tree.Selected();  // the handler already sees the new selection
    };
    f.tree.ExtractNode(f.leaf).SetSelected(true);
    returned = true;
    // The handler expects returned to be false, which no longer holds, so it has to go before the
    // selections that follow.
    f.recorder.onSelChange = nullptr;
    EXPECT_EQ(f.recorder.log, Log{ev("sel", f.leaf)});
    EXPECT_EQ(seenSelected, f.leaf);
    EXPECT_EQ(f.tree.Items().GetFirstSelectedNode(), f.leaf);
    EXPECT_TRUE(f.tree.IsSelected(f.leaf));

    // Selecting the selected node again changes nothing; another node moves
    // the selection; deselecting it raises the event with no node.
    f.tree.SetSelected(f.leaf, true);
    // Moving the selection raises one event, for the node that gains it; the node that loses it
    // gets none.
    f.tree.SetSelected(f.other, true);
    EXPECT_FALSE(f.tree.IsSelected(f.leaf));
    f.tree.SetSelected(f.leaf, false);  // not selected: nothing happens
    f.tree.SetSelected(f.other, false);
    EXPECT_EQ(f.recorder.log, (Log{ev("sel", f.leaf), ev("sel", f.other), ev("sel", 0)}));
    EXPECT_EQ(f.tree.Selected(), 0);
}

TEST(NodeTreeEvents, ASelectionMadeByAHandlerIsTheLastEveryListenerHears) {
    Fixture f;
    Recorder second;
    // Attached after the fixture's recorder and so called after it, which is what makes the
    // group's event stale by the time it would get here.
    f.tree.AddListener(second);
    // The first listener redirects a selection of the group to its leaf.
    f.recorder.onSelChange = [&](TreeItemId id) {
        // The test of the id also ends the recursion: the nested event carries the leaf and is
        // left alone.
        if (id == f.group) f.tree.SetSelected(f.leaf, true);
    };
    f.tree.SetSelected(f.group, true);
    EXPECT_EQ(f.tree.Selected(), f.leaf);
    EXPECT_EQ(f.recorder.log, (Log{ev("sel", f.group), ev("sel", f.leaf)}));
    // The stale event for the group is not delivered after the newer one.
    EXPECT_EQ(second.log, Log{ev("sel", f.leaf)});
}

TEST(NodeTreeEvents, ExpandingAndCollapsingRaiseTheirEventsOnChangeOnly) {
    Fixture f;
    f.tree.SetExpanded(f.group, true);
    f.tree.SetExpanded(f.group, true);
    EXPECT_TRUE(f.tree.Expanded(f.group));
    f.tree.SetExpanded(f.leaf, true);  // no children: cannot be expanded
    EXPECT_FALSE(f.tree.Expanded(f.leaf));
    f.tree.SetExpanded(f.group, false);
    f.tree.SetExpanded(f.group, false);
    EXPECT_EQ(f.recorder.log, (Log{ev("expanded", f.group), ev("collapsed", f.group)}));
}

TEST(NodeTreeEvents, ExpandHandlersCanSwitchFolderImages) {
    // The parser window's handlers: a closed folder opens while expanded.
    struct FolderImages : INodeTreeListener {
        NodeTreeX& tree;
        explicit FolderImages(NodeTreeX& t) : tree(t) {}
        void OnExpanded(TreeItemId id) override { swap(id, 0, 1); }
        void OnCollapsed(TreeItemId id) override { swap(id, 1, 0); }
        void swap(TreeItemId id, std::int32_t from, std::int32_t to) {
            // Only nodes that show the expected image are switched, so a leaf with image 2 keeps
            // it. Each switch makes two changes, the normal and the selected image, hence two
            // "changed" lines for each event.
            if (tree.ImageIndex(id) != from) return;
            tree.SetImageIndex(id, to);
            tree.SetSelectedIndex(id, to);
        }
    };
    Fixture f;
    FolderImages images(f.tree);
    // Attached after the recorder, so "expanded" is logged before the changes this listener makes
    // in answer to it.
    f.tree.AddListener(images);
    f.tree.SetExpanded(f.group, true);
    EXPECT_EQ(f.tree.ImageIndex(f.group), 1);
    // The root was never expanded, so the collapse has to reach the group below a closed parent.
    f.tree.FullCollapse();
    EXPECT_EQ(f.tree.ImageIndex(f.group), 0);
    EXPECT_EQ(f.recorder.log, (Log{ev("expanded", f.group), ev("changed", f.group),
                                   ev("changed", f.group), ev("collapsed", f.group),
                                   ev("changed", f.group), ev("changed", f.group)}));
}

TEST(NodeTreeEvents, MakeVisibleExpandsAncestorsTopDownAndFullCollapseClosesAll) {
    NodeTreeX tree;
    const TreeItemId a = tree.Add(0, "a");
    const TreeItemId b = tree.Add(a, "b");
    const TreeItemId c = tree.Add(b, "c");
    const TreeItemId d = tree.Add(c, "d");
    Recorder r;
    tree.AddListener(r);
    // Opens b while a is still closed. MakeVisible then finds b open and raises events for a and c
    // only; d itself stays as it was.
    tree.SetExpanded(b, true);
    tree.MakeVisible(d);
    EXPECT_EQ(r.log, (Log{ev("expanded", b), ev("expanded", a), ev("expanded", c)}));
    EXPECT_FALSE(tree.Expanded(d));
    r.log.clear();
    tree.FullCollapse();
    EXPECT_EQ(r.log, (Log{ev("collapsed", a), ev("collapsed", b), ev("collapsed", c)}));
    r.log.clear();
    tree.FullCollapse();
    EXPECT_TRUE(r.log.empty());
}

TEST(NodeTreeEvents, FocusingAsksTheViewsToFocusTheNode) {
    Fixture f;
    f.tree.ExtractNode(f.leaf).SetFocused(true);
    EXPECT_TRUE(f.tree.Focused(f.leaf));
    // Taking the focus from a node that does not have it leaves the focus where it is.
    f.tree.SetFocused(f.other, false);
    EXPECT_TRUE(f.tree.Focused(f.leaf));
    // Giving up the focus raises no event, so the log holds a single line.
    f.tree.SetFocused(f.leaf, false);
    EXPECT_FALSE(f.tree.Focused(f.leaf));
    EXPECT_EQ(f.recorder.log, Log{ev("focused", f.leaf)});
}

TEST(NodeTreeEvents, AdditionsAreAnnouncedBeforeAndReportedAfter) {
    Fixture f;
    // Reads the child count inside both calls. NodeAdded receives only the new id, so the parent
    // is remembered from the announcement that came just before it.
    struct Checker : INodeTreeListener {
        NodeTreeX& tree;
        std::int32_t countBefore = -1, countAfter = -1;
        TreeItemId parent = -1;
        explicit Checker(NodeTreeX& t) : tree(t) {}
        void NodeAboutToBeAdded(TreeItemId p, std::int32_t) override {
            parent = p;
            countBefore = tree.ChildCount(p);
        }
        void NodeAdded(TreeItemId) override { countAfter = tree.ChildCount(parent); }
    } checker(f.tree);
    f.tree.AddListener(checker);

    const TreeItemId last = f.tree.Add(f.group, "last");
    // The group held one leaf: the announcement still sees 1 child, the report sees 2.
    EXPECT_EQ(checker.countBefore, 1);
    EXPECT_EQ(checker.countAfter, 2);
    const TreeItemId first = f.tree.AddFirst(f.root, "first");
    const TreeItemId top = f.tree.Add(0, "top");
    EXPECT_EQ(checker.parent, 0);
    EXPECT_EQ(f.recorder.log,
              (Log{"adding " + std::to_string(f.group) + "/1", ev("added", last),
                   "adding " + std::to_string(f.root) + "/0", ev("added", first), "adding 0/1",
                   ev("added", top)}));
}

// Nodes taken back: each row that goes from a node that stays is announced
// while the tree still holds it and reported once it has gone; the nodes
// below it go silently with it.
TEST(NodeTreeEvents, RowsTakenBackAreAnnouncedBeforeAndReportedAfter) {
    Fixture f;
    // Four nodes stand in the tree here; the three added next are the ones to be taken back.
    const std::int32_t count = f.tree.Count();
    const TreeItemId added = f.tree.Add(f.group, "added");
    f.tree.Add(added, "below it");
    f.tree.Add(0, "top");
    struct Checker : INodeTreeListener {
        NodeTreeX& tree;
        std::vector<std::int32_t> counts;
        explicit Checker(NodeTreeX& t) : tree(t) {}
        void NodeAboutToBeRemoved(TreeItemId parent, std::int32_t) override {
            counts.push_back(tree.ChildCount(parent));
        }
        void NodeRemoved(TreeItemId parent) override { counts.push_back(tree.ChildCount(parent)); }
    } checker(f.tree);
    f.tree.AddListener(checker);
    // Drops the lines of the additions, so that the log holds the removals only.
    f.recorder.log.clear();

    f.tree.RemoveNodesAddedAfter(count);
    // The newest row goes first: "top" from row 1 of the top level, then "added" from row 1 of the
    // group. The node below "added" has no lines of its own.
    EXPECT_EQ(f.recorder.log, (Log{"removing 0/1", ev("removed from", 0), "removing " + std::to_string(f.group) + "/1",
                                   ev("removed from", f.group)}));
    // Pairs of before and after: the top level goes from 2 to 1, then the group from 2 to 1.
    EXPECT_EQ(checker.counts, (std::vector<std::int32_t>{2, 1, 2, 1}));
}

TEST(NodeTreeEvents, CaptionAndImageChangesAreReportedDataChangesAreNot) {
    Fixture f;
    f.tree.SetText(f.leaf, "new caption");
    f.tree.SetImageIndex(f.leaf, 2);  // unchanged
    f.tree.SetImageIndex(f.leaf, 3);
    f.tree.SetSelectedIndex(f.leaf, 3);
    f.tree.SetData(f.leaf, 7);
    EXPECT_EQ(f.recorder.log,
              (Log{ev("changed", f.leaf), ev("changed", f.leaf), ev("changed", f.leaf)}));
}

TEST(NodeTreeEvents, ClearingAndRepaintSuspensionAreReported) {
    Fixture f;
    f.tree.SetSelected(f.leaf, true);
    f.recorder.log.clear();
    INodes items = f.tree.Items();
    items.BeginUpdate();
    // Suspensions nest: only the outermost pair is reported, so two calls of each kind give one
    // "begun" and one "ended".
    items.BeginUpdate();
    EXPECT_TRUE(f.tree.Updating());
    items.EndUpdate();
    items.EndUpdate();
    items.EndUpdate();  // unbalanced: ignored
    // Begins a fresh suspension, which shows that the surplus EndUpdate did not push the nesting
    // depth below zero.
    items.BeginUpdate();
    items.Clear();
    items.EndUpdate();
    EXPECT_FALSE(f.tree.Updating());
    // Clearing drops the selection without a selection event.
    EXPECT_EQ(f.recorder.log, (Log{"update begun", "update ended", "update begun", "clearing",
                                   "cleared", "update ended"}));
}

TEST(NodeTreeEvents, AListenerRemovedDuringAnEventHearsNothingMore) {
    Fixture f;
    Recorder later;
    // Runs while the event is on its way to the listeners, before later has had its turn. On the
    // second selection it removes a listener that is already gone, which has no effect.
    f.recorder.onSelChange = [&](TreeItemId) { f.tree.RemoveListener(later); };
    f.tree.AddListener(later);
    // Were it kept twice, the single removal would leave one entry behind and later would hear the
    // next selection.
    f.tree.AddListener(later);  // once only
    f.tree.SetSelected(f.leaf, true);
    EXPECT_TRUE(later.log.empty());
    f.tree.SetSelected(f.other, true);
    EXPECT_TRUE(later.log.empty());
    EXPECT_EQ(f.recorder.log.size(), 2u);
    f.tree.RemoveListener(f.recorder);
    f.tree.SetSelected(f.root, true);
    EXPECT_EQ(f.recorder.log.size(), 2u);
}

}  // namespace
}  // namespace quillmark
