#include "decoder/clsAFPFunctions.h"

#include "decoder/StructuredFieldIds.h"
#include "platform/os/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace quillmark {

namespace {

constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;

bool IsLineEndByte(std::uint8_t byte) { return byte == kCR || byte == kLF; }

// True when the five bytes from `b` begin a known structured field.
bool BeginsKnownField(const std::uint8_t* b) { return b[2] == 0xD3 && IsKnownStructuredFieldId(b[3], b[4]); }

}  // namespace

void clsAFPFunctions::FileCloser::operator()(std::FILE* file) const { std::fclose(file); }

clsAFPFunctions::clsAFPFunctions(std::int32_t windowSize) : windowSize_(std::max<std::int32_t>(windowSize, 16)) {}

clsAFPFunctions::~clsAFPFunctions() = default;

void clsAFPFunctions::InitializeProcessing(const std::string& strAFPFile, std::int32_t lngInputCP,
                                           std::int32_t lngOutputCP, std::int32_t CPAutoDetect)
{
    InitializeProcessing2(strAFPFile, lngInputCP, lngInputCP, lngInputCP, lngOutputCP, CPAutoDetect);
}

void clsAFPFunctions::InitializeProcessing2(const std::string& strAFPFile, std::int32_t lngInputCP,
                                            std::int32_t lngInputCPNOP, std::int32_t lngInputCPTLE,
                                            std::int32_t lngOutputCP, std::int32_t CPAutoDetect)
{
    strFileName = strAFPFile;
    lngCPStack[0] = lngInputCP;
    lngCPStack[1] = lngInputCP;
    lngCurrentCP = lngInputCP;
    lngNOPCP = lngInputCPNOP;
    lngTLECP = lngInputCPTLE;
    lngOutputCodepage = lngOutputCP;
    lngCPAutoDetect = CPAutoDetect;
}

// ---- File access ------------------------------------------------------------

void clsAFPFunctions::OpenFileHandle()
{
    file_.reset();
    // Only an ordinary file (or a link to one) is opened, and never waited
    // for: a directory, a FIFO, a device or a missing path counts as not found.
    if (strFileName.empty())
        throw DecoderError(decoder_error::kFileNotFound, "File not found");
    FileDescriptor descriptor;
    if (const std::error_code error = OpenRegularFile(strFileName, O_RDONLY, descriptor)) {
        if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
            throw DecoderError(decoder_error::kPermissionDenied, "Permission denied");
        if (error == std::errc::invalid_argument || error == std::errc::no_such_file_or_directory ||
            error == std::errc::not_a_directory)
            throw DecoderError(decoder_error::kFileNotFound, "File not found");
        throw DecoderError(decoder_error::kPathAccessError, "Path/File access error");
    }
    std::FILE* file = ::fdopen(descriptor.Get(), "rb");
    if (file == nullptr)
        throw DecoderError(decoder_error::kPathAccessError, "Path/File access error");
    descriptor.Release();
    file_.reset(file);
    // Reads go straight into the window; no second buffer.
    std::setvbuf(file, nullptr, _IONBF, 0);
    if (std::fseek(file, 0, SEEK_END) != 0)
        throw DecoderError(decoder_error::kDeviceIOError, "Device I/O error");
    const long size = std::ftell(file);
    if (size < 0)
        throw DecoderError(decoder_error::kDeviceIOError, "Device I/O error");
    lngFileLength = size;
}

void clsAFPFunctions::ReadFileAt(std::int64_t filePos, std::span<std::uint8_t> into)
{
    if (!file_)
        throw DecoderError(decoder_error::kBadFileNumber, "Bad file name or number");
    // Positioned reads on the handle's descriptor: one call per read, no seek.
    const int descriptor = ::fileno(file_.get());
    std::size_t done = 0;
    while (done < into.size()) {
        const ::ssize_t got = ::pread(descriptor, into.data() + done, into.size() - done,
                                      static_cast<::off_t>(filePos - 1) + static_cast<::off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw DecoderError(decoder_error::kDeviceIOError, "Device I/O error");
        }
        // The file became shorter than it was when it was opened.
        if (got == 0)
            throw DecoderError(decoder_error::kPastEndOfFile, "Input past end of file");
        done += static_cast<std::size_t>(got);
    }
}

