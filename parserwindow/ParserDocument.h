// The document of one parser window, without any window: the structure tree
// of one AFP file with a node record behind every node, built by the parse
// loop; the deferred detail of a field, decoded when its node is selected;
// the busy and cancel flags that the window's long operations share.
//
// The parse (ProcessAFPFile) walks the file field by field on the calling
// thread. Every 65,536 bytes it reports its progress to the view and lets the
// interface process its events (IParserDocumentView::YieldToInterface); there
// a Cancel click (cmdCancel_Click), a close request (QueryUnload) or a
// selection in the tree (SelectNode) may run. Another long operation cannot
// start while one runs (BeginLongOperation refuses it, and so does a nested
// ProcessAFPFile), so nothing runs nested on the document.
//
// Deferred detail is decoded on a decoder and file handle of its own, with
// the decoder state that the parse captured when it framed the field, so a
// selection during the parse does not disturb the parse, and the result never
// depends on which node was decoded before. A node whose file has gone or
// changed since the parse gives a message instead of its detail. Graphics
// data are described on demand too, but the parse checks their drawing
// orders: the messages and red marks of faulty values are given when the
// parse ends (and not again on demand), and the line width they leave in
// force is the one the next graphics field is described with.
//
// The document must outlive its view and must not be destroyed while a long
// operation runs (the close guard refuses that). Everything runs on one thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/DecodingContext.h"
#include "decoder/clsAFPFunctions.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/MeasurementUnits.h"
#include "descriptions/NodeRecord.h"
#include "descriptions/NodeRecordStore.h"
#include "descriptions/NumberFormat.h"
#include "descriptions/WindowControls.h"
#include "parserwindow/IParserDocumentView.h"
#include "parserwindow/ParseTexts.h"
#include "parserwindow/ResourceIndex.h"
#include "parserwindow/ThreadStarter.h"
#include "platform/nodetree/INode.h"
#include "platform/nodetree/NodeTreeX.h"
#include "platform/os/FileStamp.h"
#include "settings/CommandStates.h"
#include "settings/MessageSink.h"
#include "settings/ProcessTexts.h"
#include "settings/Settings.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

class AtomicFileWriter;
class DeferredDetailWorkers;

// What the selection hands on for one node: its record, the node code that
// the hex view shows (0 for a node without a field of its own) and the page
// that the preview should show.
struct NodeSelection {
    TreeItemId lngItemId = 0;
    // The node code (the node's tree data); 0 when the node has no record.
    std::int32_t lngNodeCode = 0;
    // A copy of the node's record, its deferred detail decoded when it could be.
    NodeRecord record;
    // The record's property text.
    std::string strContent;
    // lngNodeCode when the record has a field (lngStart is not 0), else 0.
    std::int32_t lngHexNodeCode = 0;
    // See ParserDocument::PageOfNode.
    std::int32_t lngPage = 0;
};

class ParserDocument {
public:
    // The parse reports its progress and yields once per this many bytes.
    static constexpr std::int64_t kProgressStep = 65'536;
    // Files of this size and more are refused ("File too big").
    static constexpr std::int64_t kFileSizeLimit = std::int64_t{1} << 31;
    // Groups nest in the tree this many levels deep at most (the root being
    // level 0): far deeper than any real document, and shallow enough for the
    // tree's view, which lays its rows out level by level. A group nested
    // deeper is placed in the group open at this level, after what is there,
    // marked red, and one message says so (txtNestingShownFlattened); the
    // fields after its End field stand in that group again.
    static constexpr std::int32_t kNestingLimit = 1'000;
    // Sources of the document's rows in the messages window.
    static constexpr std::string_view strStructureSource = "Structure";
    static constexpr std::string_view strGeneralSource = "General";
    // The main window's commands that a long operation switches.
    static constexpr std::string_view tlbCancel = "tlbCancel";
    static constexpr std::string_view tlbReload = "tlbReload";
    static constexpr std::string_view mnuFileReload = "mnuFileReload";
    static constexpr std::string_view tlbMessages = "tlbMessages";

    // Makes the decoders of the document: one for the parse, one for the
    // deferred detail. Tests hand in decoders with other field tables or
    // failing reads.
    using DecoderFactory = std::function<std::unique_ptr<clsAFPFunctions>()>;

