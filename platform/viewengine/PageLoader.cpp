/*
 * Builds the model of one page by feeding its structured fields, from the index entry's begin
 * position to its end position, to a PageBuilder. The builder is told at the end whether the page
 * was cut short, so a damaged or changed file still gives a page.
 */
#include "platform/viewengine/PageLoader.h"

#include "decoder/DecoderError.h"
#include "decoder/RecordStatus.h"
#include "decoder/clsAFPFunctions.h"
#include "platform/viewengine/PageBuilder.h"
#include "platform/viewengine/VETypes.h"

namespace quillmark {

PageModel LoadPage(const std::string& strPath, const PageEntry& entry, ITextMetrics& metrics)
{
    // Declared outside the try block so that the fields read before a decoder error are kept.
    PageBuilder builder(metrics);
    bool bolEnded = entry.lngBegin == 0;  // an End Page without a Begin Page: an empty page
    if (entry.lngBegin != 0) {
        try {
            clsAFPFunctions decoder;
            decoder.InitializeProcessing(strPath, 500, 1252, 0);
            std::int16_t intStatus = 0;
            decoder.OpenAFPFile(intStatus);
            if (intStatus != StatusError) {
                decoder.SetNextRecord(entry.lngBegin);
                for (std::int64_t lngFields = 0; lngFields < kPageFieldLimit; ++lngFields) {
                    const std::span<const std::uint8_t> bytes = decoder.RecordBytes();
                    const std::int64_t lngPosition = decoder.RecordFilePosition();
                    const std::uint32_t id = FieldIdentifier(bytes.data(), bytes.size());
                    // The first field is exempt because it is the page's own Begin Page.
                    if (lngFields > 0 && id == ve_sf::BPG)
                        break;  // the file changed: another page begins
                    builder.Field(id, StructuredFieldData(bytes), lngPosition);
                    // Tested after the field went to the builder, so the field at lngEnd is still
                    // part of the page. With lngEnd 0 the end is unknown: reading goes on to the
                    // next Begin Page, the last record or the field limit, and the page counts as
                    // cut short.
                    if (entry.lngEnd != 0 && lngPosition >= entry.lngEnd) {
                        bolEnded = true;
                        break;
                    }
                    std::int64_t lngProcessed = 0;
                    decoder.GetNextRecord2(intStatus, lngProcessed, false);
                    if (intStatus != StatusRecord)
                        break;
                }
            }
            decoder.CloseAFPFile();
        } catch (const DecoderError&) {
            // The file is gone or shorter than the index says: the page as far as read.
        }
    }
    return builder.Finish(!bolEnded);
}

}  // namespace quillmark
