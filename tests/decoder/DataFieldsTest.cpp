/*
 * Feeds single structured fields to a DecoderCore through DecodeFieldElements and compares the
 * returned name and value pairs with a full expected list, so a missing, extra or reordered
 * element fails. The core keeps state from one call to the next: the code pages in force, the
 * container flags and the collected container bytes. Several tests rely on this, so the order of
 * their calls matters. The container tests decode a begin field, then data fields, then the end
 * field on one shared core.
 */
#include "decoder/DecoderCore.h"
#include "decoder/RecordStatus.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

// The three bytes are the identifier as SFName prints it: 0xD3EE7B appears as x'D3 EE 7B'.
constexpr std::uint32_t kIRD = 0xD3EE7B, kFNG = 0xD3EE89, kOCD = 0xD3EE92, kBDA = 0xD3EEEB, kFDX = 0xD3EEEC;
constexpr std::uint32_t kBOC = 0xD3A892, kEOC = 0xD3A992;

// Returns `count` consecutive byte values from `first`, wrapping after 255: Sequence(300, 0) runs
// 0 to 255 and then 0 to 43.
Bytes Sequence(std::size_t count, std::uint8_t first)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

TEST(DataFields, NoOperationTextInTheNopCodePage)
{
    DecoderCore core;
    core.lngNOPCP = 500;
    core.lngOutputCodepage = 1252;
    // These letters have the same codes in code pages 500 and 037, so this case checks the
    // conversion and the element order. The X'4F' case below shows that lngNOPCP selects the page.
    EXPECT_EQ(DecodeFieldElements(core, sf::NOP, Bytes{0xC8, 0xC5, 0xD3, 0xD3, 0xD6}),
              (Expected{{"NodeText", "NOP"},
                        {"SFName", "NOP (No Operation, x'D3 EE EE')"},
                        {"NOPContent", "HELLO"},
                        {"ShowResName", "HELLO"},
                        {"HexCode", "C8 C5 D3 D3 D6"}}));
    EXPECT_EQ(core.intStatus, StatusRecord);

    // X'4F' is "!" in code page 500 and "|" in 037, the input code page.
    core.lngNOPCP = 37;
    EXPECT_EQ(ValueOf(DecodeFieldElements(core, sf::NOP, Bytes{0x4F}), "NOPContent"), ElementValue("|"));
}

TEST(DataFields, CountedDataAndFixedText)
{
    DecoderCore core;
    EXPECT_EQ(DecodeFieldElements(core, kIRD, Bytes{0x01, 0x02, 0xAB}),
              (Expected{{"NodeText", "IRD"},
                        {"SFName", "IRD (IM Image Raster Data, x'D3 EE 7B')"},
                        {"ImageData", 3},
                        {"HexCode", "01 02 AB"}}));
    // An empty field still lists its count, as 0, and its HexCode, as an empty text; neither
    // element is dropped.
    EXPECT_EQ(DecodeFieldElements(core, kIRD, {}), (Expected{{"NodeText", "IRD"},
                                                     {"SFName", "IRD (IM Image Raster Data, x'D3 EE 7B')"},
                                                     {"ImageData", 0},
                                                     {"HexCode", ""}}));
    EXPECT_EQ(DecodeFieldElements(core, kFNG, Bytes{0xFF}),
              (Expected{{"NodeText", "FNG"},
                        {"SFName", "FNG (Font Patterns, x'D3 EE 89')"},
                        {"FontData", 1},
                        {"HexCode", "FF"}}));

    // Fixed data text is read in the input code page in force.
    core.ResetCodepageStack(500);
    // X'4F' gives "!" because the stack was reset to 500; under 037 it would give "|".
    EXPECT_EQ(DecodeFieldElements(core, kFDX, Bytes{0xC1, 0x4F}), (Expected{{"NodeText", "FDX"},
                                                                    {"SFName", "FDX (Fix Data Text, x'D3 EE EC')"},
                                                                    {"FixedDataText", "A!"},
                                                                    {"HexCode", "C1 4F"}}));
}

