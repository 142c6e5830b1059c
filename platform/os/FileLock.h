// An exclusive advisory lock (flock) on a lock file, held while the object lives.
// It serialises the read-modify-write cycles of several processes on one file.
#pragma once

#include <filesystem>
#include <system_error>

#include "platform/os/FileDescriptor.h"

namespace quillmark {

class FileLock {
public:
    // Creates the lock file when it is missing and waits until the lock is held.
    explicit FileLock(const std::filesystem::path& pthLockFile);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsLocked() const { return !ecError_; }
    std::error_code Error() const { return ecError_; }

private:
    FileDescriptor fdLock_;  // closing it releases the lock
    std::error_code ecError_;
};

}  // namespace quillmark
