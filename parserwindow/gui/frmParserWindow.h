// The parser window: the child window of the main window that shows one open
// AFP file, a view over its ParserDocument.
//
// Panes: the structure tree (left), the property pane (middle), the preview
// pane (right) and the hex panel (bottom), separated by dividers that the
// user drags, laid out by the process's pane shares; the status bar at the
// bottom holds the parse's progress bar, the field and page counts and the
// Cancel button. The hex panel is an empty frame that stays hidden until its
// content is built; the layout already counts it. The preview pane shows the
// file's pages through the viewing engine (PreviewPane).
//
// The window enables the main window's file commands when it opens and
// disables them when the last parser window closes. While a long operation
// of its document runs, a close request is refused and cancels the operation
// instead; the parse lets the interface process its events at every progress
// step. Files dropped on the property pane, the two vertical dividers or the
// status bar are opened through the main window (each in a new process).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "parserwindow/Extraction.h"
#include "parserwindow/IParserWindow.h"
#include "parserwindow/IParserWindowHost.h"
#include "parserwindow/ParserDocument.h"
#include "parserwindow/ParserWindowLayout.h"
#include "parserwindow/gui/frmContext.h"

class QFrame;
class QLabel;
class QMdiArea;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QUrl;

namespace quillmark {

class HexPanel;
class NodeTreeXCtrl;
class PaneDivider;
class PreviewPane;
class PropertyPane;
class StatusBar;

class frmParserWindow : public QWidget, public IParserWindow {
    Q_OBJECT

public:
    // The document's message boxes: a failure ("Stop", critical icon) or an
    // information ("Information"), each with an OK button, over the window.
    enum class BoxKind { Failure, Information };
    using MessageBoxHook = std::function<void(QWidget& parent, BoxKind kind, const QString& strText)>;
    // Hands a web address to the desktop's handler; true when it was taken.
    using LinkOpener = std::function<bool(const QUrl& url)>;

    // Runs the load step: the panes, the status bar, the commands of the
    // main window. The host must outlive the window.
    explicit frmParserWindow(IParserWindowHost& host, QWidget* parent = nullptr);
    ~frmParserWindow() override;

    // Tests replace the message boxes and the web browser.
    void SetMessageBox(MessageBoxHook box) { messageBox_ = std::move(box); }
    // The box that the window shows for a failure or an information: a web
    // address in the text begins a line of its own, so that it is never
    // broken across two.
    static std::unique_ptr<QMessageBox> MessageBoxFor(QWidget& parent, BoxKind kind, const QString& strText);
    void SetLinkOpener(LinkOpener opener) { linkOpener_ = std::move(opener); }

    // ---- IParserWindow ----
    std::string Caption() const override;
    void SetCaption(const std::string& strCaption) override;
    bool ProcessAFPFile(const std::string& strFilename) override;
    void SaveDump(const std::string& strSaveName) override;
    void ExpandAll() override;
    void extractResourceFromContextMenu() override;
    void ShowPreview() override;
    void cmdCancel_Click() override;
    void ViewRotate(std::int16_t intDirection) override;
    void FitToSize(std::int16_t intMode) override;
    void ViewZoomLevel(std::int16_t intPercent) override;
    void ViewZoom100() override;
    void ViewPrint() override;
    NodeTreeX& nodeTreeStructure() override;
    void nodeTreeStructure_OnSelChange(TreeItemId lngItemId) override;
    // Settles the hex panel's pending edits (asking unless bolWithoutAsking).
    void SaveHexChanges(bool bolWithoutAsking) override;
    // The content of the hex panel picHex.
    HexPanel* HexView() const { return hexPanel_; }

    ParserDocument& Document() { return *document_; }

