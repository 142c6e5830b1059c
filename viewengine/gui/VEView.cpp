/*
 * Shows a document as one column of pages in slots of equal height, scrolled in pixels. The slot
 * comes from the largest page met so far, the rotation and the scale, and nearly all positions are
 * computed from it. A timer asks the document for newly found pages; new pages, zoom, rotation and
 * resizing all lead to Relayout, which sets the scroll ranges anew. The current page is derived
 * from the scroll position, and listeners hear when it changes. Painting looks only at the slots
 * in sight and can itself cause a later layout when it meets a larger page.
 */
#include "viewengine/gui/VEView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <new>

#include "viewengine/gui/IVEDocument.h"

namespace quillmark {

namespace {

constexpr int kPollInterval = 100;  // ms between looks at the growing page index
// Pages larger than this many pixels are not kept as images.
constexpr double kLargestCachedPixels = 6.0e6;
// In twips, 12240 by 15840; it stands in until the size of a page is known.
const QSizeF kLetter(8.5 * 1440.0, 11.0 * 1440.0);

}  // namespace

VEView::VEView(QWidget* parent) : QAbstractScrollArea(parent), pollTimer_(new QTimer(this))
{
    setObjectName("VEView");
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    pollTimer_->setInterval(kPollInterval);
    connect(pollTimer_, &QTimer::timeout, this, &VEView::PollPages);
}

VEView::~VEView() = default;

// The state is cleared before the first poll, since a current page of 0 marks a new document. The
// timer starts before that poll too, so that the poll can stop it at once when all pages are
// already found.
void VEView::setDocument(std::shared_ptr<IVEDocument> document)
{
    document_ = std::move(document);
    pageCount_ = 0;
    current_ = 0;
    largestPage_ = QSizeF();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    if (document_)
        pollTimer_->start();
    else
        pollTimer_->stop();
    PollPages();
    Relayout(false);
    viewport()->update();
}

// The view keeps the bare pointer and does not own it: a listener must be removed before it is
// destroyed. One added twice is called twice, and a single removal drops both entries.
void VEView::AddListener(VEViewListener& listener) { listeners_.push_back(&listener); }

void VEView::RemoveListener(VEViewListener& listener) { std::erase(listeners_, &listener); }

QSizeF VEView::SlotTwips() const
{
    const QSizeF size = largestPage_.isEmpty() ? kLetter : largestPage_;
    // Odd rotations are quarter turns to the side, which swap width and height.
    return (static_cast<int>(rotation_) & 1) != 0 ? size.transposed() : size;
}

// Pixels per twip. At 100 percent and 96 dpi this is 96 / 1440, so a letter page is 816 pixels
// wide.
double VEView::Scale() const
{
    const QSizeF slot = SlotTwips();
    // At least 1, so that a tiny viewport never gives a scale of zero, by which the slot
    // arithmetic would suffer.
    const double width = std::max(1, viewport()->width() - 2 * kGap);
    const double height = std::max(1, viewport()->height() - 2 * kGap);
    switch (special_) {
    case VESpecialZoomValue::ZoomWindowSize: return std::min(width / slot.width(), height / slot.height());
    case VESpecialZoomValue::ZoomPageWidth: return width / slot.width();
    case VESpecialZoomValue::ZoomNone: break;
    }
    return zoom_ / 100.0 * logicalDpiX() / 1440.0;
}

// Scale turned back into percent, so it also tells the zoom in effect while the page is fitted to
// the window.
double VEView::ZoomFactor() const { return Scale() * 1440.0 / logicalDpiX() * 100.0; }

double VEView::SlotHeightPixels() const { return SlotTwips().height() * Scale() + kGap; }

void VEView::setSpecialZoomFactor(VESpecialZoomValue value)
{
    special_ = value;
    Relayout(true);
}

void VEView::setZoomFactor(double percent)
{
    zoom_ = std::clamp(percent, kSmallestZoom, kLargestZoom);
    // Without this a fitted zoom would stay in force and Scale would ignore the new percentage.
    special_ = VESpecialZoomValue::ZoomNone;
    Relayout(true);
}

void VEView::setRotation(VERotationValue rotation)
{
    // Keeps the value within four quarter turns: 5 becomes 1 and -1 becomes 3.
    rotation_ = static_cast<VERotationValue>(static_cast<int>(rotation) & 3);
    Relayout(true);
}

void VEView::Relayout(bool bolKeepPage)
{
    QScrollBar* vertical = verticalScrollBar();
    // Taken before the ranges change: setting a range can move the scroll bar, which updates the
    // current page through scrollContentsBy.
    const std::int32_t keep = current_;
    const double slot = SlotHeightPixels();
    // The range ends at the top of the last page, so three pages in slots of 1000 pixels give
    // 2000. The cap keeps the value within an int.
    const int intMax = static_cast<int>(std::min<double>(std::max(0, pageCount_ - 1) * slot, 2.0e9));
    vertical->setRange(0, intMax);
    vertical->setPageStep(std::max(1, viewport()->height()));
    vertical->setSingleStep(std::max(1, static_cast<int>(slot / 20)));
    const double width = SlotTwips().width() * Scale() + 2 * kGap;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, static_cast<int>(std::min(width - viewport()->width(), 2.0e9))));
    horizontal->setPageStep(std::max(1, viewport()->width()));
    // Goes back to the top of the kept page; the position within that page is not kept.
    if (bolKeepPage && keep > 0)
        vertical->setValue(static_cast<int>(std::min<double>((keep - 1) * slot, intMax)));
    UpdateCurrentPage();
    viewport()->update();
}

