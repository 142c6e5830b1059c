// Colour management resources: the header and the tag list of a resource
// collected from the data fields of its object container, decoded at the
// End Object Container into the pair "CMRDataType"/"CMRDataValue".
//
// Every read stays inside the collected data, and every loop is bounded by
// the bytes present: a count or an offset taken from the data never makes a
// walk longer than the data or an allocation larger than them. Where the data
// end inside the header, a tag entry or its value, or before the end mark of
// the tag list, the element "DataTruncated" names the part that was cut.

#include "decoder/ColorResources.h"

#include "decoder/DecoderCore.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>

namespace quillmark {

namespace color_resource {

std::int64_t DataSize(const DecoderCore& d) { return std::ssize(d.bytContainerData) - 1; }

std::int64_t Present(const DecoderCore& d, std::int64_t offset, std::int64_t length)
{
    if (offset < 0 || length <= 0)
        return 0;
    return std::clamp<std::int64_t>(DataSize(d) - offset, 0, length);
}

std::int32_t Position(std::int64_t offset)
{
    if (offset < 0 || offset >= std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(offset + 1);
}

std::string RawText(DecoderCore& d, std::int32_t codepage, std::int64_t offset, std::int64_t length)
{
    const auto present = static_cast<std::int32_t>(Present(d, offset, length));
    if (present == 0)
        return {};
    return d.ReadOcdTextInCodepage(codepage, Position(offset), present);
}

std::string CleanText(DecoderCore& d, std::int32_t codepage, std::int64_t offset, std::int64_t length)
{
    std::string text = RawText(d, codepage, offset, length);
    // Zero characters pad a field as blanks do.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '@' || c == '\0'; }, ' ');
    return std::string(TrimBlanks(text));
}

std::string Hex(const DecoderCore& d, std::int64_t offset, std::int64_t length)
{
    const auto present = static_cast<std::int32_t>(Present(d, offset, length));
    if (present == 0)
        return {};
    return d.ReadOcdHex(Position(offset), present);
}

std::int32_t Unsigned(const DecoderCore& d, std::int64_t offset, std::int32_t length)
{
    return d.ReadOcdUnsigned(Position(offset), length);
}

std::uint8_t Byte(const DecoderCore& d, std::int64_t offset) { return d.ContainerReader().Byte(Position(offset)); }

bool Bit(const DecoderCore& d, std::int64_t offset, std::int64_t bit)
{
    return (Byte(d, offset + bit / 8) & (0x80 >> (bit % 8))) != 0;
}

}  // namespace color_resource

namespace {

using namespace color_resource;

// The header fields end at offset 140; the tag list begins at 164.
constexpr std::int64_t kHeaderSize = 140;
constexpr std::int64_t kTagListStart = 164;
constexpr std::int64_t kTagEntrySize = 12;

// The header fields shown as text, hex or count.
enum class HeaderForm { Count, Text, Hex };
struct HeaderField {
    std::int64_t offset;
    std::int64_t length;
    std::string_view element;
    HeaderForm form;
};
constexpr HeaderField kHeader[] = {
    {0, 4, "CMRSize", HeaderForm::Count},          {10, 16, "CMRAlias", HeaderForm::Text},
    {26, 4, "CMRType", HeaderForm::Hex},           {30, 14, "CMRVersion", HeaderForm::Text},
    {44, 10, "CMRManufac", HeaderForm::Text},      {54, 12, "CMRDevType", HeaderForm::Text},
    {66, 6, "CMRDevModel", HeaderForm::Text},      {72, 6, "CMRMBrightness", HeaderForm::Text},
    {78, 6, "CMRMColor", HeaderForm::Hex},         {84, 4, "CMRMFinish", HeaderForm::Hex},
    {88, 6, "CMRMWeight", HeaderForm::Text},       {94, 10, "CMRProp1", HeaderForm::Text},
    {104, 12, "CMRProp2", HeaderForm::Text},       {116, 8, "CMRProp3", HeaderForm::Text},
    {124, 8, "CMRProp4", HeaderForm::Text},        {132, 8, "CMRProp5", HeaderForm::Text},
};

// One entry of the tag list.
struct TagEntry {
    std::uint16_t tag = 0;
    std::uint8_t type = 0;
    std::int64_t count = 0;  // c
    std::int64_t size = 0;   // the value's size in bytes
    std::int64_t value = 0;  // v, the value's offset
    // The value bytes present: loops over the value run no further.
    std::int64_t present = 0;
};

// The value's size by field type; any other type keeps the size of the entry
// before it (`previousSize`, 0 before the first entry).
std::int64_t ValueSize(std::uint8_t type, std::int64_t count, std::int64_t previousSize)
{
    switch (type) {
    case 1: case 5: case 6: case 8: return count;
    case 2: case 7: return 2 * count;
    case 4: return 4 * count;
    case 9: return (count + 7) / 8;
    default: return previousSize;
    }
}

TagEntry ReadTagEntry(const DecoderCore& d, std::int64_t t, std::int64_t previousSize)
{
    TagEntry e;
    e.tag = static_cast<std::uint16_t>(Unsigned(d, t, 2));
    e.type = Byte(d, t + 3);
    e.count = Unsigned(d, t + 4, 4);
    e.size = ValueSize(e.type, e.count, previousSize);
    e.value = e.size >= 5 ? kTagListStart + Unsigned(d, t + 8, 4) : t + 8;
    e.present = Present(d, e.value, std::max<std::int64_t>(e.size, e.count));
    return e;
}

std::string TagText(std::uint16_t tag)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02X %02X", tag >> 8, tag & 0xFF);
    return text.data();
}

std::string TwoDigits(std::int32_t value)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d", value);
    return text.data();
}

std::string TimeStampText(const DecoderCore& d, std::int64_t v)
{
    std::string text = std::to_string(Unsigned(d, v, 2));
    text += "/" + TwoDigits(Byte(d, v + 2)) + "/" + TwoDigits(Byte(d, v + 3)) + " " + TwoDigits(Byte(d, v + 4)) +
            ":" + TwoDigits(Byte(d, v + 5)) + ":" + TwoDigits(Byte(d, v + 6));
    const std::uint8_t sign = Byte(d, v + 7);
    if (sign == 0)
        return text + " Z UTC";
    return text + (sign == 1 ? " +" : " -") + TwoDigits(Byte(d, v + 8)) + ":" + TwoDigits(Byte(d, v + 9));
}

// One element per value byte, as far as the bytes go.
void ByteList(DecoderCore& d, const TagEntry& e, std::string_view element)
{
    for (std::int64_t j = 0; j < std::min(e.count, e.present); ++j)
        d.AddArrayElement(element, Byte(d, e.value + j));
}

void LinkLut(DecoderCore& d, const TagEntry& e)
{
    const std::int64_t v = e.value;
    d.AddArrayElement("LUTNoCompICS", Byte(d, v));
    d.AddArrayElement("LUTNoCompOCS", Byte(d, v + 1));
    d.AddArrayElement("LUTGridPoints", Hex(d, v + 2, 15));
    d.AddArrayElement("LUTPrecision", Byte(d, v + 17));
    d.AddArrayElement("LUTMediaRelative", Bit(d, v + 18, 0));
    d.AddArrayElement("LUTSaturation", Bit(d, v + 18, 1));
    d.AddArrayElement("LUTICCAbsolute", Bit(d, v + 18, 2));
    d.AddArrayElement("LUTData", static_cast<std::int32_t>(e.count - 20));
}

constexpr std::string_view kGray[] = {"CPGComponentGray"};
constexpr std::string_view kCmyk[] = {"CPGComponentCyan", "CPGComponentMagenta", "CPGComponentYellow",
                                      "CPGComponentBlack"};
constexpr std::string_view kRgb[] = {"CPGComponentRed", "CPGComponentGreen", "CPGComponentBlue"};
constexpr std::string_view kNumbered[] = {
    "CPGComponent1", "CPGComponent2", "CPGComponent3", "CPGComponent4",  "CPGComponent5",  "CPGComponent6",
    "CPGComponent7", "CPGComponent8", "CPGComponent9", "CPGComponent10", "CPGComponent11", "CPGComponent12"};

// An indexed colour table of entries of 8 bytes and `componentBytes` bytes of
// components, of which the first are shown with the names given. Entries
// begin while their first byte is within the count and within the bytes present.
void Palette(DecoderCore& d, const TagEntry& e, std::span<const std::string_view> components,
             std::int64_t componentBytes)
{
    const std::int64_t width = 8 + componentBytes;
    const std::int64_t n = e.count - 1;
    const bool marked = n > width;
    for (std::int64_t x = 0; x <= n && x < e.present; x += width) {
        const double number = static_cast<double>(x / width + 1);
        if (marked)
            d.AddArrayElement("BeginRepetition", number);
        const std::int64_t at = e.value + x;
        d.AddArrayElement("CPGIndexedColorVal", Unsigned(d, at, 2));
        d.AddArrayElement("CPGCIELabValL", Unsigned(d, at + 2, 2));
        d.AddArrayElement("CPGCIELabVala", Unsigned(d, at + 4, 2));
        d.AddArrayElement("CPGCIELabValb", Unsigned(d, at + 6, 2));
        for (std::size_t k = 0; k < components.size(); ++k)
            d.AddArrayElement(components[k], Byte(d, at + 8 + static_cast<std::int64_t>(k)));
        if (marked)
            d.AddArrayElement("EndRepetition", number);
    }
}

void NameList(DecoderCore& d, const TagEntry& e)
{
    const std::int64_t n = e.count - 1;
    std::int64_t k = 0;
    std::int32_t entry = 0;
    while (k <= n && (k < e.present || k == 0)) {
        const std::int64_t m = Byte(d, e.value + k);
        ++entry;
        const bool marked = n > m;
        if (marked)
            d.AddArrayElement("BeginRepetition", entry);
        d.AddArrayElement("CMRValueStr", CleanText(d, kUtf16BE, e.value + k + 1, m - 1));
        if (marked)
            d.AddArrayElement("EndRepetition", entry);
        if (m < 2)
            break;
        k += m;
    }
}

// The values of a tag that has no branch of its own, by field type.
void ValuesByType(DecoderCore& d, const TagEntry& e)
{
    const std::int64_t last = std::min(e.count * 4, e.present);  // no type takes more than 4 bytes a value
    switch (e.type) {
    case 1:
        ByteList(d, e, "CMRValueNum");
        break;
    case 2:
    case 4: {
        // Every one of the c values: 2 c or 4 c bytes.
        const std::int32_t width = e.type;
        for (std::int64_t j = 0; j < std::min(e.count * width, last); j += width)
            d.AddArrayElement("CMRValueNum", Unsigned(d, e.value + j, width));
        break;
    }
    case 5:
    case 8:
        d.AddArrayElement("CMRValueHex", Hex(d, e.value, e.count));
        break;
    case 6:
        d.AddArrayElement("CMRValueStr", CleanText(d, kAscii, e.value, e.count));
        break;
    case 7:
        // UTF-16: two bytes a character.
        d.AddArrayElement("CMRValueStr", CleanText(d, kUtf16BE, e.value, 2 * e.count));
        break;
    case 9:
        for (std::int64_t j = 0; j < std::min(e.count, e.present * 8); ++j)
            d.AddArrayElement("CMRValueNum", Bit(d, e.value, j));
        break;
    default:
        break;
    }
}

void TagBranch(DecoderCore& d, const TagEntry& e, std::int32_t& paletteComponents)
{
    const std::int64_t v = e.value;
    switch (e.tag) {
    case 0x0008: d.AddArrayElement("TimeStamp", TimeStampText(d, v)); break;
    case 0x0011: d.AddArrayElement("CMRValueNum", Byte(d, v)); break;
    case 0x1011: d.AddArrayElement("CMRHTSubsetID", Byte(d, v)); break;
    case 0x1065: ByteList(d, e, "CMRRasterDir"); break;
    case 0x1070: ByteList(d, e, "CMRBoundaryCond"); break;
    case 0x2004: d.AddArrayElement("CMRTTCSubsetID", Byte(d, v)); break;
    case 0x2011: ByteList(d, e, "CMRTTCurveLen"); break;
    case 0x3011: d.AddArrayElement("CMRICCSubsetID", Byte(d, v)); break;
    case 0x3015: DecodeIccProfile(d, v); break;
    case 0x4011: d.AddArrayElement("CMRLCCSubsetID", Byte(d, v)); break;
    case 0x4035: d.AddArrayElement("CMRRenderingIntent", Byte(d, v)); break;
    case 0x4040: case 0x4045: case 0x4050: case 0x4055: LinkLut(d, e); break;
    case 0x5011: d.AddArrayElement("CMRIndSubsetID", Byte(d, v)); break;
    case 0x5015:
        paletteComponents = Byte(d, v);
        d.AddArrayElement("CMRValueNum", Byte(d, v));
        break;
    case 0x5020: Palette(d, e, kGray, std::size(kGray)); break;
    case 0x5025: Palette(d, e, kCmyk, std::size(kCmyk)); break;
    case 0x5030: Palette(d, e, kRgb, std::size(kRgb)); break;
    case 0x5035: Palette(d, e, {}, 0); break;
    case 0x5040:
        // An entry holds a byte for each named colorant; the first twelve are shown.
        Palette(d, e,
                std::span(kNumbered).first(std::min(static_cast<std::size_t>(paletteComponents), std::size(kNumbered))),
                paletteComponents);
        break;
    case 0x5045: NameList(d, e); break;
    case 0x1080: case 0x2015: case 0x2020:
        d.AddArrayElement("CMRFieldType", e.type);
        d.AddArrayElement("CMRCount", static_cast<std::int32_t>(e.count));
        break;
    case 0xFFFF: break;
    default: ValuesByType(d, e); break;
    }
}

}  // namespace

