// Form, data-map, line, bar code and image descriptors: the Form Environment
// Group Descriptor, the Data Map Transmission Subcase Descriptor, the Line
// Descriptor of a page definition, the Bar Code Data Descriptor and the Image
// Data Descriptor with the image self-defining fields that follow it.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/BarCodeFields.h"
#include "decoder/fields/FieldLayout.h"

namespace quillmark {

namespace {

// ---- LND Line Descriptor ----
//
// The flags are the 16 bits of offsets 0 and 1; bit 13 chooses a relative
// baseline, bit 7 fixed text in place of record data.

constexpr LayoutRow kLineDescriptor[] = {
    BitAt("LNDFlagsSkip", 0, 0),
    UnsignedAt("NextLNDSkip", 12, 2),
    BitAt("LNDFlagsSpace", 0, 1),
    UnsignedAt("NextLNDSpace", 14, 2),
    BitAt("LNDFlagsReuse", 0, 6),
    UnsignedAt("NextLNDReuse", 16, 2),
    BitAt("LNDFlagsInline", 0, 2),
    BitAt("LNDFlagsBaseline", 0, 3),
    BitAt("LNDFlagsRelBaseline", 0, 13),
    UnsignedAt("NewInlinePos", 2, 2),
    UnsignedAt("NewBaselinePos", 4, 2).IfNot(0, 13),
    SignedAt("NewRelBaselinePos", 4, 2).If(0, 13),
    BitAt("LNDFlagsFont", 0, 4),
    BitAt("LNDFlagsTextColor", 0, 10),
    BitAt("LNDFlagsCompTRC", 0, 9),
    ByteAt("FontLID", 10),
    UnsignedAt("Color", 33, 2),
    UnsignedAt("RotationX", 6, 2),
    UnsignedAt("RotationY", 8, 2),
    BitAt("LNDFlagsFixedData", 0, 7),
    UnsignedAt("DataStart", 27, 4).IfNot(0, 7),
    UnsignedAt("FixedTextStart", 27, 4).If(0, 7),
    UnsignedAt("DataLength", 31, 2).IfNot(0, 7),
    UnsignedAt("FixedTextLength", 31, 2).If(0, 7),
    BitAt("LNDFlagsCondition", 0, 11),
    UnsignedAt("CCPID", 38, 2),
    UnsignedAt("NextLNDCond", 35, 2),
    ByteAt("ChannelCode", 11),
    ByteAt("SubpageID", 37),
    BitAt("LNDFlagsROI", 0, 12),
    BitAt("LNDFlagsSupp", 0, 5),
    TextAt("SuppToken", 18, 8),
    // 26 not read; triplets from 40
};

// ---- BDD/BSD Bar Code Data Descriptor ----

constexpr std::int32_t kBarCodeRatioOffset = 21;

// The wide-to-narrow ratio, when the field holds it.
void AddDescriptorRatio(DecoderCore& d, std::int32_t base)
{
    const std::int32_t at = base + kBarCodeRatioOffset;
    if (FieldHolds(d, at, 2))
        AddBarCodeRatio(d, at);
}

constexpr LayoutRow kBarCodeDescriptor[] = {
    ByteAt("UnitBase", 0),
    // 1 not read
    UnsignedAt("ObjectBaseUnitsX", 2, 2),
    UnsignedAt("ObjectBaseUnitsY", 4, 2),
    UnsignedAt("ObjectSizeX", 6, 2),
    UnsignedAt("ObjectSizeY", 8, 2),
    UnsignedAt("BCSymWidth", 10, 2),
    ByteAt("BCType", 12),
    ByteAt("BCMod", 13),
    ByteAt("FontLID", 14),
    UnsignedAt("Color", 15, 2),
    ByteAt("BCModWidth", 17),
    UnsignedAt("BCElemHeight", 18, 2),
    ByteAt("BCHeightMult", 20),
    CustomRow(&AddDescriptorRatio),
    // triplets from 23
};

// ---- IDD Image Data Descriptor ----

constexpr LayoutRow kImageDataDescriptor[] = {
    ByteAt("UnitBaseX", 0),
    ByteAt("UnitBaseY", 0),  // one unit base for both directions
    UnsignedAt("BasePixelX", 1, 2),
    UnsignedAt("BasePixelY", 3, 2),
    UnsignedAt("ObjectSizeX", 5, 2),
    UnsignedAt("ObjectSizeY", 7, 2),
};

// The image self-defining fields after the fixed part are decoded at once.
void DecodeImageDataDescriptor(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddLayout(d, base, kImageDataDescriptor, LayoutBounds::WithinData);
    d.lngPos = base + 9;
    if (d.lngPos < d.lngEnd)
        d.DecodeImageSegment(d.lngEnd);
}

}  // namespace

std::span<const FieldEntry> FormDataMapDescriptorFields()
{
    // The form environment group and data map transmission subcase
    // descriptors show their name only: their data are not decoded.
    static constexpr FieldEntry kFields[] = {
        {0xA6, 0xC5, "FGD", "Form Environment Group Descriptor"},
        {0xA6, 0xE3, "DXD", "Data Map Transmission Subcase Descriptor"},
        {0xA6, 0xE7, "LND", "Line Descriptor", &DecodeFixedLayout<kLineDescriptor, 40>},
        {0xA6, 0xEB, "BDD/BSD", "Bar Code Data Descriptor/Bar Code Symbol Descriptor",
         &DecodeFixedLayout<kBarCodeDescriptor, 23>},
        {0xA6, 0xFB, "IDD", "Image Data Descriptor", &DecodeImageDataDescriptor},
    };
    return kFields;
}

}  // namespace quillmark
