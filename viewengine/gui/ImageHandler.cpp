/*
 * Draws IOCA and IM images with a QPainter whose coordinates are twips. The two Draw methods read
 * an object's fields and pass them to DrawIocaImage or DrawImImage, which parse them, settle the
 * twips per point, move the painter to the image's area and draw there. IOCA rasters are rendered
 * one at a time through RenderRaster, while IM cells are first merged into a single bilevel
 * raster. Both shrink the points towards device resolution before drawing. Decoding problems
 * gather in a DecodeReport and reach the context as notes at the end.
 */
#include "viewengine/gui/ImageHandler.h"

#include <QBrush>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "viewengine/FieldBytes.h"
#include "viewengine/FieldWalk.h"
#include "viewengine/ImageContent.h"
#include "viewengine/PageBuilder.h"
#include "viewengine/PageLoader.h"
#include "viewengine/gui/ImageDecoding.h"
#include "viewengine/gui/ImageMemory.h"

namespace quillmark {

namespace {

namespace msg = ve_image_message;

// Twips per image point when the data give no resolution (240 points an inch).
constexpr double kDefaultTwipsPerPoint = 6.0;

std::vector<ImageFieldView> Views(std::span<const ObjectField> fields)
{
    std::vector<ImageFieldView> views;
    views.reserve(fields.size());
    for (const ObjectField& f : fields)
        views.push_back({f.id, f.data});
    return views;
}

void Report(const VEDrawContext& context, const std::vector<PageNote>& problems)
{
    for (const PageNote& p : problems)
        context.Note(p.number, p.text);
}

QColor ToQColor(const VEColor& c) { return QColor(c.r, c.g, c.b); }

// Device pixels per twip of the painter's current coordinates.
double PixelsPerTwip(const QPainter& painter)
{
    // The lengths of the transformed unit vectors are taken, not m11 and m22 alone, because a
    // quarter turn makes those zero. The larger axis counts when the scales differ.
    const QTransform t = painter.combinedTransform();
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// The averaging factor for points drawn at `pixelsPerPoint` device pixels.
std::uint32_t Reduction(double pixelsPerPoint)
{
    // The negated test also catches NaN. From half a pixel a point upwards the factor would be 1
    // or lack a full second point, so nothing is averaged.
    if (!(pixelsPerPoint > 0.0) || pixelsPerPoint >= 0.5)
        return 1;
    // Rounding down keeps at least one image pixel for each device pixel: 0.3 pixels a point gives
    // 3, not 4.
    return static_cast<std::uint32_t>(std::clamp(std::floor(1.0 / pixelsPerPoint), 1.0, 255.0));
}

// One raster drawn into pixels, and the share of its height the data filled.
struct RenderedRaster {
    QImage image;
    // Callers multiply the target height by this, so 750 decoded rows of 1000 fill the top 0.75
    // instead of being stretched over the full height.
    double coveredHeight = 1.0;
};

// Takes one of three paths: a plain colour, a bilevel raster painted in one colour, or a grey or
// colour picture. The image stays null when decoding fails, with the reason left in `report`.
RenderedRaster RenderRaster(const IocaRaster& raster, QColor ink, const std::optional<VEColor>& setColor,
                            const std::optional<IocaRaster>& mask, double pixelsPerPoint, DecodeReport& report)
{
    RenderedRaster out;
    const std::uint32_t factor = Reduction(pixelsPerPoint);
    const bool noData = raster.data.empty() && raster.bands.empty();
    // A set colour replaces the raster only when there are no data or the coding is solid fill.
    // With bilevel data it takes the place of the ink below; continuous data ignore it.
    if (setColor && (noData || raster.coding.compression == ioca_compression::kSolidFill)) {
        // One colour can be stretched to any target, so the size matters only for the detail of a
        // mask. The bounds keep the image from being empty and limit its memory.
        const int w = static_cast<int>(std::clamp<std::uint32_t>(raster.width / factor, 1, 4096));
        const int h = static_cast<int>(std::clamp<std::uint32_t>(raster.height / factor, 1, 4096));
        out.image = NewImage(QSize(w, h), QImage::Format_ARGB32_Premultiplied);
        out.image.fill(ToQColor(*setColor));
    } else if (IsBilevel(raster.coding)) {
        const std::optional<BilevelRaster> bits = DecodeBilevel(raster, report);
        if (!bits)
            return out;
        out.image = BilevelImage(*bits, setColor ? ToQColor(*setColor) : ink, factor);
        out.coveredHeight = static_cast<double>(bits->height) / raster.height;
    } else {
        QImage image = DecodeContinuous(raster, report);
        if (image.isNull())
            return out;
        // A JPEG keeps a share of 1.0, whatever height its decoded picture has, and so is
        // stretched over the raster's full height.
        if (!ioca_compression::IsJpeg(raster.coding.compression) && raster.height > 0)
            out.coveredHeight = static_cast<double>(image.height()) / raster.height;
        // The integer divisions must not give zero: 1000 x 2 points at factor 3 would become 333 x
        // 0, so such an image keeps its size.
        if (factor > 1 && image.width() / static_cast<int>(factor) > 0 && image.height() / static_cast<int>(factor) > 0)
            image = CheckedImage(image.scaled(image.width() / static_cast<int>(factor),
                                              image.height() / static_cast<int>(factor), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
        out.image = CheckedImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    if (mask && !out.image.isNull()) {
        // The coding is forced to one bit a point on a copy, as the caller's mask is const. If the
        // mask cannot be decoded, the image is drawn unmasked.
        IocaRaster m = *mask;
        m.coding.ideSize = 1;
        m.coding.bandBits.clear();
        if (const std::optional<BilevelRaster> bits = DecodeBilevel(m, report))
            ApplyMask(out.image, *bits);
    }
    return out;
}

// Fills the area with the image repeated at `pointW` x `pointH` twips a copy.
void Replicate(QPainter& painter, const QImage& image, const QRectF& area, double copyW, double copyH)
{
    if (image.isNull() || copyW <= 0 || copyH <= 0)
        return;
    QBrush brush(image);
    // A texture brush maps one image pixel to one unit, here a twip. For a 200 pixel image and
    // copies 1440 twips wide, the scale is 7.2.
    brush.setTransform(QTransform::fromScale(copyW / image.width(), copyH / image.height()));
    painter.setPen(Qt::NoPen);
    painter.fillRect(area, brush);
}

// Moves the painter to the area's origin and orientation.
void EnterArea(QPainter& painter, const ImageArea& area)
{
    // Translation comes first so that the rotation turns about the area's own origin; in the other
    // order the origin itself would be swung round.
    painter.translate(area.origin.x, area.origin.y);
    if (area.dblOrientation != 0.0)
        painter.rotate(area.dblOrientation);
}

}  // namespace


bool DrawIocaImage(QPainter& painter, std::span<const ObjectField> fields, const ImageArea& area,
                   const VEDrawContext& context)
{
    const std::vector<ImageFieldView> views = Views(fields);
    const IocaImage image = ReadIocaImage(views);
    Report(context, image.problems);
    const bool hasData = !image.content.data.empty() || !image.content.bands.empty() || !image.tiles.empty();
    // Returns before the painter is touched, so the caller finds its transform and clip unchanged.
    if (!hasData) {
        context.Note(msg::kNoImageData, "An image holds no image data; it is shown as a box.");
        return false;
    }
    double tppX = image.TwipsPerPointX(), tppY = image.TwipsPerPointY();
    if (tppX <= 0 || tppY <= 0) {
        // No resolution: the image fills its area, or is shown at 240 points an inch.
        const bool fill = area.bolSizeKnown && image.width > 0 && image.height > 0;
        // An area 7200 twips wide with 2400 points across gives 3 twips a point. Both axes are
        // replaced even if only one lacked a resolution.
        tppX = fill ? area.dblWidth / image.width : kDefaultTwipsPerPoint;
        tppY = fill ? area.dblHeight / image.height : kDefaultTwipsPerPoint;
    }
    const double spaceW = image.width * tppX, spaceH = image.height * tppY;
    const double areaW = area.bolSizeKnown ? area.dblWidth : spaceW;
    const double areaH = area.bolSizeKnown ? area.dblHeight : spaceH;
    // The area's mapping option wins over the image's own; Position applies when neither is given.
    const MappingOption option = area.mapping.value_or(image.mapping.value_or(MappingOption::Position));
    const SpaceMapping m = MapSpace(option, areaW, areaH, spaceW, spaceH);

    EnterArea(painter, area);
    if (m.clip && areaW > 0 && areaH > 0)
        painter.setClipRect(QRectF(0, 0, areaW, areaH), Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double pixelsPerTwip = PixelsPerTwip(painter);
    const QColor ink = ToQColor(image.bilevelColor.value_or(VEColor{}));
    DecodeReport report;
    bool drawn = false;

    if (!image.tiled) {
        // The axis with fewer pixels a point sets the reduction. At 0.05 pixels a twip and 6 twips
        // a point this is 0.3, hence factor 3.
        const double pixelsPerPoint = pixelsPerTwip * std::min(m.scaleX * tppX, m.scaleY * tppY);
        const RenderedRaster r = RenderRaster(image.content, ink, std::nullopt, image.contentMask, pixelsPerPoint, report);
        if (!r.image.isNull()) {
            drawn = true;
            const double w = spaceW * m.scaleX, h = spaceH * m.scaleY * r.coveredHeight;
            if (m.replicate)
                Replicate(painter, r.image, QRectF(0, 0, areaW, areaH), w, h);
            else
                painter.drawImage(QRectF(m.offsetX, m.offsetY, w, h), r.image);
        }
    } else {
        for (const IocaTile& tile : image.tiles) {
            // A tile point spans `rel` image points each way, while tile.x and tile.y stay in
            // image points. With 6 twips a point, 256 tile points at 2 cover 3072 twips. Values
            // below 1 count as 1.
            const double rel = std::max<double>(tile.relativeResolution, 1.0);
            const double pixelsPerPoint = pixelsPerTwip * rel * std::min(m.scaleX * tppX, m.scaleY * tppY);
            const RenderedRaster r = RenderRaster(tile.raster, ink, tile.setColor, tile.mask, pixelsPerPoint, report);
            // A tile that fails does not stop the others; one drawn tile is enough for a true
            // result.
            if (r.image.isNull())
                continue;
            drawn = true;
            const QRectF target(m.offsetX + tile.x * tppX * m.scaleX, m.offsetY + tile.y * tppY * m.scaleY,
                                tile.raster.width * rel * tppX * m.scaleX,
                                tile.raster.height * rel * tppY * m.scaleY * r.coveredHeight);
            painter.drawImage(target, r.image);
        }
    }
    Report(context, report.problems);
    return drawn;
}

bool DrawImImage(QPainter& painter, std::span<const ObjectField> fields, const ImageArea& area,
                 const VEDrawContext& context)
{
    const std::vector<ImageFieldView> views = Views(fields);
    const ImImage image = ReadImImage(views);
    if (image.cells.empty()) {
        context.Note(msg::kNoImageData, "An image holds no image data; it is shown as a box.");
        return false;
    }
    DecodeReport report;
    // The cells are put together into one raster of the image's size.
    IocaRaster whole;
    whole.width = image.width;
    whole.height = image.height;
    // The product is taken in 64 bits, since 65536 x 65536 would wrap to 0 in 32 bits and pass.
    // This must precede the allocation below.
    if (image.width == 0 || image.height == 0 || std::uint64_t{image.width} * image.height > kImagePixelLimit) {
        whole.data = {0};  // only for the size check's message
        DecodeBilevel(whole, report);
        Report(context, report.problems);
        return false;
    }
    BilevelRaster raster;
    raster.width = image.width;
    raster.height = image.height;
    raster.stride = (image.width + 7) / 8;
    raster.bits.assign(raster.stride * image.height, 0);
    if (image.tooManyCells)
        report.Add(msg::kTooManyParts, "An image has more tiles or cells than are drawn; the rest are left out.");
    // Cells normally cover the image once; repeated cover beyond twice its points is left out.
    std::uint64_t budget = 2 * std::uint64_t{image.width} * image.height;
    for (const ImCell& cell : image.cells) {
        if (cell.width == 0 || cell.height == 0)
            continue;
        const std::size_t cellStride = (cell.width + 7) / 8;
        // Only whole rows count: 100 bytes at 3 bytes a row give 33 rows, and the odd byte is
        // ignored.
        const std::uint32_t rows = static_cast<std::uint32_t>(std::min<std::size_t>(cell.height, cell.data.size() / cellStride));
        if (rows < cell.height)
            report.Add(msg::kDataShort, "The data of an image are shorter than its size; the rest of it stays empty.");
        if (rows == 0)
            continue;
        // The fill size is at least the cell's and is cut at the image's edge, which keeps the
        // writes below inside the raster. A fill of 100 at x 950 in a 1000 point image becomes 50;
        // a cell starting beyond the edge gets 0.
        const std::uint32_t fillW = std::min(std::max(cell.fillWidth, cell.width), image.width > cell.x ? image.width - cell.x : 0);
        const std::uint32_t fillH = std::min(std::max(cell.fillHeight, cell.height), image.height > cell.y ? image.height - cell.y : 0);
        const std::uint64_t work = std::uint64_t{fillW} * fillH;
        // The first cell over the budget ends the loop, so later cells are dropped too, even small
        // ones.
        if (work > budget) {
            report.Add(msg::kTooManyParts, "An image has more tiles or cells than are drawn; the rest are left out.");
            break;
        }
        budget -= work;
        for (std::uint32_t y = 0; y < fillH; ++y) {
            // The cell repeats down its fill area: with 32 rows, row 70 reads cell row 6. Rows
            // without data stay empty in each repeat.
            const std::uint32_t cy = y % cell.height;
            if (cy >= rows)
                continue;
            const std::uint8_t* in = cell.data.data() + std::size_t{cy} * cellStride;
            std::uint8_t* out = raster.bits.data() + std::size_t{cell.y + y} * raster.stride;
            for (std::uint32_t x = 0; x < fillW; ++x) {
                const std::uint32_t cx = x % cell.width;
                // The high bit comes first: point 10 is in byte 1, shifted down by 5.
                if ((in[cx >> 3] >> (7 - (cx & 7)) & 1u) != 0) {
                    const std::uint32_t px = cell.x + x;
                    // Points are only ever added, so overlapping cells combine and a later one
                    // does not erase an earlier one. Going bit by bit lets a cell start at any x,
                    // not just on a byte boundary.
                    out[px >> 3] = static_cast<std::uint8_t>(out[px >> 3] | (0x80u >> (px & 7)));
                }
            }
        }
    }
    double tppX = image.TwipsPerPointX(), tppY = image.TwipsPerPointY();
    if (tppX <= 0 || tppY <= 0)
        tppX = tppY = kDefaultTwipsPerPoint;
    const double w = image.width * tppX * image.scale, h = image.height * tppY * image.scale;
    EnterArea(painter, area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Measured after EnterArea, with the image's scale included, so the reduction matches the size
    // actually drawn.
    const double pixelsPerPoint = PixelsPerTwip(painter) * std::min(tppX, tppY) * image.scale;
    const QImage pixels = BilevelImage(raster, ToQColor(image.color.value_or(VEColor{})), Reduction(pixelsPerPoint));
    painter.drawImage(QRectF(0, 0, w, h), pixels);
    Report(context, report.problems);
    return !pixels.isNull();
}

bool IocaImageHandler::Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    // A cut object is still drawn from the fields that were read; the note only tells the user
    // that part is lacking.
    bool cut = false;
    const std::vector<ObjectField> fields = ReadObjectFields(context, object, &cut);
    if (cut)
        context.Note(msg::kTooLarge, "An image object holds more data than the viewer reads; it is drawn from the part that was read.");
    return DrawIocaImage(painter, fields, ImageAreaOf(object), context);
}

bool ImImageHandler::Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context)
{
    bool cut = false;
    const std::vector<ObjectField> fields = ReadObjectFields(context, object, &cut);
    if (cut)
        context.Note(msg::kTooLarge, "An image object holds more data than the viewer reads; it is drawn from the part that was read.");
    return DrawImImage(painter, fields, ImageAreaOf(object), context);
}

}  // namespace quillmark
