// The walk over the drawing orders of a Graphics Data field.

#include "decoder/ContinuedContent.h"
#include "decoder/DrawingOrders.h"
#include "decoder/NamedCodes.h"

#include <array>
#include <span>

namespace quillmark {

DrawingOrder::DrawingOrder(DecoderCore& d, OrderForm form, std::int32_t start, std::int32_t fieldEnd,
                           ElementTarget target)
    : d_(d), target_(target), form_(form), start_(start), fieldLast_(fieldEnd - start)
{
    if (form_ == OrderForm::Long)
        length_ = Byte(1);
}

std::int32_t DrawingOrder::Size() const
{
    switch (form_) {
    case OrderForm::OneByte: return 1;
    case OrderForm::Fixed: return 2;
    case OrderForm::Long: break;
    }
    return length_ + 2;
}

void DrawingOrder::AddByte(const OrderElement& element, std::int32_t offset)
{
    if (!LeftOut(element) && InField(offset, 1))
        Add(element, Byte(offset));
}

void DrawingOrder::AddSigned(const OrderElement& element, std::int32_t offset)
{
    if (!LeftOut(element) && InField(offset, 2))
        Add(element, Signed(offset));
}

void DrawingOrder::AddUnsigned(const OrderElement& element, std::int32_t offset)
{
    if (!LeftOut(element) && InField(offset, 2))
        Add(element, Unsigned(offset));
}

std::string DrawingOrder::TextFrom(std::int32_t offset) const
{
    return d_.ReadText(start_ + offset, std::max(LastAvailable() - offset + 1, 0));
}

std::string DrawingOrder::HexFrom(std::int32_t offset) const
{
    return d_.ReadHex(start_ + offset, std::max(LastAvailable() - offset + 1, 0));
}

namespace {

// The tables by code.
std::array<const DrawingOrderEntry*, 256> BuildIndex()
{
    std::array<const DrawingOrderEntry*, 256> index{};
    for (const auto family : {AttributeOrders(), PrimitiveOrders()}) {
        for (const auto& order : family)
            index[order.code] = &order;
    }
    return index;
}

// What the walk adds: everything (on demand); the values that the parse's
// check reads (the parse's scan); or nothing (a walk that only moves).
enum class WalkMode : std::uint8_t { Decode, Scan, Move };

// The values of the order that the parse's check reads, after the order's
// code when it has any.
void ListCheckedValues(DecoderCore& d, const DrawingOrderEntry& entry, DrawingOrder& order)
{
    d.intOrderCheckCode = entry.code;
    entry.decode(order);
    d.intOrderCheckCode = -1;
}

// The walk. Whatever it adds, it moves `lngPos` and the continuation count
// alike, so that every mode leaves the same count.
void WalkOrders(DecoderCore& d, std::int32_t end, WalkMode mode)
{
    const bool decode = mode == WalkMode::Decode;
    const bool scan = mode == WalkMode::Scan;
    if (decode)
        d.ResetArrayElements();
    else if (scan)
        d.ResetOrderChecks();

    // The rest of an order that began in the field before is skipped. When
    // that field ended after the order's code byte, the order's length byte
    // comes first here.
    std::int32_t carried = 0;
    if (d.intContinuationCount == kOrderLengthOwed) {
        if (d.lngPos <= end) {
            d.intContinuationCount = 1 + d.ReadByte(d.lngPos);
        } else {
            if (decode)
                d.AddElement("ContFromLastSF", true);
            d.intContinuationCount = 0;
            carried = kOrderLengthOwed;
        }
    }
    if (carried == 0)
        carried = SkipContinuedBytes(d, end, decode);

    while (d.lngPos <= end) {
        const std::int32_t start = d.lngPos;
        const DrawingOrderEntry* entry = FindDrawingOrder(d.ReadByte(start));
        if (entry == nullptr) {
            // Nothing after an unknown order can be taken apart: the walk ends.
            if (decode)
                d.AddArrayElement("OrderUnknown", HexByte(d.ReadByte(start)));
            else if (scan)
                d.AddOrderCheck(OrderCheck::UnknownOrder, HexByte(d.ReadByte(start)));
            d.lngPos = end + 1;
            break;
        }
        if (entry->form == OrderForm::Long && start == end) {
            // The length byte lies in the next field.
            if (decode) {
                d.AddArrayElement("BeginOrder", entry->acronym);
                d.AddArrayElement("OrderCut", true);
            }
            d.lngPos = end + 1;
            carried = kOrderLengthOwed;
            break;
        }
        DrawingOrder order(d, entry->form, start, end, decode ? ElementTarget::Array : ElementTarget::OrderCheck);
        if (decode) {
            d.AddArrayElement("BeginOrder", entry->acronym);
            entry->decode(order);
            if (order.Cut())
                d.AddArrayElement("OrderCut", true);
        } else if (scan && entry->checked) {
            ListCheckedValues(d, *entry, order);
        }
        d.lngPos = start + order.Size();
    }

    if (decode)
        d.AddArrays("OrderElementType", "OrderElementValue");
    else if (scan)
        d.AddOrderChecks();
    PassOnContinuedBytes(d, end, carried, decode);
}

}  // namespace

const DrawingOrderEntry* FindDrawingOrder(std::uint8_t code)
{
    static const std::array<const DrawingOrderEntry*, 256> index = BuildIndex();
    return index[code];
}

std::string_view DrawingOrderAcronym(std::uint8_t code)
{
    const DrawingOrderEntry* entry = FindDrawingOrder(code);
    return entry != nullptr ? entry->acronym : std::string_view();
}

void DecoderCore::DecodeDrawingOrders(std::int32_t end) { WalkOrders(*this, end, WalkMode::Decode); }

void ScanDrawingOrders(DecoderCore& d, std::int32_t end) { WalkOrders(d, end, WalkMode::Scan); }

void CarryDrawingOrders(DecoderCore& d, std::int32_t end) { WalkOrders(d, end, WalkMode::Move); }

}  // namespace quillmark
