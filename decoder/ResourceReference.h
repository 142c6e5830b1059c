// The value of the element "AddResource": one named resource that a field holds
// or refers to, for the parser window's resource index.
//
// The value is the kind as a decimal number, "/", the marker "I" (the file
// holds the resource) or "E" (the field refers to one outside it), "/", the
// name under which the resource is listed, "/", the key under which its
// definitions and uses are matched: "10/E/MM1/MM1", "3/I/C0ABC/ABC".
//
// Names may themselves contain "/" (and "\"): inside the name and the key
// every "\" is written as "\\" and every "/" as "\/", so that the four parts
// always come back as they were. Names without these characters are written
// as they are. Read values with ParseResourceReference, never by splitting
// at "/".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmark {

// Resource kinds (the folders of the resource index).
namespace resource_kind {
inline constexpr std::int16_t kFontCharacterSet = 1;
inline constexpr std::int16_t kCodePage = 2;
inline constexpr std::int16_t kCodedFont = 3;
inline constexpr std::int16_t kObject = 4;
inline constexpr std::int16_t kPageSegment = 5;
inline constexpr std::int16_t kOverlay = 6;
inline constexpr std::int16_t kPageDefinition = 7;
inline constexpr std::int16_t kFormDefinition = 8;
inline constexpr std::int16_t kDataMap = 9;
inline constexpr std::int16_t kMediumMap = 10;
}  // namespace resource_kind

struct ResourceReference {
    std::int16_t intKind = 0;
    bool bolEmbedded = false;  // marker "I": the file holds the resource
    std::string strName;
    std::string strKey;

    friend bool operator==(const ResourceReference&, const ResourceReference&) = default;
};

// The "AddResource" value of a reference.
std::string FormatResourceReference(const ResourceReference& reference);

// The reference an "AddResource" value holds; nullopt when the value does not
// have four parts or its kind is not a decimal number of at most four digits.
// A marker other than "I" means an external resource.
std::optional<ResourceReference> ParseResourceReference(std::string_view value);

// The key of a font character set, code page or coded font: its name without
// the first two characters (the type prefix, as in "C0" or "T1"); empty for a
// name of fewer than three characters. Characters, not bytes, are counted.
std::string FontResourceKey(std::string_view name);

}  // namespace quillmark
