/*
 * Looks at the path three times, for its type, size and write time, through the error_code
 * overloads, so that a failure of any one yields no stamp rather than an exception.
 */
#include "parserwindow/FileStamp.h"

#include <system_error>

namespace quillmark {

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status))
        return std::nullopt;
    FileStamp stamp;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    stamp.lngSize = static_cast<std::int64_t>(size);
    stamp.lastWrite = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return stamp;
}

}  // namespace quillmark
