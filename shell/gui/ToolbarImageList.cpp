/*
 * Paints the toolbar pictures and the program icon in code instead of loading them from image
 * files. A table joins each key to a function that draws with QPainter on a grid of about 16 by 16
 * units, with y growing downwards; Image finds the key and has SmallPictures make the icon. The
 * drawings are put together from the small helpers above the table. Later strokes cover earlier
 * ones and pen and brush stay set between calls, so the order of the calls is part of each
 * picture.
 */
#include "shell/gui/ToolbarImageList.h"

#include <array>
#include <cmath>
#include <functional>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/nodetree/gui/SmallPictures.h"

namespace quillmark {

namespace {

using Drawing = SmallPictures::Drawing;
using P = SmallPictures;

const QColor clrEdge = SmallPictures::clrOutline;
const QColor clrBlue(40, 100, 200);
const QColor clrGreen(40, 150, 60);

QPen Pen(const QColor& color, double dblWidth = 1.0) { return SmallPictures::Pen(color, dblWidth); }

void Sheet(QPainter& p, const QRectF& rect) { SmallPictures::Sheet(p, rect); }

void TextLines(QPainter& p, double dblLeft, double dblRight, double dblTop, int intCount)
{
    SmallPictures::Lines(p, dblLeft, dblRight, dblTop, intCount, QColor(120, 120, 120), 2.2);
}

void Folder(QPainter& p, bool bolOpen) { SmallPictures::Folder(p, P::clrFolder, P::clrFolderEdge, bolOpen); }

// Draws the shaft, then two strokes of length 3 back from the tip, each 0.6 radians (about 34
// degrees) off the shaft. From (8, 8) to (15, 8) they end near (12.5, 9.7) and (12.5, 6.3).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(Pen(color, 1.6));
    p.drawLine(from, to);
    // atan2 copes with upright arrows, where dividing y by x would fail.
    const double dblAngle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double dblHead = 3.0;
    p.drawLine(to, to - QPointF(dblHead * std::cos(dblAngle - 0.6), dblHead * std::sin(dblAngle - 0.6)));
    p.drawLine(to, to - QPointF(dblHead * std::cos(dblAngle + 0.6), dblHead * std::sin(dblAngle + 0.6)));
}

// The handle starts 0.75 of the radius along both axes, which is 1.06 radii from the centre. The
// lens is painted afterwards so that its rim covers the joint.
void Magnifier(QPainter& p, QPointF centre, double dblRadius)
{
    p.setPen(Pen(QColor(90, 60, 30), 2.2));
    const QPointF handle(centre.x() + dblRadius * 0.75, centre.y() + dblRadius * 0.75);
    p.drawLine(handle, handle + QPointF(3.5, 3.5));
    p.setPen(Pen(clrEdge, 1.2));
    p.setBrush(QColor(200, 230, 250));
    p.drawEllipse(centre, dblRadius, dblRadius);
}

// The two directions mirror each other about x = 8. Qt counts angles anticlockwise from three
// o'clock: left runs from 20 to 250 degrees and ends near (6.3, 12.7), right runs from 160 to -70
// and ends near (9.7, 12.7).
void CurvedArrow(QPainter& p, bool bolLeft)
{
    QPainterPath path;
    // Without this move the arc would be joined by a line to the path's start at (0, 0).
    path.arcMoveTo(QRectF(3, 3, 10, 10), bolLeft ? 20 : 160);
    path.arcTo(QRectF(3, 3, 10, 10), bolLeft ? 20 : 160, bolLeft ? 230 : -230);
    p.setPen(Pen(clrBlue, 1.8));
    // Painting a path also fills it, even an open one, so the brush has to be off.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QPointF end = path.currentPosition();
    // Only the horizontal part changes sign, as the mirror axis is upright.
    const double dblSide = bolLeft ? 1 : -1;
    p.drawLine(end, end + QPointF(dblSide * 3.2, -0.6));
    p.drawLine(end, end + QPointF(dblSide * 0.8, -3.2));
}

// The white filling hides whatever lies beneath, which lets windows overlap; the title strip comes
// second because it lies on that filling.
void Window(QPainter& p, const QRectF& rect)
{
    p.setPen(Pen(clrEdge, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(rect);
    p.setBrush(clrBlue);
    p.drawRect(QRectF(rect.left(), rect.top(), rect.width(), 2.2));
}

// Each arm reaches 2.2 units from the centre. Only strokes are drawn, so the background must
// already be painted.
void Sign(QPainter& p, QPointF centre, bool bolPlus)
{
    p.setPen(Pen(clrEdge, 1.4));
    p.drawLine(centre - QPointF(2.2, 0), centre + QPointF(2.2, 0));
    if (bolPlus)
        p.drawLine(centre - QPointF(0, 2.2), centre + QPointF(0, 2.2));
}

void TreeLines(QPainter& p, bool bolPlus)
{
    p.setPen(Pen(clrEdge, 0.9));
    // The trunk begins at y = 5, inside the box that is painted later and covers its upper end
    // down to 6.5.
    p.drawLine(QPointF(4, 5), QPointF(4, 13));
    p.drawLine(QPointF(4, 9), QPointF(8, 9));
    p.drawLine(QPointF(4, 13), QPointF(8, 13));
    p.setPen(Pen(clrEdge, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 5, 5));
    // (4, 4) is the centre of the box, which runs from 1.5 to 6.5 both ways.
    Sign(p, QPointF(4, 4), bolPlus);
    p.setPen(Pen(clrBlue, 1.4));
    // The blue rows stand at the heights of the two branches, 9 and 13.
    p.drawLine(QPointF(9.5, 9), QPointF(14.5, 9));
    p.drawLine(QPointF(9.5, 13), QPointF(14.5, 13));
}

struct KeyedDrawing {
    // Views a string literal of the table, so it stays valid for the life of the process.
    std::string_view strKey;
    Drawing drawing;
};

// Built at the first call and kept, so the reference stays valid. The count stands in both types:
// an entry too many does not compile, while one too few leaves an entry with an empty key and no
// drawing.
const std::array<KeyedDrawing, 25>& Drawings()
{
    static const std::array<KeyedDrawing, 25> colDrawings{{
        {"bmpFolderOut", [](QPainter& p) { Folder(p, true); Arrow(p, {9, 9}, {14, 2.5}, clrGreen); }},
        {"bmpTextdump",
         [](QPainter& p) {
             Sheet(p, QRectF(2.5, 1.5, 10, 13));
             TextLines(p, 4.5, 10.5, 5, 4);
             p.setPen(Pen(clrBlue, 1.6));
             p.drawLine(QPointF(9, 10), QPointF(14.5, 10));
             // 11.75 is the middle of the bar from 9 to 14.5, which makes the strokes a T.
             p.drawLine(QPointF(11.75, 10), QPointF(11.75, 15));
         }},
        {"bmpExtractResources",
         [](QPainter& p) {
             p.setPen(Pen(QColor(110, 70, 30), 0.8));
             p.setBrush(QColor(214, 164, 104));
             p.drawRect(QRectF(1.5, 7.5, 9, 7));
             p.setBrush(QColor(236, 196, 140));
             // The lid shares the edge from (1.5, 7.5) to (10.5, 7.5) with the front, so the two
             // faces read as one box.
             p.drawPolygon(QPolygonF({{1.5, 7.5}, {4, 5}, {13, 5}, {10.5, 7.5}}));
             Arrow(p, {7, 9}, {14, 1.5}, clrGreen);
         }},
        {"bmpFolderClosed", [](QPainter& p) { Folder(p, false); }},
        {"bmpReload",
         [](QPainter& p) {
             QPainterPath path;
             path.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 60);
             // 300 degrees from 60 leave the upper right open; the arc ends at three o'clock, at
             // (13.5, 8).
             path.arcTo(QRectF(2.5, 2.5, 11, 11), 60, 300);
             p.setPen(Pen(clrGreen, 1.8));
             p.drawPath(path);
             const QPointF end = path.currentPosition();
             p.drawLine(end, end + QPointF(-3.4, -0.4));
             p.drawLine(end, end + QPointF(0.4, -3.4));
         }},
        {"bmpFind", [](QPainter& p) { Magnifier(p, {6.5, 6.5}, 4.5); }},
        {"bmpFindNext",
         [](QPainter& p) {
             Magnifier(p, {5.5, 5.5}, 4);
             Arrow(p, {9, 3}, {15, 3}, clrGreen);
         }},
        {"bmpPreferences",
         [](QPainter& p) {
             p.setPen(Pen(clrEdge, 0.8));
             p.setBrush(QColor(170, 170, 180));
             QPolygonF gear;
             // Sixteen corners, 22.5 degrees apart, alternate between radius 7 and 5 and so form
             // eight teeth: the first lies at (15, 8), the second near (12.6, 9.9).
             for (int i = 0; i < 16; ++i) {
                 const double dblRadius = (i % 2 == 0) ? 7.0 : 5.0;
                 const double dblAngle = i * 3.14159265 / 8.0;
                 gear << QPointF(8 + dblRadius * std::cos(dblAngle), 8 + dblRadius * std::sin(dblAngle));
             }
             p.drawPolygon(gear);
             // The hole is a white disc painted over the gear, not a transparent opening.
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
         }},
        {"bmpScroll", [](QPainter& p) { TreeLines(p, true); }},
        {"bmpScroll2", [](QPainter& p) { TreeLines(p, false); }},
        {"bmpPreview",
         [](QPainter& p) {
             Sheet(p, QRectF(1.5, 1.5, 10, 13));
             TextLines(p, 3.5, 9.5, 4.5, 3);
             Magnifier(p, {9.5, 9.5}, 3.2);
         }},
        {"bmpMessages",
         [](QPainter& p) {
             p.setPen(Pen(clrEdge, 0.8));
             p.setBrush(QColor(255, 250, 200));
             QPainterPath bubble;
             bubble.addRoundedRect(QRectF(1.5, 2.5, 13, 9), 2, 2);
             bubble.moveTo(4, 11.5);
             bubble.lineTo(3.5, 14.5);
             bubble.lineTo(7.5, 11.5);
             // The tail's upper side lies on the bubble's lower edge, at 2.5 + 9 = 11.5;
             // simplified() unites both into one outline.
             p.drawPath(bubble.simplified());
             p.setPen(Pen(QColor(200, 40, 40), 1.6));
             p.drawLine(QPointF(8, 4.5), QPointF(8, 7.5));
             p.drawPoint(QPointF(8, 9.5));
         }},
        {"bmpWindows",
         [](QPainter& p) {
             // From back to front, each window moved 2 right and 3 down so that the title strips
             // of those behind stay visible.
             Window(p, QRectF(1.5, 1.5, 9, 7));
             Window(p, QRectF(3.5, 4.5, 9, 7));
             Window(p, QRectF(5.5, 7.5, 9, 7));
         }},
        {"bmpWindowSplitVer",
         [](QPainter& p) {
             // Two panes one above the other, with a gap of one unit between 7.5 and 8.5; the next
             // drawing sets them side by side.
             Window(p, QRectF(1.5, 1.5, 13, 6));
             Window(p, QRectF(1.5, 8.5, 13, 6));
         }},
        {"bmpWindowSplitHor",
         [](QPainter& p) {
             Window(p, QRectF(1.5, 1.5, 6, 13));
             Window(p, QRectF(8.5, 1.5, 6, 13));
         }},
        {"bmpQuestionAndAnswer",
         [](QPainter& p) {
             p.setPen(Pen(clrBlue.darker(120), 0.8));
             p.setBrush(clrBlue);
             p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
             QPainterPath mark;
             mark.moveTo(5.8, 6.2);
             // The two curves meet at (10.4, 6) and end in the stem at (8, 10), with the dot below
             // it.
             mark.cubicTo(5.8, 3.2, 10.6, 3.2, 10.4, 6.0);
             mark.cubicTo(10.3, 7.8, 8.0, 7.8, 8.0, 10.0);
             p.setPen(Pen(Qt::white, 1.7));
             p.setBrush(Qt::NoBrush);
             p.drawPath(mark);
             p.drawPoint(QPointF(8, 12.6));
         }},
        {"bmpStop",
         [](QPainter& p) {
             QPolygonF octagon;
             for (int i = 0; i < 8; ++i) {
                 // The half step turns the octagon so that it has a flat top and bottom: the first
                 // corner lies at 22.5 degrees, near (14.5, 10.7), and not at (15, 8).
                 const double dblAngle = (i + 0.5) * 3.14159265 / 4.0;
                 octagon << QPointF(8 + 7 * std::cos(dblAngle), 8 + 7 * std::sin(dblAngle));
             }
             p.setPen(Pen(QColor(120, 0, 0), 0.8));
             p.setBrush(QColor(210, 30, 30));
             p.drawPolygon(octagon);
             p.setPen(Pen(Qt::white, 1.2));
             p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
         }},
        {"bmpTurnLeft", [](QPainter& p) { CurvedArrow(p, true); }},
        {"bmpTurnRight", [](QPainter& p) { CurvedArrow(p, false); }},
        {"bmpFitToWidth",
         [](QPainter& p) {
             Sheet(p, QRectF(3.5, 1.5, 9, 13));
             // Both arrows start at the sheet's centre and pass its edges at 3.5 and 12.5.
             Arrow(p, {8, 8}, {15, 8}, clrBlue);
             Arrow(p, {8, 8}, {1, 8}, clrBlue);
         }},
        {"bmpFitToSize",
         [](QPainter& p) {
             Sheet(p, QRectF(3.5, 1.5, 9, 13));
             Arrow(p, {8, 8}, {8, 1}, clrBlue);
             Arrow(p, {8, 8}, {8, 15}, clrBlue);
             Arrow(p, {8, 8}, {15, 8}, clrBlue);
             Arrow(p, {8, 8}, {1, 8}, clrBlue);
         }},
        {"bmpDocumentZoomOut",
         [](QPainter& p) {
             // The three zoom pictures share this lens and differ only in the mark, which must
             // come after it because the lens is filled.
             Magnifier(p, {6.5, 6.5}, 5);
             Sign(p, {6.5, 6.5}, false);
         }},
        {"bmpDocumentZoom100",
         [](QPainter& p) {
             Magnifier(p, {6.5, 6.5}, 5);
             p.setPen(Pen(clrEdge, 1.2));
             p.drawLine(QPointF(5.5, 4.5), QPointF(5.5, 8.5));
             p.drawLine(QPointF(7.5, 4.5), QPointF(7.5, 8.5));
         }},
        {"bmpDocumentZoomIn",
         [](QPainter& p) {
             Magnifier(p, {6.5, 6.5}, 5);
             Sign(p, {6.5, 6.5}, true);
         }},
        {"bmpPrint",
         [](QPainter& p) {
             Sheet(p, QRectF(4.5, 1.5, 7, 6));
             p.setPen(Pen(clrEdge, 0.8));
             p.setBrush(QColor(180, 180, 190));
             // The body covers the foot of the upper sheet, and the lower sheet, painted next,
             // covers part of the body, so paper seems to pass through.
             p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
             Sheet(p, QRectF(4.5, 10.5, 7, 4));
             p.setPen(Pen(clrGreen, 1.4));
             p.drawPoint(QPointF(12.5, 8.5));
         }},
    }};
    return colDrawings;
}

QIcon Icon(const Drawing& drawing) { return SmallPictures::Icon(drawing, {1.0, 1.25, 1.5, 2.0, 3.0}); }

}  // namespace

// Compares the keys one after another, exactly and with case. An unknown key gives a null icon
// rather than an error, and no icon is kept here between calls.
QIcon ToolbarImageList::Image(std::string_view strKey)
{
    for (const KeyedDrawing& entry : Drawings()) {
        if (entry.strKey == strKey)
            return Icon(entry.drawing);
    }
    return {};
}

QIcon ToolbarImageList::ProgramIcon()
{
    return SmallPictures::Icon([](QPainter& p) {
        p.setPen(Pen(QColor(20, 50, 110), 0.8));
        p.setBrush(QColor(40, 90, 180));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        // A structure tree beside a quill stroke.
        p.setPen(Pen(Qt::white, 1.1));
        p.drawLine(QPointF(3.5, 3.5), QPointF(3.5, 12.5));
        // The branches start at 6.5, three units below the root, and the last one meets the
        // trunk's end at 12.5.
        for (double dblY : {6.5, 9.5, 12.5})
            p.drawLine(QPointF(3.5, dblY), QPointF(6.5, dblY));
        p.setBrush(Qt::white);
        // Centred on (3.5, 3.5), the root square covers the top of the trunk and so is drawn after
        // it.
        p.drawRect(QRectF(2.5, 2.5, 2, 2));
        QPainterPath quill;
        quill.moveTo(8, 13.5);
        quill.cubicTo(9, 8, 11, 4, 14, 2.5);
        // The second curve returns to the starting point, which closes the shape for filling.
        quill.cubicTo(13.5, 6.5, 11.5, 10, 8, 13.5);
        p.setPen(Pen(QColor(250, 210, 90), 0.8));
        p.setBrush(QColor(250, 210, 90));
        p.drawPath(quill);
    }, {1.0, 1.5, 2.0, 3.0, 4.0, 8.0});
}

}  // namespace quillmark
