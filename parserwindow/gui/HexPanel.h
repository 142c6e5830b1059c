// The hex panel of a parser window (inside picHex): the bytes around the
// selected structured field in three columns that move together (rtfHexPos
// offsets, rtfHexHex hexadecimal digits, rtfHexAscii characters of the code
// page chosen in cmbHexCodepage), the field red and bold, the node's own bytes
// blue, and one current byte that clicks, keys and the scroll bar sclHex move.
// The user overwrites bytes of the node's own part in the byte column (two
// digits in the entry dialog) or the character column (a character of the
// column's code page); the edits stay pending until Save changes writes them
// or a question settles them.
//
// The panel is a thin view over a HexModel: the bytes, the marks, the caret
// mapping and the edits live there; the panel only draws them and turns
// events into calls of the model.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QPlainTextEdit>
#include <QWidget>

#include "codepages/clsCPConversions.h"
#include "parserwindow/HexModel.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace quillmark {

class ParserDocument;

// One of the three columns: a read-only text without line wrapping whose keys
// and clicks go to the panel; files dropped on it are handed on.
class HexColumnView : public QPlainTextEdit {
    Q_OBJECT

public:
    HexColumnView(HexColumn column, QWidget* parent);
    HexColumn Column() const { return column_; }
    // Replaces the text, all of it unmarked. Each line begins with intLead
    // characters that stand for no byte (places in the text count after them).
    void SetColumnText(const QString& strText, int intLead = 0);
    // The caret's line and the character in that line.
    HexTextPosition CaretPosition() const;
    // The text cursor at a place of the text (limited to the text).
    QTextCursor CursorAt(HexTextPosition position) const;

signals:
    // A key-down event; the panel consumes it or passes its text on to the typing.
    void KeyDown(QKeyEvent* event);
    // A click or a double click: the caret stands where it went.
    void Clicked();
    void FilesDropped(const QStringList& colFiles);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is a key of the column like the others, not a move of the focus.
    bool focusNextPrevChild(bool) override { return false; }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    HexColumn column_;
    int intLead_ = 0;
};

class HexPanel : public QWidget {
    Q_OBJECT

public:
    // The question before pending edits are written: true for Yes.
    using QuestionBox = std::function<bool(QWidget& parent, const QString& strText)>;
    // A failure ("Stop") box.
    using FailureBox = std::function<void(QWidget& parent, const QString& strText)>;
    // The entry dialog: the two accepted digits, or nothing after Cancel.
    using EntryDialog = std::function<std::optional<QString>(QWidget& parent, QChar chTyped)>;
    // The parser window's outer width in pixels, which chooses the bytes a line.
    using OuterWidth = std::function<int()>;

    HexPanel(ParserDocument& document, QWidget* parent);

    void SetQuestionBox(QuestionBox box) { questionBox_ = std::move(box); }
    void SetFailureBox(FailureBox box) { failureBox_ = std::move(box); }
    void SetEntryDialog(EntryDialog dialog) { entryDialog_ = std::move(dialog); }
    void SetOuterWidth(OuterWidth width) { outerWidth_ = std::move(width); }
    // The code page of the typed and shown characters (the user's locale's by default).
    void SetOutputCodepage(std::int32_t lngOutputCodepage) { lngOutputCodepage_ = lngOutputCodepage; }

    // Shows the field of the node code (0: hides the columns and the code page box).
    void LoadHexWindow(std::int32_t lngHexNodeCode);
    // Settles pending edits: writes them (after a Yes when bolWithoutAsking is
    // false) or, after a No, restores the bytes as read. Asks once at a time.
    void SaveHexChanges(bool bolWithoutAsking);
    // When one of these widgets gets the focus from the user, pending edits
    // are offered for saving.
    void WatchFocusOf(QWidget* widget);

    const HexModel& Model() const { return model_; }
    std::int32_t lngHexNodeCode() const { return lngHexNodeCode_; }
    // The code page of the character column.
    std::int32_t SelectedCodepage() const;

    // ---- Controls ----
    QLabel* lblHexMode() const { return lblHexMode_; }
    QPushButton* cmdSaveHex() const { return cmdSaveHex_; }
    QComboBox* cmbHexCodepage() const { return cmbHexCodepage_; }
    QWidget* picHexArea() const { return picHexArea_; }
    HexColumnView* rtfHexPos() const { return rtfHexPos_; }
    HexColumnView* rtfHexHex() const { return rtfHexHex_; }
    HexColumnView* rtfHexAscii() const { return rtfHexAscii_; }
    QScrollBar* sclHex() const { return sclHex_; }

    // ---- Building ----
    void FillHexViews();
    void FillHexCharacters();
    void LayoutHexPanel();

signals:
    // Files dropped on one of the three columns.
    void FilesDropped(const QStringList& colFiles);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int TwipsToPixelsX(int intTwips) const;
    int TwipsToPixelsY(int intTwips) const;
    std::int16_t BytesPerLineForWindow() const;
    void FillCodepages();
    // The code page box over the character column, as wide as its name needs.
    void PlaceCodepageBox();
    void SetColumnsVisible(bool bolVisible);
    // Colours the field and the part in a column.
    void MarkColumn(HexColumnView& view, const HexTextSpan& field, const HexTextSpan& part);
    // The format of a byte's text by the marks it lies in.
    QTextCharFormat FormatOfByte(std::int64_t lngIndex) const;
    QString CharacterOfByte(std::int64_t lngIndex);
    // Whether a byte of the chosen code page shows a character of a
    // right-to-left script (Hebrew, Arabic).
    bool CodepageShowsRightToLeft();
    // Shows the current byte in the three columns and moves the scroll bar to its line.
    void ShowCurrentByte();
    void ScrollColumnsTogether(int intValue);
    void ColumnKeyDown(HexColumnView& view, QKeyEvent* event);
    void ColumnClicked(HexColumnView& view);
    void sclHex_Change(int intValue);
    void TypeInHexColumn(QChar chTyped);
    void TypeInCharacterColumn(QChar chTyped);
    // An entry: the byte stored and shown, Save changes shown, the next byte current.
    void EnterByte(std::uint8_t bytValue);
    void RedrawByte(std::int64_t lngIndex);
    // Rebuilds the byte and character columns from the model, keeping the current byte.
    void RedrawBytes();
    void ShowSaveButton(bool bolVisible);
    void ShowFailure(const QString& strText);

    ParserDocument& document_;
    clsCPConversions objCPConversions_;
    HexModel model_;
    std::int32_t lngHexNodeCode_ = 0;
    std::int32_t lngOutputCodepage_;
    bool bolHexUpdating_ = true;
    // A question or its answer is being handled: no second question.
    bool bolSettling_ = false;

    QuestionBox questionBox_;
    FailureBox failureBox_;
    EntryDialog entryDialog_;
    OuterWidth outerWidth_;

    QLabel* lblHexModeShadow_ = nullptr;
    QLabel* lblHexMode_ = nullptr;
    QPushButton* cmdSaveHex_ = nullptr;
    QComboBox* cmbHexCodepage_ = nullptr;
    QFrame* lineHex_ = nullptr;
    QWidget* picHexArea_ = nullptr;
    HexColumnView* rtfHexPos_ = nullptr;
    HexColumnView* rtfHexHex_ = nullptr;
    HexColumnView* rtfHexAscii_ = nullptr;
    QScrollBar* sclHex_ = nullptr;
};

}  // namespace quillmark
