// Small AFP pages for the viewing engine's tests: control sequences, pages of
// given size and content, a page of overlapping marks, and a text metric
// with fixed advances.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewengine/PageModel.h"
#include "tests/support/AfpBuilder.h"
#include "tests/support/IocaFixtures.h"

namespace quillmark::testing::ve {

inline constexpr std::uint32_t MCF = 0xD3AB8A;

// One control sequence; `chained` sets the odd type.
inline Bytes cs(std::uint8_t type, const Bytes& params, bool chained = true)
{
    Bytes out{static_cast<std::uint8_t>(params.size() + 2), static_cast<std::uint8_t>(chained ? (type | 1) : type)};
    return out + params;
}
// A chain: the escape, then the sequences (the last one unchained).
inline Bytes chain(std::vector<Bytes> sequences)
{
    Bytes out{0x2B, 0xD3};
    for (std::size_t k = 0; k < sequences.size(); ++k) {
        Bytes s = sequences[k];
        if (k + 1 == sequences.size())
            s[1] = static_cast<std::uint8_t>(s[1] & 0xFE);
        out = out + s;
    }
    return out;
}
inline Bytes AMI(std::uint16_t i) { return cs(0xC6, be16(i)); }
inline Bytes AMB(std::uint16_t b) { return cs(0xD2, be16(b)); }
// Orientation value of whole degrees.
inline std::uint16_t deg(int degrees) { return static_cast<std::uint16_t>(degrees << 7); }
inline Bytes STO(int inlineDeg, int baselineDeg) { return cs(0xF6, be16(deg(inlineDeg)) + be16(deg(baselineDeg))); }
inline Bytes TRN(const std::string& text) { return cs(0xDA, ebcdic500(text)); }
inline Bytes SCFL(std::uint8_t lid) { return cs(0xF0, Bytes{lid}); }
inline Bytes STC(std::uint16_t color) { return cs(0x74, be16(color) + Bytes{0x00}); }
inline Bytes DIR(std::int16_t length, std::int16_t width)
{
    return cs(0xE4, be16(static_cast<std::uint16_t>(length)) + be16(static_cast<std::uint16_t>(width)) + Bytes{0x00});
}
inline Bytes DBR(std::int16_t length, std::int16_t width)
{
    return cs(0xE6, be16(static_cast<std::uint16_t>(length)) + be16(static_cast<std::uint16_t>(width)) + Bytes{0x00});
}

// Units of 1/1440 inch on both axes (ten inches = 14400 units).
inline Bytes PGD(std::uint32_t width, std::uint32_t height)
{
    return Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(width) + be24(height) + Bytes{0x00, 0x00, 0x00};
}
inline Bytes PTD(std::uint32_t width, std::uint32_t height)
{
    return Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(width) + be24(height) + Bytes{0x00, 0x00};
}
// A map coded font entry: local id, character set and code page names, size in twips.
inline Bytes MCFGroup(std::uint8_t lid, const std::string& charset, const std::string& codepage, std::uint16_t heightTwips)
{
    Bytes triplets = triplet(0x02, Bytes{0x86, 0x00} + name8(charset)) + triplet(0x02, Bytes{0x85, 0x00} + name8(codepage)) +
                     triplet(0x24, Bytes{0x05, lid});
    if (heightTwips != 0)
        triplets = triplets + triplet(0x1F, Bytes{0x05, 0x05} + be16(heightTwips) + be16(0) + Bytes{0x00} + Bytes(5, 0) + Bytes{0x00});
    return be16(static_cast<std::uint16_t>(triplets.size() + 2)) + triplets;
}

// A page of the given size (twips) whose text object holds `ptx`.
inline void AddPage(AfpBuilder& afp, const std::string& name, std::uint32_t width, std::uint32_t height, const Bytes& ptx,
                    const Bytes& mcf = {})
{
    afp.add(sf::BPG, name8(name));
    afp.add(sf::BAG, name8(name));
    if (!mcf.empty())
        afp.add(MCF, mcf);
    afp.add(sf::PGD, PGD(width, height));
    afp.add(sf::PTD, PTD(width, height));
    afp.add(sf::EAG, name8(name));
    afp.add(sf::BPT, name8("PT"));
    afp.add(sf::PTX, ptx);
    afp.add(sf::EPT, name8("PT"));
    afp.add(sf::EPG, name8(name));
}

// A red picture (RGB, 10 twips a point) in an image object whose area
// stands at (x, y) twips.
inline void AddRedImage(AfpBuilder& afp, std::uint32_t x, std::uint32_t y, std::uint16_t width, std::uint16_t height)
{
    Bytes points;
    for (std::uint32_t k = 0; k < std::uint32_t{width} * height; ++k)
        points = points + Bytes{0xFF, 0x00, 0x00};
    using namespace ioca;
    const Bytes segment = Segment(SizeParameter(1440, width, height) + EncodingParameter(0x03) + IdeSize(24) +
                                  IdeStructure(0x01, {8, 8, 8, 0}) + ImageData(points));
    for (const auto& [id, data] : ImageObject(1440, width, height, segment, width * 10u, height * 10u, -1, x, y))
        afp.add(id, data);
}

// A page of 6000 x 6000 twips whose marks overlap in the order of its data
// stream: a green square (a rule) from 1000 to 4000 twips, a red image on
// it from 2000 to 3000, a black label of 24 points at (4200, 4600) that a
// second red image (4000 to 5500 across, 4000 to 5000 down) covers, and a
// black rule on the first image from (2200, 2500) to (2800, 2600).
inline void AddLayeredPage(AfpBuilder& afp)
{
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(MCF, MCFGroup(1, "C0H400N0", "T1V10500", 0));
    afp.add(sf::PGD, PGD(6000, 6000));
    afp.add(sf::PTD, PTD(6000, 6000));
    afp.add(sf::EAG, name8("P1"));
    afp.add(sf::BPT, name8("PT1"));
    afp.add(sf::PTX, chain({STC(0x0004), AMI(1000), AMB(1000), DIR(3000, 3000)}));
    afp.add(sf::EPT, name8("PT1"));
    AddRedImage(afp, 2000, 2000, 100, 100);
    afp.add(sf::BPT, name8("PT2"));
    afp.add(sf::PTX, chain({SCFL(1), AMI(4200), AMB(4600), TRN("MMMM")}));
    afp.add(sf::EPT, name8("PT2"));
    AddRedImage(afp, 4000, 4000, 150, 100);
    afp.add(sf::BPT, name8("PT3"));
    afp.add(sf::PTX, chain({AMI(2200), AMB(2500), DIR(600, 100)}));
    afp.add(sf::EPT, name8("PT3"));
    afp.add(sf::EPG, name8("P1"));
}

// Every character advances 100 twips.
class FixedMetrics : public ITextMetrics {
public:
    double AdvanceTwips(const FontUse*, char32_t) override { return 100.0; }
};

}  // namespace quillmark::testing::ve
