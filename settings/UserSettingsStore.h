// The current user's settings as this run sees them: the registry store of
// the user's settings file (RegistryStore::ForCurrentUser()), and the values
// of the writes that the store refused or that failed.
//
// A write that fails (the file would grow past what the store reads, the disk
// is full, the folder or the file may not be written, the key is gone) leaves
// the file as it was. Its values then stand in for the file's until the
// program ends: every read of them through this store gives what was set, so
// that what the user set stays in use, also where a window reads its settings
// back. A later write of a value that succeeds ends its standing in. The
// first failure of the run is handed once to the report that
// SetFailureReport() sets, so that it is said once.
//
// A write that the store refuses for its path or a name (InvalidPath,
// BadPathName, InvalidParameter) is no failure of the file: nothing stands in.
// One store serves the process (ProcessSettingsStore()); when the user's
// settings file changes (tests set the folder), it starts anew.
#pragma once

#include "platform/registry/RegistryStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace quillmark {

// A write of the settings file that failed.
struct SettingsWriteFailure {
    std::filesystem::path pthFile;               // the settings file
    std::string strFullKey;                      // the key written
    int32_t lngResult = RegistryError::Success;  // the store's result
};

class UserSettingsStore {
public:
    using FailureReport = std::function<void(const SettingsWriteFailure& failure)>;

    // As the store's calls of the same names; a key that exists is not written.
    int32_t CreateKey(std::string_view strFullKey);
    int32_t DeleteKey(std::string_view strFullKey);
    int32_t SetValue(std::string_view strFullKey, std::string_view strName, const RegistryData& varData);
    int32_t SetValues(std::string_view strFullKey, std::span<const RegistryNamedValue> colValues);
    // A value whose delete fails stands in no longer: the file's value is read again.
    int32_t DeleteValue(std::string_view strFullKey, std::string_view strName);

    // As the store's reads, a value that stands in taking the place of the file's.
    int32_t GetValue(std::string_view strFullKey, std::string_view strName, std::string& strValue,
                     std::string_view strDefault);
    int32_t GetValue(std::string_view strFullKey, std::string_view strName, int32_t& lngValue, int32_t lngDefault);
    int32_t GetValue(std::string_view strFullKey, std::string_view strName, RegistryData& varValue,
                     const RegistryData& varDefault);
    // The store's result, or Success when a value that stands in was put into an entry.
    int32_t GetValues(std::string_view strFullKey, std::span<RegistryNamedValue> colValues);

    // The report of the run's first failure; one that failed before it was
    // set is handed to it at once. An empty report takes nothing, and the
    // failure waits for the next report.
    void SetFailureReport(FailureReport fnReport);

private:
    // A value by its key path and name as the store compares them.
    using ValueName = std::pair<std::string, std::string>;

    // The store of the user's settings file, starting anew when that changed.
    RegistryStore Store();
    // The name of a value under a valid key path.
    static ValueName NameOf(std::string_view strFullKey, std::string_view strName);
    std::optional<RegistryData> StandIn(std::string_view strFullKey, std::string_view strName) const;
    template <typename T, typename Default>
    int32_t Read(std::string_view strFullKey, std::string_view strName, T& value, const Default& varDefault);
    // Under the lock: notes a failure and gives the report and the failure
    // to hand to it now, when one is due.
    std::optional<std::pair<FailureReport, SettingsWriteFailure>> Failed(std::string_view strFullKey,
                                                                         int32_t lngResult);
    std::optional<std::pair<FailureReport, SettingsWriteFailure>> ReportDue();

    mutable std::mutex mtxState_;
    std::filesystem::path pthFile_;
    std::map<ValueName, RegistryData> colStandIns_;
    std::optional<SettingsWriteFailure> failure_;  // the run's first
    bool bolReported_ = false;
    FailureReport fnReport_;
};

// The settings store of this process.
UserSettingsStore& ProcessSettingsStore();

}  // namespace quillmark
