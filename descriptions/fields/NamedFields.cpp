// Fields shown as they come: identifiers, names, codes, time stamps and
// flags, each in the line shape of its kind; and the name and metadata texts
// with layouts of their own.
#include <string>

#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/RecordWalk.h"
#include "descriptions/TextBuffer.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;
using namespace PropertyMarker;

// Describes how simple values are shown, mostly as data: each row names an element, its label and
// one of five line forms, and no code here runs for it. Two elements, Name and MOData, need a
// layout that a row cannot express and have handler functions, which write straight into the
// property text of the walk's context. Nothing is remembered between two values, so the handlers
// may run in any order. The rows are grouped by form, and a new element normally needs just one
// row in the group that fits. The tables leave the file as read-only spans.
constexpr FieldLine kLines[] = {
    // The value as it comes.
    {.element = "FirstCopy", .label = txtNumberOfTheFirstCopy, .form = Plain},
    {.element = "LastCopy", .label = txtNumberOfTheLastCopy, .form = Plain},
    {.element = "ID", .label = txtIdentifier, .form = Plain},
    {.element = "UsedCoordinates", .label = txtUsedCoordinateSystem, .form = Plain},
    {.element = "DOSubset", .label = txtDrawingOrderSubset, .form = Plain},
    {.element = "LCTID", .label = txtColorTableLocalID, .form = Plain},
    {.element = "CDPID", .label = txtGraphicCodePageID, .form = Plain},
    {.element = "OutlineID", .label = txtOutlineCharacterSetID, .form = Plain},
    {.element = "ObjectTypeName", .label = txtObjectType, .form = Plain},
    {.element = "ObjectID", .label = txtASN1ObjectIdentifierOID, .form = Plain},
    {.element = "ObjectVersion", .label = txtObjectVersion, .form = Plain},
    {.element = "ObjectCompany", .label = txtCompany, .form = Plain},
    {.element = "DCAFunctionSet", .label = txtMODCAFunctionSet, .form = Plain},
    {.element = "ArchitectureLevel", .label = txtArchitectureLevel, .form = Plain},
    {.element = "UseOBP", .label = txtUseOBPWithID, .form = Plain},
    {.element = "SubpageID", .label = txtSubpageID, .form = Plain},
    {.element = "FQNType", .label = txtNameSubtype, .form = Plain},
    {.element = "CFIElementCount", .label = txtNoOfElementsInThe, .form = Plain},
    {.element = "SpaceSection", .label = txtSpaceCharacterSectionID, .form = Plain},
    {.element = "CharIDLength", .label = txtCharacterIDLength, .form = Plain},
    {.element = "FNOElementLength", .label = txtNoOfBytesInEach, .form = Plain},
    {.element = "FNIElementLength", .label = txtNoOfBytesInEach2, .form = Plain},
    {.element = "FNPElementLength", .label = txtNoOfBytesInEach3, .form = Plain},
    {.element = "FNMElementLength", .label = txtNoOfBytesInEach4, .form = Plain},
    {.element = "FNNElementLength", .label = txtNoOfBytesInEach5, .form = Plain},
    {.element = "FontDesignClass", .label = txtISODesignSpecificationClass, .form = Plain},
    {.element = "FNIIndex", .label = txtFNIStructuredFieldMitDen, .form = Plain},
    {.element = "RadiusFullArc", .label = txtRadiusFullArc, .form = Plain},
    {.element = "OIDType", .label = txtRegisteredObjectType, .form = Plain},
    {.element = "UsePGP", .label = txtUsePGPRepeatingGroupWith, .form = Plain},
    {.element = "FinishingPosition", .label = txtOperationPositionOnAxisIn, .form = Plain},
    {.element = "LocLangCode", .label = txtISO639LanguageCode, .form = Plain},
    {.element = "LocRegionCode", .label = txtISO3166RegionCode, .form = Plain},
    {.element = "LocScriptCode", .label = txtISO15924ScriptCode, .form = Plain},
    {.element = "LocVariantCode", .label = txtLanguageOrRegionCodeExtension, .form = Plain},
    {.element = "SequenceNo", .label = txtSequenceNumber, .form = Plain},
    {.element = "MOType", .label = txtType2, .form = Plain},
    {.element = "MOFormat", .label = txtFormat2, .form = Plain},
    {.element = "MOCompression", .label = txtCompression, .form = Plain},
    // Texts between double quotes.
    {.element = "SystemID", .label = txtProcessorID, .form = Quoted},
    {.element = "StorageID", .label = txtStorageMediaID, .form = Quoted},
    {.element = "DSID", .label = txtDataSetID, .form = Quoted},
    {.element = "MMName", .label = txtMediumMapName, .form = Quoted},
    {.element = "DMName", .label = txtDataMapName, .form = Quoted},
    {.element = "CompString", .label = txtComparisonString, .form = Quoted},
    {.element = "FixedDataText", .label = txtText5, .form = Quoted},
    {.element = "SuppToken", .label = txtSuppressionTokenName, .form = Quoted},
    {.element = "TimeStamp", .label = txtTimeStamp, .form = Quoted},
    // Texts in bold.
    {.element = "Content", .label = txtContent, .form = Emphasised},
    {.element = "FONName", .label = txtExternalFontName, .form = Emphasised},
    {.element = "CDPName", .label = txtExternalCodePageName, .form = Emphasised},
    {.element = "CHSName", .label = txtExternalCharacterSetName, .form = Emphasised},
    {.element = "Record", .label = txtRecord, .form = Emphasised},
    {.element = "XMLName", .label = txtXMLTag, .form = Emphasised},
    {.element = "GLCFontname", .label = txtFontName, .form = Emphasised},
    {.element = "NOPContent", .label = txtContent2, .form = Emphasised},
    {.element = "LocalID", .label = txtLocalIdentifier, .form = Emphasised},
    {.element = "Description", .label = txtDescription, .form = Emphasised},
    {.element = "CharID", .label = txtCharacterID, .form = Emphasised},
    {.element = "DefaultCharID", .label = txtDefaultCharacterID, .form = Emphasised},
    {.element = "MOName", .label = txtName2, .form = Emphasised},
    // The decoder's hexadecimal text.
    {.element = "ConstantData", .label = txtConstantData, .form = Hexadecimal},
    {.element = "APSRMARKEC", .label = txtAPSRMARKEngineeringChangeInformation, .form = Hexadecimal},
    {.element = "GLCFontOID", .label = txtFontObjectID, .form = Hexadecimal},
    {.element = "CharCode", .label = txtAFPCharacterCode, .form = Hexadecimal},
    {.element = "UnicodeCharCode", .label = txtUnicodeCharacterCode, .form = Hexadecimal},
    // Yes or No.
    {.element = "AllDefault", .label = txtSetAllAttributesToDefault, .form = Flag},
    {.element = "PresentVariableData", .label = txtPrintVariablePageDataTo, .form = Flag},
    {.element = "PresentPMCOverlays", .label = txtPrintOverlaysSpecifiedInThe, .form = Flag},
    {.element = "ResetColorTable", .label = txtReplaceExistingColorTable, .form = Flag},
    {.element = "FontItalic", .label = txtFontIsAnItalicFont, .form = Flag},
    {.element = "FontUnderscored", .label = txtFontContainsUnderscoredCharacters, .form = Flag},
    {.element = "FontOverstrucked", .label = txtFontContainsOverstruckedCharacters, .form = Flag},
    {.element = "FontProportional", .label = txtFontIsProportionalFont, .form = Flag},
    {.element = "FontKerned", .label = txtCharactersArePairwiseKerned, .form = Flag},
    {.element = "FontTransformation", .label = txtFontMayBeTransformed, .form = Flag},
    {.element = "FontHollow", .label = txtFontContainsHollowCharacters, .form = Flag},
    {.element = "SaveResource", .label = txtSaveResource, .form = Flag},
    {.element = "CCPBeforeSP", .label = txtTakeActionBeforeSubpageBoundary, .form = Flag},
    {.element = "CCPAfterSP", .label = txtTakeActionAfterSubpageBoundary, .form = Flag},
    {.element = "CCPSpacing", .label = txtApplySpacing, .form = Flag},
    {.element = "LNDFlagsBaseline", .label = txtSetNewWritingPositionY, .form = Flag},
    {.element = "LNDFlagsCompTRC", .label = txtUseSmallFontTable, .form = Flag},
    {.element = "LNDFlagsTextColor", .label = txtSetTextColor, .form = Flag},
    {.element = "LNDFlagsROI", .label = txtIncludeResourceObject, .form = Flag},
    {.element = "LNDFlagsRelBaseline", .label = txtMoveWritingPositionYAxis, .form = Flag},
    {.element = "HRIPresent", .label = txtHumanReadableInterpretationIsPresent, .form = Flag},
    {.element = "Asterisk", .label = txtStartStopSymbolsShownAs, .form = Flag},
    {.element = "SuppressBlanks", .label = txtSuppressBlanksAndAdjustBar, .form = Flag},
    {.element = "CharInvalid", .label = txtCharacterIsAnInvalidCharacter, .form = Flag},
    {.element = "Charnopres", .label = txtCharacterIsNotForPresentation, .form = Flag},
    {.element = "Charnoincrem", .label = txtCharacterHasLength0, .form = Flag},
    {.element = "MICRFont", .label = txtFontIsUsedForMagnetic, .form = Flag},
    {.element = "FontExtension", .label = txtThisFontExtendsAnAlready, .form = Flag},
    {.element = "MonoSpaced", .label = txtAllCharactersHaveAFixed, .form = Flag},
    {.element = "CountConstant", .label = txtCountConstantPages, .form = Flag},
    {.element = "CountMODCA", .label = txtCountMODCAPages, .form = Flag},
    {.element = "RCDPageNo", .label = txtPrintPageNumber, .form = Flag},
    {.element = "ResetPageNo", .label = txtResetPageNumber, .form = Flag},
    {.element = "Boundary", .label = txtDrawBoundaries, .form = Flag},
    {.element = "Inside", .label = txtFillMode, .form = Flag},
    {.element = "PassCSP", .label = txtPassMediumOrientationToCut, .form = Flag},
    {.element = "SuppressSymbol", .label = txtSuppressSymbolPresentOnlyHRI, .form = Flag},
    {.element = "XMLFlagGenInlinePos", .label = txtGenerateInlinePosition, .form = Flag},
    {.element = "XMLFlagGenBaselinePos", .label = txtGenerateBaselinePosition, .form = Flag},
    {.element = "XMLFlagGenFontChange", .label = txtGenerateFontChange, .form = Flag},
    {.element = "XMLFlagGenSup", .label = txtGenerateSuppression, .form = Flag},
    {.element = "XMLFlagFieldXMD", .label = txtFieldXMD, .form = Flag},
    {.element = "XMLFlagUseFixedData", .label = txtUseFixedData, .form = Flag},
    {.element = "XMLFlagAttrXMD", .label = txtAttributeXMD, .form = Flag},
    {.element = "XMLFlagCondXMD", .label = txtConditionalProcessingXMD, .form = Flag},
    {.element = "XMLFlagRelInlinePos", .label = txtRelativeInlinePosition, .form = Flag},
    {.element = "XMLFlagRelBaselinePos", .label = txtRelativeBaselinePosition, .form = Flag},
    {.element = "XMLFlagNewPage", .label = txtNewPage, .form = Flag},
    {.element = "XMLFlagPrintPageNo", .label = txtPrintPageNumber2, .form = Flag},
    {.element = "XMLFlagResetPageNo", .label = txtResetPageNumber2, .form = Flag},
    {.element = "XMLFlagGroupInd", .label = txtGroupIndicator, .form = Flag},
    {.element = "XMLFlagFieldDelimSize", .label = txtFieldDelimiterSize2, .form = Flag},
    {.element = "XMLFlagUseStartTag", .label = txtUseStartTag, .form = Flag},
    {.element = "XMLFlagContinued", .label = txtHeaderTrailerContinued, .form = Flag},
    {.element = "LocScriptFlag", .label = txtISO15924ScriptCodeFlag, .form = Flag},
    {.element = "MustEmbedFont", .label = txtFontMustBeEmbeddedIn, .form = Flag},
};

