/*
 * Turns the bytes of a graphics object into values and single orders. ReadGraphicsDescriptor walks
 * the descriptor's parameters and hands a window specification or a set of defaults to its own
 * reader; the defaults go through tables whose small functions write into the descriptor.
 * WalkGocaOrders splits the order stream, asking GocaOrderForm for an order's layout, and passes
 * the pieces to a callback without copying them. Nothing is kept between calls, so the stream must
 * outlive the orders made from it.
 */
#include "viewengine/GraphicsData.h"

#include <algorithm>
#include <array>

#include "decoder/DrawingOrders.h"
#include "viewengine/FieldBytes.h"
#include "viewengine/OcaColors.h"

namespace quillmark {

namespace {

using namespace field_bytes;

constexpr std::uint8_t kWindowSpecification = 0xF6;
constexpr std::uint8_t kSetCurrentDefaults = 0x21;

// ---- Set current defaults ----------------------------------------------------
//
// Each attribute set lists its attributes by the bit of the mask that selects
// them; the values of the selected ones follow each other.

struct DefaultValue {
    // Counted from the highest bit of the 16-bit mask: 0 is X'8000', 11 is X'0010'.
    std::uint8_t maskBit;
    std::uint8_t width;  // bytes of the value (0: the rest of the parameter)
    // Sets the attribute from its value bytes; with no bytes (the set's
    // "standard defaults" form) sets the standard default.
    void (*apply)(GraphicsDescriptor&, std::span<const std::uint8_t>);
};

const GocaAttributes kStandard{};

GocaAttributes& A(GraphicsDescriptor& g) { return g.defaults; }

// Entries stand in the order in which their values follow each other in the parameter, so
// reordering a table misreads the data. With mask X'A000' (bits 0 and 2), bytes 6 and 7 are the
// colour and byte 8 is the foreground mix.
constexpr DefaultValue kColourAndMixes[] = {
    {0, 2, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) {
         A(g).color = v.empty() ? kStandard.color : GocaColor(static_cast<std::uint16_t>(U16(v, 0)));
     }},
    {2, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).foregroundMix = U8(v, 0); }},
    {3, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).backgroundMix = U8(v, 0); }},
};
constexpr DefaultValue kLine[] = {
    {0, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).lineType = U8(v, 0); }},
    {1, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).lineWidth = U8(v, 0) == 0 ? 1.0 : U8(v, 0); }},
    {2, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).lineEnd = U8(v, 0); }},
    {3, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).lineJoin = U8(v, 0); }},
};
// Bit 3 stores nothing but must stay in the table, because its byte is still in the data. With
// mask X'1800', byte 6 is passed over and byte 7 is the character set.
constexpr DefaultValue kCharacter[] = {
    {0, 4, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) {
         A(g).charAngleX = S16(v, 0);
         A(g).charAngleY = S16(v, 2);
     }},
    {1, 4, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) {
         A(g).cellWidth = S16(v, 0);
         A(g).cellHeight = S16(v, 2);
     }},
    {2, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).charDirection = U8(v, 0); }},
    {3, 1, [](GraphicsDescriptor&, std::span<const std::uint8_t>) {}},  // precision
    {4, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).charSet = U8(v, 0); }},
};
constexpr DefaultValue kMarker[] = {
    {1, 4, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) {
         A(g).markerWidth = S16(v, 0);
         A(g).markerHeight = S16(v, 2);
     }},
    {3, 1, [](GraphicsDescriptor&, std::span<const std::uint8_t>) {}},  // precision
    {4, 1, [](GraphicsDescriptor&, std::span<const std::uint8_t>) {}},  // marker set: only the default set is drawn
    {7, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).markerSymbol = U8(v, 0); }},
};
constexpr DefaultValue kPattern[] = {
    {4, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).patternSet = U8(v, 0); }},
    {7, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).patternSymbol = U8(v, 0); }},
    {11, 4, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) {
         // Set by the presence of a value, so an explicit reference point of (0, 0) differs from
         // the standard form, which clears the flag.
         A(g).patternReference = !v.empty();
         A(g).patternX = S16(v, 0);
         A(g).patternY = S16(v, 2);
     }},
};
constexpr DefaultValue kArc[] = {
    {0, 2, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).arcP = v.empty() ? 1 : S16(v, 0); }},
    {1, 2, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).arcQ = v.empty() ? 1 : S16(v, 0); }},
    {2, 2, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).arcR = S16(v, 0); }},
    {3, 2, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).arcS = S16(v, 0); }},
};
// Here the mixes are bits 0 and 1, not 2 and 3 as in the first set. The colour takes the rest of
// the parameter, so no entry can follow it.
constexpr DefaultValue kProcessColour[] = {
    {0, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).foregroundMix = U8(v, 0); }},
    {1, 1, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { A(g).backgroundMix = U8(v, 0); }},
    {2, 0, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) {
         // Reserved byte, colour space, four reserved bytes, four bit counts, the values.
         if (v.size() < 10) {
             A(g).color = kStandard.color;
             return;
         }
         const std::array<std::uint8_t, 4> bits{v[6], v[7], v[8], v[9]};
         A(g).color = SpecifiedColor(v[1], bits, v.subspan(10)).value_or(kStandard.color);
     }},
};
// A negative width becomes 0, which stands for the device's normal width.
constexpr DefaultValue kNormalLineWidth[] = {
    {0, 2, [](GraphicsDescriptor& g, std::span<const std::uint8_t> v) { g.normalLineWidth = std::max(S16(v, 0), 0); }},
};