void clsAFPFunctions::LoadWindow(std::int64_t filePos, std::int64_t wanted)
{
    const std::int64_t remaining = std::max<std::int64_t>(lngFileLength - filePos + 1, 0);
    const auto count = static_cast<std::int32_t>(std::min(wanted, remaining));
    if (bytWindow.size() < static_cast<std::size_t>(count))
        bytWindow.resize(static_cast<std::size_t>(count));
    // The window is empty until the read has succeeded.
    lngWindowStart = filePos;
    lngWindowFill = 0;
    ReadFileAt(filePos, std::span<std::uint8_t>(bytWindow.data(), static_cast<std::size_t>(count)));
    lngWindowFill = count;
}

int clsAFPFunctions::PeekFile(std::int64_t filePos, std::span<std::uint8_t> out)
{
    const std::int64_t remaining = lngFileLength - filePos + 1;
    if (remaining <= 0 || filePos < 1)
        return 0;
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(remaining, std::ssize(out)));
    const std::int64_t offset = filePos - lngWindowStart;
    if (offset >= 0 && offset + static_cast<std::int64_t>(count) <= lngWindowFill) {
        std::memcpy(out.data(), bytWindow.data() + offset, count);
        return static_cast<int>(count);
    }
    try {
        ReadFileAt(filePos, out.first(count));
    } catch (const DecoderError&) {
        // The scan's next read reports the error.
        return 0;
    }
    return static_cast<int>(count);
}

// ---- Opening and closing ------------------------------------------------------

void clsAFPFunctions::OpenAFPFile(std::int16_t& intNewStatus)
{
    ClearCollections();
    lngFileLength = 0;
    lngWindowStart = 1;
    lngWindowFill = 0;
    lngScanPos = 1;
    lngProcessed = 0;
    bolRecordFramed = false;
    intRDW = 0;
    int5AByte = 0;
    intLineEnd = 0;
    strLineEnd.clear();
    try {
        OpenFileHandle();
        AddElement("FileSize", lngFileLength);
        LoadWindow(1, windowSize_);
        intStatus = StatusOpened;

        // The record prefix, from the first six bytes (a byte the file does
        // not hold matches nothing).
        auto b = [this](int position) { return position <= lngWindowFill ? bytWindow[position - 1] : -1; };
        if (b(1) == 0 && b(3) == 0 && b(4) == 0 && b(5) == 0x5A && b(6) == 0)
            intRDW = 4;
        else if (b(1) == 0 && b(4) == 0 && b(3) == 0x5A)
            intRDW = 2;
        AddElement("RDW", intRDW);
        int5AByte = b(intRDW + 1) == 0x5A ? 1 : 0;
        AddElement("5AByte", int5AByte);

        // The first structured field, and the line end behind it.
        lngScanPos = 1;
        lngProcessed = 0;
        if (FrameNextCandidate())
            StepPastRecord(&strLineEnd);
        intLineEnd = static_cast<std::int16_t>(strLineEnd.size());
        AddElement("Linefeed", strLineEnd);

        // Back to the first structured field.
        if (lngWindowStart != 1)
            LoadWindow(1, windowSize_);
        lngScanPos = intRDW + int5AByte + 1;
        lngProcessed = intRDW + int5AByte;
        intStatus = StatusOpened;
        intNewStatus = StatusOpened;
    } catch (const DecoderError& error) {
        AddError(error.number(), error.what());
        intStatus = StatusError;
        intNewStatus = StatusError;
    }
}

void clsAFPFunctions::OpenAFPFileRandom()
{
    ClearCollections();
    OpenFileHandle();
}

void clsAFPFunctions::AnalyzeRecord(std::int16_t& intNewStatus) { intNewStatus = DecodeStructuredField(); }

void clsAFPFunctions::AnalyzeSpecificRecord() { DecodeRepeatingGroups(); }

