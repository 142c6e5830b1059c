// X'4E' Color Specification: the colour of presentation text, graphics,
// overlays and pages in one of several colour spaces.

#include "decoder/ColorSpecification.h"
#include "decoder/DecoderCore.h"
#include "decoder/TripletRegistry.h"

namespace quillmark {

namespace {

void DecodeColorSpecificationTriplet(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddColorSpecification(d, t.start, ElementTarget::List);
    d.AddElement("ShowTripletContent", "Color specification");
}

}  // namespace

std::span<const TripletEntry> ColorTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x4E, &DecodeColorSpecificationTriplet},
    };
    return kTriplets;
}

}  // namespace quillmark
