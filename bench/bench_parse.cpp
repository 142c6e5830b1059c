// Parses a generated AFP file (pages of presentation text, images and
// graphics, with X'5A' and CR LF) into a parser document and reports the
// seconds, the fields per second and the peak memory per field, next to the
// speed of framing the same file (as bench_framing measures it) and of
// decoding every field without describing it. A file of a
// quarter of the size is parsed too, to show that the time grows linearly.
// Each parse runs in a process of its own, so its peak memory is its own;
// the time is the best of three runs.
//
// Usage: bench_parse [megabytes]   (default 120, at least 100 for the report)
//
// With "kinds" it compares pages of one kind: a file of presentation text
// pages and one of graphics pages of the same size are parsed, and the speed
// of the graphics file is given as a share of that of the text file.
//
// Usage: bench_parse kinds [megabytes]   (default 20)
//
// With "letter", "formatter" or "graphics" it parses another input (see
// RealShapedDocuments.h): the sample letter concatenated, the text-heavy
// formatter document or the graphics pages, of 40 MB unless given, and a
// quarter of it.
//
// Usage: bench_parse letter|formatter|graphics [megabytes]
//
// Every run also reports its time as a multiple of a plain read of the file.

#include "bench/ChildRun.h"
#include "bench/FramingWalk.h"
#include "bench/GeneratedDocument.h"
#include "bench/RealShapedDocuments.h"
#include "decoder/clsAFPFunctions.h"
#include "parserwindow/ParserDocument.h"
#include "shell/NoCommandStates.h"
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
using namespace quillmark::bench;

