// Colours of the engine: the standard OCA colour values and the colour
// specifications (RGB, CMYK, highlight, CIELab, standard OCA) that
// presentation text and triplets give.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "viewengine/PageModel.h"

namespace quillmark {

// The colour of a standard OCA colour value; the default colours (X'0000',
// X'FF00' to X'FFFF') and unknown values are black, the presentation default.
VEColor StandardOcaColor(std::uint16_t value);

// A colour specification: the colour space byte, four bit counts and the
// component bytes that follow them. Nothing for an unknown colour space.
std::optional<VEColor> SpecifiedColor(std::uint8_t colorSpace, std::span<const std::uint8_t, 4> bits,
                                      std::span<const std::uint8_t> values);

}  // namespace quillmark
