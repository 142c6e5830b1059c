// The tree control: a view of a NodeTreeX that draws the captions with their
// mark-up and the nodes' pictures, keeps the tree's selection and expansion
// and the view's in step, and raises the mouse and focus events.
//
// Selecting a node with the keyboard or the mouse selects it in the tree,
// which raises the tree's OnSelChange once; a right-button press selects the
// node under the mouse first. Every mouse-button release raises MouseUp.
// Expanding or collapsing in the view sets the tree's Expanded (raising its
// OnExpanded and OnCollapsed); the tree's own changes show in the view.
// While the tree is updating (BeginUpdate to EndUpdate) the view does not
// repaint, and lays its rows out once afterwards when the update added or
// expanded rows (an update that changed none costs nothing).
#pragma once

#include <memory>

#include <QTreeView>

#include "platform/nodetree/INode.h"
#include "platform/nodetree/INodes.h"
#include "platform/nodetree/NodeTreeX.h"
#include "platform/nodetree/TreeItemId.h"
#include "platform/nodetree/gui/TreeImageList.h"

namespace quillmark {

class NodeTreeModel;

class NodeTreeXCtrl : public QTreeView {
    Q_OBJECT

public:
    // Mouse buttons and shift keys of MouseUp, as numbers.
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;
    static constexpr int MiddleButton = 4;
    static constexpr int ShiftMask = 1;
    static constexpr int CtrlMask = 2;
    static constexpr int AltMask = 4;

    // A control with a tree of its own.
    explicit NodeTreeXCtrl(QWidget* parent = nullptr);
    // A control that shows a tree owned elsewhere; the tree must outlive it.
    explicit NodeTreeXCtrl(NodeTreeX& tree, QWidget* parent = nullptr);
    ~NodeTreeXCtrl() override;

    NodeTreeX& Tree() { return *tree_; }
    NodeTreeModel& Model() { return *model_; }
    const TreeImageList& Images() const { return images_; }

    // Members of the control, as the tree offers them.
    INodes Items() { return tree_->Items(); }
    INode ExtractNode(TreeItemId id) { return tree_->ExtractNode(id); }
    TreeItemId Selected() const { return tree_->Selected(); }
    void FullCollapse() { tree_->FullCollapse(); }

signals:
    // A mouse button was released over the control. Button: 1 left, 2 right,
    // 4 middle; Shift: 1 shift, 2 ctrl, 4 alt, added; X and Y in pixels of
    // the control's client area.
    void MouseUp(int Button, int Shift, float X, float Y);
    // The control received the keyboard focus.
    void GotFocus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    class Listener;
    friend class Listener;

    void Attach();
    void ShowSelection(TreeItemId id);
    void ShowExpanded(TreeItemId id, bool bolExpanded);
    void ShowFocused(TreeItemId id);
    void SuspendPainting();
    void ResumePainting();
    void SyncExpansion();
    void ViewExpanded(const QModelIndex& index, bool bolExpanded);

    std::unique_ptr<NodeTreeX> ownTree_;
    NodeTreeX* tree_;
    TreeImageList images_;
    std::unique_ptr<NodeTreeModel> model_;
    std::unique_ptr<Listener> listener_;
    bool bolFromTree_ = false;     // the view is being set from the tree
    bool bolFromView_ = false;     // the tree is being set from the view
    TreeItemId pendingScroll_ = 0;  // a node to show once the update ends
    bool bolExpansionPending_ = false;  // nodes were expanded or collapsed during an update
};

}  // namespace quillmark
