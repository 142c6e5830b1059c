// Opening a file that must be an ordinary file (or a link to one) without ever
// blocking on something else: a FIFO, a device or a socket given by name.
#pragma once

#include <filesystem>
#include <system_error>

#include "platform/os/FileDescriptor.h"

namespace quillmark {

// What a path names, looked at without opening it (links followed).
enum class PathKind { Missing, RegularFile, Other };
PathKind KindOfPath(const std::filesystem::path& pthFile);

// The path that pthFile ends at when its symbolic links are followed, one
// after another: a link's relative target is taken from the link's folder.
// A path that is no link, or names nothing, is its own end (the end of a
// link that names nothing is what it names). Too long a chain of links gives
// std::errc::too_many_symbolic_link_levels.
std::error_code EndOfLinks(const std::filesystem::path& pthFile, std::filesystem::path& pthEnd);

// Opens the file with intFlags (O_RDONLY, O_RDWR ...; O_CLOEXEC is added). The
// path is examined first and opened with O_NONBLOCK, so that a FIFO never
// waits for a writer; the open file is examined again (it may have been
// replaced in between) and refused unless it is an ordinary file, with
// std::errc::invalid_argument. The descriptor then blocks as usual.
std::error_code OpenRegularFile(const std::filesystem::path& pthFile, int intFlags, FileDescriptor& fdFile);

}  // namespace quillmark
