// The property pane of a parser window (txtProperties): a read-only rich-text
// view that draws a node's property text with its bold, red and link runs,
// two tab stops on every line and a hanging indent at the first tab stop.
//
// A left click anywhere in the pane raises Click (the window opens the
// address of the link runs then); files dropped on the pane are handed on
// with FilesDropped, in the order of the drop; any other dropped data is ignored.
#pragma once

#include <string_view>

#include <QStringList>
#include <QTextEdit>

namespace quillmark {

class PropertyPane : public QTextEdit {
    Q_OBJECT

public:
    // The tab stops and the hanging indent, in twips.
    static constexpr int kFirstTabTwips = 1584;
    static constexpr int kSecondTabTwips = 4032;
    // The colours of the runs.
    static constexpr QRgb kBlack = 0xFF000000;
    static constexpr QRgb kRed = 0xFFFF0000;
    static constexpr QRgb kLinkBlue = 0xFF0000FF;

    explicit PropertyPane(QWidget* parent = nullptr);

    // Replaces the pane's content by the rendered property text (UTF-8, lines
    // ended by CR LF, with marker codes); the caret goes to the start.
    void RenderProperties(std::string_view strText);
    // The characters of the pane whose colour is exactly the link blue, in
    // order: the link runs joined. The selection is left as it is.
    QString LinkText() const;
    // The tab stops in pixels, for the pane's resolution.
    qreal FirstTabStop() const;
    qreal SecondTabStop() const;

signals:
    void Click();
    void FilesDropped(const QStringList& colFiles);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    qreal TwipsToPixels(int intTwips) const;
    void SetBlockFormats();
};

}  // namespace quillmark
