// Colour management and locale: the colour mixing of a colour attribute
// table's generator group, the processing mode and scope of a colour
// management resource, the four rendering intents and the language and
// region code flags of a locale.
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Only 0 has a name here. The ColorMixing line supplies the text for other values through
// otherText, so 0 reads as additive and 1 as subtractive.
constexpr ValueName kAdditiveNames[] = {{0, txtAdditive}};
constexpr ValueName kProcessingModeNames[] = {
    {1, txtProcessAsAuditCMR}, {2, txtProcessAsInstructionCMR}, {3, txtProcessAsDevicelinkCMR}};
constexpr ValueName kScopeNames[] = {{1, txtThisDataObject}, {2, txtThisPageOrOverlay}, {3, txtThisDocument},
                                     {4, txtThisFile},       {5, txtThisPageGroup}};
// The codes are not contiguous: 255 marks an intent that was not specified, which differs from 0,
// perceptual.
constexpr ValueName kRenderingIntentNames[] = {{0, txtPerceptual},
                                               {1, txtMediaRelativeColorimetric2},
                                               {2, txtSaturation3},
                                               {3, txtICCAbsoluteColorimetric2},
                                               {255, txtNotSpecified}};
// The non-zero codes equal the number of characters in the language code, so 1 has no entry.
constexpr ValueName kLanguageFlagNames[] = {{0, txtNotUsed}, {2, txt2CharCode}, {3, txt3CharCode}};
// Same codes as for the language, but with separate text variables, so the wording of the two
// flags can differ.
constexpr ValueName kRegionFlagNames[] = {{0, txtNotUsed2}, {2, txt2CharCode2}, {3, txt3CharCode2}};

// Ties the four intent lines to one name table, so a new intent needs a single entry. The element
// name is only viewed, not copied; the string literals passed in live long enough.
constexpr FieldLine RenderingIntent(std::string_view element, TextVariable label)
{
    return {.element = element, .label = label, .names = kRenderingIntentNames};
}

constexpr FieldLine kLines[] = {
    {.element = "ColorMixing", .label = txtColorMixing, .names = kAdditiveNames, .form = NamedOrText,
     .otherText = txtSubtractive},
    {.element = "CMRProcMode", .label = txtProcessingModeForTheCMR, .names = kProcessingModeNames},
    {.element = "CMRScope", .label = txtScopeOfTheCMR, .names = kScopeNames},
    RenderingIntent("IOCARI", txtForIOCAObjects),
    RenderingIntent("OCRI", txtForObjectContainers),
    RenderingIntent("PTOCARI", txtForPTOCAObjects),
    RenderingIntent("GOCARI", txtForGOCAObjects),
    {.element = "LocLangFlag", .label = txtISO639LanguageCodeFlag, .names = kLanguageFlagNames},
    {.element = "LocRegionFlag", .label = txtISO3166RegionCodeFlag, .names = kRegionFlagNames},
};

}  // namespace

// The span refers to a constant with static storage, so callers may keep it.
std::span<const FieldLine> ColourLocaleFieldLines() { return kLines; }

}  // namespace quillmark
