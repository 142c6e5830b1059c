// The file dialogs: the size and date columns and the places at the side show
// their whole texts, whatever widths the toolkit restored.
#include "settings/gui/FileDialogSize.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include "tests/support/TempDir.h"

namespace quillmark {
namespace {

TEST(FileDialogSizeTest, TheDetailColumnsAreAsWideAsTheirTexts)
{
    testing::TempDir dir;
    // A file whose size reads "210.94 KiB".
    std::ofstream(dir / "statement with a rather long name.afp", std::ios::binary) << std::string(216'000, 'x');
    std::ofstream(dir / "a.afp", std::ios::binary) << "x";

    QFileDialog dialog(nullptr, "Select", QString::fromStdString(dir.path().string()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The toolkit restores the columns as a dialog of any program last left
    // them: here too narrow.
    auto* view = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    view->header()->setSectionResizeMode(QHeaderView::Interactive);
    for (int intColumn = 1; intColumn < view->header()->count(); ++intColumn)
        view->header()->resizeSection(intColumn, 30);
    auto* places = dialog.findChild<QListView*>("sidebar");
    ASSERT_NE(places, nullptr);
    if (auto* splitter = qobject_cast<QSplitter*>(places->parentWidget()))
        splitter->setSizes({30, 800});
    bool bolChecked = false;
    QTimer::singleShot(0, [&] {
        // Whatever the checks find, the dialog closes.
        const struct Closer {
            QFileDialog& dialog;
            ~Closer() { dialog.reject(); }
        } closer{dialog};
        // The folder is read in the background: wait until its files are listed.
        QElapsedTimer waited;
        waited.start();
        while (view->model()->rowCount(view->rootIndex()) < 2 && waited.elapsed() < 10'000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
        ASSERT_EQ(view->model()->rowCount(view->rootIndex()), 2);
        const QHeaderView* header = view->header();
        const QAbstractItemView* rows = view;
        for (int intColumn = 1; intColumn < header->count(); ++intColumn)
            EXPECT_GE(header->sectionSize(intColumn), rows->sizeHintForColumn(intColumn)) << "column " << intColumn;
        // The name takes the room that is left.
        EXPECT_EQ(header->length(), view->viewport()->width());
        // The places at the side show their names whole.
        const QAbstractItemView* placeRows = places;
        EXPECT_GE(places->viewport()->width(), placeRows->sizeHintForColumn(0));
        bolChecked = true;
    });
    ExecFileDialog(dialog);
    EXPECT_TRUE(bolChecked);
}

}  // namespace
}  // namespace quillmark
