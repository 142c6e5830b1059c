/*
 * Runs a file dialog between a read and a write of two numbers in the registry. The stored width
 * and height are bounded, applied together with the detail view and the column modes, and after
 * the modal run the final size is written back under the same key and names, for the next call to
 * read.
 */
#include "settings/gui/FileDialogSize.h"

#include <algorithm>

#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>
#include <QScreen>

#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

constexpr std::string_view strWidthValue = "FileDialogWidth";
constexpr std::string_view strHeightValue = "FileDialogHeight";
constexpr int intDefaultWidth = 900;
constexpr int intDefaultHeight = 560;
constexpr int intMinimumWidth = 400;
constexpr int intMinimumHeight = 300;

}  // namespace

int ExecFileDialog(QFileDialog& dialog)
{
    int32_t lngWidth = intDefaultWidth;
    int32_t lngHeight = intDefaultHeight;
    clsSillyFunctions::GetRegistryValue(strProgramKey, strWidthValue, lngWidth, intDefaultWidth);
    clsSillyFunctions::GetRegistryValue(strProgramKey, strHeightValue, lngHeight, intDefaultHeight);
    // The screen limit is applied last and so wins over the minimum: a stored 200 x 5000 becomes
    // 400 x 5000, then 400 x 1040 where 1040 pixels are available.
    QSize size(std::max<int32_t>(lngWidth, intMinimumWidth), std::max<int32_t>(lngHeight, intMinimumHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(size);
    // The size, type and date columns as wide as their texts, the name taking
    // the rest; the places at the side as wide as their names (the toolkit
    // restores the widths that a dialog of any program last had).
    if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = view->header();
        // The last column would otherwise take the spare width meant for the name.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int intColumn = 1; intColumn < header->count(); ++intColumn)
            header->setSectionResizeMode(intColumn, QHeaderView::ResizeToContents);
    }
    if (auto* places = dialog.findChild<QListView*>("sidebar")) {
        const QAbstractItemView* rows = places;
        places->setMinimumWidth(rows->sizeHintForColumn(0) + 2 * places->frameWidth() +
                                places->verticalScrollBar()->sizeHint().width());
    }
    const int intResult = dialog.exec();
    // The size is kept after acceptance and cancelling alike; if the key cannot be made, it is
    // dropped and the result is still returned.
    if (clsSillyFunctions::CreateRegistryKey(strProgramKey) == 0) {
        clsSillyFunctions::SetRegistryValue(strProgramKey, strWidthValue, dialog.width());
        clsSillyFunctions::SetRegistryValue(strProgramKey, strHeightValue, dialog.height());
    }
    return intResult;
}

}  // namespace quillmark
