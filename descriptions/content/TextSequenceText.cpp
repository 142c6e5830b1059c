// The description of presentation text: one or more property lines for every
// control sequence and every run of text of one block (the text of a
// Presentation Text Data field, or the initial text conditions of a text
// descriptor), element by element: text runs, comments, cursor positions,
// spacing, fonts and orientations; rules, overstrike, underscore, repeated
// strings, suppression and temporary baseline moves; Unicode complex text and
// glyph runs; and the colours of the text.
//
// Each line begins with the acronym of the current control sequence ("AMB: "),
// or "Free Text: " for a run of text, never with strIndent. Nothing carries
// over from one block to the next.

#include "descriptions/ObjectContentText.h"

#include <span>
#include <string>
#include <string_view>

#include "descriptions/ColorSpecificationText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/FieldLine.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/content/GroupWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

// The state of one block. Values that a later line needs are held in 32 bits:
// increments and counts from 32,768 up are shown as the data hold them.
struct TextSequenceWalk {
    explicit TextSequenceWalk(DescriptionContext& context) : c(context) {}

    // Held by reference, so the context must outlive the walk.
    DescriptionContext& c;
    // Replaced by BeginSequence and then used as the start of the lines that follow, so that
    // element has to come before the others of its sequence.
    std::string strSequence;
    // Kept for InlineOrientation, which prints both angles on one line. It stays at 0 until a
    // BaselineOrientation element arrives.
    std::int32_t intBaselineOrientation = 0;
    // Length and width wait here until RuleDirection prints the rule. A width of 0 is shown as the
    // minimum width.
    double sngRuleLength = 0;
    double sngRuleWidth = 0;
    // Mode from Overstrike, printed later by OverstrikeChar. Its starting value 0 is itself a
    // named mode, deactivated.
    std::int64_t intOverstrikeMode = 0;
    std::int32_t lngRepeatCount = 0;
    // Selects what TBMIncrement does with the next increment. The starting value 0 means no
    // change.
    std::int64_t intTBMDirection = 0;
    // Running sum of the temporary moves in this block. Its sign decides between the superscript
    // and subscript wording, and direction 1 sets it back to 0.
    std::int64_t lngTemporaryBaseline = 0;
    // One object for the whole block, so whatever it keeps from one colour element is still there
    // for the next.
    ColorSpecificationText colors{ColorBuilder::TextSequence};

    std::string Prefix() const { return strSequence + ": "; }
    std::string_view Text(TextVariable variable) const { return c.Text(variable); }
    // The lines go straight into the property buffer: the sequence, ": ", the text, CRLF.
    void Line(std::string_view text) { c.AppendPropertyParts({strSequence, ": ", text, CRLF}); }
    // Prefix, label, ": ", value.
    void LabelLine(TextVariable label, std::string_view value)
    {
        c.AppendPropertyParts({strSequence, ": ", Text(label), ": ", value, CRLF});
    }
    void NumberLine(TextVariable label, const ElementValue& value, std::string_view pattern)
    {
        LabelLine(label, c.FormatNumber(value, pattern));
    }
    // An unknown coded value: the red line, the message "PTX-" and the
    // sequence, the red mark of the field's node.
    void ReportUnknown(TextVariable label, const ElementValue& value)
    {
        // The prefix is passed twice because the property line and the message are separate texts:
        // for the sequence AMB the message part becomes "PTX-AMB: ".
        c.ReportUnknownValueText(Prefix(), "PTX-" + Prefix(), Text(label), c.PlainDecimal(value));
    }
    // The value's name from `names`, or the report of an unknown value.
    void NamedLine(TextVariable label, std::span<const ValueName> names, const ElementValue& value)
    {
        // FindValueName gives a null pointer when no entry has this code. That is the only route
        // to the report, so adding a code to a table is enough to stop it being reported.
        if (const ValueName* name = FindValueName(names, value))
            LabelLine(label, name->text.Compose(c.texts));
        else
            ReportUnknown(label, value);
    }
    void FlagLine(TextVariable label, const ElementValue& value)
    {
        LabelLine(label, Text(value.AsBool() ? txtTrue : txtFalse));
    }
};

using ElementRule = GroupRule<TextSequenceWalk>;

// ---- Texts, positions, spacing, fonts and orientation ----------------------------

