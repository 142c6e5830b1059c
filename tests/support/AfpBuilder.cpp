/*
 * Builds AFP byte streams in memory: text and numbers become byte vectors, those become the data
 * of structured fields, and fields are framed as records and appended to one growing buffer.
 * Adding a field or a whole page ends in writeRecord, which applies the framing chosen at
 * construction, while raw bypasses it. Fields appear in the order of the calls, and nothing checks
 * that Begin and End fields match, so callers can also write malformed streams.
 */
#include "tests/support/AfpBuilder.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace quillmark::testing {

namespace {

// Printable ASCII X'20' to X'7E' in the two EBCDIC code pages.
constexpr std::array<std::uint8_t, 95> kAsciiTo500 = {
    0x40, 0x4F, 0x7F, 0x7B, 0x5B, 0x6C, 0x50, 0x7D, 0x4D, 0x5D, 0x5C, 0x4E, 0x6B, 0x60, 0x4B, 0x61,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0x7A, 0x5E, 0x4C, 0x7E, 0x6E, 0x6F,
    0x7C, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6,
    0xD7, 0xD8, 0xD9, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0x4A, 0xE0, 0x5A, 0x5F, 0x6D,
    0x79, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96,
    0x97, 0x98, 0x99, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xC0, 0xBB, 0xD0, 0xA1};
// Differs from the code page 500 table in five characters: ! [ ] ^ and |. For example, '!' is
// X'5A' here and X'4F' there, while '|' is X'4F' here and X'BB' there.
constexpr std::array<std::uint8_t, 95> kAsciiTo037 = {
    0x40, 0x5A, 0x7F, 0x7B, 0x5B, 0x6C, 0x50, 0x7D, 0x4D, 0x5D, 0x5C, 0x4E, 0x6B, 0x60, 0x4B, 0x61,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0x7A, 0x5E, 0x4C, 0x7E, 0x6E, 0x6F,
    0x7C, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6,
    0xD7, 0xD8, 0xD9, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xBA, 0xE0, 0xBB, 0xB0, 0x6D,
    0x79, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96,
    0x97, 0x98, 0x99, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xC0, 0x4F, 0xD0, 0xA1};

Bytes toEbcdic(std::string_view text, const std::array<std::uint8_t, 95>& table)
{
    Bytes out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The tables start at the blank, so the index is the code less X'20': 'A' (X'41') takes
        // entry 33, X'C1'. Other values become X'6F', the question mark, one per byte, so a
        // two-byte UTF-8 character yields two.
        out.push_back(u >= 0x20 && u <= 0x7E ? table[u - 0x20] : 0x6F);
    }
    return out;
}

}  // namespace

Bytes ebcdic500(std::string_view text) { return toEbcdic(text, kAsciiTo500); }
Bytes ebcdic037(std::string_view text) { return toEbcdic(text, kAsciiTo037); }

Bytes name8(std::string_view text)
{
    std::string padded(text.substr(0, 8));
    padded.resize(8, ' ');
    return ebcdic500(padded);
}

Bytes triplet(std::uint8_t id, const Bytes& content)
{
    Bytes out;
    // The length counts itself and the identifier: three content bytes give 5. It is a single
    // byte, so content can hold at most 253 bytes.
    out.push_back(static_cast<std::uint8_t>(content.size() + 2));
    out.push_back(id);
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes be16(std::uint16_t value) { return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)}; }
Bytes be24(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}
Bytes be32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

AfpBuilder::AfpBuilder(Framing framing) : framing_(framing) {}

Bytes AfpBuilder::structuredField(const Field& field)
{
    // The length covers the introducer itself but neither X'5A' nor a record prefix: an 8-byte
    // name gives 16. Extension and padding count only when their flag is set, by the same tests
    // that decide below whether they are written.
    const std::size_t computed = 8 + (field.flags & 0x80 ? field.extension.size() : 0) + field.data.size() +
                                 (field.flags & 0x08 ? field.padding.size() : 0);
    // A declared length changes only these two bytes; the data is still written in full, so the
    // two can disagree.
    const auto length = field.declaredLength.value_or(static_cast<std::uint16_t>(computed));
    Bytes out = be16(length) + be24(field.id);
    out.push_back(field.flags);
    out = out + be16(field.sequence);
    if (field.flags & 0x80)
        out = out + field.extension;
    out = out + field.data;
    if (field.flags & 0x08)
        out = out + field.padding;
    return out;
}

