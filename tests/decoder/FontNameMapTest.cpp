#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/FieldDecodeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmark::testing {
namespace {

constexpr std::uint32_t kFNN = 0xD3AB89, kFNC = 0xD3A789, kBFN = 0xD3A889, kEFN = 0xD3A989;

struct Entry {
    std::string_view charID;
    std::uint32_t offset;
};

// The name map stream: the two format bytes, the entries, then `names`
// (whose first byte stands at offset 2 + 12 * entries).
Bytes NameMap(std::uint8_t format, const std::vector<Entry>& entries, const Bytes& names)
{
    Bytes data = {0x02, format};
    for (const auto& e : entries)
        data = data + name8(e.charID) + be32(e.offset);
    return data + names;
}

// The entries of the repeating-group arrays of "FontArrayType"/"FontArrayValue".
Expected ArrayEntries(const Expected& elements)
{
    const StringArray names = ValueOf(elements, "FontArrayType").AsStringArray();
    const ValueArray values = ValueOf(elements, "FontArrayValue").AsValueArray();
    Expected entries;
    for (std::size_t i = 1; i < names.size() && i < values.size() && !names[i].empty(); ++i)
        entries.emplace_back(names[i], values[i]);
    return entries;
}

Expected NameEntry(std::int16_t n, const char* charID, std::int32_t offset, std::int16_t length, const char* name)
{
    return {{"BeginRepetition", n},   {"IBMCharID", charID},           {"IndexedObjOffset", offset},
            {"CharIDLength", length}, {"ExtCharIDASCII", name},        {"EndRepetition", n}};
}

Expected Join(std::initializer_list<Expected> parts)
{
    Expected all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Decodes a font name map in a core whose Begin Font is pending.
Expected DecodeMap(DecoderCore& core, std::int32_t count, const Bytes& data, const Bytes& following = {})
{
    core.bolFNNPending = true;
    core.lngFNNNameCount = count;
    return DecodeBody(core, kFNN, data, following);
}

TEST(FontNameMap, FirstMapAfterBeginFontListsItsEntries)
{
    static constexpr FieldNames kNames[] = {{kFNN, "FNN", "FNN (Font Name Map, x'D3 AB 89')"}};
    ExpectFieldNames(kNames);

    DecoderCore core;
    const Bytes data =
        NameMap(3, {{"LA010000", 26}, {"LB010000", 30}}, Bytes{4, 'A', 'a', 'b', 6, 'B', 'c', 'd', 'e', 'f'});
    const Expected elements = DecodeMap(core, 2, data);
    EXPECT_EQ(NamesOf(elements),
              (std::vector<std::string>{"IBMGCGIDFormat", "ExtGCGIDFormat", "FontArrayType", "FontArrayValue"}));
    EXPECT_EQ(ValueOf(elements, "IBMGCGIDFormat"), ElementValue(std::uint8_t{2}));
    EXPECT_EQ(ValueOf(elements, "ExtGCGIDFormat"), ElementValue(std::uint8_t{3}));
    EXPECT_EQ(ArrayEntries(elements),
              Join({NameEntry(1, "LA010000", 26, 3, "Aab"), NameEntry(2, "LB010000", 30, 5, "Bcdef")}));
    EXPECT_FALSE(core.bolFNNPending);
    EXPECT_EQ(core.bytExtGCGIDFormat, 3);

    // The next map of the same font, or a map outside a font, shows its name only.
    EXPECT_TRUE(DecodeBody(core, kFNN, data).empty());
}

TEST(FontNameMap, IdentifierFormats)
{
    DecoderCore core;
    const Expected cmap = DecodeMap(core, 1, NameMap(5, {{"LA010000", 14}}, Bytes{3, 0x00, 0x41}));
    EXPECT_EQ(ArrayEntries(cmap), (Expected{{"BeginRepetition", std::int16_t{1}},
                                            {"IBMCharID", "LA010000"},
                                            {"IndexedObjOffset", 14},
                                            {"CharIDLength", std::int16_t{2}},
                                            {"ExtCharIDCMAP", 0x41},
                                            {"EndRepetition", std::int16_t{1}}}));
    const Expected other = DecodeMap(core, 1, NameMap(1, {{"LA010000", 14}}, Bytes{3, 0x00, 0x41}));
    EXPECT_EQ(NamesOf(ArrayEntries(other)), (std::vector<std::string>{"BeginRepetition", "IBMCharID",
                                                                     "IndexedObjOffset", "CharIDLength",
                                                                     "EndRepetition"}));
}

TEST(FontNameMap, CountsThatGiveNoEntries)
{
    const Bytes data = NameMap(3, {{"LA010000", 14}}, Bytes{2, 'A'});
    for (const std::int32_t count : {0, 40'000, 0x10000}) {
        SCOPED_TRACE(count);
        DecoderCore core;
        const Expected elements = DecodeMap(core, count, data);
        EXPECT_EQ(NamesOf(elements),
                  (std::vector<std::string>{"IBMGCGIDFormat", "ExtGCGIDFormat", "FontArrayType", "FontArrayValue"}));
        EXPECT_TRUE(ArrayEntries(elements).empty());
    }
}

TEST(FontNameMap, EntriesAndIdentifiersOutsideTheDataAreLeftOut)
{
    // The count says 5, the map holds 2 entries: the others are not read from
    // the field behind it.
    DecoderCore core;
    const Bytes poison = FieldBytes(0xD3EEEE, Filled(80, 0x41));
    const Expected counted =
        DecodeMap(core, 5, NameMap(3, {{"LA010000", 26}, {"LB010000", 28}}, Bytes{2, 'A', 2, 'B'}), poison);
    EXPECT_EQ(ArrayEntries(counted),
              Join({NameEntry(1, "LA010000", 26, 1, "A"), NameEntry(2, "LB010000", 28, 1, "B")}));

    // An identifier beyond the data keeps number, name and offset only; the
    // next entry follows.
    const Expected beyond =
        DecodeMap(core, 2, NameMap(3, {{"LA010000", 4000}, {"LB010000", 26}}, Bytes{2, 'B'}), poison);
    EXPECT_EQ(ArrayEntries(beyond), Join({Expected{{"BeginRepetition", std::int16_t{1}},
                                                   {"IBMCharID", "LA010000"},
                                                   {"IndexedObjOffset", 4000}},
                                          NameEntry(2, "LB010000", 26, 1, "B")}));
    // An identifier whose bytes run past the data is left out.
    const Expected cut = DecodeMap(core, 1, NameMap(3, {{"LA010000", 14}}, Bytes{9, 'A', 'B'}), poison);
    EXPECT_EQ(NamesOf(ArrayEntries(cut)), (std::vector<std::string>{"BeginRepetition", "IBMCharID",
                                                                   "IndexedObjOffset", "CharIDLength",
                                                                   "EndRepetition"}));
}

// ---- A map split over several font name map fields ---------------------------

// A name stream of 230 bytes with identifiers around the offsets where the
// tests split it: one ending at 191, one at 192, one across 190 and one
// further on.
Bytes SplitStream()
{
    Bytes names = Filled(230 - 2 - 12 * 4, 0x00);
    const auto put = [&](std::size_t offset, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), names.begin() + static_cast<std::ptrdiff_t>(offset - 50));
    };
    put(180, {4, 'X', 'Y', 'Z'});  // 180 to 183
    put(189, {3, 'P', 'Q'});       // 189 to 191
    put(192, {3, 'C', 'D'});       // 192 to 194
    put(220, {5, 'L', 'a', 's', 't'});
    return NameMap(3, {{"LA010000", 180}, {"LB010000", 189}, {"LC010000", 192}, {"LD010000", 220}}, names);
}

const Expected& SplitStreamEntries()
{
    static const Expected entries =
        Join({NameEntry(1, "LA010000", 180, 3, "XYZ"), NameEntry(2, "LB010000", 189, 2, "PQ"),
              NameEntry(3, "LC010000", 192, 2, "CD"), NameEntry(4, "LD010000", 220, 4, "Last")});
    return entries;
}

// The stream cut into font name map fields after `cuts` bytes each.
std::vector<Bytes> Split(const Bytes& stream, const std::vector<std::size_t>& cuts)
{
    std::vector<Bytes> parts;
    std::size_t at = 0;
    for (const std::size_t cut : cuts) {
        parts.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                           stream.begin() + static_cast<std::ptrdiff_t>(cut));
        at = cut;
    }
    parts.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at), stream.end());
    return parts;
}

