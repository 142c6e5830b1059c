// Helpers for the tests of the structured-field families: decoding one field
// straight from its bytes and reading its elements.
#pragma once

#include "decoder/DecoderCore.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <string>

namespace quillmark::testing {

// The field's own elements: those after "SFName".
inline Expected AfterName(const Expected& all)
{
    Expected own;
    bool seen = false;
    for (const auto& element : all) {
        if (seen)
            own.push_back(element);
        seen = seen || element.first == "SFName";
    }
    return own;
}

// Frames the field `id` with `data` in `core`'s window, with `following`
// behind it in the window, decodes it and returns its own elements.
inline Expected DecodeField(DecoderCore& core, std::uint32_t id, const Bytes& data, const Bytes& following = {})
{
    core.ClearCollections();
    LoadField(core, FieldBytes(id, data) + following);
    core.DecodeStructuredField();
    return AfterName(ToPairs(core.Elements()));
}

inline Expected DecodeField(std::uint32_t id, const Bytes& data, const Bytes& following = {})
{
    DecoderCore core;
    return DecodeField(core, id, data, following);
}

// The element names in order.
inline std::vector<std::string> Names(const Expected& elements)
{
    std::vector<std::string> names;
    for (const auto& element : elements)
        names.push_back(element.first);
    return names;
}

// "NodeText" and "SFName" of a field decoded from no data.
inline std::pair<ElementValue, ElementValue> Naming(std::uint32_t id)
{
    DecoderCore core;
    LoadField(core, FieldBytes(id, {}));
    core.DecodeStructuredField();
    const Expected all = ToPairs(core.Elements());
    return {ValueOf(all, "NodeText"), ValueOf(all, "SFName")};
}

struct FieldNaming {
    std::uint32_t id;
    const char* nodeText;
    const char* sfName;
};

// Each field shows its "NodeText" and "SFName".
inline void ExpectNaming(std::initializer_list<FieldNaming> fields)
{
    for (const FieldNaming& field : fields) {
        SCOPED_TRACE(field.nodeText);
        EXPECT_EQ(Naming(field.id), std::make_pair(ElementValue(field.nodeText), ElementValue(field.sfName)));
    }
}

// A Coded Graphic Character Set triplet naming code page 500; decoded it
// adds "CDPID" 500.
inline Bytes CodePage500Triplet() { return triplet(0x01, Bytes{0x00, 0x00} + be16(500)); }

// `count` bytes of the value `fill`.
inline Bytes Filled(std::size_t count, std::uint8_t fill = 0) { return Bytes(count, fill); }

}  // namespace quillmark::testing
