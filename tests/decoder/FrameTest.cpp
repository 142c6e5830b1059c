/*
 * Small test handlers expose what the common frame hands to a field decoder: the data range left
 * after extension and padding, and the code page in force. DecodeAll walks a file, saves the
 * context of each field before decoding it and collects the elements, status and code page depth
 * afterwards. Later tests build on that walk to check how Begin and End fields scope a code page
 * switch, and how a saved context lets a second decoder handle a deferred part. The last two tests
 * need no file and check the registry and the core's element helpers directly.
 */
#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillmark::testing {
namespace {

// ---- Test families: decoders that show what the frame handed over ----------

void ShowRange(DecoderCore& d)
{
    // Positions count from 1 at the first introducer byte and the end is inclusive: a 16-byte
    // field with an 8-byte introducer shows 9 and 16.
    d.AddElement("DataStart", d.lngPos);
    d.AddElement("DataEnd", d.lngEnd);
    d.AddElement("InputCP", d.lngCurrentCP);
}

// An 8-byte name, then triplets.
void NameThenTriplets(DecoderCore& d)
{
    // A field holding the name alone now has lngPos 17 and lngEnd 16, so the triplet call is
    // skipped.
    d.lngPos += 8;
    if (d.lngPos < d.lngEnd)
        d.DecodeTriplets(d.lngEnd);
    d.AddElement("InputCP", d.lngCurrentCP);
}

// The walk marks the data and leaves it; ShowDeferredRange runs later, through
// AnalyzeSpecificRecord.
void MarkUnread(DecoderCore& d) { d.AddUnread(); }

void ShowDeferredRange(DecoderCore& d)
{
    d.AddElement("DeferredStart", d.lngPos);
    d.AddElement("DeferredEnd", d.lngEnd);
    d.AddElement("DeferredCP", d.lngCurrentCP);
}

// The two numbers are the identifier bytes after D3. The last handler of PTX is for its deferred
// part. A pair may occur once and must be a known identifier, or building the registry throws.
constexpr FieldEntry kTestFields[] = {
    {0xA8, 0xAF, "BPG", "Begin Page", &ShowRange},
    {0xA9, 0xAF, "EPG", "End Page", &ShowRange},
    {0xA8, 0xA8, "BDT", "Begin Document", &NameThenTriplets},
    {0xA9, 0xA8, "EDT", "End Document", &NameThenTriplets},
    {0xA8, 0xAD, "BNG", "Begin Named Page Group", &NameThenTriplets},
    {0xA9, 0xAD, "ENG", "End Named Page Group", &NameThenTriplets},
    {0xEE, 0xEE, "NOP", "No Operation", &ShowRange},
    {0xEE, 0x9B, "PTX", "Presentation Text Data", &MarkUnread, &ShowDeferredRange},
};

const FieldRegistry& TestFields()
{
    // Decoders are given a pointer to the registry, so it must outlive them, which a static does.
    static const FieldRegistry registry({kTestFields});
    return registry;
}

// No family at all: every field is unknown.
const FieldRegistry& NoFields()
{
    static const FieldRegistry registry({});
    return registry;
}

struct Decoded {
    std::int16_t status;
    Expected elements;
    std::int32_t depthAfter;
    // Taken after framing and before decoding, so it holds the code page in force ahead of the
    // field's own triplets. A deferred decode starts from it.
    DecodingContext framed;
};

// Walks a file and decodes every field.
std::vector<Decoded> DecodeAll(clsAFPFunctions& decoder, const std::filesystem::path& path, std::int32_t inputCP = 37,
                               std::int32_t autoDetect = 1)
{
    decoder.InitializeProcessing2(path.string(), inputCP, inputCP, inputCP, 1252, autoDetect);
    std::int16_t status = 0;
    std::int64_t processed = 0;
    decoder.OpenAFPFile(status);
    std::vector<Decoded> out;
    for (;;) {
        decoder.GetNextRecord(status, processed, false);
        // The status has to be tested here because AnalyzeRecord overwrites it with its own code,
        // such as 112.
        if (status != StatusRecord)
            break;
        const DecodingContext framed = decoder.FramedContext();
        decoder.AnalyzeRecord(status);
        out.push_back({status, ToPairs(decoder.Elements()), decoder.CodepageDepth(), framed});
    }
    return out;
}

Bytes WithTriplets(const Bytes& name, const Bytes& triplets) { return name + triplets; }
// The code page fills the last two bytes of the triplet, so 500 ends it with 01 F4.
Bytes Cgcsgid(std::uint16_t codepage) { return triplet(0x01, Bytes{0x00, 0x00} + be16(codepage)); }

class FrameTest : public ::testing::Test {
protected:
    // The file name is the same in every call, so a stream has to be decoded before the next one
    // is written.
    std::filesystem::path Write(const Bytes& bytes) { return WriteFile(dir_, "frame.afp", bytes); }
    TempDir dir_;
};

TEST_F(FrameTest, BeginPageStatusAndElements)
{
    for (const std::uint8_t flags : {std::uint8_t{0x00}, std::uint8_t{0x20}}) {
        SCOPED_TRACE(static_cast<int>(flags));
        const auto path = Write(FieldBytes(sf::BPG, name8("PAGE1"), flags));
        // Flag 0x20 turns status 112 into 113, whether or not the registry knows the field.
        const std::int16_t expectedStatus = flags == 0x20 ? 113 : 112;

        clsAFPFunctions plain;
        plain.SetRegistries(&NoFields(), nullptr);
        const auto unknown = DecodeAll(plain, path);
        ASSERT_EQ(unknown.size(), 1U);
        EXPECT_EQ(unknown[0].status, expectedStatus);
        EXPECT_EQ(unknown[0].elements, (Expected{{"SFStart", std::int64_t{1}},
                                                 {"SFLength", 16},
                                                 {"Unknown", true},
                                                 {"HexCode", "D3 A8 AF"}}));

        clsAFPFunctions decoder;
        decoder.SetRegistries(&TestFields(), nullptr);
        const auto known = DecodeAll(decoder, path);
        ASSERT_EQ(known.size(), 1U);
        EXPECT_EQ(known[0].status, expectedStatus);
        EXPECT_EQ(known[0].elements, (Expected{{"SFStart", std::int64_t{1}},
                                               {"SFLength", 16},
                                               {"NodeText", "BPG"},
                                               {"SFName", "BPG (Begin Page, x'D3 A8 AF')"},
                                               {"DataStart", 9},
                                               {"DataEnd", 16},
                                               {"InputCP", 37}}));
        // A Begin field leaves one level more.
        EXPECT_EQ(known[0].depthAfter, 2);
    }
}

TEST_F(FrameTest, ExtensionAndPadding)
{
    auto field = [](Bytes data, Bytes extension, Bytes padding) {
        Field f;
        f.id = sf::NOP;
        f.data = std::move(data);
        // The flag byte follows from what is present: 0x80 announces an extension and 0x08
        // padding, so both together give 0x88.
        f.flags = static_cast<std::uint8_t>((extension.empty() ? 0 : 0x80) | (padding.empty() ? 0 : 0x08));
        f.extension = std::move(extension);
        f.padding = std::move(padding);
        return f;
    };
    Bytes padding256(256, 0x00);
    // The last padding byte is 0, so the length stands in the two bytes before it: 01 00 at 253
    // and 254 gives 256, which counts the length bytes too.
    padding256[253] = 0x01;

    const struct Case {
        const char* name;
        Field field;
        Expected introducer;  // the elements between "SFLength" and "NodeText"
        // This is 8 plus the extension length plus 1, so 03 C1 C2 gives 8 + 3 + 1 = 12. A length
        // of 255 in an 11-byte field gives 264, past the end. Length 0 still steps over the length
        // byte itself and gives 10.
        std::int32_t dataStart;
        // This is the field length less the padding, such as 16 - 5 = 11. For 11 - 80 it is held
        // at 8, one before the start, which means no data.
        std::int32_t dataEnd;
    } cases[] = {
        {"extension X'03 C1 C2'", field({0x40, 0x40}, {0x03, 0xC1, 0xC2}, {}),
         {{"SFIExt", std::int16_t{2}}, {"SFIExtText", "AB"}}, 12, 13},
        {"padding X'05'", field({0x40, 0x40, 0x40}, {}, {0x00, 0x00, 0x00, 0x00, 0x05}), {{"Padding", 5}}, 9, 11},
        {"padding X'01 00 00'", field({0x40}, {}, padding256), {{"Padding", 256}}, 9, 9},
        {"both", field({0x40, 0x40}, {0x02, 0xC1}, {0x00, 0x02}),
         {{"SFIExt", std::int16_t{1}}, {"SFIExtText", "A"}, {"Padding", 2}}, 11, 12},
        // Faulty introducers: no negative lengths, no reads outside the field.
        {"padding longer than the field", field({0x40, 0x40}, {}, {0x50}), {{"Padding", 80}}, 9, 8},
        {"extension longer than the field", field({0x40}, {0xFF, 0xC1}, {}),
         {{"SFIExt", std::int16_t{254}}, {"SFIExtText", "A "}}, 8 + 255 + 1, 11},
        {"extension length 0", field({0x40}, {0x00}, {}), {{"SFIExt", std::int16_t{0}}, {"SFIExtText", ""}}, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsAFPFunctions decoder;
        decoder.SetRegistries(&TestFields(), nullptr);
        const auto decoded = DecodeAll(decoder, Write(AfpBuilder::structuredField(c.field)), 500);
        ASSERT_EQ(decoded.size(), 1U);
        const Expected& list = decoded[0].elements;
        // The slice and index below need the two leading elements, those of the introducer,
        // NodeText and SFName; a shorter list must stop the test here.
        ASSERT_GE(list.size(), 2U + c.introducer.size() + 2U);
        EXPECT_EQ(Expected(list.begin() + 2, list.begin() + 2 + static_cast<std::ptrdiff_t>(c.introducer.size())),
                  c.introducer);
        EXPECT_EQ(list[2 + c.introducer.size()].first, "NodeText");
        EXPECT_EQ(ValueOf(list, "DataStart"), ElementValue(c.dataStart));
        EXPECT_EQ(ValueOf(list, "DataEnd"), ElementValue(c.dataEnd));
    }
}

TEST_F(FrameTest, UnknownIdentifierFramedBySetNextRecord)
{
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::BDT, name8("DOC")).add(0xD3A8FF, name8("ODD")).add(sf::EDT, name8("DOC"));
    const auto path = Write(builder.bytes());

    clsAFPFunctions decoder;
    decoder.InitializeProcessing(path.string(), 500, 1252, 1);
    decoder.OpenAFPFileRandom();
    // File positions count the 5A bytes: the first field starts at 2 and is 16 bytes long, the
    // next 5A stands at 18, and the second field starts at 19.
    decoder.SetNextRecord(2 + 16 + 1);
    EXPECT_EQ(decoder.Status(), StatusRecord);
    std::int16_t status = 0;
    decoder.AnalyzeRecord(status);
    EXPECT_EQ(status, 112);
    EXPECT_EQ(ToPairs(decoder.Elements()), (Expected{{"SFStart", std::int64_t{19}},
                                                     {"SFLength", 16},
                                                     {"Unknown", true},
                                                     {"HexCode", "D3 A8 FF"}}));
    // The BDT was jumped over, so this level comes from the unknown field alone: its A8 byte is
    // enough to open one.
    EXPECT_EQ(decoder.CodepageDepth(), 2);
}

TEST_F(FrameTest, BeginFieldScopesItsCodePageSwitch)
{
    AfpBuilder builder;
    builder.add(sf::NOP)
        .add(sf::BDT, WithTriplets(name8("DOC"), Cgcsgid(500)))
        .add(sf::NOP)
        .add(sf::BNG, WithTriplets(name8("GRP"), Cgcsgid(273)))
        .add(sf::NOP)
        .add(sf::ENG, WithTriplets(name8("GRP"), Cgcsgid(285)))  // an End field's own switch is dropped
        .add(sf::NOP)
        .add(sf::EDT, name8("DOC"))
        .add(sf::NOP);
    const auto path = Write(builder.bytes());

    auto nopCodepages = [](const std::vector<Decoded>& decoded) {
        std::vector<std::int32_t> cps;
        for (const auto& d : decoded) {
            // These fields have no extension or padding, so element 2 is NodeText; ShowRange adds
            // InputCP last.
            if (d.elements.size() > 2 && d.elements[2].second == ElementValue("NOP"))
                cps.push_back(d.elements.back().second.AsLong());
        }
        return cps;
    };
    {
        clsAFPFunctions decoder;
        decoder.SetRegistries(&TestFields(), nullptr);
        const auto decoded = DecodeAll(decoder, path, 37, 1);
        // ENG brings back the document's 500 after the group's 273, and EDT brings back the
        // starting 37.
        EXPECT_EQ(nopCodepages(decoded), (std::vector<std::int32_t>{37, 500, 273, 500, 37}));
        EXPECT_EQ(decoder.CurrentCodepage(), 37);
        EXPECT_EQ(decoder.CodepageDepth(), 1);
        // NOP and TLE text keep the code page of the last switch.
        EXPECT_EQ(decoder.NOPCodepage(), 285);
        EXPECT_EQ(decoder.TLECodepage(), 285);
    }
    {
        clsAFPFunctions decoder;
        decoder.SetRegistries(&TestFields(), nullptr);
        const auto decoded = DecodeAll(decoder, path, 37, 0);  // auto-detection off
        EXPECT_EQ(nopCodepages(decoded), (std::vector<std::int32_t>{37, 37, 37, 37, 37}));
        EXPECT_EQ(decoder.NOPCodepage(), 37);
    }
}

TEST_F(FrameTest, StackDepthStaysWithinItsBounds)
{
    // More End than Begin fields.
    {
        AfpBuilder builder;
        // Level 1 is the floor: the first EDT returns to it, and the surplus EDT and EPG leave it
        // there.
        builder.add(sf::BDT, name8("D")).add(sf::EDT, name8("D")).add(sf::EDT, name8("D")).add(sf::EPG, name8("P"));
        clsAFPFunctions decoder;
        decoder.SetRegistries(&TestFields(), nullptr);
        const auto decoded = DecodeAll(decoder, Write(builder.bytes()));
        ASSERT_EQ(decoded.size(), 4U);
        EXPECT_EQ(decoded[0].depthAfter, 2);
        EXPECT_EQ(decoded[1].depthAfter, 1);
        EXPECT_EQ(decoded[3].depthAfter, 1);
    }
    // Groups nested 60 deep, the innermost switching to 500.
    {
        AfpBuilder builder;
        // With the switching BDT below, 60 levels lie on the base level, hence depth 61 at index
        // 59. The inner NOP is index 60, the End fields are 61 to 120 and the last NOP is 121.
        for (int i = 0; i < 59; ++i)
            builder.add(sf::BDT, name8("D"));
        builder.add(sf::BDT, WithTriplets(name8("D"), Cgcsgid(500))).add(sf::NOP);
        for (int i = 0; i < 60; ++i)
            builder.add(sf::EDT, name8("D"));
        builder.add(sf::NOP);
        clsAFPFunctions decoder;
        decoder.SetRegistries(&TestFields(), nullptr);
        const auto decoded = DecodeAll(decoder, Write(builder.bytes()));
        ASSERT_EQ(decoded.size(), 122U);
        EXPECT_EQ(decoded[59].depthAfter, 61);
        EXPECT_EQ(decoded[60].elements.back().second, ElementValue(500));  // the inner NOP
        EXPECT_EQ(decoded[120].depthAfter, 1);
        EXPECT_EQ(decoded[121].elements.back().second, ElementValue(37));  // the NOP after all groups
    }
}

TEST_F(FrameTest, DeferredPartDecodedOnItsOwnDecoderFromTheCapturedContext)
{
    Field ptx;
    ptx.id = sf::PTX;
    // Both an extension and padding are present, so the deferred range must exclude them: of 8 + 2
    // + 20 + 3 = 33 bytes, 11 to 30 are data.
    ptx.flags = 0x88;
    ptx.extension = {0x02, 0xC1};
    ptx.data = Bytes(20, 0x40);
    ptx.padding = {0x00, 0x00, 0x03};
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::CRLF});
    builder.add(sf::BDT, WithTriplets(name8("DOC"), Cgcsgid(500))).add(ptx).add(sf::EDT, name8("DOC")).add(sf::NOP);
    const auto path = Write(builder.bytes());

    clsAFPFunctions walker;
    walker.SetRegistries(&TestFields(), nullptr);
    const auto decoded = DecodeAll(walker, path);
    ASSERT_EQ(decoded.size(), 4U);
    const Decoded& text = decoded[1];
    EXPECT_EQ(text.elements.back(), (std::pair<std::string, ElementValue>{"Unread", std::int16_t{1}}));
    EXPECT_EQ(text.framed.lngCurrentCP, 500);
    const std::int64_t sfStart = text.elements[0].second.AsInteger();
    EXPECT_EQ(walker.CurrentCodepage(), 37);  // the walk ends outside the group
    walker.CloseAFPFile();

    // Decoded later, after other fields, on a decoder of its own.
    clsAFPFunctions onDemand;
    onDemand.SetRegistries(&TestFields(), nullptr);
    onDemand.InitializeProcessing2(path.string(), 37, 37, 37, 1252, 1);
    onDemand.OpenAFPFileRandom();
    // This decoder was set up with 37 and never sees the BDT, so the 500 has to come from the
    // saved context, put in before the field is decoded.
    onDemand.RestoreContext(text.framed);
    onDemand.ClearCollections();
    onDemand.SetNextRecord(sfStart);
    onDemand.AnalyzeSpecificRecord();
    EXPECT_EQ(ToPairs(onDemand.Elements()),
              (Expected{{"DeferredStart", 1 + 8 + 2}, {"DeferredEnd", 1 + 8 + 2 + 20 - 1}, {"DeferredCP", 500}}));
    // The group was open at this field during the walk, yet the depth here is 1: the code page is
    // carried over, the open level is not.
    EXPECT_EQ(onDemand.CodepageDepth(), 1);
    EXPECT_EQ(onDemand.CurrentCodepage(), 500);
    onDemand.CloseAFPFile();
}

