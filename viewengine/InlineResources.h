// The resources that an AFP file carries itself: the overlays, page
// segments, objects and fonts of its resource groups (before its documents
// or within them) and those standing outside any page. The file is walked
// once, at the first look-up, and each resource is indexed by its kind and
// name (the name of its Begin field and that of the Begin Resource field
// around it) with the positions of its Begin and End fields; a look-up then
// reads only the resource's own fields.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "viewengine/ResourceKinds.h"

namespace quillmark {

// At most this many bytes of one resource are read.
inline constexpr std::size_t kResourceByteLimit = 64u * 1024u * 1024u;

// A resource's structured fields in X'5A' framing, and whether it was cut at
// kResourceByteLimit or by the end of the file.
struct ResourceBytes {
    std::string bytes;
    bool bolCut = false;
};

// Appends a field (its bytes from the length bytes on) in X'5A' framing.
void AppendFramed(std::string& out, std::span<const std::uint8_t> field);

class InlineResources {
public:
    explicit InlineResources(std::string strPath) : strPath_(std::move(strPath)) {}

    // The resource from its Begin to its End field; none when the file holds
    // no resource of that kind and name.
    std::optional<ResourceBytes> Read(ResourceKind kind, std::string_view strName);
    // The number of names indexed (the walk runs when it has not yet).
    std::size_t Count();

private:
    void Index();

    struct Entry {
        std::int64_t lngBegin = 0, lngEnd = 0;
    };
    std::string strPath_;
    bool bolIndexed_ = false;
    std::map<std::pair<ResourceKind, std::string>, Entry, std::less<>> entries_;
};

}  // namespace quillmark
