#include "viewengine/FieldWalk.h"

#include "decoder/DecoderError.h"
#include "decoder/RecordStatus.h"
#include "decoder/clsAFPFunctions.h"
#include "viewengine/PageIndex.h"

namespace quillmark {

namespace {

// Visits the framed field and those after it while the visitor wants them.
void VisitFrom(clsAFPFunctions& decoder, std::int64_t lngLimit, const FieldVisitor& visit)
{
    std::int16_t intStatus = 0;
    for (std::int64_t lngFields = 0; lngFields < lngLimit; ++lngFields) {
        const std::span<const std::uint8_t> bytes = decoder.RecordBytes();
        if (!visit(FieldIdentifier(bytes.data(), bytes.size()), bytes, decoder.RecordFilePosition()))
            break;
        std::int64_t lngProcessed = 0;
        decoder.GetNextRecord2(intStatus, lngProcessed, false);
        if (intStatus != StatusRecord)
            break;
    }
}

// Opens the file for a walk; false when it cannot be opened.
bool OpenForWalk(clsAFPFunctions& decoder, const std::string& strPath)
{
    decoder.InitializeProcessing(strPath, 500, 1252, 0);
    std::int16_t intStatus = 0;
    decoder.OpenAFPFile(intStatus);
    return intStatus != StatusError;
}

}  // namespace

void WalkFieldsFrom(const std::string& strPath, std::int64_t lngBegin, std::int64_t lngLimit, const FieldVisitor& visit)
{
    if (lngBegin <= 0)
        return;
    try {
        clsAFPFunctions decoder;
        if (!OpenForWalk(decoder, strPath))
            return;
        decoder.SetNextRecord(lngBegin);
        VisitFrom(decoder, lngLimit, visit);
        decoder.CloseAFPFile();
    } catch (const DecoderError&) {
        // The file is gone or shorter than it was: the fields as far as read.
    }
}

void WalkFile(const std::string& strPath, std::int64_t lngLimit, const FieldVisitor& visit)
{
    try {
        clsAFPFunctions decoder;
        if (!OpenForWalk(decoder, strPath))
            return;
        std::int16_t intStatus = 0;
        std::int64_t lngProcessed = 0;
        decoder.GetNextRecord2(intStatus, lngProcessed, false);
        if (intStatus == StatusRecord)
            VisitFrom(decoder, lngLimit, [&](std::uint32_t id, std::span<const std::uint8_t> field, std::int64_t lngPosition) {
                return decoder.RecordComplete() && visit(id, field, lngPosition);
            });
        decoder.CloseAFPFile();
    } catch (const DecoderError&) {
        // The file is gone or shorter than it was: the fields as far as read.
    }
}

void WalkFieldsIn(std::span<const std::uint8_t> bytes, std::int64_t lngLimit, const FieldVisitor& visit)
{
    std::size_t at = 0;
    for (std::int64_t lngFields = 0; lngFields < lngLimit && at + 9 <= bytes.size() && bytes[at] == 0x5A; ++lngFields) {
        const std::size_t length = (std::size_t{bytes[at + 1]} << 8) | bytes[at + 2];
        if (length < 8 || at + 1 + length > bytes.size())
            break;
        const std::span<const std::uint8_t> field = bytes.subspan(at + 1, length);
        if (!visit(FieldIdentifier(field.data(), field.size()), field, static_cast<std::int64_t>(at)))
            break;
        at += 1 + length;
    }
}

}  // namespace quillmark
