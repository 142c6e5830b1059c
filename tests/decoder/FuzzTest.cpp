// Random and mutated structured fields and triplets through the scanner, the
// decoding frame and the triplet decoder. Run under AddressSanitizer in CI:
// any read outside a field or the window fails there.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/StructuredFieldIds.h"
#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quillmark::testing {
namespace {

// Reads everywhere a careless decoder might: around and beyond the field.
void ReadAround(DecoderCore& d)
{
    // The return values are dropped, because what counts is which memory the calls touch. The
    // offsets start both in front of the cursor and far behind it. With delta 300 on a short field
    // even the first length below turns negative.
    for (const std::int32_t delta : {-20, -1, 0, 1, 7, 300}) {
        const std::int32_t position = d.lngPos + delta;
        d.ReadTextInCodepage(1200, position, d.lngEnd - position + 5);
        d.ReadText(position, 70000);
        d.ReadHex(position, 5000);
        // Starts on the field's last byte, so three of the four bytes lie beyond its end.
        d.ReadUnsigned(d.lngEnd - 1, 4);
        d.ReadSigned(position, 3);
        d.ReadBit(d.lngEnd, 31);
        d.ReadBytes(position, -3);
    }
}

// Serves as the decoder of every field, and its order matters: the reads start from the cursor as
// the frame left it, then comes a regular run up to the field's end, then one with a false end.
void DecodeAsTriplets(DecoderCore& d)
{
    ReadAround(d);
    if (d.lngPos < d.lngEnd)
        d.DecodeTriplets(d.lngEnd);
    // A run whose end lies beyond the field.
    d.lngPos = d.lngRecordStart + 8;
    // The cursor was moved back just before, since the first run leaves it at or behind the end.
    d.DecodeTriplets(d.lngEnd + 40);
    d.AddUnread();
    d.AddShowResName();
}

// Built once, on the first call, and then shared. The entries are static too, so they outlive the
// registry made from them.
const FieldRegistry& EveryFieldAsTriplets()
{
    static const std::vector<FieldEntry> entries = [] {
        std::vector<FieldEntry> all;
        for (const auto& id : KnownStructuredFieldIds())
            all.push_back({id.type, id.category, "FUZ", "Fuzz", &DecodeAsTriplets, &DecodeAsTriplets});
        return all;
    }();
    static const FieldRegistry registry({entries});
    return registry;
}

// All draws come from one seeded engine, so a failing run can be repeated with the same build.
// Adding or removing a draw changes everything generated after it.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    // `below` is a divisor and must not be 0; the result lies between 0 and below - 1.
    std::uint32_t Next(std::uint32_t below) { return static_cast<std::uint32_t>(random_() % below); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(random_()); }

    // A run of triplets, mostly of the kinds with side effects, some broken.
    Bytes Triplets()
    {
        static constexpr std::uint8_t kIds[] = {0x01, 0x02, 0x10, 0x18, 0x21, 0x36, 0x4B, 0x63, 0x00, 0x03, 0xFF};
        static constexpr std::uint8_t kFqnTypes[] = {0x01, 0x0B, 0x41, 0x48, 0x85, 0x8E, 0xBE, 0xCA, 0xCE, 0xDE, 0x20};
        static constexpr std::uint8_t kFqnFormats[] = {0x00, 0x10, 0x20, 0x05};
        Bytes run;
        const std::uint32_t count = Next(6);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t id = kIds[Next(std::size(kIds))];
            Bytes content(Next(40), 0);
            for (auto& b : content)
                b = Byte();
            // The size check covers the two writes; shorter contents keep their random bytes.
            if (id == 0x02 && content.size() >= 2) {
                content[0] = kFqnTypes[Next(std::size(kFqnTypes))];
                content[1] = kFqnFormats[Next(std::size(kFqnFormats))];
            }
            // Index 12 is the highest one written. Byte 7 becomes 0 to 11 and byte 12 becomes 1 or
            // 3.
            if (id == 0x10 && content.size() >= 15) {
                content[6] = 0x06;
                content[7] = static_cast<std::uint8_t>(Next(12));
                content[12] = static_cast<std::uint8_t>(1 + 2 * Next(2));
            }
            Bytes t = triplet(id, content);
            if (Next(8) == 0)
                t[0] = Byte();  // a length that does not fit
            run = run + t;
        }
        return run;
    }

    Field RandomField()
    {
        static constexpr std::uint32_t kSpecial[] = {0xD3A8CE, 0xD3A090, 0xD3ABC3, 0xD3A8A8, 0xD3A9A8, 0xD3EE9B};
        const auto ids = KnownStructuredFieldIds();
        Field field;
        if (Next(4) == 0) {
            field.id = kSpecial[Next(std::size(kSpecial))];
        } else {
            const auto& id = ids[Next(static_cast<std::uint32_t>(ids.size()))];
            // Type and category go behind X'D3': type A8 with category CE gives 0xD3A8CE.
            field.id = 0xD30000U | static_cast<std::uint32_t>(id.type << 8 | id.category);
        }
        // Two thirds of the fields begin with eight EBCDIC blanks, the size of a name; the others
        // have 0 to 11, so the triplets do not start at one fixed place.
        field.data = Bytes(Next(3) == 0 ? Next(12) : 8, 0x40) + Triplets();
        field.flags = static_cast<std::uint8_t>((Next(3) == 0 ? 0x80 : 0) | (Next(3) == 0 ? 0x08 : 0) |
                                                (Next(4) == 0 ? 0x20 : 0));
        field.extension = {static_cast<std::uint8_t>(Next(6))};
        field.padding = Bytes(Next(4), 0x00);
        // In MO:DCA the last padding byte tells how long the padding is. A random one mostly
        // disagrees with the one to four bytes present.
        field.padding.push_back(Byte());
        if (Next(10) == 0)
            field.declaredLength = static_cast<std::uint16_t>(Next(3) == 0 ? Next(10) : Next(400));
        return field;
    }

