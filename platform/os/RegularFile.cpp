/*
 * Classifies paths, follows links by hand and opens regular files, with the mode bits from stat()
 * or fstat() as the test for a regular file. Failures of EndOfLinks and OpenRegularFile come back
 * as error codes, and their output arguments get a result only on success.
 */
#include "platform/os/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace quillmark {

PathKind KindOfPath(const std::filesystem::path& pthFile)
{
    struct stat stsFile {};
    // Every failure of stat() counts as Missing, so also a folder that may not be searched or a
    // link that names nothing.
    if (::stat(pthFile.c_str(), &stsFile) != 0)
        return PathKind::Missing;
    return S_ISREG(stsFile.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

std::error_code EndOfLinks(const std::filesystem::path& pthFile, std::filesystem::path& pthEnd)
{
    // As many links as the system follows in one path.
    constexpr int kMostLinks = 40;
    std::filesystem::path pthAt = pthFile;
    // Looks at up to 41 paths, so 40 links can be followed and the 41st path may still be the end.
    for (int intLinks = 0; intLinks <= kMostLinks; ++intLinks) {
        std::error_code ecStatus;
        const std::filesystem::file_status status = std::filesystem::symlink_status(pthAt, ecStatus);
        if (ecStatus && ecStatus != std::errc::no_such_file_or_directory)
            return ecStatus;
        if (!std::filesystem::is_symlink(status)) {
            pthEnd = std::move(pthAt);
            return {};
        }
        std::error_code ecLink;
        std::filesystem::path pthTarget = std::filesystem::read_symlink(pthAt, ecLink);
        if (ecLink)
            return ecLink;
        // Not made lexically shorter: "..", after a folder that is a link, is
        // the parent of the folder it names, as the system takes it.
        pthAt = pthTarget.is_absolute() ? std::move(pthTarget) : pthAt.parent_path() / pthTarget;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

std::error_code OpenRegularFile(const std::filesystem::path& pthFile, int intFlags, FileDescriptor& fdFile)
{
    // Closed first, so a failure below leaves the caller without an open file rather than with the
    // earlier one.
    fdFile.Close();
    struct stat stsFile {};
    if (::stat(pthFile.c_str(), &stsFile) != 0)
        return LastSystemError();
    if (!S_ISREG(stsFile.st_mode))
        return std::make_error_code(std::errc::invalid_argument);
    FileDescriptor fdOpened(::open(pthFile.c_str(), intFlags | O_NONBLOCK | O_CLOEXEC));
    if (!fdOpened.IsOpen())
        return LastSystemError();
    if (::fstat(fdOpened.Get(), &stsFile) != 0)
        return LastSystemError();
    if (!S_ISREG(stsFile.st_mode))
        return std::make_error_code(std::errc::invalid_argument);
    // O_NONBLOCK served only the open() call; the other status flags are read first and put back
    // unchanged.
    const int intStatusFlags = ::fcntl(fdOpened.Get(), F_GETFL);
    if (intStatusFlags < 0 || ::fcntl(fdOpened.Get(), F_SETFL, intStatusFlags & ~O_NONBLOCK) != 0)
        return LastSystemError();
    fdFile = std::move(fdOpened);
    return {};
}

}  // namespace quillmark
