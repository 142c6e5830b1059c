/*
 * Turns a colour specification in the decoder's window into named elements. AddColorSpecification
 * sets up a ColorWriter with the start position, the target and the layout, writes the colour
 * space and lets that byte choose what follows. ColorWriter reads at offsets from the start and
 * does not itself move lngPos; its elements go through AddElementTo, which sends them to the list,
 * the arrays or the order check. ColorSteps and ColorPercentage turn bit counts and raw values
 * into the numbers shown beside them.
 */
#include "decoder/ColorSpecification.h"

#include "decoder/DecoderCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

namespace quillmark {

namespace {

constexpr std::uint8_t kRgb = 0x01;
constexpr std::uint8_t kCmyk = 0x04;
constexpr std::uint8_t kHighlight = 0x06;
constexpr std::uint8_t kCieLab = 0x08;
constexpr std::uint8_t kStandardOca = 0x40;

// The place of an entry in its table is the component's index, which selects both its bit count
// and its value, so the order of the tables must follow the layout.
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
    // Any value width other than 2 is taken as 1, so the readers and ValueElement have just these
    // two cases to handle.
    ColorWriter(DecoderCore& d, std::int32_t start, ElementTarget target, const ColorLayout& layout)
        : d_(d), start_(start), target_(target), at_(layout), width_(layout.valueWidth == 2 ? 2 : 1)
    {
    }

    // `kind`: what the parse's check of drawing orders reads the element as.
    void Add(std::string_view name, ElementValue value, OrderCheck kind = OrderCheck::None)
    {
        d_.AddElementTo(target_, name, std::move(value), kind);
    }
    std::uint8_t Byte(std::int32_t offset) const { return d_.ReadByte(start_ + offset); }
    std::int32_t Word(std::int32_t offset) const { return d_.ReadUnsigned(start_ + offset, 2); }
    // The component value `index` (from 0): unsigned as a number, and as its
    // element; signed (a chrominance).
    std::int32_t Value(std::int32_t index) const
    {
        // With the default layout, index 2 is read at offset 12 + 1 * 2 = 14; with two-byte values
        // from the same offset it would be 12 + 2 * 2 = 16.
        return d_.ReadUnsigned(start_ + at_.values + width_ * index, width_);
    }
    ElementValue ValueElement(std::int32_t index) const
    {
        return width_ == 2 ? ElementValue(Value(index)) : ElementValue(static_cast<std::uint8_t>(Value(index)));
    }
    std::int32_t SignedValue(std::int32_t index) const
    {
        return d_.ReadSigned(start_ + at_.values + width_ * index, width_);
    }

    // A bit count and its "Steps".
    void AddBits(std::string_view name, std::int32_t index)
    {
        const std::uint8_t bits = Byte(at_.bits + index);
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
            Add(components[i].valueName, ValueElement(index));
            // One less than the steps is the largest value, which makes it 100 percent: with 8
            // bits the range is 255, and a value of 128 gives 50.2, shown as 50.
            Add("Intensity", ColorPercentage(Value(index), ColorSteps(Byte(at_.bits + index)) - 1.0),
                OrderCheck::ComponentIntensity);
        }
    }

    void AddHighlight()
    {
        // The number takes two bytes, so coverage and shading stand at fixed distances of 2 and 3
        // from it and width_ plays no part.
        Add("HighlightColor", Word(at_.values));
        // A component of no bits is not given: full coverage, no shading.
        if (Byte(at_.bits + 1) == 0)
            Add("Intensity", std::int16_t{100});
        else
            Add("Intensity", Byte(at_.values + 2));
        if (Byte(at_.bits + 2) == 0)
            Add("Shading", std::int16_t{0});
        else
            Add("Shading", Byte(at_.values + 3));
    }

    void AddCieLab()
    {
        for (std::int32_t i = 0; i < 3; ++i)
            AddBits(kCieLabBits[i], i);
        Add("Luminance", ValueElement(0));
        Add("EqualsColorValue", ColorPercentage(Value(0), ColorSteps(Byte(at_.bits)) - 1.0));
        // The chrominances are signed: their range is half that of their bits.
        static constexpr std::string_view kChrominance[] = {"ChrominanceA", "ChrominanceB"};
        for (std::int32_t i = 1; i <= 2; ++i) {
            const std::int32_t value = SignedValue(i);
            Add(kChrominance[i - 1], value);
            // One bit goes to the sign: 8 bits give 128 - 1 = 127, so -64 becomes -50. The
            // subtraction is done in int, so a count of 0 gives 2 to the power of -1 and a
            // negative range, which ColorPercentage turns into 0.
            Add("EqualsColorValue", ColorPercentage(value, ColorSteps(Byte(at_.bits + i) - 1) - 1.0));
        }
    }

private:
    DecoderCore& d_;
    std::int32_t start_;
    ElementTarget target_;
    ColorLayout at_;
    std::int32_t width_;
};

}  // namespace

// A double holds even the result for a bit count of 255, which no integer type here could.
double ColorSteps(std::int32_t bits) { return std::pow(2.0, bits); }

std::int16_t ColorPercentage(std::int32_t value, double range)
{
    if (!(range > 0.0))
        return 0;
    // In the default rounding mode a tie goes to the even neighbour: 1 of a range of 8 is 12.5 and
    // gives 12.
    const double percent = std::nearbyint(value / range * 100.0);
    // The clamp has to come before the cast, because converting a double outside the target's
    // range is undefined. A value of 65535 over one bit is 6553500 percent and comes out as 32767.
    return static_cast<std::int16_t>(std::clamp(percent, double{std::numeric_limits<std::int16_t>::min()},
                                                double{std::numeric_limits<std::int16_t>::max()}));
}

void AddColorSpecification(DecoderCore& d, std::int32_t start, ElementTarget target)
{
    AddColorSpecification(d, start, target, ColorLayout{});
}

void AddColorSpecification(DecoderCore& d, std::int32_t start, ElementTarget target, const ColorLayout& layout)
{
    ColorWriter color(d, start, target, layout);
    const std::uint8_t space = color.Byte(layout.space);
    color.Add("ColorSpace", space, OrderCheck::ColorSpace);
    switch (space) {
    case kRgb: color.AddComponents(kRgbComponents); break;
    case kCmyk: color.AddComponents(kCmykComponents); break;
    case kHighlight: color.AddHighlight(); break;
    case kCieLab: color.AddCieLab(); break;
    // This colour is a single two-byte number, so no bit counts, steps or percentages go with it.
    case kStandardOca: color.Add("Color", color.Word(layout.values)); break;
    default: break;
    }
}

}  // namespace quillmark
