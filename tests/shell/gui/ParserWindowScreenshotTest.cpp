// Writes a picture of the main window with a parsed fixture file: its tree,
// the formatted properties of a selected field and the counts, into the
// build folder (screenshots/kestrin-parser-window.png), for looking at.
#include <gtest/gtest.h>

#include <filesystem>

#include <QLabel>
#include <QPixmap>

#include "parserwindow/gui/PropertyPane.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "settings/ProcessTexts.h"
#include "settings/gui/frmMessages.h"
#include "tests/shell/gui/MainWindowTestSupport.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

using namespace quillmark::testing;

// A Link Logical Element with a hyperlink to the address.
Bytes Hyperlink(std::string_view strAddress)
{
    Bytes address(strAddress.begin(), strAddress.end());
    const Bytes fqn = triplet(0x02, Bytes{0xDE, 0x20} + address);
    return Bytes{0x01, 0x00} + be16(static_cast<std::uint16_t>(3 + fqn.size())) + Bytes{0x03} + fqn;
}

TEST_F(MainWindowTest, ParserWindowScreenshot)
{
    ProcessTexts().ApplyLanguage(1, 1);
    ProcessSettings().intMessageWindow = 0;
    TempDir dir;
    AfpBuilder afp;
    afp.add(sf::BDT, name8("INVOICES"));
    afp.textPage("PAGE0001", {"Dear customer,", "please find your invoice enclosed."});
    afp.add(0xD3B490, Hyperlink("www.example.com/invoices/2024-0042"));
    afp.textPage("PAGE0002", {"Total: 1,234.56 EUR"});
    afp.textPage("PAGE0003", {"Thank you."});
    afp.add(sf::EDT, name8("INVOICES"));
    afp.add(sf::EPG, name8("STRAY"));  // an End field without its Begin: marked red
    const std::string strFile = (dir / "invoice-run.afp").string();
    afp.writeTo(strFile);

    MainWindowWithParserWindows main;
    frmMainWindow& window = main.window;
    window.resize(1100, 720);
    window.show();
    window.ProcessFile(strFile);
    auto* parser = dynamic_cast<frmParserWindow*>(window.ActiveParserWindow());
    ASSERT_NE(parser, nullptr);

    NodeTreeX& tree = parser->nodeTreeStructure();
    const TreeItemId document = tree.FindNodeOnPath("0^0", "^", NodeTreeX::kPathByIndex);
    tree.SetExpanded(document, true);
    tree.SetExpanded(tree.FindNodeOnPath("0^0^1", "^", NodeTreeX::kPathByIndex), true);
    tree.SetExpanded(tree.FindNodeOnPath("0^0^3", "^", NodeTreeX::kPathByIndex), true);
    tree.SetExpanded(tree.FindNodeOnPath("0^0^2", "^", NodeTreeX::kPathByIndex), true);
    const TreeItemId link = tree.FindNodeOnPath("0^0^2^0", "^", NodeTreeX::kPathByIndex);
    ASSERT_NE(link, 0);
    tree.SetSelected(link, true);
    QApplication::processEvents();
    EXPECT_FALSE(parser->txtProperties()->LinkText().isEmpty());
    EXPECT_EQ(parser->lblSFCount()->text(), "31 SF");
    EXPECT_EQ(parser->lblPageCount()->text(), "3 P.");

    const std::filesystem::path pthFolder = std::filesystem::path(QUILLMARK_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(pthFolder);
    const QPixmap picture = window.grab();
    ASSERT_TRUE(picture.save(QString::fromStdString((pthFolder / "kestrin-parser-window.png").string())));
    window.close();
}

}  // namespace
}  // namespace quillmark
