// Fonts with an encoding of their own: the X'01' triplet of a Map Coded Font
// or Map Data Resource group names the encoding of the font it maps, given
// to the font's local identifier, and does not switch the field's code page.

#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kMCF2 = 0xD3AB8A;
constexpr std::uint32_t kMDR = 0xD3ABC3;

Bytes LocalId(std::uint8_t id) { return triplet(0x24, Bytes{0x05, id}); }
Bytes Encoding(std::uint16_t codepage) { return triplet(0x01, be16(0) + be16(codepage)); }

bool HasValue(const Expected& elements, const std::string& value)
{
    for (const auto& [name, element] : elements) {
        if (element == ElementValue(value))
            return true;
    }
    return false;
}

TEST(FontEncodings, AMapGivesTheEncodingToTheFontAndKeepsTheCodepageOfItsNames)
{
    for (const std::uint32_t id : {kMCF2, kMDR}) {
        DecoderCore core;
        core.lngCPAutoDetect = 1;
        const Expected elements = DecodeBody(
            core, id,
            RepeatingGroup(LocalId(1) + Encoding(1200) + FullyQualifiedName(0x8E, "TTFONT01")) +
                RepeatingGroup(FullyQualifiedName(0x8E, "EBCFONT2") + LocalId(2)) + RepeatingGroup(Encoding(500) + LocalId(3)));
        // The names after the X'01' triplet are read in the field's code page.
        EXPECT_TRUE(HasValue(elements, "TTFONT01")) << id;
        EXPECT_TRUE(HasValue(elements, "EBCFONT2")) << id;
        EXPECT_EQ(core.lngCurrentCP, 37);
        ASSERT_NE(core.fontEncodings, nullptr);
        EXPECT_EQ(core.fontEncodings->lngCodepage[1], 1200);
        EXPECT_EQ(core.fontEncodings->lngCodepage[2], 0);
        EXPECT_EQ(core.fontEncodings->lngCodepage[3], 500);
        core.SelectTextFont(1);
        EXPECT_EQ(core.TextCodepage(), 1200);
        core.SelectTextFont(2);
        EXPECT_EQ(core.TextCodepage(), 37);
    }
}

TEST(FontEncodings, AMapThatChangesAFontMakesANewTableAndLeavesTheOldOneAsItWas)
{
    DecoderCore core;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1) + Encoding(1200)));
    const std::shared_ptr<const FontEncodings> before = core.fontEncodings;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1)));
    EXPECT_EQ(before->lngCodepage[1], 1200);
    EXPECT_EQ(core.fontEncodings->lngCodepage[1], 0);
    // The same values again: the table is kept.
    const std::shared_ptr<const FontEncodings> same = core.fontEncodings;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1)));
    EXPECT_EQ(core.fontEncodings, same);
}

TEST(FontEncodings, WithAutoDetectionOffNothingChanges)
{
    DecoderCore core;
    core.lngCPAutoDetect = 0;
    DecodeBody(core, kMCF2, RepeatingGroup(LocalId(1) + Encoding(1200)));
    EXPECT_EQ(core.fontEncodings, nullptr);
    EXPECT_EQ(core.lngCurrentCP, 37);
}

}  // namespace
}  // namespace quillmark::testing
