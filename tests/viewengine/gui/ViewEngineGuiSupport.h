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
