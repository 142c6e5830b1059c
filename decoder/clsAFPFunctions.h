// The AFP record decoder: opens an AFP file, recognises its record framing,
// finds one structured field after the other through a bounded read window and
// turns each into an ordered list of named elements with a status word.
//
// The parser window's walk:
//   InitializeProcessing2(file, cp, cpNOP, cpTLE, outputCP, autoDetect);
//   OpenAFPFile(status);                 // elements 0..3: "FileSize", "RDW", "5AByte", "Linefeed"
//   GetNextRecord(status, processed, false) until status is StatusEndOfFile
//   (or StatusError), reading Elements() after each call;
//   CloseAFPFile();
//
// The window holds at most `windowSize` bytes of the file (more only while a
// single structured field is longer than the window), so memory does not
// depend on the file's size. File positions are 64-bit.
#pragma once

#include "decoder/DecoderCore.h"
#include "decoder/DecoderError.h"
#include "decoder/DecodingContext.h"
#include "decoder/RecordStatus.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace quillmark {

class clsAFPFunctions : private DecoderCore {
public:
    // A window of 1 MiB stays in the processor's cache while the walk reads
    // it, and costs little to set up; any field fits (at most 32,767 bytes).
    // A larger window reads no byte fewer and makes no result different.
    static constexpr std::int32_t kDefaultWindowSize = 1'048'576;

    // `windowSize`: bytes read from the file at a time (at least 16).
    explicit clsAFPFunctions(std::int32_t windowSize = kDefaultWindowSize);
    ~clsAFPFunctions() override;

    // ---- Element list ----
    using DecoderCore::ClearCollections;
    using DecoderCore::Elements;
    using DecoderCore::ShareElements;

    // ---- Set-up ----
    // The same as InitializeProcessing2 with `lngInputCP` for all three input code pages.
    void InitializeProcessing(const std::string& strAFPFile, std::int32_t lngInputCP, std::int32_t lngOutputCP,
                              std::int32_t CPAutoDetect);
    // Stores the file name and the code pages; touches no file.
    void InitializeProcessing2(const std::string& strAFPFile, std::int32_t lngInputCP, std::int32_t lngInputCPNOP,
                               std::int32_t lngInputCPTLE, std::int32_t lngOutputCP, std::int32_t CPAutoDetect);

    // ---- Opening and closing ----
    // Opens the file, recognises its framing and adds "FileSize", "RDW",
    // "5AByte" and "Linefeed". `intNewStatus` is StatusOpened, or StatusError
    // with "ErrorNumber" and "ErrorDescription" (find them by name: they follow
    // whatever elements were added before the error).
    void OpenAFPFile(std::int16_t& intNewStatus);
    // Clears the lists and opens the file again for decoding on demand; the
    // framing and code page state stay. Throws DecoderError when the file
    // cannot be opened.
    void OpenAFPFileRandom();
    // Clears the lists, closes the file, sets the status to StatusClosed.
    void CloseAFPFile();

    // ---- Scanning ----
    // Clears the lists and calls GetNextRecord2.
    void GetNextRecord(std::int16_t& intNewStatus, std::int64_t& lngProcessedBytes, bool bolReturnSF);
    // Frames the next structured field from the scan position. `intNewStatus`:
    // StatusRecord when a field was framed, StatusEndOfFile when the file holds
    // no further one, StatusError on a read error. `lngProcessedBytes`: the
    // bytes of the file before the scan position. With `bolReturnSF` the
    // field's bytes are added as "FullSF" (ByteArray).
    void GetNextRecord2(std::int16_t& intNewStatus, std::int64_t& lngProcessedBytes, bool bolReturnSF);
    // Frames the structured field whose first byte is at file position
    // `lngProcessedStart` (an earlier "SFStart"), reading only that field.
    // Adds no elements. Throws DecoderError when no file is open, the position
    // lies outside the file or the read fails.
    void SetNextRecord(std::int64_t lngProcessedStart);

