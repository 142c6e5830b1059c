/*
 * Walks a file's framed fields on a worker thread and records where its pages begin and end, while
 * callers read or wait for results from other threads. The constructor opens the decoder and then
 * starts the thread; after that only Walk uses the decoder, and the results it gathers sit behind
 * mutex_. Each page is published when its End field turns up, and changed_ wakes the waiters. The
 * last step of Walk settles the list and sets bolComplete_, so waits also end after a failure or a
 * stop.
 */
#include "viewengine/PageIndex.h"

#include <new>

#include "decoder/DecoderError.h"
#include "decoder/RecordStatus.h"
#include "decoder/clsAFPFunctions.h"
#include "viewengine/VETypes.h"

namespace quillmark {

std::uint32_t FieldIdentifier(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 5)
        return 0;
    // Bytes 0 and 1 hold the length, so D3 A8 DF at 2 to 4 gives 0xD3A8DF.
    return (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 8) | bytes[4];
}

PageIndex::PageIndex(const std::string& strPath) : strPath_(strPath), decoder_(std::make_unique<clsAFPFunctions>())
{
    // Code pages play no part in framing.
    decoder_->InitializeProcessing(strPath, 500, 1252, 0);
    std::int16_t intStatus = 0;
    decoder_->OpenAFPFile(intStatus);
    if (intStatus == StatusError) {
        const std::string strDescription = decoder_->Elements().GetString("ErrorDescription");
        throw VEError(ve_message::kOpenFailed, "The file " + strPath + " cannot be opened" +
                                                   (strDescription.empty() ? "." : ": " + strDescription));
    }
    lngFileSize_ = decoder_->FileLength();
    // Started last: Walk uses the opened decoder and the path at once.
    worker_ = std::jthread([this](std::stop_token stop) { Walk(stop); });
}

PageIndex::~PageIndex()
{
    // Walk sees the request before its next record; the join keeps the members alive until it has
    // finished with them.
    worker_.request_stop();
    if (worker_.joinable())
        worker_.join();
}

void PageIndex::Walk(std::stop_token stop)
{
    // Positions are 1-based, so 0 can stand for no open page. Begin Page fields at 100 and 300 and
    // an End Page at 500 give the entry {300, 500}.
    std::int64_t lngOpenBegin = 0;
    std::int64_t lngFields = 0;
    // Page segments and overlays outside resource groups, for a file without pages.
    std::vector<PageEntry> objectPages;
    std::int64_t lngObjectBegin = 0;
    bool bolInResourceGroup = false;
    // Those in resource groups, for a file that has neither pages nor the above.
    std::vector<PageEntry> groupObjectPages;
    bool bolObjectInGroup = false;
    std::string strFailure;
    // An exception that left the thread's function would end the process, so each becomes the
    // failure text and the pages found so far stay usable.
    try {
        for (;;) {
            if (stop.stop_requested())
                break;
            std::int16_t intStatus = 0;
            std::int64_t lngProcessed = 0;
            decoder_->GetNextRecord2(intStatus, lngProcessed, false);
            if (intStatus == StatusError) {
                strFailure = "A read error ended the page index of " + strPath_ + ".";
                break;
            }
            if (intStatus != StatusRecord)
                break;
            ++lngFields;
            const std::span<const std::uint8_t> bytes = decoder_->RecordBytes();
            const std::uint32_t id = FieldIdentifier(bytes.data(), bytes.size());
            const std::int64_t lngPosition = decoder_->RecordFilePosition();
            if (id == ve_sf::BPG) {
                lngOpenBegin = lngPosition;
            } else if (id == ve_sf::EPG) {
                std::scoped_lock lock(mutex_);
                pages_.push_back(PageEntry{lngOpenBegin, lngPosition});
                lngOpenBegin = 0;
                changed_.notify_all();
            } else if (id == ve_sf::BDT || id == ve_sf::BRG) {
                bolInResourceGroup = id == ve_sf::BRG;
            } else if ((id == ve_sf::BPS || id == ve_sf::BMO) && lngObjectBegin == 0) {
                lngObjectBegin = lngPosition;
                // Taken at the Begin field, so the End field files the object by where it started.
                bolObjectInGroup = bolInResourceGroup;
            } else if ((id == ve_sf::EPS || id == ve_sf::EMO) && lngObjectBegin != 0) {
                (bolObjectInGroup ? groupObjectPages : objectPages).push_back(PageEntry{lngObjectBegin, lngPosition});
                lngObjectBegin = 0;
            } else if (id == ve_sf::BFM) {
                std::scoped_lock lock(mutex_);
                // Later form definitions leave the first position in place.
                if (lngFormDefinition_ == 0)
                    lngFormDefinition_ = lngPosition;
            }
        }
    } catch (const std::bad_alloc&) {
        strFailure = "A lack of memory ended the page index of " + strPath_ + ".";
    } catch (const std::exception& error) {
        strFailure = error.what();
    }
    decoder_->CloseAFPFile();
    std::scoped_lock lock(mutex_);
    // Added before the test for an empty list, so a single unfinished page still counts as a page
    // and keeps the objects from taking its place.
    if (lngOpenBegin != 0 && !stop.stop_requested())
        pages_.push_back(PageEntry{lngOpenBegin, 0});
    // Objects enter the list only here, so CountSoFar stays 0 for a file without pages until the
    // walk ends.
    if (pages_.empty())
        pages_ = std::move(!objectPages.empty() ? objectPages : groupObjectPages);
    strFailure_ = strFailure;
    bolNoFields_ = lngFields == 0;
    // Set under the same lock as the results above, so whoever sees it true also sees the final
    // list and failure text.
    bolComplete_ = true;
    changed_.notify_all();
}

std::int32_t PageIndex::CountSoFar() const
{
    std::scoped_lock lock(mutex_);
    return static_cast<std::int32_t>(pages_.size());
}

bool PageIndex::Complete() const
{
    std::scoped_lock lock(mutex_);
    return bolComplete_;
}

bool PageIndex::WaitForPage(std::int32_t p)
{
    // Without this test, page 0 would count as found even in an empty list.
    if (p < 1)
        return false;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return bolComplete_ || static_cast<std::int64_t>(pages_.size()) >= p; });
    // Tested again because the wait also ends when the walk completes without reaching page p.
    return static_cast<std::int64_t>(pages_.size()) >= p;
}

std::int32_t PageIndex::WaitForCount()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return bolComplete_; });
    return static_cast<std::int32_t>(pages_.size());
}

std::optional<PageEntry> PageIndex::Page(std::int32_t p) const
{
    std::scoped_lock lock(mutex_);
    if (p < 1 || static_cast<std::size_t>(p) > pages_.size())
        return std::nullopt;
    return pages_[static_cast<std::size_t>(p - 1)];
}

std::int64_t PageIndex::FormDefinitionStart() const
{
    std::scoped_lock lock(mutex_);
    return lngFormDefinition_;
}

std::string PageIndex::Failure() const
{
    std::scoped_lock lock(mutex_);
    return strFailure_;
}

bool PageIndex::NoFields() const
{
    std::scoped_lock lock(mutex_);
    return bolComplete_ && bolNoFields_;
}

}  // namespace quillmark
