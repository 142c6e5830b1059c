// The Graphics Data Descriptor (GDD): the drawing-order subset, the window
// specification and the set-current-defaults parameters of a graphics object,
// one repetition per self-defining parameter.

#include "decoder/ColorSpecification.h"
#include "decoder/DecoderCore.h"
#include "decoder/DrawingOrders.h"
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
//
// The block at the value cursor c holds a colour specification laid out as
// everywhere else from c - 2 (its colour space at c + 1, the bit counts from
// c + 6, the values from c + 10), except that a highlight colour packs its
// coverage and shading bytes: each follows the one before only when given.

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
    constexpr std::uint8_t kHighlight = 0x06;
    const std::uint8_t space = d.ReadByte(c + 1);
    if (space != kHighlight) {
        AddColorSpecification(d, c - 2, ElementTarget::List);
        return;
    }
    d.AddElement("ColorSpace", space);
    AddHighlight(d, c);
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
    ElementValue rotation = CharacterRotation(d.ReadSigned(c, 2), d.ReadSigned(c + 2, 2));
    if (!rotation.IsEmpty())
        d.AddElement("CharRotation", std::move(rotation));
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
