// Reads and writes at a file offset through an open descriptor, repeated until
// all is done (or the file ends), without moving the descriptor's position.
#pragma once

#include <cstdint>
#include <span>

namespace quillmark {

// Reads up to bytTarget.size() bytes at lngOffset: the count read, less at the
// file's end; -1 on an error (errno tells which).
std::int64_t ReadAt(int intFd, std::int64_t lngOffset, std::span<std::uint8_t> bytTarget);

// Writes all of bytSource at lngOffset; false on an error (errno tells which).
bool WriteAt(int intFd, std::int64_t lngOffset, std::span<const std::uint8_t> bytSource);

}  // namespace quillmark
