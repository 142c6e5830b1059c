/*
 * Lays the values of failed writes over the registry store of the user's settings file, so that
 * reads give what was last set. A write goes to the file first, and its result decides whether the
 * values enter or leave colStandIns_; a read looks there before it turns to the file. Each public
 * call gets its store from Store(), which starts the shared state anew when the file's path has
 * changed. mtxState_ guards that state and is held neither during the file's own reads and writes
 * nor while a failure report runs.
 */
#include "settings/UserSettingsStore.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace quillmark {

namespace {

// A path or a name that the store cannot hold: the call is refused, no write failed.
bool RefusesTheCall(int32_t lngResult)
{
    return lngResult == RegistryError::InvalidPath || lngResult == RegistryError::BadPathName ||
           lngResult == RegistryError::InvalidParameter;
}

// Folds character by character with the registry's own folding, so that two spellings which fold
// alike meet in one map entry. The length stays the same.
std::string Folded(std::string_view strText)
{
    std::string strFolded(strText);
    std::ranges::transform(strFolded, strFolded.begin(), FoldRegistryChar);
    return strFolded;
}

// A read of a value that stands in, by the store's rules for the type asked for.
template <typename T, typename Default>
int32_t ReadStandIn(const RegistryData& varStandIn, T& value, const Default& varDefault)
{
    // A caller that asks for RegistryData takes the value as it stands, except a raw one, which
    // counts as unsupported. Any other type must match the stored alternative exactly: a number 5
    // asked for as text gives the default and UnsupportedType, not "5".
    if constexpr (std::is_same_v<T, RegistryData>) {
        if (!std::holds_alternative<RegistryRawValue>(varStandIn)) {
            value = varStandIn;
            return RegistryError::Success;
        }
    } else if (const T* pValue = std::get_if<T>(&varStandIn)) {
        value = *pValue;
        return RegistryError::Success;
    }
    // The explicit conversion is needed where the default has another type than the value, as a
    // string_view has for a std::string.
    value = T(varDefault);
    return RegistryError::UnsupportedType;
}

}  // namespace

RegistryStore UserSettingsStore::Store()
{
    RegistryStore store = RegistryStore::ForCurrentUser();
    const std::scoped_lock lock(mtxState_);
    // The path is compared on each call, as the folder can change while the program runs.
    // fnReport_ is kept across the change, and clearing bolReported_ lets it receive the first
    // failure of the new file too.
    if (store.FilePath() != pthFile_) {
        pthFile_ = store.FilePath();
        colStandIns_.clear();
        failure_.reset();
        bolReported_ = false;
    }
    return store;
}

UserSettingsStore::ValueName UserSettingsStore::NameOf(std::string_view strFullKey, std::string_view strName)
{
    std::string strPath;
    uint32_t lngRoot = 0;
    NormalizeRegistryPath(strFullKey, strPath, lngRoot);
    // The path comes first in the pair, so that DeleteKey() can match entries by it alone. Entries
    // are stored and looked up through this method, which keeps both sides folded the same way.
    return {Folded(strPath), Folded(strName)};
}

// Gives a copy, so the result stays valid after the lock is released, even when another thread
// then erases the entry.
std::optional<RegistryData> UserSettingsStore::StandIn(std::string_view strFullKey, std::string_view strName) const
{
    const std::scoped_lock lock(mtxState_);
    // As long as no write has failed, this spares each read the normalizing of its path.
    if (colStandIns_.empty())
        return std::nullopt;
    const auto itValue = colStandIns_.find(NameOf(strFullKey, strName));
    return itValue != colStandIns_.end() ? std::optional(itValue->second) : std::nullopt;
}

std::optional<std::pair<UserSettingsStore::FailureReport, SettingsWriteFailure>> UserSettingsStore::Failed(
    std::string_view strFullKey, int32_t lngResult)
{
    // Later failures do not replace the first one. ReportDue() is still asked each time, because
    // the first may be waiting for a report to be set.
    if (!failure_)
        failure_ = SettingsWriteFailure{pthFile_, std::string(strFullKey), lngResult};
    return ReportDue();
}

std::optional<std::pair<UserSettingsStore::FailureReport, SettingsWriteFailure>> UserSettingsStore::ReportDue()
{
    if (!failure_ || bolReported_ || !fnReport_)
        return std::nullopt;
    // Marked before the caller runs the report, so two threads whose writes fail together cannot
    // both hand it out. The function and the failure leave as copies: the caller invokes them
    // after unlocking, since a report that called back into this store under the lock would block
    // on a mutex that is not recursive.
    bolReported_ = true;
    return std::pair(fnReport_, *failure_);
}

int32_t UserSettingsStore::CreateKey(std::string_view strFullKey)
{
    const RegistryStore store = Store();
    // No lock is taken for a key that exists: a folder that cannot be written
    // leaves it usable, and the writes under it say why they fail.
    if (store.TestKey(strFullKey) == RegistryError::Success)
        return RegistryError::Success;
    // A failure here is only returned. No value was set, so nothing stands in and no report is
    // made.
    return store.CreateKey(strFullKey);
}

