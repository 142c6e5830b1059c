#include "platform/registry/RegistryStore.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/FileLock.h"
#include "platform/os/RegularFile.h"
#include "platform/os/UserFolders.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <optional>
#include <system_error>

namespace quillmark {

namespace {

int32_t ErrorFromSystem(const std::error_code& ecError)
{
    if (!ecError)
        return RegistryError::Success;
    switch (ecError.value()) {
    case EACCES:
    case EPERM:
    case EROFS:
        return RegistryError::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return RegistryError::DiskFull;
    default:
        return RegistryError::IoFailed;
    }
}

// The machine keys: only what the program reads of them.
std::shared_ptr<const RegistryDocument> MachineDocument()
{
    auto document = std::make_shared<RegistryDocument>();
    document->CreateKey(RegistryStore::strShellFoldersKey).SetValue("Common AppData", DataHomeFolder().string());
    return document;
}

// A name is asked for as a text that ends with a NUL: one that holds one cannot be.
bool IsValueName(std::string_view strName)
{
    return strName.find('\0') == std::string_view::npos;
}

// "20240131-235959": the time stamp of a file that is moved aside.
std::string TimeStamp()
{
    std::time_t tmNow = std::time(nullptr);
    std::tm tmLocal{};
    localtime_r(&tmNow, &tmLocal);
    char bytText[32];
    std::strftime(bytText, sizeof bytText, "%Y%m%d-%H%M%S", &tmLocal);
    return bytText;
}


// What one read of the file gave.
struct FileRead {
    int32_t lngResult = RegistryError::Success;
    RegistryFileProblem problem;
    std::shared_ptr<RegistryDocument> document;
    // The stamp of the file that was read (or found too large), which what
    // the read gave holds for.
    std::optional<FileStamp> stamp;
};

// The bytes of the file, before they are parsed.
struct FileBytes {
    std::error_code ecRead;
    std::string strText;
    // The stamp of the file that was read (or found too large).
    std::optional<FileStamp> stamp;
};

FileBytes ReadBytes(const std::filesystem::path& pthFile)
{
    FileBytes bytes;
    FileStamp stamp;
    bytes.ecRead = ReadWholeFile(pthFile, bytes.strText, RegistryStore::lngFileLimit, &stamp);
    if (!bytes.ecRead || bytes.ecRead == std::errc::file_too_large)
        bytes.stamp = stamp;
    return bytes;
}

FileRead Parse(const std::filesystem::path& pthFile, const FileBytes& bytes)
{
    FileRead read;
    read.stamp = bytes.stamp;
    const std::error_code& ecRead = bytes.ecRead;
    if (ecRead == std::errc::no_such_file_or_directory) {
        read.document = std::make_shared<RegistryDocument>();
    } else if (ecRead == std::errc::file_too_large) {
        read.lngResult = RegistryError::BadDatabase;
        read.problem = {RegistryFileFault::TooLarge, 0, {}};
    } else if (ecRead) {
        read.lngResult = ErrorFromSystem(ecRead);
        read.problem = KindOfPath(pthFile) == PathKind::Other
                           ? RegistryFileProblem{RegistryFileFault::NotAFile, 0, {}}
                           : RegistryFileProblem{RegistryFileFault::SystemError, 0, ecRead.message()};
    } else if (std::optional<RegistryDocument> parsed = RegistryDocument::Parse(bytes.strText, read.problem)) {
        read.document = std::make_shared<RegistryDocument>(std::move(*parsed));
    } else {
        read.lngResult = RegistryError::BadDatabase;
    }
    return read;
}

FileRead ReadAndParse(const std::filesystem::path& pthFile)
{
    return Parse(pthFile, ReadBytes(pthFile));
}

}  // namespace

class RegistryStore::FileCache {
public:
    FileCache(std::filesystem::path pthFile, FileClock clock) : pthFile_(std::move(pthFile)), clock_(std::move(clock))
    {
    }

    const std::filesystem::path& FilePath() const { return pthFile_; }

