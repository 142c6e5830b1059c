// The colour specification that presentation text, triplets and drawing
// orders share: a colour space, the bit counts of up to four components and
// their values, laid out from a start byte (offset 0):
//
//   offset 3        the colour space
//   offsets 8..11   the bit counts of the first to fourth component
//   offsets 12..15  the component values, one byte each whatever the bit
//                   counts say (a highlight colour holds its number in 12..13)
//
// The elements begin with "ColorSpace" (Byte) and go on by colour space: RGB
// (1), CMYK (4), highlight (6), CIELab (8), standard OCA colour (X'40'); any
// other colour space adds nothing more. Each bit count is followed by its
// "Steps", each component value by its percentage.
#pragma once

#include "decoder/DecoderCore.h"

#include <cstdint>

namespace quillmark {

// Adds the colour specification that starts at window position `start`: to
// the element list for a triplet, to the repeating-group arrays for a control
// sequence or a drawing order, or of a drawing order the values that the
// parse's check reads (the colour space and each component's intensity).
void AddColorSpecification(DecoderCore& d, std::int32_t start, ElementTarget target);

// Where the parts of a colour value stand in another layout (offsets from
// its start), and the width of a component value: one byte (Byte elements)
// or two (Long elements, the chrominances signed). A highlight colour holds
// its number at the values' offset and its coverage and shading in the two
// bytes after it in either width.
struct ColorLayout {
    std::int32_t space = 3;
    std::int32_t bits = 8;
    std::int32_t values = 12;
    std::int32_t valueWidth = 1;
};
void AddColorSpecification(DecoderCore& d, std::int32_t start, ElementTarget target, const ColorLayout& layout);

// 2 to the power of a bit count: the number of values the bits can hold.
double ColorSteps(std::int32_t bits);
// `value` as a percentage of `range` (the largest value), rounded half to
// even; 0 when the range is empty (a component of no bits, a chrominance of
// one bit); held in the Integer range (a large value over few bits).
std::int16_t ColorPercentage(std::int32_t value, double range);

}  // namespace quillmark
