/*
 * Turns decoded colour elements into property lines, with Describe dispatching on the element
 * name. The first element of a pair goes into bits_, component_ or lab_, and the matching second
 * element reads it back to write one line, so elements must arrive in decoder order. VariantOf
 * gathers every difference between the builders in one record, which the colour space and
 * intensity code consults. Values outside the rules also give a content message and a red mark on
 * the current node. GeneralNumber is the number format used for step counts.
 */
#include "descriptions/ColorSpecificationText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>

#include "descriptions/CaptionMarkup.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/ValueFormatters.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

// Ties an element name of the decoder to the text that labels its line. The view refers to a
// string literal, so entries can be constexpr and stay valid throughout the run.
struct NamedLabel {
    std::string_view element;
    TextVariable label;
};

// An entry here makes Describe remember the element for the next "Steps". The names must match the
// decoder's spelling exactly, since FindLabel compares case-sensitively.
constexpr NamedLabel kBitLabels[] = {
    {"RedBits", txtNoOfBitsWhichRepresent},        {"GreenBits", txtNoOfBitsWhichRepresent2},
    {"BlueBits", txtNoOfBitsWhichRepresent3},      {"CyanBits", txtNoOfBitsWhichRepresent4},
    {"MagentaBits", txtNoOfBitsWhichRepresent5},   {"YellowBits", txtNoOfBitsWhichRepresent6},
    {"BlackBits", txtNoOfBitsWhichRepresent7},     {"LumBits", txtNoOfBitsWhichRepresent8},
    {"ChromABits", txtNoOfBitsWhichRepresent9},    {"ChromBBits", txtNoOfBitsWhichRepresent10},
    {"IntenseBits", txtNoOfBitsWhichRepresent11},  {"ChromCbBits", txtNoOfBitsWhichRepresent12},
    {"ChromCrBits", txtNoOfBitsWhichRepresent13},
};

constexpr NamedLabel kComponentLabels[] = {
    {"IntensityRed", txtIntensityOfColorRed},         {"IntensityGreen", txtIntensityOfColorGreen},
    {"IntensityBlue", txtIntensityOfColorBlue},       {"IntensityCyan", txtIntensityOfColorCyan},
    {"IntensityMagenta", txtIntensityOfColorMagenta}, {"IntensityYellow", txtIntensityOfColorYellow},
    {"IntensityBlack", txtIntensityOfColorBlack},
};

constexpr NamedLabel kLabLabels[] = {
    {"Luminance", txtLuminanceL},
    {"ChrominanceA", txtChrominanceA},
    {"ChrominanceB", txtChrominanceB},
};

// Linear search over one of the tables above. The pointer returned refers to static data and can
// be held freely; nullptr makes Describe go on to its next test.
const NamedLabel* FindLabel(std::span<const NamedLabel> labels, std::string_view element)
{
    for (const auto& entry : labels) {
        if (entry.element == element)
            return &entry;
    }
    return nullptr;
}

// The name of a colour space behind "Color Space", a literal that begins with ": ".
struct ColorSpaceName {
    std::int64_t code;
    std::string_view text;
};

// The same code can differ between tables: 2 is RGB Grayscale here and YCrCb in kImageSpaces,
// while kGroupSpaces has no entry for it.
constexpr ColorSpaceName kTripletSpaces[] = {{1, ": RGB Color"}, {2, ": RGB Grayscale"}, {4, ": CMYK"},
                                             {6, ": Highlight Color"}, {8, ": CIELAB"}, {64, ": Standard OCA"}};
constexpr ColorSpaceName kGroupSpaces[] = {
    {1, ": RGB"}, {4, ": CMYK"}, {6, ": Highlight Color"}, {8, ": CIELAB"}, {64, ": Standard OCA"}};
constexpr ColorSpaceName kImageSpaces[] = {{1, ": RGB"},    {2, ": YCrCb"},     {4, ": CMYK"}, {6, ": Highlight Color"},
                                           {8, ": CieLab"}, {18, ": YCbCr"}, {64, ": Standard"}};

const ColorSpaceName* FindSpace(std::span<const ColorSpaceName> spaces, const ElementValue& value)
{
    const std::int64_t code = value.AsInteger();
    for (const auto& space : spaces) {
        if (space.code == code)
            return &space;
    }
    return nullptr;
}

struct BuilderVariant {
    std::span<const ColorSpaceName> spaces;
    bool reportUnknownSpace;      // a red line and a message; else no line
    bool testHighlightSaturation; // a highlight saturation over 100 is reported
    bool splitIntensityLine;      // the component line in two appends
};

