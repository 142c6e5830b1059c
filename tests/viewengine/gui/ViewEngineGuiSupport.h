// The display machine of the GUI tests, with a callback that records the log,
// and what the tests look at in drawn pages.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPrinter>
#include <QRect>
#include <QString>

#include "viewengine/VETypes.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/IVEDocument.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

namespace quillmark::testing::ve {

struct LogEntry {
    std::int32_t number;
    VELogSeverity severity;
    std::string message;
};

class RecordingLog : public IVEDisplayMachineCallback {
public:
    void LogMessage(std::string_view, std::int32_t number, VELogSeverity severity, std::string_view message) override
    {
        entries.push_back(LogEntry{number, severity, std::string(message)});
    }
    int Count(std::int32_t number) const
    {
        int n = 0;
        for (const LogEntry& e : entries)
            n += e.number == number ? 1 : 0;
        return n;
    }
    std::vector<LogEntry> entries;
};

inline std::unique_ptr<IVEDisplayMachine> NewMachine(RecordingLog& log)
{
    return VEDisplayMachineFactory::CreateDisplayMachine(&log, "Quillmark", "9_5_30", "", "", "", "/tmp", "", "/tmp/",
                                                         "/tmp/");
}

inline std::shared_ptr<IVEDocument> Open(IVEDisplayMachine& machine, const std::string& path)
{
    return machine.OpenDocument(path, false, "", 0, "", "", false, nullptr, nullptr, "", "");
}

// Prints pages `from` to `to` of the document with the arguments the parser
// window passes.
inline void PrintRange(IVEDisplayMachine& machine, IVEDocument& document, QPrinter& printer, int from, int to)
{
    machine.StartPrintJob(printer, "Quillmark");
    for (int p = from; p <= to; ++p) {
        document.StartPrintPage(printer);
        document.PrintPage(p, printer, 0, 0, printer.width(), printer.height(), printer.logicalDpiX(),
                           printer.logicalDpiY(), VEPageAreaMode::fillPage, true, true, false, true, true, false);
        document.EndPrintPage(printer);
    }
    machine.EndPrintJob(printer);
}

// Prints pages `from` to `to` of the document into the PDF file `pdf`.
inline void PrintToPdf(IVEDisplayMachine& machine, IVEDocument& document, const QString& pdf, int from, int to)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintRange(machine, document, printer, from, to);
}

// A page file written to a temporary folder, opened and drawn: what the
// render tests look at.
struct RenderedFile {
    TempDir dir;
    RecordingLog log;
    std::unique_ptr<IVEDisplayMachine> machine;
    std::shared_ptr<IVEDocument> document;
    QImage image;

    // Writes the file, opens it and draws its first page at `scale` pixels per twip.
    void Render(const AfpBuilder& afp, const std::string& name, double scale)
    {
        const auto path = dir.path() / name;
        afp.writeTo(path);
        machine = NewMachine(log);
        document = Open(*machine, path.string());
        image = document->RenderedPage(1, scale, 0);
    }
};

// A pixel is clearly darker than white below this grey.
constexpr int kDarkGrey = 160;
// A dark pixel of one picture of a page is matched by a dark pixel of another
// at most this far away.
constexpr int kReach = 2;

// Pixels in the rectangle that are clearly darker than white.
inline int DarkPixels(const QImage& image, const QRect& rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < kDarkGrey ? 1 : 0;
    return n;
}

// The dark pixels of an image as a row-major mask.
struct DarkMask {
    int width = 0;
    int height = 0;
    std::vector<char> dark;
    int count = 0;

    explicit DarkMask(const QImage& image)
        : width(image.width()), height(image.height()),
          dark(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const bool d = qGray(line[x]) < kDarkGrey;
                dark[Index(x, y)] = d ? 1 : 0;
                count += d ? 1 : 0;
            }
        }
    }
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    bool DarkAt(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && dark[Index(x, y)] != 0; }
    bool DarkNear(int x, int y) const
    {
        for (int dy = -kReach; dy <= kReach; ++dy)
            for (int dx = -kReach; dx <= kReach; ++dx)
                if (dx * dx + dy * dy <= kReach * kReach && DarkAt(x + dx, y + dy))
                    return true;
        return false;
    }
};

// The share of `from`'s dark pixels (in percent) that have a dark pixel of `to` within reach.
inline double MatchedPercent(const DarkMask& from, const DarkMask& to)
{
    if (from.count == 0)
        return 100.0;
    int matched = 0;
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; ++x)
            if (from.dark[from.Index(x, y)] != 0 && to.DarkNear(x, y))
                ++matched;
    return 100.0 * matched / from.count;
}

// Whether a pixel has about the colour.
inline bool IsColour(QRgb pixel, int r, int g, int b)
{
    return std::abs(qRed(pixel) - r) < 60 && std::abs(qGreen(pixel) - g) < 60 && std::abs(qBlue(pixel) - b) < 60;
}

// Pixels in the rectangle that are about black.
inline int BlackPixels(const QImage& image, const QRect& rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += IsColour(image.pixel(x, y), 0, 0, 0) ? 1 : 0;
    return n;
}

// The page of AddLayeredPage drawn at 10 twips a pixel: each mark covers
// the ones before it in the data stream.
inline void ExpectLayeredPage(const QImage& image)
{
    EXPECT_TRUE(IsColour(image.pixel(150, 150), 0, 255, 0));        // the green square
    EXPECT_TRUE(IsColour(image.pixel(230, 220), 255, 0, 0));        // the first image over it
    EXPECT_TRUE(IsColour(image.pixel(290, 290), 255, 0, 0));
    EXPECT_EQ(BlackPixels(image, QRect(222, 251, 56, 8)), 56 * 8);  // the rule over the image
    EXPECT_EQ(BlackPixels(image, QRect(401, 401, 148, 98)), 0);     // the label under the second image
    EXPECT_GT(BlackPixels(image, QRect(552, 426, 40, 34)), 20);     // and beyond it
    EXPECT_TRUE(IsColour(image.pixel(450, 450), 255, 0, 0));
}

}  // namespace quillmark::testing::ve
