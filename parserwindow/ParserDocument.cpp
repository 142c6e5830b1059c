#include "parserwindow/ParserDocument.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <new>

#include "codepages/OutputCodepage.h"
#include "decoder/ConcatText.h"
#include "decoder/DecoderError.h"
#include "decoder/RecordStatus.h"
#include "descriptions/CaptionMarkup.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/RecordText.h"
#include "platform/os/RegularFile.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

using PropertyMarker::CRLF;
using enum TextVariable;

// Clears a flag when it goes out of scope, however the scope is left.
class FlagReset {
public:
    explicit FlagReset(bool& flag) : flag_(flag) {}
    ~FlagReset() { flag_ = false; }
    FlagReset(const FlagReset&) = delete;
    FlagReset& operator=(const FlagReset&) = delete;

private:
    bool& flag_;
};

}  // namespace

// ---- Set-up -------------------------------------------------------------------------

ParserDocument::ParserDocument(MessageSink& messages, CommandStates& commands, Settings& settings,
                               TextVariables& texts, MeasurementUnits& units, NumberSeparators separators)
    : messages_(messages),
      commands_(commands),
      settings_(settings),
      texts_(texts),
      units_(units),
      separators_(std::move(separators)),
      decoderFactory_([] { return std::make_unique<clsAFPFunctions>(); }),
      lngOutputCodepage_(SystemOutputCodepage()),
      context_(tree_, records_, messages, texts, settings, units, separators_),
      lookupContext_(tree_, records_, messages, texts, settings, lookupUnits_, separators_),
      windowControls_(*this),
      treeEvents_(*this)
{
    context_.windowControls = &windowControls_;
    context_.resourceSink = &resources_;
    tree_.AddListener(treeEvents_);
    SetOutputCodepage(lngOutputCodepage_);
}

void ParserDocument::SetOutputCodepage(std::int32_t lngOutputCodepage)
{
    lngOutputCodepage_ = lngOutputCodepage;
    context_.lngOutputCodepage = lngOutputCodepage;
    lookupContext_.lngOutputCodepage = lngOutputCodepage;
}

void ParserDocument::DocumentControls::EnableToolbarButton(std::string_view strKey)
{
    document_.commands_.SetCommandEnabled(strKey, true);
}

void ParserDocument::DocumentControls::ShowPreview() { document_.view().ShowPreview(); }

ParserDocument::~ParserDocument() { tree_.RemoveListener(treeEvents_); }

void ParserDocument::SetDecoderFactory(DecoderFactory factory)
{
    decoderFactory_ = std::move(factory);
    lookupDecoder_.reset();
    bolLookupFileOpen_ = false;
}

// ---- Records ------------------------------------------------------------------------

const NodeRecord* ParserDocument::RecordOf(TreeItemId lngItemId) const
{
    if (!tree_.Contains(lngItemId))
        return nullptr;
    return records_.Find(tree_.Data(lngItemId));
}

std::int32_t ParserDocument::GetNodeContents_lngLength(std::int32_t lngNodeCode) const
{
    const NodeRecord* record = records_.Find(lngNodeCode);
    return record != nullptr ? record->lngLength : 0;
}

bool ParserDocument::GetNodeContents_bolUnread(std::int32_t lngNodeCode) const
{
    const NodeRecord* record = records_.Find(lngNodeCode);
    return record != nullptr && record->bolUnread != 0;
}

std::string ParserDocument::GetNodeContents_strContent(std::int32_t lngNodeCode) const
{
    return records_.Text(lngNodeCode);
}

std::string ParserDocument::TextOf(TreeItemId lngItemId) const { return records_.Text(RecordOf(lngItemId)); }

// ---- The parse ------------------------------------------------------------------------

bool ParserDocument::ProcessAFPFile(const std::string& strFilename)
{
    if (bolProcessing_)
        return false;
    bolParseStopReported_ = false;
    try {
        return ParseFile(strFilename);
    } catch (const std::exception& failure) {
        // Whatever the parse did not expect outside the walk over the fields
        // (out of memory, mostly) ends it as in the walk.
        EndStoppedParse(FailureText(texts_, failure));
        return false;
    }
}