    // The services must outlive the document. The texts are those of the
    // process: the parse selects the analysis texts in them.
    ParserDocument(MessageSink& messages, CommandStates& commands, Settings& settings = ProcessSettings(),
                   TextVariables& texts = ProcessTexts(), MeasurementUnits& units = ProcessMeasurementUnits(),
                   NumberSeparators separators = UserNumberSeparators());
    ~ParserDocument();
    ParserDocument(const ParserDocument&) = delete;
    ParserDocument& operator=(const ParserDocument&) = delete;

    // The view (not owned; null for none), the decoders, and the output code
    // page handed to them (the code page of the user's locale unless set).
    void SetView(IParserDocumentView* view) { view_ = view; }
    void SetDecoderFactory(DecoderFactory factory);
    // How the dump starts the threads that decode ahead; tests hand in one
    // that fails.
    void SetThreadStarter(ThreadStarter starter) { threadStarter_ = std::move(starter); }
    void SetOutputCodepage(std::int32_t lngOutputCodepage);

    // ---- The parse ----
    // Parses the file into the tree (emptied first). True when the file was
    // opened and walked to its end or until the user cancelled; false when it
    // is missing or too large (the view is asked to unload the window), when
    // it cannot be opened (the tree stays empty), when a read error ended the
    // walk (the nodes built so far stay), and for a call made while a long
    // operation of this document runs (nothing is done then). A failure it
    // does not expect (out of memory) ends it wherever it comes, with a
    // message of the byte it stopped at; the nodes built so far stay.
    bool ProcessAFPFile(const std::string& strFilename);

    // ---- The tree and its records ----
    NodeTreeX& nodeTreeStructure() { return tree_; }
    const NodeTreeX& nodeTreeStructure() const { return tree_; }
    // The record store (index = node code); records are never removed.
    NodeRecordStore& NodeRecords() { return records_; }
    const NodeRecordStore& NodeRecords() const { return records_; }
    std::int32_t lngNodeCount() const { return records_.lngNodeCount(); }
    // The record of a node, nullptr when it has none. Valid until the next node is added.
    const NodeRecord* RecordOf(TreeItemId lngItemId) const;
    // The property text of a node; empty for a node without a record.
    std::string TextOf(TreeItemId lngItemId) const;
    // The description state of the parse, for the services that the
    // description builders report to while the parse runs.
    DescriptionContext& Description() { return context_; }

    // The accessors of the find; the node code must be 1 to lngNodeCount.
    // The text stays valid until the record changes (its deferred detail is decoded).
    std::int32_t GetNodeContents_lngLength(std::int32_t lngNodeCode) const;
    bool GetNodeContents_bolUnread(std::int32_t lngNodeCode) const;
    std::string GetNodeContents_strContent(std::int32_t lngNodeCode) const;

    // ---- What the parse found ----
    INode nodRoot() const { return nodRoot_; }
    const std::string& strAFPFilename() const { return strAFPFilename_; }
    const FileFraming& Framing() const { return framing_; }
    std::int64_t lngFileSize() const { return framing_.lngFileSize; }
    // Structured fields found so far (while the parse runs: including the one
    // being described), and afterwards those described.
    std::int64_t lngSFCount() const { return lngSFCount_; }
    std::int32_t lngPageCount() const { return context_.lngPageCount; }
    // The unique tag of the End Page node of each page, the first page first.
    std::span<const std::int32_t> lngPageTags() const { return context_.lngPageTags; }
    // The error of a failed open or read, found by the elements' names.
    std::int32_t lngErrorNumber() const { return lngErrorNumber_; }
    const std::string& strErrorDescription() const { return strErrorDescription_; }
    // The texts and number separators that the document writes its messages with.
    const TextVariables& Texts() const { return texts_; }
    const NumberSeparators& Separators() const { return separators_; }

