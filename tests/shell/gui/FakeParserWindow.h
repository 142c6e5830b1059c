// A parser window for the main window's tests: it shows a tree and a text,
// records the calls the main window makes, and can refuse to close.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTextEdit>
#include <QWidget>

#include "parserwindow/IParserWindow.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"

namespace quillmark::testing {

// Stands in for a real parser window without reading a file: the commands only append to colCalls,
// and the two flags steer the outcome of a parse and of a close. Caption, SetCaption and
// nodeTreeStructure leave no entry.
class FakeParserWindow : public QWidget, public IParserWindow {
public:
    FakeParserWindow()
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* splitter = new QSplitter(this);
        nodeTreeStructure_ = new NodeTreeXCtrl(splitter);
        txtProperties = new QTextEdit(splitter);
        txtProperties->setReadOnly(true);
        splitter->addWidget(nodeTreeStructure_);
        splitter->addWidget(txtProperties);
        // The indexes follow the order of the addWidget calls: 0 is the tree, 1 the text, which
        // has the larger stretch factor.
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 7);
        layout->addWidget(splitter);
    }

    std::string Caption() const override { return windowTitle().toStdString(); }
    void SetCaption(const std::string& strCaption) override { setWindowTitle(QString::fromStdString(strCaption)); }

    // Adds the same seven nodes whatever the file name is, and does so even when bolParses is
    // false, so a failed parse still leaves a tree with its root selected. The tree is not cleared
    // first; a second call adds the nodes again.
    bool ProcessAFPFile(const std::string& strFilename) override
    {
        colCalls.push_back("ProcessAFPFile " + strFilename);
        NodeTreeX& tree = nodeTreeStructure_->Tree();
        const TreeItemId root = tree.Add(0, "file.afp", 0, 0);
        const TreeItemId group = tree.Add(root, "<color=#8080FF><b>BDT", 0, 0);
        tree.Add(group, "BDT Begin Document", 2, 2);
        const TreeItemId page = tree.Add(group, "<color=#8080FF><b>BPG", 0, 0);
        tree.Add(page, "BPG Begin Page", 2, 2);
        tree.Add(page, "EPG End Page", 2, 2);
        tree.Add(group, "EDT End Document", 2, 2);
        tree.SetSelected(root, true);
        return bolParses;
    }
    void SaveDump(const std::string& strSaveName) override { colCalls.push_back("SaveDump " + strSaveName); }
    void ExpandAll() override { colCalls.push_back("ExpandAll"); }
    void extractResourceFromContextMenu() override { colCalls.push_back("extractResourceFromContextMenu"); }
    void ShowPreview() override { colCalls.push_back("ShowPreview"); }
    void cmdCancel_Click() override { colCalls.push_back("cmdCancel_Click"); }
    void ViewRotate(std::int16_t intDirection) override { colCalls.push_back("ViewRotate " + std::to_string(intDirection)); }
    void FitToSize(std::int16_t intMode) override { colCalls.push_back("FitToSize " + std::to_string(intMode)); }
    void ViewZoomLevel(std::int16_t intPercent) override
    {
        colCalls.push_back("ViewZoomLevel " + std::to_string(intPercent));
    }
    void ViewZoom100() override { colCalls.push_back("ViewZoom100"); }
    void ViewPrint() override { colCalls.push_back("ViewPrint"); }
    void SaveHexChanges(bool bolWithoutAsking) override
    {
        // The flag is written as a digit, so a call with true is recorded as "SaveHexChanges 1".
        colCalls.push_back(bolWithoutAsking ? "SaveHexChanges 1" : "SaveHexChanges 0");
    }
    NodeTreeX& nodeTreeStructure() override { return nodeTreeStructure_->Tree(); }
    void nodeTreeStructure_OnSelChange(TreeItemId lngItemId) override
    {
        colCalls.push_back("OnSelChange " + std::to_string(lngItemId));
    }

    // One entry per recorded call, oldest first: the name, then a space and the argument if there
    // is one. ViewRotate(90) becomes "ViewRotate 90".
    std::vector<std::string> colCalls;
    // Returned by ProcessAFPFile, so it must be set before the file is processed.
    bool bolParses = true;
    bool bolRefusesClose = false;
    QTextEdit* txtProperties = nullptr;

protected:
    // An ignored close event keeps the widget open and makes close() return false; the flag is
    // read anew at each attempt.
    void closeEvent(QCloseEvent* event) override
    {
        if (bolRefusesClose)
            event->ignore();
        else
            event->accept();
    }

private:
    // Owned by the splitter through Qt's parent chain, so it is not deleted here; references from
    // nodeTreeStructure() must not outlive this window.
    NodeTreeXCtrl* nodeTreeStructure_ = nullptr;
};

}  // namespace quillmark::testing