    // The file as it is now: what the last parse gave while the file has the
    // same stamp and was no longer changing when it was read; a file changed
    // lately is read again, and parsed again when its bytes differ.
    FileRead Read()
    {
        const std::scoped_lock lock(mtxRead_);
        if (last_ && bolSettled_) {
            const std::optional<FileStamp> stamp = Stamp(FileStamp::Of(pthFile_));
            if (stamp && stamp->SameState(*last_->stamp))
                return *last_;
        }
        // Taken before the file is examined: a change made after it gets
        // times no older than this.
        const timespec tmRead = Now();
        FileBytes bytes = ReadBytes(pthFile_);
        bytes.stamp = Stamp(bytes.stamp);
        if (last_ && !bolSettled_ && !bytes.ecRead && bytes.stamp && bytes.strText == strLastText_) {
            last_->stamp = bytes.stamp;
            Keep(tmRead);
            return *last_;
        }
        Forget(lock);
        FileRead read = Parse(pthFile_, bytes);
        ++lngReads_;
        if (read.stamp && (read.lngResult == RegistryError::Success || read.lngResult == RegistryError::BadDatabase)) {
            last_ = read;
            strLastText_ = std::move(bytes.strText);
            Keep(tmRead);
        }
        return read;
    }

    // Lets go of what the last read gave: the file is about to change.
    void Forget()
    {
        const std::scoped_lock lock(mtxRead_);
        Forget(lock);
    }

    // The store wrote strText into the file (under the lock, which keeps the
    // file as it was written): it is kept as the last read, with the stamp of
    // the file it went to, on the terms of a read.
    void Written(std::string_view strText)
    {
        const std::scoped_lock lock(mtxRead_);
        Forget(lock);
        const timespec tmWritten = Now();
        const std::optional<FileStamp> stamp = Stamp(FileStamp::Of(pthFile_));
        // A file changed this lately is read again anyway: no parse for it.
        if (!stamp || !Settled(*stamp, tmWritten))
            return;
        FileRead written;
        std::optional<RegistryDocument> parsed = RegistryDocument::Parse(strText, written.problem);
        if (!parsed)
            return;
        written.document = std::make_shared<RegistryDocument>(std::move(*parsed));
        written.stamp = stamp;
        last_ = std::move(written);
        bolSettled_ = true;
    }

    // How many times the file was parsed for a read.
    std::size_t Reads() const
    {
        const std::scoped_lock lock(mtxRead_);
        return lngReads_;
    }

private:
    void Forget(const std::scoped_lock<std::mutex>&)
    {
        last_.reset();
        strLastText_.clear();
        strLastText_.shrink_to_fit();
        bolSettled_ = false;
    }

    // What the last read gave holds for its stamp from now on, when the file
    // was no longer changing at tmRead; until then its bytes are kept, to be
    // compared with those of the next read.
    void Keep(const timespec& tmRead)
    {
        bolSettled_ = Settled(*last_->stamp, tmRead);
        if (bolSettled_) {
            strLastText_.clear();
            strLastText_.shrink_to_fit();
        }
    }

    timespec Now() const
    {
        if (clock_.fnNow)
            return clock_.fnNow();
        // The clock that the system takes file times from.
        timespec tmNow{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &tmNow);
        return tmNow;
    }

    std::optional<FileStamp> Stamp(const std::optional<FileStamp>& stamp) const
    {
        if (!stamp || !clock_.fnStamp)
            return stamp;
        return clock_.fnStamp(*stamp);
    }

    // Whether a file with this stamp, read at tmRead, was older than a tick
    // of any file system's times: every change after tmRead gives it times
    // in a later tick, and so another stamp. Times in the future never are.
    static bool Settled(const FileStamp& stamp, const timespec& tmRead)
    {
        const auto older = [&](const timespec& tmFile) {
            return std::pair(tmFile.tv_sec, tmFile.tv_nsec) <=
                   std::pair(tmRead.tv_sec - lngFileTimeStep, tmRead.tv_nsec);
        };
        return older(stamp.tmModified) && older(stamp.tmChanged);
    }

