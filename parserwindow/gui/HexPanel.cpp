/*
 * Shows the bytes of one field as three parallel text columns (offsets, hex digits, characters)
 * and lets single bytes be overwritten. LoadHexWindow fills the model, FillHexViews and
 * FillHexCharacters turn it into column text, and ShowCurrentByte marks the model's current byte
 * and brings the columns and the scroll bar in step. Keys and clicks go to the model first, and
 * the display follows it. Typed values stay in the model until SaveHexChanges writes or drops
 * them. bolHexUpdating_ holds back reactions to changes the panel makes itself, and bolSettling_
 * keeps a save from starting inside another.
 */
#include "parserwindow/gui/HexPanel.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTimer>

#include "codepages/CodepageList.h"
#include "codepages/OutputCodepage.h"
#include "parserwindow/HexEditor.h"
#include "parserwindow/ParseTexts.h"
#include "parserwindow/ParserDocument.h"
#include "parserwindow/gui/FileDrops.h"
#include "parserwindow/gui/frmEnterHexValue.h"
#include "platform/gui/QtText.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"

namespace quillmark {

namespace {

// Places and sizes of the panel, in twips.
constexpr int kTitleLeft = 240;
constexpr int kTitleTop = 120;
constexpr int kTitleWidth = 1695;
constexpr int kTitleHeight = 375;
constexpr int kShadowOffset = 20;
constexpr int kControlTop = 120;
constexpr int kComboWidth = 2895;
constexpr int kSaveWidth = 3135;
constexpr int kSaveHeight = 315;
constexpr int kAreaTop = 600;
constexpr int kLineAboveArea = 32;
constexpr int kPosLeft = 240;
constexpr int kPosWidth = 960;
constexpr int kHexLeft = 1440;
constexpr int kColumnGap = 240;
constexpr int kScrollBarWidth = 255;

constexpr QRgb kTitleColour = qRgb(128, 128, 255);
constexpr QRgb kShadowColour = qRgb(0, 0, 192);
constexpr QRgb kFieldColour = qRgb(255, 0, 0);
constexpr QRgb kPartColour = qRgb(0, 0, 255);
constexpr QRgb kTextColour = qRgb(0, 0, 0);

// The title of the panel, the same in every language.
constexpr const char* kHexEditorTitle = "Hex Editor";

// The columns depend on a fixed pitch: FillHexViews takes a column's width from a row of zeros,
// which fits other characters only when all are equally wide. The style hint steers the
// replacement where Courier New is not installed.
QFont ColumnFont(bool bolBold)
{
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9);
    font.setBold(bolBold);
    return font;
}

// Sorts a Qt key into the classes the model's KeyDown decides on. The keypad flag is looked at for
// digits only: 7 on the main row gives HexDigit, 7 on the keypad gives KeypadDigit. Shift makes no
// difference to A to F, since Qt reports the same key code for both cases.
HexKey KeyOf(const QKeyEvent& event)
{
    const int intKey = event.key();
    switch (intKey) {
    case Qt::Key_PageUp: return HexKey::PageUp;
    case Qt::Key_PageDown: return HexKey::PageDown;
    case Qt::Key_Home: return HexKey::Home;
    case Qt::Key_End: return HexKey::End;
    case Qt::Key_Up: return HexKey::Up;
    case Qt::Key_Down: return HexKey::Down;
    case Qt::Key_Left: return HexKey::Left;
    case Qt::Key_Right: return HexKey::Right;
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Clear:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Control:
    case Qt::Key_Escape:
    case Qt::Key_Insert:
    case Qt::Key_Delete: return HexKey::Command;
    default: break;
    }
    if (intKey >= Qt::Key_0 && intKey <= Qt::Key_9)
        return (event.modifiers() & Qt::KeypadModifier) ? HexKey::KeypadDigit : HexKey::HexDigit;
    if (intKey >= Qt::Key_A && intKey <= Qt::Key_F)
        return HexKey::HexDigit;
    return HexKey::Other;
}

QString TextOf(std::u32string_view strCharacters)
{
    return QString::fromUcs4(strCharacters.data(), static_cast<qsizetype>(strCharacters.size()));
}

}  // namespace

// ---- A column ----------------------------------------------------------------------------

HexColumnView::HexColumnView(HexColumn column, QWidget* parent) : QPlainTextEdit(parent), column_(column)
{
    setReadOnly(true);
    // Has to follow setReadOnly, which sets interaction flags of its own and would replace these.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A line of text must stay one visual line: bytes are found by line number, and a wrapped line
    // would shift the columns against each other.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The text is rebuilt from the model, so an undo inside the column could only bring back
    // characters that no longer match the bytes.
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setFont(ColumnFont(column == HexColumn::Offset));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor::fromRgb(kTextColour));
    setPalette(colours);
}

// Gives the caret as the model counts it, without the lead characters that stand for no byte. With
// a lead of 1, position 5 in a line becomes column 4, and position 0, before the lead, becomes
// column 0.
HexTextPosition HexColumnView::CaretPosition() const
{
    const QTextCursor cursor = textCursor();
    return {cursor.blockNumber(), std::max(cursor.positionInBlock() - intLead_, 0)};
}

