#include "platform/os/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/FileDescriptor.h"

namespace quillmark {

FileLock::FileLock(const std::filesystem::path& pthLockFile)
{
    intFd_ = ::open(pthLockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (intFd_ < 0) {
        ecError_ = LastSystemError();
        return;
    }
    while (::flock(intFd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ecError_ = LastSystemError();
            ::close(intFd_);
            intFd_ = -1;
            return;
        }
    }
}

FileLock::~FileLock()
{
    if (intFd_ >= 0)
        ::close(intFd_);  // closing the descriptor releases the lock
}

}  // namespace quillmark
