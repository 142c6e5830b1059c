// The triplets the decoder knows, their names, and the decoders of their content.
//
// The names of all known triplets stand in one table (TripletRegistry.cpp).
// The content decoders come in families, one table per file
// (decoder/triplets/); TripletRegistry.cpp names each family's table once. A
// known triplet without a content decoder is framed and shows its content
// bytes as "HexCode".
//
// Adding a family:
//   1. decoder/triplets/MyTriplets.cpp: the decoders and
//        std::span<const TripletEntry> MyTriplets() { static constexpr TripletEntry t[] = {...}; return t; }
//   2. TripletRegistry.cpp: declare MyTriplets() and add it to the list.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quillmark {

class DecoderCore;

// One triplet in the window: byte 0 its length, byte 1 its identifier.
struct TripletFrame {
    std::int32_t start = 0;  // window position of the length byte (offset 0)
    std::int32_t length = 0;
    std::uint8_t id = 0;

    // Window position of offset k.
    std::int32_t At(std::int32_t k) const { return start + k; }
};

// Decodes one triplet: adds "BeginTriplet" and "TripletName" (usually through
// DecoderCore::AddTripletHeader), then the triplet's elements and mostly a
// "ShowTripletContent". The loop adds "EndTriplet". Offsets are read relative
// to `triplet.start`, never through `lngPos`.
using TripletDecoder = void (*)(DecoderCore&, const TripletFrame&);

struct TripletEntry {
    std::uint8_t id;
    TripletDecoder decode;
};

class TripletRegistry {
public:
    // Throws std::logic_error for an identifier listed twice or one without a name.
    explicit TripletRegistry(std::initializer_list<std::span<const TripletEntry>> families);

    static const TripletRegistry& Default();

    TripletDecoder Find(std::uint8_t id) const { return decoders_[id]; }

private:
    std::array<TripletDecoder, 256> decoders_{};
};

// True for the 77 identifiers that the decoder knows.
bool IsKnownTripletId(std::uint8_t id);

// The "BeginTriplet" text and the "TripletName" of a known triplet. Two depend
// on more than the identifier: X'21' is a Resource Object Type in a Begin
// Resource ("D3 A8 CE") and an Object Function Set Specification elsewhere;
// X'63' is Type 1 when its byte at offset 2 is 1 and Type 2 otherwise.
struct TripletLabel {
    std::string begin;      // "x'01'", "x'63-1'"
    std::string_view name;  // "x'01' (Coded/Graphic Character Set Global ID)"
};
TripletLabel LabelOfTriplet(std::uint8_t id, std::string_view sfIdText, std::uint8_t offset2);

}  // namespace quillmark
