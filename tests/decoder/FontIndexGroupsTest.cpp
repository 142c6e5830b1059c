// The repeating groups of the Font Index and the Font Pattern Map, decoded on
// demand with the group length and pattern technology of the Font Control
// decoded before them.

#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/decoder/TextChainSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kFnc = 0xD3A789, kFni = 0xD38C89, kFnm = 0xD3A289;

constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

// One Font Index group of 28 bytes.
Bytes FniGroup(std::string_view id, std::uint16_t patternIndex)
{
    return name8(id) + be16(500) + be16(700) + be16(0xFFFB) + be16(0) + be16(patternIndex) + be16(0xFFF0) +
           be16(0xFFFF) + be16(20) + be16(0) + be16(0xFF38);
}

Expected FniGroupItems(int r, std::string_view id, std::int16_t length, std::optional<std::int32_t> patternIndex)
{
    Expected items = {{"BeginRepetition", I16(r)}, {"Length", length},     {"CharID", std::string(id)},
                      {"CharIncrement", 500},      {"Ascender", 700},      {"Descender", -5}};
    if (patternIndex)
        items.emplace_back("FNMElementIndex", *patternIndex);
    Expected rest = {{"ASpace", -16}, {"BSpace", 65535}, {"CSpace", 20}, {"BaselineOffset", -200},
                     {"EndRepetition", I16(r)}};
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

// Decodes the deferred part of a field with this group length and pattern technology.
Expected DecodeDeferred(std::uint32_t id, const Bytes& data, std::int16_t groupLength, std::uint8_t technology)
{
    DecoderCore core;
    LoadField(core, FieldBytes(id, data));
    core.intFNIGroupLength = groupLength;
    core.bytPatternTechnology = technology;
    core.ClearCollections();
    core.DecodeRepeatingGroups();
    return ToPairs(core.Elements());
}

TEST(FontIndexGroups, RasterAndOutlineFonts)
{
    const Bytes data = FniGroup("A1", 0) + FniGroup("B2", 6);
    const Expected raster = DecodeDeferred(kFni, data, 28, 5);
    EXPECT_EQ(NamesOf(raster), (std::vector<std::string>{"FontArrayType", "FontArrayValue"}));
    const Expected rasterItems = ArrayItems(raster, "FontArrayType", "FontArrayValue");
    EXPECT_EQ(rasterItems.size(), 24U);
    Expected expected = FniGroupItems(1, "A1      ", 28, 1);
    const Expected second = FniGroupItems(2, "B2      ", 28, 7);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(rasterItems, expected);

    // Outline fonts have no pattern map index.
    for (const std::uint8_t technology : {30, 31}) {
        const Expected outline = ArrayItems(DecodeDeferred(kFni, data, 28, technology), "FontArrayType",
                                            "FontArrayValue");
        EXPECT_EQ(outline.size(), 22U);
        EXPECT_EQ(Expected(outline.begin(), outline.begin() + 11), FniGroupItems(1, "A1      ", 28, std::nullopt));
    }
    // A longer group length steps over the bytes it does not read; a group
    // that runs past the data reads the missing bytes as 0.
    const Expected longer = ArrayItems(DecodeDeferred(kFni, data, 40, 30), "FontArrayType", "FontArrayValue");
    EXPECT_EQ(CountOf(longer, "BeginRepetition"), 2U);
    EXPECT_EQ(ValuesOf(longer, "BaselineOffset"), (std::vector<ElementValue>{-200, 0}));
}

TEST(FontIndexGroups, GroupLengthZeroDecodesNoGroups)
{
    // No Font Control yet (or one that gives 0): no group, and the walk ends.
    const Expected none = DecodeDeferred(kFni, FniGroup("A1", 0), 0, 5);
    EXPECT_EQ(NamesOf(none), (std::vector<std::string>{"FontArrayType", "FontArrayValue"}));
    EXPECT_EQ(ValueOf(none, "FontArrayType"), ElementValue(StringArray(1)));
    EXPECT_EQ(ValueOf(none, "FontArrayValue"), ElementValue(ValueArray(1)));
}

TEST(FontIndexGroups, PatternMap)
{
    const Bytes data = be16(10) + be16(20) + be32(0x80000100) + be16(1) + be16(2) + be32(3);
    const Expected items = ArrayItems(DecodeDeferred(kFnm, data, 0, 0), "FontArrayType", "FontArrayValue");
    EXPECT_EQ(items, (Expected{{"BeginRepetition", I16(1)},
                               {"Length", I16(8)},
                               {"CharBoxWidth", 10},
                               {"CharBoxHeight", 20},
                               {"RasterOffset", 0x100},  // the top bit is dropped
                               {"EndRepetition", I16(1)},
                               {"BeginRepetition", I16(2)},
                               {"Length", I16(8)},
                               {"CharBoxWidth", 1},
                               {"CharBoxHeight", 2},
                               {"RasterOffset", 3},
                               {"EndRepetition", I16(2)}}));
}

class FontIndexFile : public ::testing::Test {
protected:
    TempDir dir;
};

// A Font Control of pattern technology `technology` and Font Index groups of `groupLength` bytes.
Bytes FontControl(std::uint8_t technology, std::uint8_t groupLength)
{
    Bytes data(42, 0);
    data[1] = technology;
    data[15] = groupLength;
    return data;
}

TEST_F(FontIndexFile, GroupsFollowTheFontControlBeforeThem)
{
    // Two fonts: a raster font with 28-byte groups, an outline font with
    // 30-byte groups; the second Font Index has padding and an extension.
    Field secondIndex;
    secondIndex.id = kFni;
    secondIndex.flags = 0x88;
    secondIndex.extension = {0x03, 0xAA, 0xBB};
    secondIndex.data = FniGroup("C3", 1) + Bytes{0, 0};
    secondIndex.padding = {0xEE, 0x02};
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(kFnc, FontControl(5, 28))
        .add(kFni, FniGroup("A1", 0))
        .add(kFnc, FontControl(30, 30))
        .add(secondIndex);
    const auto path = WriteFile(dir, "fonts.afp", builder.bytes());

    std::vector<ParsedField> indexes;
    for (const ParsedField& field : ParseFields(path)) {
        if (ValueOf(field.elements, "NodeText") == ElementValue("FNI")) {
            EXPECT_EQ(ValueOf(field.elements, "Unread"), ElementValue(I16(1)));
            indexes.push_back(field);
        }
    }
    ASSERT_EQ(indexes.size(), 2U);

    // The second one first.
    const Expected expected[] = {FniGroupItems(1, "A1      ", 28, 1), FniGroupItems(1, "C3      ", 30, std::nullopt)};
    for (const int i : {1, 0}) {
        EXPECT_EQ(ArrayItems(DecodeOnDemand(path, indexes[static_cast<std::size_t>(i)]), "FontArrayType",
                             "FontArrayValue"),
                  expected[i])
            << i;
    }
}

}  // namespace
}  // namespace quillmark::testing
