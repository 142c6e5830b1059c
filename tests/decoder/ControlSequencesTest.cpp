// The control sequences of presentation text, one table row per case: the
// sequence's bytes and the items it adds to the repeating-group arrays.

#include "decoder/ControlSequences.h"
#include "tests/decoder/FieldDecodeSupport.h"
#include "tests/decoder/TextChainSupport.h"

#include <gtest/gtest.h>

namespace quillmark::testing {
namespace {

constexpr std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// The items are the type and value pairs of one walk, in the order in which they were added, with
// BeginSequence in front of each known sequence.
struct SequenceCase {
    const char* what;
    Bytes data;
    Expected items;
};

// Each row is walked on its own, and a failed comparison does not stop the rows after it; the
// trace names the row that failed.
void ExpectItems(const std::vector<SequenceCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WalkText(c.data).items, c.items);
    }
}

TEST(ControlSequences, PositionsSpacingFontsAndSuppression)
{
    // The byte counts in the row names include the length and type bytes, so two data bytes make a
    // sequence of 4. Absolute positions and increments are unsigned while relative moves are
    // signed: X'FFFF' is 65535 for AMI, but X'FFF6' is -10 for RMB. SIA holds an unsigned amount
    // whose optional last byte gives the sign, so 12 with X'01' is -12. In STO, X'2D40' is 90 *
    // 128 + 64 and gives 90. The baseline orientation is reported first although the inline one
    // comes first in the data.
    ExpectItems({
        {"AMB", Sequence(0xD2, be16(1440)), {{"BeginSequence", "AMB"}, {"AbsoluteBaseline", 1440}}},
        {"AMI", Sequence(0xC6, be16(0xFFFF)), {{"BeginSequence", "AMI"}, {"AbsoluteInline", 65535}}},
        {"RMB", Sequence(0xD4, be16(0xFFF6)), {{"BeginSequence", "RMB"}, {"RelativeBaseline", -10}}},
        {"RMI", Sequence(0xC8, be16(0x8000)), {{"BeginSequence", "RMI"}, {"RelativeInline", -32768}}},
        {"SBI", Sequence(0xD0, be16(0xFFFF)), {{"BeginSequence", "SBI"}, {"BaselineIncrement", 65535}}},
        // Unsigned, so that the default X'FFFF' and margins from 32,768 up keep their value.
        {"SIM", Sequence(0xC0, be16(0xFFFF)), {{"BeginSequence", "SIM"}, {"InlineMargin", 65535}}},
        {"SVI", Sequence(0xC4, be16(40000)), {{"BeginSequence", "SVI"}, {"VariableSpace", 40000}}},
        {"SIA of 4 bytes", Sequence(0xC2, be16(12)), {{"BeginSequence", "SIA"}, {"InterCharAdjust", 12}}},
        {"SIA of 5 bytes, positive", Sequence(0xC2, be16(12) + Bytes{0x00}),
         {{"BeginSequence", "SIA"}, {"InterCharAdjust", 12}}},
        {"SIA of 5 bytes, negative", Sequence(0xC2, be16(12) + Bytes{0x01}),
         {{"BeginSequence", "SIA"}, {"InterCharAdjust", -12}}},
        {"SCFL", Sequence(0xF0, {0xFF}), {{"BeginSequence", "SCFL"}, {"FontLID", U8(255)}}},
        {"BSU", Sequence(0xF2, {0x05}), {{"BeginSequence", "BSU"}, {"BeginSuppression", U8(5)}}},
        {"ESU", Sequence(0xF4, {0x05}), {{"BeginSequence", "ESU"}, {"EndSuppression", U8(5)}}},
        {"BLN", Sequence(0xD8, {}), {{"BeginSequence", "BLN"}, {"NewLine", true}}},
        // The orientations lose their seven low bits (the minutes).
        {"STO", Sequence(0xF6, be16(0x2D40) + be16(0x8700)),
         {{"BeginSequence", "STO"}, {"BaselineOrientation", 270.0}, {"InlineOrientation", 90.0}}},
    });
}

