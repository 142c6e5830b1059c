// Decoding a run of triplets in a test: the run becomes the data of one
// structured field, and the decoder's triplet loop walks it.
#pragma once

#include "tests/decoder/FieldDecodeSupport.h"

#include <map>

namespace quillmark::testing {

// Decodes `run` as the triplets of a No Operation field with a decoder of its
// own (the decoder's twin is DecodeTripletRun(core, run, id)).
inline Expected DecodeTripletRun(const Bytes& run)
{
    DecoderCore core;
    return DecodeTripletRun(core, run);
}

// A triplet of length `length` whose bytes are 0 except those given by offset.
inline Bytes Triplet(std::uint8_t id, std::uint8_t length, const std::map<int, std::uint8_t>& bytes)
{
    Bytes t(length, 0);
    t[0] = length;
    t[1] = id;
    for (const auto& [offset, value] : bytes)
        t.at(static_cast<std::size_t>(offset)) = value;
    return t;
}

// The elements of the first triplet between "TripletName" and "EndTriplet".
inline Expected TripletFields(const Expected& elements)
{
    const Expected slice = Slice(elements, "TripletName", "EndTriplet");
    if (slice.size() < 2 || slice.back().first != "EndTriplet")
        return {};
    return Expected(slice.begin() + 1, slice.end() - 1);
}

}  // namespace quillmark::testing