    // ---- Decoding ----
    // Decodes the framed structured field into the current list: "SFStart",
    // "SFLength", the introducer's "SFIExt"/"SFIExtText"/"Padding", then
    // "NodeText" and "SFName" and the field's elements (or "Unknown" and
    // "HexCode" for a field without a decoder). `intNewStatus`: StatusRecord,
    // StatusBeginSF or StatusEndSF, plus StatusSegmented.
    void AnalyzeRecord(std::int16_t& intNewStatus);
    // Decodes the deferred part of the framed field (the "Unread" part) and
    // adds its elements; the code page state is left as it was.
    void AnalyzeSpecificRecord();

    // ---- Decoding on demand ----
    // The state that decoding the framed field reads, as it stood when the
    // field was framed. Keep it with the field; to decode the field later on a
    // decoder of its own:
    //   InitializeProcessing2(...); OpenAFPFileRandom(); RestoreContext(context);
    //   SetNextRecord(sfStart); AnalyzeSpecificRecord() (or AnalyzeRecord); CloseAFPFile();
    const DecodingContext& FramedContext() const { return framedContext_; }
    void RestoreContext(const DecodingContext& context);
    // The deferred part of the field at file position `lngStart` into a new
    // list, with the state the field was framed in (ClearCollections,
    // RestoreContext, SetNextRecord, AnalyzeSpecificRecord). False, decoding
    // nothing, when the field there no longer has the length `lngLength`.
    // Throws as SetNextRecord does.
    bool AnalyzeDeferredField(const DecodingContext& context, std::int64_t lngStart, std::int32_t lngLength);

    // The field and triplet decoders to dispatch on; null for the default ones.
    using DecoderCore::SetRegistries;

    // ---- Read-only state ----
    std::int16_t Status() const { return intStatus; }
    std::int64_t FileLength() const { return lngFileLength; }
    std::int64_t Processed() const { return lngProcessed; }
    std::int16_t RecordPrefixLength() const { return intRDW; }
    std::int16_t Has5AByte() const { return int5AByte; }
    // File position and declared length of the framed field.
    std::int64_t RecordFilePosition() const { return DecoderCore::RecordFilePosition(); }
    std::int32_t RecordLength() const { return lngRecordDeclared; }
    using DecoderCore::RecordTypeAndCategory;
    // False when the framed field's declared length runs past the end of the file.
    bool RecordComplete() const { return !bolRecordTruncated; }
    // The framed field's bytes that the file holds, from its length bytes on;
    // empty when no field is framed. Valid until the next scan or framing.
    std::span<const std::uint8_t> RecordBytes() const;
    // The depth of the code page stack (1 outside any group).
    std::int32_t CodepageDepth() const { return lngCPDepth + lngCPOverflow; }
    std::int32_t CurrentCodepage() const { return lngCurrentCP; }
    std::int32_t NOPCodepage() const { return lngNOPCP; }
    std::int32_t TLECodepage() const { return lngTLECP; }
    bool IsFileOpen() const { return file_ != nullptr; }

protected:
    // Reads `into.size()` bytes from 1-based file position `filePos`. Throws
    // DecoderError on a failed read. Overridable so that tests can make reads fail.
    virtual void ReadFileAt(std::int64_t filePos, std::span<std::uint8_t> into);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const;
    };

    void OpenFileHandle();
    // Fills the window with `wanted` bytes from file position `filePos` on,
    // cut at the end of the file.
    void LoadWindow(std::int64_t filePos, std::int64_t wanted);
    // Moves the scan to the next candidate and frames it; false at the end of the file.
    bool FrameNextCandidate();
    // Frames the field at window position `windowPos`.
    void FrameAt(std::int32_t windowPos, std::int32_t declared, std::int32_t present);
    // Moves the scan behind the framed field: over its line end, record prefix
    // and X'5A' when a structured field follows there, else right behind it.
    // Returns the line-end bytes skipped, or -1 when no field follows.
    int StepPastRecord(std::string* lineEndSeen);
    // Up to out.size() bytes of the file from `filePos`, from the window where
    // it holds them; the number of bytes got (0 after a failed read).
    int PeekFile(std::int64_t filePos, std::span<std::uint8_t> out) override;

    std::int32_t windowSize_;
    DecodingContext framedContext_;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace quillmark
