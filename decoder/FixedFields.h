// Tables of the fixed fields of a structured field or of one of its repeating
// groups: offset, length, element name, how the bytes are read (which also
// fixes the element's type) and an optional condition. A family lists its
// fields as such a table and adds them with AddFixedFields.
//
// A fixed field is added only when all its bytes lie within the framed
// field's data: of a field that is shorter than its table the missing fields
// are left out, never read from the bytes that follow the field.
#pragma once

#include "decoder/DecoderCore.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quillmark {

enum class FixedRead : std::uint8_t {
    Byte,             // Byte: the byte's value
    ByteInteger,      // Integer: the byte's value
    ByteRatio,        // Double: the byte's value / `arg`
    BytePowerOfTwo,   // Double: 2 raised to the byte's value
    Unsigned,         // Long: big-endian unsigned (of 4 bytes the top bit dropped)
    UnsignedPlusOne,  // Long: the unsigned value + 1
    UnsignedRatio,    // Double: the unsigned value / `arg`
    Signed,           // Long: big-endian two's complement
    Bit,              // Boolean: bit `arg` (0 = X'80') of the bytes from the offset
    Text,             // String: text in the current input code page
    Text500,          // String: text in code page 500
    Hex,              // String: hexadecimal digit pairs separated by blanks
    DottedBytes,      // String: the bytes' decimal values joined by "." ("4.1.0")
};

// A condition on the field's bytes; `base` is the window position of offset 0.
using FixedCondition = bool (*)(const DecoderCore& d, std::int32_t base);

struct FixedField {
    std::int32_t offset;
    std::int32_t length;  // bytes (for Bit: 1)
    std::string_view name;
    FixedRead read;
    std::int32_t arg = 0;  // the bit number (Bit) or the divisor (ByteRatio, UnsignedRatio)
    FixedCondition when = nullptr;
};

// True when the `length` bytes from window position `position` lie within the
// framed field's data (up to `lngEnd`).
bool FieldHolds(const DecoderCore& d, std::int32_t position, std::int32_t length);

// Adds the element of one table row, read at `base` + its offset, when its
// condition holds and the field holds its bytes; returns whether it was added.
bool AddFixedField(DecoderCore& d, std::int32_t base, const FixedField& field);

// Adds the rows of a table in order.
void AddFixedFields(DecoderCore& d, std::int32_t base, std::span<const FixedField> fields);

// The number of data bytes from window position `base` to the field's end.
std::int32_t DataBytesFrom(const DecoderCore& d, std::int32_t base);

// Moves `lngPos` to `position` and decodes the triplets from there to the
// field's end when at least two data bytes are left.
void DecodeTripletsFrom(DecoderCore& d, std::int32_t position);

// A field decoder for a field of fixed fields only, or of fixed fields
// followed by triplets from `TripletOffset` on:
//   {0xA6, 0xAF, "PGD", "Page Descriptor", &DecodeFixedFields<kPageDescriptor, 15>}
template <const auto& Fields, std::int32_t TripletOffset = -1>
void DecodeFixedFields(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, Fields);
    if constexpr (TripletOffset >= 0)
        DecodeTripletsFrom(d, base + TripletOffset);
}

}  // namespace quillmark
