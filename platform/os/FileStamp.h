// What tells one state of a file from another without reading it: the file
// (its device and inode), its size and the times of its last change of
// content and of any change, to the nanosecond. A file replaced by a rename
// is another inode; one written in place has other times, as far as the file
// system's clock tells them apart.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace quillmark {

struct FileStamp {
    dev_t lngDevice = 0;
    ino_t lngInode = 0;
    off_t lngSize = 0;
    timespec tmModified{};
    timespec tmChanged{};

    // The stamp of what stat() gave.
    static FileStamp Of(const struct stat& stsFile);
    // The stamp of an ordinary file (or a link to one); none for a path that
    // names no such file or that cannot be examined.
    static std::optional<FileStamp> Of(const std::filesystem::path& pthFile);

    bool operator==(const FileStamp& other) const;
};

}  // namespace quillmark
