/*
 * Shows one command as a label in a popup frame and runs it on a left-button release. The caller
 * sets the label's text, calls Form_Load, sets myPWindow and then shows the popup. Hiding clears
 * myPWindow, so a dismissed popup has no window left to call.
 */
#include "parserwindow/gui/frmContext.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "parserwindow/IParserWindow.h"

namespace quillmark {

namespace {
constexpr int kMarginTwips = 120;
}

frmContext::frmContext(QWidget* parent) : QFrame(parent, Qt::Popup), lblContextMenu_(new QLabel(this))
{
    setObjectName("frmContext");
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    lblContextMenu_->setObjectName("lblContextMenu");
    lblContextMenu_->setTextFormat(Qt::PlainText);
    lblContextMenu_->installEventFilter(this);
}

void frmContext::Form_Load()
{
    // The first "&" of the command text marks its access key, which the label does not show.
    QString strText = lblContextMenu_->text();
    if (const qsizetype k = strText.indexOf('&'); k >= 0)
        strText.remove(k, 1);
    lblContextMenu_->setText(strText);
    lblContextMenu_->adjustSize();
    // Twips are 1/1440 inch, and adding 720 rounds to the nearest pixel: at 96 dpi 120 twips give
    // 8 pixels, so the label sits at 4, 4.
    const int intMarginX = (kMarginTwips * logicalDpiX() + 720) / 1440;
    const int intMarginY = (kMarginTwips * logicalDpiY() + 720) / 1440;
    lblContextMenu_->move(intMarginX / 2, intMarginY / 2);
    resize(lblContextMenu_->width() + intMarginX, lblContextMenu_->height() + intMarginY);
}

void frmContext::lblContextMenu_Click()
{
    // Closing hides the popup, and hideEvent then clears myPWindow, so the pointer is copied
    // first.
    IParserWindow* window = myPWindow;
    myPWindow = nullptr;
    close();
    if (window != nullptr)
        window->extractResourceFromContextMenu();
}

bool frmContext::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblContextMenu_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lblContextMenu_Click();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void frmContext::hideEvent(QHideEvent* event)
{
    // Losing the focus hides the popup: it lets its window go and closes.
    myPWindow = nullptr;
    QFrame::hideEvent(event);
}

}  // namespace quillmark
