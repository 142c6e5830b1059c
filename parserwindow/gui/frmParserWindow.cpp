/*
 * Joins a parsed document to its panes: tree, property text, preview, hex bytes and status bar.
 * The document calls back through DocumentView, and a selection in the tree arrives through
 * TreeEvents; both lead to nodeTreeStructure_OnSelChange, which asks the document for the node and
 * fills the panes. Divider positions live in host_.Panes() as percentages, and the two layout
 * passes turn them into pixels after a resize, a divider drag or a change of pane visibility. A
 * mouse release in the tree finds the target that a later Extract command writes to a file.
 */
#include "parserwindow/gui/frmParserWindow.h"

#include <algorithm>
#include <new>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>
#include <QUrl>

#include "parserwindow/ParserWindowCommands.h"
#include "parserwindow/PropertyMarkup.h"
#include "parserwindow/SuccessorHint.h"
#include "parserwindow/gui/HexPanel.h"
#include "parserwindow/gui/PaneDivider.h"
#include "parserwindow/gui/frmContext.h"
#include "parserwindow/gui/PreviewPane.h"
#include "parserwindow/gui/PropertyPane.h"
#include "parserwindow/gui/StatusBar.h"
#include "platform/nodetree/INodeTreeListener.h"
#include "platform/gui/QtText.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"
#include "settings/gui/FileDialogSize.h"

