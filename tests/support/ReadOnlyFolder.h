// Makes a folder read-only for the life of the object: nothing can be
// created, renamed or removed in it. Permission bits do not stop root, so for
// root the folder is marked immutable instead, where the file system allows
// it. IsReadOnly() says whether it worked (a test skips itself otherwise).
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace quillmark::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path pthFolder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool IsReadOnly() const { return bolReadOnly_; }

private:
    std::filesystem::path pthFolder_;
    bool bolImmutable_ = false;
    mode_t modOld_ = 0;
    bool bolReadOnly_ = false;
};

}  // namespace quillmark::testing
