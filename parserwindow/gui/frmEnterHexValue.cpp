#include "parserwindow/gui/frmEnterHexValue.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "parserwindow/HexEditor.h"

namespace quillmark {

frmEnterHexValue::frmEnterHexValue(QChar chTyped, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmEnterHexValue");
    setWindowTitle(" Hex");
    setModal(true);
    txtHexValue_ = new QLineEdit(this);
    txtHexValue_->setObjectName("txtHexValue");
    txtHexValue_->setFrame(false);
    txtHexValue_->setAlignment(Qt::AlignCenter);
    txtHexValue_->setMaxLength(static_cast<int>(HexEntry::kMaximumLength));
    QFont font = txtHexValue_->font();
    font.setBold(true);
    txtHexValue_->setFont(font);
    txtHexValue_->installEventFilter(this);
    // Only the entry field shows: a little wider and higher than it.
    const int intWidth = txtHexValue_->fontMetrics().horizontalAdvance("WWWW") + 8;
    txtHexValue_->setFixedWidth(intWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(txtHexValue_);
    setFixedSize(sizeHint());

    timHexTimer_ = new QTimer(this);
    timHexTimer_->setObjectName("timHexTimer");
    timHexTimer_->setSingleShot(true);
    timHexTimer_->setInterval(HexEntry::kAutoAcceptMilliseconds);
    connect(timHexTimer_, &QTimer::timeout, this, &frmEnterHexValue::accept);
    connect(txtHexValue_, &QLineEdit::textChanged, this, [this] { txtHexValue_Change(); });
    // Enter is the OK button's, Esc (QDialog's own) the Cancel button's.
    connect(txtHexValue_, &QLineEdit::returnPressed, this, &frmEnterHexValue::accept);

    if (const std::optional<char> chDigit = HexEntry::FilterKey(chTyped.unicode()))
        txtHexValue_->setText(QString(QChar(*chDigit)));
    txtHexValue_->setCursorPosition(static_cast<int>(txtHexValue_->text().size()));
}

void frmEnterHexValue::txtHexValue_Change()
{
    // The auto-accept waits for two digits; a shorter entry stops it.
    if (HexEntry::AutoAcceptRuns(txtHexValue_->text().toStdString()))
        timHexTimer_->start();
    else
        timHexTimer_->stop();
}

bool frmEnterHexValue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtHexValue_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString strText = key->text();
        // Characters other than the digits are dropped; keys without a
        // character (Backspace, Enter, Esc, the arrows) keep their work.
        if (strText.size() == 1 && strText[0].isPrint()) {
            const std::optional<char> chDigit = HexEntry::FilterKey(strText[0].unicode());
            if (!chDigit)
                return true;
            if (*chDigit != strText[0].unicode()) {
                txtHexValue_->insert(QString(QChar(*chDigit)));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmEnterHexValue::accept()
{
    timHexTimer_->stop();
    strHexValue_ = QString::fromStdString(HexEntry::AcceptedDigits(txtHexValue_->text().toStdString()));
    QDialog::accept();
}

void frmEnterHexValue::reject()
{
    timHexTimer_->stop();
    strHexValue_.clear();
    QDialog::reject();
}

std::optional<QString> frmEnterHexValue::Ask(QChar chTyped, QWidget* owner)
{
    frmEnterHexValue dialog(chTyped, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.lblHexValue().isEmpty())
        return std::nullopt;
    return dialog.lblHexValue();
}

}  // namespace quillmark