bool ParserDocument::ParseFile(const std::string& strFilename)
{
    ResetForParse(strFilename);
    bolProcessing_ = true;
    const FlagReset processing(bolProcessing_);
    // The analysis texts name the page letter of the counts, which a file
    // that cannot be opened shows too.
    texts_.AnalysingTexts(settings_.intTechnicalEnglish == 1 ? std::int16_t{1} : settings_.intLanguage,
                          settings_.intLanguage);

    if (!CheckFileBeforeOpening()) {
        bolProcessing_ = false;
        view().UnloadWindow();
        return false;
    }
    settings_.strFolderColorHex = FolderColorHex(settings_.lngFolderColor);

    AFPRecord_ = NewDecoder();
    std::int16_t intStatus = 0;
    AFPRecord_->OpenAFPFile(intStatus);

    bool result = false;
    if ((intStatus & StatusError) != 0) {
        ShowDecoderFailure();
    } else if (AFPRecord_->Elements().GetInteger("FileSize") >= kFileSizeLimit) {
        // A file that grew past the limit between the check and the opening:
        // refused as well (the node records keep 32-bit positions).
        ShowOpenFailure(texts_[txtFileTooBig], texts_[txtFilesOver2GBAreNotSupported]);
    } else {
        const ElementList& framing = AFPRecord_->Elements();
        framing_.lngFileSize = framing.GetInteger("FileSize");
        framing_.intRDWLength = static_cast<std::int16_t>(framing.GetLong("RDW"));
        framing_.int5AByte = static_cast<std::int16_t>(framing.GetLong("5AByte"));
        framing_.strLinefeed = framing.GetString("Linefeed");
        context_.lngSFStart = framing_.intRDWLength + framing_.int5AByte + 1;
        AddRootNode();

        tree_.BeginUpdate();
        view().ParseStarted(framing_.lngFileSize);
        ShowLongOperation(true);
        result = Walk();
        FinishWalk();
    }

    AFPRecord_->CloseAFPFile();
    // Deferred detail is read by a decoder of its own: the parse's read window goes.
    AFPRecord_.reset();
    // The resources registered up to the end of the walk, however it ended,
    // go to the top of the tree; nothing when the file could not be opened.
    tree_.BeginUpdate();
    resources_.AddToTree(context_, nodRoot_);
    tree_.EndUpdate();
    bolProcessing_ = false;
    ShowMessagesOfParse();
    return result;
}

void ParserDocument::ShowMessagesOfParse()
{
    if (messages_.hasMessages()) {
        commands_.SetCommandEnabled(tlbMessages, true);
        if (settings_.intMessageWindow == 1)
            messages_.ShowWithBeep();
    }
}

void ParserDocument::ResetForParse(const std::string& strFilename)
{
    RedirectCloseAFPFile();
    lookupDecoder_.reset();
    tree_.Clear();
    records_.Clear();
    deferredFields_.clear();
    deferredStates_.clear();
    fileStamp_.reset();
    context_.ResetForFile();
    resources_.Clear();
    strAFPFilename_ = strFilename;
    framing_ = FileFraming{};
    nodRoot_ = INode{};
    lngProcessedBytes_ = 0;
    lngNextProgressUpdate_ = 0;
    lngSFCount_ = 0;
    limitGroups_.clear();
    nodFlattenedParent_ = INode{};
    lngErrorNumber_ = 0;
    strErrorDescription_.clear();
    bolOperationInterupted_ = false;
}

