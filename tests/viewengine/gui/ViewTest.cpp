// The view's page, zoom, fit and rotation semantics.
#include <gtest/gtest.h>

#include <new>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include "viewengine/gui/VEView.h"
#include "tests/support/TempDir.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// Runs out of memory where the page renderer draws an image, as often as
// asked; then draws nothing.
class OutOfMemoryImages : public IVEObjectHandler {
public:
    bool Draw(QPainter&, const PageObject&, const VEDrawContext&) override
    {
        // The count drops before the throw, so each failure asked for is used once and a test can
        // read from zero that the throw really happened.
        if (intFailures > 0) {
            --intFailures;
            throw std::bad_alloc();
        }
        return true;
    }
    int intFailures = 0;
};

// Stores the page number that the view itself reports during the callback, so a view that notified
// before updating its number would record the old page. It keeps a reference, so the view must
// outlive it.
class CountingListener : public VEViewListener {
public:
    explicit CountingListener(VEView& view) : view_(view) {}
    void CurrentPageNumberChanged() override { pages.push_back(view_.CurrentPageNumber()); }
    std::vector<std::int32_t> pages;

private:
    VEView& view_;
};

// Members are destroyed in reverse order: the view goes first, then the document and the machine,
// and only then the log that the machine was given a pointer to. The temporary folder goes last.
// Keep this order when adding members.
struct ViewFixture : ::testing::Test {
    void SetUp() override
    {
        AfpBuilder afp;
        // Each page is 12240 by 15840 twips, which is 8.5 by 11 inches at 1440 twips an inch; the
        // zoom test counts on this size.
        for (int p = 1; p <= 20; ++p)
            AddPage(afp, "P" + std::to_string(p), 12240, 15840, chain({AMI(720), AMB(1440), TRN("Page " + std::to_string(p))}));
        path = dir.path() / "twenty.afp";
        afp.writeTo(path);
        machine = NewMachine(log);
        document = Open(*machine, path.string());
        // A fatal failure here ends the setup, and the test body is then not run.
        ASSERT_EQ(document->NumberOfPages(), 20);
        view.resize(700, 400);
        view.setDocument(document);
        view.setSpecialZoomFactor(VESpecialZoomValue::ZoomWindowSize);
        view.show();
        // Handles the events that showing the view has queued, so that the tests start from a view
        // that has settled at its size.
        QApplication::processEvents();
    }
    TempDir dir;
    std::filesystem::path path;
    RecordingLog log;
    std::unique_ptr<IVEDisplayMachine> machine;
    std::shared_ptr<IVEDocument> document;
    VEView view;
};

