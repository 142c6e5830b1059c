/*
 * Reads a file whole under a byte limit, and replaces one through an AtomicFileWriter that lives
 * for the one call. The reader gathers the bytes in a string of its own and hands them over at the
 * end, so a failed read leaves the caller's content untouched.
 */
#include "platform/os/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileDescriptor.h"
#include "platform/os/RegularFile.h"

namespace quillmark {

std::error_code ReadWholeFile(const std::filesystem::path& pthFile, std::string& strContent,
                              std::size_t lngLimit, FileStamp* stamp)
{
    FileDescriptor fdFile;
    if (std::error_code ecOpen = OpenRegularFile(pthFile, O_RDONLY, fdFile))
        return ecOpen;
    struct stat stsFile {};
    // Asked of the open descriptor, so size and stamp belong to the file being read even if the
    // path is replaced meanwhile.
    if (::fstat(fdFile.Get(), &stsFile) != 0)
        return LastSystemError();
    if (stamp != nullptr)
        *stamp = FileStamp::Of(stsFile);
    if (static_cast<std::size_t>(stsFile.st_size) > lngLimit)
        return std::make_error_code(std::errc::file_too_large);
    std::string strRead;
    char bytChunk[65536];
    for (;;) {
        ssize_t lngRead = ::read(fdFile.Get(), bytChunk, sizeof bytChunk);
        if (lngRead < 0) {
            if (errno == EINTR)
                continue;
            return LastSystemError();
        }
        if (lngRead == 0)
            break;
        // The file may grow after fstat: with a limit of 10, 8 bytes held and 3 more read give 11
        // and end the read.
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
    AtomicFileWriter file;
    if (std::error_code ecOpen = file.Open(pthFile, modNew))
        return ecOpen;
    if (std::error_code ecWrite = file.Write(strContent))
        return ecWrite;
    return file.Commit();
}

}  // namespace quillmark
