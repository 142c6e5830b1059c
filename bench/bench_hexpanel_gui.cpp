// The hex panel filled for the longest structured field (32,767 bytes): the
// time from the selection's call of LoadHexWindow until the three columns,
// their marks and the current byte stand, for a narrow window (16 bytes a
// line), a middle one (24) and a wide one (32). Each width is timed over a
// number of loads that alternate between the long field and a short one; the
// mean and the slowest load are reported, also as multiples of a plain read
// of the file. Runs on the offscreen platform.
//
// Usage: bench_hexpanel_gui [loads]   (default 20)

#include "bench/PlainRead.h"
#include "parserwindow/ParserDocument.h"
#include "parserwindow/gui/HexPanel.h"
#include "shell/ConsoleMessages.h"
#include "shell/NoCommandStates.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

using namespace quillmark;
using namespace quillmark::testing;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int intLoads = argc > 1 ? std::max(std::atoi(argv[1]), 2) : 20;

    TempDir dir;
    AfpBuilder afp;
    afp.add(sf::BDT, name8("LONGEST"));
    // The longest field: an 8-byte introducer and 32,759 bytes of data.
    afp.add(sf::NOP, ebcdic500(std::string(32'767 - 8, 'x')));
    afp.add(sf::NOP, ebcdic500("short"));
    afp.add(sf::EDT, name8("LONGEST"));
    const std::string strFile = (dir / "longest.afp").string();
    afp.writeTo(strFile);
    const bench::PlainRead read = bench::MeasurePlainRead(strFile);

    std::ostringstream messageText;
    ConsoleMessages messages(messageText);
    NoCommandStates commands;
    ParserDocument document(messages, commands);
    if (!document.ProcessAFPFile(strFile)) {
        std::cerr << "The file could not be parsed.\n";
        return 1;
    }
    std::int32_t lngLong = 0;
    std::int32_t lngShort = 0;
    for (std::int32_t lngCode = 1; lngCode <= document.lngNodeCount(); ++lngCode) {
        const NodeRecord* record = document.NodeRecords().Find(lngCode);
        if (record == nullptr || record->lngStart == 0)
            continue;
        if (record->lngLength == 32'767)
            lngLong = lngCode;
        else if (lngShort == 0)
            lngShort = lngCode;
    }
    if (lngLong == 0 || lngShort == 0) {
        std::cerr << "The fields were not found.\n";
        return 1;
    }

    std::cout << "Hex panel filled for a field of 32,767 bytes (" << intLoads << " loads per width)\n"
              << read.Text() << "\n";
    for (const int intWidth : {700, 1000, 1400}) {
        HexPanel panel(document, nullptr);
        panel.SetOuterWidth([intWidth] { return intWidth; });
        panel.resize(intWidth, 260);
        panel.show();
        QApplication::processEvents();
        double dblTotal = 0;
        double dblSlowest = 0;
        for (int i = 0; i < intLoads; ++i) {
            panel.LoadHexWindow(lngShort);
            QApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            panel.LoadHexWindow(lngLong);
            const double dblMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            QApplication::processEvents();
            dblTotal += dblMs;
            dblSlowest = std::max(dblSlowest, dblMs);
        }
        std::cout << std::fixed << std::setprecision(1) << "  window " << intWidth << " px, "
                  << panel.Model().intBytesPerLine() << " bytes a line, " << panel.Model().LineCount()
                  << " lines: mean " << dblTotal / intLoads << " ms (" << read.Times(dblTotal / intLoads / 1000)
                  << "), slowest " << dblSlowest << " ms (" << read.Times(dblSlowest / 1000) << ")\n";
    }
    return 0;
}