namespace quillmark {

namespace {

// Widest texts that the count labels are made for.
constexpr const char* kWidestSFCount = "000,000,000 SF";
constexpr const char* kWidestPageCount = "0,000,000 P.";
// The status bar's spacing in pixels at least, so the controls never touch.
constexpr int kMinimumMargin = 4;
constexpr int kMinimumGap = 6;

void SetHorizontal(QWidget* widget, int intLeft, int intWidth)
{
    // Touches left and width but keeps top and height, so the horizontal and the vertical pass can
    // run independently. A negative width from a cramped layout becomes 0.
    widget->setGeometry(intLeft, widget->y(), std::max(intWidth, 0), widget->height());
}

void SetVertical(QWidget* widget, int intTop, int intHeight)
{
    widget->setGeometry(widget->x(), intTop, widget->width(), std::max(intHeight, 0));
}

}  // namespace

// Builds the box without running it; the caller owns it and calls exec. The kind decides both the
// icon and the title.
std::unique_ptr<QMessageBox> frmParserWindow::MessageBoxFor(QWidget& parent, BoxKind kind, const QString& strText)
{
    // A web address is not broken across two lines (the line breaks after
    // "https://" otherwise): one that does not begin a line gets a line of its
    // own, which the box is always wider than.
    static const QRegularExpression address(QStringLiteral("[ \\t]*\\b(https?://\\S+)"));
    QString strShown;
    qsizetype lngPos = 0;
    // Each round copies the text before the match, without the blanks that the pattern takes in,
    // and then the address. The word See, two blanks and an address become See, a line end and the
    // address; an address that already begins a line gets no second line end.
    for (QRegularExpressionMatchIterator it = address.globalMatch(strText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        strShown += strText.mid(lngPos, match.capturedStart() - lngPos);
        if (!strShown.isEmpty() && !strShown.endsWith('\n'))
            strShown += '\n';
        strShown += match.captured(1);
        lngPos = match.capturedEnd();
    }
    // Adds what follows the last address, which is the whole text when there was no match.
    strShown += strText.mid(lngPos);
    const bool bolFailure = kind == BoxKind::Failure;
    auto box = std::make_unique<QMessageBox>(bolFailure ? QMessageBox::Critical : QMessageBox::Information,
                                             FromUtf8(bolFailure ? strStopTitle : strInformationTitle), strShown,
                                             QMessageBox::Ok, &parent);
    // The default format guesses, and would draw a message containing tags as rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
}

// What the document asks of the window.
class frmParserWindow::DocumentView : public IParserDocumentView {
public:
    explicit DocumentView(frmParserWindow& window) : window_(window) {}

    // QProgressBar counts in int, so a file size above INT32_MAX is cut to that value, and
    // ParseProgressed holds later positions within the same range.
    void ParseStarted(std::int64_t lngFileSize) override
    {
        QProgressBar& bar = *window_.pgbProgress_;
        // A file of 0 bytes keeps a range of one, so the bar shows no busy animation.
        bar.setRange(0, static_cast<int>(std::clamp<std::int64_t>(lngFileSize, 1, INT32_MAX)));
        bar.setValue(0);
        bar.setVisible(true);
        // The first step is shown at once.
        progressShown_.invalidate();
    }
    // Asking changes the state: a true answer restarts the clock, so a second question right after
    // it gets false. At 100 ms, steps at 0, 40 and 110 ms are answered true, false, true.
    bool ProgressDue() override
    {
        if (progressShown_.isValid() && progressShown_.elapsed() < kProgressIntervalMs)
            return false;
        progressShown_.start();
        return true;
    }
    void ParseProgressed(const ParseProgress& progress) override
    {
        // setValue ignores a value outside the bar's range, so the position is clamped: 0
        // processed bytes would give -1 and are shown as 0, and 1000 bytes are shown as 999.
        QProgressBar& bar = *window_.pgbProgress_;
        bar.setValue(static_cast<int>(std::clamp<std::int64_t>(progress.lngProcessedBytes - 1, bar.minimum(),
                                                               bar.maximum())));
        ShowCounts(progress);
    }
    // Pending events are handled before this returns, so handlers of this window, such as
    // cmdCancel_Click, a selection change or closeEvent, can run in the middle of the caller's
    // work.
    void YieldToInterface() override { QCoreApplication::processEvents(); }
    // Sets the counts once more, because the last steps may have fallen within the interval that
    // ProgressDue holds back.
    void ParseEnded(const ParseProgress& counts) override
    {
        window_.pgbProgress_->setValue(window_.pgbProgress_->minimum());
        window_.pgbProgress_->setVisible(false);
        ShowCounts(counts);
    }
    void SetCancelVisible(bool bolVisible) override { window_.cmdCancel_->setVisible(bolVisible); }
    void ShowFailureBox(std::string_view strText) override
    {
        window_.ShowMessageBox(BoxKind::Failure, FromUtf8(strText));
    }
    void ShowInformationBox(std::string_view strText) override
    {
        window_.ShowMessageBox(BoxKind::Information, FromUtf8(strText));
    }
    // Asks the outer window to close; closeEvent can still refuse while the document is busy.
    void UnloadWindow() override { window_.UnloadWindow(); }
    void FocusTree() override { window_.nodeTreeStructure_->setFocus(); }
    // Takes the same path as a selection made in the tree, but without the test for id 0 that
    // TreeEvents makes.
    void ShowSelection(TreeItemId lngItemId) override { window_.nodeTreeStructure_OnSelChange(lngItemId); }
    void ShowPreview() override { window_.ShowPreview(); }

private:
    // Progress is painted at most this often (about ten times a second), so
    // that a large file is not slowed down by painting its progress.
    static constexpr qint64 kProgressIntervalMs = 100;

    void ShowCounts(const ParseProgress& progress)
    {
        window_.lblSFCount_->setText(FromUtf8(progress.strSFCount));
        window_.lblPageCount_->setText(FromUtf8(progress.strPageCount));
    }

    frmParserWindow& window_;
    // Runs since the last step that was reported as due; while it is invalid, the next step is due
    // at once.
    QElapsedTimer progressShown_;
};

// The tree's selection: shown in the panes.
class frmParserWindow::TreeEvents : public INodeTreeListener {
public:
    explicit TreeEvents(frmParserWindow& window) : window_(window) {}
    void OnSelChange(TreeItemId NodeId) override
    {
        // An id of 0 stands for no node, and the panes then keep what they show.
        if (NodeId != 0)
            window_.nodeTreeStructure_OnSelChange(NodeId);
    }

private:
    frmParserWindow& window_;
};

// ---- Load ----------------------------------------------------------------------------

frmParserWindow::frmParserWindow(IParserWindowHost& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      document_(std::make_unique<ParserDocument>(host.Messages(), host.Commands())),
      view_(std::make_unique<DocumentView>(*this)),
      treeEvents_(std::make_unique<TreeEvents>(*this)),
      messageBox_([](QWidget& parent, BoxKind kind, const QString& strText) {
          MessageBoxFor(parent, kind, strText)->exec();
      }),
      linkOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName("frmParserWindow");
    // The document gets a bare pointer, while view_ owns the object; the destructor takes the
    // pointer back.
    document_->SetView(view_.get());

    nodeTreeStructure_ = new NodeTreeXCtrl(document_->nodeTreeStructure(), this);
    nodeTreeStructure_->setObjectName("nodeTreeStructure");
    document_->nodeTreeStructure().AddListener(*treeEvents_);
    imgDivider_ = new PaneDivider(Qt::Vertical, true, this);
    imgDivider_->setObjectName("imgDivider");
    txtProperties_ = new PropertyPane(this);
    imgDivider2_ = new PaneDivider(Qt::Vertical, true, this);
    imgDivider2_->setObjectName("imgDivider2");
    picViewFrame_ = new QFrame(this);
    picViewFrame_->setObjectName("picViewFrame");
    picViewFrame_->setFrameShape(QFrame::StyledPanel);
    // The preview shows and hides its pane through this callback, so that each change also lays
    // the window out again.
    preview_ = std::make_unique<PreviewPane>(host_, *document_, *picViewFrame_, *this,
                                             [this](bool bolVisible) { SetPreviewPaneVisible(bolVisible); });
    // The hex divider takes no files.
    imgDivider3_ = new PaneDivider(Qt::Horizontal, false, this);
    imgDivider3_->setObjectName("imgDivider3");
    picHex_ = new QFrame(this);
    picHex_->setObjectName("picHex");
    picHex_->setFrameShape(QFrame::StyledPanel);

    picStatusBar_ = new StatusBar(this);
    pgbProgress_ = new QProgressBar(picStatusBar_);
    pgbProgress_->setObjectName("pgbProgress");
    pgbProgress_->setTextVisible(false);
    lblSFCount_ = new QLabel("1 SF", picStatusBar_);
    lblSFCount_->setObjectName("lblSFCount");
    lblPageCount_ = new QLabel("0 p.", picStatusBar_);
    lblPageCount_->setObjectName("lblPageCount");
    for (QLabel* label : {lblSFCount_, lblPageCount_})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The labels keep the width of their widest text. picStatusBar_Resize places the controls by
    // these widths, so a growing count does not move its neighbours.
    lblSFCount_->resize(lblSFCount_->fontMetrics().horizontalAdvance(kWidestSFCount), lblSFCount_->sizeHint().height());
    lblPageCount_->resize(lblPageCount_->fontMetrics().horizontalAdvance(kWidestPageCount),
                          lblPageCount_->sizeHint().height());
    cmdCancel_ = new QPushButton(picStatusBar_);
    cmdCancel_->setObjectName("cmdCancel");
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The Esc key presses the Cancel button while it is shown (keyPressEvent
    // takes the key when no shortcut is matched).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits the key to focus within this window, so Esc pressed in another parser window does not
    // cancel this one's work.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (!cmdCancel_->isHidden())
            cmdCancel_Click();
    });

    connect(imgDivider_, &PaneDivider::Dragged, this, &frmParserWindow::imgDivider_MouseMove);
    connect(imgDivider2_, &PaneDivider::Dragged, this, &frmParserWindow::imgDivider2_MouseMove);
    connect(imgDivider3_, &PaneDivider::Dragged, this, &frmParserWindow::imgDivider3_MouseMove);
    connect(txtProperties_, &PropertyPane::Click, this, &frmParserWindow::txtProperties_Click);
    connect(nodeTreeStructure_, &NodeTreeXCtrl::MouseUp, this, &frmParserWindow::nodeTreeStructure_MouseUp);
    connect(picStatusBar_, &StatusBar::Resized, this, &frmParserWindow::picStatusBar_Resize);
    // Files dropped on the property pane, the two vertical dividers and the
    // status bar are opened through the main window.
    connect(txtProperties_, &PropertyPane::FilesDropped, this, &frmParserWindow::OpenDroppedFiles);
    connect(imgDivider_, &PaneDivider::FilesDropped, this, &frmParserWindow::OpenDroppedFiles);
    connect(imgDivider2_, &PaneDivider::FilesDropped, this, &frmParserWindow::OpenDroppedFiles);
    connect(picStatusBar_, &StatusBar::FilesDropped, this, &frmParserWindow::OpenDroppedFiles);

    // Comes last because it uses the tree, the property pane, the status bar's controls and the
    // preview's view.
    Form_Load();
}

// Brings the window to its state before the first file: preview, progress bar and Cancel hidden,
// the hex pane as the option says. The file commands are enabled at once, while the preview
// command waits until Form_Activate finds that the document has a page.
void frmParserWindow::Form_Load()
{
    picViewFrame_->hide();
    imgDivider2_->hide();
    // The hex panel shows the selected field's bytes when the option asks for
    // it; pending edits are offered for saving when the tree or the property
    // pane gets the focus.
    hexPanel_ = new HexPanel(*document_, picHex_);
    auto* hexLayout = new QVBoxLayout(picHex_);
    hexLayout->setContentsMargins(0, 0, 0, 0);
    hexLayout->addWidget(hexPanel_);
    // Handed over as a function, not as a number, because the width changes and the outer window
    // becomes another one when this widget is put into a subwindow.
    hexPanel_->SetOuterWidth([this] { return OuterWindow()->width(); });
    // The panel's failures take the same way as the document's, through messageBox_, with this
    // window as the parent instead of the one the panel passes.
    hexPanel_->SetFailureBox([this](QWidget&, const QString& strText) { ShowMessageBox(BoxKind::Failure, strText); });
    hexPanel_->WatchFocusOf(nodeTreeStructure_);
    hexPanel_->WatchFocusOf(txtProperties_);
    hexPanel_->WatchFocusOf(&preview_->View());
    connect(hexPanel_, &HexPanel::FilesDropped, this, &frmParserWindow::OpenDroppedFiles);
    // Set directly instead of through SetHexPaneVisible, because there is nothing to lay out again
    // yet; the first resize event does the layout.
    picHex_->setVisible(ProcessSettings().intHexViewer == 1);
    imgDivider3_->setVisible(ProcessSettings().intHexViewer == 1);
    pgbProgress_->hide();
    cmdCancel_->hide();
    document_->SetOperationInteruptedFlag(false);
    cmdCancel_->setText(FromUtf8(ProcessTexts()[TextVariable::txtCancel]));
    // The size hint depends on the text, so this follows setText. The status bar layout later
    // reads the resulting width.
    cmdCancel_->resize(cmdCancel_->sizeHint());

    CommandStates& commands = host_.Commands();
    for (std::string_view strName : ParserWindowCommands::FileCommands)
        commands.SetCommandEnabled(strName, true);
    commands.SetCommandEnabled(ParserWindowCommands::PreviewCommand, false);
}

frmParserWindow::~frmParserWindow()
{
    // The tree view and the listener go before the document that owns the tree.
    document_->nodeTreeStructure().RemoveListener(*treeEvents_);
    // Qt deletes child widgets in the base class destructor, which runs after the members are
    // gone. Left to that, the tree view would outlive document_ and the tree it shows.
    delete nodeTreeStructure_;
    nodeTreeStructure_ = nullptr;
    // Keeps the document from calling into a window that is being taken apart.
    document_->SetView(nullptr);
}

// ---- IParserWindow -----------------------------------------------------------------------

std::string frmParserWindow::Caption() const { return windowTitle().toStdString(); }

void frmParserWindow::SetCaption(const std::string& strCaption) { setWindowTitle(FromUtf8(strCaption)); }

// Returns the document's own result. While an operation is running, the extraction target and its
// command are left as they are, and the document answers the call.
bool frmParserWindow::ProcessAFPFile(const std::string& strFilename)
{
    // The nodes of an earlier target go with the tree.
    if (!document_->bolProcessing()) {
        // The Extract command then stays disabled until nodeTreeStructure_MouseUp finds a new
        // target.
        extraction_ = ExtractionTarget{};
        ShowExtractCommand(std::string(strExtractResourceCaption), false);
    }
    return document_->ProcessAFPFile(strFilename);
}

void frmParserWindow::SaveDump(const std::string& strSaveName) { document_->SaveDump(strSaveName); }

void frmParserWindow::ExpandAll() { document_->ExpandAll(); }

// The preview's commands.
void frmParserWindow::ShowPreview() { preview_->ShowPreview(); }
void frmParserWindow::ViewRotate(std::int16_t intDirection) { preview_->ViewRotate(intDirection); }
void frmParserWindow::FitToSize(std::int16_t intMode) { preview_->FitToSize(intMode); }
void frmParserWindow::ViewZoomLevel(std::int16_t intPercent) { preview_->ViewZoomLevel(intPercent); }
void frmParserWindow::ViewZoom100() { preview_->ViewZoom100(); }
void frmParserWindow::ViewPrint() { preview_->ViewPrint(); }

void frmParserWindow::cmdCancel_Click() { document_->cmdCancel_Click(); }

NodeTreeX& frmParserWindow::nodeTreeStructure() { return document_->nodeTreeStructure(); }

// Fills the panes from a single SelectNode call. The order matters: pending hex edits first, then
// the new node, then properties, bytes and preview. A result with item id 0 leaves the panes
// unchanged, and the hex bytes are loaded only while the hex pane is shown.
void frmParserWindow::nodeTreeStructure_OnSelChange(TreeItemId lngItemId)
{
    // Memory that runs out while the panes are filled is said as in the
    // document's own work on the node; the window goes on.
    try {
        // Pending hex edits are settled before another node's bytes are read.
        hexPanel_->SaveHexChanges(false);
        const NodeSelection selection = document_->SelectNode(lngItemId);
        if (selection.lngItemId == 0)
            return;
        txtProperties_->RenderProperties(selection.strContent);
        if (!picHex_->isHidden())
            hexPanel_->LoadHexWindow(selection.lngHexNodeCode);
        preview_->ShowPageOfNode(selection.lngPage);
    } catch (const std::bad_alloc& failure) {
        // Panes that were not reached before the failure still show the earlier node.
        document_->ReportStoppedAtNode(lngItemId, failure);
    }
}

void frmParserWindow::SaveHexChanges(bool bolWithoutAsking) { hexPanel_->SaveHexChanges(bolWithoutAsking); }

// ---- The document's requests ---------------------------------------------------------------

void frmParserWindow::ShowMessageBox(BoxKind kind, const QString& strText)
{
    // With an empty function no box appears and the caller goes on.
    if (messageBox_)
        messageBox_(*this, kind, strText);
}

// Closes the frame rather than this widget, so that no empty subwindow stays behind. QMdiSubWindow
// passes the close on to its widget, whose closeEvent may refuse it.
void frmParserWindow::UnloadWindow() { OuterWindow()->close(); }

// ---- Property pane ------------------------------------------------------------------------

void frmParserWindow::txtProperties_Click()
{
    // The link is found by its colour, not by where the click fell, and without link text the
    // click does nothing. No usable address, an invalid URL and a handler that returns false all
    // end in the same warning, which names the link text.
    const QString strLink = txtProperties_->LinkText();
    if (strLink.isEmpty())
        return;
    const std::string strLinkText = strLink.toStdString();
    const std::optional<std::string> strAddress = LinkAddress(strLinkText);
    // The address goes to the desktop's handler of web addresses, never into a command line.
    if (strAddress) {
        const QUrl url(FromUtf8(*strAddress), QUrl::TolerantMode);
        if (url.isValid() && linkOpener_ && linkOpener_(url))
            return;
    }
    const std::string strText =
        clsSillyFunctions::ChangeString(ProcessTexts()[TextVariable::txtLinkCouldNotBeOpened], "%1", strLinkText);
    host_.Messages().addMessage(ParserDocument::strGeneralSource, "W", strText, false);
}

void frmParserWindow::OpenDroppedFiles(const QStringList& colFiles)
{
    for (const QString& strFile : colFiles)
        host_.ProcessFile(strFile.toStdString());
}

// ---- Layout -------------------------------------------------------------------------------

int frmParserWindow::TwipsToPixelsX(int intTwips) const { return (intTwips * logicalDpiX() + 720) / 1440; }

// Converts at 1440 twips per inch and rounds to the nearest pixel: 100 twips at 96 dpi give (9600
// + 720) / 1440 = 7, where plain division would give 6.
int frmParserWindow::TwipsToPixelsY(int intTwips) const { return (intTwips * logicalDpiY() + 720) / 1440; }

// Worked out anew on each call, so a change of resolution, style or button text takes effect with
// the next layout.
LayoutMetrics frmParserWindow::Metrics() const
{
    // A default LayoutMetrics holds its sizes in twips, whereas the returned one holds pixels. The
    // two must not be mixed in one calculation.
    const LayoutMetrics twips;
    LayoutMetrics metrics;
    // One thickness serves the upright dividers and the flat hex divider alike, so both use the
    // horizontal resolution.
    metrics.lngDividerSize = TwipsToPixelsX(twips.lngDividerSize);
    // The status bar is high enough for its button at this resolution and style.
    metrics.lngStatusBarHeight =
        std::max(TwipsToPixelsY(twips.lngStatusBarHeight), cmdCancel_->sizeHint().height() + 2);
    metrics.lngMinimumWidth = TwipsToPixelsX(twips.lngMinimumWidth);
    metrics.lngMinimumHeight = TwipsToPixelsY(twips.lngMinimumHeight);
    // At a low resolution the converted spacing can shrink to very few pixels, so the fixed
    // minimum takes over.
    metrics.lngStatusBarMargin = std::max(TwipsToPixelsX(twips.lngStatusBarMargin), kMinimumMargin);
    metrics.lngStatusBarGap = std::max(TwipsToPixelsX(twips.lngStatusBarGap), kMinimumGap);
    return metrics;
}

// Gives the subwindow frame around this widget, or the widget itself when it stands alone. The
// minimum size, the last size and the maximized state are judged on this outer window, whereas the
// panes are laid out within the widget's own width and height.
QWidget* frmParserWindow::OuterWindow()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return frame;
    return this;
}