void HexColumnView::SetColumnText(const QString& strText, int intLead)
{
    // CaretPosition and CursorAt both reckon with the lead, so it has to change together with the
    // text it belongs to.
    intLead_ = intLead;
    setPlainText(strText);
    // New text would take the format where the caret stood (a mark): all of
    // it starts in the column's own black and weight.
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(QTextCharFormat());
}

// Turns a model position into a text cursor and pulls it into the text when it lies outside. A
// block's length counts its line end too: a line of 16 characters with a lead of 1 has length 18,
// so the columns run from 0 to 16, where 16 is the place after the last character.
QTextCursor HexColumnView::CursorAt(HexTextPosition position) const
{
    QTextDocument* text = document();
    const int intLines = text->blockCount();
    const auto intLine = static_cast<int>(std::clamp<std::int64_t>(position.lngLine, 0, intLines - 1));
    const QTextBlock block = text->findBlockByNumber(intLine);
    QTextCursor cursor(text);
    const auto intColumn =
        static_cast<int>(std::clamp<std::int64_t>(position.lngColumn, 0, std::max(block.length() - 1 - intLead_, 0)));
    // The second bound serves a line shorter than the lead, such as an empty one: the cursor stays
    // inside that line instead of running into the next.
    cursor.setPosition(block.position() + std::min(intLead_ + intColumn, block.length() - 1));
    return cursor;
}

void HexColumnView::keyPressEvent(QKeyEvent* event)
{
    // Every key is the panel's: the column's text never changes by typing.
    event->accept();
    // The event lives only as long as this call, so a slot has to be connected directly and must
    // not keep the pointer.
    emit KeyDown(event);
}

void HexColumnView::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit Clicked();
}

void HexColumnView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class selects the word under the mouse; the slot behind Clicked then sets a plain
    // caret on the current byte, which removes that selection again.
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit Clicked();
}

void HexColumnView::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(*event); }

void HexColumnView::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(*event); }

void HexColumnView::dropEvent(QDropEvent* event)
{
    if (const QStringList colFiles = TakeDroppedFiles(*event); !colFiles.isEmpty())
        emit FilesDropped(colFiles);
}

// ---- The panel ---------------------------------------------------------------------------

HexPanel::HexPanel(ParserDocument& document, QWidget* parent)
    : QWidget(parent), document_(document), lngOutputCodepage_(SystemOutputCodepage())
{
    setObjectName("HexPanel");
    // The boxes are called through function members, and their callers allow for an empty one:
    // without a question box the answer counts as No, without an entry dialog no value is entered,
    // and without a failure box nothing is shown.
    questionBox_ = [](QWidget& parent, const QString& strText) {
        QMessageBox box(QMessageBox::Critical, FromUtf8(strStopTitle), strText, QMessageBox::Yes | QMessageBox::No,
                        &parent);
        return box.exec() == QMessageBox::Yes;
    };
    failureBox_ = [](QWidget& parent, const QString& strText) {
        QMessageBox box(QMessageBox::Critical, FromUtf8(strStopTitle), strText, QMessageBox::Ok, &parent);
        box.exec();
    };
    entryDialog_ = [](QWidget& parent, QChar chTyped) { return frmEnterHexValue::Ask(chTyped, &parent); };

    // The title over its shadow.
    QFont titleFont("Arial");
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    const auto makeTitle = [this, &titleFont](const char* strName, QRgb rgbColour) {
        auto* label = new QLabel(kHexEditorTitle, this);
        label->setObjectName(strName);
        label->setFont(titleFont);
        // The two labels overlap except for the small offset of the shadow, so the upper one has
        // to let the lower one show through.
        label->setAttribute(Qt::WA_TranslucentBackground);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor::fromRgb(rgbColour));
        label->setPalette(colours);
        return label;
    };
    lblHexModeShadow_ = makeTitle("lblHexModeShadow", kShadowColour);
    lblHexMode_ = makeTitle("lblHexMode", kTitleColour);

    cmdSaveHex_ = new QPushButton(FromUtf8(ProcessTexts()[TextVariable::txtSaveChanges]), this);
    cmdSaveHex_->setObjectName("cmdSaveHex");
    QFont saveFont = cmdSaveHex_->font();
    saveFont.setBold(true);
    cmdSaveHex_->setFont(saveFont);
    cmdSaveHex_->hide();
    // Pressing the button is the consent itself, hence no question.
    connect(cmdSaveHex_, &QPushButton::clicked, this, [this] { SaveHexChanges(true); });

    cmbHexCodepage_ = new QComboBox(this);
    cmbHexCodepage_->setObjectName("cmbHexCodepage");
    cmbHexCodepage_->setEditable(false);
    cmbHexCodepage_->hide();

    lineHex_ = new QFrame(this);
    lineHex_->setObjectName("lineHex");
    lineHex_->setFrameShape(QFrame::HLine);
    lineHex_->setFrameShadow(QFrame::Sunken);

    picHexArea_ = new QWidget(this);
    picHexArea_->setObjectName("picHexArea");
    rtfHexPos_ = new HexColumnView(HexColumn::Offset, picHexArea_);
    rtfHexPos_->setObjectName("rtfHexPos");
    rtfHexHex_ = new HexColumnView(HexColumn::Bytes, picHexArea_);
    rtfHexHex_->setObjectName("rtfHexHex");
    rtfHexAscii_ = new HexColumnView(HexColumn::Characters, picHexArea_);
    rtfHexAscii_->setObjectName("rtfHexAscii");
    sclHex_ = new QScrollBar(Qt::Vertical, picHexArea_);
    sclHex_->setObjectName("sclHex");
    sclHex_->setEnabled(false);
    sclHex_->hide();
    connect(sclHex_, &QScrollBar::valueChanged, this, &HexPanel::sclHex_Change);

    for (HexColumnView* view : {rtfHexPos_, rtfHexHex_, rtfHexAscii_}) {
        // Hidden explicitly, so that isHidden() tells whether the columns are in use even while
        // the panel itself is not on screen; isVisible() would be false in both cases then.
        view->hide();
        connect(view, &HexColumnView::KeyDown, this, [this, view](QKeyEvent* event) { ColumnKeyDown(*view, event); });
        connect(view, &HexColumnView::Clicked, this, [this, view] { ColumnClicked(*view); });
        connect(view, &HexColumnView::FilesDropped, this, &HexPanel::FilesDropped);
        // A column scrolled by itself (the mouse wheel) takes the others along.
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &HexPanel::ScrollColumnsTogether);
    }

    // Filled before the signal is connected: adding the first entry and choosing the preset can
    // both change the current index, and neither should rebuild a column yet.
    FillCodepages();
    connect(cmbHexCodepage_, &QComboBox::currentIndexChanged, this, [this] {
        if (!rtfHexAscii_->isHidden()) {
            // A longer name widens the box; Save changes stays centred beside it.
            PlaceCodepageBox();
            LayoutHexPanel();
        }
        // Builds a new text and leaves the caret at its start, so the mark on the current byte has
        // to be set again afterwards.
        FillHexCharacters();
        if (!bolHexUpdating_ && lngHexNodeCode_ != 0)
            ShowCurrentByte();
    });
}

