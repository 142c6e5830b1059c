// The node collection of a NodeTreeX (the control's Items): a small handle
// that must not outlive its tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/nodetree/INode.h"
#include "platform/nodetree/TreeItemId.h"

namespace quillmark {

class NodeTreeX;

class INodes {
public:
    explicit INodes(NodeTreeX& tree) : tree_(&tree) {}

    // A top-level node, after the others; returns its item id.
    TreeItemId Add(std::string_view caption, std::int32_t imageIndex = -1,
                   std::int32_t selectedIndex = -1) const;
    void Clear() const;
    std::int32_t Count() const;

    // Item ids, 0 when there is no such node.
    TreeItemId GetFirstNode() const;
    TreeItemId GetFirstSelectedNode() const;
    TreeItemId FindNodeOnPath(std::string_view path, std::string_view separator,
                              std::int32_t mode) const;
    // Empty when no node has the tag.
    INode GetNodeOnTag(std::int32_t tag) const;

    const std::string& ItemSeparator() const;
    void SetItemSeparator(std::string_view separator) const;

    void BeginUpdate() const;
    void EndUpdate() const;

private:
    NodeTreeX* tree_;
};

}  // namespace quillmark
