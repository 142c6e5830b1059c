// The tree model holds the node counts of large files: a million nodes in the
// shape a parse gives them, and a hostile nesting depth.
#include <gtest/gtest.h>

#include <string>

#include "platform/nodetree/NodeTreeX.h"

namespace quillmark {
namespace {

TEST(NodeTreeScale, AMillionNodesBuildAndWalk) {
    NodeTreeX tree;
    std::int32_t code = 0;
    auto add = [&](TreeItemId parent, const char* caption, std::int32_t image) {
        const TreeItemId id = tree.Add(parent, "", image, image);
        tree.SetData(id, ++code);
        tree.SetText(id, caption);
        return id;
    };
    tree.BeginUpdate();
    const TreeItemId root = add(0, "big.afp", 0);
    TreeItemId lastLeaf = 0;
    for (int document = 0; document < 10; ++document) {
        const TreeItemId group = add(root, "<color=#8080FF><b>Document", 10);
        add(group, "BDT Begin Document", 2);
        for (int page = 0; page < 1000; ++page) {
            const TreeItemId pageGroup = add(group, "<color=#8080FF><b>Page", 11);
            add(pageGroup, "BPG Begin Page", 2);
            for (int field = 0; field < 80; ++field) {
                const TreeItemId leaf = add(pageGroup, "PTX Presentation Text", 2);
                if (field % 8 == 0) {
                    add(leaf, "Coded Graphic Character Set Global ID", 3);
                    add(leaf, "Fully Qualified Name", 3);
                }
            }
            lastLeaf = add(pageGroup, "EPG End Page", 2);
        }
        add(group, "EDT End Document", 2);
    }
    tree.EndUpdate();
    ASSERT_EQ(tree.Count(), code);
    ASSERT_GT(tree.Count(), 1000000);

    // Nodes were appended in tree order, so a walk meets the node codes in
    // ascending order, one by one.
    std::int32_t expected = 0;
    for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) {
        ASSERT_EQ(tree.Data(id), ++expected);
    }
    EXPECT_EQ(expected, code);
    std::int32_t backwards = 0;
    for (TreeItemId id = tree.GetPrev(tree.GetNext(lastLeaf)); id != 0; id = tree.GetPrev(id)) {
        ++backwards;
    }
    EXPECT_EQ(backwards, code - 1);  // all but the End Document after the last page

    EXPECT_EQ(tree.Level(lastLeaf), 3);
    EXPECT_EQ(tree.Text(lastLeaf), "EPG End Page");
    EXPECT_EQ(tree.FindNodeOnPath(tree.IndexPath(lastLeaf), "^", NodeTreeX::kPathByIndex),
              lastLeaf);
    EXPECT_EQ(tree.GetNodeOnTag(tree.UniqueTag(lastLeaf)), lastLeaf);
    EXPECT_EQ(tree.ChildAt(tree.Parent(lastLeaf), tree.Row(lastLeaf)), lastLeaf);
}

TEST(NodeTreeScale, DeepNestingKeepsLevelsAndWalksLinear) {
    // A file of Begin fields that never end nests one group in the other.
    constexpr std::int32_t depth = 200000;
    NodeTreeX tree;
    TreeItemId node = tree.Add(0, "root");
    for (std::int32_t i = 0; i < depth; ++i) node = tree.Add(node, "BPG");
    EXPECT_EQ(tree.Level(node), depth);
    std::int32_t visited = 0;
    for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) ++visited;
    EXPECT_EQ(visited, depth + 1);
    const TreeItemId after = tree.Add(0, "after");
    EXPECT_EQ(tree.GetNext(node), after);
    EXPECT_EQ(tree.GetPrev(after), node);
    EXPECT_EQ(tree.FindNodeOnPath(tree.IndexPath(node), "^", NodeTreeX::kPathByIndex), node);
}

}  // namespace
}  // namespace quillmark
