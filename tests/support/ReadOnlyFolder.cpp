/*
 * Blocks changes in a folder by the immutable flag for root and by mode bits for others, tries the
 * effect with a probe file, and undoes in the destructor what the constructor did.
 */
#include "tests/support/ReadOnlyFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quillmark::testing {

namespace {

// Sets or clears the immutable flag of the folder; false when it cannot.
bool SetImmutable(const std::filesystem::path& pthFolder, bool bolImmutable)
{
    const int intFd = ::open(pthFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (intFd < 0)
        return false;
    int intFlags = 0;
    // The present flags are read first because FS_IOC_SETFLAGS replaces the whole set, and the
    // others must be kept.
    bool bolDone = ::ioctl(intFd, FS_IOC_GETFLAGS, &intFlags) == 0;
    if (bolDone) {
        intFlags = bolImmutable ? (intFlags | FS_IMMUTABLE_FL) : (intFlags & ~FS_IMMUTABLE_FL);
        bolDone = ::ioctl(intFd, FS_IOC_SETFLAGS, &intFlags) == 0;
    }
    ::close(intFd);
    return bolDone;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path pthFolder) : pthFolder_(std::move(pthFolder))
{
    struct stat stsFolder {};
    if (::stat(pthFolder_.c_str(), &stsFolder) != 0)
        return;
    // modOld_ stays 0 when stat fails, and the destructor then leaves the mode alone.
    modOld_ = stsFolder.st_mode & 07777;
    if (::geteuid() == 0)
        bolImmutable_ = SetImmutable(pthFolder_, true);
    else
        ::chmod(pthFolder_.c_str(), 0555);
    // Whether a file can still be made there.
    const std::filesystem::path pthProbe = pthFolder_ / ".probe";
    // An actual attempt decides, whatever chmod or the flag call reported.
    const int intFd = ::open(pthProbe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bolReadOnly_ = intFd < 0;
    if (intFd >= 0) {
        ::close(intFd);
        ::unlink(pthProbe.c_str());
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (bolImmutable_)
        SetImmutable(pthFolder_, false);
    else if (modOld_ != 0)
        ::chmod(pthFolder_.c_str(), modOld_);
}

}  // namespace quillmark::testing
