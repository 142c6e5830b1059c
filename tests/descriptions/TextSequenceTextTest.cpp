// The lines of presentation text: one table row per case, the items as the
// decoder gives them and the lines they write.

#include "descriptions/ObjectContentText.h"

#include "tests/decoder/DecoderTestSupport.h"
#include "tests/descriptions/DescriptionTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::testing {
namespace {

using namespace PropertyMarker;

// A bare literal is an int, so this cast is what makes an item's value 16 bits wide, as the rows
// below need for RuleDirection, Overstrike or Underscore.
constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
// The unsigned 8-bit counterpart. 255 still fits and stays 255, which the SCFL row relies on for
// its default font.
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// The builder under test is bound as a template argument, so the body stays empty and the helpers
// used below are inherited. Testing another builder in the same way takes another alias of this
// kind, not new helpers.
class TextSequence : public GroupBuilderTest<&BuildTextSequenceText> {};

// The name given by BeginSequence becomes the prefix of the lines that follow it, and one sequence
// can write several lines: AMB with 5 and then 1440 gives two. Cursor values are padded to three
// digits with the sign in front, so 5 gives 005, -5 gives -005 and 0 gives 000, while 1440 is long
// enough and gets its thousands separator instead.
TEST_F(TextSequence, TextPositionsSpacingFontsAndOrientation)
{
    // The value that stands for a default depends on the element: 65535 gives 240 for the baseline
    // increment, 0 for the left margin and the word Default for the variable space, while the font
    // uses 255. STO shows two items joined in one line, with the inline orientation written first
    // although it arrives second. A text of the single character 0 still writes its line, with
    // nothing between the bold marks.
    ExpectLines({
        {"text run", {{"BeginSequence", "Free Text"}, {"TransparentData", "Hello"}},
         Lines({"Free Text: \t\t" + Bold("Hello")})},
        {"text run of the character 0", {{"BeginSequence", "Free Text"}, {"TransparentData", std::string(1, '\0')}},
         Lines({"Free Text: \t\t" + Bold("")})},
        {"TRN", {{"BeginSequence", "TRN"}, {"TransparentData", "abc"}}, Lines({"TRN: \t\t" + Bold("abc")})},
        {"AMB", {{"BeginSequence", "AMB"}, {"AbsoluteBaseline", 5}, {"AbsoluteBaseline", 1440}},
         Lines({"AMB: Set cursor to Y position: 005", "AMB: Set cursor to Y position: 1,440"})},
        {"AMI", {{"BeginSequence", "AMI"}, {"AbsoluteInline", 0}}, Lines({"AMI: Set cursor to X position: 000"})},
        {"RMB", {{"BeginSequence", "RMB"}, {"RelativeBaseline", -5}}, Lines({"RMB: Move cursor in Y direction: -005"})},
        {"RMI", {{"BeginSequence", "RMI"}, {"RelativeInline", 2000}}, Lines({"RMI: Move cursor in X direction: 2,000"})},
        // The defaults, and values from 32,768 up as they stand.
        {"SBI", {{"BeginSequence", "SBI"}, {"BaselineIncrement", 65535}, {"BaselineIncrement", 40000}},
         Lines({"SBI: Baseline increment: 240", "SBI: Baseline increment: 40,000"})},
        {"SIM", {{"BeginSequence", "SIM"}, {"InlineMargin", 65535}, {"InlineMargin", 32768}},
         Lines({"SIM: Left margin: 0", "SIM: Left margin: 32,768"})},
        {"SVI", {{"BeginSequence", "SVI"}, {"VariableSpace", 65535}, {"VariableSpace", 1200}},
         Lines({"SVI: Variable space dimension: Default", "SVI: Variable space dimension: 1,200"})},
        {"SIA", {{"BeginSequence", "SIA"}, {"InterCharAdjust", -1200}}, Lines({"SIA: Intercharacter adjustment: -1,200"})},
        {"SCFL", {{"BeginSequence", "SCFL"}, {"FontLID", U8(255)}, {"FontLID", U8(3)}},
         Lines({"SCFL: Font: Default", "SCFL: Font: 3"})},
        {"STO", {{"BeginSequence", "STO"}, {"BaselineOrientation", 90.0}, {"InlineOrientation", 0.0}},
         Lines({"STO: Character orientation: 0\u00B0, Baseline orientation: 90\u00B0"})},
        {"BLN", {{"BeginSequence", "BLN"}, {"NewLine", true}}, Lines({"BLN: New Line"})},
        {"NOP", {{"BeginSequence", "NOP"}, {"NOPSequence", "a note"}}, Lines({"NOP: Comment: \"a note\""})},
        // A GLC has no lines.
        {"GLC",
         {{"BeginSequence", "GLC"}, {"SequenceName", "GLC (Glyph Layout Control)"}, {"GLCAdvance", 720},
          {"GLCFontname", "F"}},
         ""},
    });
}

// Several items can feed one line here. A rule takes length, width and direction from separate
// items, and a repeat takes its count and its text, so the order of the items in a row differs
// from the order of the words in the line.
TEST_F(TextSequence, RulesEmphasisRepeatsAndBaselineMoves)
{
    // A rule without a width says Minimum, and direction 9 leaves the direction empty without the
    // red text that an unknown Underscore gets. Overstrike 0 drops the character part altogether.
    // The baseline moves pair a direction with the increment after it: 2 with 60 is a
    // superscription of 60, and 65535 reads as Default. Seven moves are given but five lines come
    // out, so a move can end without a line, as the last one does for want of an increment.
    ExpectLines({
        {"DIR", {{"BeginSequence", "DIR"}, {"RuleLength", 1440.0}, {"RuleDirection", I16(1)}},
         Lines({"DIR: Rule: Direction: Right, Length: 1,440, Width: Minimum"})},
        {"DBR", {{"BeginSequence", "DBR"}, {"RuleLength", 200.0}, {"RuleWidth", 12.0}, {"RuleDirection", I16(4)}},
         Lines({"DBR: Rule: Direction: Up, Length: 200, Width: 12"})},
        {"rule of another direction", {{"BeginSequence", "DIR"}, {"RuleLength", 5.0}, {"RuleDirection", I16(9)}},
         Lines({"DIR: Rule: , Length: 5, Width: Minimum"})},
        {"OVS", {{"BeginSequence", "OVS"}, {"Overstrike", I16(1)}, {"OverstrikeChar", "X"}},
         Lines({"OVS: Overstrike: Text and spaces with Character: \"X\""})},
        {"OVS off", {{"BeginSequence", "OVS"}, {"Overstrike", I16(0)}, {"OverstrikeChar", ""}},
         Lines({"OVS: Overstrike: Deactivated"})},
        {"USC", {{"BeginSequence", "USC"}, {"Underscore", I16(2)}}, Lines({"USC: Underscore: Only texts"})},
        {"RPS", {{"BeginSequence", "RPS"}, {"RepeatCount", 3}, {"RepeatString", "ab"}},
         Lines({"RPS: Text: \"ab\", No. of repetitions: 3"})},
        {"RPS from 32,768 up", {{"BeginSequence", "RPS"}, {"RepeatCount", 40000}, {"RepeatString", "-"}},
         Lines({"RPS: Text: \"-\", No. of repetitions: 40,000"})},
        {"BSU and ESU",
         {{"BeginSequence", "BSU"}, {"BeginSuppression", U8(5)}, {"BeginSequence", "ESU"}, {"EndSuppression", U8(5)}},
         Lines({"BSU: Begin of Text Suppression (ID: 5)", "ESU: End of Text Suppression (ID: 5)"})},
        {"temporary baseline moves",
         {{"BeginSequence", "TBM"}, {"TBMDirection", U8(2)}, {"TBMIncrement", 60},
          {"BeginSequence", "TBM"}, {"TBMDirection", U8(3)}, {"TBMIncrement", 100},
          {"BeginSequence", "TBM"}, {"TBMDirection", U8(1)}, {"TBMIncrement", 65535},
          {"BeginSequence", "TBM"}, {"TBMDirection", U8(2)}, {"TBMIncrement", 65535},
          {"BeginSequence", "TBM"}, {"TBMDirection", U8(0)}, {"TBMIncrement", 7},
          {"BeginSequence", "TBM"}, {"TBMDirection", U8(4)}, {"TBMIncrement", 7},
          {"BeginSequence", "TBM"}, {"TBMDirection", U8(3)}},
         Lines({"TBM: Temporary Baseline: Superscription in PELS: 60",
                "TBM: Temporary Baseline: Subscription in PELS: 100",
                "TBM: Temporary Baseline: Back zu Baseline",
                "TBM: Temporary Baseline: Superscription in PELS: Default",
                "TBM: Temporary Baseline: No Change"})},
    });
}

// In these sequences each item writes a line of its own, so a row may give just some of the items,
// or the same item twice, and still get one line for each.
TEST_F(TextSequence, UnicodeComplexTextAndGlyphRuns)
{
    // Signed values show a plus sign and no padding: 1500 gives +1,500, 0 gives +0 and -56 stays
    // -56, unlike the cursor moves. The advance count 2.5 comes out as 3, so a half is rounded up
    // here; rounding to the nearest even number would give 2. Glyph IDs arrive as hex text and are
    // only wrapped, 00 2A becoming x'00 2A'.
    ExpectLines({
        {"UCT",
         {{"BeginSequence", "UCT"},
          {"UCTVersion", U8(1)},
          {"UCTNormalization", false},
          {"UCTAltIPosValid", false},
          {"UCTAltIPosCoord", false},
          {"UCTCurrentIPos", false},
          {"UCTResetDir", true},
          {"UCTBiDi", U8(2)},
          {"UCTGlyph", U8(1)},
          {"UCTAltIPos", 1500},
          {"Length", 4},
          {"Content", "A\u20AC"}},
         Lines({"UCT: UCT version level: Base Level", "UCT: Already normalized by generator: false",
                "UCT: Alternate inline position is valid: false",
                "UCT: Use relative instead absolute coordinates: false",
                "UCT: Maintain current inline position: false", "UCT: Reset paragraph direction: true",
                "UCT: Bidirectional layout processing control: Enabled, default paragraph direction is L -> R",
                "UCT: Apply glyph processing: Yes", "UCT: Alternate current inline position: +1,500",
                "UCT: Length: 4", "UCT: Content: \"A\u20AC\""})},
        {"BiDi and glyph values",
         {{"BeginSequence", "UCT"}, {"UCTBiDi", U8(35)}, {"UCTBiDi", U8(34)}, {"UCTGlyph", U8(32)}},
         Lines({"UCT: Bidirectional layout processing control: Disabled, text direction R -> L",
                "UCT: Bidirectional layout processing control: Disabled, text direction L -> R",
                "UCT: Apply glyph processing: No"})},
        {"GIR",
         {{"BeginSequence", "GIR"}, {"GLIDLength", I16(2)}, {"GLIDCount", 2.0}, {"GLID", "00 2A"}, {"GLID", "01 05"}},
         Lines({"GIR: Length of a glyph ID in byte: 2", "GIR: Number of glyphs: 2", "GIR: Glyph-ID: x'00 2A'",
                "GIR: Glyph-ID: x'01 05'"})},
        {"GAR", {{"BeginSequence", "GAR"}, {"GLAdCount", 2.5}, {"GLAdvance", 1234}, {"GLAdvance", -56}},
         Lines({"GAR: Number of advances: 3", "GAR: Inline advance: +1,234", "GAR: Inline advance: -56"})},
        {"GOR", {{"BeginSequence", "GOR"}, {"GLOfCount", 2.0}, {"GLOffset", -3}, {"GLOffset", 0}},
         Lines({"GOR: Number of offsets: 2", "GOR: Baseline offset: -3", "GOR: Baseline offset: +0"})},
    });
}

// An intensity is built from two items: the colour's own value and the percentage in the Intensity
// item after it.
TEST_F(TextSequence, TextColours)
{
    // Red 255 with Intensity 100 gives 255 (100% Saturation), while green 0 with Intensity 0
    // leaves the bracket out. In the same way the 8 bits and the 256 steps share one line. Colour
    // space 2 in SEC writes neither a line nor an unknown value text.
    ExpectLines({
        {"SEC in RGB",
         {{"BeginSequence", "SEC"}, {"ColorSpace", U8(1)}, {"RedBits", U8(8)}, {"Steps", 256.0},
          {"IntensityRed", U8(255)}, {"Intensity", I16(100)}, {"IntensityGreen", U8(0)}, {"Intensity", I16(0)}},
         Lines({"SEC: Color Space: RGB", "SEC: No. of bits which represent the color Red: 8 (256 Steps)",
                "SEC: Intensity of color Red: 255 (100% Saturation)", "SEC: Intensity of color Green: 0"})},
        {"SEC in another colour space", {{"BeginSequence", "SEC"}, {"ColorSpace", U8(2)}}, ""},
        {"STC", {{"BeginSequence", "STC"}, {"ColorSpace", 64}, {"Color", 2}},
         Lines({"STC: Color Space: Standard OCA", "STC: Color: Red"})},
    });
}

// An unknown control sequence has to show up in the text and in the message list, yet leave the
// field's caption as it is.
TEST_F(TextSequence, UnknownControlSequenceGivesItsRedLineAndOneMessage)
{
    // Starts from an empty field, so that the comparison below covers the complete text.
    BeginField();
    // The unknown sequence has no BeginSequence of its own and follows ordinary text, which shows
    // that the earlier line survives.
    DescribeItems({{"BeginSequence", "Free Text"},
                   {"TransparentData", "a"},
                   {"SequenceUnknown", true},
                   {"HexCode", "90"}});
    // The red line starts with True and not with the Free Text prefix still in force from the
    // sequence before. The hex codes follow on a line without colour.
    EXPECT_EQ(Written(), Lines({"Free Text: \t\t" + Bold("a"), "True: " + RedText("Unknown Control Sequence"),
                                "Hex-Codes: x'90'"}));
    // The message carries the text without markup and with PTX- in front. Comparing the whole
    // vector also proves that HexCode adds no second message.
    EXPECT_EQ(messages.rows,
              (std::vector<RecordedMessage>{{"Content", "E", "PTX-Unknown Control Sequence", true}}));
    // Only the words in the line are red. An unknown triplet differs: it colours the captions up
    // to the group.
    EXPECT_FALSE(FieldIsRed());
}

// An unknown value keeps its label and shows the number in red, and the message repeats the line
// without markup.
TEST_F(TextSequence, UnknownValuesAreReported)
{
    // The numbers sit beside known ones: UCTBiDi 3 follows the known 2, and UCTVersion 2 follows
    // the known 1. UCTGlyph 0 matters most, because it must not pass for No, which is the value
    // 32.
    ExpectUnknownValueReports(&BuildTextSequenceText, {
        {{{"BeginSequence", "USC"}, {"Underscore", I16(7)}}, "USC: Underscore: " + RedText("Unknown (7)"),
         "PTX-USC: Underscore: Unknown (7)"},
        {{{"BeginSequence", "UCT"}, {"UCTBiDi", U8(3)}},
         "UCT: Bidirectional layout processing control: " + RedText("Unknown (3)"),
         "PTX-UCT: Bidirectional layout processing control: Unknown (3)"},
        {{{"BeginSequence", "UCT"}, {"UCTGlyph", U8(0)}}, "UCT: Apply glyph processing: " + RedText("Unknown (0)"),
         "PTX-UCT: Apply glyph processing: Unknown (0)"},
        {{{"BeginSequence", "UCT"}, {"UCTVersion", U8(2)}}, "UCT: UCT version level: " + RedText("Unknown (2)"),
         "PTX-UCT: UCT version level: Unknown (2)"},
    });
}

// Names and values are parallel arrays whose slot 0 is not used; the walk starts at slot 1.
TEST_F(TextSequence, TheWalkEndsAtTheFirstEmptyName)
{
    BeginField();
    // Without any slots there is not even a slot 0, so the walk must check the size before it
    // reads.
    Describe({}, {});
    // Slot 0 alone holds no item.
    Describe(StringArray(1), ValueArray(1));
    // Slot 1 is empty, so the walk stops there and the BLN behind it is never reached.
    Describe({"", "", "BeginSequence", "NewLine"}, {{}, {}, "BLN", true});
    // One check covers the three calls above, since their output would add up.
    EXPECT_EQ(Written(), "");
    // The values may reach beyond the names; a name without its value is
    // described with an empty value.
    Describe({"", "BeginSequence", "NewLine"}, {{}, "BLN"});
    // NewLine has no value in slot 2 and still writes its line. The three calls before it added
    // nothing.
    EXPECT_EQ(Written(), Lines({"BLN: New Line"}));
    // Nothing carries over from one block to the next: no sequence, no baseline moves.
    BeginField();
    // There is no BeginSequence here, so a prefix left over from BLN would show.
    Describe({"", "TBMDirection", "TBMIncrement"}, {{}, U8(3), 10});
    // The line begins with a bare colon because the sequence name is empty.
    EXPECT_EQ(Written(), Lines({": Temporary Baseline: Subscription in PELS: 10"}));
}

}  // namespace
}  // namespace quillmark::testing
