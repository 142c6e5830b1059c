// Decodes the deferred detail of fields ahead of a dump that does not keep
// it, on threads of their own, and makes the nodes' dump blocks of it, so that
// the dump only writes what they made.
//
// Each thread has its own decoder and file handle and describes a field into
// a scratch tree of its own: a stand-in for the field's node below a stand-in
// for its parent, with the captions, images and record the real nodes have
// and the text the node has so far. What a thread makes counts only when the
// description touched nothing but the node's text: no child node opened, no
// caption, image or record changed, no message sink call other than adding
// messages (which are handed on, to be added in the dump's order). Anything
// else, a decoder error included, leaves the field to the dump, which decodes
// it on its own thread as before; so the dump writes the same bytes and the
// same messages either way.
//
// The dump takes the fields in the order of their index (the order in which
// the parse met them). The threads work at most kLookahead fields ahead of
// the last one taken; a take that skips fields passes them over for good, so
// the fields handed out and not passed over always fit the ring of results.
// The jobs are made on the dump's thread, when they are handed out.
// Destroying the object stops and joins the threads.
//
// The threads never fail: outside the description (which gives a field it
// could not make to the dump, out of memory included) they allocate nothing.
// A thread whose description failed gives the rest of its trip to the dump as
// well and takes no further job, since what the failure left in its scratch
// tree and decoder is not known. A thread that cannot be started, or that
// stopped so, leaves its fields to those that run, and with none running
// every field not yet made is the dump's.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "decoder/DecodingContext.h"
#include "descriptions/MeasurementUnits.h"
#include "descriptions/NodeRecord.h"
#include "descriptions/NumberFormat.h"
#include "parserwindow/ThreadStarter.h"

namespace quillmark {

class clsAFPFunctions;
struct Settings;
class TextVariables;

class DeferredDetailWorkers {
public:
    // Fields handed out ahead of the last one taken.
    static constexpr std::size_t kLookahead = 1024;
    // Fields a thread takes from the queue at once.
    static constexpr std::size_t kJobsPerTrip = 8;

    // One field to decode: the decoder state the parse captured, the units in
    // force, and copies of what the description may read of the real nodes.
    struct Job {
        const DecodingContext* context = nullptr;
        const MeasurementUnits* units = nullptr;
        // The parse gave the reports of the field's content.
        bool bolReportsGiven = false;
        NodeRecord record;
        std::string strText;  // the node's text so far
        std::int32_t lngLevel = 0;
        std::string strCaption;
        std::int32_t intImage = -1;
        std::int32_t intSelectedImage = -1;
        std::string strParentCaption;
        std::int32_t intParentImage = -1;
        std::int32_t intParentSelectedImage = -1;
    };
    struct Message {
        std::string strSource;
        std::string strSeverity;
        std::string strDescription;
        bool bolHighlight = false;
    };
    // The node's dump block (AppendDumpNodeBlock) with its whole text after
    // the description, and the messages the description gave.
    struct Detail {
        std::string strDumpBlock;
        std::vector<Message> messages;
    };
    using JobMaker = std::function<Job(std::size_t index)>;

    // `decoders` are open on the file (OpenAFPFileRandom); one thread each,
    // started by `startThread`. `count` fields, made into jobs by `makeJob`.
    // The services are only read.
    DeferredDetailWorkers(std::vector<std::unique_ptr<clsAFPFunctions>> decoders, std::size_t count,
                          JobMaker makeJob, const TextVariables& texts, Settings& settings,
                          const NumberSeparators& separators, std::int32_t lngOutputCodepage,
                          const ThreadStarter& startThread = &StartThread);
    ~DeferredDetailWorkers();
    DeferredDetailWorkers(const DeferredDetailWorkers&) = delete;
    DeferredDetailWorkers& operator=(const DeferredDetailWorkers&) = delete;

    // The threads that were started.
    std::size_t ThreadCount() const { return threads_.size(); }

    // The detail of field `index`, waiting for it when it is not ready; none
    // when a thread could not make it or none runs (the caller decodes the
    // field itself), when it was already taken or passed over, and when
    // `stopWaiting`, asked every kWaitSlice while it waits, says to stop.
    std::optional<Detail> Take(std::size_t index, const std::function<bool()>& stopWaiting = {});

    // How long Take waits before it asks whether to stop waiting.
    static constexpr std::chrono::milliseconds kWaitSlice{100};

private:
    enum class Stage : std::uint8_t { Waiting, HandedOut, Ready, Gone };
    struct Worker;

    // Hands out the fields from handedOut_ (or the first one not passed
    // over, when that is later) up to (not including) `end`.
    void HandOutUpTo(std::size_t end);
    void Run(Worker& worker, const std::stop_token& stop) noexcept;
    // The room of a field's result: fields handed out and not passed over
    // are no more than kLookahead, so none shares its room with another.
    std::optional<Detail>& ResultOf(std::size_t index) { return results_[index % results_.size()]; }

    std::size_t count_;
    JobMaker makeJob_;
    std::mutex mutex_;
    std::condition_variable_any workCv_;  // a job waits, or the thread is to stop
    std::condition_variable readyCv_;
    std::vector<Stage> stages_;
    // Jobs handed out and not yet begun; finished ones in the rooms of their index.
    std::deque<std::pair<std::size_t, Job>> queue_;
    std::vector<std::optional<Detail>> results_;
    std::size_t handedOut_ = 0;  // written by the taking thread only
    std::size_t passed_ = 0;     // fields below this one are gone
    // The field the taking thread waits for; kNone while it does not wait.
    static constexpr std::size_t kNone = SIZE_MAX;
    std::size_t awaited_ = kNone;
    // The threads that still take jobs.
    std::size_t running_ = 0;
    std::vector<std::unique_ptr<Worker>> workers_;
    // Last, so that the threads are stopped and joined before the rest goes,
    // also when the constructor does not complete.
    std::vector<std::jthread> threads_;
};

}  // namespace quillmark
