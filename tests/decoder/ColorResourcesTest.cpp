// Colour management resources, their ICC profiles and metadata objects,
// decoded from object container data as the data fields collected them.

#include "decoder/DecoderCore.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kOCD = 0xD3EE92, kBOC = 0xD3A892, kEOC = 0xD3A992;

// Writes two bytes per character, high byte first and always zero, so it serves only for
// characters up to X'FF'.
Bytes Utf16(std::string_view text)
{
    Bytes out;
    for (char c : text) {
        out.push_back(0);
        out.push_back(static_cast<std::uint8_t>(c));
    }
    return out;
}

// A CMR header of 164 bytes: size, alias "AB", type "CC", medium colour "red".
Bytes CmrHeader()
{
    // Bytes not set here stay zero, which the header test relies on for its empty manufacturer.
    // The alias fills all 16 bytes from offset 10 up to the type at 26, its '@' characters being
    // padding that the decoder drops.
    Bytes h(164, 0);
    const auto put = [&](std::size_t at, const Bytes& b) { std::copy(b.begin(), b.end(), h.begin() + static_cast<std::ptrdiff_t>(at)); };
    put(0, be32(1234));
    put(10, Utf16("AB@@@@@@"));
    put(26, Utf16("CC"));
    put(78, Utf16("red"));
    return h;
}

// A tag entry: tag, field type, count, value or offset (from the tag list).
Bytes Tag(std::uint16_t tag, std::uint8_t type, std::uint32_t count, const Bytes& value)
{
    // An entry is 12 bytes: 2 for the tag, 2 for the type, 4 for the count and 4 for the value or
    // offset. The resize pads a short value with zeros on the right and would cut a longer one:
    // Tag(0x1065, 1, 3, {1, 2, 3}) ends in 01 02 03 00.
    Bytes entry = be16(tag) + Bytes{0, type} + be32(count) + value;
    entry.resize(12, 0);
    return entry;
}

// Decoding shows this entry as a repetition of its own with the tag "FF FF", so helpers that count
// or search entries have to reckon with it.
const Bytes kEnd = Tag(0xFFFF, 0, 0, {});

// The group a CMR decode handed over.
Expected Group(const DecoderCore& core)
{
    Expected group;
    const Expected all = ToPairs(core.Elements());
    const ElementValue types = ValueOf(all, "CMRDataType");
    const ElementValue values = ValueOf(all, "CMRDataValue");
    const auto& names = types.AsStringArray();
    const auto& items = values.AsValueArray();
    // Names and values are parallel arrays whose slot 0 is not used. The first empty name ends the
    // group, so an element without a name would hide those behind it.
    for (std::size_t i = 1; i < names.size() && !names[i].empty(); ++i)
        group.emplace_back(names[i], items[i]);
    return group;
}

Expected DecodeCmr(DecoderCore& core, const Bytes& data)
{
    // The container data counts from 1, so a filler byte goes in front and the first byte of the
    // resource lands at index 1. Clearing the collections keeps elements of an earlier decode on
    // the same core out of the group.
    core.bytContainerData.assign(1, 0);
    core.bytContainerData.insert(core.bytContainerData.end(), data.begin(), data.end());
    core.ClearCollections();
    core.DecodeColorResource();
    return Group(core);
}

Expected DecodeCmr(const Bytes& data)
{
    DecoderCore core;
    return DecodeCmr(core, data);
}

// The elements of the first tag entry, between its "CMRTag" and "EndRepetition".
// (The list holds the tag and then the end mark.)
Expected FirstTag(const Expected& group)
{
    const auto first = std::find_if(group.begin(), group.end(), [](const auto& e) { return e.first == "CMRTag"; });
    const auto next = std::find_if(first + 1, group.end(), [](const auto& e) { return e.first == "CMRTag"; });
    // Just before the second "CMRTag" stand the "EndRepetition" of the first entry and the
    // "BeginRepetition" of the next, which is why the range stops two short. The group must hold
    // two tags; with only one, the search ends at group.end() and the result means nothing.
    return Expected(first + 1, next - 2);
}

