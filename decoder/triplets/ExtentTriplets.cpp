// Where an object lies, how large it is and how many objects it holds:
// X'56' Medium Map Page Number, X'57' Object Byte Extent, X'58' Object
// Structured Field Offset, X'59' Object Structured Field Extent, X'5A' Object
// Offset and X'5E' Object Count; and two font triplets, X'50' Encoding Scheme
// ID and X'5D' Font Horizontal Scale Factor.
//
// Offsets, extents and counts may take 64 bits: a triplet long enough holds
// the high 32 bits behind the low ones. They are kept as Double.

#include "decoder/DecoderCore.h"
#include "decoder/NumberFormat.h"
#include "decoder/TripletRegistry.h"

#include <string>
#include <string_view>

namespace quillmark {

namespace {

constexpr double kTwo16 = 65'536.0;
constexpr double kTwo32 = 4'294'967'296.0;
constexpr double kTwo48 = kTwo32 * kTwo16;
constexpr double kAllOnes32 = 4'294'967'295.0;

// A value of the content texts: decimal digits grouped by thousands.
std::string Grouped(double value) { return FormatNumber(value, "#,###,##0", UserNumberSeparators()); }

// The unsigned 32-bit value at `base` (all 32 bits kept); from a length of
// `longFrom` on, the 32 bits after it are the high half of a 64-bit value.
double Extent(const DecoderCore& d, const TripletFrame& t, std::int32_t base, std::int32_t longFrom)
{
    double value = d.TripletWord(t, base) * kTwo16 + d.TripletWord(t, base + 2);
    if (t.length >= longFrom)
        value += d.TripletWord(t, base + 4) * kTwo48 + d.TripletWord(t, base + 6) * kTwo32;
    return value;
}

// The common form of the extents: an element holding the value and the
// content text with the value grouped.
void AddExtent(DecoderCore& d, std::string_view element, double value, std::string_view contentLabel)
{
    d.AddElement(element, value);
    d.AddElement("ShowTripletContent", std::string(contentLabel) + Grouped(value));
}

// One encoding scheme byte: its structure half-byte and its byte count.
void AddEncodingScheme(DecoderCore& d, std::string_view structureElement, std::uint8_t scheme)
{
    d.AddElement(structureElement, static_cast<double>((scheme & 0xF0) / 16));
    d.AddElement("EncodingBytes", static_cast<std::int16_t>(scheme & 0x0F));
}

void DecodeEncodingScheme(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddEncodingScheme(d, "EncodingStructure", d.TripletByte(t, 2));
    if (t.length >= 5) {
        // The scheme of the user data.
        AddEncodingScheme(d, "EncodingStructureUserData", d.TripletByte(t, 4));
        d.AddElement("CodeExtension", d.TripletByte(t, 5));
    }
    d.AddElement("ShowTripletContent", "Encoding scheme");
}

void DecodeMediumMapPageNumber(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::int32_t page = d.ReadUnsigned(t.At(2), 4);
    d.AddElement("PageNumber", page);
    d.AddElement("ShowTripletContent", "MM Page No.: " + std::to_string(page));
}

void DecodeObjectByteExtent(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddExtent(d, "ObjectBytes", Extent(d, t, 2, 7), "Object size: ");
}

void DecodeStructuredFieldOffset(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const double offset = Extent(d, t, 2, 7);
    if (t.length < 7 && offset == kAllOnes32) {
        // The indexed field lies outside the object.
        d.AddElement("IndexedSFOutside", true);
        d.AddElement("ShowTripletContent", "SF offset: " + Grouped(offset));
        return;
    }
    AddExtent(d, "IndexedSFOffset", offset, "SF offset: ");
}

void DecodeStructuredFieldExtent(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddExtent(d, "ObjectSF", Extent(d, t, 2, 7), "Object extend: ");
}

void DecodeObjectOffset(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("ObjectType", d.TripletByte(t, 2));
    AddExtent(d, "ObjectOffset", Extent(d, t, 4, 9), "Object offset: ");
}

void DecodeFontScaleFactor(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::int32_t width = d.TripletWord(t, 2);  // 1,440ths of an inch
    d.AddElement("FontWidth", width / 1440.0);
    d.AddElement("ShowTripletContent", "Font scaling: " + FormatNumber(width / 20.0, "0.0", UserNumberSeparators()));
}

void DecodeObjectCount(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("ObjectType", d.TripletByte(t, 2));
    AddExtent(d, "SubordinateObjects", Extent(d, t, 4, 9), "Object count: ");
}

}  // namespace

std::span<const TripletEntry> ExtentTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x50, &DecodeEncodingScheme},        {0x56, &DecodeMediumMapPageNumber},
        {0x57, &DecodeObjectByteExtent},      {0x58, &DecodeStructuredFieldOffset},
        {0x59, &DecodeStructuredFieldExtent}, {0x5A, &DecodeObjectOffset},
        {0x5D, &DecodeFontScaleFactor},       {0x5E, &DecodeObjectCount},
    };
    return kTriplets;
}

}  // namespace quillmark
