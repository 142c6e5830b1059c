// The registry of the current user, kept in one ".reg" text file.
//
// Every call sees the file as it is now, so several objects, threads or
// processes may use one file at once. A read parses the file again only when
// it has changed since the last read (its inode, size or times differ): the
// parsed file is kept by the store object and its copies, and the stores of
// the current user (ForCurrentUser) share one. Where a file system's times
// tick coarsely, two states of the file can have the same stamp: a parse
// holds for its stamp only when the file's times were older than the
// coarsest tick of a file system (lngFileTimeStep seconds) at the moment it
// was read, so that any later change gets other times. A file changed more
// lately is read again at each read, and parsed again when its bytes are no
// longer those parsed.
//
// A write takes an exclusive lock on a lock file beside the registry file,
// reads and parses the file again, changes what it was asked to, writes a
// temporary file, flushes it and renames it over the registry file:
// concurrent writers never lose each other's values, and a reader always sees
// a complete file. What the write wrote is kept, on the terms of a read, with
// the stamp of the file it wrote. Where the registry file is a symbolic link
// (or a chain of them), the file it names is replaced in its own folder and
// the link stays.
//
// Lines of the file that cannot be read are skipped: every other value is read,
// and a write keeps those lines as they stand (RegistryDocument). A file that
// is no registry file at all is never overwritten: reads give BadDatabase and
// the caller's default, writes fail with BadDatabase. CheckFile() moves such
// a file aside so that the program can start with defaults and report it, and
// lists the lines that cannot be read.
//
// A write never leaves a file that the store would not read: a key path or a
// value name that holds a NUL is refused (BadPathName, InvalidParameter), and
// a write after which the file would be larger than lngFileLimit writes
// nothing and gives FileTooLarge. CreateKey gives 1 for either, as for any
// failure.
//
// HKEY_LOCAL_MACHINE is not stored: it is a read-only key set that gives the
// machine folders the program asks for ("Common AppData" under
// SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders is the
// user's XDG data folder). Writes to it are refused with AccessDenied.
#pragma once

#include "platform/os/FileStamp.h"
#include "platform/registry/RegistryDefs.h"
#include "platform/registry/RegistryDocument.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmark {

// The outcome of RegistryStore::CheckFile().
struct RegistryFileCheck {
    int32_t lngResult = RegistryError::Success;  // Success, or the error that stopped the check
    bool bolNotRegistryFile = false;             // the file is no registry file at all (binary, no header)
    bool bolSetAside = false;                    // and it was renamed
    std::filesystem::path pthKeptAs;             // its new name
    RegistryFileProblem problem;                 // what was wrong with it
    // The lines of a file that was read but that could not be read themselves.
    std::vector<RegistryUnreadableLine> colUnreadableLines;
    // The file's folder exists but cannot be written: nothing can be saved.
    bool bolReadOnly = false;
};

using RegistryNamedValue = std::pair<std::string, RegistryData>;

class RegistryStore {
public:
    // How the store tells the times of its file: the time now, on the clock
    // that file times are taken from, and the stamp of a file as the store
    // compares it. Either left empty: the system's. Tests put in a file
    // system whose times tick coarsely.
    struct FileClock {
        std::function<timespec()> fnNow;
        std::function<FileStamp(const FileStamp&)> fnStamp;
    };

    explicit RegistryStore(std::filesystem::path pthFile, FileClock clock = {});

    // A registry file beyond this size is not read: it is no file this program wrote.
    static constexpr std::size_t lngFileLimit = 16 * 1024 * 1024;
    // The coarsest step of the times of a file system that may hold the file,
    // in seconds: FAT keeps modification times in steps of two seconds.
    static constexpr int lngFileTimeStep = 2;

    // The store of the current user: quillmark.reg in QuillmarkConfigFolder().
    static RegistryStore ForCurrentUser();
    // The full path of the machine key that holds the shell folders.
    static constexpr std::string_view strShellFoldersKey =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

    const std::filesystem::path& FilePath() const;

    // 0 when the key was created or already existed, 1 on any failure.
    int32_t CreateKey(std::string_view strFullKey) const;
    // 0 when the key exists.
    int32_t TestKey(std::string_view strFullKey) const;
    // Deletes a key without sub-keys (AccessDenied when it has some).
    int32_t DeleteKey(std::string_view strFullKey) const;

