// The viewing engine's graphics: a letter page whose graphics object holds
// 10,000 drawing orders (lines, boxes, arcs, filled areas, strings, markers
// and attribute changes) rendered at 100 % zoom, decoding included, also as a
// multiple of a plain read of the file.
//
// Usage: bench_graphics [FILE.afp PAGE.png]   (draws page 1 of FILE into PAGE.png instead)

#include "bench/SilentLog.h"
#include "bench/PlainRead.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/IVEDocument.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/GraphicsFixtures.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>

using namespace quillmark;
using quillmark::bench::SilentLog;
using namespace quillmark::testing;
using namespace quillmark::testing::gfx;

namespace {

// Drawing orders of a 10,000-unit square window, `count` of them.
Bytes ManyOrders(int count)
{
    // The fixed seed repeats the same sequence in every run. An added or removed draw changes all
    // orders after it, and times are then no longer comparable with earlier ones.
    std::mt19937 random(10000);
    // Positions run from 500 to 9,499 and the offsets below from 50 to 449, so line and box
    // corners stay between 51 and 9,948, inside the window.
    const auto at = [&] { return static_cast<int>(random() % 9000) + 500; };
    const auto small = [&] { return static_cast<int>(random() % 400) + 50; };
    Bytes out;
    int orders = 0;
    while (orders < count) {
        const int x = at(), y = at();
        switch (random() % 10) {
        case 0: out = out + GSCOL(static_cast<std::uint8_t>(1 + random() % 16)); break;
        case 1: out = out + (random() % 2 == 0 ? GSLW(static_cast<std::uint8_t>(1 + random() % 4)) : GSLT(static_cast<std::uint8_t>(random() % 8))); break;
        // Three of the ten cases share this order, so about 30 % of the draws are lines.
        case 2:
        case 3:
        case 4: out = out + GLINE({{x, y}, {x + small(), y + small()}, {x - small(), y + small()}}); break;
        case 5: out = out + GBOX(x, y, x + small(), y + small()); break;
        case 6: out = out + GFARC(x, y, small() * 64); break;
        case 7:
            out = out + GBAR() + GBOX(x, y, x + small(), y + small()) + GEAR();
            // A filled area is three orders: two are counted here and one below. The total can
            // therefore pass `count` by up to two, as when an area is drawn at 9,999.
            orders += 2;
            break;
        case 8: out = out + GCHST(x, y, "Graphics 42"); break;
        default: out = out + GMRK({{x, y}, {x + small(), y}}); break;
        }
        ++orders;
    }
    return out;
}

void WriteGraphicsPage(const std::filesystem::path& path, int orders)
{
    AfpBuilder afp;
    GraphicsObject g;
    // At 1,440 units to the inch the page is 8.5 x 11 inches, and the object leaves a margin of
    // 720 units, half an inch, on all four sides.
    g.x = g.y = 720;
    g.width = 10800;
    g.height = 14400;
    // The window has to match the coordinate range that ManyOrders draws in.
    g.descriptor = Descriptor(0, 10000, 0, 10000);
    g.gads = Fields(ManyOrders(orders), 30000);
    AddGraphicsPage(afp, g, 12240, 15840);
    afp.writeTo(path);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SilentLog log;
    auto machine = VEDisplayMachineFactory::CreateDisplayMachine(&log, "Quillmark", "0_0_0", "", "", "", "/tmp", "",
                                                                 "/tmp/", "/tmp/");
    // 100 % zoom on a screen of 96 dpi.
    const double scale = 96.0 / 1440.0;
    // Both arguments are needed; with only one, it is ignored and the benchmark runs.
    if (argc > 2) {
        const auto document = machine->OpenDocument(argv[1], false, "", 0, "", "", false, nullptr, nullptr, "", "");
        document->HasPage(1);
        // Drawn at twice the 100 % scale, so a letter page comes out at 1,632 x 2,112 pixels. The
        // image format follows from the file name's suffix.
        return document->RenderedPage(1, 2 * scale, 0).save(argv[2]) ? 0 : 1;
    }
    TempDir dir;
    const auto path = dir.path() / "graphics.afp";
    WriteGraphicsPage(path, 10000);
    const bench::PlainRead read = bench::MeasurePlainRead(path);
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        // Opened anew for each run, so that a document which has already drawn the page does not
        // shorten the next time.
        const auto document = machine->OpenDocument(path.string(), false, "", 0, "", "", false, nullptr, nullptr, "", "");
        document->HasPage(1);
        // The clock starts after opening and the page lookup, so only the rendering call is timed.
        const auto start = std::chrono::steady_clock::now();
        document->RenderedPage(1, scale, 0);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::cout << read.Text() << "\n"
              << "graphics page of 10,000 drawing orders at 100 %: " << best * 1000
              << " ms (best of 5, decoding included, " << read.Times(best) << ")\n";
    return 0;
}