TEST(ColorResource, HeaderAndEndMark)
{
    const Expected group = DecodeCmr(CmrHeader() + kEnd);
    // The header gives 16 elements and the end mark three more, the ones compared at the end of
    // this test.
    ASSERT_EQ(group.size(), 16u + 3u);
    EXPECT_EQ(group[0], (Expected::value_type{"CMRSize", 1234}));
    EXPECT_EQ(ValueOf(group, "CMRAlias"), ElementValue("AB"));
    EXPECT_EQ(ValueOf(group, "CMRManufac"), ElementValue(""));  // zero characters pad as blanks
    // Type and medium colour show as the hex of their UTF-16 bytes, whereas the alias shows as
    // text.
    EXPECT_EQ(ValueOf(group, "CMRType"), ElementValue("00 43 00 43"));
    EXPECT_EQ(ValueOf(group, "CMRMColor"), ElementValue("00 72 00 65 00 64"));
    EXPECT_EQ(Expected(group.end() - 3, group.end()),
              (Expected{{"BeginRepetition", 1}, {"CMRTag", "FF FF"}, {"EndRepetition", 1}}));
}

struct TagCase {
    const char* name;
    Bytes entry;
    Bytes values;  // the bytes after the end mark (offset 24 from the tag list)
    Expected expected;
};

// Offsets of values placed after two entries (the tag and the end mark).
Bytes At24() { return be32(24); }

TEST(ColorResource, TagValuesByTable)
{
    // Values of up to 4 bytes stand in the entry itself, as the three raster directions do; longer
    // ones, such as three 2-byte numbers, are found through the offset. In the time stamps the
    // eighth byte gives the sign of the zone, 1 for plus, and 0 here gives universal time. A
    // name's length byte counts itself: 3, 0, 'A' is one name, and a length of 0 ends the list
    // after one empty name. The link table's 120 bytes leave 100 for LUTData after a header of 20.
    const TagCase cases[] = {
        {"raster directions held in the entry", Tag(0x1065, 1, 3, {1, 2, 3}), {},
         {{"CMRRasterDir", std::uint8_t{1}}, {"CMRRasterDir", std::uint8_t{2}}, {"CMRRasterDir", std::uint8_t{3}}}},
        {"type 2 shows all c values", Tag(0x0100, 2, 3, At24()), Bytes{0, 1, 0, 2, 0, 3},
         {{"CMRValueNum", 1}, {"CMRValueNum", 2}, {"CMRValueNum", 3}}},
        {"type 4 shows all c values", Tag(0x0100, 4, 2, At24()), be32(7) + be32(9),
         {{"CMRValueNum", 7}, {"CMRValueNum", 9}}},
        {"type 7 is UTF-16 of 2c bytes", Tag(0x0004, 7, 5, At24()), Utf16("Hello"), {{"CMRValueStr", "Hello"}}},
        {"type 6 text", Tag(0x0004, 6, 6, At24()), Bytes{'@', 'a', 'b', 'c', ' ', ' '}, {{"CMRValueStr", "abc"}}},
        {"type 5 hex", Tag(0x0100, 5, 5, At24()), Bytes{1, 2, 3, 4, 5}, {{"CMRValueHex", "01 02 03 04 05"}}},
        {"type 9 reads bits beyond 32", Tag(0x0100, 9, 34, At24()), Bytes{0, 0, 0, 0, 0x40},
         [] {
             // Bits count from the high end of each byte. Bit 33 is the second bit of the fifth
             // byte, which X'40' sets, so only the last of the 34 values is true.
             Expected bits;
             for (int j = 0; j < 34; ++j)
                 bits.emplace_back("CMRValueNum", j == 33);
             return bits;
         }()},
        {"unknown type has no size, its value in the entry", Tag(0x0100, 3, 100, {}), {}, {}},
        {"quantization table", Tag(0x1080, 5, 300, At24()), Filled(300),
         {{"CMRFieldType", std::uint8_t{5}}, {"CMRCount", 300}}},
        {"time stamp", Tag(0x0008, 5, 10, At24()), be16(2008) + Bytes{3, 14, 9, 5, 0, 1, 1, 0},
         {{"TimeStamp", "2008/03/14 09:05:00 +01:00"}}},
        {"time stamp in universal time", Tag(0x0008, 5, 10, At24()), be16(2008) + Bytes{12, 1, 0, 0, 0, 0, 0, 0},
         {{"TimeStamp", "2008/12/01 00:00:00 Z UTC"}}},
        {"gray palette of one entry", Tag(0x5020, 5, 9, At24()), be16(1) + be16(65535) + be16(2) + be16(3) + Bytes{128},
         {{"CPGIndexedColorVal", 1}, {"CPGCIELabValL", 65535}, {"CPGCIELabVala", 2}, {"CPGCIELabValb", 3},
          {"CPGComponentGray", std::uint8_t{128}}}},
        {"names", Tag(0x5045, 5, 6, At24()), Bytes{3, 0, 'A', 3, 0, 'B'},
         {{"BeginRepetition", 1}, {"CMRValueStr", "A"}, {"EndRepetition", 1},
          {"BeginRepetition", 2}, {"CMRValueStr", "B"}, {"EndRepetition", 2}}},
        {"names with a zero length", Tag(0x5045, 5, 6, At24()), Bytes{0, 0, 'A', 3, 0, 'B'},
         {{"BeginRepetition", 1}, {"CMRValueStr", ""}, {"EndRepetition", 1}}},
        {"link LUT header", Tag(0x4040, 5, 120, At24()), Bytes{3, 4} + Filled(15, 0x11) + Bytes{2, 0xA0} + Filled(101),
         {{"LUTNoCompICS", std::uint8_t{3}}, {"LUTNoCompOCS", std::uint8_t{4}},
          {"LUTGridPoints", "11 11 11 11 11 11 11 11 \t\t11 11 11 11 11 11 11"}, {"LUTPrecision", std::uint8_t{2}},
          {"LUTMediaRelative", true}, {"LUTSaturation", false}, {"LUTICCAbsolute", true}, {"LUTData", 100}}},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With one entry and the end mark, the tag list is always 24 bytes, so the values appended
        // here start where At24 points.
        EXPECT_EQ(FirstTag(DecodeCmr(CmrHeader() + c.entry + kEnd + c.values)), c.expected);
    }
}

