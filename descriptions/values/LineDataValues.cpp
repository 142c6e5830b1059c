// The values of the page-definition fields for line data: the actions and
// comparison of a conditional processing control's repeating group, and the
// flags, field positions and lengths of line, record and XML descriptors.
#include <string>

#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/values/ComputedValueLines.h"
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// The two after codes are the before codes plus 128: 1 and 129 concern the line, 2 and 130 the
// subpage.
constexpr ValueName kTimingNames[] = {
    {0, txtDefault}, {1, txtBeforeLine}, {2, txtBeforeSubpage}, {129, txtAfterLine}, {130, txtAfterSubpage},
};

// Shared by MMAction and DMAction, so a changed text shows up for both the medium map and the data
// map.
constexpr ValueName kMapActionNames[] = {
    {0, txtNoAction},      {1, txtKeepActualMap}, {2, txtInvokeNamedMap},
    {3, txtInvokeFirstMap}, {4, txtInvokeNextMap},
};

constexpr ValueName kComparisonNames[] = {
    {0, txtAtAnyChange},       {1, txtIfEqualTo},    {2, txtIfLessThan},    {3, txtIfEqualToOrLess},
    {4, txtIfGreaterThan},     {5, txtIfEqualToOrGreater}, {6, txtIfNotEqual}, {7, txtExecuteAlways},
};

// The stored number is not the size itself: 0 stands for a size of 1, and any other number falls
// through to the other text of RCDDelSize, which is 2.
constexpr ValueName kDelimiterSizeNames[] = {{0, ": 1"}};
constexpr ValueName kLeftNames[] = {{0, txtLeft}};
constexpr ValueName kNotSpecifiedNames[] = {{0, txtNotSpecified2}};
// 65535 is the largest 16-bit number and stands for the rest of the data. It needs a name here
// because the pattern would otherwise show it as a count of 65,535.
constexpr ValueName kAllRemainingNames[] = {{65535, txtPlaceAllRemainingBytes}};

// The three sections are for positive, negative and zero values: 1440 gives +1,440, -1440 gives
// -1,440 and 0 gives a bare 0. The plus sign marks the number as a movement and not a position.
constexpr std::string_view kMovementPattern = "+##,##0;-##,##0;0";

// Being constexpr, this helper and the two below can be called inside the constexpr table, which
// is why their element names have to be constants such as string literals.
constexpr FieldLine SpacedFlag(std::string_view element, TextVariable label)
{
    return {.element = element, .label = label, .form = Flag, .spaced = true};
}

// No names are set, so a zero movement also goes through the pattern and uses its third section.
constexpr FieldLine Movement(std::string_view element, TextVariable label)
{
    return {.element = element, .label = label, .form = NamedOrPattern, .pattern = kMovementPattern};
}

// Only 65535 has a name, so a count of 0 is shown as the number 0 and not as unspecified.
constexpr FieldLine ByteCount(std::string_view element, TextVariable label)
{
    return {.element = element, .label = label, .names = kAllRemainingNames, .form = NamedOrPattern,
            .pattern = "#,##0"};
}

constexpr FieldLine kLines[] = {
    {.element = "TimingOfAction", .label = txtTimingOfAction, .names = kTimingNames},
    {.element = "MMAction", .label = txtMediumMapAction, .names = kMapActionNames},
    {.element = "DMAction", .label = txtDataMapAction, .names = kMapActionNames},
    {.element = "Comparison", .label = txtComparisonOperation, .names = kComparisonNames},
    SpacedFlag("LNDFlagsSkip", txtNewPageAtUnexpectedSkipping),
    SpacedFlag("LNDFlagsSpace", txtNewPageAtUnexpectedSpacing),
    SpacedFlag("LNDFlagsInline", txtSetNewWritingPositionX),
    SpacedFlag("LNDFlagsFont", txtUseNewFont),
    SpacedFlag("LNDFlagsSupp", txtSuppressData),
    SpacedFlag("LNDFlagsReuse", txtUseSameDataWithOther),
    SpacedFlag("LNDFlagsFixedData", txtUseFixedDataInformation),
    SpacedFlag("LNDFlagsCondition", txtUseConditionalProcessing),
    SpacedFlag("RCDNewPage", txtLogicalPageEjectFirst),
    SpacedFlag("RCDGroup", txtRecordIsPartOfA),
    SpacedFlag("RecIDData", txtUseRecordIDAsData),
    SpacedFlag("RCDEndSpace", txtCheckForEnoughSpaceAt),
    {.element = "RCDDelSize", .label = txtFieldDelimiterSize, .names = kDelimiterSizeNames, .form = NamedOrText,
     .otherText = ": 2", .spaced = true},
    {.element = "FieldAlign", .label = txtFieldAlignment, .names = kLeftNames, .form = NamedOrText,
     .otherText = txtRight},
    {.element = "FieldNo", .label = txtFieldNumber, .names = kNotSpecifiedNames, .form = NamedOrPattern,
     .pattern = "#,###,###,##0", .spaced = true},
    Movement("NewRelInlinePos", txtMovementOfWritingPositionX2),
    Movement("NewRelBaselinePos", txtMovementOfWritingPositionY2),
    {.element = "ChannelCode", .label = txtActiveOnChannelCode, .form = NamedOrPlain, .spaced = true},
    ByteCount("DataLength", txtNoOfVariableDataBytes),
    ByteCount("FixedTextLength", txtNoOfFixedTextBytes),
};

}  // namespace

std::span<const FieldLine> LineDataValueLines() { return kLines; }

// The delimiter's one or two bytes as text. Unset bytes (X'00') mean no
// delimiter; any other text, the digit 0 included, is shown as it is.
void WriteFieldDelimiter(DescriptionContext& context, const ElementValue& value)
{
    // The value can arrive as a number or as text, so both are brought to text here for the quoted
    // output below.
    const std::string text = value.IsNumber() ? context.PlainDecimal(value) : value.AsString();
    // A number is unset when it is zero. A text is unset when it is empty or holds only zero
    // bytes, as find_first_not_of then finds nothing; the character 0 is not a zero byte, so a
    // text of "0" counts as a delimiter.
    const bool unset = value.IsNumber() ? value.AsDouble() == 0.0
                                        : text.find_first_not_of('\0') == std::string::npos;
    context.AppendProperty(PropertyMarker::CRLF);
    const std::string_view label = context.Text(txtFieldDelimiter);
    if (unset)
        context.PropertyLine(label, context.Text(txtNotSpecified2));
    else
        context.PropertyLine(label, "\"" + text + "\"");
}

}  // namespace quillmark
