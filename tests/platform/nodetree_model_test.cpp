// Structure of the tree model: adding, rows, levels, tree order, index paths
// and tags.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/nodetree/NodeTreeX.h"

namespace quillmark {
namespace {

// root
// ├─ first      (created last, by AddFirst)
// ├─ g1
// │  ├─ g1a
// │  └─ g1b
// ├─ g2
// │  └─ g2a
// │     └─ g2aa
// └─ leaf
struct SampleTree {
    // The ids are assigned in the constructor body and not by member initialisers, because the
    // order of creation differs from the order of the declarations: first is declared second but
    // created last.
    NodeTreeX tree;
    TreeItemId root, first, g1, g1a, g1b, g2, g2a, g2aa, leaf;

    SampleTree() {
        root = tree.Add(0, "root");
        g1 = tree.Add(root, "g1");
        g1a = tree.Add(g1, "g1a");
        g1b = tree.Add(g1, "g1b");
        g2 = tree.Add(root, "g2");
        g2a = tree.Add(g2, "g2a");
        g2aa = tree.Add(g2a, "g2aa");
        leaf = tree.Add(root, "leaf");
        first = tree.AddFirst(root, "first");  // added last, stands first
    }

    // The expected tree order is written out by hand, so the walks are not checked against the
    // functions they use.
    std::vector<TreeItemId> preorder() const {
        return {root, first, g1, g1a, g1b, g2, g2a, g2aa, leaf};
    }
};

TEST(NodeTreeModel, AddAppendsAndAddFirstPrependsWithRowsKept) {
    SampleTree t;
    NodeTreeX& tree = t.tree;
    EXPECT_EQ(tree.Count(), 9);
    EXPECT_EQ(tree.ChildCount(0), 1);
    EXPECT_EQ(tree.ChildAt(0, 0), t.root);
    ASSERT_EQ(tree.ChildCount(t.root), 4);
    // AddFirst moved the three older children down by one: g1 went from row 0 to row 1, and the
    // leaf now stands at row 3.
    const TreeItemId expected[] = {t.first, t.g1, t.g2, t.leaf};
    for (std::int32_t row = 0; row < 4; ++row) {
        EXPECT_EQ(tree.ChildAt(t.root, row), expected[row]);
        EXPECT_EQ(tree.Row(expected[row]), row);
        EXPECT_EQ(tree.Parent(expected[row]), t.root);
    }
    // A row outside 0 to 3 gives 0, the id that stands for no node, and does not throw.
    EXPECT_EQ(tree.ChildAt(t.root, 4), 0);
    EXPECT_EQ(tree.ChildAt(t.root, -1), 0);
    // A top-level node reports 0 as its parent, the same value that Add and ChildCount take for
    // the top level.
    EXPECT_EQ(tree.Parent(t.root), 0);
    EXPECT_EQ(tree.Row(t.root), 0);
    EXPECT_EQ(tree.GetFirstNode(), t.root);
    EXPECT_EQ(tree.GetFirstChild(t.g2), t.g2a);
    EXPECT_EQ(tree.GetFirstChild(t.leaf), 0);
    EXPECT_EQ(tree.GetNextSibling(t.g1a), t.g1b);
    EXPECT_EQ(tree.GetNextSibling(t.g1b), 0);
    EXPECT_TRUE(tree.HasChildren(t.g2a));
    EXPECT_FALSE(tree.HasChildren(t.g2aa));
}

TEST(NodeTreeModel, ChildrenKeepTheirOrderWhileSegmentsGrowAndMove) {
    // Interleaving the children of two parents makes their segments move
    // many times.
    NodeTreeX tree;
    const TreeItemId p = tree.Add(0, "p");
    const TreeItemId q = tree.Add(0, "q");
    std::vector<TreeItemId> ofP, ofQ;
    for (int i = 0; i < 300; ++i) {
        ofP.push_back(tree.Add(p, std::to_string(i)));
        ofQ.push_back(tree.Add(q, std::to_string(i)));
        // Prepends for i = 0, 7, up to 294, which is 43 times, so q ends with 343 children against
        // 300 for p. The expected list gets the new id at its front in the same step.
        if (i % 7 == 0) ofQ.insert(ofQ.begin(), tree.AddFirst(q, "first"));
    }
    ASSERT_EQ(tree.ChildCount(p), static_cast<std::int32_t>(ofP.size()));
    ASSERT_EQ(tree.ChildCount(q), static_cast<std::int32_t>(ofQ.size()));
    for (std::size_t i = 0; i < ofP.size(); ++i) {
        // ChildAt and Row are checked against each other's answer: a child that moved without its
        // stored row being updated would fail here.
        EXPECT_EQ(tree.ChildAt(p, static_cast<std::int32_t>(i)), ofP[i]);
        EXPECT_EQ(tree.Row(ofP[i]), static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 0; i < ofQ.size(); ++i) {
        EXPECT_EQ(tree.ChildAt(q, static_cast<std::int32_t>(i)), ofQ[i]);
        EXPECT_EQ(tree.Row(ofQ[i]), static_cast<std::int32_t>(i));
    }
}

TEST(NodeTreeModel, LevelIsZeroAtTheTopAndOneMorePerLevel) {
    SampleTree t;
    EXPECT_EQ(t.tree.Level(t.root), 0);
    EXPECT_EQ(t.tree.Level(t.first), 1);
    EXPECT_EQ(t.tree.Level(t.g2a), 2);
    EXPECT_EQ(t.tree.Level(t.g2aa), 3);
    // A further top-level node starts again at level 0 although a deep tree stands before it.
    const TreeItemId second = t.tree.Add(0, "second top-level");
    EXPECT_EQ(t.tree.Level(second), 0);
    EXPECT_EQ(t.tree.Level(t.tree.Add(second, "x")), 1);
}

TEST(NodeTreeModel, NextAndPrevWalkAllNodesInTreeOrderExpandedOrNot) {
    SampleTree t;
    NodeTreeX& tree = t.tree;
    // Collapsed everywhere except g2: the walk ignores expansion.
    tree.SetExpanded(t.g2, true);
    const std::vector<TreeItemId> order = t.preorder();

    std::vector<TreeItemId> forward;
    // GetNext gives 0 after the last node, which ends the loop; a walk that skipped or repeated a
    // node would differ from the expected order.
    for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) forward.push_back(id);
    EXPECT_EQ(forward, order);

    std::vector<TreeItemId> backward;
    // Starts at the leaf, the last node in tree order, so the way back must give the same list
    // reversed.
    for (TreeItemId id = t.leaf; id != 0; id = tree.GetPrev(id)) backward.push_back(id);
    EXPECT_EQ(backward, std::vector<TreeItemId>(order.rbegin(), order.rend()));

    // Out of a deep collapsed subtree to the next sibling of an ancestor, and
    // back into the deepest last descendant.
    EXPECT_EQ(tree.GetNext(t.g1b), t.g2);
    // g2aa has no child and no next sibling, and neither has g2a, so the walk climbs to g2 and
    // takes its next sibling, the leaf.
    EXPECT_EQ(tree.GetNext(t.g2aa), t.leaf);
    // The way back goes to the previous sibling g2 and then down its last children, g2a and g2aa.
    EXPECT_EQ(tree.GetPrev(t.leaf), t.g2aa);
    EXPECT_EQ(tree.GetPrev(t.g2), t.g1b);
    EXPECT_EQ(tree.GetPrev(t.root), 0);
    EXPECT_EQ(tree.GetNext(t.leaf), 0);
}

TEST(NodeTreeModel, NextAndPrevCrossTopLevelNodes) {
    NodeTreeX tree;
    const TreeItemId one = tree.Add(0, "one");
    const TreeItemId child = tree.Add(one, "child");
    const TreeItemId two = tree.Add(0, "two");
    // Top-level nodes count as siblings, so the walk passes from the end of one top-level subtree
    // to the next top-level node and back.
    EXPECT_EQ(tree.GetNext(child), two);
    EXPECT_EQ(tree.GetPrev(two), child);
    EXPECT_EQ(tree.GetNext(two), 0);
}

TEST(NodeTreeModel, IndexPathsRoundTripForEveryNode) {
    SampleTree t;
    NodeTreeX& tree = t.tree;
    tree.Add(0, "second top-level");
    EXPECT_EQ(tree.IndexPath(t.root), "0");
    EXPECT_EQ(tree.IndexPath(t.first), "0^0");
    // One row per level from the top: root is row 0, g2 row 2 below it because first and g1 stand
    // before it, then g2a and g2aa at row 0 each.
    EXPECT_EQ(tree.IndexPath(t.g2aa), "0^2^0^0");
    // The extra top-level node is part of this walk, so a path that does not begin with 0 is tried
    // as well.
    for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) {
        EXPECT_EQ(tree.FindNodeOnPath(tree.IndexPath(id), "^", NodeTreeX::kPathByIndex), id)
            << tree.IndexPath(id);
    }
    // The setting changes the paths that IndexPath writes; FindNodeOnPath is given its separator
    // with every call.
    tree.SetItemSeparator("\\");
    EXPECT_EQ(tree.IndexPath(t.g2aa), "0\\2\\0\\0");
    EXPECT_EQ(tree.FindNodeOnPath("0\\2\\0\\0", "\\", NodeTreeX::kPathByIndex), t.g2aa);
    // Without a separator the rows would run together and a path could not be split again. The
    // refused call leaves the former separator in place.
    EXPECT_THROW(tree.SetItemSeparator(""), std::invalid_argument);
    EXPECT_EQ(tree.ItemSeparator(), "\\");
}

TEST(NodeTreeModel, FindNodeOnPathRejectsMalformedPaths) {
    SampleTree t;
    // A path arrives on the command line of a reloaded process: anything
    // that is not a path of this tree finds nothing.
    const char* const bad[] = {
        "",      "^",     "0^",   "^0",        "0^^1",         "x",        "0^a",
        "-1",    "+0",    " 0",   "0 ",        "0^4",          "1",        "0^2^0^0^0",
        "0^2.0", "0x1",   "0^-0", "99999999999", "0^2147483648", "0^0^0", "0^3^0",
    };
    // Some of these are well formed but lead nowhere: the root has rows 0 to 3, so "0^4" is one
    // too many, and "0^2^0^0^0" asks for a child of g2aa, which has none. 2147483648 is one more
    // than a 32-bit row can hold and must not wrap round to a valid one.
    for (const char* path : bad) {
        EXPECT_EQ(t.tree.FindNodeOnPath(path, "^", NodeTreeX::kPathByIndex), 0) << path;
    }
    EXPECT_EQ(t.tree.FindNodeOnPath("0^1", "^", 0), 0);   // only index paths are known
    EXPECT_EQ(t.tree.FindNodeOnPath("0^1", "", NodeTreeX::kPathByIndex), 0);
    // Leading zeros are accepted, so this reads as rows 0 and 1.
    EXPECT_EQ(t.tree.FindNodeOnPath("00^01", "^", NodeTreeX::kPathByIndex), t.g1);
    // The separator may be longer than one character.
    EXPECT_EQ(t.tree.FindNodeOnPath("0::1", "::", NodeTreeX::kPathByIndex), t.g1);
}

TEST(NodeTreeModel, UniqueTagsGrowInCreationOrderAndFindTheirNode) {
    SampleTree t;
    NodeTreeX& tree = t.tree;
    // Creation order, not tree order: "first" was created last.
    const TreeItemId created[] = {t.root, t.g1, t.g1a, t.g1b, t.g2, t.g2a, t.g2aa, t.leaf, t.first};
    // Comparing each tag with the one before it proves the whole sequence to be strictly
    // increasing.
    for (std::size_t i = 1; i < std::size(created); ++i) {
        EXPECT_LT(tree.UniqueTag(created[i - 1]), tree.UniqueTag(created[i]));
    }
    for (TreeItemId id : created) EXPECT_EQ(tree.GetNodeOnTag(tree.UniqueTag(id)), id);
    EXPECT_EQ(tree.GetNodeOnTag(0), 0);
    EXPECT_EQ(tree.GetNodeOnTag(-5), 0);
    // The node first was created last and has the highest tag, so the next number belongs to no
    // node. Unknown tags give 0 and do not throw.
    EXPECT_EQ(tree.GetNodeOnTag(tree.UniqueTag(t.first) + 1), 0);
}

// Nodes that show the same caption share its bytes: changing one caption,
// also to a shorter text or to a part of itself, leaves the others as they are.
TEST(NodeTreeModel, ACaptionChangesOnlyItsOwnNode) {
    NodeTreeX tree;
    std::vector<TreeItemId> ids;
    for (int k = 0; k < 3; ++k) ids.push_back(tree.Add(0, "TLE: Tag Logical Element"));
    // A shorter text would fit over the old bytes, but writing it there would also change the two
    // nodes that still show them.
    tree.SetText(ids[0], "NOP");
    // The new text starts 5 bytes into the node's own caption, behind "TLE: ", and ids[2] still
    // shows the whole of it.
    tree.SetText(ids[1], tree.Text(ids[1]).substr(5));
    EXPECT_EQ(tree.Text(ids[0]), "NOP");
    EXPECT_EQ(tree.Text(ids[1]), "Tag Logical Element");
    EXPECT_EQ(tree.Text(ids[2]), "TLE: Tag Logical Element");
    tree.SetText(ids[2], "");
    EXPECT_EQ(tree.Text(ids[2]), "");
    // By now no node shows this caption any more; adding it again must still give the full text.
    EXPECT_EQ(tree.Text(tree.Add(0, "TLE: Tag Logical Element")), "TLE: Tag Logical Element");
    const std::string large(70'000, 'x');  // a chunk of its own
    const TreeItemId big = tree.Add(0, large);
    EXPECT_EQ(tree.Text(big), large);
    tree.Clear();
    EXPECT_EQ(tree.Text(tree.Add(0, "TLE")), "TLE");
}

TEST(NodeTreeModel, NodeDataAndImagesAreKept) {
    NodeTreeX tree;
    const TreeItemId id = tree.Add(0, "", 2, 2);
    EXPECT_EQ(tree.ImageIndex(id), 2);
    EXPECT_EQ(tree.SelectedIndex(id), 2);
    EXPECT_EQ(tree.Data(id), 0);
    tree.SetData(id, 1234567);
    tree.SetImageIndex(id, 0);
    tree.SetSelectedIndex(id, 1);
    EXPECT_EQ(tree.Data(id), 1234567);
    EXPECT_EQ(tree.ImageIndex(id), 0);
    EXPECT_EQ(tree.SelectedIndex(id), 1);
    tree.SetImageIndex(id, 70000);  // no such image
    // An index that cannot be kept reads back as -1, the same value as for a node added without an
    // image.
    EXPECT_EQ(tree.ImageIndex(id), -1);
    EXPECT_EQ(tree.ImageIndex(tree.Add(0, "default")), -1);
}

TEST(NodeTreeModel, ClearRemovesAllNodesAndNeverReusesIds) {
    SampleTree t;
    NodeTreeX& tree = t.tree;
    // Selection and expansion are set so that the clear has some state to drop besides the nodes.
    tree.SetSelected(t.g1, true);
    tree.SetExpanded(t.root, true);
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.ChildCount(0), 0);
    EXPECT_EQ(tree.GetFirstNode(), 0);
    EXPECT_EQ(tree.Selected(), 0);
    EXPECT_FALSE(tree.Contains(t.root));
    EXPECT_EQ(tree.GetNodeOnTag(t.leaf), 0);
    const TreeItemId fresh = tree.Add(0, "again");
    // The node first had the highest id before the clear. Ids go on from there, so an id kept from
    // before can never name a new node; the old root's id throws below.
    EXPECT_GT(fresh, t.first);
    EXPECT_EQ(tree.Text(fresh), "again");
    // Rows do start again: the new node is row 0 of the top level.
    EXPECT_EQ(tree.IndexPath(fresh), "0");
    EXPECT_EQ(tree.Level(fresh), 0);
    EXPECT_THROW(tree.Text(t.root), std::out_of_range);
}

// A change that failed half-way is taken back: the nodes added after a count
// go with everything below them, the nodes that stay have their children,
// rows and paths as before, and the next nodes added stand where the first
// of those taken back stood.
TEST(NodeTreeModel, NodesTakenBackLeaveTheTreeAsItWasBeforeThem) {
    SampleTree t;
    NodeTreeX& tree = t.tree;
    tree.SetExpanded(t.g1, true);
    // This is 9, and it marks the boundary: the five nodes added from here on are the ones to go.
    const std::int32_t count = tree.Count();
    std::vector<std::string> paths;
    for (const TreeItemId id : t.preorder()) paths.push_back(tree.IndexPath(id));

    const TreeItemId g1c = tree.Add(t.g1, "g1c");
    tree.SetExpanded(tree.Add(g1c, "g1ca"), false);
    // A node that is going to be removed is both expanded and, further down, selected, so that the
    // removal has to clear up both.
    tree.SetExpanded(g1c, true);
    tree.Add(t.first, "below first");  // first had no children
    tree.AddFirst(t.g2, "g2 first");  // moves g2a a row down
    tree.Add(0, "top");
    tree.SetSelected(g1c, true);

    tree.RemoveNodesAddedAfter(count);
    EXPECT_EQ(tree.Count(), count);
    std::vector<TreeItemId> walked;
    for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) walked.push_back(id);
    EXPECT_EQ(walked, t.preorder());
    // Equal paths show that the rows are back as well: g2a stood at row 1 behind "g2 first" and is
    // at row 0 again.
    for (std::size_t i = 0; i < walked.size(); ++i) EXPECT_EQ(tree.IndexPath(walked[i]), paths[i]);
    EXPECT_EQ(tree.ChildCount(0), 1);
    EXPECT_EQ(tree.ChildCount(t.g1), 2);
    EXPECT_FALSE(tree.HasChildren(t.first));
    EXPECT_EQ(tree.Selected(), 0);
    EXPECT_FALSE(tree.Contains(g1c));
    // Collapsing everything must still work after an expanded node, g1c, has been removed.
    tree.FullCollapse();
    EXPECT_FALSE(tree.Expanded(t.g1));