    // Writes a value under an existing key; a missing key gives NotFound and creates nothing.
    int32_t SetValue(std::string_view strFullKey, std::string_view strName, const RegistryData& varData) const;
    // Writes several values under one existing key in one step: all or none.
    int32_t SetValues(std::string_view strFullKey, std::span<const RegistryNamedValue> colValues) const;

    // Reads a value of the type asked for. On any failure (invalid path, missing
    // key or value, a value of another type: UnsupportedType, an unreadable
    // file) the result is the error and the value is the default.
    int32_t GetValue(std::string_view strFullKey, std::string_view strName, std::string& strValue,
                     std::string_view strDefault) const;
    int32_t GetValue(std::string_view strFullKey, std::string_view strName, int32_t& lngValue,
                     int32_t lngDefault) const;
    // Reads a REG_SZ or REG_DWORD value as it is stored; other types give
    // UnsupportedType and the default.
    int32_t GetValue(std::string_view strFullKey, std::string_view strName, RegistryData& varValue,
                     const RegistryData& varDefault) const;

    // Reads several values of one key in one read of the file: each value that
    // is present replaces the data of its entry, a missing one leaves the entry
    // as it is. The result is that of finding the key (invalid path, missing
    // key, unreadable file); on any failure no entry changes.
    int32_t GetValues(std::string_view strFullKey, std::span<RegistryNamedValue> colValues) const;

    // Deletes a value; a value that does not exist is no error, a missing key is.
    int32_t DeleteValue(std::string_view strFullKey, std::string_view strName) const;
    // Appends each value name (or sub-key name) and one backslash to strList.
    int32_t GetValueNames(std::string_view strFullKey, std::string& strList) const;
    int32_t GetSubKeyNames(std::string_view strFullKey, std::string& strList) const;

    // Reads the file and says what stands in the way of its use: an error
    // that keeps it from being read (with the problem), the lines that could
    // not be read, and a folder that cannot be written. A file that is no
    // registry file is renamed to "<name>.unreadable-<date>-<time>" under the
    // lock, so that the next write starts an empty registry, and the result
    // says so. With bolSetAside false the file is only checked and stays where
    // it is (the result then holds BadDatabase and the problem).
    RegistryFileCheck CheckFile(bool bolSetAside = true) const;

    // How many times the file was parsed for this store's reads (and those of
    // the stores that share them); writes read it on their own.
    std::size_t FileReads() const;

private:
    // The file, and what its last read gave.
    class FileCache;
    explicit RegistryStore(std::shared_ptr<FileCache> cache);

    using KeyChange = std::function<int32_t(RegistryDocument&, const std::string& strPath, bool& bolChanged)>;

    using SharedDocument = std::shared_ptr<const RegistryDocument>;
    // Checks a path and reads the key set it lives in (the file, or the machine keys).
    int32_t ReadForPath(std::string_view strFullKey, std::string& strPath, SharedDocument& document) const;
    // ReadForPath() and the key itself; NotFound when it does not exist.
    int32_t FindKeyOf(std::string_view strFullKey, SharedDocument& document, const RegistryKeyEntry*& key) const;
    // The file as it is now, parsed again only when it changed since the last
    // read. On a failure, problem (when given) says what stood in the way.
    int32_t ReadFile(SharedDocument& document, RegistryFileProblem* problem = nullptr) const;
    // Locks, reads, lets fnChange change the document and writes it back when
    // fnChange succeeded and reports a change.
    int32_t Modify(const std::function<int32_t(RegistryDocument&, bool&)>& fnChange) const;
    // Modify() for a writable path; the machine keys give AccessDenied.
    int32_t ModifyPath(std::string_view strFullKey, const KeyChange& fnChange) const;
    // Appends the value names, or the sub-key names, of the key to strList.
    int32_t AppendNames(std::string_view strFullKey, std::string& strList, bool bolSubKeys) const;
    int32_t ReadRaw(std::string_view strFullKey, std::string_view strName, RegistryData& varValue) const;

    std::shared_ptr<FileCache> cache_;
};

}  // namespace quillmark
