/*
 * Decodes the bodies of six control fields, from image output to conditional processing, and
 * compares the elements with hand-built lists. Most tests join fixed-width big-endian values and
 * filler into one field and check the whole list, so an extra element fails as well as a missing
 * one. The conditional processing test is the most involved: a fixed head is followed by repeating
 * groups whose size depends on a length given in that head.
 */
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kIOC = 0xD3A77B, kMMC = 0xD3A788, kCTC = 0xD3A79B, kPEC = 0xD3A7A8, kPMC = 0xD3A7AF,
                        kCCP = 0xD3A7CA;

// Shows whether a field reads triplets behind its fixed part: where it does, a "CDPID" of 500
// appears.
const Bytes kTriplet = CodePage500Triplet();

TEST(ImageMediumPageControls, Names)
{
    static constexpr FieldNames kNames[] = {
        {kIOC, "IOC", "IOC (IM Image Output Control, x'D3 A7 7B')"},
        {kMMC, "MMC", "MMC (Medium Modification Control, x'D3 A7 88')"},
        {kCTC, "CTC", "CTC (Composed Text Control, x'D3 A7 9B')"},
        {kPEC, "PEC", "PEC (Presentation Environment Control, x'D3 A7 A8')"},
        {kPMC, "PMC", "PMC (Page Modification Control, x'D3 A7 AF')"},
        {kCCP, "CCP", "CCP (Conditional Processing Control, x'D3 A7 CA')"},
    };
    ExpectFieldNames(kNames);
}

TEST(ImageMediumPageControls, ImageOutputControl)
{
    // The origins take three bytes each, the other values two. The filler stands for bytes that
    // yield no element, and the triplet at the end must not yield one either.
    const Bytes data = be24(1440) + be24(2880) + be16(0) + be16(0x2D00) + Filled(8) + be16(1000) + be16(2000) +
                       Filled(2) + kTriplet;
    EXPECT_EQ(DecodeBody(kIOC, data), (Expected{{"OriginX", 1440},
                                                 {"OriginY", 2880},
                                                 {"RotationX", 0},
                                                 {"RotationY", 0x2D00},
                                                 {"MapX", 1000},
                                                 {"MapY", 2000}}));
}

TEST(ImageMediumPageControls, MediumModificationControlKeywordPairs)
{
    // Each keyword and value pair forms a repetition of its own with length 2. The byte X'FF'
    // after the ID is skipped, so the first pair is 0E 01, keyword 14 with value 1.
    auto pair = [](std::int16_t n, std::uint8_t keyword, std::uint8_t value) {
        return Expected{{"BeginRepetition", n},
                        {"Length", std::int16_t{2}},
                        {"MMCKeyword", keyword},
                        {"MMCValue", value},
                        {"EndRepetition", n}};
    };
    Expected expected = {{"ID", 1}};
    for (const auto& e : pair(1, 14, 1))
        expected.push_back(e);
    for (const auto& e : pair(2, 145, 2))
        expected.push_back(e);
    EXPECT_EQ(DecodeBody(kMMC, {0x01, 0xFF, 0x0E, 0x01, 0x91, 0x02}), expected);
    // An odd byte at the end is not decoded.
    EXPECT_EQ(DecodeBody(kMMC, {0x01, 0xFF, 0x0E, 0x01, 0x91, 0x02, 0xF4}), expected);
    EXPECT_EQ(DecodeBody(kMMC, {0x01, 0xFF}), (Expected{{"ID", 1}}));
}

TEST(ImageMediumPageControls, ComposedTextAndEnvironmentControls)
{
    EXPECT_TRUE(DecodeBody(kCTC, Filled(12, 0x41)).empty());
    EXPECT_TRUE(DecodeBody(kPEC, {0x00, 0x00}).empty());
    // The triplets start at offset 2, right behind the two fixed bytes.
    EXPECT_EQ(ValueOf(DecodeBody(kPEC, Bytes{0x00, 0x00} + kTriplet), "CDPID"), ElementValue(500));
    EXPECT_EQ(DecodeBody(kPMC, {0x07, 0x00}), (Expected{{"ID", std::uint8_t{7}}}));
    EXPECT_EQ(ValueOf(DecodeBody(kPMC, Bytes{0x07, 0x00} + kTriplet), "CDPID"), ElementValue(500));
}

