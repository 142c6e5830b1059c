// The preview pane of a parser window: the viewing engine's view in the frame
// picViewFrame, the engine document of the window's file, and the two
// directions of following: a tree selection moves the preview to the node's
// page; paging in the preview selects the node of the page shown after a
// pause of one second. The flags keep the two directions from triggering each
// other. The toolbar's zoom, fit, rotate and print commands work on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QObject>

#include "viewengine/gui/VEView.h"

class QFrame;
class QPrinter;
class QTimer;
class QWidget;

namespace quillmark {

class IParserWindowHost;
class IVEDocument;
class ParserDocument;

class PreviewPane : public QObject, public VEViewListener {
    Q_OBJECT

public:
    // The delay of the preview-to-tree selection.
    static constexpr int kSelectDelay = 1000;
    static constexpr std::int16_t kInitialZoom = 50;

    // Shows the print dialog for the printer with the page range from..to
    // proposed within 1..maxPage; false when the user cancelled. On return
    // from and to hold the pages to print.
    using PrintDialogHook = std::function<bool(QPrinter& printer, int& from, int& to, int maxPage)>;

    // `setPaneVisible` shows or hides the frame and lays the window out again.
    PreviewPane(IParserWindowHost& host, ParserDocument& document, QFrame& frame, QWidget& window,
                std::function<void(bool)> setPaneVisible);
    ~PreviewPane() override;

    void SetPrintDialog(PrintDialogHook hook) { printDialog_ = std::move(hook); }

    // The commands of the window.
    void ShowPreview();
    void FitToSize(std::int16_t intSizeWidth);
    void ViewRotate(std::int16_t intDegrees);
    void ViewZoomLevel(std::int16_t intZoomChange);
    void ViewZoom100();
    void ViewPrint();

    // The tree selected a node on page lngPage (0 for none).
    void ShowPageOfNode(std::int32_t lngPage);
    // The window unloads: the document is released.
    void Release();

    bool Visible() const;
    VEView& View() { return *view_; }
    const std::shared_ptr<IVEDocument>& objDocument() const { return objDocument_; }
    std::int16_t intZoomLevel() const { return intZoomLevel_; }
    bool bolSelectingFromPreview() const { return bolSelectingFromPreview_; }
    QTimer& ViewTimer() { return *viewTimer_; }

    // The events.
    void CurrentPageNumberChanged() override;
    void ViewTimer_Timer();

private:
    void ShowButtons(bool bolVisible);
    // Failure handling: empties the document (unless kept), hides the pane, reports.
    void Fail(bool bolKeepDocument);

    IParserWindowHost& host_;
    ParserDocument& document_;
    QFrame& frame_;
    QWidget& window_;
    std::function<void(bool)> setPaneVisible_;
    PrintDialogHook printDialog_;
    VEView* view_ = nullptr;
    QTimer* viewTimer_ = nullptr;
    std::shared_ptr<IVEDocument> objDocument_;
    std::int16_t intZoomLevel_ = kInitialZoom;
    bool bolNavigatingPreview_ = false;
    bool bolSelectingFromPreview_ = false;
};

}  // namespace quillmark
