// The resource index of a file with many pages and resources: every page
// refers to some of 1,000 external resources (page segments, overlays, coded
// fonts) and the file holds 1,000 resources of its own; the registrations the
// parse makes are timed, then the nodes the index adds to the tree at the end
// of the parse. The target is under 1 s for 100,000 pages. The index works on
// names in memory, not on a file: the names it is given, one after another,
// are written to a file whose plain read the times are also given against.
//
// Usage: bench_resource_index [pages] [resources]   (default 100000 1000)

#include "bench/PlainRead.h"
#include "decoder/ResourceReference.h"
#include "descriptions/DescriptionContext.h"
#include "parserwindow/ResourceIndex.h"
#include "shell/ConsoleMessages.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

using namespace quillmark;

namespace {

// References per page.
constexpr int kReferencesPerPage = 12;

struct Run {
    double registerSeconds = 0;
    double treeSeconds = 0;
    std::size_t entries = 0;
    std::int64_t registrations = 0;
    std::int32_t nodes = 0;
};

std::vector<std::string> ResourceNames(int resources)
{
    std::vector<std::string> names;
    for (int k = 0; k < resources; ++k)
        names.push_back("S1R" + std::to_string(100'000 + k));
    return names;
}

// Calls registration(name, key, held, kind, page) for every registration of the
// parse: the resources held in the file, before the first page, then the
// references of every page.
template <typename Register>
void ForEachRegistration(std::int32_t pages, const std::vector<std::string>& names, Register&& registration)
{
    const std::int16_t kinds[] = {resource_kind::kPageSegment, resource_kind::kOverlay, resource_kind::kCodedFont};
    for (const std::string& name : names)
        registration("X0" + name, name, true, resource_kind::kCodedFont, 0);
    std::uint32_t random = 12345;
    for (std::int32_t page = 1; page <= pages; ++page) {
        for (int r = 0; r < kReferencesPerPage; ++r) {
            random = random * 1'103'515'245U + 12'345U;
            const std::string& name = names[(random >> 8) % static_cast<std::uint32_t>(names.size())];
            registration(name, name, false, kinds[(random >> 4) % 3], page);
        }
    }
}

// The names the index is given, one after another, as a file.
void WriteRegisteredNames(const std::filesystem::path& path, std::int32_t pages, int resources)
{
    std::string text;
    ForEachRegistration(pages, ResourceNames(resources),
                        [&text](const std::string& name, const std::string& key, bool, std::int16_t, std::int32_t) {
                            text += name;
                            text += key;
                        });
    bench::WriteRepeated(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Run Measure(std::int32_t pages, int resources)
{
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string> names = ResourceNames(resources);

    NodeTreeX tree;
    NodeRecordStore records;
    ConsoleMessages messages(std::cerr);
    TextVariables texts;
    texts.ApplyLanguage(1, 1);
    texts.AnalysingTexts(1, 1);
    Settings settings;
    MeasurementUnits units;
    DescriptionContext context(tree, records, messages, texts, settings, units, NumberSeparators{});
    const INode root = context.AddNode(INode{}, "file.afp", DescriptionContext::kImageClosedFolder);

    Run run;
    ResourceIndex index;
    const auto start = Clock::now();
    ForEachRegistration(pages, names,
                        [&](const std::string& name, const std::string& key, bool held, std::int16_t kind,
                            std::int32_t page) {
                            index.RegisterResource(name, key, held, kind, page);
                            ++run.registrations;
                        });
    const auto registered = Clock::now();
    index.AddToTree(context, root);
    const auto added = Clock::now();
    run.registerSeconds = std::chrono::duration<double>(registered - start).count();
    run.treeSeconds = std::chrono::duration<double>(added - registered).count();
    run.entries = index.ResourceEntries().size();
    run.nodes = tree.Count();
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::int32_t pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100'000;
    const int resources = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1'000;
    testing::TempDir dir;
    WriteRegisteredNames(dir / "names.txt", pages, resources);
    const bench::PlainRead read = bench::MeasurePlainRead(dir / "names.txt");
    Run best;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Run run = Measure(pages, resources);
        if (attempt == 0 || run.registerSeconds + run.treeSeconds < best.registerSeconds + best.treeSeconds)
            best = run;
    }
    std::cout << std::fixed << std::setprecision(3) << "pages " << pages << ", resources referred to " << resources
              << ", held " << resources << ": " << best.registrations << " registrations, " << best.entries
              << " entries, " << best.nodes << " tree nodes\n"
              << read.Text() << " (the names registered)\n"
              << "registering " << best.registerSeconds << " s ("
              << best.registerSeconds * 1e9 / static_cast<double>(best.registrations) << " ns each, "
              << read.Times(best.registerSeconds) << "), adding to the tree " << best.treeSeconds << " s ("
              << read.Times(best.treeSeconds) << "), together " << best.registerSeconds + best.treeSeconds << " s ("
              << read.Times(best.registerSeconds + best.treeSeconds) << "; target under 1 s, best of 3)\n";
    return 0;
}
