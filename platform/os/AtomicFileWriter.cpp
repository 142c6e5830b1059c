#include "platform/os/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>

namespace quillmark {

namespace {

// Text is written to the file in pieces of about this size.
constexpr std::size_t kBufferSize = std::size_t{1} << 20;
// Names tried for the temporary file before giving up.
constexpr int kNameAttempts = 100;

std::error_code WriteAll(int intFd, std::string_view strContent)
{
    while (!strContent.empty()) {
        const ssize_t lngWritten = ::write(intFd, strContent.data(), strContent.size());
        if (lngWritten < 0) {
            if (errno == EINTR)
                continue;
            return LastSystemError();
        }
        strContent.remove_prefix(static_cast<std::size_t>(lngWritten));
    }
    return {};
}

std::string RandomSuffix(std::mt19937& random)
{
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string strSuffix;
    for (int k = 0; k < 6; ++k)
        strSuffix += kLetters[pick(random)];
    return strSuffix;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

std::error_code AtomicFileWriter::Open(const std::filesystem::path& pthTarget, std::optional<mode_t> modNew)
{
    Discard();
    ecFailed_.clear();
    strBuffer_.clear();
    pthTarget_ = pthTarget;

    std::random_device seed;
    std::mt19937 random(seed());
    for (int intAttempt = 0; intAttempt < kNameAttempts && !fdTemp_.IsOpen(); ++intAttempt) {
        pthTemp_ = pthTarget.string() + ".tmp" + RandomSuffix(random);
        // 0666: the umask applies, as to any file the program creates.
        fdTemp_ = FileDescriptor(::open(pthTemp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fdTemp_.IsOpen() && errno != EEXIST) {
            const std::error_code ecOpen = LastSystemError();
            pthTemp_.clear();
            return ecOpen;
        }
    }
    if (!fdTemp_.IsOpen()) {
        pthTemp_.clear();
        return std::make_error_code(std::errc::file_exists);
    }

    std::optional<mode_t> modFile = modNew;
    struct stat stsTarget {};
    if (::stat(pthTarget.c_str(), &stsTarget) == 0)
        modFile = stsTarget.st_mode & 07777;
    if (modFile && ::fchmod(fdTemp_.Get(), *modFile) != 0) {
        const std::error_code ecMode = LastSystemError();
        Discard();
        return ecMode;
    }
    strBuffer_.reserve(kBufferSize);
    return {};
}

std::error_code AtomicFileWriter::Write(std::string_view strContent)
{
    if (ecFailed_)
        return ecFailed_;
    if (!fdTemp_.IsOpen())
        return std::make_error_code(std::errc::bad_file_descriptor);
    strBuffer_.append(strContent);
    if (strBuffer_.size() >= kBufferSize)
        return Flush();
    return {};
}

std::error_code AtomicFileWriter::Flush()
{
    if (!ecFailed_)
        ecFailed_ = WriteAll(fdTemp_.Get(), strBuffer_);
    strBuffer_.clear();
    return ecFailed_;
}

std::error_code AtomicFileWriter::Commit()
{
    if (!fdTemp_.IsOpen())
        return ecFailed_ ? ecFailed_ : std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code ecResult = Flush();
    if (!ecResult && ::fsync(fdTemp_.Get()) != 0)
        ecResult = LastSystemError();
    if (fdTemp_.Close() != 0 && !ecResult)
        ecResult = LastSystemError();
    if (!ecResult && ::rename(pthTemp_.c_str(), pthTarget_.c_str()) != 0)
        ecResult = LastSystemError();
    if (ecResult) {
        ecFailed_ = ecResult;
        Discard();
        return ecResult;
    }
    pthTemp_.clear();
    // Make the rename itself durable.
    const std::filesystem::path pthFolder = pthTarget_.has_parent_path() ? pthTarget_.parent_path() : ".";
    const FileDescriptor fdFolder(::open(pthFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fdFolder.IsOpen())
        ::fsync(fdFolder.Get());
    return {};
}

void AtomicFileWriter::Discard()
{
    fdTemp_.Close();
    if (!pthTemp_.empty())
        ::unlink(pthTemp_.c_str());
    pthTemp_.clear();
    strBuffer_.clear();
}

}  // namespace quillmark
