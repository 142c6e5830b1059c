// Graphics objects (GOCA) for the viewing engine's tests: drawing orders, a
// graphics data descriptor and a page that holds one graphics object.
#pragma once

#include <cstdint>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/viewengine/ViewEngineFixtures.h"

namespace quillmark::testing::gfx {

// Builds graphics drawing orders as bytes and wraps them in the structured fields of an object and
// a page. The order builders return plain byte strings, which a test joins with + or cat and may
// cut with Fields into the data of several Graphics Data fields. Those go into a GraphicsObject,
// which AddGraphics writes field by field and AddGraphicsPage surrounds with a page. Nothing is
// shared but the AfpBuilder passed in, so the order of its add calls is the order of the fields.
// Bad values are not rejected, which lets tests write malformed data.
inline constexpr std::uint32_t GDD = 0xD3A6BB, MGO = 0xD3ABBB, OBD = 0xD3A66B, OBP = 0xD3AC6B;
inline constexpr std::uint32_t IOB = 0xD3AFC3;

// Two's complement in two bytes: -100 becomes FF 9C. A value outside -32768 to 32767 wraps without
// notice.
inline Bytes s16(int value) { return be16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
inline Bytes pt(int x, int y) { return s16(x) + s16(y); }
inline Bytes pts(std::initializer_list<std::pair<int, int>> points)
{
    Bytes out;
    for (const auto& [x, y] : points)
        out = out + pt(x, y);
    return out;
}

// A long order: code, length, parameters.
inline Bytes order(std::uint8_t code, const Bytes& params)
{
    // The length is one byte, so the parameters may take up to 255 bytes. 63 points (252 bytes)
    // fit; 64 make 256, the length wraps to 0 and a reader would take the points for orders.
    return Bytes{code, static_cast<std::uint8_t>(params.size())} + params;
}
// A two-byte order.
inline Bytes order2(std::uint8_t code, std::uint8_t value) { return Bytes{code, value}; }

inline Bytes GLINE(std::initializer_list<std::pair<int, int>> points) { return order(0xC1, pts(points)); }
// Has no start point of its own, unlike GLINE: the line goes on from the current position, which
// GSCP can set.
inline Bytes GCLINE(std::initializer_list<std::pair<int, int>> points) { return order(0x81, pts(points)); }
inline Bytes GSCP(int x, int y) { return order(0x21, pt(x, y)); }
inline Bytes GBOX(int x0, int y0, int x1, int y1, std::optional<int> round = {})
{
    Bytes p = Bytes{0x00, 0x00} + pt(x0, y0) + pt(x1, y1);
    // A radius of 0 still writes the four extra bytes (14 instead of 10), so it differs from
    // leaving the argument out. One value serves both axes of the corner.
    if (round)
        p = p + be16(static_cast<std::uint16_t>(*round)) + be16(static_cast<std::uint16_t>(*round));
    return order(0xC0, p);
}
inline Bytes GSAP(int p, int q, int r, int s) { return order(0x22, pt(p, q) + pt(r, s)); }
// Multiplier in 1/256.
inline Bytes GFARC(int cx, int cy, int multiplier256) { return order(0xC7, pt(cx, cy) + be16(static_cast<std::uint16_t>(multiplier256))); }
// Degrees as a 16.16 fixed-point number: 22.5 gives 22 = X'0016' and 0.5 * 65536 = X'8000', so 00
// 16 80 00. The fraction is truncated. Degrees must not be negative, since the conversion to
// unsigned has no defined result then.
inline Bytes angle(double degrees)
{
    const auto whole = static_cast<std::uint32_t>(degrees);
    const auto fraction = static_cast<std::uint32_t>((degrees - whole) * 65536.0);
    return be32((whole << 16) | fraction);
}
inline Bytes GPARC(int x, int y, int cx, int cy, int multiplier256, double start, double sweep)
{
    // The multiplier is in 1/256 as in GFARC, so 256 means 1; the start and sweep are in degrees.
    // The parameters come to 18 bytes.
    return order(0xE3, pt(x, y) + pt(cx, cy) + be16(static_cast<std::uint16_t>(multiplier256)) + angle(start) + angle(sweep));
}
inline Bytes GARC(int x0, int y0, int x1, int y1, int x2, int y2) { return order(0xC6, pt(x0, y0) + pt(x1, y1) + pt(x2, y2)); }
inline Bytes GFLT(std::initializer_list<std::pair<int, int>> points) { return order(0xC5, pts(points)); }
inline Bytes GCBEZ(std::initializer_list<std::pair<int, int>> points) { return order(0xE5, pts(points)); }
// The offsets go in as given, so the caller encodes them.
inline Bytes GRLINE(int x, int y, const Bytes& offsets) { return order(0xE1, pt(x, y) + offsets); }
inline Bytes GMRK(std::initializer_list<std::pair<int, int>> points) { return order(0xC2, pts(points)); }
// The point takes four of the 255 parameter bytes, which leaves room for 251 characters.
inline Bytes GCHST(int x, int y, const std::string& text) { return order(0xC3, pt(x, y) + ebcdic500(text)); }
inline Bytes GSCC(int width, int height) { return order(0x33, pt(width, height)); }
// The angle is a direction given as a point, not degrees as in GPARC.
inline Bytes GSCA(int x, int y) { return order(0x34, pt(x, y)); }
inline Bytes GSLW(std::uint8_t width) { return order2(0x19, width); }
inline Bytes GSFLW(std::uint8_t whole, std::uint8_t fraction) { return order(0x11, Bytes{whole, fraction}); }
inline Bytes GSLT(std::uint8_t type) { return order2(0x18, type); }
inline Bytes GSCOL(std::uint8_t color) { return order2(0x0A, color); }
// Two bytes of colour in a long order, where GSCOL has one byte in a two-byte order.
inline Bytes GSECOL(std::uint16_t color) { return order(0x26, be16(color)); }
inline Bytes GSPT(std::uint8_t symbol) { return order2(0x28, symbol); }
inline Bytes GSMT(std::uint8_t symbol) { return order2(0x29, symbol); }
inline Bytes GSMC(int width, int height) { return order(0x37, pt(width, height)); }
// RGB process colour.
inline Bytes GSPCOL(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return order(0xB2, Bytes{0x00, 0x01, 0, 0, 0, 0, 8, 8, 8, 0, r, g, b});
}
// Begin area: boundary lines drawn, filled by the non-zero winding rule.
inline Bytes GBAR(bool boundary = false, bool winding = false)
{
    // GBAR(true, true) gives 68 60.
    return order2(0x68, static_cast<std::uint8_t>((boundary ? 0x40 : 0) | (winding ? 0x20 : 0)));
}
// A long order with no parameters still has its length byte: 60 00.
inline Bytes GEAR() { return order(0x60, {}); }
inline Bytes GBIMG(int x, int y, std::uint16_t width, std::uint16_t height)
{
    return order(0xD1, pt(x, y) + Bytes{0x00, 0x00} + be16(width) + be16(height));
}
// An image of more than 255 bytes needs several of these between GBIMG and GEIMG.
inline Bytes GIMD(const Bytes& data) { return order(0x92, data); }
inline Bytes GEIMG() { return order(0x93, {}); }

inline Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out = out + part;
    return out;
}

// A graphics data descriptor: units of 1/1440 inch (one unit is one twip),
// the window (left, right, bottom, top) and further parameters.
inline Bytes Descriptor(int left, int right, int bottom, int top, const Bytes& more = {}, std::uint8_t format = 0x00)
{
    // The 18 counts the four leading bytes, three two-byte units and four window edges (4 + 6 +
    // 8). The bytes in `more` stay outside it, being parameters with lengths of their own.
    return Bytes{0xF6, 18, 0x00, 0x00, format, 0x00} + be16(14400) + be16(14400) + be16(0) + s16(left) + s16(right) +
           s16(bottom) + s16(top) + more;
}

// With the defaults, window and area are both 4000 wide and high at one twip per unit, so drawing
// needs no scaling, and the area ends at 5000, inside the default page of 6000.
struct GraphicsObject {
    int x = 1000, y = 1000;           // object area origin on the page, twips
    int width = 4000, height = 4000;  // object area size, twips
    // Unset leaves the mapping field out altogether.
    std::optional<std::uint8_t> mapping;
    // Doesn't follow width and height: a test that changes those alone gets a window and an area
    // of different sizes.
    std::optional<Bytes> descriptor = Descriptor(0, 4000, 0, 4000);
    std::vector<Bytes> gads;          // the data of each Graphics Data field
};

inline void AddGraphics(AfpBuilder& afp, const GraphicsObject& g)
{
    afp.add(sf::BGR, name8("G1"));
    afp.add(sf::BOG, name8("G1"));
    afp.add(OBD, triplet(0x4B, Bytes{0x00, 0x00} + be16(14400) + be16(14400)) +
                     triplet(0x4C, Bytes{0x02} + be24(static_cast<std::uint32_t>(g.width)) + be24(static_cast<std::uint32_t>(g.height))));
    // The 23 is the length of the group, itself included. The pairs 0 and X'2D00' are rotations of
    // 0 and 90 degrees, so both the area and its content stand upright.
    afp.add(OBP, Bytes{0x01, 23} + be24(static_cast<std::uint32_t>(g.x)) + be24(static_cast<std::uint32_t>(g.y)) + be16(0) +
                     be16(0x2D00) + Bytes{0x00} + be24(0) + be24(0) + be16(0) + be16(0x2D00) + Bytes{0x00});
    // The 5 counts its own two bytes and the three of the triplet.
    if (g.mapping)
        afp.add(MGO, be16(5) + triplet(0x04, Bytes{*g.mapping}));
    if (g.descriptor)
        afp.add(GDD, *g.descriptor);
    // The environment group has to end before the drawing data begin.
    afp.add(sf::EOG, name8("G1"));
    for (const Bytes& gad : g.gads)
        afp.add(sf::GAD, gad);
    afp.add(sf::EGR, name8("G1"));
}

// A page (6000 x 6000 twips unless given) that holds the graphics object.
inline void AddGraphicsPage(AfpBuilder& afp, const GraphicsObject& g, std::uint32_t width = 6000, std::uint32_t height = 6000)
{
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, ve::PGD(width, height));
    afp.add(sf::EAG, name8("P1"));
    // The object follows the end of the page's own environment group, as page content.
    AddGraphics(afp, g);
    afp.add(sf::EPG, name8("P1"));
}

// Drawing orders cut into the data of Graphics Data fields of `size` bytes.
inline std::vector<Bytes> Fields(const Bytes& stream, std::size_t size)
{
    // Cuts by size alone, so an order may straddle two fields: 10 bytes at size 4 give 4, 4 and 2.
    // An empty stream gives no fields. The size must be at least 1, or the loop would not advance.
    std::vector<Bytes> fields;
    for (std::size_t at = 0; at < stream.size(); at += size)
        fields.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(at),
                            stream.begin() + static_cast<std::ptrdiff_t>(std::min(at + size, stream.size())));
    return fields;
}

}  // namespace quillmark::testing::gfx
