// Counts, lengths, offsets, indexes, numbers and font metrics: whole numbers
// with grouping, no unit.
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr std::string_view kCountPattern = "#,###,###,###,##0";

constexpr FieldLine kLines[] = {
    {.element = "ImageData", .label = txtNoOfBytesWithImage, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CellWidth", .label = txtCellWidth, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CellHeight", .label = txtCellHeight, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MajorX", .label = txtP, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MajorY", .label = txtS, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MinorX", .label = txtR, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MinorY", .label = txtQ, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "ColorIndex", .label = txtColorIndex, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "StartIndex", .label = txtStartIndex, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "ColorCount", .label = txtColorValuesToGenerate, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "IndexedObjOffset", .label = txtByteOffsetToTheIndexed, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "IndexedSFOffset", .label = txtStructuredFieldOffsetToThe, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "Instance", .label = txtInstance, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "Level", .label = txtLevel, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "PageNumber", .label = txtPageNoInSequence, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "ObjectBytes", .label = txtObjectSizeInBytes, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "ObjectSF", .label = txtObjectSizeInStructuredFields, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "ObjectOffset", .label = txtObjectOffset, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "SubordinateObjects", .label = txtNoOfSubordinateObjekts, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "Checksum", .label = txtChecksum, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "Condition", .label = txtConditionNo, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NextCondition", .label = txtNextConditionNo, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "RepeatLength", .label = txtLengthOfEachRepeatingGroup, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CompLength", .label = txtLNgeDesVergleichstextes, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FixedDataSize", .label = txtNoOfBytesInFollowing, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "LNDCount", .label = txtNoOfFollowingLNDStructured, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NewInlinePos", .label = txtNewWritingPositionXAxis2, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NewBaselinePos", .label = txtNewWritingPositionYAxis2, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NextLNDSkip", .label = txtNextLNDIfSkippingChannel, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NextLNDSpace", .label = txtNextLNDIfSpacingChannel, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NextLNDReuse", .label = txtNextLNDWhenReusingThe, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NextLNDCond", .label = txtNextLNDWhenUsingConditional, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "DataStart", .label = txtUseVariableDataBeginningWith, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FixedTextStart", .label = txtUseFixedTextFDXBeginning, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CCPID", .label = txtUseConditionalProcessingCCPWith, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "UseBCSymbol", .label = txtUsePreviousBarCodeSymbol, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CPIElementCount", .label = txtNoOfElementsInThe2, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "RasterDataCount", .label = txtNoOfBytesOfRaster, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "OutlineDataCount", .label = txtNoOfBytesOfOutline, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FNNDataCount", .label = txtNoOfBytesInThe, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FNNIBMName", .label = txtNoOfIBMCharacterNames, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MaxBaselineOffset", .label = txtMaximumDistanceBetweenBaselineAnd, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "UniBaselineOffset", .label = txtUniformDistanceBetwennBaselineUnd, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MaxCharIncrement", .label = txtMaximumCharacterWidth, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "UniCharIncrement", .label = txtUniformCharacterWidth, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NomCharIncrement", .label = txtNominalCharacterIncrementUsedWith, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "SpaceIncrement", .label = txtSpaceCharacterIncrement, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MaxBaselineExtend", .label = txtMaxBaselineExtent, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MinASpace", .label = txtMinimumASpaceForAll, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "UniASpace", .label = txtUniformASpaceForAll, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "EmSpaceInc", .label = txtEmSpaceIncrement, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FigureSpace", .label = txtFigureAndNumeralsSpaceWidth, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "DefaultBaselineInc", .label = txtDefaultBaselineIncrementPELS, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "LowerX", .label = txtNominalHeightOfLowercaseCharacters, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CapitalM", .label = txtNominalHeightOfUppercaseCharacters, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MaxAscender", .label = txtMaximumHeightBaselineToCharacter, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MaxDescender", .label = txtMaximumHeightBaselineToCharacter2, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "UnderscorePos", .label = txtExtentOfTheUnderscoreTo, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FontData", .label = txtNoOfBytesWithFont, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "InitPageNum", .label = txtInitialPageNumber, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CondRCD", .label = txtConcatenatedWithConditionalRCD, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "CondXMD", .label = txtConcatenatedWithConditionalXMD, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FieldRCD", .label = txtConcatenatedWithFieldRCD, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "FieldXMD", .label = txtXMDFieldPointer, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "NewPageNo", .label = txtNewPageNumber, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "AdBIncrement", .label = txtAdditionalBaselineIncrement, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "PrimitiveMatchID", .label = txtTripletMatchID, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "PrimIEnd", .label = txtGraphicsEndPointIAxis, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "PrimBEnd", .label = txtGraphicsEndPointBAxis, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "BoxEdgeHAxis", .label = txtRoundedCornerEllipseLengthX, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "BoxEdgeVAxis", .label = txtRoundedCornerEllipseLengthY, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "DescriptorID", .label = txtGraphicsDescriptorID, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "GLCAdvance", .label = txtAdvanceOnCurrentBaseline, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "PatternRefPointX", .label = txtPatternReferencePointX, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "PatternRefPointY", .label = txtY, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MOLen", .label = txtLength3, .form = NamedOrPattern, .pattern = kCountPattern},
    {.element = "MOHeaderLen", .label = txtHeaderLength, .form = NamedOrPattern, .pattern = kCountPattern},
};

}  // namespace

std::span<const FieldLine> CountFieldLines() { return kLines; }

}  // namespace quillmark
