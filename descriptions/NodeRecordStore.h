// The node records of one parser window (NodeRecords with lngNodeCount): a
// 1-based array, one record per tree node, whose index the node keeps as its
// tree data. The data of a node that has no record is 0, which names no
// record: index 0 and indexes past the last one are never read or written.
// The records' property texts are kept compressed beside them (TextStore).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "descriptions/NodeRecord.h"
#include "platform/nodetree/ChunkedArray.h"
#include "platform/nodetree/INode.h"

namespace quillmark {

class NodeRecordStore {
public:
    // Appends an empty record and returns its index (the new lngNodeCount).
    std::int32_t Add();
    // The last index in use; 0 when there is none.
    std::int32_t lngNodeCount() const { return static_cast<std::int32_t>(records_.size()); }
    // Removes the records after the first `count` (those of nodes taken
    // back); allocates nothing. Their texts stay in the store until Clear.
    void Truncate(std::int32_t count) noexcept { records_.truncate(static_cast<std::size_t>(std::max(count, 0))); }
    // Removes every record (a new parse).
    void Clear()
    {
        records_.clear();
        texts_.Clear();
    }

    // The record at a 1-based index; nullptr for 0 and for an index that is out
    // of range. A pointer stays valid until the next Clear (adding records
    // moves none).
    NodeRecord* Find(std::int32_t index);
    const NodeRecord* Find(std::int32_t index) const;
    // The record of a node (its tree data); nullptr for an empty handle or a
    // node without a record.
    NodeRecord* OfNode(const INode& node);
    const NodeRecord* OfNode(const INode& node) const;

    // The property text of a record; empty for none.
    std::string Text(const NodeRecord* record) const { return record != nullptr ? texts_.Get(record->strContent) : std::string(); }
    std::string Text(std::int32_t index) const { return Text(Find(index)); }
    std::string TextOfNode(const INode& node) const { return Text(OfNode(node)); }
    // The text, valid until the next call on the store.
    std::string_view TextView(const NodeRecord& record) const { return texts_.View(record.strContent); }
    void SetText(NodeRecord& record, std::string_view text) { record.strContent = texts_.Add(text); }
    void AppendText(NodeRecord& record, std::string_view more) { record.strContent = texts_.Append(record.strContent, more); }

private:
    ChunkedArray<NodeRecord> records_;
    TextStore texts_;
};

}  // namespace quillmark
