#include "decoder/fields/FieldLayout.h"

#include "decoder/DecoderCore.h"

namespace quillmark {

void AddLayout(DecoderCore& d, std::int32_t base, std::span<const LayoutRow> rows)
{
    for (const LayoutRow& row : rows) {
        if (row.ifOffset >= 0 && d.ReadBit(base + row.ifOffset, row.ifBit) != row.ifSet)
            continue;
        const std::int32_t at = base + row.offset;
        switch (row.read) {
        case LayoutRead::Byte: d.AddElement(row.name, d.ReadByte(at)); break;
        case LayoutRead::ByteInteger: d.AddElement(row.name, static_cast<std::int16_t>(d.ReadByte(at))); break;
        case LayoutRead::Unsigned: d.AddElement(row.name, d.ReadUnsigned(at, row.length)); break;
        case LayoutRead::Signed: d.AddElement(row.name, d.ReadSigned(at, row.length)); break;
        case LayoutRead::Bit: d.AddElement(row.name, d.ReadBit(at, row.length)); break;
        case LayoutRead::BitInverted: d.AddElement(row.name, !d.ReadBit(at, row.length)); break;
        case LayoutRead::Text: d.AddElement(row.name, d.ReadText(at, row.length)); break;
        case LayoutRead::Constant: d.AddElement(row.name, row.constant); break;
        case LayoutRead::Custom: row.custom(d, base); break;
        }
    }
}

void AddRepetitionMark(DecoderCore& d, std::string_view name, std::int32_t r)
{
    d.AddElement(name, static_cast<std::int16_t>(r));
}

void AddFixedRepetitions(DecoderCore& d, std::span<const LayoutRow> rows, std::int32_t size)
{
    for (std::int32_t r = 1; d.lngPos < d.lngEnd; ++r) {
        AddRepetitionMark(d, "BeginRepetition", r);
        AddLayout(d, d.lngPos, rows);
        AddRepetitionMark(d, "EndRepetition", r);
        d.lngPos += size;
    }
}

}  // namespace quillmark