void HexPanel::FillCodepages()
{
    bolHexUpdating_ = true;
    for (const std::int32_t lngCodepage : objCPConversions_.AvailableCodepages()) {
        if (lngCodepage == kUnicodeCodepage)
            continue;
        std::string strSymbol, strType, strLongName;
        objCPConversions_.GetSpecificCPInfo(lngCodepage, strSymbol, strType, strLongName);
        cmbHexCodepage_->addItem(FromUtf8(strSymbol + ", " + strType + ", " + strLongName), lngCodepage);
    }
    // findData gives -1 for a code page that is not in the box, for instance the one skipped
    // above; the first entry is chosen then.
    const int intIndex = cmbHexCodepage_->findData(ProcessSettings().lngCodepage);
    cmbHexCodepage_->setCurrentIndex(std::max(intIndex, 0));
    // The flag stays set until the first field is shown.
}

// Gives 0 while the box has no entry, because an empty QVariant converts to 0.
std::int32_t HexPanel::SelectedCodepage() const { return cmbHexCodepage_->currentData().toInt(); }

// A twip is 1/1440 inch, and adding 720, half the divisor, rounds to the nearest pixel. At 96 dpi
// 240 twips give (23040 + 720) / 1440 = 16 pixels, and 20 twips give 2640 / 1440, cut to 1.
int HexPanel::TwipsToPixelsX(int intTwips) const { return (intTwips * logicalDpiX() + 720) / 1440; }

int HexPanel::TwipsToPixelsY(int intTwips) const { return (intTwips * logicalDpiY() + 720) / 1440; }

// Works out the bytes a line from the width in twips. When outerWidth_ is set, its result takes
// the place of the panel's own width. At 96 dpi 960 pixels become 14400 twips; the product is
// formed in 64 bits, and the divisor is at least 1.
std::int16_t HexPanel::BytesPerLineForWindow() const
{
    const int intPixels = outerWidth_ ? outerWidth_() : width();
    return HexModel::BytesPerLineForWidth(static_cast<std::int32_t>(intPixels * 1440LL / std::max(logicalDpiX(), 1)));
}

void HexPanel::SetColumnsVisible(bool bolVisible)
{
    // The scroll bar is not in this list: LayoutHexPanel shows or hides it by whether the lines
    // fit.
    for (QWidget* widget : {static_cast<QWidget*>(rtfHexPos_), static_cast<QWidget*>(rtfHexHex_),
                            static_cast<QWidget*>(rtfHexAscii_), static_cast<QWidget*>(cmbHexCodepage_)})
        widget->setVisible(bolVisible);
}

// ---- Loading -------------------------------------------------------------------------------

