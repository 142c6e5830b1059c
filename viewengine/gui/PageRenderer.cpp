/*
 * Paints one page model: a white sheet clipped to its edges, then the marks in stream order, so
 * that later ones cover earlier ones. Rules and text runs are drawn here, while objects go to the
 * handler registered for their kind or to DrawIncludedObject, and an object that neither can draw
 * becomes a labelled box. Handlers get back to an object's fields through ReadObjectFields, using
 * the context that Render builds for the page. Handlers and the resource resolver have to be set
 * before Render for it to use them.
 */
#include "viewengine/gui/PageRenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <cmath>
#include <optional>
#include <utility>

#include "viewengine/FieldWalk.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/PageLoader.h"
#include "viewengine/gui/FontCatalogue.h"
#include "viewengine/gui/ResourceDrawing.h"

namespace quillmark {

namespace {

QColor ToQColor(const VEColor& c) { return QColor(c.r, c.g, c.b); }

// A rule (its corners in device pixels, the first three along its length)
// whose length or width is less than one pixel, drawn one pixel wide that
// way: a rule along the device's axes covers the whole pixels around its
// middle, any other is widened about its middle. Nothing for a rule at least
// a pixel wide both ways, or with no extent one way.
std::optional<QPolygonF> WidenedToDevicePixel(const QPolygonF& device)
{
    if (device.size() != 4)
        return std::nullopt;
    QPointF along = device[1] - device[0], across = device[3] - device[0];
    const double lengthAlong = std::hypot(along.x(), along.y()), lengthAcross = std::hypot(across.x(), across.y());
    // A zero length is left out on purpose: such a rule has no extent to show, and it would be a
    // divisor of zero further down.
    const bool thinAlong = lengthAlong > 0 && lengthAlong < 1, thinAcross = lengthAcross > 0 && lengthAcross < 1;
    if (!thinAlong && !thinAcross)
        return std::nullopt;
    // The small tolerance absorbs the rounding of the transform, so that a rule on a page turned
    // by a quarter still counts as parallel to the axes.
    const auto parallel = [](QPointF v) { return std::abs(v.x()) < 1e-6 || std::abs(v.y()) < 1e-6; };
    if (parallel(along) && parallel(across)) {
        const bool alongX = std::abs(along.x()) >= std::abs(along.y());
        QRectF box = device.boundingRect();
        const auto whole = [](double from, double to) {
            // Snaps to the one pixel that holds the middle: from 10.2 to 10.6 the middle is 10.4,
            // giving 10 to 11. Left between pixels, antialiasing would spread the line over two
            // pale rows.
            const double middle = std::floor((from + to) / 2.0);
            return std::make_pair(middle, middle + 1.0);
        };
        // On a turned page the rule's length can run down the device, so the flag for the
        // horizontal extent depends on which way `along` points.
        if (alongX ? thinAlong : thinAcross) {
            const auto [left, right] = whole(box.left(), box.right());
            box.setLeft(left);
            box.setRight(right);
        }
        if (alongX ? thinAcross : thinAlong) {
            const auto [top, bottom] = whole(box.top(), box.bottom());
            box.setTop(top);
            box.setBottom(bottom);
        }
        return QPolygonF(box);
    }
    // Dividing a side by its own length makes it exactly one pixel long in the same direction; a
    // side of a pixel or more keeps its length.
    if (thinAlong)
        along /= lengthAlong;
    if (thinAcross)
        across /= lengthAcross;
    const QPointF middle = (device[0] + device[2]) / 2.0;
    const QPointF a = along / 2.0, c = across / 2.0;
    return QPolygonF({middle - a - c, middle + a - c, middle + a + c, middle - a + c});
}

}  // namespace

// Reads an object's fields from Begin to End, out of the context's memory when it has any and else
// out of the file. The result owns copies of the bytes, so it outlasts the walk.
std::vector<ObjectField> ReadObjectFields(const VEDrawContext& context, const PageObject& object, bool* bolCut)
{
    std::vector<ObjectField> fields;
    std::size_t total = 0;
    if (bolCut != nullptr)
        *bolCut = false;
    const auto walk = [&](const FieldVisitor& visit) {
        if (context.source.empty())
            WalkFieldsFrom(context.strPath, object.lngBegin, kPageFieldLimit, visit);
        else if (object.lngBegin >= 0 && static_cast<std::size_t>(object.lngBegin) < context.source.size())
            WalkFieldsIn(context.source.subspan(static_cast<std::size_t>(object.lngBegin)), kPageFieldLimit,
                         [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t lngOffset) {
                             // Offsets within the subspan start at 0; adding the object's begin
                             // makes them comparable with lngEnd, as in the file. With the object
                             // at 5000, offset 120 becomes 5120.
                             return visit(id, field, lngOffset + object.lngBegin);
                         });
    };
    walk([&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t lngPosition) {
                       const std::span<const std::uint8_t> data = StructuredFieldData(field);
                       // Tested before the field is added, so the total stays within the limit.
                       // The field that would pass it is dropped whole and the walk ends there.
                       if (total + data.size() > kObjectByteLimit) {
                           if (bolCut != nullptr)
                               *bolCut = true;
                           return false;
                       }
                       total += data.size();
                       fields.push_back({id, std::vector<std::uint8_t>(data.begin(), data.end())});
                       // The field at lngEnd has already been kept when this stops the walk, so
                       // the End field is part of the result.
                       return lngPosition < object.lngEnd;
                   });
    return fields;
}

PageRenderer::PageRenderer(FontCatalogue& fonts) : fonts_(fonts) {}

// Replaces an earlier handler of the same kind. A null handler is accepted, and objects of that
// kind that are not includes then become boxes.
void PageRenderer::SetObjectHandler(PageObject::Kind kind, std::shared_ptr<IVEObjectHandler> handler)
{
    handlers_[kind] = std::move(handler);
}

void PageRenderer::SetResourceResolver(std::shared_ptr<IVEResourceResolver> resolver)
{
    // The fonts get their copy first; after the move below, the parameter is empty.
    fonts_.SetResourceResolver(resolver);
    resolver_ = std::move(resolver);
}

void PageRenderer::Render(QPainter& painter, const std::string& strPath, const PageModel& page,
                          std::set<PageObject::Kind>& unrendered, std::vector<PageNote>* notes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF pageRect(0, 0, page.dblWidth, page.dblHeight);
    painter.fillRect(pageRect, Qt::white);
    painter.setClipRect(pageRect);

    // Lives for one call, so the count of includes begins at zero for each page. The context
    // points to it and must not be kept after Render returns.
    std::int32_t includes = 0;
    const VEDrawContext context{strPath, page, fonts_, resolver_.get(), notes, {}, this, &unrendered, nullptr, &includes};
    DrawContent(painter, context);
    painter.restore();
}

// Null when the kind has none. The map keeps ownership, so the pointer is good only until that
// handler is replaced.
IVEObjectHandler* PageRenderer::Handler(PageObject::Kind kind) const
{
    const auto handler = handlers_.find(kind);
    return handler != handlers_.end() ? handler->second.get() : nullptr;
}

void PageRenderer::DrawContent(QPainter& painter, const VEDrawContext& context)
{
    // Each mark in the order of the data stream, over the marks before it.
    const PageModel& page = context.page;
    // A mark refers to its item by index into the list for its kind; an index past the end of that
    // list is skipped.
    for (const PageMark& mark : page.marks) {
        switch (mark.kind) {
        case PageMark::Kind::Object:
            if (mark.index < page.objects.size())
                DrawObject(painter, page.objects[mark.index], context);
            break;
        case PageMark::Kind::Rule:
            if (mark.index < page.rules.size())
                DrawRule(painter, page.rules[mark.index]);
            break;
        case PageMark::Kind::Text:
            if (mark.index < page.texts.size())
                DrawRun(painter, page, page.texts[mark.index]);
            break;
        }
    }
}

void PageRenderer::DrawObject(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    IVEObjectHandler* handler = Handler(object.kind);
    // Whatever a handler does to transform, clip or pen is undone before the box is drawn, since
    // DrawPlaceholder positions itself from the page's origin.
    painter.save();
    const bool drawn = IsIncludedObject(object) ? DrawIncludedObject(painter, object, context)
                                                 : handler != nullptr && handler->Draw(painter, object, context);
    painter.restore();
    if (!drawn) {
        DrawPlaceholder(painter, object);
        if (context.unrendered != nullptr)
            context.unrendered->insert(object.kind);
    }
}

void PageRenderer::DrawRule(QPainter& painter, const RuleShape& rule)
{
    QPolygonF polygon;
    for (const VEPoint& p : rule.corners)
        polygon << QPointF(p.x, p.y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(rule.color));
    // Widening is done in device pixels and mapped back, because the painter draws in page units.
    // At 0.05 pixels per twip a rule 10 twips wide covers half a pixel and is widened to 20 twips.
    // A transform without an inverse leaves the rule as it is.
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.isInvertible())
        if (const std::optional<QPolygonF> widened = WidenedToDevicePixel(toDevice.map(polygon)))
            polygon = toDevice.inverted().map(*widened);
    painter.drawPolygon(polygon);
}

