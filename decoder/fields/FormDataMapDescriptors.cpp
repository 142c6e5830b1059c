// Form, data-map, line, bar code and image descriptors: the Form Environment
// Group Descriptor, the Data Map Transmission Subcase Descriptor, the Line
// Descriptor of a page definition, the Bar Code Data Descriptor and the Image
// Data Descriptor with the image self-defining fields that follow it.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/FixedFields.h"

namespace quillmark {

namespace {

using R = FixedRead;

// ---- LND Line Descriptor ----
//
// The flags are the 16 bits of offsets 0 and 1; some of them choose how a
// later field is read.

bool RelativeBaseline(const DecoderCore& d, std::int32_t base) { return d.ReadBit(base, 13); }
bool AbsoluteBaseline(const DecoderCore& d, std::int32_t base) { return !d.ReadBit(base, 13); }
bool FixedData(const DecoderCore& d, std::int32_t base) { return d.ReadBit(base, 7); }
bool RecordData(const DecoderCore& d, std::int32_t base) { return !d.ReadBit(base, 7); }

constexpr FixedField kLineDescriptor[] = {
    {0, 1, "LNDFlagsSkip", R::Bit, 0},
    {12, 2, "NextLNDSkip", R::Unsigned},
    {0, 1, "LNDFlagsSpace", R::Bit, 1},
    {14, 2, "NextLNDSpace", R::Unsigned},
    {0, 1, "LNDFlagsReuse", R::Bit, 6},
    {16, 2, "NextLNDReuse", R::Unsigned},
    {0, 1, "LNDFlagsInline", R::Bit, 2},
    {0, 1, "LNDFlagsBaseline", R::Bit, 3},
    {0, 1, "LNDFlagsRelBaseline", R::Bit, 13},
    {2, 2, "NewInlinePos", R::Unsigned},
    {4, 2, "NewBaselinePos", R::Unsigned, 0, &AbsoluteBaseline},
    {4, 2, "NewRelBaselinePos", R::Signed, 0, &RelativeBaseline},
    {0, 1, "LNDFlagsFont", R::Bit, 4},
    {0, 1, "LNDFlagsTextColor", R::Bit, 10},
    {0, 1, "LNDFlagsCompTRC", R::Bit, 9},
    {10, 1, "FontLID", R::Byte},
    {33, 2, "Color", R::Unsigned},
    {6, 2, "RotationX", R::Unsigned},
    {8, 2, "RotationY", R::Unsigned},
    {0, 1, "LNDFlagsFixedData", R::Bit, 7},
    {27, 4, "DataStart", R::Unsigned, 0, &RecordData},
    {27, 4, "FixedTextStart", R::Unsigned, 0, &FixedData},
    {31, 2, "DataLength", R::Unsigned, 0, &RecordData},
    {31, 2, "FixedTextLength", R::Unsigned, 0, &FixedData},
    {0, 1, "LNDFlagsCondition", R::Bit, 11},
    {38, 2, "CCPID", R::Unsigned},
    {35, 2, "NextLNDCond", R::Unsigned},
    {11, 1, "ChannelCode", R::Byte},
    {37, 1, "SubpageID", R::Byte},
    {0, 1, "LNDFlagsROI", R::Bit, 12},
    {0, 1, "LNDFlagsSupp", R::Bit, 5},
    {18, 8, "SuppToken", R::Text},
    // 26 not read; triplets from 40
};

// ---- BDD/BSD Bar Code Data Descriptor ----

constexpr FixedField kBarCodeDescriptor[] = {
    {0, 1, "UnitBase", R::Byte},
    // 1 not read
    {2, 2, "ObjectBaseUnitsX", R::Unsigned},
    {4, 2, "ObjectBaseUnitsY", R::Unsigned},
    {6, 2, "ObjectSizeX", R::Unsigned},
    {8, 2, "ObjectSizeY", R::Unsigned},
    {10, 2, "BCSymWidth", R::Unsigned},
    {12, 1, "BCType", R::Byte},
    {13, 1, "BCMod", R::Byte},
    {14, 1, "FontLID", R::Byte},
    {15, 2, "Color", R::Unsigned},
    {17, 1, "BCModWidth", R::Byte},
    {18, 2, "BCElemHeight", R::Unsigned},
    {20, 1, "BCHeightMult", R::Byte},
};
constexpr std::int32_t kBarCodeRatioOffset = 21;

// The wide-to-narrow ratio: divided by 10 while above 10, so that 250 and
// 25 both give 2.5. Undivided it stays a whole number.
void AddBarCodeRatio(DecoderCore& d, std::int32_t at)
{
    if (!FieldHolds(d, at, 2))
        return;
    const std::int32_t stored = d.ReadUnsigned(at, 2);
    if (stored <= 10) {
        d.AddElement("BCRatio", stored);
        return;
    }
    double ratio = stored;
    while (ratio > 10)
        ratio /= 10;
    d.AddElement("BCRatio", ratio);
}

void DecodeBarCodeDescriptor(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, kBarCodeDescriptor);
    AddBarCodeRatio(d, base + kBarCodeRatioOffset);
    DecodeTripletsFrom(d, base + 23);
}

// ---- IDD Image Data Descriptor ----

constexpr FixedField kImageDataDescriptor[] = {
    {0, 1, "UnitBaseX", R::Byte},
    {0, 1, "UnitBaseY", R::Byte},  // one unit base for both directions
    {1, 2, "BasePixelX", R::Unsigned},
    {3, 2, "BasePixelY", R::Unsigned},
    {5, 2, "ObjectSizeX", R::Unsigned},
    {7, 2, "ObjectSizeY", R::Unsigned},
};

// The image self-defining fields after the fixed part are decoded at once.
void DecodeImageDataDescriptor(DecoderCore& d)
{
    const std::int32_t base = d.lngPos;
    AddFixedFields(d, base, kImageDataDescriptor);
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
        {0xA6, 0xE7, "LND", "Line Descriptor", &DecodeFixedFields<kLineDescriptor, 40>},
        {0xA6, 0xEB, "BDD/BSD", "Bar Code Data Descriptor/Bar Code Symbol Descriptor", &DecodeBarCodeDescriptor},
        {0xA6, 0xFB, "IDD", "Image Data Descriptor", &DecodeImageDataDescriptor},
    };
    return kFields;
}

}  // namespace quillmark
