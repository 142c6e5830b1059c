// The one way to describe a coded field as a property line: the element name
// the decoder gives the field, the label, the names of its values and what
// any other value gives. Tables of FieldLine are constant data, one small
// file per family of fields (descriptions/values/); WriteFieldLine writes the
// line of one element.
//
// The line is a property line (strIndent, the label, ": ", the value text,
// CRLF), or, when the value text begins with the literal ": ", the label
// directly followed by it. Values are compared numerically whatever the
// element's type (Boolean True is -1); a String value matches no name.
// The shapes of fields that show their value as it comes (Plain, Quoted,
// Emphasised, Hexadecimal, Flag) look at no names; a Measured field shows
// its named values (special values such as a default) by name, any other
// value with the pattern and converted into the user's unit.
//
//   constexpr ValueName kKeepGroupNames[] = {{1, txtYes}};
//   constexpr FieldLine kLines[] = {
//       {.element = "KeepGroup", .label = txtKeepGroupTogether, .names = kKeepGroupNames},
//       {.element = "CHSID2", .label = txtGraphicCharacterSetID2, .names = kNotSpecifiedNames,
//        .form = LineForm::NamedOrPattern, .pattern = "#,##0"},
//   };
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "decoder/ElementValue.h"
#include "descriptions/ValueText.h"
#include "settings/vocabulary/TextVariable.h"

namespace quillmark {

class DescriptionContext;

// One named value.
struct ValueName {
    std::int64_t value;
    ValueText text;
};

// What a value gives that the names do not list.
enum class LineForm : std::uint8_t {
    Named,           // reported as an unknown value (red line, message, red node marks)
    NamedOrPlain,    // the value as plain decimal, then the suffix
    NamedOrPattern,  // the value with the pattern, then the suffix
    NamedOrNothing,  // no line at all
    NamedOrText,     // otherText; with no names, every value gives otherText
    Link,            // the value (a text) as a link; names are not looked at
    Plain,           // the value as it comes: a number in plain decimal, a text
                     // unchanged, a Boolean as "True" or "False"
    Quoted,          // the text between double quotes; empty when it begins with U+0000
    Emphasised,      // label, ":", TAB, the value in bold
    Hexadecimal,     // label, ": x'", the decoder's hexadecimal text, "'"
    Flag,            // txtNo for zero (False), otherwise txtYes
    Measured,        // named, or the value with the pattern, "   (", the value
                     // in the user's unit at the resolution of `axis`, ")"
    Sentence,        // the label alone, a sentence of its own; the value is not looked at
};

// The resolution a measured field is converted with.
enum class MeasureAxis : std::uint8_t { PageX, PageY, ObjectX, ObjectY };

struct FieldLine {
    std::string_view element;
    TextVariable label;
    std::span<const ValueName> names = {};
    LineForm form = LineForm::Named;
    std::string_view pattern = {};  // NamedOrPattern, Measured
    ValueText suffix = {};          // NamedOrPlain, NamedOrPattern: after the number
    ValueText otherText = {};       // NamedOrText
    bool spaced = false;            // an empty line above the line (not above an unknown-value report)
    MeasureAxis axis = MeasureAxis::PageX;  // Measured
    double scale = 1.0;             // NamedOrPattern: a value that is not named is multiplied by it
};

// The name of the value, or nullptr when the names do not list it.
const ValueName* FindValueName(std::span<const ValueName> names, const ElementValue& value);

// Writes the line of one element as the field line describes it.
void WriteFieldLine(DescriptionContext& context, const FieldLine& line, const ElementValue& value);

}  // namespace quillmark
