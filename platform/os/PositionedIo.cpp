/*
 * Both functions loop over pread() or pwrite(), which may move fewer bytes than asked, and advance
 * the offset and the buffer together by lngDone until the span is used up.
 */
#include "platform/os/PositionedIo.h"

#include <unistd.h>

#include <cerrno>

namespace quillmark {

std::int64_t ReadAt(int intFd, std::int64_t lngOffset, std::span<std::uint8_t> bytTarget)
{
    std::size_t lngDone = 0;
    while (lngDone < bytTarget.size()) {
        const ssize_t lngCount = ::pread(intFd, bytTarget.data() + lngDone, bytTarget.size() - lngDone,
                                         static_cast<off_t>(lngOffset + static_cast<std::int64_t>(lngDone)));
        if (lngCount < 0 && errno == EINTR)
            continue;
        if (lngCount < 0)
            return -1;
        // Zero means the end of the file: the shorter count is returned, not an error. After 100
        // of 150 bytes, ReadAt gives 100.
        if (lngCount == 0)
            break;
        lngDone += static_cast<std::size_t>(lngCount);
    }
    return static_cast<std::int64_t>(lngDone);
}

bool WriteAt(int intFd, std::int64_t lngOffset, std::span<const std::uint8_t> bytSource)
{
    std::size_t lngDone = 0;
    while (lngDone < bytSource.size()) {
        const ssize_t lngCount = ::pwrite(intFd, bytSource.data() + lngDone, bytSource.size() - lngDone,
                                          static_cast<off_t>(lngOffset + static_cast<std::int64_t>(lngDone)));
        if (lngCount < 0 && errno == EINTR)
            continue;
        if (lngCount <= 0) {
            // pwrite() sets no errno when it returns 0, and the caller reads errno after false.
            if (lngCount == 0)
                errno = EIO;
            return false;
        }
        lngDone += static_cast<std::size_t>(lngCount);
    }
    return true;
}

}  // namespace quillmark
