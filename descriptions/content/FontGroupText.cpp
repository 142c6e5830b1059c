// The repeating groups of font index and font name map fields: one block per
// character, under a bold header with the repetition's number, the fields of
// the character one TAB deeper. Names the table does not list are skipped; an
// empty name ends the group (the arrays are longer than their content).
#include <algorithm>

#include "descriptions/DescriptionContext.h"
#include "descriptions/FieldLine.h"
#include "descriptions/ObjectContentText.h"
#include "descriptions/RecordWalk.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr std::string_view kOffsetPattern = "#,###,###,##0";
constexpr std::string_view kSizePattern = "#,##0";

// Row order has no effect on the output: lines appear in the order of the group's elements, and a
// row is found by its name. The initialisers must follow the order in which FieldLine declares its
// members; members left out keep their defaults, as the pattern does in the Quoted rows.
constexpr FieldLine kLines[] = {
    {.element = "RasterOffset", .label = txtRasterPatternDataIndex, .form = NamedOrPattern, .pattern = kOffsetPattern},
    {.element = "CharBoxWidth", .label = txtMaximumCharacterBoxWidth, .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "CharBoxHeight", .label = txtMaximumCharacterBoxHeight, .form = NamedOrPattern,
     .pattern = kSizePattern},
    {.element = "CharIncrement", .label = txtCharacterIncrement, .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "Ascender", .label = txtHeightFromTheBaselineTo, .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "Descender", .label = txtDepthFromTheBaselineTo, .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "FNMElementIndex", .label = txtAccompanyingFNMElement, .form = NamedOrPattern,
     .pattern = kSizePattern},
    {.element = "ASpace", .label = txtASpaceSpaceBeforeCharacter, .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "BSpace", .label = txtBSpaceWidthOfCharacter, .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "CSpace", .label = txtCSpaceSpaceAfterCharacter, .form = NamedOrPattern, .pattern = kSizePattern},
    {.element = "BaselineOffset", .label = txtDistanceFromTheBaselineTo, .form = NamedOrPattern,
     .pattern = kSizePattern},
    {.element = "ExtCharIDNext", .label = txtOutlineCharacterIDIsStored, .form = NamedOrPattern,
     .pattern = kOffsetPattern},
    {.element = "ExtCharIDCMAP", .label = txtOutlineCharacterIDInCMAP, .form = NamedOrPattern,
     .pattern = kOffsetPattern},
    {.element = "ExtCharIDASCII", .label = txtOutlineCharacterID, .form = Quoted},
    {.element = "IBMCharID", .label = txtIBMCharacterID, .form = Quoted},
    {.element = "IndexedObjOffset", .label = txtByteOffsetToTheIndexed, .form = Quoted},
    {.element = "CharIDLength", .label = txtCharacterIDLength, .form = Quoted},
    {.element = "CharID", .label = txtCharacterID, .form = Emphasised},
};

// Matches the whole name, case included. The pointer leads into the static table, so it stays
// valid after the return; nullptr means that the element gets no line.
const FieldLine* FindLine(std::string_view name)
{
    // The projection compares only the element member of each row; with two rows of one name the
    // first would win.
    const auto found = std::ranges::find(kLines, name, &FieldLine::element);
    return found == std::end(kLines) ? nullptr : &*found;
}

}  // namespace

void BuildFontGroupText(DescriptionContext& c)
{
    // The two arrays run in parallel but may differ in length. With 10 names and 8 values the loop
    // covers indexes 1 to 7, so a name without a value is never looked at.
    const std::size_t count = std::min(c.varGroupElementType.size(), c.varGroupElementValue.size());
    // Starts at 1, so item 0 is not read, and a group with fewer than two items writes nothing.
    for (std::size_t i = 1; i < count; ++i) {
        const std::string_view name = c.varGroupElementType[i];
        const ElementValue& value = c.varGroupElementValue[i];
        if (name.empty())
            return;
        // The two repetition elements have no row in kLines and must be caught before the lookup,
        // which would pass over them. The value of the opening one goes to the block's header.
        if (name == "BeginRepetition")
            OpenRepetitionBlock(c, value);
        else if (name == "EndRepetition")
            CloseRepetitionBlock(c);
        else if (const FieldLine* line = FindLine(name))
            WriteFieldLine(c, *line, value);
    }
}

}  // namespace quillmark
