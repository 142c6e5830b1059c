/*
 * Runs a stream of GOCA drawing orders and paints the result with a QPainter. Each order goes
 * through a table indexed by its code to a handler, which changes the current attributes or
 * position, or draws a primitive with them. Lines are gathered into one path and painted together,
 * so other painting first flushes them to keep the order of the stream. Areas, images and custom
 * patterns collect their content between a begin and an end order and are drawn later, a pattern
 * by a nested machine that paints its tile. Counts of orders and points bound the work.
 */
#include "viewengine/gui/GocaDrawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "codepages/UnicodeText.h"
#include "viewengine/FieldBytes.h"
#include "viewengine/OcaColors.h"
#include "viewengine/gui/FontCatalogue.h"
#include "viewengine/gui/GraphicsStyles.h"
#include "viewengine/gui/ImageMemory.h"
#include "viewengine/gui/PageRenderer.h"

namespace quillmark {

namespace {

using namespace field_bytes;

QColor ToQColor(const VEColor& c) { return QColor(c.r, c.g, c.b); }

// A marker cell when the attributes give none: 1/10 inch.
constexpr double kDefaultMarkerTwips = 144.0;

// An order's parameters, read at the offsets counted from its code byte
// (the first parameter is at offset 2); a value past the end reads as 0.
struct Params {
    // The span starts after the order's code and length bytes, so offset 2 is p[0]. Offsets below
    // 2 must not be passed, as the unsigned subtraction would wrap.
    std::span<const std::uint8_t> p;
    std::uint8_t Byte(std::size_t offset) const { return U8(p, offset - 2); }
    std::int32_t Signed(std::size_t offset) const { return S16(p, offset - 2); }
    std::uint32_t Unsigned(std::size_t offset) const { return U16(p, offset - 2); }
    QPointF Point(std::size_t offset) const { return QPointF(Signed(offset), Signed(offset + 2)); }
    // Whether the `size` bytes at `offset` are there.
    bool Has(std::size_t offset, std::size_t size) const { return offset - 2 + size <= p.size(); }
    // Degrees of a four-byte angle (whole degrees, then 1/65,536).
    double Angle(std::size_t offset) const
    {
        // The bytes 00 5A 80 00 give 90 + 32768 / 65536 = 90.5 degrees; the top bit of the whole
        // degrees is ignored.
        return static_cast<double>(Unsigned(offset) & 0x7FFF) + Unsigned(offset + 2) / 65536.0;
    }
};

// The state of one run over one order stream. It works in two coordinate systems: orders give
// points in the presentation space, and `toArea_` maps them to the twips of the object area in
// which the painter draws. The machine keeps references to the painter, descriptor and context, so
// these must outlive it.
class GocaMachine {
public:
    // `tile`: the machine draws the tile of a custom pattern (which defines
    // no patterns itself).
    GocaMachine(QPainter& painter, const QTransform& toArea, const GraphicsDescriptor& descriptor,
                const VEDrawContext& context, bool tile = false)
        : painter_(painter), toArea_(toArea), descriptor_(descriptor), context_(context),
          defaults_(descriptor.defaults), a_(descriptor.defaults), tile_(tile)
    {
        // Sizes are scaled by m11 and m22 alone, here and in the handlers, so `toArea` is expected
        // to scale, flip and shift but not to rotate.
        const double unit = std::abs(toArea.m11());
        normalWidth_ = descriptor.normalLineWidth > 0 ? descriptor.normalLineWidth * unit : kDeviceNormalLineWidth;
        const double twipsPerUnit = descriptor.TwipsPerUnitX();
        imagePoint_ = twipsPerUnit > 0 ? descriptor.TwipsPerImagePoint() / twipsPerUnit : 1.0;
    }

    void Run(std::span<const std::uint8_t> stream)
    {
        // Kept for the whole run because custom patterns are stored as spans into it, not as
        // copies; the stream must stay alive as long as the machine.
        stream_ = stream;
        const GocaStreamEnd end = WalkGocaOrders(stream, [this](const GocaOrder& order) { return Order(order); });
        if (end == GocaStreamEnd::LengthPastEnd)
            Note(gfx_message::kOrderStreamBroken,
                 "A drawing order of the graphics runs past the end of its data; the graphics is drawn as far as it goes.");
        // Runs however the walk ended, so that an area, image or batch of lines still open when
        // the stream stops is drawn too.
        Finish();
    }

private:
    using Handler = void (GocaMachine::*)(const Params&);
    struct OrderHandler {
        std::uint8_t code;
        Handler handler;
    };
    static const std::array<Handler, 256>& Handlers();

    // Passes each message number on once per machine, since a stream can repeat the same trouble
    // thousands of times.
    void Note(std::int32_t number, const char* text)
    {
        if (noted_.insert(number).second)
            context_.Note(number, text);
    }

    // Returning false ends the walk. Skipped and unknown orders count towards the limit as well,
    // because walking them takes time too.
    bool Order(const GocaOrder& order)
    {
        if (++orders_ > kGocaOrderLimit) {
            Note(gfx_message::kLimitReached, "The graphics holds more drawing orders or points than are drawn; the rest is left out.");
            return false;
        }
        const Handler handler = Handlers()[order.code];
        if (handler == nullptr) {
            Note(gfx_message::kUnknownOrder, "The graphics holds drawing orders that are not drawn; they are skipped.");
            return true;
        }
        // Between the begin and end of a custom pattern the orders define the
        // pattern, not the picture.
        if (inPattern_ && order.code != 0x5E)
            return true;
        // Handlers that need the order's place in the stream read it from here; the pointer is
        // meant only for the handler call that follows.
        order_ = &order;
        (this->*handler)(Params{order.params});
        // A primitive that went over the point limit has already been refused by CountPoints; this
        // stops the orders after it.
        return points_ <= kGocaPointLimit;
    }

    // Must be asked before a primitive is drawn. The points are added even when refused, so the
    // total stays above the limit and later calls fail as well.
    bool CountPoints(std::size_t n)
    {
        points_ += n;
        if (points_ <= kGocaPointLimit)
            return true;
        Note(gfx_message::kLimitReached, "The graphics holds more drawing orders or points than are drawn; the rest is left out.");
        return false;
    }

    // ---- Drawing -----------------------------------------------------------------

    std::optional<QPainter::CompositionMode> Mix() const { return goca_style::Mix(a_.foregroundMix); }

