/*
 * Checks that MapSpace turns a mapping option and the sizes of area and space into scales and
 * offsets, and that FindMappingOption picks such an option out of raw triplets.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "viewengine/ObjectMapping.h"

using namespace quillmark;

namespace {

struct MappingCase {
    MappingOption option;
    double scaleX, scaleY, offsetX, offsetY;
    bool replicate;
};

// A space of 100 x 50 twips in an area of 400 x 400 twips.
TEST(ObjectMapping, PlacesTheSpaceInTheAreaAsTheOptionSays)
{
    // ScaleToFit takes the smaller of 400 / 100 and 400 / 50 for both axes, so the space becomes
    // 400 x 200 and the 200 left over in height is halved into an offset of 100.
    const MappingCase cases[] = {
        {MappingOption::Position, 1, 1, 0, 0, false},
        {MappingOption::PositionAndTrim, 1, 1, 0, 0, false},
        {MappingOption::ScaleToFit, 4, 4, 0, 100, false},
        {MappingOption::ScaleToFill, 4, 8, 0, 0, false},
        {MappingOption::CenterAndTrim, 1, 1, 150, 175, false},
        {MappingOption::ReplicateAndTrim, 1, 1, 0, 0, true},
    };
    for (const MappingCase& c : cases) {
        const SpaceMapping m = MapSpace(c.option, 400, 400, 100, 50);
        SCOPED_TRACE(static_cast<int>(c.option));
        EXPECT_DOUBLE_EQ(m.scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(m.scaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(m.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(m.offsetY, c.offsetY);
        EXPECT_EQ(m.replicate, c.replicate);
    }
}

TEST(ObjectMapping, ASpaceOrAreaOfNoSizeKeepsScaleOne)
{
    for (const MappingOption option : {MappingOption::ScaleToFit, MappingOption::ScaleToFill}) {
        EXPECT_DOUBLE_EQ(MapSpace(option, 400, 400, 0, 50).scaleX, 1.0);
        EXPECT_DOUBLE_EQ(MapSpace(option, 0, 400, 100, 50).scaleY, 1.0);
    }
}

TEST(ObjectMapping, FindsTheOptionAmongTheTriplets)
{
    // Each triplet starts with its own length: the four bytes with identifier 0x4B are stepped
    // over, then the three bytes with identifier 0x04 carry 0x30.
    const std::array<std::uint8_t, 7> triplets{0x04, 0x4B, 0x00, 0x03, 0x03, 0x04, 0x30};
    MappingOption option = MappingOption::Position;
    ASSERT_TRUE(FindMappingOption(triplets, option));
    EXPECT_EQ(option, MappingOption::CenterAndTrim);
    EXPECT_FALSE(FindMappingOption(std::span(triplets).first(4), option));
    // The length byte says three but only two bytes are there, so no option may be read.
    const std::array<std::uint8_t, 2> cut{0x03, 0x04};
    EXPECT_FALSE(FindMappingOption(cut, option));
}

}  // namespace
