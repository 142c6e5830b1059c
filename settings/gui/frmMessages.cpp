/*
 * Collects message rows in a model and shows them in a tree view used as a flat table. addMessage
 * splits a text into lines, appends a row for each and, depending on the options, shows or raises
 * the window; scrolling and raising are put off to the event loop and done once per burst. Two
 * flags, bolNewMessages_ and bolBeeped_, decide what hasMessages and ShowWithBeep do, and Clear or
 * a user's close resets them. Keys and right clicks on the list reach the window through an event
 * filter.
 */
#include "settings/gui/frmMessages.h"

#include <algorithm>
#include <vector>

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "settings/MessagesPlacement.h"
#include "settings/Settings.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowShow.h"
#include "settings/vocabulary/TextTable.h"

namespace quillmark {

namespace {

constexpr int kColumnCount = 3;
constexpr std::string_view colColumnKeys[kColumnCount] = {"Source", "Severity", "Description"};

int TwipsToPixels(int intTwips, const QWidget& widget)
{
    // A twip is 1/1440 inch: 900 twips at 96 dpi give 900 * 96 / 1440 = 60 pixels. Heights use the
    // horizontal dpi as well.
    return intTwips * widget.logicalDpiX() / 1440;
}

}  // namespace

// The rows of the list: appended, never changed, removed all at once.
class frmMessages::MessageListModel : public QAbstractTableModel {
public:
    struct Row {
        QString strColumns[kColumnCount];
        bool bolHighlight;
    };

    // Read directly by the window; changes go through Append and RemoveAll, which tell the view.
    std::vector<Row> colRows;
    QString strHeaders[kColumnCount] = {"Source", "Severity", "Description"};

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A row has no children: a tree view asks for them too, and a count here would nest the
        // table without end.
        return parent.isValid() ? 0 : static_cast<int>(colRows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Row& row = colRows[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole)
            return row.strColumns[index.column()];
        if (role == Qt::ForegroundRole && row.bolHighlight)
            return QColor(255, 0, 0);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumnCount)
            return strHeaders[section];
        return {};
    }
    void Append(Row row)
    {
        const int intRow = static_cast<int>(colRows.size());
        // The view must be told before and after the insertion; the new row's index equals the old
        // row count, 0 for the first.
        beginInsertRows(QModelIndex(), intRow, intRow);
        colRows.push_back(std::move(row));
        endInsertRows();
    }
    void RemoveAll()
    {
        // A reset also drops the view's selection, whose indexes would point to rows that are
        // gone.
        beginResetModel();
        colRows.clear();
        endResetModel();
    }
    void SetHeader(int intColumn, const QString& strText)
    {
        strHeaders[intColumn] = strText;
        emit headerDataChanged(Qt::Horizontal, intColumn, intColumn);
    }
};

frmMessages::frmMessages(QWidget* parent)
    : QWidget(parent, Qt::Window), model_(std::make_unique<MessageListModel>())
{
    setObjectName("frmMessages");
    setWindowTitle("Messages");
    resize(TwipsToPixels(11850, *this), TwipsToPixels(2760, *this));

    lvwMessages_ = new QTreeView(this);
    lvwMessages_->setObjectName("lvwMessages");
    lvwMessages_->setModel(model_.get());
    lvwMessages_->setRootIsDecorated(false);
    lvwMessages_->setItemsExpandable(false);
    lvwMessages_->setUniformRowHeights(true);
    lvwMessages_->setAllColumnsShowFocus(true);
    lvwMessages_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwMessages_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwMessages_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwMessages_->header()->setStretchLastSection(true);
    // The designed widths, or as much as the longest source name and the header need in this font.
    const QFontMetrics metrics = lvwMessages_->fontMetrics();
    // Two average characters of space around the text, so that a large font widens the column
    // beyond its design width.
    const int intPadding = 2 * metrics.averageCharWidth();
    lvwMessages_->header()->resizeSection(
        0, std::max(TwipsToPixels(kSourceWidthTwips, *this), metrics.horizontalAdvance("Structure") + intPadding));
    lvwMessages_->header()->resizeSection(
        1, std::max(TwipsToPixels(kSeverityWidthTwips, *this), metrics.horizontalAdvance("Severity") + intPadding));
    // Two filters, because key presses go to the view and mouse presses go to its viewport.
    lvwMessages_->installEventFilter(this);
    lvwMessages_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvwMessages_);

    mnuPopup_ = new QMenu(this);
    mnuPopup_->setObjectName("mnuPopup");
    mnuPopSelectAll_ = mnuPopup_->addAction("Select&All");
    mnuPopSelectAll_->setObjectName("mnuPopSelectAll");
    mnuPopCopy_ = mnuPopup_->addAction("&Copy");
    mnuPopCopy_->setObjectName("mnuPopCopy");
    connect(mnuPopSelectAll_, &QAction::triggered, this, [this] { mnuPopSelectAll_Click(); });
    connect(mnuPopCopy_, &QAction::triggered, this, [this] { mnuPopCopy_Click(); });
}

