#include "decoder/ColorSpecification.h"

#include "decoder/DecoderCore.h"

#include <cmath>
#include <span>
#include <string_view>

namespace quillmark {

namespace {

constexpr std::uint8_t kRgb = 0x01;
constexpr std::uint8_t kCmyk = 0x04;
constexpr std::uint8_t kHighlight = 0x06;
constexpr std::uint8_t kCieLab = 0x08;
constexpr std::uint8_t kStandardOca = 0x40;

constexpr std::int32_t kSpaceOffset = 3;
constexpr std::int32_t kBitsOffset = 8;
constexpr std::int32_t kValueOffset = 12;

struct Component {
    std::string_view bitsName;
    std::string_view valueName;
};

constexpr Component kRgbComponents[] = {
    {"RedBits", "IntensityRed"}, {"GreenBits", "IntensityGreen"}, {"BlueBits", "IntensityBlue"}};
constexpr Component kCmykComponents[] = {{"CyanBits", "IntensityCyan"},
                                         {"MagentaBits", "IntensityMagenta"},
                                         {"YellowBits", "IntensityYellow"},
                                         {"BlackBits", "IntensityBlack"}};
constexpr std::string_view kCieLabBits[] = {"LumBits", "ChromABits", "ChromBBits"};

class ColorWriter {
public:
    ColorWriter(DecoderCore& d, std::int32_t start, ElementTarget target) : d_(d), start_(start), target_(target) {}

    void Add(std::string_view name, ElementValue value) { d_.AddElementTo(target_, name, std::move(value)); }
    std::uint8_t Byte(std::int32_t offset) const { return d_.ReadByte(start_ + offset); }
    std::int32_t Word(std::int32_t offset) const { return d_.ReadUnsigned(start_ + offset, 2); }
    std::int32_t SignedByte(std::int32_t offset) const { return d_.ReadSigned(start_ + offset, 1); }

    // A bit count and its "Steps".
    void AddBits(std::string_view name, std::int32_t index)
    {
        const std::uint8_t bits = Byte(kBitsOffset + index);
        Add(name, bits);
        Add("Steps", ColorSteps(bits));
    }

    // Bit counts first, then each value with its percentage.
    void AddComponents(std::span<const Component> components)
    {
        for (std::size_t i = 0; i < components.size(); ++i)
            AddBits(components[i].bitsName, static_cast<std::int32_t>(i));
        for (std::size_t i = 0; i < components.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            const std::uint8_t value = Byte(kValueOffset + index);
            Add(components[i].valueName, value);
            Add("Intensity", ColorPercentage(value, ColorSteps(Byte(kBitsOffset + index)) - 1.0));
        }
    }

    void AddHighlight()
    {
        Add("HighlightColor", Word(kValueOffset));
        // A component of no bits is not given: full coverage, no shading.
        if (Byte(kBitsOffset + 1) == 0)
            Add("Intensity", std::int16_t{100});
        else
            Add("Intensity", Byte(kValueOffset + 2));
        if (Byte(kBitsOffset + 2) == 0)
            Add("Shading", std::int16_t{0});
        else
            Add("Shading", Byte(kValueOffset + 3));
    }

    void AddCieLab()
    {
        for (std::int32_t i = 0; i < 3; ++i)
            AddBits(kCieLabBits[i], i);
        const std::uint8_t luminance = Byte(kValueOffset);
        Add("Luminance", luminance);
        Add("EqualsColorValue", ColorPercentage(luminance, ColorSteps(Byte(kBitsOffset)) - 1.0));
        // The chrominances are signed: their range is half that of their bits.
        static constexpr std::string_view kChrominance[] = {"ChrominanceA", "ChrominanceB"};
        for (std::int32_t i = 1; i <= 2; ++i) {
            const std::int32_t value = SignedByte(kValueOffset + i);
            Add(kChrominance[i - 1], value);
            Add("EqualsColorValue", ColorPercentage(value, ColorSteps(Byte(kBitsOffset + i) - 1) - 1.0));
        }
    }

private:
    DecoderCore& d_;
    std::int32_t start_;
    ElementTarget target_;
};

}  // namespace

double ColorSteps(std::int32_t bits) { return std::pow(2.0, bits); }

std::int16_t ColorPercentage(std::int32_t value, double range)
{
    if (!(range > 0.0))
        return 0;
    return static_cast<std::int16_t>(std::nearbyint(value / range * 100.0));
}

void AddColorSpecification(DecoderCore& d, std::int32_t start, ElementTarget target)
{
    ColorWriter color(d, start, target);
    const std::uint8_t space = color.Byte(kSpaceOffset);
    color.Add("ColorSpace", space);
    switch (space) {
    case kRgb: color.AddComponents(kRgbComponents); break;
    case kCmyk: color.AddComponents(kCmykComponents); break;
    case kHighlight: color.AddHighlight(); break;
    case kCieLab: color.AddCieLab(); break;
    case kStandardOca: color.Add("Color", color.Word(kValueOffset)); break;
    default: break;
    }
}

}  // namespace quillmark