    // Gives no pen when the line type has no dashes to offer, and the callers then draw no line. A
    // custom line type takes precedence as long as its list is not empty; an empty dash list means
    // a solid line.
    std::optional<QPen> LinePen() const
    {
        std::optional<QVector<qreal>> dashes;
        if (!a_.customLineType.empty())
            dashes = QVector<qreal>(a_.customLineType.begin(), a_.customLineType.end());
        else
            dashes = goca_style::LineDashes(a_.lineType);
        if (!dashes)
            return std::nullopt;
        // The line width is a multiple of the normal width: 2 with a normal width of 15 twips
        // gives 30. Qt measures dash lengths in pen widths, so dashes grow with the line.
        QPen pen(ToQColor(a_.color), std::max(a_.lineWidth, 0.0) * normalWidth_, Qt::SolidLine,
                 goca_style::LineEnd(a_.lineEnd), goca_style::LineJoin(a_.lineJoin));
        if (!dashes->isEmpty())
            pen.setDashPattern(*dashes);
        return pen;
    }

    // Adds a path of the object area to the strokes drawn together.
    void Stroke(const QPainterPath& areaPath, const QPen& pen)
    {
        const auto mode = Mix();
        if (!mode)
            return;
        // A batch has one pen and one mix, so a change of either paints what was gathered before
        // the new path is added.
        if (!strokes_.isEmpty() && (pen != strokePen_ || *mode != strokeMode_))
            FlushStrokes();
        strokePen_ = pen;
        strokeMode_ = *mode;
        strokes_.addPath(areaPath);
    }

    // Call this before painting anything that is not a stroke; otherwise lines that came earlier
    // in the stream would end up on top of it. The mode is set back by hand because the painter is
    // not saved here.
    void FlushStrokes()
    {
        if (strokes_.isEmpty())
            return;
        painter_.setCompositionMode(strokeMode_);
        painter_.strokePath(strokes_, strokePen_);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        strokes_.clear();
    }

    // An open figure (lines, curves, arcs) of the presentation space that
    // begins with a move to its start point.
    void Outline(const QPainterPath& piece)
    {
        // Inside an area nothing is painted; the piece becomes part of the area's outline. A piece
        // that starts where the open figure ends continues it, and any other start begins a new
        // figure: after a line from (0,0) to (10,0), a curve from (10,0) joins on, one from (20,5)
        // does not.
        if (inArea_) {
            if (figureOpen_ && area_.currentPosition() == piece.elementAt(0))
                area_.connectPath(piece);
            else
                area_.addPath(piece);
            figureOpen_ = true;
            return;
        }
        if (const auto pen = LinePen())
            Stroke(toArea_.map(piece), *pen);
    }

    // A closed figure (box, full arc).
    void Closed(const QPainterPath& shape)
    {
        if (inArea_) {
            area_.addPath(shape);
            // A closed shape ends the figure, so a following line that happens to start at the
            // shape's last point is not attached to it.
            figureOpen_ = false;
            return;
        }
        if (const auto pen = LinePen())
            Stroke(toArea_.map(shape), *pen);
    }

    // Fills a shape of the object area with the pattern of the attributes.
    void Fill(const QPainterPath& areaShape, const GocaAttributes& a)
    {
        // A foreground mix without a composition mode draws nothing, not even the background under
        // the pattern.
        const auto mode = goca_style::Mix(a.foregroundMix);
        if (!mode)
            return;
        Qt::BrushStyle style = a.patternSymbol == 0 ? Qt::SolidPattern : goca_style::Pattern(a.patternSymbol);
        std::optional<QBrush> custom;
        // A pattern set other than 0 selects a custom pattern; one that cannot be made into a
        // brush is filled solid with the current colour.
        if (a.patternSet != 0) {
            custom = CustomBrush(a);
            style = custom ? Qt::TexturePattern : Qt::SolidPattern;
        }
        FlushStrokes();
        painter_.save();
        painter_.setPen(Qt::NoPen);
        // The gaps of a pattern show what lies beneath unless the background mix is 2, which
        // paints the shape in the background colour first.
        if (style != Qt::SolidPattern && a.backgroundMix == 2) {
            painter_.setBrush(ToQColor(a.background));
            painter_.drawPath(areaShape);
        }
        if (style != Qt::NoBrush) {
            QBrush brush = custom ? *custom : QBrush(ToQColor(a.color), style);
            if (style != Qt::SolidPattern && !custom) {
                // Patterns keep their size in device pixels at every zoom.
                const QTransform device = painter_.combinedTransform();
                const double scale = std::hypot(device.m11(), device.m12());
                // Brush patterns are laid out in painter units, here twips. At 0.1 pixels per twip
                // the brush is enlarged 10 times, so that one pattern pixel covers one device
                // pixel.
                if (scale > 0)
                    brush.setTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
                if (a.patternReference)
                    painter_.setBrushOrigin(toArea_.map(QPointF(a.patternX, a.patternY)));
            }
            painter_.setCompositionMode(*mode);
            painter_.setBrush(brush);
            painter_.drawPath(areaShape);
        }
        painter_.restore();
    }

    void BeginArea(const Params& o)
    {
        // Areas do not nest: one still open is filled before the new one starts.
        EndArea(Params{});
        inArea_ = true;
        // The value 0xC0 has 0x40 set and 0x20 clear, so the area gets a boundary line and is
        // filled by the even-odd rule.
        areaBoundary_ = (Value(o) & 0x40) != 0;
        areaWinding_ = (Value(o) & 0x20) != 0;
        // The fill uses the attributes as they stand here, whatever the orders inside the area
        // change; the boundary takes its pen from those in force at the end.
        areaAttributes_ = a_;
        area_ = QPainterPath();
        figureOpen_ = false;
    }

    void EndArea(const Params&)
    {
        // With no area open this does nothing, so BeginArea, BeginSegment and Finish can call it
        // unconditionally.
        if (!inArea_)
            return;
        inArea_ = false;
        area_.setFillRule(areaWinding_ ? Qt::WindingFill : Qt::OddEvenFill);
        const QPainterPath shape = toArea_.map(area_);
        // The fill comes before the boundary so that the line lies on top of it.
        Fill(shape, areaAttributes_);
        if (areaBoundary_)
            if (const auto pen = LinePen())
                Stroke(shape, *pen);
        area_ = QPainterPath();
    }

    // ---- Attributes ----------------------------------------------------------------
    // A two-byte order's value is its parameter at offset 1.

    std::uint8_t Value(const Params& o) const { return o.Byte(2); }

