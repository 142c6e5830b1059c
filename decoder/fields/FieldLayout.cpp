/*
 * Turns rows of layout data into decoded elements. AddLayout takes the rows in order and drops
 * those whose flag condition fails or, under WithinData, whose bytes the field lacks; AddRow reads
 * the others and adds their values. The field and repetition decoders build on this and start from
 * the shared cursor lngPos, so it must already stand on the first byte to decode. lngEnd is the
 * position of the last data byte, not one past it, and the length sums here rely on that.
 */
#include "decoder/fields/FieldLayout.h"

#include "decoder/DecoderCore.h"

#include <cmath>
#include <string>

namespace quillmark {

namespace {

// Whether the field's data hold the bytes a row reads (a custom row checks
// its own bytes; a constant reads none).
bool RowHeld(const DecoderCore& d, std::int32_t at, const LayoutRow& row)
{
    switch (row.read) {
    case LayoutRead::Constant:
    case LayoutRead::Custom: return true;
    // For a bit row, length is a bit number that may reach past the first byte: bit 13 lies 13 / 8
    // = 1 byte after `at`, so that byte is the one checked.
    case LayoutRead::Bit:
    case LayoutRead::BitInverted: return FieldHolds(d, at + row.length / 8, 1);
    case LayoutRead::Byte:
    case LayoutRead::ByteInteger:
    case LayoutRead::ByteRatio:
    case LayoutRead::BytePowerOfTwo: return FieldHolds(d, at, 1);
    default: return FieldHolds(d, at, row.length);
    }
}

void AddRow(DecoderCore& d, std::int32_t base, const LayoutRow& row, ElementTarget target)
{
    const std::int32_t at = base + row.offset;
    auto add = [&](ElementValue value) { d.AddElementTo(target, row.name, std::move(value)); };
    switch (row.read) {
    case LayoutRead::Byte: add(d.ReadByte(at)); break;
    case LayoutRead::ByteInteger: add(static_cast<std::int16_t>(d.ReadByte(at))); break;
    case LayoutRead::Unsigned: add(d.ReadUnsigned(at, row.length)); break;
    case LayoutRead::Signed: add(d.ReadSigned(at, row.length)); break;
    case LayoutRead::Bit: add(d.ReadBit(at, row.length)); break;
    case LayoutRead::BitInverted: add(!d.ReadBit(at, row.length)); break;
    case LayoutRead::Text: add(d.ReadText(at, row.length)); break;
    case LayoutRead::Delimiter: {
        bool unset = true;
        for (std::int32_t k = 0; k < row.length; ++k)
            unset = unset && d.ReadByte(at + k) == 0x00;
        add(unset ? std::string(1, '\0') : d.ReadText(at, row.length));
        break;
    }
    case LayoutRead::Constant: add(row.constant); break;
    // Gets the layout's base instead of `at`, and no target, so the decoder applies its own
    // offsets and picks where its elements go.
    case LayoutRead::Custom: row.custom(d, base); break;
    case LayoutRead::Text500: add(d.ReadTextInCodepage(500, at, row.length)); break;
    case LayoutRead::Hex: add(d.ReadHex(at, row.length)); break;
    case LayoutRead::UnsignedPlusOne: add(d.ReadUnsigned(at, row.length) + 1); break;
    case LayoutRead::UnsignedRatio:
        // The cast keeps the fraction: 125 with a constant of 10 gives 12.5, where integer
        // division would give 12.
        add(d.ReadUnsigned(at, row.length) / static_cast<double>(row.constant));
        break;
    case LayoutRead::ByteRatio: add(d.ReadByte(at) / static_cast<double>(row.constant)); break;
    case LayoutRead::BytePowerOfTwo: add(std::ldexp(1.0, d.ReadByte(at))); break;
    case LayoutRead::DottedBytes: {
        std::string text;
        for (std::int32_t k = 0; k < row.length; ++k) {
            if (k > 0)
                text += '.';
            text += std::to_string(d.ReadByte(at + k));
        }
        add(std::move(text));
        break;
    }
    }
}

}  // namespace

void AddLayout(DecoderCore& d, std::int32_t base, std::span<const LayoutRow> rows, LayoutBounds bounds,
               ElementTarget target)
{
    for (const LayoutRow& row : rows) {
        if (row.ifOffset >= 0 && d.ReadBit(base + row.ifOffset, row.ifBit) != row.ifSet)
            continue;
        if (bounds == LayoutBounds::WithinData && !RowHeld(d, base + row.offset, row))
            continue;
        AddRow(d, base, row, target);
    }
}

bool FieldHolds(const DecoderCore& d, std::int32_t position, std::int32_t length)
{
    // 64-bit sums: a position or length from the file cannot overflow here.
    const std::int64_t first = position;
    // Position 10 with length 4 ends at 13, so lngEnd must be at least 13. Length 0 gives a last
    // byte before the first, which lets an empty range start at lngEnd + 1.
    const std::int64_t last = first + length - 1;
    return length >= 0 && first >= d.lngRecordStart && last <= d.lngEnd;
}

// Gives 0 when base is just past the last byte and a negative number further on, so callers must
// allow for both.
std::int32_t DataBytesFrom(const DecoderCore& d, std::int32_t base) { return d.lngEnd - base + 1; }

void DecodeFixedLayout(DecoderCore& d, std::span<const LayoutRow> rows, std::int32_t tripletOffset)
{
    // Kept before the rows run, so the triplet offset still counts from the field's start if a
    // custom row moves lngPos.
    const std::int32_t base = d.lngPos;
    AddLayout(d, base, rows, LayoutBounds::WithinData);
    if (tripletOffset >= 0)
        d.DecodeTripletsFrom(base + tripletOffset);
}

std::optional<std::int16_t> OrientationDegrees(std::uint8_t code)
{
    struct Rotation {
        std::uint8_t code;
        std::int16_t degrees;
    };
    // Each code is half its angle: X'2D' is 45, for 90 degrees. Only these four match exactly;
    // nothing is rounded to the nearest.
    static constexpr Rotation kRotations[] = {{0x00, 0}, {0x2D, 90}, {0x5A, 180}, {0x87, 270}};
    for (const Rotation& rotation : kRotations) {
        if (rotation.code == code)
            return rotation.degrees;
    }
    return std::nullopt;
}

void AddCharacterRotation(DecoderCore& d, std::uint8_t code)
{
    // Tests whether a rotation was found, not its value, so code X'00' still adds an element of 0
    // degrees.
    if (const auto degrees = OrientationDegrees(code))
        d.AddElement("CharRotation", *degrees);
}

void AddRepetitionMark(DecoderCore& d, std::string_view name, std::int32_t r)
{
    d.AddElement(name, static_cast<std::int16_t>(r));
}

void AddFixedRepetitions(DecoderCore& d, std::span<const LayoutRow> rows, std::int32_t size, LayoutBounds bounds)
{
    // With size 6, lngPos 100 and lngEnd 111, groups start at 100 and 106, and 112 ends the loop.
    // The size must be positive, or lngPos would never reach the end.
    for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
        AddRepetitionMark(d, "BeginRepetition", r);
        AddLayout(d, d.lngPos, rows, bounds);
        AddRepetitionMark(d, "EndRepetition", r);
        d.lngPos += size;
    }
}

}  // namespace quillmark
