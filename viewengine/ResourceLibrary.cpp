/*
 * Finds resource files by name in a list of directories and returns their fields as framed bytes.
 * Read looks the name up through FindFile, which lists the directories on first use, then takes
 * the object of the wanted kind out of the file. Where the caller allows it, a file without such
 * an object is wrapped whole as an object container. Problems with directories or with found files
 * go to report_; a name that matches no file just gives no result.
 */
#include "viewengine/ResourceLibrary.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <system_error>

#include "viewengine/FieldWalk.h"

namespace quillmark {

namespace {

constexpr std::uint32_t kBeginContainer = 0xD3A892, kContainerData = 0xD3EE92, kEndContainer = 0xD3A992;
// Data bytes of one Object Container Data field.
constexpr std::size_t kContainerDataBytes = 32'000;

std::string Lower(std::string_view text)
{
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char above 0x7F can have.
    std::ranges::transform(out, out.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return out;
}

void AppendField(std::string& out, std::uint32_t id, std::span<const std::uint8_t> data)
{
    // The length counts its own two bytes, the three of the identifier and three zero bytes, but
    // not the leading 5A: 32,000 data bytes give 32,008. It must fit in 16 bits, so data may hold
    // at most 65,527 bytes.
    const std::size_t length = 8 + data.size();
    const char introducer[9] = {'\x5A',
                                static_cast<char>(length >> 8),
                                static_cast<char>(length & 0xFF),
                                static_cast<char>(id >> 16),
                                static_cast<char>((id >> 8) & 0xFF),
                                static_cast<char>(id & 0xFF),
                                0,
                                0,
                                0};
    out.append(introducer, sizeof introducer);
    out.append(reinterpret_cast<const char*>(data.data()), data.size());
}

}  // namespace

std::string WrapAsObjectContainer(std::span<const std::uint8_t> data)
{
    std::string out;
    // Each field adds 9 introducer bytes; the 64 cover the Begin and End fields (17 each) and a
    // last partial data field. For 70,000 bytes this reserves 82 extra, of which 61 are used.
    out.reserve(data.size() + data.size() / kContainerDataBytes * 9 + 64);
    const std::vector<std::uint8_t> name(8, 0x40);  // no name of its own
    AppendField(out, kBeginContainer, name);
    // 70,000 bytes become fields of 32,000, 32,000 and 6,000; empty data gives only the Begin and
    // End fields.
    for (std::size_t at = 0; at < data.size(); at += kContainerDataBytes)
        AppendField(out, kContainerData, data.subspan(at, std::min(kContainerDataBytes, data.size() - at)));
    AppendField(out, kEndContainer, name);
    return out;
}

std::optional<ResourceBytes> ReadResourceFile(const std::filesystem::path& pthFile, ResourceKind kind)
{
    ResourceBytes resource;
    bool bolBegun = false, bolEnded = false;
    const std::uint32_t begin = ResourceBeginOf(kind);
    WalkFile(pthFile.string(), std::numeric_limits<std::int64_t>::max(),
             [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t) {
                 // Fields ahead of the first Begin of this kind, such as an enclosing resource's
                 // own, are passed over.
                 if (!bolBegun && id != begin)
                     return true;
                 bolBegun = true;
                 if (resource.bytes.size() + field.size() + 1 > kResourceByteLimit)
                     return false;
                 AppendFramed(resource.bytes, field);
                 bolEnded = id == ResourceEndOf(kind);
                 return !bolEnded;
             });
    if (!bolBegun)
        return std::nullopt;
    // Covers both the size limit and a file that ends before the End field; the caller gets what
    // was read up to there.
    resource.bolCut = !bolEnded;
    return resource;
}

void ResourceLibrary::List()
{
    // Set first, so the directories are listed once even when some cannot be read.
    bolListed_ = true;
    for (const std::string& strDirectory : directories_()) {
        // An unreadable directory still gets a listing, and the listings keep the order of the
        // directories.
        std::map<std::string, std::filesystem::path>& listing = listings_.emplace_back();
        std::error_code error;
        std::filesystem::directory_iterator it(strDirectory, error);
        for (; !error && it != std::filesystem::directory_iterator() && listing.size() < kDirectoryEntryLimit;
             it.increment(error)) {
            // A separate code, so one entry whose type cannot be read is skipped without ending
            // the listing.
            std::error_code ignored;
            // Of names that differ only in case, the first one met is kept.
            if (it->is_regular_file(ignored))
                listing.try_emplace(Lower(it->path().filename().string()), it->path());
        }
        if (error)
            report_(ve_resource_message::kDirectoryUnreadable,
                    "The resource directory " + strDirectory + " cannot be read (" + error.message() +
                        "); its resources are not used.");
    }
}

std::optional<std::filesystem::path> ResourceLibrary::FindFile(std::string_view strName,
                                                               std::span<const std::string_view> extensions)
{
    if (!bolListed_)
        List();
    const std::string base = Lower(strName);
    // Directories come before extensions: "o1.ovl" in the first directory wins over "o1" in the
    // second, though "" is tried first within each.
    for (const auto& listing : listings_)
        for (std::string_view extension : extensions) {
            const auto found = listing.find(extension.empty() ? base : base + "." + std::string(extension));
            if (found != listing.end())
                return found->second;
        }
    return std::nullopt;
}

std::optional<ResourceBytes> ResourceLibrary::Read(ResourceKind kind, std::string_view strName,
                                                   std::span<const std::string_view> extensions, bool bolBareData)
{
    if (strName.empty())
        return std::nullopt;
    const std::optional<std::filesystem::path> pthFile = FindFile(strName, extensions);
    if (!pthFile)
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*pthFile, error);
    // Checked before anything is read, which also bounds the buffer for bare data below.
    if (error || size > kResourceByteLimit) {
        report_(ve_resource_message::kResourceUnreadable,
                "The resource file " + pthFile->string() +
                    (error ? " cannot be read (" + error.message() + ")." : " is too large to be used."));
        return std::nullopt;
    }
    if (std::optional<ResourceBytes> resource = ReadResourceFile(*pthFile, kind))
        return resource;
    if (bolBareData) {
        std::ifstream in(*pthFile, std::ios::binary);
        std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
        // Only a complete read is wrapped; a file that has become shorter falls through to the
        // report.
        if (in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
            return ResourceBytes{WrapAsObjectContainer(data), false};
    }
    report_(ve_resource_message::kResourceUnreadable,
            "The resource file " + pthFile->string() + " holds no " + std::string(ResourceKindWord(kind)) + ".");
    return std::nullopt;
}

}  // namespace quillmark
