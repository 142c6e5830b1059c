// The value names of graphics attributes that the graphics data descriptor
// and the drawing orders share: line types, ends and joins, character
// directions and precisions, marker and pattern symbols.
#pragma once

#include "descriptions/FieldLine.h"

namespace quillmark::graphics_values {

using enum TextVariable;

// As inline constexpr variables, the tables of this header have one definition however many files
// include it, and constexpr tables elsewhere can refer to them. Code 0 is the default in each of
// them, so a solid line is 7, not 0.
inline constexpr ValueName kLineTypes[] = {
    {0, txtDefault},           {1, txtDottedLine},       {2, txtShortDashedLine},
    {3, txtDashDotLine},       {4, txtDoubleDottedLine}, {5, txtLongDashedLine},
    {6, txtDashDoubleDotLine}, {7, txtSolidLine},        {8, txtInvisibleLine},
};
inline constexpr ValueName kLineEnds[] = {{0, txtDefault}, {1, txtFlat}, {2, txtSquare}, {3, txtRound}};
// Round is 2 for a join but 3 for a line end, so the two tables cannot replace each other.
inline constexpr ValueName kLineJoins[] = {{0, txtDefault}, {1, txtBevel}, {2, txtRound2}, {3, txtMiter}};
inline constexpr ValueName kCharDirections[] = {
    {0, txtDefault}, {1, txtLeftToRight}, {2, txtTopToBottom}, {3, txtRightToLeft}, {4, txtBottomToTop}};
inline constexpr ValueName kPrecisions[] = {
    {0, txtDefault}, {1, txtInaccurateString}, {2, txtAccurateCharacter}, {3, txtVeryAccurate}};
// The codes run from 0 to 10 and then jump to 64, the twelfth entry, so a code has to be matched
// with the entry's number and not used as an array position.
inline constexpr ValueName kMarkerSymbols[] = {
    {0, txtDefault},      {1, txtCross},        {2, txtPlusSign},     {3, txtEmptyDiamond},
    {4, txtEmptySquare},  {5, txt6PointStar},   {6, txt8PointStar},   {7, txtFilledDiamond},
    {8, txtFilledSquare}, {9, txtFilledCircle}, {10, txtEmptyCircle}, {64, txtBlank},
};
// Codes 1 to 8 share one text, as do 11 and 12, and 13 and 14, so the text alone does not tell
// which code was given.
inline constexpr ValueName kPatternSymbols[] = {
    {0, txtDefault},
    {1, txtDottedPattern},
    {2, txtDottedPattern},
    {3, txtDottedPattern},
    {4, txtDottedPattern},
    {5, txtDottedPattern},
    {6, txtDottedPattern},
    {7, txtDottedPattern},
    {8, txtDottedPattern},
    {9, txtVerticalLines},
    {10, txtHorizontalLines},
    {11, txtDiagonalLinesBottomLeftTo},
    {12, txtDiagonalLinesBottomLeftTo},
    {13, txtDiagonalLinesTopLeftTo},
    {14, txtDiagonalLinesTopLeftTo},
    {15, txtNoFill},
    {16, txtSolidFill},
    {64, txtBlank2},
};

}  // namespace quillmark::graphics_values
