// The messages window: rows per line of a message, highlight, copy, select
// all, clear, the beep, when it shows itself, and its texts per language.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeView>

#include "settings/Settings.h"
#include "settings/gui/frmMessages.h"
#include "settings/vocabulary/TextTable.h"

namespace quillmark {
namespace {

// Stands in for the main window. It remembers which commands were enabled and merely accepts the
// calls for visibility, captions and tool tips.
class CommandLog : public CommandStates {
public:
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, bool, std::less<>> colEnabled;
    bool SetCommandEnabled(std::string_view strName, bool bolEnabled) override
    {
        colEnabled[std::string(strName)] = bolEnabled;
        return true;
    }
    bool SetCommandVisible(std::string_view, bool) override { return true; }
    bool SetCommandCaption(std::string_view, std::string_view) override { return true; }
    bool SetCommandToolTip(std::string_view, std::string_view) override { return true; }
    bool CommandEnabled(std::string_view strName) const override
    {
        // A command that was never set counts as disabled, so a test can tell that addMessage
        // really enabled it.
        const auto it = colEnabled.find(strName);
        return it != colEnabled.end() && it->second;
    }
    bool CommandVisible(std::string_view) const override { return true; }
};

// Overrides the beep with a counter, which keeps the tests silent and lets them check how often it
// would sound.
class CountingMessages : public frmMessages {
public:
    int intBeeps = 0;

protected:
    void Beep() override { ++intBeeps; }
};

class frmMessagesTest : public ::testing::Test {
protected:
    CountingMessages messages;
    CommandLog mainWindow;

    void SetUp() override
    {
        // The settings are shared by the whole process. They are reset before and after a test so
        // that a changed intMessageWindow does not leak into the next one.
        ProcessSettings() = Settings{};
        messages.SetMainWindow(&mainWindow);
    }
    void TearDown() override { ProcessSettings() = Settings{}; }