// The text of a String value, without copying it; empty for any other type.
std::string_view StringOf(const ElementValue& value)
{
    // Get yields a null pointer when the value holds another type, hence the test before the
    // dereference. The returned view points into the value's own string and must not be kept
    // longer than the value.
    const std::string* text = value.Get<std::string>();
    return text != nullptr ? std::string_view(*text) : std::string_view();
}

// The acronym is copied, because later elements still need it when this value may be gone. A value
// that is not a string leaves the acronym empty.
void BeginSequence(TextSequenceWalk& w, const ElementValue& value) { w.strSequence.assign(StringOf(value)); }

void TransparentData(TextSequenceWalk& w, const ElementValue& value)
{
    std::string_view text = StringOf(value);
    // A run made of a single NUL character is shown as empty text. The explicit length 1 is
    // needed: built from "\0" alone, the view would stop at the terminator and have length 0, so
    // the comparison would match empty runs instead.
    if (text == std::string_view("\0", 1))
        text = {};
    // The pieces are passed separately, so the run is not first joined into a temporary string.
    // The bold marks enclose only the text and not the tabs or the line end.
    w.c.AppendPropertyParts({w.strSequence, ": ", TAB, TAB, BoldOn, text, BoldOff, CRLF});
}

void Comment(TextSequenceWalk& w, const ElementValue& value) { w.LabelLine(txtComment, "\"" + value.AsString() + "\""); }

// The element's presence is the whole information, so its value is ignored.
void NewLine(TextSequenceWalk& w, const ElementValue&) { w.Line(w.Text(txtNewLine)); }

// Label and pattern are template arguments, which gives every instance the plain signature the
// rule table expects. A simple numeric element therefore needs only a table entry and no function
// of its own.
template <TextVariable label, const char* pattern>
void Number(TextSequenceWalk& w, const ElementValue& value)
{
    w.NumberLine(label, value, pattern);
}

// The patterns are named arrays because a string literal cannot be a template argument, whereas
// the address of a static array can. The zeros are the digits that are always shown: this pattern
// turns 5 into 005, kGrouped leaves it as 5, and kSigned adds a plus sign.
constexpr char kAtLeastThreeDigits[] = "#,000";
constexpr char kGrouped[] = "#,##0";
constexpr char kSigned[] = "+#,##0";

// A value that stands for the default of the device.
constexpr std::int64_t kDefaultWord = 65535;

// The default word is replaced by 240 before formatting, so 65535 and 240 give the same line.
// Other values pass through unchanged.
void BaselineIncrement(TextSequenceWalk& w, const ElementValue& value)
{
    w.NumberLine(txtBaselineIncrement, value.AsInteger() == kDefaultWord ? ElementValue(240) : value, kGrouped);
}

// Here the default word stands for a margin of 0, so the reader sees a number and not the word for
// default.
void InlineMargin(TextSequenceWalk& w, const ElementValue& value)
{
    w.NumberLine(txtLeftMargin, value.AsInteger() == kDefaultWord ? ElementValue(0) : value, kGrouped);
}

// No number is substituted for the default in this case; the line shows the text for default
// instead.
void VariableSpace(TextSequenceWalk& w, const ElementValue& value)
{
    if (value.AsInteger() == kDefaultWord)
        w.LabelLine(txtVariableSpaceDimension, w.Text(txtDefault));
    else
        w.NumberLine(txtVariableSpaceDimension, value, kGrouped);
}

// The default font is marked by 255, the highest value of one byte, and not by kDefaultWord. Other
// identifiers are printed as plain decimals without grouping, since they are not quantities.
void FontLID(TextSequenceWalk& w, const ElementValue& value)
{
    w.LabelLine(txtFont, value.AsInteger() == 255 ? std::string(w.Text(txtDefault)) : w.c.PlainDecimal(value));
}

// Writes no line. InlineOrientation prints this angle, so it must arrive first; otherwise the
// angle of an earlier sequence, or 0, is shown.
void BaselineOrientation(TextSequenceWalk& w, const ElementValue& value)
{
    w.intBaselineOrientation = static_cast<std::int32_t>(value.AsInteger());
}

