// Bar code objects for the viewing engine's tests: descriptors, data fields
// and pages that hold bar code objects. Every length is in twips (units of
// 1/1440 inch).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/AfpBuilder.h"
#include "tests/viewengine/ViewEngineFixtures.h"

namespace quillmark::testing::ve {

inline constexpr std::uint32_t BBC = 0xD3A8EB, EBC = 0xD3A9EB, BDD = 0xD3A6EB, BDA = 0xD3EEEB, MBC = 0xD3ABEB;
inline constexpr std::uint32_t OBD = 0xD3A66B, OBP = 0xD3AC6B;

struct Descriptor {
    std::uint8_t type = 0x11, modifier = 0x02;
    std::uint16_t spaceWidth = 0, spaceHeight = 0;  // 0: the object area's
    std::uint16_t symbolWidth = 0;
    std::uint16_t color = 0xFFFF;
    std::uint8_t moduleMils = 0xFF;
    std::uint16_t elementHeight = 0xFFFF;
    std::uint8_t heightMultiplier = 1;
    std::uint16_t ratio = 0xFFFF;
};

inline Bytes BDDData(const Descriptor& d)
{
    return Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be16(d.spaceWidth) + be16(d.spaceHeight) +
           be16(d.symbolWidth) + Bytes{d.type, d.modifier, 0xFF} + be16(d.color) + Bytes{d.moduleMils} +
           be16(d.elementHeight) + Bytes{d.heightMultiplier} + be16(d.ratio);
}

// Flags: X'80' no interpretation, X'40' above, X'20' below, X'10' asterisks,
// X'04' symbol suppressed, X'02' blanks suppressed.
inline Bytes BDAData(std::uint8_t flags, std::uint16_t x, std::uint16_t y, const Bytes& data)
{
    return Bytes{flags} + be16(x) + be16(y) + data;
}

// The parameters in front of a QR code's data: EBCDIC data, automatic
// version, error correction level M.
inline Bytes QrParameters() { return Bytes{0x80, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}; }

struct BarCodeObject {
    std::uint32_t x = 1440, y = 1440;            // area origin on the page
    std::uint32_t width = 4320, height = 2160;   // area size
    std::uint16_t orientation = 0;               // degrees
    Descriptor descriptor;
    std::vector<Bytes> data;                     // one BDA field each
    bool withDescriptor = true;
    std::uint8_t mapping = 0x00;
};

inline void AddBarCodeObject(AfpBuilder& afp, const BarCodeObject& o)
{
    afp.add(BBC, name8("BC1"));
    afp.add(sf::BOG, name8("BC1"));
    afp.add(OBD, triplet(0x4B, Bytes{0x00, 0x00} + be16(14400) + be16(14400)) +
                     triplet(0x4C, Bytes{0x02} + be24(o.width) + be24(o.height)));
    afp.add(OBP, Bytes{0x01, 23} + be24(o.x) + be24(o.y) + be16(deg(o.orientation)) +
                     be16(deg((o.orientation + 90) % 360)) + Bytes{0x00} + be24(0) + be24(0) + be16(0) +
                     be16(deg(90)) + Bytes{0x00});
    const Bytes mapping = triplet(0x04, Bytes{o.mapping});
    afp.add(MBC, be16(static_cast<std::uint16_t>(mapping.size() + 2)) + mapping);
    if (o.withDescriptor)
        afp.add(BDD, BDDData(o.descriptor));
    afp.add(sf::EOG, name8("BC1"));
    for (const Bytes& bda : o.data)
        afp.add(BDA, bda);
    afp.add(EBC, name8("BC1"));
}

// A page of the given size that holds the bar code objects.
inline void AddBarCodePage(AfpBuilder& afp, std::uint32_t width, std::uint32_t height,
                           const std::vector<BarCodeObject>& objects)
{
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, PGD(width, height));
    afp.add(sf::EAG, name8("P1"));
    for (const BarCodeObject& o : objects)
        AddBarCodeObject(afp, o);
    afp.add(sf::EPG, name8("P1"));
}

}  // namespace quillmark::testing::ve
