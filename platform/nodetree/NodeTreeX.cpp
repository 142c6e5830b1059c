/*
 * Keeps a tree of captioned nodes in one array in creation order and tells listeners about its
 * changes. Slot 0 is an invisible root, and an item id is a node's index plus idBase_. A node's
 * children are listed by index in a segment of childPool_, in row order, so a node's row and its
 * position in that segment must change together. Caption bytes lie apart in chunks that only Clear
 * frees. Public calls turn ids into indexes first, change the state, and then dispatch through
 * notify, or through notifyWhile where a listener may overturn the change.
 */
#include "platform/nodetree/NodeTreeX.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace quillmark {

namespace {

// Capacity of a child segment that holds `count` children.
std::uint32_t segmentCapacity(std::int32_t count) {
    // The capacity is never stored, only worked out from the count: 3 and 4 children have 4 slots,
    // 5 have 8.
    return count == 0 ? 0 : std::bit_ceil(static_cast<std::uint32_t>(count));
}

// Images are stored in 16 bits; a value that does not fit, such as 40000, becomes -1.
std::int16_t imageValue(std::int32_t value) {
    return value < -1 || value > std::numeric_limits<std::int16_t>::max()
               ? std::int16_t{-1}
               : static_cast<std::int16_t>(value);
}

// A non-empty run of decimal digits as a row number; -1 for anything else.
std::int32_t parseRow(std::string_view text) {
    if (text.empty()) return -1;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        // Checked at each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > std::numeric_limits<std::int32_t>::max()) return -1;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

// The root's level of -1 puts top-level nodes at level 0.
NodeTreeX::NodeTreeX() { nodes_.emplace_back().level = -1; }

NodeTreeX::~NodeTreeX() = default;

// ---- Events ----

template <typename Call, typename Current>
void NodeTreeX::notifyWhile(Call call, Current stillCurrent) {
    // Counts nested dispatches, also when a listener throws. Entries nulled by RemoveListener are
    // erased only when the outermost one ends, so the indexes of the loops still running stay
    // right.
    struct Depth {
        NodeTreeX& tree;
        explicit Depth(NodeTreeX& t) : tree(t) { ++tree.dispatchDepth_; }
        ~Depth() {
            if (--tree.dispatchDepth_ == 0) std::erase(tree.listeners_, nullptr);
        }
    } depth(*this);
    // Listeners added meanwhile hear only the next event.
    const std::size_t count = listeners_.size();
    // Goes by index because a listener may add another, which can move the vector's storage.
    for (std::size_t i = 0; i < count && stillCurrent(); ++i) {
        if (INodeTreeListener* listener = listeners_[i]) call(*listener);
    }
}

template <typename Call>
void NodeTreeX::notify(Call call) {
    if (listeners_.empty()) return;
    notifyWhile(call, [] { return true; });
}

void NodeTreeX::AddListener(INodeTreeListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void NodeTreeX::RemoveListener(INodeTreeListener& listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), &listener);
    if (it == listeners_.end()) return;
    if (dispatchDepth_ > 0) {
        *it = nullptr;  // compacted when the outermost dispatch ends
    } else {
        listeners_.erase(it);
    }
}

// ---- Ids ----

std::int32_t NodeTreeX::find(TreeItemId id) const {
    // Ids from before a Clear give an index of 0 or less. With idBase_ 5, id 6 is index 1 and id 5
    // is gone; index 0 is the root, which no id names.
    const std::int64_t index = static_cast<std::int64_t>(id) - idBase_;
    return id > 0 && index > 0 && index < static_cast<std::int64_t>(nodes_.size())
               ? static_cast<std::int32_t>(index)
               : 0;
}

std::int32_t NodeTreeX::indexOf(TreeItemId id) const {
    const std::int32_t index = find(id);
    if (index == 0) throw std::out_of_range("no tree node has item id " + std::to_string(id));
    return index;
}

NodeTreeX::Node& NodeTreeX::nodeOf(TreeItemId id) {
    return nodes_[static_cast<std::size_t>(indexOf(id))];
}

const NodeTreeX::Node& NodeTreeX::nodeOf(TreeItemId id) const {
    return nodes_[static_cast<std::size_t>(indexOf(id))];
}

// Id 0 means the root here, where indexOf would throw.
std::int32_t NodeTreeX::parentIndexOf(TreeItemId id) const {
    return id == 0 ? 0 : indexOf(id);
}

INodes NodeTreeX::Items() { return INodes(*this); }

INode NodeTreeX::ExtractNode(TreeItemId id) {
    return Contains(id) ? INode(*this, id) : INode();
}

// ---- Adding and clearing ----

std::uint32_t NodeTreeX::allocateSegment(std::uint32_t capacity) {
    // freeSegments_ has one list per power of two, so the capacity must be one: 8 slots use list
    // 3.
    auto& free = freeSegments_[static_cast<std::size_t>(std::countr_zero(capacity))];
    if (!free.empty()) {
        const std::uint32_t start = free.back();
        free.pop_back();
        return start;
    }
    // Nodes keep the start of their segment as a 32-bit offset.
    if (childPool_.size() + capacity > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("tree too large");
    }
    const auto start = static_cast<std::uint32_t>(childPool_.size());
    childPool_.resize(childPool_.size() + capacity);
    return start;
}

void NodeTreeX::reserveChild(std::int32_t parent) {
    const std::int32_t count = at(parent).childCount;
    const std::uint32_t capacity = segmentCapacity(count);
    // A segment is full exactly when the count is a power of two (or 0), so only then does it
    // move.
    if (static_cast<std::uint32_t>(count) < capacity) return;
    // A fifth child moves 4 indexes to a segment of 8 and leaves the old one on list 2 for another
    // node.
    const std::uint32_t moved = allocateSegment(capacity == 0 ? 1 : capacity * 2);
    Node& node = at(parent);  // after the pool grew
    if (count > 0) {
        // The pool's start is read after allocateSegment, whose resize may move the whole array;
        // that is why segments are known by offset.
        std::copy_n(childPool_.begin() + node.children, count, childPool_.begin() + moved);
        freeSegments_[static_cast<std::size_t>(std::countr_zero(capacity))].push_back(
            node.children);
    }
    node.children = moved;
}

// The parent's id is resolved first and throws if unknown. If a later step fails before the views
// are told, the parent's count is unchanged, so no half-added child shows.
TreeItemId NodeTreeX::insert(TreeItemId parentId, std::string_view caption,
                             std::int32_t imageIndex, std::int32_t selectedIndex, bool first) {
    const std::int32_t parent = parentIndexOf(parentId);
    if (static_cast<std::int64_t>(idBase_) + static_cast<std::int64_t>(nodes_.size()) >
        std::numeric_limits<TreeItemId>::max()) {
        throw std::length_error("tree too large");
    }
    const auto index = static_cast<std::int32_t>(nodes_.size());
    reserveChild(parent);
    const std::int32_t row = first ? 0 : at(parent).childCount;
    Node added;
    added.parent = parent;
    added.row = row;
    added.level = at(parent).level + 1;
    added.imageIndex = imageValue(imageIndex);
    added.selectedIndex = imageValue(selectedIndex);
    storeCaption(added, caption);
    // Whatever can fail comes before the views hear of the new row.
    nodes_.reserve(nodes_.size() + 1);
    notify([&](INodeTreeListener& l) { l.NodeAboutToBeAdded(parentId, row); });
    // The slot must be the one `index` was taken for, so a listener must not add nodes during the
    // notification above.
    nodes_.push_back(added);

    Node& owner = at(parent);
    const auto segment = childPool_.begin() + owner.children;
    if (first) {
        // The ranges overlap, hence the copy from the back. Children [4, 7] with 9 put first
        // become [9, 4, 7], and rows 0 and 1 become 1 and 2; the cost grows with the number of
        // siblings.
        std::copy_backward(segment, segment + owner.childCount, segment + owner.childCount + 1);
        for (std::int32_t r = 1; r <= owner.childCount; ++r) {
            ++at(segment[r]).row;
        }
    }
    segment[row] = index;
    ++owner.childCount;

    const TreeItemId id = idOf(index);
    notify([&](INodeTreeListener& l) { l.NodeAdded(id); });
    return id;
}

TreeItemId NodeTreeX::Add(TreeItemId parent, std::string_view caption, std::int32_t imageIndex,
                          std::int32_t selectedIndex) {
    return insert(parent, caption, imageIndex, selectedIndex, false);
}

TreeItemId NodeTreeX::AddFirst(TreeItemId parent, std::string_view caption,
                               std::int32_t imageIndex, std::int32_t selectedIndex) {
    return insert(parent, caption, imageIndex, selectedIndex, true);
}

void NodeTreeX::Clear() {
    notify([](INodeTreeListener& l) { l.TreeAboutToBeCleared(); });
    // Ids go on from where they were, so an old id never names a new node: after ids 1 to 5 the
    // next node gets 6.
    idBase_ += Count();
    // The invisible root keeps its storage: the reset allocates nothing, so
    // a tree short of memory is left empty, never without its root.
    nodes_.truncate(1);
    at(0) = Node{};
    at(0).level = -1;
    childPool_ = std::vector<std::int32_t>();
    // These lists hold offsets into the pool just dropped, so they must go with it.
    freeSegments_ = {};
    captionChunks_ = std::vector<std::unique_ptr<char[]>>();
    captionIndex_.Clear();
    captionChunk_ = 0;
    // Marks the current chunk as full, so the next small caption opens a new one.
    captionUsed_ = kCaptionChunkSize;
    selected_ = 0;
    focused_ = 0;
    expandedCount_ = 0;
    notify([](INodeTreeListener& l) { l.TreeCleared(); });
}

// Takes back the newest nodes, leaving the first `count` added since the last Clear. A parent is
// always older than its children, so no node that stays loses its parent. idBase_ is not moved, so
// the ids are given out again.
void NodeTreeX::RemoveNodesAddedAfter(std::int32_t count) {
    const std::int32_t kept = std::max(count, 0);
    for (std::int32_t index = Count(); index > kept; --index) {
        const Node& node = at(index);
        const TreeItemId id = idOf(index);
        // FullCollapse stops by this count, so it must not include nodes that go.
        if (node.expanded) --expandedCount_;
        if (selected_ == id) selected_ = 0;
        if (focused_ == id) focused_ = 0;
        // A node below one that goes leaves with it. (The child segments of
        // the nodes that go are not reused: freeing them might allocate.)
        if (node.parent > kept) continue;
        // The parent stays, so its segment and the rows behind the gap are closed up. With 3 kept
        // of 5, node 5 under node 4 is skipped above, and node 4 is taken from its parent here.
        const std::int32_t parent = node.parent;
        const std::int32_t row = node.row;
        const TreeItemId parentId = idOf(parent);
        notify([&](INodeTreeListener& l) { l.NodeAboutToBeRemoved(parentId, row); });
        Node& owner = at(parent);
        const auto segment = childPool_.begin() + owner.children;
        std::copy(segment + row + 1, segment + owner.childCount, segment + row);
        --owner.childCount;
        for (std::int32_t r = row; r < owner.childCount; ++r) --at(segment[r]).row;
        // Its segment, smaller than before, is still as large as the count
        // of its children asks for. Its expansion stays, as the views keep it.
        notify([&](INodeTreeListener& l) { l.NodeRemoved(parentId); });
    }
    // The nodes are dropped together at the end, as the loop still reads the parents of those that
    // go.
    nodes_.truncate(static_cast<std::size_t>(kept) + 1);
}

// ---- Captions ----

void NodeTreeX::storeCaption(Node& node, std::string_view caption) {
    if (caption.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("caption too long");
    }
    const auto length = static_cast<std::uint32_t>(caption.size());
    node.captionLength = length;
    if (length == 0) return;
    // Captions repeat a great deal (field and triplet names): a caption met
    // before shares the bytes stored for it, so a stored caption never changes.
    if (length <= kSharedCaptionLength) {
        if (const auto shared = captionIndex_.Find(caption, captionChunks_)) {
            node.captionChunk = shared->chunk;
            node.captionOffset = shared->offset;
            return;
        }
    }
    // Chunks never move, so `caption` stays readable while a chunk is added.
    if (length >= kLargeCaption) {
        // A large caption gets a chunk of its exact size. captionChunk_ is left alone, so small
        // captions go on filling the chunk they were in.
        captionChunks_.push_back(std::make_unique_for_overwrite<char[]>(length));
        node.captionChunk = static_cast<std::uint32_t>(captionChunks_.size() - 1);
        node.captionOffset = 0;
    } else {
        // A caption never spans two chunks; what is left of the old one stays unused.
        if (kCaptionChunkSize - captionUsed_ < length) {
            captionChunks_.push_back(std::make_unique_for_overwrite<char[]>(kCaptionChunkSize));
            captionChunk_ = static_cast<std::uint32_t>(captionChunks_.size() - 1);
            captionUsed_ = 0;
        }
        node.captionChunk = captionChunk_;
        node.captionOffset = captionUsed_;
        captionUsed_ += length;
    }
    char* const stored = captionChunks_[node.captionChunk].get() + node.captionOffset;
    std::memcpy(stored, caption.data(), length);
    // The index stays small: short captions, and only so many of them.
    if (length <= kSharedCaptionLength && captionIndex_.size() < kSharedCaptions) {
        captionIndex_.Add(std::string_view(stored, length), {node.captionChunk, node.captionOffset});
    }
}

std::string_view NodeTreeX::Text(TreeItemId id) const {
    const Node& node = nodeOf(id);
    // An empty caption has no bytes, and its chunk and offset may be left from an earlier one.
    if (node.captionLength == 0) return {};
    return {captionChunks_[node.captionChunk].get() + node.captionOffset,
            node.captionLength};
}

void NodeTreeX::SetText(TreeItemId id, std::string_view caption) {
    // The node is pointed at other bytes; the old ones are not overwritten, since other nodes may
    // share them.
    storeCaption(nodeOf(id), caption);
    notify([&](INodeTreeListener& l) { l.NodeChanged(id); });
}

// ---- Data and images ----

std::int32_t NodeTreeX::Data(TreeItemId id) const {
    return nodeOf(id).data;
}

void NodeTreeX::SetData(TreeItemId id, std::int32_t data) {
    nodeOf(id).data = data;
}

std::int32_t NodeTreeX::ImageIndex(TreeItemId id) const {
    return nodeOf(id).imageIndex;
}

std::int32_t NodeTreeX::SelectedIndex(TreeItemId id) const {
    return nodeOf(id).selectedIndex;
}

void NodeTreeX::setImage(TreeItemId id, std::int16_t Node::*member, std::int32_t value) {
    std::int16_t& image = nodeOf(id).*member;
    const std::int16_t stored = imageValue(value);
    // Compared after the conversion, so setting 40000 on a node that holds -1 tells no one.
    if (image == stored) return;
    image = stored;
    notify([&](INodeTreeListener& l) { l.NodeChanged(id); });
}

void NodeTreeX::SetImageIndex(TreeItemId id, std::int32_t imageIndex) {
    setImage(id, &Node::imageIndex, imageIndex);
}

void NodeTreeX::SetSelectedIndex(TreeItemId id, std::int32_t selectedIndex) {
    setImage(id, &Node::selectedIndex, selectedIndex);
}

// ---- Expansion, selection, focus ----

bool NodeTreeX::Expanded(TreeItemId id) const {
    return nodeOf(id).expanded;
}

void NodeTreeX::changeExpanded(std::int32_t index, bool expanded) {
    Node& node = at(index);
    // A node without children cannot be expanded, but one that lost its children while expanded
    // can still be collapsed.
    if (node.expanded == expanded || (expanded && node.childCount == 0)) return;
    node.expanded = expanded;
    expandedCount_ += expanded ? 1 : -1;
    const TreeItemId id = idOf(index);
    // If a listener turns the node back, that nested call has already told every listener the
    // newer state; going on would give the later ones the stale event last.
    auto current = [this, id, expanded] {
        const std::int32_t i = find(id);  // a listener may even have cleared the tree
        return i != 0 && at(i).expanded == expanded;
    };
    if (expanded) {
        notifyWhile([id](INodeTreeListener& l) { l.OnExpanded(id); }, current);
    } else {
        notifyWhile([id](INodeTreeListener& l) { l.OnCollapsed(id); }, current);
    }
}

void NodeTreeX::SetExpanded(TreeItemId id, bool expanded) { changeExpanded(indexOf(id), expanded); }

void NodeTreeX::FullCollapse() {
    // The size is read afresh each time, for listeners may change the tree; the count ends the
    // scan once nothing is expanded.
    for (std::size_t i = 1; i < nodes_.size() && expandedCount_ > 0; ++i) {
        changeExpanded(static_cast<std::int32_t>(i), false);
    }
}

void NodeTreeX::MakeVisible(TreeItemId id) {
    std::vector<std::int32_t> ancestors;
    // Starts at the parent: the node itself is not expanded.
    for (std::int32_t i = nodeOf(id).parent; i != 0;
         i = at(i).parent) {
        ancestors.push_back(i);
    }
    // From the outermost inwards, so each node's ancestors were asked to expand before it.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) changeExpanded(*it, true);
}

bool NodeTreeX::IsSelected(TreeItemId id) const {
    requireNode(id);
    return selected_ == id;
}

void NodeTreeX::SetSelected(TreeItemId id, bool selected) {
    requireNode(id);
    const TreeItemId now = selected ? id : 0;
    // Deselecting a node that is not the selected one must not clear another's selection.
    if ((selected && selected_ == id) || (!selected && selected_ != id)) return;
    selected_ = now;
    // Stops once a listener has selected something else, which the nested call has already
    // announced.
    notifyWhile([now](INodeTreeListener& l) { l.OnSelChange(now); },
                [this, now] { return selected_ == now; });
}

bool NodeTreeX::Focused(TreeItemId id) const {
    requireNode(id);
    return focused_ == id;
}

void NodeTreeX::SetFocused(TreeItemId id, bool focused) {
    requireNode(id);
    if (!focused) {
        // Giving up the focus is silent; taking it is announced even when the node already has it,
        // so that views show it again.
        if (focused_ == id) focused_ = 0;
        return;
    }
    focused_ = id;
    notify([id](INodeTreeListener& l) { l.NodeFocused(id); });
}

// ---- Repainting ----

void NodeTreeX::BeginUpdate() {
    if (updateDepth_++ == 0) notify([](INodeTreeListener& l) { l.UpdateBegun(); });
}

void NodeTreeX::EndUpdate() {
    // An EndUpdate without its BeginUpdate is ignored, so the depth never falls below 0.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ == 0) notify([](INodeTreeListener& l) { l.UpdateEnded(); });
}

// ---- Levels, tags and paths ----

std::int32_t NodeTreeX::Level(TreeItemId id) const {
    return nodeOf(id).level;
}

std::int32_t NodeTreeX::UniqueTag(TreeItemId id) const {
    requireNode(id);
    return id;  // ids are handed out in creation order; only nodes taken back give theirs again
}

// The tag is the item id itself, so no search is needed.
TreeItemId NodeTreeX::GetNodeOnTag(std::int32_t tag) const { return Contains(tag) ? tag : 0; }

std::string NodeTreeX::IndexPath(TreeItemId id) const {
    std::vector<std::int32_t> rows;
    // Rows are gathered from the node up to the root and written in reverse. The first child of
    // the second top-level node gives "1", the separator, "0".
    for (std::int32_t i = indexOf(id); i != 0; i = at(i).parent) {
        rows.push_back(at(i).row);
    }
    std::string path;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it != rows.rbegin()) path += separator_;
        path += std::to_string(*it);
    }
    return path;
}

