#include "decoder/NamedCodes.h"
#include "decoder/TripletRegistry.h"
#include "tests/decoder/TripletRunSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quillmark::testing {
namespace {

// The triplets whose content the decoder takes apart, by family: every
// triplet that has a name.
constexpr std::uint8_t kDecodedTriplets[] = {
    0x01,                                                  // code page
    0x02, 0x36,                                            // names
    0x04, 0x10, 0x18, 0x21, 0x22, 0x24, 0x25, 0x2D,        // identification
    0x43, 0x45, 0x46, 0x47,                                //
    0x1D, 0x1F, 0x20, 0x26, 0x27, 0x4B, 0x4C, 0x4D,        // fonts and orientation
    0x4E,                                                  // colour specification
    0x50, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5D, 0x5E,        // extents, offsets and counts
    0x62, 0x63, 0x64, 0x65, 0x72,                          // time stamps, origins, comments
    0x68, 0x6C, 0x6D, 0x70, 0x71, 0x73, 0x74, 0x75,        // presentation and media
    0x78, 0x79, 0x7C, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x84,  //
    0x69, 0x7B, 0x7E, 0x93,                                // bar codes and graphics descriptors
    0x85, 0x86, 0x87, 0x88, 0x8E, 0x96,                    // finishing and fidelity
    0x89, 0x8A, 0x8B, 0x8C, 0x8F, 0x91, 0x94, 0x95, 0x97,  // objects, fonts, locales
    0x9A, 0x9C, 0x9D, 0xFF,                                //
};

TEST(DecodedTriplets, EveryNamedTripletHasADecoderAndNoOtherHas)
{
    std::array<bool, 256> listed{};
    for (const std::uint8_t id : kDecodedTriplets) {
        EXPECT_FALSE(listed[id]) << "x'" << HexByte(id) << "' listed twice";
        listed[id] = true;
    }
    for (int id = 0; id < 256; ++id) {
        const auto byte = static_cast<std::uint8_t>(id);
        SCOPED_TRACE("x'" + HexByte(byte) + "'");
        EXPECT_EQ(IsKnownTripletId(byte), listed[byte]);
        EXPECT_EQ(TripletRegistry::Default().Find(byte) != nullptr, listed[byte]);
    }
}

TEST(DecodedTriplets, NoneIsShownAsUnknownOrAsBareBytes)
{
    for (const std::uint8_t id : kDecodedTriplets) {
        SCOPED_TRACE("x'" + HexByte(id) + "'");
        EXPECT_TRUE(IsKnownTripletId(id));
        EXPECT_NE(TripletRegistry::Default().Find(id), nullptr);
        // Every length from the shortest to one past the longest layout: a
        // frame of its own, never an unknown triplet, and the run goes on.
        for (std::uint8_t length = 2; length <= 66; ++length) {
            Bytes run(length, 0);
            run[0] = length;
            run[1] = id;
            run = run + Bytes{0x04, 0x9D, 0x00, 0x00};
            const Expected e = DecodeTripletRun(run);
            EXPECT_EQ(CountOf(e, "TripletUnknown"), 0u);
            if (id == 0x10 && length < 4)
                continue;  // too short to classify anything: shown as invalid
            // The checksum triplet's label tells its format: x'63-1' or x'63-2'.
            const ElementValue begin = ValueOf(e, "BeginTriplet");
            ASSERT_TRUE(begin.IsString()) << int(length);
            EXPECT_TRUE(begin.AsString().starts_with("x'" + HexByte(id))) << begin.AsString() << " " << int(length);
            EXPECT_EQ(CountOf(e, "EndTriplet"), 2u) << int(length);
            // Never the content's bytes alone: the triplet's elements or its
            // content text stand for them (a triplet too short for any
            // element shows none).
            const Expected own = TripletFields(e);
            EXPECT_TRUE(own.empty() || std::any_of(own.begin(), own.end(),
                                    [](const auto& element) { return element.first != "HexCode"; }))
                << int(length);
        }
    }
}

}  // namespace
}  // namespace quillmark::testing
