// The node model of the structure tree: nodes addressed by integer item ids,
// captions with caption mark-up, images, node data, expansion, selection and
// the events the parser window and the tree view listen to.
//
// Built for files with millions of structured fields: a node takes a few
// dozen bytes besides its caption text, captions live in a shared arena,
// children are kept in order in pooled segments, and every lookup a view
// needs (item id, parent, row, child count, child at row, level, tag) is O(1).
// Everything runs on one thread; nothing here is synchronised.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nodetree/CaptionIndex.h"
#include "platform/nodetree/ChunkedArray.h"
#include "platform/nodetree/INode.h"
#include "platform/nodetree/INodeTreeListener.h"
#include "platform/nodetree/INodes.h"
#include "platform/nodetree/TreeItemId.h"

namespace quillmark {

class NodeTreeX {
public:
    // Mode of FindNodeOnPath: the path is an index path as IndexPath gives it.
    static constexpr std::int32_t kPathByIndex = 1;

    NodeTreeX();
    ~NodeTreeX();
    NodeTreeX(const NodeTreeX&) = delete;
    NodeTreeX& operator=(const NodeTreeX&) = delete;

    // ---- Members of the control ----
    // The node collection.
    INodes Items();
    // The node of an item id; an empty INode when the id names no node.
    INode ExtractNode(TreeItemId id);
    // The item id of the selected node, 0 when none is selected.
    TreeItemId Selected() const { return selected_; }
    // Collapses every expanded node, raising OnCollapsed for each.
    void FullCollapse();

    // Listeners are not owned; a listener must be removed before it dies.
    // Removing one while an event is dispatched is allowed.
    void AddListener(INodeTreeListener& listener);
    void RemoveListener(INodeTreeListener& listener);

    // ---- The node collection ----
    // Adds a node as the last (Add) or first (AddFirst) child of `parent`,
    // or at the top level when `parent` is 0, and returns its item id.
    // AddFirst moves the rows of the existing children (linear in their count).
    TreeItemId Add(TreeItemId parent, std::string_view caption,
                   std::int32_t imageIndex = -1, std::int32_t selectedIndex = -1);
    TreeItemId AddFirst(TreeItemId parent, std::string_view caption,
                        std::int32_t imageIndex = -1, std::int32_t selectedIndex = -1);
    // Removes every node. Item ids and tags of the removed nodes are not
    // handed out again. No selection event is raised. Allocates nothing.
    void Clear();
    // Takes back the nodes added after the tree held `count` nodes, newest
    // first, each with the nodes below it: a change that failed half-way is
    // undone. The views hear of each row that goes from a node that stays;
    // the nodes that stay keep their expansion. Allocates nothing, so it
    // works whatever memory is left. The item ids
    // and tags of the nodes taken back are handed out again; no selection
    // event is raised.
    void RemoveNodesAddedAfter(std::int32_t count);
    // Number of nodes.
    std::int32_t Count() const { return static_cast<std::int32_t>(nodes_.size()) - 1; }
    bool Contains(TreeItemId id) const { return find(id) > 0; }

    // The first top-level node, 0 when the tree is empty.
    TreeItemId GetFirstNode() const;
    // The node with that unique tag, 0 when none has it.
    TreeItemId GetNodeOnTag(std::int32_t tag) const;
    // The node that an index path names (mode kPathByIndex, the path split at
    // `separator`), 0 when the path is malformed or names no node, and for
    // any other mode.
    TreeItemId FindNodeOnPath(std::string_view path, std::string_view separator,
                              std::int32_t mode) const;
    // Separator of the index paths that IndexPath gives ("^" unless changed).
    const std::string& ItemSeparator() const { return separator_; }
    // Throws std::invalid_argument for an empty separator.
    void SetItemSeparator(std::string_view separator);

    // Suspend and resume repainting; calls nest.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updateDepth_ > 0; }

    // ---- Members of a node ----
    // They throw std::out_of_range when `id` names no node.
    // The caption with its mark-up. The view stays valid until this node's
    // caption is set again or the tree is cleared.
    std::string_view Text(TreeItemId id) const;
    void SetText(TreeItemId id, std::string_view caption);
    std::int32_t Data(TreeItemId id) const;
    void SetData(TreeItemId id, std::int32_t data);
    // Image list indexes; -1 shows no image. An index outside -1 to 32767
    // is kept as -1.
    std::int32_t ImageIndex(TreeItemId id) const;
    void SetImageIndex(TreeItemId id, std::int32_t imageIndex);
    std::int32_t SelectedIndex(TreeItemId id) const;
    void SetSelectedIndex(TreeItemId id, std::int32_t selectedIndex);
    // Expanding raises OnExpanded and collapsing OnCollapsed before the call
    // returns, when the state changes. A node without children cannot be
    // expanded: setting it to expanded changes nothing.
    bool Expanded(TreeItemId id) const;
    void SetExpanded(TreeItemId id, bool expanded);
    // Selecting a node that is not selected raises OnSelChange before the
    // call returns, once; deselecting the selected node raises it with 0.
    bool IsSelected(TreeItemId id) const;
    void SetSelected(TreeItemId id, bool selected);
    // Focusing asks the views to give the node the keyboard focus.
    bool Focused(TreeItemId id) const;
    void SetFocused(TreeItemId id, bool focused);
    // Expands every ancestor of the node, from the top down.
    void MakeVisible(TreeItemId id);
    // 0 for a top-level node, one more per level down.
    std::int32_t Level(TreeItemId id) const;
    // Grows in the order in which nodes are created.
    std::int32_t UniqueTag(TreeItemId id) const;
    // The rows from the top level down to the node, joined by ItemSeparator
    // ("0^3^1": the second child of the fourth child of the first top-level
    // node).
    std::string IndexPath(TreeItemId id) const;

