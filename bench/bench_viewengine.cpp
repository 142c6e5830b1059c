// The viewing engine: opening the document of a large generated file (the
// page index runs in the background; opening must not wait for it), the time
// the index takes, rendering a text page of 4,000 characters at 100 % zoom,
// the first and a later look-up of a resource in the file, and the resident
// memory while paging through 1,000 pages. Every time is also given as a
// multiple of a plain read of the file it works on.
//
// Usage: bench_viewengine [megabytes]   (default 1000)

#include "bench/SilentLog.h"
#include "bench/GeneratedDocument.h"
#include "bench/PlainRead.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/DocumentResources.h"
#include "viewengine/gui/IVEDocument.h"
#include "tests/support/TempDir.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

using namespace quillmark;
using quillmark::bench::SilentLog;
using namespace quillmark::testing;
using quillmark::bench::Seconds;

namespace {

long ResidentKB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// One page of 50 lines of 80 characters in a 10-point Helvetica.
void WriteTextPage(const std::filesystem::path& path)
{
    AfpBuilder afp;
    const Bytes triplets = triplet(0x02, Bytes{0x86, 0x00} + name8("C0H20000")) +
                           triplet(0x02, Bytes{0x85, 0x00} + name8("T1V10500")) + triplet(0x24, Bytes{0x05, 0x01});
    const Bytes mcf = be16(static_cast<std::uint16_t>(triplets.size() + 2)) + triplets;
    Bytes ptx{0x2B, 0xD3, 0x03, 0xF0, 0x01};
    for (int line = 0; line < 50; ++line) {
        std::string text;
        while (text.size() < 80)
            text += "Invoice 0042 amount due ";
        text.resize(80);
        const Bytes ebcdic = ebcdic500(text);
        ptx = ptx + Bytes{0x2B, 0xD3, 0x04, 0xD3} + be16(static_cast<std::uint16_t>(1000 + line * 280)) +
              Bytes{0x04, 0xC7} + be16(720) + Bytes{static_cast<std::uint8_t>(ebcdic.size() + 2), 0xDA} + ebcdic;
    }
    afp.add(sf::BPG, name8("TEXT"));
    afp.add(sf::BAG, name8("TEXT"));
    afp.add(0xD3AB8A, mcf);
    afp.add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0, 0, 0});
    afp.add(sf::PTD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0, 0});
    afp.add(sf::EAG, name8("TEXT"));
    afp.add(sf::PTX, ptx);
    afp.add(sf::EPG, name8("TEXT"));
    afp.writeTo(path);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::int64_t megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000;
    TempDir dir;
    SilentLog log;
    auto machine = VEDisplayMachineFactory::CreateDisplayMachine(&log, "Quillmark", "0_0_0", "", "", "", "/tmp", "",
                                                                 "/tmp/", "/tmp/");
    // 100 % zoom on a screen of 96 dpi.
    const double scale = 96.0 / 1440.0;

    const auto textPath = dir / "text.afp";
    WriteTextPage(textPath);
    const bench::PlainRead textRead = bench::MeasurePlainRead(textPath);
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto document = machine->OpenDocument(textPath.string(), false, "", 0, "", "", false, nullptr, nullptr, "", "");
        document->HasPage(1);
        const auto start = std::chrono::steady_clock::now();
        document->RenderedPage(1, scale, 0);
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    std::cout << textRead.Text() << "\n"
              << "text page of 4,000 characters at 100 %: " << best * 1000 << " ms (best of 5, decoding included, "
              << textRead.Times(best) << ")\n";

    const auto bigPath = dir / "big.afp";
    std::cout << "generating " << megabytes << " MB ..." << std::endl;
    const bench::Generated generated = bench::Generate(bigPath, megabytes);
    const bench::PlainRead read = bench::MeasurePlainRead(bigPath);
    std::cout << read.Text() << "\n";
    const auto openStart = std::chrono::steady_clock::now();
    const auto document = machine->OpenDocument(bigPath.string(), false, "", 0, "", "", false, nullptr, nullptr, "", "");
    const double open = Seconds(std::chrono::steady_clock::now() - openStart);
    const std::int32_t pages = document->NumberOfPages();
    const double indexed = Seconds(std::chrono::steady_clock::now() - openStart);
    std::cout << "file of " << generated.bytes / 1'000'000 << " MB, " << pages << " pages (" << generated.pages
              << " written): OpenDocument " << open * 1000 << " ms (" << read.Times(open)
              << "); page index complete after " << indexed << " s (" << read.Times(indexed) << ")\n";

    // The file's own resources are indexed by one walk at the first look-up;
    // later look-ups read only the resource's fields.
    DocumentResources resources(bigPath.string(), [] { return std::vector<std::string>{}; }, nullptr);
    const auto lookupStart = std::chrono::steady_clock::now();
    resources.Find(PageObject::Kind::Overlay, "O1NONE");
    const double firstLookup = Seconds(std::chrono::steady_clock::now() - lookupStart);
    const auto againStart = std::chrono::steady_clock::now();
    resources.Find(PageObject::Kind::Overlay, "O1OTHER");
    const double nextLookup = Seconds(std::chrono::steady_clock::now() - againStart);
    std::cout << "resource look-up: first (indexing the file) " << firstLookup << " s (" << read.Times(firstLookup)
              << "), next " << nextLookup * 1000 << " ms (" << read.Times(nextLookup) << ")\n";

    long residentAfter50 = 0;
    const auto pagingStart = std::chrono::steady_clock::now();
    const int last = std::min(pages, 1000);
    for (int p = 1; p <= last; ++p) {
        document->RenderedPage(p, scale, 0);
        if (p == 50)
            residentAfter50 = ResidentKB();
    }
    const double paging = Seconds(std::chrono::steady_clock::now() - pagingStart);
    std::cout << "paging through " << last << " pages at 100 %: " << paging / last * 1000 << " ms per page ("
              << read.Times(paging) << " for the " << last << " pages); resident "
              << residentAfter50 / 1024 << " MB after 50 pages, " << ResidentKB() / 1024 << " MB after " << last
              << "\n";
    return 0;
}