// The switch has no default, so a compiler can warn about a new enumerator that is not handled.
// The return after it covers a value outside the enum with the quiet settings: no reports and a
// single append.
BuilderVariant VariantOf(ColorBuilder builder)
{
    switch (builder) {
    case ColorBuilder::Triplet: return {kTripletSpaces, true, true, true};
    case ColorBuilder::TextSequence: return {kGroupSpaces, false, false, false};
    case ColorBuilder::DrawingOrder: return {kGroupSpaces, true, false, false};
    case ColorBuilder::ImageSegment: return {kImageSpaces, true, false, false};
    }
    return {kGroupSpaces, false, false, false};
}

std::string Line(std::string_view prefix, std::string_view text)
{
    return std::string(prefix) + std::string(text) + std::string(CRLF);
}

// Marks nodCurrent red even when AddContentMessage holds the message back because the parse
// already gave the reports. For a value of 120 the message ends in "(120%)".
void ReportInvalidSaturation(DescriptionContext& c, const ElementValue& value)
{
    c.AddContentMessage(std::string(c.Text(txtSaturation)) + ": " + std::string(c.Text(txtInvalid)) + " (" +
                        c.PlainDecimal(value) + "%)");
    MarkNodeRed(c.nodCurrent);
}

}  // namespace

std::string GeneralNumber(double value)
{
    // The bound keeps the cast to 64 bits in range and leaves 10^15 itself to the exponent form,
    // where it becomes "1E+15".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        // A whole number is exact in 64 bits; only a negative zero keeps its sign.
        if (value == 0 && std::signbit(value))
            return "-0";
        // to_chars writes no terminating zero, so the string is built from the end pointer it
        // returns.
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::int64_t>(value)).ptr;
        return std::string(digits.data(), end);
    }
    // 15 significant digits, without the zeros at the end of the mantissa.
    std::array<char, 64> text{};
    // One digit before the point and 14 after it make the 15 significant digits. Rounding happens
    // here, before the form is chosen: 999999999999999.875 becomes 1.00000000000000E+15 and so
    // takes the exponent form.
    std::snprintf(text.data(), text.size(), "%.14E", value);
    std::string s = text.data();
    const std::size_t e = s.find('E');
    std::string mantissa = s.substr(0, e);
    std::string exponent = s.substr(e + 1);
    if (mantissa.find('.') != std::string::npos) {
        // The point stops this loop at the latest, so "1.00000000000000" shrinks to "1." and the
        // next test removes the point.
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    const int power = std::stoi(exponent);
    // The range in which %.15G writes fixed notation and drops trailing zeros itself: 0.0001 stays
    // "0.0001", while 0.00001 falls through and becomes "1E-05".
    if (power >= -4 && power < 15) {
        std::snprintf(text.data(), text.size(), "%.15G", value);
        return text.data();
    }
    std::snprintf(text.data(), text.size(), "%s%02d", power < 0 ? "E-" : "E+", std::abs(power));
    return mantissa + text.data();
}

bool ColorSpecificationText::Describe(DescriptionContext& c, std::string_view prefix, std::string_view messagePrefix,
                                      std::string_view name, const ElementValue& value)
{
    if (name == "ColorSpace") {
        ColorSpace(c, prefix, messagePrefix, value);
    } else if (const NamedLabel* bits = FindLabel(kBitLabels, name)) {
        // Overwrites what was remembered before, so of two bit counts in a row only the later one
        // reaches a line.
        bits_ = {bits->label, value};
    } else if (name == "Steps") {
        Steps(c, prefix, value);
    } else if (const NamedLabel* component = FindLabel(kComponentLabels, name)) {
        component_ = {component->label, value};
    } else if (name == "Intensity") {
        Intensity(c, prefix, value);
    } else if (name == "HighlightColor") {
        // Index 0 is shown as the word for the default instead of a number.
        const std::string number = value.AsInteger() == 0 ? std::string(c.Text(txtDefault))
                                                           : c.FormatNumber(value, "###,###,##0");
        c.AppendProperty(Line(prefix, std::string(c.Text(txtHighlightColorIndex)) + ": " + number));
    } else if (name == "Shading") {
        c.AppendProperty(Line(prefix, std::string(c.Text(txtShading)) + ": " + c.PlainDecimal(value) + "%"));
    } else if (const NamedLabel* lab = FindLabel(kLabLabels, name)) {
        lab_ = {lab->label, value};
    } else if (name == "EqualsColorValue") {
        EqualsColorValue(c, prefix, value);
    } else if (name == "Color") {
        c.AppendProperty(
            Line(prefix, std::string(c.Text(txtColor)) + ": " + std::string(StandardColorName(value.AsLong(), c.texts))));
    } else {
        return false;
    }
    return true;
}

