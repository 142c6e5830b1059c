/*
 * Finds the code page a run of triplets declares by visiting them in order and letting each
 * readable one replace the last.
 */
#include "decoder/DeclaredCodepage.h"

#include "codepages/CodepageList.h"
#include "decoder/TripletRun.h"

namespace quillmark {

bool IsReadableCodepage(std::int32_t codepage) { return FindCodepage(codepage) != nullptr; }

std::optional<std::int32_t> DeclaredCodepage(std::span<const std::uint8_t> triplets)
{
    // Offsets from the length byte: 2 graphic character set (0 with a CCSID), 4 code page or CCSID.
    constexpr std::size_t kCodepageAt = 4, kTripletSize = 6;
    std::optional<std::int32_t> declared;
    ForEachTripletOfRun(triplets, [&](std::size_t at, std::size_t length, std::uint8_t id) {
        // The length is only what the triplet states; the test against the span's size keeps both
        // code page bytes inside it.
        if (id != kCodedGraphicCharacterSetId || length < kTripletSize || at + kTripletSize > triplets.size())
            return;
        // High byte first: X'01' X'F4' gives 500.
        const auto named = static_cast<std::int32_t>((triplets[at + kCodepageAt] << 8) | triplets[at + kCodepageAt + 1]);
        if (IsReadableCodepage(named))
            declared = named;
    });
    return declared;
}

}  // namespace quillmark
