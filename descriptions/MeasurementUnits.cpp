/*
 * Keeps the single MeasurementUnits that callers share, built on first call.
 */
#include "descriptions/MeasurementUnits.h"

namespace quillmark {

MeasurementUnits& ProcessMeasurementUnits()
{
    static MeasurementUnits units;
    return units;
}

}  // namespace quillmark