frmMessages::~frmMessages()
{
    // model_ is destroyed before the child widgets are, so the view lets go of it first.
    lvwMessages_->setModel(nullptr);
}

void frmMessages::addMessage(std::string_view strSource, std::string_view strSeverity,
                             std::string_view strDescription, bool bolHighlight)
{
    for (std::string_view strLine : SplitMessageLines(strDescription))
        AddMessageRow(strSource, strSeverity, strLine, bolHighlight);
    if (mainWindow_ != nullptr)
        mainWindow_->SetCommandEnabled("tlbMessages", true);
    // The rows are stored and the button is enabled by now, so messages are not lost while the
    // window stays hidden.
    if (ProcessSettings().intMessageWindow != 1)
        return;
    if (!isVisible()) {
        // Keyboard input stays in the window that has it.
        ShowWithoutActivating(*this);
    }
    // A highlighted row says why something the user asked for failed (the
    // file changed since it was read, say): the window comes in front of the
    // others, still without the keyboard, so that the row is seen.
    if (bolHighlight)
        BringToFront();
}

// The visibility is tested when the delayed call runs, since the window may have been hidden in
// between.
void frmMessages::BringToFront()
{
    OnceLater(bolRaisePending_, [this] {
        if (isVisible())
            raise();
    });
}

// The flag is captured by reference and must live as long as the window; both callers pass a
// member. The timer has the window as its context, so a call still waiting is dropped when the
// window is destroyed.
void frmMessages::OnceLater(bool& bolPending, std::function<void()> work)
{
    // Many rows arrive in one go during a parse: what they ask for is done
    // once, when the program next attends to its windows.
    if (bolPending)
        return;
    bolPending = true;
    QTimer::singleShot(0, this, [&bolPending, work = std::move(work)] {
        // Cleared before the work, so that a request made by the work itself is queued again.
        bolPending = false;
        work();
    });
}

void frmMessages::AddMessageRow(std::string_view strSource, std::string_view strSeverity,
                                std::string_view strLine, bool bolHighlight)
{
    model_->Append({{FromUtf8(strSource), FromUtf8(strSeverity), FromUtf8(strLine)}, bolHighlight});
    bolNewMessages_ = true;
    ScrollToLastRow();
}

void frmMessages::ScrollToLastRow()
{
    OnceLater(bolScrollPending_, [this] { lvwMessages_->scrollToBottom(); });
}

bool frmMessages::hasMessages() const { return bolNewMessages_ && !model_->colRows.empty(); }

// Beeps once until Clear or a user's close resets the flag, while showing and raising is repeated
// as long as there are new messages.
void frmMessages::ShowWithBeep()
{
    if (bolNewMessages_) {
        show();
        raise();
    }
    if (!bolBeeped_)
        Beep();
    bolBeeped_ = true;
}

void frmMessages::Clear()
{
    model_->RemoveAll();
    bolNewMessages_ = false;
    bolBeeped_ = false;
}

void frmMessages::ApplyLanguage(std::int16_t intRequestedLanguage, std::int16_t intLanguage)
{
    // Goes through the shared caption table and skips other windows' entries; a caption with an
    // unknown column key changes nothing.
    for (const InterfaceCaption& caption : InterfaceCaptions()) {
        if (caption.strWindow != "frmMessages")
            continue;
        const QString strText = FromUtf8(InterfaceCaptionText(caption, intRequestedLanguage, intLanguage));
        if (caption.kind == CaptionKind::WindowCaption) {
            setWindowTitle(strText);
            continue;
        }
        for (int intColumn = 0; intColumn < kColumnCount; ++intColumn) {
            if (caption.kind == CaptionKind::ColumnHeader && caption.strKey == colColumnKeys[intColumn])
                model_->SetHeader(intColumn, strText);
        }
    }
}

