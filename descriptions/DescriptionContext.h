// What the description builders work through while one structured field of a
// parser window is described: the window's structure tree and node records,
// the messages sink, the texts, the settings and measurement bases, the number
// separators, the window's resource index and controls, and the window's
// description state (the property and group buffers, the line prefix, the
// current node and group, the field's and the current triplet's byte ranges,
// the acronym last met, the pages and groups of the file).
//
// The parser window owns one context for its whole life and hands it to the
// builders; tests build one over a tree, a record store, a message sink and
// texts of their own. The context holds references to the services, which
// must outlive it. Everything runs on one thread.
//
// The parse loop around each structured field:
//   ResetForField(); nodCurrent = the field's node; nodCurrentGroup = its group;
//   BuildRecordText(context, elements, status);
//     (describes the field; hands elements it does not describe itself to
//      BuildTripletText; child nodes open and close through OpenChildNode and
//      CloseChildNode, so afterwards the buffer holds the whole text of the
//      field's own node, lines written after its children included)
//   (closing lines: the extension and padding notes) StoreNodeRecord(1);
//   after an End field: back to the group's parent.
// Reloading the field's stored text after the walk when bolChildOpen is set
// gives the same text: the walk stores it before it returns.
//
// The deferred detail of a node ("Unread"):
//   BeginDeferredField(node); BuildRecordText(context, elements, StatusRecord);
//   EndDeferredField();
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/ElementValue.h"
#include "descriptions/ColorSpecificationText.h"
#include "descriptions/MeasurementUnits.h"
#include "descriptions/NodeRecordStore.h"
#include "descriptions/NumberFormat.h"
#include "descriptions/TextBuffer.h"
#include "platform/nodetree/INode.h"
#include "platform/nodetree/NodeTreeX.h"
#include "settings/MessageSink.h"
#include "settings/Settings.h"
#include "settings/vocabulary/TextVariable.h"
#include "settings/vocabulary/TextVariables.h"

namespace quillmark {

class ResourceSink;
class WindowControls;

class DescriptionContext {
public:
    // Size of the property and group buffers: text occupies at most one
    // position less.
    static constexpr std::int32_t kPropertyBufferSize = 65'536;
    // Image indexes of the tree's image list.
    static constexpr std::int32_t kImageClosedFolder = 0;
    static constexpr std::int32_t kImageOpenFolder = 1;
    static constexpr std::int32_t kImageField = 2;
    static constexpr std::int32_t kImageTriplet = 3;
    // How StoreNodeRecord keeps a node's part of the field: 1 the field up to
    // its first triplet, 2 the current triplet, any other mode leaves it.
    static constexpr std::int16_t kStoreField = 1;
    static constexpr std::int16_t kStoreTriplet = 2;
    static constexpr std::int16_t kStoreTextOnly = 0;
    // Source and severity of the builders' messages.
    static constexpr std::string_view strMessageSource = "Content";
    static constexpr std::string_view strMessageSeverity = "E";

    DescriptionContext(NodeTreeX& tree, NodeRecordStore& records, MessageSink& messages, const TextVariables& texts,
                       Settings& settings, MeasurementUnits& units,
                       NumberSeparators separators = UserNumberSeparators());
    DescriptionContext(const DescriptionContext&) = delete;
    DescriptionContext& operator=(const DescriptionContext&) = delete;

    // ---- Services ----
    NodeTreeX& nodeTreeStructure;
    NodeRecordStore& NodeRecords;
    MessageSink& messages;
    // The analysis texts selected for the file (AnalysingTexts).
    const TextVariables& texts;
    Settings& settings;
    MeasurementUnits& units;
    NumberSeparators separators;
    // The window's resource index and controls; with none, resources are not
    // registered and nothing is enabled or shown.
    ResourceSink* resourceSink = nullptr;
    WindowControls* windowControls = nullptr;
    // The code page of the decoder's text: a name whose first character is the
    // character 255 of this code page (like one that begins with U+0000) is not set.
    std::int32_t lngOutputCodepage = 1252;