struct DefaultSet {
    std::uint8_t code;
    std::span<const DefaultValue> values;
};
constexpr DefaultSet kDefaultSets[] = {
    {0x00, kColourAndMixes}, {0x01, kLine}, {0x02, kCharacter},      {0x03, kMarker},
    {0x04, kPattern},        {0x0B, kArc},  {0x10, kProcessColour}, {0x11, kNormalLineWidth},
};

bool MaskBit(std::span<const std::uint8_t> p, std::uint8_t bit)
{
    return (U16(p, 3) & (0x8000u >> bit)) != 0;
}

// Counted from the parameter's code byte, byte 2 names the set, bytes 3 and 4 hold the mask, byte
// 5 the flags, and values start at byte 6.
void SetCurrentDefaults(GraphicsDescriptor& g, std::span<const std::uint8_t> p)
{
    const auto set = std::ranges::find(kDefaultSets, U8(p, 2), &DefaultSet::code);
    if (set == std::end(kDefaultSets))
        return;
    // With this bit clear the selected attributes go back to their standard defaults, and bytes
    // from 6 on are ignored.
    const bool valuesFollow = (U8(p, 5) & 0x80) != 0;
    std::size_t at = 6;
    for (const DefaultValue& value : set->values) {
        if (!MaskBit(p, value.maskBit))
            continue;
        if (!valuesFollow) {
            value.apply(g, {});
            continue;
        }
        // When the values run out, attributes still to come keep what they had; a last value cut
        // short is applied with the bytes that are there.
        if (at >= p.size())
            break;
        const std::size_t width = value.width == 0 ? p.size() - at : std::min<std::size_t>(value.width, p.size() - at);
        value.apply(g, p.subspan(at, width));
        at += width;
    }
}

void WindowSpecification(GraphicsDescriptor& g, std::span<const std::uint8_t> p)
{
    // The 20 bytes include code and length. A shorter parameter changes nothing, hasWindow
    // included, and the test keeps the direct reads of p[4] and p[5] in range.
    if (p.size() < 20)
        return;
    g.coordinateFormat = p[4];
    g.unitBase = p[5];
    g.unitsX = U16(p, 6);
    g.unitsY = U16(p, 8);
    g.imageResolution = U16(p, 10);
    g.left = S16(p, 12);
    g.right = S16(p, 14);
    g.bottom = S16(p, 16);
    g.top = S16(p, 18);
    g.hasWindow = true;
}

}  // namespace