    void SetPatternSet(const Params& o) { a_.patternSet = Value(o); }
    // One-byte colours are looked up as two-byte colours with a high byte of 0xFF: 0x02 becomes
    // 0xFF02.
    void SetColor(const Params& o) { a_.color = GocaColor(static_cast<std::uint16_t>(0xFF00 + Value(o))); }
    void SetExtendedColor(const Params& o) { a_.color = GocaColor(static_cast<std::uint16_t>(o.Unsigned(2))); }
    void SetBackgroundColor(const Params& o) { a_.background = GocaColor(static_cast<std::uint16_t>(o.Unsigned(2))); }
    void SetProcessColor(const Params& o)
    {
        const std::array<std::uint8_t, 4> bits{o.Byte(8), o.Byte(9), o.Byte(10), o.Byte(11)};
        // The component values start at offset 12, which is p[10]; an order too short for them
        // passes an empty span. A colour that cannot be worked out leaves the current one in
        // place.
        const std::span<const std::uint8_t> values = o.p.size() > 10 ? o.p.subspan(10) : std::span<const std::uint8_t>{};
        if (const auto color = SpecifiedColor(o.Byte(3), bits, values))
            a_.color = *color;
    }
    void SetForegroundMix(const Params& o) { a_.foregroundMix = Value(o); }
    void SetBackgroundMix(const Params& o) { a_.backgroundMix = Value(o); }
    void SetLineType(const Params& o)
    {
        a_.lineType = Value(o);
        // LinePen prefers the custom dashes while there are any, so they have to go for the chosen
        // type to take effect.
        a_.customLineType.clear();
    }
    // A width of 0 asks for the drawing default, not for a line without width.
    void SetLineWidth(const Params& o) { a_.lineWidth = Value(o) == 0 ? defaults_.lineWidth : Value(o); }
    void SetFractionalLineWidth(const Params& o)
    {
        // Whole multiples, then 1/256: the bytes 01 80 give 1.5.
        const double width = o.Byte(2) + o.Byte(3) / 256.0;
        a_.lineWidth = width == 0 ? defaults_.lineWidth : width;
    }
    void SetCustomLineType(const Params& o)
    {
        a_.customLineType.clear();
        // Each four bytes give a dash and the gap after it, both as whole and 1/256 parts: 02 80
        // 01 00 gives 2.5 and 1.0. Lengths of zero are raised to 0.01, an incomplete last group is
        // ignored, and an empty list leaves the plain line type in force.
        for (std::size_t k = 2; o.Has(k, 4); k += 4) {
            a_.customLineType.push_back(std::max(o.Byte(k) + o.Byte(k + 1) / 256.0, 0.01));
            a_.customLineType.push_back(std::max(o.Byte(k + 2) + o.Byte(k + 3) / 256.0, 0.01));
        }
    }
    void SetLineEnd(const Params& o) { a_.lineEnd = Value(o); }
    void SetLineJoin(const Params& o) { a_.lineJoin = Value(o); }
    void SetPatternSymbol(const Params& o) { a_.patternSymbol = Value(o); }
    void SetMarkerSymbol(const Params& o) { a_.markerSymbol = Value(o); }
    void SetCharacterSet(const Params& o) { a_.charSet = Value(o); }
    void SetCharacterDirection(const Params& o) { a_.charDirection = Value(o); }
    void SetCurrentPosition(const Params& o) { cp_ = o.Point(2); }
    void SetArcParameters(const Params& o)
    {
        a_.arcP = o.Signed(2);
        a_.arcQ = o.Signed(4);
        a_.arcR = o.Signed(6);
        a_.arcS = o.Signed(8);
    }
    void SetCharacterCell(const Params& o)
    {
        a_.cellWidth = o.Signed(2);
        a_.cellHeight = o.Signed(4);
        if (o.Has(6, 4)) {
            a_.cellWidth += o.Signed(6) / 65536.0;
            a_.cellHeight += o.Signed(8) / 65536.0;
        }
    }
    void SetCharacterAngle(const Params& o)
    {
        a_.charAngleX = o.Signed(2);
        a_.charAngleY = o.Signed(4);
    }
    void SetMarkerCell(const Params& o)
    {
        a_.markerWidth = o.Signed(2);
        a_.markerHeight = o.Signed(4);
    }
    void SetPatternReferencePoint(const Params& o)
    {
        // A set top bit in the flag byte drops the reference point, and patterns are then placed
        // without one.
        a_.patternReference = (o.Byte(2) & 0x80) == 0;
        a_.patternX = o.Signed(4);
        a_.patternY = o.Signed(6);
    }

    // ---- Custom patterns ---------------------------------------------------------------
    // The orders between the begin and end of a custom pattern draw its tile
    // in the pattern's window; the tile repeats over the areas it fills.

    struct CustomPattern {
        std::int32_t left = 0, right = 0, bottom = 0, top = 0;
        std::span<const std::uint8_t> orders;
    };
    // New patterns past this number are not stored, but one already defined can still be replaced.
    static constexpr std::size_t kCustomPatternLimit = 256;
    // Pixels of a pattern's tile on each side, at most.
    static constexpr double kTileLimit = 512.0;

    // Set 0x01 and symbol 0x05 give 0x0105. With the set in the high byte, DeletePattern can pick
    // out a whole set by a shift.
    static std::uint16_t PatternKey(std::uint8_t set, std::uint8_t symbol) { return static_cast<std::uint16_t>(set << 8 | symbol); }

    void BeginCustomPattern(const Params& o)
    {
        // From here Order hands nothing but the end order 0x5E to a handler. A tile's machine also
        // skips nested definitions this way but stores none, so a tile cannot use custom patterns
        // and the nesting stops at one level.
        inPattern_ = true;
        if (tile_)
            return;
        pending_ = CustomPattern{o.Signed(6), o.Signed(8), o.Signed(10), o.Signed(12), {}};
        pendingKey_ = PatternKey(o.Byte(4), o.Byte(5));
        // The pattern's orders begin after this order's code byte, length byte and parameters: at
        // offset 40 with 12 parameter bytes, at 54.
        pendingBegin_ = order_->offset + 2 + order_->params.size();
    }

    void EndCustomPattern(const Params&)
    {
        if (inPattern_ && !tile_ && order_->offset >= pendingBegin_ &&
            (patterns_.size() < kCustomPatternLimit || patterns_.contains(pendingKey_))) {
            // The span runs up to, but not including, the end order's code byte.
            pending_.orders = stream_.subspan(pendingBegin_, order_->offset - pendingBegin_);
            patterns_[pendingKey_] = pending_;
            // A redefined pattern keeps its key, so a tile drawn from the old orders would
            // otherwise still be found.
            tiles_.clear();
        }
        inPattern_ = false;
    }

