// The registry's vocabulary: result codes, value types, root keys and key paths.
//
// A key is addressed by its full path: a root key name (exactly as written in
// the table of roots), one backslash, and the sub-key path, for example
// "HKEY_CURRENT_USER\Software\Torvane\Quillmark". Sub-key and value names are
// matched without regard to letter case and kept as first written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillmark {

// Results of every registry call: 0 for success, otherwise the Win32 error code.
namespace RegistryError {
inline constexpr int32_t Success = 0;
inline constexpr int32_t InvalidPath = 1;         // no backslash, unknown root, empty sub-key path
inline constexpr int32_t NotFound = 2;            // the key or the value does not exist
inline constexpr int32_t AccessDenied = 5;        // read-only key, or the file cannot be written
inline constexpr int32_t InvalidParameter = 87;   // a name that cannot be stored
inline constexpr int32_t DiskFull = 112;
inline constexpr int32_t BadPathName = 161;       // an empty key name inside the path
inline constexpr int32_t FileTooLarge = 223;      // the registry file would grow past what the store reads
inline constexpr int32_t ArithmeticOverflow = 534;  // a number outside the range asked for
inline constexpr int32_t BadDatabase = 1009;      // the registry file cannot be parsed
inline constexpr int32_t IoFailed = 1016;         // the registry file cannot be read or written
inline constexpr int32_t UnsupportedType = 1630;  // the value is stored with another type
}  // namespace RegistryError

// Value types.
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;

// A value of a type other than REG_SZ and REG_DWORD, kept as its bytes so that
// it survives a rewrite of the file.
struct RegistryRawValue {
    uint32_t lngType = REG_BINARY;
    std::vector<uint8_t> bytData;
    bool operator==(const RegistryRawValue&) const = default;
};

// A stored value: REG_SZ text (UTF-8), REG_DWORD number, or another type.
using RegistryData = std::variant<std::string, int32_t, RegistryRawValue>;

// Handles of the seven root keys; 0 stands for "none".
inline constexpr uint32_t HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr uint32_t HKEY_CURRENT_USER = 0x80000001;
inline constexpr uint32_t HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr uint32_t HKEY_USERS = 0x80000003;
inline constexpr uint32_t HKEY_PERFORMANCE_DATA = 0x80000004;
inline constexpr uint32_t HKEY_CURRENT_CONFIG = 0x80000005;
inline constexpr uint32_t HKEY_DYN_DATA = 0x80000006;

// The most levels of keys below a root key, as in the system registry: far
// more than any key of the program has.
inline constexpr std::size_t lngMaxKeyLevels = 512;

// Checks a full key path and gives it in its canonical form "ROOT\a\b" (one
// trailing backslash is dropped). The root name, before the first backslash,
// is compared exactly, letter case included. Returns Success, InvalidPath, or
// BadPathName for an empty key name (also one after a last backslash, as in
// "ROOT\a\\"), a line break or a NUL inside the path, or more than lngMaxKeyLevels levels.
int32_t NormalizeRegistryPath(std::string_view strFullKey, std::string& strPath, uint32_t& lngRootHandle);

// The number of levels below the root key that a full key path names (its
// backslashes, one trailing backslash not counted).
std::size_t RegistryPathLevels(std::string_view strFullKey);

// A letter of a key or value name as names are compared: ASCII letters in
// lower case.
constexpr char FoldRegistryChar(char chr)
{
    return chr >= 'A' && chr <= 'Z' ? static_cast<char>(chr - 'A' + 'a') : chr;
}

}  // namespace quillmark
