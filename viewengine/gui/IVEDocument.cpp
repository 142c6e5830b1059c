/*
 * Turns page numbers into drawn pages. Page waits for the background index, loads the page, places
 * it on the medium and keeps the model in a cache; DrawPage fits that model into a rectangle
 * through the renderer. The screen takes this path through RenderedPage, which caches images, and
 * the printer through PrintPage, which needs a running job of the display machine. Both caches are
 * lists with the latest used entry in front. Problems found on the way go to the log through sets
 * that remember what has been reported.
 */
#include "viewengine/gui/IVEDocument.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "viewengine/PageLoader.h"
#include "viewengine/gui/GraphicsHandler.h"
#include "viewengine/gui/BarCodeHandler.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/ImageHandler.h"
#include "viewengine/gui/ImageMemory.h"
#include "viewengine/gui/ObjectContainerDrawing.h"
#include "viewengine/gui/PrintJob.h"
#include "viewengine/gui/DocumentResources.h"
#include "viewengine/gui/ResourceDrawing.h"
#include "settings/ResourceDirectories.h"

namespace quillmark {

namespace {

// Size and modification time of a file; zeros when it cannot be read.
std::pair<std::int64_t, std::int64_t> FileState(const std::string& strPath)
{
    // The error_code overloads keep a missing file from throwing. The time is a raw tick count,
    // good only for comparing with an earlier result of this function.
    std::error_code error;
    const auto size = std::filesystem::file_size(strPath, error);
    if (error)
        return {0, 0};
    const auto time = std::filesystem::last_write_time(strPath, error);
    if (error)
        return {static_cast<std::int64_t>(size), 0};
    return {static_cast<std::int64_t>(size), static_cast<std::int64_t>(time.time_since_epoch().count())};
}

// An odd number of quarter turns swaps width and height; the test of the lowest bit holds for
// negative turns too.
QSizeF Turned(QSizeF size, std::int32_t quarterTurns) { return (quarterTurns & 1) != 0 ? size.transposed() : size; }

// The name also serves as the key in reportedFonts_, so two uses that give the same name are
// reported once, even from different pages.
std::string FontName(const FontUse& font)
{
    std::string name = !font.strCodedFont.empty() ? font.strCodedFont : font.strCharacterSet;
    if (name.empty())
        name = font.strDataObjectFont;
    if (name.empty())
        name = "with local identifier " + std::to_string(font.intLocalId);
    if (!font.strCodePage.empty())
        name += " (code page " + font.strCodePage + ")";
    return name;
}

}  // namespace

// renderer_ is built from fonts_, so fonts_ must stay declared before it in the class.
IVEDocument::IVEDocument(IVEDisplayMachine& machine, const std::string& strPath)
    : machine_(machine), strPath_(strPath), index_(strPath), renderer_(fonts_)
{
    // Taken once at opening; CheckFile compares later states with it.
    std::tie(lngFileSize_, lngFileTime_) = FileState(strPath);
    // The paths go in as a function, so they are read when the resolver calls it and not fixed
    // here. The log function holds this and must not be called after the document is gone; its
    // warnings do not pass through ReportOnce.
    renderer_.SetResourceResolver(std::make_shared<DocumentResources>(
        strPath, [] { return ReadResourcePaths(); },
        [this](std::int32_t number, const std::string& text) { machine_.Log(number, VELogSeverity::LogWarning, text); }));
    // Drawing handlers of the object kinds.
    renderer_.SetObjectHandler(PageObject::Kind::Overlay, std::make_shared<ResourcePageHandler>());
    renderer_.SetObjectHandler(PageObject::Kind::PageSegment, std::make_shared<ResourcePageHandler>());
    renderer_.SetObjectHandler(PageObject::Kind::Image, std::make_shared<IocaImageHandler>());
    renderer_.SetObjectHandler(PageObject::Kind::IMImage, std::make_shared<ImImageHandler>());
    renderer_.SetObjectHandler(PageObject::Kind::ObjectContainer, std::make_shared<ObjectContainerHandler>());
    renderer_.SetObjectHandler(PageObject::Kind::Graphics, std::make_shared<GraphicsHandler>());
    renderer_.SetObjectHandler(PageObject::Kind::BarCode, std::make_shared<BarCodeHandler>());
}

IVEDocument::~IVEDocument() = default;

std::int32_t IVEDocument::NumberOfPages()
{
    // Waiting comes first, because CheckFile judges an empty or unreadable file only when the
    // index is complete.
    const std::int32_t count = index_.WaitForCount();
    CheckFile();
    return count;
}

std::int32_t IVEDocument::PagesFound() const { return index_.CountSoFar(); }

bool IVEDocument::AllPagesFound() const { return index_.Complete(); }

bool IVEDocument::HasPage(std::int32_t p) { return index_.WaitForPage(p); }

// Only the number decides: a later message with the same number but another text is dropped.
void IVEDocument::ReportOnce(std::int32_t number, VELogSeverity severity, const std::string& strMessage)
{
    if (!reported_.insert(number).second)
        return;
    machine_.Log(number, severity, strMessage);
}

void IVEDocument::CheckFile()
{
    // Before the index is complete a count of 0 means nothing yet. The tests run from cause to
    // effect: a read failure or a file without fields may also leave no pages, and only the first
    // that applies is reported.
    if (index_.Complete()) {
        if (!index_.Failure().empty())
            ReportOnce(ve_message::kReadFailed, VELogSeverity::LogError, index_.Failure());
        else if (index_.NoFields())
            ReportOnce(ve_message::kNotAfp, VELogSeverity::LogError,
                       "The file " + strPath_ + " holds no AFP structured field.");
        else if (index_.CountSoFar() == 0)
            ReportOnce(ve_message::kNoPages, VELogSeverity::LogWarning, "The file " + strPath_ + " holds no page.");
    }
    if (FileState(strPath_) != std::make_pair(lngFileSize_, lngFileTime_))
        ReportOnce(ve_message::kFileChanged, VELogSeverity::LogWarning,
                   "The file " + strPath_ + " has changed since it was opened; its pages may be shown wrongly.");
}

// Runs when a page is loaded, not when its model comes from the cache. Only fonts that some text
// run uses are reported.
void IVEDocument::ReportPage(const PageModel& page)
{
    for (const PageNote& note : page.notes)
        ReportOnce(note.number, VELogSeverity::LogWarning, note.text);
    std::vector<bool> used(page.fonts.size(), false);
    bool bolDefaultUsed = false;
    for (const TextRun& run : page.texts) {
        // An index that is negative or past the list stands for the default font: with two fonts,
        // a run with index 5 counts as default.
        if (run.intFont >= 0 && static_cast<std::size_t>(run.intFont) < used.size())
            used[static_cast<std::size_t>(run.intFont)] = true;
        else
            bolDefaultUsed = true;
    }
    for (std::size_t k = 0; k < page.fonts.size(); ++k) {
        if (!used[k])
            continue;
        const std::string name = FontName(page.fonts[k]);
        // A font that came from the file, or should have, has its own message and needs none about
        // substitution.
        if (ReportFileFont(page.fonts[k], name))
            continue;
        if (reportedFonts_.insert(name).second)
            machine_.Log(ve_message::kFontSubstituted, VELogSeverity::LogWarning,
                         "The font " + name + " is not in the file; it is drawn with " +
                             fonts_.SubstituteName(&page.fonts[k]) + ".");
    }
    if (bolDefaultUsed && reportedFonts_.insert("").second)
        machine_.Log(ve_message::kFontSubstituted, VELogSeverity::LogWarning,
                     "Text that selects no font is drawn with " + fonts_.SubstituteName(nullptr) + ".");
}

bool IVEDocument::ReportFileFont(const FontUse& font, const std::string& strName)
{
    const FileFontStore::Status status = fonts_.FileFontStatus(&font);
    // Nothing used and no problem means that the file has no such font, and false leaves the
    // report to the caller. A problem without a usable font is a warning, and the text is drawn
    // with the substitute.
    if (status.strUsed.empty()) {
        if (status.strProblem.empty())
            return false;
        if (reportedFonts_.insert(strName).second)
            machine_.Log(ve_message::kFileFontUnusable, VELogSeverity::LogWarning,
                         status.strProblem + "; the font " + strName + " is drawn with " + fonts_.SubstituteName(&font) + ".");
        return true;
    }
    if (reportedFonts_.insert(strName).second)
        machine_.Log(ve_message::kFileFontUsed, VELogSeverity::LogInfo,
                     "The font " + strName + " is drawn with the file's " + status.strUsed + ".");
    // A key of its own lets this warning appear beside the message above, also on a later page
    // when the font itself was reported long before.
    if (status.bolMissingCharacters && reportedFonts_.insert(strName + "|missing").second)
        machine_.Log(ve_message::kFileFontMissingCharacters, VELogSeverity::LogWarning,
                     "Characters that the font " + strName + " lacks are drawn with " + fonts_.SubstituteName(&font) + ".");
    return true;
}

std::shared_ptr<const PageModel> IVEDocument::Page(std::int32_t p)
{
    const auto cached = std::ranges::find(models_, p, &std::pair<std::int32_t, std::shared_ptr<const PageModel>>::first);
    if (cached != models_.end()) {
        // Moves the entry to the front without copying it, so that the back of the list is the
        // entry unused for longest.
        models_.splice(models_.begin(), models_, cached);
        return models_.front().second;
    }
    CheckFile();
    std::shared_ptr<const PageModel> model;
    // Page is asked only after WaitForPage has found p, so this call can block while the index is
    // still being built.
    if (const std::optional<PageEntry> entry = index_.WaitForPage(p) ? index_.Page(p) : std::nullopt) {
        // A start of 0 means that no form definition has been found; the page then uses the
        // default medium and the next load asks again. Once read, the medium stays for the
        // document's life.
        if (!bolMediumRead_) {
            // The form definition stands before the pages that use it.
            if (const std::int64_t lngFormDefinition = index_.FormDefinitionStart(); lngFormDefinition != 0) {
                medium_ = ReadMediumMap(strPath_, lngFormDefinition);
                bolMediumRead_ = true;
            }
        }
        PageModel page = LoadPage(strPath_, *entry, fonts_);
        // The page must be placed before it becomes const and is shared; nobody changes a model
        // after that.
        PlaceOnMedium(page, medium_);
        model = std::make_shared<const PageModel>(std::move(page));
        ReportPage(*model);
    } else {
        PageModel empty;
        empty.dblWidth = 8.5 * 1440.0;
        empty.dblHeight = 11.0 * 1440.0;
        model = std::make_shared<const PageModel>(std::move(empty));
    }
    // The empty page is cached under its number too. A model that falls out of the cache lives on
    // while a caller holds its pointer.
    models_.emplace_front(p, model);
    if (models_.size() > kModelCache)
        models_.pop_back();
    return model;
}

QSizeF IVEDocument::PageSize(std::int32_t p)
{
    const std::shared_ptr<const PageModel> page = Page(p);
    return {page->dblWidth, page->dblHeight};
}

void IVEDocument::DrawPage(QPainter& painter, std::int32_t p, const QRectF& target, std::int32_t quarterTurns)
{
    const std::shared_ptr<const PageModel> page = Page(p);
    const QSizeF size(page->dblWidth, page->dblHeight);
    const QSizeF turned = Turned(size, quarterTurns);
    // Nothing can be fitted into or from an empty size, and the division below would be by zero.
    if (turned.isEmpty() || target.isEmpty())
        return;
    // The smaller ratio keeps the whole page visible: 12240 x 15840 twips in 612 x 1000 pixels
    // give 0.05 and 0.063, so 0.05 is used and height is left over.
    const double scale = std::min(target.width() / turned.width(), target.height() / turned.height());
    painter.save();
    // QPainter applies the last step first: the page's centre moves to the origin, is scaled and
    // turned there, and then moves to the centre of the target. Another order would turn the page
    // around its corner.
    painter.translate(target.center());
    // The mask folds any count into 0 to 3: 5 becomes 1, and -1 becomes 3, or 270 degrees.
    painter.rotate(90.0 * (quarterTurns & 3));
    painter.scale(scale, scale);
    painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    std::set<PageObject::Kind> unrendered;
    std::vector<PageNote> notes;
    renderer_.Render(painter, strPath_, *page, unrendered, &notes);
    painter.restore();
    for (const PageNote& note : notes)
        ReportOnce(note.number, VELogSeverity::LogWarning, note.text);
    // Adding the kind to the multiplied number gives each kind a number of its own, so ReportOnce
    // lets one message through for each kind and not just the first.
    for (PageObject::Kind kind : unrendered)
        ReportOnce(ve_message::kObjectNotRendered * 100 + static_cast<std::int32_t>(kind), VELogSeverity::LogWarning,
                   std::string(PageObjectKindName(kind)) + " objects that cannot be drawn are shown as boxes.");
}

QImage IVEDocument::RenderedPage(std::int32_t p, double pixelsPerTwip, std::int32_t quarterTurns)
{
    // Turns are folded so that 4 and 0 share an entry. The scale must match exactly, and it is the
    // one asked for, not the one left after the size cap below.
    const ImageKey key{p, pixelsPerTwip, quarterTurns & 3};
    const auto cached = std::ranges::find(images_, key, &std::pair<ImageKey, QImage>::first);
    if (cached != images_.end()) {
        images_.splice(images_.begin(), images_, cached);
        return images_.front().second;
    }
    const QSizeF turned = Turned(PageSize(p), quarterTurns) * pixelsPerTwip;
    // At most 25 megapixels: a huge zoom of a large page draws it smaller.
    const double cap = std::sqrt(std::max(1.0, turned.width() * turned.height() / 2.5e7));
    // With 10000 x 10000 pixels wanted the cap is 2 and the image becomes 5000 x 5000; below the
    // limit the cap is 1. A very small scale still gives one pixel, since an image without pixels
    // cannot be painted on.
    const QSize pixels(std::max(1, static_cast<int>(std::lround(turned.width() / cap))),
                       std::max(1, static_cast<int>(std::lround(turned.height() / cap))));
    QImage image = NewImage(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must end before the image is shared with the cache, hence the block.
        QPainter painter(&image);
        DrawPage(painter, p, QRectF(QPointF(0, 0), QSizeF(pixels)), quarterTurns);
    }
    // QImage shares its pixels, so the cached copy costs no second image.
    images_.emplace_front(key, image);
    if (images_.size() > kImageCache)
        images_.pop_back();
    return image;
}

void IVEDocument::ReportPageNotDrawn(std::int32_t p) noexcept
{
    try {
        // The number is the same for each page, so only the first page that fails this way is
        // logged.
        ReportOnce(ve_message::kPageNotDrawn, VELogSeverity::LogError,
                   "Page " + std::to_string(p) + " cannot be drawn: not enough memory.");
    } catch (...) {
        // Out of memory again: the log goes without this line.
    }
}

void IVEDocument::StartPrintPage(QPrinter& hDC) { machine_.Job(hDC).StartPage(); }

void IVEDocument::PrintPage(std::int32_t pageNumber, QPrinter& hDC, std::int32_t left, std::int32_t top,
                            std::int32_t width, std::int32_t height, std::int32_t DpiX, std::int32_t DpiY,
                            VEPageAreaMode pageAreaMode, bool /*scaleOverSize*/, bool centerPage,
                            bool /*rotateAutomatically*/, bool /*scaleToGray*/, bool /*rasteredText*/,
                            bool /*printAnnotations*/)
{
    // Job throws when no print job runs on hDC, before anything is loaded.
    IVEDisplayMachine::PrintJob& job = machine_.Job(hDC);
    if (!HasPage(pageNumber)) {
        const std::string text = "Page " + std::to_string(pageNumber) + " is not in the document.";
        machine_.Log(ve_message::kPageOutOfRange, VELogSeverity::LogError, text);
        // The abort destroys the job, so the reference above must not be used after it.
        machine_.AbortPrintJob(hDC);
        throw VEError(ve_message::kPageOutOfRange, text);
    }
    const QSizeF size = PageSize(pageNumber);
    // The size is needed first: for PDF output the painter's sheet is laid out from it, and the
    // width and height of hDC read below are those of the new sheet.
    QPainter& painter = job.PainterForPage(size);
    QRectF area(left, top, width, height);
    if (job.PageSizedToDocument())
        area = QRectF(QPointF(0, 0), QSizeF(hDC.width(), hDC.height()));
    const double dpiX = std::max(DpiX, 1), dpiY = std::max(DpiY, 1);
    // The size on paper at the given resolution: 12240 twips at 600 dpi are 8.5 x 600 = 5100 dots.
    // Resolutions below 1 are taken as 1.
    QSizeF natural(size.width() / 1440.0 * dpiX, size.height() / 1440.0 * dpiY);
    QRectF target(area.topLeft(), natural);
    // Only fillPage enlarges a page; in the other modes a page that is too large is shrunk and a
    // smaller one keeps its natural size.
    if (pageAreaMode == VEPageAreaMode::fillPage || natural.width() > area.width() || natural.height() > area.height())
        target.setSize(natural.scaled(area.size(), Qt::KeepAspectRatio));
    if (centerPage)
        target.moveCenter(area.center());
    // Stays in force until the function returns, so it must be made before the page is drawn.
    const FontCatalogue::Printing printing(fonts_, job.fonts);
    DrawPage(painter, pageNumber, target, 0);
}

void IVEDocument::EndPrintPage(QPrinter& hDC) { machine_.Job(hDC).EndPage(); }

}  // namespace quillmark
