/*
 * Passes the bar's size changes and dropped files on as signals, Resized and FilesDropped, and
 * leaves placing the controls to the receiver. A drop that yields no files raises no signal.
 */
#include "parserwindow/gui/StatusBar.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include "parserwindow/gui/FileDrops.h"

namespace quillmark {

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("picStatusBar");
    setAcceptDrops(true);
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit Resized();
}

void StatusBar::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(*event); }

void StatusBar::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(*event); }

void StatusBar::dropEvent(QDropEvent* event)
{
    if (const QStringList colFiles = TakeDroppedFiles(*event); !colFiles.isEmpty())
        emit FilesDropped(colFiles);
}

}  // namespace quillmark