TEST(ColorResource, PalettesOfSeveralEntries)
{
    const Bytes entry = be16(1) + be16(0) + be16(0) + be16(0) + Bytes{9};
    // Each entry is 9 bytes, four 2-byte numbers and one gray byte, so a count of 18 means two.
    // Several entries are wrapped in repetitions of their own, unlike the single one in the table
    // above. FirstTag has already removed the tag's closing "EndRepetition", so the 2 counted are
    // the palette's.
    const Expected group = FirstTag(DecodeCmr(CmrHeader() + Tag(0x5020, 5, 18, At24()) + kEnd + entry + entry));
    EXPECT_EQ(group.front(), (Expected::value_type{"BeginRepetition", 1.0}));
    EXPECT_EQ(std::count_if(group.begin(), group.end(), [](const auto& e) { return e.first == "EndRepetition"; }), 2);

    // Named colorants: as many components as the colorant count says.
    const Bytes named = CmrHeader() + Tag(0x5015, 1, 1, {2}) + Tag(0x5040, 5, 10, be32(36)) + kEnd +
                        be16(1) + be16(0) + be16(0) + be16(0) + Bytes{10, 20};
    const Expected colorants = DecodeCmr(named);
    EXPECT_EQ(ValueOf(colorants, "CPGComponent2"), ElementValue(std::uint8_t{20}));
    EXPECT_EQ(ValueOf(colorants, "CPGComponent3"), ElementValue());

    // An entry holds a byte for each of any number of colorants: with 15 the
    // entries are 23 bytes long, and twelve components are shown.
    Bytes fifteen = Filled(15);
    for (std::size_t k = 0; k < fifteen.size(); ++k)
        fifteen[k] = static_cast<std::uint8_t>(8 + k);
    // Component 12 holds 8 + 11 = 19 in both entries. Stepping by the 20 bytes that the twelve
    // shown components would suggest reads bytes 20 and 21, X'14 15' or 5141, as the second index;
    // only a step of 23 reaches 5912.
    const Bytes wide = CmrHeader() + Tag(0x5015, 1, 1, {15}) + Tag(0x5040, 5, 46, be32(36)) + kEnd +
                       be16(1) + be16(0) + be16(0) + be16(0) + fifteen + be16(5912) + be16(7) + be16(8) + be16(9) +
                       fifteen;
    const Expected entries = DecodeCmr(wide);
    std::vector<ElementValue> indexes, twelfth;
    for (const auto& [name, value] : entries) {
        if (name == "CPGIndexedColorVal")
            indexes.push_back(value);
        if (name == "CPGComponent12")
            twelfth.push_back(value);
    }
    EXPECT_EQ(indexes, (std::vector<ElementValue>{1, 5912}));
    EXPECT_EQ(twelfth, (std::vector<ElementValue>{std::uint8_t{19}, std::uint8_t{19}}));
    EXPECT_EQ(ValueOf(entries, "CPGComponent13"), ElementValue());
    EXPECT_EQ(ValueOf(entries, "DataTruncated"), ElementValue());
}