private:
    std::mt19937 random_;
};

struct Counts {
    int fields = 0;
    int triplets = 0;
};

Counts WalkAndDecode(const std::filesystem::path& path, std::int32_t window, const FieldRegistry* registry)
{
    Counts counts;
    clsAFPFunctions decoder(window);
    decoder.SetRegistries(registry, nullptr);
    decoder.InitializeProcessing2(path.string(), 500, 37, 37, 1252, 1);
    std::int16_t status = 0;
    std::int64_t processed = 0;
    decoder.OpenAFPFile(status);
    EXPECT_EQ(status, StatusOpened);
    // More calls than the file has bytes: a scanner that stops advancing ends the loop here
    // instead of hanging the test.
    const auto limit = static_cast<int>(decoder.FileLength()) + 2;
    for (int calls = 0; calls < limit; ++calls) {
        decoder.GetNextRecord(status, processed, calls % 3 == 0);
        if (status != StatusRecord)
            break;
        decoder.AnalyzeRecord(status);
        EXPECT_TRUE(IsStructuredFieldStatus(status)) << status;
        const ElementList& list = decoder.Elements();
        // A "FullSF" element may lead the list and moves "SFStart" to index 1.
        const std::size_t first = list.Name(0) == "FullSF" ? 1 : 0;
        EXPECT_EQ(list.Name(first), "SFStart");
        // Triplets must not nest: the depth is 0 or 1 after each element and back at 0 when the
        // list ends.
        int open = 0;
        for (const auto& element : list) {
            if (element.name == "BeginTriplet") {
                ++open;
                ++counts.triplets;
            } else if (element.name == "EndTriplet") {
                --open;
            }
            EXPECT_TRUE(open == 0 || open == 1);
        }
        EXPECT_EQ(open, 0);
        EXPECT_GE(decoder.CodepageDepth(), 1);
        decoder.AnalyzeSpecificRecord();
        ++counts.fields;
    }
    EXPECT_EQ(status, StatusEndOfFile);
    return counts;
}

TEST(Fuzz, RandomAndMutatedFieldsThroughFrameAndTriplets)
{
    TempDir dir;
    Generator generate(4711);
    Counts total;
    // Each framing comes up twice. Rounds 0 to 2 keep the bytes as built; rounds 3 to 5 overwrite
    // up to 200 of them and cut 0 to 49 off the end.
    for (int round = 0; round < 6; ++round) {
        const Framing framings[] = {{RecordPrefix::None, true, LineEnd::None},
                                    {RecordPrefix::Descriptor4, true, LineEnd::CRLF},
                                    {RecordPrefix::None, false, LineEnd::LF}};
        AfpBuilder builder(framings[round % 3]);
        for (int i = 0; i < 600; ++i)
            builder.add(generate.RandomField());
        Bytes bytes = builder.bytes();
        if (round >= 3) {
            for (int m = 0; m < 200; ++m)
                bytes[generate.Next(static_cast<std::uint32_t>(bytes.size()))] = generate.Byte();
            bytes.resize(bytes.size() - generate.Next(50));
        }
        const auto path = WriteFile(dir, "fuzz.afp", bytes);
        // Gives 64 to 4063 bytes. Five triplets with 39 content bytes each make 195, so a field
        // can be larger than the window.
        const std::int32_t window = 64 + static_cast<std::int32_t>(generate.Next(4000));
        const Counts counts = WalkAndDecode(path, window, &EveryFieldAsTriplets());
        // The second walk has no field registry and the default window. Only its checks matter;
        // its counts are dropped.
        WalkAndDecode(path, clsAFPFunctions::kDefaultWindowSize, nullptr);
        total.fields += counts.fields;
        total.triplets += counts.triplets;
    }
    // The run covered a fair number of fields and triplets.
    EXPECT_GT(total.fields, 2000);
    EXPECT_GT(total.triplets, 3000);
}

TEST(Fuzz, RandomTripletRunsOnTheirOwn)
{
    Generator generate(1234);
    for (int round = 0; round < 3000; ++round) {
        Bytes run = generate.Triplets();
        for (auto& b : run) {
            if (generate.Next(20) == 0)
                b = generate.Byte();
        }
        DecoderCore core;
        core.lngCPAutoDetect = static_cast<std::int32_t>(generate.Next(2));
        LoadField(core, FieldBytes(round % 2 == 0 ? sf::NOP : 0xD3A8CE, run));
        // Has to name the same field as the identifier loaded above, since no frame runs here.
        core.strSFIdText = round % 2 == 0 ? "D3 EE EE" : "D3 A8 CE";
        core.DecodeTriplets(core.lngEnd);
        // Whatever lengths the run claims, the cursor must reach the end. An empty run meets this
        // at once.
        ASSERT_GE(core.lngPos, core.lngEnd) << "round " << round;
    }
}

}  // namespace
}  // namespace quillmark::testing
