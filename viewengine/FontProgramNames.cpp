#include "viewengine/FontProgramNames.h"

#include <algorithm>
#include <functional>

#include "viewengine/FieldBytes.h"

namespace quillmark {

namespace {

using field_bytes::U16;
using field_bytes::U32;

constexpr std::uint32_t Tag(const char (&text)[5])
{
    return (std::uint32_t{static_cast<std::uint8_t>(text[0])} << 24) |
           (std::uint32_t{static_cast<std::uint8_t>(text[1])} << 16) |
           (std::uint32_t{static_cast<std::uint8_t>(text[2])} << 8) | static_cast<std::uint8_t>(text[3]);
}

// The versions of a single font's table directory: TrueType outlines (also
// Apple's 'true'), CFF outlines.
constexpr std::uint32_t kVersions[] = {0x00010000u, Tag("true"), Tag("OTTO")};
constexpr std::uint32_t kCollection = Tag("ttcf");
constexpr std::uint32_t kNameTable = Tag("name");
constexpr std::uint32_t kHeadTable = Tag("head");
// A signature over the old tables; it does not hold for the new ones.
constexpr std::uint32_t kSignatureTable = Tag("DSIG");
constexpr std::size_t kDirectoryHeader = 12;
constexpr std::size_t kDirectoryEntry = 16;
// The most tables whose directory header can give its binary search: 16
// times the largest power of two not above the count must fit in 16 bits.
constexpr std::size_t kMostTables = 4'095;
constexpr std::size_t kHeadAdjustment = 8;  // where the head table keeps the font's check sum adjustment
constexpr std::uint32_t kCheckSumMagic = 0xB1B0AFBAu;

// Name identifiers of the naming table, with the Windows platform's Unicode
// BMP encoding in US English.
constexpr std::uint16_t kFamilyName = 1, kStyleName = 2, kUniqueName = 3, kFullName = 4, kPostScriptName = 6;
constexpr std::uint16_t kWindows = 3, kUnicodeBmp = 1, kUsEnglish = 0x0409;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFFu);
}
void Set32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        out[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (24 - 8 * k));
}

// The sum of the big-endian 32-bit words of a table padded with zeros.
std::uint32_t CheckSum(std::span<const std::uint8_t> bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (at + k < bytes.size() ? bytes[at + k] : 0u);
        sum += word;
    }
    return sum;
}

std::vector<std::uint8_t> NamingTable(const FontProgramNames& names)
{
    const std::string full = names.strFamily + ' ' + names.strStyle;
    // In the order of their identifiers, as the table keeps its records.
    const std::pair<std::uint16_t, const std::string*> records[] = {{kFamilyName, &names.strFamily},
                                                                    {kStyleName, &names.strStyle},
                                                                    {kUniqueName, &names.strPostScriptName},
                                                                    {kFullName, &full},
                                                                    {kPostScriptName, &names.strPostScriptName}};
    constexpr std::size_t count = std::size(records);
    std::vector<std::uint8_t> table;
    Put16(table, 0);
    Put16(table, count);
    Put16(table, 6 + 12 * count);
    std::vector<std::uint8_t> strings;
    for (const auto& [id, text] : records) {
        Put16(table, kWindows);
        Put16(table, kUnicodeBmp);
        Put16(table, kUsEnglish);
        Put16(table, id);
        Put16(table, text->size() * 2);
        Put16(table, strings.size());
        for (const char c : *text)
            Put16(strings, static_cast<std::uint8_t>(c));
    }
    table.insert(table.end(), strings.begin(), strings.end());
    return table;
}

struct Table {
    std::uint32_t tag = 0;
    std::span<const std::uint8_t> bytes;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> RenamedFontProgram(std::span<const std::uint8_t> program,
                                                            const FontProgramNames& names)
{
    std::size_t directory = 0;
    if (U32(program, 0) == kCollection && U32(program, 8) > 0)
        directory = U32(program, 12);
    if (directory > program.size() || std::ranges::find(kVersions, U32(program, directory)) == std::end(kVersions))
        return std::nullopt;
    const std::size_t tableCount = U16(program, directory + 4);
    if (tableCount == 0 || program.size() - directory < kDirectoryHeader + tableCount * kDirectoryEntry)
        return std::nullopt;

    std::vector<Table> tables;
    tables.reserve(tableCount);
    std::size_t tableBytes = 0;
    for (std::size_t k = 0; k < tableCount; ++k) {
        const std::size_t entry = directory + kDirectoryHeader + k * kDirectoryEntry;
        const std::size_t offset = U32(program, entry + 8), length = U32(program, entry + 12);
        if (offset > program.size() || length > program.size() - offset)
            return std::nullopt;
        // Tables do not share bytes: more bytes than the program holds is a
        // directory that repeats them.
        tableBytes += length;
        if (tableBytes > program.size())
            return std::nullopt;
        tables.push_back({U32(program, entry), program.subspan(offset, length)});
    }
    // In the order of their tags, as the directory keeps them: a tag named
    // twice stands beside itself.
    std::ranges::sort(tables, {}, &Table::tag);
    if (std::ranges::adjacent_find(tables, std::ranges::equal_to{}, &Table::tag) != tables.end())
        return std::nullopt;
    std::erase_if(tables, [](const Table& t) { return t.tag == kNameTable || t.tag == kSignatureTable; });
    if (tables.size() + 1 > kMostTables)
        return std::nullopt;
    const std::vector<std::uint8_t> naming = NamingTable(names);
    tables.insert(std::ranges::upper_bound(tables, kNameTable, {}, &Table::tag), {kNameTable, naming});

    std::vector<std::uint8_t> out;
    Put32(out, U32(program, directory));
    Put16(out, tables.size());
    std::uint32_t power = 1, log2 = 0;
    while (power * 2 <= tables.size()) {
        power *= 2;
        ++log2;
    }
    Put16(out, power * kDirectoryEntry);
    Put16(out, log2);
    Put16(out, tables.size() * kDirectoryEntry - power * kDirectoryEntry);
    const std::size_t entries = out.size();
    out.resize(entries + tables.size() * kDirectoryEntry);
    std::size_t headAt = 0;
    bool bolHead = false;
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const std::size_t at = out.size();
        out.insert(out.end(), tables[k].bytes.begin(), tables[k].bytes.end());
        out.resize((out.size() + 3) / 4 * 4, 0);
        if (tables[k].tag == kHeadTable && tables[k].bytes.size() >= kHeadAdjustment + 4) {
            headAt = at;
            bolHead = true;
            Set32(out, at + kHeadAdjustment, 0);
        }
        const std::size_t entry = entries + k * kDirectoryEntry;
        Set32(out, entry, tables[k].tag);
        Set32(out, entry + 4, CheckSum(std::span(out).subspan(at, tables[k].bytes.size())));
        Set32(out, entry + 8, static_cast<std::uint32_t>(at));
        Set32(out, entry + 12, static_cast<std::uint32_t>(tables[k].bytes.size()));
    }
    if (bolHead)
        Set32(out, headAt + kHeadAdjustment, kCheckSumMagic - CheckSum(out));
    return out;
}

}  // namespace quillmark
