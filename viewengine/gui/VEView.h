// The view of the viewing engine: shows the pages of a document one below
// the other (single continuous layout) at a zoom percent or fitted to the
// view's size or width, turned by quarter turns.
//
// Every page takes a slot as large as the largest page met so far, so the
// layout needs no page but those shown. The current page is the page under
// the middle of the view (of its top slot when the view is taller than a
// page). Listeners hear of every change of the current page, and GoToPage
// reports its change before it returns. Zoom, fit and rotation never fail.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QAbstractScrollArea>
#include <QSizeF>

#include "viewengine/VETypes.h"

class QTimer;

namespace quillmark {

class IVEDocument;

// Hears the view's page changes.
class VEViewListener {
public:
    virtual ~VEViewListener() = default;
    virtual void CurrentPageNumberChanged() = 0;
};

class VEView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr double kSmallestZoom = 1.0;
    static constexpr double kLargestZoom = 3000.0;
    // Space around and between the pages, in pixels.
    static constexpr int kGap = 8;

    explicit VEView(QWidget* parent = nullptr);
    ~VEView() override;

    void setDocument(std::shared_ptr<IVEDocument> document);
    const std::shared_ptr<IVEDocument>& document() const { return document_; }

    // The fitted modes; ZoomNone after ZoomFactor was set.
    void setSpecialZoomFactor(VESpecialZoomValue value);
    VESpecialZoomValue SpecialZoomFactor() const { return special_; }
    // The zoom percent (clamped to 1..3,000); ends a fitted mode.
    void setZoomFactor(double percent);
    // The percent in force (also while fitted).
    double ZoomFactor() const;
    void setRotation(VERotationValue rotation);
    VERotationValue Rotation() const { return rotation_; }
    void setPageLayout(VEPageLayout layout) { layout_ = layout; }
    VEPageLayout PageLayout() const { return layout_; }
    void setScaleToGray(bool on) { scaleToGray_ = on; }
    void setRasteredText(bool on) { rasteredText_ = on; }

    // The 1-based page shown; 0 without a document or pages.
    std::int32_t CurrentPageNumber() const { return current_; }
    // Shows a page (absolute, or relative to the current page). Throws
    // VEError when there is no document or no such page.
    void GoToPage(VEPageMode pageMode, std::int32_t pageNumber);

    void AddListener(VEViewListener& listener);
    void RemoveListener(VEViewListener& listener);

    // Pixels per twip of the page at the zoom in force.
    double Scale() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Draws the pages in view; lngPage is the page being drawn.
    void PaintPages(std::int32_t& lngPage);
    // The slot of a page in twips, turned.
    QSizeF SlotTwips() const;
    double SlotHeightPixels() const;
    void Relayout(bool bolKeepPage);
    void UpdateCurrentPage();
    void PollPages();

    std::shared_ptr<IVEDocument> document_;
    std::vector<VEViewListener*> listeners_;
    QTimer* pollTimer_ = nullptr;
    VESpecialZoomValue special_ = VESpecialZoomValue::ZoomWindowSize;
    double zoom_ = 100.0;
    VERotationValue rotation_ = VERotationValue::Rot0;
    VEPageLayout layout_ = VEPageLayout::SingleContinuous;
    bool scaleToGray_ = true;
    bool rasteredText_ = true;
    QSizeF largestPage_;
    std::int32_t pageCount_ = 0;
    std::int32_t current_ = 0;
};

}  // namespace quillmark