    void DeletePattern(const Params& o)
    {
        tiles_.clear();
        // With a symbol byte one pattern is deleted; without it, all patterns of the set.
        if (o.Has(5, 1)) {
            patterns_.erase(PatternKey(o.Byte(4), o.Byte(5)));
            return;
        }
        std::erase_if(patterns_, [&](const auto& entry) { return entry.first >> 8 == o.Byte(4); });
    }

    // The brush of a custom pattern: its tile drawn at the device's
    // resolution (at most kTileLimit pixels a side); nothing when the
    // pattern is not defined.
    std::optional<QBrush> CustomBrush(const GocaAttributes& a)
    {
        const auto found = patterns_.find(PatternKey(a.patternSet, a.patternSymbol));
        const double twipsX = std::abs(toArea_.m11()), twipsY = std::abs(toArea_.m22());
        // An undefined pattern is given a size of 0, so it takes the same way out as one whose
        // window is empty or reversed.
        const double width = found == patterns_.end() ? 0 : (found->second.right - found->second.left) * twipsX;
        const double height = found == patterns_.end() ? 0 : (found->second.top - found->second.bottom) * twipsY;
        if (!(width > 0 && height > 0)) {
            Note(gfx_message::kCustomPattern, "The graphics fills with a custom pattern that it does not define; the area is filled solid.");
            return std::nullopt;
        }
        const QTransform device = painter_.combinedTransform();
        const double deviceScale = std::max(std::hypot(device.m11(), device.m12()), 1e-6);
        // The device's resolution, reduced when a side would exceed the limit. A tile of 1000 by
        // 2000 twips at 0.5 pixels per twip gets min(0.5, 0.512, 0.256) = 0.256, hence 256 by 512
        // pixels; the same factor on both sides keeps its proportions.
        const double pixelsPerTwip = std::min({deviceScale, kTileLimit / width, kTileLimit / height});
        const QSize size(std::max(1, static_cast<int>(std::lround(width * pixelsPerTwip))),
                         std::max(1, static_cast<int>(std::lround(height * pixelsPerTwip))));
        const QColor background = a.backgroundMix == 2 ? ToQColor(a.background) : QColor(Qt::transparent);
        // A tile is drawn once for each pattern and background.
        const std::uint64_t tileKey = std::uint64_t{found->first} << 32 | background.rgba();
        auto cached = tiles_.find(tileKey);
        if (cached == tiles_.end()) {
            QImage tile = NewImage(size, QImage::Format_ARGB32_Premultiplied);
            tile.fill(background);
            {
                // The painter lives in its own block so that it has ended before the tile is
                // copied into the map.
                QPainter tilePainter(&tile);
                tilePainter.setRenderHint(QPainter::Antialiasing, true);
                tilePainter.scale(size.width() / width, size.height() / height);
                const CustomPattern& pattern = found->second;
                // Moves the window's top left corner to the tile's origin and turns y downwards:
                // with top at 100 and 2 twips per unit, y = 100 maps to 0 and y = 0 to 200.
                const QTransform toTile(twipsX, 0, 0, -twipsY, -pattern.left * twipsX, pattern.top * twipsY);
                GocaMachine machine(tilePainter, toTile, descriptor_, context_, true);
                // The counts go into the nested machine and come back, so a pattern's orders and
                // points are charged to the limits of the whole graphics.
                machine.orders_ = orders_;
                machine.points_ = points_;
                machine.Run(pattern.orders);
                orders_ = machine.orders_;
                points_ = machine.points_;
            }
            cached = tiles_.emplace(tileKey, tile).first;
        }
        const QImage& tile = cached->second;
        QBrush brush(tile);
        // Undoes the pixel scale, so the tile repeats at the size of the pattern's window in
        // twips. The shift to the reference point is multiplied on afterwards, which keeps it in
        // twips rather than tile pixels.
        QTransform placed = QTransform::fromScale(width / size.width(), height / size.height());
        if (a.patternReference)
            placed *= QTransform::fromTranslate(toArea_.map(QPointF(a.patternX, a.patternY)).x(),
                                                toArea_.map(QPointF(a.patternX, a.patternY)).y());
        brush.setTransform(placed);
        return brush;
    }

    void BeginSegment(const Params& o)
    {
        // A new segment starts from the drawing defaults; one appended to the
        // segment before goes on with its state.
        if ((o.Byte(7) & 0x06) == 0x06)
            return;
        // An open area has to be finished before the attributes are reset, because its boundary is
        // drawn with the current ones. Custom patterns are kept from segment to segment.
        EndArea(Params{});
        EndImage(Params{});
        a_ = defaults_;
        cp_ = QPointF(0, 0);
    }

    // For orders that are known but change nothing here; their entry in the table keeps them from
    // being reported as unknown.
    void Nothing(const Params&) {}

    // ---- Lines and curves --------------------------------------------------------------

    // `start`, then the absolute points of a list from `from` in steps of four bytes.
    static std::vector<QPointF> Points(const Params& o, std::vector<QPointF> points, std::size_t from)
    {
        // Bytes at the end that do not make up a whole point are ignored.
        for (std::size_t k = from; o.Has(k, 4); k += 4)
            points.push_back(o.Point(k));
        return points;
    }

    void Polyline(const Params& o, QPointF start, std::size_t from) { PolylineThrough(Points(o, {start}, from)); }

    // `points` must not be empty. A single point draws no line but still moves the current
    // position there.
    bool PolylineThrough(const std::vector<QPointF>& points)
    {
        if (!CountPoints(points.size()))
            return false;
        cp_ = points.back();
        OutlineThrough(points);
        return true;
    }

    void OutlineThrough(const std::vector<QPointF>& points)
    {
        if (points.size() < 2)
            return;
        QPainterPath path(points.front());
        for (std::size_t k = 1; k < points.size(); ++k)
            path.lineTo(points[k]);
        Outline(path);
    }

    void LineAtCurrent(const Params& o) { Polyline(o, cp_, 2); }
    void Line(const Params& o) { Polyline(o, o.Point(2), 6); }

    void RelativeLine(const Params& o, QPointF start, std::size_t from)
    {
        std::vector<QPointF> points{start};
        // Each pair of signed bytes is an offset from the point before it, not from the start:
        // after (100,100) the bytes 0A FB lead to (110,95).
        for (std::size_t k = from; o.Has(k, 2); k += 2)
            points.push_back(points.back() + QPointF(static_cast<std::int8_t>(o.Byte(k)), static_cast<std::int8_t>(o.Byte(k + 1))));
        PolylineThrough(points);
    }
    void RelativeLineAtCurrent(const Params& o) { RelativeLine(o, cp_, 2); }
    void RelativeLineAt(const Params& o) { RelativeLine(o, o.Point(2), 6); }

