// A file written piece by piece that replaces its target only once it is
// complete. The pieces go to a temporary file beside the target (the target's
// name followed by ".tmp" and six letters or digits); Commit flushes it to disk
// and renames it over the target, so the target is either the old file or the
// whole new one, never a half-written one. A writer that is discarded, or
// destroyed before Commit, removes its temporary file and leaves the target
// as it was.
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
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file beside pthTarget. The new file will have the
    // permission bits of an existing target; for a new target exactly modNew,
    // or without it those of any newly created file (0666 less the umask).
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

    // The temporary file while the writer is open.
    const std::filesystem::path& TemporaryPath() const { return pthTemp_; }

private:
    std::error_code Flush();

    FileDescriptor fdTemp_;
    std::filesystem::path pthTarget_;
    std::filesystem::path pthTemp_;
    std::string strBuffer_;
    std::error_code ecFailed_;
};

}  // namespace quillmark
