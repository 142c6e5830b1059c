#include "platform/registry/RegistryDefs.h"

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

RegistryPathParts SplitRegistryPath(std::string_view strFullKey)
{
    RegistryPathParts parts;
    std::size_t lngSlash = strFullKey.find('\\');
    if (lngSlash == std::string_view::npos)
        return parts;
    parts.strRootName = strFullKey.substr(0, lngSlash);
    parts.strSubKey = strFullKey.substr(lngSlash + 1);
    for (const auto& [strName, lngHandle] : colRootKeys) {
        if (strName == parts.strRootName) {
            parts.lngRootHandle = lngHandle;
            break;
        }
    }
    return parts;
}

int32_t NormalizeRegistryPath(std::string_view strFullKey, std::string& strPath, uint32_t& lngRootHandle)
{
    RegistryPathParts parts = SplitRegistryPath(strFullKey);
    std::string_view strSubKey = parts.strSubKey;
    if (parts.lngRootHandle == 0 || strSubKey.empty())
        return RegistryError::InvalidPath;
    if (strSubKey.back() == '\\')
        strSubKey.remove_suffix(1);
    if (strSubKey.empty() || strSubKey.front() == '\\' || strSubKey.find("\\\\") != std::string_view::npos ||
        strSubKey.find_first_of("\r\n") != std::string_view::npos)
        return RegistryError::BadPathName;
    strPath.assign(parts.strRootName);
    strPath += '\\';
    strPath += strSubKey;
    lngRootHandle = parts.lngRootHandle;
    return RegistryError::Success;
}

std::string FoldRegistryName(std::string_view strName)
{
    std::string strFolded(strName);
    for (char& chr : strFolded) {
        if (chr >= 'A' && chr <= 'Z')
            chr = static_cast<char>(chr - 'A' + 'a');
    }
    return strFolded;
}

}  // namespace quillmark
