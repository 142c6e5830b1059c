// The status word that the decoder returns after each call.
//
// The values are built from bits: every decoded structured field sets X'60', a
// Begin field also X'10', an End field X'10' and X'08', a segmented field X'01'.
// Readers take a status with both bits X'60' set for a structured field and
// compare it, lowest bit cleared, with StatusRecord, StatusBeginSF and StatusEndSF.
#pragma once

#include <cstdint>

namespace quillmark {

enum RecordStatus : std::int16_t {
    StatusClosed = 4,       // the file was closed
    StatusOpened = 8,       // the file was opened and its framing recognised
    StatusEndOfFile = 32,   // the scan found no further structured field
    StatusRecord = 96,      // a structured field was framed, or decoded as neither Begin nor End
    StatusBeginSF = 112,    // a decoded Begin field
    StatusEndSF = 120,      // a decoded End field
    StatusSegmented = 1,    // added to 96, 112 or 120 for a segmented field
    StatusError = 128,      // an error, described by "ErrorNumber" and "ErrorDescription"
};

// True for a status that describes a structured field (bits X'60' set).
constexpr bool IsStructuredFieldStatus(std::int16_t status)
{
    return (status & 0x60) == 0x60 && (status & StatusError) == 0;
}

}  // namespace quillmark
