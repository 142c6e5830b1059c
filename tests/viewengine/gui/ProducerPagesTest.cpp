// Pages made by a real AFP producer (Apache FOP, from the XSL-FO sources in
// data/fop; tools/make_fop_fixtures.sh makes them again), drawn by the renderer
// and compared with the producer's PDF of the same source, rasterised by
// poppler at the same resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <poppler-qt6.h>

#include "tests/support/TempDir.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// 72 dpi: one pixel a point, the resolution at which the preview first shows a page.
constexpr double kDpi = 72.0;
constexpr double kPixelsPerTwip = kDpi / 1440.0;
constexpr double kMinMatchedPercent = 90.0;

std::string FixturePath(const std::string& name) { return std::string(QUILLMARK_TEST_DATA_DIR) + "/fop/" + name; }

std::unique_ptr<Poppler::Document> LoadPdf(const std::string& path)
{
    std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(QString::fromStdString(path));
    if (pdf) {
        pdf->setRenderHint(Poppler::Document::Antialiasing);
        pdf->setRenderHint(Poppler::Document::TextAntialiasing);
    }
    return pdf;
}

std::set<QString> Words(const QString& text)
{
    const QStringList list = text.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
    return {list.begin(), list.end()};
}

// A document of data/fop; `fontsInFile` when its text is set in fonts the file embeds.
struct Fixture {
    const char* name;
    bool fontsInFile;
};
void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

class ProducerPages : public ::testing::TestWithParam<Fixture> {
protected:
    void SetUp() override
    {
        const std::string name = GetParam().name;
        machine_ = NewMachine(log_);
        document_ = Open(*machine_, FixturePath(name + ".afp"));
        reference_ = LoadPdf(FixturePath(name + ".pdf"));
        ASSERT_TRUE(reference_) << "cannot read " << name << ".pdf";
        ASSERT_EQ(document_->NumberOfPages(), reference_->numPages());
    }

    RecordingLog log_;
    std::unique_ptr<IVEDisplayMachine> machine_;
    std::shared_ptr<IVEDocument> document_;
    std::unique_ptr<Poppler::Document> reference_;
};

TEST_P(ProducerPages, DarkPixelsLieWhereTheProducersPdfHasThem)
{
    const std::string name = GetParam().name;
    // QUILLMARK_FOP_PAGES_DIR keeps both pictures of every page for a look.
    const QString keep = qEnvironmentVariable("QUILLMARK_FOP_PAGES_DIR");
    for (int p = 1; p <= reference_->numPages(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const std::unique_ptr<Poppler::Page> page(reference_->page(p - 1));
        ASSERT_TRUE(page);
        const QSizeF pdfPoints = page->pageSizeF();
        const QSizeF afpPoints = document_->PageSize(p) / 20.0;
        EXPECT_NEAR(afpPoints.width(), pdfPoints.width(), 1.0);
        EXPECT_NEAR(afpPoints.height(), pdfPoints.height(), 1.0);

        const QImage ours = document_->RenderedPage(p, kPixelsPerTwip, 0);
        const QImage theirs = page->renderToImage(kDpi, kDpi);
        ASSERT_FALSE(ours.isNull());
        ASSERT_FALSE(theirs.isNull());
        EXPECT_LE(std::abs(ours.width() - theirs.width()), 1);
        EXPECT_LE(std::abs(ours.height() - theirs.height()), 1);
        if (!keep.isEmpty()) {
            const QString stem = keep + "/" + QString::fromStdString(name) + "-" + QString::number(p);
            ours.save(stem + "-ours.png");
            theirs.save(stem + "-pdf.png");
        }

        const DarkMask ourDark(ours);
        const DarkMask theirDark(theirs);
        const double oursNearTheirs = MatchedPercent(ourDark, theirDark);
        const double theirsNearOurs = MatchedPercent(theirDark, ourDark);
        std::printf("%s page %d: %.1f %% of our %d dark pixels lie near the PDF's, %.1f %% of the PDF's %d near ours\n",
                    name.c_str(), p, oursNearTheirs, ourDark.count, theirsNearOurs, theirDark.count);
        EXPECT_GT(ourDark.count, 0);
        EXPECT_GE(oursNearTheirs, kMinMatchedPercent);
        EXPECT_GE(theirsNearOurs, kMinMatchedPercent);
    }
}

TEST_P(ProducerPages, PrintedPdfHoldsTheWordsOfEachReferencePage)
{
    TempDir dir;
    const QString printed = QString::fromStdString((dir.path() / "printed.pdf").string());
    const int pages = reference_->numPages();
    PrintToPdf(*machine_, *document_, printed, 1, pages);

    const std::unique_ptr<Poppler::Document> pdf = LoadPdf(printed.toStdString());
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->numPages(), pages);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::unique_ptr<Poppler::Page> ours(pdf->page(p));
        const std::unique_ptr<Poppler::Page> theirs(reference_->page(p));
        ASSERT_TRUE(ours && theirs);
        EXPECT_NEAR(ours->pageSizeF().width(), theirs->pageSizeF().width(), 1.0);
        EXPECT_NEAR(ours->pageSizeF().height(), theirs->pageSizeF().height(), 1.0);
        if (GetParam().fontsInFile)
            continue;
        const std::set<QString> printedWords = Words(ours->text(QRectF()));
        QStringList missing;
        for (const QString& word : Words(theirs->text(QRectF())))
            if (!printedWords.contains(word))
                missing << word;
        EXPECT_TRUE(missing.isEmpty()) << "words not in the printed page: " << missing.join(' ').toStdString();
    }
    if (GetParam().fontsInFile)
        GTEST_SKIP() << "Printing draws the characters of a font in the file as filled outlines, so the printed PDF "
                        "holds no words of its text to compare.";
}

INSTANTIATE_TEST_SUITE_P(Fop, ProducerPages,
                         ::testing::Values(Fixture{"core-fonts", false}, Fixture{"image-rules", false},
                                           Fixture{"truetype", true}),
                         [](const ::testing::TestParamInfo<Fixture>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
