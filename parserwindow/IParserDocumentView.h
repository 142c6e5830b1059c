// What a parser document asks of the window that shows it (or of the batch
// run that has no window): the progress bar, counts and Cancel button of the
// parse, the yield to the event loop, the failure and information boxes,
// unloading, the tree's focus, showing a selected node and opening the preview.
//
// Every member has an empty default, so a view overrides only what it needs.
// All calls arrive on the document's thread, from inside the document's call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/nodetree/TreeItemId.h"

namespace quillmark {

// Titles of the document's failure and information boxes, the same in every language.
inline constexpr std::string_view strStopTitle = "Stop";
inline constexpr std::string_view strInformationTitle = "Information";

// The counts of a running or ended parse, with the texts of the window's
// count labels.
struct ParseProgress {
    // Bytes of the file processed so far, and the file's size (the progress
    // bar runs from 0 to the size; its value is the bytes processed less one).
    std::int64_t lngProcessedBytes = 0;
    std::int64_t lngFileSize = 0;
    // Structured fields found and pages met so far.
    std::int64_t lngSFCount = 0;
    std::int32_t lngPageCount = 0;
    // The texts of lblSFCount ("1,234 SF") and lblPageCount ("12 P.").
    std::string strSFCount;
    std::string strPageCount;
};

class IParserDocumentView {
public:
    virtual ~IParserDocumentView() = default;

    // The walk over the file begins: the progress bar from 0 to lngFileSize,
    // at 0, shown.
    virtual void ParseStarted(std::int64_t /*lngFileSize*/) {}
    // A progress step, at most once per 65,536 bytes of the file: the bar's
    // value (lngProcessedBytes - 1) and the count labels.
    virtual void ParseProgressed(const ParseProgress& /*progress*/) {}
    // Asked before each progress step: whether it is shown now (the tree
    // brought up to date and ParseProgressed called) or only the yield
    // follows. A window shows about ten steps a second whatever the size of
    // the file; the default shows every step.
    virtual bool ProgressDue() { return true; }
    // The one point of a long operation at which the interface may process
    // its pending events (a Cancel click, a close request, a selection in
    // the tree). The document refuses to start another long operation while
    // one runs, so nothing started here runs nested on the document.
    virtual void YieldToInterface() {}
    // The walk ended: the progress bar back at its minimum and hidden; the
    // count labels show the fields described and the pages met.
    virtual void ParseEnded(const ParseProgress& /*counts*/) {}

    // The Cancel button of a long operation (which the Esc key presses while
    // it is shown) is shown or hidden.
    virtual void SetCancelVisible(bool /*bolVisible*/) {}
    // A failure box: the text, the critical-stop icon, an OK button and the
    // title strStopTitle.
    virtual void ShowFailureBox(std::string_view /*strText*/) {}
    // An information box: the text, the information icon, an OK button and
    // the title strInformationTitle. A view without a window (batch mode)
    // shows nothing.
    virtual void ShowInformationBox(std::string_view /*strText*/) {}
    // The window unloads itself (its file is missing or too large).
    virtual void UnloadWindow() {}
    // The tree gets the keyboard focus.
    virtual void FocusTree() {}
    // Shows the node as the tree's selection handler does (properties, bytes,
    // page): the parse calls it for the selected node when it has ended.
    virtual void ShowSelection(TreeItemId /*lngItemId*/) {}
    // Opens the preview pane (closes it when it is shown); asked once per
    // parse, when the first page is met and the user wants the preview.
    virtual void ShowPreview() {}
};

}  // namespace quillmark
