// X'01' Coded Graphic Character Set Global Identifier: names the code page of
// the text that follows and, with auto-detection on, switches to it.

#include "decoder/DecoderCore.h"
#include "decoder/DeclaredCodepage.h"
#include "decoder/TripletRegistry.h"
#include "decoder/TripletRun.h"

#include <string>

namespace quillmark {

namespace {

void DecodeCodedGraphicCharacterSet(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::int32_t characterSet = d.TripletWord(t, 2);
    const std::int32_t codepage = d.TripletWord(t, 4);
    if (characterSet != 0)
        d.AddElement("CHSID", characterSet);
    d.AddElement("CDPID", codepage);
    d.AddElement("ShowTripletContent", "Codepage: " + std::to_string(codepage));
    d.SwitchInputCodepage(codepage);
}

}  // namespace

std::int32_t CodepageOfTripletRun(const DecoderCore& d, std::int32_t position, std::int32_t end)
{
    if (d.lngCPAutoDetect < 1 || position >= end)
        return 0;
    return DeclaredCodepage(d.ReadBytes(position, end - position + 1)).value_or(0);
}

std::span<const TripletEntry> CodepageTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {kCodedGraphicCharacterSetId, &DecodeCodedGraphicCharacterSet},
    };
    return kTriplets;
}

}  // namespace quillmark
