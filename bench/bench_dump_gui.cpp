// The text dump of a parser window (Save text dump) with the tree as the parse
// leaves it and after Expand Tree, on the offscreen platform: the dump must
// cost the same whatever the tree shows. The input is the sample letter
// modica_introducer_test.afp concatenated until the file holds at least the
// fields asked for (300,000 unless given). The window is shown at 1200 x 800
// pixels, as a user would have it; each dump runs in a child process of its
// own on a freshly parsed window (a dump keeps the detail it decodes, so a
// second dump of the same window would find less to do). The times are the
// best of three runs; the expanded dump should take at most 1.5 times the
// collapsed one. Both dumps are compared byte for byte.
//
// Usage: bench_dump_gui [fields]

#include "bench/BenchWindowHost.h"
#include "bench/ChildRun.h"
#include "bench/PlainRead.h"
#include "bench/RealShapedDocuments.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

using namespace quillmark;
using namespace quillmark::bench;

namespace {

// Fields of one copy of the letter (its status bar shows them).
constexpr std::int64_t kLetterFields = 338;
constexpr int kRuns = 3;

struct DumpRun {
    bool ok = false;
    double expandSeconds = 0;
    double dumpSeconds = 0;
    std::int64_t nodes = 0;
    std::int64_t fields = 0;
};

// A window parses the file, expands its tree when asked, and dumps it to `target`.
DumpRun DumpInWindow(const std::filesystem::path& path, const std::filesystem::path& target, bool bolExpand)
{
    return RunInChild<DumpRun>([&] {
        int intArgc = 1;
        char strName[] = "bench_dump_gui";
        char* colArgv[] = {strName, nullptr};
        QApplication application(intArgc, colArgv);
        ProcessSettings().intMessageWindow = 0;
        ProcessSettings().intUsePreviewWindow = 0;
        ProcessTexts().ApplyLanguage(1, 1);
        BenchWindowHost host;
        frmParserWindow window(host);
        window.SetMessageBox([](QWidget&, frmParserWindow::BoxKind kind, const QString& text) {
            if (kind == frmParserWindow::BoxKind::Failure)
                std::cerr << "box: " << text.toStdString() << "\n";
        });
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
        DumpRun run;
        run.ok = window.ProcessAFPFile(path.string());
        run.nodes = window.Document().nodeTreeStructure().Count();
        run.fields = window.Document().lngSFCount();
        QApplication::processEvents();
        if (bolExpand) {
            const auto start = std::chrono::steady_clock::now();
            window.ExpandAll();
            QApplication::processEvents();
            run.expandSeconds = Seconds(std::chrono::steady_clock::now() - start);
        }
        const auto start = std::chrono::steady_clock::now();
        window.SaveDump(target.string());
        QApplication::processEvents();
        run.dumpSeconds = Seconds(std::chrono::steady_clock::now() - start);
        run.ok = run.ok && std::filesystem::exists(target);
        return run;
    });
}

DumpRun Best(const std::filesystem::path& path, const std::filesystem::path& target, bool bolExpand)
{
    DumpRun best = DumpInWindow(path, target, bolExpand);
    for (int run = 1; run < kRuns; ++run) {
        const DumpRun next = DumpInWindow(path, target, bolExpand);
        if (next.ok && (!best.ok || next.dumpSeconds < best.dumpSeconds))
            best = next;
    }
    return best;
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::int64_t lngFields = argc > 1 ? std::max(1000L, std::atol(argv[1])) : 300'000;
    testing::TempDir dir;
    setenv("QUILLMARK_CONFIG_DIR", (dir / "config").c_str(), 1);

    const std::string letter = FileText(SamplesFolder() / "modica_introducer_test.afp");
    if (letter.empty()) {
        std::cout << "the sample letter cannot be read from " << SamplesFolder() << "\n";
        return 1;
    }
    const auto path = dir / "letters.afp";
    const std::int64_t lngCopies = (lngFields + kLetterFields - 1) / kLetterFields;
    WriteRepeated(path, std::span(reinterpret_cast<const std::uint8_t*>(letter.data()), letter.size()), lngCopies);
    WarmCache(path);

    const auto collapsedDump = dir / "collapsed.txt";
    const auto expandedDump = dir / "expanded.txt";
    const DumpRun collapsed = Best(path, collapsedDump, false);
    const DumpRun expanded = Best(path, expandedDump, true);
    const bool bolSame = FileText(collapsedDump) == FileText(expandedDump);
    const double ratio = collapsed.dumpSeconds > 0 ? expanded.dumpSeconds / collapsed.dumpSeconds : 0;

    std::cout << std::fixed << std::setprecision(2) << "input: " << lngCopies << " copies of the letter, "
              << static_cast<double>(std::filesystem::file_size(path)) / 1e6 << " MB, " << collapsed.fields
              << " fields, " << collapsed.nodes << " nodes; times are the best of " << kRuns << " runs\n"
              << "dump, tree collapsed   " << collapsed.dumpSeconds << " s\n"
              << "expand tree            " << expanded.expandSeconds << " s\n"
              << "dump, tree expanded    " << expanded.dumpSeconds << " s (" << ratio
              << " x the collapsed one; at most 1.50 wanted)\n"
              << "the two dumps are " << (bolSame ? "identical" : "DIFFERENT") << "\n";
    const bool ok = collapsed.ok && expanded.ok && bolSame;
    if (!ok)
        std::cout << "DUMP FAILED\n";
    return ok ? 0 : 1;
}