void HexPanel::LoadHexWindow(std::int32_t lngHexNodeCode)
{
    const NodeRecord* record = lngHexNodeCode != 0 ? document_.NodeRecords().Find(lngHexNodeCode) : nullptr;
    // Edits that could not be written are dropped with the window.
    if (model_.bolHexChanged())
        model_.DiscardEdits();
    ShowSaveButton(false);
    // With no record, or a start of 0, there is no field to show. Node code 0 then marks the panel
    // as empty, and the handlers for clicks, keys, scrolling and redrawing do nothing while it
    // stands.
    if (record == nullptr || record->lngStart == 0) {
        lngHexNodeCode_ = 0;
        SetColumnsVisible(false);
        sclHex_->setEnabled(false);
        return;
    }
    lngHexNodeCode_ = lngHexNodeCode;
    // The columns have to be shown before they are filled, because FillHexCharacters skips a
    // hidden character column.
    SetColumnsVisible(true);
    sclHex_->setEnabled(true);
    // The record's positions are one higher than the model's indexes: a field with lngStart 1
    // begins at index 0.
    const HexField field{record->lngStart - 1, record->lngLength, record->lngPartStart - 1, record->lngPartLength};
    model_.Load(document_.strAFPFilename(), field, document_.lngFileSize());

    // While the flag is set, LayoutHexPanel does not compare the bytes a line again, which
    // FillHexViews has just settled.
    bolHexUpdating_ = true;
    FillHexViews();
    LayoutHexPanel();
    bolHexUpdating_ = false;
    // The call inside FillHexViews returned at once because of the flag, so the character column
    // gets its text only here, after the flag is cleared.
    FillHexCharacters();
    model_.SelectHexByte(0);
    ShowCurrentByte();
}

// ---- Building ------------------------------------------------------------------------------