void clsAFPFunctions::RestoreContext(const DecodingContext& context) { quillmark::RestoreContext(*this, context); }

bool clsAFPFunctions::AnalyzeDeferredField(const DecodingContext& context, std::int64_t lngStart,
                                           std::int32_t lngLength)
{
    ClearCollections();
    RestoreContext(context);
    SetNextRecord(lngStart);
    if (RecordLength() != lngLength)
        return false;
    AnalyzeSpecificRecord();
    return true;
}

void clsAFPFunctions::CloseAFPFile()
{
    ClearCollections();
    file_.reset();
    intStatus = StatusClosed;
}

// ---- Scanning -------------------------------------------------------------------

void clsAFPFunctions::GetNextRecord(std::int16_t& intNewStatus, std::int64_t& lngProcessedBytes, bool bolReturnSF)
{
    ClearCollections();
    GetNextRecord2(intNewStatus, lngProcessedBytes, bolReturnSF);
}

void clsAFPFunctions::GetNextRecord2(std::int16_t& intNewStatus, std::int64_t& lngProcessedBytes, bool bolReturnSF)
{
    try {
        if (FrameNextCandidate()) {
            StepPastRecord(nullptr);
            if (bolReturnSF)
                AddElement("FullSF", ReadBytes(lngRecordStart, lngRecordPresent));
        } else {
            bolRecordFramed = false;
            intStatus = StatusEndOfFile;
        }
    } catch (const DecoderError& error) {
        bolRecordFramed = false;
        AddError(error.number(), error.what());
        intStatus = StatusError;
    }
    intNewStatus = intStatus;
    lngProcessedBytes = lngProcessed;
}

bool clsAFPFunctions::FrameNextCandidate()
{
    while (lngProcessed < lngFileLength) {
        // Bytes of the file from the scan position on.
        const std::int64_t remaining = lngFileLength - lngProcessed;
        if (remaining < 5) {
            // Too few bytes left for an introducer.
            lngScanPos += static_cast<std::int32_t>(remaining);
            lngProcessed = lngFileLength;
            break;
        }
        if (lngScanPos + 4 > lngWindowFill) {
            LoadWindow(lngProcessed + 1, windowSize_);
            lngScanPos = 1;
        }
        const std::uint8_t* b = bytWindow.data() + (lngScanPos - 1);
        if (BeginsKnownField(b)) {
            const std::int32_t declared = (b[0] << 8) | b[1];
            const auto available = static_cast<std::int32_t>(std::min<std::int64_t>(declared, remaining));
            if (lngScanPos + available - 1 > lngWindowFill) {
                // The field crosses the window's end: read the window again from
                // the field's first byte (and wider when the field is longer).
                LoadWindow(lngProcessed + 1, std::max(windowSize_, available));
                lngScanPos = 1;
            }
            FrameAt(lngScanPos, declared, available);
            return true;
        }
        ++lngScanPos;
        ++lngProcessed;
    }
    return false;
}

void clsAFPFunctions::FrameAt(std::int32_t windowPos, std::int32_t declared, std::int32_t present)
{
    bolRecordFramed = true;
    lngRecordStart = windowPos;
    lngRecordDeclared = declared;
    lngRecordPresent = present;
    lngRecordLength = present;
    bolRecordTruncated = present < declared;
    lngPos = windowPos + 8;
    lngEnd = windowPos + present - 1;
    intStatus = StatusRecord;
    quillmark::CaptureContext(*this, framedContext_);
}