bool ParserDocument::CheckFileBeforeOpening()
{
    if (KindOfPath(strAFPFilename_) == PathKind::Other) {
        ShowOpenFailure(texts_[txtNotARegularFile], texts_[txtOnlyRegularFilesAreRead]);
        return false;
    }
    const std::optional<FileStamp> stamp = FileStamp::Of(strAFPFilename_);
    if (!stamp) {
        ShowOpenFailure(texts_[txtFileDoesNotExist], "");
        return false;
    }
    // Sizes are 64-bit: a file of 4 GB and more is not taken for a small one.
    if (stamp->lngSize >= kFileSizeLimit) {
        ShowOpenFailure(texts_[txtFileTooBig], texts_[txtFilesOver2GBAreNotSupported]);
        return false;
    }
    // The state that the deferred detail will be read from.
    fileStamp_ = stamp;
    return true;
}

void ParserDocument::ShowOpenFailure(std::string_view strError, std::string_view strDescription)
{
    // The file was not opened: the counts of the window say what it holds,
    // nothing, already while the box says why.
    view().ParseEnded(Progress(0));
    ShowFailureText(strError, strDescription);
}

void ParserDocument::ShowFailureText(std::string_view strError, std::string_view strDescription)
{
    view().ShowFailureBox(FileCouldNotBeOpenedText(texts_, strAFPFilename_, strError, strDescription, "\n"));
}

void ParserDocument::ShowDecoderFailure()
{
    const ElementList& elements = AFPRecord_->Elements();
    lngErrorNumber_ = elements.GetLong("ErrorNumber");
    strErrorDescription_ = elements.GetString("ErrorDescription");
    ShowOpenFailure(std::to_string(lngErrorNumber_), strErrorDescription_);
}

void ParserDocument::ShowReadFailure()
{
    const ElementList& elements = AFPRecord_->Elements();
    lngErrorNumber_ = elements.GetLong("ErrorNumber");
    strErrorDescription_ = elements.GetString("ErrorDescription");
    // A file that ended early or changed under the walk was opened and read:
    // it is not said to be one that could not be opened.
    if (lngErrorNumber_ == decoder_error::kPastEndOfFile) {
        view().ShowFailureBox(FileChangedWhileReadText(texts_, strAFPFilename_, texts_[txtFileEndedEarly],
                                                       texts_[txtFileBecameShorterReload], "\n"));
        return;
    }
    if (!SameContent(fileStamp_, FileStamp::Of(strAFPFilename_))) {
        view().ShowFailureBox(
            FileChangedWhileReadText(texts_, strAFPFilename_, texts_[txtFileHasChanged],
                                     texts_[txtFileChangedWhileReadReload], "\n"));
        return;
    }
    ShowFailureText(std::to_string(lngErrorNumber_), strErrorDescription_);
}

std::unique_ptr<clsAFPFunctions> ParserDocument::NewDecoder() const
{
    std::unique_ptr<clsAFPFunctions> decoder = decoderFactory_();
    decoder->InitializeProcessing2(strAFPFilename_, settings_.lngCodepage, settings_.lngCodepageNOP,
                                   settings_.lngCodepageTLE, lngOutputCodepage_, settings_.lngCodePageAutoDetect);
    return decoder;
}

void ParserDocument::AddRootNode()
{
    const std::string caption = std::filesystem::path(strAFPFilename_).filename().string();
    nodRoot_ = context_.AddNode(INode{}, caption, DescriptionContext::kImageClosedFolder);
    context_.nodCurrent = nodRoot_;
    context_.nodCurrentGroup = nodRoot_;
    if (NodeRecord* record = records_.OfNode(nodRoot_))
        records_.SetText(*record, RootNodeText(texts_, separators_, strAFPFilename_, framing_));
}