    // ---- Selection and deferred detail ----
    // What the tree's selection handler shows for a node: the deferred detail
    // decoded first (as LookupMissingData does), then the record, the hex node code
    // and the page. An id that names no node gives an empty selection.
    // Memory that runs out on the way is said once, as in a lookup, and gives
    // the node with nothing to show.
    NodeSelection SelectNode(TreeItemId lngItemId);
    // Says that the work on the node stopped, at its field's first byte, for
    // `failure` (as FailureText says it). Never fails.
    void ReportStoppedAtNode(TreeItemId lngItemId, const std::exception& failure) noexcept;
    // The page on which the node lies, for the preview: k + 1 when the node
    // follows the End Page of page k (0 for none) and lies before the end of
    // the last page; 0 when the file has no pages or the node follows the last
    // End Page (resource index, trailing fields).
    std::int32_t PageOfNode(TreeItemId lngItemId) const;
    // Decodes the deferred detail of the node's field, once, and appends its
    // description to the node's text. False when nothing was decoded: the node
    // has no deferred detail (left), its file could not be read as it was
    // when parsed, or memory ran out (a message says why). Opens the
    // document's own handle on the file when it is not open, and closes it
    // again.
    bool LookupMissingData(TreeItemId lngItemId);
    // Keep the own handle open over several lookups (the dump, the find).
    // False, with a message, when the file cannot be opened.
    bool RedirectOpenAFPFileRandom();
    void RedirectCloseAFPFile();
    // The file was changed by the window itself (hex edits written): its
    // present state becomes the one that the deferred detail is read from.
    void RememberFileState();
    // The state of the file as parsed or last written by the window; none
    // before a parse or when the file could not be examined.
    const std::optional<FileStamp>& FileState() const { return fileStamp_; }

    // ---- Resource index and extraction ----
    // The resources that the last parse registered; they went to the top of
    // the tree when it ended.
    const ResourceIndex& Resources() const { return resources_; }
    // The state of the file when it was parsed (or its hex edits written);
    // none when no parse found it.
    const std::optional<FileStamp>& ParsedFileStamp() const { return fileStamp_; }

    // ---- Busy and cancel ----
    bool bolProcessing() const { return bolProcessing_; }
    bool GetOperationInteruptedFlag() const { return bolOperationInterupted_; }
    void SetOperationInteruptedFlag(bool bolOIF) { bolOperationInterupted_ = bolOIF; }
    // The Cancel button, the Esc key and the main toolbar's tlbCancel.
    void cmdCancel_Click() { bolOperationInterupted_ = true; }
    // The close guard: asks the running operation to stop and returns true
    // when the close must be refused (a long operation runs).
    bool QueryUnload();

    // ---- Text dump and expand-all ----
    // Writes the text dump of the tree (TextDump.h) to strSaveName, replacing
    // an existing file without asking. The dump is written to a temporary file
    // beside the target and renamed over it once complete: until then the
    // target stays as it was, and a dump that is cancelled or fails leaves it
    // so. Deferred detail is decoded on the way, all of it through one
    // handle on the file. A long operation: it yields to the interface every
    // 500 nodes, showing how many nodes it has written in the view's progress
    // bar as the parse shows its bytes, and stops when the cancel flag is set.
    // The tree's painting is suspended except at the yields whose progress is
    // shown, so the dump costs the same whatever the tree shows expanded. A
    // failure (the target names the open AFP file, cannot be created or
    // written, or a node's deferred detail cannot be decoded) gives the dump's
    // failure box; one it does not expect (out of memory) too, with the byte
    // of the field it stopped at. True when the dump was written; the
    // information box then says where, and it is false, with nothing done,
    // while another long operation runs.
    bool SaveDump(const std::string& strSaveName);
    // Whether the dump keeps the deferred detail that it decodes in the node
    // records, as a selection does (the default: the window shows it at once
    // afterwards). Without, each node's detail is written to the dump and
    // dropped, so the dump's memory does not grow with its text (batch mode).
    void SetKeepDumpedDetail(bool bolKeep) { bolKeepDumpedDetail_ = bolKeep; }
    // Expands every node with children, in tree order from the root. A long
    // operation: painting is suspended except at the yields to the interface
    // after the 1st node and after every further 50; it stops when the cancel
    // flag is set (which it leaves set). Nothing is done while another long
    // operation runs.
    void ExpandAll();
    // The folder images follow the expansion of a node, whoever changes it:
    // an expanded node that shows the closed folder shows the open folder (as
    // image and selected image), a collapsed one the closed folder again.
    void nodeTreeStructure_OnExpanded(TreeItemId NodeId);
    void nodeTreeStructure_OnCollapsed(TreeItemId NodeId);

    // A long operation other than the parse (the dump, expand-all): while the
    // object lives, bolProcessing is set, the Cancel button shown, tlbCancel
    // enabled and the reload commands disabled; the cancel flag is cleared at
    // its start. Move-only.
    class LongOperation {
    public:
        LongOperation(LongOperation&& other) noexcept : document_(std::exchange(other.document_, nullptr)) {}
        LongOperation& operator=(LongOperation&&) = delete;
        ~LongOperation();

