/*
 * Gathers resource registrations into one entry per key and matching kind, then shows them as a
 * tree of groups, kind folders and resource nodes. RegisterResource appends to entries_, while
 * index_ maps each lookup key to a position in it, so the two must change together. AddToTree only
 * reads entries_ and works downwards through AddGroup, AddResourceFolders and AddResourceNode,
 * moving the context's current group along. Without a Clear between two parses, the entries of the
 * first would stay in the index.
 */
#include "parserwindow/ResourceIndex.h"

#include <array>
#include <string>

#include "decoder/ResourceReference.h"
#include "decoder/TrimBlanks.h"
#include "descriptions/CaptionMarkup.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

using namespace resource_kind;
using PropertyMarker::CRLF;
using PropertyMarker::TAB;

// The order of the rows is the order of the folders in the tree, and AddGroup keeps one bucket per
// row.
constexpr std::array<ResourceKindFolder, 10> kKindFolders{{
    {kCodedFont, "Coded Fonts", 7},
    {kCodePage, "Code Pages", 7},
    {kFontCharacterSet, "Character Sets", 7},
    {kPageSegment, "Page Segments", 8},
    {kOverlay, "Overlays", 9},
    {kObject, "Objects", 6},
    {kFormDefinition, "FormDefs", 6},
    {kMediumMap, "Medium Maps", 6},
    {kPageDefinition, "PageDefs", 6},
    {kDataMap, "Data Maps", 6},
}};

// The kind whose keys a registration is matched against: the maps held in a
// definition and the invocations of such maps share their keys.
std::int16_t MatchingKind(std::int16_t intKind)
{
    // This affects the lookup only; the entry keeps its own kind. If a medium map is invoked
    // first, its entry stays under "Medium Maps", and a later registration from a form definition
    // with the same key adds its page there.
    switch (intKind) {
    case kMediumMap: return kFormDefinition;
    case kDataMap: return kPageDefinition;
    default: return intKind;
    }
}

// Appends the text in upper case: the letters a to z and the small letters
// of Latin-1 (written in UTF-8) become capitals; everything else stays.
void AppendUpperCase(std::string& into, std::string_view text)
{
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto code = static_cast<unsigned char>(text[k]);
        if (code >= 'a' && code <= 'z') {
            into += static_cast<char>(code - 0x20);
        } else if (code == 0xC3 && k + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[k + 1]);
            // After 0xC3, the bytes 0xA0 to 0xBE are the small letters whose capitals lie 0x20
            // lower, so é (C3 A9) becomes É (C3 89). 0xB7 is the division sign, and 0xBF is ÿ,
            // whose capital is outside Latin-1; both stay.
            const bool small = next >= 0xA0 && next <= 0xBE && next != 0xB7;
            into += text[k];
            into += static_cast<char>(small ? next - 0x20 : next);
            // Both bytes are written by now, so the second is stepped over.
            ++k;
        } else {
            into += text[k];
        }
    }
}

}  // namespace

std::span<const ResourceKindFolder> ResourceKindFolders() { return kKindFolders; }

void ResourceIndex::Clear()
{
    entries_.clear();
    index_.clear();
}

// Returns the shared buffer, so the result holds only until the next call. Key " a1 " of kind 10
// gives the bytes 0 and 8, then "A1"; the fixed two-byte prefix keeps kinds from running into
// keys.
const std::string& ResourceIndex::LookupKey(std::string_view strKey, std::int16_t intKind)
{
    // The kind's two bytes, then the key: the buffer keeps its storage.
    const auto kind = static_cast<std::uint16_t>(MatchingKind(intKind));
    lookupKey_.clear();
    lookupKey_ += static_cast<char>(kind >> 8);
    lookupKey_ += static_cast<char>(kind & 0xFF);
    AppendUpperCase(lookupKey_, TrimBlanks(strKey));
    return lookupKey_;
}

void ResourceIndex::RegisterResource(std::string_view strName, std::string_view strKey, bool bolEmbedded,
                                     std::int16_t intKind, std::int32_t lngPage)
{
    const std::string& key = LookupKey(strKey, intKind);
    auto found = index_.find(key);
    if (found == index_.end()) {
        entries_.push_back(ResourceEntry{std::string(TrimBlanks(strName)), std::string(TrimBlanks(strKey)),
                                         bolEmbedded, intKind, {}});
        // The map gets its own copy of the key, and a position instead of a pointer, because
        // entries_ may move its elements as it grows.
        found = index_.emplace(key, entries_.size() - 1).first;
    }
    std::vector<std::int32_t>& pages = entries_[found->second].lngPages;
    // Only the last page is compared, so the cost does not grow with the number of pages.
    if (pages.empty() || pages.back() != lngPage)
        pages.push_back(lngPage);
}

