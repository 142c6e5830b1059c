// Shared pieces of the colour management resource and metadata object
// decoders (decoder/ColorResources.cpp, IccProfile.cpp, MetadataObjects.cpp).
// Offsets count from 0 at the first collected byte; the container readers
// take 1-based positions, so offset k is read at position k + 1.
#pragma once

#include <cstdint>
#include <string>

namespace quillmark {

class DecoderCore;

namespace color_resource {

constexpr std::int32_t kUtf16BE = 1200;
constexpr std::int32_t kAscii = 437;

// The number of collected bytes.
std::int64_t DataSize(const DecoderCore& d);
// The bytes present from `offset` on, at most `length` (never negative).
std::int64_t Present(const DecoderCore& d, std::int64_t offset, std::int64_t length);
// A 1-based container position of an offset, held in the readers' range:
// offsets beyond any 32-bit position read as nothing.
std::int32_t Position(std::int64_t offset);
// The text of `length` bytes at `offset` in `codepage`, every at sign and
// zero character made a blank and the blanks at both ends removed.
std::string CleanText(DecoderCore& d, std::int32_t codepage, std::int64_t offset, std::int64_t length);
// The text as read, cut to the bytes present.
std::string RawText(DecoderCore& d, std::int32_t codepage, std::int64_t offset, std::int64_t length);
std::string Hex(const DecoderCore& d, std::int64_t offset, std::int64_t length);
std::int32_t Unsigned(const DecoderCore& d, std::int64_t offset, std::int32_t length);
std::uint8_t Byte(const DecoderCore& d, std::int64_t offset);
// Bit `bit` counted from the X'80' bit of the byte at `offset`, any distance on.
bool Bit(const DecoderCore& d, std::int64_t offset, std::int64_t bit);

// The ICC profile that begins at `offset`, into the repeating-group arrays.
void DecodeIccProfile(DecoderCore& d, std::int64_t offset);

}  // namespace color_resource
}  // namespace quillmark