bool ParserDocument::Walk()
{
    clsAFPFunctions& decoder = *AFPRecord_;
    std::int16_t intStatus = 0;
    std::int64_t lngDescribed = 0;
    lngNextProgressUpdate_ = kProgressStep;
    try {
        decoder.GetNextRecord(intStatus, lngProcessedBytes_, false);
        lngSFCount_ = intStatus == StatusRecord ? 1 : 0;
        while (intStatus != StatusEndOfFile && (intStatus & StatusError) == 0 && !bolOperationInterupted_) {
            if (lngProcessedBytes_ > lngNextProgressUpdate_)
                ReportProgress();
            context_.ResetForField();
            decoder.AnalyzeRecord(intStatus);
            if (IsStructuredFieldStatus(intStatus))
                DescribeField(intStatus);
            ++lngDescribed;
            decoder.GetNextRecord(intStatus, lngProcessedBytes_, false);
            if (intStatus == StatusRecord)
                ++lngSFCount_;
        }
    } catch (const std::exception& failure) {
        // Whatever the walk did not expect ends it; the nodes so far stay.
        lngSFCount_ = lngDescribed;
        bolOperationInterupted_ = true;
        ReportProcessingStopped(lngProcessedBytes_, FailureText(texts_, failure));
        bolParseStopReported_ = true;
        return false;
    }
    lngSFCount_ = lngDescribed;
    if ((intStatus & StatusError) != 0) {
        ShowReadFailure();
        bolOperationInterupted_ = true;
        return false;
    }
    return true;
}

void ParserDocument::ReportProcessingStopped(std::int64_t lngByte, std::string_view strFailure) noexcept
{
    try {
        messages_.addMessage(strGeneralSource, "E",
                             ProcessingStoppedText(texts_, separators_, lngByte, strFailure, CRLF), true);
    } catch (...) {
        // Not even the message can be made: the result of the parse or the
        // dump says that it stopped.
    }
}

void ParserDocument::EndStoppedParse(std::string_view strFailure) noexcept
{
    bolOperationInterupted_ = true;
    AFPRecord_.reset();
    // The tree is painted again and the window shows no running parse,
    // however far the end of the parse came. (Each EndUpdate counts down
    // before it tells the view.)
    while (tree_.Updating()) {
        try {
            tree_.EndUpdate();
        } catch (...) {
        }
    }
    try {
        ShowLongOperation(false);
        view().ParseEnded(Progress(lngSFCount_));
    } catch (...) {
    }
    if (!bolParseStopReported_)
        ReportProcessingStopped(lngProcessedBytes_, strFailure);
    try {
        ShowMessagesOfParse();
    } catch (...) {
    }
}

void ParserDocument::ReportProgress()
{
    // Between the steps that the view shows, the tree stays in its update:
    // the yield then has nothing new to paint.
    const bool bolShown = view().ProgressDue();
    if (bolShown) {
        tree_.EndUpdate();
        view().ParseProgressed(Progress(lngSFCount_));
    }
    view().YieldToInterface();
    lngNextProgressUpdate_ = lngProcessedBytes_ + kProgressStep;
    if (bolShown)
        tree_.BeginUpdate();
}

ParseProgress ParserDocument::Progress(std::int64_t lngFieldCount) const
{
    ParseProgress progress;
    progress.lngProcessedBytes = lngProcessedBytes_;
    progress.lngFileSize = framing_.lngFileSize;
    progress.lngSFCount = lngFieldCount;
    progress.lngPageCount = lngPageCount();
    progress.strSFCount = SFCountLabel(lngFieldCount, separators_);
    progress.strPageCount = PageCountLabel(progress.lngPageCount, texts_, separators_);
    return progress;
}

