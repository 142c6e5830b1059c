/*
 * Checks fields that place objects, pages and fonts, many of them made of repeating groups. Small
 * builders assemble the bytes of one group, and DecodeBody turns the joined groups into elements
 * framed by BeginRepetition and EndRepetition, which carry the group number from 1. Some groups
 * state their own length and the decoder steps by it, while the font groups have a fixed size. The
 * tests cover signed and unsigned values, elements that depend on the group length, and groups
 * that are broken or too short.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kObp = 0xD3AC6B, kIcp = 0xD3AC7B, kPgp1 = 0xD3ACAF, kPgp2 = 0xD3B1AF, kPpo = 0xD3ADC3,
                        kPtd2 = 0xD3B19B, kFnp = 0xD3AC89, kFno = 0xD3AE89;

// These casts give a literal the integer type that the expected element holds, since a plain
// literal would be an int.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }
// Three-byte two's complement: the mask drops the top byte of the sign extension, so -1 becomes FF
// FF FF and -100 becomes FF FF 9C.
Bytes S24(std::int32_t v) { return be24(static_cast<std::uint32_t>(v) & 0xFFFFFF); }
Bytes S16(std::int32_t v) { return be16(static_cast<std::uint16_t>(v)); }

TEST(PositionFields, NamesOfTheFields)
{
    // The short name of the newer page position is PGP-2, but its long name begins with plain PGP.
    const FieldNames fields[] = {
        {kObp, "OBP", "OBP (Object Area Position, x'D3 AC 6B')"},
        {kIcp, "ICP", "ICP (IM Image Cell Position, x'D3 AC 7B')"},
        {kPgp1, "PGP-1", "PGP-1 (Page Position [Older Format 1], x'D3 AC AF')"},
        {kPgp2, "PGP-2", "PGP (Page Position [Newer Format 2], x'D3 B1 AF')"},
        {kPpo, "PPO", "PPO (Preprocess Presentation Object, x'D3 AD C3')"},
        {kPtd2, "PTD-2", "PTD-2 (Presentation Text Data Descriptor [Newer Format 2], x'D3 B1 9B')"},
        {kFnp, "FNP", "FNP (Font Position, x'D3 AC 89')"},
        {kFno, "FNO", "FNO (Font Orientation, x'D3 AE 89')"},
    };
    ExpectFieldNames(fields);
}

// One OBP group of 23 bytes; `rotations` are the four content orientation bytes.
Bytes ObpGroup(std::int32_t originX, const Bytes& rotations)
{
    // The length byte counts itself: 1 + 3 + 3 + 2 + 2 + 1 + 3 + 3 + 4 + 1 = 23. The 0xFF at
    // offset 11 has no element, so reading it as part of the content origin would show.
    // `rotations` must hold exactly four bytes or the stated length is wrong.
    return Bytes{23} + S24(originX) + S24(200) + be16(0) + be16(0x2D00) + Bytes{0xFF} + S24(5) + S24(-6) +
           rotations + Bytes{1};
}

Expected ObpGroupElements(int r, std::int32_t originX, ElementValue rotationX, ElementValue rotationY)
{
    // The area rotations are expected as raw two-byte numbers, such as 0x2D00, while the content
    // rotations are given in degrees. The caller passes the latter as complete values because
    // known codes are 16-bit and the unknown mark 65535 does not fit that type.
    return {{"BeginRepetition", I16(r)},   {"Length", I16(23)},          {"OriginX", originX},
            {"OriginY", 200},              {"RotationX", 0},             {"RotationY", 0x2D00},
            {"ContentOriginX", 5},         {"ContentOriginY", -6},       {"ContentRotationX", rotationX},
            {"ContentRotationY", rotationY}, {"UsedCoordinates", U8(1)}, {"EndRepetition", I16(r)}};
}

TEST(PositionFields, ObjectAreaPositionGroupsOf23Bytes)
{
    // 24 data bytes: the identifier and one group.
    const Bytes first = ObpGroup(-100, {0x00, 0x5A, 0x2D, 0x00});
    Expected expected = {{"ID", 7}};
    // The X pair 00 5A gives 0 because its second byte is ignored, and the Y pair 2D 00 gives 90.
    const Expected group1 = ObpGroupElements(1, -100, I16(0), I16(90));
    expected.insert(expected.end(), group1.begin(), group1.end());
    EXPECT_EQ(DecodeBody(kObp, Bytes{7} + first), expected);

    // 47 data bytes: a second group from data offset 24; only the first byte
    // of each content orientation counts, any other value is 65535.
    const Expected group2 = ObpGroupElements(2, 300, 65535, 65535);
    // The X pair starts with 5A and the Y pair with 00. Both are unknown for their axis, although
    // 00 is accepted for X in the first group.
    expected.insert(expected.end(), group2.begin(), group2.end());
    EXPECT_EQ(DecodeBody(kObp, Bytes{7} + first + ObpGroup(300, {0x5A, 0x00, 0x00, 0x2D})), expected);
}

TEST(PositionFields, ImageCellAndOlderPagePosition)
{
    // Offsets are unsigned here too: 0xFFFF is 65535, not -1.
    EXPECT_EQ(DecodeBody(kIcp, be16(1) + be16(0xFFFF) + be16(3) + be16(4) + be16(5) + be16(6)),
              (Expected{{"OffsetX", 1},
                        {"OffsetY", 65535},
                        {"CellSizeX", 3},
                        {"CellSizeY", 4},
                        {"FillRectangleX", 5},
                        {"FillRectangleY", 6}}));
    // Unsigned in the older format.
    EXPECT_EQ(DecodeBody(kPgp1, be24(0xFFFFFF) + be24(1440)), (Expected{{"OriginX", 0xFFFFFF}, {"OriginY", 1440}}));
}

// The bytes match the stated length for 10, 11 and 12: ten fixed bytes, then the flags, then the
// last optional byte. For other lengths a test must set the length byte itself.
Bytes PgpGroup(std::uint8_t length, std::uint8_t flags = 0x00, std::uint8_t usePmc = 0x05)
{
    Bytes group = Bytes{length} + S24(-1) + S24(16) + be16(0x5A00) + Bytes{0x01};
    if (length > 10)
        group.push_back(flags);
    if (length > 11)
        group.push_back(usePmc);
    return group;
}

TEST(PositionFields, PagePositionOptionalElementsByGroupLength)
{
    const Expected fixed = {{"OriginX", -1}, {"OriginY", 16}, {"RotationX", 0x5A00}, {"PagePosition", U8(1)}};
    // Builds the elements expected from one group: the frame, the fixed elements shared by all
    // groups, and whatever the length adds.
    auto group = [&](int r, int length, const Expected& optional) {
        Expected e = {{"BeginRepetition", I16(r)}, {"Length", length}};
        e.insert(e.end(), fixed.begin(), fixed.end());
        e.insert(e.end(), optional.begin(), optional.end());
        e.push_back({"EndRepetition", I16(r)});
        return e;
    };
    // The top four bits of 0x20 are the complement of those of 0xD0 in the third group, so each of
    // the four elements changes between the two groups. UsePMC is missing here because a group of
    // 11 bytes ends before it.
    const Expected flags20 = {{"PresentVariableData", true},
                              {"PresentPMCOverlays", true},
                              {"PMCOrigin", "partition"},
                              {"ViewData", false}};
    Expected expected = group(1, 10, {});
    const Expected g2 = group(2, 11, flags20);
    Expected g3 = group(3, 12,
                        {{"PresentVariableData", false},
                         {"PresentPMCOverlays", false},
                         {"PMCOrigin", "page"},
                         {"ViewData", true},
                         {"UsePMC", U8(5)}});
    expected.insert(expected.end(), g2.begin(), g2.end());
    expected.insert(expected.end(), g3.begin(), g3.end());
    // Data offset 0 is not read.
    EXPECT_EQ(DecodeBody(kPgp2, Bytes{0xEE} + PgpGroup(10) + PgpGroup(11, 0x20) + PgpGroup(12, 0xD0)), expected);
}

TEST(PositionFields, PagePositionGroupTooShortEndsTheField)
{
    // A length of 0 would never advance; a length below 10 cannot hold the
    // group's own fields. Either group is shown and ends the field.
    for (const std::uint8_t length : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{9}}) {
        SCOPED_TRACE(static_cast<int>(length));
        Bytes data = Bytes{0x00} + PgpGroup(10);
        // Replaces the length of the first group, which stands at data offset 1 after the unread
        // byte. Its other bytes stay intact, so the length alone makes it invalid.
        data[1] = length;
        // Forty further complete groups follow, so a decoder that carried on after the bad length
        // would have plenty to find, and the count of one proves that it stopped.
        for (int i = 0; i < 40; ++i)
            data = data + PgpGroup(10);
        const Expected body = DecodeBody(kPgp2, data);
        EXPECT_EQ(CountOf(body, "BeginRepetition"), 1U);
        EXPECT_EQ(ValueOf(body, "Length"), ElementValue(std::int32_t{length}));
    }
}

TEST(PositionFields, PreprocessObjectGroupsAndTheirTriplets)
{
    // Six bytes with its length and identifier, which is why the group that carries it states 12 +
    // 6 = 18.
    const Bytes cgcsgid = triplet(0x01, be16(0) + be16(500));
    // Group 1: length 12, no triplets; group 2 holds a triplet; group 3 is
    // cut by an invalid triplet and the next group still starts at its length.
    const Bytes g1 = be16(12) + Bytes{0x5F, 0x00, 0x00, 0xA8} + be24(10) + be24(20);
    const Bytes g2 = be16(18) + Bytes{0x92, 0x00, 0x00, 0x08} + be24(0xFFFFFF) + be24(0) + cgcsgid;
    // The length of 16 covers the 12 fixed bytes and the four of the bad triplet. Triplet decoding
    // gives up inside the group, but the group's length still leads to the next one.
    const Bytes g3 = be16(16) + Bytes{0xFB, 0x00, 0x00, 0x00} + be24(1) + be24(2) + Bytes{0x04, 0x00, 0x00, 0x00};
    const Bytes g4 = be16(12) + Bytes{0x5F, 0x00, 0x00, 0x00} + be24(3) + be24(4);
    const Expected body = DecodeBody(kPpo, g1 + g2 + g3 + g4);

    // Compares the first group alone, both frame elements included. Its flag byte 0xA8 is 1010
    // 1000: the first four bits give the orientations 0, 90, 180 and 270 as true, false, true,
    // false, and the fifth gives PPOPreprocess.
    EXPECT_EQ(Slice(body, "BeginRepetition", "EndRepetition"),
              (Expected{{"BeginRepetition", I16(1)},
                        {"Length", 12},
                        {"ObjectType", U8(0x5F)},
                        {"PPOOrient0", true},
                        {"PPOOrient90", false},
                        {"PPOOrient180", true},
                        {"PPOOrient270", false},
                        {"PPOPreprocess", true},
                        {"OffsetX", 10},
                        {"OffsetY", 20},
                        {"EndRepetition", I16(1)}}));
    EXPECT_EQ(CountOf(body, "BeginRepetition"), 4U);
    EXPECT_EQ(CountOf(body, "CDPID"), 1U);
    EXPECT_EQ(CountOf(body, "TripletInvalid"), 1U);
    EXPECT_EQ(ValuesOf(body, "ObjectType"), (std::vector<ElementValue>{U8(0x5F), U8(0x92), U8(0xFB), U8(0x5F)}));
    // One value per group in order. The offset 0xFFFFFF is unsigned, and the final 3 shows that
    // group 4 was read from its true start after the cut group.
    EXPECT_EQ(ValuesOf(body, "OffsetX"), (std::vector<ElementValue>{10, 0xFFFFFF, 1, 3}));
}

TEST(PositionFields, NewerPresentationTextDescriptor)
{
    // The Y units differ from the X units by one, so a value taken from the wrong place would
    // show. The last two of the 14 bytes give no element.
    const Bytes fixed = Bytes{0x00, 0x01} + be16(14400) + be16(14401) + be24(12240) + be24(15840) + Bytes{0, 0};
    const Expected expected = {{"UnitBaseX", U8(0)},           {"UnitBaseY", U8(1)},      {"PageBaseUnitsX", 14400},
                               {"PageBaseUnitsY", 14401},      {"PageSizeX", 12240},      {"PageSizeY", 15840}};
    EXPECT_EQ(DecodeBody(kPtd2, fixed), expected);
    // The initial text conditions are walked as presentation text.
    DecoderCore core;
    // Uses its own decoder object instead of DecodeBody because the check needs the read position
    // afterwards. A position past the field's end shows that the walk went through the appended
    // control sequence.
    DecodeField(core, kPtd2, fixed + Bytes{0x2B, 0xD3, 0x02, 0xF8});
    EXPECT_GT(core.lngPos, core.lngEnd);
}

TEST(PositionFields, FontPositionGroups)
{
    // The group is 22 bytes and holds no length of its own, yet a Length element with the fixed
    // size is expected. The underscore width is three bytes with the last as a fraction: 0x000280
    // is 640, and 640 / 256 = 2.5.
    const Bytes group = Bytes{0, 0} + S16(-10) + S16(700) + S16(800) + S16(-200) + Bytes(7, 0xEE) + be24(0x000280) +
                        S16(-120);
    const Expected one = {{"BeginRepetition", I16(1)}, {"Length", I16(22)},      {"LowerX", -10},
                          {"CapitalM", 700},           {"MaxAscender", 800},      {"MaxDescender", -200},
                          {"UnderscoreWidth", 2.5},    {"UnderscorePos", -120},   {"EndRepetition", I16(1)}};
    const Expected body = DecodeBody(kFnp, group + group);
    // Nine elements per group make 18. The check must come before the slice and the index below,
    // which would run past a shorter list.
    ASSERT_EQ(body.size(), 18U);
    EXPECT_EQ(Expected(body.begin(), body.begin() + 9), one);
    EXPECT_EQ(body[9].second, ElementValue(I16(2)));
}

// Always 26 bytes, provided that `rotation` holds two. The zero bytes between the values have no
// element.
Bytes FnoGroup(Bytes rotation, std::uint8_t flags)
{
    return Bytes{0, 0} + rotation + S16(-30) + be16(1000) + be16(250) + be16(900) + Bytes{flags, 0} + be16(1000) +
           Bytes{0, 0} + be16(500) + be16(600) + be16(1200) + S16(-5);
}

TEST(PositionFields, FontOrientationNamesByFlags)
{
    // The top three bits of the flags, plus one, give FNIIndex: 0x60 is 011 in those bits, so 3 +
    // 1 = 4. The low four bits are clear, so the font is not kerned and the values carry their Max
    // and Min names.
    EXPECT_EQ(DecodeBody(kFno, FnoGroup({0x2D, 0x00}, 0x60)),
              (Expected{{"BeginRepetition", I16(1)},
                        {"Length", I16(26)},
                        {"CharRotation", I16(90)},
                        {"MaxBaselineOffset", -30},
                        {"MaxCharIncrement", 1000},
                        {"SpaceIncrement", 250},
                        {"MaxBaselineExtend", 900},
                        {"FNIIndex", 4.0},
                        {"FontKerned", false},
                        {"EmSpaceInc", 1000},
                        {"FigureSpace", 500},
                        {"NomCharIncrement", 600},
                        {"DefaultBaselineInc", 1200},
                        {"MinASpace", -5},
                        {"EndRepetition", I16(1)}}));

    // 0x0F sets the low four bits: the font is kerned and three values change to their Uni names
    // with the same numbers. The top three bits are 0, so the index is 1.
    const Expected uniform = DecodeBody(kFno, FnoGroup({0x87, 0x00}, 0x0F));
    EXPECT_EQ(ValueOf(uniform, "CharRotation"), ElementValue(I16(270)));
    EXPECT_EQ(ValueOf(uniform, "FNIIndex"), ElementValue(1.0));
    EXPECT_EQ(ValueOf(uniform, "FontKerned"), ElementValue(true));
    EXPECT_EQ(ValueOf(uniform, "UniBaselineOffset"), ElementValue(-30));
    EXPECT_EQ(ValueOf(uniform, "UniCharIncrement"), ElementValue(1000));
    EXPECT_EQ(ValueOf(uniform, "UniASpace"), ElementValue(-5));
    // The uniform name replaces the other one, so the old name must no longer yield a number.
    EXPECT_FALSE(ValueOf(uniform, "MaxBaselineOffset").IsNumber());

    // An unknown rotation adds nothing; the next group starts 26 bytes on.
    const Expected odd = DecodeBody(kFno, FnoGroup({0x10, 0x00}, 0xE0) + FnoGroup({0x5A, 0x00}, 0x00));
    // Index 2 follows BeginRepetition and Length, where CharRotation would stand for a known code.
    EXPECT_EQ(NamesOf(odd)[2], "MaxBaselineOffset");
    // ValueOf gives the first match: 8 comes from group 1, whose flags 0xE0 give 7 + 1. Group 1
    // has no CharRotation, so the 180 below comes from group 2.
    EXPECT_EQ(ValueOf(odd, "FNIIndex"), ElementValue(8.0));
    EXPECT_EQ(ValueOf(odd, "CharRotation"), ElementValue(I16(180)));
    EXPECT_EQ(CountOf(odd, "EndRepetition"), 2U);
}

}  // namespace
}  // namespace quillmark::testing
