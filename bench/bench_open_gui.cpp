// Opening a large file in a parser window, on the offscreen platform: the
// time until the tree is complete (the window's ProcessAFPFile returns), next
// to the parse of the same file into a document without a window, and both
// next to a plain read of the file. The file (the generated mixed document of
// bench_parse, 1,000 MB unless given) is written to a temporary folder and
// removed at the end. The window is shown at 1200 x 800 pixels, as a user
// would have it; the parse alone runs in a child process of its own. Both
// times are the best of three runs.
//
// Usage: bench_open_gui [megabytes] [mixed|letter|formatter]

#include "bench/BenchDocument.h"
#include "bench/BenchWindowHost.h"
#include "bench/ChildRun.h"
#include "bench/FramingWalk.h"
#include "bench/RealShapedDocuments.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

using namespace quillmark;
using namespace quillmark::bench;

namespace {

struct ParseRun {
    bool ok = false;
    double seconds = 0;
    std::int64_t nodes = 0;
};

// The parse alone, as the window's document runs it but without a window.
ParseRun ParseAlone(const std::filesystem::path& path)
{
    return RunInChild<ParseRun>([&path] {
        ParseRun run;
        BenchDocument bench;
        const auto start = std::chrono::steady_clock::now();
        run.ok = bench.document.ProcessAFPFile(path.string());
        run.seconds = Seconds(std::chrono::steady_clock::now() - start);
        run.nodes = bench.document.lngNodeCount();
        return run;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::int64_t megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000;
    const InputKind kind = argc > 2 ? InputKindNamed(argv[2]) : InputKind::Mixed;
    testing::TempDir dir;
    setenv("QUILLMARK_CONFIG_DIR", (dir / "config").c_str(), 1);
    const auto path = dir / "bench.afp";
    const Generated generated = GenerateInput(kind, path, megabytes);
    const double mb = static_cast<double>(generated.bytes) / 1e6;
    WarmCache(path);
    const double read = PlainReadSeconds(path);

    // The parse alone first: the window's process then starts from the same state.
    // Each time is the best of kRuns, as the machine's load varies from run to run.
    constexpr int kRuns = 3;
    ParseRun alone = ParseAlone(path);
    for (int run = 1; run < kRuns; ++run) {
        const ParseRun next = ParseAlone(path);
        if (next.ok && next.seconds < alone.seconds)
            alone = next;
    }

    QApplication application(argc, argv);
    ProcessSettings().intMessageWindow = 0;
    ProcessTexts().ApplyLanguage(1, 1);
    BenchWindowHost host;
    double windowSeconds = 0;
    std::int32_t nodes = 0;
    bool ok = true;
    for (int run = 0; run < kRuns; ++run) {
        frmParserWindow window(host);
        window.SetMessageBox([](QWidget&, frmParserWindow::BoxKind, const QString& text) {
            std::cerr << "box: " << text.toStdString() << "\n";
        });
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        ok = window.ProcessAFPFile(path.string()) && ok;
        const double seconds = Seconds(std::chrono::steady_clock::now() - start);
        windowSeconds = run == 0 ? seconds : std::min(windowSeconds, seconds);
        nodes = window.Document().lngNodeCount();
        QApplication::processEvents();
    }
    std::filesystem::remove(path);

    std::cout << std::fixed << std::setprecision(2) << "input (" << InputName(kind) << "): " << mb << " MB, " << nodes
              << " nodes; times are the best of " << kRuns << " runs\n"
              << "plain read        " << std::setprecision(3) << read << " s\n"
              << std::setprecision(2) << "parse alone       " << alone.seconds << " s (" << std::setprecision(0)
              << mb / alone.seconds << " MB/s, " << std::setprecision(1) << alone.seconds / read
              << " x the plain read)\n"
              << std::setprecision(2) << "window, tree done " << windowSeconds << " s (" << std::setprecision(0)
              << mb / windowSeconds << " MB/s, " << std::setprecision(1) << windowSeconds / read
              << " x the plain read, " << std::setprecision(2) << windowSeconds / alone.seconds
              << " x the parse alone)\n";
    ok = ok && alone.ok && alone.nodes == nodes;
    if (!ok)
        std::cout << "OPEN FAILED or the trees differ\n";
    return ok ? 0 : 1;
}
