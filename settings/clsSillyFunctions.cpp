/*
 * Offers settings, INI, text, array and folder services as static functions that share no state of
 * their own. Registry values are read and written through ProcessSettingsStore(), as are the
 * creating and deleting of keys, so values whose write failed still count there. Testing a key and
 * listing names go straight to RegistryStore and show the file alone. Numbers are narrowed to 32
 * bits on their way to the store, fractions being rounded first. The INI calls load the file anew
 * each time, so they see changes made by others in between.
 */
#include "settings/clsSillyFunctions.h"

#include "platform/os/UserFolders.h"
#include "platform/registry/RegistryStore.h"
#include "settings/IniFile.h"
#include "settings/UserSettingsStore.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace quillmark {

namespace {

// The number of bytes of the UTF-8 character that begins strText.
std::size_t FirstCharacterSize(std::string_view strText)
{
    if (strText.empty())
        return 0;
    auto bytLead = static_cast<unsigned char>(strText.front());
    // The lead byte tells the length: 0xC2, which begins "§", lies below 0xE0 and gives 2. ASCII
    // gives 1, and so does a stray continuation byte.
    std::size_t lngSize = bytLead < 0xC0 ? 1 : bytLead < 0xE0 ? 2 : bytLead < 0xF0 ? 3 : 4;
    // A text that ends in the middle of a character gives only the bytes it has, so callers can
    // cut by this size without a further check.
    return lngSize <= strText.size() ? lngSize : strText.size();
}

bool HasLineBreak(std::string_view strText)
{
    return strText.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::vector<std::string> clsSillyFunctions::GetKeyList(std::string_view strINIFile, std::string_view strSection)
{
    std::error_code ecError;
    std::optional<IniFile> file = IniFile::Load(std::filesystem::path(strINIFile), ecError);
    // A file that cannot be loaded looks the same to the caller as a section without keys.
    return file ? file->Keys(strSection) : std::vector<std::string>{};
}

std::string clsSillyFunctions::GetPrivateProfile(std::string_view strINIFile, std::string_view strSection,
                                                 std::string_view strKey, std::string_view strDefault)
{
    std::error_code ecError;
    std::optional<IniFile> file = IniFile::Load(std::filesystem::path(strINIFile), ecError);
    std::optional<std::string> strValue = file ? file->Value(strSection, strKey) : std::nullopt;
    // The default replaces only a value that was not found; one that is found but empty is
    // returned empty.
    return strValue ? *strValue : std::string(strDefault);
}

// The names are checked before the file is touched. A key "a=b" with the value "c", for instance,
// would make the line a=b=c, which reads back as the key "a".
bool clsSillyFunctions::WritePrivateProfile(std::string_view strINIFile, std::string_view strSection,
                                            std::string_view strKey, std::string_view strValue)
{
    // Anything that would not read back as the same section, key and value is refused.
    if (strSection.empty() || strKey.empty() || HasLineBreak(strSection) || HasLineBreak(strKey) ||
        HasLineBreak(strValue) || strSection.find(']') != std::string_view::npos ||
        strKey.find('=') != std::string_view::npos || strKey.starts_with('[') || strKey.starts_with(';'))
        return false;
    std::filesystem::path pthFile(strINIFile);
    std::error_code ecError;
    std::optional<IniFile> file = IniFile::Load(pthFile, ecError);
    // Without the loaded content a save would lose the other sections, so nothing is written.
    if (!file)
        return false;
    file->SetValue(strSection, strKey, strValue);
    return !file->Save(pthFile);
}

int32_t clsSillyFunctions::CreateRegistryKey(std::string_view strFullKey)
{
    return ProcessSettingsStore().CreateKey(strFullKey);
}

int32_t clsSillyFunctions::TestRegistryKey(std::string_view strFullKey)
{
    // Values that stand in do not make a key exist: this can fail for a key under which
    // GetRegistryValue() still finds a value.
    return RegistryStore::ForCurrentUser().TestKey(strFullKey);
}

int32_t clsSillyFunctions::DeleteRegistryKey(std::string_view strFullKey)
{
    return ProcessSettingsStore().DeleteKey(strFullKey);
}

int32_t clsSillyFunctions::SetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                            std::string_view strFieldValue)
{
    // The std::string gives the RegistryData a text of its own, independent of the caller's
    // buffer.
    return ProcessSettingsStore().SetValue(strFullKey, strFieldName, std::string(strFieldValue));
}

// Needed for string literals: a pointer converts to bool more readily than to string_view, so
// without this overload they would select the deleted bool one. A null pointer is written as the
// empty text.
int32_t clsSillyFunctions::SetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                            const char* strFieldValue)
{
    return SetRegistryValue(strFullKey, strFieldName, std::string_view(strFieldValue != nullptr ? strFieldValue : ""));
}