void HexPanel::MarkColumn(HexColumnView& view, const HexTextSpan& field, const HexTextSpan& part)
{
    const auto mark = [&view](const HexTextSpan& span, const QTextCharFormat& format) {
        // A default span means that there is nothing to mark.
        if (span == HexTextSpan{})
            return;
        QTextCursor cursor = view.CursorAt(span.start);
        cursor.setPosition(view.CursorAt(span.end).position(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    };
    QTextCharFormat fieldFormat;
    fieldFormat.setForeground(QColor::fromRgb(kFieldColour));
    fieldFormat.setFontWeight(QFont::Bold);
    mark(field, fieldFormat);
    // The part comes after the field: mergeCharFormat changes only what the format sets, so a part
    // inside the field turns blue and keeps the field's bold. In the other order the field's red
    // would cover it.
    QTextCharFormat partFormat;
    partFormat.setForeground(QColor::fromRgb(kPartColour));
    mark(part, partFormat);
}

// Gives a single byte the look that MarkColumn gives to a range, so the two have to be changed
// together. A byte in the field is red and bold, one in both field and part is blue and bold, and
// one in the part alone is blue with normal weight.
QTextCharFormat HexPanel::FormatOfByte(std::int64_t lngIndex) const
{
    QTextCharFormat format;
    format.setForeground(QColor::fromRgb(kTextColour));
    format.setFontWeight(QFont::Normal);
    if (model_.InField(lngIndex)) {
        format.setForeground(QColor::fromRgb(kFieldColour));
        format.setFontWeight(QFont::Bold);
    }
    if (model_.InPart(lngIndex))
        format.setForeground(QColor::fromRgb(kPartColour));
    return format;
}

void HexPanel::FillHexViews()
{
    // Comes first, because the texts, the marked spans and the column widths below all depend on
    // the bytes a line.
    model_.SetBytesPerLine(BytesPerLineForWindow());
    const std::int16_t n = model_.intBytesPerLine();

    QString strOffsets = FromUtf8(model_.OffsetText("\n"));
    // The last line's end would make an empty line of its own.
    strOffsets.chop(1);
    rtfHexPos_->SetColumnText(strOffsets);
    rtfHexHex_->SetColumnText(FromUtf8(model_.HexText("\n")));
    MarkColumn(*rtfHexHex_, model_.HexSpan(model_.FieldIndex(), model_.FieldLength()),
               model_.HexSpan(model_.PartIndex(), model_.PartLength()));
    FillHexCharacters();

    // Each column as wide as the table says, and at least as its longest line.
    const auto textWidth = [](const HexColumnView& view, int intCharacters) {
        return view.fontMetrics().horizontalAdvance(QString(intCharacters, QChar('0'))) +
               2 * static_cast<int>(view.document()->documentMargin()) + 4;
    };
    // With 16 bytes a line the text needs room for 48 characters here and for 17 in the character
    // column; the offsets get room for 8. The larger of this and the designed width wins, so a
    // wide font does not cut a line off.
    const int intHexWidth = std::max(TwipsToPixelsX(HexModel::HexColumnWidth(n)), textWidth(*rtfHexHex_, 3 * n));
    const int intAsciiWidth =
        std::max(TwipsToPixelsX(HexModel::CharacterColumnWidth(n)), textWidth(*rtfHexAscii_, n + 1));
    const int intPosWidth = std::max(TwipsToPixelsX(kPosWidth), textWidth(*rtfHexPos_, 8));
    const int intHeight = picHexArea_->height();
    rtfHexPos_->setGeometry(TwipsToPixelsX(kPosLeft), 0, intPosWidth, intHeight);
    // An offset column wider than designed pushes the hex column, and with it the character
    // column, to the right instead of lying under it.
    const int intHexLeft = std::max(TwipsToPixelsX(kHexLeft), rtfHexPos_->geometry().right() + 1);
    rtfHexHex_->setGeometry(intHexLeft, 0, intHexWidth, intHeight);
    const int intAsciiLeft = intHexLeft + intHexWidth + TwipsToPixelsX(kColumnGap);
    rtfHexAscii_->setGeometry(intAsciiLeft, 0, intAsciiWidth, intHeight);
    PlaceCodepageBox();
    // Puts each caret back to the start of its text; the callers then use ShowCurrentByte to
    // return to the current byte.
    for (HexColumnView* view : {rtfHexPos_, rtfHexHex_, rtfHexAscii_})
        view->setTextCursor(view->CursorAt({}));
}

void HexPanel::PlaceCodepageBox()
{
    // As designed, or as wide as the chosen code page's name needs; the right
    // edges of the box and the character column stay together.
    QStyleOptionComboBox option;
    option.initFrom(cmbHexCodepage_);
    option.currentText = cmbHexCodepage_->currentText();
    const QFontMetrics metrics = cmbHexCodepage_->fontMetrics();
    const int intTextWidth = cmbHexCodepage_->style()
                                 ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                    QSize(metrics.horizontalAdvance(option.currentText),
                                                          metrics.height()),
                                                    cmbHexCodepage_)
                                 .width();
    const int intComboWidth = std::max(TwipsToPixelsX(kComboWidth), intTextWidth);
    // QRect::right() is the last pixel inside, so 1 is added to get the edge behind it. A
    // character column at 500 that is 200 wide gives 700, and a box 193 wide then starts at 507.
    // In a narrow window the box starts at 0 at the least.
    const int intRight = rtfHexAscii_->geometry().right() + 1;
    cmbHexCodepage_->setGeometry(std::max(intRight - intComboWidth, 0), TwipsToPixelsY(kControlTop), intComboWidth,
                                 cmbHexCodepage_->sizeHint().height());
}

void HexPanel::FillHexCharacters()
{
    if (bolHexUpdating_ || rtfHexAscii_->isHidden())
        return;
    const std::u32string strCharacters = model_.Characters(objCPConversions_, SelectedCodepage(), lngOutputCodepage_);
    // Hebrew and Arabic characters would be drawn right to left: a
    // left-to-right override at the start of each line keeps every character
    // above the byte it stands for.
    const QString strLead = CodepageShowsRightToLeft() ? QString(QChar(0x202D)) : QString();
    QString strText;
    strText.reserve(static_cast<qsizetype>(strCharacters.size() +
                                           static_cast<std::size_t>(model_.LineCount()) * (1 + strLead.size())));
    // At least 1, since a step of 0 would keep the loop below from ending.
    const std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(model_.intBytesPerLine(), 1));
    // With 16 bytes a line, 40 characters make lines of 16, 16 and 8. The line end is put before
    // each line except the first, so no empty line follows the last one.
    for (std::size_t i = 0; i < strCharacters.size(); i += n) {
        if (i > 0)
            strText += QChar('\n');
        strText += strLead;
        strText += TextOf(std::u32string_view(strCharacters).substr(i, n));
    }
    rtfHexAscii_->SetColumnText(strText, static_cast<int>(strLead.size()));
    MarkColumn(*rtfHexAscii_, model_.AsciiSpan(model_.FieldIndex(), model_.FieldLength()),
               model_.AsciiSpan(model_.PartIndex(), model_.PartLength()));
    rtfHexAscii_->setTextCursor(rtfHexAscii_->CursorAt({}));
}