TEST(ControlSequences, TextRepeatsAndComments)
{
    // The text is converted from EBCDIC. RPS reports its string once, as stored, and leaves the
    // count unapplied: 3 with "ab" stays a count and two characters. The count is unsigned, so
    // 40000 does not turn negative.
    ExpectItems({
        {"TRN", Sequence(0xDA, ebcdic037("Hello")), {{"BeginSequence", "TRN"}, {"TransparentData", "Hello"}}},
        {"RPS", Sequence(0xEE, be16(3) + ebcdic037("ab")),
         {{"BeginSequence", "RPS"}, {"RepeatCount", 3}, {"RepeatString", "ab"}}},
        {"RPS with a count from 32,768 up", Sequence(0xEE, be16(40000) + ebcdic037("-")),
         {{"BeginSequence", "RPS"}, {"RepeatCount", 40000}, {"RepeatString", "-"}}},
        {"NOP", Sequence(0xF8, ebcdic037("note")), {{"BeginSequence", "NOP"}, {"NOPSequence", "note"}}},
    });
}

TEST(ControlSequences, RulesEmphasisAndBaselineMoves)
{
    // The sign of a rule's length sets its direction and is then dropped: X'FF9C' is -100, so DIR
    // reports 100 and direction 3 instead of 1; DBR uses 4 and 2 in the same way, and a length of
    // 0 counts as positive. The width loses its sign before the fraction is added, so X'FFF4' with
    // X'40' is 12 + 0.25. A lone byte after the length is no width. OVS reports an empty character
    // when it is off, even though one is present in the data. TBM reports 65535 when it has no
    // increment, but at 3 bytes it reports no increment at all.
    ExpectItems({
        // The fraction byte of the width counts 256ths: X'80' adds a half.
        {"DIR with a width", Sequence(0xE4, be16(0xFF9C) + be16(2) + Bytes{0x80}),
         {{"BeginSequence", "DIR"}, {"RuleLength", 100.0}, {"RuleWidth", 2.5}, {"RuleDirection", I16(3)}}},
        {"DIR without a width", Sequence(0xE4, be16(1440) + Bytes{0x00}),
         {{"BeginSequence", "DIR"}, {"RuleLength", 1440.0}, {"RuleDirection", I16(1)}}},
        {"DBR drawn upwards", Sequence(0xE6, be16(0xFF38) + be16(0xFFF4) + Bytes{0x40}),
         {{"BeginSequence", "DBR"}, {"RuleLength", 200.0}, {"RuleWidth", 12.25}, {"RuleDirection", I16(4)}}},
        {"DBR", Sequence(0xE6, be16(0) + Bytes{0}), {{"BeginSequence", "DBR"}, {"RuleLength", 0.0}, {"RuleDirection", I16(2)}}},
        {"USC for text and spaces", Sequence(0x76, {0x01}), {{"BeginSequence", "USC"}, {"Underscore", I16(1)}}},
        {"USC for text", Sequence(0x76, {0x02}), {{"BeginSequence", "USC"}, {"Underscore", I16(2)}}},
        {"USC off: only the low four bits count", Sequence(0x76, {0x10}),
         {{"BeginSequence", "USC"}, {"Underscore", I16(0)}}},
        {"OVS with its character", Sequence(0x72, {0x01, 0x00, 0xE7}),
         {{"BeginSequence", "OVS"}, {"Overstrike", I16(1)}, {"OverstrikeChar", "X"}}},
        {"OVS off", Sequence(0x72, {0x00, 0x00, 0xE7}),
         {{"BeginSequence", "OVS"}, {"Overstrike", I16(0)}, {"OverstrikeChar", ""}}},
        {"TBM of 4 bytes: the default increment", Sequence(0x78, {0x02, 0x00}),
         {{"BeginSequence", "TBM"}, {"TBMDirection", U8(2)}, {"TBMIncrement", 65535}}},
        {"TBM with an increment", Sequence(0x78, Bytes{0x03, 0x00} + be16(60)),
         {{"BeginSequence", "TBM"}, {"TBMDirection", U8(3)}, {"TBMIncrement", 60}}},
        {"TBM of 3 bytes", Sequence(0x78, {0x01}), {{"BeginSequence", "TBM"}, {"TBMDirection", U8(1)}}},
    });
}