TreeItemId NodeTreeX::FindNodeOnPath(std::string_view path, std::string_view separator,
                                     std::int32_t mode) const {
    // Paths of rows are the only kind looked up; an empty separator would match everywhere and
    // never use up the path.
    if (mode != kPathByIndex || path.empty() || separator.empty()) return 0;
    std::int32_t index = 0;
    while (true) {
        const std::size_t end = path.find(separator);
        const std::int32_t row = parseRow(path.substr(0, end));
        // An empty part counts as no row, so a path that ends in a separator finds nothing.
        if (row < 0 || row >= at(index).childCount) return 0;
        index = child(index, row);
        if (end == std::string_view::npos) return idOf(index);
        path.remove_prefix(end + separator.size());
    }
}

void NodeTreeX::SetItemSeparator(std::string_view separator) {
    if (separator.empty()) throw std::invalid_argument("the item separator must not be empty");
    separator_ = separator;
}

// ---- Navigation ----

std::int32_t NodeTreeX::child(std::int32_t parent, std::int32_t row) const {
    // The row is not checked here; callers compare it with childCount first.
    return childPool_[at(parent).children +
                      static_cast<std::uint32_t>(row)];
}

// The next node in display order, expanded or not: the first child, else the next sibling of the
// nearest node upwards that has one. Reaching the root means the walk is over.
std::int32_t NodeTreeX::nextIndex(std::int32_t index) const {
    if (at(index).childCount > 0) return child(index, 0);
    while (index != 0) {
        const Node& node = at(index);
        if (node.row + 1 < at(node.parent).childCount) {
            return child(node.parent, node.row + 1);
        }
        index = node.parent;
    }
    return 0;
}