    // A fillet: a curve from the first point to the last that touches the
    // lines between the points in their middles.
    void Fillet(const Params& o, QPointF start, std::size_t from)
    {
        const std::vector<QPointF> points = Points(o, {start}, from);
        if (!CountPoints(points.size()))
            return;
        cp_ = points.back();
        if (points.size() < 3) {
            OutlineThrough(points);
            return;
        }
        QPainterPath path(points.front());
        // Inner points act as control points and the curve passes through the middles between
        // them. With four points it runs from the first, pulled by the second, to the middle of
        // the second and third, then, pulled by the third, to the last. Three points need only the
        // closing curve, two give a straight line.
        for (std::size_t k = 1; k + 2 < points.size(); ++k)
            path.quadTo(points[k], (points[k] + points[k + 1]) / 2.0);
        path.quadTo(points[points.size() - 2], points.back());
        Outline(path);
    }
    void FilletAtCurrent(const Params& o) { Fillet(o, cp_, 2); }
    void FilletAt(const Params& o) { Fillet(o, o.Point(2), 6); }

    void Bezier(const Params& o, QPointF start, std::size_t from)
    {
        QPainterPath path(start);
        std::size_t n = 0;
        // Each 12 bytes hold two control points and an end point, so n curves count as 3n + 1
        // points, the start included.
        for (std::size_t k = from; o.Has(k, 12); k += 12, ++n)
            path.cubicTo(o.Point(k), o.Point(k + 4), o.Point(k + 8));
        if (!CountPoints(3 * n + 1))
            return;
        cp_ = path.currentPosition();
        if (n > 0)
            Outline(path);
    }
    void BezierAtCurrent(const Params& o) { Bezier(o, cp_, 2); }
    void BezierAt(const Params& o) { Bezier(o, o.Point(2), 6); }

    // ---- Boxes and arcs ------------------------------------------------------------------

    void Box(QPointF first, QPointF second, double hAxis, double vAxis)
    {
        // The current position goes to the first corner, not to the opposite one.
        cp_ = first;
        const QRectF box = QRectF(first, second).normalized();
        QPainterPath shape;
        // The axes are full lengths, so the corner radius is half of each, and at most half the
        // box: an axis of 40 gives 20, but 15 in a box 30 wide. If either is 0 the corners are
        // square.
        if (hAxis > 0 && vAxis > 0)
            shape.addRoundedRect(box, std::min(hAxis / 2, box.width() / 2), std::min(vAxis / 2, box.height() / 2));
        else
            shape.addRect(box);
        Closed(shape);
    }
    void BoxAtCurrent(const Params& o)
    {
        // The rounding is optional: without the first axis the corners are square, and without the
        // second it equals the first.
        const double h = o.Has(8, 2) ? o.Unsigned(8) : 0;
        Box(cp_, o.Point(4), h, o.Has(10, 2) ? o.Unsigned(10) : h);
    }
    void BoxAt(const Params& o)
    {
        const double h = o.Has(12, 2) ? o.Unsigned(12) : 0;
        Box(o.Point(4), o.Point(8), h, o.Has(14, 2) ? o.Unsigned(14) : h);
    }

    // The arc parameters scaled by a multiplier: the unit circle to the ellipse.
    QTransform ArcTransform(double multiplier, QPointF centre) const
    {
        // A point (x, y) of the unit circle goes to (P x + R y, S x + Q y) times the multiplier,
        // then to the centre. With P = 3, Q = 2, R = S = 0 and a multiplier of 2, the ellipse has
        // half axes of 6 and 4.
        return QTransform(multiplier * a_.arcP, multiplier * a_.arcS, multiplier * a_.arcR, multiplier * a_.arcQ,
                          centre.x(), centre.y());
    }

    void FullArc(QPointF centre, double multiplier)
    {
        if (!CountPoints(1))
            return;
        // A full arc leaves the current position at its centre, not on its outline.
        cp_ = centre;
        QPainterPath circle;
        circle.addEllipse(QPointF(0, 0), 1.0, 1.0);
        Closed(ArcTransform(multiplier, centre).map(circle));
    }
    // Multipliers are in units of 1/256, so 0x0180 means 1.5.
    void FullArcAtCurrent(const Params& o) { FullArc(cp_, o.Unsigned(2) / 256.0); }
    void FullArcAt(const Params& o) { FullArc(o.Point(2), o.Unsigned(6) / 256.0); }

    // The unit circle's arc from `start` degrees over `sweep` degrees,
    // counter-clockwise in the presentation space (y up).
    static QPainterPath UnitArc(QPointF centre, double radius, double start, double sweep)
    {
        const QRectF rect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath arc;
        // Qt counts angles for a y axis that points down, hence the negated values: a start of 90
        // degrees gives the point (0, radius), which is the top when y points up.
        arc.arcMoveTo(rect, -start);
        arc.arcTo(rect, -start, -sweep);
        return arc;
    }

    // A line from `from` to the arc's start, then the arc; the current
    // position ends at the arc's end.
    void ArcFrom(QPointF from, const QPainterPath& arc)
    {
        if (!CountPoints(2))
            return;
        QPainterPath path(from);
        path.connectPath(arc);
        cp_ = path.currentPosition();
        Outline(path);
    }

    void PartialArc(QPointF from, QPointF centre, double multiplier, double start, double sweep)
    {
        // The start may hold several turns, so 450 degrees becomes 90, while a sweep beyond a full
        // turn is cut to one.
        start = std::fmod(start, 360.0);
        sweep = std::min(sweep, 360.0);
        ArcFrom(from, ArcTransform(multiplier, centre).map(UnitArc(QPointF(0, 0), 1.0, start, sweep)));
    }
    void PartialArcAtCurrent(const Params& o)
    {
        PartialArc(cp_, o.Point(2), o.Unsigned(6) / 256.0, o.Angle(8), o.Angle(12));
    }
    void PartialArcAt(const Params& o)
    {
        PartialArc(o.Point(2), o.Point(6), o.Unsigned(10) / 256.0, o.Angle(12), o.Angle(16));
    }

