/*
 * Builds the bodies of four kinds of structured field byte by byte, decodes them and compares the
 * resulting elements, in order, with expected lists. The colour table tests assemble groups and
 * their expected elements from small helpers, and state each group's length by hand so that it can
 * also be too short. The link tests check that a URL is reported according to the link type and
 * the type of the group around it. Several tests put further groups behind an odd one, because
 * where the decoder goes on, or stops, is part of what they check.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kCat = 0xD3B077, kPfc = 0xD3B288, kIel = 0xD3B2A7, kLle = 0xD3B490;

constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// A small valid triplet for tests that only need one to be found; they check where it starts, not
// what it holds.
Bytes Cgcsgid(std::uint16_t codepage) { return triplet(0x01, be16(0) + be16(codepage)); }

TEST(ColourFidelityLinkFields, Names)
{
    const FieldNames fields[] = {
        {kCat, "CAT", "CAT (Color Attribute Table, x'D3 B0 77')"},
        {kPfc, "PFC", "PFC (Presentation Fidelity Control, x'D3 B2 88')"},
        {kIel, "IEL", "IEL (Index Element, x'D3 B2 A7')"},
        {kLle, "LLE", "LLE (Link Logical Element, x'D3 B4 90')"},
    };
    ExpectFieldNames(fields);
}

// A colour group: length, type, flags, colour space, start index, bit counts
// (10 bytes), then whatever follows (the entry size and entries of type 1).
Bytes ColourGroup(std::uint8_t length, std::uint8_t type, std::uint32_t start, const Bytes& bits,
                  const Bytes& rest = {})
{
    // The length is written as given, not worked out from the bytes, so the caller must keep the
    // two in step unless a mismatch is wanted. The header comes to 10 bytes only if bits holds
    // exactly three: 4 single bytes, 3 for the start index and 3 counts.
    return Bytes{length, type, 0x80, 0x01} + be24(start) + bits + rest;
}

// k counts the entries of one group from 1, while index runs on from the group's start index: with
// a start of 5, the second entry is k 2 and index 6.
Expected Entry(int k, std::int32_t index, std::int32_t red, std::int32_t green, std::int32_t blue)
{
    return {{"BeginColor", I16(k)},  {"ColorIndex", index},     {"IntensityRed", red},
            {"Intensity", I16(0)},   {"IntensityGreen", green}, {"Intensity", I16(0)},
            {"IntensityBlue", blue}, {"Intensity", I16(0)},     {"EndColor", I16(k)}};
}

Expected Concat(std::initializer_list<Expected> parts)
{
    Expected all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Expected BitCounts(int red, int green, int blue)
{
    // The shift is done in int, so a count must stay below 31. The case with 33 bits therefore
    // compares only the entry and does not use this helper.
    return {{"RedBits", I16(red)},     {"Steps", 1.0 * (1 << red)},   {"GreenBits", I16(green)},
            {"Steps", 1.0 * (1 << green)}, {"BlueBits", I16(blue)}, {"Steps", 1.0 * (1 << blue)}};
}

TEST(ColourFidelityLinkFields, ColourTableWithEntriesAndDescription)
{
    // Group 1: type 1, 17 bytes, bit counts 8, 8, 8, entries of 3 bytes: two
    // entries. Group 2 starts 17 bytes on: type 2, described by its bit counts.
    const Bytes data = Bytes{0x40, 0x07, 0xEE} + ColourGroup(17, 1, 5, {8, 8, 8}, {3, 10, 20, 30, 40, 50, 60}) +
                       ColourGroup(10, 2, 0x20, {8, 8, 8});
    // The start index shows up differently by type: type 1 numbers its entries from it, while type
    // 2 reports it as StartIndex beside ColorCount, which is 256 * 256 * 256 = 16777216. The third
    // byte, X'EE', appears in no element.
    EXPECT_EQ(DecodeBody(kCat, data),
              Concat({{{"ResetColorTable", true},
                       {"LCTID", U8(7)},
                       {"BeginRepetition", I16(1)},
                       {"Length", 17},
                       {"Type", U8(1)},
                       {"ColorSpace", U8(1)}},
                      BitCounts(8, 8, 8),
                      Entry(1, 5, 10, 20, 30),
                      Entry(2, 6, 40, 50, 60),
                      {{"EndRepetition", I16(1)},
                       {"BeginRepetition", I16(2)},
                       {"Length", 10},
                       {"Type", U8(2)},
                       {"ColorMixing", true},
                       {"ColorSpace", U8(1)},
                       {"ColorCount", 16777216.0},
                       {"StartIndex", 0x20}},
                      BitCounts(8, 8, 8),
                      {{"EndRepetition", I16(2)}}}));
}

TEST(ColourFidelityLinkFields, ColourEntryComponentSizes)
{
    // A component takes its bit count rounded up to whole bytes, so 1, 9 and 16 bits take 1 + 2 +
    // 2 = 5 bytes. The component of 33 bits still takes up its 5 bytes although it reads as 0;
    // otherwise X'44' would not be found as green.
    const struct {
        const char* name;
        Bytes bits;
        Bytes entry;
        Expected expected;
    } cases[] = {
        // 12 bits take two bytes, 4 one byte, 0 none (the value is 0).
        {"12, 4, 0", {12, 4, 0}, {0x01, 0x23, 0x0F}, Entry(1, 0, 0x123, 15, 0)},
        {"1, 9, 16", {1, 9, 16}, {0x01, 0x01, 0xFF, 0xAB, 0xCD}, Entry(1, 0, 1, 0x1FF, 0xABCD)},
        {"more than 32 bits read as 0", {33, 8, 0}, {1, 2, 3, 4, 5, 0x44}, Entry(1, 0, 0, 0x44, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = static_cast<std::uint8_t>(c.entry.size());
        // The group's length is the 10-byte header, the entry size byte and one entry, so exactly
        // one entry fits: 14 for an entry of 3 bytes.
        const Expected body =
            DecodeBody(kCat, Bytes{0, 1, 0} + ColourGroup(static_cast<std::uint8_t>(11 + size), 1, 0, c.bits,
                                                          Bytes{size} + c.entry));
        EXPECT_EQ(Slice(body, "BeginColor", "EndColor"), c.expected);
        EXPECT_EQ(CountOf(body, "BeginColor"), 1U);
    }
}

TEST(ColourFidelityLinkFields, ColourGroupsThatHoldNoEntries)
{
    // Up to 11 bytes hold no entry; an entry size of 0 holds none either
    // (and the group still advances by its length).
    const Bytes data = Bytes{0, 1, 0} + ColourGroup(11, 1, 0, {8, 8, 8}, {3}) + ColourGroup(10, 1, 0, {8, 8, 8}) +
                       ColourGroup(20, 1, 0, {8, 8, 8}, Bytes(10, 0x00)) + ColourGroup(10, 2, 0, {1, 1, 1});
    const Expected body = DecodeBody(kCat, data);
    // All four groups are found only if the first three advance by their own lengths of 11, 10 and
    // 20. The colour count comes from the last group, the only one of type 2: 2 * 2 * 2 = 8.
    EXPECT_EQ(CountOf(body, "BeginRepetition"), 4U);
    EXPECT_EQ(CountOf(body, "BeginColor"), 0U);
    EXPECT_EQ(ValueOf(body, "ColorCount"), ElementValue(8.0));
}

TEST(ColourFidelityLinkFields, ColourGroupTooShortEndsTheTable)
{
    // A length of 0 would never advance; below 10 a group cannot hold its header.
    for (const std::uint8_t length : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{9}}) {
        SCOPED_TRACE(static_cast<int>(length));
        // Only the stated length is short, as the helper still writes all 10 bytes. The thirty
        // whole groups behind it would add repetitions if the decoder carried on.
        Bytes data = Bytes{0, 1, 0} + ColourGroup(length, 2, 0, {8, 8, 8});
        for (int i = 0; i < 30; ++i)
            data = data + ColourGroup(10, 2, 0, {8, 8, 8});
        const Expected body = DecodeBody(kCat, data);
        // The short group is still announced with its number and length before the table ends.
        EXPECT_EQ(CountOf(body, "BeginRepetition"), 1U);
        EXPECT_EQ(ValueOf(body, "Length"), ElementValue(std::int32_t{length}));
    }
}

TEST(ColourFidelityLinkFields, FidelityControlAndIndexElement)
{
    // Only the top bit of the first byte decides: set gives 1, clear gives 2. X'80' in the second
    // byte therefore changes nothing, and a single byte after the four fixed ones yields no
    // triplet.
    EXPECT_EQ(DecodeBody(kPfc, {0x00, 0x80, 0x00, 0x00}), (Expected{{"ResetFidelity", I16(2)}}));
    EXPECT_EQ(DecodeBody(kPfc, {0x80, 0x7F, 0xFF, 0xFF, 0x03}), (Expected{{"ResetFidelity", I16(1)}}));
    const Expected withTriplets = DecodeBody(kPfc, Bytes{0x00, 0x00, 0x00, 0x00} + Cgcsgid(500));
    EXPECT_EQ(NamesOf(withTriplets)[1], "TripletStartbyte");
    // Triplets follow the four fixed bytes, hence 9 + 4 = 13. The index element has no fixed part,
    // so its first triplet starts at 9.
    EXPECT_EQ(ValueOf(withTriplets, "TripletStartbyte"), ElementValue(std::int64_t{13}));

    EXPECT_TRUE(DecodeBody(kIel, {0x06}).empty());
    EXPECT_EQ(ValueOf(DecodeBody(kIel, Cgcsgid(500)), "TripletStartbyte"), ElementValue(std::int64_t{9}));
}

TEST(ColourFidelityLinkFields, HyperlinksOnlyInTheLinkAttributesOfAHyperlink)
{
    // The decoder object is kept here, unlike in the DecodeBody tests, so that its link attribute
    // flag can be read after the field: it must not stay set for the next one.
    DecoderCore core;
    const Bytes groups = LinkGroup(1, Url("http://a.example")) + LinkGroup(3, Url("http://b.example")) +
                         LinkGroup(2, {}) + LinkGroup(3, Url("http://c.example") + Url("http://d.example"));
    const Expected link = FamilyElements(DecodeField(core, kLle, Bytes{0x01, 0x00} + groups));
    EXPECT_FALSE(core.bolLinkAttributes);

    // The length of 23 is the 3-byte group header plus a URL triplet of 20 bytes, 16 of them the
    // address.
    EXPECT_EQ(Expected(link.begin(), link.begin() + 4),
              (Expected{{"LinkType", I16(1)}, {"BeginRepetitionTRP", I16(1)}, {"Length", 23}, {"GroupType", I16(1)}}));
    // Group type 3 turns a URL into a Hyperlink, and both URLs of the last group count. The URL in
    // the group of type 1 becomes plain Content.
    EXPECT_EQ(ValuesOf(link, "Hyperlink"),
              (std::vector<ElementValue>{"http://b.example", "http://c.example", "http://d.example"}));
    EXPECT_EQ(ValuesOf(link, "Content"), (std::vector<ElementValue>{"http://a.example"}));
    EXPECT_EQ(CountOf(link, "EndRepetitionTRP"), 4U);
    // The group of 3 bytes has no triplets, and the next group follows right after it.
    const auto third = std::find(link.begin(), link.end(),
                                 std::pair<std::string, ElementValue>{"BeginRepetitionTRP", I16(3)});
    ASSERT_LE(third + 5, link.end());
    EXPECT_EQ(Expected(third, third + 5), (Expected{{"BeginRepetitionTRP", I16(3)},
                                                    {"Length", 3},
                                                    {"GroupType", I16(2)},
                                                    {"EndRepetitionTRP", I16(3)},
                                                    {"BeginRepetitionTRP", I16(4)}}));

    // Another link type shows no hyperlinks at all.
    const Expected other = DecodeBody(kLle, Bytes{0x02, 0x00} + groups);
    // The same four URLs all come out as Content, even those in groups of type 3, so the group
    // type alone is not enough.
    EXPECT_EQ(CountOf(other, "Hyperlink"), 0U);
    EXPECT_EQ(CountOf(other, "Content"), 4U);
}

TEST(ColourFidelityLinkFields, LinkGroupCutByAnInvalidTriplet)
{
    // The invalid triplet ends its group's triplets; the next group starts at
    // the group's length as usual.
    const Bytes groups = LinkGroup(3, Bytes{0x04, 0x00, 0x00, 0x00} + Url("http://x.example")) +
                         LinkGroup(3, Url("http://y.example"));
    const Expected link = DecodeBody(kLle, Bytes{0x01, 0x00} + groups);
    EXPECT_EQ(CountOf(link, "TripletInvalid"), 1U);
    EXPECT_EQ(CountOf(link, "BeginRepetitionTRP"), 2U);
    // The URL behind the invalid triplet is not reached, so the hyperlink found is the second
    // group's.
    EXPECT_EQ(ValueOf(link, "Hyperlink"), ElementValue("http://y.example"));
}

}  // namespace
}  // namespace quillmark::testing
