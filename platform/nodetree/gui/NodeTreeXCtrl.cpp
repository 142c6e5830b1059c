#include "platform/nodetree/gui/NodeTreeXCtrl.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include "platform/nodetree/INodeTreeListener.h"
#include "platform/nodetree/gui/NodeCaptionDelegate.h"
#include "platform/nodetree/gui/NodeTreeModel.h"

namespace quillmark {

// The control's share of the tree's events: what the view must follow.
class NodeTreeXCtrl::Listener : public INodeTreeListener {
public:
    explicit Listener(NodeTreeXCtrl& control) : control_(control) {}
    void OnSelChange(TreeItemId node) override { control_.ShowSelection(node); }
    void OnExpanded(TreeItemId node) override { control_.ShowExpanded(node, true); }
    void OnCollapsed(TreeItemId node) override { control_.ShowExpanded(node, false); }
    void NodeFocused(TreeItemId node) override { control_.ShowFocused(node); }
    void UpdateBegun() override { control_.SuspendPainting(); }
    void UpdateEnded() override { control_.ResumePainting(); }

private:
    NodeTreeXCtrl& control_;
};

namespace {

// Keeps a flag set for the life of the guard.
class FlagGuard {
public:
    explicit FlagGuard(bool& bolFlag) : bolFlag_(bolFlag), bolOld_(bolFlag) { bolFlag_ = true; }
    ~FlagGuard() { bolFlag_ = bolOld_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& bolFlag_;
    bool bolOld_;
};

int ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return NodeTreeXCtrl::LeftButton;
    case Qt::RightButton: return NodeTreeXCtrl::RightButton;
    case Qt::MiddleButton: return NodeTreeXCtrl::MiddleButton;
    default: return 0;
    }
}

int ShiftNumber(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? NodeTreeXCtrl::ShiftMask : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? NodeTreeXCtrl::CtrlMask : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? NodeTreeXCtrl::AltMask : 0);
}

}  // namespace

NodeTreeXCtrl::NodeTreeXCtrl(QWidget* parent)
    : QTreeView(parent), ownTree_(std::make_unique<NodeTreeX>()), tree_(ownTree_.get())
{
    Attach();
}

NodeTreeXCtrl::NodeTreeXCtrl(NodeTreeX& tree, QWidget* parent) : QTreeView(parent), tree_(&tree)
{
    Attach();
}

NodeTreeXCtrl::~NodeTreeXCtrl()
{
    tree_->RemoveListener(*listener_);
    setModel(nullptr);
}

void NodeTreeXCtrl::Attach()
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);
    setIconSize(QSize(16, 16));
    setItemDelegate(new NodeCaptionDelegate(this));

    model_ = std::make_unique<NodeTreeModel>(*tree_, images_);
    setModel(model_.get());
    listener_ = std::make_unique<Listener>(*this);
    tree_->AddListener(*listener_);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { ViewExpanded(index, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { ViewExpanded(index, false); });

    // Take over what the tree holds already: expanded nodes (parents before
    // their children, as tree order has them) and the selection.
    FlagGuard guard(bolFromTree_);
    for (TreeItemId id = tree_->GetFirstNode(); id != 0; id = tree_->GetNext(id)) {
        if (tree_->Expanded(id))
            expand(model_->IndexOf(id));
    }
    if (tree_->Selected() != 0)
        selectionModel()->setCurrentIndex(model_->IndexOf(tree_->Selected()), QItemSelectionModel::ClearAndSelect);
}

void NodeTreeXCtrl::ShowSelection(TreeItemId id)
{
    FlagGuard guard(bolFromTree_);
    if (id == 0) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model_->IndexOf(id);
    if (currentIndex() != index || !selectionModel()->isSelected(index))
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (bolFromView_)
        return;  // the user picked it: it is in sight
    if (tree_->Updating())
        pendingScroll_ = id;
    else
        scrollTo(index);
}

