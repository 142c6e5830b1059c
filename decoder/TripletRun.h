// Looking through a run of triplets before it is decoded: the triplets that
// DecodeTriplets will decode, and what they will name.
#pragma once

#include "decoder/DecoderCore.h"
#include "decoder/TripletRegistry.h"

#include <cstdint>

namespace quillmark {

// Calls `each(triplet)` for every triplet that DecodeTriplets decodes from
// `position` while below `end`, in order: the run ends at an invalid triplet
// (identifier X'00' or length 0) and at an unknown identifier, as there.
// Adds no elements and moves nothing.
template <typename Each>
void ForEachTripletOfRun(const DecoderCore& d, std::int32_t position, std::int32_t end, Each each)
{
    while (position < end) {
        TripletFrame triplet;
        triplet.start = position;
        triplet.length = d.ReadByte(position);
        triplet.id = d.ReadByte(position + 1);
        if (triplet.id == 0x00 || triplet.length == 0 || !IsKnownTripletId(triplet.id))
            return;
        each(triplet);
        position += triplet.length;
    }
}

// The code page that the triplets of the run from `position` to `end` (its
// last byte) declare (DeclaredCodepage), 0 for none or with auto-detection off.
std::int32_t CodepageOfTripletRun(const DecoderCore& d, std::int32_t position, std::int32_t end);

}  // namespace quillmark
