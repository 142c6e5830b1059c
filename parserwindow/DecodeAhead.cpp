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
    thread_ = std::thread(&DecodeAhead::Run, this);
}

DecodeAhead::~DecodeAhead()
{
    {
        const std::lock_guard lock(mutex_);
        bolStop_ = true;
    }
    resumed_.notify_all();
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
        const std::lock_guard lock(mutex_);
        bolEnded_ = true;
    }
    queued_.notify_all();
}

void DecodeAhead::Decode()
{
    std::int64_t lngProcessedBytes = 0;
    std::int64_t lngNextYield = lngProgressStep_;
    for (;;) {
        DecodedField field;
        std::int16_t intStatus = 0;
        try {
            decoder_.GetNextRecord(intStatus, lngProcessedBytes, false);
        } catch (...) {
            field.lngProcessedBytes = lngProcessedBytes;
            field.failure = std::current_exception();
            Push(std::move(field));
            return;
        }
        field.intFramedStatus = intStatus;
        field.lngProcessedBytes = lngProcessedBytes;
        if (intStatus == StatusEndOfFile || (intStatus & StatusError) != 0) {
            field.elements = decoder_.ExchangeElements(SpareList());
            Push(std::move(field));
            return;
        }
        if (lngProcessedBytes > lngNextYield) {
            // The walk yields to the interface at this field before it decodes it.
            lngNextYield = lngProcessedBytes + lngProgressStep_;
            if (!Push(std::move(field)) || !AwaitYield())
                return;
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
            Push(std::move(field));
            return;
        }
        if (!Push(std::move(field)))
            return;
    }
}

bool DecodeAhead::Push(DecodedField&& field)
{
    {
        std::unique_lock lock(mutex_);
        resumed_.wait(lock, [this] { return bolStop_ || queue_.size() < kQueueLimit; });
        if (bolStop_)
            return false;
        queue_.push_back(std::move(field));
    }
    queued_.notify_one();
    return true;
}

bool DecodeAhead::AwaitYield()
{
    std::unique_lock lock(mutex_);
    const std::int64_t lngYield = ++lngYieldsAwaited_;
    resumed_.wait(lock, [this, lngYield] { return bolStop_ || lngYieldsPassed_ >= lngYield; });
    return !bolStop_;
}

std::shared_ptr<ElementList> DecodeAhead::SpareList()
{
    const std::lock_guard lock(mutex_);
    if (spareLists_.empty())
        return nullptr;
    std::shared_ptr<ElementList> list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

// ---- The walk's side ---------------------------------------------------------------------

void DecodeAhead::Pop(DecodedField& into)
{
    std::shared_ptr<ElementList> used = std::move(into.elements);
    if (used && (used->size() > kReusedListElements || into.lngRecordLength > kReusedListFieldLength))
        used.reset();
    {
        std::unique_lock lock(mutex_);
        if (used && spareLists_.size() < kQueueLimit)
            spareLists_.push_back(std::move(used));
        queued_.wait(lock, [this] { return bolEnded_ || !queue_.empty(); });
        if (queue_.empty()) {
            // The thread ended without a last field: it failed outside the decoder's calls.
            if (threadFailure_)
                std::rethrow_exception(threadFailure_);
            throw std::logic_error("The decoding ended before the end of the file.");
        }
        into = std::move(queue_.front());
        queue_.pop_front();
    }
    resumed_.notify_one();
}

void DecodeAhead::GetNextRecord(std::int16_t& intStatus, std::int64_t& lngProcessedBytes)
{
    Pop(field_);
    lngProcessedBytes = field_.lngProcessedBytes;
    if (field_.failure && !field_.bolAnalyzed)
        std::rethrow_exception(field_.failure);
    intStatus = field_.intFramedStatus;
}

void DecodeAhead::AnalyzeRecord(std::int16_t& intStatus)
{
    if (!field_.bolAnalyzed) {
        // The field waits for the walk's yield: the thread decodes it now.
        {
            const std::lock_guard lock(mutex_);
            ++lngYieldsPassed_;
        }
        resumed_.notify_one();
        DecodedField decoded;
        Pop(decoded);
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
