/*
 * Shows code pages as list rows and turns the selected row into a number. Each row carries its
 * number in the user role, so the row text is never parsed back. Init must fill the list before
 * the dialog is shown; selection changes then switch OK on and off, and OK or Cancel stores the
 * result in lngThisCodepage_ before closing.
 */
#include "settings/gui/frmCodepage.h"

#include "settings/gui/DialogButtons.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace quillmark {

namespace {

// Design size of the dialog and of its list, in pixels (15 twips each).
constexpr int intDialogWidth = 281;
constexpr int intDialogHeight = 268;
constexpr int intListHeight = 173;
constexpr int intMargin = 16;

}  // namespace

frmCodepage::frmCodepage(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmCodepage");
    // A fixed frame with a title only: no system menu, no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("Code page");

    lstCodepage = new QListWidget(this);
    lstCodepage->setObjectName("lstCodepage");
    lstCodepage->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCodepage->setMinimumHeight(intListHeight);

    QHBoxLayout* layButtons = MakeOkCancelRow(this, btnOK, btnCancel);
    auto* layMain = new QVBoxLayout(this);
    layMain->setContentsMargins(intMargin, intMargin, intMargin, intMargin);
    layMain->addWidget(lstCodepage);
    layMain->addLayout(layButtons);

    connect(btnOK, &QPushButton::clicked, this, &frmCodepage::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmCodepage::btnCancel_Click);
    connect(lstCodepage, &QListWidget::itemSelectionChanged, this, &frmCodepage::lstCodepage_SelectionChanged);
    setFixedSize(intDialogWidth, intDialogHeight);
}

frmCodepage::~frmCodepage() = default;

void frmCodepage::SetCaptions(const QString& strCaption, const QString& strOK, const QString& strCancel)
{
    setWindowTitle(strCaption);
    btnOK->setText(strOK);
    btnCancel->setText(strCancel);
}

void frmCodepage::Init(int32_t lngCP)
{
    lngThisCodepage_ = lngCP;
    // The conversions object is kept for later calls, while the list is rebuilt at each one.
    if (!objCPConversions)
        objCPConversions.emplace();
    lstCodepage->clear();
    int intWidestRow = 0;
    const QFontMetrics fntMetrics(lstCodepage->font());
    for (int32_t lngNumber : objCPConversions->AvailableCodepages()) {
        std::string strSymbol, strType, strLongName;
        objCPConversions->GetSpecificCPInfo(lngNumber, strSymbol, strType, strLongName);
        auto* itmRow = new QListWidgetItem(QString::fromStdString(strSymbol + ", " + strType + ", " + strLongName),
                                           lstCodepage);
        itmRow->setData(Qt::UserRole, lngNumber);
        intWidestRow = std::max(intWidestRow, fntMetrics.horizontalAdvance(itmRow->text()));
    }
    // Wide enough for the longest row as the list draws it (with its item
    // margins), so that no name is cut.
    intWidestRow = std::max(intWidestRow, lstCodepage->sizeHintForColumn(0));
    // Room beside the text, including a vertical scroll bar. With a widest row of 300, a frame of
    // 1 and a bar of 16, this is 2 + 8 + 16 = 26, and the width becomes 300 + 26 + 32 = 358
    // instead of 281.
    const int intListFrame = 2 * lstCodepage->frameWidth() + 8 + lstCodepage->verticalScrollBar()->sizeHint().width();
    setFixedSize(std::max(intDialogWidth, intWidestRow + intListFrame + 2 * intMargin), intDialogHeight);
    SelectCodepage(lngCP);
    // Called directly because a list left without a selection may send no signal, and OK would
    // keep its earlier state.
    lstCodepage_SelectionChanged();
}

int32_t frmCodepage::SelectedCodepage() const
{
    const QList<QListWidgetItem*> colSelected = lstCodepage->selectedItems();
    // Zero stands for no selection, which the callers tell apart by testing for numbers above
    // zero.
    return colSelected.isEmpty() ? 0 : colSelected.front()->data(Qt::UserRole).toInt();
}

bool frmCodepage::SelectCodepage(int32_t lngCP)
{
    for (int i = 0; i < lstCodepage->count(); ++i) {
        QListWidgetItem* itmRow = lstCodepage->item(i);
        if (itmRow->data(Qt::UserRole).toInt() == lngCP) {
            lstCodepage->setCurrentItem(itmRow);
            lstCodepage->scrollToItem(itmRow);
            return true;
        }
    }
    // An earlier choice must not survive a number that was not found.
    lstCodepage->clearSelection();
    return false;
}

void frmCodepage::lstCodepage_SelectionChanged()
{
    // The dialog cannot be confirmed without a selected code page.
    btnOK->setEnabled(SelectedCodepage() > 0);
}

void frmCodepage::btnOK_Click()
{
    const int32_t lngSelected = SelectedCodepage();
    // Guards direct calls; the number from Init then stays and the dialog remains open.
    if (lngSelected <= 0)
        return;
    lngThisCodepage_ = lngSelected;
    done(QDialog::Accepted);
}

void frmCodepage::btnCancel_Click()
{
    lngThisCodepage_ = 0;
    done(QDialog::Rejected);
}

void frmCodepage::reject()
{
    // Goes through done() rather than QDialog::reject, so the number is zeroed first and this
    // override is not entered again.
    btnCancel_Click();
}

}  // namespace quillmark
