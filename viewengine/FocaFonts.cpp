/*
 * Decodes font resources into code pages, coded fonts and character sets. ReadCodePage and
 * ReadCharacterSet first gather controls and raw group bytes through ForEachField, then decode the
 * groups after the walk, because a control sets the group lengths and a table may run over several
 * fields. RasterRows cuts one pattern out of the patternData that ReadCharacterSet collected,
 * while FontProgramStarts searches bytes for program headers. No state is kept between calls.
 */
#include "viewengine/FocaFonts.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "viewengine/FieldBytes.h"
#include "viewengine/FieldWalk.h"
#include "viewengine/PageBuilder.h"

namespace quillmark {

namespace {

using namespace field_bytes;

// The structured fields of font resources.
constexpr std::uint32_t CPC = 0xD3A787, CPI = 0xD38C87;
constexpr std::uint32_t CFI = 0xD38C8A;
constexpr std::uint32_t FNC = 0xD3A789, FND = 0xD3A689, FNO = 0xD3AE89, FNI = 0xD38C89;
constexpr std::uint32_t FNM = 0xD3A289, FNG = 0xD3EE89, FNN = 0xD3AB89;
constexpr std::uint32_t OCD = 0xD3EE92;

// A resource has at most this many fields.
constexpr std::int64_t kResourceFieldLimit = 1'000'000;

// Default group lengths, for a control that gives none.
constexpr std::size_t kFnoGroupLength = 26;
constexpr std::size_t kFniGroupLength = 28;
constexpr std::size_t kFnmGroupLength = 8;
constexpr std::size_t kFnnEntryLength = 12;

// The visitor always returns true, so fn cannot end the walk; a reader that has what it needs must
// ignore later fields, as ReadCodedFont does.
template <typename Fn>
void ForEachField(std::span<const std::uint8_t> resource, Fn fn)
{
    WalkFieldsIn(resource, kResourceFieldLimit,
                 [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t) {
                     fn(id, StructuredFieldData(field));
                     return true;
                 });
}

// Fills up to kFontResourceByteLimit and drops the rest. The flag is set but never cleared here,
// so several buffers can share one.
void Append(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> data, bool* cut)
{
    // The min keeps this unsigned subtraction from wrapping.
    const std::size_t room = kFontResourceByteLimit - std::min(to.size(), kFontResourceByteLimit);
    if (data.size() > room && cut != nullptr)
        *cut = true;
    to.insert(to.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(std::min(room, data.size())));
}

// Units per inch (or per em for relative units) of a unit base and count.
double UnitsPer(std::uint8_t base, std::uint32_t units)
{
    // Base 0 with 2400 units gives 240 per inch; base 1 with 1000 units gives 254.
    switch (base) {
    case 0x00: return units / 10.0;         // ten inches
    case 0x01: return units / 10.0 * 2.54;  // ten centimetres
    default: return units;                  // relative: units per em
    }
}

}  // namespace

std::optional<FocaCodePage> ReadCodePage(std::span<const std::uint8_t> resource)
{
    FocaCodePage page;
    std::size_t groupLength = 10;
    bool controlled = false;
    std::vector<std::uint8_t> index;
    ForEachField(resource, [&](std::uint32_t id, std::span<const std::uint8_t> d) {
        if (id == CPC && d.size() >= 10) {
            page.strDefaultCharacter = EbcdicName(d.subspan(0, 8));
            groupLength = d[9];
            controlled = true;
        } else if (id == CPI) {
            Append(index, d, nullptr);
        }
    });
    // A control without an index still gives a page, with no characters; an index without a
    // control is read in groups of 10.
    if (!controlled && index.empty())
        return std::nullopt;
    // 10 and 11: one- and two-byte code points; 254 and 255 the same followed
    // by a count of Unicode values and the values.
    const bool withUnicode = groupLength > 240;
    // An odd length (11, 255) means two-byte code points, an even one (10, 254) one-byte.
    page.bolTwoByte = (groupLength & 1) != 0;
    const std::size_t fixed = page.bolTwoByte ? 11 : 10;
    // With Unicode values the step covers just the fixed part, and the loop adds the rest. Raising
    // a shorter declared length to the fixed one also keeps a length of 0 from stalling the loop.
    const std::size_t step = withUnicode || groupLength < fixed ? fixed : groupLength;
    std::span<const std::uint8_t> d(index);
    for (std::size_t at = 0; at + fixed <= d.size() && page.characters.size() < kFontCharacterLimit;) {
        const std::string gcgid = EbcdicName(d.subspan(at, 8));
        const auto code = static_cast<std::uint16_t>(page.bolTwoByte ? U16(d, at + 9) : U8(d, at + 9));
        // emplace keeps the first identifier when a code point occurs twice.
        page.characters.emplace(code, gcgid);
        at += step;
        if (withUnicode) {
            // The step has brought `at` to the count byte. One value is kept but all are skipped:
            // a count of 2 moves on by 9 bytes, a count of 0 by 1.
            const std::size_t count = U8(d, at);
            if (count > 0 && at + 5 <= d.size())
                page.unicode.emplace(code, static_cast<char32_t>(U32(d, at + 1)));
            at += 1 + 4 * count;
        }
    }
    return page;
}

std::optional<FocaCodedFont> ReadCodedFont(std::span<const std::uint8_t> resource)
{
    std::optional<FocaCodedFont> font;
    ForEachField(resource, [&](std::uint32_t id, std::span<const std::uint8_t> d) {
        // A CFI under 16 bytes leaves font empty, so a later one can still supply it.
        if (id != CFI || font)
            return;
        // The first group names the single-byte (or first) section.
        if (d.size() >= 16)
            font = FocaCodedFont{EbcdicName(d.subspan(0, 8)), EbcdicName(d.subspan(8, 8)), U16(d, 16) * 1.0};
    });
    return font;
}

std::optional<FocaCharacterSet> ReadCharacterSet(std::span<const std::uint8_t> resource, std::string* problem)
{
    FocaCharacterSet set;
    bool controlled = false;
    bool cut = false;
    std::size_t fnoLength = kFnoGroupLength, fniLength = kFniGroupLength, fnmLength = kFnmGroupLength;
    std::uint32_t nameCount = 0;
    std::vector<std::vector<std::uint8_t>> indexes, maps;
    std::vector<std::uint8_t> orientations, nameMap;
    ForEachField(resource, [&](std::uint32_t id, std::span<const std::uint8_t> d) {
        switch (id) {
        case FNC:
            // A shorter control is ignored, and without another the set is refused below.
            if (d.size() < 16)
                break;
            controlled = true;
            set.technology = d[1];
            set.bolRelativeUnits = d[4] == 0x02;
            set.dblUnitsX = UnitsPer(d[4], U16(d, 6));
            set.dblUnitsY = UnitsPer(d[5], U16(d, 8));
            if (d[14] != 0) fnoLength = d[14];
            if (d[15] != 0) fniLength = d[15];
            // Bytes 21 and 40 can lie past the 16 required; they then read as 0, which keeps the
            // default group length and reads no names.
            if (U8(d, 21) != 0) fnmLength = d[21];
            nameCount = U16(d, 40);
            break;
        case FND: set.dblNominalPoints = U16(d, 36) / 10.0; break;
        case FNO: Append(orientations, d, &cut); break;
        // A new buffer for each field, not one joined table, because an ordinal later selects
        // among them.
        case FNI: indexes.emplace_back(); Append(indexes.back(), d, &cut); break;
        case FNM: maps.emplace_back(); Append(maps.back(), d, &cut); break;
        case FNG: Append(set.patternData, d, &cut); break;
        case FNN: Append(nameMap, d, &cut); break;
        default: break;
        }
    });
    if (!controlled) {
        if (problem != nullptr)
            *problem = "it has no font control";
        return std::nullopt;
    }
    // The defaults replace a zero length only; a declared length from 1 to 13 is refused here.
    if (fniLength < 14 || set.dblUnitsX <= 0 || set.dblUnitsY <= 0) {
        if (problem != nullptr)
            *problem = "its font control gives no usable units or index length";
        return std::nullopt;
    }
    // The orientation whose characters stand upright names its index.
    std::size_t fniOrdinal = 0;
    // A zero length in the control left the default in place, so this step always advances.
    for (std::size_t at = 0; at + 13 <= orientations.size(); at += fnoLength)
        if (U16(orientations, at + 2) == 0) {
            // The top three bits hold the ordinal: 0x40 gives 2.
            fniOrdinal = (orientations[at + 12] & 0xE0) >> 5;
            break;
        }
    if (fniOrdinal >= indexes.size())
        fniOrdinal = 0;
    if (!indexes.empty()) {
        const std::span<const std::uint8_t> fni(indexes[fniOrdinal]);
        // A group cut short gives its fields that are there; one without its
        // pattern map index has no pattern.
        for (std::size_t at = 0; at + 10 <= fni.size() && set.characters.size() < kFontCharacterLimit; at += fniLength) {
            const auto group = fni.subspan(at, std::min(fniLength, fni.size() - at));
            FocaCharacter c;
            c.increment = U16(group, 8);
            // U16 would read missing bytes as 0, which is a real index, the first pattern.
            c.patternIndex = group.size() >= 18 ? U16(group, 16) : FocaCharacter::kNoPattern;
            c.aSpace = S16(group, 18);
            c.baselineOffset = S16(group, 26);
            set.characters.emplace(EbcdicName(group.subspan(0, 8)), c);
        }
    }
    // One pattern map for each index, or one for all.
    if (!maps.empty()) {
        // Equal counts also keep fniOrdinal within maps; with three indexes and two maps, the
        // first map serves.
        const std::vector<std::uint8_t>& fnm = maps.size() == indexes.size() ? maps[fniOrdinal] : maps.front();
        // Width and height are stored less one: 23 stands for 24 pels.
        for (std::size_t at = 0; at + 8 <= fnm.size() && set.patterns.size() < kFontCharacterLimit; at += fnmLength)
            set.patterns.push_back({U16(fnm, at) + 1, U16(fnm, at + 2) + 1, U32(fnm, at + 4)});
    }
    if (!nameMap.empty()) {
        const std::uint8_t format = U8(nameMap, 1);
        for (std::uint32_t k = 0; k < nameCount; ++k) {
            // Entries follow a two-byte header, so entry 1 starts at 14.
            const std::size_t at = 2 + kFnnEntryLength * k;
            if (at + kFnnEntryLength > nameMap.size())
                break;
            const std::string gcgid = EbcdicName(std::span<const std::uint8_t>(nameMap).subspan(at, 8));
            const std::size_t offset = U32(nameMap, at + 8);
            // Offsets count from the start of the joined name data, header included. A bad one
            // skips its entry, not the rest.
            if (offset >= nameMap.size() || nameMap[offset] < 2 || offset + nameMap[offset] > nameMap.size())
                continue;
            // The length byte counts itself: 5 means four bytes follow.
            const std::size_t length = nameMap[offset] - 1u;
            const auto* first = nameMap.data() + offset + 1;
            // Big-endian, from at most four bytes: 01 2C gives 300.
            if (format == 0x05) {
                std::uint32_t code = 0;
                for (std::size_t b = 0; b < std::min<std::size_t>(length, 4); ++b)
                    code = (code << 8) | first[b];
                set.glyphCodes.emplace(gcgid, code);
            } else {
                set.glyphNames.emplace(gcgid, std::string(reinterpret_cast<const char*>(first), length));
            }
        }
    }
    // Cut data still returns a set, so a non-empty problem does not by itself mean failure.
    if (problem != nullptr)
        *problem = cut ? "it holds more data than is read" : "";
    return set;
}

// Data past the byte limit is dropped without notice; no OCD field gives an empty result.
std::vector<std::uint8_t> ReadObjectData(std::span<const std::uint8_t> resource)
{
    std::vector<std::uint8_t> data;
    ForEachField(resource, [&](std::uint32_t id, std::span<const std::uint8_t> d) {
        if (id == OCD)
            Append(data, d, nullptr);
    });
    return data;
}

// The result is a view into set.patternData, valid only while that vector lives unchanged.
std::span<const std::uint8_t> RasterRows(const FocaCharacterSet& set, const FocaPattern& pattern, std::uint32_t* rows)
{
    *rows = 0;
    // Rounds up to whole bytes: 9 pels take 2.
    const std::size_t rowBytes = (std::size_t{pattern.width} + 7) / 8;
    if (rowBytes == 0 || pattern.offset >= set.patternData.size())
        return {};
    // Division drops a partial last row: 10 bytes left at 3 a row give 3 rows.
    const std::size_t available = (set.patternData.size() - pattern.offset) / rowBytes;
    *rows = static_cast<std::uint32_t>(std::min<std::size_t>(available, pattern.height));
    return std::span<const std::uint8_t>(set.patternData).subspan(pattern.offset, rowBytes * *rows);
}

// Tries each byte offset, aligned or not; the results are candidates, since only the header bytes
// are tested.
std::vector<std::size_t> FontProgramStarts(std::span<const std::uint8_t> data, std::size_t limit)
{
    static constexpr std::array<std::array<std::uint8_t, 4>, 4> kSfnt{{
        {0x00, 0x01, 0x00, 0x00}, {'O', 'T', 'T', 'O'}, {'t', 'r', 'u', 'e'}, {'t', 't', 'c', 'f'}}};
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at + 4 <= data.size() && starts.size() < limit; ++at) {
        const std::uint8_t* p = data.data() + at;
        const bool postscript = p[0] == '%' && p[1] == '!';
        const bool pfb = p[0] == 0x80 && p[1] == 0x01 && at + 8 <= data.size() && p[6] == '%' && p[7] == '!';
        // For 00 01 00 00 and OTTO the tag is not enough: a count from 1 to 64 must follow. The
        // two tags beginning with 't' skip that test.
        bool sfnt = false;
        for (const auto& tag : kSfnt)
            sfnt = sfnt || std::memcmp(p, tag.data(), 4) == 0;
        // An OpenType header is followed by a small table count.
        if (sfnt && (at + 6 > data.size() || U16(data, at + 4) == 0 || U16(data, at + 4) > 64) && p[0] != 't')
            sfnt = false;
        if (postscript || pfb || sfnt) {
            starts.push_back(at);
            // Moves to the '%' inside the segment, and the loop's increment passes it, so the same
            // program is not listed again as PostScript text.
            if (pfb)
                at += 6;
        }
    }
    return starts;
}

}  // namespace quillmark
