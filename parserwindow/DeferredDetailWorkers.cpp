#include "parserwindow/DeferredDetailWorkers.h"

#include <exception>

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

    std::optional<Detail> Describe(const Job& job);

    std::unique_ptr<clsAFPFunctions> decoder;
    NodeTreeX tree;
    NodeRecordStore records;
    MeasurementUnits units;
    RecordingMessages messages;
    DescriptionContext context;
};

std::optional<DeferredDetailWorkers::Detail> DeferredDetailWorkers::Worker::Describe(const Job& job)
{
    clsAFPFunctions& d = *decoder;
    try {
        if (!d.AnalyzeDeferredField(*job.context, job.record.lngStart, job.record.lngLength))
            return std::nullopt;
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
        BuildRecordText(context, d.Elements(), StatusRecord);

        const bool bolTextOnly = !context.bolChildOpen && context.nodCurrent == node &&
                                 tree.Count() == lngNodesBefore + 2 && !messages.bolOtherCall &&
                                 NodeState::Of(parent, records) == parentBefore &&
                                 NodeState::Of(node, records) == nodeBefore;
        std::optional<Detail> detail;
        if (bolTextOnly) {
            detail.emplace();
            AppendDumpNodeBlock(detail->strDumpBlock, job.lngLevel, job.strCaption, context.strPropertyBuffer.Text());
            detail->messages = std::move(messages.messages);
        }
        d.ClearCollections();
        return detail;
    } catch (const std::exception&) {
        // The dump decodes the field itself and reports what went wrong.
        d.ClearCollections();
        return std::nullopt;
    }
}

DeferredDetailWorkers::DeferredDetailWorkers(std::vector<std::unique_ptr<clsAFPFunctions>> decoders,
                                             std::size_t count, JobMaker makeJob, const TextVariables& texts,
                                             Settings& settings, const NumberSeparators& separators,
                                             std::int32_t lngOutputCodepage)
    : count_(count), makeJob_(std::move(makeJob)), stages_(count, Stage::Waiting)
{
    for (std::unique_ptr<clsAFPFunctions>& decoder : decoders)
        workers_.push_back(std::make_unique<Worker>(std::move(decoder), texts, settings, separators, lngOutputCodepage));
    for (std::unique_ptr<Worker>& worker : workers_)
        threads_.emplace_back([this, &worker = *worker] { Run(worker); });
}

DeferredDetailWorkers::~DeferredDetailWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    workCv_.notify_all();
    threads_.clear();  // joins
}

void DeferredDetailWorkers::HandOutUpTo(std::size_t end)
{
    if (end <= handedOut_)
        return;
    // The jobs read the document: they are made here, on the taking thread.
    std::vector<std::pair<std::size_t, Job>> jobs;
    jobs.reserve(end - handedOut_);
    for (std::size_t index = handedOut_; index < end; ++index)
        jobs.emplace_back(index, makeJob_(index));
    {
        const std::lock_guard lock(mutex_);
        for (auto& job : jobs) {
            stages_[job.first] = Stage::HandedOut;
            queue_.push_back(std::move(job));
        }
    }
    handedOut_ = end;
    workCv_.notify_all();
}

std::optional<DeferredDetailWorkers::Detail> DeferredDetailWorkers::Take(std::size_t index)
{
    if (index >= count_ || workers_.empty())
        return std::nullopt;
    // Hand out in batches, so that the jobs are made a good many at a time.
    if (handedOut_ < count_ && handedOut_ < index + kLookahead / 2)
        HandOutUpTo(std::min(count_, index + kLookahead));

    std::unique_lock lock(mutex_);
    // The fields before this one will not be asked for in order any more.
    for (; passed_ < index; ++passed_)
        stages_[passed_] = Stage::Gone;
    results_.erase(results_.begin(), results_.lower_bound(index));
    if (stages_[index] != Stage::HandedOut && stages_[index] != Stage::Ready)
        return std::nullopt;
    awaited_ = index;
    readyCv_.wait(lock, [&] { return stages_[index] == Stage::Ready; });
    awaited_ = kNone;
    stages_[index] = Stage::Gone;
    const auto found = results_.find(index);
    std::optional<Detail> detail = std::move(found->second);
    results_.erase(found);
    return detail;
}

void DeferredDetailWorkers::Run(Worker& worker)
{
    std::vector<std::pair<std::size_t, Job>> jobs;
    std::vector<std::pair<std::size_t, std::optional<Detail>>> done;
    std::unique_lock lock(mutex_);
    for (;;) {
        workCv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_)
            return;
        // A few neighbours at a time: fewer trips through the lock.
        jobs.clear();
        while (!queue_.empty() && jobs.size() < kJobsPerTrip) {
            if (stages_[queue_.front().first] != Stage::Gone)
                jobs.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        lock.unlock();
        done.clear();
        for (auto& [index, job] : jobs)
            done.emplace_back(index, worker.Describe(job));
        lock.lock();
        bool bolAwaited = false;
        for (auto& [index, detail] : done) {
            if (stages_[index] == Stage::Gone)
                continue;
            results_[index] = std::move(detail);
            stages_[index] = Stage::Ready;
            bolAwaited = bolAwaited || index == awaited_;
        }
        if (bolAwaited)
            readyCv_.notify_one();
    }
}

}  // namespace quillmark