TEST(ColorResource, AnUnknownFieldTypeKeepsTheValueSizeOfTheEntryBefore)
{
    // The first entry's value of 8 bytes stands at an offset, and so does the
    // value of the second, whose field type 3 has no size of its own.
    const Expected group = DecodeCmr(CmrHeader() + Tag(0x0100, 5, 8, be32(36)) + Tag(0x0011, 3, 1, be32(44)) +
                                     kEnd + Filled(8, 0x11) + Bytes{42});
    // Only the start is compared because hex output has extra spacing after the eighth byte.
    EXPECT_EQ(ValueOf(group, "CMRValueHex").AsString().substr(0, 5), "11 11");
    // The size of 8 kept from the first entry exceeds 4, so the second value is taken through its
    // offset. Read from the entry itself it would be 0, the first byte of be32(44).
    EXPECT_EQ(ValueOf(group, "CMRValueNum"), ElementValue(std::uint8_t{42}));
    // Before the first entry the size is 0: the value stands in the entry.
    EXPECT_EQ(ValueOf(DecodeCmr(CmrHeader() + Tag(0x0011, 3, 1, {7}) + kEnd), "CMRValueNum"),
              ElementValue(std::uint8_t{7}));
}

// Hostile data: every walk ends at the end of the data, within its bytes.
TEST(ColorResource, CountsAndOffsetsBeyondTheData)
{
    struct Hostile {
        const char* name;
        Bytes data;
        const char* note;  // the first part marked as cut, or nullptr
    };
    // The large numbers sit where 32-bit arithmetic would overflow: 0x7FFFFFFF values of 2 bytes
    // pass the signed range, as does offset 0x7FFFFFF0 plus 100. An offset of 0 points back at the
    // tag list, so some bytes can be read before the data ends. In the complete case two 2-byte
    // values fit the entry, and no part is marked.
    const Hostile cases[] = {
        {"short header", Bytes{0, 0, 0, 10}, "CMR header"},
        {"tag list without end mark", CmrHeader() + Tag(0x0011, 1, 1, {4}), "CMR tag list"},
        {"tag entry cut", CmrHeader() + Tag(0x0011, 1, 1, {4}) + Bytes{0x10}, "CMR tag 10 00"},
        {"count of 2^31 of 2-byte values", CmrHeader() + Tag(0x0100, 2, 0x7FFFFFFF, be32(0)) + kEnd, "CMR tag 01 00"},
        {"bit count of 2^31", CmrHeader() + Tag(0x0100, 9, 0x7FFFFFFF, be32(0)) + kEnd, "CMR tag 01 00"},
        {"offset past the data", CmrHeader() + Tag(0x0100, 5, 100, be32(0x7FFFFFF0)) + kEnd, "CMR tag 01 00"},
        {"palette of 2^31", CmrHeader() + Tag(0x5030, 5, 0x7FFFFFFF, be32(0)) + kEnd, "CMR tag 50 30"},
        {"names of 2^31", CmrHeader() + Tag(0x5045, 5, 0x7FFFFFFF, be32(0)) + kEnd + Bytes{1}, "CMR tag 50 45"},
        {"ICC profile past the data", CmrHeader() + Tag(0x3015, 5, 0x7FFFFFFF, be32(0x7FFFFFF0)) + kEnd, "ICC header"},
        {"complete", CmrHeader() + Tag(0x0100, 2, 2, be32(0x00010002)) + kEnd, nullptr},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCore core;
        const Expected group = DecodeCmr(core, c.data);
        // The limit shows that the elements grow with the bytes present, not with the claimed
        // count.
        EXPECT_LT(group.size(), 400u);
        // Even the short header holds the 4 bytes of the size, so this element appears in every
        // case.
        EXPECT_NE(ValueOf(group, "CMRSize"), ElementValue());
        EXPECT_EQ(ValueOf(group, "DataTruncated"), c.note != nullptr ? ElementValue(c.note) : ElementValue());
    }
}

