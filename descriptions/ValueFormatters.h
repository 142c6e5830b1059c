// Raw field values as the words behind a label: a length in the unit the user
// chose, the name of a standard OCA colour, the name of a barcode type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "descriptions/NumberFormat.h"
#include "settings/vocabulary/TextVariable.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

// `value` units of `unitsPerInch` in the unit intDefaultMeasurement (0 inch,
// 1 cm, 2 mm, 3 points, 4, 5, 6 pels at 240, 300, 600 per inch) with the
// pattern "#,##0.####" and the unit's name: "1 Inch", "2.54 cm", "1,200 pels".
// The converted number is held in single precision before it is written.
// Empty when unitsPerInch is 0; a unit outside 0 to 6 gives "0" with no name.
std::string FormatMeasure(std::int32_t value, std::int32_t unitsPerInch, std::int16_t intDefaultMeasurement,
                          const TextVariables& texts, const NumberSeparators& separators);

// The text variable that names a standard OCA colour value (X'0000' to
// X'0010', X'FF00' to X'FF08', X'FFFF'); nothing for any other value.
std::optional<TextVariable> StandardColor(std::int64_t value);
// Its text in the analysis language; empty for any other value.
std::string_view StandardColorName(std::int64_t value, const TextVariables& texts);

// The name of a BCOCA barcode type, the same in every language; nothing (the
// Empty value) for a type without a name.
std::optional<std::string_view> BarcodeTypeName(std::int64_t type);

}  // namespace quillmark