void PageRenderer::DrawRun(QPainter& painter, const PageModel& page, const TextRun& run)
{
    // An index outside the page's fonts, negative ones included, gives null, and the calls below
    // take that in place of a font.
    const FontUse* font = run.intFont >= 0 && static_cast<std::size_t>(run.intFont) < page.fonts.size()
                              ? &page.fonts[static_cast<std::size_t>(run.intFont)]
                              : nullptr;
    painter.save();
    painter.translate(run.origin.x, run.origin.y);
    if (run.dblOrientation != 0.0)
        painter.rotate(run.dblOrientation);
    // True means that the run has been drawn from a font file. This way out needs its own restore
    // to match the save above.
    if (fonts_.DrawFileText(painter, font, run)) {
        painter.restore();
        return;
    }
    painter.setFont(fonts_.DrawingFont(font));
    painter.setPen(ToQColor(run.color));
    // Characters that follow each other at their own advances are drawn
    // as one string; a jump (spacing, adjustment) starts a new one.
    std::size_t start = 0;
    // Runs one step past the last character so that the final piece is drawn too. An empty run
    // never enters the loop.
    for (std::size_t k = 1; k <= run.text.size(); ++k) {
        bool split = k == run.text.size();
        if (!split) {
            // With the previous character at 200 and an advance of 100, the next is expected at
            // 300: at 300.3 it stays in the piece, at 310 it starts a new one. The tolerance keeps
            // rounding from breaking up words.
            const double expected = run.offsets[k - 1] + fonts_.AdvanceTwips(font, run.text[k - 1]);
            split = std::abs(run.offsets[k] - expected) > 0.5;
        }
        if (!split)
            continue;
        const QString piece = QString::fromUcs4(run.text.data() + start, static_cast<qsizetype>(k - start));
        painter.drawText(QPointF(run.offsets[start], 0.0), piece);
        start = k;
    }
    painter.restore();
}