void HexPanel::LayoutHexPanel()
{
    // The refill has to come before the rest, because the scroll bar and the Save changes button
    // are placed by the new line count and the new position of the code page box.
    if (!bolHexUpdating_ && lngHexNodeCode_ != 0 && BytesPerLineForWindow() != model_.intBytesPerLine()) {
        // The bytes a line follow the window's width; the current byte stays.
        FillHexViews();
        ShowCurrentByte();
    }
    const int intAreaTop = TwipsToPixelsY(kAreaTop);
    picHexArea_->setGeometry(0, intAreaTop, width(), std::max(height() - intAreaTop, 0));
    lineHex_->setGeometry(0, intAreaTop - TwipsToPixelsY(kLineAboveArea) - 1, width(), 2);
    const int intAreaHeight = picHexArea_->height();
    // FillHexViews used the height the area had before this call, so the columns are fitted to the
    // current one here.
    for (HexColumnView* view : {rtfHexPos_, rtfHexHex_, rtfHexAscii_})
        view->resize(view->width(), intAreaHeight);
    const int intBarWidth = TwipsToPixelsX(kScrollBarWidth);
    sclHex_->setGeometry(picHexArea_->width() - intBarWidth, 0, intBarWidth, intAreaHeight);

    const int intTitleX = TwipsToPixelsX(kTitleLeft);
    const int intTitleY = TwipsToPixelsY(kTitleTop);
    const QSize titleSize(std::max(TwipsToPixelsX(kTitleWidth), lblHexMode_->sizeHint().width()),
                          std::max(TwipsToPixelsY(kTitleHeight), lblHexMode_->sizeHint().height()));
    lblHexMode_->setGeometry(QRect(QPoint(intTitleX, intTitleY), titleSize));
    lblHexModeShadow_->setGeometry(
        QRect(QPoint(intTitleX + TwipsToPixelsX(kShadowOffset), intTitleY + TwipsToPixelsY(kShadowOffset)), titleSize));
    lblHexMode_->raise();

    if (model_.intBytesPerLine() > 0) {
        const int intLineHeight = std::max(rtfHexHex_->fontMetrics().lineSpacing(), 1);
        const std::int64_t lngLastLine = model_.LastLine();
        // 100 lines of 15 pixels need 1500; in an area 400 high the bar is shown, with a page step
        // of 400 / 15 = 26 lines.
        if ((lngLastLine + 1) * intLineHeight > intAreaHeight) {
            // Without the flag, changing the range or value would reach sclHex_Change and could
            // move the current byte. The former state is put back instead of false, because this
            // also runs during a load, when the flag is already set.
            const bool bolWasUpdating = std::exchange(bolHexUpdating_, true);
            // The range reaches the last line itself, not one page less, because the bar's value
            // is the line that goes to ScrollToLine.
            sclHex_->setRange(0, static_cast<int>(lngLastLine));
            sclHex_->setSingleStep(1);
            sclHex_->setPageStep(std::max(intAreaHeight / intLineHeight, 1));
            sclHex_->setValue(static_cast<int>(model_.lngScrollLine()));
            bolHexUpdating_ = bolWasUpdating;
            sclHex_->show();
        } else {
            sclHex_->hide();
        }
    }
    if (!cmdSaveHex_->isHidden()) {
        // Centred between the title's shadow and the code page box.
        const int intShadowRight = lblHexModeShadow_->geometry().right() + 1;
        const int intSaveWidth = std::max(TwipsToPixelsX(kSaveWidth), cmdSaveHex_->sizeHint().width());
        // Leaves half of the free space on either side: with the shadow ending at 140, the box at
        // 700 and a button 209 wide, the left edge is (700 - 209 - 140) / 2 + 140 = 315. When
        // there is too little space, the button starts right behind the shadow.
        const int intLeft = (cmbHexCodepage_->x() - intSaveWidth - intShadowRight) / 2 + intShadowRight;
        cmdSaveHex_->setGeometry(std::max(intLeft, intShadowRight), TwipsToPixelsY(kControlTop), intSaveWidth,
                                 std::max(TwipsToPixelsY(kSaveHeight), cmdSaveHex_->sizeHint().height()));
    }
}

void HexPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutHexPanel();
}

// ---- The current byte ---------------------------------------------------------------------

void HexPanel::ShowCurrentByte()
{
    // An empty window has no byte to mark, and without a number of bytes a line its position
    // cannot be worked out.
    if (model_.lngHexWindowLength() == 0 || model_.intBytesPerLine() <= 0)
        return;
    const std::int64_t i = model_.lngHexCurrent();
    // The active colours are asked for by name, so the mark looks the same in the columns that do
    // not have the focus.
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightedText = palette().color(QPalette::Active, QPalette::HighlightedText);
    const auto select = [&](HexColumnView& view, HexTextPosition position, int intLength) {
        QTextCursor cursor = view.CursorAt(position);
        view.setTextCursor(cursor);
        // The mark is an extra selection, not the cursor's own: the caret stays a plain one in
        // front of the byte, and the hex digits and the character can be marked at the same time.
        // The offset column passes length 0 and only gets its caret.
        QList<QTextEdit::ExtraSelection> colSelections;
        if (intLength > 0) {
            QTextEdit::ExtraSelection selection;
            cursor.setPosition(cursor.position() + intLength, QTextCursor::KeepAnchor);
            selection.cursor = cursor;
            selection.format.setBackground(highlight);
            selection.format.setForeground(highlightedText);
            colSelections << selection;
        }
        view.setExtraSelections(colSelections);
    };
    select(*rtfHexHex_, model_.HexPositionOfByte(i), 2);
    select(*rtfHexAscii_, model_.AsciiPositionOfByte(i), 1);
    select(*rtfHexPos_, model_.PosPositionOfByte(i), 0);
    // Setting the carets may have scrolled each column by a different amount; the hex column's
    // place is now given to all three.
    ScrollColumnsTogether(rtfHexHex_->verticalScrollBar()->value());

    // Keeps sclHex_Change from taking this for a move of the user and choosing another byte.
    const bool bolWasUpdating = std::exchange(bolHexUpdating_, true);
    sclHex_->setValue(static_cast<int>(model_.lngScrollLine()));
    bolHexUpdating_ = bolWasUpdating;
}

