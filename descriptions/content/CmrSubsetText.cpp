// The rows of a colour management resource's description for subsets,
// halftone and tone-transfer-curve parameters, rendering intents, the
// headers of link tables and the entries of indexed palettes.

#include "descriptions/content/ColorResourceText.h"

#include "decoder/ConcatText.h"

namespace quillmark {

namespace {

using enum TextVariable;

// The tables from here on are template arguments of NamedRow in kRules, so they must stay
// constants with static storage. Their literals begin with ": ", the separator between label and
// name, which a new literal row has to carry too.
constexpr ValueName kHalftoneSubsets[] = {
    {1, ": Bilevel Point-Operation Halftone"}, {2, ": Multilevel Point-Operation Halftone"},
    {3, ": Bilevel Error Diffusion Halftone"}, {4, ": Multilevel Error Diffusion Halftone"},
};
constexpr ValueName kRasterDirections[] = {{1, ": Normal Raster"}, {2, ": Serpentine Raster"}};
// "None" is a coded choice with the value 1; the value 0 has no name in this table.
constexpr ValueName kBoundaryConditions[] = {
    {1, ": None"}, {2, ": Zero Boundary"}, {3, ": Reflect"}, {4, ": Periodic"}};
constexpr ValueName kCurveSubsets[] = {{1, ": Array"}, {2, ": Identity"}};
// The value is a code, not a length: 1 stands for 256 entries of one byte (256 bytes), 2 for 65536
// entries of two bytes (131072 bytes).
constexpr ValueName kCurveLengths[] = {{1, ": 256 (1-byte each)"}, {2, ": 65536 (2-byte each)"}};
constexpr ValueName kIccSubsets[] = {
    {1, ": Monochrome input profile"},
    {2, ": Monochrome display profile"},
    {3, ": Monochrome output profile"},
    {4, ": Three-component matrix-based input profile"},
    {5, ": Three-component matrix-based display input profile"},
    {6, ": N-component LUT-based input profile"},
    {7, ": N-component LUT-based display profile"},
    {8, ": N-Component LUT-based output profiles"},
    {9, ": ColorSpace conversion profile"},
    {10, ": Retired (Abstract profile)"},
};
constexpr ValueName kLinkSubsets[] = {
    {1, ": LinkColorConversion LUT"}, {2, ": LinkColorConversion Identity"}, {3, ": ICC DeviceLink Profile"}};
// Unlike the other tables here, this one starts at 0, so a zero value is a named intent and must
// not be taken for a missing one.
constexpr ValueName kRenderingIntents[] = {
    {0, ": Perceptual"}, {1, ": Media-Relative Colorimetric"}, {2, ": Saturation"}, {3, ": ICC-Absolute Colorimetric"}};
constexpr ValueName kIndexedSubsets[] = {{1, ": Multi-output color spaces"}};
// These names are text variables, so they follow the analysis language, while the literals above
// are the same in every language.
constexpr ValueName kPrecisions[] = {{1, txt1ByteUnsignedBinary}, {2, txt2ByteUnsignedBinary}};


// A component byte and its share of 255 in per cent.
template <TextVariable label>
void Component(CmrWalk& w, const ElementValue& value)
{
    // The conversion to double comes before the division, so the fraction survives: 51 gives 20.0
    // and 1 gives 0.39. The pattern keeps one decimal and adds the second only when it is not
    // zero. Nothing is clamped, so a value above 255 would show more than 100 %.
    const double percent = value.AsDouble() / 255.0 * 100.0;
    w.Line(w.Text(label), ConcatText({": ", w.ValueString(value), " (", w.c.FormatNumber(ElementValue(percent), "0.0#"), " %)"}));
}

// A CIELab value: L* maps 0 to 65535 onto 0 to 100, a* and b* onto -128 to 127.
template <TextVariable label, bool lightness>
void CieLab(CmrWalk& w, const ElementValue& value)
{
    const double share = value.AsDouble() / 65535.0;
    // The flag is a template argument, so each rule fixes its scale at compile time. The value
    // 65535 gives 100 for L* and 127 for a* or b*; 0 gives 0 and -128. The neutral 0 of a* and b*
    // lies at 32896, since 32896 / 65535 * 255 = 128.
    const double lab = lightness ? share * 100.0 : share * 255.0 - 128.0;
    // Only the converted number is shown, with one decimal; the raw value is left out, unlike in
    // Component.
    w.Line(w.Text(label), ": " + w.c.FormatNumber(ElementValue(lab), "0.0"));
}

// Each rule ties an element name to the function that writes its row, with label and name table
// bound as template arguments. Names must be compared whole: "CPGComponent1" is also the beginning
// of "CPGComponent10" to "CPGComponent12", and the three CIELab names differ only in their last
// letter.
constexpr CmrRule kRules[] = {
    {"CMRHTSubsetID", NamedRow<txtSubsetType3, kHalftoneSubsets>},
    {"CMRRasterDir", NamedRow<txtRasterDirection, kRasterDirections>},
    {"CMRBoundaryCond", NamedRow<txtBoundaryCondition, kBoundaryConditions>},
    {"CMRTTCSubsetID", NamedRow<txtSubsetType2, kCurveSubsets>},
    {"CMRTTCurveLen", NamedRow<txtEntriesInToneTransferCurve, kCurveLengths>},
    {"CMRICCSubsetID", NamedRow<txtSubsetType4, kIccSubsets>},
    {"CMRLCCSubsetID", NamedRow<txtSubsetType, kLinkSubsets>},
    {"CMRRenderingIntent", NamedRow<txtRenderingIntent, kRenderingIntents>},
    {"CMRIndSubsetID", NamedRow<txtSubsetType5, kIndexedSubsets>},
    {"LUTNoCompICS", CountRow<txtNumberOfComponentsOfInput>},
    {"LUTNoCompOCS", CountRow<txtNumberOfComponentsOfOutput>},
    {"LUTGridPoints", HexRow<txtNumberOfGridPointsPer>},
    {"LUTPrecision", NamedRow<txtPrecisionOfDataElements, kPrecisions>},
    {"LUTMediaRelative", FlagRow<txtMediaRelativeColorimetric>},
    {"LUTSaturation", FlagRow<txtSaturation2>},
    {"LUTICCAbsolute", FlagRow<txtICCAbsoluteColorimetric>},
    {"LUTData", CountRow<txtNumberOfLUTData>},
    {"CPGIndexedColorVal", CountRow<txtIndexedColorValue>},
    {"CPGCIELabValL", CieLab<txtCIELabLComponent, true>},
    {"CPGCIELabVala", CieLab<txtCIELabAComponent, false>},
    {"CPGCIELabValb", CieLab<txtCIELabBComponent, false>},
    {"CPGComponentGray", Component<txtIntensityOfGray>},
    {"CPGComponentCyan", Component<txtIntensityOfCyan>},
    {"CPGComponentMagenta", Component<txtIntensityOfMagenta>},
    {"CPGComponentYellow", Component<txtIntensityOfYellow>},
    {"CPGComponentBlack", Component<txtIntensityOfBlack>},
    {"CPGComponentRed", Component<txtIntensityOfRed>},
    {"CPGComponentGreen", Component<txtIntensityOfGreen>},
    {"CPGComponentBlue", Component<txtIntensityOfBlue>},
    {"CPGComponent1", Component<txtIntensityOfColorant1>},
    {"CPGComponent2", Component<txtIntensityOfColorant2>},
    {"CPGComponent3", Component<txtIntensityOfColorant3>},
    {"CPGComponent4", Component<txtIntensityOfColorant4>},
    {"CPGComponent5", Component<txtIntensityOfColorant5>},
    {"CPGComponent6", Component<txtIntensityOfColorant6>},
    {"CPGComponent7", Component<txtIntensityOfColorant7>},
    {"CPGComponent8", Component<txtIntensityOfColorant8>},
    {"CPGComponent9", Component<txtIntensityOfColorant9>},
    {"CPGComponent10", Component<txtIntensityOfColorant10>},
    {"CPGComponent11", Component<txtIntensityOfColorant11>},
    {"CPGComponent12", Component<txtIntensityOfColorant12>},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run, and its
// length follows the array when a rule is added.
std::span<const CmrRule> CmrSubsetRules() { return kRules; }

}  // namespace quillmark
