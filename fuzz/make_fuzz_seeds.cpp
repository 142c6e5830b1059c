// Writes the seed corpus and the dictionary of the fuzz target.
//
// Usage: make_fuzz_seeds SAMPLES_FOLDER SEED_FOLDER DICTIONARY
//
// Every AFP file of the samples folder gives seeds in six framings: as it is,
// without X'5A', with CR LF and with LF after each record, and with 2- and
// 4-byte record prefixes. A file longer than the target's input limit keeps
// its first records. A few built documents (text pages, an image, a page
// with graphics) join them. The dictionary holds the structured field
// identifiers, with and without the X'5A' and length in front.

#include "decoder/StructuredFieldIds.h"
#include "tests/support/AfpBuilder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using namespace quillmark;
using namespace quillmark::testing;

namespace {

constexpr std::size_t kInputLimit = 60'000;

// The structured fields (introducer onwards) of a file in X'5A' framing, up
// to kInputLimit bytes; bytes between records (line ends) are skipped.
std::vector<Bytes> SplitFields(const Bytes& file)
{
    std::vector<Bytes> fields;
    std::size_t total = 0;
    std::size_t at = 0;
    while (at + 3 <= file.size()) {
        if (file[at] != 0x5A) {
            ++at;
            continue;
        }
        const std::size_t length = (std::size_t{file[at + 1]} << 8) | file[at + 2];
        if (length < 8 || at + 1 + length > file.size() || total + length > kInputLimit)
            break;
        fields.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at + 1),
                            file.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
        total += length + 5;
        at += 1 + length;
    }
    return fields;
}

void Write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct NamedFraming {
    const char* name;
    Framing framing;
};

const NamedFraming kFramings[] = {
    {"5a", {RecordPrefix::None, true, LineEnd::None}},
    {"no5a", {RecordPrefix::None, false, LineEnd::None}},
    {"crlf", {RecordPrefix::None, true, LineEnd::CRLF}},
    {"lf", {RecordPrefix::None, true, LineEnd::LF}},
    {"prefix2", {RecordPrefix::Length2, true, LineEnd::None}},
    {"prefix4", {RecordPrefix::Descriptor4, true, LineEnd::None}},
};

void WriteFramings(const std::filesystem::path& folder, const std::string& stem, const std::vector<Bytes>& fields)
{
    for (const NamedFraming& framing : kFramings) {
        AfpBuilder afp(framing.framing);
        for (const Bytes& field : fields)
            afp.record(field);
        Write(folder / (stem + "." + framing.name + ".afp"), afp.bytes());
    }
}

// Begin Page and an active environment group of a letter-size page.
void BeginLetterPage(AfpBuilder& afp, std::string_view name)
{
    afp.add(sf::BPG, name8(name));
    afp.add(sf::BAG, name8(name));
    afp.add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0, 0, 0});
    afp.add(sf::EAG, name8(name));
}

// Documents of pages with text, an image and graphics.
std::vector<std::pair<std::string, Bytes>> BuiltDocuments()
{
    std::vector<std::pair<std::string, Bytes>> documents;
    AfpBuilder text;
    text.add(sf::BDT, name8("DOC"));
    text.textPage("PAGE0001", {"Hello", "World of pages"});
    text.textPage("PAGE0002", {"A second page"}, false);
    text.add(sf::EDT, name8("DOC"));
    documents.emplace_back("built_text", text.bytes());

    AfpBuilder image;
    image.add(sf::BDT, name8("DOC"));
    BeginLetterPage(image, "IMG");
    image.add(sf::BIM, name8("IMG1"));
    image.add(sf::BOG, name8("IMG1"));
    image.add(0xD3A6FB, Bytes{0x00, 0x00, 0x09, 0x60, 0x09, 0x60, 0x00, 0x08, 0x00, 0x08});  // IDD: 8 x 8 pels
    image.add(0xD3A66B, Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});  // OBD
    image.add(sf::EOG, name8("IMG1"));
    // Image segment: begin segment, image size, encoding (none), IDE size 1, data, end.
    image.add(sf::IPD, Bytes{0x70, 0x00, 0x94, 0x09, 0x00, 0x09, 0x60, 0x09, 0x60, 0x00, 0x08, 0x00, 0x08,
                             0x95, 0x02, 0x03, 0x01, 0x96, 0x01, 0x01, 0xFE, 0x92, 0x00, 0x08, 0xAA, 0x55,
                             0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0x93, 0x00, 0x71, 0x00});
    image.add(sf::EIM, name8("IMG1"));
    image.add(sf::EPG, name8("IMG"));
    image.add(sf::EDT, name8("DOC"));
    documents.emplace_back("built_image", image.bytes());

    AfpBuilder graphics;
    BeginLetterPage(graphics, "GRA");
    graphics.add(sf::BGR, name8("GRA1"));
    graphics.add(sf::BOG, name8("GRA1"));
    graphics.add(0xD3A6BB, Bytes{0xF7, 0x07, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});  // GDD
    graphics.add(sf::EOG, name8("GRA1"));
    // A segment with a line at the current position and a box.
    graphics.add(sf::GAD, Bytes{0x70, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00,
                                0x00, 0x21, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01, 0x00, 0x01, 0x00, 0x68, 0x00,
                                0xC0, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x20, 0x00, 0x00});
    graphics.add(sf::EGR, name8("GRA1"));
    graphics.add(sf::EPG, name8("GRA"));
    documents.emplace_back("built_graphics", graphics.bytes());
    return documents;
}

void WriteDictionary(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::trunc);
    out << std::hex << std::uppercase << std::setfill('0');
    int n = 0;
    for (const StructuredFieldId& id : KnownStructuredFieldIds()) {
        out << "sf" << std::dec << n << std::hex << "=\"\\xD3\\x" << std::setw(2) << int{id.type} << "\\x"
            << std::setw(2) << int{id.category} << "\"\n";
        out << "zsf" << std::dec << n << std::hex << "=\"\\x5A\\x00\\x10\\xD3\\x" << std::setw(2) << int{id.type}
            << "\\x" << std::setw(2) << int{id.category} << "\\x00\\x00\\x00\"\n";
        ++n;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: make_fuzz_seeds SAMPLES_FOLDER SEED_FOLDER DICTIONARY\n";
        return 2;
    }
    const std::filesystem::path samples = argv[1];
    const std::filesystem::path seeds = argv[2];
    std::filesystem::create_directories(seeds);
    int written = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(samples, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".afp")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::vector<Bytes> fields = SplitFields(file);
        if (fields.empty())
            continue;
        WriteFramings(seeds, entry.path().stem().string(), fields);
        written += static_cast<int>(std::size(kFramings));
    }
    for (const auto& [name, bytes] : BuiltDocuments()) {
        WriteFramings(seeds, name, SplitFields(bytes));
        written += static_cast<int>(std::size(kFramings));
    }
    WriteDictionary(argv[3]);
    std::cout << written << " seeds in " << seeds.string() << "\n";
    return 0;
}
