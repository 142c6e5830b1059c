// The description of graphics drawing orders: the lines of every order of one
// Graphics Data field, element by element: mix, line, character, marker and
// pattern attributes, arc parameters, segments, prologs, areas and pattern
// ends, comments, no-operations and unknown orders, the colours of the
// orders, and (DrawingPrimitiveText.cpp) the drawing primitives.
//
// A value outside its table is reported: a red line, a message that begins
// with "GAD/GDD-" and the order, and the red mark of the field's node.

#include "descriptions/ObjectContentText.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "descriptions/CaptionMarkup.h"
#include "descriptions/FieldLine.h"
#include "descriptions/NameIndex.h"
#include "descriptions/content/DrawingOrderWalk.h"
#include "descriptions/content/GroupWalk.h"
#include "descriptions/values/GraphicsValueNames.h"

namespace quillmark {

namespace {

using enum TextVariable;
using namespace PropertyMarker;
using namespace graphics_values;

constexpr std::string_view kMessagePrefix = "GAD/GDD-";
// The default marker cell size.
constexpr std::int64_t kDefaultCell = 0xFFFFFF;

void ReportUnknown(DrawingOrderWalk& w, TextVariable label, const ElementValue& value)
{
    w.c.ReportUnknownValueText(w.Prefix(), std::string(kMessagePrefix) + w.Prefix(), w.Text(label),
                               w.c.PlainDecimal(value));
}

// "Invalid (value)": the message and the red node; the text for the line.
std::string ReportInvalid(DrawingOrderWalk& w, TextVariable label, const ElementValue& value)
{
    const std::string invalid = std::string(w.Text(txtInvalid)) + " (" + w.c.PlainDecimal(value) + ")";
    w.c.AddContentMessage(std::string(kMessagePrefix) + w.Prefix() + std::string(w.Text(label)) + ": " + invalid);
    MarkNodeRed(w.c.nodCurrent);
    return std::string(Red) + invalid + std::string(Standard);
}

// The value's name from `names`, or the report of an unknown value.
void NamedLine(DrawingOrderWalk& w, TextVariable label, std::span<const ValueName> names, const ElementValue& value)
{
    if (const ValueName* name = FindValueName(names, value)) {
        if (w.bolTextWanted)
            w.LabelLine(label, name->text.Compose(w.c.texts));
    } else {
        ReportUnknown(w, label, value);
    }
}

std::string DefaultOrPlain(const DrawingOrderWalk& w, const ElementValue& value)
{
    return value.AsInteger() == 0 ? std::string(w.Text(txtDefault)) : w.c.PlainDecimal(value);
}

std::string_view YesNo(const DrawingOrderWalk& w, bool yes) { return w.Text(yes ? txtYes : txtNo); }

// A Boolean True as the value of an element (True is -1).
bool IsTrue(const ElementValue& value) { return value.AsInteger() == -1; }

void Pending(DrawingOrderWalk& w, const ElementValue& value) { w.varPendingValue = value; }

// ---- Mix and line attributes ----------------------------------------------------------------

// The text of a String value, viewed; empty for any other value.
std::string_view TextView(const ElementValue& value)
{
    const std::string* text = value.Get<std::string>();
    return text != nullptr ? std::string_view(*text) : std::string_view();
}

void BeginOrder(DrawingOrderWalk& w, const ElementValue& value) { w.strOrderAcronym = TextView(value); }

void ForegroundMix(DrawingOrderWalk& w, const ElementValue& value)
{
    w.LabelLine(txtMixingOfForegroundColors, w.Text(value.AsInteger() == 2 ? txtOverpaintOpaque : txtDefault));
}

void BackgroundMix(DrawingOrderWalk& w, const ElementValue& value)
{
    w.LabelLine(txtMixingOfBackgroundColors, w.Text(value.AsInteger() == 5 ? txtLeaveAloneTransparent : txtDefault));
}

template <TextVariable label, const auto& names>
void Named(DrawingOrderWalk& w, const ElementValue& value)
{
    NamedLine(w, label, names, value);
}

// The line width in 1/256 of the normal line width in force (a graphics
// descriptor's, else the options') becomes the current one.
void LineWidth(DrawingOrderWalk& w, const ElementValue& value)
{
    SetCurrentLineWidth(w.c.units, w.c.settings.sngNormalLineWidth, value.AsDouble());
    if (!w.bolTextWanted)
        return;
    if (value.AsInteger() == 0) {
        w.LabelLine(txtLineWidth, w.Text(txtDrawingDefault));
        return;
    }
    w.LabelLine(txtLineWidth, FormatNumber(w.c.units.sngCurrentLineWidth, "0.00##", w.c.separators) + " " +
                                  std::string(w.Text(txtInch)));
}

// Dash and move in multiples of the current line width.
void CustomLineMove(DrawingOrderWalk& w, const ElementValue& value)
{
    const double width = w.c.units.sngCurrentLineWidth;
    const auto inch = [&](double length) { return w.c.FormatNumber(ElementValue(length * width), "0.00##"); };
    w.Line(std::string(w.Text(txtIndividualDashLength)) + inch(w.varPendingValue.AsDouble()) + " " +
           std::string(w.Text(txtInch)) + std::string(w.Text(txtAndMove)) + inch(value.AsDouble()) + " " +
           std::string(w.Text(txtInch)));
}

// ---- Character and marker attributes ----------------------------------------------------------

void CellHeight(DrawingOrderWalk& w, const ElementValue& value)
{
    w.Line(std::string(w.Text(txtCellWidth)) + ": " + w.Grouped(w.varPendingValue) + ", " +
           std::string(w.Text(txtCellHeight)) + ": " + w.Grouped(value));
}

void MarkerCellHeight(DrawingOrderWalk& w, const ElementValue& value)
{
    const auto size = [&w](const ElementValue& v) {
        return v.AsInteger() == kDefaultCell ? std::string(w.Text(txtDefault)) : w.Grouped(v);
    };
    w.Line(std::string(w.Text(txtMarkerCellWidth)) + ": " + size(w.varPendingValue) + ", " +
           std::string(w.Text(txtMarkerCellHeight)) + ": " + size(value));
}

void MarkerSet(DrawingOrderWalk& w, const ElementValue& value)
{
    w.LabelLine(txtBulletCharacterSet, DefaultOrPlain(w, value));
}

// ---- Pattern attributes and arc parameters ---------------------------------------------------

bool IsInvalidPatternSet(const ElementValue& value) { return value.AsInteger() == 254 || value.AsInteger() == 255; }

void PatternSet(DrawingOrderWalk& w, const ElementValue& value)
{
    if (!w.bolTextWanted && !IsInvalidPatternSet(value))
        return;
    if (value.AsInteger() == 0) {
        w.LabelLine(txtPatternSet, w.Text(txtDefault));
    } else if (IsInvalidPatternSet(value)) {
        const std::string invalid = std::string(w.Text(txtInvalid)) + " (" + w.c.PlainDecimal(value) + ")";
        w.LabelLine(txtPatternSet, std::string(Red) + invalid + std::string(Standard));
        w.c.AddContentMessage(std::string(kMessagePrefix) + w.Prefix() + std::string(w.Text(txtPatternSet)) + ": " +
                              invalid);
        MarkNodeRed(w.c.nodCurrent);
    } else {
        w.Line(std::string(w.Text(txtPatternSet)) + ": Custom (" + w.c.PlainDecimal(value) + ")");
    }
}

void CustomPatternSymbol(DrawingOrderWalk& w, const ElementValue& value)
{
    const ElementValue& set = w.varPendingValue;
    if (!w.bolTextWanted && !IsInvalidPatternSet(set))
        return;
    const std::string setText = IsInvalidPatternSet(set) ? ReportInvalid(w, txtCustomPatternSet, set)
                                                         : DefaultOrPlain(w, set);
    w.Line(std::string(w.Text(txtCustomPatternSet)) + ": " + setText + ", " + std::string(w.Text(txtSymbol5)) + ": " +
           DefaultOrPlain(w, value));
}

template <std::int64_t DrawingOrderWalk::*member>
void Store(DrawingOrderWalk& w, const ElementValue& value)
{
    w.*member = value.AsInteger();
}

void WindowTop(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngY1 = value.AsInteger();
    w.Line(std::string(w.Text(txtLeftEdge)) + " = " + w.Grouped(w.lngX1) + ", " + std::string(w.Text(txtTopEdge)) +
           " = " + w.Grouped(w.lngY1) + ", " + std::string(w.Text(txtRightEdge)) + " = " + w.Grouped(w.lngX2) + ", " +
           std::string(w.Text(txtBottomEdge)) + " = " + w.Grouped(w.lngY2));
}

void PatternRefPointY(DrawingOrderWalk& w, const ElementValue& value)
{
    const bool both0 = w.varPendingValue.AsInteger() == 0 && value.AsInteger() == 0;
    const std::string x = both0 ? std::string(w.Text(txtDefault)) : w.c.PlainDecimal(w.varPendingValue);
    const std::string y = both0 ? std::string(w.Text(txtDefault)) : w.c.PlainDecimal(value);
    w.Line(std::string(w.Text(txtPatternReferencePointX)) + ": " + x + ", " + std::string(w.Text(txtY)) + ": " + y);
}

// P, Q, R and S; the arc runs counter-clockwise when P × Q − R × S is above 0.
void ArcMajorY(DrawingOrderWalk& w, const ElementValue& value)
{
    w.lngY2 = value.AsInteger();
    const std::int64_t p = w.lngX2, q = w.lngY1, r = w.lngX1, s = w.lngY2;
    w.Line(std::string(w.Text(txtP)) + " = " + w.Grouped(p) + ", " + std::string(w.Text(txtQ)) + " = " +
           w.Grouped(q) + ", " + std::string(w.Text(txtR)) + " = " + w.Grouped(r) + ", " +
           std::string(w.Text(txtS)) + " = " + w.Grouped(s) + ", " + std::string(w.Text(txtDirection)) + ": " +
           (p * q - r * s > 0 ? "CCW" : "CW"));
}

// ---- Segments, prologs, areas and pattern ends --------------------------------------------------

void ChainedSegment(DrawingOrderWalk& w, const ElementValue& value) { w.bolChainedSegment = value.AsBool(); }
void PrologSegment(DrawingOrderWalk& w, const ElementValue& value) { w.bolPrologSegment = value.AsBool(); }

// The segment heading, after an empty line, without the acronym.
void SegmentSize(DrawingOrderWalk& w, const ElementValue& value)
{
    const TextVariable order = w.varPendingValue.AsInteger() == 1 ? txtNewSegment : txtAppendToLastSegment;
    w.Append(std::string(CRLF) + std::string(BoldOn) + std::string(w.Text(txtBeginSegment)) + std::string(BoldOff) +
             ": " + std::string(w.Text(txtChained)) + ": " + std::string(YesNo(w, w.bolChainedSegment)) + ", " +
             std::string(w.Text(txtProlog)) + ": " + std::string(YesNo(w, w.bolPrologSegment)) + ", " +
             std::string(w.Text(txtSegmentOrder)) + ": " + std::string(w.Text(order)) + ", " +
             std::string(w.Text(txtSize)) + ": " + w.Grouped(value) + " Bytes" + std::string(CRLF));
}

void EndSegment(DrawingOrderWalk& w, const ElementValue&)
{
    w.Append(std::string(w.Text(txtEndSegment)) + std::string(CRLF));
}

template <TextVariable text>
void EndLine(DrawingOrderWalk& w, const ElementValue&)
{
    w.Line(w.Text(text));
}

void AreaInside(DrawingOrderWalk& w, const ElementValue& value)
{
    w.Line(std::string(w.Text(txtBeginFilledArea)) + ": " + std::string(w.Text(txtDrawBoundaries)) + ": " +
           std::string(YesNo(w, IsTrue(w.varPendingValue))) + ", " + std::string(w.Text(txtFillMode)) + ": " +
           std::string(w.Text(IsTrue(value) ? txtNonzeroWinding : txtAlternate)));
}

// ---- Comments, no-operations, character set and angle, unknown orders ---------------------------

void Comment(DrawingOrderWalk& w, const ElementValue& value)
{
    w.LabelLine(txtComment2, "\"" + value.AsString() + "\"");
}

void NoOperation(DrawingOrderWalk& w, const ElementValue&) { w.Line(w.Text(txtNoOperation)); }

void CharacterSet(DrawingOrderWalk& w, const ElementValue& value)
{
    w.LabelLine(txtGraphicCharacterSetID, DefaultOrPlain(w, value));
}

void CharRotation(DrawingOrderWalk& w, const ElementValue& value)
{
    w.LabelLine(txtCharacterRotation, value.IsString() ? value.AsString() : w.c.PlainDecimal(value) + "\u00B0");
}

// The code takes the acronym's place; the node is not marked.
void OrderUnknown(DrawingOrderWalk& w, const ElementValue& value)
{
    w.strOrderAcronym = TextView(value);
    w.Append(w.Prefix() + std::string(Red) + std::string(w.Text(txtOrderSegmentUnknown)) + std::string(Standard) +
             std::string(CRLF));
    w.c.AddContentMessage("GAD/GDD: " + std::string(w.Text(txtOrderSegmentUnknown)));
}

// An order cut by the field's end or by its own length: what it holds is shown above.
void OrderCut(DrawingOrderWalk& w, const ElementValue&) { w.Line(w.Text(txtTruncated)); }

// ---- The table ------------------------------------------------------------------------------------

constexpr DrawingOrderRule kRules[] = {
    {"BeginOrder", BeginOrder},
    {"ForegroundMix", ForegroundMix},
    {"BackgroundMix", BackgroundMix},
    {"LineType", Named<txtLineType, kLineTypes>, OrderCheck::LineType},
    {"LineWidth", LineWidth, OrderCheck::LineWidth},
    {"LineEnd", Named<txtLineEndType, kLineEnds>, OrderCheck::LineEnd},
    {"LineJoin", Named<txtLineJoinType, kLineJoins>, OrderCheck::LineJoin},
    {"CustomLineDash", Pending},
    {"CustomLineMove", CustomLineMove},
    {"CellWidth", Pending},
    {"CellHeight", CellHeight},
    {"MarkerCellWidth", Pending},
    {"MarkerCellHeight", MarkerCellHeight},
    {"CharDirection", Named<txtCharacterDirection, kCharDirections>, OrderCheck::CharDirection},
    {"Precision", Named<txtPrecision, kPrecisions>, OrderCheck::Precision},
    {"MSID", MarkerSet},
    {"MarkerSymbol", Named<txtBullet, kMarkerSymbols>, OrderCheck::MarkerSymbol},
    {"PatternSID", PatternSet, OrderCheck::PatternSet},
    {"PatternSymbol", Named<txtPatternSymbol, kPatternSymbols>, OrderCheck::PatternSymbol},
    {"CustomPatternSet", Pending, OrderCheck::CustomPatternSet},
    {"CustomPatternSymbol", CustomPatternSymbol, OrderCheck::CustomPatternSymbol},
    {"CustomPatternWindowL", Store<&DrawingOrderWalk::lngX1>},
    {"CustomPatternWindowR", Store<&DrawingOrderWalk::lngX2>},
    {"CustomPatternWindowB", Store<&DrawingOrderWalk::lngY2>},
    {"CustomPatternWindowT", WindowTop},
    {"PatternRefPointX", Pending},
    {"PatternRefPointY", PatternRefPointY},
    {"MajorX", Store<&DrawingOrderWalk::lngX2>},
    {"MinorY", Store<&DrawingOrderWalk::lngY1>},
    {"MinorX", Store<&DrawingOrderWalk::lngX1>},
    {"MajorY", ArcMajorY},
    {"ChainedSegment", ChainedSegment},
    {"BeginProlog", PrologSegment},
    {"SegmentOrder", Pending},
    {"Boundary", Pending},
    {"SegmentSize", SegmentSize},
    {"EndSegment", EndSegment},
    {"EndProlog", EndLine<txtEndProlog>},
    {"EndArea", EndLine<txtEndFilledArea>},
    {"EndPattern", EndLine<txtEndCustomPattern>},
    {"Inside", AreaInside},
    {"Comment", Comment},
    {"GPSNoOp", NoOperation},
    {"CHSID", CharacterSet},
    {"CharRotation", CharRotation},
    {"OrderUnknown", OrderUnknown, OrderCheck::UnknownOrder},
    {"OrderCut", OrderCut},
};

// The rule of an element, nullptr for a name without one (a colour element).
// The first table that names an element wins.
const DrawingOrderRule* FindRule(std::string_view element)
{
    static const NameIndex<const DrawingOrderRule*> index = [] {
        NameIndex<const DrawingOrderRule*> rules;
        for (const auto table : {std::span<const DrawingOrderRule>(kRules), DrawingPrimitiveRules()}) {
            for (const DrawingOrderRule& rule : table) {
                if (rules.Find(rule.element) == nullptr)
                    rules.Add(rule.element, &rule);
            }
        }
        return rules;
    }();
    const DrawingOrderRule* const* rule = index.Find(element);
    return rule == nullptr ? nullptr : *rule;
}

std::string MessagePrefix(const DrawingOrderWalk& w) { return std::string(kMessagePrefix) + w.Prefix(); }

void DescribeColor(DrawingOrderWalk& w, const std::string& name, const ElementValue& value)
{
    w.colors.Describe(w.c, w.Prefix(), MessagePrefix(w), name, value);
}

// The check's order comes as its code, and the colour elements have no
// rule: the check reports what their description reports.
void CheckedOrder(DrawingOrderWalk& w, const ElementValue& value)
{
    const std::uint8_t* code = value.Get<std::uint8_t>();
    w.strOrderAcronym = code != nullptr ? DrawingOrderAcronym(*code) : std::string_view();
}

void CheckColorSpace(DrawingOrderWalk& w, const ElementValue& value)
{
    if (w.colors.ReportsColorSpace(value))
        w.colors.ColorSpace(w.c, w.Prefix(), MessagePrefix(w), value);
}

void CheckComponentIntensity(DrawingOrderWalk& w, const ElementValue& value)
{
    ColorSpecificationText::CheckComponentIntensity(w.c, value);
}

// The handler of each kind of value that the parse's check reads, by kind,
// and which kinds have one.
struct CheckHandlers {
    std::array<DrawingOrderHandler, kOrderCheckKinds> handlers{};
    std::array<bool, kOrderCheckKinds> bolHandled{};