// Leaves its brush, pen and font set on the painter, so callers save and restore around it. The
// font comes by value, and changing its size does not touch the caller's.
void DrawLabelledBox(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& edge, QFont font,
                     int pixelSize, const QColor& ink, const QString& label)
{
    painter.setBrush(fill);
    QPen pen(edge);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(10.0);
    painter.setPen(pen);
    painter.drawRect(box);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box.adjusted(40, 40, -40, -40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
}

void PageRenderer::DrawPlaceholder(QPainter& painter, const PageObject& object)
{
    painter.save();
    // Moves and turns as the object itself would, so the box covers the object's own area. The
    // label is 160 twips high, which is 8 points.
    painter.translate(object.origin.x, object.origin.y);
    if (object.dblOrientation != 0.0)
        painter.rotate(object.dblOrientation);
    QString label = QString::fromUtf8(PageObjectKindName(object.kind));
    if (!object.strName.empty())
        label += ' ' + QString::fromStdString(object.strName);
    DrawLabelledBox(painter, QRectF(0, 0, object.dblWidth, object.dblHeight), QColor(235, 240, 250),
                    QColor(90, 110, 160), fonts_.DrawingFont(nullptr), 160, QColor(60, 70, 110), label);
    painter.restore();
}

}  // namespace quillmark
