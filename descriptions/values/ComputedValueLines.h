// The lines of coded fields whose value text a table of names cannot give:
// it depends on an earlier element (the bar code modifier on the bar code
// type) or on arithmetic (the module width in inches, the reduced ratio), or
// the line has a shape of its own (the raster data alignment).
#pragma once

#include <string_view>

#include "decoder/ElementValue.h"

namespace quillmark {

class DescriptionContext;

// Writes the line of an element of these fields; false for any other name.
bool WriteComputedValueLine(DescriptionContext& context, std::string_view element, const ElementValue& value);

// "BCMod": the bar code modifier, read against the type of the last "BCType"
// (DescriptionContext::bytBarcodeType).
void WriteBarCodeModifier(DescriptionContext& context, const ElementValue& value);

// "FieldDel": the field delimiter of a record or XML descriptor, between
// double quotes, or "Not specified" when its bytes are unset (X'00').
void WriteFieldDelimiter(DescriptionContext& context, const ElementValue& value);

}  // namespace quillmark