    const std::filesystem::path pthFile_;
    const FileClock clock_;
    mutable std::mutex mtxRead_;
    std::optional<FileRead> last_;  // with its stamp
    bool bolSettled_ = false;       // the file was no longer changing when last_ was read
    std::string strLastText_;       // the bytes of last_, while it was changing
    std::size_t lngReads_ = 0;
};

RegistryStore::RegistryStore(std::filesystem::path pthFile, FileClock clock)
    : cache_(std::make_shared<FileCache>(std::move(pthFile), std::move(clock)))
{
}

RegistryStore::RegistryStore(std::shared_ptr<FileCache> cache) : cache_(std::move(cache)) {}

RegistryStore RegistryStore::ForCurrentUser()
{
    // The stores of the current user share their reads; the folder may
    // change (tests set it), and a store of another folder then starts anew.
    static std::mutex mtxShared;
    static std::shared_ptr<FileCache> cacheShared;
    std::filesystem::path pthFile = QuillmarkConfigFolder() / "quillmark.reg";
    const std::scoped_lock lock(mtxShared);
    if (!cacheShared || cacheShared->FilePath() != pthFile)
        cacheShared = std::make_shared<FileCache>(std::move(pthFile), FileClock{});
    return RegistryStore(cacheShared);
}

const std::filesystem::path& RegistryStore::FilePath() const
{
    return cache_->FilePath();
}

std::size_t RegistryStore::FileReads() const
{
    return cache_->Reads();
}

int32_t RegistryStore::ReadFile(SharedDocument& document, RegistryFileProblem* problem) const
{
    FileRead read = cache_->Read();
    if (problem != nullptr)
        *problem = std::move(read.problem);
    document = std::move(read.document);
    return read.lngResult;
}

int32_t RegistryStore::Modify(const std::function<int32_t(RegistryDocument&, bool&)>& fnChange) const
{
    const std::filesystem::path& pthFile = FilePath();
    std::error_code ecFolder;
    std::filesystem::create_directories(pthFile.parent_path(), ecFolder);
    if (ecFolder)
        return ErrorFromSystem(ecFolder);
    FileLock lckFile(pthFile.string() + ".lock");
    if (!lckFile.IsLocked())
        return ErrorFromSystem(lckFile.Error());
    // The file as it is under the lock, read for this write alone; what the
    // last read gave goes, as the write changes the file.
    cache_->Forget();
    FileRead read = ReadAndParse(pthFile);
    if (read.lngResult != RegistryError::Success)
        return read.lngResult;
    RegistryDocument& document = *read.document;
    bool bolChanged = false;
    if (int32_t lngResult = fnChange(document, bolChanged); lngResult != RegistryError::Success || !bolChanged)
        return lngResult;
    // Never a file that the next read would refuse.
    const std::string strText = document.Serialize();
    if (strText.size() > lngFileLimit)
        return RegistryError::FileTooLarge;
    // A link stays: the file it names is replaced, in its own folder.
    std::filesystem::path pthTarget;
    if (std::error_code ecLinks = EndOfLinks(pthFile, pthTarget))
        return ErrorFromSystem(ecLinks);
    if (std::error_code ecWrite = WriteFileAtomically(pthTarget, strText, 0600))
        return ErrorFromSystem(ecWrite);
    cache_->Written(strText);
    return RegistryError::Success;
}

int32_t RegistryStore::ReadForPath(std::string_view strFullKey, std::string& strPath,
                                   SharedDocument& document) const
{
    uint32_t lngRoot = 0;
    if (int32_t lngResult = NormalizeRegistryPath(strFullKey, strPath, lngRoot); lngResult != RegistryError::Success)
        return lngResult;
    if (lngRoot == HKEY_LOCAL_MACHINE) {
        document = MachineDocument();
        return RegistryError::Success;
    }
    return ReadFile(document);
}

int32_t RegistryStore::FindKeyOf(std::string_view strFullKey, SharedDocument& document,
                                 const RegistryKeyEntry*& key) const
{
    std::string strPath;
    key = nullptr;
    if (int32_t lngResult = ReadForPath(strFullKey, strPath, document); lngResult != RegistryError::Success)
        return lngResult;
    key = document->FindKey(strPath);
    return key != nullptr ? RegistryError::Success : RegistryError::NotFound;
}

int32_t RegistryStore::ModifyPath(std::string_view strFullKey, const KeyChange& fnChange) const
{
    std::string strPath;
    uint32_t lngRoot = 0;
    if (int32_t lngResult = NormalizeRegistryPath(strFullKey, strPath, lngRoot); lngResult != RegistryError::Success)
        return lngResult;
    if (lngRoot == HKEY_LOCAL_MACHINE)
        return RegistryError::AccessDenied;
    return Modify([&](RegistryDocument& document, bool& bolChanged) { return fnChange(document, strPath, bolChanged); });
}

int32_t RegistryStore::CreateKey(std::string_view strFullKey) const
{
    const int32_t lngResult =
        ModifyPath(strFullKey, [](RegistryDocument& document, const std::string& strPath, bool& bolChanged) {
            bolChanged = document.FindKey(strPath) == nullptr;
            document.CreateKey(strPath);
            return RegistryError::Success;
        });
    return lngResult == RegistryError::Success ? RegistryError::Success : RegistryError::InvalidPath;
}

int32_t RegistryStore::TestKey(std::string_view strFullKey) const
{
    SharedDocument document;
    const RegistryKeyEntry* key = nullptr;
    return FindKeyOf(strFullKey, document, key);
}

int32_t RegistryStore::DeleteKey(std::string_view strFullKey) const
{
    return ModifyPath(strFullKey, [&](RegistryDocument& document, const std::string& strPath, bool& bolChanged) {
        if (document.FindKey(strPath) == nullptr)
            return RegistryError::NotFound;
        if (!document.SubKeyNames(strPath).empty())
            return RegistryError::AccessDenied;
        bolChanged = document.DeleteKey(strPath);
        return RegistryError::Success;
    });
}

int32_t RegistryStore::SetValue(std::string_view strFullKey, std::string_view strName,
                                const RegistryData& varData) const
{
    RegistryNamedValue value{std::string(strName), varData};
    return SetValues(strFullKey, std::span<const RegistryNamedValue>(&value, 1));
}

int32_t RegistryStore::SetValues(std::string_view strFullKey, std::span<const RegistryNamedValue> colValues) const
{
    return ModifyPath(strFullKey, [&](RegistryDocument& document, const std::string& strPath, bool& bolChanged) {
        if (std::ranges::any_of(colValues, [](const RegistryNamedValue& value) { return !IsValueName(value.first); }))
            return RegistryError::InvalidParameter;
        RegistryKeyEntry* key = document.FindKey(strPath);
        if (key == nullptr)
            return RegistryError::NotFound;
        for (const auto& [strName, varData] : colValues)
            bolChanged = key->SetValue(strName, varData) || bolChanged;
        return RegistryError::Success;
    });
}

int32_t RegistryStore::ReadRaw(std::string_view strFullKey, std::string_view strName, RegistryData& varValue) const
{
    SharedDocument document;
    const RegistryKeyEntry* key = nullptr;
    if (int32_t lngResult = FindKeyOf(strFullKey, document, key); lngResult != RegistryError::Success)
        return lngResult;
    const RegistryValueEntry* value = key->FindValue(strName);
    if (value == nullptr)
        return RegistryError::NotFound;
    varValue = value->varData;
    return RegistryError::Success;
}

int32_t RegistryStore::GetValue(std::string_view strFullKey, std::string_view strName, std::string& strValue,
                                std::string_view strDefault) const
{
    RegistryData varRead;
    int32_t lngResult = ReadRaw(strFullKey, strName, varRead);
    if (lngResult == RegistryError::Success && !std::holds_alternative<std::string>(varRead))
        lngResult = RegistryError::UnsupportedType;
    if (lngResult == RegistryError::Success)
        strValue = std::get<std::string>(std::move(varRead));
    else
        strValue = strDefault;
    return lngResult;
}

int32_t RegistryStore::GetValue(std::string_view strFullKey, std::string_view strName, int32_t& lngValue,
                                int32_t lngDefault) const
{
    RegistryData varRead;
    int32_t lngResult = ReadRaw(strFullKey, strName, varRead);
    if (lngResult == RegistryError::Success && !std::holds_alternative<int32_t>(varRead))
        lngResult = RegistryError::UnsupportedType;
    lngValue = lngResult == RegistryError::Success ? std::get<int32_t>(varRead) : lngDefault;
    return lngResult;
}

int32_t RegistryStore::GetValue(std::string_view strFullKey, std::string_view strName, RegistryData& varValue,
                                const RegistryData& varDefault) const
{
    RegistryData varRead;
    int32_t lngResult = ReadRaw(strFullKey, strName, varRead);
    if (lngResult == RegistryError::Success && std::holds_alternative<RegistryRawValue>(varRead))
        lngResult = RegistryError::UnsupportedType;
    varValue = lngResult == RegistryError::Success ? std::move(varRead) : varDefault;
    return lngResult;
}

int32_t RegistryStore::GetValues(std::string_view strFullKey, std::span<RegistryNamedValue> colValues) const
{
    SharedDocument document;
    const RegistryKeyEntry* key = nullptr;
    if (int32_t lngResult = FindKeyOf(strFullKey, document, key); lngResult != RegistryError::Success)
        return lngResult;
    for (auto& [strName, varData] : colValues) {
        if (const RegistryValueEntry* value = key->FindValue(strName))
            varData = value->varData;
    }
    return RegistryError::Success;
}

int32_t RegistryStore::DeleteValue(std::string_view strFullKey, std::string_view strName) const
{
    return ModifyPath(strFullKey, [&](RegistryDocument& document, const std::string& strPath, bool& bolChanged) {
        if (!IsValueName(strName))
            return RegistryError::InvalidParameter;
        RegistryKeyEntry* key = document.FindKey(strPath);
        if (key == nullptr)
            return RegistryError::NotFound;
        bolChanged = key->RemoveValue(strName);
        return RegistryError::Success;
    });
}

int32_t RegistryStore::GetValueNames(std::string_view strFullKey, std::string& strList) const
{
    return AppendNames(strFullKey, strList, false);
}

int32_t RegistryStore::GetSubKeyNames(std::string_view strFullKey, std::string& strList) const
{
    return AppendNames(strFullKey, strList, true);
}

int32_t RegistryStore::AppendNames(std::string_view strFullKey, std::string& strList, bool bolSubKeys) const
{
    SharedDocument document;
    const RegistryKeyEntry* key = nullptr;
    if (int32_t lngResult = FindKeyOf(strFullKey, document, key); lngResult != RegistryError::Success)
        return lngResult;
    if (bolSubKeys) {
        for (const std::string& strName : document->SubKeyNames(document->PathOf(*key)))
            strList += strName + '\\';
    } else {
        for (const RegistryValueEntry& value : key->Values())
            strList += value.strName + '\\';
    }
    return RegistryError::Success;
}

RegistryFileCheck RegistryStore::CheckFile(bool bolSetAside) const
{
    RegistryFileCheck check;
    const std::filesystem::path& pthFile = FilePath();
    std::error_code ecExists;
    if (!std::filesystem::exists(pthFile, ecExists)) {
        // A folder that cannot be looked into hides the file.
        if (ecExists && ecExists != std::errc::no_such_file_or_directory) {
            check.lngResult = ErrorFromSystem(ecExists);
            check.problem = {RegistryFileFault::SystemError, 0, ecExists.message()};
        }
        return check;
    }
    // Files are replaced whole: a read needs no lock and leaves nothing beside the file.
    SharedDocument document;
    const auto read = [&] {
        check.lngResult = ReadFile(document, &check.problem);
        check.bolNotRegistryFile = check.lngResult == RegistryError::BadDatabase;
        if (check.lngResult != RegistryError::Success)
            return false;
        check.colUnreadableLines = document->UnreadableLines();
        // A write takes its lock beside the file and replaces the file that
        // a link names in that file's folder: both folders must take it.
        const auto folderWritable = [](const std::filesystem::path& pthIn) {
            const std::filesystem::path pthFolder = pthIn.has_parent_path() ? pthIn.parent_path() : ".";
            return ::access(pthFolder.c_str(), W_OK | X_OK) == 0;
        };
        std::filesystem::path pthTarget;
        check.bolReadOnly = !folderWritable(pthFile) || (!EndOfLinks(pthFile, pthTarget) && !folderWritable(pthTarget));
        return true;
    };
    if (read())
        return check;
    if (!check.bolNotRegistryFile || !bolSetAside)
        return check;
    FileLock lckFile(pthFile.string() + ".lock");
    if (!lckFile.IsLocked()) {
        check.lngResult = ErrorFromSystem(lckFile.Error());
        return check;
    }
    // Another process may have replaced the file meanwhile.
    if (read() || !check.bolNotRegistryFile)
        return check;
    std::string strBase = pthFile.string() + ".unreadable-" + TimeStamp();
    std::filesystem::path pthKeptAs = strBase;
    for (int intNumber = 2; std::filesystem::exists(pthKeptAs, ecExists); ++intNumber)
        pthKeptAs = strBase + "-" + std::to_string(intNumber);
    std::error_code ecRename;
    std::filesystem::rename(pthFile, pthKeptAs, ecRename);
    if (ecRename) {
        check.lngResult = ErrorFromSystem(ecRename);
        return check;
    }
    check.lngResult = RegistryError::Success;
    check.bolSetAside = true;
    check.pthKeptAs = pthKeptAs;
    return check;
}

}  // namespace quillmark
