/*
 * Turns the fields of an object container into a drawing on the painter. ReadContainer first
 * gathers name, type, data, mapping option and sizes; the type, or failing that the first bytes of
 * the data, then picks a route, and DrawPdf or DrawRaster decodes the data and places them through
 * MapInto. The painter is moved and turned to the object area before either of them runs, because
 * DevicePixels reads the painter's transform to decide how many pixels to decode. Decoding happens
 * once per container, however many copies the mapping asks for. A false result leaves it to the
 * caller to draw a box, and the painter's changed state is the caller's to restore.
 */
#include "viewengine/gui/ObjectContainerDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "decoder/ObjectTypeNames.h"
#include "viewengine/FieldBytes.h"
#include "viewengine/gui/ContainerDecoders.h"

namespace quillmark {

namespace {

using namespace field_bytes;

// The fields ReadContainer takes something from; a field with another identifier is passed over.
constexpr std::uint32_t kBOC = 0xD3A892, kOCD = 0xD3EE92, kMCD = 0xD3AB92, kOBD = 0xD3A66B;

// How the data of a registered object type are read.
enum class Route { Qt, Tiff, Pdf };

// One row of the routing table. The format is null for the TIFF and PDF routes, so it may be used
// only once the route is known to be Qt.
struct TypeRoute {
    std::uint32_t type;   // registered object type 1.3.18.0.4.1.1.n
    Route route;
    const char* qtFormat; // Qt's reader for Route::Qt
    const char* name;     // the data's kind in notes
};

// A type without a row here is noted as not drawn. RouteOf returns the first match, so a second
// row for the same type would have no effect.
constexpr TypeRoute kTypeRoutes[] = {
    {14, Route::Tiff, nullptr, "TIFF"},     {22, Route::Qt, "gif", "GIF"},  {23, Route::Qt, "jpeg", "JPEG"},
    {25, Route::Pdf, nullptr, "PDF"},       {49, Route::Pdf, nullptr, "PDF"}, {58, Route::Qt, "jp2", "JPEG 2000"},
    {60, Route::Tiff, nullptr, "TIFF"},     {61, Route::Tiff, nullptr, "TIFF"}, {62, Route::Tiff, nullptr, "TIFF"},
    {63, Route::Pdf, nullptr, "PDF"},       {64, Route::Pdf, nullptr, "PDF"}, {65, Route::Qt, "png", "PNG"},
    {66, Route::Tiff, nullptr, "TIFF"},
};

// The data's own signature, for a container that names no object type.
struct Signature {
    // The length is kept beside the bytes because the TIFF signatures contain a zero byte, at
    // which a string function would stop.
    const char* bytes;
    std::size_t length;
    // Has to be a type with a row in kTypeRoutes, or data recognised by this signature would still
    // find no route. One type stands for the whole family: both TIFF byte orders give 14.
    std::uint32_t type;
};
constexpr Signature kSignatures[] = {
    {"\xFF\xD8\xFF", 3, 23}, {"\x89PNG\r\n\x1A\n", 8, 65}, {"GIF8", 4, 22},
    {"II*\0", 4, 14},        {"MM\0*", 4, 14},             {"%PDF-", 5, 25},
};

// What the fields said. Whatever they left out stays an empty optional or a default QSizeF, which
// counts as empty, so isEmpty() doubles as the test for "not given".
struct ContainerFields {
    std::string strName;
    std::optional<std::uint32_t> type;  // the Object Classification's registered type
    std::vector<std::uint8_t> data;     // the Object Container Data, in order
    std::optional<MappingOption> mapping;
    QSizeF area;                        // the object area descriptor's size, twips
    QSizeF resolution;                  // the Image Resolution triplet's, dots per inch
};

// Goes through the fields once. Data are appended, while a later mapping option, area or type
// replaces an earlier one. Each read is guarded by a size test, so a short field or triplet
// contributes less or nothing.
ContainerFields ReadContainer(std::span<const ObjectField> fields)
{
    ContainerFields c;
    for (const ObjectField& field : fields) {
        const std::span<const std::uint8_t> d(field.data);
        switch (field.id) {
        case kBOC:
            c.strName = EbcdicName(d.subspan(0, std::min<std::size_t>(8, d.size())));
            // The triplets start at the eleventh byte; a shorter field has none, and subspan must
            // not start past the end.
            if (d.size() > 10)
                ForEachTriplet(d.subspan(10), [&](std::uint8_t tid, std::span<const std::uint8_t> t) {
                    // The content begins at the ninth byte, so more than eight are needed for it
                    // to have any. At most 14 bytes of it are handed on, or fewer when the triplet
                    // ends sooner.
                    if (tid == 0x10 && t.size() > 8 && t[6] == 0x06)  // encoded identifier: tag, length, content
                        c.type = RegisteredObjectType(t.subspan(8, std::min<std::size_t>(14, t.size() - 8)));
                    else if (tid == 0x9A && t.size() >= 8) {
                        // Turns twips per unit into dots per inch, with 1440 twips to the inch:
                        // 4.8 twips per dot give 1440 / 4.8 = 300. Both values must be positive,
                        // which also keeps the division from meeting zero.
                        const double x = TwipsPerUnit(t[2], U16(t, 4)), y = TwipsPerUnit(t[3], U16(t, 6));
                        if (x > 0 && y > 0)
                            c.resolution = QSizeF(1440.0 / x, 1440.0 / y);
                    }
                });
            break;
        // One image or document may be spread over many of these fields, and the decoders need it
        // in one piece.
        case kOCD: c.data.insert(c.data.end(), d.begin(), d.end()); break;
        case kMCD:
            // Walks groups that each start with a two-byte length counting itself.
            for (std::size_t at = 0; at + 2 <= d.size();) {
                const std::size_t length = U16(d, at);
                // A length of 0 would leave the position where it is and the loop would never end;
                // a length of 1 cannot even cover its own two bytes.
                if (length < 2)
                    break;
                MappingOption option{};
                // The group's content is cut at the end of the field: with 10 bytes in the field
                // and a first group claiming 12, min(12, 10) - 0 - 2 leaves 8 bytes to search.
                if (FindMappingOption(d.subspan(at + 2, std::min(at + length, d.size()) - at - 2), option))
                    c.mapping = option;
                at += length;
            }
            break;
        case kOBD: {
            double unitX = 0, unitY = 0;
            ForEachTriplet(d, [&](std::uint8_t tid, std::span<const std::uint8_t> t) {
                // The units have to come before the size that is counted in them; a size triplet
                // met while the units are still zero is ignored. With 6 twips per unit, an extent
                // of 1000 units becomes 6000 twips.
                if (tid == 0x4B && t.size() >= 6) {
                    unitX = TwipsPerUnit(t[0], U16(t, 2));
                    unitY = TwipsPerUnit(t[1], U16(t, 4));
                } else if (tid == 0x4C && t.size() >= 7 && unitX > 0 && unitY > 0) {
                    c.area = QSizeF(U24(t, 1) * unitX, U24(t, 4) * unitY);
                }
            });
            break;
        }
        default: break;
        }
    }
    return c;
}

// Null when the type has no row. The pointer leads into the constant table, so it stays valid for
// as long as the program runs.
const TypeRoute* RouteOf(std::uint32_t type)
{
    const auto* found = std::ranges::find(kTypeRoutes, type, &TypeRoute::type);
    return found != std::end(kTypeRoutes) ? found : nullptr;
}

// The length test comes before the comparison, so data shorter than a signature, or empty, are
// never read past their end.
std::optional<std::uint32_t> TypeBySignature(std::span<const std::uint8_t> data)
{
    for (const Signature& s : kSignatures)
        if (data.size() >= s.length && std::memcmp(data.data(), s.bytes, s.length) == 0)
            return s.type;
    return std::nullopt;
}

// Draws the space (of size `space`, twips) into the area at the painter's
// origin as the mapping option places it; `draw` paints the space into a
// rectangle of the area.
void MapInto(QPainter& painter, QSizeF area, QSizeF space, MappingOption option,
             const std::function<void(const QRectF&)>& draw)
{
    const SpaceMapping m = MapSpace(option, area.width(), area.height(), space.width(), space.height());
    // Intersecting keeps the clip already set, such as the page's edge; replacing it would let the
    // object paint outside the page. The clip lasts until the caller restores the painter.
    if (m.clip)
        painter.setClipRect(QRectF(QPointF(0, 0), area), Qt::IntersectClip);
    const QSizeF drawn(space.width() * m.scaleX, space.height() * m.scaleY);
    // A copy without width or height would never move the loops below forward, so such a space is
    // drawn once, like one that is not repeated.
    if (!m.replicate || drawn.width() <= 0 || drawn.height() <= 0) {
        draw(QRectF(QPointF(m.offsetX, m.offsetY), drawn));
        return;
    }
    // Copies across the area; a tiny space is not repeated without bound.
    constexpr int kMostCopies = 10'000;
    // Counted across both loops, so the bound holds for the whole area and not for one row. In an
    // area 1000 wide, copies 300 wide from offset 0 start at 0, 300, 600 and 900, the last
    // reaching 200 past the edge.
    int copies = 0;
    for (double y = m.offsetY; y < area.height() && copies < kMostCopies; y += drawn.height())
        for (double x = m.offsetX; x < area.width() && copies < kMostCopies; x += drawn.width(), ++copies)
            draw(QRectF(QPointF(x, y), drawn));
}

// Device pixels that a rectangle of the painter's space covers, capped.
QSize DevicePixels(const QPainter& painter, const QRectF& rect, std::int64_t pixelLimit)
{
    // The lengths of the rectangle's sides on the device, however it is turned.
    const QTransform t = painter.combinedTransform();
    // The hypotenuse is the device length of one unit along each side. Under a quarter turn m11 is
    // 0 and m12 carries the scale, so reading m11 alone would give no width. At least one pixel is
    // asked for each way.
    double w = std::max(1.0, std::ceil(rect.width() * std::hypot(t.m11(), t.m12())));
    double h = std::max(1.0, std::ceil(rect.height() * std::hypot(t.m21(), t.m22())));
    if (w * h > static_cast<double>(pixelLimit)) {
        // The square root spreads the reduction over both sides and so keeps their ratio. At 16384
        // by 16384 pixels, four times the container limit, the factor is 0.5 and 8192 by 8192
        // remain.
        const double f = std::sqrt(static_cast<double>(pixelLimit) / (w * h));
        w = std::max(1.0, std::floor(w * f));
        h = std::max(1.0, std::floor(h * f));
    }
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

// Words the notes about one container. It keeps a reference to the context, so it must not outlive
// the drawing call it was made for.
class Notes {
public:
    Notes(const VEDrawContext& context, const std::string& strName, const char* kind)
        : context_(context),
          who_(strName.empty() ? "an object container" : "the object container " + strName),
          kind_(kind)
    {
    }

    // None writes nothing, so callers can pass on a decoder's result without testing it first.
    // bolDrawn changes the wording for unreadable data only; the other texts state their outcome
    // themselves.
    void Problem(DecodeProblem problem, const std::string& strDetail, bool bolDrawn) const
    {
        const std::string shown = bolDrawn ? "what could be read is shown." : "it is shown as a box.";
        switch (problem) {
        case DecodeProblem::None: break;
        case DecodeProblem::Unreadable:
            context_.Note(ve_message::kContainerDataUnreadable,
                          "The " + kind_ + " data of " + who_ + " cannot be read" +
                              (strDetail.empty() ? std::string() : " (" + strDetail + ")") + "; " + shown);
            break;
        case DecodeProblem::TooLarge:
            context_.Note(ve_message::kContainerTooLarge, "The " + kind_ + " image of " + who_ + " has more than " +
                                                              std::to_string(kContainerPixelLimit / (1024 * 1024)) +
                                                              " megapixels; it is shown as a box.");
            break;
        case DecodeProblem::Locked:
            context_.Note(ve_message::kContainerPdfLocked,
                          "The PDF of " + who_ + " asks for a password; it is shown as a box.");
            break;
        case DecodeProblem::PageMissing:
            context_.Note(ve_message::kContainerPageMissing, "The " + kind_ + " data of " + who_ +
                                                                 " have fewer pages than the one selected; the first page is shown.");
            break;
        }
    }

    const std::string& Who() const { return who_; }

private:
    const VEDrawContext& context_;
    std::string who_;
    std::string kind_;
};

// Changes only a plain a to z at the start, whatever the locale: "an object container" can then
// open a sentence.
std::string Capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Draws the selected page. An area that is still empty takes the page's own size, so the mapping
// then has equal area and space to work with.
bool DrawPdf(QPainter& painter, const ContainerFields& c, const ContainerPlacement& placement, QSizeF area,
             MappingOption option, const Notes& notes)
{
    const PdfPage page(c.data, placement.lngPageOffset);
    if (!page.Opened()) {
        // A page that did not open without giving a cause is reported as unreadable, so that a box
        // never appears without a note.
        notes.Problem(page.Problem() == DecodeProblem::None ? DecodeProblem::Unreadable : page.Problem(), {}, false);
        return false;
    }
    // A page can open and still have something to report, such as a selected page that is missing
    // and was replaced by the first.
    notes.Problem(page.Problem(), {}, true);
    if (area.isEmpty())
        area = page.SizeTwips();
    QImage rendered;
    bool failed = false;
    MapInto(painter, area, page.SizeTwips(), option, [&](const QRectF& target) {
        // Rendering waits for the first target, whose device size sets the resolution. All copies
        // have the same size and share the result, and `failed` keeps a page that cannot be
        // rendered from being tried again for each copy.
        if (rendered.isNull() && !failed) {
            rendered = page.Render(DevicePixels(painter, target, kContainerPixelLimit));
            failed = rendered.isNull();
        }
        if (!failed)
            painter.drawImage(target, rendered);
    });
    // Noted after the mapping is done, hence once and not for each copy.
    if (failed)
        notes.Problem(DecodeProblem::Unreadable, "the page cannot be rendered", false);
    return !failed;
}

bool DrawRaster(QPainter& painter, const ContainerFields& c, const TypeRoute& route, const ContainerPlacement& placement,
                QSizeF area, MappingOption option, const Notes& notes)
{
    // TIFF is read whole; Qt's readers are asked for the size first, so that
    // they can read the image reduced to the size it is drawn at.
    DecodedImage decoded;
    QSize full;
    QSizeF dpi;
    if (route.route == Route::Tiff) {
        decoded = DecodeTiff(c.data, placement.lngPageOffset, kContainerPixelLimit);
        notes.Problem(decoded.problem, decoded.strDetail, !decoded.image.isNull());
        if (decoded.image.isNull())
            return false;
        full = decoded.fullSize;
        dpi = QSizeF(decoded.dpiX, decoded.dpiY);
    } else {
        full = QtImageSize(c.data, route.qtFormat);
        // Without a size nothing can be placed. The decoder is run here only to learn the reason
        // for the note; its image is not used.
        if (full.isEmpty()) {
            decoded = DecodeWithQt(c.data, route.qtFormat, kContainerPixelLimit);
            notes.Problem(decoded.problem == DecodeProblem::None ? DecodeProblem::Unreadable : decoded.problem,
                          decoded.strDetail, false);
            return false;
        }
        dpi = DeclaredResolution(c.data);
    }
    // The data's resolution sizes the image, else the Image Resolution
    // triplet's; without either it fills the object area (at 96 dots per
    // inch when the area has no size either).
    if (dpi.isEmpty())
        dpi = c.resolution;
    // The size the image would have unscaled, in twips: 600 pixels at 300 dots per inch are 2
    // inches, or 2880 twips. The last case uses 15 twips per pixel, which is 1440 / 96.
    QSizeF space;
    if (!dpi.isEmpty())
        space = QSizeF(full.width() / dpi.width() * 1440.0, full.height() / dpi.height() * 1440.0);
    else if (!area.isEmpty())
        space = area;
    else
        space = QSizeF(full.width() * 15.0, full.height() * 15.0);
    if (area.isEmpty())
        area = space;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A TIFF has been decoded by now. For Qt's readers decoding waits for the first target,
    // because its device size says how far the image may be reduced while it is read.
    bool tried = route.route == Route::Tiff;
    MapInto(painter, area, space, option, [&](const QRectF& target) {
        if (!tried) {
            tried = true;
            decoded = DecodeWithQt(c.data, route.qtFormat, kContainerPixelLimit,
                                   DevicePixels(painter, target, kContainerPixelLimit));
            notes.Problem(decoded.problem, decoded.strDetail, !decoded.image.isNull());
        }
        if (!decoded.image.isNull())
            painter.drawImage(target, decoded.image);
    });
    // An image that was only partly read counts as drawn; its problem has already been noted.
    return !decoded.image.isNull();
}

}  // namespace


// Expects the painter to have been saved by the caller, since translation, rotation, clip and
// render hints are left changed. The checks run from cheap to costly, and the decoders are reached
// only with data and a usable route.
bool DrawObjectContainer(QPainter& painter, std::span<const ObjectField> fields, const ContainerPlacement& placement,
                         const VEDrawContext& context)
{
    const ContainerFields c = ReadContainer(fields);
    // A type named by the container wins over the signature, even when it turns out to have no
    // route; the data are looked at only when none is named.
    std::optional<std::uint32_t> type = c.type;
    if (!type)
        type = TypeBySignature(c.data);
    const TypeRoute* route = type ? RouteOf(*type) : nullptr;
    const Notes notes(context, c.strName, route != nullptr ? route->name : "");
    // Tested before the route, because empty data match no signature and would otherwise be
    // reported as an unknown type.
    if (c.data.empty()) {
        context.Note(ve_message::kContainerNoData, Capitalised(notes.Who()) + " holds no data; it is shown as a box.");
        return false;
    }
    if (route == nullptr) {
        const std::string_view typeName = type ? RegisteredObjectTypeName(*type) : std::string_view{};
        context.Note(ve_message::kContainerTypeNotDrawn,
                     Capitalised(notes.Who()) + " holds " +
                         (typeName.empty() ? std::string("data of an object type that is not drawn")
                                           : std::string(typeName) + ", which is not drawn") +
                         "; it is shown as a box.");
        return false;
    }
    // Qt's image readers are plug-ins, so whether a format such as JPEG 2000 can be read is known
    // only at run time.
    if (route->route == Route::Qt && !QtReadsFormat(route->qtFormat)) {
        context.Note(ve_message::kContainerTypeNotDrawn, Capitalised(notes.Who()) + " holds " + route->name +
                                                             " data, which this system cannot read; it is shown as a box.");
        return false;
    }
    // The placement's size comes before the container's own descriptor. If neither gives one, the
    // area stays empty and DrawPdf or DrawRaster fills it from the data.
    QSizeF area;
    if (placement.bolSizeKnown)
        area = QSizeF(placement.dblWidth, placement.dblHeight);
    else if (!c.area.isEmpty())
        area = c.area;
    // Containers map scaled to fit unless a mapping option says otherwise.
    const MappingOption option = placement.mapping.value_or(c.mapping.value_or(MappingOption::ScaleToFit));
    painter.translate(placement.origin.x, placement.origin.y);
    if (placement.dblOrientation != 0.0)
        painter.rotate(placement.dblOrientation);
    if (route->route == Route::Pdf)
        return DrawPdf(painter, c, placement, area, option, notes);
    return DrawRaster(painter, c, *route, placement, area, option, notes);
}

bool ObjectContainerHandler::Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    // Reaching the read limit does not end the drawing: the fields that were kept may still give a
    // usable image, so the cut is only noted.
    bool bolCut = false;
    const std::vector<ObjectField> fields = ReadObjectFields(context, object, &bolCut);
    if (bolCut)
        context.Note(ve_message::kContainerCut,
                     "The object container " + object.strName + " holds more data than are read; it is drawn from what was read.");
    return DrawObjectContainer(painter, fields, PlacementOf(object), context);
}

}  // namespace quillmark