// Climbs the whole parent chain because QMdiArea puts its subwindows into its viewport, so the
// area is not their direct parent. Null means that the window stands alone.
QMdiArea* frmParserWindow::ClientArea() const
{
    for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(widget))
            return area;
    }
    return nullptr;
}

void frmParserWindow::ApplyHorizontalLayout()
{
    const LayoutMetrics metrics = Metrics();
    // isHidden reads the pane's own flag. isVisible would be false for every pane until the window
    // itself is shown, and a layout before that would leave the preview out.
    const bool bolPreview = !picViewFrame_->isHidden();
    const HorizontalLayout layout = LayoutHorizontally(width(), host_.Panes(), bolPreview, metrics);
    SetHorizontal(nodeTreeStructure_, 0, layout.lngTreeWidth);
    SetHorizontal(imgDivider_, layout.lngDividerLeft, metrics.lngDividerSize);
    SetHorizontal(txtProperties_, layout.lngPropertiesLeft, layout.lngPropertiesWidth);
    // A hidden preview keeps its old geometry; SetPreviewPaneVisible lays out again when it
    // appears.
    if (bolPreview) {
        SetHorizontal(imgDivider2_, layout.lngDivider2Left, metrics.lngDividerSize);
        SetHorizontal(picViewFrame_, layout.lngPreviewLeft, layout.lngPreviewWidth);
    }
    SetHorizontal(imgDivider3_, 0, layout.lngFullWidth);
    SetHorizontal(picHex_, 0, layout.lngFullWidth);
}