TEST(FontNameMap, ContinuedInTheNextFieldInTheWindow)
{
    const Bytes stream = SplitStream();
    DecoderCore whole;
    EXPECT_EQ(ArrayEntries(DecodeMap(whole, 4, stream)), SplitStreamEntries());

    // The first field has 192 data bytes (length 200): offset 191 lies in it,
    // offset 192 at the first data byte of the next field.
    const auto parts = Split(stream, {192});
    DecoderCore split;
    EXPECT_EQ(ArrayEntries(DecodeMap(split, 4, parts[0], FieldBytes(kFNN, parts[1]))), SplitStreamEntries());

    // The next field's extension and padding are stepped over too.
    Field next;
    next.id = kFNN;
    next.data = parts[1];
    next.flags = 0x88;
    next.extension = {0x03, 0x01, 0x02};
    next.padding = {0x00, 0x00, 0x04};
    EXPECT_EQ(ArrayEntries(DecodeMap(split, 4, parts[0], AfpBuilder::structuredField(next))), SplitStreamEntries());

    // A field behind it that is no font name map holds no names: the
    // identifiers from offset 192 on are left out.
    const Expected notAMap = DecodeMap(split, 4, parts[0], FieldBytes(0xD3EEEE, parts[1]));
    EXPECT_EQ(ArrayEntries(notAMap),
              Join({Expected(SplitStreamEntries().begin(), SplitStreamEntries().begin() + 12),
                    Expected(SplitStreamEntries().begin() + 12, SplitStreamEntries().begin() + 15),
                    Expected(SplitStreamEntries().begin() + 18, SplitStreamEntries().begin() + 21)}));
}

