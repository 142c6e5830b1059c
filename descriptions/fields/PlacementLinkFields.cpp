// Where and how pages, overlays and objects are placed and prepared, and how
// documents are linked: the sheet side and N-up partition of a page position,
// the kind of a medium overlay, the fidelity reset, the reference coordinate
// system of an included object, link and group types, the orientations and
// page scope of a preprocessed object and the page count control.
#include <string>

#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr ValueName kCodedNames[] = {{1, txtCoded}};
constexpr ValueName kReplaceNames[] = {{1, txtReplace2}};
constexpr ValueName kReferenceSystemNames[] = {{0, txtTextFromLNDRCD}, {1, txtPageOverlay}};
constexpr ValueName kLinkTypeNames[] = {{1, txtNavigation}, {2, txtAnnotation2}, {3, txtAppendix}};
// The group types as the decoder and the link attributes read them: the
// source first, then the target, then the additional attributes.
constexpr ValueName kGroupTypeNames[] = {{1, txtSource}, {2, txtTarget}, {3, txtAdditionalAttributes}};
constexpr ValueName kDoNotProcessNames[] = {{0, txtDoNotProcess}};
constexpr ValueName kCountControlNames[] = {{0, txtStop}, {1, txtResume}, {2, txtIncrementContinue}, {3, txtReset}};

constexpr FieldLine Orientation(std::string_view element, TextVariable label)
{
    return {.element = element, .label = label, .names = kDoNotProcessNames, .form = NamedOrText,
            .otherText = txtProcess};
}

constexpr FieldLine kLines[] = {
    {.element = "OVLType", .label = txtOverlayType, .names = kCodedNames, .form = NamedOrText,
     .otherText = txtRastered},
    {.element = "ResetFidelity", .label = txtReplaceAddFollowingSettings, .names = kReplaceNames,
     .form = NamedOrText, .otherText = txtAdd},
    {.element = "RefCSys", .label = txtReferenceCoordinateSystem, .names = kReferenceSystemNames},
    {.element = "LinkType", .label = txtLinkType, .names = kLinkTypeNames},
    {.element = "GroupType", .label = txtGroupType, .names = kGroupTypeNames},
    Orientation("PPOOrient0", txtPreprocessAndCacheAt0),
    Orientation("PPOOrient90", txtPreprocessAndCacheAt90),
    Orientation("PPOOrient180", txtPreprocessAndCacheAt180),
    Orientation("PPOOrient270", txtPreprocessAndCacheAt270),
    {.element = "PPOPreprocess", .label = txtAllPagesInsteadOfOnly, .form = Flag},
};

constexpr FieldLine kCountControlLine{.element = "CountControl", .label = txtPageCountControl,
                                      .names = kCountControlNames};

// The high four bits the N-up partition (0 for a single page), the low four
// bits the sheet side (0 the front, any other the back).
void PagePosition(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    const std::int64_t v = value.AsInteger() & 0xFF;
    const std::int64_t partition = (v & 0xF0) / 16;
    const std::string_view side = c.Text((v & 0x0F) == 0 ? txtFront : txtBack);
    const std::string where = partition != 0 ? "N-up Partition " + std::to_string(partition)
                                             : std::string(c.Text(txtSinglePage));
    c.PropertyLine(c.Text(txtPagePosition), where + ", " + std::string(side));
}

// An empty line follows a known count control.
void CountControl(RecordWalk& w, const ElementValue& value)
{
    WriteFieldLine(w.context, kCountControlLine, value);
    if (FindValueName(kCountControlLine.names, value) != nullptr)
        w.context.AppendProperty(PropertyMarker::CRLF);
}

constexpr RecordRule kRules[] = {
    {"PagePosition", PagePosition},
    {"CountControl", CountControl},
};

}  // namespace

std::span<const FieldLine> PlacementLinkFieldLines() { return kLines; }
std::span<const RecordRule> PlacementLinkFieldRules() { return kRules; }

}  // namespace quillmark
