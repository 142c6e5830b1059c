// The status bar of a parser window (picStatusBar): it holds the progress
// bar, the counts and the Cancel button, which the window places whenever the
// bar's size changes, and takes dropped files.
#pragma once

#include <QWidget>

namespace quillmark {

class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent);

signals:
    void Resized();
    void FilesDropped(const QStringList& colFiles);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace quillmark
