// Page, medium and object-area descriptors: the size and measurement of a
// page, of the older presentation text space, of a medium, of an object
// container's data, of an object area and of an IM image.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

namespace quillmark {

namespace {

// ---- PTD-1 Presentation Text Descriptor, older format 1 ----

// The page size has two bytes here, three in the other descriptors.
constexpr LayoutRow kTextDescriptorFormat1[] = {
    ByteAt("UnitBaseX", 0),
    ByteAt("UnitBaseY", 1),
    UnsignedAt("PageBaseUnitsX", 2, 2),
    UnsignedAt("PageBaseUnitsY", 4, 2),
    UnsignedAt("PageSizeX", 6, 2),
    UnsignedAt("PageSizeY", 8, 2),
};

// ---- MDD Medium Descriptor ----
//
// The size and the flag byte are optional: each stands only when the data
// hold it. The triplets start at offset 13 either way.

constexpr LayoutRow kPassCSP[] = {BitAt("PassCSP", 12, 0)};

void DecodeMediumDescriptor(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddLayout(d, base, kPresentationSpace, LayoutBounds::WithinData);
    AddLayout(d, base, kPassCSP, LayoutBounds::WithinData);
    d.DecodeTripletsFrom(base + 13);
}

// ---- CDD Container Data Descriptor ----
//
// The six fields stand only together: a shorter field is all triplets.

void DecodeContainerDataDescriptor(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    if (DataBytesFrom(d, base) < kPresentationSpaceLength) {
        d.DecodeTripletsFrom(base);
        return;
    }
    AddLayout(d, base, kPresentationSpace, LayoutBounds::WithinData);
    d.DecodeTripletsFrom(base + kPresentationSpaceLength);
}

// ---- IID IM Image Input Descriptor ----

constexpr LayoutRow kImageInputDescriptor[] = {
    // 0 to 11 not read
    ByteAt("UnitBaseX", 12),
    ByteAt("UnitBaseY", 13),
    UnsignedAt("BasePixelX", 14, 2),
    UnsignedAt("BasePixelY", 16, 2),
    UnsignedAt("ObjectSizeX", 18, 2),
    UnsignedAt("ObjectSizeY", 20, 2),
    // 22 to 27 not read
    UnsignedAt("DefCellSizeX", 28, 2),
    UnsignedAt("DefCellSizeY", 30, 2),
    // 32, 33 not read
    UnsignedAt("Color", 34, 2),
};

}  // namespace

std::span<const FieldEntry> PageMediumDescriptorFields()
{
    // The page descriptor's bytes 12 to 14 are not read; its triplets start at 15.
    static constexpr FieldEntry kFields[] = {
        {0xA6, 0xAF, "PGD", "Page Descriptor", &DecodeFixedLayout<kPresentationSpace, 15>},
        {0xA6, 0x9B, "PTD-1", "Presentation Text Descriptor [Older Format 1]",
         &DecodeFixedLayout<kTextDescriptorFormat1>},
        {0xA6, 0x88, "MDD", "Medium Descriptor", &DecodeMediumDescriptor},
        {0xA6, 0x92, "CDD", "Container Data Descriptor", &DecodeContainerDataDescriptor},
        {0xA6, 0x6B, "OBD", "Object Area Descriptor", &DecodeTripletsOnly<0>},
        {0xA6, 0x7B, "IID", "IM Image Input Descriptor", &DecodeFixedLayout<kImageInputDescriptor>},
    };
    return kFields;
}

}  // namespace quillmark
