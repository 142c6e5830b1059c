/*
 * Draws the tree's pictures on a 16 x 16 grid and hands them out as finished icons. A table built
 * on first use holds one drawing per index; the constructor renders each entry once, and Image
 * then gives references into the member array without drawing anything. Position in the table is
 * the only link between a drawing and its index, so a moved entry changes the picture behind a
 * constant of the header.
 */
#include "platform/nodetree/gui/TreeImageList.h"

#include <QPainter>
#include <QPolygonF>

#include "platform/nodetree/gui/SmallPictures.h"

namespace quillmark {

namespace {

using Drawing = SmallPictures::Drawing;
using P = SmallPictures;

const QColor clrResourceFolder(140, 200, 120);
const QColor clrResourceFolderEdge(60, 130, 50);

const std::array<Drawing, TreeImageList::kImageCount>& Drawings()
{
    // An entry too many does not compile, but one too few does: the array's last function is then
    // empty, with nothing to draw for that index.
    static const std::array<Drawing, TreeImageList::kImageCount> colDrawings{{
        [](QPainter& p) { P::Folder(p, P::clrFolder, P::clrFolderEdge, false); },
        [](QPainter& p) { P::Folder(p, P::clrFolder, P::clrFolderEdge, true); },
        [](QPainter& p) {  // structured field: a small sheet with text lines
            P::Sheet(p, QRectF(3.5, 1.5, 9, 13));
            P::Lines(p, 5.5, 10.5, 6, 3, P::clrInk);
        },
        [](QPainter& p) {  // triplet: three dots
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 150, 140));
            for (const QPointF& pt : {QPointF(8, 4), QPointF(4, 11), QPointF(12, 11)})
                p.drawEllipse(pt, 2.6, 2.6);
        },
        [](QPainter& p) {  // plain mark
            p.setPen(P::Pen(P::clrOutline, 0.8));
            p.setBrush(QColor(200, 200, 200));
            p.drawPolygon(QPolygonF({{8, 3}, {13, 8}, {8, 13}, {3, 8}}));
        },
        [](QPainter& p) { P::Folder(p, clrResourceFolder, clrResourceFolderEdge, false); },
        [](QPainter& p) {  // object: a box
            p.setPen(QPen(QColor(110, 70, 30), 0.8));
            p.setBrush(QColor(214, 164, 104));
            // The three faces meet at (10.5, 5.5) and share their edges, so a moved corner has to
            // change in each polygon that has it. The pen set above outlines all three.
            p.drawPolygon(QPolygonF({{2.5, 5.5}, {10.5, 5.5}, {10.5, 13.5}, {2.5, 13.5}}));
            p.setBrush(QColor(236, 196, 140));
            p.drawPolygon(QPolygonF({{2.5, 5.5}, {5.5, 2.5}, {13.5, 2.5}, {10.5, 5.5}}));
            p.setBrush(QColor(180, 130, 76));
            p.drawPolygon(QPolygonF({{10.5, 5.5}, {13.5, 2.5}, {13.5, 10.5}, {10.5, 13.5}}));
        },
        [](QPainter& p) {  // font: the letter A
            p.setPen(P::Pen(QColor(160, 30, 30), 1.8));
            p.drawPolyline(QPolygonF({{3, 14}, {8, 2}, {13, 14}}));
            // At height 9.5 the centre lines of the legs stand at about x = 4.9 and 11.1, so the
            // ends of the bar lie within the 1.8 wide strokes.
            p.drawLine(QPointF(5.2, 9.5), QPointF(10.8, 9.5));
        },
        [](QPainter& p) {  // page segment: a sheet holding a block
            P::Sheet(p, QRectF(2.5, 1.5, 11, 13));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(90, 140, 200));
            p.drawRect(QRectF(4.5, 6, 6, 5));
        },
        [](QPainter& p) {  // overlay: two sheets, one over the other
            P::Sheet(p, QRectF(1.5, 1.5, 9, 11), QColor(225, 225, 240));
            P::Sheet(p, QRectF(5.5, 3.5, 9, 11));
            P::Lines(p, 7.5, 12.5, 8, 2, P::clrInk);
        },
        [](QPainter& p) {  // document: a bound stack of sheets
            P::Sheet(p, QRectF(4.5, 1.5, 10, 12), QColor(235, 235, 235));
            P::Sheet(p, QRectF(2.5, 3.5, 10, 12));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 90, 170));
            // The spine covers the left 2 units of the front sheet, from 2.5 to 4.5; the lines
            // start at 6 and stay clear of it.
            p.drawRect(QRectF(2.5, 3.5, 2, 12));
            P::Lines(p, 6, 10.5, 8, 3, QColor(120, 120, 120));
        },
        [](QPainter& p) {  // page: a sheet with a heading and lines
            P::Sheet(p, QRectF(2.5, 1.5, 11, 13));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 60, 60));
            p.drawRect(QRectF(4.5, 4, 5, 2));
            P::Lines(p, 4.5, 11.5, 8.5, 3, QColor(110, 110, 110));
        },
        [](QPainter& p) {  // resource list: bullets and lines
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 130, 50));
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(QPointF(3.5, 3.5 + 4.5 * i), 1.6, 1.6);
            p.setPen(P::Pen(P::clrOutline, 1.2));
            // Same heights as the bullets: 3.5, 8 and 12.5.
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(6.5, 3.5 + 4.5 * i), QPointF(14.5, 3.5 + 4.5 * i));
        },
    }};
    return colDrawings;
}

}  // namespace

TreeImageList::TreeImageList()
{
    for (std::size_t i = 0; i < images_.size(); ++i)
        images_[i] = SmallPictures::Icon(Drawings()[i], {1.0, 2.0});
}

const QIcon& TreeImageList::Image(std::int32_t intIndex) const
{
    // The check comes before the cast, which would turn -1 into a huge position.
    if (intIndex < 0 || intIndex >= kImageCount)
        return none_;
    return images_[static_cast<std::size_t>(intIndex)];
}

}  // namespace quillmark