void HexPanel::ScrollColumnsTogether(int intValue)
{
    for (HexColumnView* view : {rtfHexPos_, rtfHexHex_, rtfHexAscii_}) {
        // Each setValue that changes a column calls this slot again. Columns that already stand at
        // the value are left alone, so the nested calls run out.
        if (view->verticalScrollBar()->value() != intValue)
            view->verticalScrollBar()->setValue(intValue);
    }
}

void HexPanel::sclHex_Change(int intValue)
{
    if (bolHexUpdating_ || lngHexNodeCode_ == 0)
        return;
    // The columns are not scrolled directly: the model takes the new line first, and
    // ShowCurrentByte then brings columns and bar in step with it.
    if (model_.ScrollToLine(intValue))
        ShowCurrentByte();
}

void HexPanel::ColumnClicked(HexColumnView& view)
{
    if (lngHexNodeCode_ == 0)
        return;
    const HexTextPosition caret = view.CaretPosition();
    // Each column needs its own way from caret to byte, since a byte takes up a different number
    // of characters in each.
    switch (view.Column()) {
    case HexColumn::Offset: model_.SelectHexByte(model_.ByteIndexOfPosCaret(caret)); break;
    case HexColumn::Bytes: model_.SelectHexByte(model_.ByteIndexOfHexCaret(caret)); break;
    case HexColumn::Characters: model_.SelectHexByte(model_.ByteIndexOfAsciiCaret(caret)); break;
    }
    ShowCurrentByte();
}

void HexPanel::ColumnKeyDown(HexColumnView& view, QKeyEvent* event)
{
    if (lngHexNodeCode_ == 0)
        return;
    // The model sees the key first, and only a key it does not consume is treated as typing below.
    // The bar's page step tells it how many lines make a page.
    const HexKeyOutcome outcome = model_.KeyDown(view.Column(), KeyOf(*event), sclHex_->pageStep());
    if (outcome.bolConsumed) {
        if (outcome.bolMoved)
            ShowCurrentByte();
        return;
    }
    const QString strText = event->text();
    // Keys that produce no character have an empty text, and control characters are not printable;
    // neither counts as an entry. A character typed in the offset column passes this test but
    // matches neither branch below.
    if (strText.size() != 1 || !strText[0].isPrint())
        return;
    if (view.Column() == HexColumn::Bytes)
        TypeInHexColumn(strText[0]);
    else if (view.Column() == HexColumn::Characters)
        TypeInCharacterColumn(strText[0]);
}

// ---- Editing -------------------------------------------------------------------------------

void HexPanel::TypeInHexColumn(QChar chTyped)
{
    ShowCurrentByte();
    // Both tests come before the dialog, so it does not open for a byte that cannot be changed or
    // for a key that is no valid digit.
    if (!model_.IsEditable(model_.lngHexCurrent()) || !HexEntry::FilterKey(chTyped.unicode()))
        return;
    // The typed digit goes to the dialog in upper case. No answer, or digits that ByteOfDigits
    // gives no value for, leave the byte as it is.
    const std::optional<QString> strDigits = entryDialog_ ? entryDialog_(*this, chTyped.toUpper()) : std::nullopt;
    if (strDigits) {
        if (const std::optional<std::uint8_t> bytValue = HexEntry::ByteOfDigits(strDigits->toStdString()))
            EnterByte(*bytValue);
    }
    // The dialog took the focus; without this the next digit would not reach the hex column.
    rtfHexHex_->setFocus();
}

void HexPanel::TypeInCharacterColumn(QChar chTyped)
{
    ShowCurrentByte();
    if (!model_.IsEditable(model_.lngHexCurrent()))
        return;
    // When there is no byte for the character in the chosen code page, nothing is entered and the
    // current byte stays where it is.
    if (const std::optional<std::uint8_t> bytValue = TypedCharacterByte(chTyped.unicode(), SelectedCodepage()))
        EnterByte(*bytValue);
}

void HexPanel::EnterByte(std::uint8_t bytValue)
{
    // Kept in a variable because AdvanceAfterEntry moves the current byte on, while the redraw
    // concerns the byte just changed. If the model refuses the value, the display and the button
    // stay as they are.
    const std::int64_t i = model_.lngHexCurrent();
    if (!model_.SetByte(i, bytValue))
        return;
    RedrawByte(i);
    ShowSaveButton(true);
    model_.AdvanceAfterEntry();
    ShowCurrentByte();
}

QString HexPanel::CharacterOfByte(std::int64_t lngIndex)
{
    // The index has to lie inside the window, as subspan does not check it.
    const std::span<const std::uint8_t> bytByte = model_.bytHexWindow().subspan(static_cast<std::size_t>(lngIndex), 1);
    return TextOf(HexModel::CharactersOf(objCPConversions_, bytByte, SelectedCodepage(), lngOutputCodepage_));
}

