/*
 * Turns one decoded element into its property line. WriteFieldLine first offers the value to
 * WriteShownValue, which handles the forms that ignore names; what remains is looked up in the
 * line's names, and only a value without a match reaches the switch over the form. The helpers put
 * out the optional empty line, then the label and text, through the DescriptionContext.
 */
#include "descriptions/FieldLine.h"

#include <string>

#include "decoder/ConcatText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"

namespace quillmark {

namespace {

// Called by the code that writes a line rather than once in WriteFieldLine, so a value that gives
// no line leaves no stray empty line either.
void SpaceAbove(DescriptionContext& context, const FieldLine& line)
{
    if (line.spaced)
        context.AppendProperty(PropertyMarker::CRLF);
}

// The line of a value text: after ": " or, for a text that begins with ": "
// itself, directly behind the label.
void WriteValueLine(DescriptionContext& context, const FieldLine& line, const ValueText& text)
{
    SpaceAbove(context, line);
    const std::string_view label = context.Text(line.label);
    if (text.FollowsLabelDirectly())
        context.LiteralTailLine(label, text.Compose(context.texts));
    else
        context.PropertyLine(label, text.Compose(context.texts));
}

void WriteTextLine(DescriptionContext& context, const FieldLine& line, std::string_view text)
{
    SpaceAbove(context, line);
    context.PropertyLine(context.Text(line.label), text);
}

// The suffix is joined without a separator, so any blank after the number has to come from the
// suffix text.
void WriteNumberLine(DescriptionContext& context, const FieldLine& line, const std::string& number)
{
    WriteTextLine(context, line, number + line.suffix.Compose(context.texts));
}

// The line of a form that shows the value as it comes; false for the forms
// that name values.
bool WriteShownValue(DescriptionContext& context, const FieldLine& line, const ElementValue& value)
{
    using namespace PropertyMarker;
    // Handed to PlainDecimalText, whose result is a view that may point into it, so it must
    // outlive the write.
    std::string storage;
    switch (line.form) {
    case LineForm::Link:
        SpaceAbove(context, line);
        context.LinkLine(context.Text(line.label), PlainDecimalText(value, context.separators, storage));
        return true;
    case LineForm::Plain:
        if (const bool* flag = value.Get<bool>())
            WriteTextLine(context, line, *flag ? "True" : "False");
        else
            WriteTextLine(context, line, PlainDecimalText(value, context.separators, storage));
        return true;
    case LineForm::Quoted: {
        std::string_view text = PlainDecimalText(value, context.separators, storage);
        // An empty text passes this test unchanged. Either way the line is still written, with
        // nothing between the quotes.
        if (text.starts_with('\0'))
            text = {};
        SpaceAbove(context, line);
        context.AppendPropertyParts({context.strIndent, context.Text(line.label), ": \"", text, "\"", CRLF});
        return true;
    }
    case LineForm::Emphasised:
        SpaceAbove(context, line);
        // The tail brings its own colon because a TAB follows it, where PropertyLine would put a
        // blank.
        context.LiteralTailLine(context.Text(line.label), std::string(":") + std::string(TAB) + std::string(BoldOn) +
                                                              context.PlainDecimal(value) + std::string(BoldOff));
        return true;
    case LineForm::Sentence:
        SpaceAbove(context, line);
        context.LiteralTailLine(context.Text(line.label), "");
        return true;
    case LineForm::Hexadecimal:
        SpaceAbove(context, line);
        context.AppendPropertyParts({context.strIndent, context.Text(line.label), ": x'",
                                     PlainDecimalText(value, context.separators, storage), "'", CRLF});
        return true;
    case LineForm::Flag: {
        // A number is tested by value, so -1 gives yes; a text is tested by length, so even the
        // text "0" gives yes.
        const bool yes = value.IsNumber() ? value.AsDouble() != 0.0 : !value.AsString().empty();
        WriteTextLine(context, line, context.Text(yes ? TextVariable::txtYes : TextVariable::txtNo));
        return true;
    }
    // Nothing has been written at this point, so the caller can still choose a name or another
    // form.
    default: return false;
    }
}

std::int32_t Resolution(const MeasurementUnits& units, MeasureAxis axis)
{
    switch (axis) {
    case MeasureAxis::PageX: return units.intPageUnitsPerInchX;
    case MeasureAxis::PageY: return units.intPageUnitsPerInchY;
    case MeasureAxis::ObjectX: return units.intObjectUnitsPerInchX;
    case MeasureAxis::ObjectY: return units.intObjectUnitsPerInchY;
    }
    return 0;
}

// The number with the pattern, and the same number in the user's unit.
std::string MeasuredText(const DescriptionContext& context, const ElementValue& value, std::string_view pattern,
                         MeasureAxis axis)
{
    // The pattern gets the value itself, the conversion its AsLong result: at 1440 units per inch,
    // 2880 is two inches.
    std::string text = context.FormatNumber(value, pattern);
    AppendText(text, {"   (", context.FormatMeasure(value.AsLong(), Resolution(context.units, axis)), ")"});
    return text;
}

}  // namespace

// The first match in table order wins. Both sides are compared as doubles, so 1.5 does not match
// 1. The result points into the table.
const ValueName* FindValueName(std::span<const ValueName> names, const ElementValue& value)
{
    if (!value.IsNumber())
        return nullptr;
    const double number = value.AsDouble();
    for (const ValueName& name : names) {
        if (static_cast<double>(name.value) == number)
            return &name;
    }
    return nullptr;
}

void WriteFieldLine(DescriptionContext& context, const FieldLine& line, const ElementValue& value)
{
    if (WriteShownValue(context, line, value))
        return;
    // A name takes precedence over the form, so the switch below sees unnamed values only.
    if (const ValueName* name = FindValueName(line.names, value)) {
        WriteValueLine(context, line, name->text);
        return;
    }
    switch (line.form) {
    case LineForm::Named: context.ReportUnknownValue(context.Text(line.label), value); break;
    case LineForm::NamedOrPlain: WriteNumberLine(context, line, context.PlainDecimal(value)); break;
    case LineForm::NamedOrPattern:
        // Names were compared with the unscaled value. A scale of 1.0 passes the element on with
        // its own type; any other makes it a double, so 50 at scale 0.5 is formatted as 25.
        WriteNumberLine(context, line,
                        context.FormatNumber(line.scale == 1.0 ? value : ElementValue(value.AsDouble() * line.scale),
                                             line.pattern));
        break;
    case LineForm::NamedOrText: WriteValueLine(context, line, line.otherText); break;
    case LineForm::Measured: WriteTextLine(context, line, MeasuredText(context, value, line.pattern, line.axis)); break;
    default: break;  // NamedOrNothing
    }
}

}  // namespace quillmark
