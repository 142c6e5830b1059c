/*
 * Turns the decoded elements of one structured field into its property text and tree changes.
 * BuildRecordText takes the elements in order and asks FindRecordRoute for each name; the answer
 * is a handler, a one-line description, or nothing, which leaves the element to BuildTripletText.
 * Handlers pass results on through the RecordWalk and the DescriptionContext, so the order of the
 * elements matters: start and length must come before the field's name, "Unknown" before the hex
 * codes, and the names of a group before its values.
 */
#include "descriptions/RecordText.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "decoder/ConcatText.h"
#include "decoder/ResourceReference.h"
#include "descriptions/CaptionMarkup.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/NameIndex.h"
#include "descriptions/ObjectContentText.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/RecordWalk.h"
#include "descriptions/ResourceSink.h"
#include "descriptions/TripletText.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

// ---- The first block and the record notes ----

void SFName(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    // A view of strIndent, so the indent must not change before the last use below.
    const std::string_view indent = c.strIndent;
    // The block goes into the buffer in one piece: each header line is the
    // label, ":", a TAB and the value, CRLF.
    std::string& block = c.strPropertyBuffer.OpenPiece();
    AppendText(block, {indent, c.Text(txtStructuredField), ":", TAB, BoldOn});
    AppendPlainDecimal(block, value, c.separators);
    AppendText(block, {BoldOff, CRLF, indent, c.Text(txtStartByte), ":", TAB});
    // The kept position is 1-based and the text shows an offset from 0: a field at position 1
    // starts at byte 0.
    AppendStartByteText(block, c.lngSFStart - 1, c.separators);
    AppendText(block, {CRLF, indent, c.Text(txtLength), ":", TAB});
    AppendFormattedNumber(block, c.lngSFLength, "##,##0", c.separators);
    AppendText(block, {" Bytes", CRLF, CRLF});
    c.strPropertyBuffer.ClosePiece();
}

void UnknownField(RecordWalk& w, const ElementValue&)
{
    DescriptionContext& c = w.context;
    // Read by HexCode later in the same walk, which then skips its list of acronyms.
    w.bolUnknownField = true;
    const std::string unknown(c.Text(txtUnknown));
    // The caption changes only if there is a node; the text and the message are written either
    // way.
    if (c.nodCurrent)
        c.nodCurrent.SetText(unknown);
    c.AppendProperty(c.strIndent + std::string(c.Text(txtStructuredField)) + ": " + std::string(Red) + unknown +
                     std::string(Standard) + std::string(CRLF) + c.strIndent + std::string(c.Text(txtLength)) +
                     ": " + c.FormatNumber(c.lngSFLength, "###,###,##0") + " Bytes" + std::string(CRLF) +
                     std::string(CRLF));
    c.AddContentMessage(std::string(c.Text(txtStructuredField)) + ": " + unknown);
    MarkNodeRed(c.nodCurrent);
}

// Shared by the rules "HexCode" and "MOHexCode"; the second writes the line without looking at the
// acronym.
constexpr FieldLine kHexCodesLine{.element = "HexCode", .label = txtHexCodes, .form = LineForm::Hexadecimal};

// Fields whose data the decoder gives as "HexCode" but that describe it otherwise.
constexpr std::string_view kFieldsWithoutHexCodes[] = {"IRD", "FNG", "OCD", "BDA/BSA", "FDX", "NOP"};

void HexCode(RecordWalk& w, const ElementValue& value)
{
    // An unknown field shows its identifier, whatever field came before it.
    if (!w.bolUnknownField) {
        for (const std::string_view acronym : kFieldsWithoutHexCodes) {
            if (w.context.strCurrentAcronym == acronym)
                return;
        }
    }
    WriteFieldLine(w.context, kHexCodesLine, value);
}

// The context keeps 1-based item numbers while the walk counts from 0: the element at index 2 is
// item 3.
std::int32_t ItemNumber(const RecordWalk& w) { return static_cast<std::int32_t>(w.index + 1); }

