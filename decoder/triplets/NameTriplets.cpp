// X'02' Fully Qualified Name and X'36' Attribute Value: the names of
// resources, objects, fonts, code pages, medium maps, links and attributes.
// Besides their elements they set the names under which the decoder shows and
// registers resources, each kind of name read in its own code page.

#include "decoder/DecoderCore.h"
#include "decoder/NamedCodes.h"
#include "decoder/ObjectTypeNames.h"
#include "decoder/TripletBounds.h"
#include "decoder/TripletRegistry.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quillmark {

namespace {

constexpr std::int32_t kUtf16BE = 1200;
constexpr std::int32_t kEbcdic500 = 500;
constexpr std::int32_t kPc437 = 437;

constexpr NamedCode kFqnTypes[] = {
    {0x01, "x'01' (Replace First GID Name)"},
    {0x07, "x'07' (Font Family Name)"},
    {0x08, "x'08' (Font Typeface Name)"},
    {0x09, "x'09' (MO:DCA Resource Hierarchy Reference)"},
    {0x0A, "x'0A' (Begin Resource Group Reference)"},
    {0x0B, "x'0B' (Attribute GID)"},
    {0x0C, "x'0C' (Process Element GID)"},
    {0x0D, "x'0D' (Begin Page Group Reference)"},
    {0x11, "x'11' (Media Type Reference)"},
    {0x12, "x'12' (Media Destination Reference)"},
    {0x41, "x'41' (Color Management Resource Reference)"},
    {0x48, "x'48' (Metadata Object (MO) Reference)"},
    {0x6E, "x'6E' (Data Object Font Base Font Identifier)"},
    {0x7E, "x'7E' (Data Object Font Linked Font Identifier)"},
    {0x83, "x'83' (Begin Document Reference)"},
    {0x84, "x'84' (Resource Object Reference)"},
    {0x85, "x'85' (Code Page Name Reference)"},
    {0x86, "x'86' (Font Character Set Name Reference)"},
    {0x87, "x'87' (Begin Page Reference)"},
    {0x8D, "x'8D' (Begin Medium Map Reference)"},
    {0x8E, "x'8E' (Coded Font Name Reference)"},
    {0x98, "x'98' (Begin Document Index Reference)"},
    {0xB0, "x'B0' (Begin Overlay Reference)"},
    {0xBE, "x'BE' (Data Object Internal Resource Reference)"},
    {0xCA, "x'CA' (Index Element GID)"},
    {0xCE, "x'CE' (Other Object Data Reference)"},
    {0xDE, "x'DE' (Data Object External Resource Reference)"},
};

// Every "@" a blank, then leading and trailing blanks removed.
std::string CleanName(std::string text)
{
    std::replace(text.begin(), text.end(), '@', ' ');
    return std::string(TrimBlanks(text));
}

void DecodeFullyQualifiedName(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    if (!TripletHolds(d, t, 2))
        return;
    const std::uint8_t type = d.TripletByte(t, 2);
    if (const std::string_view text = NameOfCode(kFqnTypes, type); !text.empty())
        d.AddElement("FQNType", text);
    if (type == 0x48)
        d.bolUnicodeNames = true;
    // Without its format byte the name cannot be read.
    if (!TripletHolds(d, t, 3))
        return;
    const std::uint8_t format = d.TripletByte(t, 3);

    const std::int32_t position = t.At(4);
    const std::int32_t length = t.length - 4;
    auto readIn = [&](std::int32_t codepage) { return d.ReadTextInCodepage(codepage, position, length); };
    const bool containerNames = d.bolCMRContainer || d.bolMOContainer;

    switch (format) {
    case 0x00: {  // a character name
        std::int16_t fqnFormat = 1;
        std::string name;
        // A character name that the input code page would read is read in
        // the encoding of the font that a font map's group declares; the
        // internal identifier (X'BE') is shown with its bytes and keeps it.
        const std::int32_t nameCP = d.NameCodepage();
        switch (type) {
        case 0x0B: name = readIn(d.lngTLECP); break;
        case 0x01:
        case 0xCA: name = readIn(d.bolUnicodeNames || containerNames ? kUtf16BE : nameCP); break;
        case 0xCE: name = readIn(kEbcdic500); break;
        case 0xDE: name = readIn(containerNames ? kUtf16BE : nameCP); break;
        case 0x41: fqnFormat = 4; name = readIn(kPc437); break;
        case 0x85:
        case 0x86:
        case 0x8D:
        case 0x8E: fqnFormat = 2; name = readIn(kEbcdic500); break;
        case 0xBE: fqnFormat = 3; name = d.ReadText(position, length); break;
        default: name = readIn(nameCP); break;
        }
        d.AddElement("FQNFormat", fqnFormat);
        d.AddElement("Content", name);
        if (fqnFormat == 2 || fqnFormat == 3)
            d.AddElement("HexCode", d.ReadHex(position, length));

        const std::string cleaned = CleanName(name);
        switch (type) {
        case 0x0B:
        case 0x01:
        case 0xCA:
        case 0xCE: d.strResourceName = cleaned; break;
        case 0xDE:
            if (d.strSFIdText == "D3 AB C3")  // Map Data Resource
                d.strResourceName = cleaned;
            break;
        case 0x85: d.strCodePageRef = TrimBlanks(name); break;
        case 0x86: d.strCharSetRef = TrimBlanks(name); break;
        case 0x8D: d.strMediumMapRef = TrimBlanks(name); break;
        case 0x8E: d.strCodedFontRef = TrimBlanks(name); break;
        default: break;
        }
        // Colour resource and font or map names are shown as they stand.
        d.AddElement("ShowTripletContent", "FQN: " + (fqnFormat == 2 || fqnFormat == 4 ? name : cleaned));
        break;
    }
    case 0x10: {  // an object identifier
        const std::string objectType = ObjectTypeName(d, position);
        d.AddElement("FQNFormat", std::int16_t{4});
        d.AddElement("HexCode", d.ReadHex(position, length));
        d.AddElement("OIDType", objectType);
        d.AddElement("ShowTripletContent", "OID: " + objectType);
        break;
    }
    case 0x20: {  // a URL
        const std::string url = readIn(kPc437);
        if (d.bolLinkAttributes) {
            d.AddElement("FQNFormat", std::int16_t{5});
            d.AddElement("Hyperlink", url);
            d.AddElement("ShowTripletContent", "URL: " + url);
        } else {
            d.AddElement("FQNFormat", std::int16_t{1});
            d.AddElement("Content", url);
            d.AddElement("HexCode", d.ReadHex(position, length));
            d.AddElement("ShowTripletContent", "FQN: " + url);
        }
        break;
    }
    default:
        break;
    }
}

void DecodeAttributeValue(DecoderCore& d, const TripletFrame& t)
{
    d.AddTripletHeader(t);
    const std::string value = d.ReadTextInCodepage(d.lngTLECP, t.At(4), t.length - 4);
    d.AddElement("Content", value);
    d.AddElement("ShowTripletContent", "Value: " + value);
    if (d.strSFIdText == "D3 A0 90")  // Tag Logical Element: named by attribute and value
        d.strResourceName += " -> " + value;
}

}  // namespace

std::span<const TripletEntry> NameTriplets()
{
    static constexpr TripletEntry kTriplets[] = {
        {0x02, &WithinTriplet<DecodeFullyQualifiedName>},
        {0x36, &WithinTriplet<DecodeAttributeValue>},
    };
    return kTriplets;
}

}  // namespace quillmark
