#include "platform/os/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace quillmark {

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int intFd) : intFd_(intFd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return intFd_; }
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

std::error_code WriteAll(int intFd, std::string_view strContent)
{
    while (!strContent.empty()) {
        ssize_t lngWritten = ::write(intFd, strContent.data(), strContent.size());
        if (lngWritten < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        strContent.remove_prefix(static_cast<std::size_t>(lngWritten));
    }
    return {};
}

}  // namespace

std::error_code ReadWholeFile(const std::filesystem::path& pthFile, std::string& strContent,
                              std::size_t lngLimit)
{
    FileDescriptor fdFile(::open(pthFile.c_str(), O_RDONLY | O_CLOEXEC));
    if (fdFile.Get() < 0)
        return LastError();
    struct stat stsFile {};
    if (::fstat(fdFile.Get(), &stsFile) != 0)
        return LastError();
    if (!S_ISREG(stsFile.st_mode))
        return std::make_error_code(std::errc::invalid_argument);
    if (static_cast<std::size_t>(stsFile.st_size) > lngLimit)
        return std::make_error_code(std::errc::file_too_large);
    std::string strRead;
    char bytChunk[65536];
    for (;;) {
        ssize_t lngRead = ::read(fdFile.Get(), bytChunk, sizeof bytChunk);
        if (lngRead < 0) {
            if (errno == EINTR)
                continue;
            return LastError();
        }
        if (lngRead == 0)
            break;
        if (strRead.size() + static_cast<std::size_t>(lngRead) > lngLimit)
            return std::make_error_code(std::errc::file_too_large);
        strRead.append(bytChunk, static_cast<std::size_t>(lngRead));
    }
    strContent = std::move(strRead);
    return {};
}

std::error_code WriteFileAtomically(const std::filesystem::path& pthFile, std::string_view strContent,
                                    mode_t modNew)
{
    mode_t modFile = modNew;
    struct stat stsTarget {};
    if (::stat(pthFile.c_str(), &stsTarget) == 0)
        modFile = stsTarget.st_mode & 07777;

    std::string strPattern = pthFile.string() + ".tmpXXXXXX";
    std::vector<char> bytName(strPattern.begin(), strPattern.end());
    bytName.push_back('\0');
    FileDescriptor fdTemp(::mkostemp(bytName.data(), O_CLOEXEC));
    if (fdTemp.Get() < 0)
        return LastError();
    const char* strTemp = bytName.data();

    std::error_code ecResult = WriteAll(fdTemp.Get(), strContent);
    if (!ecResult && ::fchmod(fdTemp.Get(), modFile) != 0)
        ecResult = LastError();
    if (!ecResult && ::fsync(fdTemp.Get()) != 0)
        ecResult = LastError();
    if (fdTemp.Close() != 0 && !ecResult)
        ecResult = LastError();
    if (!ecResult && ::rename(strTemp, pthFile.c_str()) != 0)
        ecResult = LastError();
    if (ecResult) {
        ::unlink(strTemp);
        return ecResult;
    }
    // Make the rename itself durable.
    std::filesystem::path pthFolder = pthFile.has_parent_path() ? pthFile.parent_path() : ".";
    FileDescriptor fdFolder(::open(pthFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fdFolder.Get() >= 0)
        ::fsync(fdFolder.Get());
    return {};
}

}  // namespace quillmark
