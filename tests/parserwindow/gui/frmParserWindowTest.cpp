// The parser window over its document: the main window's commands, the parse
// with its progress, counts and Cancel button, closing during a parse, the
// selection in the property pane, links, dropped files, and the panes laid
// out by their shares and dividers.
#include "tests/parserwindow/gui/ParserWindowTestSupport.h"

#include <sys/stat.h>

#include <filesystem>

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include "descriptions/PropertyMarker.h"
#include "parserwindow/ParserWindowCommands.h"
#include "parserwindow/PropertyMarkup.h"
#include "parserwindow/gui/PaneDivider.h"
#include "parserwindow/gui/PropertyPane.h"
#include "parserwindow/gui/StatusBar.h"
#include "platform/gui/QtText.h"
#include "platform/nodetree/gui/NodeTreeXCtrl.h"
#include "settings/vocabulary/TextTable.h"

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// The result has no owner of its own. Both Drop helpers delete the data they are given, so each
// list serves one drop and must not be touched afterwards.
QMimeData* FileList(const QStringList& colFiles)
{
    auto* data = new QMimeData;
    QList<QUrl> colUrls;
    for (const QString& strFile : colFiles)
        colUrls << QUrl::fromLocalFile(strFile);
    data->setUrls(colUrls);
    return data;
}

