// The encoding scheme (Encoding Scheme ID), the time stamp type, checksum
// format and originating system (date and time stamp, checksum, origin), the
// medium orientation, the mixing rules (presentation space reset mixing and
// mixing rules), IMM insertion, font fidelity and the parameter type of a
// parameter value.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Holds no logic of its own: it is a set of constant tables that pair coded values with texts, and
// a list of lines that ties each element name to its label and its table. The accessor at the end
// hands the list out, and whoever holds it finds the line by element and the text by value. Some
// tables serve several elements, and the lines with another text cover the values their table does
// not name.
constexpr ValueName kEncodingStructureNames[] = {
    {0, txtNotSpecified2},
    {1, ": EBCDIC"},
    {2, ": IBM PC-Data"},
    {3, ": IBM PC-Display"},
    {6, ": EBCDIC Presentation"},
    {7, ": UTF-16"},
    {8, ": UCS Unicode"},
};

// The user data's scheme reads 7 and 8 differently.
constexpr ValueName kUserDataEncodingNames[] = {
    {0, txtNotSpecified2},
    {1, ": EBCDIC"},
    {2, ": IBM PC-Data"},
    {3, ": IBM PC-Display"},
    {6, ": EBCDIC Presentation"},
    {7, ": UTF-16 inkl. surrogates"},
    {8, ": UTF-16, directly mappable"},
};

// The codes jump from 2 to 8, so they cannot be used as an index; the number is part of each
// entry.
constexpr ValueName kEncodingBytesNames[] = {
    {0, txtNotSpecified2},
    {1, ": Fixed single-byte"},
    {2, ": Fixed double-byte"},
    {8, ": UTF-n variable numbers of bytes"},
};

// 0: the user data need no code extension.
constexpr ValueName kCodeExtensionNames[] = {
    {0, txtNone},
    {7, ": UTF-8"},
};

// Code 2 has no name here, although it lies between two that do.
constexpr ValueName kTimeStampTypeNames[] = {
    {0, txtCreation},
    {1, txtRMARK},
    {3, txtRevision},
};

// 0 is left without a name, where most tables of encodings give it one.
constexpr ValueName kChecksumFormatNames[] = {
    {1, ": Object Cyclic Redundancy Check (CRC)"},
    {2, ": Font Redundancy Check (CRC)"},
};

constexpr ValueName kSystemNames[] = {
    {1, ": MVS"},
    {2, ": VM"},
    {3, ": PC-DOS"},
    {4, ": VSE"},
};

// 0 to 3 are the four plain orientations; 4 and 5 are the portrait and landscape with the 90
// degree texts.
constexpr ValueName kMediumOrientationNames[] = {
    {0, txtPortrait},        {1, txtLandscape},  {2, txtReversePortrait},
    {3, txtReverseLandscape}, {4, txtPortrait90}, {5, txtLandscape90},
};

// The flag is the "reset" bit: clear, the page is overprinted.
constexpr ValueName kOverprintNames[] = {
    {0, {txtYes, ", ", txtAdd}},
};

// One table for all four pairs of new and existing background and foreground, so a change here
// shows in each of them. The default has the highest byte value, 255, and is distinct from 0, not
// specified.
constexpr ValueName kMixingRuleNames[] = {
    {0, txtNotSpecified2}, {1, txtReplace}, {2, txtKeep}, {3, txtMix}, {255, txtDefault},
};

// Just the stop is named. The line's other text is "continue", so 0 and every code but 1 read as
// continuing.
constexpr ValueName kFontFidelityNames[] = {
    {1, txtStop2},
};

// Names the data type of a parameter, without a gap from 0 to 6.
constexpr ValueName kParameterTypeNames[] = {
    {0, txtUndefinedData},    {1, txtUnsignedBinaryNumber}, {2, txtSignedBinaryNumber}, {3, txtBITString},
    {4, txtConstantData2},    {5, txtCharacterString},      {6, txtName3},
};

// The element names are the keys and must match the incoming names letter for letter, unusual
// spellings included. The two encoding structure elements need separate tables: code 8 is "UCS
// Unicode" in one and "UTF-16, directly mappable" in the other. A line without names, such as the
// IMM sentence, relies on its form alone.
constexpr FieldLine kLines[] = {
    {.element = "EncodingStructure", .label = txtEncodingStructure, .names = kEncodingStructureNames},
    {.element = "EncodingBytes", .label = txtCharacterSetType, .names = kEncodingBytesNames},
    {.element = "EncodingStructureUserData", .label = txtEncodingStructureForUserData,
     .names = kUserDataEncodingNames},
    {.element = "CodeExtension", .label = txtCodeExtension, .names = kCodeExtensionNames},
    {.element = "TSType", .label = txtTimeStampType, .names = kTimeStampTypeNames},
    {.element = "Format", .label = txtFormat, .names = kChecksumFormatNames},
    {.element = "System", .label = txtSystem, .names = kSystemNames},
    {.element = "MediumOrientation", .label = txtMediumOrientation, .names = kMediumOrientationNames},
    {.element = "Overprint", .label = txtOverprintActualPageWithFollowing, .names = kOverprintNames,
     .form = NamedOrText, .otherText = {txtNo, ", ", txtReplace2}},
    {.element = "MixBonB", .label = txtBackgroundNewOnBackgroundExisting, .names = kMixingRuleNames},
    {.element = "MixBonF", .label = txtBackgroundNewOnForegroundExisting, .names = kMixingRuleNames},
    {.element = "MixFonB", .label = txtForegroundNewOnBackgroundExisting, .names = kMixingRuleNames},
    {.element = "MixFonF", .label = txtForegroundNewOnForegroundExisting, .names = kMixingRuleNames},
    {.element = "IMMInsertation", .label = txtTheIMMStructuredFieldWas, .form = Sentence},
    {.element = "FontNotAvailable", .label = txtIfFontIsNotAvailable, .names = kFontFidelityNames,
     .form = NamedOrText, .otherText = txtContinue},
    {.element = "ParmType", .label = txtParameterType, .names = kParameterTypeNames},
};

}  // namespace

// A view of the constant list, valid for the whole run of the program.
std::span<const FieldLine> EncodingValueLines() { return kLines; }

}  // namespace quillmark
