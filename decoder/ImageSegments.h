// The self-defining fields of image segments that the decoder knows.
//
// A self-defining field at window position s has a one-byte identifier (byte
// s, any value but X'FE', then the length byte L and L data bytes) or a
// two-byte identifier (X'FE', the second byte, a two-byte length L and L data
// bytes). The tables below give each known field as its identifier (the
// one-byte identifier I as X'00II', the two-byte identifier as X'FEJJ'), the
// name shown as "BeginSDF" and the decoder of its parameters.
//
// The parameters are read at fixed offsets from the field's first data byte
// (offset 0) whatever L is, except where a field states a condition on L; a
// field shorter than its layout reads on into the bytes after it, and a read
// beyond the structured field's data gives 0.
#pragma once

#include "decoder/DecoderCore.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quillmark {

// The data of one self-defining field and the readers of its parameters.
struct ImageFieldData {
    DecoderCore& d;
    std::int32_t data;    // window position of data offset 0
    std::int32_t length;  // L

    std::uint8_t B(std::int32_t k) const { return d.ReadByte(data + k); }
    std::int32_t U2(std::int32_t k) const { return d.ReadUnsigned(data + k, 2); }
    std::int32_t U4(std::int32_t k) const { return d.ReadUnsigned(data + k, 4); }
    std::int32_t S1(std::int32_t k) const { return d.ReadSigned(data + k, 1); }
    std::int32_t S2(std::int32_t k) const { return d.ReadSigned(data + k, 2); }
    bool Bit(std::int32_t k, std::int32_t bit) const { return d.ReadBit(data + k, bit); }

    void Add(std::string_view name, ElementValue value) const { d.AddArrayElement(name, std::move(value)); }
    // A component's number of bits under `name`, then "Steps": 2 raised to
    // it (the number of levels of the component), a Double.
    void AddBits(std::string_view name, std::uint8_t bits) const;
};

using ImageFieldDecoder = void (*)(const ImageFieldData& field);

struct ImageFieldEntry {
    std::uint16_t id;
    std::string_view name;
    ImageFieldDecoder decode;
};

// The segment and content brackets, the image parameters and the image data.
std::span<const ImageFieldEntry> ImageParameterFields();
// The tiles and the colour values of tile sets and bilevel images.
std::span<const ImageFieldEntry> ImageTileFields();

// The entry of an identifier, nullptr for an unknown one.
const ImageFieldEntry* FindImageField(std::uint16_t id);

}  // namespace quillmark
