// Inputs of the benchmarks shaped like real files, next to the generated
// documents of GeneratedDocument.h (large image fields, about one node per
// field):
//  - a real sample file concatenated until it reaches the size asked for (the
//    two-page letter modica_introducer_test.afp: text, images, fonts, index
//    tags);
//  - a text-heavy document shaped like the output of a document formatter:
//    every line of text with its own position, font and colour sequences, a
//    font map with triplets on every page and index tags with triplets, about
//    four tree nodes per structured field;
//  - the generated document of graphics pages only (GeneratedDocument.h):
//    drawings of attributes, lines, boxes, arcs, curves, areas and labels.
// They are written where the benchmark asks (a temporary folder), never into
// the source tree; the timing helpers compare every run with a plain read of
// the same file.
#pragma once

#include "bench/FramingWalk.h"
#include "bench/GeneratedDocument.h"
#include "bench/PlainRead.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace quillmark::bench {

// What a benchmark reads: the generated mixed document, the concatenated
// letter, the formatter-shaped document or the generated graphics pages.
enum class InputKind { Mixed, Letter, Formatter, Graphics };

inline constexpr std::uint32_t kMCF = 0xD3AB8A;

// The folder of the real sample files (samples/ of the source tree).
inline std::filesystem::path SamplesFolder()
{
    return QUILLMARK_SAMPLES_DIR;
}

// The sample written again and again until the file has at least `megabytes` MB.
inline Generated ConcatenatedSample(const std::filesystem::path& path, const std::filesystem::path& sample,
                                    std::int64_t megabytes)
{
    std::ifstream in(sample, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        throw std::runtime_error("cannot read the sample " + sample.string());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    Generated count;
    std::string chunk;
    while (chunk.size() < 4'000'000)
        chunk += bytes;
    const std::int64_t target = megabytes * 1000 * 1000;
    while (count.bytes < target) {
        // Whole copies only, the last chunk cut to the copies still needed.
        const std::int64_t copies = std::min<std::int64_t>(
            static_cast<std::int64_t>(chunk.size() / bytes.size()),
            (target - count.bytes + static_cast<std::int64_t>(bytes.size()) - 1) / static_cast<std::int64_t>(bytes.size()));
        const auto size = static_cast<std::streamsize>(copies * static_cast<std::int64_t>(bytes.size()));
        out.write(chunk.data(), size);
        count.bytes += size;
    }
    return count;
}

// A font map of the formatter: one repeating group per font, each with the
// character set and code page names, the rotation and the local identifier.
inline Bytes FormatterFontMap(int fonts)
{
    static const char* const kCharacterSets[] = {"C0H200B0", "C0H400B0", "C0H300B0", "C0N20000", "C0N40000",
                                                 "C0T05500"};
    Bytes data;
    for (int font = 0; font < fonts; ++font) {
        Bytes group = testing::triplet(0x02, Bytes{0x86, 0x00} + testing::ebcdic500(kCharacterSets[font % 6])) +
                      testing::triplet(0x02, Bytes{0x85, 0x00} + testing::ebcdic500("T1V10500")) +
                      testing::triplet(0x26, Bytes{0x00, 0x00}) +
                      testing::triplet(0x24, Bytes{0x05, static_cast<std::uint8_t>(font + 1)});
        append(data, be16(static_cast<std::uint16_t>(group.size() + 2)) + group);
    }
    return data;
}

// Presentation text as a formatter writes it: every line placed on its own
// (AMB, AMI), with its font (SCFL) and its colour (SEC, an RGB colour), then
// the text (TRN); a rule under some lines (DIR).
inline Bytes FormatterText(std::mt19937& random, int lines)
{
    Bytes out{0x2B, 0xD3};
    const std::vector<std::string> texts = TextLines(random, lines);
    std::uint16_t baseline = static_cast<std::uint16_t>(720 + random() % 240);
    for (int line = 0; line < lines; ++line) {
        const Bytes text = testing::ebcdic500(texts[static_cast<std::size_t>(line)].substr(0, 20 + random() % 40));
        append(out, Bytes{0x04, 0xD3} + be16(baseline));                                          // AMB
        append(out, Bytes{0x04, 0xC7} + be16(static_cast<std::uint16_t>(720 + random() % 2000))); // AMI
        append(out, Bytes{0x03, 0xF1, static_cast<std::uint8_t>(1 + random() % 4)});              // SCFL
        append(out, Bytes{0x0F, 0x81, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 0x08, 0x00,
                          static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                          static_cast<std::uint8_t>(random())});                                    // SEC
        out.push_back(static_cast<std::uint8_t>(text.size() + 2));
        out.push_back(0xDB);                                                                        // TRN
        append(out, text);
        if (line % 5 == 4)
            append(out, Bytes{0x07, 0xE5} + be16(2000) + Bytes{0x00, 0x0C, 0x00});                  // DIR
        baseline = static_cast<std::uint16_t>(baseline + 200 + random() % 80);
    }
    // The last sequence ends the chain: a NOP of no content.
    append(out, Bytes{0x02, 0xF8});
    return out;
}

// One page of the formatter document.
inline void AddFormatterPage(AfpBuilder& afp, std::mt19937& random, Generated& count)
{
    const auto add = [&](std::uint32_t id, const Bytes& data) {
        afp.add(id, data);
        ++count.fields;
    };
    add(sf::BPG, name8("P" + std::to_string(count.pages % 10'000'000)));
    add(kBAG, Bytes{});
    add(kMCF, FormatterFontMap(6));
    add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(11906) + be24(16838) + Bytes{0x00, 0x00, 0x00});
    add(sf::PTD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(11906) + be24(16838) + Bytes{0x00, 0x00});
    add(sf::EAG, Bytes{});
    for (const char* attribute : {"Account", "Customer", "Date", "Amount"}) {
        add(sf::TLE, testing::triplet(0x02, Bytes{0x0B, 0x00} + testing::ebcdic500(attribute)) +
                         testing::triplet(0x36, Bytes{0x00, 0x00} + testing::ebcdic500(std::to_string(random() % 1000000))) +
                         testing::triplet(0x80, Bytes{0x00, 0x00, 0x00, 0x01}));
    }
    add(sf::BPT, Bytes{});
    for (int block = 0; block < 4; ++block)
        add(sf::PTX, FormatterText(random, 8));
    add(sf::EPT, Bytes{});
    add(sf::EPG, Bytes{});
    ++count.pages;
}