    void Key(int intKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, intKey, modifiers);
        // sendEvent delivers at once, so the effect of the key can be checked on the next line.
        QApplication::sendEvent(messages.lvwMessages(), &press);
    }
    void SelectRows(std::initializer_list<int> colRows)
    {
        auto* selection = messages.lvwMessages()->selectionModel();
        // The old selection goes first, so an empty list of rows leaves nothing selected.
        selection->clearSelection();
        for (int intRow : colRows)
            selection->select(messages.lvwMessages()->model()->index(intRow, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(frmMessagesTest, OneRowPerLine)
{
    struct Case {
        std::string strDescription;
        std::vector<std::string> colRows;
    };
    // Only CR LF starts a new row. A break at the end therefore gives a last empty row, "a", "",
    // "b" come from two breaks in a row, and a lone LF or CR stays inside its row. An empty text
    // gives no row at all.
    const std::vector<Case> colCases{
        {"first\r\nsecond", {"first", "second"}},
        {"ends with a break\r\n", {"ends with a break", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"lone\nbreaks\rstay", {"lone\nbreaks\rstay"}},
        {"", {}},
    };
    for (const Case& c : colCases) {
        // Clearing lets the row numbers of the next case start at 0 again.
        messages.Clear();
        messages.addMessage("Structure", "E", c.strDescription, true);
        // The count is asserted because the loop below indexes the expected rows with it.
        ASSERT_EQ(messages.RowCount(), static_cast<int>(c.colRows.size())) << c.strDescription;
        for (int i = 0; i < messages.RowCount(); ++i) {
            EXPECT_EQ(messages.RowText(i, 0), "Structure");
            EXPECT_EQ(messages.RowText(i, 1), "E");
            EXPECT_EQ(messages.RowText(i, 2), c.colRows[static_cast<std::size_t>(i)]);
        }
    }
}

TEST_F(frmMessagesTest, HighlightedRowsAreRed)
{
    messages.addMessage("Content", "E", "bad value", true);
    messages.addMessage("General", "I", "note", false);
    const QAbstractItemModel* model = messages.lvwMessages()->model();
    EXPECT_TRUE(messages.RowHighlighted(0));
    for (int intColumn = 0; intColumn < 3; ++intColumn)
        EXPECT_EQ(model->index(0, intColumn).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(messages.RowHighlighted(1));
    // A plain row supplies no colour of its own, so the view draws it in its normal text colour.
    EXPECT_FALSE(model->index(1, 2).data(Qt::ForegroundRole).isValid());
}

TEST_F(frmMessagesTest, AddingEnablesTheButtonAndShowsTheWindowWhenAsked)
{
    messages.addMessage("General", "I", "", false);  // no row, yet the button and the window
    EXPECT_EQ(messages.RowCount(), 0);
    EXPECT_TRUE(mainWindow.CommandEnabled("tlbMessages"));
    EXPECT_TRUE(messages.isVisible());
    // A message that yields no row does not count as one, although it opened the window.
    EXPECT_FALSE(messages.hasMessages());

    messages.hide();
    // With 0 the window stays hidden, but the message is still kept and counted as new.
    ProcessSettings().intMessageWindow = 0;
    messages.addMessage("Structure", "E", "truncated", true);
    EXPECT_FALSE(messages.isVisible());
    EXPECT_TRUE(messages.hasMessages());
}

// Counts the window's changes of place in the stacking order (raise sends one).
class RaiseCounter : public QObject {
public:
    int intRaised = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++intRaised;
        // False lets the event go on to the window; the filter only counts.
        return false;
    }
};

TEST_F(frmMessagesTest, AHighlightedRowBringsTheShownWindowToTheFront)
{
    // The window is shown, and the main window has come in front of it.
    messages.addMessage("Viewer", "W", "first", false);
    ASSERT_TRUE(messages.isVisible());
    RaiseCounter counter;
    messages.installEventFilter(&counter);
    messages.addMessage("General", "I", "a note", false);
    // Pending events are handled before counting, so a raise that was queued would not be missed.
    QApplication::processEvents();
    EXPECT_EQ(counter.intRaised, 0);

    // A file that changed after it was read: the red rows come to the front, once.
    messages.addMessage("General", "E", "File has changed\nReload it to see its present content.", true);
    messages.addMessage("General", "E", "File has changed", true);
    QApplication::processEvents();
    // Two highlighted messages came in one go, and the window is raised a single time for both.
    EXPECT_EQ(counter.intRaised, 1);
    EXPECT_TRUE(messages.isVisible());

    // Not when the option does not ask for the window.
    ProcessSettings().intMessageWindow = 0;
    messages.addMessage("General", "E", "File has changed", true);
    QApplication::processEvents();
    EXPECT_EQ(counter.intRaised, 1);
    messages.removeEventFilter(&counter);
}

TEST_F(frmMessagesTest, BeepsOnceUntilClearedOrClosed)
{
    // With the window option off, the only thing that can open the window below is ShowWithBeep
    // itself.
    ProcessSettings().intMessageWindow = 0;
    messages.ShowWithBeep();  // nothing new: no window, but the beep
    EXPECT_FALSE(messages.isVisible());
    EXPECT_EQ(messages.intBeeps, 1);

    messages.addMessage("Content", "E", "x", true);
    // Now there is a new row, so the window opens even though the option is 0. The beep already
    // sounded and stays silent for both calls: the count remains 1.
    messages.ShowWithBeep();
    messages.ShowWithBeep();
    EXPECT_TRUE(messages.isVisible());
    EXPECT_EQ(messages.intBeeps, 1);

    // The close box hides the window and keeps the rows, which are no longer new.
    messages.close();
    EXPECT_FALSE(messages.isVisible());
    EXPECT_EQ(messages.RowCount(), 1);
    EXPECT_FALSE(messages.hasMessages());
    messages.ShowWithBeep();
    EXPECT_EQ(messages.intBeeps, 2);
    EXPECT_FALSE(messages.isVisible());

    messages.addMessage("Content", "E", "y", true);
    EXPECT_TRUE(messages.hasMessages());
    // Clear drops the rows and arms the beep too, so the count goes to 3.
    messages.Clear();
    EXPECT_FALSE(messages.hasMessages());
    EXPECT_EQ(messages.RowCount(), 0);
    messages.ShowWithBeep();
    EXPECT_EQ(messages.intBeeps, 3);
}

TEST_F(frmMessagesTest, EscapeHidesWithoutForgetting)
{
    messages.addMessage("Content", "E", "x", true);
    ASSERT_TRUE(messages.isVisible());
    // Unlike the close box, Esc leaves the rows marked as new, so a later ShowWithBeep would open
    // the window again.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(messages.isVisible());
    EXPECT_TRUE(messages.hasMessages());
}

TEST_F(frmMessagesTest, CopiesTheSelectedRows)
{
    messages.addMessage("Structure", "E", "one\r\ntwo", true);
    messages.addMessage("Viewer", "W", "three", false);
    QClipboard* clipboard = QApplication::clipboard();

    // The first message fills rows 0 and 1 and the second fills row 2, so this selection skips
    // "two".
    SelectRows({0, 2});
    messages.mnuPopCopy_Click();
    // Columns are separated by tabs, and CR LF follows each copied row, the last one included.
    EXPECT_EQ(clipboard->text(), "Structure\tE\tone\r\nViewer\tW\tthree\r\n");

    SelectRows({});
    // The known text makes it visible that copying with nothing selected empties the clipboard
    // instead of leaving it alone.
    clipboard->setText("old");
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "");

    // Ctrl+A has to select all three rows for the copy after it; nothing was selected before.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Insert, Qt::ShiftModifier);  // Insert copies with any modifier
    EXPECT_EQ(clipboard->text(), "Structure\tE\tone\r\nStructure\tE\ttwo\r\nViewer\tW\tthree\r\n");
}

TEST_F(frmMessagesTest, RightClickOnARowSelectsItAndOpensThePopup)
{
    for (int i = 0; i < 3; ++i)
        messages.addMessage("General", "I", "row " + std::to_string(i), false);
    // The list must be laid out before visualRect can give the place of a row, hence the show and
    // the handling of events.
    messages.show();
    QApplication::processEvents();
    QTreeView* list = messages.lvwMessages();
    const QPoint point = list->visualRect(list->model()->index(1, 2)).center();
    // Mouse events of a scrolling view arrive at its viewport, so the point is in viewport
    // coordinates and the event is sent there.
    QMouseEvent press(QEvent::MouseButtonPress, point, list->viewport()->mapToGlobal(point), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    EXPECT_TRUE(messages.mnuPopup()->isVisible());
    // The popup is closed here so that the last check cannot see this one still open.
    messages.mnuPopup()->hide();
    const QModelIndexList colRows = list->selectionModel()->selectedRows();
    ASSERT_EQ(colRows.size(), 1);
    EXPECT_EQ(colRows[0].row(), 1);

    // Beside the rows: nothing.
    const QPoint below(5, list->viewport()->height() - 2);
    QMouseEvent pressBelow(QEvent::MouseButtonPress, below, list->viewport()->mapToGlobal(below), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &pressBelow);
    EXPECT_FALSE(messages.mnuPopup()->isVisible());
}

TEST_F(frmMessagesTest, CaptionsFollowTheStoredProgramLanguage)
{
    // The first argument is the language asked for, the second the stored one. The headers and the
    // title follow the second, as the French call with English stored shows.
    messages.ApplyLanguage(LanguageGerman, LanguageGerman);
    EXPECT_EQ(messages.windowTitle(), "Nachrichten");
    const QAbstractItemModel* model = messages.lvwMessages()->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Quelle");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Schwere");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Beschreibung");
    // A language picked but not stored yet does not reach this window.
    messages.ApplyLanguage(LanguageFrench, LanguageEnglish);
    EXPECT_EQ(messages.windowTitle(), "Messages");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Severity");
}

}  // namespace
}  // namespace quillmark