void ParserDocument::DescribeField(std::int16_t intStatus)
{
    // The segment bit changes neither the nesting nor the description.
    const auto kind = static_cast<std::int16_t>(intStatus & ~StatusSegmented);
    const INode group = context_.nodCurrentGroup;
    INode leaf;
    INode flattened;
    if (kind == StatusBeginSF) {
        // Past the nesting limit a group's folder stands in the group open at
        // the limit's level, after what is there: the tree keeps the file's
        // order, and that group goes on after the folder.
        const bool bolPastLimit = !limitGroups_.empty();
        const INode folder = context_.AddNode(bolPastLimit ? INode(tree_, limitGroups_.front()) : group, "",
                                              DescriptionContext::kImageClosedFolder);
        leaf = context_.AddNode(folder, "", DescriptionContext::kImageField);
        context_.nodCurrentGroup = folder;
        if (bolPastLimit || folder.Level() == kNestingLimit)
            limitGroups_.push_back(folder.ItemId());
        if (bolPastLimit)
            flattened = folder;
    } else {
        leaf = context_.AddNode(group, "", DescriptionContext::kImageField);
        // An End field closes the innermost open group, whose folder it may not stand in.
        if (kind == StatusEndSF && !limitGroups_.empty() && limitGroups_.back() != group.ItemId())
            context_.nodClosedBegin = INode(tree_, limitGroups_.back()).GetFirstChild();
    }
    context_.nodCurrent = leaf;
    // The field's kind, known to the extraction whatever its caption shows.
    if (NodeRecord* record = records_.OfNode(leaf))
        record->intSFTypeCategory = AFPRecord_->RecordTypeAndCategory();

    const ElementList& elements = AFPRecord_->Elements();
    // The units in force before the field: its deferred part is described
    // with them, while the parse's check of its content may change them.
    const MeasurementUnits unitsBefore = units_;
    // The segment bit cleared: a segmented Begin field's folder gets its caption too.
    BuildRecordText(context_, elements, kind);
    context_.nodClosedBegin = INode{};

    if (context_.bolChildOpen) {
        context_.ReloadPropertyBuffer(context_.nodCurrent);
        context_.bolChildOpen = false;
    }
    AppendClosingNotes(elements);
    context_.StoreNodeRecord(DescriptionContext::kStoreField);
    RememberDeferredField(leaf, unitsBefore);
    if (flattened)
        ShowFlattened(flattened);

    if (kind != StatusEndSF)
        return;
    if (!limitGroups_.empty()) {
        const INode closed(tree_, limitGroups_.back());
        limitGroups_.pop_back();
        context_.nodCurrent = closed;
        context_.nodCurrentGroup = limitGroups_.empty() ? closed.Parent() : INode(tree_, limitGroups_.front());
    } else if (context_.nodCurrentGroup != nodRoot_) {
        context_.nodCurrent = context_.nodCurrentGroup;
        context_.nodCurrentGroup = context_.nodCurrentGroup.Parent();
    }
}

void ParserDocument::ShowFlattened(const INode& folder)
{
    // The folders placed in one group at the limit's level share their
    // ancestors: those are made red once.
    if (folder.Parent() == nodFlattenedParent_) {
        folder.SetText(RedCaption(folder.Text()));
        return;
    }
    MarkNodeRed(folder);
    if (!nodFlattenedParent_) {
        // Groups nested deeper than the limit stand side by side one level
        // below the group at the limit.
        const std::string strLimit = FormatNumber(std::int64_t{kNestingLimit}, "#,##0", separators_);
        const std::string strPlaced = FormatNumber(std::int64_t{kNestingLimit} + 1, "#,##0", separators_);
        const std::string_view values[] = {strLimit, strPlaced};
        messages_.addMessage(strStructureSource, "W",
                             FillPlaceholders(texts_[TextVariable::txtNestingShownFlattened], values, CRLF), true);
    }
    nodFlattenedParent_ = folder.Parent();
}

void ParserDocument::AppendClosingNotes(const ElementList& elements)
{
    using enum TextVariable;
    DescriptionContext& c = context_;
    // The builders recorded the 1-based indexes of the elements.
    const auto element = [&elements](std::int32_t item) -> const ElementValue& {
        return elements.Value(static_cast<std::size_t>(item - 1));
    };
    if (c.intSFIExtItem > 0) {
        c.AppendProperty(ConcatText(
            {CRLF, c.strIndent,
             clsSillyFunctions::ChangeString(c.Text(txtThisRecordContainsExtendedInformation), "%1",
                                             c.FormatNumber(element(c.intSFIExtItem), "###,###,##0")),
             CRLF, c.strIndent, c.Text(txtContent), ": \"", c.PlainDecimal(element(c.intSFIExtTextItem)), "\"",
             CRLF}));
    }
    if (c.intPaddingItem > 0) {
        c.AppendProperty(ConcatText(
            {CRLF, c.strIndent,
             clsSillyFunctions::ChangeString(c.Text(txtThisRecordContainsPaddingBytes), "%1",
                                             c.FormatNumber(element(c.intPaddingItem), "###,###,##0")),
             CRLF}));
    }
}

