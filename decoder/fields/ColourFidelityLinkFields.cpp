// Colour attribute tables, presentation fidelity, index and link elements:
// CAT, PFC, IEL and LLE.

#include "decoder/DecoderCore.h"
#include "decoder/FieldRegistry.h"
#include "decoder/fields/FieldLayout.h"

#include <cmath>

namespace quillmark {

namespace {

// ---- CAT ------------------------------------------------------------------

// The bytes of a colour group up to its blue bit count, which every group holds.
constexpr std::int32_t kColourGroupHeader = 10;
constexpr std::uint8_t kColourEntryGroup = 1;

// The whole bytes that a component of `bits` bits takes: none for 0 bits, one
// for 1 to 8, two for 9 to 16, and so on.
std::int32_t ComponentBytes(std::int32_t bits) { return bits <= 0 ? 0 : (bits - 1) / 8 + 1; }

struct ColourEntryLayout {
    std::int32_t startIndex;
    std::int32_t redBytes;
    std::int32_t greenBytes;
    std::int32_t blueBytes;
};

void AddColourEntry(DecoderCore& d, const ColourEntryLayout& layout, std::int32_t k, std::int32_t p)
{
    const auto number = static_cast<std::int16_t>(k + 1);
    d.AddElement("BeginColor", number);
    d.AddElement("ColorIndex", layout.startIndex + k);
    d.AddElement("IntensityRed", d.ReadUnsigned(p, layout.redBytes));
    d.AddElement("Intensity", std::int16_t{0});
    d.AddElement("IntensityGreen", d.ReadUnsigned(p + layout.redBytes, layout.greenBytes));
    d.AddElement("Intensity", std::int16_t{0});
    d.AddElement("IntensityBlue", d.ReadUnsigned(p + layout.redBytes + layout.greenBytes, layout.blueBytes));
    d.AddElement("Intensity", std::int16_t{0});
    d.AddElement("EndColor", number);
}

// "RedBits", "GreenBits" and "BlueBits", each followed by its "Steps".
void AddBitCounts(DecoderCore& d, std::int32_t base)
{
    static constexpr std::string_view kNames[] = {"RedBits", "GreenBits", "BlueBits"};
    for (std::int32_t i = 0; i < 3; ++i) {
        const std::uint8_t bits = d.ReadByte(base + 7 + i);
        d.AddElement(kNames[i], static_cast<std::int16_t>(bits));
        d.AddElement("Steps", std::pow(2.0, bits));
    }
}

// A group of type 1 lists its colour entries of E bytes each from offset 11,
// as long as an entry begins inside the group.
void AddColourEntries(DecoderCore& d, std::int32_t base, std::int32_t length)
{
    d.AddElement("ColorSpace", d.ReadByte(base + 3));
    const ColourEntryLayout layout{d.ReadUnsigned(base + 4, 3), ComponentBytes(d.ReadByte(base + 7)),
                                   ComponentBytes(d.ReadByte(base + 8)), ComponentBytes(d.ReadByte(base + 9))};
    AddBitCounts(d, base);
    // An entry size of 0 holds no entries (and would never advance).
    const std::int32_t entrySize = d.ReadByte(base + 10);
    if (entrySize == 0)
        return;
    for (std::int32_t k = 0; 11 + k * entrySize < length; ++k)
        AddColourEntry(d, layout, k, base + 11 + k * entrySize);
}

// Any other type describes a colour table by its bit counts.
void AddColourTableDescription(DecoderCore& d, std::int32_t base)
{
    d.AddElement("ColorMixing", d.ReadBit(base + 2, 0));
    d.AddElement("ColorSpace", d.ReadByte(base + 3));
    const std::int32_t allBits = d.ReadByte(base + 7) + d.ReadByte(base + 8) + d.ReadByte(base + 9);
    d.AddElement("ColorCount", std::pow(2.0, allBits));
    d.AddElement("StartIndex", d.ReadUnsigned(base + 4, 3));
    AddBitCounts(d, base);
}

void DecodeColorAttributeTable(DecoderCore& d)
{
    const std::int32_t data = d.lngPos;
    d.AddElement("ResetColorTable", d.ReadBit(data, 1));
    d.AddElement("LCTID", d.ReadByte(data + 1));
    d.lngPos = data + 3;
    for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
        const std::int32_t base = d.lngPos;
        const std::int32_t length = d.ReadByte(base);
        const std::uint8_t type = d.ReadByte(base + 1);
        AddRepetitionMark(d, "BeginRepetition", r);
        d.AddElement("Length", length);
        d.AddElement("Type", type);
        if (type == kColourEntryGroup)
            AddColourEntries(d, base, length);
        else
            AddColourTableDescription(d, base);
        AddRepetitionMark(d, "EndRepetition", r);
        // A group too short for its own header (a length of 0 would never
        // advance) ends the table; its "Length" shows why.
        if (length < kColourGroupHeader)
            break;
        d.lngPos = base + length;
    }
}

// ---- PFC, IEL ------------------------------------------------------------------

// The flags stand in the second byte of the 4-byte fixed part.
void DecodePresentationFidelityControl(DecoderCore& d)
{
    const std::int32_t data = d.lngPos;
    d.AddElement("ResetFidelity", static_cast<std::int16_t>(d.ReadBit(data + 1, 0) ? 2 : 1));
    d.DecodeTripletsFrom(data + 4);
}

// ---- LLE --------------------------------------------------------------------------

constexpr std::int16_t kHyperlinkLinkType = 1;
constexpr std::int16_t kLinkAttributesGroup = 3;

// Sets the link-target flag for the triplets of one group and clears it after.
class LinkAttributesScope {
public:
    LinkAttributesScope(DecoderCore& d, bool on) : d_(d) { d_.bolLinkAttributes = on; }
    ~LinkAttributesScope() { d_.bolLinkAttributes = false; }
    LinkAttributesScope(const LinkAttributesScope&) = delete;
    LinkAttributesScope& operator=(const LinkAttributesScope&) = delete;

private:
    DecoderCore& d_;
};

void DecodeLinkLogicalElement(DecoderCore& d)
{
    const std::int32_t data = d.lngPos;
    const auto linkType = static_cast<std::int16_t>(d.ReadByte(data));
    d.AddElement("LinkType", linkType);
    d.lngPos = data + 2;
    for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
        const std::int32_t base = d.lngPos;
        const std::int32_t length = d.ReadUnsigned(base, 2);
        const std::int32_t last = base + length - 1;
        const auto groupType = static_cast<std::int16_t>(d.ReadByte(base + 2));
        AddRepetitionMark(d, "BeginRepetitionTRP", r);
        d.AddElement("Length", length);
        d.AddElement("GroupType", groupType);
        // The next group starts where the triplets end (at least 3 bytes on).
        d.lngPos = base + 3;
        if (d.lngPos < last) {
            const LinkAttributesScope scope(d, linkType == kHyperlinkLinkType && groupType == kLinkAttributesGroup);
            d.DecodeTriplets(last);
        }
        AddRepetitionMark(d, "EndRepetitionTRP", r);
    }
}

}  // namespace

std::span<const FieldEntry> ColourFidelityLinkFields()
{
    static constexpr FieldEntry kFields[] = {
        {0xB0, 0x77, "CAT", "Color Attribute Table", &DecodeColorAttributeTable},
        {0xB2, 0x88, "PFC", "Presentation Fidelity Control", &DecodePresentationFidelityControl},
        {0xB2, 0xA7, "IEL", "Index Element", &DecodeTripletsOnly<0>},
        {0xB4, 0x90, "LLE", "Link Logical Element", &DecodeLinkLogicalElement},
    };
    return kFields;
}

}  // namespace quillmark
