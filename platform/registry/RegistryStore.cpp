#include "platform/registry/RegistryStore.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/FileLock.h"
#include "platform/os/RegularFile.h"
#include "platform/os/UserFolders.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>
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
RegistryDocument MachineDocument()
{
    RegistryDocument document;
    document.CreateKey(RegistryStore::strShellFoldersKey).SetValue("Common AppData", DataHomeFolder().string());
    return document;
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

}  // namespace

RegistryStore::RegistryStore(std::filesystem::path pthFile) : pthFile_(std::move(pthFile)) {}

RegistryStore RegistryStore::ForCurrentUser()
{
    return RegistryStore(QuillmarkConfigFolder() / "quillmark.reg");
}

int32_t RegistryStore::ReadFile(RegistryDocument& document, RegistryFileProblem* problem) const
{
    std::string strText;
    std::error_code ecRead = ReadWholeFile(pthFile_, strText, lngFileLimit);
    if (ecRead == std::errc::no_such_file_or_directory) {
        document = RegistryDocument();
        return RegistryError::Success;
    }
    if (ecRead == std::errc::file_too_large) {
        if (problem != nullptr)
            *problem = {RegistryFileFault::TooLarge, 0, {}};
        return RegistryError::BadDatabase;
    }
    if (ecRead) {
        if (problem != nullptr)
            *problem = KindOfPath(pthFile_) == PathKind::Other
                           ? RegistryFileProblem{RegistryFileFault::NotAFile, 0, {}}
                           : RegistryFileProblem{RegistryFileFault::SystemError, 0, ecRead.message()};
        return ErrorFromSystem(ecRead);
    }
    RegistryFileProblem parseProblem;
    std::optional<RegistryDocument> parsed = RegistryDocument::Parse(strText, parseProblem);
    if (!parsed) {
        if (problem != nullptr)
            *problem = std::move(parseProblem);
        return RegistryError::BadDatabase;
    }
    document = std::move(*parsed);
    return RegistryError::Success;
}

int32_t RegistryStore::Modify(const std::function<int32_t(RegistryDocument&, bool&)>& fnChange) const
{
    std::error_code ecFolder;
    std::filesystem::create_directories(pthFile_.parent_path(), ecFolder);
    if (ecFolder)
        return ErrorFromSystem(ecFolder);
    FileLock lckFile(pthFile_.string() + ".lock");
    if (!lckFile.IsLocked())
        return ErrorFromSystem(lckFile.Error());
    RegistryDocument document;
    if (int32_t lngResult = ReadFile(document); lngResult != RegistryError::Success)
        return lngResult;
    bool bolChanged = false;
    if (int32_t lngResult = fnChange(document, bolChanged); lngResult != RegistryError::Success || !bolChanged)
        return lngResult;
    return ErrorFromSystem(WriteFileAtomically(pthFile_, document.Serialize(), 0600));
}

int32_t RegistryStore::ReadForPath(std::string_view strFullKey, std::string& strPath,
                                   RegistryDocument& document) const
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

int32_t RegistryStore::FindKeyOf(std::string_view strFullKey, RegistryDocument& document,
                                 const RegistryKeyEntry*& key) const
{
    std::string strPath;
    key = nullptr;
    if (int32_t lngResult = ReadForPath(strFullKey, strPath, document); lngResult != RegistryError::Success)
        return lngResult;
    key = document.FindKey(strPath);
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
    RegistryDocument document;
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
    RegistryDocument document;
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
    RegistryDocument document;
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
    RegistryDocument document;
    const RegistryKeyEntry* key = nullptr;
    if (int32_t lngResult = FindKeyOf(strFullKey, document, key); lngResult != RegistryError::Success)
        return lngResult;
    if (bolSubKeys) {
        for (const std::string& strName : document.SubKeyNames(document.PathOf(*key)))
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
    std::error_code ecExists;
    if (!std::filesystem::exists(pthFile_, ecExists)) {
        // A folder that cannot be looked into hides the file.
        if (ecExists && ecExists != std::errc::no_such_file_or_directory) {
            check.lngResult = ErrorFromSystem(ecExists);
            check.problem = {RegistryFileFault::SystemError, 0, ecExists.message()};
        }
        return check;
    }
    // Files are replaced whole: a read needs no lock and leaves nothing beside the file.
    RegistryDocument document;
    const auto read = [&] {
        check.lngResult = ReadFile(document, &check.problem);
        check.bolNotRegistryFile = check.lngResult == RegistryError::BadDatabase;
        if (check.lngResult != RegistryError::Success)
            return false;
        check.colUnreadableLines = document.UnreadableLines();
        const std::filesystem::path pthFolder = pthFile_.has_parent_path() ? pthFile_.parent_path() : ".";
        check.bolReadOnly = ::access(pthFolder.c_str(), W_OK | X_OK) != 0;
        return true;
    };
    if (read())
        return check;
    if (!check.bolNotRegistryFile || !bolSetAside)
        return check;
    FileLock lckFile(pthFile_.string() + ".lock");
    if (!lckFile.IsLocked()) {
        check.lngResult = ErrorFromSystem(lckFile.Error());
        return check;
    }
    // Another process may have replaced the file meanwhile.
    if (read() || !check.bolNotRegistryFile)
        return check;
    std::string strBase = pthFile_.string() + ".unreadable-" + TimeStamp();
    std::filesystem::path pthKeptAs = strBase;
    for (int intNumber = 2; std::filesystem::exists(pthKeptAs, ecExists); ++intNumber)
        pthKeptAs = strBase + "-" + std::to_string(intNumber);
    std::error_code ecRename;
    std::filesystem::rename(pthFile_, pthKeptAs, ecRename);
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
