// The property pane draws marker codes as bold, red and link runs, read back
// from the document's character formats, with two tab stops and a hanging
// indent on every line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include "descriptions/PropertyMarker.h"
#include "parserwindow/gui/PropertyPane.h"

namespace quillmark {
namespace {

using Runs = std::vector<std::string>;
using namespace PropertyMarker;

std::string M(std::string_view strCode) { return std::string(Mark) + std::string(strCode); }

// The pane's text as runs "flags|text": b bold, r red, l link blue, u
// underlined; "¶" between two lines.
Runs RunsOf(const PropertyPane& pane)
{
    Runs colRuns;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        if (block != pane.document()->begin())
            colRuns.emplace_back("¶");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            std::string strFlags;
            if (format.fontWeight() >= QFont::Bold)
                strFlags += 'b';
            const QRgb rgb = format.foreground().color().rgb() & 0xFFFFFF;
            if (rgb == 0xFF0000)
                strFlags += 'r';
            else if (rgb == 0x0000FF)
                strFlags += 'l';
            else if (rgb != 0)
                strFlags += '?';
            if (format.fontUnderline())
                strFlags += 'u';
            colRuns.push_back(strFlags + "|" + it.fragment().text().toStdString());
        }
    }
    return colRuns;
}

TEST(PropertyPaneTest, MarkerCodesBecomeRuns)
{
    struct Case {
        std::string strText;
        Runs expected;
    };
    const Case cases[] = {
        {"", {}},
        {"X", {"|X"}},
        {"Label:\tValue", {"|Label:\tValue"}},
        {M("B~") + "Name" + M("N~") + "X", {"b|Name", "|X"}},
        // An unknown code: the marker and the two characters are text, in the format before it.
        {M("B~") + "a" + M("Q~") + "text", {"b|a\u00B0^\u00B0Q~text"}},
        {M("b~") + "lower", {"|\u00B0^\u00B0b~lower"}},
        // A marker at the very end with one character after it.
        {"abc" + M("Z"), {"|abc\u00B0^\u00B0Z"}},
        {"abc" + std::string(Mark), {"|abc\u00B0^\u00B0"}},
        {M("R~") + M("B~") + "one" + M("N~") + "two" + M("S~") + "three", {"br|one", "r|two", "|three"}},
        // Links: blue and underlined, bold where bold is on, black after them even after red.
        {"see " + M("H~") + "www.example.com" + M("L~") + " end", {"|see ", "lu|www.example.com", "| end"}},
        {M("R~") + "red " + M("B~") + M("H~") + "link" + M("L~") + "after",
         {"r|red ", "blu|link", "b|after"}},
        // Lines end with CR LF: one line break each, empty lines kept.
        {"a\r\n\r\n" + M("B~") + "b", {"|a", "¶", "¶", "b|b"}},
        {"\u00C4rger \u00B0 \u00B0^ end", {"|\u00C4rger \u00B0 \u00B0^ end"}},
    };
    PropertyPane pane;
    for (const Case& c : cases) {
        pane.RenderProperties(c.strText);
        EXPECT_EQ(RunsOf(pane), c.expected) << c.strText;
        EXPECT_EQ(pane.textCursor().position(), 0) << c.strText;
        EXPECT_FALSE(pane.textCursor().hasSelection());
    }
}

TEST(PropertyPaneTest, EveryLineHasTheTwoTabStopsAndTheHangingIndent)
{
    PropertyPane pane;
    const qreal first = 1584 * pane.logicalDpiX() / 1440.0;
    const qreal second = 4032 * pane.logicalDpiX() / 1440.0;
    EXPECT_DOUBLE_EQ(pane.FirstTabStop(), first);
    EXPECT_DOUBLE_EQ(pane.SecondTabStop(), second);
    // Rendered twice: the second rendering sets them again after emptying the pane.
    for (int intPass = 0; intPass < 2; ++intPass) {
        pane.RenderProperties("Structured Field:\t" + M("B~") + "BPG" + M("N~") + "\r\nStart byte:\t1\r\n\r\n" +
                              "Triplet:\r\n\tName:\t" + M("H~") + "x" + M("L~"));
        int intBlocks = 0;
        for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next(), ++intBlocks) {
            const QTextBlockFormat format = block.blockFormat();
            const QList<QTextOption::Tab> colTabs = format.tabPositions();
            ASSERT_EQ(colTabs.size(), 2) << intBlocks;
            EXPECT_DOUBLE_EQ(colTabs[0].position, first);
            EXPECT_DOUBLE_EQ(colTabs[1].position, second);
            EXPECT_EQ(colTabs[0].type, QTextOption::LeftTab);
            EXPECT_DOUBLE_EQ(format.leftMargin(), first);
            EXPECT_DOUBLE_EQ(format.textIndent(), -first);
        }
        EXPECT_EQ(intBlocks, 5);
    }
}

TEST(PropertyPaneTest, AValueAfterATabStartsAtTheFirstTabStopAndWrapsThere)
{
    PropertyPane pane;
    pane.resize(400, 300);
    pane.show();
    pane.RenderProperties("Name:\tV" + std::string(80, 'w') + " wrapped continuation of a long value");
    QTextBlock block = pane.document()->begin();
    QTextLayout* layout = block.layout();
    ASSERT_GE(layout->lineCount(), 2);
    const int intValue = static_cast<int>(std::string_view("Name:\t").size());
    const qreal valueX = layout->lineAt(0).cursorToX(intValue) + layout->position().x();
    const qreal continuationX = layout->lineAt(1).x() + layout->position().x();
    const qreal marginX = pane.document()->documentMargin();
    EXPECT_NEAR(valueX, marginX + pane.FirstTabStop(), 1.0);
    EXPECT_NEAR(continuationX, marginX + pane.FirstTabStop(), 1.0);
    EXPECT_NEAR(layout->lineAt(0).x() + layout->position().x(), marginX, 1.0);
}

TEST(PropertyPaneTest, LinkTextJoinsTheLinkRunsAndKeepsTheSelection)
{
    PropertyPane pane;
    pane.RenderProperties("Link:\t" + M("H~") + "www.exa" + M("L~") + " and " + M("B~") + M("H~") + "mple.com" +
                          M("L~") + "\r\n" + M("R~") + "red, not blue");
    QTextCursor selection(pane.document());
    selection.setPosition(3);
    selection.setPosition(9, QTextCursor::KeepAnchor);
    pane.setTextCursor(selection);
    EXPECT_EQ(pane.LinkText(), "www.example.com");
    EXPECT_EQ(pane.textCursor().anchor(), 3);
    EXPECT_EQ(pane.textCursor().position(), 9);

    pane.RenderProperties("no link here");
    EXPECT_EQ(pane.LinkText(), "");
}

}  // namespace
}  // namespace quillmark