void frmMessages::Unload()
{
    // Tells closeEvent that this is no user close, so the two message flags stay as they are.
    bolUnloading_ = true;
    close();
    bolUnloading_ = false;
    bolUnloaded_ = true;
}

void frmMessages::mnuPopCopy_Click()
{
    QString strText;
    const QItemSelectionModel* selection = lvwMessages_->selectionModel();
    // Walks all rows rather than the selection's own list, which need not be in row order.
    for (int intRow = 0; intRow < RowCount(); ++intRow) {
        if (!selection->isRowSelected(intRow, QModelIndex()))
            continue;
        const MessageListModel::Row& row = model_->colRows[static_cast<std::size_t>(intRow)];
        strText += row.strColumns[0] + '\t' + row.strColumns[1] + '\t' + row.strColumns[2] + "\r\n";
    }
    QApplication::clipboard()->setText(strText);
}

void frmMessages::mnuPopSelectAll_Click() { lvwMessages_->selectAll(); }

int frmMessages::RowCount() const { return static_cast<int>(model_->colRows.size()); }

std::string frmMessages::RowText(int intRow, int intColumn) const
{
    // An index out of range gives an empty text, so callers need no check of their own.
    if (intRow < 0 || intRow >= RowCount() || intColumn < 0 || intColumn >= kColumnCount)
        return {};
    return model_->colRows[static_cast<std::size_t>(intRow)].strColumns[intColumn].toStdString();
}

bool frmMessages::RowHighlighted(int intRow) const
{
    return intRow >= 0 && intRow < RowCount() && model_->colRows[static_cast<std::size_t>(intRow)].bolHighlight;
}

void frmMessages::Beep() { QApplication::beep(); }

void frmMessages::closeEvent(QCloseEvent* event)
{
    if (!bolUnloading_) {
        // The close box hides the window; the rows stay, but are no longer new.
        bolNewMessages_ = false;
        bolBeeped_ = false;
    }
    QWidget::closeEvent(event);
}

void frmMessages::showEvent(QShowEvent* event)
{
    // Placement happens once, on the first showing; the flag is set even without an anchor, so an
    // anchor set later has no effect.
    if (!bolPlaced_ && anchor_ != nullptr) {
        const QRect rctMain = anchor_->frameGeometry();
        const QScreen* screen = anchor_->screen();
        // Without a screen the anchor's own frame serves as the limits.
        const QRect rctScreen = screen != nullptr ? screen->availableGeometry() : rctMain;
        const QSize frame = frameGeometry().size();
        const ScreenPoint position = FirstMessagesWindowPosition(
            {rctMain.x(), rctMain.y(), rctMain.width(), rctMain.height()}, frame.width(), frame.height(),
            {rctScreen.x(), rctScreen.y(), rctScreen.width(), rctScreen.height()});
        move(position.intX, position.intY);
    }
    bolPlaced_ = true;
    QWidget::showEvent(event);
}

bool frmMessages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwMessages_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (ListKeyPressed(key->key(), key->modifiers()))
            return true;
    }
    if (watched == lvwMessages_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The press position is in viewport coordinates, which indexAt and mapToGlobal in the
            // handler expect. Returning true keeps the view from changing the selection itself.
            ListRightClicked(mouse->position().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmMessages::ListKeyPressed(int intKey, Qt::KeyboardModifiers modifiers)
{
    const bool bolCtrl = modifiers.testFlag(Qt::ControlModifier);
    if (intKey == Qt::Key_A && bolCtrl) {
        mnuPopSelectAll_Click();
        return true;
    }
    // Insert copies with or without a modifier key.
    if ((intKey == Qt::Key_C && bolCtrl) || intKey == Qt::Key_Insert) {
        mnuPopCopy_Click();
        return true;
    }
    if (intKey == Qt::Key_Escape) {
        // hide() sends no close event, so the rows still count as new, unlike after the close box.
        hide();
        return true;
    }
    return false;
}

void frmMessages::ListRightClicked(const QPoint& point)
{
    const QModelIndex index = lvwMessages_->indexAt(point);
    // A click below the last row opens no popup.
    if (!index.isValid())
        return;
    // A row outside the selection becomes the selection; a selected row keeps
    // the others, so the popup copies them all.
    QItemSelectionModel* selection = lvwMessages_->selectionModel();
    if (!selection->isRowSelected(index.row(), QModelIndex()))
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    mnuPopup_->popup(lvwMessages_->viewport()->mapToGlobal(point));
}

}  // namespace quillmark
