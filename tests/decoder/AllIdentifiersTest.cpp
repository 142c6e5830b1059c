// Every structured-field identifier that the scanner accepts is decoded by a
// family of its own, whatever its data.

#include "decoder/NamedCodes.h"
#include "decoder/StructuredFieldIds.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quillmark::testing {
namespace {

std::uint32_t FullId(const StructuredFieldId& id)
{
    return 0xD30000U | static_cast<std::uint32_t>(id.type << 8 | id.category);
}

TEST(AllIdentifiers, NoneDecodesAsUnknown)
{
    const Bytes samples[] = {{}, {0x00}, Bytes(16, 0x40), Bytes(80, 0x00) + triplet(0x01, be16(0) + be16(500))};
    for (const StructuredFieldId& id : KnownStructuredFieldIds()) {
        const std::uint32_t full = FullId(id);
        SCOPED_TRACE(HexByte(id.type) + HexByte(id.category));
        for (const Bytes& data : samples) {
            DecoderCore core;
            const Expected all = DecodeField(core, full, data);
            EXPECT_EQ(CountOf(all, "Unknown"), 0U);
            EXPECT_TRUE(ValueOf(all, "NodeText").IsString());
            EXPECT_TRUE(ValueOf(all, "SFName").IsString());
        }
    }
}

TEST(AllIdentifiers, RandomDataEndsWithBoundedElements)
{
    // Lengths of 0, groups cut short, counts and sizes of any value: every
    // field ends, and what it adds stays in proportion to its bytes.
    std::mt19937 random(2024);
    for (const StructuredFieldId& id : KnownStructuredFieldIds()) {
        SCOPED_TRACE(HexByte(id.type) + HexByte(id.category));
        for (int round = 0; round < 40; ++round) {
            Bytes data(random() % (round < 30 ? 120 : 3000));
            for (auto& b : data)
                b = static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random());
            DecoderCore core;
            const Expected all = DecodeField(core, FullId(id), data);
            ASSERT_LE(all.size(), 40 * data.size() + 3000);
            EXPECT_FALSE(core.bolLinkAttributes);
        }
    }
}

}  // namespace
}  // namespace quillmark::testing
