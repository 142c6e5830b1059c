// Triplets of bar code symbols and graphics primitives: X'69' Bar Code Symbol
// Descriptor, X'7B' Additional Bar Code Parameters, X'7E' Graphics Descriptor
// and X'93' Concatenate Bar Code Data.

#include "decoder/fields/BarCodeFields.h"
#include "decoder/triplets/TripletLayout.h"

namespace quillmark {

namespace {

// A descriptor of exactly this length only refers to a symbol by its number.
constexpr std::int32_t kShortSymbolDescriptorLength = 4;
// The line and pattern part of a graphics descriptor starts at this offset.
constexpr std::int32_t kGraphicsLinePart = 20;

void AddSymbolRatio(DecoderCore& d, std::int32_t base) { AddBarCodeRatio(d, base + 16); }

void AddBarCodeHriFlags(DecoderCore& d, std::int32_t base) { AddLayout(d, base + 4, kBarCodeHriFlags); }

constexpr LayoutRow kSymbolDescriptorRows[] = {
    UnsignedAt("ID", 2, 2),
    CustomRow(&AddBarCodeHriFlags),
    ByteAt("BCType", 7),
    ByteAt("BCMod", 8),
    ByteAt("FontLID", 9),
    UnsignedAt("Color", 10, 2),
    ByteAt("BCModWidth", 12),
    UnsignedAt("BCElemHeight", 13, 2),
    ByteAt("BCHeightMult", 15),
    CustomRow(&AddSymbolRatio),
};

void DecodeBarCodeSymbolDescriptor(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (t.length == kShortSymbolDescriptorLength)
        d.AddElement("UseBCSymbol", d.TripletWord(t, 2));
    else
        AddLayout(d, t.start, kSymbolDescriptorRows);
    d.AddElement("ShowTripletContent", "BC symbol descriptor");
}

void DecodeAdditionalBarCodeParameters(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("Content", d.ReadText(t.At(3), TripletBytesFrom(t, 3)));
    d.AddElement("ShowTripletContent", "BC Parameters");
}

// "RadiusFullArc": a whole byte and a byte of 1/256.
void AddFullArcRadius(DecoderCore& d, std::int32_t base)
{
    d.AddElement("RadiusFullArc", d.ReadByte(base + 16) + d.ReadByte(base + 17) / 256.0);
}

// The primitive: its parameter kind (all, start, stop), the number that
// matches a start with its stop, the graphics type (offset 5: line, arc,
// box), the area flags, the end points, the box edges and the arc radius.
constexpr LayoutRow kGraphicsPrimitiveRows[] = {
    ByteAt("PrimitiveParms", 2),
    UnsignedAt("PrimitiveMatchID", 3, 2),
    ByteAt("PrimitiveType", 5),
    BitAt("Boundary", 7, 0),
    BitAt("Inside", 7, 1),
    UnsignedAt("PrimIEnd", 8, 2),
    UnsignedAt("PrimBEnd", 10, 2),
    UnsignedAt("BoxEdgeHAxis", 12, 2),
    UnsignedAt("BoxEdgeVAxis", 14, 2),
    CustomRow(&AddFullArcRadius),
    UnsignedAt("DescriptorID", 18, 2),
};

// The drawing attributes as a GOCA graphics object sets them: the foreground
// mix (offset 20) and background mix (21, not shown), the line type (22),
// the line width (23, a whole and a fraction of 1/256), the pattern and the
// arc parameters.
constexpr LayoutRow kGraphicsLineRows[] = {
    ByteAt("ForegroundMix", 20),
    ByteAt("LineType", 22),
    UnsignedAt("LineWidth", 23, 2),
    ByteAt("PatternSID", 25),
    ByteAt("PatternSymbol", 26),
    UnsignedAt("MajorX", 27, 2),
    UnsignedAt("MajorY", 29, 2),
    UnsignedAt("MinorX", 31, 2),
    UnsignedAt("MinorY", 33, 2),
};

void DecodeGraphicsDescriptor(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddLayout(d, t.start, kGraphicsPrimitiveRows);
    if (t.length > kGraphicsLinePart)
        AddLayout(d, t.start, kGraphicsLineRows);
    d.AddElement("ShowTripletContent", "Graphics descriptor");
}

constexpr LayoutRow kConcatenateRows[] = {
    UnsignedAt("UseBCSymbol", 3, 2),
    UnsignedAt("BCSegOrder", 5, 2),
};
constexpr TripletLayout kConcatenate{kConcatenateRows, "BC concatenation"};

}  // namespace

std::span<const TripletEntry> BarCodeTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x69, &DecodeBarCodeSymbolDescriptor},
        {0x7B, &DecodeAdditionalBarCodeParameters},
        {0x7E, &DecodeGraphicsDescriptor},
        {0x93, &DecodeTripletLayout<kConcatenate>},
    };
    return kTriplets;
}

}  // namespace quillmark
