// Find next over a generated AFP file of at least 100 MB (the parse and dump
// benchmarks' document) whose only hit is in its last field, a No Operation
// field after the end of the document: the search passes every node and
// decodes every deferred field (text, image and graphics data) on its way.
// Each run is a process of its own; the time is the best of two runs, also
// given as a multiple of a plain read of the file.
//
// Usage: bench_find [megabytes]   (default 100)

#include "bench/BenchDocument.h"
#include "bench/ChildRun.h"
#include "bench/FramingWalk.h"
#include "bench/GeneratedDocument.h"
#include "bench/PlainRead.h"
#include "parserwindow/ParserDocument.h"
#include "shell/FindInTree.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

using namespace quillmark;
using namespace quillmark::bench;

namespace {

constexpr std::string_view kNeedle = "THE ONLY NEEDLE";

struct FindRun {
    bool ok = false;
    double parseSeconds = 0;
    double findSeconds = 0;
    std::int64_t nodes = 0;
    std::int64_t deferred = 0;   // deferred nodes before the search
    std::int64_t decoded = 0;    // of which the search decoded
    long peakKB = 0;
};

FindRun Run(const std::filesystem::path& path)
{
    long peakKB = 0;
    FindRun result = bench::RunInChild<FindRun>(
        [&path] {
            FindRun run;
            BenchDocument bench;
            ParserDocument& document = bench.document;
            auto start = std::chrono::steady_clock::now();
            run.ok = document.ProcessAFPFile(path.string());
            run.parseSeconds = Seconds(std::chrono::steady_clock::now() - start);
            run.nodes = document.lngNodeCount();
            run.deferred = bench.DeferredCount();

            NodeTreeX& tree = document.nodeTreeStructure();
            tree.SetSelected(tree.GetFirstNode(), true);
            start = std::chrono::steady_clock::now();
            const FindResult found = FindNextInTree(document, FindCriteria{std::string(kNeedle), false, false}, {});
            run.findSeconds = Seconds(std::chrono::steady_clock::now() - start);
            run.decoded = run.deferred - bench.DeferredCount();
            // The hit is the last field's node, the last node of the tree.
            TreeItemId last = tree.GetFirstNode();
            for (TreeItemId next = last; next != 0; next = tree.GetNext(next))
                last = next;
            run.ok = run.ok && found.end == FindEnd::Hit && found.lngItemId == last;
            return run;
        },
        &peakKB);
    result.peakKB = peakKB;
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::int64_t megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 100;
    testing::TempDir dir;
    setenv("QUILLMARK_CONFIG_DIR", (dir / "config").c_str(), 1);
    const auto path = dir / "bench.afp";
    Generated generated = Generate(path, megabytes);
    {
        AfpBuilder last(Framing{RecordPrefix::None, true, LineEnd::CRLF});
        last.add(sf::NOP, testing::ebcdic500(std::string(kNeedle)));
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(last.bytes().data()), static_cast<std::streamsize>(last.bytes().size()));
        generated.bytes += static_cast<std::int64_t>(last.bytes().size());
        ++generated.fields;
    }
    const double mb = static_cast<double>(generated.bytes) / 1e6;

    const PlainRead read = MeasurePlainRead(path);
    FindRun best = Run(path);
    const FindRun second = Run(path);
    if (second.ok && second.findSeconds < best.findSeconds)
        best = second;

    std::cout << std::fixed << std::setprecision(2) << "input: " << mb << " MB, " << generated.fields << " fields, "
              << best.nodes << " nodes, " << best.deferred << " of them deferred\n"
              << read.Text() << "\n"
              << "parse            " << best.parseSeconds << " s (" << read.Times(best.parseSeconds) << ")\n"
              << "find (last node) " << best.findSeconds << " s (" << read.Times(best.findSeconds) << "), " << best.decoded
              << " deferred fields decoded on the way, " << std::setprecision(0)
              << mb / best.findSeconds << " MB/s of input; peak memory "
              << static_cast<double>(best.peakKB) / 1024.0 << " MB\n";
    if (!best.ok)
        std::cout << "FIND FAILED: the hit was not the last node\n";
    return best.ok ? 0 : 1;
}