bool HexPanel::CodepageShowsRightToLeft()
{
    // All 256 byte values are converted, not just those in the window, so the answer depends on
    // the code pages alone. RedrawByte counts on that: it replaces one character and leaves the
    // line leads as they are, which would be wrong if a new byte could change the direction.
    std::array<std::uint8_t, 256> bytAll{};
    std::iota(bytAll.begin(), bytAll.end(), std::uint8_t{0});
    const std::u32string strCharacters =
        HexModel::CharactersOf(objCPConversions_, bytAll, SelectedCodepage(), lngOutputCodepage_);
    return std::any_of(strCharacters.begin(), strCharacters.end(), [](char32_t chCharacter) {
        const QChar::Direction direction = QChar::direction(chCharacter);
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
}

// Replaces the two digits and the one character in place instead of rebuilding the columns. Each
// new text has to be as long as the one it replaces, or the bytes behind it in the line would no
// longer stand where the model expects them.
void HexPanel::RedrawByte(std::int64_t lngIndex)
{
    const QTextCharFormat format = FormatOfByte(lngIndex);
    const auto replace = [&format](HexColumnView& view, HexTextPosition position, int intLength, const QString& strText) {
        QTextCursor cursor = view.CursorAt(position);
        cursor.setPosition(cursor.position() + intLength, QTextCursor::KeepAnchor);
        // Works although the column is read-only, because that setting concerns the user's input
        // and not changes made through a cursor.
        cursor.insertText(strText, format);
    };
    const std::uint8_t bytValue = model_.bytHexWindow()[static_cast<std::size_t>(lngIndex)];
    replace(*rtfHexHex_, model_.HexPositionOfByte(lngIndex), 2, QString::fromStdString(HexModel::HexDigits(bytValue)));
    replace(*rtfHexAscii_, model_.AsciiPositionOfByte(lngIndex), 1, CharacterOfByte(lngIndex));
}

void HexPanel::RedrawBytes()
{
    if (lngHexNodeCode_ == 0)
        return;
    // Rebuilds everything from the model, for changes that may touch many bytes at once, such as
    // dropped edits.
    FillHexViews();
    ShowCurrentByte();
}

void HexPanel::ShowSaveButton(bool bolVisible)
{
    if (cmdSaveHex_->isHidden() == !bolVisible)
        return;
    // Shown before the layout, because LayoutHexPanel passes over a hidden button; for the same
    // reason its old place may be out of date when it appears again.
    cmdSaveHex_->setVisible(bolVisible);
    if (bolVisible)
        LayoutHexPanel();
}

void HexPanel::ShowFailure(const QString& strText)
{
    if (failureBox_)
        failureBox_(*this, strText);
}

void HexPanel::SaveHexChanges(bool bolWithoutAsking)
{
    // The boxes below run an event loop of their own, in which a focus change or a waiting timer
    // can call this again. The flag makes such a call return instead of asking a second time.
    if (!model_.bolHexChanged() || bolSettling_)
        return;
    bolSettling_ = true;
    if (!bolWithoutAsking) {
        const bool bolYes =
            questionBox_ && questionBox_(*this, FromUtf8(ProcessTexts()[TextVariable::txtTheHexDataOfThis]));
        if (!bolYes) {
            // Declined: the bytes as read come back, so no later write takes them.
            model_.DiscardEdits();
            ShowSaveButton(false);
            RedrawBytes();
            bolSettling_ = false;
            return;
        }
    }
    const HexSaveResult result =
        WriteHexEdits(model_, document_.strAFPFilename(), document_.FileState(), ProcessTexts());
    // Depends on whether the file was written, not on the status. The next save hands FileState()
    // to WriteHexEdits again, and that has to be the state after this write.
    if (result.bolFileWritten)
        document_.RememberFileState();
    // Written, refused or failed: nothing is pending any more, and the columns
    // show what the file holds as far as this window knows.
    ShowSaveButton(false);
    // After a successful write the columns already show the saved bytes, so only the other
    // outcomes need a redraw. It comes before the box, so the user sees the restored view behind
    // the message.
    if (result.status != HexSaveStatus::Written) {
        RedrawBytes();
        ShowFailure(FromUtf8(FileCouldNotBeWrittenText(ProcessTexts(), document_.strAFPFilename(), result.strError,
                                                       result.strDescription, "\n")));
    }
    // Cleared only after the failure box has closed, so focus changes around it do not start
    // another save.
    bolSettling_ = false;
}

void HexPanel::WatchFocusOf(QWidget* widget)
{
    // From here on, focus arriving at this widget while edits are pending makes eventFilter ask
    // about them. Registering the same widget twice does not double the question, as Qt keeps one
    // entry per filter.
    if (widget != nullptr)
        widget->installEventFilter(this);
}

bool HexPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && model_.bolHexChanged() && !bolSettling_) {
        // The question is put off to the next turn of the event loop, since a box opened here
        // would take the focus while it is still being handed over. If several calls are waiting,
        // the first one settles the edits and the others find nothing to do.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The focus that comes back when a box or another window closes is no
        // move of the user: the question is not asked again for it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { SaveHexChanges(false); });
    }
    // The event is passed on in every case, so the watched widget still receives its focus.
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillmark
