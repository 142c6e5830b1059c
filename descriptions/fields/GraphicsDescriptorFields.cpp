// The fields of the graphics data descriptor (and the attributes a graphics
// descriptor triplet shares with it): coded attribute values by name, the
// resolution, and the normal and current line widths, which stay in force
// in the measurement units of the field for the drawing orders that follow.
#include <string>

#include "decoder/ConcatText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/RecordWalk.h"
#include "descriptions/values/GraphicsValueNames.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Turns the attribute values of a graphics descriptor into labelled property lines. Values with a
// fixed layout are described by rows that tie an element to its label, its value names and its
// line form, while the resolution and the two line widths go through handler functions that
// compute their text. The two width handlers also change the units held in the walk's context, so
// their effect goes beyond the line they write. The tables are handed out as spans by the two
// functions at the end.
constexpr ValueName kTypeNames[] = {
    {1, txtElementList},
    {2, txtGenerator},
    {0x21, txtCurrentDefaultsSpecification},
    {0xF6, txtDrawingSpaceSpecification},
    {0xF7, txtDrawingOrderSubset2},
};
constexpr ValueName kPictureDimensionNames[] = {{0, txtNotAbsoluteNotDefined}};
constexpr ValueName kSymmetricNames[] = {{0, txtSymmetric}, {1, txtNonSymmetric120X144}};
constexpr ValueName kSubtypeNames[] = {
    {0, txtDrawingAttributes},  {1, txtLineAttributes},  {2, txtCharacterAttributes}, {3, txtMarkerAttributes},
    {4, txtPatternAttributes},  {0x0B, txtArcParameters}, {0x10, txtProcessColor},    {0x11, txtNormalLineWidth2},
};
constexpr ValueName kForegroundMixNames[] = {{2, txtOverpaintOpaque}};
constexpr ValueName kBackgroundMixNames[] = {{5, txtLeaveAloneTransparent}};
// Shared by the MSID and PatternSID rows: 0 gives the word for default, and their NamedOrPlain
// form leaves other numbers as they are.
constexpr ValueName kDefaultNames[] = {{0, txtDefault}};

// A NamedOrText row carries in otherText what is shown for a value its names do not list.
// GeoFormat and PicturePS list no names, so otherText is their one text.
constexpr FieldLine kLines[] = {
    {.element = "Type", .label = txtType, .names = kTypeNames},
    {.element = "GeoFormat", .label = txtUsedCoordinateFormat, .form = NamedOrText, .otherText = txt16BitHighByteFirst},
    {.element = "PicturePS", .label = txtPicturePresentationSpace, .form = NamedOrText, .otherText = ": 2-D"},
    {.element = "PictureDimension", .label = txtPictureDimension, .names = kPictureDimensionNames,
     .form = NamedOrText, .otherText = txtAbsoluteDefined},
    {.element = "Symmetric", .label = txtBildsymmetrie, .names = kSymmetricNames},
    {.element = "Subtype", .label = txtSubtype, .names = kSubtypeNames},
    {.element = "ForegroundMix", .label = txtMixingOfForegroundColors, .names = kForegroundMixNames,
     .form = NamedOrText, .otherText = txtDefault},
    {.element = "BackgroundMix", .label = txtMixingOfBackgroundColors, .names = kBackgroundMixNames,
     .form = NamedOrText, .otherText = txtDefault},
    {.element = "LineType", .label = txtLineType, .names = graphics_values::kLineTypes},
    {.element = "LineEnd", .label = txtLineEndType, .names = graphics_values::kLineEnds},
    {.element = "LineJoin", .label = txtLineJoinType, .names = graphics_values::kLineJoins},
    {.element = "CharDirection", .label = txtCharacterDirection, .names = graphics_values::kCharDirections},
    {.element = "Precision", .label = txtPrecision, .names = graphics_values::kPrecisions},
    {.element = "MSID", .label = txtBulletCharacterSet, .names = kDefaultNames, .form = NamedOrPlain},
    {.element = "MarkerSymbol", .label = txtBullet, .names = graphics_values::kMarkerSymbols},
    {.element = "PatternSID", .label = txtPatternSet, .names = kDefaultNames, .form = NamedOrPlain},
    {.element = "PatternSymbol", .label = txtPatternSymbol, .names = graphics_values::kPatternSymbols},
};

constexpr std::string_view kLineWidthPattern = "0.00##";

void Resolution(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    // Zero is caught before formatting, so the line says that no resolution is specified instead
    // of "0 x 0 ppi".
    if (value.AsDouble() == 0.0) {
        c.PropertyLine(c.Text(txtResolutionXY), c.Text(txtNotSpecified2));
        return;
    }
    const std::string number = c.PlainDecimal(value);
    // One value serves both axes: 240 is written as "240 x 240 ppi".
    c.PropertyLine(c.Text(txtResolutionXY), ConcatText({number, " x ", number, " ppi"}));
}

void NormalLineWidth(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    const std::int32_t v = value.AsLong();
    // The cast keeps the fraction, since an integer division would give 0 for every width from 0
    // to 1439. A value of 720 becomes 0.5 inch. The result is stored first because the line below
    // reads it back from the units.
    c.units.sngNormalLineWidth = static_cast<float>(v) / 1440.0f;
    c.PropertyLine(c.Text(txtNormalLineWidth),
                   ConcatText({FormatNumber(c.units.sngNormalLineWidth, kLineWidthPattern, c.separators), " ",
                               c.Text(txtInch), " (", std::to_string(v), "/1440)"}));
}

void LineWidth(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    const std::int32_t v = value.AsLong();
    // Runs before the test for zero, so a width of 0 also updates the units although its line
    // shows no number.
    SetCurrentLineWidth(c.units, c.settings.sngNormalLineWidth, v);
    if (v == 0) {
        c.PropertyLine(c.Text(txtLineWidth), c.Text(txtDrawingDefault));
        return;
    }
    // The inches come from the units that SetCurrentLineWidth has just updated, not from v, so
    // this line must stay below that call.
    c.PropertyLine(c.Text(txtLineWidth),
                   ConcatText({FormatNumber(c.units.sngCurrentLineWidth, kLineWidthPattern, c.separators), " ",
                               c.Text(txtInch)}));
}

constexpr RecordRule kRules[] = {
    {"Resolution", Resolution},
    {"NormalLineWidth", NormalLineWidth},
    {"LineWidth", LineWidth},
};

}  // namespace

// The span points into a constexpr array of static storage, so callers may keep it for the whole
// run.
std::span<const FieldLine> GraphicsDescriptorFieldLines() { return kLines; }
std::span<const RecordRule> GraphicsDescriptorFieldRules() { return kRules; }

}  // namespace quillmark