void NodeTreeXCtrl::ShowExpanded(TreeItemId id, bool bolExpanded)
{
    // While the tree is updated, the view takes all expansions in one step
    // when the update ends (see SyncExpansion).
    if (tree_->Updating()) {
        bolExpansionPending_ = true;
        return;
    }
    const QModelIndex index = model_->IndexOf(id);
    if (isExpanded(index) == bolExpanded)
        return;
    FlagGuard guard(bolFromTree_);
    setExpanded(index, bolExpanded);
}

void NodeTreeXCtrl::ShowFocused(TreeItemId id)
{
    FlagGuard guard(bolFromTree_);
    const QModelIndex index = model_->IndexOf(id);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (tree_->Updating())
        pendingScroll_ = id;
    else
        scrollTo(index);
}

void NodeTreeXCtrl::SuspendPainting()
{
    // The rows are laid out again only when the update adds or expands some
    // (rowsInserted, SyncExpansion): an update that changes no row, such as
    // the dump's between two yields, costs nothing however many rows show.
    setUpdatesEnabled(false);
}

void NodeTreeXCtrl::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // With a layout pending, inserted rows are only noted; the rows are laid
    // out once, when the view is next shown.
    if (tree_->Updating())
        scheduleDelayedItemsLayout();
    QTreeView::rowsInserted(parent, start, end);
}

void NodeTreeXCtrl::SyncExpansion()
{
    FlagGuard guard(bolFromTree_);
    // With a layout pending, expanding and collapsing only note the index;
    // the rows are laid out once, at the end.
    scheduleDelayedItemsLayout();
    for (TreeItemId id = tree_->GetFirstNode(); id != 0; id = tree_->GetNext(id)) {
        if (!tree_->HasChildren(id))
            continue;
        const QModelIndex index = model_->IndexOf(id);
        const bool bolExpanded = tree_->Expanded(id);
        if (isExpanded(index) != bolExpanded)
            setExpanded(index, bolExpanded);
    }
    executeDelayedItemsLayout();
}

void NodeTreeXCtrl::ResumePainting()
{
    if (bolExpansionPending_) {
        bolExpansionPending_ = false;
        SyncExpansion();
    }
    setUpdatesEnabled(true);
    const TreeItemId id = pendingScroll_;
    pendingScroll_ = 0;
    if (id != 0 && tree_->Contains(id))
        scrollTo(model_->IndexOf(id));
}

void NodeTreeXCtrl::ViewExpanded(const QModelIndex& index, bool bolExpanded)
{
    const TreeItemId id = NodeTreeModel::ItemIdOf(index);
    if (bolFromTree_ || id == 0)
        return;
    FlagGuard guard(bolFromView_);
    tree_->SetExpanded(id, bolExpanded);
}

void NodeTreeXCtrl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (bolFromTree_)
        return;
    const QModelIndexList colSelected = selectionModel()->selectedRows();
    if (colSelected.isEmpty()) {
        // The user cannot take the selection away (Ctrl+click): show the tree's again.
        if (tree_->Selected() != 0) {
            FlagGuard guard(bolFromTree_);
            selectionModel()->select(model_->IndexOf(tree_->Selected()),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return;
    }
    FlagGuard guard(bolFromView_);
    tree_->SetSelected(NodeTreeModel::ItemIdOf(colSelected.front()), true);
}

void NodeTreeXCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The right button selects the node under the mouse, and nothing else.
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void NodeTreeXCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    const int intButton = ButtonNumber(event->button());
    if (intButton != 0) {
        const QPointF point = event->position();
        emit MouseUp(intButton, ShiftNumber(event->modifiers()), static_cast<float>(point.x()),
                     static_cast<float>(point.y()));
    }
}

void NodeTreeXCtrl::focusInEvent(QFocusEvent* event)
{
    QTreeView::focusInEvent(event);
    emit GotFocus();
}

}  // namespace quillmark
