// A parser window over a main window of the tests' own: its commands, messages
// and pane shares are recorded, files it opens are listed, failure boxes are
// collected and web addresses are not handed to a browser.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QUrl>

#include "parserwindow/IParserWindowHost.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "tests/parserwindow/ParserDocumentTestSupport.h"

namespace quillmark::testing {

class FakeHost : public IParserWindowHost {
public:
    FakeCommands commands;
    RecordingMessages messages;
    PaneShares panes;
    std::vector<std::string> colOpened;

    CommandStates& Commands() override { return commands; }
    MessageSink& Messages() override { return messages; }
    PaneShares& Panes() override { return panes; }
    void ProcessFile(const std::string& strFilename) override { colOpened.push_back(strFilename); }
};

class ParserWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProcessSettings() = Settings{};
        ProcessTexts().ApplyLanguage(1, 1);
    }
    void TearDown() override { ProcessSettings() = Settings{}; }

    // A window as the main window creates it, with the recorders attached.
    std::unique_ptr<frmParserWindow> MakeWindow()
    {
        auto window = std::make_unique<frmParserWindow>(host);
        window->SetMessageBox([this](QWidget&, frmParserWindow::BoxKind kind, const QString& strText) {
            (kind == frmParserWindow::BoxKind::Failure ? colFailureBoxes : colInformationBoxes) << strText;
        });
        window->SetLinkOpener([this](const QUrl& url) {
            colOpenedLinks << url.toString(QUrl::FullyEncoded);
            return bolLinksOpen;
        });
        return window;
    }

    // A document of two pages of text.
    std::string WriteDocument(const std::string& strName = "doc.afp")
    {
        AfpBuilder afp;
        afp.add(sf::BDT, name8("INVOICES"));
        afp.textPage("PAGE0001", {"Dear customer,", "your invoice"});
        afp.textPage("PAGE0002", {"Total: 42.00"});
        afp.add(sf::EDT, name8("INVOICES"));
        const auto path = dir / strName;
        afp.writeTo(path);
        return path.string();
    }

    // A file large enough for several progress steps of the parse.
    std::string WriteLargeDocument()
    {
        AfpBuilder afp;
        afp.add(sf::BDT, name8("LARGE"));
        for (int i = 0; i < 4000; ++i)
            afp.add(sf::NOP, ebcdic500("a comment of some forty characters ....."));
        afp.add(sf::EDT, name8("LARGE"));
        const auto path = dir / "large.afp";
        afp.writeTo(path);
        return path.string();
    }

    TempDir dir;
    FakeHost host;
    QStringList colFailureBoxes;
    QStringList colInformationBoxes;
    QStringList colOpenedLinks;
    bool bolLinksOpen = true;
};

}  // namespace quillmark::testing
