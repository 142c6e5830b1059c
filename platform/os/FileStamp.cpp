#include "platform/os/FileStamp.h"

namespace quillmark {

FileStamp FileStamp::Of(const struct stat& stsFile)
{
    return {stsFile.st_dev, stsFile.st_ino, stsFile.st_size, stsFile.st_mtim, stsFile.st_ctim};
}

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& pthFile)
{
    struct stat stsFile {};
    if (::stat(pthFile.c_str(), &stsFile) != 0 || !S_ISREG(stsFile.st_mode))
        return std::nullopt;
    return Of(stsFile);
}

bool FileStamp::operator==(const FileStamp& other) const
{
    const auto sameTime = [](const timespec& tmLeft, const timespec& tmRight) {
        return tmLeft.tv_sec == tmRight.tv_sec && tmLeft.tv_nsec == tmRight.tv_nsec;
    };
    return lngDevice == other.lngDevice && lngInode == other.lngInode && lngSize == other.lngSize &&
           sameTime(tmModified, other.tmModified) && sameTime(tmChanged, other.tmChanged);
}

}  // namespace quillmark
