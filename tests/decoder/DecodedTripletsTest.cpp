#include "decoder/NamedCodes.h"
#include "decoder/TripletRegistry.h"
#include "tests/decoder/TripletRunSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

// The triplets whose content the decoder takes apart, by family. A family
// that gets its decoders adds its identifiers here; once every known
// identifier has one, this list is the whole of IsKnownTripletId.
constexpr std::uint8_t kDecodedTriplets[] = {
    0x01,                    // code page
    0x02, 0x36,              // names
    0x10, 0x18, 0x21,        // identification
    0x4E,                    // colour specification
    0x69, 0x7B, 0x7E, 0x93,  // bar codes and graphics descriptors
    0x85, 0x86, 0x87, 0x88, 0x8E, 0x96,  // finishing and fidelity
    0x89, 0x8A, 0x8B, 0x8C, 0x8F, 0x91, 0x94, 0x95, 0x97, 0x9A, 0x9C, 0x9D, 0xFF,  // objects, fonts, locales
};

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
            EXPECT_EQ(ValueOf(e, "BeginTriplet"), ElementValue("x'" + HexByte(id) + "'")) << int(length);
            EXPECT_EQ(CountOf(e, "EndTriplet"), 2u) << int(length);
        }
    }
}

}  // namespace
}  // namespace quillmark::testing
