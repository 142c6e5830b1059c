// The tree model short of memory: a reset that cannot have a new block of
// nodes leaves a valid, empty tree.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

#include "platform/nodetree/NodeTreeX.h"

namespace {

// The aligned blocks of this program (the tree's chunks of nodes), which a
// test can have fail, as a machine out of memory does.
std::atomic<bool> bolNoAlignedBlocks{false};

}  // namespace

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return bolNoAlignedBlocks ? nullptr : ::memalign(alignment, size);
}

namespace quillmark {
namespace {

class NoAlignedBlocks {
public:
    NoAlignedBlocks() { bolNoAlignedBlocks = true; }
    ~NoAlignedBlocks() { bolNoAlignedBlocks = false; }
    NoAlignedBlocks(const NoAlignedBlocks&) = delete;
    NoAlignedBlocks& operator=(const NoAlignedBlocks&) = delete;
};

TEST(NodeTreeMemory, ATreeClearedWithoutMemoryLeftIsEmptyAndTakesNodesAgain) {
    NodeTreeX tree;
    const TreeItemId root = tree.Add(0, "root");
    for (int k = 0; k < 100'000; ++k) tree.Add(root, "node");  // a few chunks of nodes
    {
        const NoAlignedBlocks failing;
        ASSERT_NO_THROW(tree.Clear());
        EXPECT_EQ(tree.Count(), 0);
        EXPECT_EQ(tree.GetFirstNode(), 0);
        EXPECT_EQ(tree.ChildCount(0), 0);
        const TreeItemId again = tree.Add(0, "again");
        EXPECT_EQ(tree.Count(), 1);
        EXPECT_EQ(tree.Level(again), 0);
        EXPECT_EQ(tree.IndexPath(again), "0");
    }
    EXPECT_EQ(tree.Text(tree.Add(tree.GetFirstNode(), "child")), "child");
    EXPECT_EQ(tree.Count(), 2);
}

}  // namespace
}  // namespace quillmark