namespace {

class NoMessages : public MessageSink {
public:
    void addMessage(std::string_view, std::string_view, std::string_view, bool) override { ++rows; }
    bool hasMessages() const override { return rows > 0; }
    void ShowWithBeep() override {}
    void Clear() override { rows = 0; }
    std::int64_t rows = 0;
};

// Counts the yields and times the walk (from the end of the set-up to the end of the walk).
class CountingView : public IParserDocumentView {
public:
    void YieldToInterface() override { ++yields; }
    void ParseStarted(std::int64_t) override { walkStart = std::chrono::steady_clock::now(); }
    void ParseEnded(const ParseProgress&) override { walkSeconds = Seconds(std::chrono::steady_clock::now() - walkStart); }
    std::int64_t yields = 0;
    std::chrono::steady_clock::time_point walkStart;
    double walkSeconds = 0;
};

struct ParseResult {
    double seconds = 0;
    double walkSeconds = 0;  // the walk alone, without opening the file and reading its first window
    std::int64_t fields = 0;
    std::int64_t nodes = 0;
    std::int64_t pages = 0;
    std::int64_t messages = 0;
    std::int64_t yields = 0;
    long peakGrowthKB = 0;  // peak resident memory of the parse above that before it
    bool ok = false;
};

// Parses the file into a document in a child process.
ParseResult ParseOnceInChild(const std::filesystem::path& path)
{
    return bench::RunInChild<ParseResult>([&path] {
        ParseResult result;
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        NoMessages messages;
        NoCommandStates commands;
        CountingView view;
        Settings settings;
        TextVariables texts;
        texts.ApplyLanguage(1, 1);
        MeasurementUnits units;
        {
            const auto start = std::chrono::steady_clock::now();
            ParserDocument document(messages, commands, settings, texts, units);
            document.SetView(&view);
            result.ok = document.ProcessAFPFile(path.string());
            result.seconds = Seconds(std::chrono::steady_clock::now() - start);
            result.fields = document.lngSFCount();
            result.nodes = document.nodeTreeStructure().Count();
            result.pages = document.lngPageCount();
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            result.peakGrowthKB = after.ru_maxrss - before.ru_maxrss;
        }
        result.messages = messages.rows;
        result.yields = view.yields;
        result.walkSeconds = view.walkSeconds;
        return result;
    });
}

// The best time of three parses, each in a child process of its own.
ParseResult ParseInChild(const std::filesystem::path& path)
{
    ParseResult best = ParseOnceInChild(path);
    for (int run = 1; run < 3; ++run) {
        const ParseResult next = ParseOnceInChild(path);
        if (next.ok && next.seconds < best.seconds) {
            best.seconds = next.seconds;
            best.walkSeconds = next.walkSeconds;
        }
    }
    return best;
}

void Report(const char* label, const Generated& generated, const ParseResult& parse, double frameSeconds,
            double decodeSeconds, double readSeconds)
{
    const double mb = static_cast<double>(generated.bytes) / 1e6;
    std::cout << std::fixed << std::setprecision(3) << label << ": plain read " << readSeconds << " s ("
              << std::setprecision(0) << mb / readSeconds << " MB/s); the parse takes " << std::setprecision(1)
              << parse.seconds / readSeconds << " x the plain read\n";
    std::cout << std::fixed << std::setprecision(2) << label << ": " << mb << " MB, " << parse.fields << " fields ("
              << generated.fields << " generated), " << parse.pages << " pages, " << parse.nodes << " nodes\n"
              << "  framing " << frameSeconds << " s (" << std::setprecision(0) << mb / frameSeconds << " MB/s, "
              << static_cast<double>(parse.fields) / frameSeconds << " fields/s)\n"
              << std::setprecision(2) << "  decoding alone " << decodeSeconds << " s (" << std::setprecision(0)
              << mb / decodeSeconds << " MB/s): every field framed and decoded, none described\n"
              << std::setprecision(2) << "  parse   " << parse.seconds << " s (" << std::setprecision(0)
              << mb / parse.seconds << " MB/s, " << static_cast<double>(parse.fields) / parse.seconds
              << " fields/s), " << std::setprecision(1) << parse.seconds / frameSeconds << " x the framing time\n"
              << std::setprecision(2) << "  of which the walk " << parse.walkSeconds << " s (" << std::setprecision(0)
              << static_cast<double>(parse.fields) / parse.walkSeconds << " fields/s)\n"
              << "  peak memory of the parse " << std::setprecision(1) << static_cast<double>(parse.peakGrowthKB) / 1024.0
              << " MB: " << std::setprecision(0)
              << static_cast<double>(parse.peakGrowthKB) * 1024.0 / static_cast<double>(std::max<std::int64_t>(parse.fields, 1))
              << " bytes per field, " << static_cast<double>(parse.peakGrowthKB) * 1024.0 / static_cast<double>(std::max<std::int64_t>(parse.nodes, 1))
              << " per node; " << parse.yields << " yields, " << parse.messages << " messages\n";
}

// One generated file, framed and parsed.
struct Measured {
    Generated generated;
    double frameSeconds = 0;
    double decodeSeconds = 0;
    double readSeconds = 0;
    std::int64_t framed = 0;
    ParseResult parse;
    // The parse succeeded and every generated field was framed (and, with
    // `parsedAll`, parsed).
    bool Complete(bool parsedAll = true) const
    {
        return parse.ok && (!parsedAll || parse.fields == framed) && (generated.fields == 0 || framed == generated.fields);
    }
};

Measured Measure(const std::filesystem::path& path, std::int64_t megabytes, PageKind kind = PageKind::Mixed,
                 InputKind input = InputKind::Mixed)
{
    Measured m;
    m.generated = input == InputKind::Mixed ? Generate(path, megabytes, kind) : GenerateInput(input, path, megabytes);
    WarmCache(path);
    m.readSeconds = PlainReadSeconds(path);
    const auto [frameSeconds, framed] = BestFraming(path);
    m.frameSeconds = frameSeconds;
    m.framed = framed;
    m.decodeSeconds = BestFraming(path, true).first;
    m.parse = ParseInChild(path);
    return m;
}

// Text pages against graphics pages of the same size.
int CompareKinds(std::int64_t megabytes)
{
    TempDir dir;
    const Measured text = Measure(dir / "text.afp", megabytes, PageKind::Text);
    const Measured graphics = Measure(dir / "graphics.afp", megabytes, PageKind::Graphics);
    Report("text pages", text.generated, text.parse, text.frameSeconds, text.decodeSeconds, text.readSeconds);
    Report("graphics pages", graphics.generated, graphics.parse, graphics.frameSeconds, graphics.decodeSeconds, graphics.readSeconds);
    const double textRate = static_cast<double>(text.generated.bytes) / text.parse.seconds;
    const double graphicsRate = static_cast<double>(graphics.generated.bytes) / graphics.parse.seconds;
    std::cout << std::setprecision(2) << "graphics pages parse at " << graphicsRate / textRate
              << " x the speed (MB/s) of text pages\n";
    const bool ok = text.Complete() && graphics.Complete();
    if (!ok)
        std::cout << "PARSE FAILED or fields missing\n";
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "kinds")
        return CompareKinds(argc > 2 ? std::max(1L, std::atol(argv[2])) : 20);
    const auto [input, megabytes] = InputOfArguments(argc, argv);
    TempDir dir;
    const Measured small =
        Measure(dir / "quarter.afp", std::max<std::int64_t>(megabytes / 4, 1), PageKind::Mixed, input);
    const Measured large = Measure(dir / "bench.afp", megabytes, PageKind::Mixed, input);

    std::cout << "input: " << InputName(input) << "\n";
    Report("quarter file", small.generated, small.parse, small.frameSeconds, small.decodeSeconds, small.readSeconds);
    Report("full file", large.generated, large.parse, large.frameSeconds, large.decodeSeconds, large.readSeconds);
    const double smallRate = static_cast<double>(small.parse.fields) / small.parse.seconds;
    const double largeRate = static_cast<double>(large.parse.fields) / large.parse.seconds;
    std::cout << std::setprecision(2) << "linearity: fields per second of the full file / of the quarter file = "
              << largeRate / smallRate << "\n";

    const bool ok = small.Complete(false) && large.Complete();
    if (!ok)
        std::cout << "PARSE FAILED or fields missing\n";
    return ok ? 0 : 1;
}
