// The display machine of the GUI tests, with a callback that records the log.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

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

// Pixels in the rectangle that are clearly darker than white.
inline int DarkPixels(const QImage& image, const QRect& rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return n;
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

}  // namespace quillmark::testing::ve