    // ---- Navigation ----
    // 0 where there is no such node. They throw std::out_of_range when `id`
    // names no node.
    TreeItemId Parent(TreeItemId id) const;
    bool HasChildren(TreeItemId id) const;
    TreeItemId GetFirstChild(TreeItemId id) const;
    TreeItemId GetNextSibling(TreeItemId id) const;
    // The next and previous node in tree order (a node, then its descendants,
    // then its next sibling), whether the nodes are expanded or not.
    TreeItemId GetNext(TreeItemId id) const;
    TreeItemId GetPrev(TreeItemId id) const;

    // ---- What an item-model adapter needs ----
    // `parent` 0 stands for the invisible root above the top-level nodes.
    std::int32_t ChildCount(TreeItemId parent) const;
    // 0 when the row is out of range.
    TreeItemId ChildAt(TreeItemId parent, std::int32_t row) const;
    // The row of a node among its parent's children.
    std::int32_t Row(TreeItemId id) const;

private:
    // Captions up to a sixteenth of this size share chunks of this size;
    // longer ones get a chunk of their own.
    static constexpr std::uint32_t kCaptionChunkSize = 1u << 20;
    static constexpr std::uint32_t kLargeCaption = kCaptionChunkSize / 16;
    // Captions up to this length are shared by the nodes that show the same
    // text, the first this many distinct ones.
    static constexpr std::uint32_t kSharedCaptionLength = 256;
    static constexpr std::size_t kSharedCaptions = 65'536;

    // One node. Indexes point into nodes_; index 0 is the invisible root.
    struct Node {
        std::uint32_t captionChunk = 0;
        std::uint32_t captionOffset = 0;
        std::uint32_t captionLength = 0;
        std::int32_t parent = 0;
        std::int32_t row = 0;
        std::int32_t level = 0;
        std::uint32_t children = 0;  // start of the child segment in childPool_
        std::int32_t childCount = 0;
        std::int32_t data = 0;
        std::int16_t imageIndex = -1;
        std::int16_t selectedIndex = -1;
        bool expanded = false;
    };

    // Index of a node, 0 for an id that names no node.
    std::int32_t find(TreeItemId id) const;
    // Index of a node; throws std::out_of_range for an id that names no node.
    std::int32_t indexOf(TreeItemId id) const;
    void requireNode(TreeItemId id) const { indexOf(id); }
    Node& nodeOf(TreeItemId id);
    const Node& nodeOf(TreeItemId id) const;
    Node& at(std::int32_t index) { return nodes_[static_cast<std::size_t>(index)]; }
    const Node& at(std::int32_t index) const { return nodes_[static_cast<std::size_t>(index)]; }
    // As indexOf, but 0 stands for the invisible root.
    std::int32_t parentIndexOf(TreeItemId id) const;
    TreeItemId idOf(std::int32_t index) const { return index == 0 ? 0 : idBase_ + index; }

    std::int32_t child(std::int32_t parent, std::int32_t row) const;
    std::int32_t nextIndex(std::int32_t index) const;
    std::int32_t prevIndex(std::int32_t index) const;
    TreeItemId insert(TreeItemId parent, std::string_view caption, std::int32_t imageIndex,
                      std::int32_t selectedIndex, bool first);
    // Makes room for one more child of `parent`, moving its segment when full.
    void reserveChild(std::int32_t parent);
    std::uint32_t allocateSegment(std::uint32_t capacity);
    void storeCaption(Node& node, std::string_view caption);
    void changeExpanded(std::int32_t index, bool expanded);
    void setImage(TreeItemId id, std::int16_t Node::*member, std::int32_t value);

    template <typename Call>
    void notify(Call call);
    // As notify, but stops as soon as `stillCurrent()` turns false: a
    // listener changed the state again and the later listeners learn of the
    // newer state from the nested event instead.
    template <typename Call, typename Current>
    void notifyWhile(Call call, Current stillCurrent);

    ChunkedArray<Node> nodes_;
    std::vector<std::int32_t> childPool_;
    // Freed child segments by capacity class (capacity 2^k in slot k).
    std::array<std::vector<std::uint32_t>, 32> freeSegments_;
    // Captions: chunks that never move, so a caption stays where it was
    // written until it is replaced.
    std::vector<std::unique_ptr<char[]>> captionChunks_;
    // Where each shared caption is stored.
    CaptionIndex captionIndex_;
    std::uint32_t captionChunk_ = 0;                   // chunk that takes small captions
    std::uint32_t captionUsed_ = kCaptionChunkSize;  // bytes of it in use (full: none yet)
    std::int32_t idBase_ = 0;         // item id of index i is idBase_ + i
    TreeItemId selected_ = 0;
    TreeItemId focused_ = 0;
    std::int32_t expandedCount_ = 0;
    std::int32_t updateDepth_ = 0;
    std::string separator_ = "^";
    std::vector<INodeTreeListener*> listeners_;
    std::int32_t dispatchDepth_ = 0;
};

}  // namespace quillmark
