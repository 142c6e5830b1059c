/*
 * Reports left-button drags as positions for the receiver to act on and never moves itself, so it
 * keeps no drag state: each move event is judged by the buttons it carries.
 */
#include "parserwindow/gui/PaneDivider.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

#include "parserwindow/gui/FileDrops.h"

namespace quillmark {

PaneDivider::PaneDivider(Qt::Orientation orientation, bool bolTakesFiles, QWidget* parent)
    : QWidget(parent), orientation_(orientation)
{
    setCursor(orientation == Qt::Vertical ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    setAcceptDrops(bolTakesFiles);
}

void PaneDivider::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // The event's position is relative to the bar, so the bar's own offset turns it into parent
    // coordinates. With a vertical bar at x 200, a pointer at 3 reports 203, and one dragged out
    // to -10 reports 190.
    const QPoint point = event->position().toPoint();
    emit Dragged(orientation_ == Qt::Vertical ? x() + point.x() : y() + point.y());
}

void PaneDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void PaneDivider::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(*event); }

void PaneDivider::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(*event); }

void PaneDivider::dropEvent(QDropEvent* event)
{
    if (!acceptDrops()) {
        event->ignore();
        return;
    }
    if (const QStringList colFiles = TakeDroppedFiles(*event); !colFiles.isEmpty())
        emit FilesDropped(colFiles);
}

}  // namespace quillmark
