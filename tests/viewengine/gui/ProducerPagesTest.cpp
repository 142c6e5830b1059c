// Pages made by a real AFP producer (Apache FOP, from the XSL-FO sources in
// data/fop; tools/make_fop_fixtures.sh makes them again), drawn by the renderer
// and printed into a PDF file, compared with the producer's PDF of the same
// source, rasterised by poppler at the same resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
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
// The printed page, rasterised, and the drawn page differ by antialiasing only.
constexpr double kMinPrintedMatchedPercent = 99.0;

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

// Two pictures of a page (`first` and `second` say what each is) have their
// dark pixels in the same places: at least `minPercent` of either's lie near
// the other's.
void ExpectDarkPixelsAgree(const QImage& one, const char* first, const QImage& other, const char* second,
                           const std::string& name, int page, double minPercent)
{
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(other.isNull());
    EXPECT_LE(std::abs(one.width() - other.width()), 1);
    EXPECT_LE(std::abs(one.height() - other.height()), 1);
    const DarkMask oneDark(one);
    const DarkMask otherDark(other);
    const double oneNearOther = MatchedPercent(oneDark, otherDark);
    const double otherNearOne = MatchedPercent(otherDark, oneDark);
    std::printf("%s page %d: %.1f %% of the %d dark pixels %s lie near those %s, %.1f %% of the %d %s near those %s\n",
                name.c_str(), page, oneNearOther, oneDark.count, first, second, otherNearOne, otherDark.count, second,
                first);
    EXPECT_GT(oneDark.count, 0);
    EXPECT_GE(oneNearOther, minPercent);
    EXPECT_GE(otherNearOne, minPercent);
}

std::set<QString> Words(const QString& text)
{
    const QStringList list = text.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
    return {list.begin(), list.end()};
}

// Whether `word` of the producer's PDF is among `words`. The producer's PDF
// reads a glyph that stands for no single character (its "fi" ligature) as a
// character of the private use area: such a character stands for one or more
// characters of ours.
bool HasWord(const std::set<QString>& words, const QString& word)
{
    if (words.contains(word))
        return true;
    QString pattern;
    bool bolPrivate = false;
    for (const QChar c : word) {
        const bool privateUse = c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF;
        pattern += privateUse ? QStringLiteral(".+") : QRegularExpression::escape(QString(c));
        bolPrivate = bolPrivate || privateUse;
    }
    if (!bolPrivate)
        return false;
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return std::ranges::any_of(words, [&](const QString& w) { return re.match(w).hasMatch(); });
}

class ProducerPages : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const std::string name = GetParam();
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
    const std::string name = GetParam();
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
        if (!keep.isEmpty()) {
            const QString stem = keep + "/" + QString::fromStdString(name) + "-" + QString::number(p);
            ours.save(stem + "-ours.png");
            theirs.save(stem + "-pdf.png");
        }
        ExpectDarkPixelsAgree(ours, "drawn", theirs, "in the producer's PDF", name, p, kMinMatchedPercent);
    }
}

TEST_P(ProducerPages, PrintedPdfHoldsTheWordsOfEachReferencePageAndLooksAsTheDrawnPage)
{
    // Text in the fonts that the file embeds is printed as text of those
    // fonts, so the printed PDF keeps its words, and looks as the page does.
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
        const std::set<QString> printedWords = Words(ours->text(QRectF()));
        QStringList missing;
        for (const QString& word : Words(theirs->text(QRectF())))
            if (!HasWord(printedWords, word))
                missing << word;
        EXPECT_TRUE(missing.isEmpty()) << "words not in the printed page: " << missing.join(' ').toStdString();
        const QImage drawn = document_->RenderedPage(p + 1, kPixelsPerTwip, 0);
        ExpectDarkPixelsAgree(ours->renderToImage(kDpi, kDpi), "printed", drawn, "drawn", GetParam(), p + 1,
                              kMinPrintedMatchedPercent);
    }
}

INSTANTIATE_TEST_SUITE_P(Fop, ProducerPages, ::testing::Values("core-fonts", "image-rules", "truetype"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
