// The text dump and expand-all of a parser document, and the folder images
// that follow the expansion of the tree's nodes.
#include "parserwindow/ParserDocument.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>

#include "parserwindow/DeferredDetailWorkers.h"
#include "parserwindow/ParseTexts.h"
#include "parserwindow/TargetFiles.h"
#include "parserwindow/TextDump.h"
#include "platform/os/AtomicFileWriter.h"

namespace quillmark {

namespace {

// The dump yields to the interface once per this many nodes after the root.
constexpr std::int32_t kDumpYieldStep = 500;
// Expand-all yields after the first node and after every further this many.
constexpr std::int32_t kExpandYieldStep = 50;
// At most this many threads decode deferred detail ahead of the dump.
constexpr std::size_t kDumpThreads = 7;

// Suspends the tree's painting for its life; Yield lets the interface process
// its events with the painting resumed.
class PaintingSuspended {
public:
    explicit PaintingSuspended(NodeTreeX& tree) : tree_(tree) { tree_.BeginUpdate(); }
    ~PaintingSuspended()
    {
        try {
            tree_.EndUpdate();
        } catch (...) {
            // Out of memory in the view: the tree counted its update down before it told the view.
        }
    }
    PaintingSuspended(const PaintingSuspended&) = delete;
    PaintingSuspended& operator=(const PaintingSuspended&) = delete;

    void Yield(IParserDocumentView& view)
    {
        tree_.EndUpdate();
        view.YieldToInterface();
        tree_.BeginUpdate();
    }

private:
    NodeTreeX& tree_;
};

// The progress bar of a long operation over the tree's nodes, as the parse
// shows its bytes: it runs from 0 to the number of nodes, is brought up to
// date as often as the view wants it and hidden again at the end; the count
// labels keep the fields and pages of the file.
class NodeProgress {
public:
    NodeProgress(IParserDocumentView& view, ParseProgress counts, std::int64_t lngNodes)
        : view_(view), counts_(std::move(counts))
    {
        view_.ParseStarted(lngNodes);
        counts_.lngFileSize = lngNodes;
    }
    ~NodeProgress()
    {
        try {
            view_.ParseEnded(counts_);
        } catch (...) {
            // Out of memory in the window's controls: what stopped the operation says so.
        }
    }
    NodeProgress(const NodeProgress&) = delete;
    NodeProgress& operator=(const NodeProgress&) = delete;

