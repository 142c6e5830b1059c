// The small modal dialog in which a byte is entered as two hexadecimal digits
// (frmEnterHexValue): only its entry field shows, under a title bar wide
// enough for its caption. Enter accepts what the field holds, Esc and the
// close box cancel; once the field holds two digits, the dialog accepts by
// itself after a moment, unless the entry becomes shorter again before.
//
// While it runs (exec, Ask) the dialog takes the input of the whole program:
// the window system moves the keyboard to it only a moment after it appears,
// so the digits typed quickly after the first still reach the window that
// had the keyboard; they belong to the entry and go there. Clicks and other
// input of the other windows are dropped, as a modal dialog has them.
#pragma once

#include <optional>

#include <QDialog>
#include <QString>

class QLineEdit;
class QTimer;

namespace quillmark {

class frmEnterHexValue : public QDialog {
    Q_OBJECT

public:
    // The field starts with the typed character, upper-cased, and the caret behind it.
    frmEnterHexValue(QChar chTyped, QWidget* owner);

    QLineEdit* txtHexValue() const { return txtHexValue_; }
    QTimer* timHexTimer() const { return timHexTimer_; }
    // The two accepted digits (lblHexValue); empty after Cancel.
    const QString& lblHexValue() const { return strHexValue_; }

    // Shows the dialog over its owner and waits: the two digits, or nothing
    // after Cancel.
    static std::optional<QString> Ask(QChar chTyped, QWidget* owner);

    // Shows the dialog and waits until it is accepted or cancelled, taking
    // the program's input meanwhile (see above).
    int exec() override;
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The dialog is not minimised: while it runs it has the program's input.
    void changeEvent(QEvent* event) override;

private:
    class InputOfTheProgram;

    void txtHexValue_Change();

    QLineEdit* txtHexValue_ = nullptr;
    QTimer* timHexTimer_ = nullptr;
    QString strHexValue_;
};

}  // namespace quillmark