// The drop goes to the target's own handling: the application delivers
// drops only while a drag of the window system runs.
void Drop(QWidget* target, QMimeData* data)
{
    // The event only points to the mime data and does not take it over. That is why the data
    // outlives the delivery and is deleted by hand at the end.
    QDropEvent event(QPointF(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // QWidget::event is protected but QObject::event is public. Calling through the base class
    // compiles, and the virtual call still reaches the target's own override.
    static_cast<QObject*>(target)->event(&event);
    delete data;
}

// A scroll area receives the drops of its viewport through viewportEvent.
struct ViewportEvents : QTextEdit {
    // viewportEvent is protected. Naming it through a derived class gives access to it, and the
    // member pointer can then be applied to a plain QTextEdit that was never created as a
    // ViewportEvents.
    static void Drop(QTextEdit* pane, QMimeData* data)
    {
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        (pane->*(&ViewportEvents::viewportEvent))(&event);
        delete data;
    }
};

// The point is in the divider's own coordinates and may lie outside it. A caller aiming at a
// window position subtracts divider->x() first. A move has no button that caused it, so the held
// left button appears only in the button state.
void DragWithLeftButton(QWidget* divider, QPoint point)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(point), divider->mapToGlobal(QPointF(point)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(divider, &event);
}

// Checks both ends of the window's life: the commands it switches on when made, and those it
// switches off or hides when it closes as the last one.
TEST_F(ParserWindowTest, LoadingEnablesTheFileCommandsAndClosingTheLastDisablesThem)
{
    auto window = MakeWindow();
    for (std::string_view strName : ParserWindowCommands::FileCommands)
        EXPECT_TRUE(host.commands.CommandEnabled(strName)) << strName;
    EXPECT_FALSE(host.commands.CommandEnabled("tlbPreview"));
    EXPECT_TRUE(window->cmdCancel()->isHidden());
    EXPECT_TRUE(window->pgbProgress()->isHidden());
    EXPECT_EQ(window->cmdCancel()->text(), "Cancel");
    EXPECT_TRUE(window->picViewFrame()->isHidden());

    // An enabled command and a message row are put in place before the close. Without the row, the
    // check for an empty message list could pass although nothing had been cleared.
    host.commands.enabled["tlbMessages"] = true;
    host.messages.addMessage("General", "I", "a row", false);
    ASSERT_TRUE(window->close());
    for (std::string_view strName : ParserWindowCommands::FileCommands)
        EXPECT_FALSE(host.commands.CommandEnabled(strName)) << strName;
    for (std::string_view strName : ParserWindowCommands::ClosingCommands)
        EXPECT_FALSE(host.commands.CommandEnabled(strName)) << strName;
    for (std::string_view strName : ParserWindowCommands::PreviewButtons)
        EXPECT_FALSE(host.commands.CommandVisible(strName)) << strName;
    EXPECT_TRUE(host.messages.rows.empty());
}

TEST_F(ParserWindowTest, AParseFillsTheTreePropertiesAndCounts)
{
    auto window = MakeWindow();
    window->resize(900, 600);
    window->show();
    const std::string strFile = WriteDocument();
    ASSERT_TRUE(window->ProcessAFPFile(strFile));

    NodeTreeX& tree = window->nodeTreeStructure();
    const TreeItemId root = tree.GetFirstNode();
    EXPECT_EQ(tree.Text(root), "doc.afp");
    EXPECT_EQ(tree.Selected(), root);
    EXPECT_TRUE(tree.Expanded(root));
    // Keyboard focus is granted only in an active window, and a test run may not get one. The
    // focus is therefore demanded only where the window is active.
    EXPECT_TRUE(window->TreeControl()->hasFocus() || !window->isActiveWindow());
    // The root's text, as the document built it.
    EXPECT_TRUE(window->txtProperties()->toPlainText().contains(QString::fromStdString(strFile)));
    EXPECT_EQ(window->lblSFCount()->text(), QString("%1 SF").arg(window->Document().lngSFCount()));
    EXPECT_EQ(window->lblPageCount()->text(), "2 P.");
    EXPECT_TRUE(window->pgbProgress()->isHidden());
    EXPECT_TRUE(window->cmdCancel()->isHidden());
    EXPECT_FALSE(host.commands.CommandEnabled("tlbCancel"));
    EXPECT_TRUE(host.commands.CommandEnabled("tlbReload"));
    EXPECT_TRUE(host.commands.CommandEnabled("tlbPreview"));  // the file has pages

    // Selecting a field shows its text with the bold values of its lines.
    const TreeItemId page = tree.FindNodeOnPath("0^0^1^0", "^", NodeTreeX::kPathByIndex);
    // The search reports a path without a node as 0. Stopping here keeps the following checks from
    // running on a selection that never happened.
    ASSERT_NE(page, 0);
    tree.SetSelected(page, true);
    const QString strShown = window->txtProperties()->toPlainText();
    std::string strExpected;
    // The runs carry the text without its marker codes, so joined together they give what the pane
    // should show.
    for (const PropertyRun& run : PropertyRuns(window->Document().TextOf(page)))
        strExpected += run.strText;
    // The document's text separates lines with CR LF, while toPlainText returns a bare LF between
    // blocks. The expected text is converted before comparing.
    EXPECT_EQ(strShown, QString::fromStdString(strExpected).replace("\r\n", "\n"));
    EXPECT_TRUE(strShown.contains("BPG")) << strShown.toStdString();
    // Plain text loses the formats, so boldness is looked for in the fragments of the document.
    // One bold fragment in any line is enough.
    bool bolBold = false;
    for (QTextBlock block = window->txtProperties()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            bolBold = bolBold || it.fragment().charFormat().fontWeight() >= QFont::Bold;
    }
    EXPECT_TRUE(bolBold);
    window->close();
}

TEST_F(ParserWindowTest, DuringTheParseCloseIsRefusedAndCancelsAndTheCountsShowProgress)
{
    // ProcessAFPFile returns only when the parse is over, so whatever is to happen during it must
    // be queued before the call. The zero timer waits until the parse lets events through.
    auto window = MakeWindow();
    window->show();
    const std::string strFile = WriteLargeDocument();
    bool bolCloseRefused = false;
    bool bolRunningShown = false;
    QString strCountsDuringParse;
    // Runs in the parse's first yield to the event loop.
    QTimer::singleShot(0, window.get(), [&] {
        // The state is stored in locals and checked after the parse. It is read before close() is
        // called, because the refused close also cancels the parse and could change what is shown.
        bolRunningShown = !window->cmdCancel()->isHidden() && !window->pgbProgress()->isHidden() &&
                          window->pgbProgress()->value() > 0 && host.commands.CommandEnabled("tlbCancel") &&
                          !host.commands.CommandEnabled("mnuFileReload");
        strCountsDuringParse = window->lblSFCount()->text();
        bolCloseRefused = !window->close();
    });
    EXPECT_TRUE(window->ProcessAFPFile(strFile));  // cancelled: still a success
    EXPECT_TRUE(bolRunningShown);
    EXPECT_TRUE(bolCloseRefused);
    EXPECT_TRUE(strCountsDuringParse.endsWith(" SF"));
    // A count other than 1 shows that the label had moved past the first field by the time the
    // timer ran.
    EXPECT_NE(strCountsDuringParse, "1 SF");
    EXPECT_TRUE(window->Document().GetOperationInteruptedFlag());
    // The flag alone shows only that a stop was requested. The count below 4002 shows that reading
    // really ended early.
    EXPECT_LT(window->Document().lngSFCount(), 4002);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->cmdCancel()->isHidden());
    EXPECT_TRUE(host.commands.CommandEnabled("mnuFileReload"));
    // The second close, after the parse, closes the window.
    EXPECT_TRUE(window->close());
}

TEST_F(ParserWindowTest, TheCancelButtonStopsTheParse)
{
    auto window = MakeWindow();
    window->show();
    window->activateWindow();
    // click() triggers the button directly, without a mouse position or focus. The timer is queued
    // first because the next call blocks until the parse ends.
    QTimer::singleShot(0, window.get(), [&] { window->cmdCancel()->click(); });
    ASSERT_TRUE(window->ProcessAFPFile(WriteLargeDocument()));
    EXPECT_TRUE(window->Document().GetOperationInteruptedFlag());
    EXPECT_LT(window->Document().lngSFCount(), 4002);
}

// Without an active window (a file opened from a dialog is parsed before the
// window system activates the main window again) no shortcut is matched: the
// key goes to the focused control and, unused there, to its window.
TEST_F(ParserWindowTest, EscOnAControlStopsTheParseWithoutAnActiveWindow)
{
    auto window = MakeWindow();
    window->show();
    const std::string strFile = WriteLargeDocument();
    // Both controls are tried in the same window. The second pass therefore also shows that a
    // stopped parse can be followed by a new one.
    for (QWidget* control : std::initializer_list<QWidget*>{window->TreeControl(), window->txtProperties()}) {
        // sendEvent delivers the key straight to the control, past the shortcut handling. It
        // returns only after delivery, so the event may live on the stack.
        QTimer::singleShot(0, window.get(), [control] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(control, &press);
        });
        ASSERT_TRUE(window->ProcessAFPFile(strFile));
        EXPECT_TRUE(window->Document().GetOperationInteruptedFlag()) << control->objectName().toStdString();
        EXPECT_LT(window->Document().lngSFCount(), 4002);
    }
    // After the parse, Esc changes nothing.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The last stopped parse left the flag set. It is cleared first, since otherwise the check
    // below could not tell whether this key press had set it.
    window->Document().SetOperationInteruptedFlag(false);
    QApplication::sendEvent(window->TreeControl(), &press);
    EXPECT_FALSE(window->Document().GetOperationInteruptedFlag());
}

