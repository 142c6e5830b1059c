// A divider between two panes of a parser window (imgDivider, imgDivider2,
// imgDivider3): a thin bar with a sizing mouse pointer. While the left button
// is held, every mouse move reports where the divider would go, measured
// from the parent's left edge (a vertical divider) or top edge (a horizontal
// one); the window decides whether it moves there. A divider that takes
// files hands on the files dropped on it.
#pragma once

#include <QWidget>

namespace quillmark {

class PaneDivider : public QWidget {
    Q_OBJECT

public:
    // Vertical: a bar between panes side by side, moved left and right.
    PaneDivider(Qt::Orientation orientation, bool bolTakesFiles, QWidget* parent);

signals:
    // The pointer's position in the parent's coordinates, across the bar.
    void Dragged(int intPosition);
    void FilesDropped(const QStringList& colFiles);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Qt::Orientation orientation_;
};

}  // namespace quillmark