// Counterpart of ApplyHorizontalLayout for top and height: the upper panes share one height, and
// the hex pane, when shown, gets its place below them.
void frmParserWindow::ApplyVerticalLayout()
{
    const LayoutMetrics metrics = Metrics();
    const bool bolHex = !picHex_->isHidden();
    const VerticalLayout layout = LayoutVertically(height(), host_.Panes(), bolHex, metrics);
    if (bolHex)
        SetVertical(picHex_, layout.lngHexTop, layout.lngHexHeight);
    SetVertical(imgDivider3_, layout.lngDivider3Top, metrics.lngDividerSize);
    for (QWidget* pane : {static_cast<QWidget*>(nodeTreeStructure_), static_cast<QWidget*>(imgDivider_),
                          static_cast<QWidget*>(txtProperties_)})
        SetVertical(pane, 0, layout.lngPaneHeight);
    if (!picViewFrame_->isHidden()) {
        SetVertical(imgDivider2_, 0, layout.lngPaneHeight);
        SetVertical(picViewFrame_, 0, layout.lngPaneHeight);
    }
}

// Width and height are judged separately, so one can be laid out while the other is restored or
// skipped. Restoring resizes the outer window, which can bring a nested call through resizeEvent
// before this one continues; the height check therefore reads the outer window's size and
// lngLastHeight_ afresh.
void frmParserWindow::Form_Resize()
{
    QWidget* outer = OuterWindow();
    // A minimized frame is small on purpose and must not be taken for a window that needs
    // restoring.
    if (outer->isMinimized())
        return;
    const LayoutMetrics metrics = Metrics();
    // The status bar keeps to the bottom edge at every size.
    picStatusBar_->setGeometry(0, height() - metrics.lngStatusBarHeight, width(), metrics.lngStatusBarHeight);
    const bool bolMaximized = outer->isMaximized();

    // A window that was never laid out goes back to just over the minimum.
    const auto restoreTo = [](std::int32_t lngLast, std::int32_t lngMinimum) {
        // With a minimum of 300, a last width of 640 gives 640 and a last width of 0 gives 301.
        // The extra pixel matters, since picStatusBar_Resize does nothing at exactly the minimum.
        return lngLast > lngMinimum ? lngLast : lngMinimum + 1;
    };
    switch (CheckLayoutPass(outer->width(), lngLastWidth_, metrics.lngMinimumWidth, bolMaximized)) {
    case LayoutPass::Layout:
        ApplyHorizontalLayout();
        // Recorded after a real layout and not on Restore or Skip, so it stays a size to which the
        // window can go back.
        lngLastWidth_ = outer->width();
        break;
    case LayoutPass::Restore:
        outer->resize(restoreTo(lngLastWidth_, metrics.lngMinimumWidth), outer->height());
        break;
    case LayoutPass::Skip: break;
    }
    switch (CheckLayoutPass(outer->height(), lngLastHeight_, metrics.lngMinimumHeight, bolMaximized)) {
    case LayoutPass::Layout:
        ApplyVerticalLayout();
        lngLastHeight_ = outer->height();
        break;
    case LayoutPass::Restore:
        outer->resize(outer->width(), restoreTo(lngLastHeight_, metrics.lngMinimumHeight));
        break;
    case LayoutPass::Skip: break;
    }
}