    // ---- Description state of the window ----
    TextBuffer strPropertyBuffer{kPropertyBufferSize};
    // Text of the colour-resource builder for another node of the current
    // group; cleared (not pending) until that builder resets it.
    TextBuffer strGroupBuffer{kPropertyBufferSize};
    // One TAB per open nesting level.
    std::string strIndent;
    // The node being described, and the node that receives new children.
    INode nodCurrent;
    INode nodCurrentGroup;
    // The Begin field that the End field being described closes, where that
    // is not the first node of the End field's group (groups nested deeper
    // than the tree shows stand side by side); empty otherwise.
    INode nodClosedBegin;
    std::int64_t lngSFStart = 0;
    std::int32_t lngSFLength = 0;
    std::int64_t lngTripletStart = 0;
    std::int32_t lngTripletLength = 0;
    // Start of the field's first triplet; 0 until a child node is opened.
    std::int64_t lngFirstTripletStart = 0;
    // A triplet or repetition child was opened for the field, and the field's
    // own text was stored.
    bool bolChildOpen = false;
    // The colour elements that BuildTripletText remembers until the second
    // element of their pair arrives; kept from one field to the next.
    ColorSpecificationText objTripletColors{ColorBuilder::Triplet};
    // The bar code type of the last "BCType", which the modifiers after it
    // are read against; kept for the window's life.
    std::uint8_t bytBarcodeType = 0;
    // Drawing orders are described on demand, but the parse checks them
    // (CheckDrawingOrders) and gives their reports: the messages and red
    // marks of values outside their tables.
    // The parse's check of the field being described ran (cleared for each field).
    bool bolContentChecked = false;
    // The content being described on demand had its reports given by the
    // parse: its messages are not added again, and its red marks are the
    // same marks again (set by BeginDeferredField).
    bool bolReportsGiven = false;

    // ---- The record being described ----
    // 1-based indexes into the record's element list of the "SFIExt",
    // "SFIExtText" and "Padding" elements (for the closing notes) and of the
    // last "MMCKeyword" element; 0 = none.
    std::int32_t intSFIExtItem = 0;
    std::int32_t intSFIExtTextItem = 0;
    std::int32_t intPaddingItem = 0;
    std::int32_t intMMCKeywordItem = 0;
    // The value of the last "NodeText" met; kept from field to field.
    std::string strCurrentAcronym;
    // The repeating group handed to a sub-builder: its names and its values
    // (index 0 unused), views into the record's element list that are valid
    // while the builder runs.
    std::span<const std::string> varGroupElementType;
    std::span<const ElementValue> varGroupElementValue;
    // In place of the names, the kinds (OrderCheck) of the values of the
    // drawing orders that the parse's check reads ("OrderCheckType").
    std::span<const std::uint8_t> bytGroupElementKind;

    // ---- Pages and groups of the file ----
    std::int32_t lngPageCount = 0;
    // The unique tag of the End Page node of each finished page, the first page first.
    std::vector<std::int32_t> lngPageTags;
    // The preview button was enabled for this window.
    bool bolPageFound = false;
    // From a Begin Resource Group to the next Begin Document.
    bool bolInResourceGroup = false;
    // The leaves of the last Begin Document and End Document fields.
    INode nodBeginDocument;
    INode nodEndDocument;

    // ---- Texts and numbers ----
    // True when a name from the file names nothing: empty, or beginning with
    // U+0000 or with the character 255 of lngOutputCodepage (the decoder's
    // text of names made of X'00' or X'FF' bytes).
    bool IsUnsetName(std::string_view name);
    std::string_view Text(TextVariable variable) const { return texts[variable]; }
    std::string FormatNumber(const ElementValue& value, std::string_view pattern) const;
    std::string FormatNumber(std::int64_t value, std::string_view pattern) const;
    std::string PlainDecimal(const ElementValue& value) const;
    // FormatMeasure in the unit of the settings.
    std::string FormatMeasure(std::int32_t value, std::int32_t unitsPerInch) const;

    // ---- Buffers and line shapes ----
    void AppendProperty(std::string_view text) { strPropertyBuffer.Append(text); }
    // AppendProperty of the parts joined, written straight into the buffer.
    void AppendPropertyParts(std::initializer_list<std::string_view> parts) { strPropertyBuffer.AppendParts(parts); }
    void AppendGroupText(std::string_view text) { strGroupBuffer.Append(text); }
    // strIndent, the label, ": ", the value, CRLF.
    void PropertyLine(std::string_view label, std::string_view value);
    // strIndent, the label, a tail that begins with ": " itself, CRLF.
    void LiteralTailLine(std::string_view label, std::string_view tail);
    // strIndent, the label, ": ", the link text between the link codes, CRLF.
    void LinkLine(std::string_view label, std::string_view link);
    // The unknown value of a coded field: the line with the word Unknown and
    // the value in red, one message ("Content", "E", highlighted), and the
    // red mark of the current node and its ancestors. The value is written as
    // plain decimal on a property line, or given as that text on a line that
    // begins with `linePrefix` instead of strIndent, with a message that
    // begins with `messagePrefix`.
    void ReportUnknownValue(std::string_view label, const ElementValue& value);
    void ReportUnknownValueText(std::string_view linePrefix, std::string_view messagePrefix, std::string_view label,
                                std::string_view valueText);
    // A message of the builders ("Content", "E", highlighted).
    void AddContentMessage(std::string_view text);

