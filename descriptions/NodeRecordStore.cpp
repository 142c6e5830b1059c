/*
 * Resolves a tree node to its record in two steps: OfNode takes the index from the node's data,
 * and Find checks it against the range before records_ is read.
 */
#include "descriptions/NodeRecordStore.h"

namespace quillmark {

std::int32_t NodeRecordStore::Add()
{
    records_.emplace_back();
    // Read after the append, so the first Add returns 1.
    return lngNodeCount();
}

NodeRecord* NodeRecordStore::Find(std::int32_t index)
{
    return const_cast<NodeRecord*>(static_cast<const NodeRecordStore&>(*this).Find(index));
}

const NodeRecord* NodeRecordStore::Find(std::int32_t index) const
{
    if (index < 1 || index > lngNodeCount())
        return nullptr;
    return &records_[static_cast<std::size_t>(index - 1)];
}

NodeRecord* NodeRecordStore::OfNode(const INode& node)
{
    return const_cast<NodeRecord*>(static_cast<const NodeRecordStore&>(*this).OfNode(node));
}

const NodeRecord* NodeRecordStore::OfNode(const INode& node) const
{
    if (!node)
        return nullptr;
    return Find(node.Data());
}

}  // namespace quillmark
