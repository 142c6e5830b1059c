// A node of a NodeTreeX, as the parser window addresses it: a small handle of
// the tree and the node's item id. Copies name the same node; a handle must
// not outlive its tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/nodetree/TreeItemId.h"

namespace quillmark {

class NodeTreeX;

class INode {
public:
    // An empty handle: no node.
    INode() = default;
    INode(NodeTreeX& tree, TreeItemId id) : tree_(&tree), id_(id) {}

    // True when the handle names a node of its tree.
    explicit operator bool() const;
    friend bool operator==(const INode& a, const INode& b) {
        return a.tree_ == b.tree_ && a.id_ == b.id_;
    }

    // The members below forward to the tree; on an empty handle, or one whose
    // node is gone, they throw std::out_of_range (see NodeTreeX).
    TreeItemId ItemId() const { return id_; }
    // A last (Add) or first (AddFirst) child; returns its item id.
    TreeItemId Add(std::string_view caption, std::int32_t imageIndex = -1,
                   std::int32_t selectedIndex = -1) const;
    TreeItemId AddFirst(std::string_view caption, std::int32_t imageIndex = -1,
                        std::int32_t selectedIndex = -1) const;

    std::string_view Text() const;
    void SetText(std::string_view caption) const;
    std::int32_t Data() const;
    void SetData(std::int32_t data) const;
    std::int32_t ImageIndex() const;
    void SetImageIndex(std::int32_t imageIndex) const;
    std::int32_t SelectedIndex() const;
    void SetSelectedIndex(std::int32_t selectedIndex) const;
    bool Expanded() const;
    void SetExpanded(bool expanded) const;
    bool Selected() const;
    void SetSelected(bool selected) const;
    bool Focused() const;
    void SetFocused(bool focused) const;
    void MakeVisible() const;
    std::int32_t Level() const;
    std::int32_t UniqueTag() const;
    std::string IndexPath() const;

    // Empty when there is no such node.
    INode Parent() const;
    bool HasChildren() const;
    INode GetFirstChild() const;
    INode GetNextSibling() const;
    INode GetNext() const;
    INode GetPrev() const;

private:
    NodeTreeX& tree() const;
    NodeTreeX& node() const;  // the tree, when the handle names one of its nodes
    INode wrap(TreeItemId id) const;

    NodeTreeX* tree_ = nullptr;
    TreeItemId id_ = 0;
};

}  // namespace quillmark
