// Page, medium and object-area descriptors: the size and measurement of a
// page, of the older presentation text space, of a medium, of an object
// container's data, of an object area and of an IM image.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/FixedFields.h"

namespace quillmark {

namespace {

using R = FixedRead;

// Units, measurement base and size of a presentation space: the first twelve
// bytes of the page, medium and container data descriptors.
constexpr FixedField kPresentationSpace[] = {
    {0, 1, "UnitBaseX", R::Byte},
    {1, 1, "UnitBaseY", R::Byte},
    {2, 2, "PageBaseUnitsX", R::Unsigned},
    {4, 2, "PageBaseUnitsY", R::Unsigned},
    {6, 3, "PageSizeX", R::Unsigned},
    {9, 3, "PageSizeY", R::Unsigned},
};
constexpr std::int32_t kPresentationSpaceLength = 12;

// ---- PTD-1 Presentation Text Descriptor, older format 1 ----

// The page size has two bytes here, three in the other descriptors.
constexpr FixedField kTextDescriptorFormat1[] = {
    {0, 1, "UnitBaseX", R::Byte},
    {1, 1, "UnitBaseY", R::Byte},
    {2, 2, "PageBaseUnitsX", R::Unsigned},
    {4, 2, "PageBaseUnitsY", R::Unsigned},
    {6, 2, "PageSizeX", R::Unsigned},
    {8, 2, "PageSizeY", R::Unsigned},
};

// ---- MDD Medium Descriptor ----
//
// The size and the flag byte are optional: each stands only when the data
// hold it. The triplets start at offset 13 either way.

constexpr FixedField kPassCSP = {12, 1, "PassCSP", R::Bit, 0};

void DecodeMediumDescriptor(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, kPresentationSpace);
    AddFixedField(d, base, kPassCSP);
    DecodeTripletsFrom(d, base + 13);
}

// ---- CDD Container Data Descriptor ----
//
// The six fields stand only together: a shorter field is all triplets.

void DecodeContainerDataDescriptor(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    if (DataBytesFrom(d, base) < kPresentationSpaceLength) {
        DecodeTripletsFrom(d, base);
        return;
    }
    AddFixedFields(d, base, kPresentationSpace);
    DecodeTripletsFrom(d, base + kPresentationSpaceLength);
}

// ---- OBD Object Area Descriptor: triplets only ----

void DecodeObjectAreaDescriptor(DecoderCore& d) { DecodeTripletsFrom(d, d.lngPos); }

// ---- IID IM Image Input Descriptor ----

constexpr FixedField kImageInputDescriptor[] = {
    // 0 to 11 not read
    {12, 1, "UnitBaseX", R::Byte},
    {13, 1, "UnitBaseY", R::Byte},
    {14, 2, "BasePixelX", R::Unsigned},
    {16, 2, "BasePixelY", R::Unsigned},
    {18, 2, "ObjectSizeX", R::Unsigned},
    {20, 2, "ObjectSizeY", R::Unsigned},
    // 22 to 27 not read
    {28, 2, "DefCellSizeX", R::Unsigned},
    {30, 2, "DefCellSizeY", R::Unsigned},
    // 32, 33 not read
    {34, 2, "Color", R::Unsigned},
};

}  // namespace

std::span<const FieldEntry> PageMediumDescriptorFields()
{
    // The page descriptor's bytes 12 to 14 are not read; its triplets start at 15.
    static constexpr FieldEntry kFields[] = {
        {0xA6, 0xAF, "PGD", "Page Descriptor", &DecodeFixedFields<kPresentationSpace, 15>},
        {0xA6, 0x9B, "PTD-1", "Presentation Text Descriptor [Older Format 1]",
         &DecodeFixedFields<kTextDescriptorFormat1>},
        {0xA6, 0x88, "MDD", "Medium Descriptor", &DecodeMediumDescriptor},
        {0xA6, 0x92, "CDD", "Container Data Descriptor", &DecodeContainerDataDescriptor},
        {0xA6, 0x6B, "OBD", "Object Area Descriptor", &DecodeObjectAreaDescriptor},
        {0xA6, 0x7B, "IID", "IM Image Input Descriptor", &DecodeFixedFields<kImageInputDescriptor>},
    };
    return kFields;
}

}  // namespace quillmark
