// Whole-file reads with a size limit, and writes that replace a file atomically:
// the new content goes to a temporary file beside the target, is flushed to
// disk and then renamed over the target, so a reader sees either the old or the
// new file, never a half-written one.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quillmark {

// What tells one state of a file from another without reading it: the file
// (its device and inode), its size and the times of its last change of
// content and of any change, to the nanosecond. A file replaced by a rename
// is another inode; one written in place has other times, as far as the file
// system's clock tells them apart.
struct FileStamp {
    dev_t lngDevice = 0;
    ino_t lngInode = 0;
    off_t lngSize = 0;
    timespec tmModified{};
    timespec tmChanged{};
    bool operator==(const FileStamp& other) const;
};
FileStamp StampOf(const struct stat& stsFile);
// The stamp of the file as it is now (links followed).
std::error_code StampOfFile(const std::filesystem::path& pthFile, FileStamp& stamp);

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
