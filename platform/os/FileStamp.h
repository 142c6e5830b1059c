// What tells one state of a file from another without reading it: the file
// (its device and inode), its size, and the times of its last change of
// content and of any change (mode, owner, links, times set), to the
// nanosecond. A file replaced by a rename is another inode; one written in
// place has other times, as far as the file system's clock tells them apart.
//
// Two questions are asked of two stamps. Whether the content may differ: a
// change of the file's details with its bytes untouched (chmod, chown, a hard
// link, times set to what they were) leaves the file, its size and its
// modification time as they were. Whether anything of the file differs: the
// change time too, so that no change escapes where a false alarm costs only
// a read.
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

    // The same file, of the same size and modification time: its content is
    // as it was, whatever happened to its details.
    bool SameContent(const FileStamp& other) const;
    // SameContent, and the same change time: nothing of the file changed.
    bool SameState(const FileStamp& other) const;
};

// Both stamps known, and of the same content: a file that could not be
// examined, then or now, counts as changed.
bool SameContent(const std::optional<FileStamp>& stampThen, const std::optional<FileStamp>& stampNow);

}  // namespace quillmark
