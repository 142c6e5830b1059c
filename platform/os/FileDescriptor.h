// An open file descriptor that is closed when it goes out of scope, and the
// error of the last failed system call.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace quillmark {

// errno as an error code.
inline std::error_code LastSystemError() { return {errno, std::generic_category()}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int intFd = -1) : intFd_(intFd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : intFd_(std::exchange(other.intFd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            Close();
            intFd_ = std::exchange(other.intFd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return intFd_; }
    // Gives up the descriptor without closing it (its new owner closes it).
    int Release() { return std::exchange(intFd_, -1); }
    bool IsOpen() const { return intFd_ >= 0; }
    // Closes the descriptor; the result of close(), 0 when none was open.
    int Close()
    {
        int intResult = 0;
        if (intFd_ >= 0)
            intResult = ::close(intFd_);
        intFd_ = -1;
        return intResult;
    }

private:
    int intFd_;
};

}  // namespace quillmark
