/*
 * Reads and rewrites the directory lines inside the renderer's two profiles while leaving their
 * other lines in place. DirectoryOfLine recognises a directory line and ListEnd bounds the part
 * that is searched; reading and writing both rest on these two, so they agree on what counts as an
 * entry. Reading takes only the AFP profile, while writing gives both profiles the same list.
 * LoadResourceList decides whether that profile or a single default folder supplies the list, and
 * ShortenResourcePath only prepares a path for display.
 */
#include "settings/ResourceDirectories.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/TextLines.h"
#include "platform/os/UserFolders.h"
#include "settings/Settings.h"
#include "settings/clsSillyFunctions.h"

#include <optional>
#include <system_error>

namespace quillmark {

namespace {

// A profile beyond this size is no profile of the renderer and is left alone.
constexpr std::size_t lngProfileLimit = 16 * 1024 * 1024;
// Written only into a new profile; an existing one is searched for its end line alone.
constexpr std::string_view strListStart = "<resourcelist>";
constexpr std::string_view strListEnd = "</resourcelist>";
constexpr std::size_t intShortenAbove = 40;

// The directory of a directory line; nothing for any other line, also for a
// "<files " line without a complete path="..." (that line is the renderer's).
std::optional<std::string_view> DirectoryOfLine(std::string_view strLine)
{
    constexpr std::string_view strTag = "<files ";
    constexpr std::string_view strPathAttribute = "path=\"";
    std::string_view strTrimmed = TrimText(strLine, " ");
    if (strTrimmed.size() < strTag.size() || !EqualsIgnoringCase(strTrimmed.substr(0, strTag.size()), strTag))
        return std::nullopt;
    // Unlike the tag, the attribute name is matched in its exact case. An empty path="" still
    // makes a directory line, with an empty directory.
    std::size_t lngStart = strTrimmed.find(strPathAttribute);
    if (lngStart == std::string_view::npos)
        return std::nullopt;
    lngStart += strPathAttribute.size();
    std::size_t lngEnd = strTrimmed.find('"', lngStart);
    if (lngEnd == std::string_view::npos)
        return std::nullopt;
    return strTrimmed.substr(lngStart, lngEnd - lngStart);
}

// The index of the first line after the list: the end line; without one, the
// file's last line, unless that is itself a directory line.
std::size_t ListEnd(const std::vector<std::string_view>& colLines)
{
    for (std::size_t i = 0; i < colLines.size(); ++i) {
        if (EqualsIgnoringCase(TrimText(colLines[i], " "), strListEnd))
            return i;
    }
    if (colLines.empty() || DirectoryOfLine(colLines.back()))
        return colLines.size();
    // With no end line the last line is taken for the closing one, so new directories go above it.
    return colLines.size() - 1;
}

// Entries that would break the quoted attribute are dropped here without a word;
// WriteResourcePaths reports them through its result.
std::string DirectoryLines(const std::vector<std::string>& colResourcePaths, std::string_view strLineEnd)
{
    std::string strLines;
    for (const std::string& strDirectory : colResourcePaths) {
        if (CanStandInProfile(strDirectory))
            strLines += "      <files path=\"" + strDirectory + "\" extension=\"*\" />" + std::string(strLineEnd);
    }
    return strLines;
}

// Rewrites the directory lines of one profile; false when it was left alone.
bool WriteProfile(const std::filesystem::path& pthProfile, const std::vector<std::string>& colResourcePaths)
{
    std::string strOld;
    std::error_code ecRead = ReadWholeFile(pthProfile, strOld, lngProfileLimit);
    // Only a missing file may be replaced by a fresh one; after any other read error the old
    // content is unknown, and writing would lose it.
    bool bolMissing = ecRead == std::errc::no_such_file_or_directory;
    if (ecRead && !bolMissing)
        return false;

    std::string strNew;
    if (strOld.empty()) {
        // A missing or empty profile gets a list of its own.
        strNew = std::string(strListStart) + "\n" + DirectoryLines(colResourcePaths, "\n") + std::string(strListEnd) + "\n";
    } else {
        TextLines lines = SplitTextLines(strOld);
        std::string strLineEnd = lines.strLineEnd.empty() ? "\n" : lines.strLineEnd;
        std::size_t lngEnd = ListEnd(lines.colLines);
        // Old directory lines are dropped wherever they stand before the end, and the new ones are
        // gathered directly above it. Lines from lngEnd on are copied even if they look like
        // directory lines.
        for (std::size_t i = 0; i < lngEnd; ++i) {
            if (!DirectoryOfLine(lines.colLines[i]))
                strNew += std::string(lines.colLines[i]) + strLineEnd;
        }
        strNew += DirectoryLines(colResourcePaths, strLineEnd);
        for (std::size_t i = lngEnd; i < lines.colLines.size(); ++i)
            strNew += std::string(lines.colLines[i]) + strLineEnd;
    }
    // The backup comes first, and if it fails the profile is not touched. WriteFileAtomically
    // returns an error code, so a true condition means failure. Each successful backup replaces
    // the one before it.
    if (!bolMissing) {
        std::filesystem::path pthBackup = pthProfile;
        pthBackup += ".bak";
        if (WriteFileAtomically(pthBackup, strOld, 0644))
            return false;
    }
    return !WriteFileAtomically(pthProfile, strNew, 0644);
}

}  // namespace

std::vector<std::string> ReadResourcePaths(const std::filesystem::path& pthFolder)
{
    std::vector<std::string> colResourcePaths;
    std::string strText;
    if (ReadWholeFile(pthFolder / strAfpProfileName, strText, lngProfileLimit))
        return colResourcePaths;
    TextLines lines = SplitTextLines(strText);
    std::size_t lngEnd = ListEnd(lines.colLines);
    for (std::size_t i = 0; i < lngEnd; ++i) {
        if (std::optional<std::string_view> strDirectory = DirectoryOfLine(lines.colLines[i]))
            colResourcePaths.emplace_back(*strDirectory);
    }
    return colResourcePaths;
}

std::vector<std::string> ReadResourcePaths()
{
    return ReadResourcePaths(clsSillyFunctions::GetAllUsersAppDir());
}

bool WriteResourcePaths(const std::vector<std::string>& colResourcePaths, const std::filesystem::path& pthFolder)
{
    bool bolAllListed = true;
    for (const std::string& strDirectory : colResourcePaths)
        bolAllListed = bolAllListed && CanStandInProfile(strDirectory);
    // The two calls stand in statements of their own: joined by &&, a failure of the first would
    // skip the second.
    bool bolAfpWritten = WriteProfile(pthFolder / strAfpProfileName, colResourcePaths);
    bool bolPdfWritten = WriteProfile(pthFolder / strPdfProfileName, colResourcePaths);
    return bolAllListed && bolAfpWritten && bolPdfWritten;
}

bool WriteResourcePaths(const std::vector<std::string>& colResourcePaths)
{
    return WriteResourcePaths(colResourcePaths, clsSillyFunctions::GetAllUsersAppDir());
}

bool CanStandInProfile(std::string_view strDirectory)
{
    return strDirectory.find_first_of("\"\r\n") == std::string_view::npos;
}

std::filesystem::path ProgramResourcesFolder()
{
    return ProgramFolder() / "resources";
}

std::vector<std::string> LoadResourceList(const std::filesystem::path& pthProgramResources)
{
    RegistryData varMarker;
    // Only the return code counts; the content of the marker is not looked at.
    if (clsSillyFunctions::GetRegistryValue(strProgramKey, strInitResourcePaths, varMarker, RegistryData()) ==
        RegistryError::Success)
        return ReadResourcePaths();
    std::error_code ecIgnored;
    // A failure to create the folder is ignored, and the folder is listed all the same.
    std::filesystem::create_directories(pthProgramResources, ecIgnored);
    return {pthProgramResources.string()};
}

std::string ShortenResourcePath(std::string_view strPath, std::size_t intHead, std::size_t intTail)
{
    // Character boundaries: every byte that does not continue a UTF-8 sequence.
    std::vector<std::size_t> colStarts;
    for (std::size_t i = 0; i < strPath.size(); ++i) {
        if ((static_cast<unsigned char>(strPath[i]) & 0xC0) != 0x80)
            colStarts.push_back(i);
    }
    std::size_t intCharacters = colStarts.size();
    // The path also stays whole when head and tail would meet or overlap, since the cut would then
    // drop nothing.
    if (intCharacters <= intShortenAbove || intHead + intTail >= intCharacters)
        return std::string(strPath);
    // With the default lengths, a path of 45 one-byte characters keeps characters 0 to 9 and 15 to
    // 44, which makes 43 with the dots.
    return std::string(strPath.substr(0, colStarts[intHead])) + "..." +
           std::string(strPath.substr(colStarts[intCharacters - intTail]));
}

}  // namespace quillmark