// Forces a layout although the window's size is unchanged. With a width of 800 last recorded, 799
// is compared with the real 800, so the pass sees a difference.
void frmParserWindow::RelayOut()
{
    lngLastWidth_ -= 1;
    lngLastHeight_ -= 1;
    Form_Resize();
}

void frmParserWindow::SetPreviewPaneVisible(bool bolVisible)
{
    // The visibility is set first because both layout passes read it to decide which panes share
    // the space.
    picViewFrame_->setVisible(bolVisible);
    imgDivider2_->setVisible(bolVisible);
    RelayOut();
}

void frmParserWindow::SetHexPaneVisible(bool bolVisible)
{
    // As with the preview, pane and divider change together before the layout, since the vertical
    // pass gives the hex pane room according to this flag.
    picHex_->setVisible(bolVisible);
    imgDivider3_->setVisible(bolVisible);
    RelayOut();
}

void frmParserWindow::picStatusBar_Resize()
{
    const LayoutMetrics metrics = Metrics();
    // At or below the minimum width the controls keep their last places; Form_Resize deals with
    // the size of the window itself.
    if (OuterWindow()->width() <= metrics.lngMinimumWidth)
        return;
    const StatusBarLayout layout = LayoutStatusBar(picStatusBar_->width(), cmdCancel_->width(),
                                                   lblPageCount_->width(), lblSFCount_->width(), metrics);
    const int intHeight = picStatusBar_->height();
    // In a bar 30 pixels high a control of 24 starts at 3; one that is higher than the bar starts
    // at 0 instead of above its edge.
    const auto centred = [intHeight](const QWidget* widget) { return std::max((intHeight - widget->height()) / 2, 0); };
    cmdCancel_->move(layout.lngCancelLeft, centred(cmdCancel_));
    lblPageCount_->move(layout.lngPageCountLeft, centred(lblPageCount_));
    lblSFCount_->move(layout.lngSFCountLeft, centred(lblSFCount_));
    // Leaves at least 2 pixels above and below, up to a height of 18: a bar of 30 gives 18 with
    // the top at 6, and one of 20 gives 16 with the top at 2.
    const int intBarHeight = std::min(intHeight - 4, 18);
    pgbProgress_->setGeometry(layout.lngProgressLeft, (intHeight - intBarHeight) / 2, layout.lngProgressWidth,
                              intBarHeight);
}

