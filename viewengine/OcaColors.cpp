#include "viewengine/OcaColors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillmark {

namespace {

struct OcaColor {
    std::uint16_t value;
    VEColor color;
};
constexpr std::array kOcaColors{
    OcaColor{0x0001, {0, 0, 255}},     // blue
    OcaColor{0x0002, {255, 0, 0}},     // red
    OcaColor{0x0003, {255, 0, 255}},   // pink (magenta)
    OcaColor{0x0004, {0, 255, 0}},     // green
    OcaColor{0x0005, {0, 255, 255}},   // turquoise (cyan)
    OcaColor{0x0006, {255, 255, 0}},   // yellow
    OcaColor{0x0007, {255, 255, 255}}, // white
    OcaColor{0x0008, {0, 0, 0}},       // black
    OcaColor{0x0009, {0, 0, 170}},     // dark blue
    OcaColor{0x000A, {255, 128, 0}},   // orange
    OcaColor{0x000B, {170, 0, 170}},   // purple
    OcaColor{0x000C, {0, 146, 0}},     // dark green
    OcaColor{0x000D, {0, 146, 170}},   // dark turquoise
    OcaColor{0x000E, {196, 160, 32}},  // mustard
    OcaColor{0x000F, {131, 131, 131}}, // grey
    OcaColor{0x0010, {144, 48, 0}},    // brown
};

std::uint8_t Clamp255(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// A component of `bits` bits (1 to 8 used; more are read from the first byte) scaled to 0..255.
double Component(std::uint8_t byte, std::uint8_t bits)
{
    if (bits == 0 || bits >= 8)
        return byte;
    const double top = static_cast<double>((1u << bits) - 1u);
    return std::min<double>(byte, top) * 255.0 / top;
}

VEColor LabToRgb(double L, double a, double b)
{
    // CIELab (D50 white) to sRGB, without chromatic adaptation: close enough for a preview.
    const double fy = (L + 16.0) / 116.0;
    const double fx = fy + a / 500.0;
    const double fz = fy - b / 200.0;
    const auto finv = [](double t) { return t > 6.0 / 29.0 ? t * t * t : 3.0 * (6.0 / 29.0) * (6.0 / 29.0) * (t - 4.0 / 29.0); };
    const double X = 0.9642 * finv(fx), Y = finv(fy), Z = 0.8249 * finv(fz);
    const double r = 3.1339 * X - 1.6169 * Y - 0.4906 * Z;
    const double g = -0.9788 * X + 1.9161 * Y + 0.0335 * Z;
    const double bl = 0.0719 * X - 0.2290 * Y + 1.4052 * Z;
    const auto gamma = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return 255.0 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
    };
    return {Clamp255(gamma(r)), Clamp255(gamma(g)), Clamp255(gamma(bl))};
}

}  // namespace

VEColor StandardOcaColor(std::uint16_t value)
{
    const auto found = std::ranges::find(kOcaColors, value, &OcaColor::value);
    return found != kOcaColors.end() ? found->color : VEColor{};
}

std::optional<VEColor> SpecifiedColor(std::uint8_t colorSpace, std::span<const std::uint8_t, 4> bits,
                                      std::span<const std::uint8_t> values)
{
    const auto at = [&](std::size_t i) -> std::uint8_t { return i < values.size() ? values[i] : 0; };
    switch (colorSpace) {
    case 0x01:  // RGB
        return VEColor{Clamp255(Component(at(0), bits[0])), Clamp255(Component(at(1), bits[1])),
                       Clamp255(Component(at(2), bits[2]))};
    case 0x04: {  // CMYK
        const double c = Component(at(0), bits[0]) / 255.0, m = Component(at(1), bits[1]) / 255.0;
        const double y = Component(at(2), bits[2]) / 255.0, k = Component(at(3), bits[3]) / 255.0;
        return VEColor{Clamp255(255.0 * (1 - c) * (1 - k)), Clamp255(255.0 * (1 - m) * (1 - k)),
                       Clamp255(255.0 * (1 - y) * (1 - k))};
    }
    case 0x06: {  // highlight colour: its number; 0 and 1 are the presentation default
        const std::uint16_t number = static_cast<std::uint16_t>((at(0) << 8) | at(1));
        return number <= 1 ? VEColor{} : StandardOcaColor(number);
    }
    case 0x08: {  // CIELab: L 0..100 over the first component, a and b signed
        const double L = Component(at(0), bits[0]) * 100.0 / 255.0;
        const double a = static_cast<std::int8_t>(at(1));
        const double b = static_cast<std::int8_t>(at(2));
        return LabToRgb(L, a, b);
    }
    case 0x40:  // standard OCA colour
        return StandardOcaColor(static_cast<std::uint16_t>((at(0) << 8) | at(1)));
    default: return std::nullopt;
    }
}

}  // namespace quillmark
