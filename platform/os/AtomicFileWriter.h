// A file written piece by piece that replaces its target only once it is
// complete, and never leaves a part-written file behind.
//
// Where the file system allows it the pieces go to an unnamed file in the
// target's folder (O_TMPFILE): a process that is killed while it writes leaves
// nothing. Commit flushes the file to disk, gives it a temporary name beside
// the target and renames it over the target, so the target is either the old
// file or the whole new one, never a half-written one. Elsewhere the pieces go
// to a named temporary file beside the target from the start.
//
// A temporary name is recognisable, and of one short length whatever the
// target's: ".<host>-<process id in ten digits>-<six letters or
// digits>.quillmark-tmp". Opening a writer removes such files of the same
// folder whose process has ended on this host (left behind by a run that was
// killed), and those that earlier versions named ".<target name>.<host>-
// <process id>-<six letters or digits>.quillmark-tmp". A writer that is
// discarded, or destroyed before Commit, removes its temporary file and
// leaves the target as it was.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/os/FileDescriptor.h"

namespace quillmark {

class AtomicFileWriter {
public:
    // Named: always a named temporary file (the file systems without unnamed
    // files take this way; tests choose it to see the names).
    enum class Temporary { UnnamedWherePossible, Named };

    explicit AtomicFileWriter(Temporary temporary = Temporary::UnnamedWherePossible) : temporary_(temporary) {}
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file in pthTarget's folder, after removing the
    // abandoned temporary files there. The new file will have the permission
    // bits of an existing target; for a new target exactly modNew, or without
    // it those of any newly created file (0666 less the umask).
    std::error_code Open(const std::filesystem::path& pthTarget, std::optional<mode_t> modNew = std::nullopt);
    // Appends the text (buffered). After a failure every later call returns
    // the first failure again.
    std::error_code Write(std::string_view strContent);
    // Writes what is buffered, flushes the file to disk and renames it over
    // the target. On failure the temporary file is removed and the target is
    // unchanged.
    std::error_code Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();

    // The named temporary file while the writer is open; empty for an unnamed one.
    const std::filesystem::path& TemporaryPath() const { return pthTemp_; }
    // Whether the open writer writes to an unnamed file.
    bool IsUnnamed() const { return fdTemp_.IsOpen() && pthTemp_.empty(); }

    // Whether a file name has the form of a temporary file of this writer.
    static bool IsTemporaryName(std::string_view strName);
    // Removes the temporary files in the folder whose process has ended on
    // this host; returns how many were removed.
    static int RemoveAbandonedTemporaries(const std::filesystem::path& pthFolder);

private:
    std::error_code Flush();
    // Writes the text to the file and starts the disk write of what was written.
    std::error_code WriteOut(std::string_view strContent);
    std::error_code OpenNamed();
    std::error_code LinkUnnamed();

    Temporary temporary_;
    FileDescriptor fdTemp_;
    std::filesystem::path pthTarget_;
    std::filesystem::path pthTemp_;
    std::string strBuffer_;
    std::error_code ecFailed_;
    off_t lngWritten_ = 0;        // bytes written to the file
    off_t lngWritebackFrom_ = 0;  // where the disk write was last started
};

}  // namespace quillmark