TEST(DataFields, PresentationTextImageAndGraphicsData)
{
    const struct {
        std::uint32_t id;
        const char* sfName;
    } fields[] = {
        {sf::PTX, "PTX (Presentation Text Data, x'D3 EE 9B')"},
        {sf::IPD, "IPD (Image Picture Data, x'D3 EE FB')"},
        {sf::GAD, "GAD (Graphics Data, x'D3 EE BB')"},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.sfName);
        // A new core for each field type, so nothing left by the previous type can affect the
        // result.
        DecoderCore core;
        const std::string acronym = std::string(field.sfName).substr(0, 3);
        const Expected frame = {{"NodeText", acronym}, {"SFName", field.sfName}};
        // A single data byte yields the name elements alone, without "Unread".
        EXPECT_EQ(DecodeFieldElements(core, field.id, Bytes{0x2B}), frame);
        Expected unread = frame;
        // The value is a marker and not a byte count: it is 1 for two data bytes and for 300.
        unread.emplace_back("Unread", std::int16_t{1});
        // Of graphics data, the parse lists the values of the orders that its check reads.
        const auto parsed = [&](const Bytes& data) {
            Expected elements = DecodeFieldElements(core, field.id, data);
            // The size test comes first so that the two index accesses stay in range. Only exactly
            // these two extra elements, in this order, are cut off; anything else stays in the
            // list and fails the comparison.
            if (field.id == sf::GAD && elements.size() == unread.size() + 2 &&
                elements[unread.size()].first == "OrderCheckType" && elements[unread.size() + 1].first == "OrderCheckValue")
                elements.resize(unread.size());
            return elements;
        };
        EXPECT_EQ(parsed(Bytes{0x2B, 0xD3}), unread);
        EXPECT_EQ(parsed(Sequence(300, 0)), unread);
    }
}

