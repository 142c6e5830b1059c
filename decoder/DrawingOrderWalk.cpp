// The walk over the drawing orders of a Graphics Data field.

#include "decoder/ContinuedContent.h"
#include "decoder/DrawingOrders.h"
#include "decoder/NamedCodes.h"

#include <array>
#include <span>

namespace quillmark {

DrawingOrder::DrawingOrder(DecoderCore& d, OrderForm form, std::int32_t start, std::int32_t fieldEnd)
    : d_(d), form_(form), start_(start), fieldLast_(fieldEnd - start)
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

void DrawingOrder::AddByte(std::string_view name, std::int32_t offset)
{
    if (InField(offset, 1))
        Add(name, Byte(offset));
}

void DrawingOrder::AddSigned(std::string_view name, std::int32_t offset)
{
    if (InField(offset, 2))
        Add(name, Signed(offset));
}

void DrawingOrder::AddUnsigned(std::string_view name, std::int32_t offset)
{
    if (InField(offset, 2))
        Add(name, Unsigned(offset));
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

// What the walk adds: everything (on demand); the orders other than the
// drawing primitives, without the continuation notes (the parse's scan); or
// nothing (a walk that only moves).
enum class WalkMode : std::uint8_t { Decode, Scan, Move };

bool IsPrimitive(const DrawingOrderEntry& entry)
{
    const std::span<const DrawingOrderEntry> primitives = PrimitiveOrders();
    return &entry >= primitives.data() && &entry < primitives.data() + primitives.size();
}

// The walk. Whatever it adds, it moves `lngPos` and the continuation count
// alike, so that every mode leaves the same count.
void WalkOrders(DecoderCore& d, std::int32_t end, WalkMode mode)
{
    const bool decode = mode == WalkMode::Decode;
    const bool listed = mode != WalkMode::Move;
    if (listed)
        d.ResetArrayElements();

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
            if (listed)
                d.AddArrayElement("OrderUnknown", HexByte(d.ReadByte(start)));
            d.lngPos = end + 1;
            break;
        }
        const bool listOrder = decode || (listed && !IsPrimitive(*entry));
        if (entry->form == OrderForm::Long && start == end) {
            // The length byte lies in the next field.
            if (listOrder) {
                d.AddArrayElement("BeginOrder", entry->acronym);
                d.AddArrayElement("OrderCut", true);
            }
            d.lngPos = end + 1;
            carried = kOrderLengthOwed;
            break;
        }
        DrawingOrder order(d, entry->form, start, end);
        if (listOrder) {
            d.AddArrayElement("BeginOrder", entry->acronym);
            entry->decode(order);
            if (order.Cut())
                d.AddArrayElement("OrderCut", true);
        }
        d.lngPos = start + order.Size();
    }

    if (decode)
        d.AddArrays("OrderElementType", "OrderElementValue");
    else if (listed)
        d.AddArrays("OrderCheckType", "OrderCheckValue");
    PassOnContinuedBytes(d, end, carried, decode);
}

}  // namespace

const DrawingOrderEntry* FindDrawingOrder(std::uint8_t code)
{
    static const std::array<const DrawingOrderEntry*, 256> index = BuildIndex();
    return index[code];
}

void DecoderCore::DecodeDrawingOrders(std::int32_t end) { WalkOrders(*this, end, WalkMode::Decode); }

void ScanDrawingOrders(DecoderCore& d, std::int32_t end) { WalkOrders(d, end, WalkMode::Scan); }

void CarryDrawingOrders(DecoderCore& d, std::int32_t end) { WalkOrders(d, end, WalkMode::Move); }

}  // namespace quillmark