Bytes ConditionGroup(std::uint8_t timing, std::string_view compare)
{
    // Without the comparison text a group has 20 bytes: 1 + 1 + 8 + 1 + 8 + 1. Four characters
    // more make the 24 given as repeat length in the test.
    return Bytes{timing, 0x01} + ebcdic500("MEDIUM01") + Bytes{0x02} + ebcdic500("DATAMAP1") + Bytes{0x03} +
           ebcdic500(compare);
}

TEST(ImageMediumPageControls, ConditionalProcessingControlGroups)
{
    DecoderCore core;
    // The names and comparison strings are EBCDIC, so the code page must be set before decoding.
    core.lngCurrentCP = 500;
    // X'A0' has bits 0 and 2 on, which gives true, false, true for the three flags. The repeat
    // count says 3 although two groups follow; the groups present are what gets decoded.
    const Bytes head = be16(1) + be16(2) + Bytes{0xA0, 0x00} + be16(3) + be16(24) + be16(4);
    const Expected elements = DecodeBody(core, kCCP, head + ConditionGroup(1, "ABCD") + ConditionGroup(2, "WXYZ"));
    const Expected expectedHead = {{"Condition", 1},    {"NextCondition", 2}, {"CCPBeforeSP", true},
                                   {"CCPAfterSP", false}, {"CCPSpacing", true}, {"RepeatCount", 3},
                                   {"RepeatLength", 24},  {"CompLength", 4}};
    // Eight head elements and nine for each group. This has to be an assertion that stops the
    // test, as the ranges and indexes below rely on the size.
    ASSERT_EQ(elements.size(), 8U + 2 * 9U);
    EXPECT_EQ(Expected(elements.begin(), elements.begin() + 8), expectedHead);
    EXPECT_EQ(Expected(elements.begin() + 8, elements.begin() + 17),
              (Expected{{"BeginRepetition", std::int16_t{1}},
                        {"TimingOfAction", std::uint8_t{1}},
                        {"MMAction", std::uint8_t{1}},
                        {"MMName", "MEDIUM01"},
                        {"DMAction", std::uint8_t{2}},
                        {"DMName", "DATAMAP1"},
                        {"Comparison", std::uint8_t{3}},
                        {"CompString", "ABCD"},
                        {"EndRepetition", std::int16_t{1}}}));
    // The second group begins at index 17, so its timing is at 18 and its comparison string at 24.
    EXPECT_EQ(elements[18].second, ElementValue(std::uint8_t{2}));
    EXPECT_EQ(elements[24].second, ElementValue("WXYZ"));

    // A comparison length of 0 steps 20 bytes per group.
    const Bytes zeroHead = be16(1) + be16(2) + Bytes{0, 0} + be16(0) + be16(0) + be16(0);
    const Expected zero = DecodeBody(core, kCCP, zeroHead + ConditionGroup(1, "") + ConditionGroup(2, ""));
    EXPECT_EQ(std::ranges::count(NamesOf(zero), "BeginRepetition"), 2);
    // An empty comparison still produces its element.
    EXPECT_EQ(ValueOf(zero, "CompString"), ElementValue(""));

    // A group cut by the field's end keeps its bracket and the fields it holds.
    const Bytes cut = head + ConditionGroup(1, "ABCD") + Bytes{0x01, 0x01, 0xD4};
    // The second group has three of its bytes: timing, action and the first of eight name bytes.
    // The incomplete name is left out, not shown shortened.
    const Expected partial = DecodeBody(core, kCCP, cut, FieldBytes(kCCP, Filled(40, 0xC1)));
    EXPECT_EQ(NamesOf(Expected(partial.begin() + 17, partial.end())),
              (std::vector<std::string>{"BeginRepetition", "TimingOfAction", "MMAction", "EndRepetition"}));
}

}  // namespace
}  // namespace quillmark::testing
