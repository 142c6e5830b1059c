// Triplet decoders read only the bytes of their own triplet.
//
// While a TripletBounds lives, the decoder's readers end at the triplet's
// last byte (or at the field's last data byte when the triplet claims more
// than the field holds): a byte beyond reads as 0, a text or hexadecimal text
// stops there, and TripletHolds tells whether an element's bytes are there at
// all. A short triplet thus yields only the elements whose bytes it holds and
// never shows bytes of the next triplet or field.
//
// A family registers a decoder bounded this way as
//   {0x4C, &WithinTriplet<DecodeObjectAreaSize>}
// and lays out fixed elements with AddTripletLayout (rows of
// decoder/fields/FieldLayout.h at offsets from the length byte).
#pragma once

#include "decoder/DecoderCore.h"
#include "decoder/TripletRegistry.h"
#include "decoder/fields/FieldLayout.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillmark {

class TripletBounds {
public:
    TripletBounds(DecoderCore& d, const TripletFrame& t) : d_(d), savedEnd_(d.lngEnd)
    {
        const std::int64_t last = std::int64_t{t.start} + t.length - 1;
        d.lngEnd = static_cast<std::int32_t>(std::min<std::int64_t>(savedEnd_, last));
    }
    ~TripletBounds() { d_.lngEnd = savedEnd_; }
    TripletBounds(const TripletBounds&) = delete;
    TripletBounds& operator=(const TripletBounds&) = delete;

private:
    DecoderCore& d_;
    std::int32_t savedEnd_;
};

// A triplet decoder that runs inside its triplet's bounds.
template <TripletDecoder Decode>
void WithinTriplet(DecoderCore& d, const TripletFrame& t)
{
    const TripletBounds bounds(d, t);
    Decode(d, t);
}

// Inside the bounds: whether the triplet holds the `length` bytes from `offset`.
inline bool TripletHolds(const DecoderCore& d, const TripletFrame& t, std::int32_t offset, std::int32_t length = 1)
{
    return FieldHolds(d, t.At(offset), length);
}

// Inside the bounds: the elements of `rows` that the triplet holds, each read at
// its offset from the length byte.
inline void AddTripletLayout(DecoderCore& d, const TripletFrame& t, std::span<const LayoutRow> rows)
{
    AddLayout(d, t.start, rows, LayoutBounds::WithinData);
}

// A triplet of fixed elements (those it holds) and a fixed content text:
//   constexpr LayoutRow kAreaSize[] = {ByteAt("SizeType", 2), ...};
//   constexpr std::string_view kAreaSizeText = "Area size";
//   {0x4C, &WithinTriplet<DecodeFixedTriplet<kAreaSize, kAreaSizeText>>}
template <const auto& Rows, const std::string_view& Content>
void DecodeFixedTriplet(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddTripletLayout(d, t, Rows);
    d.AddElement("ShowTripletContent", Content);
}

}  // namespace quillmark
