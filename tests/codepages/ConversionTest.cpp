/*
 * Checks how clsCPConversions::ConvertCPArray turns bytes of one code page into bytes of another.
 * A table of small conversions and several rule tests compare the target array with expected
 * bytes, and a refused conversion has to return false with the target unchanged. A character that
 * the target code page lacks, or a source byte without a character, comes out as the target's full
 * stop: 0x4B in the EBCDIC pages, 0x2E in the others. The converter keeps the code pages it has
 * loaded, so tests that look at the loaded count or at single rows create a new one for each case.
 */
#include "codepages/clsCPConversions.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <vector>

namespace quillmark {
namespace {

using Bytes = std::vector<uint8_t>;

// Gives two uppercase digits and a space for each byte, so {0xC1, 0x05} becomes "C1 05 ". The
// trailing space does no harm, since both sides of a comparison get it.
std::string Hex(const Bytes& bytes)
{
    std::ostringstream out;
    out << std::hex << std::uppercase;
    for (uint8_t b : bytes) {
        // Without int{b} the stream would write the byte as a character and not as a number. The
        // zero is put in by hand for values below 0x10.
        out << (b < 0x10 ? "0" : "") << int{b} << ' ';
    }
    return out.str();
}

Bytes AllBytes()
{
    Bytes bytes(256);
    // The start value is a uint8_t, so the count ends at 255 in the last element. Its wrap to 0
    // comes after that and is not stored.
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return bytes;
}

// One row of the table below. The field expected counts only when both code pages have a table;
// otherwise the row tests the refusal.
struct ConversionCase {
    int32_t source;
    int32_t target;
    Bytes input;
    Bytes expected;
};

// Conversion examples. A row whose code page has no table yet checks that the
// conversion is refused and leaves the target alone; it checks the bytes once
// the table is added.
const ConversionCase kConversionCases[] = {
    // registry and conversion
    {37, 1252, {0xC1, 0x4B, 0x40}, {0x41, 0x2E, 0x20}},
    {1252, 37, {0x80}, {0x4B}},        // euro: 037 has none
    {1252, 1140, {0x80}, {0x9F}},
    {1140, 1252, {0x9F}, {0x80}},
    {274, 1252, {0x41}, {0x2E}},       // unmapped source byte
    {274, 37, {0x41}, {0x4B}},
    {1252, 1252, {0x81}, {0x2E}},
    {1252, 37, {0x81}, {0x4B}},
    {1252, 1257, {0x80}, {0x2E}},      // 1257 lacks the euro
    // the character numbering
    {1252, 37, {0x41}, {0xC1}},
    {1275, 1252, {0xF0}, {0x2E}},      // the Apple logo exists in 1275 only
    {864, 1089, {0xC7}, {0xC7}},       // isolated alef shares the letter's number
    // 037, 273 to 297 and 500
    {37, 273, {0x4A, 0x5A, 0x7C}, {0xB0, 0x4F, 0xB5}},
    {273, 37, {0x4A, 0x5A}, {0x63, 0xFC}},
    {273, 37, {0xBC}, {0x4B}},         // overline: 037 has none
    {37, 273, {0xBC}, {0x4B}},         // macron: 273 has none
    {285, 281, {0xA1, 0x5B}, {0xA1, 0x4A}},
    {290, 37, {0x5B}, {0xB2}},         // yen sign
    {37, 290, {0x5B}, {0xE0}},         // dollar sign
    {274, 37, {0x41, 0x4A}, {0x4B, 0xBA}},
    {37, 274, {0x4A}, {0x4B}},
    {290, 37, {0x81, 0xC1}, {0x4B, 0xC1}},
    {37, 290, {0x81}, {0x4B}},
    {37, 500, {0x4A, 0x4F, 0x5A}, {0xB0, 0xBB, 0x4F}},
    {500, 37, {0x4A}, {0xBA}},
    {37, 37, {0x15, 0x25}, {0x15, 0x25}},
    // Windows 1250 to 1253
    {1252, 1250, {0x80}, {0x2E}},
    {1252, 1251, {0x80}, {0x2E}},
    {1252, 1253, {0x80}, {0x2E}},
    {1250, 1252, {0x80}, {0x2E}},
    {1253, 1252, {0x80}, {0x2E}},
    {1251, 1252, {0x88}, {0x2E}},
    {1140, 1250, {0x9F}, {0x2E}},
    {1250, 1252, {0x8E, 0x9E, 0x8A, 0x9A}, {0x2E, 0x2E, 0x8A, 0x9A}},
    {1252, 1250, {0x8E, 0x9E, 0x8A, 0x9A}, {0x2E, 0x2E, 0x8A, 0x9A}},
    {1253, 1252, {0xC1, 0xB5, 0xAF, 0x97, 0xFF}, {0x2E, 0xB5, 0x2E, 0x97, 0x2E}},
    {1253, 1250, {0xB5, 0xAF, 0x97}, {0xB5, 0x2E, 0x97}},
    {1253, 1251, {0xB5, 0xAF, 0x97}, {0xB5, 0x2E, 0x97}},
    {1251, 1252, {0xC0, 0xB9, 0xA4, 0xA0}, {0x2E, 0x2E, 0xA4, 0xA0}},
    {1251, 1250, {0xB9, 0xA4, 0xA0}, {0x2E, 0xA4, 0xA0}},
    {1251, 1253, {0xB9, 0xA4, 0xA0}, {0x2E, 0xA4, 0xA0}},
    {1252, 1252, {0xFF}, {0xFF}},
    {1250, 1250, {0xFF}, {0xFF}},
};

TEST(ConvertCPArray, Examples)
{
    for (const ConversionCase& c : kConversionCases) {
        SCOPED_TRACE(testing::Message() << c.source << " -> " << c.target << ": " << Hex(c.input));
        // A new converter for each row, so that no row can pass because of tables loaded by an
        // earlier one.
        clsCPConversions conversions;
        // The filler 0x99 occurs in no expected result, so a target left alone can be told from a
        // converted one.
        Bytes target{0x99, 0x99};
        const bool available = FindCharacterTable(c.source) != nullptr &&
                               FindCharacterTable(c.target) != nullptr;
        // The return value has to agree with the lookup of both tables. A mismatch ends the whole
        // test here, as the branches below would then check the wrong thing.
        ASSERT_EQ(conversions.ConvertCPArray(c.source, c.target, c.input, target), available);
        if (available) {
            // Compared as text so that a failure prints readable hexadecimal bytes.
            EXPECT_EQ(Hex(target), Hex(c.expected));
        } else {
            EXPECT_EQ(target, (Bytes{0x99, 0x99}));
        }
    }
}

// The target is resized to the source and not just overwritten at its start: ten filler bytes
// shrink to the three converted ones.
TEST(ConvertCPArray, TargetTakesTheLengthOfTheSource)
{
    clsCPConversions conversions;
    Bytes target(10, 0x99);
    ASSERT_TRUE(conversions.ConvertCPArray(37, 1252, Bytes{0xC1, 0xC2, 0xC3}, target));
    EXPECT_EQ(target, (Bytes{0x41, 0x42, 0x43}));

    // A part of a larger array converts on its own.
    const Bytes field = {0x00, 0x00, 0x00, 0x00, 0x00, 0xC1, 0x4B, 0x40, 0x00};
    // Takes the three bytes from index 5, C1 4B 40. The zeros around them must not show up in the
    // result.
    ASSERT_TRUE(conversions.ConvertCPArray(37, 1252, std::span(field).subspan(5, 3), target));
    EXPECT_EQ(target, (Bytes{0x41, 0x2E, 0x20}));
}

// The source is a view into the very vector that receives the result. The conversion therefore
// must not clear or reallocate the target before it has read the source.
TEST(ConvertCPArray, SourceMayBeTheTargetItself)
{
    clsCPConversions conversions;
    Bytes text = {0xC1, 0x4B, 0x40};
    ASSERT_TRUE(conversions.ConvertCPArray(37, 1252, text, text));
    EXPECT_EQ(text, (Bytes{0x41, 0x2E, 0x20}));
}

TEST(ConvertCPArray, RefusedConversionsLeaveTheTargetAlone)
{
    const Bytes untouched = {0x01, 0x02};
    struct Case {
        int32_t source;
        int32_t target;
        Bytes input;
        // How many code pages the converter holds after the refused call. It shows how far the
        // call got: the source is looked up before the target, and the empty input is refused only
        // after both are loaded, hence 2.
        int16_t loadedAfter;
    };
    const Case cases[] = {
        {932, 1252, {0x41}, 0},  // unregistered source: the target is not loaded
        {1252, 932, {0x41}, 1},  // unregistered target: the source stays loaded
        {1200, 1252, {0x00, 0x41}, 1}, // UTF-16BE has no table, the target is loaded
        {1252, 1200, {0x41}, 1},
        {1200, 1200, {0x00, 0x41}, 0},
        {37, 1252, {}, 2},       // empty source: nothing to convert
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " -> " << c.target);
        // Has to be new for each case, as LoadedCount() adds up over the life of the converter.
        clsCPConversions conversions;
        Bytes target = untouched;
        EXPECT_FALSE(conversions.ConvertCPArray(c.source, c.target, c.input, target));
        EXPECT_EQ(target, untouched);
        EXPECT_EQ(conversions.LoadedCount(), c.loadedAfter);
    }
}

// A conversion of a code page into itself is no plain copy: it goes through the character table,
// so bytes without a character are replaced here too.
TEST(ConvertCPArray, CodepageIntoItselfKeepsMappedBytesAndGivesFullStopsForTheRest)
{
    clsCPConversions conversions;
    const Bytes all = AllBytes();
    for (const CodepageInfo& info : CodepageList()) {
        // An entry without a table cannot convert, and the ASSERT_TRUE below would end the test at
        // it.
        if (info.varCharacters == nullptr) {
            continue;
        }
        SCOPED_TRACE(info.intCPNumber);
        Bytes target;
        ASSERT_TRUE(conversions.ConvertCPArray(info.intCPNumber, info.intCPNumber, all, target));
        // intSubstitute counts from 1, the byte from 0: 76 gives 75, which is 0x4B, and 47 gives
        // 46, which is 0x2E.
        const auto fullStop = static_cast<uint8_t>(info.intSubstitute - 1);
        for (int b = 0; b < 256; ++b) {
            // A 0 in the character table marks a byte that has no character.
            const bool mapped = (*info.varCharacters)[static_cast<std::size_t>(b)] != 0;
            EXPECT_EQ(target[static_cast<std::size_t>(b)], mapped ? b : fullStop) << "byte " << b;
        }
    }
}

TEST(ConvertCPArray, RoundTrips)
{
    clsCPConversions conversions;
    const Bytes all = AllBytes();
    Bytes there, back;

    ASSERT_TRUE(conversions.ConvertCPArray(37, 500, all, there));
    ASSERT_TRUE(conversions.ConvertCPArray(500, 37, there, back));
    // All 256 bytes come back, which is possible only if each byte of 037 has a place of its own
    // in 500.
    EXPECT_EQ(back, all);

    ASSERT_TRUE(conversions.ConvertCPArray(37, 273, all, there));
    ASSERT_TRUE(conversions.ConvertCPArray(273, 37, there, back));
    Bytes expected = all;
    // On the way there 0xBC becomes the full stop of 273, and that returns as the full stop of
    // 037, 0x4B. The other 255 bytes have to survive.
    expected[0xBC] = 0x4B; // the macron has no place in 273
    EXPECT_EQ(back, expected);

    // ASCII converts unchanged between the Windows code pages.
    const Bytes ascii(all.begin(), all.begin() + 0x80);
    // Runs all 16 pairs, among them each code page into itself, on the 128 bytes 0x00 to 0x7F. The
    // vector there still holds 256 bytes from above and has to shrink.
    for (int32_t from : {1250, 1251, 1252, 1253}) {
        for (int32_t to : {1250, 1251, 1252, 1253}) {
            ASSERT_TRUE(conversions.ConvertCPArray(from, to, ascii, there));
            EXPECT_EQ(there, ascii) << from << " -> " << to;
        }
    }
}

} // namespace
} // namespace quillmark