int32_t UserSettingsStore::DeleteKey(std::string_view strFullKey)
{
    const int32_t lngResult = Store().DeleteKey(strFullKey);
    // A failed delete leaves the values that stand in as they were.
    if (lngResult == RegistryError::Success) {
        const std::scoped_lock lock(mtxState_);
        const std::string strPath = NameOf(strFullKey, {}).first;
        // Drops the values of the key and of the keys below it. With strPath "a\b", the paths
        // "a\b" and "a\b\c" go, but "a\bc" stays because its character at index 3 is no backslash.
        // The size is tested first, so the index is never past the end.
        std::erase_if(colStandIns_, [&strPath](const auto& entry) {
            const std::string& strValuePath = entry.first.first;
            return strValuePath.starts_with(strPath) &&
                   (strValuePath.size() == strPath.size() || strValuePath[strPath.size()] == '\\');
        });
    }
    return lngResult;
}

int32_t UserSettingsStore::SetValue(std::string_view strFullKey, std::string_view strName,
                                    const RegistryData& varData)
{
    const RegistryNamedValue value{std::string(strName), varData};
    return SetValues(strFullKey, std::span(&value, 1));
}

int32_t UserSettingsStore::SetValues(std::string_view strFullKey, std::span<const RegistryNamedValue> colValues)
{
    const int32_t lngResult = Store().SetValues(strFullKey, colValues);
    if (RefusesTheCall(lngResult))
        return lngResult;
    std::optional<std::pair<FailureReport, SettingsWriteFailure>> report;
    {
        const std::scoped_lock lock(mtxState_);
        if (lngResult == RegistryError::Success && colStandIns_.empty())
            return lngResult;
        // The store gives one result for the whole batch, so its values are treated alike: if
        // three values were passed and the write failed, all three stand in. Of two entries with
        // the same folded name, the later one wins.
        for (const auto& [strName, varData] : colValues) {
            if (lngResult == RegistryError::Success)
                colStandIns_.erase(NameOf(strFullKey, strName));
            else
                colStandIns_.insert_or_assign(NameOf(strFullKey, strName), varData);
        }
        if (lngResult != RegistryError::Success)
            report = Failed(strFullKey, lngResult);
    }
    // Runs outside the block above, when the lock is already released.
    if (report)
        report->first(report->second);
    return lngResult;
}

int32_t UserSettingsStore::DeleteValue(std::string_view strFullKey, std::string_view strName)
{
    const int32_t lngResult = Store().DeleteValue(strFullKey, strName);
    if (RefusesTheCall(lngResult))
        return lngResult;
    std::optional<std::pair<FailureReport, SettingsWriteFailure>> report;
    {
        const std::scoped_lock lock(mtxState_);
        // The entry goes whatever the result, refusals aside. A value whose write failed for want
        // of its key exists only here, so it must be erased although the store answers NotFound.
        if (!colStandIns_.empty())
            colStandIns_.erase(NameOf(strFullKey, strName));
        // A missing key holds no value to delete.
        if (lngResult != RegistryError::Success && lngResult != RegistryError::NotFound)
            report = Failed(strFullKey, lngResult);
    }
    if (report)
        report->first(report->second);
    return lngResult;
}

template <typename T, typename Default>
int32_t UserSettingsStore::Read(std::string_view strFullKey, std::string_view strName, T& value,
                                const Default& varDefault)
{
    // Store() has to run before StandIn(): it discards the values of a former settings file, which
    // would otherwise be found here.
    const RegistryStore store = Store();
    // A value that stands in settles the read even when its type does not match; the file's older
    // value is not tried.
    if (const std::optional<RegistryData> varStandIn = StandIn(strFullKey, strName))
        return ReadStandIn(*varStandIn, value, varDefault);
    return store.GetValue(strFullKey, strName, value, varDefault);
}

int32_t UserSettingsStore::GetValue(std::string_view strFullKey, std::string_view strName, std::string& strValue,
                                    std::string_view strDefault)
{
    return Read(strFullKey, strName, strValue, strDefault);
}

int32_t UserSettingsStore::GetValue(std::string_view strFullKey, std::string_view strName, int32_t& lngValue,
                                    int32_t lngDefault)
{
    return Read(strFullKey, strName, lngValue, lngDefault);
}

int32_t UserSettingsStore::GetValue(std::string_view strFullKey, std::string_view strName, RegistryData& varValue,
                                    const RegistryData& varDefault)
{
    return Read(strFullKey, strName, varValue, varDefault);
}

int32_t UserSettingsStore::GetValues(std::string_view strFullKey, std::span<RegistryNamedValue> colValues)
{
    int32_t lngResult = Store().GetValues(strFullKey, colValues);
    // The store has already filled the entries, so only those with a value standing in are
    // overwritten and the others keep what it gave. The name in each entry is the input, its data
    // the output.
    for (auto& [strName, varData] : colValues) {
        if (std::optional<RegistryData> varStandIn = StandIn(strFullKey, strName)) {
            varData = std::move(*varStandIn);
            lngResult = RegistryError::Success;
        }
    }
    return lngResult;
}

void UserSettingsStore::SetFailureReport(FailureReport fnReport)
{
    // Called only for its effect: a failure that belongs to a former settings file is dropped
    // before it could be handed to the new report.
    Store();
    std::optional<std::pair<FailureReport, SettingsWriteFailure>> report;
    {
        const std::scoped_lock lock(mtxState_);
        fnReport_ = std::move(fnReport);
        // A failure that was already reported is not repeated to the new report, since
        // bolReported_ stays set.
        report = ReportDue();
    }
    if (report)
        report->first(report->second);
}

UserSettingsStore& ProcessSettingsStore()
{
    static UserSettingsStore store;
    return store;
}

}  // namespace quillmark