void ParserDocument::RememberDeferredField(const INode& node, const MeasurementUnits& units)
{
    const NodeRecord* record = records_.OfNode(node);
    if (record == nullptr || record->bolUnread == 0)
        return;
    DeferredState state{AFPRecord_->FramedContext(), units};
    if (deferredStates_.empty() || deferredStates_.back() != state)
        deferredStates_.push_back(state);
    DeferredField field{node.Data(), node.ItemId()};
    field.intState = static_cast<std::uint32_t>(deferredStates_.size() - 1);
    field.bolReportsGiven = context_.bolContentChecked ? 1 : 0;
    deferredFields_.push_back(field);
}

void ParserDocument::FinishWalk()
{
    ShowLongOperation(false);
    view().ParseEnded(Progress(lngSFCount_));
    tree_.EndUpdate();
    nodRoot_.SetSelected(true);
    nodRoot_.SetExpanded(true);
    view().FocusTree();
    view().ShowSelection(tree_.Selected());

    // A walk that ended inside a group that was never closed.
    if (!bolOperationInterupted_ && context_.nodCurrent && context_.nodCurrent.Level() > 1)
        messages_.addMessage(strStructureSource, "E", texts_[TextVariable::txtThisFileSeemsToBe], true);
    // A file in which the decoder found nothing: say why the tree is empty.
    if (!bolOperationInterupted_ && lngSFCount_ == 0)
        messages_.addMessage(strStructureSource, "E", texts_[TextVariable::txtNoStructuredFieldFound], true);
}

void ParserDocument::ShowLongOperation(bool bolRunning)
{
    view().SetCancelVisible(bolRunning);
    commands_.SetCommandEnabled(tlbCancel, bolRunning);
    commands_.SetCommandEnabled(tlbReload, !bolRunning);
    commands_.SetCommandEnabled(mnuFileReload, !bolRunning);
}

// ---- Busy and cancel ---------------------------------------------------------------------

bool ParserDocument::QueryUnload()
{
    bolOperationInterupted_ = true;
    return bolProcessing_;
}

ParserDocument::LongOperation::LongOperation(ParserDocument& document) : document_(&document)
{
    document.bolProcessing_ = true;
    document.bolOperationInterupted_ = false;
    document.ShowLongOperation(true);
}

ParserDocument::LongOperation::~LongOperation()
{
    if (document_ == nullptr)
        return;
    document_->bolProcessing_ = false;
    try {
        document_->ShowLongOperation(false);
    } catch (...) {
        // Out of memory in the window's controls: the document is free again all the same.
    }
}

std::optional<ParserDocument::LongOperation> ParserDocument::BeginLongOperation()
{
    if (bolProcessing_)
        return std::nullopt;
    return LongOperation(*this);
}

// ---- Selection and deferred detail -----------------------------------------------------------

NodeSelection ParserDocument::SelectNode(TreeItemId lngItemId)
{
    NodeSelection selection;
    if (!tree_.Contains(lngItemId))
        return selection;
    selection.lngItemId = lngItemId;
    try {
        // A lookup that runs out of memory is said below, once with the rest.
        if (GetNodeContents_bolUnread(tree_.Data(lngItemId)))
            DecodeDeferredField(lngItemId, true, nullptr);
        if (const NodeRecord* record = RecordOf(lngItemId)) {
            selection.lngNodeCode = tree_.Data(lngItemId);
            selection.record = *record;
            selection.strContent = records_.Text(record);
            selection.lngHexNodeCode = record->lngStart != 0 ? selection.lngNodeCode : 0;
        }
    } catch (const std::bad_alloc& failure) {
        // The node stays selected, with nothing to show.
        ReportStoppedAtNode(lngItemId, failure);
        selection = NodeSelection{};
        selection.lngItemId = lngItemId;
        return selection;
    }
    selection.lngPage = PageOfNode(lngItemId);
    return selection;
}