TEST_F(ParserWindowTest, TheDumpAndExpandAllOfTheMainWindowRunOnTheDocument)
{
    auto window = MakeWindow();
    const std::string strFile = WriteDocument();
    ASSERT_TRUE(window->ProcessAFPFile(strFile));
    // The calls go through the IParserWindow interface instead of the concrete window class.
    IParserWindow& parser = *window;
    parser.ExpandAll();
    NodeTreeX& tree = parser.nodeTreeStructure();
    // Walks the whole tree until GetNext returns 0. Nodes without children are passed over, as
    // they have nothing to expand.
    for (TreeItemId id = tree.GetFirstNode(); id != 0; id = tree.GetNext(id)) {
        if (tree.HasChildren(id)) {
            EXPECT_TRUE(tree.Expanded(id)) << tree.Text(id);
        }
    }
    parser.SaveDump(strFile + ".txt");
    EXPECT_TRUE(std::filesystem::is_regular_file(strFile + ".txt"));
    // The count is asserted, not just expected, because the next line reads the first entry and
    // would go out of range on an empty list.
    ASSERT_EQ(colInformationBoxes.size(), 1);
    EXPECT_TRUE(colInformationBoxes[0].contains(QString::fromStdString(strFile + ".txt")));
    EXPECT_TRUE(colFailureBoxes.isEmpty());
}