    constexpr void Set(OrderCheck check, DrawingOrderHandler handler)
    {
        handlers[static_cast<std::size_t>(check)] = handler;
        bolHandled[static_cast<std::size_t>(check)] = true;
    }
};

constexpr CheckHandlers BuildCheckHandlers()
{
    CheckHandlers table;
    for (const DrawingOrderRule& rule : kRules) {
        if (rule.check != OrderCheck::None)
            table.Set(rule.check, rule.handler);
    }
    table.Set(OrderCheck::Order, CheckedOrder);
    table.Set(OrderCheck::ColorSpace, CheckColorSpace);
    table.Set(OrderCheck::ComponentIntensity, CheckComponentIntensity);
    return table;
}

constexpr CheckHandlers kCheckHandlers = BuildCheckHandlers();
// Whether a kind has a handler is kept apart from the handler itself: the
// sanitizers' builds cannot compare function pointers while compiling.
static_assert(std::ranges::count(kCheckHandlers.bolHandled, false) == 1 &&
                  !kCheckHandlers.bolHandled[static_cast<std::size_t>(OrderCheck::None)],
              "every kind but None has a handler");

}  // namespace

void BuildDrawingOrderText(DescriptionContext& context)
{
    DrawingOrderWalk walk(context);
    ForEachGroupElement(context, [&](const std::string& name, const ElementValue& value) {
        if (const DrawingOrderRule* rule = FindRule(name))
            rule->handler(walk, value);
        else
            DescribeColor(walk, name, value);
    });
}

void CheckDrawingOrders(DescriptionContext& context)
{
    context.bolContentChecked = true;
    const DescriptionContext::TextDropped dropped(context);
    DrawingOrderWalk walk(context);
    walk.bolTextWanted = false;
    const std::span<const std::uint8_t> kinds = context.bytGroupElementKind;
    const std::span<const ElementValue> values = context.varGroupElementValue;
    for (std::size_t i = 0; i < std::min(kinds.size(), values.size()); ++i) {
        if (kinds[i] >= kCheckHandlers.handlers.size())
            continue;
        if (const DrawingOrderHandler handler = kCheckHandlers.handlers[kinds[i]])
            handler(walk, values[i]);
    }
}

}  // namespace quillmark