// Completes the pair: with 90 stored by BaselineOrientation and 0 in this value, the line gives 0°
// for the characters and 90° for the baseline.
void InlineOrientation(TextSequenceWalk& w, const ElementValue& value)
{
    w.Line(std::string(w.Text(txtCharacterOrientation)) + ": " + w.c.PlainDecimal(value) + "\u00B0, " +
           std::string(w.Text(txtBaselineOrientation)) + ": " + std::to_string(w.intBaselineOrientation) + "\u00B0");
}

// The problem is recorded in two places: as a red line among the properties and as a content
// message. The message is put together separately so that it does not contain the colour marks.
void SequenceUnknown(TextSequenceWalk& w, const ElementValue& value)
{
    w.strSequence = value.AsBool() ? "True" : "False";
    w.c.AppendProperty(w.strSequence + ": " + std::string(Red) + std::string(w.Text(txtUnknownControlSequence)) +
                       std::string(Standard) + std::string(CRLF));
    w.c.AddContentMessage("PTX-" + std::string(w.Text(txtUnknownControlSequence)));
}

// This line starts with its own label and not with the sequence. The value is already text, so
// only the x'...' frame is added.
void HexCode(TextSequenceWalk& w, const ElementValue& value)
{
    w.c.AppendProperty(std::string(w.Text(txtHexCodes)) + ": x'" + value.AsString() + "'" + std::string(CRLF));
}

// ---- Rules, emphasis, repeats, suppression and baseline moves --------------------

constexpr ValueName kDirectionNames[] = {{1, txtRight2}, {2, txtDown}, {3, txtLeft2}, {4, txtUp}};
// Shared by overstrike and underscore, so a change here alters the lines of both.
constexpr ValueName kEmphasisNames[] = {{0, txtDeactivated}, {1, txtTextAndSpaces}, {2, txtOnlyTexts}};

// Starts a new rule. Clearing the width keeps a rule without a width element from taking over the
// previous one: after a rule of width 20, a second rule with only a length shows "Minimum". The
// length must therefore come before the width, as the reverse order would erase the width.
void RuleLength(TextSequenceWalk& w, const ElementValue& value)
{
    w.sngRuleLength = value.AsDouble();
    w.sngRuleWidth = 0;
}

void RuleWidth(TextSequenceWalk& w, const ElementValue& value) { w.sngRuleWidth = value.AsDouble(); }

// Last element of a rule and the one that writes the line, using the stored length and width. A
// direction outside 1 to 4 is left out of the line and is not reported as unknown.
void RuleDirection(TextSequenceWalk& w, const ElementValue& value)
{
    std::string text = std::string(w.Text(txtRule)) + ": ";
    if (const ValueName* direction = FindValueName(kDirectionNames, value))
        text += std::string(w.Text(txtDirection)) + ": " + direction->text.Compose(w.c.texts);
    text += ", " + std::string(w.Text(txtLength2)) + ": " + w.c.FormatNumber(ElementValue(w.sngRuleLength), kGrouped);
    text += ", " + std::string(w.Text(txtWidth));
    // The comparison with exactly 0 is sound because 0 is assigned directly by RuleLength and is
    // not the result of a calculation.
    text += w.sngRuleWidth == 0 ? std::string(": Minimum") : ": " + w.c.FormatNumber(ElementValue(w.sngRuleWidth), kGrouped);
    w.Line(text);
}

void Overstrike(TextSequenceWalk& w, const ElementValue& value) { w.intOverstrikeMode = value.AsInteger(); }

// Writes the line for the mode that Overstrike stored, so that element has to precede this one.
void OverstrikeChar(TextSequenceWalk& w, const ElementValue& value)
{
    std::string text(w.Text(txtOverstrike));
    // The stored integer is wrapped again because the lookup takes an ElementValue. A mode without
    // a name leaves just the label.
    if (const ValueName* mode = FindValueName(kEmphasisNames, ElementValue(w.intOverstrikeMode)))
        text += ": " + mode->text.Compose(w.c.texts);
    const std::string character = value.AsString();
    // Without a character the whole "with character" part is dropped, so no empty pair of quotes
    // appears.
    if (!character.empty())
        text += " " + std::string(w.Text(txtWithCharacter)) + ": \"" + character + "\"";
    w.Line(text);
}

