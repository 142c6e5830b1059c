#include "shell/gui/frmFind.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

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
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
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
    setFixedSize(Px(6855), Px(2160));
    setModal(true);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(Px(240), Px(240), Px(720), Px(720));
    Image1->setPixmap(QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_FileDialogContentsView))
                          .pixmap(Px(720), Px(720)));
    Image1->setScaledContents(true);

    lblHint = new QLabel(FromUtf8(texts[TextVariable::txtPleaseEnterYourSearchCriteria]), this);
    lblHint->setObjectName("lblHint");
    lblHint->setGeometry(Px(1320), Px(360), Px(3375), Px(615));
    lblHint->setWordWrap(true);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(Px(5160), Px(240), Px(1455), Px(495));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(FromUtf8(texts[TextVariable::txtCancel]), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(Px(5160), Px(960), Px(1455), Px(495));

    chkNOPOnly = new QCheckBox(FromUtf8(texts[TextVariable::txtSearchNOPsOnly]), this);
    chkNOPOnly->setObjectName("chkNOPOnly");
    chkNOPOnly->setGeometry(Px(240), Px(1200), Px(2055), Px(300));
    chkTLEOnly = new QCheckBox(FromUtf8(texts[TextVariable::txtSearchTLEsOnly]), this);
    chkTLEOnly->setObjectName("chkTLEOnly");
    chkTLEOnly->setGeometry(Px(2640), Px(1200), Px(2175), Px(300));

    TxtSearchText = new QLineEdit(this);
    TxtSearchText->setObjectName("TxtSearchText");
    TxtSearchText->setGeometry(Px(240), Px(1620), Px(6375), Px(345));

    connect(cmdOK, &QPushButton::clicked, this, &frmFind::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFind::cmdCancel_Click);
    TxtSearchText->setFocus();
}

void frmFind::cmdOK_Click() { accept(); }

void frmFind::cmdCancel_Click()
{
    TxtSearchText->clear();
    QDialog::reject();
}

// Esc and the close button act as Cancel.
void frmFind::reject() { cmdCancel_Click(); }

void mnuEditFind_Click(frmMainWindow& main, RunState& run, const TextVariables& texts)
{
    {
        frmFind dialog(texts, &main);
        dialog.TxtSearchText->setText(FromUtf8(run.strSearchText));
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
    if (run.strSearchText.empty()) {
        mnuEditFind_Click(main, run, texts);
        return;
    }
    auto* window = dynamic_cast<frmParserWindow*>(main.ActiveParserWindow());
    if (window == nullptr)
        return;
    FindResult result;
    {
        const WaitCursor cursor;
        // Selecting the hit in the tree raises the window's selection handler,
        // which shows the node's properties, bytes and page.
        result = FindNextInTree(window->Document(),
                                FindCriteria{run.strSearchText, run.bolSearchNOPOnly, run.bolSearchTLEOnly}, {});
    }
    if (result.end == FindEnd::NoMoreItems)
        QMessageBox::information(&main, FromUtf8(strInformationTitle),
                                 FromUtf8(texts[TextVariable::txtNoMoreItemsFound]));
}

}  // namespace quillmark