// A name in bold without its outer blanks; an empty name as two quotes, so
// that it stays visible.
void Name(RecordWalk& w, const ElementValue& value)
{
    // The context is taken by reference because the handler's only result is the text it appends
    // there. A copy would take the line with it when the function returns.
    DescriptionContext& c = w.context;
    // Backing memory for the view returned on the next line. PlainDecimalText receives it by
    // reference and may build its text in it, so it must be declared in this scope and stay
    // unchanged until the name has been appended. Moving it into a smaller block could leave name
    // pointing at a destroyed string.
    std::string storage;
    // The value goes through the number formatting with the context's separators, not straight to
    // its string, so a value held as a number also arrives here as text. The result is a view and
    // owns nothing.
    const std::string_view name = PlainDecimalText(value, c.separators, storage);
    // The label is looked up once, in front of the branch, because both layouts begin with the
    // same indent, label and colon and differ just in what follows.
    const std::string_view label = c.Text(txtName);
    // The two layouts differ in more than the quotes. With a name, bold is switched on before the
    // tab and off again before the line end, so the mark cannot run on into the next line. The
    // quotes of an empty name are written without bold, which sets them apart from real content. A
    // name of "  F1  " is written as F1 in bold, since the outer blanks are cut only on output.
    if (name.empty())
        c.AppendPropertyParts({c.strIndent, label, ":", TAB, "\"\"", CRLF});
    else
        c.AppendPropertyParts({c.strIndent, label, ":", BoldOn, TAB, TrimBlanks(name), BoldOff, CRLF});
}