double GraphicsDescriptor::TwipsPerUnitX() const { return TwipsPerUnit(unitBase, unitsX); }
double GraphicsDescriptor::TwipsPerUnitY() const { return TwipsPerUnit(unitBase, unitsY); }
double GraphicsDescriptor::TwipsPerImagePoint() const
{
    return imageResolution != 0 ? TwipsPerUnit(unitBase, imageResolution) : TwipsPerUnitX();
}

GraphicsDescriptor ReadGraphicsDescriptor(std::span<const std::uint8_t> gdd)
{
    GraphicsDescriptor g;
    std::size_t at = 0;
    while (at + 2 <= gdd.size()) {
        // The length byte counts what follows it: X'F6' with length X'12' ends 20 bytes after its
        // start. A length past the data is clipped, and even a length of 0 advances by two bytes.
        const std::size_t end = std::min(at + 2 + gdd[at + 1], gdd.size());
        const std::span<const std::uint8_t> parameter = gdd.subspan(at, end - at);
        if (gdd[at] == kWindowSpecification)
            WindowSpecification(g, parameter);
        else if (gdd[at] == kSetCurrentDefaults)
            SetCurrentDefaults(g, parameter);
        at = end;
    }
    return g;
}

VEColor GocaColor(std::uint16_t value)
{
    if ((value & 0xFF00) == 0xFF00) {
        const std::uint16_t n = value & 0x00FF;
        if (n == 0x07)
            return {255, 255, 255};  // the colour of the medium
        // X'FF06' is looked up as colour 6, while X'FF00' and anything from X'FF11' up give the
        // default-constructed colour.
        return n == 0x00 || n > 0x10 ? VEColor{} : StandardOcaColor(n);
    }
    return StandardOcaColor(value);
}

GocaForm GocaOrderForm(std::uint8_t code)
{
    // WalkGocaOrders steps by this answer, so a wrong form for one code would misplace the orders
    // after it.
    if (const DrawingOrderEntry* known = FindDrawingOrder(code)) {
        switch (known->form) {
        case OrderForm::OneByte: return GocaForm::OneByte;
        case OrderForm::Fixed: return GocaForm::Fixed;
        case OrderForm::Long: return GocaForm::Long;
        }
    }
    // Orders the decoder does not name: those below X'40' whose low half is
    // X'8' to X'F' take one value byte, every other a length byte.
    return code < 0x40 && (code & 0x08) != 0 ? GocaForm::Fixed : GocaForm::Long;
}

GocaStreamEnd WalkGocaOrders(std::span<const std::uint8_t> stream, const std::function<bool(const GocaOrder&)>& visit)
{
    std::size_t at = 0;
    while (at < stream.size()) {
        GocaOrder order;
        order.code = stream[at];
        order.offset = at;
        // These start values suit the one-byte form, which has no parameters. A long order X'C1'
        // with length 4 gets size 6, and its parameters start two bytes on.
        std::size_t size = 1;
        std::size_t first = at + 1;
        switch (GocaOrderForm(order.code)) {
        case GocaForm::OneByte: break;
        case GocaForm::Fixed: size = 2; break;
        case GocaForm::Long:
            // A long code as the very last byte has no length byte; a size of 2 then sends it to
            // the cut case below.
            size = at + 1 < stream.size() ? 2u + stream[at + 1] : 2u;
            first = at + 2;
            break;
        }
        if (at + size > stream.size()) {
            order.cut = true;
            // The first parameter byte may lie beyond the stream, where subspan is not allowed, so
            // such an order gets an empty span.
            order.params = first < stream.size() ? stream.subspan(first) : std::span<const std::uint8_t>{};
            visit(order);
            return GocaStreamEnd::LengthPastEnd;
        }
        order.params = stream.subspan(first, at + size - first);
        if (!visit(order))
            return GocaStreamEnd::Stopped;
        at += size;
    }
    return GocaStreamEnd::Complete;
}

}  // namespace quillmark