// Walks a font with its name map split into `cuts` and returns the elements of
// the first map.
Expected WalkSplitFont(Framing framing, const std::vector<std::size_t>& cuts, std::int32_t windowSize)
{
    AfpBuilder builder(framing);
    builder.add(kBFN, name8("C0TEST00"));
    builder.add(kFNC, Filled(40) + be16(4));
    for (const Bytes& part : Split(SplitStream(), cuts))
        builder.add(kFNN, part);
    builder.add(kEFN, name8("C0TEST00"));
    TempDir dir;
    const auto path = WriteFile(dir, "font.afp", builder.bytes());

    clsAFPFunctions decoder(windowSize);
    std::vector<Expected> maps;
    WalkFile(decoder, path, 100, [&](clsAFPFunctions& d) {
        std::int16_t status = 0;
        d.AnalyzeRecord(status);
        const Expected all = ToPairs(d.Elements());
        if (ValueOf(all, "NodeText") == ElementValue("FNN"))
            maps.push_back(FamilyElements(all));
    });
    EXPECT_EQ(maps.size(), cuts.size() + 1);
    for (std::size_t i = 1; i < maps.size(); ++i)
        EXPECT_TRUE(maps[i].empty());
    return maps.empty() ? Expected{} : maps.front();
}

TEST(FontNameMap, ContinuedInTheNextFieldOfAFile)
{
    const Framing framings[] = {
        {RecordPrefix::None, false, LineEnd::None},
        {RecordPrefix::None, true, LineEnd::LF},
        {RecordPrefix::Length2, true, LineEnd::CRLF},
        {RecordPrefix::Descriptor4, true, LineEnd::None},
    };
    for (const Framing& framing : framings) {
        SCOPED_TRACE(static_cast<int>(framing.prefix) * 100 + framing.with5A * 10 + static_cast<int>(framing.lineEnd));
        // The framing bytes between the fields never move the split.
        EXPECT_EQ(ArrayEntries(WalkSplitFont(framing, {192}, clsAFPFunctions::kDefaultWindowSize)),
                  SplitStreamEntries());
        // Over three fields, an identifier across the second split, the later
        // fields read from the file past the window.
        EXPECT_EQ(ArrayEntries(WalkSplitFont(framing, {100, 190}, 64)), SplitStreamEntries());
    }
}

}  // namespace
}  // namespace quillmark::testing
