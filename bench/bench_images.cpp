// The image drawing: a page holding one 300 dpi A4 bilevel image in G4
// (compressed by libtiff here), rendered at 100 % zoom (96 dpi). Prints the
// size of the compressed data and the median and worst time of a render,
// also as multiples of a plain read of the file.
//
// Usage: bench_images [renders]   (default 15)

#include "bench/SilentLog.h"
#include "bench/PlainRead.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/IVEDocument.h"
#include "tests/support/IocaFixtures.h"
#include "tests/support/TempDir.h"

#include <QGuiApplication>

#include <tiffio.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

using namespace quillmark;
using quillmark::bench::SilentLog;
using namespace quillmark::testing;
using namespace quillmark::testing::ioca;

namespace {

// A scanned letter's worth of ink: lines of word-sized blocks of strokes, and a frame.
Bytes LetterPage(std::uint32_t width, std::uint32_t height)
{
    const std::size_t stride = (width + 7) / 8;
    Bytes rows(stride * height, 0);
    const auto ink = [&](std::uint32_t x, std::uint32_t y) {
        if (x < width && y < height)
            rows[y * stride + x / 8] = static_cast<std::uint8_t>(rows[y * stride + x / 8] | (0x80u >> (x % 8)));
    };
    std::mt19937 random(7);
    for (std::uint32_t y = 300; y + 40 < height - 300; y += 50) {
        std::uint32_t x = 250;
        while (x < width - 400) {
            const std::uint32_t word = 60 + random() % 200;
            for (std::uint32_t k = 0; k < word; ++k)
                for (std::uint32_t dy = 0; dy < 30; ++dy)
                    if ((k / 3 + dy / 5 + random() % 3) % 4 == 0)
                        ink(x + k, y + dy);
            x += word + 25;
        }
    }
    for (std::uint32_t x = 100; x < width - 100; ++x)
        for (std::uint32_t t = 0; t < 6; ++t) {
            ink(x, 100 + t);
            ink(x, height - 106 + t);
        }
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int renders = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    constexpr std::uint16_t kWidth = 2480, kHeight = 3508;  // A4 at 300 dpi
    const Bytes g4 = CompressWithTiff(LetterPage(kWidth, kHeight), kWidth, kHeight, COMPRESSION_CCITTFAX4);
    const Bytes segment = Segment(SizeParameter(3000, kWidth, kHeight) + EncodingParameter(0x82) + IdeSize(1) + ImageData(g4));
    // The page is A4 in twips; the image fills it.
    const std::uint32_t pageW = 11906, pageH = 16838;
    AfpBuilder afp;
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(pageW) + be24(pageH) + Bytes{0x00, 0x00, 0x00});
    afp.add(sf::EAG, name8("P1"));
    for (const auto& [id, data] : ImageObject(3000, kWidth, kHeight, segment, pageW, pageH, 0x20))
        afp.add(id, data);
    afp.add(sf::EPG, name8("P1"));
    TempDir dir;
    const auto path = dir.path() / "g4page.afp";
    afp.writeTo(path);
    const bench::PlainRead read = bench::MeasurePlainRead(path);

    SilentLog log;
    const auto machine = VEDisplayMachineFactory::CreateDisplayMachine(&log, "Quillmark", "9_5_30", "", "", "", "/tmp", "", "/tmp/", "/tmp/");
    const auto document = machine->OpenDocument(path.string(), false, "", 0, "", "", false, nullptr, nullptr, "", "");
    document->NumberOfPages();
    const double scale = 96.0 / 1440.0;
    std::vector<double> times;
    for (int k = 0; k < renders; ++k) {
        // A scale a hair different each time, so that no render comes from the cache.
        const auto start = std::chrono::steady_clock::now();
        const QImage image = document->RenderedPage(1, scale * (1.0 + k * 1e-9), 0);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (image.isNull())
            return 1;
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::cout << "G4 image " << kWidth << " x " << kHeight << " points, " << g4.size() << " bytes compressed\n"
              << read.Text() << "\n"
              << "render at 100 % zoom: first " << first << " ms (" << read.Times(first / 1000) << "), median "
              << median << " ms (" << read.Times(median / 1000) << "), worst " << times.back() << " ms ("
              << read.Times(times.back() / 1000) << ") over " << renders << " renders (target under 200 ms)\n";
    return 0;
}
