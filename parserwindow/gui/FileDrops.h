// Files dropped on the parser window's panes: only local files count, in the
// order of the drop; any other dropped data is ignored.
#pragma once

#include <QStringList>

class QDropEvent;
class QMimeData;

namespace quillmark {

// The local files of dropped data, in order; empty for other data.
QStringList DroppedFiles(const QMimeData& data);
// A drag (enter or move) is accepted when it carries files, else ignored.
void AcceptFileDrag(QDropEvent& event);
// The files of a drop, which is accepted when it has any and ignored otherwise.
QStringList TakeDroppedFiles(QDropEvent& event);

}  // namespace quillmark
