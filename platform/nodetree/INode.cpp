/*
 * Forwards calls on a node handle to its tree, passing the stored item id. The handle caches
 * nothing about the node, so every call sees the tree's present state. Accessors go through
 * tree(), which rejects only an empty handle and leaves an id that is gone for the tree to refuse.
 * Adding goes through node(), and navigation results go through wrap().
 */
#include "platform/nodetree/INode.h"

#include <stdexcept>
#include <string>

#include "platform/nodetree/NodeTreeX.h"

namespace quillmark {

// False as well for a handle whose node has been removed or cleared since.
INode::operator bool() const { return tree_ != nullptr && tree_->Contains(id_); }

NodeTreeX& INode::tree() const {
    if (tree_ == nullptr) throw std::out_of_range("empty tree node");
    return *tree_;
}

NodeTreeX& INode::node() const {
    // Checked here, for an empty handle must not add a top-level node.
    if (!*this) throw std::out_of_range("no tree node has item id " + std::to_string(id_));
    return *tree_;
}

// Dereferences tree_ unchecked; the callers have already passed tree() while computing the id.
INode INode::wrap(TreeItemId id) const { return id == 0 ? INode() : INode(*tree_, id); }

TreeItemId INode::Add(std::string_view caption, std::int32_t imageIndex,
                      std::int32_t selectedIndex) const {
    return node().Add(id_, caption, imageIndex, selectedIndex);
}

TreeItemId INode::AddFirst(std::string_view caption, std::int32_t imageIndex,
                           std::int32_t selectedIndex) const {
    return node().AddFirst(id_, caption, imageIndex, selectedIndex);
}

// The view points into the tree's caption storage. SetText leaves the old bytes in place, so the
// view stays readable until the tree is cleared, but it does not follow the new caption.
std::string_view INode::Text() const { return tree().Text(id_); }
void INode::SetText(std::string_view caption) const { tree().SetText(id_, caption); }
std::int32_t INode::Data() const { return tree().Data(id_); }
void INode::SetData(std::int32_t data) const { tree().SetData(id_, data); }
std::int32_t INode::ImageIndex() const { return tree().ImageIndex(id_); }
void INode::SetImageIndex(std::int32_t imageIndex) const { tree().SetImageIndex(id_, imageIndex); }
std::int32_t INode::SelectedIndex() const { return tree().SelectedIndex(id_); }
void INode::SetSelectedIndex(std::int32_t selectedIndex) const {
    tree().SetSelectedIndex(id_, selectedIndex);
}
bool INode::Expanded() const { return tree().Expanded(id_); }
void INode::SetExpanded(bool expanded) const { tree().SetExpanded(id_, expanded); }
bool INode::Selected() const { return tree().IsSelected(id_); }
void INode::SetSelected(bool selected) const { tree().SetSelected(id_, selected); }
bool INode::Focused() const { return tree().Focused(id_); }
void INode::SetFocused(bool focused) const { tree().SetFocused(id_, focused); }
void INode::MakeVisible() const { tree().MakeVisible(id_); }
std::int32_t INode::Level() const { return tree().Level(id_); }
std::int32_t INode::UniqueTag() const { return tree().UniqueTag(id_); }
std::string INode::IndexPath() const { return tree().IndexPath(id_); }

// The tree answers 0 for a missing neighbour, which wrap() turns into an empty handle, so a walk
// can end on a plain bool test.
INode INode::Parent() const { return wrap(tree().Parent(id_)); }
bool INode::HasChildren() const { return tree().HasChildren(id_); }
INode INode::GetFirstChild() const { return wrap(tree().GetFirstChild(id_)); }
INode INode::GetNextSibling() const { return wrap(tree().GetNextSibling(id_)); }
INode INode::GetNext() const { return wrap(tree().GetNext(id_)); }
INode INode::GetPrev() const { return wrap(tree().GetPrev(id_)); }

}  // namespace quillmark