    // ---- Controls ----
    NodeTreeXCtrl* TreeControl() const { return nodeTreeStructure_; }
    PropertyPane* txtProperties() const { return txtProperties_; }
    PaneDivider* imgDivider() const { return imgDivider_; }
    PaneDivider* imgDivider2() const { return imgDivider2_; }
    PaneDivider* imgDivider3() const { return imgDivider3_; }
    QFrame* picViewFrame() const { return picViewFrame_; }
    PreviewPane& Preview() { return *preview_; }
    QFrame* picHex() const { return picHex_; }
    StatusBar* picStatusBar() const { return picStatusBar_; }
    QProgressBar* pgbProgress() const { return pgbProgress_; }
    QLabel* lblSFCount() const { return lblSFCount_; }
    QLabel* lblPageCount() const { return lblPageCount_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    // ---- Layout ----
    // The frame's sizes in pixels for this window's resolution.
    LayoutMetrics Metrics() const;
    // Shows or hides the preview pane or the hex panel and lays the window
    // out again although its size did not change.
    void SetPreviewPaneVisible(bool bolVisible);
    void SetHexPaneVisible(bool bolVisible);

    // ---- Event handling ----
    // The window became the active child: the preview commands follow its file.
    void Form_Activate();
    // Lays the panes out for the window's size (also after a change of panes).
    void Form_Resize();
    void picStatusBar_Resize();
    // A divider dragged to a position in the window (from its left or top edge).
    void imgDivider_MouseMove(int intPosition);
    void imgDivider2_MouseMove(int intPosition);
    void imgDivider3_MouseMove(int intPosition);
    // Opens the address that the link runs of the property pane spell.
    void txtProperties_Click();

    // ---- Extraction ----
    // Asks where to save an extraction of a kind, proposing a file name: the
    // chosen path, or none when the user cancelled.
    using SaveDialogHook = std::function<std::optional<std::string>(QWidget& parent, const ExtractionKind& kind,
                                                                     const std::string& strProposed)>;
    void SetSaveDialog(SaveDialogHook dialog) { saveDialog_ = std::move(dialog); }
    // A mouse button released over the tree (Button 2: the right one): the
    // extraction target of the selected node, the Extract command's caption
    // and state, and for the right button the popup at the pointer.
    void nodeTreeStructure_MouseUp(int Button, int Shift, float X, float Y);
    // The target of the last release over the tree.
    const ExtractionTarget& ExtractTarget() const { return extraction_; }
    // The popup while it is open.
    frmContext* ContextMenu() const { return frmContext_.data(); }
    // Dropped files: each in order through the main window's ProcessFile.
    void OpenDroppedFiles(const QStringList& colFiles);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class DocumentView;
    class TreeEvents;

    void Form_Load();
    // The unload steps, once the close guard let the window go.
    void Form_Unload();
    // The window that is moved and sized: the MDI frame, or this window alone.
    QWidget* OuterWindow();
    QMdiArea* ClientArea() const;
    // Parser windows of the main window that are still open, this one included.
    int OpenParserWindowCount() const;
    int TwipsToPixelsX(int intTwips) const;
    int TwipsToPixelsY(int intTwips) const;
    void ApplyHorizontalLayout();
    void ApplyVerticalLayout();
    // Runs both passes of the layout at the window's present size.
    void RelayOut();
    void ShowPreviewButtons(bool bolVisible);

    // The document's requests.
    void ShowMessageBox(BoxKind kind, const QString& strText);
    void UnloadWindow();

    // The Extract command's caption and tool tip, and its state.
    void ShowExtractCommand(const std::string& strText, bool bolEnabled);

    ExtractionTarget extraction_;
    // The target's name is the path chosen by the last extraction.
    bool bolExtractNameIsPath_ = false;
    SaveDialogHook saveDialog_;
    QPointer<frmContext> frmContext_;

    IParserWindowHost& host_;
    std::unique_ptr<ParserDocument> document_;
    std::unique_ptr<DocumentView> view_;
    std::unique_ptr<TreeEvents> treeEvents_;
    std::unique_ptr<PreviewPane> preview_;
    MessageBoxHook messageBox_;
    LinkOpener linkOpener_;

    NodeTreeXCtrl* nodeTreeStructure_ = nullptr;
    PaneDivider* imgDivider_ = nullptr;
    PropertyPane* txtProperties_ = nullptr;
    PaneDivider* imgDivider2_ = nullptr;
    QFrame* picViewFrame_ = nullptr;
    PaneDivider* imgDivider3_ = nullptr;
    QFrame* picHex_ = nullptr;
    HexPanel* hexPanel_ = nullptr;
    StatusBar* picStatusBar_ = nullptr;
    QProgressBar* pgbProgress_ = nullptr;
    QLabel* lblSFCount_ = nullptr;
    QLabel* lblPageCount_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

    // The outer size of the last horizontal and vertical layout pass.
    std::int32_t lngLastWidth_ = 0;
    std::int32_t lngLastHeight_ = 0;
    bool bolActivationWatched_ = false;
};

}  // namespace quillmark
