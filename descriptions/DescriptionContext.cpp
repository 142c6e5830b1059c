/*
 * Carries one field's description from the builders' text into node records. Lines collect in
 * strPropertyBuffer, which belongs to nodCurrent; opening a child stores that text and starts an
 * empty buffer, and closing it stores the child's text and brings the parent's back.
 * childStoreModes_ is the stack of open children, and keptTexts_ runs beside it with the parents'
 * texts, sparing a read from the store. A deferred description takes a snapshot first, then ends
 * with either EndDeferredField or AbandonDeferredField.
 */
#include "descriptions/DescriptionContext.h"

#include <utility>

#include "codepages/OutputCodepage.h"
#include "decoder/ConcatText.h"
#include "descriptions/CaptionMarkup.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/ValueFormatters.h"

namespace quillmark {

using namespace PropertyMarker;

DescriptionContext::DescriptionContext(NodeTreeX& tree, NodeRecordStore& records, MessageSink& messageSink,
                                       const TextVariables& analysisTexts, Settings& processSettings,
                                       MeasurementUnits& measurementUnits, NumberSeparators numberSeparators)
    : nodeTreeStructure(tree),
      NodeRecords(records),
      messages(messageSink),
      texts(analysisTexts),
      settings(processSettings),
      units(measurementUnits),
      separators(std::move(numberSeparators))
{
    // Puts the group buffer into the state that StoreNodeRecord reads as no group text pending.
    strGroupBuffer.Clear();
}

std::string DescriptionContext::FormatNumber(const ElementValue& value, std::string_view pattern) const
{
    // The namespace must be spelled out, because the member of the same name hides the free
    // function. The wrappers below do so for the same reason.
    return quillmark::FormatNumber(value, pattern, separators);
}

std::string DescriptionContext::FormatNumber(std::int64_t value, std::string_view pattern) const
{
    return quillmark::FormatNumber(value, pattern, separators);
}

std::string DescriptionContext::PlainDecimal(const ElementValue& value) const
{
    return quillmark::PlainDecimal(value, separators);
}

std::string DescriptionContext::FormatMeasure(std::int32_t value, std::int32_t unitsPerInch) const
{
    return quillmark::FormatMeasure(value, unitsPerInch, settings.intDefaultMeasurement, texts, separators);
}

bool DescriptionContext::IsUnsetName(std::string_view name)
{
    if (name.empty() || name.front() == '\0')
        return true;
    // The cached text is tied to its code page, since lngOutputCodepage can change between calls.
    // The optional starts empty and so differs from any code page, which makes the first call fill
    // the cache.
    if (character255Codepage_ != lngOutputCodepage) {
        character255_ = OutputByteText(lngOutputCodepage, 0xFF);
        character255Codepage_ = lngOutputCodepage;
    }
    return name.starts_with(character255_);
}

void DescriptionContext::PropertyLine(std::string_view label, std::string_view value)
{
    AppendPropertyParts({strIndent, label, ": ", value, CRLF});
}

void DescriptionContext::LiteralTailLine(std::string_view label, std::string_view tail)
{
    AppendPropertyParts({strIndent, label, tail, CRLF});
}

void DescriptionContext::LinkLine(std::string_view label, std::string_view link)
{
    AppendPropertyParts({strIndent, label, ": ", LinkStart, link, LinkEnd, CRLF});
}

// The unknown text is built once, so the line and the message show the same wording. The colour
// codes go into the line only.
void DescriptionContext::ReportUnknownValueText(std::string_view linePrefix, std::string_view messagePrefix,
                                                std::string_view label, std::string_view valueText)
{
    const std::string unknown = ConcatText({Text(TextVariable::txtUnknown), " (", valueText, ")"});
    AppendPropertyParts({linePrefix, label, ": ", Red, unknown, Standard, CRLF});
    AddContentMessage(ConcatText({messagePrefix, label, ": ", unknown}));
    MarkNodeRed(nodCurrent);
}

void DescriptionContext::ReportUnknownValue(std::string_view label, const ElementValue& value)
{
    ReportUnknownValueText(strIndent, {}, label, PlainDecimal(value));
}

void DescriptionContext::AddContentMessage(std::string_view text)
{
    if (!bolReportsGiven)
        messages.addMessage(strMessageSource, strMessageSeverity, text, true);
}

DescriptionContext::TextDropped::TextDropped(DescriptionContext& context) : context_(context)
{
    // After the swap droppedText_ holds the real text. A second object created now would reset
    // exactly that buffer and lose it, which is why these objects must not be nested.
    context_.droppedText_.Reset();
    std::swap(context_.strPropertyBuffer, context_.droppedText_);
}

DescriptionContext::TextDropped::~TextDropped() { std::swap(context_.strPropertyBuffer, context_.droppedText_); }

INode DescriptionContext::AddNode(const INode& parent, std::string_view caption, std::int32_t image)
{
    const TreeItemId parentId = parent ? parent.ItemId() : TreeItemId{0};
    const INode node(nodeTreeStructure, nodeTreeStructure.Add(parentId, caption, image, image));
    // The record's index, stored as the node's data, is the link between tree and records;
    // ReloadPropertyBuffer also recognises a kept text by it.
    node.SetData(NodeRecords.Add());
    return node;
}

void DescriptionContext::StoreNodeRecord(std::int16_t mode) { StoreNodeRecord(mode, nullptr); }

// Both early returns also leave pending group text in place, so it waits for the next store that
// succeeds.
void DescriptionContext::StoreNodeRecord(std::int16_t mode, KeptText* kept)
{
    // Nothing written: every text written counts one character at least, so
    // this is the buffer at position 1, found without counting its characters.
    if (strPropertyBuffer.IsEmpty())
        return;
    NodeRecord* record = NodeRecords.OfNode(nodCurrent);
    if (record == nullptr)
        return;
    NodeRecords.SetText(*record, strPropertyBuffer.Text());
    // Taken after SetText, so that ref names the text just stored. ReloadPropertyBuffer compares
    // it later to see whether the record has changed since.
    if (kept != nullptr) {
        kept->record = nodCurrent.Data();
        kept->ref = record->strContent;
        kept->text.assign(strPropertyBuffer.Text());
    }
    // Positions in a file under 2 GB (larger ones are refused before the parse).
    record->lngStart = static_cast<std::int32_t>(lngSFStart);
    record->lngLength = lngSFLength;
    // With the field at 1000 and its first triplet at 1040, the part is 40 bytes long. A start of
    // 0 means no triplet was met, and the part is then the whole field.
    if (mode == 1) {
        record->lngPartStart = static_cast<std::int32_t>(lngSFStart);
        record->lngPartLength = lngFirstTripletStart > 0
                                    ? static_cast<std::int32_t>(lngFirstTripletStart - lngSFStart)
                                    : lngSFLength;
    } else if (mode == 2) {
        record->lngPartStart = static_cast<std::int32_t>(lngTripletStart);
        record->lngPartLength = lngTripletLength;
    }

    if (strGroupBuffer.IsCleared())
        return;
    const INode firstChild = nodCurrentGroup ? nodCurrentGroup.GetFirstChild() : INode{};
    const INode target = firstChild ? firstChild.GetNextSibling() : INode{};
    // Appends rather than sets, so the text the target already has is kept.
    if (NodeRecord* targetRecord = NodeRecords.OfNode(target))
        NodeRecords.AppendText(*targetRecord, strGroupBuffer.Text());
    strGroupBuffer.Clear();
}

// Leaves the current node, the field's range and the remembered colour elements alone. The spans
// are emptied because they view the element list of the previous record. The store modes and the
// kept count are cleared together, as they describe the same open children.
void DescriptionContext::ResetForField()
{
    strPropertyBuffer.Reset();
    strIndent.clear();
    bolChildOpen = false;
    nodClosedBegin = INode{};
    lngFirstTripletStart = 0;
    childStoreModes_.clear();
    keptCount_ = 0;
    intSFIExtItem = 0;
    intSFIExtTextItem = 0;
    intPaddingItem = 0;
    varGroupElementType = {};
    varGroupElementValue = {};
    bytGroupElementKind = {};
    bolContentChecked = false;
}

void DescriptionContext::ResetForFile()
{
    ResetForField();
    nodCurrent = INode{};
    nodCurrentGroup = INode{};
    lngSFStart = 0;
    lngSFLength = 0;
    strCurrentAcronym.clear();
    lngPageCount = 0;
    lngPageTags.clear();
    bolPageFound = false;
    bolInResourceGroup = false;
    nodBeginDocument = INode{};
    nodEndDocument = INode{};
}

void DescriptionContext::ReloadPropertyBuffer(const INode& node)
{
    strPropertyBuffer.Reset();
    const NodeRecord* record = NodeRecords.OfNode(node);
    if (record == nullptr)
        return;
    // The text last kept for the node, while its record still holds it.
    for (std::size_t index = keptCount_; index-- > 0;) {
        const KeptText& kept = keptTexts_[index];
        if (kept.record == node.Data()) {
            if (kept.ref == record->strContent) {
                AppendProperty(kept.text);
                return;
            }
            break;
        }
    }
    AppendProperty(NodeRecords.TextView(*record));
}

DescriptionContext::KeptText& DescriptionContext::NextKeptText()
{
    if (keptCount_ == keptTexts_.size())
        keptTexts_.emplace_back();
    KeptText& kept = keptTexts_[keptCount_++];
    // Forgets the node that used this slot before. StoreNodeRecord may return without filling the
    // slot, and an old index could then match a stale text.
    kept.record = 0;
    return kept;
}

INode DescriptionContext::OpenChildNode(std::string_view caption, std::int32_t image, std::int16_t storeMode)
{
    // Must come first: it needs the buffer before the reset, nodCurrent before it moves to the
    // child, and the mode of the node being left, before the child's mode is pushed.
    StoreAndKeepCurrentNode();
    bolChildOpen = true;
    strPropertyBuffer.Reset();
    nodCurrentGroup = nodCurrent;
    nodCurrent = AddNode(nodCurrentGroup, caption, image);
    childStoreModes_.push_back(storeMode);
    return nodCurrent;
}

void DescriptionContext::CloseChildNode()
{
    if (childStoreModes_.empty())
        return;
    // Stores while the child's mode is still on the stack; popping first would store the child
    // with its parent's mode.
    StoreCurrentNode();
    childStoreModes_.pop_back();
    nodCurrent = nodCurrentGroup;
    nodCurrentGroup = nodCurrent ? nodCurrent.Parent() : INode{};
    ReloadPropertyBuffer(nodCurrent);
    // The parent's kept text is taken up; a later store keeps its own.
    if (keptCount_ > childStoreModes_.size())
        keptCount_ = childStoreModes_.size();
}

void DescriptionContext::StoreCurrentNode() { StoreNodeRecord(CurrentStoreMode()); }

void DescriptionContext::StoreAndKeepCurrentNode() { StoreNodeRecord(CurrentStoreMode(), &NextKeptText()); }

void DescriptionContext::BeginDeferredField(const INode& node, bool bolGiven)
{
    deferredStart_.lngNodes = nodeTreeStructure.Count();
    deferredStart_.lngRecords = NodeRecords.lngNodeCount();
    deferredStart_.records.clear();
    // Copies the records of the node and of each ancestor, because describing the node can change
    // theirs too, for example when group text is appended.
    for (INode kept = node; kept; kept = kept.Parent()) {
        if (const NodeRecord* record = NodeRecords.OfNode(kept))
            deferredStart_.records.emplace_back(kept.Data(), *record);
    }
    // Comes before the reload, which would otherwise be wiped. It also empties the kept texts, so
    // the node's text is read from the store, and new lines are added after it.
    ResetForField();
    bolReportsGiven = bolGiven;
    nodCurrent = node;
    nodCurrentGroup = node ? node.Parent() : INode{};
    if (const NodeRecord* record = NodeRecords.OfNode(node)) {
        lngSFStart = record->lngStart;
        lngSFLength = record->lngLength;
    }
    ReloadPropertyBuffer(node);
}

// Expects each opened child to be closed again, so that nodCurrent is the node given to
// BeginDeferredField. SetText is used directly instead of StoreNodeRecord, so the record's byte
// ranges stay as the parse left them.
void DescriptionContext::EndDeferredField()
{
    if (NodeRecord* record = NodeRecords.OfNode(nodCurrent)) {
        NodeRecords.SetText(*record, strPropertyBuffer.Text());
        record->bolUnread = 0;
    }
}

// Cutting back to the counts taken at the start removes just the additions, as new nodes and
// records come after the existing ones. The saved records are then copied over the changed ones,
// and the reset drops the half-written text and open children.
void DescriptionContext::AbandonDeferredField()
{
    nodeTreeStructure.RemoveNodesAddedAfter(deferredStart_.lngNodes);
    NodeRecords.Truncate(deferredStart_.lngRecords);
    for (const auto& [index, record] : deferredStart_.records) {
        if (NodeRecord* now = NodeRecords.Find(index))
            *now = record;
    }
    ResetForField();
}

}  // namespace quillmark
