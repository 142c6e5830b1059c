// Code page and font descriptors: the code page type, the space character,
// the index's sort order, the encoding scheme, the pattern technology, the
// underscore width, the identifier formats of a font name map and the
// encoding of a data-object font. The raster data alignment is written by
// ComputedValueLines.cpp.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

constexpr ValueName kCodePageTypeNames[] = {
    {10, ": Single-Byte"},
    {11, ": Double-Byte"},
    {0xFE, ": Single-Byte incl. Unicode scalar values"},
    {0xFF, ": Double-Byte incl. Unicode scalar values"},
};

constexpr ValueName kSortOrderNames[] = {{0, txtAscendingCharacterID}};

constexpr ValueName kEncodingSchemeNames[] = {
    {0x0000, txtNotSpecified2},
    {0x0100, ": Single-Byte"},
    {0x0200, ": Double-Byte"},
    {0x2100, ": Single-Byte, ASCII"},
    {0x6100, ": Single-Byte, EBCDIC"},
    {0x6200, ": Double-Byte, EBCDIC"},
    {0x8200, ": Double-Byte, Unicode"},
};

constexpr ValueName kPatternTechnologyNames[] = {
    {0x01, ": Laser Matrix n-bit wide (Vertical sections)"},
    {0x05, ": Laser Matrix n-bit wide (Raster)"},
    {0x1E, ": Composite Adobe Type 0 (Outline)"},
    {0x1F, ": Type 1 Font Printer File Binary (PFB, Outline)"},
};

constexpr ValueName kOutlineIdentifierFormatNames[] = {
    {3, ": ASCII"},
    {5, ": CMAP"},
};

constexpr ValueName kEncodingEnvironmentNames[] = {{3, ": Microsoft"}};
constexpr ValueName kEncodingIdNames[] = {{1, ": Unicode"}};

constexpr FieldLine kLines[] = {
    {.element = "CPType", .label = txtCodePageType, .names = kCodePageTypeNames, .form = NamedOrNothing},
    {.element = "SpaceCode", .label = txtSpaceCharacterCodePoint, .form = Hexadecimal},
    {.element = "CPISort", .label = txtSortOrderOfTheFollowing, .names = kSortOrderNames, .form = NamedOrText,
     .otherText = txtAscendingCodePoints},
    {.element = "EncodingScheme", .label = txtFontEncodingScheme, .names = kEncodingSchemeNames},
    {.element = "PatternTech", .label = txtFontPatternTechnology, .names = kPatternTechnologyNames},
    {.element = "UnderscoreWidth", .label = txtUnderscoreWidth, .form = NamedOrPattern, .pattern = "0.0##"},
    {.element = "IBMGCGIDFormat", .label = txtEncodingForIBMCharacterIDs, .form = NamedOrText,
     .otherText = ": EBCDIC 500"},
    {.element = "ExtGCGIDFormat", .label = txtEncodingForOutlineCharacterIDs, .names = kOutlineIdentifierFormatNames},
    {.element = "EncodingEnv", .label = txtEncodingEnvironment, .names = kEncodingEnvironmentNames},
    {.element = "EncodingID", .label = txtEncodingID, .names = kEncodingIdNames},
};

}  // namespace

std::span<const FieldLine> FontCodePageValueLines() { return kLines; }

}  // namespace quillmark
