// An item model over a NodeTreeX: one column, one row per node, addressed by
// the node's item id. It follows the tree's change notifications and never
// copies the tree, so it serves millions of nodes.
//
// A node's caption is shown without its mark-up: DisplayRole is the text
// behind the tags, ForegroundRole the tag's colour, CaptionBoldRole the bold
// tag. DecorationRole is the node's picture: its selected image while it is
// selected (when it has one), else its image; a node that shows the closed
// folder shows the open one while it is expanded.
#pragma once

#include <cstdint>

#include <QAbstractItemModel>
#include <QColor>

#include "platform/nodetree/INodeTreeListener.h"
#include "platform/nodetree/NodeTreeX.h"
#include "platform/nodetree/TreeItemId.h"
#include "platform/nodetree/gui/TreeImageList.h"

namespace quillmark {

class NodeTreeModel : public QAbstractItemModel, private INodeTreeListener {
    Q_OBJECT

public:
    enum Role {
        CaptionBoldRole = Qt::UserRole + 1,  // bool
        ImageIndexRole,                      // int: the picture shown, -1 for none
        ItemIdRole,                          // int: the node's item id
    };

    // The model listens to the tree until it is destroyed; the tree and the
    // images must outlive it.
    NodeTreeModel(NodeTreeX& tree, const TreeImageList& images, QObject* parent = nullptr);
    ~NodeTreeModel() override;

    NodeTreeX& Tree() const { return tree_; }

    // The index of a node; invalid for 0 and for an id that names no node.
    QModelIndex IndexOf(TreeItemId id) const;
    // The node of an index; 0 for an invalid index.
    static TreeItemId ItemIdOf(const QModelIndex& index);
    // The image index a node shows (see above).
    std::int32_t ShownImage(TreeItemId id) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void NodeAboutToBeAdded(TreeItemId parent, std::int32_t row) override;
    void NodeAdded(TreeItemId node) override;
    void NodeAboutToBeRemoved(TreeItemId parent, std::int32_t row) override;
    void NodeRemoved(TreeItemId parent) override;
    void NodeChanged(TreeItemId node) override;
    void TreeAboutToBeCleared() override;
    void TreeCleared() override;
    void OnExpanded(TreeItemId node) override;
    void OnCollapsed(TreeItemId node) override;
    void OnSelChange(TreeItemId node) override;
    void UpdateEnded() override;

    void ImageMayHaveChanged(TreeItemId node);

    NodeTreeX& tree_;
    const TreeImageList& images_;
    TreeItemId selected_ = 0;  // the node whose picture the selection changed
    // A node changed while the tree was being updated: the view is told once,
    // when the update ends (it repaints then anyway).
    bool bolChangedInUpdate_ = false;
};

}  // namespace quillmark
