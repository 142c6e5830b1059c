// The parse's decoder, run on a thread of its own ahead of the description.
//
// The thread frames (GetNextRecord) and decodes (AnalyzeRecord) one field
// after the other and queues what the description needs of each: the
// statuses, the processed bytes, the element list, the field's type and
// category and, for a field with a deferred part ("Unread"), the decoder
// state that decoding it later restores. The calling thread takes the fields
// in file order through GetNextRecord and AnalyzeRecord, which give what the
// decoder's own calls gave, and rethrow, at the same field, what the
// decoder's calls threw there.
//
// Nothing the description does reaches the decoder, so the description sees
// of each field exactly what it sees when both run on one thread. What the
// thread reads of the file is kept in step with the walk's yields to the
// interface: the field whose processed bytes pass the next progress step is
// framed, and the thread waits until the walk has yielded there before it
// decodes that field and reads on. A file changed by anything that runs at
// a yield is therefore read as the single-threaded walk reads it, and the
// fields queued never span more than one progress step (and a field).
// Fields go over in batches; their element lists come back with the batches
// and are filled again, so that the thread allocates and frees them.
//
// The decoder is used only by the thread while this object lives; it is
// stopped and joined when the object goes, whenever the walk ends.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "decoder/DecodingContext.h"
#include "decoder/ElementList.h"

namespace quillmark {

class clsAFPFunctions;

// One field as the decoding thread leaves it for the description.
struct DecodedField {
    // What GetNextRecord gave.
    std::int16_t intFramedStatus = 0;
    std::int64_t lngProcessedBytes = 0;
    // What AnalyzeRecord gave (when bolAnalyzed).
    bool bolAnalyzed = false;
    std::int16_t intStatus = 0;
    std::uint16_t intSFTypeCategory = 0;
    std::int32_t lngRecordLength = 0;
    // The decoded field's elements; after a read error, the error's.
    std::shared_ptr<ElementList> elements;
    // The decoder state for decoding the field later, when it has an "Unread" part.
    std::optional<DecodingContext> framedContext;
    // What the last call (GetNextRecord, or AnalyzeRecord when bolAnalyzed) threw.
    std::exception_ptr failure;
};

class DecodeAhead {
public:
    // Fields are handed over in batches of at most this many (fewer when the
    // walk waits for them); at most kQueueLimit fields wait for the description.
    static constexpr std::size_t kBatchSize = 128;
    static constexpr std::size_t kQueueLimit = 2048;

    // Starts the thread on an opened decoder. `lngProgressStep`: the walk
    // yields at the first field whose processed bytes exceed the next step
    // (the first at lngProgressStep, each next one step behind the processed
    // bytes of the field yielded at).
    DecodeAhead(clsAFPFunctions& decoder, std::int64_t lngProgressStep);
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // The next field framed, as GetNextRecord(intStatus, lngProcessedBytes,
    // false) gives it; rethrows what that threw (lngProcessedBytes set first).
    void GetNextRecord(std::int16_t& intStatus, std::int64_t& lngProcessedBytes);
    // The field framed last, decoded, as AnalyzeRecord gives it; rethrows what
    // that threw. Call it after the walk's yield at this field, if any.
    void AnalyzeRecord(std::int16_t& intStatus);
    // The field taken last.
    const DecodedField& Field() const { return field_; }

private:
    using Batch = std::vector<DecodedField>;

    // ---- The thread's side ----
    void Run();
    void Decode();
    // Adds a field to the batch being filled; hands the batch over when it is
    // full, when `bolHandOver`, or when the walk waits. False when the thread is to stop.
    bool Add(DecodedField&& field, bool bolHandOver);
    bool HandOver();
    // Waits until the walk has yielded at the field handed over last; false when the thread is to stop.
    bool AwaitYield();
    // A list to fill next, from the batches given back; null for a new one.
    std::shared_ptr<ElementList> SpareList();

    // ---- The walk's side ----
    // Takes the next field into `into`; what `into` held goes back to the thread.
    void Take(DecodedField& into);

    clsAFPFunctions& decoder_;
    std::int64_t lngProgressStep_;

    std::mutex mutex_;
    std::condition_variable walkWakes_;     // a batch was handed over, or the thread ended
    std::condition_variable decoderWakes_;  // room in the queue, the yield passed, or stop
    std::deque<Batch> queue_;
    std::size_t lngQueuedFields_ = 0;
    std::vector<Batch> givenBack_;
    std::int64_t lngYieldsAwaited_ = 0;
    std::int64_t lngYieldsPassed_ = 0;
    bool bolDecoderWaitsForRoom_ = false;
    std::atomic<bool> bolWalkWaits_ = false;
    bool bolStop_ = false;
    bool bolEnded_ = false;
    std::exception_ptr threadFailure_;

    // The thread's own.
    Batch filling_;
    std::vector<std::shared_ptr<ElementList>> spareLists_;
    // The walk's own.
    Batch taken_;
    std::size_t lngNextTaken_ = 0;
    DecodedField field_;

    std::thread thread_;
};

}  // namespace quillmark
