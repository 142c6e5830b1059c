// Looking through a run of triplets before it is decoded: the triplets that
// DecodeTriplets will decode, and what they will name.
#pragma once

#include "decoder/DecoderCore.h"
#include "decoder/TripletRegistry.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace quillmark {

// Calls `each(offset, length, id)` for every triplet that DecodeTriplets
// decodes from a run of triplet bytes, in order: the run ends at an invalid
// triplet (identifier X'00' or length 0), at an unknown identifier, as
// there, and where fewer than two bytes are left.
template <typename Each>
void ForEachTripletOfRun(std::span<const std::uint8_t> run, Each each)
{
    for (std::size_t at = 0; at + 2 <= run.size();) {
        const std::size_t length = run[at];
        const std::uint8_t id = run[at + 1];
        if (id == 0x00 || length == 0 || !IsKnownTripletId(id))
            return;
        each(at, length, id);
        at += length;
    }
}

// The same over the window, for the run from `position` to `end` (its last
// byte). Adds no elements and moves nothing.
template <typename Each>
void ForEachTripletOfRun(const DecoderCore& d, std::int32_t position, std::int32_t end, Each each)
{
    if (position >= end)
        return;
    const ByteArray run = d.ReadBytes(position, end - position + 1);
    ForEachTripletOfRun(std::span<const std::uint8_t>(run), [&](std::size_t at, std::size_t length, std::uint8_t id) {
        each(TripletFrame{position + static_cast<std::int32_t>(at), static_cast<std::int32_t>(length), id});
    });
}

// The code page that the triplets of the run from `position` to `end` (its
// last byte) declare (DeclaredCodepage), 0 for none or with auto-detection off.
std::int32_t CodepageOfTripletRun(const DecoderCore& d, std::int32_t position, std::int32_t end);

}  // namespace quillmark
