/*
 * Opens or creates the lock file and blocks until flock grants the lock; a failure is kept in
 * ecError_ and leaves no descriptor open.
 */
#include "platform/os/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace quillmark {

FileLock::FileLock(const std::filesystem::path& pthLockFile)
    : fdLock_(::open(pthLockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (!fdLock_.IsOpen()) {
        ecError_ = LastSystemError();
        return;
    }
    while (::flock(fdLock_.Get(), LOCK_EX) != 0) {
        // A signal only interrupts the wait, which then starts again.
        if (errno != EINTR) {
            ecError_ = LastSystemError();
            fdLock_.Close();
            return;
        }
    }
}

}  // namespace quillmark