// ---- Object content that spans fields ----

// A line of its own: no label.
void NoteLine(DescriptionContext& c, std::string_view text)
{
    c.AppendProperty(c.strIndent + std::string(text) + std::string(CRLF));
}

void ChainingActiveAtEnd(RecordWalk& w, const ElementValue&)
{
    DescriptionContext& c = w.context;
    const std::string_view text = c.Text(txtUnfinishedChainingFlagOnLast);
    NoteLine(c, std::string(Red) + std::string(text) + std::string(Standard));
    // The message takes the text without the Red and Standard codes, which are meant for the
    // property pane.
    c.AddContentMessage(text);
    MarkNodeRed(c.nodCurrent);
}

// ---- Resources and deferred detail ----

void AddResource(RecordWalk& w, const ElementValue& value)
{
    DescriptionContext& c = w.context;
    const std::optional<ResourceReference> reference = ParseResourceReference(value.AsString());
    // The reference is tested first because the name check reads it. Text that does not parse, an
    // unset name or an absent sink each leave nothing registered.
    if (!reference || c.IsUnsetName(reference->strName) || c.resourceSink == nullptr)
        return;
    // The page count is the one reached at this point, so the resource is registered under the
    // page count current when its element is met.
    c.resourceSink->RegisterResource(reference->strName, reference->strKey, reference->bolEmbedded,
                                     reference->intKind, c.lngPageCount);
}

void Unread(RecordWalk& w, const ElementValue&)
{
    // A node without a record has nowhere to keep the flag and is passed over.
    if (NodeRecord* record = w.context.NodeRecords.OfNode(w.context.nodCurrent))
        record->bolUnread = -1;
}

// ---- Repeating groups and object content ----

void GroupNames(RecordWalk& w, const ElementValue& value) { w.context.varGroupElementType = value.AsStringArray(); }
// The kinds of "OrderCheckType" come as bytes, not as names, and have a field of their own; they
// are in place when "OrderCheckValue" starts CheckDrawingOrders.
void GroupKinds(RecordWalk& w, const ElementValue& value) { w.context.bytGroupElementKind = value.AsByteArray(); }

// The builder is a template argument, so each instance is a plain function that fits
// RecordHandler. The values are stored first because the builder gets nothing but the context.
template <void (*Builder)(DescriptionContext&)>
void GroupValues(RecordWalk& w, const ElementValue& value)
{
    w.context.varGroupElementValue = value.AsValueArray();
    Builder(w.context);
}

// A name needs this empty handler to stay silent; without an entry it would go to
// BuildTripletText.
void Ignore(RecordWalk&, const ElementValue&) {}

// The lambdas capture nothing, which lets them convert to the function pointers of RecordRule.
// "SFStart" and "SFLength" write no text; they only store what SFName and UnknownField show.
constexpr RecordRule kFrameRules[] = {
    {"FullSF", Ignore},
    {"Length", Ignore},
    {"SFStart", [](RecordWalk& w, const ElementValue& v) { w.context.lngSFStart = v.AsInteger(); }},
    {"SFLength", [](RecordWalk& w, const ElementValue& v) { w.context.lngSFLength = v.AsLong(); }},
    {"SFName", SFName},
    {"Unknown", UnknownField},
    {"Invalid", [](RecordWalk& w, const ElementValue&) { MarkNodeRed(w.context.nodCurrent); }},
    {"HexCode", HexCode},
    {"MOHexCode", [](RecordWalk& w, const ElementValue& v) { WriteFieldLine(w.context, kHexCodesLine, v); }},
    {"SFIExt", [](RecordWalk& w, const ElementValue&) { w.context.intSFIExtItem = ItemNumber(w); }},
    {"SFIExtText", [](RecordWalk& w, const ElementValue&) { w.context.intSFIExtTextItem = ItemNumber(w); }},
    {"Padding", [](RecordWalk& w, const ElementValue&) { w.context.intPaddingItem = ItemNumber(w); }},
    {"ContInNextSF", [](RecordWalk& w, const ElementValue&) { NoteLine(w.context, w.context.Text(txtToBeContinued)); }},
    {"ContFromLastSF",
     [](RecordWalk& w, const ElementValue&) { NoteLine(w.context, w.context.Text(txtPrecedingElementExists)); }},
    {"ChainingActiveAtEnd", ChainingActiveAtEnd},
    {"AddResource", AddResource},
    {"Unread", Unread},
    {"FontArrayType", GroupNames},
    {"ArrayElementType", GroupNames},
    {"OrderElementType", GroupNames},
    {"OrderCheckType", GroupKinds},
    {"SDFElementType", GroupNames},
    {"CMRDataType", GroupNames},
    {"FontArrayValue", GroupValues<BuildFontGroupText>},
    {"ArrayElementValue", GroupValues<BuildTextSequenceText>},
    {"OrderElementValue", GroupValues<BuildDrawingOrderText>},
    {"OrderCheckValue", GroupValues<CheckDrawingOrders>},
    {"SDFElementValue", GroupValues<BuildImageSegmentText>},
    {"CMRDataValue", GroupValues<BuildColorResourceText>},
};

