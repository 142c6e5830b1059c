/*
 * Builds stamps from stat results and compares them field by field. The weaker comparison ignores
 * the change time, and the stronger one is built on it.
 */
#include "platform/os/FileStamp.h"

namespace quillmark {

namespace {

bool SameTime(const timespec& tmLeft, const timespec& tmRight)
{
    return tmLeft.tv_sec == tmRight.tv_sec && tmLeft.tv_nsec == tmRight.tv_nsec;
}

}  // namespace

FileStamp FileStamp::Of(const struct stat& stsFile)
{
    return {stsFile.st_dev, stsFile.st_ino, stsFile.st_size, stsFile.st_mtim, stsFile.st_ctim};
}

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& pthFile)
{
    struct stat stsFile {};
    // stat follows links, so a link to an ordinary file gives the stamp of that file, while a
    // folder gives none.
    if (::stat(pthFile.c_str(), &stsFile) != 0 || !S_ISREG(stsFile.st_mode))
        return std::nullopt;
    return Of(stsFile);
}

bool FileStamp::SameContent(const FileStamp& other) const
{
    return lngDevice == other.lngDevice && lngInode == other.lngInode && lngSize == other.lngSize &&
           SameTime(tmModified, other.tmModified);
}

bool FileStamp::SameState(const FileStamp& other) const
{
    return SameContent(other) && SameTime(tmChanged, other.tmChanged);
}

bool SameContent(const std::optional<FileStamp>& stampThen, const std::optional<FileStamp>& stampNow)
{
    // Two missing stamps are not equal either: the result is false.
    return stampThen && stampNow && stampThen->SameContent(*stampNow);
}

}  // namespace quillmark
