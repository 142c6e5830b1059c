// Every structured-field identifier that the scanner accepts is decoded by a
// family of its own, whatever its data.

#include "decoder/NamedCodes.h"
#include "decoder/StructuredFieldIds.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace quillmark::testing {
namespace {

// Identifiers whose families are not decoded yet; they still decode as
// "Unknown". Each family that lands takes its identifiers off this list.
const std::set<std::uint32_t>& NotDecodedYet()
{
    static const std::set<std::uint32_t> ids = [] {
        std::set<std::uint32_t> all;
        all.insert({
            // Font and code page indexes and maps: CPI, FNI, CFI, FNM, FNN.
            0xD38C87, 0xD38C89, 0xD38C8A, 0xD3A289, 0xD3AB89,
            // Descriptors: OBD, IID, CPD, MDD, FND, CDD, PTD-1, PGD, FGD, DXD, LND, BDD/BSD, IDD.
            0xD3A66B, 0xD3A67B, 0xD3A687, 0xD3A688, 0xD3A689, 0xD3A692, 0xD3A69B, 0xD3A6AF, 0xD3A6C5,
            0xD3A6E3, 0xD3A6E7, 0xD3A6EB, 0xD3A6FB,
            // Controls: IOC, CPC, MMC, FNC, CFC, CTC, PEC, PMC, CCP.
            0xD3A77B, 0xD3A787, 0xD3A788, 0xD3A789, 0xD3A78A, 0xD3A79B, 0xD3A7A8, 0xD3A7AF, 0xD3A7CA,
        });
        return all;
    }();
    return ids;
}

std::uint32_t FullId(const StructuredFieldId& id)
{
    return 0xD30000U | static_cast<std::uint32_t>(id.type << 8 | id.category);
}

TEST(AllIdentifiers, NoneDecodesAsUnknown)
{
    const Bytes samples[] = {{}, {0x00}, Bytes(16, 0x40), Bytes(80, 0x00) + triplet(0x01, be16(0) + be16(500))};
    for (const StructuredFieldId& id : KnownStructuredFieldIds()) {
        const std::uint32_t full = FullId(id);
        const bool expectUnknown = NotDecodedYet().contains(full);
        SCOPED_TRACE(HexByte(id.type) + HexByte(id.category));
        for (const Bytes& data : samples) {
            DecoderCore core;
            const Expected all = DecodeField(core, full, data);
            EXPECT_EQ(CountOf(all, "Unknown"), expectUnknown ? 1U : 0U);
            if (!expectUnknown) {
                EXPECT_TRUE(ValueOf(all, "NodeText").IsString());
                EXPECT_TRUE(ValueOf(all, "SFName").IsString());
            }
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
