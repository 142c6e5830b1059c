// Triplets of fixed fields as data: the rows of the triplet's elements, read
// at offsets from the triplet's length byte, and the text that the triplet's
// node caption shows.
//
//   constexpr LayoutRow kMediaFidelityRows[] = {ByteAt("MediaException", 2)};
//   constexpr TripletLayout kMediaFidelity{kMediaFidelityRows, "Media fidelity"};
//   {0x87, &DecodeTripletLayout<kMediaFidelity>},
#pragma once

#include "decoder/DecoderCore.h"
#include "decoder/TripletRegistry.h"
#include "decoder/fields/FieldLayout.h"

#include <span>
#include <string_view>

namespace quillmark {

struct TripletLayout {
    std::span<const LayoutRow> rows;
    std::string_view content;  // "ShowTripletContent"
};

// "BeginTriplet", "TripletName", the rows and "ShowTripletContent". The rows
// read their fixed offsets whatever the triplet's length says.
inline void DecodeTripletLayout(DecoderCore& d, const TripletFrame& t, const TripletLayout& layout)
{
    d.AddTripletHeader(t);
    AddLayout(d, t.start, layout.rows);
    d.AddElement("ShowTripletContent", layout.content);
}

template <const TripletLayout& Layout>
void DecodeTripletLayout(DecoderCore& d, const TripletFrame& t)
{
    DecodeTripletLayout(d, t, Layout);
}

// The number of content bytes from offset `offset` to the triplet's end; 0
// when the triplet ends before it.
constexpr std::int32_t TripletBytesFrom(const TripletFrame& t, std::int32_t offset)
{
    return t.length > offset ? t.length - offset : 0;
}

}  // namespace quillmark