void AfpBuilder::writeRecord(const Bytes& sfBytes, LineEnd lineEnd)
{
    // A prefix counts its own bytes and X'5A' but not the line end. A 16-byte field with X'5A'
    // makes 17, so Length2 writes 19 and Descriptor4 writes 21 followed by two zero bytes.
    const std::size_t recordLength = sfBytes.size() + (framing_.with5A ? 1 : 0);
    switch (framing_.prefix) {
    case RecordPrefix::None:
        break;
    case RecordPrefix::Length2:
        append(bytes_, be16(static_cast<std::uint16_t>(recordLength + 2)));
        break;
    case RecordPrefix::Descriptor4:
        append(bytes_, be16(static_cast<std::uint16_t>(recordLength + 4)) + Bytes{0x00, 0x00});
        break;
    }
    if (framing_.with5A)
        bytes_.push_back(0x5A);
    append(bytes_, sfBytes);
    switch (lineEnd) {
    case LineEnd::None: break;
    case LineEnd::LF: bytes_.push_back(0x0A); break;
    case LineEnd::CR: bytes_.push_back(0x0D); break;
    case LineEnd::CRLF: append(bytes_, Bytes{0x0D, 0x0A}); break;
    }
}

AfpBuilder& AfpBuilder::add(const Field& field)
{
    Field numbered = field;
    // Zero means unnumbered, so the first such field gets 1. A number set by the caller is kept
    // and does not advance the counter.
    if (numbered.sequence == 0)
        numbered.sequence = ++sequence_;
    writeRecord(structuredField(numbered), framing_.lineEnd);
    return *this;
}

AfpBuilder& AfpBuilder::add(std::uint32_t id, const Bytes& data, std::uint8_t flags)
{
    Field field;
    field.id = id;
    field.data = data;
    field.flags = flags;
    return add(field);
}

AfpBuilder& AfpBuilder::addWithLineEnd(std::uint32_t id, const Bytes& data, LineEnd lineEnd)
{
    Field field;
    field.id = id;
    field.data = data;
    field.sequence = ++sequence_;
    writeRecord(structuredField(field), lineEnd);
    return *this;
}

AfpBuilder& AfpBuilder::record(const Bytes& sfBytes)
{
    writeRecord(sfBytes, framing_.lineEnd);
    return *this;
}

AfpBuilder& AfpBuilder::raw(const Bytes& bytes)
{
    append(bytes_, bytes);
    return *this;
}

Bytes presentationText(const std::vector<std::string>& lines)
{
    Bytes out;
    std::uint16_t baseline = 1440;
    for (const auto& line : lines) {
        const Bytes text = ebcdic500(line);
        // X'2BD3' escape, then chained control sequences: AMB, AMI, TRN (unchained, even type).
        out = out + Bytes{0x2B, 0xD3, 0x04, 0xD3} + be16(baseline);   // AMB, chained (odd type)
        out = out + Bytes{0x04, 0xC7} + be16(720);                       // AMI, chained
        // The length counts itself and the type, so "Hi" is written as X'04DAC889'. One byte holds
        // it, which limits a line to 253 characters.
        out.push_back(static_cast<std::uint8_t>(text.size() + 2));
        out.push_back(0xDA);                                              // TRN, ends the chain
        out = out + text;
        baseline = static_cast<std::uint16_t>(baseline + 240);
    }
    return out;
}

AfpBuilder& AfpBuilder::textPage(std::string_view name, const std::vector<std::string>& lines, bool withEnvironment)
{
    add(sf::BPG, name8(name));
    if (withEnvironment) {
        add(sf::BAG, name8(name));
        // Page descriptor: units of 1/1440 inch (base 0 = ten inches, 14400 units), 8.5 x 11 inches.
        add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0x00, 0x00, 0x00});
        // Presentation text descriptor (PTD-2) with the same units and size.
        add(sf::PTD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0x00, 0x00});
        add(sf::EAG, name8(name));
    }
    // Six characters of the name leave room for the prefix within eight: PAGE0001 becomes
    // PTPAGE00.
    add(sf::BPT, name8("PT" + std::string(name.substr(0, 6))));
    add(sf::PTX, presentationText(lines));
    add(sf::EPT, name8("PT" + std::string(name.substr(0, 6))));
    add(sf::EPG, name8(name));
    return *this;
}

AfpBuilder& AfpBuilder::nestedGroups(int levels, std::string_view comment)
{
    // Two levels give BNG, BNG, NOP, ENG, ENG. The groups share one name, so the End fields need
    // no reversed order; zero levels leave just the NOP.
    for (int level = 0; level < levels; ++level)
        add(sf::BNG, name8("GROUP"));
    add(sf::NOP, ebcdic500(comment));
    for (int level = 0; level < levels; ++level)
        add(sf::ENG, name8("GROUP"));
    return *this;
}

void AfpBuilder::writeTo(const std::filesystem::path& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace quillmark::testing
