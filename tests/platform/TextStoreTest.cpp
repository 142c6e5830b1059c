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

// More blocks than stay decompressed: two readers by turns, far apart, and
// reads in random order always get their own texts.
TEST(TextStore, TextsReadInTwoPlacesByTurnsReadBackRight)
{
    TextStore store;
    std::vector<std::string> texts;
    std::vector<TextStore::Ref> refs;
    for (int k = 0; k < 8000; ++k) {
        texts.push_back(NoiseText(1000, static_cast<unsigned>(k)));
        refs.push_back(store.Add(texts.back()));
    }
    ASSERT_GT(refs.back().block, 3 * TextStore::kCachedBlocks);
    const std::size_t half = texts.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        ASSERT_EQ(store.View(refs[k]), texts[k]) << k;
        ASSERT_EQ(store.View(refs[k + half]), texts[k + half]) << k + half;
    }
    std::mt19937 random(7);
    for (int n = 0; n < 2000; ++n) {
        const std::size_t k = random() % texts.size();
        ASSERT_EQ(store.View(refs[k]), texts[k]) << k;
    }
}

TEST(TextStore, RepeatedLabelsTakeFarLessRoomThanTheirText)
{
    TextStore store;
    std::size_t raw = 0;
    // Enough blocks that those still waiting to be compressed, counted at
    // their full size, are a small part of the whole.
    for (int k = 0; k < 200'000; ++k) {
        const std::string text = PropertyText(k);
        raw += text.size();
        store.Add(text);
    }
    EXPECT_LT(store.MemoryBytes(), raw / 4);
}

// Sealed blocks are compressed behind the caller: a text reads back the same
// whether its block waits, is being compressed or is done, and the store
// fills again after Clear.
TEST(TextStore, TextsReadBackWhileTheirBlocksAreCompressedBehind)
{
    TextStore store;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> texts;
        std::vector<TextStore::Ref> refs;
        const auto add = [&](std::string text) {
            texts.push_back(std::move(text));
            refs.push_back(store.Add(texts.back()));
        };
        for (int k = 0; k < 60'000; ++k) {
            add(PropertyText(k + round));
            // The last text of the block just sealed, and the first of the open one.
            if (k > 0 && refs[k].block != refs[k - 1].block) {
                ASSERT_EQ(store.View(refs[k - 1]), texts[k - 1]) << k;
                ASSERT_EQ(store.View(refs[k]), texts[k]) << k;
            }
            // Now and then more full blocks at once than may wait, each
            // read back at once and again after the next.
            if (k % 20'000 == 10) {
                for (std::size_t b = 0; b < TextStore::kMaxPendingBlocks + 3; ++b) {
                    add(std::string(TextStore::kBlockSize, static_cast<char>('a' + b)));
                    ASSERT_EQ(store.View(refs.back()), texts.back());
                    ASSERT_EQ(store.View(refs[refs.size() - 2]), texts[texts.size() - 2]);
                }
            }
        }
        ASSERT_GT(refs.back().block, 60u);
        for (std::size_t k = texts.size(); k-- > 0;)
            ASSERT_EQ(store.View(refs[k]), texts[k]) << round << " " << k;
        store.Clear();
        EXPECT_EQ(store.View(refs.back()), "");
    }
}

TEST(TextStore, DestroyingOrClearingWithBlocksWaitingNeitherHangsNorLeaks)
{
    for (int round = 0; round < 10; ++round) {
        TextStore store;
        for (std::size_t b = 0; b < TextStore::kMaxPendingBlocks + 2; ++b)
            store.Add(std::string(TextStore::kBlockSize, static_cast<char>('a' + b)) + PropertyText(round));
        if (round % 2 == 1) {
            store.Clear();
            EXPECT_EQ(store.Get(store.Add("again")), "again");
        }
    }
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
