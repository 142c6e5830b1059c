// Fixed layouts of structured fields as data.
//
// A layout is a list of rows, one per element, in the order in which the
// elements are added. Each row reads its value at an offset from a base
// position (the first data byte, or the first byte of a repeating group) and
// may be added only when a flag bit is set or clear; where a flag chooses
// between two element names, the layout holds one row for each, with opposite
// conditions. Values that need more than a plain read come from a row with a
// decoder of its own.
//
// With LayoutBounds::WithinData a row is added only when the field's data
// hold all its bytes: a field shorter than its layout shows the rows it has
// and never a value read beyond its end.
//
//   constexpr LayoutRow kRows[] = {
//       TextAt("Record", 0, 10),
//       BitAt("LNDFlagsInline", 11, 2),
//       SignedAt("NewRelBaselinePos", 17, 2).If(11, 13),
//       UnsignedAt("NewBaselinePos", 17, 2).IfNot(11, 13),
//   };
//   AddLayout(d, d.lngPos, kRows);
#pragma once

#include "decoder/DecoderCore.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quillmark {

enum class LayoutRead : std::uint8_t {
    Byte,         // the byte, as a Byte
    ByteInteger,  // the byte, as an Integer
    Unsigned,     // big-endian unsigned, as a Long
    Signed,       // big-endian two's complement, as a Long
    Bit,          // bit `length` of the bytes from the offset, as a Boolean
    BitInverted,  // Boolean True when that bit is 0
    Text,         // text in the current input code page
    Constant,     // the Integer `constant`; nothing is read
    Custom,       // `custom` adds what it reads
    Text500,         // text in code page 500, as a String
    Hex,             // hexadecimal digit pairs separated by blanks, as a String
    UnsignedPlusOne, // big-endian unsigned + 1, as a Long
    UnsignedRatio,   // big-endian unsigned / `constant`, as a Double
    ByteRatio,       // the byte / `constant`, as a Double
    BytePowerOfTwo,  // 2 raised to the byte, as a Double
    DottedBytes,     // the bytes' decimal values joined by "." ("4.1.0"), as a String
    Delimiter,       // Text, but bytes that are all X'00' are not set whatever follows
                     // them: the one character 0, as a text that is not set reads
};

// Whether a row's bytes are checked against the end of the field's data.
enum class LayoutBounds : std::uint8_t {
    ReadAsZero,  // every row is added; bytes beyond the data read as 0
    WithinData,  // a row whose bytes the data do not hold is left out
};

// Adds its own elements for the row whose bytes start at `base`.
using LayoutDecoder = void (*)(DecoderCore&, std::int32_t base);

struct LayoutRow {
    std::string_view name;
    LayoutRead read = LayoutRead::Byte;
    std::int16_t offset = 0;
    std::int16_t length = 1;  // bytes read, or the bit number of a Bit row
    std::int16_t constant = 0;
    LayoutDecoder custom = nullptr;
    // The row is added only when bit `ifBit` of the bytes at `ifOffset` is
    // `ifSet`; an `ifOffset` below 0 adds it always.
    std::int16_t ifOffset = -1;
    std::int8_t ifBit = 0;
    bool ifSet = true;

    constexpr LayoutRow If(int flagOffset, int bit) const { return When(flagOffset, bit, true); }
    constexpr LayoutRow IfNot(int flagOffset, int bit) const { return When(flagOffset, bit, false); }

private:
    constexpr LayoutRow When(int flagOffset, int bit, bool set) const
    {
        LayoutRow row = *this;
        row.ifOffset = static_cast<std::int16_t>(flagOffset);
        row.ifBit = static_cast<std::int8_t>(bit);
        row.ifSet = set;
        return row;
    }
};

