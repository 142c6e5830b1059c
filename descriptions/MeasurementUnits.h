// The measurement bases and the line widths of this process: the
// units per inch in which page and object positions are counted (1440 until
// the file's descriptors declare their own), and the normal and current line
// widths of drawing orders. The description of a structured field replaces them from the file;
// FormatMeasure is handed one of the units per inch.
#pragma once

#include <cstdint>

namespace quillmark {

struct MeasurementUnits {
    static constexpr std::int32_t kDefaultUnitsPerInch = 1440;

    std::int32_t intPageUnitsPerInchX = kDefaultUnitsPerInch;
    std::int32_t intPageUnitsPerInchY = kDefaultUnitsPerInch;
    std::int32_t intObjectUnitsPerInchX = kDefaultUnitsPerInch;
    std::int32_t intObjectUnitsPerInchY = kDefaultUnitsPerInch;
    // Inch; 0 at start-up.
    float sngCurrentLineWidth = 0.0f;
    // Inch: the normal line width a graphics descriptor declared; 0 until one
    // does, and the size of the options is in force.
    float sngNormalLineWidth = 0.0f;

    friend bool operator==(const MeasurementUnits&, const MeasurementUnits&) = default;
};

// The normal line width in force: the declared one, or the options' size.
inline float NormalLineWidthInForce(const MeasurementUnits& units, float optionsNormalLineWidth)
{
    return units.sngNormalLineWidth != 0.0f ? units.sngNormalLineWidth : optionsNormalLineWidth;
}

// A line width in 1/256 of the normal line width in force becomes the
// current line width (0, the drawing default: the normal line width itself).
inline void SetCurrentLineWidth(MeasurementUnits& units, float optionsNormalLineWidth, double lineWidth)
{
    const float normal = NormalLineWidthInForce(units, optionsNormalLineWidth);
    units.sngCurrentLineWidth = lineWidth == 0 ? normal : static_cast<float>(lineWidth / 256.0 * normal);
}

// The values of this process (start-up values until changed).
MeasurementUnits& ProcessMeasurementUnits();

}  // namespace quillmark
