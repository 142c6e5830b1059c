// Frames generated AFP files of 200 MB (mixed field sizes, and small fields
// only; with and without record prefixes, X'5A' and line ends) and compares the speed with a plain
// sequential read of the same file. Also reports the peak memory of a walk
// over a small and a large file, each in a process of its own.
//
// Usage: bench_framing [megabytes]   (default 200)

#include "bench/FramingWalk.h"
#include "decoder/clsAFPFunctions.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace quillmark;
using namespace quillmark::testing;
using quillmark::bench::Frame;
using quillmark::bench::Seconds;

namespace {

struct Variant {
    const char* name;
    Framing framing;
    bool smallFieldsOnly;
};

// Writes about `megabytes` MB of structured fields; returns the number of fields.
std::int64_t Generate(const std::filesystem::path& path, Framing framing, std::int64_t megabytes, bool smallFieldsOnly)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::mt19937 random(42);
    const std::int64_t target = megabytes * 1000 * 1000;
    const std::uint32_t ids[] = {sf::NOP, sf::PTX, sf::IPD, sf::GAD, sf::BPG, sf::EPG, sf::BDT, sf::EDT};
    std::int64_t written = 0;
    std::int64_t fields = 0;
    while (written < target) {
        AfpBuilder chunk(framing);
        while (chunk.bytes().size() < 1'000'000) {
            // Mixed sizes: many small fields, some medium, a few near the 32 KB mark.
            const unsigned kind = smallFieldsOnly ? 0 : random() % 100;
            const std::size_t size = kind < 50 ? 8 + random() % 92 : kind < 85 ? 100 + random() % 3900 : 4000 + random() % 28000;
            chunk.add(ids[random() % std::size(ids)], Bytes(size, static_cast<std::uint8_t>(random())));
            ++fields;
        }
        out.write(reinterpret_cast<const char*>(chunk.bytes().data()), static_cast<std::streamsize>(chunk.bytes().size()));
        written += static_cast<std::int64_t>(chunk.bytes().size());
    }
    return fields;
}

// Plain sequential read through a buffer as large as the decoder's window.
double PlainRead(const std::filesystem::path& path)
{
    std::vector<unsigned char> buffer(clsAFPFunctions::kDefaultWindowSize);
    const auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::size_t total = 0;
    unsigned sum = 0;
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        if (got == 0)
            break;
        total += got;
        sum += buffer[got - 1];
    }
    std::fclose(file);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    if (total == 0 || sum == 12345678)
        std::cerr << "nothing read\n";
    return seconds;
}

// Peak resident memory in KB of a child process that frames the file.
long PeakMemoryOfWalk(const std::filesystem::path& path)
{
    const pid_t child = fork();
    if (child == 0) {
        Frame(path);
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return -1;
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::int64_t megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200;
    const Variant variants[] = {
        {"descriptor words, X'5A', CR LF", {RecordPrefix::Descriptor4, true, LineEnd::CRLF}, false},
        {"X'5A', no line end", {RecordPrefix::None, true, LineEnd::None}, false},
        {"plain, LF", {RecordPrefix::None, false, LineEnd::LF}, false},
        {"X'5A', fields of 16 to 100 bytes only", {RecordPrefix::None, true, LineEnd::None}, true},
    };
    TempDir dir;
    std::cout << std::fixed << std::setprecision(0);
    bool allMet = true;
    for (const auto& variant : variants) {
        const auto path = dir / "bench.afp";
        const std::int64_t generated = Generate(path, variant.framing, megabytes, variant.smallFieldsOnly);
        const double mb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;

        PlainRead(path);  // warm the page cache
        double bestRead = 1e9;
        double bestFrame = 1e9;
        std::int64_t framed = 0;
        for (int run = 0; run < 3; ++run) {
            bestRead = std::min(bestRead, PlainRead(path));
            const auto [seconds, fields] = Frame(path);
            bestFrame = std::min(bestFrame, seconds);
            framed = fields;
        }
        const double ratio = bestRead / bestFrame;
        // The target holds for the mixed sizes; a file of small fields only
        // shows the cost per field (the walk must touch every field's bytes,
        // which the plain read does not).
        allMet = allMet && framed == generated && (variant.smallFieldsOnly || ratio >= 0.5);
        std::cout << variant.name << ": " << mb << " MB, " << framed << " of " << generated << " fields framed\n"
                  << "  plain read " << mb / bestRead << " MB/s, framing " << mb / bestFrame << " MB/s ("
                  << std::setprecision(2) << ratio << " of the plain read)\n"
                  << std::setprecision(0);
        std::filesystem::remove(path);
    }

    // Memory: the same walk over a file of 1/10 the size and of the full size.
    const auto small = dir / "small.afp";
    const auto large = dir / "large.afp";
    Generate(small, variants[0].framing, std::max<std::int64_t>(megabytes / 10, 1), false);
    Generate(large, variants[0].framing, megabytes, false);
    std::cout << "peak memory of a walk: " << PeakMemoryOfWalk(small) / 1024 << " MB for "
              << std::filesystem::file_size(small) / 1'000'000 << " MB, " << PeakMemoryOfWalk(large) / 1024
              << " MB for " << std::filesystem::file_size(large) / 1'000'000 << " MB\n";
    std::filesystem::remove(small);
    std::filesystem::remove(large);
    std::cout << (allMet ? "target met: framing of mixed field sizes at least half the speed of the plain read\n"
                         : "TARGET MISSED\n");
    return allMet ? 0 : 1;
}
