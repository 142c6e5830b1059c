// What the description builders work through while one structured field of a
// parser window is described: the window's structure tree and node records,
// the messages sink, the analysis texts, the settings and measurement bases,
// the number separators, and the window's description state (the property and
// group buffers, the line prefix, the current node and group, the field's and
// the current triplet's byte ranges).
//
// The parser window owns one context for its whole life and hands it to the
// builders; tests build one over a tree, a record store, a message sink and
// texts of their own. The context holds references to the services, which
// must outlive it. Everything runs on one thread.
//
// The parse loop around each structured field:
//   ResetForField(); nodCurrent = the field's node; nodCurrentGroup = its group;
//   (describe the field: BuildRecordText, which hands elements it does not
//    describe itself to BuildTripletText)
//   if (bolChildOpen) { ReloadPropertyBuffer(nodCurrent); bolChildOpen = false; }
//   (closing lines) StoreNodeRecord(1);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "decoder/ElementValue.h"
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
    std::int64_t lngSFStart = 0;
    std::int32_t lngSFLength = 0;
    std::int64_t lngTripletStart = 0;
    std::int32_t lngTripletLength = 0;
    // Start of the field's first triplet; 0 until a child node is opened.
    std::int64_t lngFirstTripletStart = 0;
    // A triplet or repetition child was opened for the field, and the field's
    // own text was stored.
    bool bolChildOpen = false;

    // ---- Texts and numbers ----
    std::string_view Text(TextVariable variable) const { return texts[variable]; }
    std::string FormatNumber(const ElementValue& value, std::string_view pattern) const;
    std::string FormatNumber(std::int64_t value, std::string_view pattern) const;
    std::string PlainDecimal(const ElementValue& value) const;
    // FormatMeasure in the unit of the settings.
    std::string FormatMeasure(std::int32_t value, std::int32_t unitsPerInch) const;

    // ---- Buffers and line shapes ----
    void AppendProperty(std::string_view text) { strPropertyBuffer.Append(text); }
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
    // plain decimal, or given as that text.
    void ReportUnknownValue(std::string_view label, const ElementValue& value);
    void ReportUnknownValueText(std::string_view label, std::string_view valueText);
    // The lines of a header block, which carry no strIndent: the label, ":",
    // a TAB and the value, CRLF; a heading shows the value (and its TAB) in bold.
    static std::string HeadingLine(std::string_view label, std::string_view value);
    static std::string HeaderLine(std::string_view label, std::string_view value);
    // A message of the builders ("Content", "E", highlighted).
    void AddContentMessage(std::string_view text);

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
    // child open, no first triplet.
    void ResetForField();
    // An empty property buffer that holds the stored text of the node again
    // (after a child node was opened, and before a deferred field is described).
    void ReloadPropertyBuffer(const INode& node);
};

}  // namespace quillmark
