#include "descriptions/TripletText.h"

#include <string>

#include "decoder/ConcatText.h"
#include "descriptions/CaptionMarkup.h"
#include "descriptions/CharacterText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/FieldLine.h"
#include "descriptions/PropertyMarker.h"
#include "descriptions/values/ComputedValueLines.h"
#include "descriptions/values/ValueTables.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;

std::string Bracketed(std::string_view text) { return ConcatText({"[", text, "]"}); }

void SetCaption(const INode& node, std::string_view caption)
{
    if (node)
        node.SetText(caption);
}

// The triplet's child node under the current node; the field's part ends at
// its first triplet.
void BeginTriplet(DescriptionContext& c)
{
    if (!c.bolChildOpen)
        c.lngFirstTripletStart = c.lngTripletStart;
    c.OpenChildNode("", DescriptionContext::kImageTriplet, DescriptionContext::kStoreTriplet);
}

// The header block of a known triplet, and its caption: "[01]".
void TripletName(DescriptionContext& c, const ElementValue& value)
{
    const std::string* text = value.Get<std::string>();
    const std::string_view name = text != nullptr ? std::string_view(*text) : std::string_view();
    // The heading and header lines in one piece: the label, ":", a TAB and the
    // value, CRLF, the heading's value (and its TAB) in bold.
    std::string& header = c.strPropertyBuffer.OpenPiece();
    AppendText(header, {c.Text(txtTriplet), ":", BoldOn, TAB, name, BoldOff, CRLF});
    AppendText(header, {c.Text(txtStartByte), ":", TAB});
    AppendStartByteText(header, c.lngTripletStart - 1, c.separators);
    AppendText(header, {CRLF, c.Text(txtLength), ":", TAB});
    AppendPlainDecimal(header, c.lngTripletLength);
    AppendText(header, {CRLF, CRLF});
    c.strPropertyBuffer.ClosePiece();
    // The two hexadecimal digits of "x'01' (...)".
    SetCaption(c.nodCurrent, Bracketed(MiddleCharacters(name, 3, 2)));
}

void TripletUnknown(DescriptionContext& c)
{
    c.AppendProperty(std::string(CRLF) + std::string(c.Text(txtTriplet)) + ": " + std::string(Red) +
                     std::string(c.Text(txtUnknown)) + std::string(Standard) + std::string(CRLF));
    c.AddContentMessage(std::string(c.Text(txtTriplet)) + ": " + std::string(c.Text(txtUnknown)));
    c.strIndent += TAB;
    // The node and its ancestors are red, the node's own caption too.
    SetCaption(c.nodCurrent, Bracketed(c.Text(txtUnknown)));
    MarkNodeRed(c.nodCurrent);
}

void TripletInvalid(DescriptionContext& c)
{
    c.strIndent += TAB;
    SetCaption(c.nodCurrent, Bracketed(c.Text(txtInvalid)));
}

void InvalidBytes(DescriptionContext& c)
{
    c.AppendProperty(std::string(CRLF) + std::string(CRLF) +
                     std::string(c.Text(txtThisStructuredFieldContainsPadding)) + std::string(CRLF));
}

void ShowTripletContent(DescriptionContext& c, const ElementValue& value)
{
    if (!c.nodCurrent)
        return;
    std::string storage;
    ExtendCaption(c.nodCurrent, " ", PlainDecimalText(value, c.separators, storage));
}

void EndTriplet(DescriptionContext& c) { c.CloseChildNode(); }

// The elements that frame a triplet, in the order in which they arrive.
struct FrameRule {
    std::string_view element;
    void (*describe)(DescriptionContext&, const ElementValue&);
};

constexpr FrameRule kFrameRules[] = {
    {"TripletStartbyte", [](DescriptionContext& c, const ElementValue& v) { c.lngTripletStart = v.AsInteger(); }},
    {"TripletLength", [](DescriptionContext& c, const ElementValue& v) { c.lngTripletLength = v.AsLong(); }},
    {"BeginTriplet", [](DescriptionContext& c, const ElementValue&) { BeginTriplet(c); }},
    {"TripletName", TripletName},
    {"TripletUnknown", [](DescriptionContext& c, const ElementValue&) { TripletUnknown(c); }},
    {"TripletInvalid", [](DescriptionContext& c, const ElementValue&) { TripletInvalid(c); }},
    {"InvalidBytes", [](DescriptionContext& c, const ElementValue&) { InvalidBytes(c); }},
    {"ShowTripletContent", ShowTripletContent},
    {"EndTriplet", [](DescriptionContext& c, const ElementValue&) { EndTriplet(c); }},
};

}  // namespace

void BuildTripletText(DescriptionContext& c, std::string_view name, const ElementValue& value)
{
    for (const FrameRule& rule : kFrameRules) {
        if (rule.element == name) {
            rule.describe(c, value);
            return;
        }
    }
    if (c.objTripletColors.Describe(c, c.strIndent, {}, name, value))
        return;
    if (const FieldLine* line = FindFieldLine(name))
        WriteFieldLine(c, *line, value);
    else
        WriteComputedValueLine(c, name, value);
}

}  // namespace quillmark
