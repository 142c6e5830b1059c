// Fields of the font, code page, descriptor and control families that are
// shorter than their tables: what they show never depends on the bytes that
// follow them, and a file of them walks to its end.

#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kFieldIds[] = {
    0xD3A787, 0xD3A789, 0xD3A78A,                                // CPC FNC CFC
    0xD3A687, 0xD38C87, 0xD3A689, 0xD38C8A, 0xD38C89, 0xD3A289,  // CPD CPI FND CFI FNI FNM
    0xD3AB89,                                                    // FNN
    0xD3A6AF, 0xD3A69B, 0xD3A688, 0xD3A692, 0xD3A66B, 0xD3A67B,  // PGD PTD-1 MDD CDD OBD IID
    0xD3A6C5, 0xD3A6E3, 0xD3A6E7, 0xD3A6EB, 0xD3A6FB,            // FGD DXD LND BDD IDD
    0xD3A77B, 0xD3A788, 0xD3A79B, 0xD3A7A8, 0xD3A7AF, 0xD3A7CA,  // IOC MMC CTC PEC PMC CCP
};

Bytes Pattern(std::size_t length)
{
    Bytes data(length);
    for (std::size_t i = 0; i < length; ++i)
        data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return data;
}

Expected DecodeWithState(std::uint32_t id, const Bytes& data, const Bytes& following)
{
    DecoderCore core;
    core.lngCurrentCP = 500;
    core.intCPIGroupLength = 255;
    core.lngFNNNameCount = 6;
    core.bytExtGCGIDFormat = 3;
    core.bolFNNPending = true;
    return DecodeBody(core, id, data, following);
}

TEST(ShortFields, ElementsNeverComeFromTheNextField)
{
    for (const std::uint32_t id : kFieldIds) {
        for (std::size_t length = 0; length <= 90; ++length) {
            SCOPED_TRACE(std::to_string(id) + " with " + std::to_string(length) + " data bytes");
            const Bytes data = Pattern(length);
            const Expected zeros = DecodeWithState(id, data, FieldBytes(0xD3EEEE, Filled(120, 0x00)));
            EXPECT_EQ(DecodeWithState(id, data, FieldBytes(0xD3EEEE, Filled(120, 0xFF))), zeros);
            EXPECT_EQ(DecodeWithState(id, data, Filled(120, 0x5A)), zeros);
        }
    }
}

// The elements of a cut field (up to its triplets or arrays) are elements of the whole
// field, in the same order and with the same values: a field the data do not
// hold is left out, never shown with a value the field does not have.
TEST(ShortFields, CutFieldsShowOnlyWhatTheyHold)
{
    constexpr std::size_t kWhole = 90;
    for (const std::uint32_t id : kFieldIds) {
        const Expected whole = DecodeWithState(id, Pattern(kWhole), {});
        for (std::size_t length = 0; length < kWhole; ++length) {
            SCOPED_TRACE(std::to_string(id) + " with " + std::to_string(length) + " data bytes");
            const Expected cut = DecodeWithState(id, Pattern(length), {});
            auto next = whole.begin();
            for (const auto& element : cut) {
                // Triplets and handed-over arrays end where the data end.
                if (element.first == "TripletStartbyte" || element.second.Is<StringArray>())
                    break;
                next = std::find(next, whole.end(), element);
                ASSERT_NE(next, whole.end()) << element.first;
                ++next;
            }
        }
    }
}

TEST(ShortFields, AFileOfShortFieldsWalksToItsEnd)
{
    AfpBuilder builder;
    builder.add(0xD3A889, name8("C0SHORT0"));  // Begin Font
    for (const std::uint32_t id : kFieldIds) {
        for (std::size_t length = 0; length <= 48; length += 3)
            builder.add(id, Pattern(length));
    }
    // A last field that ends with the file.
    builder.raw(FieldBytes(0xD3AB89, Pattern(30)));
    TempDir dir;
    const auto path = WriteFile(dir, "short.afp", builder.bytes());

    clsAFPFunctions decoder;
    int decoded = 0;
    const Walk walk = WalkFile(decoder, path, 10'000, [&](clsAFPFunctions& d) {
        std::int16_t status = 0;
        d.AnalyzeRecord(status);
        d.AnalyzeSpecificRecord();
        ++decoded;
        EXPECT_TRUE(ValueOf(ToPairs(d.Elements()), "Unknown").IsEmpty()) << d.RecordFilePosition();
    });
    EXPECT_EQ(walk.lastStatus, StatusEndOfFile);
    EXPECT_EQ(decoded, static_cast<int>(std::size(kFieldIds)) * 17 + 2);
}

}  // namespace
}  // namespace quillmark::testing