    // While an object of it lives, the property text that the builders write
    // goes to a buffer of its own, which is dropped when it ends: a
    // description that runs for what it does besides its text (its reports
    // and the line widths it leaves in force). Not nested.
    class TextDropped {
    public:
        explicit TextDropped(DescriptionContext& context);
        ~TextDropped();
        TextDropped(const TextDropped&) = delete;
        TextDropped& operator=(const TextDropped&) = delete;

    private:
        DescriptionContext& context_;
    };

    // ---- Nodes and records ----
    // Adds a last child of `parent` (at the top level for an empty handle)
    // with a new node record whose index becomes the node's data, and gives it
    // the image as image and selected image.
    INode AddNode(const INode& parent, std::string_view caption, std::int32_t image);
    // Keeps the trimmed property buffer in the record of nodCurrent with the
    // field's range, and the part the node describes: mode 1 the field up to
    // its first triplet (the whole field when it has none), mode 2 the current
    // triplet. Nothing at all when the buffer is empty or nodCurrent has no
    // record. Then pending group text goes to the node after the first child
    // of nodCurrentGroup (dropped when there is none) and the group buffer is
    // cleared.
    void StoreNodeRecord(std::int16_t mode);
    // Before each structured field: an empty property buffer, no indent, no
    // child open, no first triplet, no extension, padding or group elements.
    void ResetForField();
    // Before a file: as before a field, and no current node, group, field,
    // pages, document or resource group yet.
    void ResetForFile();
    // An empty property buffer that holds the stored text of the node again.
    // The texts that opening a child and the end of the walk store are kept
    // at hand, so that taking them up again reads nothing back from the store;
    // a kept text is used only while the node's record still holds it.
    void ReloadPropertyBuffer(const INode& node);

    // ---- Child nodes of the field (triplets, repetitions) ----
    // The property buffer holds the text of nodCurrent. Opening a child keeps
    // that text in nodCurrent's record (StoreCurrentNode), sets bolChildOpen,
    // makes nodCurrent the group of a new last child with a record of its own
    // and an empty buffer; the child becomes nodCurrent, and its text is kept
    // with `storeMode`. Closing it keeps its text, makes its parent nodCurrent
    // again (and the parent's parent nodCurrentGroup) and puts the parent's
    // text back into the buffer, so that lines written after a child closed
    // join the text of the node they belong to. Closing with no child open
    // changes nothing.
    INode OpenChildNode(std::string_view caption, std::int32_t image, std::int16_t storeMode);
    void CloseChildNode();
    // Keeps the buffer as the text of nodCurrent, with the mode of an open
    // child, or kStoreField for the field's own node.
    void StoreCurrentNode();
    // StoreCurrentNode, keeping the stored text at hand for the reload that
    // takes it up again (the end of the walk, before the parse loop reloads).
    void StoreAndKeepCurrentNode();

    // ---- Deferred detail ----
    // Before the deferred elements of a node are described: ResetForField,
    // the node current (its parent the group), the field's range from its
    // record, the node's stored text in the buffer; `bolReportsGiven` when
    // the parse gave the reports of the node's content (see bolReportsGiven).
    void BeginDeferredField(const INode& node, bool bolReportsGiven = false);
    // Afterwards: the text back into the node's record, bolUnread cleared.
    void EndDeferredField();
    // Instead, when the description failed: the nodes and records it added
    // go, and the records of the node and its ancestors are as they were
    // (the node's detail still unread), so that describing it again adds
    // its children once.
    void AbandonDeferredField();

private:
    // A text stored for a node, as its record held it right after storing.
    struct KeptText {
        std::int32_t record = 0;
        TextStore::Ref ref;
        std::string text;
    };
    // StoreNodeRecord; `kept` (when given) receives the text it stores.
    void StoreNodeRecord(std::int16_t mode, KeptText* kept);
    KeptText& NextKeptText();
    // The store mode of the open child, or kStoreField for the field's own node.
    std::int16_t CurrentStoreMode() const { return childStoreModes_.empty() ? kStoreField : childStoreModes_.back(); }

    // The property buffer's stand-in while text is dropped.
    TextBuffer droppedText_{kPropertyBufferSize};
    std::vector<std::int16_t> childStoreModes_;
    // The texts kept for reloading, the last kept last; the strings beyond
    // keptCount_ keep their storage for the next ones.
    std::vector<KeptText> keptTexts_;
    std::size_t keptCount_ = 0;
    // What BeginDeferredField found, for AbandonDeferredField.
    struct DeferredStart {
        std::int32_t lngNodes = 0;
        std::int32_t lngRecords = 0;
        // The records of the node and of its ancestors, by index.
        std::vector<std::pair<std::int32_t, NodeRecord>> records;
    };
    DeferredStart deferredStart_;
    // The text of the character 255 of lngOutputCodepage, worked out once for
    // each code page rather than for every name.
    std::optional<std::int32_t> character255Codepage_;
    std::string character255_;
};

}  // namespace quillmark
