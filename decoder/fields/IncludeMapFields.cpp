// Include fields (type X'AF'), which place a named page segment, page, object
// or overlay on the page, and the map fields of type X'B1' that declare the
// page segments, medium overlays and (in the older format 1 of the Map Coded
// Font) the fonts that a page or medium map uses. Outside a resource group
// each named resource is registered as a reference.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/ResourceReference.h"
#include "decoder/fields/FieldLayout.h"

#include <span>
#include <string>

namespace quillmark {

namespace {

constexpr std::uint8_t kInclude = 0xAF;
constexpr std::uint8_t kMap = 0xB1;

// ---- Include fields ----

void DecodeIncludePageSegment(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    d.AddName(start);
    d.AddElement("OriginX", d.ReadSigned(start + 8, 3));
    d.AddElement("OriginY", d.ReadSigned(start + 11, 3));
    d.DecodeTripletsFrom(start + 14);
    d.AddShowResName();
    d.AddExternalResource(resource_kind::kPageSegment, d.strResourceName);
}

// Include Page: nine bytes that are not shown before the triplets.
void DecodeIncludePage(DecoderCore& d) { d.DecodeNameAndTriplets(17); }

void DecodeIncludeObject(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    d.AddName(start);
    d.AddElement("ObjectType", d.ReadByte(start + 9));
    d.AddElement("OriginX", d.ReadSigned(start + 10, 3));
    d.AddElement("OriginY", d.ReadSigned(start + 13, 3));
    d.AddElement("RotationX", d.ReadUnsigned(start + 16, 2));
    d.AddElement("RotationY", d.ReadUnsigned(start + 18, 2));
    d.AddElement("ContentOriginX", d.ReadSigned(start + 20, 3));
    d.AddElement("ContentOriginY", d.ReadSigned(start + 23, 3));
    d.AddElement("RefCSys", d.ReadByte(start + 26));
    d.DecodeTripletsFrom(start + 27);
    d.AddShowResName();
    if (!d.strResourceName.empty())
        d.AddExternalResource(resource_kind::kObject, d.strResourceName);
    // The object's classification does not reach the fields after it.
    d.ClearContainerKinds();
}

void DecodeIncludePageOverlay(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    d.AddName(start);
    d.AddElement("OriginX", d.ReadSigned(start + 8, 3));
    d.AddElement("OriginY", d.ReadSigned(start + 11, 3));
    if (start + 14 < d.lngEnd) {
        d.AddElement("RotationX", d.ReadUnsigned(start + 14, 2));
        d.DecodeTripletsFrom(start + 16);
    }
    d.AddShowResName();
    d.AddExternalResource(resource_kind::kOverlay, d.strResourceName);
}

// ---- Map fields ----

// Calls `decode(position, number)` for each repetition of `length` bytes from
// data offset 4 on, while the repetition starts before the last data byte.
template <typename Decode>
void ForEachRepetition(DecoderCore& d, std::int32_t length, Decode decode)
{
    std::int16_t number = 0;
    for (std::int32_t at = d.lngPos + 4; at < d.lngEnd; at += length)
        decode(at, ++number);
}

constexpr std::int32_t kMapRepetitionLength = 12;

void DecodeMapPageSegment(DecoderCore& d)
{
    ForEachRepetition(d, kMapRepetitionLength, [&d](std::int32_t at, std::int16_t number) {
        d.AddElement("BeginRepetition", number);
        d.AddElement("Length", static_cast<std::int16_t>(kMapRepetitionLength));
        const std::string name = d.ReadName(at + 4);
        d.AddElement("Name", name);
        d.AddElement("EndRepetition", number);
        d.AddExternalResource(resource_kind::kPageSegment, name);
    });
}

void DecodeMapMediumOverlay(DecoderCore& d)
{
    ForEachRepetition(d, kMapRepetitionLength, [&d](std::int32_t at, std::int16_t number) {
        d.AddElement("BeginRepetition", number);
        d.AddElement("Length", static_cast<std::int16_t>(kMapRepetitionLength));
        d.AddElement("ID", d.ReadUnsigned(at, 1));
        d.AddElement("OVLType", static_cast<std::int16_t>(d.ReadBit(at + 1, 0) ? 2 : 1));
        d.strResourceName = TrimBlanks(d.ReadName(at + 4));
        d.AddElement("Name", d.strResourceName);
        d.AddExternalResource(resource_kind::kOverlay, d.strResourceName);
        d.AddElement("EndRepetition", number);
    });
}

// Map Coded Font, format 1: per repetition a coded font, a code page and a
// character set, each absent when its name begins with X'FF'.
void DecodeMapCodedFont1(DecoderCore& d)
{
    struct FontName {
        std::int32_t offset;
        std::string_view element;
        std::int16_t kind;
    };
    static constexpr FontName kNames[] = {
        {4, "FONName", resource_kind::kCodedFont},
        {12, "CDPName", resource_kind::kCodePage},
        {20, "CHSName", resource_kind::kFontCharacterSet},
    };
    constexpr std::int32_t kRotatedLength = 30;

    const std::int32_t length = d.ReadUnsigned(d.lngPos, 1);
    if (length == 0)
        return;  // repetitions of no length: nothing to decode
    ForEachRepetition(d, length, [&](std::int32_t at, std::int16_t number) {
        d.AddElement("BeginRepetition", number);
        d.AddElement("Length", length);
        d.AddElement("ID", d.ReadUnsigned(at, 1));
        d.AddElement("SectionID", d.ReadByte(at + 2));
        for (const FontName& font : kNames) {
            if (d.ReadByte(at + font.offset) == 0xFF)
                continue;
            const std::string name = d.ReadName(at + font.offset);
            d.AddElement(font.element, name);
            d.AddExternalResource(font.kind, name);
        }
        if (length != kRotatedLength)
            d.AddElement("CharRotation", std::int16_t{0});
        else
            AddCharacterRotation(d, d.ReadByte(at + 28));
        d.AddElement("EndRepetition", number);
    });
}

constexpr FieldEntry kFields[] = {
    {kInclude, 0x5F, "IPS", "Include Page Segment", &DecodeIncludePageSegment},
    {kInclude, 0xAF, "IPG", "Include Page", &DecodeIncludePage},
    {kInclude, 0xC3, "IOB", "Include Object", &DecodeIncludeObject},
    {kInclude, 0xD8, "IPO", "Include Page Overlay", &DecodeIncludePageOverlay},
    {kMap, 0x5F, "MPS", "Map Page Segment", &DecodeMapPageSegment},
    {kMap, 0x8A, "MCF-1", "Map Coded Font [Older Format 1]", &DecodeMapCodedFont1},
    {kMap, 0xDF, "MMO", "Map Medium Overlay", &DecodeMapMediumOverlay},
};

}  // namespace

std::span<const FieldEntry> IncludeMapFields() { return kFields; }

}  // namespace quillmark
