/*
 * Shows the window's file in the viewing engine and keeps tree and preview on the same page. The
 * engine document is opened on the first showing and kept while the pane is hidden, until a failed
 * showing or Release drops it. A page change in the view restarts a timer, whose timeout goes from
 * page number to tag to tree node and selects that node. A selection in the tree takes the
 * opposite path through ShowPageOfNode. Each direction sets its own flag while it works, and the
 * other returns early when it finds that flag set.
 */
#include "parserwindow/gui/PreviewPane.h"

#include <QFrame>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

#include <new>

#include "parserwindow/IParserWindowHost.h"
#include "parserwindow/ParserDocument.h"
#include "parserwindow/ParserWindowCommands.h"
#include "viewengine/gui/IVEDisplayMachine.h"
#include "viewengine/gui/IVEDocument.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"

namespace quillmark {

namespace {

constexpr std::int16_t kSmallestZoom = 1;
constexpr std::int16_t kLargestZoom = 3000;
constexpr std::string_view kPrintJobName = "Quillmark";

// The standard print dialog: the page range proposed, no selection.
bool ShowPrintDialog(QWidget* parent, QPrinter& printer, int& from, int& to, int maxPage)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, maxPage);
    printer.setFromTo(from, to);
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // With any choice other than a page range the printer's from and to are not read, and the
    // whole document is taken. On cancel the caller's two values stay as they were.
    if (dialog.printRange() != QAbstractPrintDialog::PageRange) {
        from = 1;
        to = maxPage;
    } else {
        from = printer.fromPage();
        to = printer.toPage();
    }
    return true;
}

}  // namespace