// ---- ICC profiles ----

// A profile of a header and the tags given as (signature, data), the tag
// data following the table.
Bytes Profile(const std::vector<std::pair<std::string, Bytes>>& tags)
{
    Bytes header(128, 0);
    const auto put = [&](std::size_t at, const Bytes& b) { std::copy(b.begin(), b.end(), header.begin() + static_cast<std::ptrdiff_t>(at)); };
    put(4, Bytes{'l', 'c', 'm', 's'});
    // The second byte is split into its two halves, so 02 10 shows as 2.1.0.
    put(8, Bytes{0x02, 0x10});
    put(12, Bytes{'m', 'n', 't', 'r'});
    put(24, be16(2006) + be16(1) + be16(2) + be16(3) + be16(4) + be16(5));
    put(40, Bytes{'S', 'G', 'I', ' '});
    put(47, Bytes{0x01});  // embedded
    // X'0A' is 1010 in its low bits. Counted from the lowest, they show as 1 (clear), 4 (set), 5
    // (clear) and 8 (set), the four ICCHMediaAttr values that HeaderFields expects.
    put(63, Bytes{0x0A});  // matte, black and white
    put(64, be32(1));
    Bytes table = be32(static_cast<std::uint32_t>(tags.size()));
    Bytes data;
    // Offsets count from the start of the profile: the header, the 4-byte tag count and 12 bytes
    // per tag come first, so a single tag's data begins at 144. The loop adds the data gathered so
    // far, without padding between tags.
    std::uint32_t offset = static_cast<std::uint32_t>(128 + 4 + 12 * tags.size());
    for (const auto& [signature, bytes] : tags) {
        table = table + Bytes(signature.begin(), signature.end()) + be32(offset + static_cast<std::uint32_t>(data.size())) +
                be32(static_cast<std::uint32_t>(bytes.size()));
        data = data + bytes;
    }
    Bytes profile = header + table + data;
    const Bytes size = be32(static_cast<std::uint32_t>(profile.size()));
    // The size field comes last because the length is known only once all parts are joined.
    std::copy(size.begin(), size.end(), profile.begin());
    return profile;
}

Bytes CmrWithProfile(const Bytes& profile)
{
    // The tag's count is the profile's length in bytes, so a shortened profile is cut by its own
    // data, not by this entry.
    return CmrHeader() + Tag(0x3015, 5, static_cast<std::uint32_t>(profile.size()), At24()) + kEnd + profile;
}

