#include "platform/os/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace quillmark {

PathKind KindOfPath(const std::filesystem::path& pthFile)
{
    struct stat stsFile {};
    if (::stat(pthFile.c_str(), &stsFile) != 0)
        return PathKind::Missing;
    return S_ISREG(stsFile.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

std::error_code OpenRegularFile(const std::filesystem::path& pthFile, int intFlags, FileDescriptor& fdFile)
{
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
    const int intStatusFlags = ::fcntl(fdOpened.Get(), F_GETFL);
    if (intStatusFlags < 0 || ::fcntl(fdOpened.Get(), F_SETFL, intStatusFlags & ~O_NONBLOCK) != 0)
        return LastSystemError();
    fdFile = std::move(fdOpened);
    return {};
}

}  // namespace quillmark
