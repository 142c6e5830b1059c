// The texts that the program writes itself, outside the tables of labels and
// captions: the reasons of its failures and changes, the lines of a run
// without a window and the problems of the settings file. Tests check that
// each exists in every language and that none of them is left in English
// under other settings.
#pragma once

#include "settings/vocabulary/TextVariable.h"

namespace quillmark::testing {

inline constexpr TextVariable kProgramOwnTexts[] = {
    // why a file could not be opened or read
    TextVariable::txtFileDoesNotExist,
    TextVariable::txtNotARegularFile,
    TextVariable::txtOnlyRegularFilesAreRead,
    TextVariable::txtFileEndedEarly,
    TextVariable::txtFileBecameShorterReload,
    TextVariable::txtFileChangedWhileReadReload,
    TextVariable::txtFileTooBig,
    TextVariable::txtFilesOver2GBAreNotSupported,
    TextVariable::txtFileHasChanged,
    TextVariable::txtFileChangedAfterReadReload,
    TextVariable::txtProcessingStoppedAtByte,
    TextVariable::txtError,
    TextVariable::txtNothingWrittenReloadTheFile,
    TextVariable::txtNotEnoughMemory,
    TextVariable::txtFileCouldNotBeWritten,
    // why an extraction or a dump was not written
    TextVariable::txtNothingToExtractIsSelected,
    TextVariable::txtExtractionWouldReplaceTheAFPFile,
    TextVariable::txtAFPFileDoesNotExistAnyMore,
    TextVariable::txtAFPFileChangedReloadToExtract,
    TextVariable::txtFileEndsBeforeTheEndField,
    TextVariable::txtFieldHasNoKnownPosition,
    TextVariable::txtFileEndsInsideTheFieldAtByte,
    TextVariable::txtDumpWouldReplaceTheAFPFile,
    // problems of the windows
    TextVariable::txtLinkCouldNotBeOpened,
    TextVariable::txtPreviewAndPrintingNotAvailable,
    TextVariable::txtNewProcessCouldNotBeStarted,
    TextVariable::txtWindowCouldNotBeCreated,
    // the lines of a run without a window
    TextVariable::txtSeverityNote,
    TextVariable::txtSeverityWarning,
    TextVariable::txtSeverityError,
    TextVariable::txtSeverityFatalError,
    TextVariable::txtExtractNeedsAFPFileName,
    TextVariable::txtNoDumpWasWrittenFor,
    TextVariable::txtReasonNoDumpWasWrittenFor,
    TextVariable::txtCancelled,
    TextVariable::txtNoDisplayIsAvailable,
    TextVariable::txtStartItOnADesktop,
    // the settings file's problems
    TextVariable::txtSettingsFileKeptAs,
    TextVariable::txtSettingsFileNotRead,
    TextVariable::txtSettingsFileNotSetAside,
    TextVariable::txtSettingsLinesNotRead,
    TextVariable::txtSettingsLine,
    TextVariable::txtAndMoreLines,
    TextVariable::txtAndOneMoreLine,
    TextVariable::txtSettingsFolderReadOnly,
    // why a settings file cannot be read
    TextVariable::txtSettingsFileNotAFile,
    TextVariable::txtSettingsFileTooLarge,
    TextVariable::txtSettingsFileBinary,
    TextVariable::txtSettingsFileNoHeader,
    TextVariable::txtSettingsFileOnlyComments,
    // why a line of the settings file cannot be read
    TextVariable::txtKeyLineNotOfForm,
    TextVariable::txtKeyPathMalformed,
    TextVariable::txtKeyPathTooDeep,
    TextVariable::txtValueBeforeFirstKey,
    TextVariable::txtValueOfUnreadableKeyLine,
    TextVariable::txtValueNameNotQuoted,
    TextVariable::txtValueNameWithoutEquals,
    TextVariable::txtTextValueNotClosed,
    TextVariable::txtDwordValueDigits,
    TextVariable::txtHexValueTypeNumber,
    TextVariable::txtHexValueWithoutColon,
    TextVariable::txtHexValuePastTheEnd,
    TextVariable::txtHexValueNotAByte,
    TextVariable::txtValueOfUnknownForm,
    // the settings file's problems after the word of their severity
    TextVariable::txtSettingsFileKeptAsAfterSeverity,
    TextVariable::txtSettingsFileNotReadAfterSeverity,
    TextVariable::txtSettingsLinesNotReadAfterSeverity,
    TextVariable::txtSettingsFolderReadOnlyAfterSeverity,
    // a write of the settings file that failed, and why
    TextVariable::txtSettingsFileNotWritten,
    TextVariable::txtSettingsFileWouldBeTooLarge,
    TextVariable::txtSettingsKeyNotInFile,
    TextVariable::txtSettingsStoreError,
    // the about box's lines on the maker
    TextVariable::txtToolsForPrintStreams,
    TextVariable::txtMadeToLookInsideAFPFiles,
    TextVariable::txtMakerCountry,
};

// The joins of the program's own texts: the same in English and German, so
// not among the texts above.
inline constexpr TextVariable kProgramOwnJoins[] = {
    TextVariable::txtReasonAndExplanation,
    TextVariable::txtSeverityAndText,
};

}  // namespace quillmark::testing
