#include "decoder/DeclaredCodepage.h"

#include "codepages/CodepageList.h"
#include "decoder/TripletRegistry.h"

namespace quillmark {

bool IsReadableCodepage(std::int32_t codepage) { return FindCodepage(codepage) != nullptr; }

std::optional<std::int32_t> DeclaredCodepage(std::span<const std::uint8_t> triplets)
{
    constexpr std::uint8_t kCodedGraphicCharacterSet = 0x01;
    // Offsets from the length byte: 2 graphic character set (0 with a CCSID), 4 code page or CCSID.
    constexpr std::size_t kCodepageAt = 4, kTripletSize = 6;
    std::optional<std::int32_t> declared;
    for (std::size_t at = 0; at + 2 <= triplets.size();) {
        const std::size_t length = triplets[at];
        const std::uint8_t id = triplets[at + 1];
        if (length == 0 || id == 0x00 || !IsKnownTripletId(id))
            break;
        if (id == kCodedGraphicCharacterSet && length >= kTripletSize && at + kTripletSize <= triplets.size()) {
            const auto named =
                static_cast<std::int32_t>((triplets[at + kCodepageAt] << 8) | triplets[at + kCodepageAt + 1]);
            if (IsReadableCodepage(named))
                declared = named;
        }
        at += length;
    }
    return declared;
}

}  // namespace quillmark