    private:
        friend class ParserDocument;
        explicit LongOperation(ParserDocument& document);
        ParserDocument* document_;
    };
    // Empty, starting nothing, while a long operation runs.
    std::optional<LongOperation> BeginLongOperation();
    // Lets the interface process its pending events, as the document's own
    // long operations do (for a long operation run from outside, the find).
    void YieldToInterface()
    {
        view().YieldToInterface();
        ForgetStampCheck();
    }

private:
    // What decoding a deferred field restores. Fields framed one after the
    // other mostly share it: they keep the index of one entry.
    struct DeferredState {
        DecodingContext context;
        MeasurementUnits units;
        friend bool operator==(const DeferredState&, const DeferredState&) = default;
    };
    struct DeferredField {
        std::int32_t lngNodeCode = 0;
        TreeItemId lngItemId = 0;
        std::uint32_t intState : 31 = 0;  // index into deferredStates_
        // The parse checked the field's content and gave its reports
        // (DescriptionContext::bolReportsGiven).
        std::uint32_t bolReportsGiven : 1 = 0;
    };
    class NullView : public IParserDocumentView {};
    // Passes the tree's expansion events to the document.
    class TreeEvents : public INodeTreeListener {
    public:
        explicit TreeEvents(ParserDocument& document) : document_(document) {}
        void OnExpanded(TreeItemId NodeId) override { document_.nodeTreeStructure_OnExpanded(NodeId); }
        void OnCollapsed(TreeItemId NodeId) override { document_.nodeTreeStructure_OnCollapsed(NodeId); }

    private:
        ParserDocument& document_;
    };
    // What the description builders switch: the main window's toolbar
    // buttons by name, and the preview through the view.
    class DocumentControls : public WindowControls {
    public:
        explicit DocumentControls(ParserDocument& document) : document_(document) {}
        void EnableToolbarButton(std::string_view strKey) override;
        void ShowPreview() override;

    private:
        ParserDocument& document_;
    };

    IParserDocumentView& view() { return view_ != nullptr ? *view_ : nullView_; }
    void ResetForParse(const std::string& strFilename);
    // A decoder from the factory, set up for the file with the code pages of
    // the settings and the output code page.
    std::unique_ptr<clsAFPFunctions> NewDecoder() const;
    // The file checks before opening; false after the failure box. They take
    // the file's stamp for the deferred detail.
    bool CheckFileBeforeOpening();
    // The failure box of a file that could not be opened, after the counts of
    // the empty tree; ShowFailureText is the box alone.
    void ShowOpenFailure(std::string_view strError, std::string_view strDescription);
    void ShowFailureText(std::string_view strError, std::string_view strDescription);
    // Takes the error elements of the decoder's last call, by name, and
    // shows them in the failure box.
    void ShowDecoderFailure();
    // A read error of the walk: a file that ended early or changed says so.
    void ShowReadFailure();
    // ProcessAFPFile once it may start.
    bool ParseFile(const std::string& strFilename);
    // The end of a parse that a failure it did not expect stopped outside
    // the walk: the window as after a walk that stopped, and the message
    // (unless the walk gave it).
    void EndStoppedParse(std::string_view strFailure) noexcept;
    // The message of a parse, dump or lookup that stopped at the byte on a
    // failure it did not expect (txtProcessingStoppedAtByte); nothing when
    // not even the message can be made.
    void ReportProcessingStopped(std::int64_t lngByte, std::string_view strFailure) noexcept;
    void AddRootNode();
    // The walk over the fields; false when a read error or a failure ended it.
    bool Walk();
    void DescribeField(std::int16_t intStatus);
    // A group nested deeper than the limit was placed at the limit's level.
    void ShowFlattened(const INode& folder);
    void AppendClosingNotes(const ElementList& elements);
    // Keeps what decoding the node's deferred part restores: the decoder
    // state captured when the field was framed and the units in force
    // before the field was described.
    void RememberDeferredField(const INode& node, const MeasurementUnits& units);
    void ReportProgress();
    ParseProgress Progress(std::int64_t lngFieldCount) const;
    void FinishWalk();
    // The messages of the parse: the messages command enabled, and the
    // window shown with a beep when the options ask for it.
    void ShowMessagesOfParse();
    // Shows or hides the running state of a long operation: the Cancel
    // button, tlbCancel, and the reload commands.
    void ShowLongOperation(bool bolRunning);

