/*
 * Builds the about box from the vocabulary, the version data and fixed lines, and turns clicks on
 * its link labels into opened pages. The labels have no click signal, so the box installs itself
 * as their event filter; the filter finds the label's index and the click handler opens that
 * label's caption. The menu command replaces a box that is still open and lets Qt delete the new
 * one when it closes.
 */
#include "shell/gui/frmInformation.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "parserwindow/ProgramVersion.h"
#include "platform/gui/QtText.h"
#include "shell/gui/OpenInBrowser.h"

namespace quillmark {

namespace {

// The maker's details of the about box: the street and the town as they are
// written in every language, the country and the lines on the maker in the
// program language.
constexpr std::string_view kAddress[] = {"Kestrelweg 12", "20095 Hamburg"};
constexpr TextVariable kCountry = TextVariable::txtMakerCountry;
constexpr TextVariable kMessage[] = {TextVariable::txtToolsForPrintStreams, TextVariable::txtMadeToLookInsideAFPFiles};
constexpr std::string_view kMakerAddress = "https://www.torvane.example/";

// The parent owns the label. Labels of one group get the same object name, so a search by name for
// a single child does not tell them apart; the arrays do.
QLabel* Label(QWidget* parent, const char* name, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

// The date is cut up by position: characters 3 and 4 are the month, 0 and 1 the day, 6 to 9 the
// year. So "DD.MM.YYYY" becomes "MM/DD/YYYY" for every language but 2.
std::string LastChangeLine(const TextVariables& texts, std::int16_t intLanguage)
{
    // strLastChangeDate is "DD.MM.YYYY".
    const std::string_view date = strLastChangeDate;
    std::string shown(date);
    // The length test protects the cuts below, as substr throws when it starts beyond the end. A
    // date of another length is shown unchanged.
    if (intLanguage != 2 && date.size() == 10)
        shown = std::string(date.substr(3, 2)) + "/" + std::string(date.substr(0, 2)) + "/" +
                std::string(date.substr(6, 4));
    return std::string(texts[TextVariable::txtLastChange]) + ": " + shown;
}

frmInformation::frmInformation(const TextVariables& texts, std::int16_t intLanguage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName("frmInformation");
    setWindowTitle("Information");
    // The constructor leaves the lifetime to its caller; mnuHelpAbout_Click switches deletion on
    // close on.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* left = new QVBoxLayout;
    auto* Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(48, 48));
    lblTitle = Label(this, "lblTitle", "Quillmark", true);
    lblVersion = Label(this, "lblVersion", "Version " + FromUtf8(strProgramVersion));
    lblLastChange = Label(this, "lblLastChange", FromUtf8(LastChangeLine(texts, intLanguage)));
    auto* head = new QHBoxLayout;
    head->addWidget(Image1);
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblVersion);
    titles->addWidget(lblLastChange);
    head->addLayout(titles, 1);

    auto* Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    lblCompany = Label(this, "lblCompany", FromUtf8(strMakerName), true);
    left->addWidget(lblCompany);
    // Three labels for two fixed lines: indexes 0 and 1 take kAddress, index 2 takes the country
    // from the vocabulary.
    for (std::size_t i = 0; i < lblAddress.size(); ++i) {
        lblAddress[i] =
            Label(this, "lblAddress", FromUtf8(i < std::size(kAddress) ? kAddress[i] : texts[kCountry]));
        left->addWidget(lblAddress[i]);
    }
    lblInternet = Label(this, "lblInternet", "Internet:");
    left->addSpacing(8);
    left->addWidget(lblInternet);
    // The order here is the Index of lblHomepage_Click, and there must be an entry for each label
    // in lblHomepage.
    const std::string_view addresses[] = {texts[TextVariable::txtWebsiteAddress], kMakerAddress};
    for (std::size_t i = 0; i < lblHomepage.size(); ++i) {
        lblHomepage[i] = Label(this, "lblHomepage", FromUtf8(addresses[i]));
        lblHomepage[i]->setStyleSheet("color: blue; text-decoration: underline;");
        lblHomepage[i]->setCursor(Qt::PointingHandCursor);
        // The caption is the address; a click opens it.
        lblHomepage[i]->setTextFormat(Qt::PlainText);
        // The events of the label pass through eventFilter first; without this line a click would
        // do nothing.
        lblHomepage[i]->installEventFilter(this);
        left->addWidget(lblHomepage[i]);
    }
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    // The program's own icon as the maker's logo.
    const QIcon logo = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    // An icon may deliver a pixmap smaller than asked for, so it is scaled to fit 64 by 64 with
    // its proportions kept.
    imgLogo->setPixmap(logo.pixmap(64, 64).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgLogo->setAlignment(Qt::AlignCenter);
    right->addWidget(imgLogo);
    for (std::size_t i = 0; i < lblMessage.size(); ++i) {
        // The third line stays empty.
        lblMessage[i] =
            Label(this, "lblMessage", i < std::size(kMessage) ? FromUtf8(texts[kMessage[i]]) : QString(), true);
        lblMessage[i]->setAlignment(Qt::AlignCenter);
        right->addWidget(lblMessage[i]);
    }
    right->addStretch(1);

    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* halves = new QHBoxLayout;
    halves->addLayout(left, 1);
    halves->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(Line1);
    layout->addLayout(halves);
    layout->addLayout(buttons);
    // The box always takes the size its contents ask for, so longer texts of another language
    // widen it and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmInformation::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, since only mouse events may be read as
    // QMouseEvent.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < lblHomepage.size(); ++i)
            if (watched == lblHomepage[i]) {
                lblHomepage_Click(static_cast<int>(i));
                // The click is used up here and does not go on to the label.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmInformation::lblHomepage_Click(int Index)
{
    // The method is public, so an index from outside is checked before it reaches the array.
    if (Index < 0 || Index >= static_cast<int>(lblHomepage.size()))
        return;
    const QString strAddress = lblHomepage[static_cast<std::size_t>(Index)]->text();
    if (strAddress.isEmpty())
        return;
    // A link that cannot be opened gives the same message as the Help menu's Website.
    OpenInBrowser(this, strAddress.toStdString());
}

// At most one box is a child of the main window: an open one is deleted first, and deleting the
// null of a failed search does nothing. A new box sits in front without blocking the main window.
void mnuHelpAbout_Click(QWidget& main, const TextVariables& texts, std::int16_t intLanguage)
{
    // The box is made anew, so it shows the program language of the moment.
    delete main.findChild<frmInformation*>("frmInformation", Qt::FindDirectChildrenOnly);
    auto* box = new frmInformation(texts, intLanguage, &main);
    // Closing by button, Esc or title bar then frees the box, so no hidden boxes gather under the
    // main window.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace quillmark
