// Triplets of objects, fonts, locales and colour management: X'89' Object
// Reference Qualifier, X'8A' XML Name, X'8B' Data-Object Font Descriptor,
// X'8C' Locale Selector, X'8F' MO:DCA Function Set, X'91' Color Management
// Resource Descriptor, X'94' Data Encryption, X'95' Rendering Intent, X'97'
// Device Appearance, X'9A' Image Resolution, X'9C' Object Container
// Presentation Space Size, X'9D' Keep Group Together and X'FF' Triplet
// Extender.

#include "decoder/triplets/TripletLayout.h"

#include <string>

namespace quillmark {

namespace {

// Locale codes are ASCII letters whatever the input code page.
constexpr std::int32_t kLocaleCodepage = 1252;
constexpr std::int32_t kLocaleCodeLength = 8;
constexpr std::int32_t kLocaleVariantOffset = 36;
// The encryption record follows the fixed fields of a triplet this long.
constexpr std::int32_t kEncryptionRecordLength = 8;
constexpr std::int32_t kEncryptionRecordOffset = 4;
// A presentation space size this long carries its units and extents.
constexpr std::int32_t kPresentationSpaceExtentLength = 6;
// The data-object font's architecture: TrueType / OpenType.
constexpr int kTrueTypeArchitecture = 3;
constexpr int kTwipsPerInch = 1440;

constexpr LayoutRow kObjectReferenceRows[] = {BitAt("UseGivenReference", 3, 0)};
constexpr LayoutRow kFunctionSetRows[] = {UnsignedAt("DCAFunctionSet", 4, 2)};
constexpr LayoutRow kCmrDescriptorRows[] = {ByteAt("CMRProcMode", 3), ByteAt("CMRScope", 4)};
constexpr LayoutRow kRenderingIntentRows[] = {
    ByteAt("IOCARI", 4),
    ByteAt("OCRI", 5),
    ByteAt("PTOCARI", 6),
    ByteAt("GOCARI", 7),
};
constexpr LayoutRow kDeviceAppearanceRows[] = {UnsignedAt("CMRDevApp", 3, 2)};
constexpr LayoutRow kImageResolutionRows[] = {
    ByteAt("UnitBaseX", 4),
    ByteAt("UnitBaseY", 5),
    UnsignedAt("ObjectBaseUnitsX", 6, 2),
    UnsignedAt("ObjectBaseUnitsY", 8, 2),
};
constexpr LayoutRow kKeepGroupRows[] = {ByteAt("KeepGroup", 4)};

constexpr TripletLayout kObjectReference{kObjectReferenceRows, "Object reference"};
constexpr TripletLayout kFunctionSet{kFunctionSetRows, "Function Set"};
constexpr TripletLayout kCmrDescriptor{kCmrDescriptorRows, "CMR descriptor"};
constexpr TripletLayout kRenderingIntent{kRenderingIntentRows, "Rendering intent"};
constexpr TripletLayout kDeviceAppearance{kDeviceAppearanceRows, "Device appearance"};
constexpr TripletLayout kImageResolution{kImageResolutionRows, "Image resolution"};
constexpr TripletLayout kKeepGroupTogether{kKeepGroupRows, "Keep group together"};
constexpr TripletLayout kTripletExtender{kKeepGroupRows, "Triplet Extender"};

void DecodeXmlName(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::string name = d.ReadText(t.At(4), TripletBytesFrom(t, 4));
    d.AddElement("XMLName", name);
    d.AddElement("ShowTripletContent", "XML: " + name);
}

void AddFontRotation(DecoderCore& d, std::int32_t base) { AddCharacterRotation(d, d.ReadByte(base + 8)); }

constexpr LayoutRow kDataObjectFontRows[] = {
    BitAt("MICRFont", 2, 0),
    BitAt("MustEmbedFont", 2, 1),
    ConstantInteger("FontArchitecture", kTrueTypeArchitecture),
    UnsignedRatioAt("FontHeight", 4, 2, kTwipsPerInch),
    UnsignedRatioAt("FontWidth", 6, 2, kTwipsPerInch),
    CustomRow(&AddFontRotation),
    UnsignedAt("EncodingEnv", 10, 2),
    UnsignedAt("EncodingID", 12, 2),
};
constexpr TripletLayout kDataObjectFont{kDataObjectFontRows, "Font descriptor"};

void DecodeLocaleSelector(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::uint8_t flags = d.TripletByte(t, 3);
    auto code = [&](std::int32_t offset) {
        return d.ReadTextInCodepage(kLocaleCodepage, t.At(offset), kLocaleCodeLength);
    };
    d.AddElement("LocLangFlag", (flags & 0x70) / 16.0);
    d.AddElement("LocLangCode", code(4));
    d.AddElement("LocScriptFlag", (flags & 0x08) != 0);
    d.AddElement("LocScriptCode", code(12));
    d.AddElement("LocRegionFlag", static_cast<std::int16_t>(flags & 0x07));
    d.AddElement("LocRegionCode", code(20));
    // The variant code only when the triplet holds all its bytes.
    if (t.length >= kLocaleVariantOffset + kLocaleCodeLength)
        d.AddElement("LocVariantCode", code(kLocaleVariantOffset));
    d.AddElement("ShowTripletContent", "Locale selection");
}

constexpr LayoutRow kEncryptionRows[] = {
    BitAt("Encrypted", 2, 0),
    ByteAt("EncrAlg", 4),
    ByteAt("EncrMod", 5),
    ByteAt("EncrFormat", 7),
};

void DecodeDataEncryption(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    AddLayout(d, t.start, kEncryptionRows);
    if (t.length >= kEncryptionRecordLength)
        d.AddElement("EncrRecord", d.ReadHex(t.At(kEncryptionRecordOffset), t.length - kEncryptionRecordOffset));
    d.AddElement("ShowTripletContent", "Data encryption");
}

constexpr LayoutRow kPresentationSpaceExtentRows[] = {
    ByteAt("UnitBaseX", 5),
    ByteAt("UnitBaseY", 6),
    UnsignedAt("ObjectBaseUnitsX", 7, 2),
    UnsignedAt("ObjectBaseUnitsY", 9, 2),
    UnsignedAt("ObjectSizeX", 11, 3),
    UnsignedAt("ObjectSizeY", 14, 3),
};

void DecodePresentationSpaceSize(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    d.AddElement("PDFSize", d.TripletByte(t, 4));
    if (t.length >= kPresentationSpaceExtentLength)
        AddLayout(d, t.start, kPresentationSpaceExtentRows);
    d.AddElement("ShowTripletContent", "Object Size");
}

}  // namespace

std::span<const TripletEntry> ObjectFontLocaleTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x89, &DecodeTripletLayout<kObjectReference>},
        {0x8A, &DecodeXmlName},
        {0x8B, &DecodeTripletLayout<kDataObjectFont>},
        {0x8C, &DecodeLocaleSelector},
        {0x8F, &DecodeTripletLayout<kFunctionSet>},
        {0x91, &DecodeTripletLayout<kCmrDescriptor>},
        {0x94, &DecodeDataEncryption},
        {0x95, &DecodeTripletLayout<kRenderingIntent>},
        {0x97, &DecodeTripletLayout<kDeviceAppearance>},
        {0x9A, &DecodeTripletLayout<kImageResolution>},
        {0x9C, &DecodePresentationSpaceSize},
        {0x9D, &DecodeTripletLayout<kKeepGroupTogether>},
        {0xFF, &DecodeTripletLayout<kTripletExtender>},
    };
    return kTriplets;
}

}  // namespace quillmark
