// Triplets of a font request, a text or character orientation and the size
// and units of an object area: X'1D' Text Orientation, X'1F' Font Descriptor
// Specification, X'20' Font Coded Graphic Character Set Global Identifier,
// X'26' Character Rotation, X'27' Line Data Object Positioning Migration,
// X'4B' Object Area Measurement Units, X'4C' Object Area Size and X'4D' Area
// Definition. They add elements only.

#include "decoder/DecoderCore.h"
#include "decoder/NumberFormat.h"
#include "decoder/TripletBounds.h"
#include "decoder/TripletRegistry.h"

#include <string>
#include <string_view>

namespace quillmark {

namespace {

// "<prefix>0°" to "<prefix>270°".
std::string DegreesText(std::string_view prefix, std::int16_t degrees)
{
    return std::string(prefix) + std::to_string(degrees) + "\u00B0";
}

void DecodeTextOrientation(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    // The inline direction, then the baseline direction.
    if (TripletHolds(d, t, 2)) {
        if (const auto degrees = OrientationDegrees(d.TripletByte(t, 2))) {
            d.AddElement("IAxis", *degrees);
            d.AddElement("ShowTripletContent", DegreesText("Text orientation: ", *degrees));
        }
    }
    if (TripletHolds(d, t, 4)) {
        if (const auto degrees = OrientationDegrees(d.TripletByte(t, 4)))
            d.AddElement("BAxis", *degrees);
    }
}

constexpr std::int32_t kTwipsPerInch = 1440;
constexpr std::int32_t kTwipsPerPoint = 20;

constexpr LayoutRow kFontDescriptor[] = {
    ByteAt("FontWeightClass", 2),
    ByteAt("FontWidthClass", 3),
    UnsignedRatioAt("FontHeight", 4, 2, kTwipsPerInch),
    UnsignedRatioAt("FontWidth", 6, 2, kTwipsPerInch),
};

// The flags of offset 8, each the value of its bit, when bit 7 marks them as given.
constexpr LayoutRow kFontFlags[] = {
    BitAt("FontItalic", 8, 0),       BitAt("FontUnderscored", 8, 1), BitAt("FontHollow", 8, 3),
    BitAt("FontOverstrucked", 8, 4), BitAt("FontProportional", 8, 5), BitAt("FontKerned", 8, 6),
};

constexpr std::int32_t kArchitectureOffset = 19;

void DecodeFontDescriptorSpecification(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddTripletLayout(d, t, kFontDescriptor);
    if (TripletHolds(d, t, 8)) {
        if (d.ReadBit(t.At(8), 7))
            AddTripletLayout(d, t, kFontFlags);
        else
            d.AddElement("FontTypeFlags", true);
    }
    // Only a triplet that holds the byte (length 20 or more) names an architecture.
    if (TripletHolds(d, t, kArchitectureOffset)) {
        const std::int32_t at = t.At(kArchitectureOffset);
        d.AddElement("FontArchitecture", static_cast<std::int16_t>(d.ReadBit(at, 1) ? 2 : 1));
        d.AddElement("FontTransformation", d.ReadBit(at, 2));
    }
    if (TripletHolds(d, t, 4, 2)) {
        const double points = static_cast<double>(d.TripletWord(t, 4)) / kTwipsPerPoint;
        d.AddElement("ShowTripletContent", "Font size: " + FormatNumber(points, "0.0", UserNumberSeparators()));
    }
}

constexpr LayoutRow kFontCharacterSet[] = {
    UnsignedAt("CHSID", 2, 2),
    UnsignedAt("CDPID", 4, 2),
};

// Unlike X'01' it never switches the code page.
constexpr std::string_view kFontCharacterSetText = "CGCSGID";

void DecodeCharacterRotation(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (!TripletHolds(d, t, 2))
        return;
    if (const auto degrees = OrientationDegrees(d.TripletByte(t, 2))) {
        d.AddElement("CharRotation", *degrees);
        d.AddElement("ShowTripletContent", DegreesText("Char rotation: ", *degrees));
    }
}

void DecodeLineDataObjectPositioning(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (!TripletHolds(d, t, 2))
        return;
    const std::uint8_t orientation = d.TripletByte(t, 2);
    d.AddElement("ObjOrientation", orientation);
    // 0 to 3: a quarter turn each.
    if (orientation <= 3)
        d.AddElement("ShowTripletContent", DegreesText("Orientation: ", static_cast<std::int16_t>(orientation * 90)));
}

constexpr LayoutRow kMeasurementUnits[] = {
    ByteAt("UnitBaseX", 2),
    ByteAt("UnitBaseY", 3),
    UnsignedAt("ObjectBaseUnitsX", 4, 2),
    UnsignedAt("ObjectBaseUnitsY", 6, 2),
};

constexpr LayoutRow kAreaSize[] = {
    ByteAt("SizeType", 2),
    UnsignedAt("ObjectSizeX", 3, 3),
    UnsignedAt("ObjectSizeY", 6, 3),
};

// Offset 2 is not read; the origins are unsigned.
constexpr LayoutRow kAreaDefinition[] = {
    UnsignedAt("OriginX", 3, 3),
    UnsignedAt("OriginY", 6, 3),
    UnsignedAt("ObjectSizeX", 9, 3),
    UnsignedAt("ObjectSizeY", 12, 3),
};

constexpr std::string_view kMeasurementUnitsText = "Measurement units";
constexpr std::string_view kAreaSizeText = "Area size";
constexpr std::string_view kAreaDefinitionText = "Area definition";

}  // namespace

std::span<const TripletEntry> FontOrientationTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x1D, &WithinTriplet<DecodeTextOrientation>},
        {0x1F, &WithinTriplet<DecodeFontDescriptorSpecification>},
        {0x20, &WithinTriplet<DecodeFixedTriplet<kFontCharacterSet, kFontCharacterSetText>>},
        {0x26, &WithinTriplet<DecodeCharacterRotation>},
        {0x27, &WithinTriplet<DecodeLineDataObjectPositioning>},
        {0x4B, &WithinTriplet<DecodeFixedTriplet<kMeasurementUnits, kMeasurementUnitsText>>},
        {0x4C, &WithinTriplet<DecodeFixedTriplet<kAreaSize, kAreaSizeText>>},
        {0x4D, &WithinTriplet<DecodeFixedTriplet<kAreaDefinition, kAreaDefinitionText>>},
    };
    return kTriplets;
}

}  // namespace quillmark