TEST(ControlSequences, UnicodeComplexTextAndGlyphs)
{
    // UCT: version 1, the flags X'A8' (bits 0, 2 and 4), BiDi 2, glyph
    // processing 1, alternate inline position -1500, then UTF-16BE text.
    const Bytes uct = Sequence(0x6A, Bytes{0x01, 0x00} + be16(4) + Bytes{0xA8, 0x00, 0x02, 0x01} + be32(0) +
                                         be16(0xFA24) + Bytes{0x00, 0x41, 0x20, 0xAC});
    // GLC: the object identifier takes 4 bytes from offset 10 (its content
    // from offset 12), the font name 2 bytes after it.
    const Bytes glc = Sequence(0x6C, be16(720) + Bytes{0x04, 0x02} + Bytes(4, 0) + Bytes{0x06, 0x02, 0x06, 0x07} +
                                         ebcdic037("AB"));
    // In UCT, X'A8' is 1010 1000 in binary, so counted from the top bit the five flags read true,
    // false, true, false, true. The Length of 4 is the count of text bytes, which make two
    // characters. In GIR the first data byte selects the identifier size: 0 for 2 bytes, 1 for 4.
    // The counts are whole items only: 10 bytes of 4-byte identifiers give 2, 6 bytes give 1, and
    // the rest is left out. A GAR that ends inside its two fixed bytes gives 0, not a negative
    // count.
    ExpectItems({
        {"UCT", uct,
         {{"BeginSequence", "UCT"},
          {"UCTVersion", U8(1)},
          {"UCTNormalization", true},
          {"UCTAltIPosValid", false},
          {"UCTAltIPosCoord", true},
          {"UCTCurrentIPos", false},
          {"UCTResetDir", true},
          {"UCTBiDi", U8(2)},
          {"UCTGlyph", U8(1)},
          {"UCTAltIPos", -1500},
          {"Length", 4},
          {"Content", "A\u20AC"}}},
        {"GLC", glc,
         {{"BeginSequence", "GLC"},
          {"SequenceName", "GLC (Glyph Layout Control)"},
          {"GLCAdvance", 720},
          {"GLCFontOID", "06 07"},
          {"GLCFontname", "AB"}}},
        {"GIR of 2-byte identifiers", Sequence(0x8A, Bytes{0x00, 0x00} + be16(0x002A) + be16(0x0105)),
         {{"BeginSequence", "GIR"},
          {"GLIDLength", I16(2)},
          {"GLIDCount", 2.0},
          {"GLID", "00 2A"},
          {"GLID", "01 05"}}},
        {"GIR of 4-byte identifiers", Sequence(0x8A, Bytes{0x01, 0x00} + be32(0x0102) + be32(0x0304) + Bytes{0, 0}),
         {{"BeginSequence", "GIR"},
          {"GLIDLength", I16(4)},
          {"GLIDCount", 2.0},
          {"GLID", "00 00 01 02"},
          {"GLID", "00 00 03 04"}}},
        {"GAR of odd length: whole advances only", Sequence(0x8C, Bytes{0, 0} + be16(10) + be16(0xFFFE) + Bytes{7}),
         {{"BeginSequence", "GAR"}, {"GLAdCount", 2.0}, {"GLAdvance", 10}, {"GLAdvance", -2}}},
        {"GAR too short for its fixed part", Sequence(0x8C, Bytes{0}), {{"BeginSequence", "GAR"}, {"GLAdCount", 0.0}}},
        {"GIR of 4-byte identifiers, one cut", Sequence(0x8A, Bytes{0x01, 0x00} + be32(0x0102) + Bytes{0, 3}),
         {{"BeginSequence", "GIR"}, {"GLIDLength", I16(4)}, {"GLIDCount", 1.0}, {"GLID", "00 00 01 02"}}},
        {"GOR", Sequence(0x8E, Bytes{0, 0} + be16(0xFFFD) + be16(0)),
         {{"BeginSequence", "GOR"}, {"GLOfCount", 2.0}, {"GLOffset", -3}, {"GLOffset", 0}}},
    });
    // GAR of 11 bytes holds three whole advances: the walk never reads past
    // the sequence into the one after it.
    const TextWalk gar = WalkText(Sequence(0x8C, Bytes{0, 0} + be16(1) + be16(2) + be16(3) + Bytes{0x00}) +
                                  Sequence(0xD8, {}));
    // The 11 bytes are 4 before the advances, 6 for the three advances and 1 left over. BLN is
    // found only if the walk goes on from the sequence's stated length; the end of the third
    // advance is one byte too early.
    EXPECT_EQ(gar.items, (Expected{{"BeginSequence", "GAR"},
                                   {"GLAdCount", 3.0},
                                   {"GLAdvance", 1},
                                   {"GLAdvance", 2},
                                   {"GLAdvance", 3},
                                   {"BeginSequence", "BLN"},
                                   {"NewLine", true}}));
}