int32_t clsSillyFunctions::SetRegistryNumber(std::string_view strFullKey, std::string_view strFieldName,
                                             int64_t lngValue)
{
    // Tested while still 64 bits wide, since the cast below would turn 2147483648 into a negative
    // number.
    if (lngValue < std::numeric_limits<int32_t>::min() || lngValue > std::numeric_limits<int32_t>::max())
        return RegistryError::ArithmeticOverflow;
    return ProcessSettingsStore().SetValue(strFullKey, strFieldName, static_cast<int32_t>(lngValue));
}

int32_t clsSillyFunctions::SetRegistryFraction(std::string_view strFullKey, std::string_view strFieldName,
                                               double dblValue)
{
    // nearbyint rounds in the default mode: to nearest, halves to even.
    double dblRounded = std::nearbyint(dblValue);
    // The rounded value is tested, not the given one: 2147483647.4 becomes 2147483647 and passes,
    // while 2147483647.5 rounds to 2147483648 and is refused. The test must precede the cast to
    // int64_t, which is undefined for NaN, infinities and numbers too large for it.
    if (!std::isfinite(dblRounded) || dblRounded < std::numeric_limits<int32_t>::min() ||
        dblRounded > std::numeric_limits<int32_t>::max())
        return RegistryError::ArithmeticOverflow;
    return SetRegistryNumber(strFullKey, strFieldName, static_cast<int64_t>(dblRounded));
}

int32_t clsSillyFunctions::GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                            int32_t& lngFieldValue, int32_t lngDefault)
{
    return ProcessSettingsStore().GetValue(strFullKey, strFieldName, lngFieldValue, lngDefault);
}

int32_t clsSillyFunctions::GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                            int16_t& intFieldValue, int16_t intDefault)
{
    int32_t lngValue = 0;
    int32_t lngResult = GetRegistryValue(strFullKey, strFieldName, lngValue, intDefault);
    // The value is read with 32 bits and narrowed here. A stored 40000 does not fit, so the caller
    // gets ArithmeticOverflow and intDefault instead of a wrapped number.
    if (lngResult == RegistryError::Success &&
        (lngValue < std::numeric_limits<int16_t>::min() || lngValue > std::numeric_limits<int16_t>::max()))
        lngResult = RegistryError::ArithmeticOverflow;
    intFieldValue = lngResult == RegistryError::Success ? static_cast<int16_t>(lngValue) : intDefault;
    return lngResult;
}

int32_t clsSillyFunctions::GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                            std::string& strFieldValue, std::string_view strDefault)
{
    return ProcessSettingsStore().GetValue(strFullKey, strFieldName, strFieldValue, strDefault);
}

int32_t clsSillyFunctions::GetRegistryValue(std::string_view strFullKey, std::string_view strFieldName,
                                            RegistryData& varFieldValue, const RegistryData& varDefault)
{
    return ProcessSettingsStore().GetValue(strFullKey, strFieldName, varFieldValue, varDefault);
}

int32_t clsSillyFunctions::DeleteRegistryValue(std::string_view strFullKey, std::string_view strFieldName)
{
    return ProcessSettingsStore().DeleteValue(strFullKey, strFieldName);
}

int32_t clsSillyFunctions::GetValueList(std::string_view strFullKey, std::string& strValueList)
{
    return RegistryStore::ForCurrentUser().GetValueNames(strFullKey, strValueList);
}

int32_t clsSillyFunctions::GetRegKeyList(std::string_view strFullKey, std::string& strKeyList)
{
    return RegistryStore::ForCurrentUser().GetSubKeyNames(strFullKey, strKeyList);
}

std::string clsSillyFunctions::ChangeString(std::string_view strString, std::string_view strOldPart,
                                            std::string_view strNewPart)
{
    std::string strResult(strString);
    // An empty strOldPart is found at position 0, which puts strNewPart in front of the text. The
    // inserted text is not searched again, so it may itself contain strOldPart.
    std::size_t lngPos = strResult.find(strOldPart);
    if (lngPos != std::string::npos)
        strResult.replace(lngPos, strOldPart.size(), strNewPart);
    return strResult;
}

