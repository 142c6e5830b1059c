// Printing a page range into a PDF file through the display machine's print job.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <poppler-qt6.h>

#include <memory>

#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// The page boxes of a PDF file written by Qt, in points.
std::vector<QSizeF> PdfPageSizes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    std::vector<QSizeF> sizes;
    const QRegularExpression page(R"(/Type /Page\b[^s][\s\S]*?/MediaBox \[([-\d. ]+)\])");
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        const QStringList box = it.next().captured(1).split(' ', Qt::SkipEmptyParts);
        if (box.size() == 4)
            sizes.emplace_back(box[2].toDouble() - box[0].toDouble(), box[3].toDouble() - box[1].toDouble());
    }
    return sizes;
}

// Writes the file `name` into the folder, opens it and prints pages `from`
// to `to` into a PDF file beside it; the PDF file's path.
QString PrintFileToPdf(const AfpBuilder& afp, const TempDir& dir, const std::string& name, int from, int to,
                       RecordingLog& log)
{
    const auto path = dir.path() / name;
    afp.writeTo(path);
    auto machine = NewMachine(log);
    auto document = Open(*machine, path.string());
    const QString pdf = QString::fromStdString(path.string() + ".pdf");
    PrintToPdf(*machine, *document, pdf, from, to);
    return pdf;
}

TEST(Print, PageRangeToPdfHasThosePagesInTheirOwnSizes)
{
    TempDir dir;
    AfpBuilder afp;
    for (int p = 1; p <= 5; ++p) {
        // Page 3 is landscape A5-ish: 8.27 x 5.83 inches.
        const bool wide = p == 3;
        AddPage(afp, "P" + std::to_string(p), wide ? 11906 : 12240, wide ? 8391 : 15840,
                chain({AMI(720), AMB(1440), TRN("Page " + std::to_string(p))}));
    }
    RecordingLog log;
    const QString pdf = PrintFileToPdf(afp, dir, "five.afp", 2, 4, log);

    const std::vector<QSizeF> sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(sizes[0].width(), 612, 1.0);
    EXPECT_NEAR(sizes[0].height(), 792, 1.0);
    EXPECT_NEAR(sizes[1].width(), 11906 / 20.0, 1.0);
    EXPECT_NEAR(sizes[1].height(), 8391 / 20.0, 1.0);
    EXPECT_NEAR(sizes[2].height(), 792, 1.0);
    for (const LogEntry& e : log.entries)
        EXPECT_EQ(e.severity, VELogSeverity::LogWarning) << e.message;
}

TEST(Print, PrintedMarksCoverTheOnesBeforeThemInTheDataStream)
{
    TempDir dir;
    AfpBuilder afp;
    AddLayeredPage(afp);
    RecordingLog log;
    const QString pdf = PrintFileToPdf(afp, dir, "layered.afp", 1, 1, log);

    // At 144 dots per inch a pixel is 10 twips of the page.
    const std::unique_ptr<Poppler::Document> printed = Poppler::Document::load(pdf);
    ASSERT_TRUE(printed);
    const std::unique_ptr<Poppler::Page> page = printed->page(0);
    ASSERT_TRUE(page);
    const QImage image = page->renderToImage(144, 144);
    ASSERT_EQ(image.size(), QSize(600, 600));
    ExpectLayeredPage(image);
}

TEST(Print, FailuresEndTheJobAndAreReported)
{
    TempDir dir;
    AfpBuilder afp;
    AddPage(afp, "P1", 12240, 15840, chain({AMI(720), AMB(1440), TRN("one")}));
    const auto path = dir.path() / "one.afp";
    afp.writeTo(path);
    RecordingLog log;
    auto machine = NewMachine(log);
    auto document = Open(*machine, path.string());

    // A file that cannot be written.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/nonexistent/folder/out.pdf");
    EXPECT_THROW(PrintRange(*machine, *document, printer, 1, 1), VEError);
    EXPECT_EQ(log.Count(ve_message::kPrintFailed), 1);

    // A page beyond the document ends the job; the next job runs normally.
    QPrinter second;
    second.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString((dir.path() / "ok.pdf").string());
    second.setOutputFileName(pdf);
    EXPECT_THROW(PrintRange(*machine, *document, second, 1, 2), VEError);
    EXPECT_EQ(log.Count(ve_message::kPageOutOfRange), 1);
    EXPECT_THROW(machine->EndPrintJob(second), VEError);  // no job runs any more
    QPrinter third;
    third.setOutputFormat(QPrinter::PdfFormat);
    third.setOutputFileName(pdf);
    PrintRange(*machine, *document, third, 1, 1);
    EXPECT_EQ(PdfPageSizes(pdf).size(), 1u);
}

}  // namespace
