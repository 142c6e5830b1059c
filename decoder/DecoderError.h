// An error of the decoder that reaches its caller: a file that cannot be opened,
// read or positioned. It carries the number and description that the decoder
// also reports as the elements "ErrorNumber" and "ErrorDescription".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quillmark {

class DecoderError : public std::runtime_error {
public:
    DecoderError(std::int32_t number, const std::string& description)
        : std::runtime_error(description), number_(number)
    {
    }
    std::int32_t number() const { return number_; }

private:
    std::int32_t number_;
};

// The error numbers the decoder reports.
namespace decoder_error {
inline constexpr std::int32_t kBadFileNumber = 52;    // "Bad file name or number": no file is open
inline constexpr std::int32_t kFileNotFound = 53;     // "File not found"
inline constexpr std::int32_t kDeviceIOError = 57;    // "Device I/O error"
inline constexpr std::int32_t kPastEndOfFile = 62;    // "Input past end of file"
inline constexpr std::int32_t kBadRecordNumber = 63;  // "Bad record number": a position outside the file
inline constexpr std::int32_t kPermissionDenied = 70; // "Permission denied"
inline constexpr std::int32_t kPathAccessError = 75;  // "Path/File access error"
}  // namespace decoder_error

}  // namespace quillmark
