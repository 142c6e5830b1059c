/*
 * Finds resources in an AFP file by kind and name and returns their fields as framed bytes. The
 * first Read or Count walks the file once and stores, under each name, where the resource begins
 * and ends; its bytes stay in the file. Read then walks again from the begin position, copying
 * fields until the end position or the byte limit. The index is not rebuilt, so a later change to
 * the file goes unseen.
 */
#include "viewengine/InlineResources.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "viewengine/FieldBytes.h"
#include "viewengine/FieldIds.h"
#include "viewengine/FieldWalk.h"
#include "viewengine/PageBuilder.h"

namespace quillmark {

namespace {

constexpr std::uint32_t kBeginResource = 0xD3A8CE;

// The names of a Begin field: its 8-byte name and the longer one of its
// triplets (from tripletsAt of its data) when it has one.
void AddNamesOf(std::span<const std::uint8_t> field, std::size_t tripletsAt, std::vector<std::string>& names)
{
    const std::span<const std::uint8_t> data = StructuredFieldData(field);
    // An empty name or one already listed is dropped, so a triplet that repeats the 8-byte name
    // adds nothing.
    for (std::string name : {field_bytes::EbcdicName(data.subspan(0, std::min<std::size_t>(8, data.size()))),
                             data.size() > tripletsAt ? ReplacedName(data.subspan(tripletsAt)) : std::string()})
        if (!name.empty() && std::ranges::find(names, name) == names.end())
            names.push_back(std::move(name));
}

}  // namespace

void AppendFramed(std::string& out, std::span<const std::uint8_t> field)
{
    out.push_back('\x5A');
    out.append(reinterpret_cast<const char*>(field.data()), field.size());
}

void InlineResources::Index()
{
    bolIndexed_ = true;
    bool bolInPage = false;
    std::vector<std::string> resourceNames;  // of the Begin Resource field in force
    std::optional<ResourceKind> open;
    std::vector<std::string> names;
    Entry entry;
    WalkFile(strPath_, std::numeric_limits<std::int64_t>::max(),
             [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t lngPosition) {
                 // While a resource is open only its own End field counts: Begin fields nested in
                 // it get no entry. A resource whose End never comes is not indexed.
                 if (open) {
                     if (id == ResourceEndOf(*open)) {
                         entry.lngEnd = lngPosition;
                         // try_emplace keeps the first entry, so of two resources with the same
                         // kind and name the earlier in the file wins.
                         for (const std::string& name : names)
                             entries_.try_emplace({*open, name}, entry);
                         open.reset();
                     }
                     return true;
                 }
                 if (id == ve_sf::BPG) {
                     bolInPage = true;
                 } else if (id == ve_sf::EPG) {
                     bolInPage = false;
                 } else if (id == kBeginResource) {
                     resourceNames.clear();
                     AddNamesOf(field, 10, resourceNames);  // name, two reserved bytes, triplets
                 } else if (const std::optional<ResourceKind> kind = ResourceKindOfBegin(id); kind && !bolInPage) {
                     open = kind;
                     entry = Entry{lngPosition, 0};
                     // The surrounding names serve this one Begin; clearing them keeps the next
                     // resource from inheriting them.
                     names = std::move(resourceNames);
                     resourceNames.clear();
                     AddNamesOf(field, 8, names);
                 }
                 return true;
             });
}

std::size_t InlineResources::Count()
{
    if (!bolIndexed_)
        Index();
    return entries_.size();
}

std::optional<ResourceBytes> InlineResources::Read(ResourceKind kind, std::string_view strName)
{
    if (!bolIndexed_)
        Index();
    const auto found = entries_.find(std::make_pair(kind, std::string(strName)));
    if (found == entries_.end())
        return std::nullopt;
    const Entry entry = found->second;
    ResourceBytes resource;
    // Counts as cut until the End field has been copied, so the limit and an early end of the walk
    // need no handling of their own.
    resource.bolCut = true;
    WalkFieldsFrom(strPath_, entry.lngBegin, std::numeric_limits<std::int64_t>::max(),
                   [&](std::uint32_t, std::span<const std::uint8_t> field, std::int64_t lngPosition) {
                       // The extra 1 is the X'5A' byte: a 100-byte field takes 101. A field that
                       // would pass the limit is left out whole.
                       if (resource.bytes.size() + field.size() + 1 > kResourceByteLimit)
                           return false;
                       AppendFramed(resource.bytes, field);
                       if (lngPosition >= entry.lngEnd) {
                           resource.bolCut = false;
                           return false;
                       }
                       return true;
                   });
    return resource;
}

}  // namespace quillmark