    // True when the step was shown (about ten times a second in a window).
    bool Step(std::int64_t lngNodesDone)
    {
        if (!view_.ProgressDue())
            return false;
        counts_.lngProcessedBytes = lngNodesDone;
        view_.ParseProgressed(counts_);
        return true;
    }

private:
    IParserDocumentView& view_;
    ParseProgress counts_;
};

}  // namespace

bool ParserDocument::SaveDump(const std::string& strSaveName)
{
    if (bolProcessing_)
        return false;
    // The file position of the field the dump came to.
    std::int64_t lngByte = 0;
    try {
        return SaveDumpAs(strSaveName, lngByte);
    } catch (const std::exception& failure) {
        // Whatever the dump did not expect (out of memory, mostly) stops it
        // like a failed write; its temporary file went with the writer.
        bolOperationInterupted_ = true;
        RedirectCloseAFPFile();
        try {
            ShowDumpFailure(ProcessingStoppedText(texts_, separators_, lngByte, FailureText(texts_, failure), "\n"),
                            strSaveName);
        } catch (...) {
            // Not even the box can be shown: the result says the dump failed.
        }
        return false;
    }
}

bool ParserDocument::SaveDumpAs(const std::string& strSaveName, std::int64_t& lngByte)
{
    // Renaming over the AFP file would replace the file the document reads.
    if (NamesSameFile(strSaveName, strAFPFilename_)) {
        const std::string_view strReason = texts_[TextVariable::txtDumpWouldReplaceTheAFPFile];
        ShowDumpFailure(std::to_string(EINVAL) + ", " + std::string(strReason), strSaveName);
        return false;
    }
    AtomicFileWriter file;
    if (const std::error_code error = file.Open(strSaveName)) {
        ShowDumpFailure(SystemErrorText(error), strSaveName);
        return false;
    }
    bool bolWritten = false;
    {
        const std::optional<LongOperation> operation = BeginLongOperation();
        bolWritten = WriteDump(file, strSaveName, lngByte);
    }
    if (!bolWritten) {
        file.Discard();
        return false;
    }
    if (const std::error_code error = file.Commit()) {
        ShowDumpFailure(SystemErrorText(error), strSaveName);
        return false;
    }
    try {
        const std::string_view values[] = {strSaveName};
        view().ShowInformationBox(FillPlaceholders(texts_[TextVariable::txtDumpHasBeenSavedAs], values, "\r\n"));
    } catch (const std::bad_alloc&) {
        // The dump is written; only the box that says so cannot be shown.
    }
    return true;
}

bool ParserDocument::WriteDump(AtomicFileWriter& file, const std::string& strSaveName, std::int64_t& lngByte)
{
    bool bolOpenedHere = false;
    // A dump that does not keep the detail has it decoded ahead, on other threads.
    std::unique_ptr<DeferredDetailWorkers> workers;
    bool bolWorkersTried = false;
    std::int32_t lngCount = 0;
    std::int32_t lngNextYield = kDumpYieldStep;
    std::string strBlock;
    NodeProgress progress(view(), Progress(lngSFCount_), tree_.Count());
    PaintingSuspended painting(tree_);
    // A look at the file that failed says why; one that failed without saying names the error.
    const auto lookupFailure = [this] {
        return strLookupFailure_.empty() ? std::string(texts_[TextVariable::txtError]) : strLookupFailure_;
    };
    for (INode node = nodRoot_; node && !bolOperationInterupted_; node = node.GetNext()) {
        strBlock.clear();
        std::string strFailure;
        if (node == nodRoot_) {
            strBlock = DumpHeader(node.Text(), texts_[TextVariable::txtWebsiteAddress]);
        } else {
            const TreeItemId lngItemId = node.ItemId();
            const NodeRecord* record = RecordOf(lngItemId);
            // The decoded detail, when it was not kept in the record.
            bool bolDetailLeft = false;
            // The node's block, when the threads made it.
            bool bolBlockMade = false;
            if (record != nullptr && record->lngStart > 0)
                lngByte = record->lngStart;
            if (record != nullptr && record->lngLength > 0 && record->bolUnread != 0) {
                // One handle on the file serves every node of the dump.
                strLookupFailure_.clear();
                if (!bolLookupFileOpen_)
                    bolOpenedHere = RedirectOpenAFPFileRandom();
                if (bolLookupFileOpen_ && !bolKeepDumpedDetail_ && !bolWorkersTried) {
                    bolWorkersTried = true;
                    workers = StartDumpWorkers();
                }
                // A file that changed is reported once, by whichever look finds it.
                if (!bolLookupFileOpen_ || (workers && !FileUnchangedLately()))
                    strFailure = lookupFailure();
                else if (workers && TakeDumpBlock(*workers, node.Data(), strBlock))
                    bolBlockMade = true;
                else if (bolOperationInterupted_)
                    break;  // cancelled while it waited for the threads
                else if (!DecodeDeferredField(lngItemId, bolKeepDumpedDetail_, &bolDetailLeft))
                    strFailure = lookupFailure();
            }
            if (++lngCount == lngNextYield) {
                lngNextYield += kDumpYieldStep;
                // As in the parse, the tree is painted again only with a
                // progress step that is shown: repainting it at every yield
                // would cost more than the dump itself.
                if (progress.Step(lngCount))
                    painting.Yield(view());
                else
                    view().YieldToInterface();
                ForgetStampCheck();
                if (!node)
                    break;
            }
            record = RecordOf(lngItemId);
            if (!bolBlockMade)
                AppendDumpNodeBlock(strBlock, node.Level(), node.Text(),
                                bolDetailLeft ? std::string_view(strDumpDetail_)
                                : record != nullptr ? records_.TextView(*record) : std::string_view());
        }
        if (const std::error_code error = file.Write(strBlock); error && strFailure.empty())
            strFailure = SystemErrorText(error);
        if (!strFailure.empty()) {
            ShowDumpFailure(strFailure, strSaveName);
            bolOperationInterupted_ = true;
        }
    }
    workers.reset();
    if (bolOpenedHere)
        RedirectCloseAFPFile();
    return !bolOperationInterupted_;
}

std::unique_ptr<DeferredDetailWorkers> ParserDocument::StartDumpWorkers()
{
    // The dump's own thread writes; the others decode.
    const unsigned intCores = std::thread::hardware_concurrency();
    const std::size_t lngThreads = std::min<std::size_t>(intCores > 1 ? intCores - 1 : 0, kDumpThreads);
    if (lngThreads == 0 || deferredFields_.empty())
        return nullptr;
    std::vector<std::unique_ptr<clsAFPFunctions>> decoders;
    try {
        for (std::size_t k = 0; k < lngThreads; ++k) {
            decoders.push_back(NewDecoder());
            decoders.back()->OpenAFPFileRandom();
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    auto makeJob = [this](std::size_t index) {
        const DeferredField& field = deferredFields_[index];
        const DeferredState& state = deferredStates_[field.intState];
        DeferredDetailWorkers::Job job;
        job.context = &state.context;
        job.units = &state.units;
        job.bolReportsGiven = field.bolReportsGiven != 0;
        if (const NodeRecord* record = records_.Find(field.lngNodeCode)) {
            job.record = *record;
            job.strText = records_.TextView(*record);
        }
        if (tree_.Contains(field.lngItemId)) {
            const INode node(tree_, field.lngItemId);
            job.lngLevel = node.Level();
            job.strCaption = node.Text();
            job.intImage = node.ImageIndex();
            job.intSelectedImage = node.SelectedIndex();
            if (const INode parent = node.Parent()) {
                job.strParentCaption = parent.Text();
                job.intParentImage = parent.ImageIndex();
                job.intParentSelectedImage = parent.SelectedIndex();
            }
        }
        return job;
    };
    try {
        auto workers = std::make_unique<DeferredDetailWorkers>(std::move(decoders), deferredFields_.size(),
                                                               std::move(makeJob), texts_, settings_, separators_,
                                                               lngOutputCodepage_, threadStarter_);
        // Without a thread that runs, every field is the dump's.
        return workers->ThreadCount() > 0 ? std::move(workers) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool ParserDocument::TakeDumpBlock(DeferredDetailWorkers& workers, std::int32_t lngNodeCode, std::string& strBlock)
{
    const std::optional<std::size_t> index = DeferredFieldIndex(lngNodeCode);
    if (!index)
        return false;
    // A long wait for the threads still looks at the interface (and so at a cancel).
    std::optional<DeferredDetailWorkers::Detail> detail = workers.Take(*index, [this] {
        YieldToInterface();
        return bolOperationInterupted_;
    });
    if (!detail)
        return false;
    for (const DeferredDetailWorkers::Message& message : detail->messages)
        messages_.addMessage(message.strSource, message.strSeverity, message.strDescription, message.bolHighlight);
    strBlock += detail->strDumpBlock;
    return true;
}

void ParserDocument::ShowDumpFailure(std::string_view strError, const std::string& strSaveName)
{
    view().ShowFailureBox(DumpFailureText(texts_, strError, strSaveName));
}

void ParserDocument::ExpandAll()
{
    const std::optional<LongOperation> operation = BeginLongOperation();
    if (!operation)
        return;
    // The view follows the expansion once, at the end: laying its rows out
    // again at every yield would make expand-all grow with the square of the
    // tree's size. The yields keep the window responsive and show progress.
    NodeProgress progress(view(), Progress(lngSFCount_), tree_.Count());
    PaintingSuspended painting(tree_);
    std::int32_t lngCount = 0;
    for (INode node = nodRoot_; node && !bolOperationInterupted_; node = node.GetNext()) {
        if (node.HasChildren())
            node.SetExpanded(true);
        if (++lngCount % kExpandYieldStep == 1) {
            progress.Step(lngCount);
            view().YieldToInterface();
            if (!node)
                break;
        }
    }
}

void ParserDocument::nodeTreeStructure_OnExpanded(TreeItemId NodeId)
{
    if (tree_.Contains(NodeId) && tree_.ImageIndex(NodeId) == DescriptionContext::kImageClosedFolder) {
        tree_.SetImageIndex(NodeId, DescriptionContext::kImageOpenFolder);
        tree_.SetSelectedIndex(NodeId, DescriptionContext::kImageOpenFolder);
    }
}

void ParserDocument::nodeTreeStructure_OnCollapsed(TreeItemId NodeId)
{
    if (tree_.Contains(NodeId) && tree_.ImageIndex(NodeId) == DescriptionContext::kImageOpenFolder) {
        tree_.SetImageIndex(NodeId, DescriptionContext::kImageClosedFolder);
        tree_.SetSelectedIndex(NodeId, DescriptionContext::kImageClosedFolder);
    }
}

}  // namespace quillmark
