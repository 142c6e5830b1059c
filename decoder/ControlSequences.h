// The control sequences of presentation text that the decoder knows.
//
// A control sequence is laid out from its length byte (offset 0): the length
// L counts the sequence from that byte on, offset 1 is the function type
// (chained when its X'01' bit is set), offsets 2 to L - 1 the parameters.
// DecoderCore::DecodeControlSequence decodes one into the repeating-group
// arrays.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillmark {

// The acronym of a known function type (odd or even), "" for an unknown one.
std::string_view ControlSequenceAcronym(std::uint8_t functionType);

}  // namespace quillmark
