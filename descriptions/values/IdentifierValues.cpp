// Character set, code page and typeface identifiers, the format and link of a
// fully qualified name, the PDF presentation space size, keep group together
// and the mapping option.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Used for CHSID only. There 0 means the default and 0xFFFF means all, while CHSID2 reads both
// numbers as not specified, so the two elements need separate tables.
constexpr ValueName kCharacterSetNames[] = {
    {0, txtDefault},
    {0xFFFF, txtAll},
};

// Both ends of the 16-bit range mean that no identifier was given. Without the second entry, 65535
// would go through the number pattern and show as 65,535.
constexpr ValueName kNotSpecifiedNames[] = {
    {0, txtNotSpecified2},
    {0xFFFF, txtNotSpecified2},
};

// Format 2 puts its text together from a text variable and a literal, so its first part follows
// the wording of format 1.
constexpr ValueName kNameFormatNames[] = {
    {1, txtCharacterString},
    {2, {txtCharacterString, " / Global Resource Identifier (GRIC)"}},
    {3, txtUndefinedData},
    {4, txtASN1ObjectIdentifierOID},
    {5, ": URL"},
};

constexpr ValueName kPresentationSpaceNames[] = {
    {1, ": MediaBox"},
    {2, ": CropBox"},
    {3, ": BleedBox"},
    {4, ": TrimBox"},
    {5, ": ArtBox"},
};

constexpr ValueName kKeepGroupNames[] = {
    {1, txtYes},
};

// The two ratio entries are joined from pieces so that the unit words come from the text
// variables; only the numbers and punctuation are fixed here.
constexpr ValueName kMappingNames[] = {
    {0x00, txtUpperLeftCornerNoTrim},
    {0x10, txtUpperLeftCornerTrimTo},
    {0x20, txtCenteredScaleSymmetricallyToFit},
    {0x30, txtCenteredTrimToFit},
    {0x41, {": 1:1 (1 ", txtPoint, " = 1 ", txtPel, ")"}},
    {0x42, {": 1:2 (1 ", txtPoint, " = 2 ", txtPel, ")"}},
    {0x50, txtUpperLeftCornerReplicateObject},
    {0x60, txtCenteredScaleAsymmetricallyToFill},
    {0x70, txtUP3iPrintDataMapping},
};

constexpr FieldLine kLines[] = {
    {.element = "CHSID", .label = txtGraphicCharacterSetID, .names = kCharacterSetNames, .form = NamedOrPlain},
    {.element = "CHSID2", .label = txtGraphicCharacterSetID2, .names = kNotSpecifiedNames, .form = NamedOrPattern,
     .pattern = "#,##0"},
    {.element = "CDPID2", .label = txtGraphicCodePageID2, .names = kNotSpecifiedNames, .form = NamedOrPattern,
     .pattern = "#,##0"},
    {.element = "FONID2", .label = txtFontTypefaceID, .names = kNotSpecifiedNames, .form = NamedOrPattern,
     .pattern = "#,##0"},
    {.element = "FQNFormat", .label = txtGIDFormat, .names = kNameFormatNames},
    {.element = "Hyperlink", .label = txtHyperlink, .form = Link},
    {.element = "PDFSize", .label = txtPDFPresentationSpaceSize, .names = kPresentationSpaceNames},
    {.element = "KeepGroup", .label = txtKeepGroupTogether, .names = kKeepGroupNames},
    {.element = "MappingOption", .label = txtPositionInTargetObject, .names = kMappingNames},
};

}  // namespace

// The span refers to an array with static storage, so it stays valid after the return and pointers
// to its entries can be kept.
std::span<const FieldLine> IdentifierValueLines() { return kLines; }

}  // namespace quillmark