// ---- The index of all families ----

using RouteIndex = NameIndex<RecordRoute>;

// A line's route keeps the address of the table entry, so the tables of the families must live as
// long as the index, for the whole program. Handlers are copied.
RouteIndex BuildRouteIndex(std::initializer_list<std::span<const RecordRule>> rules,
                           std::initializer_list<std::span<const FieldLine>> lines)
{
    RouteIndex index;
    for (const auto& family : rules) {
        for (const RecordRule& rule : family)
            index.Add(rule.element, {.handler = rule.handler});
    }
    for (const auto& family : lines) {
        for (const FieldLine& line : family)
            index.Add(line.element, {.line = &line});
    }
    return index;
}

}  // namespace

std::span<const RecordRule> FrameRules() { return kFrameRules; }

const RecordRoute* FindRecordRoute(std::string_view element)
{
    // Built once, on the first call. A family missing from these lists raises no error here: its
    // elements would go to BuildTripletText unless another family names them.
    static const RouteIndex index = BuildRouteIndex(
        {FrameRules(), CaptionRules(), NamedFieldRules(), UnitFieldRules(), ObjectScopeFieldRules(),
         GraphicsDescriptorFieldRules(), RepetitionRules(), PlacementLinkFieldRules()},
        {NamedFieldLines(), CountFieldLines(), UnitFieldLines(), ObjectScopeFieldLines(),
         GraphicsDescriptorFieldLines(), PlacementLinkFieldLines(), DataMapRecordFieldLines(),
         ColourLocaleFieldLines()});
    return index.Find(element);
}

void BuildRecordText(DescriptionContext& context, const ElementList& elements, std::int16_t intStatus)
{
    // A new walk for each field, so the unknown flag and the unit bases start from their defaults.
    RecordWalk walk{.context = context, .elements = elements, .intStatus = intStatus};
    // Counts in the walk itself, because handlers read their position from it (ItemNumber).
    for (; walk.index < elements.size(); ++walk.index) {
        const ElementPair& element = elements[walk.index];
        // A route without a handler is taken to have a line, which is read unchecked; a rule must
        // therefore never carry a null handler.
        const RecordRoute* route = FindRecordRoute(element.name);
        if (route == nullptr)
            BuildTripletText(context, element.name, element.value);
        else if (route->handler != nullptr)
            route->handler(walk, element.value);
        else
            WriteFieldLine(context, *route->line, element.value);
    }
    // The lines written after the field's last child closed belong to the
    // field's own text, which the parse loop takes up from its record.
    if (context.bolChildOpen)
        context.StoreAndKeepCurrentNode();
    // Emptied once the walk is over, so that no names, values or kinds of this field's groups are
    // still there when the next field is described.
    context.varGroupElementType = {};
    context.varGroupElementValue = {};
    context.bytGroupElementKind = {};
}

}  // namespace quillmark