int16_t clsSillyFunctions::FindIntegerValueInArray(std::span<const int16_t> intTheArray, int16_t intValue)
{
    // The limit keeps i + 1 within int16_t: the last index tried is 32766, giving position 32767.
    // Elements beyond that are not searched.
    for (std::size_t i = 0; i < intTheArray.size() && i < INT16_MAX; ++i) {
        if (intTheArray[i] == intValue)
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

int16_t clsSillyFunctions::FindStringValueInArray(std::span<const std::string> strTheArray, std::string_view strValue)
{
    // Bounded like the search for integers, so that the position fits the result.
    for (std::size_t i = 0; i < strTheArray.size() && i < INT16_MAX; ++i) {
        if (strTheArray[i] == strValue)
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

std::string clsSillyFunctions::GetTempDir()
{
    std::error_code ecError;
    std::string strFolder = std::filesystem::temp_directory_path(ecError).string();
    // The error_code overload gives an empty path on failure instead of throwing. The fallback
    // also ensures that back() below has a character to look at.
    if (ecError || strFolder.empty())
        strFolder = "/tmp";
    if (strFolder.back() != '/')
        strFolder += '/';
    return strFolder;
}

std::string clsSillyFunctions::Extract(std::string_view strSourceString, std::string_view strDivider, int16_t intPart)
{
    if (intPart < 1)
        return {};
    // Only the first character counts: the divider "; " splits at ";" and leaves the blank at the
    // start of the next field. It is taken whole, as splitting at a single byte of a longer UTF-8
    // character could cut other characters apart.
    std::string_view strSeparator = strDivider.empty() ? " " : strDivider.substr(0, FirstCharacterSize(strDivider));
    std::size_t lngStart = 0;
    // For "a,b,,c" divided by ",", field 2 is "b", field 3 is empty because two separators adjoin,
    // and field 5 is empty because the text ran out after field 4. The return at intPart comes
    // before the next increment, so intField cannot overflow.
    for (int16_t intField = 1;; ++intField) {
        std::size_t lngEnd = strSourceString.find(strSeparator, lngStart);
        if (intField == intPart)
            return std::string(strSourceString.substr(lngStart, lngEnd == std::string_view::npos
                                                                    ? std::string_view::npos
                                                                    : lngEnd - lngStart));
        if (lngEnd == std::string_view::npos)
            return {};
        // Steps over the whole separator, which can be several bytes long.
        lngStart = lngEnd + strSeparator.size();
    }
}

bool clsSillyFunctions::MakeDir(std::string& strPath)
{
    // The loop below creates what stands before each slash, so without a closing one the last
    // level would be left out. It also gives an empty path a character for front(); that path
    // becomes the root.
    if (strPath.empty() || strPath.back() != '/')
        strPath += '/';
    if (strPath.front() != '/') {
        std::error_code ecCurrent;
        std::string strCurrent = std::filesystem::current_path(ecCurrent).string();
        if (ecCurrent)
            return false;
        if (strCurrent.empty() || strCurrent.back() != '/')
            strCurrent += '/';
        strPath = strCurrent + strPath;
    }
    // Starting at 1 skips the root's slash: "/a/b/" yields "/a" and then "/a/b", parents before
    // children as create_directory() requires. When a level fails, the levels made before it
    // remain.
    for (std::size_t lngSlash = strPath.find('/', 1); lngSlash != std::string::npos;
         lngSlash = strPath.find('/', lngSlash + 1)) {
        if (strPath[lngSlash - 1] == '/')
            continue;  // "//" names no further level
        std::filesystem::path pthLevel(strPath.substr(0, lngSlash));
        std::error_code ecLevel;
        if (std::filesystem::is_directory(pthLevel, ecLevel))
            continue;
        // create_directory() also gives false when the folder already exists, so the second look
        // accepts one that another process made since the test above.
        if (!std::filesystem::create_directory(pthLevel, ecLevel) && !std::filesystem::is_directory(pthLevel, ecLevel))
            return false;
    }
    return true;
}

std::string clsSillyFunctions::GetAllUsersAppDir()
{
    std::string strFolder;
    // If the value cannot be read, strFolder receives the data home folder as the default.
    RegistryStore::ForCurrentUser().GetValue(RegistryStore::strShellFoldersKey, "Common AppData", strFolder,
                                             DataHomeFolder().string());
    // Closing slashes go so that the name below is joined by exactly one: "/data//" becomes
    // "/data". A lone "/" is kept.
    while (strFolder.size() > 1 && strFolder.back() == '/')
        strFolder.pop_back();
    strFolder += "/Torvane";
    // Besides creating the folders, this changes strFolder itself, making it absolute with a
    // closing slash, so it has to come before the return.
    MakeDir(strFolder);
    return strFolder;
}

}  // namespace quillmark
