/*
 * Answers questions about resource kinds from one constant table and a few extension lists, and
 * reads a resource's long name from its triplets. Lookups by kind index the table directly, while
 * the lookup by Begin field searches it. Nothing here keeps state between calls.
 */
#include "viewengine/ResourceKinds.h"

#include <array>

#include "decoder/DeclaredCodepage.h"
#include "viewengine/FieldBytes.h"

namespace quillmark {

namespace {

struct KindRow {
    ResourceKind kind;
    std::uint32_t begin, end;
    std::string_view word;
};

// Rows stand in the order of ResourceKind, because Row uses the enum value as the index. A new
// kind needs its row at the same place.
constexpr std::array kKinds{
    KindRow{ResourceKind::Overlay, 0xD3A8DF, 0xD3A9DF, "overlay"},
    KindRow{ResourceKind::PageSegment, 0xD3A85F, 0xD3A95F, "page segment"},
    KindRow{ResourceKind::Image, 0xD3A8FB, 0xD3A9FB, "image"},
    KindRow{ResourceKind::IMImage, 0xD3A87B, 0xD3A97B, "IM image"},
    KindRow{ResourceKind::Graphics, 0xD3A8BB, 0xD3A9BB, "graphics object"},
    KindRow{ResourceKind::BarCode, 0xD3A8EB, 0xD3A9EB, "bar code object"},
    KindRow{ResourceKind::ObjectContainer, 0xD3A892, 0xD3A992, "object container"},
    KindRow{ResourceKind::CodedFont, 0xD3A88A, 0xD3A98A, "coded font"},
    KindRow{ResourceKind::CharacterSet, 0xD3A889, 0xD3A989, "font character set"},
    KindRow{ResourceKind::CodePage, 0xD3A887, 0xD3A987, "code page"},
};

// The names the AFP conventions give resource files, by kind (the file
// extensions the program's own resource extraction writes among them).
constexpr std::array<std::string_view, 4> kOverlayExtensions{"", "ovl", "oly", "ovly"};
constexpr std::array<std::string_view, 3> kSegmentExtensions{"", "psg", "pseg"};
constexpr std::array<std::string_view, 2> kObjectExtensions{"", "obj"};
constexpr std::array<std::string_view, 3> kCodedFontExtensions{"", "fnt", "fon"};
// "fnt" is also a coded font extension, so a file's name alone does not settle its kind; the
// fields inside it do.
constexpr std::array<std::string_view, 3> kCharacterSetExtensions{"", "chs", "fnt"};
constexpr std::array<std::string_view, 2> kCodePageExtensions{"", "cdp"};

// Stops the build when a row is out of step with its enum value, which would otherwise give a kind
// another kind's fields and word.
static_assert([] {
    for (std::size_t k = 0; k < kKinds.size(); ++k)
        if (static_cast<std::size_t>(kKinds[k].kind) != k)
            return false;
    return true;
}());

const KindRow& Row(ResourceKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

std::optional<ResourceKind> ResourceKindOfBegin(std::uint32_t beginId)
{
    for (const KindRow& row : kKinds)
        if (row.begin == beginId)
            return row.kind;
    return std::nullopt;
}

std::uint32_t ResourceBeginOf(ResourceKind kind) { return Row(kind).begin; }

std::uint32_t ResourceEndOf(ResourceKind kind) { return Row(kind).end; }

std::string_view ResourceKindWord(ResourceKind kind) { return Row(kind).word; }

// The spans point to constants that live as long as the program, so callers may keep them.
std::span<const std::string_view> ResourceExtensions(ResourceKind kind)
{
    switch (kind) {
    case ResourceKind::Overlay: return kOverlayExtensions;
    case ResourceKind::PageSegment: return kSegmentExtensions;
    case ResourceKind::CodedFont: return kCodedFontExtensions;
    case ResourceKind::CharacterSet: return kCharacterSetExtensions;
    case ResourceKind::CodePage: return kCodePageExtensions;
    // The image, graphics, bar code and container kinds share the object list.
    default: return kObjectExtensions;
    }
}

std::string ReplacedName(std::span<const std::uint8_t> triplets)
{
    std::string name;
    // Found before the names are read, so the declaration counts wherever it stands among the
    // triplets.
    const std::optional<std::int32_t> codepage = DeclaredCodepage(triplets);
    field_bytes::ForEachTriplet(triplets, [&](std::uint8_t tid, std::span<const std::uint8_t> c) {
        // The type is in c[0] and the name starts at c[2], so at least three bytes are needed. The
        // first name that is not empty wins.
        if (tid == 0x02 && c.size() > 2 && c[0] == 0x01 && name.empty())
            name = field_bytes::DeclaredName(c.subspan(2), codepage);
    });
    return name;
}

}  // namespace quillmark