constexpr LayoutRow ByteAt(std::string_view name, int offset)
{
    return {name, LayoutRead::Byte, static_cast<std::int16_t>(offset)};
}
constexpr LayoutRow ByteIntegerAt(std::string_view name, int offset)
{
    return {name, LayoutRead::ByteInteger, static_cast<std::int16_t>(offset)};
}
constexpr LayoutRow UnsignedAt(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::Unsigned, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}
constexpr LayoutRow SignedAt(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::Signed, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}
constexpr LayoutRow BitAt(std::string_view name, int offset, int bit)
{
    return {name, LayoutRead::Bit, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(bit)};
}
constexpr LayoutRow BitInvertedAt(std::string_view name, int offset, int bit)
{
    return {name, LayoutRead::BitInverted, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(bit)};
}
constexpr LayoutRow TextAt(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::Text, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}
constexpr LayoutRow DelimiterAt(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::Delimiter, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}
constexpr LayoutRow ConstantInteger(std::string_view name, int value)
{
    return {name, LayoutRead::Constant, 0, 0, static_cast<std::int16_t>(value)};
}
constexpr LayoutRow CustomRow(LayoutDecoder decode) { return {{}, LayoutRead::Custom, 0, 0, 0, decode}; }
constexpr LayoutRow Text500At(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::Text500, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}
constexpr LayoutRow HexAt(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::Hex, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}
constexpr LayoutRow UnsignedPlusOneAt(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::UnsignedPlusOne, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}
constexpr LayoutRow UnsignedRatioAt(std::string_view name, int offset, int length, int divisor)
{
    return {name, LayoutRead::UnsignedRatio, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length),
            static_cast<std::int16_t>(divisor)};
}
constexpr LayoutRow ByteRatioAt(std::string_view name, int offset, int divisor)
{
    return {name, LayoutRead::ByteRatio, static_cast<std::int16_t>(offset), 1, static_cast<std::int16_t>(divisor)};
}
constexpr LayoutRow BytePowerOfTwoAt(std::string_view name, int offset)
{
    return {name, LayoutRead::BytePowerOfTwo, static_cast<std::int16_t>(offset)};
}
constexpr LayoutRow DottedBytesAt(std::string_view name, int offset, int length)
{
    return {name, LayoutRead::DottedBytes, static_cast<std::int16_t>(offset), static_cast<std::int16_t>(length)};
}

// Units, measurement base and size of a presentation space, as the page,
// medium, container data and presentation text descriptors begin.
inline constexpr LayoutRow kPresentationSpace[] = {
    ByteAt("UnitBaseX", 0),
    ByteAt("UnitBaseY", 1),
    UnsignedAt("PageBaseUnitsX", 2, 2),
    UnsignedAt("PageBaseUnitsY", 4, 2),
    UnsignedAt("PageSizeX", 6, 3),
    UnsignedAt("PageSizeY", 9, 3),
};
inline constexpr std::int32_t kPresentationSpaceLength = 12;

// Adds the elements of `rows` in order, each read relative to window position
// `base`, to the element list or the repeating-group arrays (a custom row
// adds its own elements where it adds them).
void AddLayout(DecoderCore& d, std::int32_t base, std::span<const LayoutRow> rows,
               LayoutBounds bounds = LayoutBounds::ReadAsZero, ElementTarget target = ElementTarget::List);

// True when the `length` bytes from window position `position` lie within
// the framed field's data (a length of 0: `position` at most one past them).
bool FieldHolds(const DecoderCore& d, std::int32_t position, std::int32_t length);

// The number of data bytes from window position `base` to the field's end.
std::int32_t DataBytesFrom(const DecoderCore& d, std::int32_t base);

// A field decoder for a field of fixed fields within its data, followed by
// triplets from `TripletOffset` on (none when it is negative):
//   {0xA6, 0xAF, "PGD", "Page Descriptor", &DecodeFixedLayout<kPageDescriptor, 15>}
void DecodeFixedLayout(DecoderCore& d, std::span<const LayoutRow> rows, std::int32_t tripletOffset);
template <const auto& Rows, std::int32_t TripletOffset = -1>
void DecodeFixedLayout(DecoderCore& d)
{
    DecodeFixedLayout(d, Rows, TripletOffset);
}

// A field decoder for a field of triplets from data offset `Offset` on.
template <std::int32_t Offset>
void DecodeTripletsOnly(DecoderCore& d)
{
    d.DecodeTripletsFrom(d.lngPos + Offset);
}

// The degrees of an orientation code (the first byte of a two-byte MO:DCA
// orientation): 0, 90, 180 or 270 for X'00', X'2D', X'5A' or X'87'; none for
// any other code.
std::optional<std::int16_t> OrientationDegrees(std::uint8_t code);

// "CharRotation" of a character rotation code (OrientationDegrees); any other
// code adds no element.
void AddCharacterRotation(DecoderCore& d, std::uint8_t code);

// "BeginRepetition" and "EndRepetition" around repeating groups: the group
// number r as an Integer, counted from 1 within the field.
void AddRepetitionMark(DecoderCore& d, std::string_view name, std::int32_t r);

// Repeating groups of a fixed size from `lngPos` on, while `lngPos` is below
// the last data byte: each bracketed by "BeginRepetition" and
// "EndRepetition", its elements from `rows`, then `lngPos` advanced by `size`.
void AddFixedRepetitions(DecoderCore& d, std::span<const LayoutRow> rows, std::int32_t size,
                         LayoutBounds bounds = LayoutBounds::ReadAsZero);

}  // namespace quillmark
