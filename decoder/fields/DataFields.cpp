// The data fields (type X'EE'): image raster data, font patterns, object
// container data, presentation text, graphics data, bar code data, fixed data
// text, image picture data and the No Operation field.
//
// Presentation text, graphics data and image picture data are marked
// "Unread" here and decoded on demand (of graphics data, the parse lists the
// values of the orders that its check reads). The data of an object
// container that holds a colour management resource or a metadata object are
// collected over all its data fields and decoded once, at its end.

#include "decoder/DecoderCore.h"
#include "decoder/DrawingOrders.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/BarCodeFields.h"

#include <span>
#include <string>

namespace quillmark {

namespace {

constexpr std::uint8_t kData = 0xEE;
constexpr std::int32_t kEbcdic500 = 500;
constexpr std::int32_t kPc850 = 850;


// The count of the data bytes under `name`, then the data as "HexCode".
template <const char* countName>
void DecodeCountedHex(DecoderCore& d)
{
    const std::int32_t n = d.DataLength();
    d.AddElement(countName, n);
    d.AddElement("HexCode", d.ReadHex(d.lngPos, n));
}

constexpr char kImageData[] = "ImageData";
constexpr char kFontData[] = "FontData";

void DecodeObjectContainerData(DecoderCore& d)
{
    const std::int32_t n = d.DataLength();
    d.AddElement("ObjectData", n);
    if (d.bolCMRContainer || d.bolMOContainer) {
        // Collected for the decode at the End Object Container.
        const ByteArray data = d.ReadBytes(d.lngPos, n);
        d.bytContainerData.insert(d.bytContainerData.end(), data.begin(), data.end());
    } else {
        d.AddElement("HexCode", d.ReadHex(d.lngPos, n));
    }
}

// Image picture data are decoded on demand too; the parse only moves over
// their self-defining fields, so that one that runs on into the next field is
// skipped there whichever field is decoded first.
void DecodeDeferredImage(DecoderCore& d)
{
    d.AddUnread();
    d.CarryImageSegment(d.lngEnd);
}

// The image picture data on demand: their self-defining fields.
void DecodeImagePictureData(DecoderCore& d) { d.DecodeImageSegment(d.lngEnd); }

// Presentation text is decoded on demand too; the parse only moves over it,
// so that a control sequence it carries into the next field is skipped there
// whichever field is decoded first.
void DecodeDeferredText(DecoderCore& d)
{
    d.AddUnread();
    d.CarryTextChain(d.lngEnd);
}

// The presentation text on demand: its control sequences and text runs.
void WalkPresentationText(DecoderCore& d) { d.WalkTextChain(d.lngEnd); }

// Graphics data are described on demand too; the parse carries an order that
// runs on into the next field over, as it does for presentation text, and
// lists the values of the orders of the data it leaves to on-demand decoding
// that its check reads (ScanDrawingOrders), so that their faults and line
// widths are known when the parse ends.
void DecodeDeferredGraphics(DecoderCore& d)
{
    if (d.AddUnread())
        ScanDrawingOrders(d, d.lngEnd);
    else
        CarryDrawingOrders(d, d.lngEnd);
}

// The graphics data on demand: the drawing orders.
void DecodeGraphicsData(DecoderCore& d) { d.DecodeDrawingOrders(d.lngEnd); }

void DecodeBarCodeData(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    AddLayout(d, start, kBarCodeHriFlags);
    d.AddElement("ContentOriginX", d.ReadUnsigned(start + 1, 2));
    d.AddElement("ContentOriginY", d.ReadUnsigned(start + 3, 2));
    const std::int32_t length = d.lngEnd - start + 1 - 5;
    d.AddElement("Content", d.ReadTextInCodepage(kEbcdic500, start + 5, length));
    d.AddElement("Content", d.ReadTextInCodepage(kPc850, start + 5, length));
    d.AddElement("HexCode", d.ReadHex(start + 5, length));
}

void DecodeFixedDataText(DecoderCore& d)
{
    const std::int32_t n = d.DataLength();
    d.AddElement("FixedDataText", d.ReadText(d.lngPos, n));
    d.AddElement("HexCode", d.ReadHex(d.lngPos, n));
}

// No Operation: a comment in the NOP code page, shown as the field's caption too.
void DecodeNoOperation(DecoderCore& d)
{
    const std::int32_t n = d.DataLength();
    const std::string text = d.ReadTextInCodepage(d.lngNOPCP, d.lngPos, n);
    d.AddElement("NOPContent", text);
    d.AddElement("ShowResName", text);
    d.AddElement("HexCode", d.ReadHex(d.lngPos, n));
}

constexpr FieldEntry Data(std::uint8_t category, std::string_view acronym, std::string_view name,
                          FieldDecoder decode, FieldDecoder decodeDeferred = nullptr)
{
    return {kData, category, acronym, name, decode, decodeDeferred};
}

constexpr FieldEntry kFields[] = {
    Data(0x7B, "IRD", "IM Image Raster Data", &DecodeCountedHex<kImageData>),
    Data(0x89, "FNG", "Font Patterns", &DecodeCountedHex<kFontData>),
    Data(0x92, "OCD", "Object Container Data", &DecodeObjectContainerData),
    Data(0x9B, "PTX", "Presentation Text Data", &DecodeDeferredText, &WalkPresentationText),
    Data(0xBB, "GAD", "Graphics Data", &DecodeDeferredGraphics, &DecodeGraphicsData),
    Data(0xEB, "BDA/BSA", "Bar Code Data/Bar Code Symbol Data", &DecodeBarCodeData),
    Data(0xEC, "FDX", "Fix Data Text", &DecodeFixedDataText),
    Data(0xEE, "NOP", "No Operation", &DecodeNoOperation),
    Data(0xFB, "IPD", "Image Picture Data", &DecodeDeferredImage, &DecodeImagePictureData),
};
static_assert(std::size(kFields) == 9);

}  // namespace

std::span<const FieldEntry> DataFields() { return kFields; }

}  // namespace quillmark