void Underscore(TextSequenceWalk& w, const ElementValue& value) { w.NamedLine(txtUnderscore, kEmphasisNames, value); }

// Only stored; RepeatString prints the count after the string, so the count must come first.
void RepeatCount(TextSequenceWalk& w, const ElementValue& value) { w.lngRepeatCount = value.AsLong(); }

void RepeatString(TextSequenceWalk& w, const ElementValue& value)
{
    w.Line(std::string(w.Text(txtText3)) + ": \"" + value.AsString() + "\", " +
           std::string(w.Text(txtNoOfRepetitions)) + ": " + w.c.FormatNumber(w.lngRepeatCount, kGrouped));
}

// Begin and end of a suppression differ only in their label. The identifier is printed in both so
// that the two lines can be matched.
template <TextVariable label>
void Suppression(TextSequenceWalk& w, const ElementValue& value)
{
    w.Line(std::string(w.Text(label)) + " (ID: " + w.c.PlainDecimal(value) + ")");
}

void TBMDirection(TextSequenceWalk& w, const ElementValue& value) { w.intTBMDirection = value.AsInteger(); }

// Acts on the direction stored by TBMDirection. Directions 0 and 1 ignore the increment, 2 and 3
// apply it, and any other direction writes no line and leaves the running sum alone.
void TBMIncrement(TextSequenceWalk& w, const ElementValue& value)
{
    switch (w.intTBMDirection) {
    case 0: w.LabelLine(txtTemporaryBaseline, w.Text(txtNoChange)); return;
    case 1:
        w.LabelLine(txtTemporaryBaseline, w.Text(txtBackZuBaseline));
        w.lngTemporaryBaseline = 0;
        return;
    case 2:
    case 3: break;
    default: return;
    }
    const std::int64_t increment = value.AsInteger();
    w.lngTemporaryBaseline += w.intTBMDirection == 2 ? increment : -increment;
    // The wording follows the sum and not the direction of this single move. After direction 2
    // with 80, direction 3 with 30 leaves 50, so the second line still uses the superscript text,
    // with the amount 30.
    const TextVariable move = w.lngTemporaryBaseline > 0 ? txtSuperscriptionInPELS : txtSubscriptionInPELS;
    const std::string amount =
        increment == kDefaultWord ? std::string(w.Text(txtDefault)) : w.c.FormatNumber(value, kGrouped);
    w.LabelLine(txtTemporaryBaseline, std::string(w.Text(move)) + ": " + amount);
}

// ---- Unicode complex text and glyph layout -----------------------------------------

constexpr ValueName kBiDiNames[] = {
    {2, txtEnabledDefaultParagraphDirectionIs}, {4, txtEnabledSetParagraphDirectionIs},
    {5, txtEnabledSetParagraphDirectionIs2},    {0x12, txtEnabledSetParagraphDirectionFrom},
    {0x20, txtDisabled},                        {0x22, txtDisabledTextDirectionLR},
    {0x23, txtDisabledTextDirectionRL},
};
constexpr ValueName kGlyphNames[] = {{1, txtYes}, {0x20, txtNo}};

// Level 1 is the only one with a name; any other level goes to the unknown-value report instead of
// being printed as a number.
void UCTVersion(TextSequenceWalk& w, const ElementValue& value)
{
    if (value.AsInteger() == 1)
        w.Line(std::string(w.Text(txtUCTVersionLevel)) + ": Base Level");
    else
        w.ReportUnknown(txtUCTVersionLevel, value);
}

// Wraps FlagLine so that each yes/no element can be a table entry that differs only in its label.
template <TextVariable label>
void Flag(TextSequenceWalk& w, const ElementValue& value)
{
    w.FlagLine(label, value);
}

// A control code missing from kBiDiNames is reported as unknown through NamedLine, as is a glyph
// code missing from kGlyphNames in UCTGlyph.
void UCTBiDi(TextSequenceWalk& w, const ElementValue& value)
{
    w.NamedLine(txtBidirectionalLayoutProcessingControl, kBiDiNames, value);
}

void UCTGlyph(TextSequenceWalk& w, const ElementValue& value) { w.NamedLine(txtApplyGlyphProcessing, kGlyphNames, value); }

void Content(TextSequenceWalk& w, const ElementValue& value) { w.LabelLine(txtContent, "\"" + value.AsString() + "\""); }

