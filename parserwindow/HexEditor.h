// Editing the bytes of the hex panel, without any widget: what the small entry
// dialog accepts, the byte that a character typed in the character column
// stands for, and writing the entered bytes into the file.
//
// A write puts only the entered bytes into the file, in place. It first checks
// that the file is still as the window knows it (the stamp it had when it was
// parsed or last written by the window) and that it still holds, at every
// offset to be written, the bytes that were read there; otherwise it writes
// nothing. A failed write leaves the edits pending; runs already written count
// as read, so that a second try finds the file as it expects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "parserwindow/HexModel.h"
#include "platform/os/FileStamp.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

class clsCPConversions;

// The entry field of the dialog that takes two hexadecimal digits.
namespace HexEntry {

// The longest entry.
inline constexpr std::size_t kMaximumLength = 2;
// The dialog accepts by itself this long after the entry holds two characters.
inline constexpr int kAutoAcceptMilliseconds = 200;

// A typed character as the field takes it: 0 to 9 and A to F, a to f upper-cased;
// nothing for any other character.
std::optional<char> FilterKey(char32_t chTyped);
// Whether the auto-accept timer runs for the entry's text: only while it holds
// two characters.
bool AutoAcceptRuns(std::string_view strEntry);
// The accepted value: the last two characters of "00" and the entry, so that
// one digit D gives 0D and an empty entry 00.
std::string AcceptedDigits(std::string_view strEntry);
// The byte of two accepted hexadecimal digits; nothing when they are not two
// hexadecimal digits.
std::optional<std::uint8_t> ByteOfDigits(std::string_view strDigits);

}  // namespace HexEntry

// The byte in lngCodepage of a character typed in the character column; the
// code page's full stop when it lacks the character (when several bytes stand
// for it, the last). Nothing for a code page without a table.
std::optional<std::uint8_t> TypedCharacterByte(char32_t chTyped, std::int32_t lngCodepage);

enum class HexSaveStatus {
    NothingPending,  // nothing was entered: nothing done
    Written,         // the entered bytes are in the file
    FileChanged,     // the file is not as it was read: nothing written
    Failed,          // the file could not be opened or written
};

struct HexSaveResult {
    HexSaveStatus status = HexSaveStatus::NothingPending;
    // For FileChanged and Failed: the error ("13" or txtFileHasChanged) and its
    // description (the system's, or txtNothingWrittenReloadTheFile).
    std::string strError;
    std::string strDescription;
    // Bytes were written (also when a later run failed): the file's stamp changed.
    bool bolFileWritten = false;
};

// Writes the entered bytes of the model into the file strFilename, whose stamp
// must be expectedStamp (none: the file counts as changed); a changed file is
// reported in the language of the texts. Every result but NothingPending ends
// the pending state: entered bytes that were not written go back to the bytes
// as read, so nothing that failed once is written by a later save.
// The caller takes the file's new stamp when bolFileWritten is set.
HexSaveResult WriteHexEdits(HexModel& model, const std::string& strFilename,
                            const std::optional<FileStamp>& expectedStamp, const TextVariables& texts);

}  // namespace quillmark