// The fixed part is five bytes: flags, then two big-endian origins, so 00 05 gives 5 and 01 00
// gives 256. The data after it are listed as text twice, first read as EBCDIC ("ab"), then in code
// page 850, and HexCode covers these data only.
TEST(DataFields, BarCodeFlagsOriginAndContent)
{
    DecoderCore core;
    // X'10': human-readable text present (bit 0 clear) below the symbol, with asterisks.
    EXPECT_EQ(DecodeFieldElements(core, kBDA, Bytes{0x10, 0x00, 0x05, 0x01, 0x00, 0x81, 0x82}),
              (Expected{{"NodeText", "BDA/BSA"},
                        {"SFName", "BDA/BSA (Bar Code Data/Bar Code Symbol Data, x'D3 EE EB')"},
                        {"HRIPresent", true},
                        {"HRIPos", std::int16_t{0}},
                        {"Asterisk", true},
                        {"SuppressSymbol", false},
                        {"SuppressBlanks", false},
                        {"ContentOriginX", 5},
                        {"ContentOriginY", 256},
                        {"Content", "ab"},
                        {"Content", "\xC3\xBC\xC3\xA9"},  // üé in code page 850
                        {"HexCode", "81 82"}}));

    // X'80' set means no readable text, and then no position is listed even if its bits are set,
    // as in X'E6'. Otherwise the bits under X'60' choose it: 00 gives 0, 01 gives 1 and 11 gives
    // 2.
    const struct {
        std::uint8_t flags;
        bool present;
        std::int16_t position;  // -1: no "HRIPos"
    } cases[] = {{0x80, false, -1}, {0x00, true, 0}, {0x60, true, 2}, {0x20, true, 1}, {0xE6, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        const Expected elements = DecodeFieldElements(core, kBDA, Bytes{c.flags, 0, 0, 0, 0});
        EXPECT_EQ(ValueOf(elements, "HRIPresent"), ElementValue(c.present));
        // ValueOf returns an Empty value for a missing name, so the default ElementValue checks
        // that "HRIPos" is absent.
        EXPECT_EQ(ValueOf(elements, "HRIPos"), c.position < 0 ? ElementValue() : ElementValue(c.position));
    }
    // X'06' sets X'04' and X'02' together, and both suppress elements turn true.
    const Expected suppressed = DecodeFieldElements(core, kBDA, Bytes{0x06, 0, 0, 0, 0});
    EXPECT_EQ(ValueOf(suppressed, "SuppressSymbol"), ElementValue(true));
    EXPECT_EQ(ValueOf(suppressed, "SuppressBlanks"), ElementValue(true));
    EXPECT_EQ(ValueOf(suppressed, "Content"), ElementValue(""));

    // Shorter than its fixed part: the missing bytes read as 0, the texts are empty.
    const Expected shortField = DecodeFieldElements(core, kBDA, Bytes{0x80, 0x01});
    // The one byte present is the high byte of the X origin: 01 followed by an assumed 00 is 256.
    EXPECT_EQ(ValueOf(shortField, "ContentOriginX"), ElementValue(256));
    EXPECT_EQ(ValueOf(shortField, "ContentOriginY"), ElementValue(0));
    EXPECT_EQ(ValueOf(shortField, "HexCode"), ElementValue(""));
}

// An object container of a colour management resource (57) or a metadata
// object (67), and the data of its two data fields.
class ContainerData : public ::testing::Test {
protected:
    // Decodes a begin field for its effect on `core`; the elements are discarded. It must run
    // before the data fields, which are treated according to the container kind it sets.
    void Open(std::uint8_t objectType)
    {
        DecodeFieldElements(core, kBOC, name8("C1") + ObjectClassification(0xF0, objectType));
    }
    DecoderCore core;
    // The values run 1 to 100 here and 101 to 150 in `second`, so a lost, repeated or swapped part
    // shows up in the joined bytes.
    const Bytes first = Sequence(100, 1);
    const Bytes second = Sequence(50, 101);
};

TEST_F(ContainerData, ColourManagementResourceDataAreCollected)
{
    Open(57);
    ASSERT_TRUE(core.bolCMRContainer);
    const Expected onlyCount = {{"NodeText", "OCD"}, {"SFName", "OCD (Object Container Data, x'D3 EE 92')"}};
    Expected withCount = onlyCount;
    // Comparing the whole list also proves that HexCode is left out while the data are being
    // collected.
    withCount.emplace_back("ObjectData", 100);
    EXPECT_EQ(DecodeFieldElements(core, kOCD, first), withCount);
    // Each field reports its own length, not the running total of 150.
    withCount.back().second = 50;
    EXPECT_EQ(DecodeFieldElements(core, kOCD, second), withCount);

    // The buffer starts with one 0 byte, so the collected data begin at index 1 and the total size
    // is 151.
    ByteArray expected{0};
    expected.insert(expected.end(), first.begin(), first.end());
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(core.bytContainerData, expected);

    // The container's end keeps the data for the colour resource's decoder.
    DecodeFieldElements(core, kEOC, name8("C1"));
    EXPECT_EQ(core.bytContainerData, expected);
    EXPECT_FALSE(core.bolCMRContainer);
}

TEST_F(ContainerData, MetadataObjectsAreCollectedAcrossFields)
{
    Open(67);
    ASSERT_TRUE(core.bolMOContainer);
    // Neither data field may show the object early: the bytes are only stored until the end field.
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kOCD, first), "HexCode"));
    EXPECT_FALSE(Contains(DecodeFieldElements(core, kOCD, second), "MOLen"));
    ByteArray expected{0};
    expected.insert(expected.end(), first.begin(), first.end());
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(core.bytContainerData, expected);
    // The object is decoded once, at the container's end.
    EXPECT_TRUE(Contains(DecodeFieldElements(core, kEOC, name8("C1")), "MOLen"));
    EXPECT_FALSE(core.bolMOContainer);

    // Outside both kinds of container the data are shown.
    const Expected shown = DecodeFieldElements(core, kOCD, Bytes{0x0A, 0x0B});
    EXPECT_EQ(ValueOf(shown, "ObjectData"), ElementValue(2));
    EXPECT_EQ(ValueOf(shown, "HexCode"), ElementValue("0A 0B"));
    // The earlier 151 bytes are unchanged, so data outside a container are not appended to them.
    EXPECT_EQ(core.bytContainerData, expected);
    EXPECT_EQ(ValueOf(DecodeFieldElements(core, kOCD, {}), "HexCode"), ElementValue(""));
}

TEST(DataFields, UnknownCategoryOfTheDataType)
{
    DecoderCore core;
    // HexCode holds the identifier here, not the data bytes 1, 2, 3, and the status remains that
    // of an ordinary record.
    EXPECT_EQ(DecodeFieldElements(core, 0xD3EE5B, Bytes{1, 2, 3}), (Expected{{"Unknown", true}, {"HexCode", "D3 EE 5B"}}));
    EXPECT_EQ(core.intStatus, StatusRecord);
}

}  // namespace
}  // namespace quillmark::testing