void DecoderCore::DecodeColorResource()
{
    ResetArrayElements();
    for (const HeaderField& field : kHeader) {
        switch (field.form) {
        case HeaderForm::Count: AddArrayElement(field.element, Unsigned(*this, field.offset, 4)); break;
        case HeaderForm::Text: AddArrayElement(field.element, CleanText(*this, kUtf16BE, field.offset, field.length)); break;
        case HeaderForm::Hex: AddArrayElement(field.element, Hex(*this, field.offset, field.length)); break;
        }
    }
    if (DataSize(*this) < kHeaderSize)
        AddArrayElement("DataTruncated", "CMR header");
    std::int32_t paletteComponents = 0;
    // The walk ends at the end mark or at the end of the data: an entry
    // begins only where a byte of it is present.
    std::int32_t entry = 0;
    std::int64_t size = 0;  // the value size in force
    bool ended = false;
    for (std::int64_t t = kTagListStart; t < DataSize(*this) && !ended; t += kTagEntrySize) {
        const TagEntry e = ReadTagEntry(*this, t, size);
        size = e.size;
        ++entry;
        AddArrayElement("BeginRepetition", entry);
        const std::string tag = TagText(e.tag);
        AddArrayElement("CMRTag", tag);
        TagBranch(*this, e, paletteComponents);
        if (Present(*this, t, kTagEntrySize) < kTagEntrySize || e.present < e.size)
            AddArrayElement("DataTruncated", "CMR tag " + tag);
        AddArrayElement("EndRepetition", entry);
        ended = e.tag == 0xFFFF;
    }
    if (!ended && DataSize(*this) > kTagListStart)
        AddArrayElement("DataTruncated", "CMR tag list");
    AddArrays("CMRDataType", "CMRDataValue");
}

}  // namespace quillmark
