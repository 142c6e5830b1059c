// The values of a font request and of the direction of text: the rotations of
// the Text Orientation triplet, the classes, sizes, flags and architecture of
// the Font Descriptor Specification triplet and of the font descriptor and
// coded font index fields, and the increments and baseline adjustments of the
// Metric Adjustment triplet.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr ValueName kWeightClassNames[] = {
    {0, txtNotSpecified2},      {1, ": Ultra-light"}, {2, ": Extra-light"}, {3, ": Light"},
    {4, ": Semi-light"},        {5, ": Medium (normal)"}, {6, ": Semi-bold"}, {7, ": Bold"},
    {8, ": Extra-bold"},        {9, ": Ultra-bold"},
};

constexpr ValueName kWidthClassNames[] = {
    {0, txtNotSpecified2},      {1, ": Ultra-condensed"}, {2, ": Extra-condensed"}, {3, ": Condensed"},
    {4, ": Semi-condensed"},    {5, ": Medium (normal)"}, {6, ": Semi-expanded"},   {7, ": Expanded"},
    {8, ": Extra-expanded"},    {9, ": Ultra-expanded"},
};

constexpr ValueName kNotSpecifiedNames[] = {
    {0, txtNotSpecified2},
};

constexpr ValueName kArchitectureNames[] = {
    {1, ": Bitmap"},
    {2, ": Outline"},
    {3, ": TrueType / OpenType"},
};

// Sizes come in inches and are shown in points, whatever the unit option says.
constexpr double kPointsPerInch = 72.0;

constexpr FieldLine FontSize(std::string_view element, TextVariable label)
{
    return {.element = element, .label = label, .names = kNotSpecifiedNames, .form = NamedOrPattern,
            .pattern = "0.0###", .suffix = {" ", txtPoint}, .scale = kPointsPerInch};
}

constexpr FieldLine Increment(std::string_view element, TextVariable label)
{
    return {.element = element, .label = label, .names = kNotSpecifiedNames, .form = NamedOrPattern,
            .pattern = "#,##0"};
}

constexpr FieldLine kLines[] = {
    {.element = "IAxis", .label = txtRotationOfTheCursorTo, .form = NamedOrPlain, .suffix = "\u00B0"},
    {.element = "BAxis", .label = txtRotationOfTheBaselineTo, .form = NamedOrPlain, .suffix = "\u00B0"},
    {.element = "FontWeightClass", .label = txtFontWeightClass, .names = kWeightClassNames},
    {.element = "FontWidthClass", .label = txtFontWidthClass, .names = kWidthClassNames},
    FontSize("FontHeight", txtFontHeight),
    FontSize("MaxFontHeight", txtMaximumRecommendedFontHeight),
    FontSize("NomFontHeight", txtNominalFontHeight),
    FontSize("MinFontHeight", txtMinimumRecommendedFontHeight),
    FontSize("FontWidth", txtFontWidth),
    FontSize("MaxFontWidth", txtMaximumRecommendedFontWidth),
    FontSize("NomFontWidth", txtNominalFontWidth),
    FontSize("MinFontWidth", txtMinimumRecommendedFontWidth),
    Increment("UniCharIncHorz", txtUniformCharacterIncrementForHorizontal),
    Increment("UniCharIncVert", txtUniformCharacterIncrementForVertical),
    Increment("BaselineAdjustHorz", txtBaselineOffsetAdjustmentForHorizontal),
    Increment("BaselineAdjustVert", txtBaselineOffsetAdjustmentForVertical),
    // Emitted only when the flags are not given; its value is not looked at.
    {.element = "FontTypeFlags", .label = txtFontTypeFlags, .form = NamedOrText, .otherText = txtNotSpecified2},
    {.element = "FontArchitecture", .label = txtFontArchitecture, .names = kArchitectureNames},
};

}  // namespace

std::span<const FieldLine> FontOrientationValueLines() { return kLines; }

}  // namespace quillmark
