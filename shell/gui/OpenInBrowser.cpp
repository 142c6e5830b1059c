/*
 * Hands an address to the desktop and shows the user an error box when that fails.
 */
#include "shell/gui/OpenInBrowser.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "parserwindow/IParserDocumentView.h"
#include "platform/gui/QtText.h"
#include "settings/ProcessTexts.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

bool OpenWebAddress(std::string_view strAddress)
{
    const QUrl url(FromUtf8(strAddress), QUrl::StrictMode);
    // An empty or malformed address counts as a failure and never reaches the desktop.
    if (strAddress.empty() || !url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

void OpenInBrowser(QWidget* parent, std::string_view strAddress)
{
    if (OpenWebAddress(strAddress))
        return;
    const std::string strText = clsSillyFunctions::ChangeString(
        ProcessTexts()[TextVariable::txtNoInternetBrowserHasBeen], "%1", strAddress);
    // Carriage returns are taken out because Qt breaks lines at a plain newline.
    QMessageBox::critical(parent, FromUtf8(strStopTitle), FromUtf8(strText).replace("\r\n", "\n"));
}

}  // namespace quillmark