void GlyphId(TextSequenceWalk& w, const ElementValue& value) { w.LabelLine(txtGlyphID, "x'" + value.AsString() + "'"); }

// ---- The table ------------------------------------------------------------------------

constexpr ElementRule kRules[] = {
    {"BeginSequence", BeginSequence},
    {"TransparentData", TransparentData},
    {"NOPSequence", Comment},
    {"NewLine", NewLine},
    {"AbsoluteBaseline", Number<txtSetCursorToYPosition, kAtLeastThreeDigits>},
    {"AbsoluteInline", Number<txtSetCursorToXPosition, kAtLeastThreeDigits>},
    {"RelativeBaseline", Number<txtMoveCursorInYDirection, kAtLeastThreeDigits>},
    {"RelativeInline", Number<txtMoveCursorInXDirection, kAtLeastThreeDigits>},
    {"BaselineIncrement", BaselineIncrement},
    {"InlineMargin", InlineMargin},
    {"InterCharAdjust", Number<txtIntercharacterAdjustment, kGrouped>},
    {"VariableSpace", VariableSpace},
    {"FontLID", FontLID},
    {"BaselineOrientation", BaselineOrientation},
    {"InlineOrientation", InlineOrientation},
    {"SequenceUnknown", SequenceUnknown},
    {"HexCode", HexCode},
    {"RuleLength", RuleLength},
    {"RuleWidth", RuleWidth},
    {"RuleDirection", RuleDirection},
    {"Overstrike", Overstrike},
    {"OverstrikeChar", OverstrikeChar},
    {"Underscore", Underscore},
    {"RepeatCount", RepeatCount},
    {"RepeatString", RepeatString},
    {"BeginSuppression", Suppression<txtBeginOfTextSuppression>},
    {"EndSuppression", Suppression<txtEndOfTextSuppression>},
    {"TBMDirection", TBMDirection},
    {"TBMIncrement", TBMIncrement},
    {"UCTVersion", UCTVersion},
    {"UCTNormalization", Flag<txtAlreadyNormalizedByGenerator>},
    {"UCTAltIPosValid", Flag<txtAlternateInlinePositionIsValid>},
    {"UCTAltIPosCoord", Flag<txtUseRelativeInsteadAbsoluteCoordinates>},
    {"UCTCurrentIPos", Flag<txtMaintainCurrentInlinePosition>},
    {"UCTResetDir", Flag<txtResetParagraphDirection>},
    {"UCTBiDi", UCTBiDi},
    {"UCTGlyph", UCTGlyph},
    {"UCTAltIPos", Number<txtAlternateCurrentInlinePosition, kSigned>},
    {"Length", Number<txtLength, kGrouped>},
    {"Content", Content},
    {"UTLength", Number<txtLengthOfAllFollowingUGI, kGrouped>},
    {"GLIDLength", Number<txtLengthOfAGlyphID, kGrouped>},
    {"GLTTFIndex", Number<txtIndexIntoTTFFontCollection, kGrouped>},
    {"GLIDCount", Number<txtNumberOfGlyphs, kGrouped>},
    {"GLID", GlyphId},
    {"GLAdCount", Number<txtNumberOfAdvances, kGrouped>},
    {"GLAdvance", Number<txtInlineAdvance, kSigned>},
    {"GLOfCount", Number<txtNumberOfOffsets, kGrouped>},
    {"GLOffset", Number<txtBaselineOffset, kSigned>},
};

}  // namespace

void BuildTextSequenceText(DescriptionContext& context)
{
    // Built once, on the first call, and shared by later calls. This works because the rules hold
    // no state of a block; all of that lives in the walk.
    static const GroupRules<TextSequenceWalk> rules(kRules);
    // A new walk for each call is what keeps orientations, counts and the baseline sum from
    // reaching the next block.
    TextSequenceWalk walk(context);
    // The rule table has no colour elements; those are described by walk.colors through this
    // lambda. The prefix is built on each call because the current sequence changes during the
    // walk.
    WalkGroupItems(context, rules, walk, [&](std::string_view name, const ElementValue& value) {
        walk.colors.Describe(context, walk.Prefix(), {}, name, value);
    });
}

}  // namespace quillmark
