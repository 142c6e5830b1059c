#include "decoder/DecoderCore.h"
#include "decoder/ResourceReference.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillmark::testing {
namespace {

TEST(ResourceReference, PlainNamesAreWrittenAsTheyAre)
{
    EXPECT_EQ(FormatResourceReference({10, false, "MM1", "MM1"}), "10/E/MM1/MM1");
    EXPECT_EQ(FormatResourceReference({8, true, "F1X (M1)", "M1"}), "8/I/F1X (M1)/M1");
    EXPECT_EQ(FormatResourceReference({6, false, "", ""}), "6/E//");
}

TEST(ResourceReference, RoundTripOfNamesWithSeparatorsAndEscapes)
{
    // In the last case the literal is split after \x84 because B is a hex digit and would be read
    // as part of the escape.
    const ResourceReference cases[] = {
        {5, false, "S1/AB", "S1/AB"},
        {3, true, "X0/A/B", "/A/B"},
        {8, true, "F1\\X (M/1)", "M/1"},
        {6, false, "", ""},
        {4, false, "//", "\\\\"},
        {10, false, "A\\/B", "A\\"},
        {1, true, "C0\xC3\x84" "B", "\xC3\x84" "B"},
    };
    for (const ResourceReference& reference : cases) {
        SCOPED_TRACE(reference.strName);
        const std::string value = FormatResourceReference(reference);
        EXPECT_EQ(ParseResourceReference(value), reference) << value;
    }
    EXPECT_EQ(FormatResourceReference({5, false, "S1/AB", "S1/AB"}), "5/E/S1\\/AB/S1\\/AB");
}

TEST(ResourceReference, MalformedValuesAreRejected)
{
    // 12345 is all digits and still rejected, and so is a number that is empty or has a sign.
    for (const char* value : {"", "10/E/MM1", "10/E/MM1/MM1/X", "X/E/A/A", "/E/A/A", "12345/E/A/A", "-1/E/A/A"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ParseResourceReference(value), std::nullopt);
    }
    // Any marker but "I" is an external resource; a lone trailing "\" is kept.
    EXPECT_EQ(ParseResourceReference("2/X/T1A/A\\"), (ResourceReference{2, false, "T1A", "A\\"}));
}

TEST(ResourceReference, FontKeysDropTwoCharacters)
{
    // A name of two characters or fewer gives an empty key, not an error.
    EXPECT_EQ(FontResourceKey("X0ABCDEF"), "ABCDEF");
    EXPECT_EQ(FontResourceKey("C0"), "");
    EXPECT_EQ(FontResourceKey("C"), "");
    EXPECT_EQ(FontResourceKey(""), "");
    // Characters, not bytes: "ÄÖABC" keeps "ABC".
    EXPECT_EQ(FontResourceKey("\xC3\x84\xC3\x96" "ABC"), "ABC");
}

TEST(ResourceReference, DecodedNamesWithSlashesComeBackWhole)
{
    DecoderCore core;
    // X'61' is "/" in code page 500.
    const Expected include = DecodeFieldElements(core, sf::IPS, ebcdic500("S1/AB   ") + be24(0) + be24(0));
    const auto segment = ParseResourceReference(ValueOf(include, "AddResource").AsString());
    EXPECT_EQ(segment, (ResourceReference{5, false, "S1/AB", "S1/AB"}));

    const Expected resource =
        DecodeFieldElements(core, 0xD3A8CE, ebcdic500("X0/A/B  ") + Bytes{0, 0} + ResourceObjectType(0x42));
    const auto font = ParseResourceReference(ValueOf(resource, "AddResource").AsString());
    EXPECT_EQ(font, (ResourceReference{3, true, "X0/A/B", "/A/B"}));

    // The resource field has to come first: the core keeps its name, F1/FORM, and the map decoded
    // next puts it before its own, giving F1/FORM (M/1).
    DecodeFieldElements(core, 0xD3A8CE, ebcdic500("F1/FORM ") + Bytes{0, 0} + ResourceObjectType(0xFE));
    const Expected map = DecodeFieldElements(core, 0xD3A8CC, ebcdic500("M/1"));
    EXPECT_EQ(ParseResourceReference(ValueOf(map, "AddResource").AsString()),
              (ResourceReference{8, true, "F1/FORM (M/1)", "M/1"}));
}

}  // namespace
}  // namespace quillmark::testing
