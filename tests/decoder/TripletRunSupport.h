// Decoding a run of triplets in a test: the run becomes the data of one
// structured field, and the decoder's triplet loop walks it.
#pragma once

#include "tests/decoder/FieldDecodeSupport.h"

#include <map>

namespace quillmark::testing {

// Decodes `run` as the triplets of a No Operation field (data from window
// position 9 on) and returns the elements.
inline Expected DecodeTripletRun(DecoderCore& core, const Bytes& run)
{
    LoadField(core, FieldBytes(sf::NOP, run));
    core.strSFIdText = "D3 EE EE";
    core.ClearCollections();
    core.DecodeTriplets(core.lngEnd);
    return ToPairs(core.Elements());
}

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
