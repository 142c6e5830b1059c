/*
 * Filters dropped data down to local files. The drag and drop handlers both ask this one filter,
 * so for the same data a drag is accepted exactly when its drop would deliver a file.
 */
#include "parserwindow/gui/FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace quillmark {

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList colFiles;
    if (!data.hasUrls())
        return colFiles;
    // Other addresses are skipped one by one.
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            colFiles << url.toLocalFile();
    }
    return colFiles;
}

void AcceptFileDrag(QDropEvent& event)
{
    if (!DroppedFiles(*event.mimeData()).isEmpty())
        event.acceptProposedAction();
    else
        event.ignore();
}

QStringList TakeDroppedFiles(QDropEvent& event)
{
    QStringList colFiles = DroppedFiles(*event.mimeData());
    if (colFiles.isEmpty())
        event.ignore();
    else
        event.acceptProposedAction();
    return colFiles;
}

}  // namespace quillmark
