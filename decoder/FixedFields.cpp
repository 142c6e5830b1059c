/*
 * Turns table rows into decoded elements. For each row in table order, the bounds are tested
 * first, then the row's condition, and only then is the value read and added. Bounds and triplet
 * decoding both rest on lngEnd, which is the position of the last data byte, not one past it.
 */
#include "decoder/FixedFields.h"

#include "decoder/DecoderCore.h"

#include <cmath>
#include <string>

namespace quillmark {

bool FieldHolds(const DecoderCore& d, std::int32_t position, std::int32_t length)
{
    // 64-bit sums: a position or length from the file cannot overflow here.
    const std::int64_t first = position;
    // `last` is inclusive: 4 bytes at position 10 end at 13, and a length of 0 gives first - 1.
    const std::int64_t last = first + length - 1;
    // An empty field is held where it would begin at the latest right after the data.
    return length >= 0 && first >= d.lngRecordStart && last <= d.lngEnd;
}

bool AddFixedField(DecoderCore& d, std::int32_t base, const FixedField& field)
{
    const std::int32_t at = base + field.offset;
    // A bit number may reach past the first byte: bit 10 lies in byte at + 1, so that single byte
    // is tested instead of the row's length.
    const bool held = field.read == FixedRead::Bit ? FieldHolds(d, at + field.arg / 8, 1)
                                                   : FieldHolds(d, at, field.length);
    if (!held || (field.when != nullptr && !field.when(d, base)))
        return false;

    switch (field.read) {
    case FixedRead::Byte: d.AddElement(field.name, d.ReadByte(at)); break;
    case FixedRead::ByteInteger: d.AddElement(field.name, static_cast<std::int16_t>(d.ReadByte(at))); break;
    case FixedRead::ByteRatio: d.AddElement(field.name, d.ReadByte(at) / static_cast<double>(field.arg)); break;
    case FixedRead::BytePowerOfTwo: d.AddElement(field.name, std::ldexp(1.0, d.ReadByte(at))); break;
    case FixedRead::Unsigned: d.AddElement(field.name, d.ReadUnsigned(at, field.length)); break;
    case FixedRead::UnsignedPlusOne: d.AddElement(field.name, d.ReadUnsigned(at, field.length) + 1); break;
    case FixedRead::UnsignedRatio:
        d.AddElement(field.name, d.ReadUnsigned(at, field.length) / static_cast<double>(field.arg));
        break;
    case FixedRead::Signed: d.AddElement(field.name, d.ReadSigned(at, field.length)); break;
    case FixedRead::Bit: d.AddElement(field.name, d.ReadBit(at, field.arg)); break;
    case FixedRead::Text: d.AddElement(field.name, d.ReadText(at, field.length)); break;
    case FixedRead::Text500: d.AddElement(field.name, d.ReadTextInCodepage(500, at, field.length)); break;
    case FixedRead::Hex: d.AddElement(field.name, d.ReadHex(at, field.length)); break;
    case FixedRead::DottedBytes: {
        std::string text;
        for (std::int32_t k = 0; k < field.length; ++k) {
            if (k > 0)
                text += '.';
            text += std::to_string(d.ReadByte(at + k));
        }
        d.AddElement(field.name, std::move(text));
        break;
    }
    }
    return true;
}

void AddFixedFields(DecoderCore& d, std::int32_t base, std::span<const FixedField> fields)
{
    for (const FixedField& field : fields)
        AddFixedField(d, base, field);
}

// The + 1 counts lngEnd itself; a base one past the end gives 0, one further on a negative number.
std::int32_t DataBytesFrom(const DecoderCore& d, std::int32_t base) { return d.lngEnd - base + 1; }

void DecodeTripletsFrom(DecoderCore& d, std::int32_t position)
{
    d.lngPos = position;
    // At lngPos == lngEnd a single byte is left and no triplet is decoded, though lngPos has been
    // moved.
    if (d.lngPos < d.lngEnd)
        d.DecodeTriplets(d.lngEnd);
}

}  // namespace quillmark
