#include "descriptions/FieldLine.h"

#include <string>

#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"

namespace quillmark {

namespace {

// The line of a value text: after ": " or, for a text that begins with ": "
// itself, directly behind the label.
void WriteValueLine(DescriptionContext& context, const FieldLine& line, const ValueText& text)
{
    if (line.spaced)
        context.AppendProperty(PropertyMarker::CRLF);
    const std::string_view label = context.Text(line.label);
    if (text.FollowsLabelDirectly())
        context.LiteralTailLine(label, text.Compose(context.texts));
    else
        context.PropertyLine(label, text.Compose(context.texts));
}

void WriteNumberLine(DescriptionContext& context, const FieldLine& line, std::string number)
{
    if (line.spaced)
        context.AppendProperty(PropertyMarker::CRLF);
    context.PropertyLine(context.Text(line.label), number + line.suffix.Compose(context.texts));
}

}  // namespace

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
    if (line.form == LineForm::Link) {
        if (line.spaced)
            context.AppendProperty(PropertyMarker::CRLF);
        context.LinkLine(context.Text(line.label), context.PlainDecimal(value));
        return;
    }
    if (const ValueName* name = FindValueName(line.names, value)) {
        WriteValueLine(context, line, name->text);
        return;
    }
    switch (line.form) {
    case LineForm::Named: context.ReportUnknownValue(context.Text(line.label), value); break;
    case LineForm::NamedOrPlain: WriteNumberLine(context, line, context.PlainDecimal(value)); break;
    case LineForm::NamedOrPattern: WriteNumberLine(context, line, context.FormatNumber(value, line.pattern)); break;
    case LineForm::NamedOrNothing: break;
    case LineForm::NamedOrText: WriteValueLine(context, line, line.otherText); break;
    case LineForm::Link: break;
    }
}

}  // namespace quillmark