void ParserDocument::ReportStoppedAtNode(TreeItemId lngItemId, const std::exception& failure) noexcept
{
    const NodeRecord* record = RecordOf(lngItemId);
    ReportProcessingStopped(record != nullptr ? record->lngStart : 0, FailureText(texts_, failure));
}

std::int32_t ParserDocument::PageOfNode(TreeItemId lngItemId) const
{
    const std::span<const std::int32_t> tags = lngPageTags();
    if (tags.empty() || !tree_.Contains(lngItemId))
        return 0;
    // Tags grow in creation order, so the pages that end before the node are
    // those whose End Page tag is below the node's.
    const std::int32_t tag = tree_.UniqueTag(lngItemId);
    const auto pagesBefore = static_cast<std::int32_t>(std::lower_bound(tags.begin(), tags.end(), tag) - tags.begin());
    return pagesBefore == static_cast<std::int32_t>(tags.size()) ? 0 : pagesBefore + 1;
}

std::optional<std::size_t> ParserDocument::DeferredFieldIndex(std::int32_t lngNodeCode) const
{
    const auto found = std::lower_bound(deferredFields_.begin(), deferredFields_.end(), lngNodeCode,
                                        [](const DeferredField& field, std::int32_t code) { return field.lngNodeCode < code; });
    if (found == deferredFields_.end() || found->lngNodeCode != lngNodeCode)
        return std::nullopt;
    return static_cast<std::size_t>(found - deferredFields_.begin());
}

const ParserDocument::DeferredField* ParserDocument::FindDeferredField(std::int32_t lngNodeCode) const
{
    const std::optional<std::size_t> index = DeferredFieldIndex(lngNodeCode);
    return index ? &deferredFields_[*index] : nullptr;
}

bool ParserDocument::FileUnchanged()
{
    const std::optional<FileStamp> now = FileStamp::Of(strAFPFilename_);
    if (!now) {
        if (KindOfPath(strAFPFilename_) == PathKind::Other)
            ReportLookupFailure(texts_[txtNotARegularFile], texts_[txtOnlyRegularFilesAreRead]);
        else
            ReportLookupFailure(texts_[txtFileDoesNotExist], "");
        return false;
    }
    if (!SameContent(fileStamp_, now)) {
        ReportLookupFailure(texts_[txtFileHasChanged], texts_[txtFileChangedAfterReadReload]);
        return false;
    }
    lastStampCheck_ = std::chrono::steady_clock::now();
    return true;
}

bool ParserDocument::FileUnchangedLately()
{
    // A long operation (the dump, find) reads field after field through one
    // handle: between two yields to the interface it looks at the file's state
    // at most ten times a second instead of at every field. A field whose
    // length changed is still caught when it is read.
    constexpr auto kStampCheckInterval = std::chrono::milliseconds(100);
    if (bolProcessing_ && bolLookupFileOpen_ && std::chrono::steady_clock::now() - lastStampCheck_ < kStampCheckInterval)
        return true;
    return FileUnchanged();
}

void ParserDocument::ReportLookupFailure(std::string_view strError, std::string_view strDescription)
{
    strLookupFailure_ = FailureReasonText(texts_, strError, strDescription);
    messages_.addMessage(strGeneralSource, "E",
                         FileCouldNotBeOpenedText(texts_, strAFPFilename_, strError, strDescription, CRLF), true);
}

clsAFPFunctions& ParserDocument::LookupDecoder()
{
    if (!lookupDecoder_)
        lookupDecoder_ = NewDecoder();
    return *lookupDecoder_;
}

