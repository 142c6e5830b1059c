/*
 * Passes decoded fields from one producing thread to one consuming walk. Decode collects them in
 * filling_, HandOver moves that batch into queue_ under mutex_, and Take works through it as
 * taken_ and returns it by way of givenBack_, so that batches and lists circulate. The walk calls
 * GetNextRecord and then AnalyzeRecord for a field. A field at which the walk yields travels as
 * two entries, one framed and one decoded, and AnalyzeRecord joins them.
 */
#include "parserwindow/DecodeAhead.h"

#include <stdexcept>
#include <utility>

#include "decoder/RecordStatus.h"
#include "decoder/clsAFPFunctions.h"

namespace quillmark {

namespace {

// Lists of small fields go back to the thread to be filled again (their
// names keep their storage); larger ones are dropped, so that the lists
// kept for reuse hold little.
constexpr std::size_t kReusedListElements = 64;
constexpr std::int32_t kReusedListFieldLength = 2048;

}  // namespace

DecodeAhead::DecodeAhead(clsAFPFunctions& decoder, std::int64_t lngProgressStep)
    : decoder_(decoder), lngProgressStep_(lngProgressStep)
{
    filling_.reserve(kBatchSize);
    // Started last, when the members the thread uses are ready; from here on filling_ belongs to
    // the thread.
    thread_ = std::thread(&DecodeAhead::Run, this);
}

DecodeAhead::~DecodeAhead()
{
    {
        // Set under the mutex, so that a thread that has just found its wait condition false
        // cannot miss the wake-up.
        const std::lock_guard lock(mutex_);
        bolStop_ = true;
    }
    decoderWakes_.notify_all();
    thread_.join();
}

// ---- The decoding thread ----------------------------------------------------------------

void DecodeAhead::Run()
{
    try {
        Decode();
    } catch (...) {
        const std::lock_guard lock(mutex_);
        threadFailure_ = std::current_exception();
    }
    {
        // Batches still queued stay valid after this: Take reports the end only when the queue is
        // empty.
        const std::lock_guard lock(mutex_);
        bolEnded_ = true;
    }
    walkWakes_.notify_all();
}

void DecodeAhead::Decode()
{
    std::int64_t lngProcessedBytes = 0;
    // With a step of 1000 and fields ending at 400, 900 and 1300, the yield falls at 1300 and the
    // next threshold is 2300.
    std::int64_t lngNextYield = lngProgressStep_;
    for (;;) {
        DecodedField field;
        std::int16_t intStatus = 0;
        try {
            decoder_.GetNextRecord(intStatus, lngProcessedBytes, false);
        } catch (...) {
            // bolAnalyzed stays false, which makes the walk's GetNextRecord rethrow this and not
            // AnalyzeRecord.
            field.lngProcessedBytes = lngProcessedBytes;
            field.failure = std::current_exception();
            Add(std::move(field), true);
            return;
        }
        field.intFramedStatus = intStatus;
        field.lngProcessedBytes = lngProcessedBytes;
        // This is the last entry and it stays unanalyzed. An AnalyzeRecord on it would find the
        // queue empty and the thread ended, and throw the logic_error of Take.
        if (intStatus == StatusEndOfFile || (intStatus & StatusError) != 0) {
            field.elements = decoder_.ExchangeElements(SpareList());
            Add(std::move(field), true);
            return;
        }
        if (lngProcessedBytes > lngNextYield) {
            // The walk yields to the interface at this field before it decodes it.
            lngNextYield = lngProcessedBytes + lngProgressStep_;
            if (!Add(std::move(field), true) || !AwaitYield())
                return;
            // The framed entry was moved away; the second entry starts afresh and carries only
            // what AnalyzeRecord gives.
            field = DecodedField{};
        }
        field.bolAnalyzed = true;
        try {
            decoder_.AnalyzeRecord(intStatus);
            field.intStatus = intStatus;
            field.intSFTypeCategory = decoder_.RecordTypeAndCategory();
            field.lngRecordLength = decoder_.RecordLength();
            field.elements = decoder_.ExchangeElements(SpareList());
            if (field.elements->Contains("Unread"))
                field.framedContext = decoder_.FramedContext();
        } catch (...) {
            field.failure = std::current_exception();
            Add(std::move(field), true);
            return;
        }
        if (!Add(std::move(field), false))
            return;
    }
}

bool DecodeAhead::Add(DecodedField&& field, bool bolHandOver)
{
    filling_.push_back(std::move(field));
    // The relaxed read is only a hint: seen late, it delays the hand-over to a later field, and
    // the fields themselves are guarded by the mutex.
    if (bolHandOver || filling_.size() >= kBatchSize || bolWalkWaits_.load(std::memory_order_relaxed))
        return HandOver();
    return true;
}

bool DecodeAhead::HandOver()
{
    Batch back;
    bool bolWake = false;
    {
        std::unique_lock lock(mutex_);
        bolDecoderWaitsForRoom_ = true;
        // Sixteen full batches of 128 reach the limit of 2048, so a seventeenth waits. The batch
        // the walk is working through is no longer counted.
        decoderWakes_.wait(lock, [this] {
            return bolStop_ || queue_.empty() || lngQueuedFields_ + filling_.size() <= kQueueLimit;
        });
        bolDecoderWaitsForRoom_ = false;
        if (bolStop_)
            return false;
        lngQueuedFields_ += filling_.size();
        queue_.push_back(std::move(filling_));
        if (!givenBack_.empty()) {
            back = std::move(givenBack_.back());
            givenBack_.pop_back();
        }
        // Take sets the flag under this same mutex before it sleeps, so a waiting walk is always
        // seen here.
        bolWake = bolWalkWaits_.load(std::memory_order_relaxed);
    }
    if (bolWake)
        walkWakes_.notify_one();
    // The lists of the batch given back are filled again (those of small
    // fields) or freed here, on this thread.
    for (DecodedField& used : back) {
        if (used.elements && used.elements->size() <= kReusedListElements &&
            used.lngRecordLength <= kReusedListFieldLength && spareLists_.size() < kQueueLimit)
            spareLists_.push_back(std::move(used.elements));
    }
    // Clearing keeps the batch's storage, so the reserve below allocates only when the batch that
    // came back had too little.
    back.clear();
    filling_ = std::move(back);
    filling_.reserve(kBatchSize);
    return true;
}

bool DecodeAhead::AwaitYield()
{
    std::unique_lock lock(mutex_);
    // Yields are counted, not flagged: if the walk passes the first yield before the thread gets
    // here, lngYieldsPassed_ is already 1 and the wait ends at once.
    const std::int64_t lngYield = ++lngYieldsAwaited_;
    decoderWakes_.wait(lock, [this, lngYield] { return bolStop_ || lngYieldsPassed_ >= lngYield; });
    return !bolStop_;
}

std::shared_ptr<ElementList> DecodeAhead::SpareList()
{
    if (spareLists_.empty())
        return nullptr;
    std::shared_ptr<ElementList> list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

// ---- The walk's side ---------------------------------------------------------------------

void DecodeAhead::Take(DecodedField& into)
{
    if (lngNextTaken_ >= taken_.size()) {
        bool bolWake = false;
        {
            std::unique_lock lock(mutex_);
            givenBack_.push_back(std::move(taken_));
            // Leaves taken_ empty, so that a Take after a throw below comes back to this branch
            // and does not read old fields.
            taken_.clear();
            bolWalkWaits_.store(true, std::memory_order_relaxed);
            walkWakes_.wait(lock, [this] { return bolEnded_ || !queue_.empty(); });
            bolWalkWaits_.store(false, std::memory_order_relaxed);
            if (queue_.empty()) {
                // The thread ended without a last field: it failed outside the decoder's calls.
                if (threadFailure_)
                    std::rethrow_exception(threadFailure_);
                throw std::logic_error("The decoding ended before the end of the file.");
            }
            taken_ = std::move(queue_.front());
            queue_.pop_front();
            lngQueuedFields_ -= taken_.size();
            lngNextTaken_ = 0;
            bolWake = bolDecoderWaitsForRoom_;
        }
        if (bolWake)
            decoderWakes_.notify_one();
    }
    // What `into` held goes back to the thread with the batch.
    std::swap(into, taken_[lngNextTaken_++]);
}

void DecodeAhead::GetNextRecord(std::int16_t& intStatus, std::int64_t& lngProcessedBytes)
{
    Take(field_);
    // The thread wrote the next field's elements on another processor: fetch
    // them while this field is described.
    if (lngNextTaken_ < taken_.size()) {
        // Looks only into the batch already taken, which needs no lock. The list must not be
        // empty, because its first and last elements are dereferenced.
        if (const ElementList* next = taken_[lngNextTaken_].elements.get(); next != nullptr && !next->empty()) {
            const auto* first = reinterpret_cast<const char*>(&*next->begin());
            const auto* last = reinterpret_cast<const char*>(&*(next->end() - 1)) + sizeof(ElementPair);
            for (const char* line = first; line < last; line += 64)
                __builtin_prefetch(line);
        }
    }
    lngProcessedBytes = field_.lngProcessedBytes;
    // A failure of the decoding step is kept for AnalyzeRecord; on a throw here intStatus is left
    // as it was.
    if (field_.failure && !field_.bolAnalyzed)
        std::rethrow_exception(field_.failure);
    intStatus = field_.intFramedStatus;
}

void DecodeAhead::AnalyzeRecord(std::int16_t& intStatus)
{
    if (!field_.bolAnalyzed) {
        // The field waited for the walk's yield: the thread decodes it now.
        {
            const std::lock_guard lock(mutex_);
            // Must come before the Take below: the thread decodes this field only after the count
            // has risen, so the walk would otherwise wait forever.
            ++lngYieldsPassed_;
        }
        decoderWakes_.notify_one();
        DecodedField decoded;
        Take(decoded);
        // Marks the joined field as complete, so that a second call neither counts another yield
        // nor takes the next field. The framed status and processed bytes in field_ stay, as the
        // second entry does not hold them.
        field_.bolAnalyzed = true;
        field_.intStatus = decoded.intStatus;
        field_.intSFTypeCategory = decoded.intSFTypeCategory;
        field_.lngRecordLength = decoded.lngRecordLength;
        field_.elements = std::move(decoded.elements);
        field_.framedContext = std::move(decoded.framedContext);
        field_.failure = std::move(decoded.failure);
    }
    if (field_.failure)
        std::rethrow_exception(field_.failure);
    intStatus = field_.intStatus;
}

}  // namespace quillmark