void frmParserWindow::imgDivider_MouseMove(int intPosition)
{
    // The position is stored as a percentage of the width, so the panes keep their proportions
    // when the window is resized. The layout runs only if MoveTreeDivider reports true, and
    // heights need no pass here.
    if (MoveTreeDivider(host_.Panes(), DividerPercent(intPosition, width())))
        ApplyHorizontalLayout();
}

void frmParserWindow::imgDivider2_MouseMove(int intPosition)
{
    if (MovePreviewDivider(host_.Panes(), DividerPercent(intPosition, width())))
        ApplyHorizontalLayout();
}

void frmParserWindow::imgDivider3_MouseMove(int intPosition)
{
    // This divider moves up and down, so the percentage is taken of the height and the vertical
    // pass follows.
    if (MoveHexDivider(host_.Panes(), DividerPercent(intPosition, height())))
        ApplyVerticalLayout();
}

void frmParserWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// ---- Activation ---------------------------------------------------------------------------

void frmParserWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can be shown repeatedly, and a second connection would run Form_Activate twice for
    // one activation.
    if (bolActivationWatched_)
        return;
    QMdiArea* area = ClientArea();
    if (area == nullptr)
        return;
    // Set only once an area was found, so a window shown first on its own tries again at its next
    // show.
    bolActivationWatched_ = true;
    QWidget* frame = OuterWindow();
    // The signal reports every activation in the area, those of other subwindows and null
    // included, hence the comparison with this window's frame.
    connect(area, &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
        if (active == frame)
            Form_Activate();
    });
    // The area may have activated the frame before the connection existed, and that signal would
    // be missed.
    if (area->activeSubWindow() == frame)
        Form_Activate();
}