bool ParserDocument::OpenLookupFile()
{
    try {
        LookupDecoder().OpenAFPFileRandom();
    } catch (const DecoderError& error) {
        ReportLookupFailure(std::to_string(error.number()), error.what());
        return false;
    }
    bolLookupFileOpen_ = true;
    return true;
}

bool ParserDocument::RedirectOpenAFPFileRandom()
{
    if (bolLookupFileOpen_)
        return true;
    return FileUnchanged() && OpenLookupFile();
}

void ParserDocument::RedirectCloseAFPFile()
{
    if (bolLookupFileOpen_ && lookupDecoder_)
        lookupDecoder_->CloseAFPFile();
    bolLookupFileOpen_ = false;
    ForgetStampCheck();
}

void ParserDocument::RememberFileState() { fileStamp_ = FileStamp::Of(strAFPFilename_); }

bool ParserDocument::LookupMissingData(TreeItemId lngItemId)
{
    try {
        return DecodeDeferredField(lngItemId, true, nullptr);
    } catch (const std::bad_alloc& failure) {
        ReportStoppedAtNode(lngItemId, failure);
        return false;
    }
}

bool ParserDocument::DecodeDeferredField(TreeItemId lngItemId, bool bolKeep, bool* bolLeft)
{
    if (bolLeft != nullptr)
        *bolLeft = false;
    if (!tree_.Contains(lngItemId))
        return false;
    const INode node(tree_, lngItemId);
    const std::int32_t code = node.Data();
    const NodeRecord* record = records_.Find(code);
    const DeferredField* field = FindDeferredField(code);
    if (record == nullptr || record->bolUnread == 0 || field == nullptr)
        return false;
    const DeferredState* deferred = &deferredStates_[field->intState];

    // The file may have changed, also while the handle stayed open.
    if (!FileUnchangedLately())
        return false;
    const bool openedHere = !bolLookupFileOpen_;
    if (openedHere && !OpenLookupFile())
        return false;

    bool decoded = false;
    clsAFPFunctions& decoder = LookupDecoder();
    try {
        if (!decoder.AnalyzeDeferredField(deferred->context, record->lngStart, record->lngLength)) {
            ReportLookupFailure(texts_[txtFileHasChanged], texts_[txtFileChangedAfterReadReload]);
        } else {
            lookupUnits_ = deferred->units;
            lookupContext_.BeginDeferredField(node, field->bolReportsGiven != 0);
            try {
                BuildRecordText(lookupContext_, decoder.Elements(), StatusRecord);
                // A text that opened child nodes is kept in any case: they hold parts of it.
                if (bolKeep || bolLeft == nullptr || lookupContext_.bolChildOpen ||
                    lookupContext_.nodCurrent != node) {
                    lookupContext_.EndDeferredField();
                } else {
                    strDumpDetail_.assign(lookupContext_.strPropertyBuffer.Text());
                    *bolLeft = true;
                }
            } catch (...) {
                // The field adds its children completely or not at all.
                lookupContext_.AbandonDeferredField();
                throw;
            }
            decoded = true;
        }
    } catch (const DecoderError& error) {
        // The file became shorter after the look at its state above.
        if (error.number() == decoder_error::kPastEndOfFile)
            ReportLookupFailure(texts_[txtFileHasChanged], texts_[txtFileChangedAfterReadReload]);
        else
            ReportLookupFailure(std::to_string(error.number()), error.what());
    } catch (const std::bad_alloc&) {
        // Out of memory is no failure of the file: the caller says where it stopped.
        decoder.ClearCollections();
        if (openedHere)
            RedirectCloseAFPFile();
        throw;
    } catch (const std::exception& error) {
        ReportLookupFailure(texts_[txtError], error.what());
    }
    decoder.ClearCollections();
    if (openedHere)
        RedirectCloseAFPFile();
    return decoded;
}

}  // namespace quillmark