inline Generated GenerateFormatter(const std::filesystem::path& path, std::int64_t megabytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::mt19937 random(11);
    Generated count;
    const std::int64_t target = megabytes * 1000 * 1000;
    const Framing framing{RecordPrefix::None, true, LineEnd::None};
    const auto write = [&](const AfpBuilder& builder) {
        out.write(reinterpret_cast<const char*>(builder.bytes().data()), static_cast<std::streamsize>(builder.bytes().size()));
        count.bytes += static_cast<std::int64_t>(builder.bytes().size());
    };
    AfpBuilder head(framing);
    head.add(sf::BDT, name8("FORMAT"));
    ++count.fields;
    write(head);
    while (count.bytes < target) {
        AfpBuilder chunk(framing);
        while (chunk.bytes().size() < 1'000'000)
            AddFormatterPage(chunk, random, count);
        write(chunk);
    }
    AfpBuilder tail(framing);
    tail.add(sf::EDT, name8("FORMAT"));
    ++count.fields;
    write(tail);
    return count;
}

inline const char* InputName(InputKind kind)
{
    switch (kind) {
    case InputKind::Letter: return "letter";
    case InputKind::Formatter: return "formatter";
    case InputKind::Graphics: return "graphics";
    default: return "mixed";
    }
}

// "mixed", "letter", "formatter" or "graphics"; Mixed for anything else.
inline InputKind InputKindNamed(std::string_view name)
{
    if (name == "letter")
        return InputKind::Letter;
    if (name == "formatter")
        return InputKind::Formatter;
    if (name == "graphics")
        return InputKind::Graphics;
    return InputKind::Mixed;
}

// The input a benchmark's command line names: [mixed|letter|formatter|graphics]
// [megabytes], 120 MB of the mixed document and 40 MB of the others unless given.
struct InputChoice {
    InputKind kind = InputKind::Mixed;
    std::int64_t megabytes = 120;
};

inline InputChoice InputOfArguments(int argc, char** argv)
{
    InputChoice choice;
    int next = 1;
    if (argc > next && std::atol(argv[next]) == 0)
        choice.kind = InputKindNamed(argv[next++]);
    choice.megabytes =
        argc > next ? std::max(1L, std::atol(argv[next])) : (choice.kind == InputKind::Mixed ? 120 : 40);
    return choice;
}

// Writes the input of the kind. The field count is known for the generated
// documents only (0 for the concatenated letter).
inline Generated GenerateInput(InputKind kind, const std::filesystem::path& path, std::int64_t megabytes)
{
    switch (kind) {
    case InputKind::Letter: return ConcatenatedSample(path, SamplesFolder() / "modica_introducer_test.afp", megabytes);
    case InputKind::Formatter: return GenerateFormatter(path, megabytes);
    case InputKind::Graphics: return Generate(path, megabytes, PageKind::Graphics);
    default: return Generate(path, megabytes);
    }
}

}  // namespace quillmark::bench