TEST(IccProfile, HeaderFields)
{
    const Expected group = DecodeCmr(CmrWithProfile(Profile({})));
    const Expected header = Slice(group, "ICCHProfileSize", "ICCHMD5ID");
    EXPECT_EQ(ValueOf(header, "ICCHPrefCMMType"), ElementValue("lcms"));
    EXPECT_EQ(ValueOf(header, "ICCHVersion"), ElementValue("2.1.0"));
    EXPECT_EQ(ValueOf(header, "ICCHDevClass"), ElementValue("mntr"));
    EXPECT_EQ(ValueOf(header, "ICCHDateTime"), ElementValue("2006/01/02 03:04:05 UTC"));
    EXPECT_EQ(ValueOf(header, "ICCHPlatform"), ElementValue("SGI"));
    EXPECT_EQ(ValueOf(header, "ICCHEmbedProfile"), ElementValue(true));
    EXPECT_EQ(ValueOf(header, "ICCHNoIndepUse"), ElementValue(false));
    EXPECT_EQ(ValueOf(header, "ICCHRendIntent"), ElementValue(1));
    Expected attributes;
    // The same name occurs four times, so the values are gathered in order instead of being looked
    // up by name.
    for (const auto& e : header)
        if (e.first == "ICCHMediaAttr")
            attributes.push_back(e);
    EXPECT_EQ(attributes, (Expected{{"ICCHMediaAttr", std::int16_t{1}}, {"ICCHMediaAttr", std::int16_t{4}},
                                    {"ICCHMediaAttr", std::int16_t{5}}, {"ICCHMediaAttr", std::int16_t{8}}}));
    const auto size = std::find_if(group.begin(), group.end(), [](const auto& e) { return e.first == "ICCHProfileSize"; });
    EXPECT_EQ(*(size - 1), (Expected::value_type{"BeginRepetition", "(Header)"}));
    EXPECT_EQ(ValueOf(group, "DataTruncated"), ElementValue());
}

TEST(IccProfile, TagTypesByTable)
{
    // The length 5 includes the closing zero, which does not show in the text.
    const Bytes desc = Bytes{'d', 'e', 's', 'c', 0, 0, 0, 0} + be32(5) + Bytes{'s', 'R', 'G', 'B', 0};
    const Bytes sig = Bytes{'s', 'i', 'g', ' ', 0, 0, 0, 0, 'C', 'R', 'T', ' '};
    const Bytes text = Bytes{'t', 'e', 'x', 't', 0, 0, 0, 0, 'H', 'i', 0};
    // The number 1 ahead of the bytes makes them show as hex. The expected text ends in a blank
    // and two tabs, the spacing after eight bytes, which appears even though no ninth follows.
    const Bytes data = Bytes{'d', 'a', 't', 'a', 0, 0, 0, 0} + be32(1) + Bytes{1, 2, 3, 4, 5, 6, 7, 8};
    // One record of 12 bytes gives language, length and offset. The offset counts from the start
    // of the tag's data: 8 + 4 + 4 + 12 = 28, where the 4 bytes of "Hi" begin.
    const Bytes mluc = Bytes{'m', 'l', 'u', 'c', 0, 0, 0, 0} + be32(1) + be32(12) + Bytes{'e', 'n', 'U', 'S'} +
                       be32(4) + be32(28) + Utf16("Hi");
    const Bytes xyz = Bytes{'X', 'Y', 'Z', ' ', 0, 0, 0, 0} + Filled(12);
    const Expected group =
        DecodeCmr(CmrWithProfile(Profile({{"desc", desc}, {"targ", sig}, {"cprt", text}, {"meta", data},
                                          {"dmnd", mluc}, {"wtpt", xyz}})));
    // Finds a tag by its label, numbered from 1 in table order, and returns what stands inside its
    // repetition. An absent label gives an empty list, which fails the comparison; a found one
    // relies on an "EndRepetition" to stop the inner loop.
    const auto tag = [&](int j) {
        const std::string name = "ICC-Tag " + std::to_string(j);
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i].first == "BeginRepetition" && group[i].second == ElementValue(name)) {
                Expected out;
                for (std::size_t k = i + 1; group[k].first != "EndRepetition"; ++k)
                    out.push_back(group[k]);
                return out;
            }
        return Expected{};
    };
    EXPECT_EQ(tag(1), (Expected{{"ICCTagSig", "desc"}, {"ICCTagType", "desc"}, {"CMRValueStr", "sRGB"}}));
    // The type loses its trailing blank while the signature value "CRT " keeps it.
    EXPECT_EQ(tag(2), (Expected{{"ICCTagSig", "targ"}, {"ICCTagType", "sig"}, {"CMRValueStr", "CRT "}}));
    EXPECT_EQ(tag(3), (Expected{{"ICCTagSig", "cprt"}, {"ICCTagType", "text"}, {"CMRValueStr", "Hi"}}));
    EXPECT_EQ(tag(4), (Expected{{"ICCTagSig", "meta"}, {"ICCTagType", "data"}, {"CMRValueHex", "01 02 03 04 05 06 07 08 \t\t"}}));
    EXPECT_EQ(tag(5), (Expected{{"ICCTagSig", "dmnd"}, {"ICCTagType", "mluc"}, {"CMRValueStr", "Hi"}}));
    EXPECT_EQ(tag(6), (Expected{{"ICCTagSig", "wtpt"}, {"ICCTagType", "XYZ"}}));
}

