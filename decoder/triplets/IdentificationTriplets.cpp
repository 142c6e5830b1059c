// Triplets that classify an object or a resource and carry small processing
// options: X'10' Object Classification (the kind of object container), X'18'
// MO:DCA Interchange Set (which may switch the text code page to 500), X'21'
// Resource Object Type / Object Function Set Specification (the kind of
// resource a Begin Resource opens), and X'04' Mapping Option, X'22' Extended
// Resource Local Identifier, X'24' Resource Local ID, X'25' Resource Section
// Number, X'2D' Object Byte Offset, X'43' Descriptor Position, X'45' Media
// Eject Control, X'46' Page Overlay Conditional Processing and X'47' Resource
// Usage Attribute.

#include "codepages/CodepageList.h"
#include "decoder/DecoderCore.h"
#include "decoder/NumberFormat.h"
#include "decoder/ObjectTypeNames.h"
#include "decoder/TripletBounds.h"
#include "decoder/TripletRegistry.h"

#include <string>
#include <string_view>

namespace quillmark {

namespace {

constexpr std::int32_t kPc437 = 437;
constexpr std::int32_t kEbcdic500 = 500;

void DecodeObjectClassification(DecoderCore& d, const TripletFrame& t)
{
    if (t.length < 4) {
        // Too short to classify anything; the run goes on with the next triplet.
        d.AddInvalidTriplet();
        return;
    }
    d.AddTripletHeader(t);
    if (TripletHolds(d, t, 3))
        d.AddElement("ObjectClass", d.TripletByte(t, 3));

    // Structure flags, two bits each: (1,1) 1, (0,1) 2, (1,0) 3, (0,0) none.
    static constexpr std::string_view kFlagNames[] = {"ObjectBOC", "ObjectOEG", "ObjectOCD"};
    for (int pair = 0; pair < 3 && TripletHolds(d, t, 6); ++pair) {
        const bool first = d.ReadBit(t.At(6), 2 * pair);
        const bool second = d.ReadBit(t.At(6), 2 * pair + 1);
        if (first || second)
            d.AddElement(kFlagNames[pair], static_cast<std::int16_t>(first && second ? 1 : second ? 2 : 3));
    }

    // The object identifier with its tag and length byte; a triplet too short
    // to hold one names no object type and no container kind.
    const std::string objectType = ObjectTypeName(d, t.At(8));
    if (TripletHolds(d, t, 8)) {
        d.AddElement("ObjectID", d.ReadHex(t.At(8), d.TripletByte(t, 9) + 2));
        d.AddElement("OIDType", objectType.substr(2, 99));
    }
    d.bolCMRContainer = objectType == ", Color Management Resource (CMR)";
    d.bolMOContainer = objectType == ", Metadata Object (MO)";
    if (objectType.starts_with(", TrueType/OpenType"))
        d.bolUnicodeNames = true;

    // The texts stand in triplets of length 25, 57 and 65 or more. They are
    // fixed-width fields of one byte a character: where the input code page
    // in force is UTF-16BE (a resource whose names a Coded Graphic Character
    // Set Global Identifier declared in UTF-16, as TrueType font resources
    // do), they are read in code page 500.
    if (TripletHolds(d, t, 24)) {
        const std::int32_t inputCodepage = d.lngCurrentCP == kUnicodeCodepage ? kEbcdic500 : d.lngCurrentCP;
        d.AddElement("ObjectTypeName", d.ReadTextInCodepage(inputCodepage, t.At(24), 32));
        const std::int32_t codepage = d.bolCMRContainer ? kPc437 : inputCodepage;
        if (TripletHolds(d, t, 56)) {
            d.AddElement("ObjectVersion", d.ReadTextInCodepage(codepage, t.At(56), 8));
            if (TripletHolds(d, t, 64))
                d.AddElement("ObjectCompany", d.ReadTextInCodepage(codepage, t.At(64), 32));
        }
    }
    d.AddElement("ShowTripletContent", "Object Class");
}

void DecodeInterchangeSet(DecoderCore& d, const TripletFrame& t)
{
    struct InterchangeSet {
        std::int32_t id;
        std::string_view text;
        bool switchesTo500;
    };
    static constexpr InterchangeSet kSets[] = {
        {0x0001, "MO:DCA AFP/A", false},
        {0x0900, "MO:DCA IS/1", false},
        {0x0980, "MO:DCA IS/1 + Function Set(s)", false},
        {0x0C00, "MO:DCA IS/2", false},
        {0x0D00, "MO:DCA IS/3", false},
        {0x0D01, "MO:DCA AFP/A + IS/3", true},
        {0x0D80, "MO:DCA IS/3 + Function Set(s)", true},
    };
    d.AddTripletHeader(t);
    if (TripletHolds(d, t, 2))
        d.AddElement("ISType", d.TripletByte(t, 2));
    if (!TripletHolds(d, t, 3, 2))
        return;
    const std::int32_t id = d.ReadUnsigned(t.At(3), 2);
    d.AddElement("ISID", id);
    for (const auto& set : kSets) {
        if (set.id != id)
            continue;
        d.AddElement("ShowTripletContent", set.text);
        if (set.switchesTo500)
            d.SwitchInputCodepage(kEbcdic500);
        break;
    }
}

void DecodeResourceObjectType(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (d.strSFIdText != "D3 A8 CE") {
        // Outside a Begin Resource: Object Function Set Specification.
        static constexpr LayoutRow kFunctionSet[] = {
            ByteAt("OCAObjType", 2),
            ByteAt("ArchitectureLevel", 3),
            UnsignedAt("DCAFunctionSet", 4, 2),
            UnsignedAt("OCAFunctionSet", 6, 2),
        };
        AddTripletLayout(d, t, kFunctionSet);
        d.AddElement("ShowTripletContent", "Resource type");
        return;
    }
    if (!TripletHolds(d, t, 2))
        return;
    struct ResourceType {
        std::uint8_t type;
        std::int16_t kind;
        std::string_view text;
    };
    static constexpr ResourceType kTypes[] = {
        {0x03, 4, "Resource: Graphics (GOCA) object"},
        {0x05, 4, "Resource: Bar Code (BCOCA) object"},
        {0x06, 4, "Resource: Image (IOCA) object"},
        {0x40, 1, "Resource: Charset"},
        {0x41, 2, "Resource: Codepage"},
        {0x42, 3, "Resource: CodedFont"},
        {0x92, 4, "Resource: Object"},
        {0x9B, 4, "Resource: Presentation Text (PTOCA) object"},
        {0xFB, 5, "Resource: Segment"},
        {0xFC, 6, "Resource: Overlay"},
        {0xFD, 7, "Resource: Pagedef"},
        {0xFE, 8, "Resource: Formdef"},
    };
    const std::uint8_t type = d.TripletByte(t, 2);
    d.AddElement("ResObjType", type);
    for (const auto& entry : kTypes) {
        if (entry.type == type) {
            d.intResourceKind = entry.kind;
            d.AddElement("ShowTripletContent", entry.text);
            break;
        }
    }
}

constexpr LayoutRow kMappingOption[] = {ByteAt("MappingOption", 2)};
constexpr std::string_view kMappingOptionText = "Mapping Option";
constexpr LayoutRow kEjectControl[] = {ByteAt("EjectControl", 3)};
constexpr std::string_view kEjectControlText = "Media ejection";
// The level only in a triplet of length 4 or more.
constexpr LayoutRow kOverlayUsage[] = {ByteAt("OverlayType", 2), ByteAt("Level", 3)};
constexpr std::string_view kOverlayUsageText = "Overlay usage";
constexpr LayoutRow kResourceUsage[] = {ByteAt("Frequency", 2)};
constexpr std::string_view kResourceUsageText = "Resource usage";

// A one-byte value at offset 2, shown in the content text after `Prefix`.
template <const std::string_view& Element, const std::string_view& Prefix>
void DecodeShownByte(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (!TripletHolds(d, t, 2))
        return;
    const std::uint8_t value = d.TripletByte(t, 2);
    d.AddElement(Element, value);
    d.AddElement("ShowTripletContent", std::string(Prefix) + std::to_string(value));
}

constexpr std::string_view kSectionID = "SectionID";
constexpr std::string_view kSectionText = "Font Section: ";
constexpr std::string_view kUseOBP = "UseOBP";
constexpr std::string_view kUseOBPText = "Object area SF: ";

// A resource type and a local identifier of one byte (Resource Local ID) or
// of four, top bit dropped (Extended Resource Local Identifier).
template <std::int32_t IdBytes, const std::string_view& Prefix>
void DecodeResourceLocalId(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (TripletHolds(d, t, 2))
        d.AddElement("ResourceType", d.TripletByte(t, 2));
    if (!TripletHolds(d, t, 3, IdBytes))
        return;
    const std::int32_t id = d.ReadUnsigned(t.At(3), IdBytes);
    if constexpr (IdBytes == 1)
        d.AddElement("LocalID", static_cast<std::uint8_t>(id));
    else
        d.AddElement("LocalID", id);
    d.AddElement("ShowTripletContent", std::string(Prefix) + std::to_string(id));
}

constexpr std::string_view kLocalIdText = "Resource LID: ";
constexpr std::string_view kExtendedLocalIdText = "Ext. resource LID: ";

// The offset of offsets 2 to 5; a triplet of length 7 or more adds the
// high-order bytes of offsets 6 to 9 (bytes the triplet lacks count as 0).
void DecodeObjectByteOffset(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (!TripletHolds(d, t, 2, 4))
        return;
    constexpr double kTwo16 = 65536.0;
    constexpr double kTwo32 = 4294967296.0;
    constexpr double kTwo48 = 281474976710656.0;
    constexpr double kAllBitsSet = 4294967295.0;
    double offset = d.TripletWord(t, 2) * kTwo16 + d.TripletWord(t, 4);
    if (t.length >= 7) {
        offset += d.TripletWord(t, 6) * kTwo48 + d.TripletWord(t, 8) * kTwo32;
        d.AddElement("IndexedObjOffset", offset);
    } else if (offset == kAllBitsSet) {
        d.AddElement("IndexedObjOutside", true);
    } else {
        d.AddElement("IndexedObjOffset", offset);
    }
    d.AddElement("ShowTripletContent", "Object offset: " + FormatNumber(offset, "#,##,##0", UserNumberSeparators()));
}

}  // namespace

std::span<const TripletEntry> IdentificationTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x04, &WithinTriplet<DecodeFixedTriplet<kMappingOption, kMappingOptionText>>},
        {0x10, &WithinTriplet<DecodeObjectClassification>},
        {0x18, &WithinTriplet<DecodeInterchangeSet>},
        {0x21, &WithinTriplet<DecodeResourceObjectType>},
        {0x22, &WithinTriplet<DecodeResourceLocalId<4, kExtendedLocalIdText>>},
        {0x24, &WithinTriplet<DecodeResourceLocalId<1, kLocalIdText>>},
        {0x25, &WithinTriplet<DecodeShownByte<kSectionID, kSectionText>>},
        {0x2D, &WithinTriplet<DecodeObjectByteOffset>},
        {0x43, &WithinTriplet<DecodeShownByte<kUseOBP, kUseOBPText>>},
        {0x45, &WithinTriplet<DecodeFixedTriplet<kEjectControl, kEjectControlText>>},
        {0x46, &WithinTriplet<DecodeFixedTriplet<kOverlayUsage, kOverlayUsageText>>},
        {0x47, &WithinTriplet<DecodeFixedTriplet<kResourceUsage, kResourceUsageText>>},
    };
    return kTriplets;
}

}  // namespace quillmark
