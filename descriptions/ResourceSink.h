// Where the description of the structured fields reports the resources that
// a file holds or refers to. The parser window's resource index implements it.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillmark {

class ResourceSink {
public:
    virtual ~ResourceSink() = default;

    // One resource met on page lngPage (0 before the first page): the entry
    // whose trimmed key equals strKey trimmed, compared in upper case, or a
    // new entry with the trimmed name and key, the embedded flag (the file
    // holds the resource) and the kind (1 to 10, its folder); then the page
    // joins the entry's pages unless it is the last one listed.
    virtual void RegisterResource(std::string_view strName, std::string_view strKey, bool bolEmbedded,
                                  std::int16_t intKind, std::int32_t lngPage) = 0;
};

}  // namespace quillmark
