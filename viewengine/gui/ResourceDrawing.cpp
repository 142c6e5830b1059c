/*
 * Draws what a page brings in by name: the resolver's bytes are built into a page model, and that
 * is drawn where the include stands. For a single object, the model's first object is placed by
 * the include and passed to the handler of its kind. An overlay or page segment goes through the
 * renderer's DrawContent instead, from where nested includes can come back here. Nested contexts
 * share the page's include counter, and their source points into bytes held by the calling method
 * until the drawing returns.
 */
#include "viewengine/gui/ResourceDrawing.h"

#include <algorithm>

#include <QPainter>
#include <QPen>

#include "viewengine/FieldIds.h"
#include "viewengine/ResourceKinds.h"
#include "viewengine/ResourcePages.h"
#include "viewengine/gui/FontCatalogue.h"

namespace quillmark {

namespace {

// A view without a copy: the string must outlive the span and stay unchanged while the span is
// used.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The data of the Include Object field of an included object.
std::vector<std::uint8_t> IncludeData(const PageObject& object, const VEDrawContext& context)
{
    // Read with the including page's context, because the include field lies there and not in the
    // resource.
    std::vector<ObjectField> fields = ReadObjectFields(context, object);
    if (fields.empty() || fields.front().id != object.lngIncludeId)
        return {};
    return std::move(fields.front().data);
}

// Counts one more resource drawn for the page; false (reported) beyond the limit.
bool CountInclude(const VEDrawContext& context)
{
    if (context.includes == nullptr)
        return true;
    // Raised before the test, so the 10,000th resource is still drawn and the 10,001st is refused.
    if (++*context.includes <= kIncludeLimit)
        return true;
    context.Note(ve_resource_message::kIncludeLimit,
                 "The page includes more than " + std::to_string(kIncludeLimit) +
                     " overlays, page segments and objects; the rest are not drawn.");
    return false;
}

// The outlined, labelled box of a resource that was not found.
void DrawMissingResource(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    painter.save();
    // Moved first and turned second, so that the box rotates about the object's origin.
    painter.translate(object.origin.x, object.origin.y);
    if (object.dblOrientation != 0.0)
        painter.rotate(object.dblOrientation);
    const QRectF box(0, 0, object.dblWidth, object.dblHeight);
    QPen pen(QColor(170, 40, 40));
    // With twips as units the pen is 0.75 point wide, and the label's 160 pixels below are 8
    // points.
    pen.setWidthF(15.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    QFont font = context.fonts.DrawingFont(nullptr);
    font.setPixelSize(160);
    painter.setFont(font);
    const QString label = QString::fromUtf8(PageObjectKindName(object.kind)) + ' ' +
                          QString::fromStdString(object.strName) + QStringLiteral(" (not found)");
    painter.drawText(box.adjusted(40, 40, -40, -40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
    painter.restore();
}

}  // namespace

// Other kinds give false even when an Include Object names them, so overlays and page segments are
// left to ResourcePageHandler.
bool IsIncludedObject(const PageObject& object)
{
    switch (object.kind) {
    case PageObject::Kind::Image:
    case PageObject::Kind::IMImage:
    case PageObject::Kind::Graphics:
    case PageObject::Kind::BarCode:
    case PageObject::Kind::ObjectContainer: return object.lngIncludeId == ve_sf::IOB;
    default: return false;
    }
}

bool DrawIncludedObject(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    if (context.resources == nullptr || context.renderer == nullptr)
        return false;
    // Beyond the limit the object counts as handled, so that no box is drawn for it. The count
    // comes before the search, so resources not found use it up too.
    if (!CountInclude(context))
        return true;
    std::string bytes = context.resources->Find(object.kind, object.strName);
    if (bytes.empty()) {
        DrawMissingResource(painter, object, context);
        return true;
    }
    const std::vector<std::uint8_t> include = IncludeData(object, context);
    // The mapping gets the bytes themselves, so it runs before the model is built: the positions
    // of the model's objects are offsets into these same bytes, which become the source below.
    ApplyIncludeMapping(include, bytes);
    const PageModel resource = BuildResourcePage(Bytes(bytes), context.page, context.fonts);
    if (resource.objects.empty())
        return false;
    // The include places the object where it gives a position, an
    // orientation and a size; the object's own fields place it otherwise.
    PageObject target = resource.objects.front();
    const IncludeGiven given = IncludeObjectGiven(include);
    if (given.bolX)
        target.origin.x = object.origin.x;
    if (given.bolY)
        target.origin.y = object.origin.y;
    if (given.bolOrientation)
        target.dblOrientation = object.dblOrientation;
    // The resource's own size stays only when it is known and the include's is not.
    if (object.bolSizeKnown || !target.bolSizeKnown) {
        target.dblWidth = object.dblWidth;
        target.dblHeight = object.dblHeight;
        target.bolSizeKnown = object.bolSizeKnown;
    }
    target.strName = object.strName;
    target.lngPageOffset = object.lngPageOffset;
    // Chosen by the kind found in the resource, which need not be the kind the include asked for.
    IVEObjectHandler* handler = context.renderer->Handler(target.kind);
    if (handler == nullptr)
        return false;
    VEDrawContext nested(context);
    nested.source = Bytes(bytes);
    return handler->Draw(painter, target, nested);
}

bool ResourcePageHandler::Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    if (context.resources == nullptr || context.renderer == nullptr)
        return false;
    // Copied for each include, so it holds only the enclosing resources: the same overlay may be
    // drawn twice side by side.
    std::vector<std::string> chain = context.including != nullptr ? *context.including : std::vector<std::string>{};
    const std::string key = std::string(PageObjectKindName(object.kind)) + ' ' + object.strName;
    // Eight resources may be nested and a ninth is refused. The key holds the kind as well, so an
    // overlay and a page segment of the same name do not block each other.
    if (std::ranges::find(chain, key) != chain.end() || chain.size() >= kIncludeDepth) {
        context.Note(ve_resource_message::kRecursion,
                     key + " includes itself, directly or through other overlays or page segments, or lies more than " +
                         std::to_string(kIncludeDepth) + " includes deep; it is not drawn there again.");
        return true;
    }
    if (!CountInclude(context))
        return true;
    const std::string bytes = context.resources->Find(object.kind, object.strName);
    if (bytes.empty()) {
        DrawMissingResource(painter, object, context);
        return true;
    }
    const PageModel resource = BuildResourcePage(Bytes(bytes), context.page, context.fonts);
    for (const PageNote& note : resource.notes)
        context.Note(note.number, note.text);
    chain.push_back(key);
    // The painter is left moved and turned on return; a caller that goes on drawing needs its own
    // save and restore.
    painter.translate(object.origin.x, object.origin.y);
    if (object.dblOrientation != 0.0)
        painter.rotate(object.dblOrientation);
    const VEDrawContext nested{context.strPath, resource,         context.fonts, context.resources, context.notes,
                               Bytes(bytes),    context.renderer, context.unrendered, &chain,       context.includes};
    context.renderer->DrawContent(painter, nested);
    return true;
}

}  // namespace quillmark
