// The hex panel of the parser window: the columns of a selected field with
// its marks, the current byte moved by keys, clicks and the scroll bar, the
// entries in both columns, Save changes, the question when the selection or
// the focus moves, refused writes, the entry dialog, and a picture of it all.
#include "tests/parserwindow/gui/ParserWindowTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <QTextBlock>
#include <QTimer>

#include "parserwindow/gui/HexPanel.h"
#include "parserwindow/gui/PropertyPane.h"
#include "parserwindow/gui/frmEnterHexValue.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "tests/support/ScopedEnv.h"

// The window system's key events, as the tests of the toolkit deliver them.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace quillmark::testing {
namespace {

Bytes ReadFile(const std::string& strFile)
{
    std::ifstream in(strFile, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Key(QWidget* target, int intKey, const QString& strText = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, intKey, modifiers, strText);
    QApplication::sendEvent(target, &event);
}

void Wait(int intMilliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(intMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The text of a column's current-byte mark.
QString Marked(const HexColumnView* view)
{
    const QList<QTextEdit::ExtraSelection> colSelections = view->extraSelections();
    return colSelections.isEmpty() ? QString() : colSelections.front().cursor.selectedText();
}

// The format of the character at a place of a column.
QTextCharFormat FormatAt(const HexColumnView* view, HexTextPosition position)
{
    QTextCursor cursor = view->CursorAt(position);
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// A scroll area receives the drops of its viewport through viewportEvent.
struct ViewportEvents : HexColumnView {
    static void DropFiles(HexColumnView* column, const QStringList& colFiles)
    {
        QMimeData data;
        QList<QUrl> colUrls;
        for (const QString& strFile : colFiles)
            colUrls << QUrl::fromLocalFile(strFile);
        data.setUrls(colUrls);
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        (column->*(&ViewportEvents::viewportEvent))(&event);
    }
};

class HexPanelTest : public ParserWindowTest {
protected:
    void SetUp() override
    {
        ParserWindowTest::SetUp();
        // No preview: this host has no viewing engine.
        ProcessSettings().intUsePreviewWindow = 0;
        ProcessSettings().lngCodepage = 37;
    }

    // A document with a Begin Document field with triplets, a long comment and a page.
    std::string WriteHexDocument()
    {
        AfpBuilder afp;
        afp.add(sf::BDT, name8("INVOICES") + Bytes{0x00, 0x00} + CodepageTriplet(500) + CodepageTriplet(37));
        afp.add(sf::NOP, ebcdic500(std::string(2'000, 'x')));
        afp.textPage("PAGE0001", {"Dear customer,", "your invoice"});
        afp.add(sf::EDT, name8("INVOICES"));
        strFile = (dir / "hex.afp").string();
        afp.writeTo(strFile);
        return strFile;
    }

    void Open(int intWidth = 1000, int intHeight = 700)
    {
        window = MakeWindow();
        window->resize(intWidth, intHeight);
        window->show();
        ASSERT_TRUE(window->ProcessAFPFile(WriteHexDocument()));
        hex = window->HexView();
        ASSERT_NE(hex, nullptr);
        hex->SetOutputCodepage(1252);
        hex->SetQuestionBox([this](QWidget&, const QString& strText) {
            colQuestions << strText;
            return bolAnswerYes;
        });
        hex->SetEntryDialog([this](QWidget&, QChar chTyped) {
            colTyped << chTyped;
            return strEntry;
        });
    }

    TreeItemId FindNode(const std::function<bool(const NodeRecord&)>& wanted)
    {
        NodeTreeX& tree = window->nodeTreeStructure();
        for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) {
            const NodeRecord* record = window->Document().RecordOf(id);
            if (record != nullptr && record->lngStart != 0 && wanted(*record))
                return id;
        }
        return 0;
    }
    // The Begin Document field: its part ends before its triplets.
    TreeItemId FieldNode()
    {
        return FindNode([](const NodeRecord& r) {
            return r.lngPartStart == r.lngStart && r.lngPartLength < r.lngLength && r.lngLength < 100;
        });
    }
    TreeItemId TripletNode()
    {
        return FindNode([](const NodeRecord& r) { return r.lngPartStart > r.lngStart; });
    }
    TreeItemId LongNode()
    {
        return FindNode([](const NodeRecord& r) { return r.lngLength > 1'000; });
    }
    void Select(TreeItemId id)
    {
        window->nodeTreeStructure().SetSelected(id, true);
        QApplication::processEvents();
    }
    void SelectCodepage(std::int32_t lngCodepage)
    {
        hex->cmbHexCodepage()->setCurrentIndex(hex->cmbHexCodepage()->findData(lngCodepage));
    }
    // Moves the current byte to a window index with the arrow keys.
    void GoTo(std::int64_t lngIndex)
    {
        Key(hex->rtfHexHex(), Qt::Key_Home);
        while (hex->Model().lngHexCurrent() < lngIndex)
            Key(hex->rtfHexHex(), Qt::Key_Right);
        while (hex->Model().lngHexCurrent() > lngIndex)
            Key(hex->rtfHexHex(), Qt::Key_Left);
    }
    std::uint8_t ByteAt(std::int64_t lngIndex) const
    {
        return hex->Model().bytHexWindow()[static_cast<std::size_t>(lngIndex)];
    }

    std::string strFile;
    std::unique_ptr<frmParserWindow> window;
    HexPanel* hex = nullptr;
    QStringList colQuestions;
    QList<QChar> colTyped;
    bool bolAnswerYes = true;
    std::optional<QString> strEntry;
};

TEST_F(HexPanelTest, AFieldShowsInThreeColumnsWithItsMarks)
{
    Open();
    EXPECT_FALSE(window->picHex()->isHidden());
    EXPECT_EQ(hex->cmbHexCodepage()->currentText(), "037, EBCDIC, USA/Canada");
    EXPECT_EQ(hex->cmbHexCodepage()->findData(1200), -1);
    EXPECT_EQ(hex->lblHexMode()->text(), "Hex Editor");
    EXPECT_TRUE(hex->cmdSaveHex()->isHidden());

    const TreeItemId field = FieldNode();
    ASSERT_NE(field, 0);
    Select(field);
    const HexModel& model = hex->Model();
    const NodeRecord* record = window->Document().RecordOf(field);
    EXPECT_EQ(model.Field().lngSFStart, record->lngStart - 1);
    EXPECT_FALSE(hex->rtfHexHex()->isHidden());
    EXPECT_FALSE(hex->cmbHexCodepage()->isHidden());
    EXPECT_TRUE(hex->sclHex()->isEnabled());
    // A window 1,000 pixels wide at the offscreen resolution takes 24 bytes a line.
    EXPECT_EQ(model.intBytesPerLine(), HexModel::BytesPerLineForWidth(1000 * 1440 / hex->logicalDpiX()));

    // The three columns, line by line.
    EXPECT_EQ(hex->rtfHexPos()->toPlainText() + "\n", QString::fromStdString(model.OffsetText("\n")));
    EXPECT_EQ(hex->rtfHexHex()->toPlainText(), QString::fromStdString(model.HexText("\n")));
    EXPECT_EQ(hex->rtfHexHex()->document()->blockCount(), model.LineCount());
    EXPECT_EQ(hex->rtfHexAscii()->document()->blockCount(), model.LineCount());
    // The field's name in the character column, through code page 037.
    EXPECT_TRUE(hex->rtfHexAscii()->toPlainText().remove('\n').contains("INVOICES"));

    // Red and bold field, blue part, black before the field.
    const QTextCharFormat before = FormatAt(hex->rtfHexHex(), model.HexPositionOfByte(0));
    EXPECT_EQ(before.foreground().color().rgb() & 0xFFFFFF, 0x000000u);
    const std::int64_t lngAfterPart = model.PartIndex() + model.PartLength();
    const QTextCharFormat inField = FormatAt(hex->rtfHexHex(), model.HexPositionOfByte(lngAfterPart));
    EXPECT_EQ(inField.foreground().color().rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(inField.fontWeight(), QFont::Bold);
    const QTextCharFormat inPart = FormatAt(hex->rtfHexAscii(), model.AsciiPositionOfByte(model.PartIndex()));
    EXPECT_EQ(inPart.foreground().color().rgb() & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(inPart.fontWeight(), QFont::Bold);
    // The first byte is current.
    EXPECT_EQ(model.lngHexCurrent(), 0);
    EXPECT_EQ(Marked(hex->rtfHexHex()), QString::fromStdString(HexModel::HexDigits(ByteAt(0))));

    // The next field's bytes in front of it are unmarked, wherever the
    // current byte stood in the last.
    Key(hex->rtfHexHex(), Qt::Key_End);
    GoTo(lngAfterPart);
    Select(LongNode());
    for (const HexColumnView* column : {hex->rtfHexHex(), hex->rtfHexAscii()}) {
        const QTextCharFormat first = FormatAt(column, {0, 0});
        EXPECT_EQ(first.foreground().color().rgb() & 0xFFFFFF, 0x000000u);
        EXPECT_NE(first.fontWeight(), QFont::Bold);
    }
    EXPECT_TRUE(FormatAt(hex->rtfHexPos(), {0, 0}).font().bold() || hex->rtfHexPos()->font().bold());
    Select(field);

    // Another code page rebuilds the character column only.
    SelectCodepage(1252);
    EXPECT_FALSE(hex->rtfHexAscii()->toPlainText().contains("INVOICES"));

    // Files dropped on the columns are opened through the main window.
    ViewportEvents::DropFiles(hex->rtfHexHex(), {"/data/a.afp", "/data/b.afp"});
    ViewportEvents::DropFiles(hex->rtfHexPos(), {"/data/c.afp"});
    EXPECT_EQ(host.colOpened, (std::vector<std::string>{"/data/a.afp", "/data/b.afp", "/data/c.afp"}));

    // The root hides the columns and the code page box.
    Select(window->nodeTreeStructure().GetFirstNode());
    EXPECT_TRUE(hex->rtfHexHex()->isHidden());
    EXPECT_TRUE(hex->rtfHexAscii()->isHidden());
    EXPECT_TRUE(hex->cmbHexCodepage()->isHidden());
    EXPECT_FALSE(hex->sclHex()->isEnabled());
    window->close();
}

TEST_F(HexPanelTest, KeysClicksAndTheScrollBarMoveTheCurrentByte)
{
    Open(800, 600);
    Select(LongNode());
    const HexModel& model = hex->Model();
    const std::int64_t n = model.intBytesPerLine();
    ASSERT_EQ(n, 16);
    ASSERT_FALSE(hex->sclHex()->isHidden());
    EXPECT_EQ(hex->sclHex()->maximum(), model.LastLine());

    Key(hex->rtfHexHex(), Qt::Key_Down);
    Key(hex->rtfHexAscii(), Qt::Key_Right);
    EXPECT_EQ(model.lngHexCurrent(), n + 1);
    EXPECT_EQ(Marked(hex->rtfHexAscii()).size(), 1);
    EXPECT_EQ(Marked(hex->rtfHexHex()), QString::fromStdString(HexModel::HexDigits(ByteAt(n + 1))));
    EXPECT_EQ(hex->sclHex()->value(), 1);
    // The offset column knows no Left and Right; Tab and Delete do nothing.
    Key(hex->rtfHexPos(), Qt::Key_Right);
    EXPECT_EQ(model.lngHexCurrent(), n + 1);
    hex->rtfHexHex()->setFocus();
    Key(hex->rtfHexHex(), Qt::Key_Tab, "\t");
    Key(hex->rtfHexHex(), Qt::Key_Delete);
    EXPECT_EQ(model.lngHexCurrent(), n + 1);
    EXPECT_FALSE(model.bolHexChanged());

    // Page Down moves the scroll bar by a page; the first byte of its line is current.
    Key(hex->rtfHexHex(), Qt::Key_PageDown);
    EXPECT_EQ(hex->sclHex()->value(), 1 + hex->sclHex()->pageStep());
    EXPECT_EQ(model.lngHexCurrent(), (1 + hex->sclHex()->pageStep()) * n);
    Key(hex->rtfHexHex(), Qt::Key_End);
    EXPECT_EQ(model.lngHexCurrent(), model.LastLine() * n);
    // The three columns stand at the same line.
    const int intTop = hex->rtfHexHex()->verticalScrollBar()->value();
    EXPECT_GT(intTop, 0);
    EXPECT_EQ(hex->rtfHexPos()->verticalScrollBar()->value(), intTop);
    EXPECT_EQ(hex->rtfHexAscii()->verticalScrollBar()->value(), intTop);

    // The scroll bar.
    hex->sclHex()->setValue(5);
    EXPECT_EQ(model.lngHexCurrent(), 5 * n);

    // A click on the blank in front of a line's first byte: the last byte of the line above.
    HexColumnView* column = hex->rtfHexHex();
    Key(column, Qt::Key_Home);
    const QRect rect = column->cursorRect(column->CursorAt({2, 0}));
    const QPointF point(rect.left() + 2, rect.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, point, column->viewport()->mapToGlobal(point), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, column->viewport()->mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(column->viewport(), &press);
    QApplication::sendEvent(column->viewport(), &release);
    EXPECT_EQ(model.lngHexCurrent(), 2 * n - 1);

    // Typing a character that is no digit in the byte column, or on a byte
    // outside the node's part, opens no dialog.
    GoTo(0);
    Key(hex->rtfHexHex(), Qt::Key_4, "4");
    Key(hex->rtfHexHex(), Qt::Key_G, "g");
    EXPECT_TRUE(colTyped.isEmpty());
    EXPECT_FALSE(model.bolHexChanged());
    window->close();
}

TEST_F(HexPanelTest, EntriesInBothColumnsAndSaveChangesWritesExactlyThem)
{
    Open();
    Select(FieldNode());
    const HexModel& model = hex->Model();
    const Bytes original = ReadFile(strFile);
    const std::int64_t lngFirst = model.PartIndex();
    SelectCodepage(437);

    // Two digits in the byte column; the dialog starts with the typed digit.
    GoTo(lngFirst);
    strEntry = "41";
    Key(hex->rtfHexHex(), Qt::Key_4, "4");
    ASSERT_EQ(colTyped.size(), 1);
    EXPECT_EQ(colTyped.front(), QChar('4'));
    EXPECT_EQ(ByteAt(lngFirst), 0x41);
    EXPECT_EQ(hex->rtfHexHex()->CursorAt(model.HexPositionOfByte(lngFirst)).block().text().mid(
                  static_cast<int>(model.HexPositionOfByte(lngFirst).lngColumn), 2),
              "41");
    EXPECT_EQ(hex->rtfHexAscii()->document()->findBlockByNumber(0).text().at(
                  static_cast<int>(model.AsciiPositionOfByte(lngFirst).lngColumn)),
              QChar('A'));
    EXPECT_FALSE(hex->cmdSaveHex()->isHidden());
    EXPECT_EQ(model.lngHexCurrent(), lngFirst + 1);
    // The entry keeps the marks' colour.
    const QTextCharFormat entered = FormatAt(hex->rtfHexHex(), model.HexPositionOfByte(lngFirst));
    EXPECT_EQ(entered.foreground().color().rgb() & 0xFFFFFF, 0x0000FFu);

    // A letter in the character column, through code page 037; Cancel in the
    // byte column changes nothing.
    SelectCodepage(37);
    Key(hex->rtfHexAscii(), Qt::Key_A, "A");
    EXPECT_EQ(ByteAt(lngFirst + 1), 0xC1);
    strEntry.reset();
    Key(hex->rtfHexHex(), Qt::Key_F, "f");
    EXPECT_EQ(colTyped.back(), QChar('F'));
    EXPECT_EQ(model.lngHexCurrent(), lngFirst + 2);
    EXPECT_EQ(ByteAt(lngFirst + 2), original[static_cast<std::size_t>(model.lngHexWindowStart() + lngFirst + 2)]);

    // Save changes writes the two bytes without a question and hides itself.
    hex->cmdSaveHex()->click();
    EXPECT_TRUE(colQuestions.isEmpty());
    EXPECT_TRUE(hex->cmdSaveHex()->isHidden());
    Bytes expected = original;
    expected[static_cast<std::size_t>(model.lngHexWindowStart() + lngFirst)] = 0x41;
    expected[static_cast<std::size_t>(model.lngHexWindowStart() + lngFirst + 1)] = 0xC1;
    EXPECT_EQ(ReadFile(strFile), expected);
    EXPECT_TRUE(colFailureBoxes.isEmpty());

    // The file written by the window still gives its deferred detail.
    Select(TripletNode());
    EXPECT_TRUE(host.messages.rows.empty());
    window->close();
}

TEST_F(HexPanelTest, PendingEditsAreSettledOnceWhenTheSelectionOrTheFocusMoves)
{
    Open();
    const TreeItemId field = FieldNode();
    Select(field);
    const Bytes original = ReadFile(strFile);
    const std::int64_t lngFirst = hex->Model().PartIndex();
    const std::uint8_t bytAsRead = ByteAt(lngFirst);
    GoTo(lngFirst);
    strEntry = "00";
    Key(hex->rtfHexHex(), Qt::Key_0, "0");
    ASSERT_TRUE(hex->Model().bolHexChanged());

    // The tree gets the focus from the user: one question; No restores the bytes as read.
    bolAnswerYes = false;
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(window->TreeControl(), &focus);
    QApplication::processEvents();
    EXPECT_EQ(colQuestions, QStringList{"The hex data of this record where changed. Save changes?"});
    EXPECT_EQ(ByteAt(lngFirst), bytAsRead);
    EXPECT_TRUE(hex->cmdSaveHex()->isHidden());
    EXPECT_FALSE(hex->Model().bolHexChanged());
    // Nothing is pending any more: the focus asks nothing.
    QApplication::sendEvent(window->txtProperties(), &focus);
    QApplication::processEvents();
    EXPECT_EQ(colQuestions.size(), 1);
    // A later Save does not write the declined byte.
    GoTo(lngFirst + 1);
    strEntry = "11";
    Key(hex->rtfHexHex(), Qt::Key_1, "1");
    // The focus that comes back when a box closes asks nothing.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(window->TreeControl(), &back);
    QApplication::processEvents();
    EXPECT_EQ(colQuestions.size(), 1);
    hex->cmdSaveHex()->click();
    Bytes expected = original;
    expected[static_cast<std::size_t>(hex->Model().lngHexWindowStart() + lngFirst + 1)] = 0x11;
    EXPECT_EQ(ReadFile(strFile), expected);

    // Selecting another node asks before its bytes are read; Yes writes the
    // old window first, so the new window shows the written byte.
    GoTo(lngFirst + 2);
    strEntry = "22";
    Key(hex->rtfHexHex(), Qt::Key_2, "2");
    bolAnswerYes = true;
    const std::int64_t lngOffset = hex->Model().lngHexWindowStart() + lngFirst + 2;
    Select(TripletNode());
    EXPECT_EQ(colQuestions.size(), 2);
    expected[static_cast<std::size_t>(lngOffset)] = 0x22;
    EXPECT_EQ(ReadFile(strFile), expected);
    EXPECT_EQ(ByteAt(lngOffset - hex->Model().lngHexWindowStart()), 0x22);

    // Closing the window with edits pending asks too.
    GoTo(hex->Model().PartIndex());
    strEntry = "33";
    Key(hex->rtfHexHex(), Qt::Key_3, "3");
    bolAnswerYes = false;
    window->close();
    EXPECT_EQ(colQuestions.size(), 3);
    EXPECT_EQ(ReadFile(strFile), expected);
}

// A save that is refused or fails ends the pending state as a written one
// does: the box says why once, the button goes, the columns show the bytes as
// read, and closing the window (as a reload does) asks nothing more.
// A save into a file that grew or vanished since the parse, by Save changes or
// by Yes to the question (as a reload asks it), is refused once: one box says
// that the file could not be written and why, nothing is written, the bytes as
// read come back, and nothing stays pending, so closing the window asks nothing.
TEST_F(HexPanelTest, ASaveIntoAGrownOrVanishedFileIsRefusedOnceAndNothingStaysPending)
{
    const auto grow = [](const std::string& strPath) {
        std::ofstream(strPath, std::ios::binary | std::ios::app).put('\x5A');
    };
    const auto remove = [](const std::string& strPath) { std::filesystem::remove(strPath); };
    const char* const strChanged = "File has changed: it is no longer as it was when its bytes were read. Nothing "
                                   "was written; reload the file to see its present content.";
    const char* const strVanished = "2, No such file or directory";
    const struct {
        const char* strCase;
        std::function<void(const std::string&)> change;
        bool bolAsked;  // Yes to the question, else Save changes
        const char* strReason;
    } kCases[] = {
        {"grown, Save changes", grow, false, strChanged},
        {"grown, asked", grow, true, strChanged},
        {"vanished, Save changes", remove, false, strVanished},
        {"vanished, asked", remove, true, strVanished},
    };
    for (const auto& testCase : kCases) {
        SCOPED_TRACE(testCase.strCase);
        colQuestions.clear();
        colFailureBoxes.clear();
        Open();
        Select(FieldNode());
        const std::int64_t lngFirst = hex->Model().PartIndex();
        const std::uint8_t bytAsRead = ByteAt(lngFirst);
        GoTo(lngFirst);
        strEntry = "99";
        Key(hex->rtfHexHex(), Qt::Key_9, "9");
        ASSERT_TRUE(hex->Model().bolHexChanged());
        testCase.change(strFile);
        const bool bolExists = std::filesystem::exists(strFile);
        const Bytes bytFile = ReadFile(strFile);

        if (testCase.bolAsked) {
            bolAnswerYes = true;
            window->SaveHexChanges(false);
        } else {
            hex->cmdSaveHex()->click();
        }
        EXPECT_EQ(colQuestions.size(), testCase.bolAsked ? 1 : 0);
        ASSERT_EQ(colFailureBoxes.size(), 1);
        EXPECT_EQ(colFailureBoxes.front().toStdString(),
                  "File " + strFile + " could not be written! Following error occurred:\n" + testCase.strReason);
        EXPECT_EQ(std::filesystem::exists(strFile), bolExists);
        EXPECT_EQ(ReadFile(strFile), bytFile);
        EXPECT_TRUE(hex->cmdSaveHex()->isHidden());
        EXPECT_FALSE(hex->Model().bolHexChanged());
        EXPECT_EQ(ByteAt(lngFirst), bytAsRead);
        GoTo(lngFirst);
        EXPECT_EQ(Marked(hex->rtfHexHex()), QString::fromStdString(HexModel::HexDigits(bytAsRead)));

        window->close();
        EXPECT_EQ(colQuestions.size(), testCase.bolAsked ? 1 : 0);
        EXPECT_EQ(colFailureBoxes.size(), 1);
    }
}

TEST_F(HexPanelTest, TheLongestFieldShowsWholeInANarrowWindow)
{
    window = MakeWindow();
    window->resize(700, 600);
    window->show();
    AfpBuilder afp;
    afp.add(sf::NOP, ebcdic500(std::string(32'767 - 8, 'x')));
    afp.add(sf::NOP, ebcdic500("after"));
    strFile = (dir / "longest.afp").string();
    afp.writeTo(strFile);
    ASSERT_TRUE(window->ProcessAFPFile(strFile));
    hex = window->HexView();
    Select(FindNode([](const NodeRecord& r) { return r.lngLength == 32'767; }));
    const HexModel& model = hex->Model();
    EXPECT_EQ(model.intBytesPerLine(), 16);
    EXPECT_EQ(model.FieldLength(), 32'767);
    // The window runs to the end of the file, which follows the field closely.
    EXPECT_EQ(model.lngHexWindowLength(), static_cast<std::int64_t>(std::filesystem::file_size(strFile)));
    EXPECT_EQ(hex->rtfHexHex()->toPlainText(), QString::fromStdString(model.HexText("\n")));
    EXPECT_EQ(hex->rtfHexAscii()->toPlainText().remove('\n').size(), model.lngHexWindowLength());
    EXPECT_EQ(hex->rtfHexPos()->document()->blockCount(), model.LineCount());
    // The last byte of the field is marked like the first: the comment's part is all of it.
    const QTextCharFormat last =
        FormatAt(hex->rtfHexHex(), model.HexPositionOfByte(model.FieldIndex() + model.FieldLength() - 1));
    EXPECT_EQ(last.foreground().color().rgb() & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(last.fontWeight(), QFont::Bold);
    window->close();
}

TEST_F(HexPanelTest, TheEntryDialogTakesTwoDigitsAndAcceptsByItself)
{
    {
        frmEnterHexValue dialog(QChar('4'), nullptr);
        EXPECT_EQ(dialog.windowTitle(), " Hex");
        EXPECT_EQ(dialog.txtHexValue()->text(), "4");
        EXPECT_EQ(dialog.txtHexValue()->cursorPosition(), 1);
        EXPECT_FALSE(dialog.timHexTimer()->isActive());
        dialog.show();
        Key(dialog.txtHexValue(), Qt::Key_G, "g");
        EXPECT_EQ(dialog.txtHexValue()->text(), "4");
        Key(dialog.txtHexValue(), Qt::Key_1, "1");
        EXPECT_TRUE(dialog.timHexTimer()->isActive());
        // Below two characters the auto-accept stops.
        Key(dialog.txtHexValue(), Qt::Key_Backspace);
        EXPECT_FALSE(dialog.timHexTimer()->isActive());
        Wait(300);
        EXPECT_TRUE(dialog.isVisible());
        Key(dialog.txtHexValue(), Qt::Key_A, "a");
        EXPECT_EQ(dialog.txtHexValue()->text(), "4A");
        // The timer accepts without Enter (waited for generously on a busy machine).
        for (int i = 0; i < 100 && dialog.isVisible(); ++i)
            Wait(50);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.lblHexValue(), "4A");
    }
    {
        frmEnterHexValue dialog(QChar('a'), nullptr);
        EXPECT_EQ(dialog.txtHexValue()->text(), "A");
        dialog.show();
        Key(dialog.txtHexValue(), Qt::Key_Return);
        EXPECT_EQ(dialog.lblHexValue(), "0A");
    }
    {
        frmEnterHexValue dialog(QChar('7'), nullptr);
        dialog.show();
        Key(dialog.txtHexValue(), Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(dialog.lblHexValue().isEmpty());
    }
}

TEST_F(HexPanelTest, OnAUtf8SystemTheCharacterColumnShowsEveryCharacterOfTheChosenCodePage)
{
    // The output code page comes from the locale: Unicode on a UTF-8 system.
    const ScopedEnv envLocale("LC_ALL", "C.UTF-8");
    AfpBuilder afp;
    afp.add(sf::BDT, name8("GREEK") + Bytes{0x00, 0x00});
    afp.add(sf::NOP, Bytes{0x41, 0x42, 0x43, 0x40, 0x05, 0xC1});
    afp.add(sf::EDT, name8("GREEK"));
    strFile = (dir / "greek.afp").string();
    afp.writeTo(strFile);
    window = MakeWindow();
    window->resize(1000, 700);
    window->show();
    ASSERT_TRUE(window->ProcessAFPFile(strFile));
    hex = window->HexView();
    ASSERT_NE(hex, nullptr);
    Select(FindNode([](const NodeRecord& r) { return r.lngLength == 14; }));
    SelectCodepage(875);
    // The NOP's data after its introducer: the Greek capitals, a blank, a
    // control byte and a Latin capital.
    EXPECT_TRUE(hex->rtfHexAscii()->toPlainText().contains(QString::fromUtf8("\u0391\u0392\u0393 .A")))
        << hex->rtfHexAscii()->toPlainText().toStdString();
    // The current byte is selected in the character column as in the byte column.
    GoTo(hex->Model().FieldIndex() + 9);
    EXPECT_EQ(Marked(hex->rtfHexAscii()), QString::fromUtf8("\u0392"));
    EXPECT_EQ(Marked(hex->rtfHexHex()), "42");
    EXPECT_FALSE(hex->rtfHexAscii()->toPlainText().contains(QChar(0x202D)));

    // Hebrew letters keep the order of their bytes: each line of the column
    // begins with a left-to-right override, and places count after it.
    SelectCodepage(424);
    const QString strLines = hex->rtfHexAscii()->toPlainText();
    EXPECT_EQ(strLines.count(QChar(0x202D)), hex->rtfHexAscii()->document()->blockCount());
    EXPECT_TRUE(strLines.contains(QString::fromUtf8("\u05D0\u05D1\u05D2 .A"))) << strLines.toStdString();
    GoTo(hex->Model().FieldIndex() + 10);
    EXPECT_EQ(Marked(hex->rtfHexAscii()), QString::fromUtf8("\u05D2"));
    EXPECT_EQ(hex->rtfHexAscii()->CaretPosition(), hex->Model().AsciiPositionOfByte(hex->Model().FieldIndex() + 10));
    window->close();
}

TEST_F(HexPanelTest, DigitsTypedBeforeTheEntryHasTheKeyboardBelongToIt)
{
    Open();
    // The real entry dialog.
    hex->SetEntryDialog([](QWidget& parent, QChar chTyped) { return frmEnterHexValue::Ask(chTyped, &parent); });
    Select(FieldNode());
    const std::int64_t lngFirst = hex->Model().PartIndex();
    GoTo(lngFirst);
    QWindow* owner = window->window()->windowHandle();
    ASSERT_NE(owner, nullptr);
    // The second digit follows the first so quickly that the window system
    // still delivers it to the parser window; a third key, Esc, would cancel.
    QPointer<frmEnterHexValue> dialog;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* entry = qobject_cast<frmEnterHexValue*>(widget))
                dialog = entry;
        }
        qt_handleKeyEvent(owner, QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
        qt_handleKeyEvent(owner, QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, "1");
    });
    // A dialog that lost the digit would wait: it is cancelled after a while.
    QTimer::singleShot(3'000, [&] {
        if (dialog)
            dialog->reject();
    });
    Key(hex->rtfHexHex(), Qt::Key_4, "4");
    EXPECT_EQ(ByteAt(lngFirst), 0x41);
    EXPECT_TRUE(hex->cmdSaveHex()->isVisible());
    // Afterwards the parser window has its input again.
    Key(hex->rtfHexHex(), Qt::Key_Right);
    EXPECT_EQ(hex->Model().lngHexCurrent(), lngFirst + 2);
    window->close();
}

TEST_F(HexPanelTest, TheEntryDialogIsWideEnoughForItsTitle)
{
    frmEnterHexValue dialog(QChar('4'), nullptr);
    dialog.show();
    // The caption beside the title bar's icon and buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    EXPECT_GE(dialog.width(), QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) +
                                  3 * dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // Only the entry field shows, all across.
    EXPECT_GE(dialog.txtHexValue()->width(), dialog.width() - 8);
}

TEST_F(HexPanelTest, Screenshot)
{
    Open(1100, 760);
    window->HexView()->parentWidget()->setMinimumHeight(200);
    host.panes.sngHexWindowHeight = 35;
    window->SetHexPaneVisible(true);
    NodeTreeX& tree = window->nodeTreeStructure();
    tree.SetExpanded(tree.GetFirstNode(), true);
    const TreeItemId field = FieldNode();
    tree.SetExpanded(field, true);
    Select(field);
    GoTo(hex->Model().PartIndex() + 2);
    QApplication::processEvents();
    const std::filesystem::path pthFolder = std::filesystem::path(QUILLMARK_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(pthFolder);
    const QPixmap picture = window->grab();
    ASSERT_TRUE(picture.save(QString::fromStdString((pthFolder / "kestrin-hex-panel.png").string())));
    window->close();
}

}  // namespace
}  // namespace quillmark::testing
