// The messages window: the notes, warnings and errors that the whole program
// reports while it reads and shows a file, one row per line of a message in a
// list of three columns (source, severity, description), highlighted rows in
// red. One modeless top-level window per process; its close box only hides it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QPointer>
#include <QWidget>

#include "settings/CommandStates.h"
#include "settings/MessageSink.h"

class QMenu;
class QAction;
class QTreeView;

namespace quillmark {

class frmMessages : public QWidget, public MessageSink {
    Q_OBJECT

public:
    // Column widths of the list as designed, in twips; the description takes the rest.
    static constexpr int kSourceWidthTwips = 900;
    static constexpr int kSeverityWidthTwips = 900;

    explicit frmMessages(QWidget* parent = nullptr);
    ~frmMessages() override;

    // The main window, whose toolbar button "tlbMessages" every new message
    // enables; not owned, may be none.
    void SetMainWindow(CommandStates* mainWindow) { mainWindow_ = mainWindow; }
    // The window that the first showing is placed against (below it or at its
    // lower edge, see FirstMessagesWindowPosition); later showings keep the
    // last place. Not owned, may be none.
    void SetAnchorWindow(QWidget* anchor) { anchor_ = anchor; }

    // MessageSink. addMessage also enables "tlbMessages" and, when the option
    // "Show messages on analysis" is ticked, shows the window if it is hidden
    // and, for a highlighted row, brings it in front of the other windows,
    // both without taking the focus from the window that has it.
    void addMessage(std::string_view strSource, std::string_view strSeverity, std::string_view strDescription,
                    bool bolHighlight) override;
    bool hasMessages() const override;
    void ShowWithBeep() override;
    void Clear() override;

    // The window caption and the column headers, which always take the stored
    // program language intLanguage (the options' LanguageApplied).
    void ApplyLanguage(std::int16_t intRequestedLanguage, std::int16_t intLanguage);

    // Closes the window for good (the main window's unload); closing it
    // otherwise only hides it and marks the rows as seen.
    void Unload();
    // Whether it was closed for good: the program is ending.
    bool Unloaded() const { return bolUnloaded_; }

    // Copies the selected rows, in list order, as source TAB severity TAB
    // description CR LF each; no selected row copies the empty text.
    void mnuPopCopy_Click();
    void mnuPopSelectAll_Click();

    // The list and its rows, for the window's users and tests.
    QTreeView* lvwMessages() const { return lvwMessages_; }
    QMenu* mnuPopup() const { return mnuPopup_; }
    int RowCount() const;
    // The texts of one row's columns (0 source, 1 severity, 2 description) and its highlight.
    std::string RowText(int intRow, int intColumn) const;
    bool RowHighlighted(int intRow) const;

protected:
    // Sounds the system's error beep.
    virtual void Beep();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class MessageListModel;

    void AddMessageRow(std::string_view strSource, std::string_view strSeverity, std::string_view strLine,
                       bool bolHighlight);
    void ScrollToLastRow();
    void BringToFront();
    // Runs work once the program next attends to its windows, however often
    // it is asked for until then (bolPending says it is asked for).
    void OnceLater(bool& bolPending, std::function<void()> work);
    bool ListKeyPressed(int intKey, Qt::KeyboardModifiers modifiers);
    void ListRightClicked(const QPoint& point);

    std::unique_ptr<MessageListModel> model_;
    QTreeView* lvwMessages_ = nullptr;
    QMenu* mnuPopup_ = nullptr;
    QAction* mnuPopSelectAll_ = nullptr;
    QAction* mnuPopCopy_ = nullptr;
    CommandStates* mainWindow_ = nullptr;
    QPointer<QWidget> anchor_;
    bool bolPlaced_ = false;  // shown once: from now on it keeps its last place
    bool bolNewMessages_ = false;  // rows were added since the last Clear or user close
    bool bolBeeped_ = false;       // ShowWithBeep beeped since the last Clear or user close
    bool bolUnloading_ = false;
    bool bolUnloaded_ = false;
    bool bolScrollPending_ = false;
    bool bolRaisePending_ = false;
};

}  // namespace quillmark
