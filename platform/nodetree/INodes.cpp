/*
 * Forwards calls on the tree's collection of nodes to the tree, working at the top level where a
 * parent is needed. It holds no state but the tree pointer.
 */
#include "platform/nodetree/INodes.h"

#include "platform/nodetree/NodeTreeX.h"

namespace quillmark {

TreeItemId INodes::Add(std::string_view caption, std::int32_t imageIndex,
                       std::int32_t selectedIndex) const {
    // Parent 0 stands for the invisible root, so the node lands at the top level.
    return tree_->Add(0, caption, imageIndex, selectedIndex);
}

void INodes::Clear() const { tree_->Clear(); }
std::int32_t INodes::Count() const { return tree_->Count(); }
TreeItemId INodes::GetFirstNode() const { return tree_->GetFirstNode(); }
// The tree keeps one selected id at most, so the first selected node is the only one.
TreeItemId INodes::GetFirstSelectedNode() const { return tree_->Selected(); }

TreeItemId INodes::FindNodeOnPath(std::string_view path, std::string_view separator,
                                  std::int32_t mode) const {
    return tree_->FindNodeOnPath(path, separator, mode);
}

INode INodes::GetNodeOnTag(std::int32_t tag) const {
    // An unknown tag gives id 0, which ExtractNode answers with an empty handle.
    return tree_->ExtractNode(tree_->GetNodeOnTag(tag));
}

const std::string& INodes::ItemSeparator() const { return tree_->ItemSeparator(); }
void INodes::SetItemSeparator(std::string_view separator) const {
    tree_->SetItemSeparator(separator);
}
void INodes::BeginUpdate() const { tree_->BeginUpdate(); }
void INodes::EndUpdate() const { tree_->EndUpdate(); }

}  // namespace quillmark
