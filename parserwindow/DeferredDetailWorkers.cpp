#include "parserwindow/DeferredDetailWorkers.h"

#include <algorithm>
#include <array>
#include <new>
#include <system_error>

#include "decoder/RecordStatus.h"
#include "decoder/clsAFPFunctions.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/NodeRecordStore.h"
#include "descriptions/RecordText.h"
#include "parserwindow/TextDump.h"
#include "platform/nodetree/NodeTreeX.h"
#include "settings/MessageSink.h"

namespace quillmark {

namespace {

// The scratch tree is emptied once it holds this many nodes.
constexpr std::int32_t kScratchNodes = 2048;

// Keeps the messages of one description, to be added later in the dump's
// order. Any other call marks the description as one the dump must make itself.
class RecordingMessages : public MessageSink {
public:
    void addMessage(std::string_view strSource, std::string_view strSeverity, std::string_view strDescription,
                    bool bolHighlight) override
    {
        messages.push_back({std::string(strSource), std::string(strSeverity), std::string(strDescription),
                            bolHighlight});
    }
    bool hasMessages() const override
    {
        bolOtherCall = true;
        return !messages.empty();
    }
    void ShowWithBeep() override { bolOtherCall = true; }
    void Clear() override { bolOtherCall = true; }

    void Reset()
    {
        messages.clear();
        bolOtherCall = false;
    }

    std::vector<DeferredDetailWorkers::Message> messages;
    mutable bool bolOtherCall = false;
};

// What the description may change of a node besides its text.
struct NodeState {
    std::string strCaption;
    std::int32_t intImage = -1;
    std::int32_t intSelectedImage = -1;
    NodeRecord record;

    static NodeState Of(const INode& node, const NodeRecordStore& records)
    {
        NodeState state{std::string(node.Text()), node.ImageIndex(), node.SelectedIndex(), {}};
        if (const NodeRecord* record = records.OfNode(node)) {
            state.record = *record;
            state.record.strContent = {};
        }
        return state;
    }
    friend bool operator==(const NodeState&, const NodeState&) = default;
};

}  // namespace

struct DeferredDetailWorkers::Worker {
    Worker(std::unique_ptr<clsAFPFunctions> decoderIn, const TextVariables& texts, Settings& settings,
           const NumberSeparators& separators, std::int32_t lngOutputCodepage)
        : decoder(std::move(decoderIn)), context(tree, records, messages, texts, settings, units, separators)
    {
        context.lngOutputCodepage = lngOutputCodepage;
    }

    // The field's detail; none when it must be left to the dump (a
    // failure of any kind included, which sets bolFailed).
    std::optional<Detail> Describe(const Job& job) noexcept;
    std::optional<Detail> DescribeAnalyzed(const Job& job);

