// How a page, an included object or a document is presented: X'68' Medium
// Orientation, X'6C' Resource Object Include, X'6D' Extension Font Base,
// X'70' Presentation Space Reset Mixing, X'71' Presentation Space Mixing
// Rules, X'73' IMM Insertion, X'74' Toner Saver, X'75' Color Fidelity, X'78'
// Font Fidelity, X'79' Metric Adjustment, X'7C' Page Count control, X'7F'
// Margin Definition, X'80' Attribute Qualifier, X'81' Page Position
// Information, X'82' Parameter Value, X'83' Presentation Control and X'84'
// Font Resolution and Metric Technology.
//
// Most of them are a few fixed fields; those stand in one layout table. The
// others have a decoder of their own.

#include "decoder/DecoderCore.h"
#include "decoder/TripletRegistry.h"

#include <array>
#include <optional>
#include <string_view>

namespace quillmark {

namespace {

// ---- Triplets of fixed fields -------------------------------------------------------

enum class FieldKind : std::uint8_t {
    None,      // the end of a layout
    Byte,      // the byte at the offset
    Word,      // the unsigned two-byte value at the offset (Long)
    SignedWord,  // the signed two-byte value at the offset (Long)
    Unsigned,  // the four-byte value at the offset, top bit dropped (Long)
    Bit,       // bit `bit` of the byte at the offset (Boolean)
    Present,   // True: the triplet is there
};

struct FixedField {
    std::string_view element;
    FieldKind kind = FieldKind::None;
    std::int8_t offset = 0;
    std::int8_t bit = 0;
};

struct FixedLayout {
    std::uint8_t id;
    std::string_view content;  // "ShowTripletContent"
    std::array<FixedField, 7> fields;
};

constexpr FixedLayout kFixedLayouts[] = {
    {0x68, "Medium orientation", {{{"MediumOrientation", FieldKind::Byte, 2}}}},
    {0x6D, "Extension font base", {{{"CHSID", FieldKind::Word, 2}}}},
    {0x70, "PS reset mixing", {{{"Overprint", FieldKind::Bit, 2, 0}}}},
    {0x73, "IMM insertation", {{{"IMMInsertation", FieldKind::Present}}}},
    {0x74, "Toner saver", {{{"TonerSaver", FieldKind::Byte, 3}}}},
    {0x78, "Font fidelity", {{{"FontNotAvailable", FieldKind::Byte, 2}}}},
    {0x79,
     "Metric adjustments",
     {{{"UnitBase", FieldKind::Byte, 2},
       {"ObjectBaseUnitsX", FieldKind::Word, 3},
       {"ObjectBaseUnitsY", FieldKind::Word, 5},
       {"UniCharIncHorz", FieldKind::Word, 7},
       {"UniCharIncVert", FieldKind::Word, 9},
       {"BaselineAdjustHorz", FieldKind::SignedWord, 11},
       {"BaselineAdjustVert", FieldKind::SignedWord, 13}}}},
    {0x7C,
     "Page count control",
     {{{"InitPageNum", FieldKind::Word, 2},
       {"CountControl", FieldKind::Byte, 5},
       {"CountMODCA", FieldKind::Bit, 6, 0},
       {"CountConstant", FieldKind::Bit, 6, 1}}}},
    {0x80, "Document attributes", {{{"Instance", FieldKind::Unsigned, 2}, {"Level", FieldKind::Unsigned, 6}}}},
    {0x81, "PGP repeating group", {{{"UsePGP", FieldKind::Byte, 2}}}},
    {0x83, "Presentation control", {{{"ViewData", FieldKind::Bit, 2, 0}, {"IndexData", FieldKind::Bit, 2, 1}}}},
};

void AddFixedField(DecoderCore& d, const TripletFrame& t, const FixedField& field)
{
    switch (field.kind) {
    case FieldKind::Byte: d.AddElement(field.element, d.TripletByte(t, field.offset)); break;
    case FieldKind::Word: d.AddElement(field.element, d.TripletWord(t, field.offset)); break;
    case FieldKind::SignedWord: d.AddElement(field.element, d.ReadSigned(t.At(field.offset), 2)); break;
    case FieldKind::Unsigned: d.AddElement(field.element, d.ReadUnsigned(t.At(field.offset), 4)); break;
    case FieldKind::Bit: d.AddElement(field.element, d.ReadBit(t.At(field.offset), field.bit)); break;
    case FieldKind::Present: d.AddElement(field.element, true); break;
    case FieldKind::None: break;
    }
}

void DecodeFixedFields(DecoderCore& d, const TripletFrame& t)
{
    for (const FixedLayout& layout : kFixedLayouts) {
        if (layout.id != t.id)
            continue;
        d.AddTripletHeader(t);
        for (const FixedField& field : layout.fields)
            AddFixedField(d, t, field);
        d.AddElement("ShowTripletContent", layout.content);
        return;
    }
}

// ---- Triplets with rules of their own -----------------------------------------------

// The degrees of an orientation's first byte; nothing for any other byte.
std::optional<std::int16_t> OrientationDegrees(std::uint8_t code)
{
    switch (code) {
    case 0x00: return 0;
    case 0x2D: return 90;
    case 0x5A: return 180;
    case 0x87: return 270;
    default: return std::nullopt;
    }
}

void DecodeResourceObjectInclude(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("ObjectType", d.TripletByte(t, 2));
    d.AddElement("Name", d.ReadText(t.At(3), 8));
    // The origin: two signed three-byte offsets.
    d.AddElement("OriginX", d.ReadSigned(t.At(11), 3));
    d.AddElement("OriginY", d.ReadSigned(t.At(14), 3));
    if (t.length >= 18)
        d.AddElement("RotationX", d.TripletWord(t, 17));
    d.AddElement("ShowTripletContent", "Resource inclusion");
}

// Up to four keyword pairs, always the four at offsets 2 to 9; a later pair
// overrides an earlier one with the same keyword.
void DecodeMixingRules(DecoderCore& d, const TripletFrame& t)
{
    static constexpr std::string_view kRuleElements[] = {"MixBonB", "MixBonF", "MixFonB", "MixFonF"};
    constexpr int kFirstKeyword = 0x70;
    d.AddTripletHeader(t);
    std::array<std::int16_t, 4> rules{};
    for (std::int32_t offset = 2; offset <= 8; offset += 2) {
        const int rule = d.TripletByte(t, offset) - kFirstKeyword;
        if (rule >= 0 && rule < std::ssize(rules))
            rules[static_cast<std::size_t>(rule)] = d.TripletByte(t, offset + 1);
    }
    for (std::size_t i = 0; i < rules.size(); ++i)
        d.AddElement(kRuleElements[i], rules[i]);
    d.AddElement("ShowTripletContent", "PS mixing rules");
}

void DecodeColorFidelity(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const bool stop = d.TripletByte(t, 2) == 1;
    d.AddElement("ColorCont", static_cast<std::int16_t>(stop ? 1 : 2));
    d.AddElement("Notification", stop || d.TripletByte(t, 4) == 1);
    if (!stop)
        d.AddElement("ColorSubst", d.TripletByte(t, 6));
    d.AddElement("ShowTripletContent", "Color fidelity");
}

void DecodeMarginDefinition(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (const auto degrees = OrientationDegrees(d.TripletByte(t, 2)))
        d.AddElement("IAxis", *degrees);
    if (const auto degrees = OrientationDegrees(d.TripletByte(t, 4)))
        d.AddElement("BAxis", *degrees);
    d.AddElement("LeftMargin", d.TripletWord(t, 6));
    d.AddElement("TopMargin", d.TripletWord(t, 8));
    d.AddElement("RightMargin", d.TripletWord(t, 10));
    d.AddElement("BottomMargin", d.TripletWord(t, 12));
    d.AddElement("ShowTripletContent", "Margin definition");
}

// The value's type says how it reads: 0, 5 and 6 as text, 1 unsigned, 2
// signed; other types only as hexadecimal.
void DecodeParameterValue(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::uint8_t type = d.TripletByte(t, 3);
    const std::int32_t position = t.At(4);
    const std::int32_t length = t.length - 4;
    d.AddElement("ParmType", type);
    switch (type) {
    case 0:
    case 5:
    case 6: d.AddElement("Content", d.ReadText(position, length)); break;
    case 1: d.AddElement("Content", d.ReadUnsigned(position, length)); break;
    case 2: d.AddElement("Content", d.ReadSigned(position, length)); break;
    default: break;
    }
    d.AddElement("HexCode", d.ReadHex(position, length));
    d.AddElement("ShowTripletContent", "Parameter values");
}

void DecodeMetricTechnology(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    // 0: ten inches; 2: relative units.
    d.AddElement("UnitBaseX", static_cast<std::int16_t>(d.TripletByte(t, 2) == 1 ? 0 : 2));
    d.AddElement("ObjectBaseUnitsX", d.TripletWord(t, 4));
    d.AddElement("ShowTripletContent", "Metric characteristics");
}

}  // namespace

std::span<const TripletEntry> PresentationTriplets()
{
    static constexpr auto kTriplets = [] {
        constexpr TripletEntry kOwnRules[] = {
            {0x6C, &DecodeResourceObjectInclude}, {0x71, &DecodeMixingRules},    {0x75, &DecodeColorFidelity},
            {0x7F, &DecodeMarginDefinition},      {0x82, &DecodeParameterValue}, {0x84, &DecodeMetricTechnology},
        };
        std::array<TripletEntry, std::size(kFixedLayouts) + std::size(kOwnRules)> entries{};
        std::size_t i = 0;
        for (const FixedLayout& layout : kFixedLayouts)
            entries[i++] = {layout.id, &DecodeFixedFields};
        for (const TripletEntry& entry : kOwnRules)
            entries[i++] = entry;
        return entries;
    }();
    return kTriplets;
}

}  // namespace quillmark