TEST_F(FrameTest, TruncatedFieldIsMarked)
{
    Bytes bytes = FieldBytes(sf::NOP, Bytes(40, 0x40));
    // The introducer still declares 8 + 40 = 48 bytes, which SFLength keeps, while SFTruncated and
    // the end of the data range follow the 30 bytes present.
    bytes.resize(30);
    clsAFPFunctions decoder;
    decoder.SetRegistries(&TestFields(), nullptr);
    const auto decoded = DecodeAll(decoder, Write(bytes));
    ASSERT_EQ(decoded.size(), 1U);
    EXPECT_EQ(decoded[0].elements[1], (std::pair<std::string, ElementValue>{"SFLength", 48}));
    EXPECT_EQ(decoded[0].elements[2], (std::pair<std::string, ElementValue>{"SFTruncated", 30}));
    EXPECT_EQ(ValueOf(decoded[0].elements, "DataEnd"), ElementValue(30));
}

TEST(FieldRegistry, RejectsDuplicatesAndUnknownIdentifiers)
{
    // Both mistakes surface while the registry is built, before any field is decoded. D3 A8 FF is
    // refused as a table entry although the decoder can frame such a field in a file.
    static constexpr FieldEntry twice[] = {{0xA8, 0xAF, "BPG", "Begin Page"}, {0xA8, 0xAF, "BPG", "Begin Page"}};
    static constexpr FieldEntry unknown[] = {{0xA8, 0xFF, "XXX", "Nothing"}};
    EXPECT_THROW(FieldRegistry({twice}), std::logic_error);
    EXPECT_THROW(FieldRegistry({unknown}), std::logic_error);
    EXPECT_NO_THROW(FieldRegistry::Default());
}

}  // namespace
}  // namespace quillmark::testing

namespace quillmark::testing {
namespace {

TEST(FamilyConventions, UnreadShowResNameAndAddResource)
{
    DecoderCore core;
    // lngPos starts on the first of two data bytes, so the first AddUnread finds a byte ahead and
    // adds the mark; on the last byte the second call adds nothing.
    LoadField(core, FieldBytes(sf::PTX, Bytes{0x2B, 0xD3}));
    core.AddUnread();
    core.lngPos = core.lngEnd;  // no data beyond the first data byte
    core.AddUnread();
    core.strResourceName = "MM1";
    core.AddShowResName();
    core.AddResource(10, false, "MM1", "MM1");
    core.AddResource(2, true, "T1V10500", "V10500");
    EXPECT_EQ(ToPairs(core.Elements()), (Expected{{"Unread", std::int16_t{1}},
                                                  {"ShowResName", "MM1"},
                                                  {"AddResource", "10/E/MM1/MM1"},
                                                  {"AddResource", "2/I/T1V10500/V10500"}}));
}

}  // namespace
}  // namespace quillmark::testing
