// The chunked storage of the tree's nodes and node records.
#include <gtest/gtest.h>

#include <string>

#include "platform/nodetree/ChunkedArray.h"

namespace quillmark {
namespace {

// The text and the number both show whether a reused place was built anew: leftovers of an earlier
// element would be seen in either.
struct Item {
    std::string text;
    int number = 0;
};

TEST(ChunkedArray, ElementsStayWhereTheyAreWhileTheArrayGrows) {
    ChunkedArray<Item, 4> items;
    EXPECT_TRUE(items.empty());
    Item& first = items.emplace_back();
    EXPECT_TRUE(first.text.empty());  // value-initialised
    EXPECT_EQ(first.number, 0);
    first.text = "first";
    // With the one added above this makes 11 elements, so chunks of 4 hold the indexes 0 to 3, 4
    // to 7 and 8 to 10.
    for (int i = 1; i < 11; ++i) items.push_back(Item{"item " + std::to_string(i), i});

    ASSERT_EQ(items.size(), 11U);
    EXPECT_EQ(&items[0], &first);  // three chunks later, still in place
    EXPECT_EQ(items[0].text, "first");
    for (int i = 1; i < 11; ++i) {
        EXPECT_EQ(items[static_cast<std::size_t>(i)].number, i);
        EXPECT_EQ(items[static_cast<std::size_t>(i)].text, "item " + std::to_string(i));
    }
    EXPECT_EQ(items.back().number, 10);

    items.clear();
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(items.emplace_back().number, 0);
    EXPECT_EQ(items.size(), 1U);
}

TEST(ChunkedArray, TruncateKeepsTheElementsBeforeInPlace) {
    ChunkedArray<Item, 4> items;
    for (int i = 0; i < 11; ++i) items.push_back(Item{"item " + std::to_string(i), i});
    // Index 4 opens the second chunk and is also the last element that truncate(5) keeps, so it
    // lies right at the cut.
    const Item* fifth = &items[4];
    items.truncate(12);  // none that far: nothing
    EXPECT_EQ(items.size(), 11U);
    items.truncate(5);
    ASSERT_EQ(items.size(), 5U);
    EXPECT_EQ(&items[4], fifth);
    EXPECT_EQ(items[4].text, "item 4");
    EXPECT_EQ(items.back().number, 4);
    // This takes index 5, which held "item 5" and the number 5 before the cut.
    Item& added = items.emplace_back();
    EXPECT_TRUE(added.text.empty());
    EXPECT_EQ(added.number, 0);
    EXPECT_EQ(items.size(), 6U);
}

}  // namespace
}  // namespace quillmark