void frmParserWindow::ShowPreviewButtons(bool bolVisible)
{
    for (std::string_view strName : ParserWindowCommands::PreviewButtons)
        host_.Commands().SetCommandVisible(strName, bolVisible);
}

// The host's commands serve whichever parser window is active, so the activated one sets them to
// match its own document and pane.
void frmParserWindow::Form_Activate()
{
    CommandStates& commands = host_.Commands();
    // Without a page the preview buttons are hidden as well, whatever the last active window had
    // left on show.
    if (document_->Description().bolPageFound) {
        commands.SetCommandEnabled(ParserWindowCommands::PreviewCommand, true);
        // The buttons follow the pane (which the option opened, or the user toggled).
        ShowPreviewButtons(!picViewFrame_->isHidden());
    } else {
        commands.SetCommandEnabled(ParserWindowCommands::PreviewCommand, false);
        ShowPreviewButtons(false);
    }
    // A maximized window with the preview is laid out again.
    if (!picViewFrame_->isHidden() && OuterWindow()->isMaximized())
        RelayOut();
}

// A file opened from a dialog is parsed before the window system has made the
// main window active again, and without an active window no shortcut is
// matched: the Esc key then reaches the focused control and, unused there,
// this window.
void frmParserWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc with a modifier, or while Cancel is hidden, goes to QWidget, which lets the key travel
    // on to the parent.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !cmdCancel_->isHidden()) {
        cmdCancel_Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Unload -------------------------------------------------------------------------------

void frmParserWindow::closeEvent(QCloseEvent* event)
{
    // The close guard: a running long operation is asked to stop, and the
    // window stays until it has.
    if (document_->QueryUnload()) {
        // Refusing here keeps the frame open too, because QMdiSubWindow closes only when its
        // widget agrees.
        event->ignore();
        return;
    }
    // Runs while the window is not yet hidden, so OpenParserWindowCount still counts it.
    Form_Unload();
    event->accept();
}

// Counts the subwindows of the area that hold a parser window and are not hidden. The result is at
// least 1, so a window that stands alone or is itself hidden counts as the last one.
int frmParserWindow::OpenParserWindowCount() const
{
    const QMdiArea* area = ClientArea();
    if (area == nullptr)
        return 1;
    int intCount = 0;
    for (const QMdiSubWindow* frame : area->subWindowList()) {
        // A window closed before this one is hidden until it is deleted.
        if (!frame->isHidden() && qobject_cast<const frmParserWindow*>(frame->widget()) != nullptr)
            ++intCount;
    }
    return std::max(intCount, 1);
}

// Cleans up at each close and switches off the shared commands with the last window. Hex edits
// come first, while the document and the panel can still save them; the argument false lets the
// panel ask.
void frmParserWindow::Form_Unload()
{
    hexPanel_->SaveHexChanges(false);
    preview_->Release();
    host_.Messages().Clear();
    // The closing window counts itself, so 1 means that no other is open. With two open the count
    // is 2, and the commands stay enabled for the one that remains.
    if (OpenParserWindowCount() != 1)
        return;
    CommandStates& commands = host_.Commands();
    for (std::string_view strName : ParserWindowCommands::FileCommands)
        commands.SetCommandEnabled(strName, false);
    for (std::string_view strName : ParserWindowCommands::ClosingCommands)
        commands.SetCommandEnabled(strName, false);
    ShowPreviewButtons(false);
}

// ---- Extraction ---------------------------------------------------------------------------