int clsAFPFunctions::StepPastRecord(std::string* lineEndSeen)
{
    // Right behind the field; at least one byte on, so that a declared length
    // of 0 cannot hold the scan in place.
    const std::int32_t behind = lngRecordStart + std::max<std::int32_t>(lngRecordPresent, 1);
    const std::int32_t framing = intRDW + int5AByte;

    // Up to two CR/LF bytes, the record prefix, the X'5A' and an introducer.
    std::array<std::uint8_t, 2 + 4 + 1 + 5> next{};
    const int got = PeekFile(lngWindowStart + behind - 1, next);

    // The line end is the CR/LF bytes that stand before the next structured
    // field. Every record may have its own line end; the next record's length
    // byte is never taken for one.
    int lineEnd = -1;
    for (int k = 0; k <= 2 && lineEnd < 0; ++k) {
        if (k > 0 && !IsLineEndByte(next[k - 1]))
            break;
        const int field = k + framing;
        if (field + 5 > got)
            break;
        if (int5AByte != 0 && next[field - 1] != 0x5A)
            continue;
        if (BeginsKnownField(next.data() + field))
            lineEnd = k;
    }

    if (lineEndSeen != nullptr) {
        // CR, LF or CR LF as the first record shows it; when no field follows,
        // the CR/LF bytes that the file holds behind the field.
        const int limit = lineEnd >= 0 ? lineEnd : std::min(got, 2);
        int count = 0;
        if (count < limit && next[0] == kCR)
            ++count;
        if (count < limit && next[count] == kLF)
            ++count;
        lineEndSeen->assign(next.begin(), next.begin() + count);
    }

    lngScanPos = behind + (lineEnd >= 0 ? lineEnd + framing : 0);
    lngProcessed = lngWindowStart + lngScanPos - 2;
    return lineEnd;
}

std::span<const std::uint8_t> clsAFPFunctions::RecordBytes() const
{
    if (!bolRecordFramed || lngRecordStart < 1 || lngRecordPresent <= 0 ||
        static_cast<std::size_t>(lngRecordStart - 1) + static_cast<std::size_t>(lngRecordPresent) > bytWindow.size())
        return {};
    return std::span<const std::uint8_t>(bytWindow).subspan(static_cast<std::size_t>(lngRecordStart - 1),
                                                             static_cast<std::size_t>(lngRecordPresent));
}

namespace {

// The first read of a field that is looked up: as many bytes as most fields have.
constexpr std::int64_t kFirstLookupRead = 4096;

}  // namespace

void clsAFPFunctions::SetNextRecord(std::int64_t lngProcessedStart)
{
    if (!file_)
        throw DecoderError(decoder_error::kBadFileNumber, "Bad file name or number");
    if (lngProcessedStart < 1 || lngProcessedStart > lngFileLength)
        throw DecoderError(decoder_error::kBadRecordNumber, "Bad record number");
    const std::int64_t remaining = lngFileLength - lngProcessedStart + 1;
    // The field itself is what is read (with its whole introducer, where the
    // file holds it, even when the declared length is shorter): most fields
    // come with one read of the bytes from their start on, a longer one with
    // a second read of the whole field. When that first read fails (the file
    // may have become shorter behind the field), the length and the field are
    // read on their own.
    const auto framed = [remaining](std::int32_t declared) {
        const auto available = static_cast<std::int32_t>(std::min<std::int64_t>(declared, remaining));
        return std::pair{available, std::max<std::int64_t>(available, std::min<std::int64_t>(remaining, 8))};
    };
    std::int32_t declared = -1;
    const std::int64_t first = std::min(remaining, kFirstLookupRead);
    if (first >= 2) {
        try {
            LoadWindow(lngProcessedStart, first);
            declared = (bytWindow[0] << 8) | bytWindow[1];
        } catch (const DecoderError&) {
            declared = -1;
        }
        if (declared >= 0 && framed(declared).second > first)
            LoadWindow(lngProcessedStart, framed(declared).second);
    }
    if (declared < 0) {
        std::array<std::uint8_t, 2> length{};
        ReadFileAt(lngProcessedStart, std::span<std::uint8_t>(length.data(), std::min<std::int64_t>(remaining, 2)));
        declared = (length[0] << 8) | length[1];
        LoadWindow(lngProcessedStart, framed(declared).second);
    }
    const auto [available, wanted] = framed(declared);
    // Nothing behind the field counts as read.
    lngWindowFill = static_cast<std::int32_t>(wanted);
    FrameAt(1, declared, available);
    lngScanPos = 1 + std::max<std::int32_t>(available, 1) + intRDW + int5AByte;
    lngProcessed = lngWindowStart + lngScanPos - 2;
}

}  // namespace quillmark
