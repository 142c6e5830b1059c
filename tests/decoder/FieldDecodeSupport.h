// Helpers for the tests of structured-field families: decode one fixture
// field through the decoding frame and look at what its family added.
#pragma once

#include "decoder/DecoderCore.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string_view>

namespace quillmark::testing {

// Decodes one structured field with the decoder's own families (input code
// page 37 unless the caller set another) and returns all its elements. The
// bytes `following` stand behind the field in the window.
inline Expected DecodeField(DecoderCore& core, std::uint32_t id, const Bytes& data, std::uint8_t flags = 0,
                            const Bytes& following = {})
{
    LoadField(core, FieldBytes(id, data, flags) + following);
    core.ClearCollections();
    core.DecodeStructuredField();
    return ToPairs(core.Elements());
}

// The elements that the field's family added: those after "SFName".
inline Expected FamilyElements(const Expected& all)
{
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].first == "SFName")
            return Expected(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end());
    }
    return {};
}

// As DecodeField, the elements from "NodeText" (or "Unknown") on: without
// the frame's "SFStart" and "SFLength".
inline Expected DecodeFieldElements(DecoderCore& core, std::uint32_t id, const Bytes& data, std::uint8_t flags = 0)
{
    Expected all = DecodeField(core, id, data, flags);
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, all.size())));
    return all;
}

inline Expected DecodeBody(DecoderCore& core, std::uint32_t id, const Bytes& data, const Bytes& following = {})
{
    return FamilyElements(DecodeField(core, id, data, 0, following));
}

inline Expected DecodeBody(std::uint32_t id, const Bytes& data, const Bytes& following = {})
{
    DecoderCore core;
    return DecodeBody(core, id, data, following);
}

// `count` bytes of the value `fill`.
inline Bytes Filled(std::size_t count, std::uint8_t fill = 0) { return Bytes(count, fill); }

// A Coded Graphic Character Set triplet naming code page 500; decoded it
// adds "CDPID" 500.
inline Bytes CodePage500Triplet() { return triplet(0x01, Bytes{0x00, 0x00} + be16(500)); }

// A URL in a Fully Qualified Name triplet (format X'20', text in code page 437).
inline Bytes Url(std::string_view url)
{
    return triplet(0x02, Bytes{0xDE, 0x20} + Bytes(url.begin(), url.end()));
}

// One group of a Link Logical Element: its length, type and triplets.
inline Bytes LinkGroup(std::uint8_t groupType, const Bytes& triplets)
{
    return be16(static_cast<std::uint16_t>(3 + triplets.size())) + Bytes{groupType} + triplets;
}

// The elements from the first one named `from` up to and including the
// first one named `to` after it (empty when `from` is missing).
inline Expected Slice(const Expected& all, std::string_view from, std::string_view to)
{
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].first != from)
            continue;
        for (std::size_t j = i; j < all.size(); ++j) {
            if (all[j].first == to)
                return Expected(all.begin() + static_cast<std::ptrdiff_t>(i),
                                all.begin() + static_cast<std::ptrdiff_t>(j) + 1);
        }
        return Expected(all.begin() + static_cast<std::ptrdiff_t>(i), all.end());
    }
    return {};
}

// How many elements carry this name.
inline std::size_t CountOf(const Expected& elements, std::string_view name)
{
    std::size_t count = 0;
    for (const auto& element : elements)
        count += element.first == name ? 1 : 0;
    return count;
}

inline bool Contains(const Expected& elements, std::string_view name) { return CountOf(elements, name) > 0; }

// The values of all elements with this name, in order.
inline std::vector<ElementValue> ValuesOf(const Expected& elements, std::string_view name)
{
    std::vector<ElementValue> values;
    for (const auto& element : elements) {
        if (element.first == name)
            values.push_back(element.second);
    }
    return values;
}

// The names in order.
inline std::vector<std::string> NamesOf(const Expected& elements)
{
    std::vector<std::string> names;
    for (const auto& element : elements)
        names.push_back(element.first);
    return names;
}

// A field's "NodeText" and "SFName".
struct FieldNames {
    std::uint32_t id;
    const char* nodeText;
    const char* sfName;
};

// Each field is known by its names and leaves the status of a plain field.
inline void ExpectFieldNames(std::span<const FieldNames> fields)
{
    for (const auto& field : fields) {
        SCOPED_TRACE(field.nodeText);
        DecoderCore core;
        const Expected all = DecodeField(core, field.id, {});
        EXPECT_EQ(ValueOf(all, "NodeText"), ElementValue(field.nodeText));
        EXPECT_EQ(ValueOf(all, "SFName"), ElementValue(field.sfName));
        EXPECT_EQ(core.intStatus, 96);
    }
}

}  // namespace quillmark::testing