namespace {

// The Extract command is known to the host under these two names. ShowExtractCommand changes both
// together, giving the text to the first as a caption and to the second as a tooltip.
constexpr std::string_view mnuFileExtractResource = "mnuFileExtractResource";
constexpr std::string_view tlbExtractResource = "tlbExtractResource";

// Returns the chosen path, or nothing when the dialog is cancelled or yields no file.
std::optional<std::string> AskForExtractionFile(QWidget& parent, const ExtractionKind& kind,
                                                const std::string& strProposed)
{
    QFileDialog dialog(&parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a name that does not exist yet; in save mode QFileDialog itself asks before
    // an existing file is taken.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no suffix: with abc as the extension, page becomes page.abc.
    dialog.setDefaultSuffix(FromUtf8(kind.strExtension));
    QStringList colFilters;
    for (const std::string& strFilter : NameFilters(kind.strFilter))
        colFilters << FromUtf8(strFilter);
    dialog.setNameFilters(colFilters);
    // After an earlier extraction the proposal is a full path, which also opens the dialog in that
    // folder.
    dialog.selectFile(FromUtf8(strProposed));
    if (ExecFileDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

void frmParserWindow::ShowExtractCommand(const std::string& strText, bool bolEnabled)
{
    CommandStates& commands = host_.Commands();
    commands.SetCommandCaption(mnuFileExtractResource, strText);
    commands.SetCommandToolTip(tlbExtractResource, strText);
    commands.SetCommandEnabled(mnuFileExtractResource, bolEnabled);
    commands.SetCommandEnabled(tlbExtractResource, bolEnabled);
}

// Runs for the release of any button and takes its target from the tree's selection, not from the
// mouse position; X and Y only place the popup. The command's text and state are updated even when
// no popup follows.
void frmParserWindow::nodeTreeStructure_MouseUp(int Button, int /*Shift*/, float X, float Y)
{
    NodeTreeX& tree = document_->nodeTreeStructure();
    extraction_ = FindExtractionTarget(tree, document_->NodeRecords(), tree.Selected());
    // The new target brings its own name, so a path chosen for the previous one no longer applies.
    bolExtractNameIsPath_ = false;
    const std::string strText = ExtractCommandText(ProcessTexts(), extraction_);
    ShowExtractCommand(strText, static_cast<bool>(extraction_));
    if (Button != NodeTreeXCtrl::RightButton || !extraction_)
        return;

    // At most one popup: a new one replaces an open one.
    if (frmContext_)
        frmContext_->close();
    frmContext_ = new frmContext(this);
    frmContext_->lblContextMenu()->setText(FromUtf8(strText));
    frmContext_->Form_Load();
    // Set before the popup is shown, since hiding it clears the pointer again.
    frmContext_->myPWindow = this;
    const QPoint point(static_cast<int>(X), static_cast<int>(Y));
    // The mouse position is relative to the tree's viewport, while a popup is placed in screen
    // coordinates.
    frmContext_->move(nodeTreeStructure_->viewport()->mapToGlobal(point));
    frmContext_->show();
}

// Checks the target, asks for a file and writes it. The target was stored at the last mouse
// release, so its first node must still be in the tree; otherwise the target is dropped and the
// command disabled.
void frmParserWindow::extractResourceFromContextMenu()
{
    // A target of an earlier parse names nodes that are gone.
    if (!extraction_ || !document_->nodeTreeStructure().Contains(extraction_.nodExtractBegin.ItemId())) {
        extraction_ = ExtractionTarget{};
        ShowExtractCommand(std::string(strExtractResourceCaption), false);
        return;
    }
    // While the document is busy the command does nothing, but the target is kept for a later try.
    if (document_->bolProcessing())
        return;
    const ExtractionKind* kind = FindExtractionKind(extraction_.strExtractKind);
    if (kind == nullptr)
        return;
    const TextVariables& texts = ProcessTexts();
    // The hint comes before the file dialog, and the extraction goes on once its box is closed.
    if (SuccessorHintDue(TodayDayNumber()))
        ShowMessageBox(BoxKind::Information, FromUtf8(texts[TextVariable::txtSuccessorHint]));

    // A name taken from the document goes through SafeFileName, but a path chosen earlier is
    // proposed unchanged.
    const std::string strProposed =
        bolExtractNameIsPath_ ? extraction_.strExtractName : SafeFileName(extraction_.strExtractName);
    // saveDialog_, when set, takes the place of the file dialog. Nothing or an empty path means
    // cancelled, and the target then keeps its name.
    const std::optional<std::string> strPath = saveDialog_ ? saveDialog_(*this, *kind, strProposed)
                                                           : AskForExtractionFile(*this, *kind, strProposed);
    if (!strPath || strPath->empty())
        return;
    // Stored before the file is written, so after a failure too the next try on this target
    // proposes the same path.
    extraction_.strExtractName = *strPath;
    bolExtractNameIsPath_ = true;

    // A successful extraction is not reported: only a failure is.
    const std::string strError = ExtractToFile(*document_, extraction_, *strPath);
    if (!strError.empty()) {
        // The order counts: the error is the first value for the text's placeholders and the path
        // the second.
        const std::string_view values[] = {strError, *strPath};
        ShowMessageBox(BoxKind::Failure,
                       FromUtf8(FillPlaceholders(texts[TextVariable::txtAnErrorOccuredWhileCreating], values, "\r\n")));
    }
}

}  // namespace quillmark
