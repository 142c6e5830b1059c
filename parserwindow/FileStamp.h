// What identifies the state of a file between two looks at it: its size and
// the time of its last change. A parser window takes the stamp of its file
// when it parses it, and decodes a node's deferred detail from the file only
// while the stamp is still the same.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quillmark {

struct FileStamp {
    std::int64_t lngSize = 0;
    std::filesystem::file_time_type lastWrite{};

    // The stamp of an ordinary file (or a link to one); none for a path that
    // names no such file or that cannot be examined.
    static std::optional<FileStamp> Of(const std::filesystem::path& path);

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

}  // namespace quillmark
