// Units, sizes, positions and rotations. The descriptors declare a unit base
// and a number of units per unit base for each axis; these become the page
// and object resolutions of the process, with which every later size, origin
// and margin is shown in the user's unit too.
#include <string>

#include "descriptions/CaptionMarkup.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/NumberFormat.h"
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;
using enum MeasureAxis;

// Turns the unit, size, position and rotation elements of a record into property lines along two
// routes. Elements whose text depends on their own value and perhaps a resolution are rows of a
// field table, while those that need arithmetic, checks or memory have a rule with its own
// function. The unit base rules leave their value in the record walk, the units rules read it
// there to work out units per inch, and the result goes into the context's page or object
// resolution. A unit base therefore has to be handled before the units of the same axis, and both
// before the sizes measured with them.
constexpr std::string_view kSizePattern = "###,###,##0";
constexpr std::string_view kMarginPattern = "#,##0";
constexpr std::string_view kUnitsPattern = "#,##0";
constexpr std::string_view kOutlineUnitsPattern = "###,###,##0";

// ---- Measured and unmeasured sizes, mappings, section ----

constexpr ValueName kPageSizeNames[] = {
    {0, txtNotSpecified2},
    {65'535, txtDefault},
    {16'777'215, txtDefault},
    {-1, txtDefault},
};
// Shorter than the page size names on purpose of meaning: 0 and 65'535 have no name here, because
// an origin of 0 is an ordinary position and not a size left unspecified.
constexpr ValueName kOriginNames[] = {
    {16'777'215, txtDefault},
    {-1, txtDefault},
};
// Here 0 has a text of its own, and -1 has no name, unlike in the page sizes.
constexpr ValueName kCellSizeNames[] = {
    {0, txtNoImageCell},
    {65'535, txtDefault},
    {16'777'215, txtDefault},
};
// Without a name for 0 or 16'777'215, such a fill rectangle is written as a plain number in the
// size pattern.
constexpr ValueName kFillRectangleNames[] = {
    {65'535, txtDefault},
};
// The value counts thousandths of a pel per point, so 1'000 is one to one. It is the one mapping
// with a name; the rest take the other text of their line.
constexpr ValueName kMappingNames[] = {
    {1'000, {": 1:1 (1 ", txtPoint, " = 1 ", txtPel, ")"}},
};
// As the other text of MapX and MapY this stands for whatever is not 1'000, so 500 and 2'000 both
// read as 1:2.
constexpr ValueText kHalfMapping = {": 1:2 (1 ", txtPoint, " = 2 ", txtPel, ")"};
constexpr ValueName kSectionNames[] = {
    {0, ": 0 (SBCS)"},
};
// Shared by unit base 0 and by the two outline base lines. Those have no names, so they show ten
// inches for whatever value the element holds, in step with DeclareUnits, which also ignores the
// declared base for outlines.
constexpr ValueText kTenInches = {": 10 ", txtInch};

// The axis of a measured line picks the resolution it is converted with: page sizes, origins and
// margins use the page axes, object sizes and content origins the object axes. A wrong axis still
// gives a plausible number, only a wrong one, whenever page and object resolutions differ. Cell
// sizes and fill rectangles have no axis and are written as bare numbers.
constexpr FieldLine kLines[] = {
    {.element = "PageSizeX", .label = txtSizeInXDirection, .names = kPageSizeNames, .form = Measured,
     .pattern = kSizePattern, .axis = PageX},
    {.element = "PageSizeY", .label = txtSizeInYDirection, .names = kPageSizeNames, .form = Measured,
     .pattern = kSizePattern, .axis = PageY},
    {.element = "ObjectSizeX", .label = txtSizeInXDirection2, .names = kPageSizeNames, .form = Measured,
     .pattern = kSizePattern, .axis = ObjectX},
    {.element = "ObjectSizeY", .label = txtSizeInYDirection2, .names = kPageSizeNames, .form = Measured,
     .pattern = kSizePattern, .axis = ObjectY},
    {.element = "OriginX", .label = txtOriginXAxis, .names = kOriginNames, .form = Measured, .pattern = kSizePattern,
     .axis = PageX},
    {.element = "OriginY", .label = txtOriginYAxis, .names = kOriginNames, .form = Measured, .pattern = kSizePattern,
     .axis = PageY},
    {.element = "ContentOriginX", .label = txtOriginOfContentsXAxis, .names = kOriginNames, .form = Measured,
     .pattern = kSizePattern, .axis = ObjectX},
    {.element = "ContentOriginY", .label = txtOriginOfContentsYAxis, .names = kOriginNames, .form = Measured,
     .pattern = kSizePattern, .axis = ObjectY},
    {.element = "LeftMargin", .label = txtLeftMargin2, .form = Measured, .pattern = kMarginPattern, .axis = PageX},
    {.element = "RightMargin", .label = txtRightMargin, .form = Measured, .pattern = kMarginPattern, .axis = PageX},
    {.element = "BottomMargin", .label = txtBottomMargin, .form = Measured, .pattern = kMarginPattern, .axis = PageY},
    {.element = "TopMargin", .label = txtTopMargin, .form = Measured, .pattern = kMarginPattern, .axis = PageY},

    {.element = "CellSizeX", .label = txtImageCellSizeInX, .names = kCellSizeNames, .form = NamedOrPattern,
     .pattern = kSizePattern},
    {.element = "CellSizeY", .label = txtImageCellSizeInY, .names = kCellSizeNames, .form = NamedOrPattern,
     .pattern = kSizePattern},
    {.element = "DefCellSizeX", .label = txtDefaultImageCellSizeIn, .names = kCellSizeNames, .form = NamedOrPattern,
     .pattern = kSizePattern},
    {.element = "DefCellSizeY", .label = txtDefaultImageCellSizeIn2, .names = kCellSizeNames, .form = NamedOrPattern,
     .pattern = kSizePattern},
    {.element = "FillRectangleX", .label = txtSizeOfFillRectangleIn, .names = kFillRectangleNames,
     .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "FillRectangleY", .label = txtSizeOfFillRectangleIn2, .names = kFillRectangleNames,
     .form = NamedOrPattern, .pattern = kSizePattern},

    {.element = "MapX", .label = txtMappingInXDirection, .names = kMappingNames, .form = NamedOrText,
     .otherText = kHalfMapping},
    {.element = "MapY", .label = txtMappingInYDirection, .names = kMappingNames, .form = NamedOrText,
     .otherText = kHalfMapping},
    {.element = "ShapeUnitBaseX", .label = txtOutlineBaseUnitXAxis, .form = NamedOrText, .otherText = kTenInches},
    {.element = "ShapeUnitBaseY", .label = txtOutlineBaseUnitYAxis, .form = NamedOrText, .otherText = kTenInches},
    {.element = "SectionID", .label = txtDoublebyteSectionID, .names = kSectionNames, .form = NamedOrPlain},
};

// ---- Unit bases ----

constexpr ValueName kUnitBaseNames[] = {
    {0, kTenInches},
    {1, {": 10 ", txtCentimeter}},
    {2, txtRelative},
};
// The code of the centimetre base in kUnitBaseNames; the two must stay equal. UnitsPerInch
// compares with this value alone, so base 2 (relative) is reckoned like ten inches.
constexpr std::int64_t kTenCentimetres = 1;

// Kept out of kLines because the value must also be stored in the walk; the UnitBaseX rule writes
// this line and then does so.
constexpr FieldLine kUnitBaseX{.element = "UnitBaseX", .label = txtBaseUnitXAxis, .names = kUnitBaseNames};
constexpr FieldLine kUnitBaseY{.element = "UnitBaseY", .label = txtBaseUnitYAxis, .names = kUnitBaseNames};

// ---- Units per unit base ----

// Units per inch from units per unit base: small numbers as they are, else
// per ten inches (or, for a base of ten centimetres, per 25.4 centimetres),
// rounded to the nearest whole number, halves to the even one.
std::int32_t UnitsPerInch(std::int64_t units, std::int64_t unitBase)
{
    // Division would lose such small values: 4 per ten inches would round to 0. Zero and negative
    // numbers leave here too, so the rounding below works on positive numbers only.
    if (units < 10)
        return static_cast<std::int32_t>(units);
    // An inch is 2.54 centimetres, so units per ten centimetres times 254 / 1'000 are units per
    // inch. 5'669 units give 1'439'926 / 1'000, that is 1'439 with a remainder of 926, rounded up
    // to 1'440. The multiplication comes before the division to keep the fraction.
    const std::int64_t numerator = unitBase == kTenCentimetres ? units * 254 : units;
    // Must be chosen by the same test as the numerator. On the inch side 14'400 units / 10 give
    // 1'440.
    const std::int64_t denominator = unitBase == kTenCentimetres ? 1'000 : 10;
    std::int64_t quotient = numerator / denominator;
    // Doubling the remainder compares it with one half without fractions or floating point.
    const std::int64_t twiceRemainder = 2 * (numerator % denominator);
    // An exact half moves only an odd quotient: 2'405 gives 240 remainder 5 and stays 240, 2'415
    // gives 241 remainder 5 and becomes 242.
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        ++quotient;
    return static_cast<std::int32_t>(quotient);
}

// Says which of the two unit bases in the walk a declaration is reckoned with; the resolution it
// fills is named separately.
enum class Axis : std::uint8_t { X, Y };

// What differs between the elements that declare units. One row is enough for DeclareUnits to
// write the line and set the resolution, so the steps exist once.
struct UnitsDeclaration {
    std::string_view element;
    TextVariable label;
    std::string_view pattern;
    // A pointer to member, not an address: it names the field, and DeclareUnits applies it to the
    // units of the context at hand.
    std::int32_t MeasurementUnits::*resolution;
    Axis axis;
    bool outline = false;  // outline units: 0 declares nothing; always per ten inches
};

// Image points and outline units fill the same object resolutions as the object units, so the last
// of them in the record decides how later object sizes are converted. Each row also needs its
// entry in kRules, which takes element name and function by the same index; a row without one is
// never reached.
constexpr UnitsDeclaration kDeclarations[] = {
    {"PageBaseUnitsX", txtUnitsPerUnitBaseX, kUnitsPattern, &MeasurementUnits::intPageUnitsPerInchX, Axis::X},
    {"PageBaseUnitsY", txtUnitsPerUnitBaseY, kUnitsPattern, &MeasurementUnits::intPageUnitsPerInchY, Axis::Y},
    {"ObjectBaseUnitsX", txtUnitsPerUnitBaseX2, kUnitsPattern, &MeasurementUnits::intObjectUnitsPerInchX, Axis::X},
    {"ObjectBaseUnitsY", txtUnitsPerUnitBaseY2, kUnitsPattern, &MeasurementUnits::intObjectUnitsPerInchY, Axis::Y},
    {"BasePixelX", txtImagePointsPerUnitBase, kUnitsPattern, &MeasurementUnits::intObjectUnitsPerInchX, Axis::X},
    {"BasePixelY", txtImagePointsPerUnitBase2, kUnitsPattern, &MeasurementUnits::intObjectUnitsPerInchY, Axis::Y},
    {"ShapeUnitsX", txtUnitsPerOutlineUnitBase, kOutlineUnitsPattern, &MeasurementUnits::intObjectUnitsPerInchX,
     Axis::X, true},
    {"ShapeUnitsY", txtUnitsPerOutlineUnitBase2, kOutlineUnitsPattern, &MeasurementUnits::intObjectUnitsPerInchY,
     Axis::Y, true},
};

// The row is a template argument because a rule's function receives just the walk and the value.
// Each index yields a function of its own that already knows its row.
template <std::size_t I>
void DeclareUnits(RecordWalk& w, const ElementValue& value)
{
    constexpr const UnitsDeclaration& declaration = kDeclarations[I];
    DescriptionContext& c = w.context;
    const std::string_view label = c.Text(declaration.label);
    const std::int64_t units = value.AsInteger();
    // Returns before the resolution is touched, so an earlier object resolution stays in force.
    // Without this test 0 would be stored as the resolution.
    if (declaration.outline && units == 0) {
        c.PropertyLine(label, "Outline");
        return;
    }
    // Read at the moment the units arrive; a base declared afterwards does not change a resolution
    // already worked out.
    const std::int64_t declaredBase = declaration.axis == Axis::X ? w.intUnitBaseX : w.intUnitBaseY;
    // 0 is the code for ten inches. Outline units must not pick up the page or object base still
    // held in the walk.
    const std::int64_t unitBase = declaration.outline ? 0 : declaredBase;
    const std::int32_t resolution = UnitsPerInch(units, unitBase);
    // Stored unformatted and in units per inch whichever base was declared, so later conversions
    // need not know the base.
    c.units.*declaration.resolution = resolution;
    // Shows the declared number and the derived one together: 14'400 units on a base of ten inches
    // are followed by 1'440 DPI in parentheses.
    c.PropertyLine(label, c.FormatNumber(units, declaration.pattern) + "   (" + c.FormatNumber(resolution, "#,##0") +
                              " DPI)");
}

// ---- Offsets and rotations ----

// A text value is the decoder's mark for the default offset.
template <TextVariable Label>
void Offset(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    c.PropertyLine(c.Text(Label), value.IsString() ? std::string(c.Text(txtDefault))
                                                    : c.FormatNumber(value, kSizePattern));
}

// Used where degrees may be followed by minutes; the content and character rotations append the
// sign themselves.
std::string Degrees(std::int64_t degrees) { return PlainDecimal(degrees) + "\u00B0"; }

// Degrees in the top nine bits of the two bytes, minutes in the six bits below.
template <TextVariable Label>
void AxisRotation(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    const std::string_view label = c.Text(Label);
    // Keeps the low two bytes, so a value that arrives as -1 also matches the default test below.
    const std::int64_t orientation = value.AsInteger() & 0xFFFF;
    // Has to come before the split: X'FFFF' would come apart into 511 degrees and 63 minutes and
    // be reported as invalid.
    if (orientation == 0xFFFF) {
        c.PropertyLine(label, c.Text(txtDefault));
        return;
    }
    // Dividing by 128 shifts the nine bits down. X'2D3C' masks to X'2D00', which is 11'520 / 128 =
    // 90 degrees.
    const std::int64_t degrees = (orientation & 0xFF80) / 128;
    // In the same X'2D3C' the mask leaves X'3C', 60 / 2 = 30 minutes. The lowest bit belongs to
    // neither mask and has no effect.
    const std::int64_t minutes = (orientation & 0x007E) / 2;
    // Nine bits reach 511 and six bits 63, so both parts can exceed their range. The limits
    // themselves, 360 and 60, are accepted. A value beyond them yields a content message and a red
    // node but no property line.
    if (degrees > 360 || minutes > 60) {
        c.AddContentMessage("Invalid " + std::string(label) + ": " + Degrees(degrees) + " " + PlainDecimal(minutes) +
                            "'");
        MarkNodeRed(c.nodCurrent);
        return;
    }
    c.PropertyLine(label, minutes == 0 ? Degrees(degrees) : Degrees(degrees) + " " + PlainDecimal(minutes) + "'");
}

// The value is whole degrees already, with no minutes packed in, so it is neither masked nor
// split.
template <TextVariable Label>
void ContentRotation(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    const std::string_view label = c.Text(Label);
    // Here X'FFFF' is an error, whereas AxisRotation takes it as the default. The property line is
    // still written, beside the message and the red node.
    if (value.AsInteger() == 65'535) {
        c.PropertyLine(label, c.Text(txtInvalid));
        c.AddContentMessage(std::string(label) + ": " + std::string(c.Text(txtInvalid)));
        MarkNodeRed(c.nodCurrent);
        return;
    }
    c.PropertyLine(label, c.PlainDecimal(value) + "\u00B0");
}

// A text is the decoder's own word for a rotation it does not map.
void CharRotation(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    // The sign goes with numbers only; after a word it would make no sense.
    c.PropertyLine(c.Text(txtCharacterRotation), c.PlainDecimal(value) + (value.IsString() ? "" : "\u00B0"));
}

// The unit bases are here for the value they leave in the walk, which stays until the next
// UnitBaseX or UnitBaseY replaces it. The entries for declarations take their name from
// kDeclarations, so name and function cannot drift apart.
constexpr RecordRule kRules[] = {
    {"UnitBaseX",
     [](RecordWalk& w, const ElementValue& v) {
         WriteFieldLine(w.context, kUnitBaseX, v);
         w.intUnitBaseX = v.AsInteger();
     }},
    {"UnitBaseY",
     [](RecordWalk& w, const ElementValue& v) {
         WriteFieldLine(w.context, kUnitBaseY, v);
         w.intUnitBaseY = v.AsInteger();
     }},
    {kDeclarations[0].element, DeclareUnits<0>},
    {kDeclarations[1].element, DeclareUnits<1>},
    {kDeclarations[2].element, DeclareUnits<2>},
    {kDeclarations[3].element, DeclareUnits<3>},
    {kDeclarations[4].element, DeclareUnits<4>},
    {kDeclarations[5].element, DeclareUnits<5>},
    {kDeclarations[6].element, DeclareUnits<6>},
    {kDeclarations[7].element, DeclareUnits<7>},
    {"OffsetX", Offset<txtOffsetInXDirection>},
    {"OffsetY", Offset<txtOffsetInYDirection>},
    {"RotationX", AxisRotation<txtRotationXAxisClockwise>},
    {"RotationY", AxisRotation<txtRotationYAxisClockwise>},
    {"ContentRotationX", ContentRotation<txtRotationXAxisContents>},
    {"ContentRotationY", ContentRotation<txtRotationYAxisContents>},
    {"CharRotation", CharRotation},
};

}  // namespace

// The span views a constant array of static lifetime, so callers may keep it without copying.
std::span<const FieldLine> UnitFieldLines() { return kLines; }
std::span<const RecordRule> UnitFieldRules() { return kRules; }

}  // namespace quillmark