// Out of memory in the parse, a selection or the dump: the window says where
// it stopped, in the program language, and stays usable; the next parse,
// selection and dump work.
TEST_F(ParserWindowTest, OutOfMemoryIsShownInTheProgramLanguageAndTheWindowStaysUsable)
{
    // The language is switched before the window is made, so that its texts and messages are
    // German from the start.
    ProcessSettings().intLanguage = 2;
    ProcessTexts().ApplyLanguage(2, 2);
    auto window = MakeWindow();
    window->resize(900, 600);
    window->show();
    const std::string strFile = WriteDocument();
    const std::string strTarget = strFile + ".txt";
    ParserDocument& document = window->Document();
    NodeTreeX& tree = window->nodeTreeStructure();
    const QString strStopped = "Die Verarbeitung wurde bei Byte ";
    const QString strOutOfMemory = " abgebrochen: nicht genügend Arbeitsspeicher";
    // Used after a failed parse and again after a failed dump. In both cases the progress controls
    // must be gone, the commands back, and neither the document nor the tree left in a working
    // state.
    const auto expectIdle = [&] {
        EXPECT_TRUE(window->cmdCancel()->isHidden());
        EXPECT_TRUE(window->pgbProgress()->isHidden());
        EXPECT_FALSE(host.commands.CommandEnabled("tlbCancel"));
        EXPECT_TRUE(host.commands.CommandEnabled("tlbReload"));
        EXPECT_FALSE(document.bolProcessing());
        EXPECT_FALSE(tree.Updating());
    };

    // The parse, opening the file.
    document.SetDecoderFactory([] { return std::make_unique<OutOfMemoryDecoder>(); });
    // Running out of memory makes the call fail, unlike a cancelled parse, which still returns
    // true.
    EXPECT_FALSE(window->ProcessAFPFile(strFile));
    ASSERT_EQ(host.messages.rows.size(), 1u);
    // Opening fails before anything is read, so the position is 0 and the full text is known: "Die
    // Verarbeitung wurde bei Byte 0 abgebrochen: nicht genügend Arbeitsspeicher".
    EXPECT_EQ(host.messages.rows[0].description, (strStopped + "0" + strOutOfMemory).toStdString());
    expectIdle();

    // A selection, whose detail is decoded on demand.
    document.SetDecoderFactory(OutOfMemoryAfterTheParse());
    // This decoder lets the parse succeed and runs out of memory later, so the failure falls on
    // the selection and on the dump.
    ASSERT_TRUE(window->ProcessAFPFile(strFile));
    TreeItemId deferred = tree.GetFirstNode();
    // Looks for a node whose contents are still unread. Only such a node needs the decoder when it
    // is selected; one already read would not bring up the failure.
    while (deferred != 0 && !document.GetNodeContents_bolUnread(tree.Data(deferred)))
        deferred = tree.GetNext(deferred);
    ASSERT_NE(deferred, 0);
    // Cleared so that the single row expected below can only come from the selection.
    host.messages.rows.clear();
    tree.SetSelected(deferred, true);
    ASSERT_EQ(host.messages.rows.size(), 1u);
    // The byte position depends on the node that was found, so only the text before and after the
    // number is compared.
    EXPECT_TRUE(QString::fromStdString(host.messages.rows[0].description).startsWith(strStopped));
    EXPECT_TRUE(QString::fromStdString(host.messages.rows[0].description).endsWith(strOutOfMemory));

    // The dump.
    window->SaveDump(strTarget);
    // A failed dump is reported in a box, while the failed parse and selection each added a
    // message row.
    ASSERT_EQ(colFailureBoxes.size(), 1);
    EXPECT_TRUE(colFailureBoxes[0].startsWith(
        "Es ist ein Problem beim Erstellen der Exportdatei aufgetreten:\r\nFehler: " + strStopped))
        << colFailureBoxes[0].toStdString();
    EXPECT_TRUE(colFailureBoxes[0].contains(strOutOfMemory + "\r\nDatei: ")) << colFailureBoxes[0].toStdString();
    EXPECT_TRUE(colInformationBoxes.isEmpty());
    // The failed dump must not leave a partly written file at the target.
    EXPECT_FALSE(std::filesystem::exists(strTarget));
    expectIdle();

    // With memory again, the selection shows its detail and the dump is written.
    document.SetDecoderFactory([] { return std::make_unique<clsAFPFunctions>(); });
    // The file is not parsed again; only the decoder is replaced. Selecting the root first makes
    // the return to the deferred node a real change of selection, which asks for its detail once
    // more.
    tree.SetSelected(tree.GetFirstNode(), true);
    tree.SetSelected(deferred, true);
    EXPECT_TRUE(window->txtProperties()->toPlainText().contains("your invoice"))
        << window->txtProperties()->toPlainText().toStdString();
    window->SaveDump(strTarget);
    EXPECT_EQ(colInformationBoxes.size(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(strTarget));
    // Still 1, the box of the earlier failure: the repeated dump added none.
    EXPECT_EQ(colFailureBoxes.size(), 1);
    window->close();
}

TEST_F(ParserWindowTest, AMissingFileOrAFifoShowsTheStopBoxAndUnloadsTheWindow)
{
    // The FIFO has no writer: the window must not wait for one.
    ASSERT_EQ(::mkfifo((dir / "fifo.afp").c_str(), 0600), 0);
    for (const auto& [strName, strReason] : {std::pair{"missing.afp", "File does not exist"},
                                             std::pair{"fifo.afp", "Not a regular file"}}) {
        // The list belongs to the fixture and would keep the box of the previous pass, so it is
        // emptied before index 0 is used.
        colFailureBoxes.clear();
        auto window = MakeWindow();
        window->show();
        EXPECT_FALSE(window->ProcessAFPFile((dir / strName).string()));
        ASSERT_EQ(colFailureBoxes.size(), 1);
        EXPECT_TRUE(colFailureBoxes[0].contains(strReason)) << colFailureBoxes[0].toStdString();
        // The failed open also closes the window, so it is no longer visible although the test
        // still holds the object.
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(ParserWindowTest, AFileThatCannotBeOpenedShowsTheCountsOfTheEmptyTree)
{
    // The status bar as it is while the failure box is up, and afterwards.
    const auto showCounts = [](frmParserWindow& window) {
        return window.lblSFCount()->text() + " / " + window.lblPageCount()->text();
    };
    const std::string strDocument = WriteDocument();
    struct Case {
        std::string strPath;
        bool bolFailingDecoder;  // the file is there, but cannot be read
    };
    // Two ways to fail: a folder, which is refused with the usual decoder, and a proper document
    // whose decoder is replaced by a failing one.
    for (const Case& c : {Case{dir.path().string(), false}, Case{strDocument, true}}) {
        auto window = MakeWindow();
        QStringList colCountsAtBox;
        // The replacement box records the counts at the moment it is called. This shows that they
        // are reset before the user sees the box and not only after it is dismissed.
        window->SetMessageBox([&](QWidget&, frmParserWindow::BoxKind, const QString&) {
            colCountsAtBox << showCounts(*window);
        });
        if (c.bolFailingDecoder)
            window->Document().SetDecoderFactory([] { return std::make_unique<TestDecoder>(1); });
        window->show();
        EXPECT_FALSE(window->ProcessAFPFile(c.strPath));
        // Comparing with a list of one entry also proves that the box came up exactly once.
        EXPECT_EQ(colCountsAtBox, QStringList{"0 SF / 0 P."}) << c.strPath;
        EXPECT_EQ(showCounts(*window), "0 SF / 0 P.") << c.strPath;
    }
}

// The box of a file that cannot be opened, and the row of a link that cannot
// be opened, say why in the program language.
TEST_F(ParserWindowTest, TheReasonsOfFailuresAreInTheProgramLanguage)
{
    const struct {
        std::int16_t intLanguage;
        QString strReason;
        QString strLink;
    } kCases[] = {
        {LanguageEnglish, "Not a regular file: a folder, a pipe, a device or a socket is not read as an AFP file.",
         "could not be opened in a web browser"},
        {LanguageGerman,
         "Keine reguläre Datei: Ein Ordner, eine Pipe, ein Gerät oder ein Socket wird nicht als AFP-Datei gelesen.",
         "konnte nicht in einem Webbrowser geöffnet werden"},
        {LanguageFrench,
         "Pas un fichier ordinaire : un dossier, un tube, un périphérique ou un socket n'est pas lu comme "
         "fichier AFP.",
         "n'a pas pu être ouvert dans un navigateur web"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.intLanguage);
        // The texts are shared by the whole process. The language is applied before the window is
        // made, and anew in each pass.
        ProcessTexts().ApplyLanguage(c.intLanguage, c.intLanguage);
        auto window = MakeWindow();
        QStringList colBoxes;
        window->SetMessageBox([&](QWidget&, frmParserWindow::BoxKind, const QString& strText) { colBoxes << strText; });
        window->show();
        EXPECT_FALSE(window->ProcessAFPFile(dir.path().string()));
        ASSERT_EQ(colBoxes.size(), 1);
        // The leading line break in the comparison makes sure that the reason stands on a line of
        // its own at the end of the box.
        EXPECT_TRUE(colBoxes[0].endsWith("\n" + c.strReason)) << colBoxes[0].toStdString();

        // The rows are kept by the host across passes, so they are emptied before the one row of
        // the link is counted.
        host.messages.rows.clear();
        // The first window failed to open its file, so the link is tried in a fresh one.
        auto linkWindow = MakeWindow();
        linkWindow->show();
        linkWindow->txtProperties()->RenderProperties(std::string(LinkStart) + "httpx://handler/arg" +
                                                      std::string(LinkEnd));
        // Calls the click handler directly; no mouse event is needed, since the link is taken from
        // the whole pane and not from a position.
        linkWindow->txtProperties_Click();
        ASSERT_EQ(host.messages.rows.size(), 1u);
        EXPECT_TRUE(FromUtf8(host.messages.rows[0].description).contains(c.strLink))
            << host.messages.rows[0].description;
        linkWindow->close();
    }
    // Puts the shared texts back to language 1 so that later tests in the same process do not
    // inherit the last language of the loop.
    ProcessTexts().ApplyLanguage(1, 1);
}

TEST_F(ParserWindowTest, TheSuccessorNoticeKeepsItsWebAddressOnOneLine)
{
    auto window = MakeWindow();
    window->show();
    for (const std::int16_t intLanguage : {LanguageEnglish, LanguageGerman, LanguageFrench}) {
        ProcessTexts().ApplyLanguage(intLanguage, intLanguage);
        const QString strText = FromUtf8(ProcessTexts()[TextVariable::txtSuccessorHint]);
        // indexOf gives -1 when there is no address and 0 when it comes first. Both are ruled out,
        // because the text before the address is checked below.
        const qsizetype lngAddress = strText.indexOf("https://");
        ASSERT_GT(lngAddress, 0);
        const QString strAddress = strText.mid(lngAddress);
        // The box is built without being run, so show() returns at once and its label can be
        // measured.
        const auto box = frmParserWindow::MessageBoxFor(*window, frmParserWindow::BoxKind::Information, strText);
        box->show();
        // Lets the box finish its layout; before that the label's width would say nothing about
        // what the user sees.
        QApplication::processEvents();
        // The name is the one Qt itself gives to the text label inside a message box. A null
        // result means that the box is built differently.
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        // The address begins a line, and the line is wide enough for all of it.
        EXPECT_TRUE(label->text().contains("\n" + strAddress)) << label->text().toStdString();
        EXPECT_TRUE(label->text().startsWith(strText.left(lngAddress).trimmed()));
        // A label narrower than the address in its own font would have to cut or wrap it.
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(strAddress));
        box->close();
    }
    ProcessTexts().ApplyLanguage(1, 1);
}

TEST_F(ParserWindowTest, AClickOpensTheLinkAsAWebAddress)
{
    auto window = MakeWindow();
    window->resize(900, 600);
    window->show();
    PropertyPane& pane = *window->txtProperties();
    // A scroll area receives mouse input on its viewport, so both events go there. On release the
    // left button is the cause but is no longer held, hence the empty button state.
    const auto click = [&pane] {
        const QPointF point(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, point, pane.viewport()->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, pane.viewport()->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pane.viewport(), &press);
        QApplication::sendEvent(pane.viewport(), &release);
    };

    pane.RenderProperties("Text without a link");
    click();
    EXPECT_TRUE(colOpenedLinks.isEmpty());

    // Anywhere in the pane: the link runs, joined, with "http://" in front.
    pane.RenderProperties("Plain first line\r\nURL:\t" + std::string(LinkStart) + "www.example.com/a b" +
                          std::string(LinkEnd));
    // The click at (5, 5) falls near the top of the pane, on the plain first line, while the link
    // stands in the second.
    click();
    ASSERT_EQ(colOpenedLinks.size(), 1);
    EXPECT_EQ(colOpenedLinks[0], "http://www.example.com/a%20b");
    EXPECT_TRUE(host.messages.rows.empty());

    // An address that is no web address is not handed on; neither is silently lost.
    pane.RenderProperties(std::string(LinkStart) + "httpx://handler/arg" + std::string(LinkEnd));
    window->txtProperties_Click();
    // Still the one link from before, so the refused address was not opened. The message row shows
    // that the user is told.
    EXPECT_EQ(colOpenedLinks.size(), 1);
    ASSERT_EQ(host.messages.rows.size(), 1u);
    EXPECT_EQ(host.messages.rows[0].severity, "W");
    window->close();
}

TEST_F(ParserWindowTest, DroppedFilesAreOpenedInOrderFromThePaneDividersAndStatusBar)
{
    auto window = MakeWindow();
    window->resize(900, 600);
    window->show();
    ViewportEvents::Drop(window->txtProperties(), FileList({"/data/a.afp", "/data/b b.afp"}));
    EXPECT_EQ(host.colOpened, (std::vector<std::string>{"/data/a.afp", "/data/b b.afp"}));

    // Mime data with text but no file addresses. The drop must add nothing to the opened files.
    auto* text = new QMimeData;
    text->setText("not a file");
    ViewportEvents::Drop(window->txtProperties(), text);
    Drop(window->picStatusBar(), FileList({"/data/c.afp"}));
    Drop(window->imgDivider(), FileList({"/data/d.afp", "/data/e.afp", "/data/f.afp"}));
    // This divider takes no files, so its drop must leave the list as it was.
    Drop(window->imgDivider3(), FileList({"/data/not-handled.afp"}));
    EXPECT_EQ(host.colOpened, (std::vector<std::string>{"/data/a.afp", "/data/b b.afp", "/data/c.afp", "/data/d.afp",
                                                        "/data/e.afp", "/data/f.afp"}));
    window->close();
}

TEST_F(ParserWindowTest, PanesFollowTheSharesAndTheirVisibility)
{
    // A window made while the hex viewer is switched off shows no hex panel.
    ProcessSettings().intHexViewer = 0;
    // The setting is read while the window is made, so it has to be changed before this call.
    auto window = MakeWindow();
    EXPECT_TRUE(window->picHex()->isHidden());
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    const LayoutMetrics metrics = window->Metrics();
    // Without the hex panel, the panes end where the status bar begins.
    const int intStatusTop = 700 - metrics.lngStatusBarHeight;
    EXPECT_EQ(window->picStatusBar()->geometry(), QRect(0, intStatusTop, 1000, metrics.lngStatusBarHeight));
    // The tree takes 30 per cent of the width: 300 of 1000.
    EXPECT_EQ(window->TreeControl()->geometry(), QRect(0, 0, 300, intStatusTop));
    EXPECT_EQ(window->imgDivider()->geometry(), QRect(300, 0, metrics.lngDividerSize, intStatusTop));
    // The property pane has no share of its own. It gets what is left after the tree and the
    // divider, up to the right edge at 1000.
    EXPECT_EQ(window->txtProperties()->geometry(),
              QRect(300 + metrics.lngDividerSize, 0, 700 - metrics.lngDividerSize, intStatusTop));
    // The status bar: the Cancel button at the right edge, the counts left of it.
    EXPECT_EQ(window->cmdCancel()->geometry().right(), 999);
    EXPECT_LT(window->lblPageCount()->geometry().right(), window->cmdCancel()->x());
    EXPECT_LT(window->lblSFCount()->geometry().right(), window->lblPageCount()->x());

    // Showing the preview narrows the property pane without a change of size.
    window->SetPreviewPaneVisible(true);
    // The preview takes 30 per cent at the right, so it starts at 1000 - 300 = 700, with its
    // divider directly to the left.
    EXPECT_EQ(window->picViewFrame()->geometry(), QRect(700, 0, 300, intStatusTop));
    EXPECT_EQ(window->imgDivider2()->geometry(), QRect(700 - metrics.lngDividerSize, 0, metrics.lngDividerSize,
                                                       intStatusTop));
    EXPECT_EQ(window->txtProperties()->geometry().right() + 1, 700 - metrics.lngDividerSize);
    window->SetPreviewPaneVisible(false);
    // QRect::right() is the last pixel inside the rectangle, so a pane reaching the edge of a 1000
    // wide window ends at 999.
    EXPECT_EQ(window->txtProperties()->geometry().right(), 999);

    // The hex panel and the status bar take the bottom 20 per cent.
    window->SetHexPaneVisible(true);
    // 20 per cent of 700 is 140, so the panel starts at 560. The status bar lies within those 140
    // and is taken off the panel's height.
    EXPECT_EQ(window->picHex()->geometry(), QRect(0, 560, 1000, 140 - metrics.lngStatusBarHeight));
    EXPECT_EQ(window->imgDivider3()->geometry(), QRect(0, 560 - metrics.lngDividerSize, 1000, metrics.lngDividerSize));
    EXPECT_EQ(window->TreeControl()->height(), 560 - metrics.lngDividerSize);
    window->close();
}

TEST_F(ParserWindowTest, DraggedDividersChangeTheSharesWithinTheirRanges)
{
    auto window = MakeWindow();
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    PaneDivider* divider = window->imgDivider();
    // To 40 per cent: accepted; the tree follows.
    DragWithLeftButton(divider, QPoint(400 - divider->x(), 3));
    // The divider stands at 300, so the local point is 100 and the window position 400, which is
    // 40 per cent of 1000.
    EXPECT_FLOAT_EQ(host.panes.sngTreeWidthPercentual, 40.0f);
    EXPECT_EQ(window->TreeControl()->width(), 400);
    EXPECT_EQ(window->txtProperties()->x(), 400 + window->Metrics().lngDividerSize);
    // To 60 per cent while the preview keeps 30 (also when hidden): refused.
    DragWithLeftButton(window->imgDivider(), QPoint(600 - window->imgDivider()->x(), 3));
    // 60 for the tree and 30 for the preview would leave only 10 per cent for the property pane.
    // The old share stays as it was and is not moved to the nearest allowed value.
    EXPECT_FLOAT_EQ(host.panes.sngTreeWidthPercentual, 40.0f);
    EXPECT_EQ(window->TreeControl()->width(), 400);
    // A move without the left button held does nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(-100, 3), divider->mapToGlobal(QPointF(-100, 3)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // If it were taken as a drag, the move to 100 left of the divider at 400 would set the share
    // to 30 per cent.
    QApplication::sendEvent(divider, &hover);
    EXPECT_FLOAT_EQ(host.panes.sngTreeWidthPercentual, 40.0f);

    window->SetHexPaneVisible(true);
    window->imgDivider3_MouseMove(350);  // 50 per cent down: the hex panel takes the other 50
    EXPECT_FLOAT_EQ(host.panes.sngHexWindowHeight, 50.0f);
    EXPECT_EQ(window->picHex()->y(), 350);
    // 690 of 700 is about 98.6 per cent down, which would leave the hex panel almost no height.
    window->imgDivider3_MouseMove(690);  // below 80 per cent: refused
    EXPECT_FLOAT_EQ(host.panes.sngHexWindowHeight, 50.0f);

    window->SetPreviewPaneVisible(true);
    window->imgDivider2_MouseMove(800);
    // The preview lies to the right of its divider, so its share is counted from the right edge:
    // (1000 - 800) / 1000 is 20 per cent.
    EXPECT_FLOAT_EQ(host.panes.sngCPVWidthPercentual, 20.0f);
    EXPECT_EQ(window->picViewFrame()->x(), 800);
    window->close();
}

TEST_F(ParserWindowTest, AWindowMadeTooSmallSnapsBack)
{
    auto window = MakeWindow();
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    const LayoutMetrics metrics = window->Metrics();
    // Exactly the minimum width is already too small, so the limit itself is not an allowed size.
    window->resize(metrics.lngMinimumWidth, 700);
    QApplication::processEvents();
    EXPECT_EQ(window->width(), 1000);
    // The width is acceptable and the height is not. Each is judged on its own: the width stays at
    // 900 and only the height returns to 700.
    window->resize(900, metrics.lngMinimumHeight - 10);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(900, 700));
    // The panes are laid out for the size that was kept: 30 per cent of 900 is 270.
    EXPECT_EQ(window->TreeControl()->width(), 270);
    window->close();
}

}  // namespace
}  // namespace quillmark::testing
