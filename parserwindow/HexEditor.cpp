/*
 * Turns typed characters into byte values and puts a model's edited runs into the file in place. A
 * save passes its steps in a fixed order: the stamp, the opening, a comparison of every run with
 * the bytes as read, then the writes, the flush and the close. The model supplies the runs and is
 * told of each one written, so that the discard at the end restores only what did not reach the
 * file.
 */
#include "parserwindow/HexEditor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "codepages/CharacterNumbering.h"
#include "codepages/CodepageList.h"
#include "platform/os/FileDescriptor.h"
#include "platform/os/RegularFile.h"
#include "platform/os/PositionedIo.h"

namespace quillmark {

namespace {

HexSaveResult Failure(int intErrno)
{
    return {HexSaveStatus::Failed, std::to_string(intErrno), std::generic_category().message(intErrno), false};
}

HexSaveResult Changed(const TextVariables& texts)
{
    return {HexSaveStatus::FileChanged, std::string(texts[TextVariable::txtFileHasChanged]),
            std::string(texts[TextVariable::txtNothingWrittenReloadTheFile]), false};
}

}  // namespace

// ---- Entry -----------------------------------------------------------------------------

namespace HexEntry {

std::optional<char> FilterKey(char32_t chTyped)
{
    if ((chTyped >= U'0' && chTyped <= U'9') || (chTyped >= U'A' && chTyped <= U'F'))
        return static_cast<char>(chTyped);
    if (chTyped >= U'a' && chTyped <= U'f')
        return static_cast<char>(chTyped - U'a' + U'A');
    return std::nullopt;
}

bool AutoAcceptRuns(std::string_view strEntry) { return strEntry.size() == kMaximumLength; }

std::string AcceptedDigits(std::string_view strEntry)
{
    const std::string strPadded = "00" + std::string(strEntry);
    return strPadded.substr(strPadded.size() - 2);
}

std::optional<std::uint8_t> ByteOfDigits(std::string_view strDigits)
{
    if (strDigits.size() != 2)
        return std::nullopt;
    // The first digit is the high half: "3F" gives 3, then 3 * 16 + 15 = 63.
    int intValue = 0;
    for (const char chDigit : strDigits) {
        // The cast keeps a char above 7F from being sign-extended into a huge code point;
        // FilterKey also lets lower-case digits through.
        const std::optional<char> digit = FilterKey(static_cast<unsigned char>(chDigit));
        if (!digit)
            return std::nullopt;
        intValue = intValue * 16 + (*digit <= '9' ? *digit - '0' : *digit - 'A' + 10);
    }
    return static_cast<std::uint8_t>(intValue);
}

}  // namespace HexEntry

std::optional<std::uint8_t> TypedCharacterByte(char32_t chTyped, std::int32_t lngCodepage)
{
    const CodepageInfo* info = FindCodepage(lngCodepage);
    if (info == nullptr || info->varCharacters == nullptr)
        return std::nullopt;
    std::optional<std::uint8_t> bytFound;
    // The loop runs on after a match, so the highest matching byte wins. Table entries of 0 are
    // skipped and never match a typed character.
    for (int b = 0; b < 256; ++b) {
        const std::int16_t intCharacter = (*info->varCharacters)[static_cast<std::size_t>(b)];
        if (intCharacter != 0 && CharacterCodePoint(intCharacter) == chTyped)
            bytFound = static_cast<std::uint8_t>(b);
    }
    if (bytFound)
        return bytFound;
    // The substitute is held one higher than its byte value, hence the subtraction.
    return static_cast<std::uint8_t>(info->intSubstitute - 1);
}

// ---- Writing ---------------------------------------------------------------------------

namespace {

// Writes the entered runs; the runs written are marked as read.
HexSaveResult WriteEnteredRuns(HexModel& model, const std::string& strFilename,
                               const std::optional<FileStamp>& expectedStamp, const TextVariables& texts)
{
    const std::vector<HexEditRange> colRanges = model.PendingEdits();
    const std::optional<FileStamp> stamp = FileStamp::Of(strFilename);
    // FileStamp::Of does not tell why it found no stamp, so each such case is reported as ENOENT.
    if (!stamp)
        return Failure(ENOENT);
    if (!SameContent(expectedStamp, stamp))
        return Changed(texts);

    FileDescriptor file;
    if (const std::error_code error = OpenRegularFile(strFilename, O_RDWR, file))
        return Failure(error.value());
    // Every run is checked before the first is written.
    for (const HexEditRange& range : colRanges) {
        // The buffer starts as zeros, so a short read could still equal a run of zero bytes; the
        // count is therefore compared as well.
        std::vector<std::uint8_t> bytPresent(range.bytAsRead.size());
        const std::int64_t lngRead = ReadAt(file.Get(), range.lngOffset, bytPresent);
        if (lngRead < 0)
            return Failure(errno);
        // A file that ends before the run, or holds other bytes there, has changed.
        if (bytPresent != range.bytAsRead || lngRead != static_cast<std::int64_t>(bytPresent.size()))
            return Changed(texts);
    }
    bool bolWritten = false;
    // Captures bolWritten by reference, so a failure after the first complete run tells the caller
    // that the file was touched.
    const auto failed = [&bolWritten](int intErrno) {
        HexSaveResult result = Failure(intErrno);
        result.bolFileWritten = bolWritten;
        return result;
    };
    for (const HexEditRange& range : colRanges) {
        if (!WriteAt(file.Get(), range.lngOffset, range.bytValues))
            return failed(errno);
        bolWritten = true;
        // Makes the new values the bytes as read; without this the later discard would show old
        // bytes for a run that is already in the file.
        model.MarkWritten(range);
    }
    // Written is reported only after both the flush and the close succeed, since either can still
    // bring up a write error.
    if (::fsync(file.Get()) != 0)
        return failed(errno);
    if (file.Close() != 0)
        return failed(errno);
    return {HexSaveStatus::Written, {}, {}, true};
}

}  // namespace

HexSaveResult WriteHexEdits(HexModel& model, const std::string& strFilename,
                            const std::optional<FileStamp>& expectedStamp, const TextVariables& texts)
{
    if (!model.bolHexChanged())
        return {};
    HexSaveResult result = WriteEnteredRuns(model, strFilename, expectedStamp, texts);
    // Every end of a save ends the pending state. What did not reach the file
    // is dropped: the window shows the bytes as read, or as written.
    model.DiscardEdits();
    return result;
}

}  // namespace quillmark
