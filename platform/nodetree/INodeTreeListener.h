// Receives the events and change notifications of a NodeTreeX.
#pragma once

#include <cstdint>

#include "platform/nodetree/TreeItemId.h"

namespace quillmark {

// Every member has an empty default, so a listener overrides only what it
// needs. All calls arrive synchronously, from inside the call that caused
// them, after the tree has taken its new state (NodeAboutToBeAdded,
// NodeAboutToBeRemoved and TreeAboutToBeCleared: before). A listener may
// change the tree from any call but those and NodeRemoved.
class INodeTreeListener {
public:
    virtual ~INodeTreeListener() = default;

    // Events of the control.
    // The selection changed; NodeId is the newly selected node, or 0 when
    // the selected node was deselected.
    virtual void OnSelChange(TreeItemId /*NodeId*/) {}
    // A node was expanded or collapsed, whoever caused it.
    virtual void OnExpanded(TreeItemId /*NodeId*/) {}
    virtual void OnCollapsed(TreeItemId /*NodeId*/) {}

    // Model changes, for views.
    // A node is about to be inserted as child `row` of `parent` (0 for the
    // top level); NodeAdded follows once it is in place.
    virtual void NodeAboutToBeAdded(TreeItemId /*parent*/, std::int32_t /*row*/) {}
    virtual void NodeAdded(TreeItemId /*node*/) {}
    // Child `row` of `parent` (0 for the top level) is about to go, with the
    // nodes below it; NodeRemoved follows once it has gone.
    virtual void NodeAboutToBeRemoved(TreeItemId /*parent*/, std::int32_t /*row*/) {}
    virtual void NodeRemoved(TreeItemId /*parent*/) {}
    // The caption, the image or the selected image of a node changed.
    virtual void NodeChanged(TreeItemId /*node*/) {}
    // The node was asked to take the keyboard focus (and to be shown).
    virtual void NodeFocused(TreeItemId /*node*/) {}
    // All nodes are about to go, and have gone.
    virtual void TreeAboutToBeCleared() {}
    virtual void TreeCleared() {}
    // Repainting is suspended from UpdateBegun to UpdateEnded (the outermost
    // BeginUpdate and EndUpdate); notifications keep arriving in between.
    virtual void UpdateBegun() {}
    virtual void UpdateEnded() {}
};

}  // namespace quillmark
