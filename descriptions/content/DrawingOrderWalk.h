// The state of the description of one Graphics Data field's drawing orders,
// shared by the attribute and bracket lines (DrawingOrderText.cpp) and the
// lines of the drawing primitives (DrawingPrimitiveText.cpp).
//
// Every line begins with the acronym of the current order ("GSLT: "), never
// with strIndent; the segment heading and the segment end carry none. The
// first element of a pair is kept in `varPendingValue` until the second one
// writes the line that shows both; four numbers that arrive one by one are
// kept in the four Longs. Nothing is cleared at an order's end, and nothing
// carries over from one field to the next.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "decoder/ElementValue.h"
#include "decoder/OrderCheck.h"
#include "descriptions/ColorSpecificationText.h"
#include "descriptions/DescriptionContext.h"
#include "descriptions/PropertyMarker.h"

namespace quillmark {

struct DrawingOrderWalk {
    explicit DrawingOrderWalk(DescriptionContext& context) : c(context) {}

    DescriptionContext& c;
    // The acronym of the current order: a view into the group's values,
    // which outlive the walk, or into the decoder's table of orders.
    std::string_view strOrderAcronym;
    ElementValue varPendingValue;
    // Box corners, pattern window edges and arc parameters.
    std::int64_t lngX1 = 0;
    std::int64_t lngX2 = 0;
    std::int64_t lngY1 = 0;
    std::int64_t lngY2 = 0;
    // The position as the description follows it from element to element.
    std::int64_t lngPosX = 0;
    std::int64_t lngPosY = 0;
    bool bolChainedSegment = false;
    bool bolPrologSegment = false;
    ColorSpecificationText colors{ColorBuilder::DrawingOrder};
    // False while the parse checks the orders (CheckDrawingOrders): their
    // text is dropped, so the lines that only show a value are not made.
    bool bolTextWanted = true;

    std::string Prefix() const { return std::string(strOrderAcronym) + ": "; }
    std::string_view Text(TextVariable variable) const { return c.Text(variable); }
    std::string Grouped(const ElementValue& value) const { return c.FormatNumber(value, "#,##0"); }
    std::string Grouped(std::int64_t value) const { return c.FormatNumber(value, "#,##0"); }
    void Append(std::string_view text) { c.AppendProperty(text); }
    // Prefix, text, CRLF.
    void Line(std::string_view text)
    {
        c.AppendProperty(Prefix() + std::string(text) + std::string(PropertyMarker::CRLF));
    }
    // Prefix, label, ": ", value, CRLF.
    void LabelLine(TextVariable label, std::string_view value)
    {
        Line(std::string(Text(label)) + ": " + std::string(value));
    }
};

using DrawingOrderHandler = void (*)(DrawingOrderWalk& w, const ElementValue& value);

struct DrawingOrderRule {
    std::string_view element;
    DrawingOrderHandler handler;
    // For a handler that does more than write text (it reports values
    // outside their tables, sets the line width in force, or keeps what such
    // a handler reads: the first element of a pair), the kind of value under
    // which the parse's check of the drawing orders runs it.
    OrderCheck check = OrderCheck::None;
};

// The elements of the drawing primitives: positions, lines, curves, strings,
// arcs, images and boxes.
std::span<const DrawingOrderRule> DrawingPrimitiveRules();

}  // namespace quillmark