PreviewPane::PreviewPane(IParserWindowHost& host, ParserDocument& document, QFrame& frame, QWidget& window,
                         std::function<void(bool)> setPaneVisible)
    : host_(host),
      document_(document),
      frame_(frame),
      window_(window),
      setPaneVisible_(std::move(setPaneVisible)),
      viewTimer_(new QTimer(this))
{
    printDialog_ = [this](QPrinter& printer, int& from, int& to, int maxPage) {
        return ShowPrintDialog(&window_, printer, from, to, maxPage);
    };
    // The view keeps the size of the frame.
    auto* layout = new QVBoxLayout(&frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame owns the view through Qt's parent relation, so the frame must outlive this object,
    // whose destructor still calls the view.
    view_ = new VEView(&frame_);
    layout->addWidget(view_);
    viewTimer_->setObjectName("ViewTimer");
    viewTimer_->setInterval(kSelectDelay);
    viewTimer_->setSingleShot(true);
    connect(viewTimer_, &QTimer::timeout, this, &PreviewPane::ViewTimer_Timer);
}

PreviewPane::~PreviewPane() { view_->RemoveListener(*this); }

// Asks for the frame's own hidden state, not whether it is on the screen, so the pane still counts
// as visible while its window is minimised.
bool PreviewPane::Visible() const { return !frame_.isHidden(); }

void PreviewPane::ShowButtons(bool bolVisible)
{
    for (std::string_view strName : ParserWindowCommands::PreviewButtons)
        host_.Commands().SetCommandVisible(strName, bolVisible);
}

// The view lets go of the document before the reference here is dropped. A kept document lets the
// next ShowPreview show the pane again without opening the file a second time.
void PreviewPane::Fail(bool bolKeepDocument)
{
    if (!bolKeepDocument) {
        view_->setDocument(nullptr);
        objDocument_.reset();
    }
    setPaneVisible_(false);
    host_.Messages().addMessage(ParserDocument::strGeneralSource, "I",
                                ProcessTexts()[TextVariable::txtSorryThisFileCantBe], false);
}

void PreviewPane::ShowPreview()
{
    if (Visible()) {
        setPaneVisible_(false);
        ShowButtons(false);
        return;
    }
    try {
        setPaneVisible_(true);
        if (!objDocument_) {
            IVEDisplayMachine* machine = host_.DisplayMachine();
            // Thrown so that a missing display machine ends in the same handler as a file that
            // cannot be opened.
            if (machine == nullptr)
                throw VEError(ve_message::kNoDisplay, "no display machine");
            // Fail and Release leave the listener registered, so a later opening would add it a
            // second time. Removing it first keeps one registration and one callback for each page
            // change.
            view_->RemoveListener(*this);
            view_->AddListener(*this);
            objDocument_ = machine->OpenDocument(document_.strAFPFilename(), ProcessSettings().intUseAutoRotation != 0,
                                                 "", 0, "", "", false, nullptr, nullptr, "", "");
            view_->setDocument(objDocument_);
            view_->setSpecialZoomFactor(VESpecialZoomValue::ZoomWindowSize);
            view_->setScaleToGray(true);
            view_->setRasteredText(true);
            view_->setPageLayout(VEPageLayout::SingleContinuous);
        }
        ShowButtons(true);
    } catch (const std::exception&) {
        Fail(false);
    }
}

// Values other than 1 and 2 change nothing. intZoomLevel_ is not touched here, so the next zoom
// step counts from the last numeric level.
void PreviewPane::FitToSize(std::int16_t intSizeWidth)
{
    if (intSizeWidth == 1)
        view_->setSpecialZoomFactor(VESpecialZoomValue::ZoomWindowSize);
    else if (intSizeWidth == 2)
        view_->setSpecialZoomFactor(VESpecialZoomValue::ZoomPageWidth);
}

void PreviewPane::ViewRotate(std::int16_t intDegrees)
{
    // intDegrees is a number of steps between the four rotation values, not an angle. One step
    // past either end wraps, 3 to 0 and 0 to 3, and the mask does the same for larger steps: 2
    // plus 3 gives 5, which becomes 1.
    const int r = static_cast<int>(view_->Rotation());
    int next = r + intDegrees;
    if (r == 3 && intDegrees == 1)
        next = 0;
    else if (r == 0 && intDegrees == -1)
        next = 3;
    view_->setRotation(static_cast<VERotationValue>(next & 3));
}

void PreviewPane::ViewZoomLevel(std::int16_t intZoomChange)
{
    // A step that would leave the range is refused whole, not shortened to the limit: from 50, a
    // change of -49 gives 1 and is taken, while -50 gives 0 and leaves the level at 50.
    const auto z = static_cast<std::int16_t>(intZoomLevel_ + intZoomChange);
    if (z < kSmallestZoom || z > kLargestZoom)
        return;
    intZoomLevel_ = z;
    view_->setZoomFactor(static_cast<double>(z));
}

void PreviewPane::ViewZoom100()
{
    intZoomLevel_ = 100;
    view_->setZoomFactor(100.0);
}

void PreviewPane::ViewPrint()
{
    IVEDisplayMachine* machine = host_.DisplayMachine();
    if (!objDocument_ || machine == nullptr)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Declared outside the try block so that the out-of-memory handler can report the page being
    // printed. It is still 0 if memory runs out before the first page.
    std::int32_t lngPage = 0;
    try {
        const int intPages = objDocument_->NumberOfPages();
        if (intPages < 1)
            return;
        int intFrom = std::clamp(view_->CurrentPageNumber(), 1, intPages);
        int intTo = intFrom;
        if (!printDialog_ || !printDialog_(printer, intFrom, intTo, intPages))
            return;  // cancelled: nothing printed, nothing reported
        // The hook can be replaced, so its answer is limited again. Of 20 pages, 0 to 99 becomes 1
        // to 20, and 7 to 3 becomes page 7 alone, because the end may not lie before the start.
        intFrom = std::clamp(intFrom, 1, intPages);
        intTo = std::clamp(intTo, intFrom, intPages);
        const int intWidth = printer.width(), intHeight = printer.height();
        const int intDpiX = printer.logicalDpiX(), intDpiY = printer.logicalDpiY();
        machine->StartPrintJob(printer, kPrintJobName);
        for (lngPage = intFrom; lngPage <= intTo; ++lngPage) {
            objDocument_->StartPrintPage(printer);
            objDocument_->PrintPage(lngPage, printer, 0, 0, intWidth, intHeight, intDpiX, intDpiY,
                                    VEPageAreaMode::fillPage, true, true, false, true, true, false);
            objDocument_->EndPrintPage(printer);
        }
        machine->EndPrintJob(printer);
    } catch (const VEError&) {
        // The engine has reported the failure in its log; the job is ended.
        machine->AbortPrintJob(printer);
    } catch (const std::bad_alloc&) {
        // A page that cannot be drawn for lack of memory ends the job, logged as in the view.
        objDocument_->ReportPageNotDrawn(lngPage);
        machine->AbortPrintJob(printer);
    }
}

void PreviewPane::ShowPageOfNode(std::int32_t lngPage)
{
    if (!Visible() || !objDocument_ || lngPage < 1 || bolSelectingFromPreview_)
        return;
    if (view_->CurrentPageNumber() == lngPage)
        return;
    // Without this flag the page change made here would start the timer, and a second later the
    // selection would jump from the user's node to the one ViewTimer_Timer picks for the page. It
    // must be cleared on the failure path too, or paging would no longer move the tree.
    bolNavigatingPreview_ = true;
    try {
        view_->GoToPage(VEPageMode::PageAbsolute, lngPage);
    } catch (const std::exception&) {
        bolNavigatingPreview_ = false;
        Fail(true);
        return;
    }
    bolNavigatingPreview_ = false;
}

void PreviewPane::Release()
{
    // Stopped first, so that no pending timeout selects a node after the document is gone.
    viewTimer_->stop();
    view_->setDocument(nullptr);
    objDocument_.reset();
}

void PreviewPane::CurrentPageNumberChanged()
{
    if (host_.ReloadPending() || bolNavigatingPreview_)
        return;
    // Restarting the pause means that quick paging over 3, 4 and 5 selects once, for page 5, when
    // the view has rested for the whole delay.
    viewTimer_->stop();
    viewTimer_->start();
}

void PreviewPane::ViewTimer_Timer()
{
    viewTimer_->stop();
    const std::int32_t p = view_->CurrentPageNumber();
    const std::span<const std::int32_t> tags = document_.lngPageTags();
    // The tags are stored by page from index 0, so page 3 reads tags[2]. A page without a tag
    // selects nothing.
    if (p < 1 || static_cast<std::size_t>(p) > tags.size())
        return;
    NodeTreeX& tree = document_.nodeTreeStructure();
    // The tag leads to a node whose parent's next node is the one to select. Each step is tested,
    // as an empty node anywhere on the way means there is nothing to select.
    const INode endPage(tree, tree.GetNodeOnTag(tags[static_cast<std::size_t>(p - 1)]));
    const INode group = endPage ? endPage.Parent() : INode{};
    const INode beginPage = group ? group.GetNext() : INode{};
    if (!beginPage)
        return;
    // The selection can come back as a call of ShowPageOfNode, which this flag turns away, so the
    // preview stays where the user paged to.
    bolSelectingFromPreview_ = true;
    try {
        beginPage.SetSelected(true);
        beginPage.MakeVisible();
        beginPage.SetFocused(true);
    } catch (const std::bad_alloc& failure) {
        // Out of memory while the tree opens to the page: said as a selection says it.
        document_.ReportStoppedAtNode(beginPage.ItemId(), failure);
    }
    bolSelectingFromPreview_ = false;
}

}  // namespace quillmark