TEST_F(ViewFixture, GoToPageRaisesTheChangeBeforeItReturnsAndOnlyOnAChange)
{
    CountingListener listener(view);
    view.AddListener(listener);
    EXPECT_EQ(view.CurrentPageNumber(), 1);
    view.GoToPage(VEPageMode::PageAbsolute, 7);
    EXPECT_EQ(listener.pages, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(view.CurrentPageNumber(), 7);
    // Going to the page already shown must not notify, so the list still holds the single 7.
    view.GoToPage(VEPageMode::PageAbsolute, 7);
    EXPECT_EQ(listener.pages.size(), 1u);
    // Relative moves count from the current page: 7 - 2 = 5.
    view.GoToPage(VEPageMode::PageRelative, -2);
    EXPECT_EQ(view.CurrentPageNumber(), 5);
    view.GoToPage(VEPageMode::PageAbsolute, 20);
    EXPECT_EQ(view.CurrentPageNumber(), 20);
    // Pages run from 1 to 20. A number on either side throws and leaves the view on page 20.
    EXPECT_THROW(view.GoToPage(VEPageMode::PageAbsolute, 21), VEError);
    EXPECT_THROW(view.GoToPage(VEPageMode::PageAbsolute, 0), VEError);
    EXPECT_EQ(view.CurrentPageNumber(), 20);
    // Scrolling by hand changes the page too.
    view.verticalScrollBar()->setValue(0);
    EXPECT_EQ(view.CurrentPageNumber(), 1);
    EXPECT_EQ(listener.pages.back(), 1);
    // The listener is local to this test while the view belongs to the fixture, so it has to be
    // removed before it goes out of scope.
    view.RemoveListener(listener);
}

TEST_F(ViewFixture, ZoomFitAndRotationKeepThePageAndNeverFail)
{
    view.GoToPage(VEPageMode::PageAbsolute, 4);
    // Fitted to the view: the whole letter page fits into 700 x 400 pixels.
    const double fitted = view.Scale();
    // Scale is in pixels per twip. The height is the tighter limit: 400 / 15840 is about 0.025,
    // while the width would allow 700 / 12240, about 0.057. That is why fitting to the width gives
    // a larger scale below.
    EXPECT_LE(8.5 * 1440 * fitted, 700);
    EXPECT_LE(11 * 1440 * fitted, 400);
    view.setSpecialZoomFactor(VESpecialZoomValue::ZoomPageWidth);
    EXPECT_GT(view.Scale(), fitted);
    EXPECT_EQ(view.CurrentPageNumber(), 4);
    view.setZoomFactor(100);
    EXPECT_EQ(view.SpecialZoomFactor(), VESpecialZoomValue::ZoomNone);
    EXPECT_NEAR(view.ZoomFactor(), 100, 1e-9);
    EXPECT_EQ(view.CurrentPageNumber(), 4);
    // Zoom requests outside the range are clamped to the nearest limit instead of being refused,
    // here at the top and below with 0 at the bottom.
    view.setZoomFactor(5000);
    EXPECT_NEAR(view.ZoomFactor(), VEView::kLargestZoom, 1e-9);
    view.repaint();  // drawn straight into the view, not as an image of the whole page
    view.setZoomFactor(0);
    EXPECT_NEAR(view.ZoomFactor(), VEView::kSmallestZoom, 1e-9);
    EXPECT_EQ(view.CurrentPageNumber(), 4);
    view.setZoomFactor(50);
    // The last value is 5, one more than a full circle of four quarter turns, so the view has to
    // wrap it round to Rot90.
    for (int turn = 0; turn < 6; ++turn)
        view.setRotation(static_cast<VERotationValue>(turn));
    EXPECT_EQ(view.Rotation(), VERotationValue::Rot90);
    EXPECT_EQ(view.CurrentPageNumber(), 4);
    view.repaint();
}

// A paint that runs out of memory while it draws a page draws what it can,
// logs it once and lets the program go on; the next paint draws the page.
TEST_F(ViewFixture, APaintThatRunsOutOfMemoryIsLoggedOnceAndTheNextPaintDrawsThePage)
{
    AfpBuilder afp;
    AddLayeredPage(afp);
    const std::filesystem::path pthLayered = dir.path() / "layered.afp";
    afp.writeTo(pthLayered);
    const std::shared_ptr<IVEDocument> layered = Open(*machine, pthLayered.string());
    ASSERT_EQ(layered->NumberOfPages(), 1);
    const auto images = std::make_shared<OutOfMemoryImages>();
    layered->Renderer().SetObjectHandler(PageObject::Kind::Image, images);
    view.setDocument(layered);

    const auto inkedPixels = [](const QImage& image) {
        int intInked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                intInked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        return intInked;
    };
    // The second round fails on the same page of the same document, and the count must stay at 1:
    // a page that keeps failing does not fill the log with each repaint.
    for (int intTry = 1; intTry <= 2; ++intTry) {
        images->intFailures = 1;
        QImage failed;
        EXPECT_NO_THROW(failed = view.viewport()->grab().toImage());
        // Zero shows that the paint reached an image and threw there; without this check the test
        // could pass with no failure at all.
        EXPECT_EQ(images->intFailures, 0);
        EXPECT_EQ(log.Count(ve_message::kPageNotDrawn), 1) << intTry;
    }
    const auto entry = std::ranges::find(log.entries, ve_message::kPageNotDrawn, &LogEntry::number);
    // Stops the test before the iterator is dereferenced when no such entry exists.
    ASSERT_NE(entry, log.entries.end());
    EXPECT_EQ(entry->severity, VELogSeverity::LogError);
    EXPECT_EQ(entry->message, "Page 1 cannot be drawn: not enough memory.");
    // No failures are left, and the handler draws nothing for images, so the dark pixels must come
    // from the other marks on the page.
    EXPECT_GT(inkedPixels(view.viewport()->grab().toImage()), 0);
}

// Zoom and rotation can be set before there is a document. The current page is then 0, which is no
// valid page number, and even page 1 is out of range.
TEST(View, WithoutADocumentNothingFailsButGoToPage)
{
    VEView view;
    view.resize(300, 300);
    view.setZoomFactor(70);
    view.setSpecialZoomFactor(VESpecialZoomValue::ZoomPageWidth);
    view.setRotation(VERotationValue::Rot180);
    EXPECT_EQ(view.CurrentPageNumber(), 0);
    EXPECT_THROW(view.GoToPage(VEPageMode::PageAbsolute, 1), VEError);
    view.repaint();
}

TEST(View, DisplayMachineReportsFilesItCannotOpen)
{
    RecordingLog log;
    auto machine = NewMachine(log);
    EXPECT_THROW(Open(*machine, "/nonexistent/file.afp"), VEError);
    // The failed open is both thrown to the caller and logged exactly once. The assertion also
    // guards the access to the first entry.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].severity, VELogSeverity::LogError);
}

}  // namespace
