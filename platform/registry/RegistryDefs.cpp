/*
 * Checks key paths and brings them into one canonical form. NormalizeRegistryPath splits at the
 * first backslash, looks the root up in the table and walks the rest once for bad names and depth.
 * The outputs are written only when the result is Success.
 */
#include "platform/registry/RegistryDefs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillmark {

namespace {

constexpr std::array<std::pair<std::string_view, uint32_t>, 7> colRootKeys{{
    {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {"HKEY_USERS", HKEY_USERS},
    {"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA},
    {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
    {"HKEY_DYN_DATA", HKEY_DYN_DATA},
}};

}  // namespace

int32_t NormalizeRegistryPath(std::string_view strFullKey, std::string& strPath, uint32_t& lngRootHandle)
{
    const std::size_t lngSlash = strFullKey.find('\\');
    if (lngSlash == std::string_view::npos)
        return RegistryError::InvalidPath;
    const std::string_view strRootName = strFullKey.substr(0, lngSlash);
    const auto itRoot = std::find_if(colRootKeys.begin(), colRootKeys.end(),
                                     [&](const auto& root) { return root.first == strRootName; });
    std::string_view strSubKey = strFullKey.substr(lngSlash + 1);
    // A last backslash is not dropped yet, so "HKEY_USERS\" ends here as InvalidPath, while
    // "HKEY_USERS\\" passes and becomes BadPathName below.
    if (itRoot == colRootKeys.end() || strSubKey.empty())
        return RegistryError::InvalidPath;
    if (strSubKey.back() == '\\')
        strSubKey.remove_suffix(1);
    if (strSubKey.empty())
        return RegistryError::BadPathName;
    // No name is empty or holds a line break or a NUL (the file could not
    // hold them), and there are not too many.
    std::size_t lngLevels = 1;
    for (std::size_t i = 0; i < strSubKey.size(); ++i) {
        const char chr = strSubKey[i];
        if (chr == '\r' || chr == '\n' || chr == '\0')
            return RegistryError::BadPathName;
        if (chr != '\\')
            continue;
        // A backslash closes a name, so one at the start, after another or at the end marks an
        // empty name. Only a proper one counts a level: "a\b" has 2.
        if (i == 0 || strSubKey[i - 1] == '\\' || i + 1 == strSubKey.size() || ++lngLevels > lngMaxKeyLevels)
            return RegistryError::BadPathName;
    }
    strPath.assign(strRootName);
    strPath += '\\';
    strPath += strSubKey;
    lngRootHandle = itRoot->second;
    return RegistryError::Success;
}

std::size_t RegistryPathLevels(std::string_view strFullKey)
{
    // "HKEY_USERS\a\b\" counts 2, and a text without a backslash 0. Nothing is checked, so it also
    // serves for paths that NormalizeRegistryPath refused.
    if (strFullKey.ends_with('\\'))
        strFullKey.remove_suffix(1);
    return static_cast<std::size_t>(std::count(strFullKey.begin(), strFullKey.end(), '\\'));
}

}  // namespace quillmark
