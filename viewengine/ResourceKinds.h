// The kinds of resource that pages include or select, the Begin and End
// fields that hold each kind, the file extensions under which the AFP naming
// conventions keep them in a resource directory, and the engine's message
// numbers about resources.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillmark {

enum class ResourceKind : std::uint8_t {
    Overlay,
    PageSegment,
    Image,
    IMImage,
    Graphics,
    BarCode,
    ObjectContainer,
    CodedFont,
    CharacterSet,
    CodePage,
};

// The kind whose object begins with the field, when it holds a resource.
std::optional<ResourceKind> ResourceKindOfBegin(std::uint32_t beginId);
// The Begin and End fields of the kind's object.
std::uint32_t ResourceBeginOf(ResourceKind kind);
std::uint32_t ResourceEndOf(ResourceKind kind);
// A word for messages ("overlay", "page segment", ...).
std::string_view ResourceKindWord(ResourceKind kind);
// The extensions (lower case, without the dot; "" for none) under which a
// resource of the kind is looked for in a resource directory, in that order.
std::span<const std::string_view> ResourceExtensions(ResourceKind kind);

// The name that a fully qualified name triplet of type X'01' (replace first
// GID name) among the triplets gives in place of the 8-byte name, read in the
// code page the triplets declare (see DeclaredCodepage); "" when they hold
// none. Longer names (a data object's file name, a font's name) come this way.
std::string ReplacedName(std::span<const std::uint8_t> triplets);

// Message numbers of the resource resolver and the drawing of overlays, page
// segments and included objects.
namespace ve_resource_message {
inline constexpr std::int32_t kResourceMissing = 2140;
inline constexpr std::int32_t kDirectoryUnreadable = 2141;
inline constexpr std::int32_t kRecursion = 2142;
inline constexpr std::int32_t kResourceTooLarge = 2143;
inline constexpr std::int32_t kResourceUnreadable = 2144;
inline constexpr std::int32_t kIncludeLimit = 2145;
}  // namespace ve_resource_message

}  // namespace quillmark