// The reverse of nextIndex: a first child goes to its parent, others to the last, deepest node
// below the sibling before.
std::int32_t NodeTreeX::prevIndex(std::int32_t index) const {
    const Node& node = at(index);
    if (node.row == 0) return node.parent;
    std::int32_t last = child(node.parent, node.row - 1);
    for (std::int32_t count; (count = at(last).childCount) > 0;) {
        last = child(last, count - 1);
    }
    return last;
}

TreeItemId NodeTreeX::GetFirstNode() const { return ChildAt(0, 0); }

TreeItemId NodeTreeX::Parent(TreeItemId id) const {
    return idOf(nodeOf(id).parent);
}

bool NodeTreeX::HasChildren(TreeItemId id) const {
    return nodeOf(id).childCount > 0;
}

TreeItemId NodeTreeX::GetFirstChild(TreeItemId id) const {
    // ChildAt reads 0 as the top level, so the id must be checked as a node's first.
    requireNode(id);
    return ChildAt(id, 0);
}

TreeItemId NodeTreeX::GetNextSibling(TreeItemId id) const {
    const Node& node = nodeOf(id);
    // Behind the last sibling the row is out of range, and ChildAt answers 0.
    return ChildAt(idOf(node.parent), node.row + 1);
}

TreeItemId NodeTreeX::GetNext(TreeItemId id) const { return idOf(nextIndex(indexOf(id))); }

TreeItemId NodeTreeX::GetPrev(TreeItemId id) const { return idOf(prevIndex(indexOf(id))); }

std::int32_t NodeTreeX::ChildCount(TreeItemId parent) const {
    return at(parentIndexOf(parent)).childCount;
}

TreeItemId NodeTreeX::ChildAt(TreeItemId parent, std::int32_t row) const {
    // An unknown parent throws, while a row out of range only gives 0.
    const std::int32_t index = parentIndexOf(parent);
    if (row < 0 || row >= at(index).childCount) return 0;
    return idOf(child(index, row));
}

std::int32_t NodeTreeX::Row(TreeItemId id) const {
    return nodeOf(id).row;
}

}  // namespace quillmark
