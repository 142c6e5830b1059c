// Whole-file reads with a size limit, and writes that replace a file atomically:
// the new content goes to a temporary file beside the target, is flushed to
// disk and then renamed over the target, so a reader sees either the old or the
// new file, never a half-written one.
#pragma once

#include "platform/os/FileStamp.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quillmark {

// Reads the whole file into strContent; stamp, when given, gets the stamp of
// the file read. A file larger than lngLimit bytes is not read and gives
// std::errc::file_too_large (and its stamp).
std::error_code ReadWholeFile(const std::filesystem::path& pthFile, std::string& strContent,
                              std::size_t lngLimit, FileStamp* stamp = nullptr);

// Replaces pthFile by strContent. An existing target keeps its permission bits;
// a new one gets exactly modNew (the umask does not apply).
// On failure the target is unchanged and no temporary file is left behind.
std::error_code WriteFileAtomically(const std::filesystem::path& pthFile, std::string_view strContent,
                                    mode_t modNew);

}  // namespace quillmark
