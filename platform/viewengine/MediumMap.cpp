/*
 * Reads the sheet size and the page's offset on it from a medium map in a form definition, then
 * moves a finished page onto that sheet. ReadMediumMap walks the fields from a given file position
 * and turns their lengths into twips; PlaceOnMedium adds the offset to what the page holds and
 * gives the page the sheet's size. A map without a usable size has bolFound false, and the page
 * then stays as it is.
 */
#include "platform/viewengine/MediumMap.h"

#include "decoder/DecoderError.h"
#include "decoder/RecordStatus.h"
#include "decoder/clsAFPFunctions.h"
#include "platform/viewengine/PageBuilder.h"
#include "platform/viewengine/PageIndex.h"

namespace quillmark {

namespace {

constexpr std::uint32_t kMDD = 0xD3A688, kPGP = 0xD3B1AF, kEFM = 0xD3A9CD, kEMM = 0xD3A9CC;
// A form definition is read up to this many fields.
constexpr int kFormFieldLimit = 100'000;

// Big-endian number of `bytes` bytes; bytes past the end of the data count as zero, so a short
// field never reads out of bounds. 00 38 40 gives 14400.
std::uint32_t Read(std::span<const std::uint8_t> d, std::size_t at, std::size_t bytes)
{
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < bytes; ++k)
        value = (value << 8) | (at + k < d.size() ? d[at + k] : 0);
    return value;
}

// Twips per unit, where `units` counts the units in 10 inches (14400 twips), or in 10 cm for base
// 0x01. 2400 units per 10 inches give 6 twips each. Zero units give 0, which makes the sheet size
// 0 and so keeps bolFound false.
double Twips(std::uint8_t base, std::uint32_t units)
{
    if (units == 0)
        return 0.0;
    return (base == 0x01 ? 14400.0 / 2.54 : 14400.0) / units;
}

}  // namespace

MediumMap ReadMediumMap(const std::string& strPath, std::int64_t lngBegin)
{
    MediumMap medium;
    if (lngBegin <= 0)
        return medium;
    double unitX = 0, unitY = 0;
    try {
        clsAFPFunctions decoder;
        decoder.InitializeProcessing(strPath, 500, 1252, 0);
        std::int16_t intStatus = 0;
        decoder.OpenAFPFile(intStatus);
        if (intStatus == StatusError)
            return medium;
        decoder.SetNextRecord(lngBegin);
        for (int k = 0; k < kFormFieldLimit; ++k) {
            const std::span<const std::uint8_t> bytes = decoder.RecordBytes();
            const std::uint32_t id = FieldIdentifier(bytes.data(), bytes.size());
            const std::span<const std::uint8_t> d = StructuredFieldData(bytes);
            // The first size that passes the check below wins; a later one is tried only while
            // none has.
            if (id == kMDD && !medium.bolFound && d.size() >= 12) {
                unitX = Twips(d[0], Read(d, 2, 2));
                unitY = Twips(d[1], Read(d, 4, 2));
                medium.dblWidth = Read(d, 6, 3) * unitX;
                medium.dblHeight = Read(d, 9, 3) * unitY;
                medium.bolFound = medium.dblWidth > 0 && medium.dblHeight > 0 &&
                                  medium.dblWidth <= PageBuilder::kLargestPageInches * 1440.0 &&
                                  medium.dblHeight <= PageBuilder::kLargestPageInches * 1440.0;
            } else if (id == kPGP && d.size() >= 8) {
                // Format 2: a constant byte, then the first repeating group's offsets.
                medium.dblPageX = Read(d, 2, 3) * unitX;
                medium.dblPageY = Read(d, 5, 3) * unitY;
            }
            // Stop at the end of this map, or the fields of the next one would be mixed in.
            if (id == kEMM || id == kEFM)
                break;
            std::int64_t lngProcessed = 0;
            decoder.GetNextRecord2(intStatus, lngProcessed, false);
            if (intStatus != StatusRecord)
                break;
        }
        decoder.CloseAFPFile();
    } catch (const DecoderError&) {
        // A fresh map drops any size read before the failure.
        return MediumMap{};
    }
    return medium;
}

void PlaceOnMedium(PageModel& page, const MediumMap& medium)
{
    // One twip of slack absorbs rounding; a page that would still reach over the sheet's edge is
    // not moved.
    if (!medium.bolFound || medium.dblPageX + page.dblWidth > medium.dblWidth + 1.0 ||
        medium.dblPageY + page.dblHeight > medium.dblHeight + 1.0)
        return;
    const double dx = medium.dblPageX, dy = medium.dblPageY;
    for (TextRun& run : page.texts) {
        run.origin.x += dx;
        run.origin.y += dy;
    }
    for (RuleShape& rule : page.rules)
        for (VEPoint& corner : rule.corners) {
            corner.x += dx;
            corner.y += dy;
        }
    for (PageObject& object : page.objects) {
        object.origin.x += dx;
        object.origin.y += dy;
    }
    page.dblWidth = medium.dblWidth;
    page.dblHeight = medium.dblHeight;
}

}  // namespace quillmark
