#include "platform/os/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quillmark {

FileLock::FileLock(const std::filesystem::path& pthLockFile)
{
    intFd_ = ::open(pthLockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (intFd_ < 0) {
        ecError_ = {errno, std::generic_category()};
        return;
    }
    while (::flock(intFd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ecError_ = {errno, std::generic_category()};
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
