// Finishing and fidelity: the finishing operation with its reference edge,
// count and axis offset, the UP3i operation, the text and finishing
// fidelity rules and the object reference qualifier.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Describes finishing operations and fidelity rules through constant tables of names and a list of
// lines, which the accessor hands out as a view. Codes with a fixed meaning take their text from a
// table, counts and offsets fall back to the number itself, and the rules come down to yes or no.
// Small tables are shared: this one serves the four stop and report rules.
constexpr ValueName kRuleYesNames[] = {{1, txtYes}};
// For the operation count, where 0 leaves the number to the default; other counts are shown as
// they are.
constexpr ValueName kDefaultNames[] = {{0, txtDefault}};
// The axis offset needs a different default from the count, because an offset of 0 is a real
// position.
constexpr ValueName kDefaultAxisNames[] = {{0xFFFF, txtDefault}};

// The codes have gaps, X'0B' among them, and inward and outward variants do not lie at a constant
// distance: C-fold is X'0E' and X'1E', but saddle stitch X'12' and X'02'.
constexpr ValueName kOperationNames[] = {
    {0x01, txtCornerStaple},
    {0x02, txtSaddleStitchOut},
    {0x03, txtEdgeStitch},
    {0x04, txtFoldIn},
    {0x05, txtSeparationCut},
    {0x06, txtPerforationCut},
    {0x07, txtZFolding},
    {0x08, txtCenterFoldIn},
    {0x09, txtTrimAfterCenterFoldOr},
    {0x0A, txtPunch},
    {0x0C, txtPerfectBind},
    {0x0D, txtRingBind},
    {0x0E, txtCFoldIn},
    {0x0F, txtAccordionFoldIn},
    {0x12, txtSaddleStitchIn},
    {0x18, txtCenterFoldOut},
    {0x1E, txtCFoldOut},
    {0x1F, txtAccordionFoldOut},
    {0x20, txtDoubleParallelFoldIn},
    {0x21, txtDoubleGateFoldIn},
    {0x22, txtSingleGateFoldIn},
    {0x30, txtDoubleParallelFoldOut},
    {0x31, txtDoubleGateFoldOut},
    {0x32, txtSingleGateFoldOut},
};

// Each text names a corner and an edge, since the same code serves operations on either; the
// operation type decides which applies.
constexpr ValueName kReferenceEdgeNames[] = {
    {0x00, txtBottomRightCornerOrBottom},
    {0x01, txtTopRightCornerOrRight},
    {0x02, txtTopLeftCornerOrTop},
    {0x03, txtBottomLeftCornerOrLeft},
    {0xFF, txtDefault},
};

// The four rules name just 1 and take "no" as other text, so every other value, not only 2, reads
// as no. The UP3i data has no table and is shown in hexadecimal.
constexpr FieldLine kLines[] = {
    {.element = "UP3iFinishing", .label = txtFinishingOptionsRegardingUP3iSpecification, .form = Hexadecimal},
    {.element = "TextContinuation", .label = txtStopPresentationAtFirstText2, .names = kRuleYesNames,
     .form = NamedOrText, .otherText = txtNo},
    {.element = "TextReporting", .label = txtReportTextException, .names = kRuleYesNames, .form = NamedOrText,
     .otherText = txtNo},
    {.element = "FinishContinuation", .label = txtStopPresentationAtFirstFinishing, .names = kRuleYesNames,
     .form = NamedOrText, .otherText = txtNo},
    {.element = "FinishReporting", .label = txtReportFinishingException, .names = kRuleYesNames, .form = NamedOrText,
     .otherText = txtNo},
    {.element = "UseGivenReference", .label = txtUseDataToOverrideObject, .form = Flag},
    {.element = "FinishingOperation", .label = txtFinishingOperationType, .names = kOperationNames},
    {.element = "ReferenceEdge", .label = txtOperationCornerOrEdge, .names = kReferenceEdgeNames},
    {.element = "FinishingCount", .label = txtFinishingOperationCount, .names = kDefaultNames, .form = NamedOrPlain},
    {.element = "FinishingAxis", .label = txtVirtualOperationAxisOffsetIn, .names = kDefaultAxisNames,
     .form = NamedOrPattern, .pattern = "#,##0"},
};

}  // namespace

// The array behind the span is constant and static, so the view never outlives it.
std::span<const FieldLine> FinishingFidelityValueLines() { return kLines; }

}  // namespace quillmark