// Uses the same table and flag as ColorSpace, so the parse's check and the written description
// agree. Code 2 is reported for DrawingOrder, is known to Triplet, and gives false for
// TextSequence, which reports no colour space.
bool ColorSpecificationText::ReportsColorSpace(const ElementValue& value) const
{
    const BuilderVariant variant = VariantOf(builder_);
    return variant.reportUnknownSpace && FindSpace(variant.spaces, value) == nullptr;
}

void ColorSpecificationText::ColorSpace(DescriptionContext& c, std::string_view prefix,
                                        std::string_view messagePrefix, const ElementValue& value) const
{
    const BuilderVariant variant = VariantOf(builder_);
    // The table text brings its own ": ", so no separator is passed here. ReportUnknownValueText
    // adds one itself and gets the bare label.
    if (const ColorSpaceName* space = FindSpace(variant.spaces, value))
        c.AppendPropertyParts({prefix, c.Text(txtColorSpace), space->text, CRLF});
    else if (variant.reportUnknownSpace)
        c.ReportUnknownValueText(prefix, messagePrefix, c.Text(txtColorSpace), c.PlainDecimal(value));
}

void ColorSpecificationText::CheckComponentIntensity(DescriptionContext& c, const ElementValue& value)
{
    // 100 passes and 101 is reported.
    if (value.AsInteger() > 100)
        ReportInvalidSaturation(c, value);
}

// "RedBits" 8 followed by "Steps" 256 gives the label, ": 8 (256 ", the steps text and ")".
// Without a remembered bit count nothing is written. bits_ stays set afterwards, so a further
// "Steps" would use the same label and value.
void ColorSpecificationText::Steps(DescriptionContext& c, std::string_view prefix, const ElementValue& value) const
{
    if (!bits_.label)
        return;
    c.AppendPropertyParts({prefix, c.Text(*bits_.label), ": ", c.PlainDecimal(bits_.value), " (",
                           GeneralNumber(value.AsDouble()), " ", c.Text(txtSteps), ")", CRLF});
}

void ColorSpecificationText::Intensity(DescriptionContext& c, std::string_view prefix, const ElementValue& value)
{
    const BuilderVariant variant = VariantOf(builder_);
    const std::string percent = c.PlainDecimal(value);
    // An intensity with no component remembered belongs to a highlight colour, which is why
    // component_ has to be emptied after each use.
    if (!component_.label) {
        // The coverage of a highlight colour.
        c.AppendPropertyParts({prefix, c.Text(txtSaturation), ": ", percent, "%", CRLF});
        if (variant.testHighlightSaturation && value.AsInteger() > 100)
            ReportInvalidSaturation(c, value);
        return;
    }
    const std::string component = c.PlainDecimal(component_.value);
    // An intensity of 0 drops the whole bracketed tail. Component value 128 with intensity 50
    // gives ": 128 (50% ", the saturation text and ")", but with intensity 0 just ": 128".
    const bool bolWhole = value.AsInteger() == 0;
    const std::string_view open = bolWhole ? std::string_view() : " (";
    const std::string_view close = bolWhole ? std::string_view() : "% ";
    const std::string_view saturation = bolWhole ? std::string_view() : c.Text(txtSaturation);
    const std::string_view end = bolWhole ? std::string_view() : ")";
    // A view into percent, which must therefore live until the appends below are done.
    const std::string_view shown = bolWhole ? std::string_view() : std::string_view(percent);
    // The line is one text, or its head and its tail as two (the buffer's
    // overflow rule is applied to each).
    if (variant.splitIntensityLine) {
        c.AppendPropertyParts({prefix, c.Text(*component_.label), ": ", component});
        c.AppendPropertyParts({open, shown, close, saturation, end, CRLF});
    } else {
        c.AppendPropertyParts({prefix, c.Text(*component_.label), ": ", component, open, shown, close, saturation, end,
                               CRLF});
    }
    // Without this, the "Intensity" of a later highlight colour would be written as another line
    // of this component. The check that follows needs only the value, so clearing first loses
    // nothing.
    component_ = {};
    CheckComponentIntensity(c, value);
}

// Like Steps, this writes nothing when no first element is remembered, and leaves lab_ set. The
// remembered value stands before the bracket and `value` inside it, after the colour space label.
void ColorSpecificationText::EqualsColorValue(DescriptionContext& c, std::string_view prefix,
                                              const ElementValue& value) const
{
    if (!lab_.label)
        return;
    c.AppendProperty(Line(prefix, std::string(c.Text(*lab_.label)) + ": " + c.PlainDecimal(lab_.value) + " (" +
                                      std::string(c.Text(txtEqualsValueIn)) + " " +
                                      std::string(c.Text(txtColorSpace)) + ": " + c.PlainDecimal(value) + ")"));
}

}  // namespace quillmark
