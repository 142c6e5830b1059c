// Small AFP pages for the viewing engine's tests: control sequences, pages of
// given size and content, and a text metric with fixed advances.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewengine/PageModel.h"
#include "tests/support/AfpBuilder.h"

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

// Every character advances 100 twips.
class FixedMetrics : public ITextMetrics {
public:
    double AdvanceTwips(const FontUse*, char32_t) override { return 100.0; }
};

}  // namespace quillmark::testing::ve
