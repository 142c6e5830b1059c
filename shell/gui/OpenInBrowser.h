// Web addresses go to the desktop's handler of web addresses, never into a
// command line.
#pragma once

#include <string_view>

class QWidget;

namespace quillmark {

// Opens the address in the user's web browser; true when a handler took it.
bool OpenWebAddress(std::string_view strAddress);

// The main window's OpenInBrowser: when no handler takes the address, the
// critical "Stop" box with txtNoInternetBrowserHasBeen, the address on its
// second line.
void OpenInBrowser(QWidget* parent, std::string_view strAddress);

}  // namespace quillmark