    std::unique_ptr<clsAFPFunctions> decoder;
    NodeTreeX tree;
    NodeRecordStore records;
    MeasurementUnits units;
    RecordingMessages messages;
    DescriptionContext context;
    // A description failed: what it left in the scratch tree, the records
    // and the decoder is not known, so the worker takes no further job.
    bool bolFailed = false;
};

std::optional<DeferredDetailWorkers::Detail> DeferredDetailWorkers::Worker::Describe(const Job& job) noexcept
{
    clsAFPFunctions& d = *decoder;
    std::optional<Detail> detail;
    try {
        if (d.AnalyzeDeferredField(*job.context, job.record.lngStart, job.record.lngLength))
            detail = DescribeAnalyzed(job);
    } catch (...) {
        // Out of memory too: the dump decodes the field itself and reports what went wrong.
        detail.reset();
        bolFailed = true;
    }
    try {
        d.ClearCollections();
    } catch (...) {
        bolFailed = true;
    }
    return detail;
}

std::optional<DeferredDetailWorkers::Detail> DeferredDetailWorkers::Worker::DescribeAnalyzed(const Job& job)
{
    units = *job.units;
    if (tree.Count() >= kScratchNodes) {
        tree.Clear();
        records.Clear();
    }
    const std::int32_t lngNodesBefore = tree.Count();
    const INode parent = context.AddNode(INode{}, job.strParentCaption, job.intParentImage);
    parent.SetSelectedIndex(job.intParentSelectedImage);
    const INode node = context.AddNode(parent, job.strCaption, job.intImage);
    node.SetSelectedIndex(job.intSelectedImage);
    NodeRecord* record = records.OfNode(node);
    if (record == nullptr)
        return std::nullopt;
    // The node's text goes straight into the property buffer, as
    // BeginDeferredField would load it from the record.
    *record = job.record;
    record->strContent = {};
    const NodeState parentBefore = NodeState::Of(parent, records);
    const NodeState nodeBefore = NodeState::Of(node, records);
    messages.Reset();

    context.BeginDeferredField(node, job.bolReportsGiven);
    context.AppendProperty(job.strText);
    BuildRecordText(context, decoder->Elements(), StatusRecord);

    const bool bolTextOnly = !context.bolChildOpen && context.nodCurrent == node &&
                             tree.Count() == lngNodesBefore + 2 && !messages.bolOtherCall &&
                             NodeState::Of(parent, records) == parentBefore &&
                             NodeState::Of(node, records) == nodeBefore;
    if (!bolTextOnly)
        return std::nullopt;
    Detail detail;
    AppendDumpNodeBlock(detail.strDumpBlock, job.lngLevel, job.strCaption, context.strPropertyBuffer.Text());
    detail.messages = std::move(messages.messages);
    return detail;
}

DeferredDetailWorkers::DeferredDetailWorkers(std::vector<std::unique_ptr<clsAFPFunctions>> decoders,
                                             std::size_t count, JobMaker makeJob, const TextVariables& texts,
                                             Settings& settings, const NumberSeparators& separators,
                                             std::int32_t lngOutputCodepage, const ThreadStarter& startThread)
    : count_(count),
      makeJob_(std::move(makeJob)),
      stages_(count, Stage::Waiting),
      results_(std::max<std::size_t>(std::min(count, kLookahead), 1))
{
    workers_.reserve(decoders.size());
    for (std::unique_ptr<clsAFPFunctions>& decoder : decoders)
        workers_.push_back(std::make_unique<Worker>(std::move(decoder), texts, settings, separators, lngOutputCodepage));
    threads_.reserve(workers_.size());
    for (const std::unique_ptr<Worker>& worker : workers_) {
        try {
            threads_.push_back(startThread([this, &worker = *worker](std::stop_token stop) { Run(worker, stop); }));
        } catch (const std::system_error&) {
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    // The workers of threads that could not be started go, with their file handles.
    workers_.resize(threads_.size());
    const std::lock_guard lock(mutex_);
    running_ = threads_.size();
}

DeferredDetailWorkers::~DeferredDetailWorkers() = default;

void DeferredDetailWorkers::HandOutUpTo(std::size_t end)
{
    // The fields passed over stay gone: handed out again, they would share
    // their rooms with the fields ahead.
    const std::size_t begin = std::max(handedOut_, passed_);
    if (end <= begin)
        return;
    // The jobs read the document: they are made here, on the taking thread.
    std::vector<std::pair<std::size_t, Job>> jobs;
    jobs.reserve(end - begin);
    for (std::size_t index = begin; index < end; ++index)
        jobs.emplace_back(index, makeJob_(index));
    {
        const std::lock_guard lock(mutex_);
        for (auto& job : jobs) {
            const std::size_t index = job.first;
            queue_.push_back(std::move(job));
            stages_[index] = Stage::HandedOut;
            handedOut_ = index + 1;
        }
    }
    workCv_.notify_all();
}

std::optional<DeferredDetailWorkers::Detail> DeferredDetailWorkers::Take(std::size_t index,
                                                                       const std::function<bool()>& stopWaiting)
{
    if (index >= count_ || threads_.empty())
        return std::nullopt;
    {
        // The fields before this one will not be asked for in order any
        // more; their rooms are free for the fields handed out next.
        const std::lock_guard lock(mutex_);
        for (; passed_ < index; ++passed_)
            stages_[passed_] = Stage::Gone;
        // With no thread left, what is not made yet is the caller's.
        if (running_ == 0 && stages_[index] != Stage::Ready)
            return std::nullopt;
    }
    // Hand out in batches, so that the jobs are made a good many at a time.
    if (handedOut_ < count_ && handedOut_ < index + kLookahead / 2)
        HandOutUpTo(std::min(count_, index + kLookahead));

    std::unique_lock lock(mutex_);
    if (stages_[index] != Stage::HandedOut && stages_[index] != Stage::Ready)
        return std::nullopt;
    awaited_ = index;
    const auto settled = [&] { return stages_[index] == Stage::Ready || running_ == 0; };
    while (!readyCv_.wait_for(lock, kWaitSlice, settled)) {
        if (!stopWaiting)
            continue;
        lock.unlock();
        const bool bolStop = stopWaiting();
        lock.lock();
        if (bolStop && !settled())
            break;
    }
    awaited_ = kNone;
    if (stages_[index] != Stage::Ready)
        return std::nullopt;
    stages_[index] = Stage::Gone;
    return std::exchange(ResultOf(index), std::nullopt);
}

void DeferredDetailWorkers::Run(Worker& worker, const std::stop_token& stop) noexcept
{
    // Rooms of their own for a trip's jobs and results: nothing here allocates.
    std::array<std::pair<std::size_t, Job>, kJobsPerTrip> jobs;
    std::array<std::optional<Detail>, kJobsPerTrip> done;
    std::unique_lock lock(mutex_);
    for (;;) {
        workCv_.wait(lock, stop, [&] { return !queue_.empty(); });
        if (stop.stop_requested())
            return;
        // A few neighbours at a time: fewer trips through the lock.
        std::size_t lngTaken = 0;
        while (!queue_.empty() && lngTaken < kJobsPerTrip) {
            if (stages_[queue_.front().first] != Stage::Gone)
                jobs[lngTaken++] = std::move(queue_.front());
            queue_.pop_front();
        }
        lock.unlock();
        // After a failure the rest of the trip is left to the dump as well.
        for (std::size_t k = 0; k < lngTaken; ++k)
            done[k] = stop.stop_requested() || worker.bolFailed ? std::nullopt : worker.Describe(jobs[k].second);
        lock.lock();
        bool bolAwaited = false;
        for (std::size_t k = 0; k < lngTaken; ++k) {
            const std::size_t index = jobs[k].first;
            if (stages_[index] == Stage::Gone)
                continue;
            ResultOf(index) = std::move(done[k]);
            stages_[index] = Stage::Ready;
            bolAwaited = bolAwaited || index == awaited_;
        }
        if (worker.bolFailed)
            --running_;
        if (bolAwaited || running_ == 0)
            readyCv_.notify_one();
        if (worker.bolFailed)
            return;
    }
}

}  // namespace quillmark
