// The main window with the viewing engine: its log reaches the messages
// window, and pictures of the parser window with the preview of two sample
// files are written into the build folder (screenshots/kestrin-preview-*.png).
#include <gtest/gtest.h>

#include <filesystem>

#include <QPixmap>

#include "parserwindow/gui/PreviewPane.h"
#include "parserwindow/gui/frmParserWindow.h"
#include "viewengine/gui/IVEDocument.h"
#include "settings/ProcessTexts.h"
#include "settings/gui/frmMessages.h"
#include "tests/shell/gui/MainWindowTestSupport.h"
#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

using namespace quillmark::testing;

// Sends four log calls straight to the main window and reads the rows they leave: two calls leave
// none, one leaves one row and the last leaves two.
TEST_F(MainWindowTest, TheViewersWarningsAndErrorsBecomeViewerRows)
{
    // At 0 the messages window stays hidden while rows arrive, which the visibility check below
    // relies on.
    ProcessSettings().intMessageWindow = 0;
    MainWindowWithParserWindows main;
    frmMainWindow& window = main.window;
    frmMessages& messages = main.messages;
    ASSERT_NE(window.DisplayMachine(), nullptr);
    // The same severity under number 2015 gets through further down, so it is the number 2014 that
    // keeps this one out. The next call is kept out by its severity.
    window.LogMessage("Quillmark", 2014, VELogSeverity::LogWarning, "dropped");
    window.LogMessage("Quillmark", 2015, VELogSeverity::LogInfo, "a note");
    EXPECT_EQ(messages.RowCount(), 0);
    EXPECT_FALSE(messages.isVisible());
    window.LogMessage("Quillmark", 2015, VELogSeverity::LogWarning, "a warning");
    // The line break splits this one error into two rows, so with the warning before it the count
    // is 1 + 2 = 3, and rows 1 and 2 both carry the error mark.
    window.LogMessage("Quillmark", 3001, VELogSeverity::LogError, "first line\r\nsecond line");
    ASSERT_EQ(messages.RowCount(), 3);
    EXPECT_EQ(messages.RowText(0, 0), "Viewer");
    EXPECT_EQ(messages.RowText(0, 1), "W");
    EXPECT_FALSE(messages.RowHighlighted(0));
    for (int row : {1, 2}) {
        EXPECT_EQ(messages.RowText(row, 0), "Viewer");
        EXPECT_EQ(messages.RowText(row, 1), "E");
        EXPECT_TRUE(messages.RowHighlighted(row));
    }
    EXPECT_TRUE(window.Command("tlbMessages")->isEnabled());
}

TEST_F(MainWindowTest, PreviewScreenshotsOfTwoSamples)
{
    ProcessTexts().ApplyLanguage(1, 1);
    ProcessSettings().intMessageWindow = 0;
    const std::filesystem::path samples(QUILLMARK_SAMPLES_DIR);
    const char* const files[] = {"modica_introducer_test.afp", "fop_resource_any_name.afp"};
    const std::filesystem::path folder = std::filesystem::path(QUILLMARK_BINARY_DIR) / "screenshots";
    // An existing folder is no error here, and the folder must be there because QPixmap::save does
    // not create one.
    std::filesystem::create_directories(folder);
    for (const char* name : files) {
        SCOPED_TRACE(name);
        // Declared before the window, so the folder with the copy outlives the window that has the
        // file open. The sample itself is left untouched.
        TempDir dir;
        const std::filesystem::path copy = dir / name;
        std::filesystem::copy_file(samples / name, copy);
        MainWindowWithParserWindows main;
        frmMainWindow& window = main.window;
        window.resize(1200, 760);
        window.show();
        window.ProcessFile(copy.string());
        auto* parser = dynamic_cast<frmParserWindow*>(window.ActiveParserWindow());
        ASSERT_NE(parser, nullptr);
        QApplication::processEvents();
        PreviewPane& preview = parser->Preview();
        ASSERT_TRUE(preview.Visible());
        ASSERT_NE(preview.objDocument(), nullptr);
        EXPECT_GE(preview.objDocument()->NumberOfPages(), 1);
        EXPECT_TRUE(window.Command("tlbPrint")->isVisible());
        // Lets pending layout and paint events run, so that the grabbed picture shows the finished
        // window.
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        // The stem drops the extension: "fop_resource_any_name.afp" is saved as
        // "kestrin-preview-fop_resource_any_name.png".
        const std::string stem = std::filesystem::path(name).stem().string();
        ASSERT_TRUE(picture.save(QString::fromStdString((folder / ("kestrin-preview-" + stem + ".png")).string())));
        window.close();
    }
}

}  // namespace
}  // namespace quillmark
