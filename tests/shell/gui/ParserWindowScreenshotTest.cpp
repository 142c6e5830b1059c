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
    // The resource list, when the file names resources, comes before the document.
    const bool bolResourceList =
        tree.Text(tree.FindNodeOnPath("0^0", "^", NodeTreeX::kPathByIndex)).find("Resource list") != std::string_view::npos;
    const std::string strDocument = bolResourceList ? "0^1" : "0^0";
    const auto at = [&](std::string_view strPath) {
        return tree.FindNodeOnPath(strDocument + std::string(strPath), "^", NodeTreeX::kPathByIndex);
    };
    tree.SetExpanded(at(""), true);
    tree.SetExpanded(at("^1"), true);
    tree.SetExpanded(at("^3"), true);
    tree.SetExpanded(at("^2"), true);
    // The link field's triplet with the web address, below its repeating group.
    const TreeItemId linkField = at("^2");
    ASSERT_NE(linkField, 0);
    bool bolLinkShown = false;
    for (TreeItemId id = tree.GetFirstChild(linkField); id != 0 && !bolLinkShown; id = tree.GetNext(id)) {
        if (tree.Parent(id) != linkField && tree.Parent(tree.Parent(id)) != linkField)
            break;
        tree.MakeVisible(id);
        tree.SetSelected(id, true);
        QApplication::processEvents();
        bolLinkShown = !parser->txtProperties()->LinkText().isEmpty();
    }
    EXPECT_TRUE(bolLinkShown);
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
