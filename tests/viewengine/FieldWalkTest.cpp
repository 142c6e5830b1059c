/*
 * Feeds a short byte stream to WalkFieldsIn and records the identifier and position the callback
 * gets for each field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "viewengine/FieldWalk.h"

using namespace quillmark;

namespace {

// Two fields in X'5A' framing (Begin and End Page Segment, 8 bytes of name
// in the first), then a field cut short.
TEST(FieldWalk, WalksFieldsInMemoryUntilTheFramingBreaks)
{
    // The first field takes X'5A' plus 16 bytes, so the second starts at 17. The third announces
    // 32 bytes but has 7, so it is not reported.
    std::vector<std::uint8_t> bytes{0x5A, 0x00, 0x10, 0xD3, 0xA8, 0x5F, 0x00, 0x00, 0x00,
                                    0xE2, 0xF1, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40,
                                    0x5A, 0x00, 0x08, 0xD3, 0xA9, 0x5F, 0x00, 0x00, 0x00,
                                    0x5A, 0x00, 0x20, 0xD3, 0xA9, 0x5F, 0x00, 0x00};
    std::vector<std::uint32_t> ids;
    std::vector<std::int64_t> positions;
    WalkFieldsIn(bytes, 100, [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t at) {
        ids.push_back(id);
        positions.push_back(at);
        EXPECT_GE(field.size(), 8u);
        return true;
    });
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{0xD3A85F, 0xD3A95F}));
    EXPECT_EQ(positions, (std::vector<std::int64_t>{0, 17}));

    // With 1 instead of 100 the walk ends after one field, although the callback returns true.
    ids.clear();
    WalkFieldsIn(bytes, 1, [&](std::uint32_t id, std::span<const std::uint8_t>, std::int64_t) {
        ids.push_back(id);
        return true;
    });
    EXPECT_EQ(ids.size(), 1u);
}

}  // namespace
