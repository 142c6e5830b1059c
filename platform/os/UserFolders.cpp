/*
 * Works out folders from the environment, the password database and /proc, with a fallback where a
 * source gives nothing. The configuration and data folders build on HomeFolder(), and
 * QuillmarkConfigFolder() on ConfigHomeFolder(). No folder is created, so the path given may not
 * exist.
 */
#include "platform/os/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace quillmark {

namespace {

// An environment variable that names an absolute path, or an empty path.
std::filesystem::path AbsoluteFromEnvironment(const char* strName)
{
    const char* strValue = std::getenv(strName);
    if (strValue == nullptr || *strValue == '\0')
        return {};
    std::filesystem::path pthValue(strValue);
    // The XDG rules have a relative path ignored, so it is treated like an unset variable.
    return pthValue.is_absolute() ? pthValue : std::filesystem::path{};
}

}  // namespace

std::filesystem::path HomeFolder()
{
    if (const char* strHome = std::getenv("HOME"); strHome != nullptr && *strHome != '\0')
        return strHome;
    long lngSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when it knows no limit; 16384 bytes are used then. The entry's texts,
    // pw_dir among them, lie in this buffer and last only as long as it does.
    std::vector<char> bytBuffer(lngSize > 0 ? static_cast<std::size_t>(lngSize) : 16384);
    passwd pwdEntry{};
    passwd* pwdResult = nullptr;
    // A user without an entry is no error to getpwuid_r(): it returns 0 and leaves pwdResult null.
    if (::getpwuid_r(::getuid(), &pwdEntry, bytBuffer.data(), bytBuffer.size(), &pwdResult) == 0 &&
        pwdResult != nullptr && pwdResult->pw_dir != nullptr)
        return pwdResult->pw_dir;
    return "/";
}

std::filesystem::path ConfigHomeFolder()
{
    std::filesystem::path pthFolder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    return pthFolder.empty() ? HomeFolder() / ".config" : pthFolder;
}

std::filesystem::path DataHomeFolder()
{
    std::filesystem::path pthFolder = AbsoluteFromEnvironment("XDG_DATA_HOME");
    return pthFolder.empty() ? HomeFolder() / ".local" / "share" : pthFolder;
}

std::filesystem::path QuillmarkConfigFolder()
{
    // Unlike the XDG variables, a relative path is accepted here and resolved against the current
    // folder.
    if (const char* strFolder = std::getenv("QUILLMARK_CONFIG_DIR"); strFolder != nullptr && *strFolder != '\0')
        return std::filesystem::absolute(strFolder);
    return ConfigHomeFolder() / "quillmark";
}

std::filesystem::path ProgramFolder()
{
    std::error_code ecIgnored;
    std::filesystem::path pthExecutable = std::filesystem::read_symlink("/proc/self/exe", ecIgnored);
    if (!ecIgnored && pthExecutable.has_parent_path())
        return pthExecutable.parent_path();
    return std::filesystem::current_path(ecIgnored);
}

}  // namespace quillmark