    // The arc from p0 through p1 to p2 on the ellipse of the arc parameters
    // (a circle through the three points once the parameters are undone);
    // points in one line give the two lines.
    void ThreePointArc(QPointF p0, QPointF p1, QPointF p2)
    {
        const QTransform shape = ArcTransform(1.0, QPointF(0, 0));
        // Arc parameters that cannot be undone, such as all zeros, are replaced by the identity,
        // and the arc is then part of a plain circle.
        const QTransform undo = shape.isInvertible() ? shape.inverted() : QTransform();
        const QTransform redo = shape.isInvertible() ? shape : QTransform();
        const QPointF u0 = undo.map(p0), u1 = undo.map(p1), u2 = undo.map(p2);
        // Proportional to the area of the triangle of the three points. It is 0 when they lie in
        // one line or two coincide, and it is the divisor for the centre below, so the limit for
        // "too small" grows with the square of the coordinates.
        const double d = 2 * (u0.x() * (u1.y() - u2.y()) + u1.x() * (u2.y() - u0.y()) + u2.x() * (u0.y() - u1.y()));
        const double scale = std::max({std::abs(u0.x()), std::abs(u0.y()), std::abs(u1.x()), std::abs(u1.y()),
                                       std::abs(u2.x()), std::abs(u2.y()), 1.0});
        if (std::abs(d) < 1e-9 * scale * scale) {
            PolylineThrough({p0, p1, p2});
            return;
        }
        const auto sq = [](QPointF p) { return p.x() * p.x() + p.y() * p.y(); };
        const QPointF c((sq(u0) * (u1.y() - u2.y()) + sq(u1) * (u2.y() - u0.y()) + sq(u2) * (u0.y() - u1.y())) / d,
                        (sq(u0) * (u2.x() - u1.x()) + sq(u1) * (u0.x() - u2.x()) + sq(u2) * (u1.x() - u0.x())) / d);
        const double r = std::hypot(u0.x() - c.x(), u0.y() - c.y());
        const auto angle = [&](QPointF u) { return std::atan2(u.y() - c.y(), u.x() - c.x()) * 180.0 / std::numbers::pi; };
        // Folds an angle into 0 up to 360 degrees: -90 becomes 270.
        const auto positive = [](double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); };
        const double a0 = angle(u0);
        const double toEnd = positive(angle(u2) - a0);
        const double toMiddle = positive(angle(u1) - a0);
        // The sweep must pass the middle point. With the start at 0, the end at 90 and the middle
        // at 270 degrees, the way up to 90 would miss it, so the sweep is 90 - 360 = -270.
        const double sweep = toMiddle <= toEnd ? toEnd : toEnd - 360.0;
        ArcFrom(p0, redo.map(UnitArc(c, r, a0, sweep)));
        // ArcFrom leaves the position at the computed end of the arc; this replaces it with the
        // exact point from the order.
        cp_ = p2;
    }
    void ThreePointArcAtCurrent(const Params& o) { ThreePointArc(cp_, o.Point(2), o.Point(6)); }
    void ThreePointArcAt(const Params& o) { ThreePointArc(o.Point(2), o.Point(6), o.Point(10)); }

    // ---- Markers ----------------------------------------------------------------------------

