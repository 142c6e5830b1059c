/*
 * Carries the model's bold role into the style option that captions are measured and painted with.
 */
#include "platform/nodetree/gui/NodeCaptionDelegate.h"

#include "platform/nodetree/gui/NodeTreeModel.h"

namespace quillmark {

void NodeCaptionDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(NodeTreeModel::CaptionBoldRole).toBool()) {
        option->font.setBold(true);
        // The metrics were taken from the plain font and do not follow it.
        option->fontMetrics = QFontMetrics(option->font);
    }
}

}  // namespace quillmark
