// A document of the viewing engine: the pages of one AFP file, each on the
// medium of the file's inline form definition (or on its own size without
// one), decoded and drawn only when shown or printed, with a small cache of page models and
// rendered pages so that paging through a long file keeps memory flat.
//
// Each problem a page shows (and each font substitution) is reported once per
// document through the display machine's log.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>
#include <QSizeF>

#include "viewengine/MediumMap.h"
#include "viewengine/PageIndex.h"
#include "viewengine/PageModel.h"
#include "viewengine/VETypes.h"
#include "viewengine/gui/FontCatalogue.h"
#include "viewengine/gui/PageRenderer.h"

class QPainter;
class QPrinter;

namespace quillmark {

class IVEDisplayMachine;

class IVEDocument {
public:
    // Page models and rendered pages kept.
    static constexpr std::size_t kModelCache = 16;
    static constexpr std::size_t kImageCache = 8;

    // Throws VEError when the file cannot be opened.
    IVEDocument(IVEDisplayMachine& machine, const std::string& strPath);
    ~IVEDocument();

    // The number of pages; waits until the page index is complete.
    std::int32_t NumberOfPages();
    // Pages found so far, and whether all are found.
    std::int32_t PagesFound() const;
    bool AllPagesFound() const;
    // Waits until page p is found; false when the file has no page p.
    bool HasPage(std::int32_t p);

    // The page's model (loaded when not cached); an empty letter page for a
    // page number outside the document.
    std::shared_ptr<const PageModel> Page(std::int32_t p);
    // The page's size in twips, unrotated.
    QSizeF PageSize(std::int32_t p);
    // Draws page p into the painter so that it fills `target` (device
    // coordinates), turned by `quarterTurns` clockwise.
    void DrawPage(QPainter& painter, std::int32_t p, const QRectF& target, std::int32_t quarterTurns);
    // The page drawn at `pixelsPerTwip`, turned; cached.
    QImage RenderedPage(std::int32_t p, double pixelsPerTwip, std::int32_t quarterTurns);
    // Logs once that page p could not be drawn for lack of memory. Never
    // fails: a log that cannot be written is lost.
    void ReportPageNotDrawn(std::int32_t p) noexcept;

    // Printing within a print job of the display machine (see there).
    void StartPrintPage(QPrinter& hDC);
    void PrintPage(std::int32_t pageNumber, QPrinter& hDC, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height, std::int32_t DpiX, std::int32_t DpiY, VEPageAreaMode pageAreaMode,
                   bool scaleOverSize, bool centerPage, bool rotateAutomatically, bool scaleToGray,
                   bool rasteredText, bool printAnnotations);
    void EndPrintPage(QPrinter& hDC);

    // Where further object kinds and resources join the renderer.
    PageRenderer& Renderer() { return renderer_; }
    const std::string& Path() const { return strPath_; }

private:
    void ReportPage(const PageModel& page);
    // Reports the file's own font of a use once; false when the use has none.
    bool ReportFileFont(const FontUse& font, const std::string& strName);
    void ReportOnce(std::int32_t number, VELogSeverity severity, const std::string& strMessage);
    void CheckFile();

    IVEDisplayMachine& machine_;
    std::string strPath_;
    PageIndex index_;
    FontCatalogue fonts_;
    PageRenderer renderer_;
    std::list<std::pair<std::int32_t, std::shared_ptr<const PageModel>>> models_;
    struct ImageKey {
        std::int32_t page;
        double scale;
        std::int32_t turns;
        friend bool operator==(const ImageKey&, const ImageKey&) = default;
    };
    std::list<std::pair<ImageKey, QImage>> images_;
    std::set<std::int32_t> reported_;
    std::set<std::string> reportedFonts_;
    std::int64_t lngFileSize_ = 0;
    std::int64_t lngFileTime_ = 0;
    // The medium of the inline form definition, read once it is found.
    MediumMap medium_;
    bool bolMediumRead_ = false;
};

}  // namespace quillmark
