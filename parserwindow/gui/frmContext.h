// The one-line popup that a right-button release over the structure tree
// opens: a label with the Extract command's text, which runs the command of
// its parser window when clicked. The popup closes when it loses the focus
// (a click elsewhere), and at the latest when the command has run; it deletes
// itself when closed.
#pragma once

#include <QFrame>

class QLabel;

namespace quillmark {

class IParserWindow;

class frmContext : public QFrame {
    Q_OBJECT

public:
    explicit frmContext(QWidget* parent);

    // Places the label at the top left corner and sizes the popup to the
    // label's width and height plus 120 twips each; call after setting the
    // label's text.
    void Form_Load();
    QLabel* lblContextMenu() const { return lblContextMenu_; }
    // Closes the popup and runs the Extract command of myPWindow.
    void lblContextMenu_Click();

    // The parser window whose command the label runs.
    IParserWindow* myPWindow = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* lblContextMenu_;
};

}  // namespace quillmark
