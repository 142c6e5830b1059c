// The description of colour specifications, shared by the four builders that
// meet them: the triplet and field builder, the presentation text builder,
// the drawing order builder and the image segment builder.
//
// The decoder gives a colour as a run of elements: "ColorSpace", then pairs
// (a bit count and its "Steps", a component and its "Intensity", a CIELab
// component and its "EqualsColorValue"), "HighlightColor" with "Intensity" and
// "Shading", or "Color". The first element of a pair is remembered and writes
// nothing; the second writes the pair's line. Each line begins with the
// builder's line prefix (strIndent for the triplet builder, the name of the
// current item and ": " for the group builders).
//
// The builders differ in the names of some colour spaces, in what an unknown
// colour space gives and in the test of a highlight colour's saturation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decoder/ElementValue.h"
#include "settings/vocabulary/TextVariable.h"

namespace quillmark {

class DescriptionContext;

enum class ColorBuilder {
    Triplet,       // structured fields and triplets
    TextSequence,  // control sequences of presentation text
    DrawingOrder,  // drawing orders of graphics
    ImageSegment,  // self-defining fields of image data
};

// One builder's pairing memory. The triplet builder keeps one for the life of
// the window; a group builder starts a new one for each group.
class ColorSpecificationText {
public:
    explicit ColorSpecificationText(ColorBuilder builder) : builder_(builder) {}

    // Describes one colour element with the line prefix `prefix`; the
    // messages of an unknown colour space begin with `messagePrefix`
    // ("GAD/GDD-GSPCOL: "). False, with nothing done, for any other name.
    bool Describe(DescriptionContext& context, std::string_view prefix, std::string_view messagePrefix,
                  std::string_view name, const ElementValue& value);

    // What Describe reports, for the parse's check of drawing orders, which
    // reads a colour space and the intensity of a component only: whether
    // the colour space `value` is reported (one outside the builder's table,
    // where the builder reports such a space); the line of a colour space or
    // its report ("ColorSpace"); the report of the intensity `value` of a
    // component ("Intensity" after "IntensityRed" and the like) over 100 %.
    bool ReportsColorSpace(const ElementValue& value) const;
    void ColorSpace(DescriptionContext& c, std::string_view prefix, std::string_view messagePrefix,
                    const ElementValue& value) const;
    static void CheckComponentIntensity(DescriptionContext& c, const ElementValue& value);

private:
    // The label of the pair's first element and its value.
    struct Remembered {
        std::optional<TextVariable> label;  // empty: none
        ElementValue value;
    };

    void Steps(DescriptionContext& c, std::string_view prefix, const ElementValue& value) const;
    void Intensity(DescriptionContext& c, std::string_view prefix, const ElementValue& value);
    void EqualsColorValue(DescriptionContext& c, std::string_view prefix, const ElementValue& value) const;

    ColorBuilder builder_;
    Remembered bits_;
    Remembered component_;
    Remembered lab_;
};

// A Double in the general number form: whole numbers below 10^15 as plain
// digits, other values with up to 15 significant digits, larger and smaller
// ones in exponent form ("1.12589990684262E+15").
std::string GeneralNumber(double value);

}  // namespace quillmark
