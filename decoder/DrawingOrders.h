// The drawing orders of graphics data (GOCA) that the decoder knows.
//
// An order begins with its code byte (offset 0) and has one of three forms,
// fixed by the code: the one byte X'00'; a fixed order of two bytes (the code
// and one value byte); or a long order (the code, a length byte L at offset 1
// and L parameter bytes at offsets 2 to L + 1).
//
// The walk over a Graphics Data field (DecoderCore::DecodeDrawingOrders)
// lists every order as "BeginOrder" with its acronym and then its elements;
// the tables of the orders stand in DrawingOrderAttributes.cpp (attributes,
// segments, prologs, areas, patterns, comments) and DrawingPrimitives.cpp
// (lines, arcs, boxes, fillets, curves, strings, markers, images).
//
// An order that runs past the end of its field shows the elements whose bytes
// lie in the field, and its point lists, text and bytes stop there; so do the
// lists of an order whose length ends inside a point. Such an order ends with
// "OrderCut" (Boolean True).
#pragma once

#include "decoder/DecoderCore.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillmark {

enum class OrderForm : std::uint8_t {
    OneByte,
    Fixed,  // code and one value byte
    Long,   // code, length byte, parameters
};

// The continuation count left by a field that ended right after the code byte
// of a long order: the length byte of that order is the next field's first
// data byte, and the order's parameters follow it. (The count is otherwise the
// number of bytes owed, never below 0.)
inline constexpr std::int32_t kOrderLengthOwed = -1;

// The name of an element of a drawing order and, for a value that the
// parse's check reads, its kind there (OrderCheck::None for any other).
struct OrderElement {
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr OrderElement(const char* element) : name(element) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr OrderElement(std::string_view element, OrderCheck kind = OrderCheck::None) : name(element), check(kind)
    {
    }
    std::string_view name;
    OrderCheck check = OrderCheck::None;
};

// One order in the record window, read at offsets from its code byte.
class DrawingOrder {
public:
    // `start`: window position of the code byte; `fieldEnd`: the field's
    // last byte; `target`: where its elements go (ElementTarget::Array, the
    // repeating-group arrays, or ElementTarget::OrderCheck, the values that
    // the parse's check reads).
    DrawingOrder(DecoderCore& d, OrderForm form, std::int32_t start, std::int32_t fieldEnd,
                 ElementTarget target = ElementTarget::Array);

    // The length byte L of a long order (0 for the other forms).
    std::int32_t Length() const { return length_; }

    // Whether the `size` bytes at `offset` lie inside the field.
    bool InField(std::int32_t offset, std::int32_t size) const { return offset + size - 1 <= fieldLast_; }

    std::uint8_t Byte(std::int32_t offset) const { return d_.ReadByte(start_ + offset); }
    std::int32_t Unsigned(std::int32_t offset) const { return d_.ReadUnsigned(start_ + offset, 2); }
    std::int32_t Signed(std::int32_t offset) const { return d_.ReadSigned(start_ + offset, 2); }
    std::int32_t SignedByte(std::int32_t offset) const { return d_.ReadSigned(start_ + offset, 1); }
    bool Bit(std::int32_t offset, std::int32_t bit) const { return d_.ReadBit(start_ + offset, bit); }

    void Add(const OrderElement& element, ElementValue value)
    {
        if (target_ != ElementTarget::OrderCheck)
            d_.AddArrayElement(element.name, std::move(value));
        else if (element.check != OrderCheck::None)
            d_.AddOrderCheck(element.check, std::move(value));
    }
    // Whether the element is left out: one that the parse's check does not
    // read, while the check's values are listed.
    bool LeftOut(const OrderElement& element) const
    {
        return target_ == ElementTarget::OrderCheck && element.check == OrderCheck::None;
    }
    // The element when its bytes lie in the field; left out otherwise.
    void AddByte(const OrderElement& element, std::int32_t offset);
    void AddSigned(const OrderElement& element, std::int32_t offset);
    void AddUnsigned(const OrderElement& element, std::int32_t offset);

    // The parameter bytes from `offset` to the order's end, at most through
    // the field's last byte, as text in the input code page or in hexadecimal.
    std::string TextFrom(std::int32_t offset) const;
    std::string HexFrom(std::int32_t offset) const;

    // Calls `each(k)` for k = from, from + step, ... for every entry of `step`
    // bytes that lies wholly in the order and the field. An entry cut by the
    // order's or the field's end is not shown; the order is then cut.
    template <typename Each>
    void ForEachEntry(std::int32_t from, std::int32_t step, Each each)
    {
        std::int32_t k = from;
        for (; k + step - 1 <= LastAvailable(); k += step)
            each(k);
        if (k <= Size() - 1)
            partial_ = true;
    }

    // The order runs past its field, or an entry of it was cut.
    bool Cut() const { return partial_ || Size() - 1 > fieldLast_; }

    // The order's size in bytes: 1, 2 or L + 2.
    std::int32_t Size() const;
    // The window position of the code byte.
    std::int32_t Start() const { return start_; }
    DecoderCore& Decoder() { return d_; }
    ElementTarget Target() const { return target_; }

private:
    // Offset of the last parameter byte that lies in the order and the field.
    std::int32_t LastAvailable() const { return std::min(Size() - 1, fieldLast_); }

    DecoderCore& d_;
    ElementTarget target_;
    OrderForm form_;
    std::int32_t start_;
    std::int32_t fieldLast_;  // offset of the field's last byte
    std::int32_t length_ = 0;
    bool partial_ = false;
};

using OrderDecoder = void (*)(DrawingOrder&);

struct DrawingOrderEntry {
    std::uint8_t code;
    OrderForm form;
    std::string_view acronym;
    OrderDecoder decode;
    // The order gives values that the parse's check reads (ScanDrawingOrders
    // decodes only these orders).
    bool checked = false;
};

// The tables of the two families.
std::span<const DrawingOrderEntry> AttributeOrders();
std::span<const DrawingOrderEntry> PrimitiveOrders();

// A character angle (x, y) as the "CharRotation" value: "Default" for (0, 0),
// the degrees 0, 90, 180 or 270 for an angle along an axis, Empty otherwise.
ElementValue CharacterRotation(std::int32_t x, std::int32_t y);

// The order of a code, nullptr for a code that no table names.
const DrawingOrderEntry* FindDrawingOrder(std::uint8_t code);

// Moves over the drawing orders from `lngPos` to `end` as DecodeDrawingOrders
// does, adding nothing: the continuation count is carried on to the fields
// that follow.
void CarryDrawingOrders(DecoderCore& d, std::int32_t end);

// The parse's walk over the drawing orders from `lngPos` to `end`, which it
// leaves to on-demand decoding: it moves as CarryDrawingOrders does and lists,
// as "OrderCheckType" / "OrderCheckValue" (DecoderCore::AddOrderChecks), the
// values of the elements that DecodeDrawingOrders gives whose description
// reports a fault or sets the line width in force: each under its kind
// (OrderCheck), in the order of the elements, an order's code (Order)
// before the first such value of each order, and an unknown order's code;
// of the line widths only the last, at the end (see DecoderCore). It adds no
// continuation notes.
void ScanDrawingOrders(DecoderCore& d, std::int32_t end);

}  // namespace quillmark
