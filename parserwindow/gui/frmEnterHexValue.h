// The small modal dialog in which a byte is entered as two hexadecimal digits
// (frmEnterHexValue): only its entry field shows. Enter accepts what the field
// holds, Esc and the close box cancel; once the field holds two digits, the
// dialog accepts by itself after a moment, unless the entry becomes shorter
// again before.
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

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtHexValue_Change();

    QLineEdit* txtHexValue_ = nullptr;
    QTimer* timHexTimer_ = nullptr;
    QString strHexValue_;
};

}  // namespace quillmark
