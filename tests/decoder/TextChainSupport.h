// Helpers for the tests of presentation text: control sequences as bytes, and
// the walk over a block of text with its items read back.
#pragma once

#include "decoder/DecoderCore.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <cstdint>

namespace quillmark::testing {

// An unchained control sequence: X'2B' X'D3', its length, its function type
// and its parameters.
inline Bytes Sequence(std::uint8_t functionType, const Bytes& parameters)
{
    return Bytes{0x2B, 0xD3, static_cast<std::uint8_t>(parameters.size() + 2), functionType} + parameters;
}

// A chained control sequence: the same without X'2B' X'D3'.
inline Bytes Chained(std::uint8_t functionType, const Bytes& parameters)
{
    return Bytes{static_cast<std::uint8_t>(parameters.size() + 2), functionType} + parameters;
}

// The items of the repeating-group arrays of a list: each name with its value,
// from index 1 up to the first empty name.
inline Expected ArrayItems(const Expected& elements, std::string_view typesName = "ArrayElementType",
                           std::string_view valuesName = "ArrayElementValue")
{
    const ElementValue types = ValueOf(elements, typesName);
    const ElementValue values = ValueOf(elements, valuesName);
    Expected items;
    const auto& names = types.AsStringArray();
    for (std::size_t i = 1; i < names.size() && !names[i].empty(); ++i)
        items.emplace_back(names[i], i < values.AsValueArray().size() ? values.AsValueArray()[i] : ElementValue());
    return items;
}

// One walk over presentation text data.
// One walk over object content (presentation text, drawing orders, image
// segments).
struct ContentWalk {
    Expected elements;              // what the walk added to the element list
    Expected items;                 // the items of its arrays
    std::int32_t continuation = 0;  // the continuation count it left
    std::int32_t position = 0;      // where it stopped
    std::int32_t end = 0;           // the field's last data byte
};
using TextWalk = ContentWalk;

// Walks `data` as the data of a field `id` with `decode(core, end)`, with
// input code page `codepage` and `continuation` bytes owed by the field
// before; the items are those of the arrays `typesName` and `valuesName`.
template <typename Decode>
ContentWalk WalkContent(std::uint32_t id, const Bytes& data, std::int32_t continuation, std::int32_t codepage,
                        Decode decode, std::string_view typesName, std::string_view valuesName)
{
    DecoderCore core;
    LoadField(core, FieldBytes(id, data));
    core.lngCurrentCP = codepage;
    core.intContinuationCount = continuation;
    core.ClearCollections();
    decode(core, core.lngEnd);
    ContentWalk walk;
    walk.elements = ToPairs(core.Elements());
    walk.items = ArrayItems(walk.elements, typesName, valuesName);
    walk.continuation = core.intContinuationCount;
    walk.position = core.lngPos;
    walk.end = core.lngEnd;
    return walk;
}

// Walks `data` as the data of a Presentation Text Data field, with input code
// page `codepage` and `continuation` bytes owed by the field before.
inline TextWalk WalkText(const Bytes& data, std::int32_t continuation = 0, std::int32_t codepage = 37)
{
    return WalkContent(
        sf::PTX, data, continuation, codepage, [](DecoderCore& core, std::int32_t end) { core.WalkTextChain(end); },
        "ArrayElementType", "ArrayElementValue");
}

}  // namespace quillmark::testing
