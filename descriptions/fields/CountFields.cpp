// Counts, lengths, offsets, indexes, numbers and font metrics: whole numbers
// with grouping, no unit.
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Builds one line description from the two things that differ between counts, the element name and
// the label. Form and pattern are fixed here, so changing them changes every line of the table
// below. The function is constexpr, which lets the table be a compile-time constant, and the name
// is kept as a view, so it should be given a string literal as in the entries below.
constexpr FieldLine Count(std::string_view element, TextVariable label)
{
    // No name table is set, so no value is replaced by a word and the number is written with the
    // pattern. The final 0 makes an empty count appear as "0" and not as blank, while the #
    // positions add no leading zeros: 1234567 becomes 1,234,567. The pattern has 13 digit
    // positions, more than the ten digits of the largest unsigned 32-bit number, 4,294,967,295.
    return {.element = element, .label = label, .form = NamedOrPattern, .pattern = "#,###,###,###,##0"};
}

// Each entry links an element name to its label, and the name has to match the element's spelling
// exactly, including case. Values that need a unit, a sign or a word for a special code do not
// belong here, because Count offers no way to express them; such an element needs a FieldLine
// written out with its own form. Elements with related names keep separate entries, such as
// MaxCharIncrement and UniCharIncrement, since no entry covers a group of names.
constexpr FieldLine kLines[] = {
    Count("ImageData", txtNoOfBytesWithImage),
    Count("CellWidth", txtCellWidth),
    Count("CellHeight", txtCellHeight),
    Count("MajorX", txtP),
    Count("MajorY", txtS),
    Count("MinorX", txtR),
    Count("MinorY", txtQ),
    Count("ColorIndex", txtColorIndex),
    Count("StartIndex", txtStartIndex),
    Count("ColorCount", txtColorValuesToGenerate),
    Count("IndexedObjOffset", txtByteOffsetToTheIndexed),
    Count("IndexedSFOffset", txtStructuredFieldOffsetToThe),
    Count("Instance", txtInstance),
    Count("Level", txtLevel),
    Count("PageNumber", txtPageNoInSequence),
    Count("ObjectBytes", txtObjectSizeInBytes),
    Count("ObjectSF", txtObjectSizeInStructuredFields),
    Count("ObjectOffset", txtObjectOffset),
    Count("SubordinateObjects", txtNoOfSubordinateObjekts),
    Count("Checksum", txtChecksum),
    Count("Condition", txtConditionNo),
    Count("NextCondition", txtNextConditionNo),
    Count("RepeatLength", txtLengthOfEachRepeatingGroup),
    Count("CompLength", txtLNgeDesVergleichstextes),
    Count("FixedDataSize", txtNoOfBytesInFollowing),
    Count("LNDCount", txtNoOfFollowingLNDStructured),
    Count("NewInlinePos", txtNewWritingPositionXAxis2),
    Count("NewBaselinePos", txtNewWritingPositionYAxis2),
    Count("NextLNDSkip", txtNextLNDIfSkippingChannel),
    Count("NextLNDSpace", txtNextLNDIfSpacingChannel),
    Count("NextLNDReuse", txtNextLNDWhenReusingThe),
    Count("NextLNDCond", txtNextLNDWhenUsingConditional),
    Count("DataStart", txtUseVariableDataBeginningWith),
    Count("FixedTextStart", txtUseFixedTextFDXBeginning),
    Count("CCPID", txtUseConditionalProcessingCCPWith),
    Count("UseBCSymbol", txtUsePreviousBarCodeSymbol),
    Count("CPIElementCount", txtNoOfElementsInThe2),
    Count("RasterDataCount", txtNoOfBytesOfRaster),
    Count("OutlineDataCount", txtNoOfBytesOfOutline),
    Count("FNNDataCount", txtNoOfBytesInThe),
    Count("FNNIBMName", txtNoOfIBMCharacterNames),
    Count("MaxBaselineOffset", txtMaximumDistanceBetweenBaselineAnd),
    Count("UniBaselineOffset", txtUniformDistanceBetwennBaselineUnd),
    Count("MaxCharIncrement", txtMaximumCharacterWidth),
    Count("UniCharIncrement", txtUniformCharacterWidth),
    Count("NomCharIncrement", txtNominalCharacterIncrementUsedWith),
    Count("SpaceIncrement", txtSpaceCharacterIncrement),
    Count("MaxBaselineExtend", txtMaxBaselineExtent),
    Count("MinASpace", txtMinimumASpaceForAll),
    Count("UniASpace", txtUniformASpaceForAll),
    Count("EmSpaceInc", txtEmSpaceIncrement),
    Count("FigureSpace", txtFigureAndNumeralsSpaceWidth),
    Count("DefaultBaselineInc", txtDefaultBaselineIncrementPELS),
    Count("LowerX", txtNominalHeightOfLowercaseCharacters),
    Count("CapitalM", txtNominalHeightOfUppercaseCharacters),
    Count("MaxAscender", txtMaximumHeightBaselineToCharacter),
    Count("MaxDescender", txtMaximumHeightBaselineToCharacter2),
    Count("UnderscorePos", txtExtentOfTheUnderscoreTo),
    Count("FontData", txtNoOfBytesWithFont),
    Count("InitPageNum", txtInitialPageNumber),
    Count("CondRCD", txtConcatenatedWithConditionalRCD),
    Count("CondXMD", txtConcatenatedWithConditionalXMD),
    Count("FieldRCD", txtConcatenatedWithFieldRCD),
    Count("FieldXMD", txtXMDFieldPointer),
    Count("NewPageNo", txtNewPageNumber),
    Count("AdBIncrement", txtAdditionalBaselineIncrement),
    Count("PrimitiveMatchID", txtTripletMatchID),
    Count("PrimIEnd", txtGraphicsEndPointIAxis),
    Count("PrimBEnd", txtGraphicsEndPointBAxis),
    Count("BoxEdgeHAxis", txtRoundedCornerEllipseLengthX),
    Count("BoxEdgeVAxis", txtRoundedCornerEllipseLengthY),
    Count("DescriptorID", txtGraphicsDescriptorID),
    Count("GLCAdvance", txtAdvanceOnCurrentBaseline),
    Count("PatternRefPointX", txtPatternReferencePointX),
    Count("PatternRefPointY", txtY),
    Count("MOLen", txtLength3),
    Count("MOHeaderLen", txtHeaderLength),
};

}  // namespace

// Hands out a view of the constant table without copying it. The length travels with the span, so
// an added entry reaches the callers without a separate count to update.
std::span<const FieldLine> CountFieldLines() { return kLines; }

}  // namespace quillmark
