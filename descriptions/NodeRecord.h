// What the parser window keeps for one node of the structure tree: where its
// property text is kept and the bytes of the file that it describes.
#pragma once

#include <cstdint>

#include "platform/nodetree/TextStore.h"

namespace quillmark {

struct NodeRecord {
    // The property text with its formatting codes, kept by the record store
    // (NodeRecordStore::Text).
    TextStore::Ref strContent;
    // The structured field the node belongs to: 1-based file position and
    // length. Files of 2 GB and more are refused before the parse, so every
    // position fits in 32 bits: a record takes 32 bytes, millions of them.
    std::int32_t lngStart = 0;
    std::int32_t lngLength = 0;
    // The bytes the node itself describes (the field up to its first triplet,
    // or one triplet): 1-based file position and length.
    std::int32_t lngPartStart = 0;
    std::int32_t lngPartLength = 0;
    // True (-1) while the field's detail is still to be decoded.
    std::int16_t bolUnread = 0;
    // The node of a structured field: the type and category bytes of the
    // field's identifier (X'D3' type category) as type * 256 + category, by
    // which the field's kind is known whatever its caption shows; 0 for every
    // other node (folders, triplets, the resource index).
    std::uint16_t intSFTypeCategory = 0;

    friend bool operator==(const NodeRecord&, const NodeRecord&) = default;
};

static_assert(sizeof(NodeRecord) == 32);

}  // namespace quillmark
