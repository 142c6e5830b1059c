/*
 * Checks descriptor fields that begin with measurement units and sizes at fixed offsets, some of
 * them followed by triplets. DecodeBody takes a field identifier and the data bytes and returns
 * the named elements in order. The tests append one shared triplet to see where the fixed part
 * ends: its code page value of 500 shows up if triplets are decoded there, and an exact match
 * without it shows that they are not. Other cases shorten the data to fix which elements a cut
 * field still gives.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kPGD = 0xD3A6AF, kPTD1 = 0xD3A69B, kMDD = 0xD3A688, kCDD = 0xD3A692, kOBD = 0xD3A66B,
                        kIID = 0xD3A67B;

// A Coded Graphic Character Set triplet: seven elements when decoded.
const Bytes kTriplet = CodePage500Triplet();

// Tells that at least one triplet was decoded, whatever its content, for tests that compare the
// fixed elements separately.
bool HasTriplet(const Expected& elements)
{
    return std::ranges::any_of(elements, [](const auto& e) { return e.first == "BeginTriplet"; });
}

TEST(PageMediumDescriptors, Names)
{
    // The hex digits in each long name repeat the identifier, so the two must be changed together.
    static constexpr FieldNames kNames[] = {
        {kPGD, "PGD", "PGD (Page Descriptor, x'D3 A6 AF')"},
        {kPTD1, "PTD-1", "PTD-1 (Presentation Text Descriptor [Older Format 1], x'D3 A6 9B')"},
        {kMDD, "MDD", "MDD (Medium Descriptor, x'D3 A6 88')"},
        {kCDD, "CDD", "CDD (Container Data Descriptor, x'D3 A6 92')"},
        {kOBD, "OBD", "OBD (Object Area Descriptor, x'D3 A6 6B')"},
        {kIID, "IID", "IID (IM Image Input Descriptor, x'D3 A6 7B')"},
    };
    ExpectFieldNames(kNames);
}

TEST(PageMediumDescriptors, PageDescriptorFieldsAndTriplets)
{
    // The sizes lie on either side of the 16-bit limit, which proves that all three bytes are
    // read: two bytes of 0x00FFFF would give 255. The three zero bytes at the end complete the
    // 15-byte fixed part and yield no element.
    const Bytes fixed = Bytes{0x00, 0x01} + be16(14400) + be16(14400) + be24(0x00FFFF) + be24(0x010000) +
                        Bytes{0, 0, 0};
    const Expected expected = {{"UnitBaseX", std::uint8_t{0}},       {"UnitBaseY", std::uint8_t{1}},
                               {"PageBaseUnitsX", 14400},            {"PageBaseUnitsY", 14400},
                               {"PageSizeX", 65535},                 {"PageSizeY", 65536}};
    EXPECT_EQ(DecodeBody(kPGD, fixed), expected);
    // A single byte after the fixed part is no triplet.
    EXPECT_EQ(DecodeBody(kPGD, fixed + Bytes{0x05}), expected);
    // Triplets start at offset 15. Their elements come after the six fixed ones, so the first six
    // are compared as a slice.
    const Expected withTriplet = DecodeBody(kPGD, fixed + kTriplet);
    EXPECT_EQ(Expected(withTriplet.begin(), withTriplet.begin() + 6), expected);
    EXPECT_EQ(ValueOf(withTriplet, "CDPID"), ElementValue(500));
}

TEST(PageMediumDescriptors, OlderTextDescriptorHasTwoByteSizes)
{
    // Sizes take two bytes here and are unsigned: 0xFFFF is 65535. A three-byte read would run
    // into the next value. The exact match also shows that the appended triplet is ignored.
    EXPECT_EQ(DecodeBody(kPTD1, Bytes{0, 0} + be16(2400) + be16(2400) + be16(0xFFFF) + be16(0x0100) + kTriplet),
              (Expected{{"UnitBaseX", std::uint8_t{0}},
                        {"UnitBaseY", std::uint8_t{0}},
                        {"PageBaseUnitsX", 2400},
                        {"PageBaseUnitsY", 2400},
                        {"PageSizeX", 65535},
                        {"PageSizeY", 256}}));
}

TEST(PageMediumDescriptors, MediumDescriptorOptionalSizeAndFlag)
{
    // Six bytes are the shortest form tested: the units alone, with neither sizes nor flag.
    const Bytes head = Bytes{0, 0} + be16(1440) + be16(1440);
    const Expected four = {{"UnitBaseX", std::uint8_t{0}},
                           {"UnitBaseY", std::uint8_t{0}},
                           {"PageBaseUnitsX", 1440},
                           {"PageBaseUnitsY", 1440}};
    EXPECT_EQ(DecodeBody(kMDD, head), four);

    // The two values are complements, so PassCSP depends on the top bit alone.
    for (const std::uint8_t flags : {std::uint8_t{0x80}, std::uint8_t{0x7F}}) {
        Expected all = four;
        all.push_back({"PageSizeX", 12240});
        all.push_back({"PageSizeY", 15840});
        all.push_back({"PassCSP", flags == 0x80});
        EXPECT_EQ(DecodeBody(kMDD, head + be24(12240) + be24(15840) + Bytes{flags}), all);
        // The triplets start at offset 13.
        const Expected withTriplet = DecodeBody(kMDD, head + be24(12240) + be24(15840) + Bytes{flags} + kTriplet);
        EXPECT_EQ(Expected(withTriplet.begin(), withTriplet.begin() + 7), all);
        EXPECT_TRUE(HasTriplet(withTriplet));
    }

    // A size cut by the field's end is left out, not read from what follows.
    Expected partial = four;
    // Ten data bytes leave a single byte, at offset 9, for the three-byte PageSizeY. The field
    // placed behind supplies bytes that an unchecked read would use. PageSizeX is complete and
    // stays, and no flag element appears either.
    partial.push_back({"PageSizeX", 12240});
    EXPECT_EQ(DecodeBody(kMDD, head + be24(12240) + Bytes{0x3D}, FieldBytes(kPGD, Filled(20, 0xFF))), partial);
}

TEST(PageMediumDescriptors, ContainerDataDescriptorFixedPartOnlyWhenComplete)
{
    // The fixed part is 2 + 4 + 6 = 12 bytes. It is all or nothing, unlike the medium descriptor,
    // which keeps the elements that fit.
    const Bytes fixed = Bytes{0, 0} + be16(14400) + be16(14400) + be24(100) + be24(200);
    const Expected six = {{"UnitBaseX", std::uint8_t{0}}, {"UnitBaseY", std::uint8_t{0}},
                          {"PageBaseUnitsX", 14400},      {"PageBaseUnitsY", 14400},
                          {"PageSizeX", 100},             {"PageSizeY", 200}};
    EXPECT_EQ(DecodeBody(kCDD, fixed), six);
    // With the fixed part complete, the triplets start at offset 12.
    const Expected withTriplet = DecodeBody(kCDD, fixed + kTriplet);
    EXPECT_EQ(Expected(withTriplet.begin(), withTriplet.begin() + 6), six);
    EXPECT_TRUE(HasTriplet(withTriplet));

    // Eleven bytes: no fixed fields, the bytes are triplets from offset 0.
    const Expected shortField = DecodeBody(kCDD, kTriplet + Filled(5));
    // Stops the test here if nothing was decoded, because front() on an empty list is undefined.
    ASSERT_FALSE(shortField.empty());
    EXPECT_EQ(shortField.front().first, "TripletStartbyte");
    EXPECT_EQ(ValueOf(shortField, "CDPID"), ElementValue(500));
}

TEST(PageMediumDescriptors, ObjectAreaDescriptorIsTriplets)
{
    // There is no fixed part, so an empty field gives no elements, and neither does one lone byte,
    // which cannot hold a length and an identifier.
    EXPECT_TRUE(DecodeBody(kOBD, {}).empty());
    EXPECT_TRUE(DecodeBody(kOBD, {0x02}).empty());
    EXPECT_EQ(ValueOf(DecodeBody(kOBD, kTriplet), "CDPID"), ElementValue(500));
}

TEST(PageMediumDescriptors, ImageInputDescriptor)
{
    // Units start at offset 12, cell sizes at 28 and the color at 34. The 0xEE stretches between
    // them are skipped. The triplet at the end is not decoded, since the expected list is exact.
    const Bytes data = Filled(12, 0xEE) + Bytes{0x00, 0x01} + be16(2400) + be16(2400) + be16(640) + be16(480) +
                       Filled(6, 0xEE) + be16(8) + be16(16) + Filled(2, 0xEE) + be16(0x0008) + kTriplet;
    const Expected all = {{"UnitBaseX", std::uint8_t{0}},
                          {"UnitBaseY", std::uint8_t{1}},
                          {"BasePixelX", 2400},
                          {"BasePixelY", 2400},
                          {"ObjectSizeX", 640},
                          {"ObjectSizeY", 480},
                          {"DefCellSizeX", 8},
                          {"DefCellSizeY", 16},
                          {"Color", 8}};
    EXPECT_EQ(DecodeBody(kIID, data), all);
    // A short field yields the fields it holds.
    EXPECT_EQ(DecodeBody(kIID, Bytes(data.begin(), data.begin() + 21)), Expected(all.begin(), all.begin() + 5));
}

}  // namespace
}  // namespace quillmark::testing