// The content of a metadata object: a line of its own under its label.
void MetadataContent(RecordWalk& w, const ElementValue& value)
{
    // This handler appends its text in one call and leaves strIndent as it found it: the
    // expression below adds to a temporary copy, so the lines of later fields keep their indent.
    DescriptionContext& c = w.context;
    // The pieces follow each other as indent, line break, label with colon, line break, content in
    // bold, line break. The indent therefore stands alone on the first row, and both the label and
    // the content start at the left edge. For the content "abc" the reader sees an empty row, the
    // label row, then abc in bold. The explicit std::string conversions give + a string on each
    // side, so keep them when adding a piece. BoldOff has to stay ahead of the last line break, or
    // the bold would reach into the next field.
    c.AppendProperty(c.strIndent + std::string(CRLF) + std::string(c.Text(txtContent)) + ":" + std::string(CRLF) +
                     std::string(BoldOn) + c.PlainDecimal(value) + std::string(BoldOff) + std::string(CRLF));
}

// The keys are compared as text, so a misspelled one still compiles and the handler is simply not
// found under the element's real name. Neither key appears in the rows of kLines, which gives each
// of these elements a single layout. Keep it so when moving an element from a row to a handler:
// add the rule here and remove the row there. MOData uses the same label as the Content row, so
// the two differ in layout and not in wording.
constexpr RecordRule kRules[] = {
    {"Name", Name},
    {"MOData", MetadataContent},
};

}  // namespace

// The table itself lies in the unnamed namespace and cannot be reached by name from another source
// file, so this function is the way to it. The span carries the length, and a row added above
// needs no count changed here.
std::span<const FieldLine> NamedFieldLines() { return kLines; }
// Returns a view of static, constant data: nothing is allocated, the caller has nothing to free,
// and the span stays valid for the whole run. The handlers it lists keep no state of their own and
// work only on the walk and value passed to them.
std::span<const RecordRule> NamedFieldRules() { return kRules; }

}  // namespace quillmark