    void Markers(const std::vector<QPointF>& points)
    {
        // `points` must not be empty. The current position moves to the last marker even when the
        // mix draws nothing.
        if (!CountPoints(points.size()))
            return;
        cp_ = points.back();
        const auto mode = Mix();
        if (!mode)
            return;
        const goca_style::MarkerShape shape = goca_style::Marker(a_.markerSymbol);
        // A cell size of 0 stands for the default.
        const double w = a_.markerWidth != 0 ? std::abs(a_.markerWidth * toArea_.m11()) : kDefaultMarkerTwips;
        const double h = a_.markerHeight != 0 ? std::abs(a_.markerHeight * toArea_.m22()) : kDefaultMarkerTwips;
        QPainterPath strokes, fills;
        for (const QPointF& point : points) {
            const QPointF at = toArea_.map(point);
            // A coordinate of 1 in the marker's shape lies half a cell from its point: 72 twips
            // with the default cell of 144.
            const QTransform cell(w / 2, 0, 0, h / 2, at.x(), at.y());
            if (!shape.stroke.isEmpty())
                strokes.addPath(cell.map(shape.stroke));
            if (!shape.fill.isEmpty())
                fills.addPath(cell.map(shape.fill));
        }
        // Marker lines are solid and of normal width; the line type and line width attributes do
        // not apply to them.
        if (!strokes.isEmpty())
            Stroke(strokes, QPen(ToQColor(a_.color), normalWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        if (!fills.isEmpty()) {
            FlushStrokes();
            painter_.save();
            painter_.setCompositionMode(*mode);
            painter_.fillPath(fills, ToQColor(a_.color));
            painter_.restore();
        }
    }
    void MarkersFrom(const Params& o, std::vector<QPointF> first, std::size_t from)
    {
        std::vector<QPointF> points = Points(o, std::move(first), from);
        // An order without points gives one marker at the current position, which also meets the
        // condition of Markers.
        if (points.empty())
            points.push_back(cp_);
        Markers(points);
    }
    void MarkerAtCurrent(const Params& o) { MarkersFrom(o, {}, 2); }
    void MarkerAt(const Params& o) { MarkersFrom(o, {o.Point(2)}, 6); }

    // ---- Character strings ---------------------------------------------------------------

    const FontUse* FontOf(std::uint8_t charSet) const
    {
        // Set 0, or an id the page has no font for, yields null, which DrawingFont takes as the
        // default font.
        if (charSet == 0)
            return nullptr;
        for (const FontUse& font : context_.page.fonts)
            if (font.intLocalId == charSet)
                return &font;
        return nullptr;
    }

    // Draws the string from `start`; returns the point where the next
    // character would stand.
    QPointF String(QPointF start, std::span<const std::uint8_t> bytes)
    {
        if (!CountPoints(bytes.size()) || bytes.empty())
            return start;
        const FontUse* fontUse = FontOf(a_.charSet);
        // Without a font the bytes are read as code page 500, an EBCDIC page, which also serves
        // when the font's own page cannot be converted.
        const std::int32_t codepage = fontUse != nullptr ? fontUse->lngCodepage : 500;
        std::optional<std::string> utf8 = CodepageBytesToUtf8(codepage, bytes);
        if (!utf8)
            utf8 = CodepageBytesToUtf8(500, bytes);
        const QString text = QString::fromUtf8(utf8.value_or(std::string{}));

        QFont font = context_.fonts.DrawingFont(fontUse);
        double height = font.pixelSize() > 0 ? font.pixelSize() : 200.0;
        double stretch = 1.0;
        // A character cell overrides the font's size: its height becomes the character height and
        // its ratio the horizontal stretch, so a cell of 120 by 200 twips gives 200 and 0.6.
        if (a_.cellHeight != 0) {
            height = std::abs(a_.cellHeight * toArea_.m22());
            if (a_.cellWidth != 0)
                stretch = std::abs(a_.cellWidth * toArea_.m11()) / height;
        }
        height = std::clamp(height, 1.0, 1.0e6);
        stretch = std::clamp(stretch, 0.01, 100.0);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
        const QFontMetricsF metrics(font);

        // The baseline's direction from the character angle (y up in the space).
        QPointF direction(1, 0);
        // The signs of m11 and m22 carry over into the direction: with y up in the space and m22
        // negative, the angle (0, 1) becomes -90 degrees, which Qt draws running up the page.
        if (a_.charAngleX != 0 || a_.charAngleY != 0)
            direction = QPointF(a_.charAngleX * toArea_.m11(), a_.charAngleY * toArea_.m22());
        const double degrees = std::atan2(direction.y(), direction.x()) * 180.0 / std::numbers::pi;

        // Qt applies these last to first: characters are stretched, then turned, then moved to the
        // start point. The stretch therefore follows the baseline and not the page.
        QTransform local;
        local.translate(toArea_.map(start).x(), toArea_.map(start).y());
        local.rotate(degrees);
        local.scale(stretch, 1.0);

        QPointF next(0, 0);
        // Without a mode nothing is painted, but the advances are still added up so that the
        // current position comes out the same.
        const auto mode = Mix();
        FlushStrokes();
        if (mode) {
            painter_.save();
            painter_.setTransform(local, true);
            painter_.setCompositionMode(*mode);
            painter_.setFont(font);
            painter_.setPen(ToQColor(a_.color));
        }
        const auto draw = [&](QPointF at, const QString& piece) {
            if (mode)
                painter_.drawText(at, piece);
        };
        switch (a_.charDirection) {
        case 2:  // top to bottom
        case 4:  // bottom to top
            for (const QChar ch : text) {
                draw(next, QString(ch));
                next.ry() += a_.charDirection == 2 ? height : -height;
            }
            break;
        case 3:  // right to left
            for (const QChar ch : text) {
                // The advance is taken off before drawing because drawText expects the left edge
                // of the character.
                next.rx() -= metrics.horizontalAdvance(ch);
                draw(next, QString(ch));
            }
            break;
        default:
            draw(next, text);
            next.rx() += metrics.horizontalAdvance(text);
            break;
        }
        if (mode)
            painter_.restore();
        const QTransform back = toArea_.isInvertible() ? toArea_.inverted() : QTransform();
        // `next` is in the stretched and turned system of the text, so it goes through `local` to
        // the object area and from there back to the presentation space.
        return back.map(local.map(next));
    }
    void StringAtCurrent(const Params& o) { cp_ = String(cp_, o.p); }
    void StringAt(const Params& o)
    {
        // The position stays at the start of the string, as the returned end point is not used
        // here; StringAtCurrent moves it to the end.
        cp_ = o.Point(2);
        String(cp_, o.p.size() > 4 ? o.p.subspan(4) : std::span<const std::uint8_t>{});
    }

    // ---- Images --------------------------------------------------------------------------------

    void BeginImage(QPointF at, std::uint32_t width, std::uint32_t height)
    {
        // An image still open is drawn before its fields are overwritten.
        EndImage(Params{});
        inImage_ = true;
        imageAt_ = at;
        cp_ = at;
        imageWidth_ = width;
        imageHeight_ = height;
        imageData_.clear();
        // The image is drawn at its end order, but with the colours and mixes in force here.
        imageAttributes_ = a_;
    }
    void BeginImageAtCurrent(const Params& o) { BeginImage(cp_, o.Unsigned(4), o.Unsigned(6)); }
    void BeginImageAt(const Params& o) { BeginImage(o.Point(2), o.Unsigned(8), o.Unsigned(10)); }

    void ImageData(const Params& o)
    {
        if (!inImage_)
            return;
        // Rows are padded to whole bytes: 13 pixels take 2 bytes. The data of several orders is
        // simply joined, and what goes beyond the declared size is dropped, so the buffer cannot
        // outgrow it.
        const std::size_t rowBytes = (std::size_t{imageWidth_} + 7) / 8;
        const std::size_t wanted = rowBytes * imageHeight_;
        if (imageData_.size() < wanted)
            imageData_.insert(imageData_.end(), o.p.begin(), o.p.begin() + static_cast<std::ptrdiff_t>(std::min(o.p.size(), wanted - imageData_.size())));
    }

    // Draws the bilevel image: its 1 bits in the foreground colour, its 0
    // bits in the background colour when the background mix overpaints.
    void EndImage(const Params&)
    {
        if (!inImage_)
            return;
        inImage_ = false;
        const std::size_t rowBytes = (std::size_t{imageWidth_} + 7) / 8;
        if (rowBytes == 0 || imageHeight_ == 0)
            return;
        // Only complete rows are drawn; an unfinished last one is left out. The pixel limit below
        // can cut the number further.
        std::size_t rows = std::min<std::size_t>(imageHeight_, imageData_.size() / rowBytes);
        if (rows < imageHeight_)
            Note(gfx_message::kImageData, "An image in the graphics holds fewer rows than its size; it is drawn as far as it goes.");
        if (rows * imageWidth_ > kGocaImagePixelLimit) {
            rows = kGocaImagePixelLimit / imageWidth_;
            Note(gfx_message::kImageData, "An image in the graphics holds fewer rows than its size; it is drawn as far as it goes.");
        }
        if (rows == 0)
            return;
        QImage image = NewImage(QSize(static_cast<int>(imageWidth_), static_cast<int>(rows)), QImage::Format_Mono);
        if (image.isNull())
            return;
        // Rows are copied one at a time because QImage pads its scan lines to four bytes, while
        // the collected rows end at the byte.
        for (std::size_t y = 0; y < rows; ++y)
            std::copy_n(imageData_.data() + y * rowBytes, rowBytes, image.scanLine(static_cast<int>(y)));
        const QColor background = imageAttributes_.backgroundMix == 2 ? ToQColor(imageAttributes_.background) : QColor(Qt::transparent);
        // A 0 bit picks the first entry, a 1 bit the second.
        image.setColorTable({background.rgba(), ToQColor(imageAttributes_.color).rgba()});
        const auto mode = goca_style::Mix(imageAttributes_.foregroundMix);
        if (!mode)
            return;
        FlushStrokes();
        const QPointF topLeft = toArea_.map(imageAt_);
        // The height comes from the rows that are there, not from the declared height, so a short
        // image keeps the size of its points instead of being stretched.
        const QRectF target(topLeft, QSizeF(imageWidth_ * imagePoint_ * std::abs(toArea_.m11()),
                                             rows * imagePoint_ * std::abs(toArea_.m22())));
        painter_.save();
        painter_.setCompositionMode(*mode);
        painter_.drawImage(target, image);
        painter_.restore();
        imageData_.clear();
    }

    // The flush has to come last, since ending the area may add its boundary to the gathered
    // strokes.
    void Finish()
    {
        EndImage(Params{});
        EndArea(Params{});
        FlushStrokes();
    }

    QPainter& painter_;
    QTransform toArea_;
    const GraphicsDescriptor& descriptor_;
    const VEDrawContext& context_;
    // `a_` is what the orders change; `defaults_` stays as the descriptor gave it, for new
    // segments and for line widths of 0.
    GocaAttributes defaults_;
    GocaAttributes a_;
    bool tile_ = false;
    double normalWidth_ = kDeviceNormalLineWidth;  // twips of the object area
    double imagePoint_ = 1.0;                      // drawing units per image point
    QPointF cp_;
    std::size_t orders_ = 0, points_ = 0;
    std::set<std::int32_t> noted_;
    bool inPattern_ = false;
    std::span<const std::uint8_t> stream_;
    const GocaOrder* order_ = nullptr;
    std::map<std::uint16_t, CustomPattern> patterns_;
    std::map<std::uint64_t, QImage> tiles_;
    CustomPattern pending_;
    std::uint16_t pendingKey_ = 0;
    std::size_t pendingBegin_ = 0;

    // These strokes are already in the twips of the object area, while `area_` stays in the
    // presentation space until the area ends.
    QPainterPath strokes_;
    QPen strokePen_;
    QPainter::CompositionMode strokeMode_ = QPainter::CompositionMode_SourceOver;

    bool inArea_ = false, areaBoundary_ = false, areaWinding_ = false, figureOpen_ = false;
    QPainterPath area_;
    GocaAttributes areaAttributes_;

    bool inImage_ = false;
    QPointF imageAt_;
    std::uint32_t imageWidth_ = 0, imageHeight_ = 0;
    std::vector<std::uint8_t> imageData_;
    GocaAttributes imageAttributes_;
};

const std::array<GocaMachine::Handler, 256>& GocaMachine::Handlers()
{
    using M = GocaMachine;
    // In the pairs of primitives, the code for a given position is the code for the current
    // position plus 0x40, as in 0x81 and 0xC1. An order not listed here is reported as unknown and
    // skipped.
    static constexpr OrderHandler kOrders[] = {
        // No-operations, comments, segment and prolog brackets.
        {0x00, &M::Nothing}, {0x01, &M::Nothing}, {0x04, &M::Nothing}, {0x35, &M::Nothing}, {0x43, &M::Nothing},
        {0x3E, &M::Nothing}, {0x70, &M::BeginSegment}, {0x71, &M::Nothing},
        // Attributes.
        {0x08, &M::SetPatternSet}, {0x0A, &M::SetColor}, {0x0C, &M::SetForegroundMix}, {0x0D, &M::SetBackgroundMix},
        {0x11, &M::SetFractionalLineWidth}, {0x18, &M::SetLineType}, {0x19, &M::SetLineWidth}, {0x1A, &M::SetLineEnd},
        {0x1B, &M::SetLineJoin}, {0x20, &M::SetCustomLineType}, {0x21, &M::SetCurrentPosition},
        {0x22, &M::SetArcParameters}, {0x25, &M::SetBackgroundColor}, {0x26, &M::SetExtendedColor},
        {0x28, &M::SetPatternSymbol}, {0x29, &M::SetMarkerSymbol}, {0x33, &M::SetCharacterCell},
        {0x34, &M::SetCharacterAngle}, {0x37, &M::SetMarkerCell}, {0x38, &M::SetCharacterSet},
        {0x39, &M::Nothing}, {0x3A, &M::SetCharacterDirection}, {0x3B, &M::Nothing}, {0x3C, &M::Nothing},
        {0xA0, &M::SetPatternReferencePoint}, {0xB2, &M::SetProcessColor},
        // Areas and custom patterns.
        {0x68, &M::BeginArea}, {0x60, &M::EndArea}, {0xDE, &M::BeginCustomPattern}, {0x5E, &M::EndCustomPattern},
        {0xDF, &M::DeletePattern},
        // Primitives at the current position, and at a given position.
        {0x80, &M::BoxAtCurrent}, {0xC0, &M::BoxAt},
        {0x81, &M::LineAtCurrent}, {0xC1, &M::Line},
        {0x82, &M::MarkerAtCurrent}, {0xC2, &M::MarkerAt},
        {0x83, &M::StringAtCurrent}, {0xC3, &M::StringAt},
        {0x85, &M::FilletAtCurrent}, {0xC5, &M::FilletAt},
        {0x86, &M::ThreePointArcAtCurrent}, {0xC6, &M::ThreePointArcAt},
        {0x87, &M::FullArcAtCurrent}, {0xC7, &M::FullArcAt},
        {0x91, &M::BeginImageAtCurrent}, {0xD1, &M::BeginImageAt}, {0x92, &M::ImageData}, {0x93, &M::EndImage},
        {0xA1, &M::RelativeLineAtCurrent}, {0xE1, &M::RelativeLineAt},
        {0xA3, &M::PartialArcAtCurrent}, {0xE3, &M::PartialArcAt},
        {0xA5, &M::BezierAtCurrent}, {0xE5, &M::BezierAt},
    };
    // Built once, on the first call. It has an entry for every value of a byte, so a code from the
    // stream can index it unchecked; null marks an unknown order.
    static const std::array<Handler, 256> table = [] {
        std::array<Handler, 256> t{};
        for (const OrderHandler& o : kOrders)
            t[o.code] = o.handler;
        return t;
    }();
    return table;
}

}  // namespace

void DrawGocaOrders(QPainter& painter, const QTransform& toArea, const GraphicsDescriptor& descriptor,
                    std::span<const std::uint8_t> stream, const VEDrawContext& context)
{
    // Each call has a fresh machine, so attributes, position and custom patterns do not pass from
    // one stream to the next.
    GocaMachine machine(painter, toArea, descriptor, context);
    machine.Run(stream);
}

}  // namespace quillmark
