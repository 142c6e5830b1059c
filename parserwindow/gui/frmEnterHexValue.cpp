#include "parserwindow/gui/frmEnterHexValue.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "parserwindow/HexEditor.h"

namespace quillmark {

// The input of the program's other windows while the dialog runs: keys go to
// the entry, everything else that a modal dialog keeps from them is dropped.
class frmEnterHexValue::InputOfTheProgram : public QObject {
public:
    explicit InputOfTheProgram(frmEnterHexValue& dialog) : dialog_(dialog) { qApp->installEventFilter(this); }
    ~InputOfTheProgram() override { qApp->removeEventFilter(this); }
    InputOfTheProgram(const InputOfTheProgram&) = delete;
    InputOfTheProgram& operator=(const InputOfTheProgram&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (Inside(watched))
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken: no shortcut of another window fires for a key of the entry.
            event->accept();
            return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                                static_cast<quint16>(key->count()));
            QCoreApplication::sendEvent(dialog_.txtHexValue_, &forwarded);
            return true;
        }
        case QEvent::Close:
            // The window system's close box of another window; the program's own closes pass.
            if (!event->spontaneous())
                return false;
            event->ignore();
            return true;
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

private:
    // The dialog, its controls and its window, or what is not an input target at all.
    bool Inside(QObject* watched) const
    {
        if (const auto* widget = qobject_cast<const QWidget*>(watched))
            return widget->window() == &dialog_;
        if (const auto* window = qobject_cast<const QWindow*>(watched))
            return window == dialog_.windowHandle();
        // QShortcut and QAction receive Shortcut events; other objects take no input.
        return !(qobject_cast<const QAction*>(watched) != nullptr || watched->inherits("QShortcut"));
    }

    frmEnterHexValue& dialog_;
};

frmEnterHexValue::frmEnterHexValue(QChar chTyped, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmEnterHexValue");
    setWindowTitle(" Hex");
    txtHexValue_ = new QLineEdit(this);
    txtHexValue_->setObjectName("txtHexValue");
    txtHexValue_->setFrame(false);
    txtHexValue_->setAlignment(Qt::AlignCenter);
    txtHexValue_->setMaxLength(static_cast<int>(HexEntry::kMaximumLength));
    QFont font = txtHexValue_->font();
    font.setBold(true);
    txtHexValue_->setFont(font);
    txtHexValue_->installEventFilter(this);
    // Only the entry field shows: a little wider and higher than it, and at
    // least as wide as the title bar needs for the caption beside the window
    // system's icon and buttons (each about as wide as the bar is high).
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int intTitleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                              4 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    txtHexValue_->setMinimumWidth(txtHexValue_->fontMetrics().horizontalAdvance("WWWW") + 8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(txtHexValue_);
    setFixedSize(sizeHint().expandedTo(QSize(intTitleWidth, 0)));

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

void frmEnterHexValue::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Some window systems offer a minimise button even where the dialog asks
    // for none; a minimised entry would take the keys out of sight.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            activateWindow();
        });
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

int frmEnterHexValue::exec()
{
    // Not modal to the toolkit, which would drop the keys that still reach
    // the owner's window: the dialog's own filter makes it modal instead.
    setModal(false);
    InputOfTheProgram input(*this);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    const QPointer<frmEnterHexValue> alive(this);
    show();
    raise();
    activateWindow();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    return alive ? result() : QDialog::Rejected;
}

std::optional<QString> frmEnterHexValue::Ask(QChar chTyped, QWidget* owner)
{
    frmEnterHexValue dialog(chTyped, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.lblHexValue().isEmpty())
        return std::nullopt;
    return dialog.lblHexValue();
}

}  // namespace quillmark