TEST(ControlSequences, TextColours)
{
    // STC carries no colour space in its two data bytes, yet 64 is reported so that both sequences
    // name the same space. The types differ: a plain int for STC, U8 for the byte that SEC reads.
    ExpectItems({
        {"STC", Sequence(0x74, be16(0x0002)), {{"BeginSequence", "STC"}, {"ColorSpace", 64}, {"Color", 2}}},
        {"SEC in a standard OCA colour", Sequence(0x80, Bytes{0x00, 0x40} + Bytes(4, 0) + Bytes{16, 0, 0, 0} + be16(5)),
         {{"BeginSequence", "SEC"}, {"ColorSpace", U8(0x40)}, {"Color", 5}}},
    });
}

TEST(ControlSequences, ChainedAndUnchainedTypesAreOneSequence)
{
    // Each known type, even and odd, gives the same acronym.
    const std::uint8_t even[] = {0x6A, 0x6C, 0x72, 0x74, 0x76, 0x78, 0x80, 0x8A, 0x8C, 0x8E, 0xC0, 0xC2, 0xC4, 0xC6,
                                 0xC8, 0xD0, 0xD2, 0xD4, 0xD8, 0xDA, 0xE4, 0xE6, 0xEE, 0xF0, 0xF2, 0xF4, 0xF6, 0xF8};
    int known = 0;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int type = 0; type < 256; ++type)
        known += ControlSequenceAcronym(static_cast<std::uint8_t>(type)).empty() ? 0 : 1;
    // 56 is the 28 even types of the list and their odd partners. The total catches a type that is
    // known but not listed, which the loop below would miss, so a new sequence means changing both
    // the list and this number.
    EXPECT_EQ(known, 56);
    for (const std::uint8_t type : even) {
        EXPECT_FALSE(ControlSequenceAcronym(type).empty()) << int{type};
        EXPECT_EQ(ControlSequenceAcronym(type), ControlSequenceAcronym(type | 1)) << int{type};
    }
    // The odd BLN chains the next sequence, which has no X'2B' X'D3'.
    EXPECT_EQ(WalkText(Sequence(0xD9, {}) + Chained(0xD2, be16(5))).items,
              (Expected{{"BeginSequence", "BLN"},
                        {"NewLine", true},
                        {"BeginSequence", "AMB"},
                        {"AbsoluteBaseline", 5}}));
}

TEST(ControlSequences, UnknownTypeEndsTheWalk)
{
    // A valid BLN and more text follow the unknown type. Neither may add an item, which shows that
    // the walk stops there and does not skip to the next sequence.
    const TextWalk walk = WalkText(ebcdic037("a") + Sequence(0x90, {0x01}) + Sequence(0xD8, {}) + ebcdic037("rest"));
    EXPECT_EQ(walk.items, (Expected{{"BeginSequence", "Free Text"},
                                    {"TransparentData", "a"},
                                    {"SequenceUnknown", true},
                                    {"HexCode", "90"}}));
    // The items gathered before the stop are still handed over as the two arrays. X'90' is even,
    // so no open chain is reported.
    EXPECT_EQ(NamesOf(walk.elements), (std::vector<std::string>{"ArrayElementType", "ArrayElementValue"}));
    // An odd unknown type leaves the chain open at the end.
    const TextWalk odd = WalkText(Sequence(0xA1, {}) + ebcdic037("rest"));
    // The type is reported as it stands, X'A1', and is not reduced to its even partner.
    EXPECT_EQ(odd.items, (Expected{{"SequenceUnknown", true}, {"HexCode", "A1"}}));
    EXPECT_EQ(NamesOf(odd.elements),
              (std::vector<std::string>{"ArrayElementType", "ArrayElementValue", "ChainingActiveAtEnd"}));
}

}  // namespace
}  // namespace quillmark::testing