TEST(IccProfile, TruncatedProfilesAreMarked)
{
    Bytes profile = Profile({{"desc", Filled(40)}});
    // A tag count of 2^31 - 1: the walk covers the entries present only.
    const Bytes huge = be32(0x7FFFFFFF);
    // Offset 128 is the tag count, directly behind the header. After it only 52 bytes remain,
    // enough for four entries of 12, so the walk must end there whatever the count says.
    std::copy(huge.begin(), huge.end(), profile.begin() + 128);
    const Expected group = DecodeCmr(CmrWithProfile(profile));
    EXPECT_LT(group.size(), 100u);
    EXPECT_TRUE(Slice(group, "BeginRepetition", "EndRepetition").size() > 0);
    bool tableMarked = false;
    // The bytes read as further entries may bring marks of their own, so the whole group is
    // searched for the one about the table.
    for (const auto& e : group)
        tableMarked = tableMarked || (e.first == "DataTruncated" && e.second == ElementValue("ICC tag table"));
    EXPECT_TRUE(tableMarked);

    const Expected shortHeader = DecodeCmr(CmrWithProfile(Bytes(100, 0)));
    EXPECT_EQ(ValueOf(shortHeader, "DataTruncated"), ElementValue("ICC header"));
}

// A real profile from the system, as far as one is installed.
TEST(IccProfile, RealProfile)
{
    const std::filesystem::path path = "/usr/share/color/icc/sRGB.icc";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        GTEST_SKIP() << "no profile at " << path;
    const Bytes profile{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Expected group = DecodeCmr(CmrWithProfile(profile));
    // Profile leaves the file signature at zero, so only an installed profile checks it. The size
    // in its header must also equal the number of bytes read from the file.
    EXPECT_EQ(ValueOf(group, "ICCHFileSig"), ElementValue("acsp"));
    EXPECT_EQ(ValueOf(group, "ICCHProfileSize"), ElementValue(static_cast<std::int32_t>(profile.size())));
    EXPECT_NE(ValueOf(group, "ICCTagSig"), ElementValue());
    EXPECT_EQ(ValueOf(group, "DataTruncated"), ElementValue());
}

// ---- Metadata objects ----

Bytes MetadataObject(std::uint16_t headerLength, std::string_view compression, const Bytes& data)
{
    std::string padded(compression);
    padded.resize(10, '@');
    // The fixed fields take 36 bytes: the length, 3 characters of type, 4 of format and 10 of
    // compression, the characters at 2 bytes each. The header length counts its own 2 bytes.
    Bytes header = be16(headerLength) + Utf16("XMP") + Utf16("XML@") + Utf16(padded);
    header.resize(headerLength, 0);
    if (headerLength > 46) {
        const Bytes name = be16(4) + Utf16("ab");
        std::copy(name.begin(), name.end(), header.begin() + 44);
    }
    // The leading size covers the whole object, itself included, so the data starts at 4 plus the
    // header length.
    return be32(static_cast<std::uint32_t>(4 + headerLength + data.size())) + header + data;
}

TEST(MetadataObject, OverThreeDataFields)
{
    DecoderCore core;
    const Bytes object = MetadataObject(60, "NONE@@@@@@", Bytes{'<', 'x', '>', 'h', 'e', 'l', 'l', 'o', '<', '/', 'x', '>'});
    DecodeFieldElements(core, kBOC, name8("M1") + ObjectClassification(0xF0, 67));
    ASSERT_TRUE(core.bolMOContainer);
    // The object has 76 bytes: 4 of size, 60 of header and 12 of data. The cut at 30 falls inside
    // the compression name and the one at 66 comes 2 bytes into the data, so the values at the end
    // come out right only if the three fields are joined in order.
    DecodeFieldElements(core, kOCD, Bytes(object.begin(), object.begin() + 30));
    DecodeFieldElements(core, kOCD, Bytes(object.begin() + 30, object.begin() + 66));
    DecodeFieldElements(core, kOCD, Bytes(object.begin() + 66, object.end()));
    const Expected end = DecodeFieldElements(core, kEOC, name8("M1"));
    EXPECT_EQ(ValueOf(end, "MOLen"), ElementValue(static_cast<std::int32_t>(object.size())));
    EXPECT_EQ(ValueOf(end, "MOType"), ElementValue("XMP"));
    EXPECT_EQ(ValueOf(end, "MOFormat"), ElementValue("XML"));
    EXPECT_EQ(ValueOf(end, "MOCompression"), ElementValue("NONE"));
    EXPECT_EQ(ValueOf(end, "MOName"), ElementValue("ab"));
    EXPECT_EQ(ValueOf(end, "MOData"), ElementValue("<x>hello</x>"));
}

TEST(MetadataObject, HeaderLengthsAndCompressions)
{
    struct Case {
        const char* name;
        Bytes object;
        bool hasName;
        const char* dataElement;
    };
    // Only the exact name "NONE" shows the data as text; "none" in lower case counts as compressed
    // and gives hex. Without data neither element appears.
    const Case cases[] = {
        {"header of 46", MetadataObject(46, "NONE", Filled(10, 'a')), false, "MOData"},
        {"header of 47", MetadataObject(47, "NONE", Filled(10, 'a')), true, "MOData"},
        {"lower-case none", MetadataObject(46, "none", Filled(10, 'a')), false, "MOHexCode"},
        {"compressed", MetadataObject(46, "ZIP", Filled(10, 'a')), false, "MOHexCode"},
        {"header only", MetadataObject(46, "NONE", {}), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderCore core;
        // As for colour resources, a filler byte puts the object's first byte at index 1.
        core.bytContainerData.assign(1, 0);
        core.bytContainerData.insert(core.bytContainerData.end(), c.object.begin(), c.object.end());
        core.DecodeMetadataObject();
        const Expected all = ToPairs(core.Elements());
        EXPECT_EQ(ValueOf(all, "MOName") != ElementValue(), c.hasName);
        // This checks that data shows at all; the block below checks that it does so under the
        // expected name.
        EXPECT_EQ(ValueOf(all, "MOData") != ElementValue() || ValueOf(all, "MOHexCode") != ElementValue(),
                  c.dataElement != nullptr);
        if (c.dataElement != nullptr) {
            EXPECT_NE(ValueOf(all, c.dataElement), ElementValue());
        }
    }
}

TEST(MetadataObject, HostileLengthsStayInsideTheData)
{
    DecoderCore core;
    // The object really has 66 bytes. Its header length is shown as stated, 65535, but the data
    // would then start at 65539, past the end, so neither data element may appear.
    const Bytes object = be32(0x7FFFFFFF) + be16(0xFFFF) + Filled(60, 0x41);
    core.bytContainerData.assign(1, 0);
    core.bytContainerData.insert(core.bytContainerData.end(), object.begin(), object.end());
    core.DecodeMetadataObject();
    const Expected all = ToPairs(core.Elements());
    EXPECT_EQ(ValueOf(all, "MOHeaderLen"), ElementValue(65535));
    EXPECT_EQ(ValueOf(all, "MOData"), ElementValue());
    EXPECT_EQ(ValueOf(all, "MOHexCode"), ElementValue());
}

}  // namespace
}  // namespace quillmark::testing
