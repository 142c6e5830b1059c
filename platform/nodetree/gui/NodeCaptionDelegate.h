// Draws a node caption with its mark-up: bold when the caption asks for it,
// in its colour (the model's ForegroundRole), with the node's picture.
#pragma once

#include <QStyledItemDelegate>

namespace quillmark {

class NodeCaptionDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace quillmark
