// The map fields of type X'AB' (of environment groups, form maps and page
// maps), the invoke fields IDM and IMM, and the count fields of type X'AA'.
//
// Most map fields are lists of repeating groups, each a 2-byte length and
// triplets. Maps that name coded fonts, code pages, character sets, objects
// or overlays in their triplets, and the invoke fields, register those
// resources as references, except inside a resource group. The Font Name Map
// of type X'AB' is a family of its own.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/ResourceReference.h"
#include "decoder/TripletRun.h"
#include "decoder/fields/FieldLayout.h"

#include <algorithm>
#include <span>
#include <string>

namespace quillmark {

namespace {

constexpr std::uint8_t kCount = 0xAA;
constexpr std::uint8_t kMap = 0xAB;

// ---- Count fields ----

template <const char* countName>
void DecodeCount(DecoderCore& d)
{
    d.AddElement(countName, d.ReadUnsigned(d.lngPos, 2));
}

constexpr char kLineDescriptorCount[] = "LNDCount";
constexpr char kFixedDataSize[] = "FixedDataSize";

// ---- Repeating groups of triplets ----

// What a map does around each group's triplets.
enum class GroupNames {
    Kept,        // names set by the triplets stay for later fields
    References,  // the group's object and font names are registered
    Overlay,     // the group's overlay name is registered
};

// Each group: "BeginRepetitionTRP", "Length", its triplets, "EndRepetitionTRP".
// The next group begins where the triplets end (2 bytes on for a group too
// short for a triplet), so every group moves on by at least 2 bytes.
// The local identifier that a group's Resource Local Identifier triplet
// (X'24') gives a coded font (resource type X'05'), or -1.
std::int32_t FontLocalIdOfGroup(const DecoderCore& d, std::int32_t first, std::int32_t last)
{
    constexpr std::uint8_t kResourceLocalId = 0x24;
    constexpr std::uint8_t kCodedFont = 0x05;
    std::int32_t localId = -1;
    ForEachTripletOfRun(d, first, last, [&](const TripletFrame& t) {
        if (localId < 0 && t.id == kResourceLocalId && t.length >= 4 && t.At(3) <= last &&
            d.ReadByte(t.At(2)) == kCodedFont)
            localId = d.ReadByte(t.At(3));
    });
    return localId;
}

// fontMap: the groups map fonts, whose X'01' triplets name the fonts' own
// encodings (see DecoderCore::fontEncodings).
template <GroupNames names, bool dataResource = false, bool fontMap = false>
void DecodeTripletGroups(DecoderCore& d)
{
    std::int16_t number = 0;
    while (d.lngPos < d.lngEnd) {
        ++number;
        if constexpr (names == GroupNames::References) {
            d.strResourceName.clear();
            d.strCodedFontRef.clear();
            d.strCodePageRef.clear();
            d.strCharSetRef.clear();
        }
        d.AddElement("BeginRepetitionTRP", number);
        if constexpr (names == GroupNames::Overlay)
            d.strResourceName.clear();

        const std::int32_t groupStart = d.lngPos;
        const std::int32_t length = d.ReadUnsigned(groupStart, 2);
        d.AddElement("Length", length);
        d.lngPos = groupStart + 2;
        // A group that claims more bytes than the field has ends with the field.
        const std::int32_t groupEnd = std::min(groupStart + length - 1, d.lngEnd);
        d.bolFontMapGroup = fontMap;
        // The group's names are read in the encoding it declares, wherever
        // its X'01' triplet stands (DeclaredCodepage).
        d.lngGroupFontCP = fontMap ? CodepageOfTripletRun(d, d.lngPos, groupEnd) : 0;
        d.DecodeTriplets(groupEnd);
        d.bolFontMapGroup = false;
        if constexpr (fontMap) {
            const std::int32_t localId = FontLocalIdOfGroup(d, groupStart + 2, groupEnd);
            if (localId >= 0 && d.lngCPAutoDetect >= 1)
                d.SetFontEncoding(static_cast<std::uint8_t>(localId), d.lngGroupFontCP);
        }
        d.lngGroupFontCP = 0;

        if constexpr (names == GroupNames::References) {
            if (!d.strResourceName.empty())
                d.AddExternalResource(resource_kind::kObject, d.strResourceName);
            if (!d.strCodedFontRef.empty())
                d.AddExternalResource(resource_kind::kCodedFont, d.strCodedFontRef);
            if (!d.strCodePageRef.empty())
                d.AddExternalResource(resource_kind::kCodePage, d.strCodePageRef);
            if (!d.strCharSetRef.empty())
                d.AddExternalResource(resource_kind::kFontCharacterSet, d.strCharSetRef);
        }
        if constexpr (dataResource)
            d.ClearContainerKinds();
        if constexpr (names == GroupNames::Overlay) {
            if (!d.strResourceName.empty())
                d.AddExternalResource(resource_kind::kOverlay, d.strResourceName);
        }
        d.AddElement("EndRepetitionTRP", number);
    }
}

// One repeating group whose length field is stepped over; the triplets run to
// the end of the field.
constexpr FieldDecoder DecodeSingleGroup = &DecodeTripletsOnly<2>;

// ---- Invoke fields ----

void DecodeInvokeDataMap(DecoderCore& d)
{
    const std::int32_t start = d.lngPos;
    d.AddElement("Name", d.ReadText(start, 8));
    d.strResourceName = TrimBlanks(d.ReadName(start));
    d.AddShowResName();
    d.AddExternalResource(resource_kind::kDataMap, d.strResourceName);
}

void DecodeInvokeMediumMap(DecoderCore& d)
{
    d.DecodeNameAndTriplets(8);
    d.AddExternalResource(resource_kind::kMediumMap, d.strResourceName);
}

// ---- Map Suppression ----

void DecodeMapSuppression(DecoderCore& d)
{
    constexpr std::int32_t kGroupLength = 10;
    std::int16_t number = 0;
    for (; d.lngPos < d.lngEnd; d.lngPos += kGroupLength) {
        ++number;
        d.AddElement("BeginRepetition", number);
        d.AddElement("Length", static_cast<std::int16_t>(kGroupLength));
        d.AddElement("Name", d.ReadName(d.lngPos));
        d.AddElement("ID", d.ReadUnsigned(d.lngPos + 9, 1));
        d.AddElement("EndRepetition", number);
    }
}

constexpr FieldEntry kFields[] = {
    {kCount, 0xE7, "LNC", "Line Descriptor Count", &DecodeCount<kLineDescriptorCount>},
    {kCount, 0xEC, "FDS", "Fixed Data Text Size", &DecodeCount<kFixedDataSize>},
    {kMap, 0x77, "MCA", "Map Color Attribute Table", &DecodeTripletGroups<GroupNames::Kept>},
    {kMap, 0x88, "MMT", "Map Media Type", &DecodeTripletGroups<GroupNames::Kept>},
    {kMap, 0x8A, "MCF-2", "Map Coded Font [Newer Format 2]", &DecodeTripletGroups<GroupNames::References, false, true>, nullptr,
     "MCF"},
    {kMap, 0x92, "MCD", "Map Container Data", DecodeSingleGroup},
    {kMap, 0x9B, "MPT", "Map Presentation Text", DecodeSingleGroup},
    {kMap, 0xAF, "MPG", "Map Page", DecodeSingleGroup},
    {kMap, 0xBB, "MGO", "Map Graphics Object", DecodeSingleGroup},
    {kMap, 0xC3, "MDR", "Map Data Resource", &DecodeTripletGroups<GroupNames::References, true, true>},
    {kMap, 0xCA, "IDM", "Invoke Data Map", &DecodeInvokeDataMap},
    {kMap, 0xCC, "IMM", "Invoke Medium Map", &DecodeInvokeMediumMap},
    {kMap, 0xCD, "MMD", "Map Media Destination", &DecodeTripletGroups<GroupNames::Kept>},
    {kMap, 0xD8, "MPO", "Map Page Overlay", &DecodeTripletGroups<GroupNames::Overlay>},
    {kMap, 0xEA, "MSU", "Map Suppression", &DecodeMapSuppression},
    {kMap, 0xEB, "MBC", "Map Bar Code Object", DecodeSingleGroup},
    {kMap, 0xFB, "MIO", "Map Image Object", DecodeSingleGroup},
};
static_assert(std::size(kFields) == 17);

}  // namespace

std::span<const FieldEntry> MapInvokeCountFields() { return kFields; }

}  // namespace quillmark