// The page under the middle of the view is current. With slots of 1000 pixels, a view 600 high and
// a scroll value of 800, the middle is 1100 and the page is 2. For a view taller than a slot, half
// a slot is used, so the topmost page counts.
void VEView::UpdateCurrentPage()
{
    if (pageCount_ <= 0) {
        current_ = 0;
        return;
    }
    const double slot = SlotHeightPixels();
    const double middle = verticalScrollBar()->value() + std::min<double>(viewport()->height(), slot) / 2.0;
    const auto page = static_cast<std::int32_t>(
        std::clamp<double>(std::floor(middle / slot) + 1.0, 1.0, static_cast<double>(pageCount_)));
    if (page == current_)
        return;
    const bool bolFirst = current_ == 0;
    current_ = page;
    // Showing the first page of a new document is no change of page.
    if (bolFirst)
        return;
    // A copy, so that a listener may add or remove listeners while it is called; the change
    // applies from the next round.
    const std::vector<VEViewListener*> listeners = listeners_;
    for (VEViewListener* listener : listeners)
        listener->CurrentPageNumberChanged();
}

void VEView::GoToPage(VEPageMode pageMode, std::int32_t pageNumber)
{
    if (!document_)
        throw VEError(ve_message::kPageOutOfRange, "The view shows no document.");
    const std::int32_t target = pageMode == VEPageMode::PageRelative ? current_ + pageNumber : pageNumber;
    if (!document_->HasPage(target))
        throw VEError(ve_message::kPageOutOfRange, "The document has no page " + std::to_string(target) + ".");
    // Brings the page count and scroll range up to date, as the old maximum could stop short of
    // the target. The slot is computed afterwards because this may change it.
    PollPages();
    const double slot = SlotHeightPixels();
    verticalScrollBar()->setValue(static_cast<int>(std::min<double>((target - 1) * slot, verticalScrollBar()->maximum())));
    UpdateCurrentPage();
}

void VEView::PollPages()
{
    if (!document_)
        return;
    const std::int32_t count = document_->PagesFound();
    if (document_->AllPagesFound())
        pollTimer_->stop();
    if (count == pageCount_)
        return;
    // The first page sets the slot size before the layout below uses it.
    if (pageCount_ == 0 && count > 0)
        largestPage_ = document_->PageSize(1);
    pageCount_ = count;
    Relayout(true);
}

void VEView::paintEvent(QPaintEvent* /*event*/)
{
    // A page that cannot be drawn for lack of memory leaves the rest of the
    // view empty and is logged once; the view stays usable.
    std::int32_t lngPage = current_;
    try {
        // The page number is passed by reference and follows the loop, so the handler reports the
        // page that failed and not the current one.
        PaintPages(lngPage);
    } catch (const std::bad_alloc&) {
        if (document_)
            document_->ReportPageNotDrawn(lngPage);
    }
}

void VEView::PaintPages(std::int32_t& lngPage)
{
    QPainter painter(viewport());
    if (!document_ || pageCount_ <= 0)
        return;
    const double scale = Scale();
    const double slot = SlotHeightPixels();
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    const int quarterTurns = static_cast<int>(rotation_);
    // With slots of 1000 pixels, a top of 2500 and a height of 800, pages 3 to 4 are drawn.
    const auto first = static_cast<std::int32_t>(std::floor(top / slot)) + 1;
    const auto last = static_cast<std::int32_t>(std::floor((top + viewport()->height()) / slot)) + 1;
    QSizeF largest = largestPage_;
    for (std::int32_t p = std::max(first, 1); p <= std::min(last, pageCount_); ++p) {
        lngPage = p;
        QSizeF size = document_->PageSize(p);
        // Compared before the turn below, because the largest page is stored unrotated and
        // SlotTwips turns it.
        largest = largest.expandedTo(size);
        if ((quarterTurns & 1) != 0)
            size.transpose();
        const QSizeF pixels = size * scale;
        const double contentWidth = SlotTwips().width() * scale + 2 * kGap;
        // Centred in the viewport or the content, whichever is wider, and then shifted by the
        // horizontal scroll.
        const double x = std::max<double>(kGap, (std::max<double>(viewport()->width(), contentWidth) - pixels.width()) / 2.0) - left;
        const double y = (p - 1) * slot + kGap - top;
        const QRectF target(QPointF(x, y), pixels);
        // A page of 2000 by 3000 pixels is exactly at the limit and still comes as an image.
        if (pixels.width() * pixels.height() > kLargestCachedPixels) {
            // A page zoomed this far is drawn straight into the view, clipped to it.
            painter.save();
            painter.setClipRect(viewport()->rect());
            document_->DrawPage(painter, p, target, quarterTurns);
            painter.restore();
        } else {
            painter.drawImage(target, document_->RenderedPage(p, scale, quarterTurns));
        }
    }
    if (largest != largestPage_ && !largest.isEmpty()) {
        // A larger page widens every slot: laid out again after this paint.
        largestPage_ = largest;
        // The view is the timer's context object, so nothing runs if it is destroyed first.
        QTimer::singleShot(0, this, [this] { Relayout(true); });
    }
}

void VEView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Fitted zooms and page steps depend on the viewport's size.
    Relayout(true);
}

// The distances are not needed: painting reads the scroll bars anew and the whole viewport is
// redrawn.
void VEView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    UpdateCurrentPage();
    viewport()->update();
}

}  // namespace quillmark
