// The Graphics Data Descriptor (GDD): the drawing-order subset, the window
// specification and the set-current-defaults parameters of a graphics object,
// one repetition per self-defining parameter.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

#include <cmath>
#include <span>

namespace quillmark {

namespace {

constexpr std::uint8_t kDrawingOrderSubset = 0xF7;
constexpr std::uint8_t kWindowSpecification = 0xF6;
constexpr std::uint8_t kSetCurrentDefaults = 0x21;

// ---- Drawing-order subset and window specification ------------------------

void DecodeDrawingOrderSubset(DecoderCore& d, std::int32_t p)
{
    const std::uint8_t subset = d.ReadByte(p + 2);
    const std::uint8_t level = d.ReadByte(p + 5);
    if (subset == 0xB0)
        d.AddElement("DOSubset", "DR/2V0");
    else if (subset == 0xB8 && level == 0x02)
        d.AddElement("DOSubset", "GRS2");
    else if (subset == 0xB8 && level == 0x03)
        d.AddElement("DOSubset", "GRS3");
    d.AddElement("GeoFormat", d.ReadUnsigned(p + 8, d.ReadByte(p + 7)));
}

void DecodeWindowSpecification(DecoderCore& d, std::int32_t p)
{
    d.AddElement("PicturePS", d.ReadBit(p + 2, 0));
    d.AddElement("PictureDimension", d.ReadBit(p + 2, 1));
    const bool symmetric = d.ReadBit(p + 2, 4) && !d.ReadBit(p + 2, 3);
    d.AddElement("Symmetric", static_cast<std::int16_t>(symmetric ? 1 : 0));
    if (!symmetric)
        d.AddElement("Resolution", d.ReadUnsigned(p + 10, 2) / 10.0);
    static constexpr LayoutRow kRest[] = {
        ByteAt("UnitBaseX", 5),
        ByteAt("UnitBaseY", 5),  // one unit base for both directions
        UnsignedAt("PageBaseUnitsX", 6, 2),
        UnsignedAt("PageBaseUnitsY", 8, 2),
        SignedAt("LeftMargin", 12, 2),
        SignedAt("RightMargin", 14, 2),
        SignedAt("BottomMargin", 16, 2),
        SignedAt("TopMargin", 18, 2),
    };
    AddLayout(d, p, kRest);
}

// ---- Process colour ----------------------------------------------------------

// A component value as a percentage of its range (`range` is the largest
// value the component's bits can hold), rounded half to even. An empty range
// (a bit count of 0) gives 0.
std::int16_t Percentage(std::int32_t value, double range)
{
    if (range <= 0.0)
        return 0;
    return static_cast<std::int16_t>(std::nearbyint(value / range * 100.0));
}

// 2 to the power of a bit count: the number of values the bits hold.
double Steps(int bits) { return std::pow(2.0, bits); }

struct Component {
    std::string_view bitsName;
    std::string_view valueName;
};

constexpr Component kRgb[] = {
    {"RedBits", "IntensityRed"}, {"GreenBits", "IntensityGreen"}, {"BlueBits", "IntensityBlue"}};
constexpr Component kCmyk[] = {{"CyanBits", "IntensityCyan"},
                               {"MagentaBits", "IntensityMagenta"},
                               {"YellowBits", "IntensityYellow"},
                               {"BlackBits", "IntensityBlack"}};

// Bit counts from c + 6, each with its "Steps", then the values from c + 10,
// one byte each, each with its "Intensity".
void AddComponents(DecoderCore& d, std::int32_t c, std::span<const Component> components)
{
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::uint8_t bits = d.ReadByte(c + 6 + static_cast<std::int32_t>(i));
        d.AddElement(components[i].bitsName, bits);
        d.AddElement("Steps", Steps(bits));
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::uint8_t bits = d.ReadByte(c + 6 + static_cast<std::int32_t>(i));
        const std::uint8_t value = d.ReadByte(c + 10 + static_cast<std::int32_t>(i));
        d.AddElement(components[i].valueName, value);
        d.AddElement("Intensity", Percentage(value, Steps(bits) - 1.0));
    }
}

void AddCieLab(DecoderCore& d, std::int32_t c)
{
    const std::uint8_t lumBits = d.ReadByte(c + 6);
    const std::uint8_t aBits = d.ReadByte(c + 7);
    const std::uint8_t bBits = d.ReadByte(c + 8);
    d.AddElement("LumBits", lumBits);
    d.AddElement("Steps", Steps(lumBits));
    d.AddElement("ChromABits", aBits);
    d.AddElement("Steps", Steps(aBits));
    d.AddElement("ChromBBits", bBits);
    d.AddElement("Steps", Steps(bBits));
    const std::uint8_t luminance = d.ReadByte(c + 10);
    d.AddElement("Luminance", luminance);
    d.AddElement("EqualsColorValue", Percentage(luminance, Steps(lumBits) - 1.0));
    // The chrominances are signed: their range is half that of their bits.
    const std::int32_t a = d.ReadSigned(c + 11, 1);
    d.AddElement("ChrominanceA", a);
    d.AddElement("EqualsColorValue", Percentage(a, aBits == 0 ? 0.0 : Steps(aBits - 1) - 1.0));
    const std::int32_t b = d.ReadSigned(c + 12, 1);
    d.AddElement("ChrominanceB", b);
    d.AddElement("EqualsColorValue", Percentage(b, bBits == 0 ? 0.0 : Steps(bBits - 1) - 1.0));
}

void AddHighlight(DecoderCore& d, std::int32_t c)
{
    d.AddElement("HighlightColor", d.ReadUnsigned(c + 10, 2));
    std::int32_t next = c + 12;
    if (d.ReadByte(c + 7) == 0) {
        d.AddElement("Intensity", std::int16_t{100});
    } else {
        d.AddElement("Intensity", d.ReadByte(next));
        ++next;
    }
    if (d.ReadByte(c + 8) == 0)
        d.AddElement("Shading", std::int16_t{0});
    else
        d.AddElement("Shading", d.ReadByte(next));
}

// The process colour block at the value cursor c.
void AddProcessColour(DecoderCore& d, std::int32_t c)
{
    const std::uint8_t space = d.ReadByte(c + 1);
    d.AddElement("ColorSpace", space);
    switch (space) {
    case 0x01: AddComponents(d, c, kRgb); break;
    case 0x04: AddComponents(d, c, kCmyk); break;
    case 0x06: AddHighlight(d, c); break;
    case 0x08: AddCieLab(d, c); break;
    case 0x40: d.AddElement("Color", d.ReadUnsigned(c + 10, 2)); break;
    default: break;
    }
}

// ---- Set current defaults ------------------------------------------------------

enum class Value : std::uint8_t {
    Byte,              // one byte
    UnsignedWord,      // Long from two bytes, unsigned
    SignedWord,        // Long from two bytes, signed
    ByteTimes256,      // Long: the byte times 256
    SignedPair,        // two Longs from two signed words
    CharacterAngle,    // "CharRotation" from two signed words
    ProcessColour,     // the process colour block, the rest of the parameter
};

// One attribute of a set: its mask bit, the bytes its value takes, its elements.
struct Attribute {
    std::int8_t maskBit;
    std::int8_t width;
    Value value;
    std::string_view name;
    std::string_view secondName = {};
};

constexpr Attribute kColourAndMixes[] = {
    {0, 2, Value::UnsignedWord, "Color"},
    {2, 1, Value::Byte, "ForegroundMix"},
    {3, 1, Value::Byte, "BackgroundMix"},
};
constexpr Attribute kLine[] = {
    {0, 1, Value::Byte, "LineType"},
    {1, 1, Value::ByteTimes256, "LineWidth"},
    {2, 1, Value::Byte, "LineEnd"},
    {3, 1, Value::Byte, "LineJoin"},
};
constexpr Attribute kCharacter[] = {
    {0, 4, Value::CharacterAngle, "CharRotation"},
    {1, 4, Value::SignedPair, "CellWidth", "CellHeight"},
    {2, 1, Value::Byte, "CharDirection"},
    {3, 1, Value::Byte, "Precision"},
    {4, 1, Value::Byte, "CHSID"},
};
constexpr Attribute kMarker[] = {
    {1, 4, Value::SignedPair, "MarkerCellWidth", "MarkerCellHeight"},
    {3, 1, Value::Byte, "Precision"},
    {4, 1, Value::Byte, "MSID"},
    {7, 1, Value::Byte, "MarkerSymbol"},
};
constexpr Attribute kPattern[] = {
    {4, 1, Value::Byte, "PatternSID"},
    {7, 1, Value::Byte, "PatternSymbol"},
    {11, 4, Value::SignedPair, "PatternRefPointX", "PatternRefPointY"},
};
constexpr Attribute kArc[] = {
    {0, 2, Value::SignedWord, "MajorX"},
    {1, 2, Value::SignedWord, "MinorY"},
    {2, 2, Value::SignedWord, "MinorX"},
    {3, 2, Value::SignedWord, "MajorY"},
};
constexpr Attribute kProcessColour[] = {
    {0, 1, Value::Byte, "ForegroundMix"},
    {1, 1, Value::Byte, "BackgroundMix"},
    {2, 0, Value::ProcessColour, {}},
};
constexpr Attribute kNormalLineWidth[] = {
    {0, 2, Value::SignedWord, "NormalLineWidth"},
};

struct AttributeSet {
    std::uint8_t code;
    std::span<const Attribute> attributes;
};

constexpr AttributeSet kAttributeSets[] = {
    {0x00, kColourAndMixes}, {0x01, kLine}, {0x02, kCharacter},      {0x03, kMarker},
    {0x04, kPattern},        {0x0B, kArc},  {0x10, kProcessColour}, {0x11, kNormalLineWidth},
};

// The character angle (x, y) as a rotation; an angle off the axes adds nothing.
void AddCharacterAngle(DecoderCore& d, std::int32_t c)
{
    const std::int32_t x = d.ReadSigned(c, 2);
    const std::int32_t y = d.ReadSigned(c + 2, 2);
    if (x == 0 && y == 0)
        d.AddElement("CharRotation", "Default");
    else if (y == 0)
        d.AddElement("CharRotation", static_cast<std::int16_t>(x > 0 ? 0 : 180));
    else if (x == 0)
        d.AddElement("CharRotation", static_cast<std::int16_t>(y > 0 ? 90 : 270));
}

void AddAttribute(DecoderCore& d, const Attribute& attribute, std::int32_t c)
{
    switch (attribute.value) {
    case Value::Byte: d.AddElement(attribute.name, d.ReadByte(c)); break;
    case Value::UnsignedWord: d.AddElement(attribute.name, d.ReadUnsigned(c, 2)); break;
    case Value::SignedWord: d.AddElement(attribute.name, d.ReadSigned(c, 2)); break;
    case Value::ByteTimes256: d.AddElement(attribute.name, std::int32_t{d.ReadByte(c)} * 256); break;
    case Value::SignedPair:
        d.AddElement(attribute.name, d.ReadSigned(c, 2));
        d.AddElement(attribute.secondName, d.ReadSigned(c + 2, 2));
        break;
    case Value::CharacterAngle: AddCharacterAngle(d, c); break;
    case Value::ProcessColour: AddProcessColour(d, c); break;
    }
}

void DecodeSetCurrentDefaults(DecoderCore& d, std::int32_t p)
{
    const std::uint8_t code = d.ReadByte(p + 2);
    d.AddElement("Subtype", code);
    const bool valuesFollow = d.ReadBit(p + 5, 0);
    d.AddElement("AllDefault", !valuesFollow);
    if (!valuesFollow)
        return;
    for (const AttributeSet& set : kAttributeSets) {
        if (set.code != code)
            continue;
        // The values of the attributes whose mask bit is set, one after the other.
        std::int32_t c = p + 6;
        for (const Attribute& attribute : set.attributes) {
            if (!d.ReadBit(p + 3, attribute.maskBit))
                continue;
            AddAttribute(d, attribute, c);
            c += attribute.width;
        }
    }
}

// ---- The field -------------------------------------------------------------------

void DecodeGraphicsDataDescriptor(DecoderCore& d)
{
    for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
        const std::int32_t p = d.lngPos;
        const std::int32_t size = d.ReadByte(p + 1) + 2;
        const std::uint8_t type = d.ReadByte(p);
        AddRepetitionMark(d, "BeginRepetition", r);
        d.AddElement("Length", size);
        d.AddElement("Type", type);
        switch (type) {
        case kDrawingOrderSubset: DecodeDrawingOrderSubset(d, p); break;
        case kWindowSpecification: DecodeWindowSpecification(d, p); break;
        case kSetCurrentDefaults: DecodeSetCurrentDefaults(d, p); break;
        default: break;
        }
        AddRepetitionMark(d, "EndRepetition", r);
        d.lngPos = p + size;
    }
}

}  // namespace

std::span<const FieldEntry> GraphicsDataDescriptorFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xA6, 0xBB, "GDD", "Graphics Data Descriptor", &DecodeGraphicsDataDescriptor},
    };
    return kFields;
}

}  // namespace quillmark