void ResourceIndex::AddToTree(DescriptionContext& c, const INode& nodRoot) const
{
    if (entries_.empty() || !nodRoot)
        return;
    const std::string listCaption =
        FolderCaption(c.settings, "* " + std::string(c.Text(TextVariable::txtResourceList)) + " *");
    const INode list(c.nodeTreeStructure, nodRoot.AddFirst(listCaption, kImageResourceList, kImageResourceList));
    // The list node comes from AddFirst and not from the context's AddNode, so its record is
    // attached by hand.
    list.SetData(c.NodeRecords.Add());
    c.nodCurrentGroup = list;

    for (const bool bolEmbedded : {true, false}) {
        for (const ResourceEntry& entry : entries_) {
            if (entry.bolEmbedded == bolEmbedded) {
                AddGroup(c, list, bolEmbedded);
                // One matching entry is enough: the group is added once, and AddGroup collects the
                // rest itself.
                break;
            }
        }
    }
    c.nodCurrentGroup = list;
}

void ResourceIndex::AddGroup(DescriptionContext& c, const INode& list, bool bolEmbedded) const
{
    const TextVariable caption = bolEmbedded ? TextVariable::txtEmbeddedObjects : TextVariable::txtExternalObjects;
    const INode group = c.AddNode(list, FolderCaption(c.settings, c.Text(caption)), kImageGroup);
    c.nodCurrentGroup = group;

    // The entries of this group by kind, in registration order.
    std::array<std::vector<const ResourceEntry*>, kKindFolders.size()> byFolder;
    // Sorts all entries in one pass. The buckets point into entries_, so no resource may be
    // registered while the group is being built. A kind without a row lands in no bucket.
    for (const ResourceEntry& entry : entries_) {
        if (entry.bolEmbedded != bolEmbedded)
            continue;
        for (std::size_t k = 0; k < kKindFolders.size(); ++k) {
            if (kKindFolders[k].intKind == entry.intKind)
                byFolder[k].push_back(&entry);
        }
    }
    for (std::size_t k = 0; k < kKindFolders.size(); ++k)
        AddResourceFolders(c, group, kKindFolders[k], byFolder[k]);
}

void ResourceIndex::AddResourceFolders(DescriptionContext& c, const INode& group, const ResourceKindFolder& kind,
                                       std::span<const ResourceEntry* const> colEntries) const
{
    if (colEntries.empty())
        return;
    const INode folder = c.AddNode(group, FolderCaption(c.settings, kind.strCaption), kImageKindFolder);
    c.nodCurrentGroup = folder;
    for (const ResourceEntry* entry : colEntries)
        AddResourceNode(c, folder, *entry, kind.intImage);
    c.nodCurrentGroup = group;
}

void ResourceIndex::AddResourceNode(DescriptionContext& c, const INode& folder, const ResourceEntry& entry,
                                    std::int32_t intImage) const
{
    const INode node = c.AddNode(folder, entry.strName, intImage);
    // The buffer is shared through the context, so text left from an earlier node has to go first.
    c.strPropertyBuffer.Reset();
    std::string heading =
        clsSillyFunctions::ChangeString(c.Text(TextVariable::txtTheResourceIsUsedOn), "%1", entry.strName);
    heading += CRLF;
    heading += CRLF;
    c.AppendProperty(heading);
    const std::string pageLabel = std::string(TAB) + std::string(c.Text(TextVariable::txtPage2)) + " ";
    std::string line;
    for (const std::int32_t lngPage : entry.lngPages) {
        line = pageLabel;
        line += std::to_string(lngPage);
        line += CRLF;
        c.AppendProperty(line);
    }
    // The text is stored last, once the heading and all page lines are in the buffer.
    if (NodeRecord* record = c.NodeRecords.OfNode(node))
        c.NodeRecords.SetText(*record, c.strPropertyBuffer.Text());
}

}  // namespace quillmark