    const TreeItemId again = tree.Add(t.g1, "again");
    // Unlike Clear, taking nodes back frees their ids for the next additions. An id kept from a
    // removed node may therefore name a different node later and has to be dropped.
    EXPECT_EQ(again, g1c);
    EXPECT_EQ(tree.IndexPath(again), "0^1^2");
    // The node that had this id before had a child; the new one must not inherit it.
    EXPECT_FALSE(tree.HasChildren(again));
    tree.RemoveNodesAddedAfter(tree.Count() + 1);  // none after: nothing
    EXPECT_EQ(tree.Count(), count + 1);
}

TEST(NodeTreeModel, UnknownItemIdsThrowOrFindNothing) {
    NodeTreeX tree;
    const TreeItemId id = tree.Add(0, "only");
    // 0 is the top level and not a node, and id + 1 is the next id that would be given out.
    for (TreeItemId bad : {0, -1, id + 1}) {
        EXPECT_THROW(tree.Text(bad), std::out_of_range);
        EXPECT_THROW(tree.SetSelected(bad, true), std::out_of_range);
        EXPECT_THROW(tree.GetNext(bad), std::out_of_range);
        // ExtractNode does not throw for an unknown id but returns an empty handle, which tests as
        // false.
        EXPECT_FALSE(tree.ExtractNode(bad));
    }
    EXPECT_THROW(tree.Add(id + 1, "child of nothing"), std::out_of_range);
    // 0 would be accepted here as the top level; a negative id is not.
    EXPECT_THROW(tree.ChildCount(-1), std::out_of_range);
    EXPECT_EQ(tree.Count(), 1);
}

