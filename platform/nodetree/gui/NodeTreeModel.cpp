/*
 * Presents the tree to Qt's views by translating between item ids and model indexes. An index
 * carries its node's id as internal id, so every query goes back to the tree and no node data is
 * held here. The tree's notifications come in as listener calls and leave as Qt's row, reset and
 * data signals; the begin and end calls must stay paired around the tree's own change. Changes
 * made during an update are gathered into one signal at its end.
 */
#include "platform/nodetree/gui/NodeTreeModel.h"

#include <QBrush>

#include "platform/nodetree/CaptionTags.h"
#include "platform/gui/QtText.h"

namespace quillmark {

namespace {

// The colour of "<color=clred>" is pure red, as the tag parser reports it.
QColor CaptionColor(const CaptionStyle& style)
{
    // fromRgb ignores the top byte and makes the colour opaque: 0xFF0000 gives solid red although
    // its alpha bits are 0.
    return QColor::fromRgb(static_cast<QRgb>(style.rgb));
}

}  // namespace

// Starting from the tree's present selection lets the first OnSelChange also refresh the node that
// was selected before the model existed.
NodeTreeModel::NodeTreeModel(NodeTreeX& tree, const TreeImageList& images, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), images_(images), selected_(tree.Selected())
{
    tree_.AddListener(*this);
}

NodeTreeModel::~NodeTreeModel() { tree_.RemoveListener(*this); }

QModelIndex NodeTreeModel::IndexOf(TreeItemId id) const
{
    if (!tree_.Contains(id))
        return {};
    // The row is asked of the tree each time, as it shifts when earlier siblings come or go; the
    // id stays the same.
    return createIndex(tree_.Row(id), 0, static_cast<quintptr>(id));
}

TreeItemId NodeTreeModel::ItemIdOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<TreeItemId>(index.internalId()) : 0;
}

std::int32_t NodeTreeModel::ShownImage(TreeItemId id) const
{
    std::int32_t intImage = tree_.ImageIndex(id);
    if (tree_.IsSelected(id) && tree_.SelectedIndex(id) >= 0)
        intImage = tree_.SelectedIndex(id);
    // Tested after the selection, so a selected image that is itself the closed folder also opens
    // with the node.
    if (intImage == TreeImageList::ClosedFolder && tree_.Expanded(id))
        intImage = TreeImageList::OpenFolder;
    return intImage;
}

QModelIndex NodeTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    const TreeItemId child = tree_.ChildAt(ItemIdOf(parent), row);
    return child == 0 ? QModelIndex() : createIndex(row, 0, static_cast<quintptr>(child));
}

QModelIndex NodeTreeModel::parent(const QModelIndex& child) const
{
    const TreeItemId id = ItemIdOf(child);
    // A top-level node has parent 0, for which IndexOf gives the invalid index, Qt's sign for the
    // root.
    return id == 0 ? QModelIndex() : IndexOf(tree_.Parent(id));
}

int NodeTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return tree_.ChildCount(ItemIdOf(parent));
}

int NodeTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool NodeTreeModel::hasChildren(const QModelIndex& parent) const
{
    const TreeItemId id = ItemIdOf(parent);
    // The root has children as soon as the tree holds any node, since the first one must be
    // top-level.
    return id == 0 ? tree_.Count() > 0 : tree_.HasChildren(id);
}

QVariant NodeTreeModel::data(const QModelIndex& index, int role) const
{
    const TreeItemId id = ItemIdOf(index);
    if (id == 0)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const CaptionStyle style = ParseCaptionTags(tree_.Text(id));
        return FromUtf8(style.text);
    }
    case Qt::ForegroundRole: {
        const CaptionStyle style = ParseCaptionTags(tree_.Text(id));
        return style.colored ? QVariant(QBrush(CaptionColor(style))) : QVariant();
    }
    case CaptionBoldRole:
        return ParseCaptionTags(tree_.Text(id)).bold;
    case Qt::DecorationRole: {
        const QIcon& icon = images_.Image(ShownImage(id));
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case ImageIndexRole:
        return ShownImage(id);
    case ItemIdRole:
        return id;
    default:
        return {};
    }
}

Qt::ItemFlags NodeTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void NodeTreeModel::NodeAboutToBeAdded(TreeItemId parent, std::int32_t row)
{
    // Sent before the tree changes, because Qt needs the old rows intact here; parent 0 becomes
    // the invalid index, the root.
    beginInsertRows(IndexOf(parent), row, row);
}

void NodeTreeModel::NodeAdded(TreeItemId) { endInsertRows(); }

void NodeTreeModel::NodeAboutToBeRemoved(TreeItemId parent, std::int32_t row)
{
    beginRemoveRows(IndexOf(parent), row, row);
}

void NodeTreeModel::NodeRemoved(TreeItemId) { endRemoveRows(); }

void NodeTreeModel::NodeChanged(TreeItemId node)
{
    if (tree_.Updating()) {
        bolChangedInUpdate_ = true;
        return;
    }
    const QModelIndex index = IndexOf(node);
    emit dataChanged(index, index);
}

void NodeTreeModel::UpdateEnded()
{
    if (!bolChangedInUpdate_)
        return;
    bolChangedInUpdate_ = false;
    // Spans the top-level rows: with 5 of them, rows 0 to 4. An empty tree has no valid index to
    // report.
    const int intRows = rowCount();
    if (intRows > 0)
        emit dataChanged(index(0, 0), index(intRows - 1, 0));
}

void NodeTreeModel::TreeAboutToBeCleared() { beginResetModel(); }

void NodeTreeModel::TreeCleared()
{
    // The old id names nothing after the clear, so the next selection must not treat it as the
    // previous one.
    selected_ = 0;
    endResetModel();
}

void NodeTreeModel::OnExpanded(TreeItemId node) { ImageMayHaveChanged(node); }

void NodeTreeModel::OnCollapsed(TreeItemId node) { ImageMayHaveChanged(node); }

void NodeTreeModel::OnSelChange(TreeItemId node)
{
    // The event names only the new node, yet the old one's picture changes too, so its id is kept
    // from the last call.
    const TreeItemId previous = selected_;
    selected_ = node;
    ImageMayHaveChanged(previous);
    ImageMayHaveChanged(node);
}

void NodeTreeModel::ImageMayHaveChanged(TreeItemId node)
{
    // The id may be 0 for no selection, or name a node removed since.
    if (tree_.Contains(node))
        NodeChanged(node);
}

}  // namespace quillmark
