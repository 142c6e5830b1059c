/*
 * Shows guide pages in a window of their own. The menu command works out the file, finds or makes
 * the window as a direct child of the main window and hands it the path; the window comes to the
 * front only when the file can be read. Clicked links return to the window's own handler, which
 * picks the outside browser or loads the page.
 */
#include "shell/gui/frmHelp.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "parserwindow/IParserDocumentView.h"
#include "parserwindow/ParseTexts.h"
#include "platform/gui/QtText.h"
#include "platform/os/UserFolders.h"
#include "settings/ProcessTexts.h"
#include "shell/HelpFile.h"
#include "shell/gui/OpenInBrowser.h"

namespace quillmark {

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("frmHelp");
    setWindowTitle("Quillmark");
    resize(820, 680);
    brwHelp = new QTextBrowser(this);
    brwHelp->setObjectName("brwHelp");
    // Without this the text browser would follow a clicked link itself, besides the handler
    // connected below.
    brwHelp->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(brwHelp);
    connect(brwHelp, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "http" || url.scheme() == "https")
            OpenInBrowser(this, url.toString().toStdString());
        else
            brwHelp->setSource(url);
    });
    connect(brwHelp, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(brwHelp->documentTitle().isEmpty() ? "Quillmark" : brwHelp->documentTitle()); });
}

bool frmHelp::ShowHelpFile(const std::filesystem::path& pthFile)
{
    const QString strFile = QString::fromStdString(pthFile.string());
    const QFileInfo info(strFile);
    // A path that exists but is a folder or unreadable is reported as 70, a missing one as 53.
    if (!info.isFile() || !info.isReadable()) {
        // The vocabulary's "could not be opened" text, with the reason.
        const std::string strText = FileCouldNotBeOpenedText(
            ProcessTexts(), pthFile.string(), info.exists() ? "70" : "53", info.exists() ? "Permission denied" : "File not found", "\n");
        QMessageBox::critical(parentWidget() != nullptr ? parentWidget() : this, FromUtf8(strStopTitle),
                              FromUtf8(strText));
        return false;
    }
    brwHelp->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    show();
    raise();
    activateWindow();
    return true;
}

void mnuHelpHelp_Click(QWidget& main)
{
    // The vocabulary names the guide of the program language.
    const std::filesystem::path pthFile =
        HelpFilePath(ProgramFolder(), ProcessTexts()[TextVariable::txtQuillmarkHelpHlp]);
    // The name set in the constructor is the search key. Closing only hides the window, so a later
    // call finds it again.
    auto* window = main.findChild<frmHelp*>("frmHelp", Qt::FindDirectChildrenOnly);
    if (window == nullptr)
        window = new frmHelp(&main);
    window->ShowHelpFile(pthFile);
}

}  // namespace quillmark
