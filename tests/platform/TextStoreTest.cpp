// The compressed store of the tree's node texts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/nodetree/TextStore.h"

namespace quillmark {
namespace {

// A property text like those of the parse: labels that repeat, numbers that change.
std::string PropertyText(int number)
{
    return "Structured Field:\tBPT (Begin Presentation Text)\r\nStart byte:\t" + std::to_string(number * 137) +
           "\r\nLength:\t" + std::to_string(number % 997) + "\r\n\r\nName: TXT" + std::to_string(number) + "\r\n";
}

std::string NoiseText(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text)
        c = static_cast<char>(random());
    return text;
}

TEST(TextStore, EveryTextReadsBackInAnyOrderAcrossSealedBlocks)
{
    TextStore store;
    std::vector<std::string> texts;
    std::vector<TextStore::Ref> refs;
    // Many small texts, the empty one, one of exactly a block, one over a
    // block, and noise that does not shrink.
    for (int k = 0; k < 5000; ++k) {
        texts.push_back(k % 1000 == 1   ? std::string()
                        : k == 2000     ? std::string(TextStore::kBlockSize, 'x')
                        : k == 3000     ? std::string(3 * TextStore::kBlockSize + 5, 'y')
                        : k % 1000 == 7 ? NoiseText(20'000, static_cast<unsigned>(k))
                                        : PropertyText(k));
        refs.push_back(store.Add(texts.back()));
    }
    EXPECT_GT(refs.back().block, 5u);
    for (std::size_t k = 0; k < texts.size(); ++k)
        ASSERT_EQ(store.Get(refs[k]), texts[k]) << k;
    for (std::size_t k = texts.size(); k-- > 0;)
        ASSERT_EQ(store.View(refs[k]), texts[k]) << k;
    for (std::size_t k = 0; k < texts.size(); k += 617)
        ASSERT_EQ(store.Get(refs[(k * 7919) % texts.size()]), texts[(k * 7919) % texts.size()]);
}

TEST(TextStore, RepeatedLabelsTakeFarLessRoomThanTheirText)
{
    TextStore store;
    std::size_t raw = 0;
    for (int k = 0; k < 20'000; ++k) {
        const std::string text = PropertyText(k);
        raw += text.size();
        store.Add(text);
    }
    EXPECT_LT(store.MemoryBytes(), raw / 4);
}

TEST(TextStore, AppendMakesANewTextAndLeavesTheOldOne)
{
    TextStore store;
    const TextStore::Ref first = store.Add("Data");
    const TextStore::Ref longer = store.Append(first, "Colour resource\r\n");
    EXPECT_EQ(store.Get(first), "Data");
    EXPECT_EQ(store.Get(longer), "DataColour resource\r\n");
    EXPECT_EQ(store.Append(first, ""), first);
    EXPECT_EQ(store.Get(store.Append(TextStore::Ref{}, "only")), "only");
}

TEST(TextStore, ClearDropsTheTextsAndAReferenceBeyondThemReadsEmpty)
{
    TextStore store;
    TextStore::Ref ref;
    for (int k = 0; k < 2000; ++k)
        ref = store.Add(PropertyText(k));
    store.Clear();
    EXPECT_EQ(store.View(ref), "");
    EXPECT_EQ(store.Get(TextStore::Ref{7, 0, 3}), "");
    const TextStore::Ref again = store.Add("again");
    EXPECT_EQ(store.Get(again), "again");
}

}  // namespace
}  // namespace quillmark