    // True when the file can give deferred detail now (it is as it was
    // parsed); else false after the lookup's message says why.
    bool FileUnchanged();
    bool FileUnchangedLately();
    // Anything may have happened at a yield: the next lookup looks at the file's state again.
    void ForgetStampCheck() { lastStampCheck_ = {}; }
    void ReportLookupFailure(std::string_view strError, std::string_view strDescription);
    clsAFPFunctions& LookupDecoder();
    // Opens the document's own handle; false after the lookup's message.
    bool OpenLookupFile();
    const DeferredField* FindDeferredField(std::int32_t lngNodeCode) const;
    // The index of the node's entry in deferredFields_; none when it has none.
    std::optional<std::size_t> DeferredFieldIndex(std::int32_t lngNodeCode) const;
    // LookupMissingData; with bolKeep false the text of a node without child
    // nodes is left in strDumpDetail_ (and *bolLeft set) instead of in its record.
    bool DecodeDeferredField(TreeItemId lngItemId, bool bolKeep, bool* bolLeft);

    // The dump's failure box: the error ("number, description") and the file.
    void ShowDumpFailure(std::string_view strError, const std::string& strSaveName);
    // SaveDump once it may start; lngByte follows the file position of the
    // field the dump comes to, for the message of a failure it did not expect.
    bool SaveDumpAs(const std::string& strSaveName, std::int64_t& lngByte);
    // Writes the dump to the open file; false when it stopped (cancelled, or
    // after the failure box).
    bool WriteDump(AtomicFileWriter& file, const std::string& strSaveName, std::int64_t& lngByte);
    // Threads that decode the deferred detail ahead of a dump that does not
    // keep it; none when the machine has no core to spare or a thread's
    // decoder cannot open the file (the dump then decodes every field itself).
    std::unique_ptr<DeferredDetailWorkers> StartDumpWorkers();
    // The node's dump block from those threads, appended to strBlock, and
    // its messages added; false when the dump must decode the field itself.
    bool TakeDumpBlock(DeferredDetailWorkers& workers, std::int32_t lngNodeCode, std::string& strBlock);

    MessageSink& messages_;
    CommandStates& commands_;
    Settings& settings_;
    TextVariables& texts_;
    MeasurementUnits& units_;
    NumberSeparators separators_;
    IParserDocumentView* view_ = nullptr;
    NullView nullView_;
    DecoderFactory decoderFactory_;
    ThreadStarter threadStarter_ = &StartThread;
    std::int32_t lngOutputCodepage_;

    NodeTreeX tree_;
    NodeRecordStore records_;
    // The parse's description state, and that of the deferred detail (a
    // selection during the parse must not change the parse's current nodes).
    DescriptionContext context_;
    MeasurementUnits lookupUnits_;
    DescriptionContext lookupContext_;
    DocumentControls windowControls_;
    TreeEvents treeEvents_;

    // The decoder of the parse, while it runs.
    std::unique_ptr<clsAFPFunctions> AFPRecord_;
    std::unique_ptr<clsAFPFunctions> lookupDecoder_;
    bool bolLookupFileOpen_ = false;
    std::vector<DeferredField> deferredFields_;
    std::vector<DeferredState> deferredStates_;
    std::optional<FileStamp> fileStamp_;
    // When the file's state was last found unchanged on the open lookup handle.
    std::chrono::steady_clock::time_point lastStampCheck_{};
    // The reason the last lookup of deferred detail failed ("error, description").
    std::string strLookupFailure_;
    bool bolKeepDumpedDetail_ = true;
    // The detail of the node being dumped when it is not kept; reused from node to node.
    std::string strDumpDetail_;

    // Filled by the description of the fields while the parse runs.
    ResourceIndex resources_;

    std::string strAFPFilename_;
    FileFraming framing_;
    INode nodRoot_;
    std::int64_t lngProcessedBytes_ = 0;
    std::int64_t lngNextProgressUpdate_ = 0;
    std::int64_t lngSFCount_ = 0;
    // The open groups from the nesting limit's level on, the innermost last:
    // first the group open at that level, then those nested deeper, whose
    // folders stand in it side by side.
    std::vector<TreeItemId> limitGroups_;
    // The parent of the last group shown flattened: it and its ancestors are red.
    INode nodFlattenedParent_;
    std::int32_t lngErrorNumber_ = 0;
    std::string strErrorDescription_;

    bool bolProcessing_ = false;
    bool bolOperationInterupted_ = false;
    // The walk said where the parse stopped: a later failure of the same
    // parse does not say it again.
    bool bolParseStopReported_ = false;
};

}  // namespace quillmark
