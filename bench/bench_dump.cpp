// The batch dump (kestrin /extract) of one of the benchmark inputs, reported
// as MB of input per second and as a multiple of a plain read of the same
// file, next to the framing speed of the decoder on the same file (as
// bench_framing measures it). The parse and the dump are also timed on their
// own: the dump decodes every deferred field (the text and image data)
// through one handle on the file, reading only each field.
// Each run is a process of its own, so its peak memory is its own; the times
// are the best of two runs. A file of a quarter of the size is dumped too:
// the growth of the peak memory from it to the full file, per node, shows
// that the memory grows with the nodes and not with the dump text.
//
// Usage: bench_dump [mixed|letter|formatter|graphics] [megabytes]
//   mixed      generated pages of text, images and graphics (default, 120 MB)
//   letter     the sample letter modica_introducer_test.afp concatenated (40 MB)
//   formatter  a generated text-heavy document shaped like formatter output (40 MB)
//   graphics   generated pages of graphics only (40 MB)
// bench_dump write KIND MEGABYTES FILE  writes the input alone (to compare dumps).

#include "bench/BenchDocument.h"
#include "bench/ChildRun.h"
#include "bench/FramingWalk.h"
#include "bench/RealShapedDocuments.h"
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
    std::int64_t fields = 0;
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
        // As the batch mode dumps: each detail written and dropped.
        document.SetKeepDumpedDetail(false);
        auto start = std::chrono::steady_clock::now();
        result.ok = document.ProcessAFPFile(path.string());
        result.parseSeconds = Seconds(std::chrono::steady_clock::now() - start);
        result.nodes = document.lngNodeCount();
        result.fields = document.lngSFCount();
        result.deferred = bench.DeferredCount();
        start = std::chrono::steady_clock::now();
        result.ok = result.ok && document.SaveDump(path.string() + ".txt");
        result.dumpSeconds = Seconds(std::chrono::steady_clock::now() - start);
        return result;
    });
}

// The best of two batch runs and of two staged runs.
struct Measured {
    double mb = 0;
    double readSeconds = 0;
    double dumpMB = 0;
    DumpRun batch;
    DumpRun stages;
};

Measured Measure(const std::filesystem::path& path, std::int64_t bytes)
{
    Measured m;
    m.mb = static_cast<double>(bytes) / 1e6;
    WarmCache(path);
    m.readSeconds = PlainReadSeconds(path);
    m.batch = Batch(path);
    m.dumpMB = static_cast<double>(std::filesystem::file_size(path.string() + ".txt")) / 1e6;
    m.stages = Stages(path);
    const DumpRun batch2 = Batch(path);
    const DumpRun stages2 = Stages(path);
    if (batch2.ok && batch2.batchSeconds < m.batch.batchSeconds)
        m.batch = batch2;
    if (stages2.ok && stages2.parseSeconds + stages2.dumpSeconds < m.stages.parseSeconds + m.stages.dumpSeconds)
        m.stages = stages2;
    return m;
}

double MB(long kb) { return static_cast<double>(kb) / 1024.0; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "write") {
        const Generated written = GenerateInput(InputKindNamed(argv[2]), argv[4], std::max(1L, std::atol(argv[3])));
        std::cout << written.bytes << " bytes written to " << argv[4] << "\n";
        return 0;
    }
    const auto [kind, megabytes] = InputOfArguments(argc, argv);
    testing::TempDir dir;
    // Default settings: the user's own settings are neither read nor changed.
    setenv("QUILLMARK_CONFIG_DIR", (dir / "config").c_str(), 1);

    const auto quarterPath = dir / "quarter.afp";
    const Generated quarterInput = GenerateInput(kind, quarterPath, std::max<std::int64_t>(megabytes / 4, 1));
    const Measured quarter = Measure(quarterPath, quarterInput.bytes);
    std::filesystem::remove(quarterPath);
    std::filesystem::remove(quarterPath.string() + ".txt");

    const auto path = dir / "bench.afp";
    const Generated generated = GenerateInput(kind, path, megabytes);
    const auto [frameSeconds, framed] = BestFraming(path);
    const Measured full = Measure(path, generated.bytes);
    const DumpRun& batch = full.batch;
    const DumpRun& stages = full.stages;
    const double mb = full.mb;
    const double read = full.readSeconds;

    const double growthPerNode =
        static_cast<double>(batch.peakKB - quarter.batch.peakKB) * 1024.0 /
        static_cast<double>(std::max<std::int64_t>(stages.nodes - quarter.stages.nodes, 1));
    std::cout << std::fixed << std::setprecision(2) << "input (" << InputName(kind) << "): " << mb << " MB, "
              << stages.fields << " fields (" << framed << " framed), " << stages.nodes << " nodes, "
              << stages.deferred << " of them deferred\n"
              << "dump: " << full.dumpMB << " MB of text\n"
              << "plain read       " << std::setprecision(0) << std::setw(6) << mb / read << " MB/s ("
              << std::setprecision(3) << read << " s)\n"
              << std::setprecision(0)
              << "framing          " << std::setw(6) << mb / frameSeconds << " MB/s of input ("
              << std::setprecision(2) << frameSeconds << " s, " << std::setprecision(1) << frameSeconds / read
              << " x the plain read)\n"
              << std::setprecision(0)
              << "batch dump       " << std::setw(6) << mb / batch.batchSeconds << " MB/s of input ("
              << std::setprecision(2) << batch.batchSeconds << " s, " << std::setprecision(1)
              << batch.batchSeconds / read << " x the plain read, " << batch.batchSeconds / frameSeconds
              << " x the framing), peak memory " << std::setprecision(0) << MB(batch.peakKB) << " MB ("
              << static_cast<double>(batch.peakKB) * 1024.0 / static_cast<double>(std::max<std::int64_t>(stages.nodes, 1))
              << " bytes per node)\n"
              << "  of which parse " << std::setw(6) << mb / stages.parseSeconds << " MB/s of input ("
              << std::setprecision(2) << stages.parseSeconds << " s, " << std::setprecision(1)
              << stages.parseSeconds / read << " x the plain read)\n"
              << std::setprecision(0)
              << "  and the dump   " << std::setw(6) << mb / stages.dumpSeconds << " MB/s of input ("
              << std::setprecision(2) << stages.dumpSeconds << " s, " << std::setprecision(1)
              << stages.dumpSeconds / read << " x the plain read, " << std::setprecision(0)
              << static_cast<double>(stages.deferred) / stages.dumpSeconds << " deferred fields decoded per second)\n"
              << "quarter file     " << std::setprecision(2) << quarter.mb << " MB, " << quarter.stages.nodes
              << " nodes, " << quarter.dumpMB << " MB of text: batch dump " << quarter.batch.batchSeconds << " s ("
              << std::setprecision(1) << quarter.batch.batchSeconds / quarter.readSeconds
              << " x the plain read), peak memory " << std::setprecision(0) << MB(quarter.batch.peakKB) << " MB\n"
              << "peak memory growth from the quarter to the full file: " << growthPerNode << " bytes per node, "
              << static_cast<double>(batch.peakKB - quarter.batch.peakKB) * 1024.0 /
                     std::max(1.0, (full.dumpMB - quarter.dumpMB) * 1e6)
              << " bytes per byte of dump text\n"
              << "messages of the batch run: " << batch.messageLines << " lines\n";
    const bool ok = batch.ok && stages.ok && quarter.batch.ok && framed == stages.fields &&
                    (kind == InputKind::Letter || framed == generated.fields);
    if (!ok)
        std::cout << "DUMP FAILED or fields missing\n";
    return ok ? 0 : 1;
}
