// An exclusive advisory lock (flock) on a lock file, held while the object lives.
// It serialises the read-modify-write cycles of several processes on one file.
#pragma once

#include <filesystem>
#include <system_error>

namespace quillmark {

class FileLock {
public:
    // Creates the lock file when it is missing and waits until the lock is held.
    explicit FileLock(const std::filesystem::path& pthLockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsLocked() const { return !ecError_; }
    std::error_code Error() const { return ecError_; }

private:
    int intFd_ = -1;
    std::error_code ecError_;
};

}  // namespace quillmark
