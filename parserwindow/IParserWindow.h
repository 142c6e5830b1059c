// What the main window (and the find) calls on a parser window: the window of
// one open file. The main window reaches its active parser window only through
// these members.
#pragma once

#include <cstdint>
#include <string>

#include "platform/nodetree/NodeTreeX.h"
#include "platform/nodetree/TreeItemId.h"

namespace quillmark {

class IParserWindow {
public:
    virtual ~IParserWindow() = default;

    // The window's caption: the full path of its file.
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& strCaption) = 0;

    // Parses the file into the window's tree; true when it was opened and
    // walked to its end or until the user cancelled.
    virtual bool ProcessAFPFile(const std::string& strFilename) = 0;
    // Writes the text dump of the tree to strSaveName.
    virtual void SaveDump(const std::string& strSaveName) = 0;
    // Expands every node of the tree.
    virtual void ExpandAll() = 0;
    // Extracts what the current selection lies in.
    virtual void extractResourceFromContextMenu() = 0;
    // Shows the preview pane when it is hidden, hides it when it is shown.
    virtual void ShowPreview() = 0;
    // Asks the running long operation (parse, dump, expand-all) to stop.
    virtual void cmdCancel_Click() = 0;
    // -1 turns the preview left, 1 right.
    virtual void ViewRotate(std::int16_t intDirection) = 0;
    // 2 fits the page width, 1 the whole page.
    virtual void FitToSize(std::int16_t intMode) = 0;
    // Changes the zoom by the given per cent (-20 or 20).
    virtual void ViewZoomLevel(std::int16_t intPercent) = 0;
    virtual void ViewZoom100() = 0;
    // Prints the page shown in the preview.
    virtual void ViewPrint() = 0;

    // The structure tree.
    virtual NodeTreeX& nodeTreeStructure() = 0;
    // Shows the properties, bytes and page of a node (the tree's selection handler).
    virtual void nodeTreeStructure_OnSelChange(TreeItemId lngItemId) = 0;
    // Settles the bytes edited in the hex panel and not yet written (asking
    // unless bolWithoutAsking), before another process reads the file.
    virtual void SaveHexChanges(bool /*bolWithoutAsking*/) {}
};

}  // namespace quillmark
