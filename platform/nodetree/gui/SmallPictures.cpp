/*
 * Paints small icons as vector drawings on a grid of 16 by 16 units. Icon runs one drawing
 * callback for each scale and collects the pixmaps; the other functions are building blocks for
 * such callbacks, working in grid units and leaving their pen or brush set on the painter.
 */
#include "platform/nodetree/gui/SmallPictures.h"

#include <cmath>

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace quillmark {

QIcon SmallPictures::Icon(const Drawing& drawing, std::initializer_list<double> colScales)
{
    QIcon icon;
    for (double dblScale : colScales) {
        // Rounded to the nearest pixel: scale 1.5 gives 24, and 1.1 gives 18 from 17.6.
        const int intSize = static_cast<int>(std::lround(16 * dblScale));
        QPixmap pixmap(intSize, intSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(dblScale, dblScale);
        drawing(painter);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPen SmallPictures::Pen(const QColor& color, double dblWidth)
{
    return QPen(color, dblWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void SmallPictures::Folder(QPainter& p, const QColor& clrFill, const QColor& clrEdge, bool bolOpen)
{
    p.setPen(Pen(clrEdge, 0.8));
    // The back panel is slightly darker, so the front drawn over it stands out.
    p.setBrush(clrFill.darker(108));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(clrFill);
    // Both fronts end at 13.5, the back's lower edge; the open one leans right.
    if (bolOpen)
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
    else
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

void SmallPictures::Sheet(QPainter& p, const QRectF& rect, const QColor& clrFill)
{
    // The cut corner's size, shared by outline and crease so that they meet.
    const double dblFold = 3;
    p.setPen(Pen(clrOutline, 0.8));
    p.setBrush(clrFill);
    p.drawPolygon(QPolygonF({rect.topLeft(), {rect.right() - dblFold, rect.top()},
                             {rect.right(), rect.top() + dblFold}, rect.bottomRight(), rect.bottomLeft()}));
    p.drawPolyline(QPolygonF({{rect.right() - dblFold, rect.top()},
                              {rect.right() - dblFold, rect.top() + dblFold},
                              {rect.right(), rect.top() + dblFold}}));
}

void SmallPictures::Lines(QPainter& p, double dblLeft, double dblRight, double dblTop, int intCount,
                          const QColor& clrLine, double dblSpacing)
{
    p.setPen(Pen(clrLine, 0.9));
    // With top 5, spacing 2 and count 3, the lines lie at 5, 7 and 9; a count of 0 draws none.
    for (int i = 0; i < intCount; ++i)
        p.drawLine(QPointF(dblLeft, dblTop + dblSpacing * i), QPointF(dblRight, dblTop + dblSpacing * i));
}

}  // namespace quillmark
