// X'01' Coded Graphic Character Set Global Identifier: names the code page of
// the text that follows and, with auto-detection on, switches to it.

#include "decoder/DecoderCore.h"
#include "decoder/TripletBounds.h"
#include "decoder/TripletRegistry.h"
#include "decoder/TripletRun.h"

#include <string>

namespace quillmark {

namespace {

constexpr std::uint8_t kCodedGraphicCharacterSet = 0x01;

// The code page the triplet names.
std::int32_t NamedCodepage(const DecoderCore& d, const TripletFrame& t) { return d.TripletWord(t, 4); }

void DecodeCodedGraphicCharacterSet(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::int32_t characterSet = d.TripletWord(t, 2);
    const std::int32_t codepage = NamedCodepage(d, t);
    if (characterSet != 0)
        d.AddElement("CHSID", characterSet);
    d.AddElement("CDPID", codepage);
    d.AddElement("ShowTripletContent", "Codepage: " + std::to_string(codepage));
    d.SwitchInputCodepage(codepage);
}

}  // namespace

std::int32_t CodepageOfTripletRun(DecoderCore& d, std::int32_t position, std::int32_t end)
{
    std::int32_t codepage = 0;
    ForEachTripletOfRun(d, position, end, [&](const TripletFrame& t) {
        if (t.id != kCodedGraphicCharacterSet)
            return;
        // Read as the triplet's decoder reads it: within the triplet.
        const TripletBounds bounds(d, t);
        if (const std::int32_t named = NamedCodepage(d, t); d.TakesNamedCodepage(named))
            codepage = named;
    });
    return codepage;
}

std::span<const TripletEntry> CodepageTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {kCodedGraphicCharacterSet, &DecodeCodedGraphicCharacterSet},
    };
    return kTriplets;
}

}  // namespace quillmark
