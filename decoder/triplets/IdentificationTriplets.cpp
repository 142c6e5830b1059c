// Triplets that classify an object or a resource: X'10' Object
// Classification (the kind of object container), X'18' MO:DCA Interchange
// Set (which may switch the text code page to 500) and X'21' Resource Object
// Type / Object Function Set Specification (the kind of resource a Begin
// Resource opens).

#include "decoder/DecoderCore.h"
#include "decoder/ObjectTypeNames.h"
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
    d.AddElement("ObjectClass", d.TripletByte(t, 3));

    // Structure flags, two bits each: (1,1) 1, (0,1) 2, (1,0) 3, (0,0) none.
    static constexpr std::string_view kFlagNames[] = {"ObjectBOC", "ObjectOEG", "ObjectOCD"};
    for (int pair = 0; pair < 3; ++pair) {
        const bool first = d.ReadBit(t.At(6), 2 * pair);
        const bool second = d.ReadBit(t.At(6), 2 * pair + 1);
        if (first || second)
            d.AddElement(kFlagNames[pair], static_cast<std::int16_t>(first && second ? 1 : second ? 2 : 3));
    }

    d.AddElement("ObjectID", d.ReadHex(t.At(8), d.TripletByte(t, 9) + 2));
    const std::string objectType = ObjectTypeName(d, t.At(8));
    d.AddElement("OIDType", objectType.substr(2, 99));
    d.bolCMRContainer = objectType == ", Color Management Resource (CMR)";
    d.bolMOContainer = objectType == ", Metadata Object (MO)";
    if (objectType.starts_with(", TrueType/OpenType"))
        d.bolUnicodeNames = true;

    if (t.length >= 25) {
        d.AddElement("ObjectTypeName", d.ReadText(t.At(24), 32));
        const std::int32_t codepage = d.bolCMRContainer ? kPc437 : d.lngCurrentCP;
        if (t.length >= 57) {
            d.AddElement("ObjectVersion", d.ReadTextInCodepage(codepage, t.At(56), 8));
            if (t.length >= 65)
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
    d.AddElement("ISType", d.TripletByte(t, 2));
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
        d.AddElement("OCAObjType", d.TripletByte(t, 2));
        d.AddElement("ArchitectureLevel", d.TripletByte(t, 3));
        d.AddElement("DCAFunctionSet", d.TripletWord(t, 4));
        d.AddElement("OCAFunctionSet", d.TripletWord(t, 6));
        d.AddElement("ShowTripletContent", "Resource type");
        return;
    }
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

}  // namespace

std::span<const TripletEntry> IdentificationTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x10, &DecodeObjectClassification},
        {0x18, &DecodeInterchangeSet},
        {0x21, &DecodeResourceObjectType},
    };
    return kTriplets;
}

}  // namespace quillmark
