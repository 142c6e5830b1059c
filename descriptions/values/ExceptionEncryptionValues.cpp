// Media and CMR tag exceptions, the device appearance and data encryption.
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using enum LineForm;

// Supplies constant tables of texts for exception handling, device appearance and encryption
// codes, and a list of lines that joins them to element names and labels. The accessor exposes
// that list as a view, and nothing here is changed at run time. The first table serves both the
// media and the CMR tag exceptions.
constexpr ValueName kContinuationNames[] = {
    {1, txtTerminate},
    {2, txtContinue},
};

// A code and not a flag: "no" is 2, and 0 has no name.
constexpr ValueName kReportNames[] = {
    {1, txtYes},
    {2, txtNo},
};

constexpr ValueName kDeviceAppearanceNames[] = {
    {0, txtDeviceDefault},
    {1, txtMonochrome},
};

// Both words of the flag, the first for False.
constexpr ValueName kEncryptedNames[] = {{0, {txtYes, ", ", txtNo}}};

constexpr ValueName kAlgorithmNames[] = {{1, ": RC4 encryption (symmetric)"}};

// Looked up by the modifier alone, without regard to the algorithm element, which is why the
// algorithm is repeated in each text.
constexpr ValueName kAlgorithmModifierNames[] = {
    {1, ": RC4 encryption: 40 bit key"},
    {2, ": RC4 encryption: 128 bit key"},
};

constexpr ValueName kRecordFormatNames[] = {
    {0, txtNoEncryption},
    {1, txtPDFStandardSecurityHandler},
};

// The encryption record has no names and is shown in hexadecimal, as its bytes are data and not a
// code.
constexpr FieldLine kLines[] = {
    {.element = "MediaException", .label = txtMediaExceptionProcess, .names = kContinuationNames},
    {.element = "CMRException", .label = txtCMRTagExceptionContinuationRule, .names = kContinuationNames},
    {.element = "CMRExReport", .label = txtReportCMRTagExceptions, .names = kReportNames},
    {.element = "CMRDevApp", .label = txtDeviceAppearance, .names = kDeviceAppearanceNames},
    {.element = "Encrypted", .label = txtEncrypted, .names = kEncryptedNames, .form = NamedOrText,
     .otherText = {txtNo, ", ", txtYes}},
    {.element = "EncrAlg", .label = txtEncryptionAlgorithm, .names = kAlgorithmNames},
    {.element = "EncrMod", .label = txtEncryptionAlgorithmModifiers, .names = kAlgorithmModifierNames},
    {.element = "EncrFormat", .label = txtEncryptionRecordFormat, .names = kRecordFormatNames},
    {.element = "EncrRecord", .label = txtEncryptionRecord, .form = Hexadecimal},
};

}  // namespace

std::span<const FieldLine> ExceptionEncryptionValueLines() { return kLines; }

}  // namespace quillmark
