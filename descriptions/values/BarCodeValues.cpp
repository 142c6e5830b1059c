// Bar code descriptors: the position of the human-readable interpretation,
// the segment order, the symbol width, the element height and the height
// multiplier. The type, the modifier, the module width and the ratio are
// written by BarCodeLines.cpp.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr ValueName kHriPositionNames[] = {
    {0, txtDefault},
    {1, txtBelow},
    {2, txtAbove},
};

constexpr ValueName kNotSpecifiedNames[] = {{0, txtNotSpecified2}};
constexpr ValueName kDefaultHeightNames[] = {{0xFFFF, txtDefault}};

constexpr FieldLine kLines[] = {
    {.element = "HRIPos", .label = txtPositionOfHRILine, .names = kHriPositionNames},
    {.element = "BCSegOrder", .label = txtBarCodeSegmentOrder, .names = kNotSpecifiedNames, .form = NamedOrPattern,
     .pattern = "###,###,##0"},
    {.element = "BCSymWidth", .label = txtBarCodeSymbolWidth, .names = kNotSpecifiedNames, .form = NamedOrPattern,
     .pattern = "###,###,##0"},
    {.element = "BCElemHeight", .label = txtSingleBarCodeHeight, .names = kDefaultHeightNames, .form = NamedOrPattern,
     .pattern = "###,###,##0"},
    {.element = "BCHeightMult", .label = txtBarCodeHeightMultiplier, .form = NamedOrPattern, .pattern = "#0.0##"},
};

}  // namespace

std::span<const FieldLine> BarCodeValueLines() { return kLines; }

}  // namespace quillmark
