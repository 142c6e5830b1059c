// Expand-all over the structure tree of a parsed file, with the tree shown in
// its Qt view (offscreen), as the parser window runs it: the view follows the
// model, and the loop yields to the event loop every 50 nodes. Reported for
// files of about 10,000, 100,000 and 300,000 fields; expand-all must grow
// linearly with the tree. Each time is also given as a multiple of a plain
// read of the file.
//
// Usage: bench_expand [fields...]   (default 10000 100000 300000)

#include "bench/ChildRun.h"
#include "bench/PlainRead.h"
#include "descriptions/MeasurementUnits.h"
#include "parserwindow/ParserDocument.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "settings/Settings.h"
#include "settings/vocabulary/TextVariables.h"
#include "shell/ConsoleMessages.h"
#include "shell/NoCommandStates.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

using namespace quillmark;
using namespace quillmark::testing;

namespace {

// Pages of eight text fields, in named groups of ten pages.
std::int64_t WriteDocument(const std::filesystem::path& path, std::int64_t lngFields)
{
    // Each field starts with X'5A' and has neither a record prefix nor a line end.
    AfpBuilder afp({RecordPrefix::None, true, LineEnd::None});
    // Counts the fields of groups and pages only; the outermost pair is added at the return. A
    // full group has 102 fields, so for 10,000 asked, 98 groups give 9,996, one more page and its
    // group's own pair give 10,008, and 10,010 is returned.
    std::int64_t lngWritten = 0;
    afp.add(sf::BDT, name8("DOC"));
    for (int intGroup = 0; lngWritten < lngFields; ++intGroup) {
        afp.add(sf::BNG, name8("GROUP"));
        // The size is tested again before each page, so the last group may be short. It still gets
        // at least one page, because the count has not moved since the outer test.
        for (int intPage = 0; intPage < 10 && lngWritten < lngFields; ++intPage) {
            afp.add(sf::BPG, name8("PAGE"));
            for (int n = 0; n < 8; ++n)
                afp.add(sf::NOP, ebcdic500("line of a page"));
            afp.add(sf::EPG, name8("PAGE"));
            lngWritten += 10;
        }
        afp.add(sf::ENG, name8("GROUP"));
        lngWritten += 2;
    }
    afp.add(sf::EDT, name8("DOC"));
    afp.writeTo(path);
    return lngWritten + 2;
}

class YieldingView : public IParserDocumentView {
public:
    // Runs inside the measured loop, so the tree control handles its events while the expansion is
    // still going on.
    void YieldToInterface() override { QApplication::processEvents(); }
};

// Handed from the child process to the parent, so it holds plain numbers and no pointers.
struct Run {
    std::int64_t fields = 0;
    std::int64_t nodes = 0;
    double seconds = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform when it is constructed. A value
    // already set is kept, so the run can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::int64_t> colSizes;
    // Text that is not a number reads as 0 and is raised to 100.
    for (int i = 1; i < argc; ++i)
        colSizes.push_back(std::max(100L, std::atol(argv[i])));
    if (colSizes.empty())
        colSizes = {10'000, 100'000, 300'000};
    TempDir dir;
    setenv("QUILLMARK_CONFIG_DIR", (dir / "config").c_str(), 1);

    for (const std::int64_t lngSize : colSizes) {
        const auto path = dir / ("expand-" + std::to_string(lngSize) + ".afp");
        const std::int64_t lngFields = WriteDocument(path, lngSize);
        const bench::PlainRead read = bench::MeasurePlainRead(path);
        // A child for each size gives every run its own QApplication and a fresh heap.
        const Run run = bench::RunInChild<Run>(
            [&] {
                // QApplication keeps references to these variables, so they have to outlive it.
                int intArgc = 1;
                char strName[] = "bench_expand";
                char* colArgv[] = {strName, nullptr};
                QApplication application(intArgc, colArgv);
                std::ostringstream errors;
                ConsoleMessages messages(errors);
                NoCommandStates commands;
                Settings settings;
                TextVariables texts;
                texts.ApplyLanguage(1, 1);
                MeasurementUnits units;
                ParserDocument document(messages, commands, settings, texts, units);
                YieldingView view;
                document.SetView(&view);
                // The control is attached before the parse and shown, so the expansion is timed
                // with a live view.
                NodeTreeXCtrl control(document.nodeTreeStructure());
                control.resize(400, 800);
                control.show();
                Run result;
                result.fields = lngFields;
                // A failed parse leaves nodes and seconds at 0.
                if (!document.ProcessAFPFile(path.string()))
                    return result;
                // Handles what the parse left pending, so that it is not charged to the expansion.
                QApplication::processEvents();
                result.nodes = document.nodeTreeStructure().Count();
                const auto start = std::chrono::steady_clock::now();
                document.ExpandAll();
                // Still inside the clock: view updates that the expansion only queued belong to
                // its cost.
                QApplication::processEvents();
                result.seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                return result;
            },
            nullptr);
        // The rate is in millions: 100,000 nodes in 0.05 s print as 2.00. The test for 0 avoids a
        // division by zero after a failed parse.
        std::cout << std::fixed << std::setprecision(3) << "expand-all of " << run.fields << " fields ("
                  << run.nodes << " nodes): " << run.seconds << " s, " << std::setprecision(2)
                  << (run.seconds > 0 ? static_cast<double>(run.nodes) / run.seconds / 1e6 : 0.0)
                  << " M nodes/s, " << read.Times(run.seconds) << "\n  " << read.Text() << "\n";
    }
    return 0;
}
