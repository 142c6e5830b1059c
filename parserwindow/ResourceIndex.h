// The resource index of a parser window: every named resource that the file
// holds (inside Begin Resource ... End Resource) or refers to outside its
// resource groups, with the pages that use it, collected while the parse
// describes the fields and added to the top of the structure tree once the
// parse has ended.
//
// Registrations are matched by key (trimmed, without regard to letter case)
// within the kind of the resource: a coded font and a character set, or an
// overlay and a page segment, that share a key stay two entries. The maps of
// the definitions are matched across kinds: a medium map held in a form
// definition (kind 8) and the invocations of medium maps (kind 10) share
// their entries, and so do a data map held in a page definition (kind 7) and
// the invocations of data maps (kind 9). An entry keeps the name, kind and
// flag of its first registration; each later one only adds its page.
//
// Registering looks the key up in a hash index, so a file with many pages and
// resources costs one look-up per registration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "descriptions/ResourceSink.h"
#include "platform/nodetree/INode.h"

namespace quillmark {

class DescriptionContext;

// One named resource.
struct ResourceEntry {
    // The name shown in the tree and the matching key, both trimmed of blanks.
    std::string strName;
    std::string strKey;
    // Held in the file (true) or a reference to a resource outside it.
    bool bolEmbedded = false;
    // 1 to 10 (the folders); another kind is kept but shown in no folder.
    std::int16_t intKind = 0;
    // The pages in the order of registration; no page equals the one before
    // it (2, 3, 2 stays three pages; 4, 4 is one).
    std::vector<std::int32_t> lngPages;
};

// A resource kind's folder: its caption (the same in every language), its
// position within a group (1 first) and the image of its resource nodes.
struct ResourceKindFolder {
    std::int16_t intKind;
    std::string_view strCaption;
    std::int32_t intImage;
};

// The folders in the order in which a group shows them.
std::span<const ResourceKindFolder> ResourceKindFolders();

class ResourceIndex : public ResourceSink {
public:
    // Tree images of the index's nodes.
    static constexpr std::int32_t kImageResourceList = 12;
    static constexpr std::int32_t kImageGroup = 0;
    static constexpr std::int32_t kImageKindFolder = 5;

    // Empties the index (a new parse).
    void Clear();

    void RegisterResource(std::string_view strName, std::string_view strKey, bool bolEmbedded, std::int16_t intKind,
                          std::int32_t lngPage) override;

    // The entries in registration order.
    std::span<const ResourceEntry> ResourceEntries() const { return entries_; }

    // Adds the index as the first child of nodRoot: the node
    // "* Resource list *", under it the group of embedded and then the group
    // of external resources (each only when it has entries), under each group
    // one folder per kind that has entries (in the order of
    // ResourceKindFolders), under each folder one node per resource, whose
    // property text lists its pages. Every node gets a node record; the list,
    // the groups and the folders carry the folder mark-up. Nothing when the
    // index is empty. Uses the context's tree, records, texts, settings and
    // property buffer, and leaves its current group at the list node.
    void AddToTree(DescriptionContext& c, const INode& nodRoot) const;

private:
    // The key under which a registration is matched: the kind's matching
    // class and the key in upper case.
    const std::string& LookupKey(std::string_view strKey, std::int16_t intKind);
    void AddGroup(DescriptionContext& c, const INode& list, bool bolEmbedded) const;
    // The folder of one kind under the group, with its resources; nothing
    // when the kind has none.
    void AddResourceFolders(DescriptionContext& c, const INode& group, const ResourceKindFolder& kind,
                            std::span<const ResourceEntry* const> colEntries) const;
    void AddResourceNode(DescriptionContext& c, const INode& folder, const ResourceEntry& entry,
                         std::int32_t intImage) const;

    std::vector<ResourceEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
    std::string lookupKey_;
};

}  // namespace quillmark
