// Small pictures drawn in code: the tree's images and the toolbar's buttons.
// A drawing works on a 16 x 16 grid; the icon holds it at several scales.
#pragma once

#include <functional>
#include <initializer_list>

#include <QColor>
#include <QIcon>
#include <QPen>
#include <QRectF>

class QPainter;

namespace quillmark {

class SmallPictures {
public:
    using Drawing = std::function<void(QPainter&)>;

    static inline const QColor clrFolder{244, 204, 92};
    static inline const QColor clrFolderEdge{181, 134, 20};
    static inline const QColor clrOutline{80, 80, 80};
    static inline const QColor clrInk{40, 90, 180};

    // The drawing at each scale of the 16 x 16 grid (1 gives 16 x 16 pixels).
    static QIcon Icon(const Drawing& drawing, std::initializer_list<double> colScales);

    static QPen Pen(const QColor& color, double dblWidth = 1.0);
    // A folder, closed or open.
    static void Folder(QPainter& painter, const QColor& clrFill, const QColor& clrEdge, bool bolOpen);
    // A sheet of paper with a folded corner.
    static void Sheet(QPainter& painter, const QRectF& rect, const QColor& clrFill = Qt::white);
    // Horizontal lines, one below the other.
    static void Lines(QPainter& painter, double dblLeft, double dblRight, double dblTop, int intCount,
                      const QColor& clrLine, double dblSpacing = 2.5);
};

}  // namespace quillmark
