// The names of the coded values of image self-defining fields: compression
// and recording algorithms, the unit base and the resolution of a tile. Most
// are literals that begin with ": " and follow their label directly.
#pragma once

#include <span>

#include "descriptions/FieldLine.h"

namespace quillmark {

std::span<const ValueName> CompressionAlgorithmNames();
std::span<const ValueName> RecordingAlgorithmNames();
std::span<const ValueName> ImageUnitBaseNames();
std::span<const ValueName> TileResolutionNames();

}  // namespace quillmark
