/*
 * Builds the modal search dialog and runs the two search commands of the main window. The first
 * command fills the dialog from the run state, waits for it to end, writes text and options back
 * and then passes on to the second, which searches the active document. The second passes back to
 * the first when there is no search text. They cannot call each other endlessly, because one hands
 * over only on a filled search text and the other only on an empty one.
 */
#include "shell/gui/frmFind.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "parserwindow/IParserDocumentView.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "platform/gui/QtText.h"
#include "shell/FindInTree.h"
#include "shell/RunState.h"
#include "shell/TextCase.h"
#include "shell/gui/frmMainWindow.h"

namespace quillmark {

namespace {

// Twips to pixels at 96 dots per inch.
constexpr int Px(int twips) { return twips / 15; }

// The hourglass while the search runs.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
    // does it on every way out of the block, an exception included.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away an override set by someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

frmFind::frmFind(const TextVariables& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName("frmFind");
    setWindowTitle(FromUtf8(texts[TextVariable::txtFindString]));
    setModal(true);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(Px(720), Px(720));
    // The theme's search icon is used where the desktop has one; otherwise the style's own picture
    // stands in.
    Image1->setPixmap(QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_FileDialogContentsView))
                          .pixmap(Px(720), Px(720)));
    Image1->setScaledContents(true);

    // The hint wraps within its designed width at least; its lines grow with the text.
    lblHint = new QLabel(FromUtf8(texts[TextVariable::txtPleaseEnterYourSearchCriteria]), this);
    lblHint->setObjectName("lblHint");
    lblHint->setWordWrap(true);
    lblHint->setMinimumWidth(Px(3375));
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    // As the default button it is pressed by Enter while the cursor is in the search text.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(FromUtf8(texts[TextVariable::txtCancel]), this);
    cmdCancel->setObjectName("cmdCancel");
    // 1455 by 495 twips are 97 by 33 pixels; a longer caption may still widen the button.
    for (QPushButton* button : {cmdOK, cmdCancel})
        button->setMinimumSize(Px(1455), Px(495));

    chkNOPOnly = new QCheckBox(FromUtf8(texts[TextVariable::txtSearchNOPsOnly]), this);
    chkNOPOnly->setObjectName("chkNOPOnly");
    chkTLEOnly = new QCheckBox(FromUtf8(texts[TextVariable::txtSearchTLEsOnly]), this);
    chkTLEOnly->setObjectName("chkTLEOnly");

    TxtSearchText = new QLineEdit(this);
    TxtSearchText->setObjectName("TxtSearchText");

    // The picture, the hint and the buttons above the two options and the
    // search text, as designed; every row as wide as its texts need in the
    // program language, the dialog never smaller than designed.
    auto* layButtons = new QVBoxLayout;
    layButtons->addWidget(cmdOK);
    layButtons->addSpacing(Px(225));
    layButtons->addWidget(cmdCancel);
    layButtons->addStretch();
    auto* layOptions = new QHBoxLayout;
    layOptions->addWidget(chkNOPOnly);
    layOptions->addSpacing(Px(345));
    layOptions->addWidget(chkTLEOnly);
    layOptions->addStretch();
    auto* layDialog = new QGridLayout(this);
    layDialog->setContentsMargins(Px(240), Px(240), Px(240), Px(240));
    layDialog->setHorizontalSpacing(Px(360));
    layDialog->addWidget(Image1, 0, 0, Qt::AlignTop);
    layDialog->addWidget(lblHint, 0, 1);
    layDialog->addLayout(layButtons, 0, 2);
    layDialog->addLayout(layOptions, 1, 0, 1, 3);
    layDialog->addWidget(TxtSearchText, 2, 0, 1, 3);
    layDialog->setColumnStretch(1, 1);
    // The layout must be worked out now, since its minimum sizes are read below, before the dialog
    // is first shown.
    layDialog->activate();
    // The width comes first, because the height of the wrapped hint depends on it. The lower
    // limits are 457 by 144 pixels (6855 / 15 and 2160 / 15).
    const int intWidth = std::max(Px(6855), layDialog->totalMinimumSize().width());
    const int intHeight = std::max(Px(2160), layDialog->totalHeightForWidth(intWidth));
    setFixedSize(intWidth, intHeight);

    connect(cmdOK, &QPushButton::clicked, this, &frmFind::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFind::cmdCancel_Click);
    TxtSearchText->setFocus();
}

void frmFind::cmdOK_Click() { accept(); }

void frmFind::cmdCancel_Click()
{
    // The emptied text is how the caller learns of a cancel: mnuEditFind_Click does not look at
    // the result of exec() and searches only when text is left.
    TxtSearchText->clear();
    // The base class must be named here. A plain reject() would reach the override, which calls
    // this method again without end.
    QDialog::reject();
}

// Esc and the close button act as Cancel.
void frmFind::reject() { cmdCancel_Click(); }

void mnuEditFind_Click(frmMainWindow& main, RunState& run, const TextVariables& texts)
{
    {
        // The inner block destroys the dialog before the search starts, so everything needed from
        // it is copied to the run state inside the block.
        frmFind dialog(texts, &main);
        dialog.TxtSearchText->setText(FromUtf8(run.strSearchText));
        // With the old text selected, typing replaces it and Enter repeats the search.
        dialog.TxtSearchText->selectAll();
        dialog.chkNOPOnly->setChecked(run.bolSearchNOPOnly);
        dialog.chkTLEOnly->setChecked(run.bolSearchTLEOnly);
        dialog.exec();
        run.strSearchText = UpperCaseText(dialog.TxtSearchText->text().toStdString());
        run.bolSearchNOPOnly = dialog.chkNOPOnly->isChecked();
        run.bolSearchTLEOnly = dialog.chkTLEOnly->isChecked();
    }
    if (!run.strSearchText.empty())
        mnuEditFindNext_Click(main, run, texts);
}

void mnuEditFindNext_Click(frmMainWindow& main, RunState& run, const TextVariables& texts)
{
    // After a cancelled dialog the text is still empty, but mnuEditFind_Click then does not come
    // back here.
    if (run.strSearchText.empty()) {
        mnuEditFind_Click(main, run, texts);
        return;
    }
    // The search needs the document of the concrete window class. The cast also gives null when no
    // window is open, and the command then does nothing.
    auto* window = dynamic_cast<frmParserWindow*>(main.ActiveParserWindow());
    if (window == nullptr)
        return;
    FindResult result;
    {
        // The block ends before the message box below, so the box appears with the normal cursor.
        const WaitCursor cursor;
        // Selecting the hit in the tree raises the window's selection handler,
        // which shows the node's properties, bytes and page.
        result = FindNextInTree(window->Document(),
                                FindCriteria{run.strSearchText, run.bolSearchNOPOnly, run.bolSearchTLEOnly}, {});
    }
    // Only the end of the tree is announced; every other result leaves without a box.
    if (result.end == FindEnd::NoMoreItems)
        QMessageBox::information(&main, FromUtf8(strInformationTitle),
                                 FromUtf8(texts[TextVariable::txtNoMoreItemsFound]));
}

}  // namespace quillmark