TEST(NodeTreeModel, HandlesMirrorTheControlsInterfaces) {
    // The way the parse builds and marks the tree, through INodes and INode.
    NodeTreeX tree;
    INodes items = tree.Items();
    // Add returns an id, and ExtractNode makes the handle through which the node is then used.
    INode root = tree.ExtractNode(items.Add("file.afp", 0, 0));
    root.SetData(1);
    INode group = tree.ExtractNode(root.Add("", 0, 0));
    INode leaf = tree.ExtractNode(group.Add("", 2, 2));
    leaf.SetText("BPG Begin Page");
    group.SetText("<color=#8080FF><b>Page");
    // Placed before the group although it was added later, so it becomes the root's first child
    // and the group its next sibling.
    INode list = tree.ExtractNode(root.AddFirst("* Resource List *"));
    EXPECT_EQ(root.GetFirstChild(), list);
    EXPECT_EQ(list.GetNextSibling(), group);
    EXPECT_EQ(leaf.Parent(), group);
    EXPECT_FALSE(root.Parent());
    EXPECT_EQ(leaf.Level(), 2);
    EXPECT_EQ(leaf.GetPrev(), group);
    EXPECT_EQ(group.GetPrev(), list);
    EXPECT_FALSE(leaf.GetNext());
    EXPECT_EQ(root.Data(), 1);
    EXPECT_EQ(leaf.ImageIndex(), 2);

    // Red marking of a node and its ancestors.
    for (INode node = leaf; node; node = node.Parent()) {
        const std::string_view caption = node.Text();
        const std::size_t tag = caption.find('>');
        // The text up to the first '>' is replaced: "<color=#8080FF><b>Page" keeps "<b>Page"
        // behind the new colour, while a caption without '>' is kept whole. The new string is
        // complete before SetText runs, so the view is not read after the caption has changed.
        node.SetText("<color=clred>" +
                     std::string(tag == std::string_view::npos ? caption : caption.substr(tag + 1)));
    }
    EXPECT_EQ(leaf.Text(), "<color=clred>BPG Begin Page");
    EXPECT_EQ(group.Text(), "<color=clred><b>Page");
    EXPECT_EQ(root.Text(), "<color=clred>file.afp");

    items.SetItemSeparator("^");
    EXPECT_EQ(items.FindNodeOnPath(leaf.IndexPath(), "^", NodeTreeX::kPathByIndex), leaf.ItemId());
    EXPECT_EQ(items.GetNodeOnTag(leaf.UniqueTag()), leaf);
    EXPECT_EQ(items.GetFirstNode(), root.ItemId());
    EXPECT_EQ(items.Count(), 4);

    // A handle made without a node tests as false, and its calls throw. The count below confirms
    // that the refused Add left the tree at its four nodes.
    INode none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none.Text(), std::out_of_range);
    EXPECT_THROW(none.Add("x"), std::out_of_range);  // never a top-level node by mistake
    EXPECT_EQ(items.Count(), 4);
}

}  // namespace
}  // namespace quillmark
