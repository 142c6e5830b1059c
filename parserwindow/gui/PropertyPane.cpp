/*
 * Turns marked-up property text into formatted runs in a read-only text document and later finds
 * the link text in it by colour alone. RenderProperties replaces the whole content, and LinkText
 * reads the blue fragments back from the document. The link blue is therefore both a colour and a
 * mark: text drawn in it for another reason would count as a link.
 */
#include "parserwindow/gui/PropertyPane.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "parserwindow/PropertyMarkup.h"
#include "parserwindow/gui/FileDrops.h"
#include "platform/gui/QtText.h"

namespace quillmark {

namespace {

QColor ColourOf(PropertyColour colour)
{
    switch (colour) {
    case PropertyColour::Red: return QColor::fromRgb(PropertyPane::kRed);
    case PropertyColour::Blue: return QColor::fromRgb(PropertyPane::kLinkBlue);
    // Black leaves the switch and shares the last return with any value outside the enumeration.
    case PropertyColour::Black: break;
    }
    return QColor::fromRgb(PropertyPane::kBlack);
}

QTextCharFormat CharFormatOf(const PropertyFormat& format)
{
    QTextCharFormat charFormat;
    charFormat.setFontWeight(format.bolBold ? QFont::Bold : QFont::Normal);
    charFormat.setFontUnderline(format.bolUnderline);
    charFormat.setForeground(ColourOf(format.colour));
    return charFormat;
}

// The text of a run as the document takes it: one line break per line end
// (a CR LF would otherwise give two).
QString DocumentText(const std::string& strText)
{
    QString strResult = FromUtf8(strText);
    // The pairs must go first. Replacing single CRs first would turn a CR LF into two line feeds
    // and so add an empty line.
    strResult.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    strResult.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return strResult;
}

}  // namespace

PropertyPane::PropertyPane(QWidget* parent) : QTextEdit(parent)
{
    setObjectName("txtProperties");
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    // MS Sans Serif, or a sans-serif font of about its width, so that the
    // labels fit before the first tab stop.
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "Helvetica",
                      "DejaVu Sans Condensed", "Sans Serif"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    setFont(font);
    document()->setDefaultFont(font);
    setAcceptDrops(true);
    // A scroll area gets its drag events through the viewport, which has its own setting for
    // accepting drops.
    viewport()->setAcceptDrops(true);
}

// A twip is 1/1440 inch, so at 96 dots per inch 1440 twips give 96 pixels, or 15 twips a pixel.
qreal PropertyPane::TwipsToPixels(int intTwips) const { return intTwips * logicalDpiX() / 1440.0; }

qreal PropertyPane::FirstTabStop() const { return TwipsToPixels(kFirstTabTwips); }

qreal PropertyPane::SecondTabStop() const { return TwipsToPixels(kSecondTabTwips); }

void PropertyPane::SetBlockFormats()
{
    QTextBlockFormat blockFormat;
    blockFormat.setTabPositions({QTextOption::Tab(FirstTabStop(), QTextOption::LeftTab),
                                 QTextOption::Tab(SecondTabStop(), QTextOption::LeftTab)});
    // The hanging indent: a wrapped line goes on at the first tab stop.
    blockFormat.setLeftMargin(FirstTabStop());
    // The negative indent cancels the margin for the first line only: with the stop at 100 pixels,
    // a paragraph starts at 0 and its wrapped lines at 100.
    blockFormat.setTextIndent(-FirstTabStop());
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(blockFormat);
}

void PropertyPane::RenderProperties(std::string_view strText)
{
    setUpdatesEnabled(false);
    clear();
    SetBlockFormats();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Grouping the insertions lets the document handle them as one change instead of laying out
    // after every run.
    cursor.beginEditBlock();
    // The insertion format: regular and black.
    cursor.setCharFormat(CharFormatOf(PropertyFormat{}));
    for (const PropertyRun& run : PropertyRuns(strText))
        cursor.insertText(DocumentText(run.strText), CharFormatOf(run.format));
    cursor.endEditBlock();
    // Every block of the text takes the tab stops (new blocks may not inherit them).
    SetBlockFormats();
    // The caret goes back to the start so that a long text shows its beginning, not the end where
    // the last run went in.
    QTextCursor start(document());
    start.movePosition(QTextCursor::Start);
    setTextCursor(start);
    setUpdatesEnabled(true);
    viewport()->repaint();
}

QString PropertyPane::LinkText() const
{
    QString strLink;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The comparison includes alpha, and the colours set here are opaque, so kLinkBlue
            // must carry full alpha to match. Fragments are joined without a separator: a link
            // broken over two blocks comes back in one piece, and a text without links gives an
            // empty string.
            if (fragment.isValid() && fragment.charFormat().foreground().color().rgba() == kLinkBlue)
                strLink += fragment.text();
        }
    }
    return strLink;
}

void PropertyPane::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class runs first, so the caret and selection are up to date when Click is received.
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Click();
}

void PropertyPane::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrag(*event); }

void PropertyPane::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrag(*event); }

void PropertyPane::dropEvent(QDropEvent* event)
{
    if (const QStringList colFiles = TakeDroppedFiles(*event); !colFiles.isEmpty())
        emit FilesDropped(colFiles);
}

}  // namespace quillmark
