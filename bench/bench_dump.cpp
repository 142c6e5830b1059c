// The batch dump (kestrin /extract) of a generated AFP file of at least 100 MB
// (pages of presentation text, images and graphics, with X'5A' and CR LF),
// reported as MB of input per second next to the framing speed of the decoder
// on the same file (as bench_framing measures it). The parse and the dump are
// also timed on their own: the dump decodes every deferred field (the text and
// image data) through one handle on the file, reading only each field.
// Each run is a process of its own, so its peak memory is its own; the times
// are the best of two runs.
//
// Usage: bench_dump [megabytes]   (default 120)

#include "bench/BenchDocument.h"
#include "bench/ChildRun.h"
#include "bench/FramingWalk.h"
#include "bench/GeneratedDocument.h"
#include "parserwindow/ParserDocument.h"
#include "shell/BatchMode.h"
#include "shell/CommandLine.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

using namespace quillmark;
using namespace quillmark::bench;

namespace {

struct DumpRun {
    bool ok = false;
    double batchSeconds = 0;  // the whole batch run: settings, parse, dump
    double parseSeconds = 0;
    double dumpSeconds = 0;
    std::int64_t deferred = 0;  // nodes whose detail the dump decoded
    std::int64_t nodes = 0;
    std::int64_t messageLines = 0;
    long peakKB = 0;
};

// Runs `work` in a child process, with the child's peak memory.
template <typename Work>
DumpRun InChild(Work work)
{
    long peakKB = 0;
    DumpRun result = bench::RunInChild<DumpRun>(work, &peakKB);
    result.peakKB = peakKB;
    return result;
}

// kestrin /extract FILE, as the program runs it.
DumpRun Batch(const std::filesystem::path& path)
{
    return InChild([&path] {
        DumpRun result;
        CommandLine line;
        line.bolExtract = true;
        line.strFilename = path.string();
        std::ostringstream errors;
        const auto start = std::chrono::steady_clock::now();
        result.ok = RunBatchMode(line, errors) == kBatchSucceeded;
        result.batchSeconds = Seconds(std::chrono::steady_clock::now() - start);
        const std::string text = errors.str();
        result.messageLines = std::count(text.begin(), text.end(), '\n');
        return result;
    });
}

// The parse and the dump on their own, with the count of deferred nodes.
DumpRun Stages(const std::filesystem::path& path)
{
    return InChild([&path] {
        DumpRun result;
        BenchDocument bench;
        ParserDocument& document = bench.document;
        auto start = std::chrono::steady_clock::now();
        result.ok = document.ProcessAFPFile(path.string());
        result.parseSeconds = Seconds(std::chrono::steady_clock::now() - start);
        result.nodes = document.lngNodeCount();
        result.deferred = bench.DeferredCount();
        start = std::chrono::steady_clock::now();
        result.ok = result.ok && document.SaveDump(path.string() + ".txt");
        result.dumpSeconds = Seconds(std::chrono::steady_clock::now() - start);
        return result;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::int64_t megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 120;
    testing::TempDir dir;
    // Default settings: the user's own settings are neither read nor changed.
    setenv("QUILLMARK_CONFIG_DIR", (dir / "config").c_str(), 1);
    const auto path = dir / "bench.afp";
    const Generated generated = Generate(path, megabytes);
    const double mb = static_cast<double>(generated.bytes) / 1e6;

    WarmCache(path);
    const auto [frameSeconds, framed] = BestFraming(path);
    DumpRun batch = Batch(path);
    const double dumpMB = static_cast<double>(std::filesystem::file_size(path.string() + ".txt")) / 1e6;
    DumpRun stages = Stages(path);
    const DumpRun batch2 = Batch(path);
    const DumpRun stages2 = Stages(path);
    if (batch2.ok && batch2.batchSeconds < batch.batchSeconds)
        batch = batch2;
    if (stages2.ok && stages2.parseSeconds + stages2.dumpSeconds < stages.parseSeconds + stages.dumpSeconds)
        stages = stages2;

    std::cout << std::fixed << std::setprecision(2) << "input: " << mb << " MB, " << generated.fields << " fields ("
              << framed << " framed), " << generated.pages << " pages, " << stages.nodes << " nodes, "
              << stages.deferred << " of them deferred\n"
              << "dump: " << dumpMB << " MB of text\n"
              << std::setprecision(0)
              << "framing          " << std::setw(6) << mb / frameSeconds << " MB/s of input ("
              << std::setprecision(2) << frameSeconds << " s)\n"
              << std::setprecision(0)
              << "batch dump       " << std::setw(6) << mb / batch.batchSeconds << " MB/s of input ("
              << std::setprecision(2) << batch.batchSeconds << " s, " << std::setprecision(1)
              << batch.batchSeconds / frameSeconds << " x the framing time), peak memory "
              << std::setprecision(0) << static_cast<double>(batch.peakKB) / 1024.0 << " MB\n"
              << "  of which parse " << std::setw(6) << mb / stages.parseSeconds << " MB/s of input ("
              << std::setprecision(2) << stages.parseSeconds << " s)\n"
              << std::setprecision(0)
              << "  and the dump   " << std::setw(6) << mb / stages.dumpSeconds << " MB/s of input ("
              << std::setprecision(2) << stages.dumpSeconds << " s, "
              << std::setprecision(0) << static_cast<double>(stages.deferred) / stages.dumpSeconds
              << " deferred fields decoded per second)\n"
              << "messages of the batch run: " << batch.messageLines << " lines\n";
    const bool ok = batch.ok && stages.ok && framed == generated.fields;
    if (!ok)
        std::cout << "DUMP FAILED or fields missing\n";
    return ok ? 0 : 1;
}
