// The help window: the user guide of the program language (HelpFile.h),
// shown in a text browser; links to other pages of the guide open in it,
// web addresses in the user's browser. A missing guide gives a message.
#pragma once

#include <cstdint>
#include <filesystem>

#include <QWidget>

class QTextBrowser;

namespace quillmark {

class frmHelp : public QWidget {
    Q_OBJECT

public:
    explicit frmHelp(QWidget* parent = nullptr);

    // Shows the guide at pthFile; false, after the "Stop" box naming the
    // file, when it cannot be read.
    bool ShowHelpFile(const std::filesystem::path& pthFile);

    QTextBrowser* brwHelp = nullptr;
};

// F1: the help window (one per main window, made on first use) with the
// guide of the program language from the program's folder.
void mnuHelpHelp_Click(QWidget& main);

}  // namespace quillmark
