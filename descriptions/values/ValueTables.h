// The field lines of the triplet and descriptor values, one table per family
// (one file each in this folder), and the index by element name through which
// BuildTripletText finds them. A new family adds its table function here and
// to the list in ValueTables.cpp.
#pragma once

#include <span>
#include <string_view>

#include "descriptions/FieldLine.h"

namespace quillmark {

// Character set, code page and typeface identifiers, the format and link of a
// fully qualified name, the PDF presentation space, keep-group and mapping.
std::span<const FieldLine> IdentifierValueLines();
// Object classification and interchange set.
std::span<const FieldLine> ObjectClassificationValueLines();
// Font descriptor classes, sizes, flags and architecture; text orientation.
std::span<const FieldLine> FontOrientationValueLines();
// Resource and object types, function sets, eject, overlay and usage values.
std::span<const FieldLine> ResourceObjectValueLines();
// Encoding scheme, time stamp, checksum and origin, medium orientation,
// mixing, IMM insertion, font fidelity and parameter type.
std::span<const FieldLine> EncodingValueLines();
// Toner saver, colour fidelity and presentation control.
std::span<const FieldLine> PresentationValueLines();
// Bar code descriptors (the type, modifier, module width and ratio are
// computed lines, values/ComputedValueLines.h).
std::span<const FieldLine> BarCodeValueLines();
// Code page and font descriptors, the data-object font's encoding.
std::span<const FieldLine> FontCodePageValueLines();
// Finishing operations, text and finishing fidelity, object reference.
std::span<const FieldLine> FinishingFidelityValueLines();
// Media and CMR tag exceptions, device appearance, data encryption.
std::span<const FieldLine> ExceptionEncryptionValueLines();
// Conditional processing actions and comparisons; the flags, field positions
// and lengths of line, record and XML descriptors (the field delimiter is a
// computed line, values/ComputedValueLines.h).
std::span<const FieldLine> LineDataValueLines();

// The field line of an element name (compared exactly, case included), or
// nullptr. Throws std::logic_error on first use when two tables describe the
// same element name.
const FieldLine* FindFieldLine(std::string_view element);

}  // namespace quillmark
